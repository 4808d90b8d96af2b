// The actions of a transaction row's menu, in order.
import { Eye, EyeOff, type LucideIcon, Repeat, RotateCcw, Scissors, Tag } from "lucide-react";

/** One item of an actions menu. */
export type RowAction = {
  key: string;
  /** True for actions that change data; a member who may only view never sees them. */
  writes: boolean;
  label: string;
  icon: LucideIcon;
  onSelect: () => void;
};

export interface TransactionActionInput {
  canRule: boolean;
  canReset: boolean;
  split: boolean;
  onChangeCategory: () => void;
  onResetCategory: () => void;
  onEditSplit: () => void;
  onAlwaysCategorize: () => void;
  onHide: () => void;
  onViewDetails: () => void;
}

export function transactionActions(input: TransactionActionInput): RowAction[] {
  const actions: RowAction[] = [];
  if (input.split) {
    actions.push({
      key: "split",
      writes: true,
      label: "Edit split…",
      icon: Scissors,
      onSelect: input.onEditSplit,
    });
  } else {
    actions.push({
      key: "category",
      writes: true,
      label: "Change category…",
      icon: Tag,
      onSelect: input.onChangeCategory,
    });
    if (input.canReset) {
      actions.push({
        key: "reset",
        writes: true,
        label: "Reset to Plaid category",
        icon: RotateCcw,
        onSelect: input.onResetCategory,
      });
    }
  }
  if (input.canRule) {
    actions.push({
      key: "rule",
      writes: true,
      label: "Always categorize…",
      icon: Repeat,
      onSelect: input.onAlwaysCategorize,
    });
  }
  actions.push({
    key: "hide",
    writes: true,
    label: "Hide from ledger",
    icon: EyeOff,
    onSelect: input.onHide,
  });
  actions.push({
    key: "details",
    writes: false,
    label: "View details",
    icon: Eye,
    onSelect: input.onViewDetails,
  });
  return actions;
}
