/** `shown` followed by the rows of `page` whose ids are not shown already. */
export function withAppended<T extends { id: string }>(
  shown: readonly T[],
  page: readonly T[],
): T[] {
  const seen = new Set(shown.map((row) => row.id));
  const added: T[] = [];
  for (const row of page) {
    if (seen.has(row.id)) continue;
    seen.add(row.id);
    added.push(row);
  }
  return [...shown, ...added];
}
