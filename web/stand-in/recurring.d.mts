// Types of the seeded stream ids for the browser tests, which dismiss and restore their flags.
export declare const streamIds: { netflix: string; payroll: string; planetFitness: string };
export declare const oddFlagKey: string;
export declare function recurringRouter(): import("express").Router;
