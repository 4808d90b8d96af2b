import { Check } from "lucide-react";
import { type Strength, strengthLabels } from "./passwordStrength";

export const minPasswordLength = 10;

function scoreColour(score: number): string {
  if (score >= 3) return "bg-positive";
  return score === 2 ? "bg-warning" : "bg-negative";
}

export function StrengthMeter({ strength }: { strength: Strength | null }) {
  if (!strength) return null;
  const { score, hint } = strength;
  return (
    <div className="flex flex-col gap-1">
      <div className="flex items-center gap-2">
        <div className="flex flex-1 gap-1">
          {[1, 2, 3, 4].map((bar) => (
            <span
              key={bar}
              data-filled={bar <= score}
              className={`h-1 flex-1 rounded-full ${bar <= score ? scoreColour(score) : "bg-border-subtle"}`}
            />
          ))}
        </div>
        <span className="w-16 text-right text-tag text-ink-muted">{strengthLabels[score]}</span>
      </div>
      {score < 3 && hint && <p className="text-caption text-ink-muted">{hint}</p>}
    </div>
  );
}

function ChecklistItem({ met, children }: { met: boolean; children: string }) {
  return (
    <li
      data-met={met}
      className={`flex items-center gap-1.5 text-caption ${met ? "text-positive" : "text-ink-muted"}`}
    >
      {met ? (
        <Check aria-hidden="true" size={12} />
      ) : (
        <span aria-hidden="true" className="mx-1 size-1 rounded-full bg-current" />
      )}
      {children}
    </li>
  );
}

export function PasswordChecklist({
  password,
  strength,
}: {
  password: string;
  strength: Strength | null;
}) {
  return (
    <ul className="flex flex-col gap-1">
      <ChecklistItem met={password.length >= minPasswordLength}>
        {`At least ${minPasswordLength} characters`}
      </ChecklistItem>
      <ChecklistItem met={strength !== null && strength.score >= 3}>
        Hard to guess — avoid names, dates, and common words
      </ChecklistItem>
    </ul>
  );
}
