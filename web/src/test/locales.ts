import { vi } from "vitest";

/**
 * Makes `locale` the default locale of text comparison until the test ends (the suite restores
 * mocks after each test): the order of names follows the web view's default locale, so a test
 * whose outcome depends on that order says which locale it means.
 */
export function stubDefaultLocale(locale: string): void {
  const compare = String.prototype.localeCompare;
  vi.spyOn(String.prototype, "localeCompare").mockImplementation(function (
    this: string,
    that: string,
    locales?: Intl.LocalesArgument,
    options?: Intl.CollatorOptions,
  ) {
    return compare.call(this, that, locales ?? locale, options);
  });
}
