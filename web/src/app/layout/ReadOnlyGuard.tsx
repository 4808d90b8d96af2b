import { type ReactNode, useEffect, useRef } from "react";
import { useHousehold } from "../../household/HouseholdProvider";
import { readOnlyModeFor } from "../../household/household";
import { guardElement } from "./guardElement";

/** Wraps the page; while the member may only view, its writing controls are off. */
export function ReadOnlyGuard({
  className = "",
  children,
}: {
  className?: string;
  children: ReactNode;
}) {
  const mode = readOnlyModeFor(useHousehold().data);
  const block = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (!mode || !block.current) return;
    const guard = guardElement(block.current);
    return guard.stop;
  }, [mode]);
  return (
    <div ref={block} className={`${className} ${mode ? "read-only" : ""}`.trim()}>
      {children}
    </div>
  );
}
