// Release notes: the inbox summary, the proposed version, the draft kept on this device, and
// the notification a release becomes.
import { isRecord, text } from "../api/answers";
import type { NotificationItem } from "../notifications/types";
import { adminCount } from "./adminFormats";
import type { Release, ReleaseAudience } from "./types";

export type ReleaseDraft = { version: string; title: string; markdown: string; link: string };

export const emptyDraft: ReleaseDraft = { version: "", title: "", markdown: "", link: "" };

export const releaseDraftKey = "talvik:release-draft";

const summaryLimit = 140;

export function releaseSummary(markdown: string): string {
  const paragraph =
    markdown
      .split(/\n\s*\n/)
      .map((part) => part.trim())
      .find((part) => part !== "" && !part.startsWith("#")) ?? "";
  const joined = paragraph
    .split("\n")
    .map((line) => line.replace(/^\s*([-*+]|\d+\.)\s+/, ""))
    .join(" ");
  const plain = joined
    .replace(/\[([^\]]*)\]\([^)]*\)/g, "$1")
    .replace(/[#>*_`~]/g, "")
    .replace(/\s+/g, " ")
    .trim();
  if (plain.length <= summaryLimit) return plain;
  return `${plain.slice(0, summaryLimit - 1).trimEnd()}…`;
}

/** Today's date as YYYY.MM.DD, with ".1", ".2"… added when that version is taken. */
export function defaultReleaseVersion(taken: readonly string[], now: Date = new Date()): string {
  const pad = (n: number) => String(n).padStart(2, "0");
  const base = `${now.getFullYear()}.${pad(now.getMonth() + 1)}.${pad(now.getDate())}`;
  const used = new Set(taken);
  if (!used.has(base)) return base;
  for (let n = 1; ; n++) {
    const candidate = `${base}.${n}`;
    if (!used.has(candidate)) return candidate;
  }
}

/** The stored draft; anything but a string field counts as empty. */
export function readDraft(storage: Storage | null = safeStorage()): ReleaseDraft | null {
  let stored: string | null;
  try {
    stored = storage?.getItem(releaseDraftKey) ?? null;
  } catch {
    return null;
  }
  if (stored === null) return null;
  let parsed: unknown;
  try {
    parsed = JSON.parse(stored);
  } catch {
    return null;
  }
  if (!isRecord(parsed)) return null;
  return {
    version: text(parsed.version),
    title: text(parsed.title),
    markdown: text(parsed.markdown),
    link: text(parsed.link),
  };
}

export function writeDraft(draft: ReleaseDraft, storage: Storage | null = safeStorage()): void {
  try {
    storage?.setItem(releaseDraftKey, JSON.stringify(draft));
  } catch {
    // the page works on without keeping the draft
  }
}

export function removeDraft(storage: Storage | null = safeStorage()): void {
  try {
    storage?.removeItem(releaseDraftKey);
  } catch {
    // nothing was kept, then
  }
}

function safeStorage(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

export function releasePreviewItem(
  draft: ReleaseDraft,
  id = "preview",
  createdAt: string = new Date().toISOString(),
): NotificationItem {
  return {
    id,
    kind: "RELEASE_NOTES",
    title: draft.title || "Untitled release",
    body: releaseSummary(draft.markdown),
    href: null,
    detail: { type: "release", markdown: draft.markdown, link: draft.link || null },
    readAt: null,
    createdAt,
  };
}

export function releaseAsItem(release: Release): NotificationItem {
  return releasePreviewItem(
    {
      version: release.version,
      title: release.title,
      markdown: release.markdown,
      link: release.link ?? "",
    },
    release.id,
    release.publishedAt,
  );
}

/** How many users a publication reaches: those addressed, less those who have it. */
export function audienceReach(audience: ReleaseAudience): number {
  return audience.users - audience.held;
}

export function publishLabel(audience: ReleaseAudience | null): string {
  return audience ? `Publish to ${adminCount(audienceReach(audience))} users` : "Publish";
}

/** The publish call's body: trimmed texts, the notes as typed, a link only when one is given. */
export function publishBody(draft: ReleaseDraft): Record<string, string> {
  const link = draft.link.trim();
  return {
    version: draft.version.trim(),
    title: draft.title.trim(),
    markdown: draft.markdown,
    ...(link ? { link } : {}),
  };
}
