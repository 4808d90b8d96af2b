// Answers of a mocked request that arrive when a test says so, for tests of overlapping loads.

/** `send` stands in for the request; `answer(i)` settles the i-th one sent. */
export function pendingAnswers<T>() {
  const answers: Array<{ resolve: (value: T) => void; reject: (reason: unknown) => void }> = [];
  const send = () =>
    new Promise<T>((resolve, reject) => {
      answers.push({ resolve, reject });
    });
  return { send, answer: (index: number) => answers[index] };
}
