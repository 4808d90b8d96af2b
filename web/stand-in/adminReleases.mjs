// The console's release notes: the published list, who would get a version, and publishing,
// which sends the notes to every user who lacks them.
import { Router } from "express";
import { page, queryText, recordAudit, requireStaff, state } from "./adminState.mjs";
import { requireText } from "./http.mjs";
import { deliverNotification } from "./notifications.mjs";
import { randomToken, store } from "./store.mjs";

/** The inbox line of release notes: their first plain paragraph, cut at 140 characters. */
/** @param {string} markdown */
function summaryOf(markdown) {
  const paragraph =
    markdown
      .split(/\n\s*\n/)
      .map((part) => part.trim())
      .find((part) => part && !part.startsWith("#")) ?? "";
  const plain = paragraph
    .split("\n")
    .map((line) => line.replace(/^\s*([-*+]|\d+\.)\s+/, ""))
    .join(" ")
    .replace(/!?\[([^\]]*)\]\([^)]*\)/g, "$1")
    .replace(/[#>*_`~]/g, "")
    .replace(/\s+/g, " ")
    .trim();
  return plain.length > 140 ? `${plain.slice(0, 139).trimEnd()}…` : plain;
}

/** Every user and, as the service would, sends the release to those who lack it. */
export function allUserIds() {
  return [...store.users.keys()];
}

/** @param {string} version */
function holdersOf(version) {
  return state.holders.get(version) ?? new Set();
}

/** The release list, a version's audience, and publishing. */
export function releasesRouter() {
  const router = Router();

  router.get("/releases", (req, res) => {
    res.json(page(state.releases, req));
  });

  router.get("/releases/audience", (req, res) => {
    const version = queryText(req.query.version);
    const users = allUserIds();
    const held = holdersOf(version);
    res.json({
      users: users.length,
      emails: users.filter((id) => store.users.get(id)?.emailVerified).length,
      held: users.filter((id) => held.has(id)).length,
    });
  });

  router.post("/releases", (req, res) => {
    const admin = requireStaff(req);
    const version = requireText(req.body, "version").trim();
    const title = requireText(req.body, "title").trim();
    const markdown = requireText(req.body, "markdown");
    const rawLink = req.body?.link;
    const link = typeof rawLink === "string" && rawLink.trim() ? rawLink.trim() : null;
    const summary = summaryOf(markdown);
    const held = holdersOf(version);
    state.holders.set(version, held);
    let inserted = 0;
    for (const userId of allUserIds()) {
      if (held.has(userId)) continue;
      held.add(userId);
      deliverNotification(userId, {
        kind: "RELEASE_NOTES",
        title,
        body: summary || title,
        href: null,
        detail: { type: "release", markdown, link },
      });
      inserted += 1;
    }
    let release = state.releases.find((entry) => entry.version === version);
    if (!release) {
      release = {
        id: `rel-${randomToken(6)}`,
        version,
        title,
        markdown,
        link,
        publishedAt: new Date().toISOString(),
        publishedBy: admin.email,
        reach: 0,
      };
      state.releases.unshift(release);
    }
    release.reach += inserted;
    recordAudit(admin.id, "RELEASE_PUBLISHED", "RELEASE", release.id);
    res.json({ inserted });
  });

  return router;
}
