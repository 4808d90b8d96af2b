// The household access mode that the write guard reads; the household provider is its one writer.

export type ReadOnlyMode = "viewer";

let mode: ReadOnlyMode | null = null;

export function setReadOnlyMode(next: ReadOnlyMode | null): void {
  mode = next;
}

export function getReadOnlyMode(): ReadOnlyMode | null {
  return mode;
}

export const readOnlyMessages: Record<ReadOnlyMode, string> = {
  viewer: "You have view-only access to this household.",
};
