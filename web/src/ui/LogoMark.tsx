/** The product's mark: two opposed arrows, turned slightly. */
export function LogoMark({ className }: { className?: string }) {
  return (
    <svg viewBox="0 0 48 48" aria-hidden="true" className={className}>
      <g transform="rotate(-14 24 24)">
        <path d="M6 14 H30 V7 L43 17 L30 27 V20 H6 Z" className="fill-ink-primary" />
        <path d="M42 28 H18 V21 L5 31 L18 41 V34 H42 Z" className="fill-accent" />
      </g>
    </svg>
  );
}
