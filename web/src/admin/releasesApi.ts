// The console's release notes: the only caller of their endpoints.
import { isRecord, text, textOrNull } from "../api/answers";
import { jsonRequest } from "../api/client";
import { countOrZero, parsePaged, recordId } from "./adminAnswers";
import { adminGet } from "./api";
import type { Paged, Release, ReleaseAudience } from "./types";

export async function releaseAudience(
  version: string,
  signal?: AbortSignal,
): Promise<ReleaseAudience> {
  const path = `/api/admin/releases/audience?version=${encodeURIComponent(version)}`;
  return parseReleaseAudience(await adminGet(path, signal));
}

/** Publishes; answers how many users received the release. */
export async function publishRelease(body: Record<string, string>): Promise<number> {
  const answer = await jsonRequest("/api/admin/releases", "POST", body);
  return typeof answer === "object" && answer !== null && "inserted" in answer
    ? Number(answer.inserted) || 0
    : 0;
}

export function parseRelease(value: unknown): Release | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  return {
    id,
    version: text(value.version),
    title: text(value.title),
    markdown: text(value.markdown),
    link: textOrNull(value.link) || null,
    publishedAt: text(value.publishedAt),
    publishedBy: textOrNull(value.publishedBy),
    reach: countOrZero(value.reach),
  };
}

export const parseReleasePage = (value: unknown): Paged<Release> => parsePaged(value, parseRelease);

export function parseReleaseAudience(value: unknown): ReleaseAudience {
  const body = isRecord(value) ? value : {};
  return {
    users: countOrZero(body.users),
    emails: countOrZero(body.emails),
    held: countOrZero(body.held),
  };
}
