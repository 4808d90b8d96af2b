import {
  Bell,
  CalendarClock,
  ChartPie,
  Landmark,
  type LucideIcon,
  Sparkles,
  UserPlus,
} from "lucide-react";
import { kindStyle, type NotificationIcon, notificationTintClasses } from "./types";

const icons = {
  landmark: Landmark,
  "chart-pie": ChartPie,
  "calendar-clock": CalendarClock,
  "user-plus": UserPlus,
  sparkles: Sparkles,
  bell: Bell,
} as const satisfies Record<NotificationIcon, LucideIcon>;

const sizes = {
  small: { tile: "size-7", icon: 14 },
  large: { tile: "size-8", icon: 16 },
} as const;

/** The rounded tile in a kind's tint with its icon. */
export function KindTile({ kind, size = "small" }: { kind: string; size?: keyof typeof sizes }) {
  const style = kindStyle(kind);
  const Icon = icons[style.icon];
  return (
    <span
      aria-hidden="true"
      className={`flex shrink-0 items-center justify-center rounded-md ${sizes[size].tile} ${notificationTintClasses[style.tint]}`}
    >
      <Icon size={sizes[size].icon} strokeWidth={1.8} />
    </span>
  );
}
