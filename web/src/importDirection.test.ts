// Imports point one way (docs/architecture.md): a module never imports a higher layer, and nothing
// outside the app shell imports it. No two modules of a folder differ only in case.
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
  // The sign-in area holds pages; its password field is shared with the settings pages.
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

  test("every import of web/src follows it", () => {
    const edges = importEdges();
    expect(edges.length).toBeGreaterThan(100);
    expect(violations(edges)).toEqual([]);
  });
});
