// What every insight card shows before its record arrives, or instead of it.

/** "Couldn't load {subject}", alone in the card's place. */
export function CardError({ subject }: { subject: string }) {
  return (
    <p role="alert" className="text-meta text-negative">
      Couldn't load {subject}
    </p>
  );
}

/** An empty block of the card's height while its record loads. */
export function CardPlaceholder({ height }: { height: number }) {
  return <div aria-hidden="true" style={{ height }} />;
}
