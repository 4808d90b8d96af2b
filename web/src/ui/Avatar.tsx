import { useState } from "react";

export interface AvatarUser {
  name?: string | null;
  email?: string | null;
  image?: string | null;
}

/**
 * Up to two capitals for a name: first and last word, or the first two
 * characters of a single word (or of `fallback` when the name is blank).
 */
export function initials(name: string | null | undefined, fallback = ""): string {
  const words = (name ?? "").trim().split(/\s+/).filter(Boolean);
  const first = words[0];
  const last = words[words.length - 1];
  // Array.from keeps characters outside the basic plane whole.
  if (words.length >= 2 && first && last) {
    return `${Array.from(first)[0]}${Array.from(last)[0]}`.toUpperCase();
  }
  return Array.from(first ?? fallback.trim())
    .slice(0, 2)
    .join("")
    .toUpperCase();
}

/** A user's round picture, or their initials when there is none or it fails to load. */
export function Avatar({ user, className = "" }: { user: AvatarUser; className?: string }) {
  // The address that failed; a different address is tried again.
  const [failed, setFailed] = useState<string | null>(null);
  const image = user.image && user.image !== failed ? user.image : null;
  return (
    <span
      aria-hidden="true"
      className={`inline-flex shrink-0 select-none items-center justify-center overflow-hidden rounded-full bg-accent-soft font-medium text-accent ${className}`}
    >
      {image ? (
        <img
          src={image}
          alt=""
          className="h-full w-full object-cover"
          onError={() => setFailed(image)}
        />
      ) : (
        initials(user.name, user.email ?? "")
      )}
    </span>
  );
}
