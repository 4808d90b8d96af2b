// Password strength, with the checker and its dictionaries fetched only when first needed.
import type { ZxcvbnFactory } from "@zxcvbn-ts/core";
import { useEffect, useState } from "react";

export type Strength = { score: number; hint: string | null };

export const strengthLabels = ["Very weak", "Very weak", "Weak", "Good", "Strong"] as const;

let checker: Promise<ZxcvbnFactory> | undefined;

export function loadStrengthChecker(): Promise<ZxcvbnFactory> {
  checker ??= Promise.all([
    import("@zxcvbn-ts/core"),
    import("@zxcvbn-ts/language-common"),
    import("@zxcvbn-ts/language-en"),
  ]).then(
    ([core, common, en]) =>
      new core.ZxcvbnFactory({
        graphs: common.adjacencyGraphs,
        dictionary: { ...common.dictionary, ...en.dictionary },
        translations: en.translations,
      }),
  );
  return checker;
}

export function usePasswordStrength(
  password: string,
  userInputs: readonly string[] = [],
): Strength | null {
  const [result, setResult] = useState<{ for: string; strength: Strength } | null>(null);
  const inputs = userInputs.filter(Boolean);
  const key = JSON.stringify([password, inputs]);

  useEffect(() => {
    if (!password) return;
    let current = true;
    loadStrengthChecker().then(
      (zxcvbn) => {
        if (!current) return;
        const { score, feedback } = zxcvbn.check(password, JSON.parse(key)[1]);
        setResult({
          for: key,
          strength: { score, hint: feedback.warning || feedback.suggestions[0] || null },
        });
      },
      () => {},
    );
    return () => {
      current = false;
    };
  }, [key, password]);

  return password && result?.for === key ? result.strength : null;
}
