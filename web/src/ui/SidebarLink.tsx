import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { NavLink } from "react-router";

/** A navigation link of the sidebars; active on its route and, unless `end`, below it. */
export function SidebarLink({
  to,
  icon: Icon,
  end = to === "/",
  children,
}: {
  to: string;
  icon: LucideIcon;
  end?: boolean;
  children: ReactNode;
}) {
  return (
    <NavLink
      to={to}
      end={end}
      className={({ isActive }) =>
        `relative flex min-h-11 items-center gap-2.5 rounded-md px-2.5 text-ui transition-colors md:h-7.5 md:min-h-0 ${
          isActive
            ? "bg-surface-card font-semibold text-ink-primary"
            : "font-medium text-ink-secondary hover:text-ink-primary"
        }`
      }
    >
      {({ isActive }) => (
        <>
          {isActive && (
            <span
              aria-hidden="true"
              className="absolute inset-y-1.5 left-0 w-0.5 rounded-full bg-accent"
            />
          )}
          <Icon
            size={16}
            strokeWidth={1.8}
            aria-hidden="true"
            className={isActive ? "text-ink-primary" : "text-ink-muted"}
          />
          <span className="truncate">{children}</span>
        </>
      )}
    </NavLink>
  );
}
