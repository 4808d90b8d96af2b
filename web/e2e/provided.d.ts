// Values the browser suite's global setup hands to the tests.
import "vitest";

declare module "vitest" {
  export interface ProvidedContext {
    standInPid: number;
  }
}
