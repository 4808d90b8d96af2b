import { useEffect, useState } from "react";
import { releaseAudience } from "./releasesApi";
import type { ReleaseAudience } from "./types";

export const audienceDelayMs = 400;

/** The audience of a version, asked 400 ms after the last change; failures leave none. */
export function useReleaseAudience(version: string): {
  audience: ReleaseAudience | null;
  loading: boolean;
} {
  const trimmed = version.trim();
  const [audience, setAudience] = useState<ReleaseAudience | null>(null);
  const [loading, setLoading] = useState(true);
  useEffect(() => {
    setLoading(true);
    const controller = new AbortController();
    let current = true;
    const timer = setTimeout(() => {
      releaseAudience(trimmed, controller.signal).then(
        (answer) => {
          if (!current) return;
          setAudience(answer);
          setLoading(false);
        },
        () => {
          if (!current) return;
          setAudience(null);
          setLoading(false);
        },
      );
    }, audienceDelayMs);
    return () => {
      current = false;
      clearTimeout(timer);
      controller.abort();
    };
  }, [trimmed]);
  return { audience, loading };
}
