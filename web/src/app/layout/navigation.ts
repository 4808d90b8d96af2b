// The places of the application: the sidebar's groups, the settings tabs and the bell's cap.
import {
  ArrowLeftRight,
  Bell,
  ChartPie,
  CreditCard,
  DollarSign,
  FileText,
  House,
  LayoutGrid,
  type LucideIcon,
  PiggyBank,
  RefreshCw,
  Settings,
  SlidersHorizontal,
  User,
} from "lucide-react";

export type NavLink = { label: string; to: string; icon: LucideIcon };
export type NavGroup = { label: string; links: readonly NavLink[] };

export const navGroups: readonly NavGroup[] = [
  { label: "Overview", links: [{ label: "Dashboard", to: "/", icon: LayoutGrid }] },
  {
    label: "Money",
    links: [
      { label: "Accounts", to: "/accounts", icon: CreditCard },
      { label: "Transactions", to: "/transactions", icon: ArrowLeftRight },
      { label: "Recurring", to: "/recurring", icon: RefreshCw },
    ],
  },
  {
    label: "Plan",
    links: [
      { label: "Budgets", to: "/budgets", icon: ChartPie },
      { label: "Savings", to: "/savings", icon: PiggyBank },
      { label: "Debts", to: "/debts", icon: DollarSign },
    ],
  },
  {
    label: "Manage",
    links: [
      { label: "Rules", to: "/rules", icon: SlidersHorizontal },
      { label: "Reports", to: "/reports", icon: FileText },
    ],
  },
];

export const settingsLink: NavLink = { label: "Settings", to: "/settings", icon: Settings };

export const settingsTabs: readonly NavLink[] = [
  { label: "Profile", to: "/settings/profile", icon: User },
  { label: "Household", to: "/settings/household", icon: House },
  { label: "Notifications", to: "/settings/notifications", icon: Bell },
];

export const badgeCap = 9;

/** The bell's badge: nothing at 0, the count up to the cap, then "9+". */
export function badgeText(unread: number): string | null {
  if (unread <= 0) return null;
  return unread > badgeCap ? `${badgeCap}+` : String(unread);
}
