import { type ReactNode, useEffect, useRef, useState } from "react";

export const drawerAnimationMs = 250;

/** Mounts at once and expands a frame later; collapses at once and unmounts 250 ms later. */
export function useDrawerTransition(open: boolean): { mounted: boolean; expanded: boolean } {
  const [mounted, setMounted] = useState(open);
  const [expanded, setExpanded] = useState(open);
  useEffect(() => {
    if (open) {
      setMounted(true);
      const frame = requestAnimationFrame(() => setExpanded(true));
      return () => cancelAnimationFrame(frame);
    }
    setExpanded(false);
    const timer = setTimeout(() => setMounted(false), drawerAnimationMs);
    return () => clearTimeout(timer);
  }, [open]);
  return { mounted, expanded };
}

const drawerWidths = { form: "22.5rem", panel: "25rem" } as const;

/** The list and, beside it, a drawer that keeps its last content while it slides away. */
export function DrawerLayout({
  main,
  drawer,
  size = "panel",
}: {
  main: ReactNode;
  drawer: ReactNode;
  size?: keyof typeof drawerWidths;
}) {
  const open = drawer !== null && drawer !== false && drawer !== undefined;
  const last = useRef<ReactNode>(null);
  if (open) last.current = drawer;
  const { mounted, expanded } = useDrawerTransition(open);
  return (
    <div
      className="drawer-layout grid grid-cols-1 transition-[grid-template-columns,column-gap] duration-250 ease-out motion-reduce:transition-none lg:grid-cols-[minmax(0,1fr)_var(--drawer-width)] lg:gap-x-[var(--drawer-gap)]"
      style={
        {
          "--drawer-width": expanded ? drawerWidths[size] : "0rem",
          "--drawer-gap": expanded ? "1.25rem" : "0rem",
        } as React.CSSProperties
      }
    >
      <div className="min-w-0">{main}</div>
      {mounted && (
        <div
          className={`mt-5 min-w-0 transition-opacity duration-250 ease-out motion-reduce:transition-none lg:mt-0 ${expanded ? "opacity-100" : "opacity-0"}`}
        >
          {open ? drawer : last.current}
        </div>
      )}
    </div>
  );
}

export function DrawerSection({ title, children }: { title: ReactNode; children: ReactNode }) {
  return (
    <section className="px-4 py-3">
      <h3 className="mb-1.5 text-caption font-semibold tracking-[0.04em] text-ink-secondary uppercase">
        {title}
      </h3>
      <ul className="divide-y divide-border-hairline">{children}</ul>
    </section>
  );
}

export function DrawerRow({ left, right }: { left: ReactNode; right: ReactNode }) {
  return (
    <li className="flex items-center justify-between gap-3 py-1.5 text-body">
      <span className="min-w-0 truncate text-ink-primary">{left}</span>
      <span className="shrink-0 text-ink-secondary">{right}</span>
    </li>
  );
}
