import { Check, Copy } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { useToast } from "../ui/toast";

export const copiedMarkMs = 1_500;

/** Copies `value`; the icon turns into a check mark for a moment after each copy. */
export function CopyButton({ value, label }: { value: string; label: string }) {
  const toast = useToast();
  const [copied, setCopied] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(value);
    } catch {
      toast.error(`Could not copy the ${label}.`);
      return;
    }
    setCopied(true);
    clearTimeout(timer.current);
    timer.current = setTimeout(() => setCopied(false), copiedMarkMs);
  };
  return (
    <button
      type="button"
      aria-label={`Copy ${label}`}
      title={`Copy ${label}`}
      onClick={() => void copy()}
      className="inline-flex size-6 shrink-0 items-center justify-center rounded text-ink-muted hover:bg-surface-sunken hover:text-ink-primary"
    >
      {copied ? (
        <Check size={13} aria-hidden="true" className="text-accent" />
      ) : (
        <Copy size={13} aria-hidden="true" />
      )}
    </button>
  );
}

export function CopyableValue({
  value,
  label,
  mono = false,
}: {
  value: string;
  label: string;
  mono?: boolean;
}) {
  return (
    <span className="inline-flex min-w-0 items-center gap-1">
      <span className={`truncate ${mono ? "font-mono text-meta" : ""}`}>{value}</span>
      <CopyButton value={value} label={label} />
    </span>
  );
}
