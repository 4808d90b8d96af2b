import { ArrowLeft } from "lucide-react";
import type { ReactNode } from "react";
import { Link } from "react-router";
import { isWindowsShell } from "../desktop/isWindowsShell";
import { LogoMark } from "../ui/LogoMark";
import { SidebarLink } from "../ui/SidebarLink";
import { ThemeSwitch } from "../ui/ThemeControls";
import { adminNavItems } from "./adminNav";

/** The console's own frame: side navigation, the way back to the app, the theme switch. */
export function AdminLayout({ children }: { children: ReactNode }) {
  // Where the page draws its own title bar, the frame already sits below it; elsewhere the
  // top of the window stays clear for the system's window buttons.
  const belowBar = isWindowsShell();
  const height = belowBar ? "min-h-[calc(100vh-2.25rem)]" : "min-h-screen";
  const asideHeight = belowBar ? "md:h-[calc(100vh-2.25rem)]" : "md:h-screen";
  const top = belowBar ? "pt-4" : "pt-10";
  return (
    <div className={`flex flex-col bg-surface md:flex-row ${height}`}>
      <aside
        className={`shrink-0 border-b border-border-subtle bg-surface-sunken md:sticky md:top-0 md:flex md:w-52 md:flex-col md:border-r md:border-b-0 ${asideHeight}`}
      >
        <div className={`flex items-center gap-2 px-4 pb-3 ${top}`}>
          <LogoMark className="size-6" />
          <span className="font-display text-title-sm font-semibold text-ink-primary">Talvik</span>
          <span className="rounded bg-ink-primary px-1.5 py-0.5 text-micro font-semibold tracking-[0.06em] text-surface uppercase">
            Admin
          </span>
        </div>
        <nav
          aria-label="Admin navigation"
          className="flex gap-0.5 overflow-x-auto px-3 pb-2 md:flex-1 md:flex-col md:overflow-x-visible"
        >
          {adminNavItems.map((item) => (
            <SidebarLink key={item.to} to={item.to} icon={item.icon} end={item.to === "/admin"}>
              {item.label}
            </SidebarLink>
          ))}
        </nav>
        <div className="flex items-center justify-between gap-2 border-t border-border-subtle px-4 py-3 md:flex">
          <Link
            to="/"
            className="inline-flex items-center gap-1.5 text-ui font-medium text-ink-secondary hover:text-ink-primary"
          >
            <ArrowLeft size={14} aria-hidden="true" />
            Back to app
          </Link>
          <ThemeSwitch />
        </div>
      </aside>
      <main className={`min-w-0 flex-1 px-6 pb-8 ${top}`}>{children}</main>
    </div>
  );
}
