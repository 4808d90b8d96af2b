// The records of the product tour: its steps and the scripted demonstrations they play.

/** A CSS selector; the document's first match is the element acted on. */
export type DemoTarget = string;

export type DemoAction =
  | { kind: "pause"; ms: number }
  | { kind: "click"; target: DemoTarget }
  | { kind: "type"; target: DemoTarget; text: string };

/** What puts the page back after a demonstration, whether it ran to the end or was cut short. */
export type CleanupAction =
  | { kind: "clear"; target: DemoTarget }
  | { kind: "click"; target: DemoTarget }
  | { kind: "escape"; target: DemoTarget };

export type DemoScript = {
  script: readonly DemoAction[];
  cleanup?: readonly CleanupAction[];
};

export type TourStep = {
  /** The interface route the step shows. */
  route: string;
  /** The `data-tour` value of the area the step highlights. */
  anchor?: string;
  title: string;
  body: string;
  demo?: DemoScript;
  finale?: boolean;
};

/** A highlighted area in viewport pixels. */
export type TourRect = { top: number; left: number; width: number; height: number };
