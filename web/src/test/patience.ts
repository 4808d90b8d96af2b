// How long the tests wait for what they look for. Every wait is for a condition, so a generous
// deadline costs nothing on a quick machine; a slow or busy one (a CI runner, a laptop compiling
// other work) lengthens every deadline at once with TALVIK_TEST_TIMEOUT_SCALE, for example 2,
// as the shell's tests do. Used by the unit and the browser suites' settings and helpers.

/** `ms` times the scale; anything but a positive number counts as 1. */
export function patience(ms: number, scale = process.env.TALVIK_TEST_TIMEOUT_SCALE): number {
  const factor = Number(scale);
  return Math.round(ms * (Number.isFinite(factor) && factor > 0 ? factor : 1));
}
