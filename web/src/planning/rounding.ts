/**
 * Nearest integer, halves toward positive infinity (2.5 -> 3, -2.5 -> -2), as the service
 * rounds. Never answers a negative zero.
 */
export function roundHalfUp(value: number): number {
  return Math.round(value) + 0;
}

/** Smallest integer not below the value, never a negative zero. */
export function ceilInt(value: number): number {
  return Math.ceil(value) + 0;
}
