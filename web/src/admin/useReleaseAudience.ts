import { useDebouncedLoad } from "../ui/useDebouncedLoad";
import { releaseAudience } from "./releasesApi";
import type { ReleaseAudience } from "./types";

export const audienceDelayMs = 400;

/** The audience of a version, asked 400 ms after the last change; failures leave none. */
export function useReleaseAudience(version: string): {
  audience: ReleaseAudience | null;
  loading: boolean;
} {
  const { value, loading } = useDebouncedLoad(version.trim(), releaseAudience, audienceDelayMs);
  return { audience: value, loading };
}
