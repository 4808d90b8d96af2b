import { useLayoutEffect, useRef, useState } from "react";
import { NavLink, useLocation } from "react-router";
import { settingsTabs } from "./navigation";

type Bar = { left: number; width: number };

/** The settings tab bar, with an accent bar under the active tab. */
export function SettingsTabs() {
  const row = useRef<HTMLDivElement>(null);
  const [bar, setBar] = useState<Bar | null>(null);
  const { pathname } = useLocation();

  // biome-ignore lint/correctness/useExhaustiveDependencies: measured again at each change of location
  useLayoutEffect(() => {
    const element = row.current;
    if (!element) return;
    const measure = () => {
      const active = element.querySelector<HTMLElement>('[aria-current="page"]');
      setBar(active ? { left: active.offsetLeft, width: active.offsetWidth } : null);
    };
    measure();
    if (typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, [pathname]);

  return (
    <nav aria-label="Settings" className="overflow-x-auto border-b border-border-subtle">
      <div ref={row} className="relative flex gap-4">
        {settingsTabs.map((tab) => (
          <NavLink
            key={tab.to}
            to={tab.to}
            className={({ isActive }) =>
              `flex h-9 shrink-0 items-center gap-1.5 text-body ${
                isActive
                  ? "font-semibold text-ink-primary"
                  : "font-medium text-ink-secondary hover:text-ink-primary"
              }`
            }
          >
            <tab.icon size={15} strokeWidth={1.8} aria-hidden="true" />
            {tab.label}
          </NavLink>
        ))}
        {bar && (
          <span
            aria-hidden="true"
            className="absolute bottom-0 h-0.5 bg-accent transition-[left,width] duration-200 ease-out motion-reduce:transition-none"
            style={{ left: bar.left, width: bar.width }}
          />
        )}
      </div>
    </nav>
  );
}
