// Imports point one way (docs/architecture.md): a module never imports a higher layer, and nothing
// outside the app shell imports it. Page folders meet only through their records, their service
// calls and a few shared pieces, and never import each other both ways. No two modules of a folder
// differ only in case.
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { describe, expect, test } from "vitest";

const srcRoot = path.dirname(new URL(import.meta.url).pathname);

/** Each top-level folder (or root module) of web/src and its layer, lowest first. */
const layers: Record<string, number> = {
  domain: 0,
  config: 0,
  test: 0,
  "vite-env.d": 0,
  desktop: 1,
  api: 2,
  ui: 3,
  household: 4,
  notifications: 4,
  planning: 4,
  ledger: 4,
  auth: 5,
  accounts: 5,
  transactions: 5,
  insights: 5,
  budgets: 5,
  savings: 5,
  debts: 5,
  recurring: 5,
  settings: 5,
  tour: 5,
  admin: 5,
  app: 6,
  main: 6,
  importDirection: 6,
};

/** The area of a module path relative to web/src ("ui/Field.tsx" gives "ui"). */
function areaOf(modulePath: string): string {
  const [first = ""] = modulePath.split("/");
  return modulePath.includes("/") ? first : first.replace(/\.(test\.)?tsx?$/, "");
}

type Edge = { from: string; to: string };

const pageLayer = 5;

/**
 * The pieces one page folder may take from another besides its records (`types`) and service
 * calls (`api`); docs/architecture.md lists the same. Anything else two areas share moves below.
 */
const sharedPieces = new Set([
  "transactions/TransactionListItem",
  "transactions/CategoryPicker",
  "transactions/RowMenuButton",
  "transactions/ActionsMenu",
  "insights/NetWorthHeader",
  "accounts/ManualTransactionEditor",
  "accounts/ItemStatusIcon",
  "accounts/itemStatus",
  "accounts/accountsSummary",
  "tour/useStartTour",
]);

/** The module a path names, without its extension ("ui/Field.tsx" gives "ui/Field"). */
const moduleOf = (modulePath: string) => modulePath.replace(/\.(test\.)?tsx?$/, "");

const isTest = (modulePath: string) => /\.test\.tsx?$/.test(modulePath);

/** Whether a module of one page folder may import this module of another. */
function isPublicPiece(to: string): boolean {
  const name = moduleOf(to);
  return sharedPieces.has(name) || /\/(api|types)$/.test(name);
}

/**
 * The imports between page folders that break the rule, as "from -> to" texts: a piece that is
 * not public, or two page folders that import each other (tests may drive any area's pieces but
 * still count for the second rule).
 */
function pageCrossings(edges: readonly Edge[]): string[] {
  const crossing = edges.filter(
    ({ from, to }) =>
      layers[areaOf(from)] === pageLayer &&
      layers[areaOf(to)] === pageLayer &&
      areaOf(from) !== areaOf(to),
  );
  const pairs = new Set(crossing.map(({ from, to }) => `${areaOf(from)}>${areaOf(to)}`));
  return crossing.flatMap(({ from, to }) => {
    const fromArea = areaOf(from);
    const toArea = areaOf(to);
    if (pairs.has(`${toArea}>${fromArea}`))
      return [`${from} -> ${to}: ${fromArea} and ${toArea} import each other`];
    if (!isTest(from) && !isPublicPiece(to))
      return [`${from} -> ${to}: not a piece ${toArea} shares`];
    return [];
  });
}

/** The imports that break the direction, as "from -> to" texts. */
function violations(edges: readonly Edge[]): string[] {
  return edges.flatMap(({ from, to }) => {
    const fromArea = areaOf(from);
    const toArea = areaOf(to);
    const fromLayer = layers[fromArea];
    const toLayer = layers[toArea];
    if (fromLayer === undefined) return [`${from}: folder "${fromArea}" has no layer`];
    if (toLayer === undefined) return [`${from} -> ${to}: folder "${toArea}" has no layer`];
    if (toArea === "app" && fromArea !== "app" && fromArea !== "main")
      return [`${from} -> ${to}: nothing imports app/`];
    return toLayer > fromLayer ? [`${from} -> ${to}: ${fromArea} may not import ${toArea}`] : [];
  });
}

const importPattern =
  /(?:^|\n)\s*(?:import|export)(?:\s+type)?(?:\s+[^;'"]*?\s+from)?\s*["']([^"'\n]+)["']|\bimport\(\s*["']([^"'\n]+)["']/g;

function sourceFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) return sourceFiles(full);
    return /\.tsx?$/.test(entry.name) ? [full] : [];
  });
}

function importEdges(): Edge[] {
  return sourceFiles(srcRoot).flatMap((file) => {
    const from = path.relative(srcRoot, file);
    return [...readFileSync(file, "utf8").matchAll(importPattern)].flatMap((match) => {
      const specifier = match[1] ?? match[2] ?? "";
      if (!specifier.startsWith(".")) return [];
      const to = path.relative(srcRoot, path.resolve(path.dirname(file), specifier));
      return [{ from, to }];
    });
  });
}

/**
 * Modules of one folder whose names, without the extension, differ only in case: a
 * case-insensitive checkout keeps one of them, and "./x" may resolve to "X.tsx".
 */
function caseClashes(files: readonly string[]): string[] {
  const byKey = new Map<string, string[]>();
  for (const file of files) {
    const key = path
      .join(path.dirname(file), path.basename(file).replace(/\.tsx?$/, ""))
      .toLowerCase();
    byKey.set(key, [...(byKey.get(key) ?? []), file]);
  }
  return [...byKey.values()].filter((same) => same.length > 1).map((same) => same.join(" / "));
}

describe("module names", () => {
  test("names differing only in case clash, extension aside; other folders do not", () => {
    expect(
      caseClashes([
        "admin/AdminTable.tsx",
        "admin/adminTable.ts",
        "ui/Field.tsx",
        "ui/field.test.ts",
        "ui/Field.test.tsx",
        "accounts/api.ts",
        "budgets/api.ts",
      ]),
    ).toEqual([
      "admin/AdminTable.tsx / admin/adminTable.ts",
      "ui/field.test.ts / ui/Field.test.tsx",
    ]);
  });

  test("no folder of web/src holds two", () => {
    expect(caseClashes(sourceFiles(srcRoot).map((file) => path.relative(srcRoot, file)))).toEqual(
      [],
    );
  });
});

describe("import direction", () => {
  test("the rule catches an upward import, an import of app/ and a folder without a layer", () => {
    const planted = [
      ["ui/Field.tsx", "api/errors"],
      ["domain/dates.ts", "domain/money"],
      ["settings/ProfilePage.tsx", "auth/PasswordInput"],
      ["app/App.tsx", "settings/SettingsPage"],
      ["api/client.ts", "ui/useLoad"],
      ["insights/NetWorthHeader.tsx", "app/useSession"],
      ["desktop/plaid.ts", "config"],
      ["config.ts", "desktop/platform"],
      ["stuff/thing.ts", "ui/Field"],
    ] as const;
    expect(violations(planted.map(([from, to]) => ({ from, to })))).toEqual([
      "api/client.ts -> ui/useLoad: api may not import ui",
      "insights/NetWorthHeader.tsx -> app/useSession: nothing imports app/",
      "config.ts -> desktop/platform: config may not import desktop",
      'stuff/thing.ts: folder "stuff" has no layer',
    ]);
  });

  test("page folders meet only through records, calls and shared pieces, one way", () => {
    const planted = [
      ["budgets/BudgetsPage.tsx", "transactions/CategoryPicker"],
      ["budgets/BudgetsPage.tsx", "transactions/types"],
      ["insights/useOverviewData.ts", "accounts/api"],
      ["insights/MonthCard.tsx", "transactions/TransactionDrawer"],
      ["tour/demoFetch.test.ts", "recurring/StreamList"],
      ["savings/GoalRow.tsx", "debts/api"],
      ["debts/DebtsPage.tsx", "savings/types"],
      ["budgets/BudgetsPage.tsx", "ledger/types"],
    ] as const;
    expect(pageCrossings(planted.map(([from, to]) => ({ from, to })))).toEqual([
      "insights/MonthCard.tsx -> transactions/TransactionDrawer: not a piece transactions shares",
      "savings/GoalRow.tsx -> debts/api: savings and debts import each other",
      "debts/DebtsPage.tsx -> savings/types: debts and savings import each other",
    ]);
  });

  test("every import of web/src follows it", () => {
    const edges = importEdges();
    expect(edges.length).toBeGreaterThan(100);
    expect(violations(edges)).toEqual([]);
    expect(pageCrossings(edges)).toEqual([]);
  });
});
