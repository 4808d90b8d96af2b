import {
  Activity,
  Clock,
  House,
  LayoutGrid,
  type LucideIcon,
  Mail,
  Megaphone,
  Users,
} from "lucide-react";

export type AdminNavItem = { label: string; to: string; icon: LucideIcon };

export const adminNavItems: readonly AdminNavItem[] = [
  { label: "Overview", to: "/admin", icon: LayoutGrid },
  { label: "Invites", to: "/admin/invites", icon: Mail },
  { label: "Waitlist", to: "/admin/waitlist", icon: Clock },
  { label: "Users", to: "/admin/users", icon: Users },
  { label: "Households", to: "/admin/households", icon: House },
  { label: "Releases", to: "/admin/releases", icon: Megaphone },
  { label: "System health", to: "/admin/system", icon: Activity },
];
