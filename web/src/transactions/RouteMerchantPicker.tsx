import { useState } from "react";
import { categoryLabel } from "../domain/categories";
import { useCanWrite } from "../household/useCanWrite";
import { ghostButtonClass, primaryButtonClass } from "../ui/classes";
import { Select } from "../ui/Select";
import { useRun } from "../ui/useRun";
import { createRule } from "./api";
import type { MerchantOption } from "./types";

interface RouteMerchantPickerProps {
  category: string;
  merchants: readonly MerchantOption[];
  onCreated: () => void;
  onCancel: () => void;
}

/** Creates a rule sending one merchant's transactions into this category. */
export function RouteMerchantPicker({
  category,
  merchants,
  onCreated,
  onCancel,
}: RouteMerchantPickerProps) {
  const { run } = useRun();
  const [key, setKey] = useState("");
  const [busy, setBusy] = useState(false);
  const canWrite = useCanWrite();
  const merchant = merchants.find((option) => option.merchantKey === key);

  const route = async () => {
    if (!merchant || busy) return;
    const result = await run(
      () => createRule({ merchantKey: merchant.merchantKey, label: merchant.label, category }),
      "Rule added",
      { busy: setBusy },
    );
    if (result.ok) onCreated();
  };

  return (
    <div className="pop flex flex-col gap-2 rounded-lg border border-border-subtle bg-surface-sunken p-3">
      {merchants.length === 0 ? (
        <p className="text-ui text-ink-muted">
          Every merchant in your transactions already has a rule.
        </p>
      ) : (
        <>
          <div className="flex flex-wrap items-center gap-2">
            <Select
              label="Merchant"
              value={key}
              onChange={setKey}
              options={[
                { value: "", label: "Choose a merchant…" },
                ...merchants.map((option) => ({
                  value: option.merchantKey,
                  label: `${option.label} · ${option.transactionCount}`,
                })),
              ]}
            />
            <button type="button" className={ghostButtonClass} onClick={onCancel}>
              Cancel
            </button>
            <button
              type="button"
              className={primaryButtonClass}
              disabled={!canWrite || !merchant || busy}
              onClick={() => void route()}
            >
              Route it here
            </button>
          </div>
          {merchant && (
            <p className="text-meta text-ink-muted">
              {`Categorizes ${merchant.transactionCount} existing transaction${merchant.transactionCount === 1 ? "" : "s"} as ${categoryLabel(category)}, and every new one from ${merchant.label}.`}
            </p>
          )}
        </>
      )}
      {merchants.length === 0 && (
        <button type="button" className={`${ghostButtonClass} self-start`} onClick={onCancel}>
          Cancel
        </button>
      )}
    </div>
  );
}
