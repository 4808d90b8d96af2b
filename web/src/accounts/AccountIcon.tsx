import {
  Banknote,
  Briefcase,
  Building2,
  Car,
  ChartLine,
  CreditCard,
  GraduationCap,
  HandCoins,
  HeartPulse,
  House,
  Landmark,
  type LucideIcon,
  PiggyBank,
  Receipt,
  ShieldCheck,
  Wallet,
} from "lucide-react";
import { type AccountIconName, accountIconName } from "./accountLabels";

const icons = {
  car: Car,
  "graduation-cap": GraduationCap,
  house: House,
  briefcase: Briefcase,
  "hand-coins": HandCoins,
  wallet: Wallet,
  "piggy-bank": PiggyBank,
  landmark: Landmark,
  "credit-card": CreditCard,
  receipt: Receipt,
  "heart-pulse": HeartPulse,
  "shield-check": ShieldCheck,
  banknote: Banknote,
  "chart-line": ChartLine,
  "building-2": Building2,
} as const satisfies Record<AccountIconName, LucideIcon>;

/** The picture of an account's kind, in a small tile. */
export function AccountIcon({ account }: { account: { type: string; subtype: string | null } }) {
  const name = accountIconName(account);
  const Icon = icons[name];
  return (
    <span
      data-icon={name}
      className="grid size-7 shrink-0 place-items-center rounded-md bg-surface-sunken text-ink-secondary"
    >
      <Icon aria-hidden="true" className="size-3.5" />
    </span>
  );
}
