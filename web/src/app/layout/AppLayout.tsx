import { Menu, X } from "lucide-react";
import {
  type ReactNode,
  type SyntheticEvent,
  useCallback,
  useEffect,
  useRef,
  useState,
} from "react";
import { useLocation, useNavigate } from "react-router";
import type { User } from "../../api/session";
import { isWindowsShell } from "../../desktop/isWindowsShell";
import { useHousehold } from "../../household/HouseholdProvider";
import { LogoMark } from "../../ui/LogoMark";
import { headerButtonClass } from "../../ui/menuClasses";
import { SidebarLink } from "../../ui/SidebarLink";
import { ThemeToggleButton } from "../../ui/ThemeControls";
import { useEscapeLayer } from "../../ui/useEscapeLayer";
import { UpdateBanner } from "../UpdateBanner";
import { WindowControls } from "../WindowControls";
import { AccountMenu } from "./AccountMenu";
import { HouseholdMenu } from "./HouseholdMenu";
import { ImpersonationBanner } from "./ImpersonationBanner";
import { NoHouseholdScreen } from "./NoHouseholdScreen";
import { NotificationBell } from "./NotificationBell";
import { navGroups, settingsLink } from "./navigation";
import { OfflineBanner } from "./OfflineBanner";
import { ReadOnlyBanner } from "./ReadOnlyBanner";
import { ReadOnlyGuard } from "./ReadOnlyGuard";
import { signOut } from "./signOut";
import { useShellMenu } from "./useShellMenu";

/** The frame of every page a signed-in household member sees. */
export function AppLayout({
  user,
  onSignOut,
  onHeadingTo,
  children,
}: {
  user: User | null;
  onSignOut: () => Promise<void>;
  /** Told the address of a sidebar link the pointer or focus has reached, likely the next page. */
  onHeadingTo?: (pathname: string) => void;
  children: ReactNode;
}) {
  useShellMenu();
  const { noMembership } = useHousehold();
  const [navOpen, setNavOpen] = useState(false);
  const toggle = useRef<HTMLButtonElement>(null);
  const location = useLocation();
  const navigate = useNavigate();
  // True while the layout is mounted (set again when strict mode mounts it a second time).
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);
  const runSignOut = useCallback(async () => {
    await signOut(onSignOut);
    // Should the app still be open after the sign-out, the sign-in page shows regardless. Once
    // the layout is gone the sign-in page already shows, and the member may have moved on from
    // it (to sign up, say) while the session check ran late: they stay where they are.
    if (!mounted.current) return;
    await navigate("/login", { replace: true });
  }, [onSignOut, navigate]);

  // The narrow navigation closes at every change of location, the query's alone included (a
  // budget month, a notification filter): each navigation brings a new location object.
  // biome-ignore lint/correctness/useExhaustiveDependencies: runs on each change of location
  useEffect(() => setNavOpen(false), [location]);

  useEscapeLayer(() => {
    setNavOpen(false);
    toggle.current?.focus();
  }, navOpen);

  // The next page's files are fetched from the moment its link is pointed at, not clicked.
  const headingTo = (event: SyntheticEvent) => {
    const link = event.target instanceof Element ? event.target.closest("a[href]") : null;
    const address = link?.getAttribute("href");
    if (address) onHeadingTo?.(address);
  };

  if (noMembership) {
    return (
      <>
        <NoHouseholdScreen onSignOut={runSignOut} />
        {user?.impersonatedBy && <ImpersonationBanner user={user} />}
      </>
    );
  }

  return (
    <div className="app-shell flex min-h-screen flex-col bg-surface">
      <header
        data-window-drag-region="deep"
        className="sticky top-0 z-30 flex h-13 shrink-0 items-center gap-2 border-b border-border-subtle bg-surface-card pl-4"
      >
        <div className="flex shrink-0 items-center gap-2">
          <LogoMark className="size-6" />
          <span className="font-display text-title-sm font-semibold text-ink-primary">Talvik</span>
        </div>
        <div aria-hidden="true" className="mx-1 hidden h-5 w-px bg-border-subtle md:block" />
        <HouseholdMenu />
        <div className={`flex shrink-0 items-center gap-1 ${isWindowsShell() ? "" : "pr-3"}`}>
          <NotificationBell />
          <ThemeToggleButton />
          {user && <AccountMenu user={user} onSignOut={runSignOut} />}
          <button
            ref={toggle}
            type="button"
            aria-label={navOpen ? "Close navigation" : "Open navigation"}
            aria-expanded={navOpen}
            aria-controls="primary-navigation"
            onClick={() => setNavOpen((was) => !was)}
            className={`size-11 md:hidden ${headerButtonClass}`}
          >
            {navOpen ? <X size={18} aria-hidden="true" /> : <Menu size={18} aria-hidden="true" />}
          </button>
        </div>
        {isWindowsShell() && (
          <div className="flex h-full shrink-0 items-stretch">
            <WindowControls />
          </div>
        )}
      </header>
      <div className="app-body flex flex-1 flex-col md:flex-row">
        <aside
          onPointerOver={headingTo}
          onFocus={headingTo}
          className="shrink-0 border-b border-border-subtle bg-surface-sunken md:sticky md:top-13 md:h-[calc(100vh-3.25rem)] md:w-46 md:border-r md:border-b-0"
        >
          <div className={`${navOpen ? "flex" : "hidden"} h-full flex-col p-3 md:flex`}>
            <nav id="primary-navigation" aria-label="Main navigation" className="flex-1">
              {navGroups.map((group) => (
                <div key={group.label} className="mb-4">
                  <p className="mb-1 px-2.5 text-tag font-semibold tracking-[0.08em] text-ink-secondary uppercase">
                    {group.label}
                  </p>
                  <div className="grid grid-cols-2 gap-0.5 md:grid-cols-1">
                    {group.links.map((link) => (
                      <SidebarLink key={link.to} to={link.to} icon={link.icon}>
                        {link.label}
                      </SidebarLink>
                    ))}
                  </div>
                </div>
              ))}
            </nav>
            <div className="border-t border-border-subtle pt-3">
              <SidebarLink to={settingsLink.to} icon={settingsLink.icon}>
                {settingsLink.label}
              </SidebarLink>
            </div>
          </div>
        </aside>
        <main className="app-main min-w-0 flex-1 p-6">
          <OfflineBanner />
          <UpdateBanner />
          <ReadOnlyBanner />
          <ReadOnlyGuard>{children}</ReadOnlyGuard>
        </main>
      </div>
      {user?.impersonatedBy && <ImpersonationBanner user={user} />}
    </div>
  );
}
