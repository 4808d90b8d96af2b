// What the console's service area answers, read into named records.
import { isRecord, listOf, numberOrNull, text, textOrNull } from "../api/answers";

export type Counts = Record<string, number>;

/** One page of a console list; `fields` is the whole answer, for a list's fields of its own. */
export type Paged<T> = {
  rows: T[];
  next: string | null;
  counts: Counts | null;
  fields: Record<string, unknown>;
};

export type RowParser<T> = (value: unknown) => T | null;

export function parseCounts(value: unknown): Counts | null {
  if (!isRecord(value)) return null;
  const counts: Counts = {};
  for (const [key, n] of Object.entries(value)) {
    const count = numberOrNull(n);
    if (count !== null) counts[key] = count;
  }
  return counts;
}

export function parsePaged<T extends { id: string }>(value: unknown, row: RowParser<T>): Paged<T> {
  const body = isRecord(value) ? value : {};
  return {
    rows: listOf(body.rows, row),
    next: textOrNull(body.next) || null,
    counts: parseCounts(body.counts),
    fields: body,
  };
}

/** The id of a record, or null when it has none worth keying by. */
export function recordId(value: unknown): string | null {
  if (!isRecord(value)) return null;
  const id = value.id;
  if (typeof id === "number") return String(id);
  return typeof id === "string" && id !== "" ? id : null;
}

export type AuditEntry = {
  id: string;
  action: string;
  targetType: string;
  targetId: string;
  adminEmail: string | null;
  createdAt: string;
};

export function parseAuditEntry(value: unknown): AuditEntry | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  return {
    id,
    action: text(value.action),
    targetType: text(value.targetType),
    targetId: text(value.targetId),
    adminEmail: isRecord(value.admin) ? text(value.admin.email) || null : null,
    createdAt: text(value.createdAt),
  };
}

export type RecentSignup = {
  id: string;
  name: string;
  email: string;
  householdName: string | null;
  inviteCode: string | null;
  emailVerified: boolean;
  createdAt: string;
};

export type InviteFunnelCounts = {
  accepted: number;
  pending: number;
  expired: number;
  revoked: number;
};

export type AttentionItem =
  | {
      kind: "item";
      institutionName: string;
      status: string;
      householdName: string;
      householdId: string;
      since: string;
    }
  | { kind: "invites"; count: number };

export type AdminOverview = {
  counts: {
    users: number;
    usersThisWeek: number;
    households: number;
    householdsThisWeek: number;
    waitlist: number;
    oldestWaitingAt: string | null;
  };
  recentSignups: RecentSignup[];
  funnel: InviteFunnelCounts;
  attention: AttentionItem[];
};

const count = (value: unknown) => numberOrNull(value) ?? 0;

function parseRecentSignup(value: unknown): RecentSignup | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  return {
    id,
    name: text(value.name),
    email: text(value.email),
    householdName: textOrNull(value.householdName),
    inviteCode: textOrNull(value.inviteCode),
    emailVerified: value.emailVerified === true,
    createdAt: text(value.createdAt),
  };
}

function parseAttentionItem(value: unknown): AttentionItem | null {
  if (!isRecord(value)) return null;
  if (value.kind === "item") {
    return {
      kind: "item",
      institutionName: text(value.institutionName),
      status: text(value.status),
      householdName: text(value.householdName),
      householdId: text(value.householdId),
      since: text(value.since),
    };
  }
  return { kind: "invites", count: count(value.count) };
}

export function parseOverview(value: unknown): AdminOverview {
  const body = isRecord(value) ? value : {};
  const counts = isRecord(body.counts) ? body.counts : {};
  const funnel = isRecord(body.funnel) ? body.funnel : {};
  return {
    counts: {
      users: count(counts.users),
      usersThisWeek: count(counts.usersThisWeek),
      households: count(counts.households),
      householdsThisWeek: count(counts.householdsThisWeek),
      waitlist: count(counts.waitlist),
      oldestWaitingAt: textOrNull(counts.oldestWaitingAt),
    },
    recentSignups: listOf(body.recentSignups, parseRecentSignup),
    funnel: {
      accepted: count(funnel.accepted),
      pending: count(funnel.pending),
      expired: count(funnel.expired),
      revoked: count(funnel.revoked),
    },
    attention: listOf(body.attention, parseAttentionItem),
  };
}

export type AdminInvite = {
  id: string;
  email: string;
  code: string;
  kind: string;
  role: string;
  status: string;
  invitedBy: string | null;
  usedBy: string | null;
  usedAt: string | null;
  createdAt: string;
  expiresAt: string;
};

export function parseInvite(value: unknown): AdminInvite | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  return {
    id,
    email: text(value.email),
    code: text(value.code),
    kind: text(value.kind),
    role: text(value.role),
    status: text(value.status),
    invitedBy: textOrNull(value.invitedBy),
    usedBy: textOrNull(value.usedBy),
    usedAt: textOrNull(value.usedAt),
    createdAt: text(value.createdAt),
    expiresAt: text(value.expiresAt),
  };
}

export type WaitlistEntry = {
  id: string;
  email: string;
  createdAt: string;
  invitedAt: string | null;
  signedUp: boolean;
};

export function parseWaitlistEntry(value: unknown): WaitlistEntry | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  return {
    id,
    email: text(value.email),
    createdAt: text(value.createdAt),
    invitedAt: textOrNull(value.invitedAt),
    signedUp: value.signedUp === true,
  };
}

/** The waiting list's own field beside its page. */
export function parseOldestWaitingAt(value: unknown): string | null {
  return isRecord(value) ? textOrNull(value.oldestWaitingAt) : null;
}

export type WaitlistInviteResult = { invited: number; failed: string[] };

export function parseWaitlistInviteResult(value: unknown): WaitlistInviteResult {
  const body = isRecord(value) ? value : {};
  return {
    invited: count(body.invited),
    failed: listOf(body.failed, (item) => (typeof item === "string" ? item : null)),
  };
}

export type ConnectionProblem = {
  id: string;
  institutionName: string;
  householdId: string;
  householdName: string;
  status: string;
  since: string;
  consentExpiresAt: string | null;
};

export type HealthServices = {
  lastSyncAt: string | null;
  bounces24h: number;
  lastEmailEventAt: string | null;
};

export type SystemHealth = {
  items: { total: number; byStatus: Counts; problems: ConnectionProblem[] };
  services: HealthServices;
};

function parseProblem(value: unknown): ConnectionProblem | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  return {
    id,
    institutionName: text(value.institutionName),
    householdId: text(value.householdId),
    householdName: text(value.householdName),
    status: text(value.status),
    since: text(value.since),
    consentExpiresAt: textOrNull(value.consentExpiresAt),
  };
}

export function parseSystemHealth(value: unknown): SystemHealth {
  const body = isRecord(value) ? value : {};
  const items = isRecord(body.items) ? body.items : {};
  const services = isRecord(body.services) ? body.services : {};
  return {
    items: {
      total: count(items.total),
      byStatus: parseCounts(items.byStatus) ?? {},
      problems: listOf(items.problems, parseProblem),
    },
    services: {
      lastSyncAt: textOrNull(services.lastSyncAt),
      bounces24h: count(services.bounces24h),
      lastEmailEventAt: textOrNull(services.lastEmailEventAt),
    },
  };
}

export type AdminUser = {
  id: string;
  name: string;
  email: string;
  household: { name: string; role: string } | null;
  emailVerified: boolean;
  twoFactorEnabled: boolean;
  banned: boolean;
  lastActiveAt: string | null;
  createdAt: string;
};

export function parseAdminUser(value: unknown): AdminUser | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  const household = isRecord(value.household) ? value.household : null;
  return {
    id,
    name: text(value.name),
    email: text(value.email),
    household: household ? { name: text(household.name), role: text(household.role) } : null,
    emailVerified: value.emailVerified === true,
    twoFactorEnabled: value.twoFactorEnabled === true,
    banned: value.banned === true,
    lastActiveAt: textOrNull(value.lastActiveAt),
    createdAt: text(value.createdAt),
  };
}

export type UserSession = {
  id: string;
  userAgent: string | null;
  ipAddress: string | null;
  updatedAt: string;
  impersonatedBy: string | null;
};

export type ItemCounts = { total: number; failing: number };

export type AdminUserView = {
  id: string;
  name: string;
  email: string;
  emailVerified: boolean;
  twoFactorEnabled: boolean;
  banned: boolean;
  banReason: string | null;
  role: string;
  createdAt: string;
  inviteCode: string | null;
  household: { id: string; name: string; role: string } | null;
  items: ItemCounts;
  sessions: UserSession[];
};

function parseItemCounts(value: unknown): ItemCounts {
  const body = isRecord(value) ? value : {};
  return { total: count(body.total), failing: count(body.failing) };
}

function parseSession(value: unknown): UserSession | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  return {
    id,
    userAgent: textOrNull(value.userAgent),
    ipAddress: textOrNull(value.ipAddress),
    updatedAt: text(value.updatedAt),
    impersonatedBy: textOrNull(value.impersonatedBy) || null,
  };
}

export function parseAdminUserView(value: unknown): AdminUserView {
  const body = isRecord(value) ? value : {};
  const household = isRecord(body.household) ? body.household : null;
  return {
    id: text(body.id),
    name: text(body.name),
    email: text(body.email),
    emailVerified: body.emailVerified === true,
    twoFactorEnabled: body.twoFactorEnabled === true,
    banned: body.banned === true,
    banReason: textOrNull(body.banReason),
    role: text(body.role),
    createdAt: text(body.createdAt),
    inviteCode: textOrNull(body.inviteCode),
    household: household
      ? { id: text(household.id), name: text(household.name), role: text(household.role) }
      : null,
    items: parseItemCounts(body.items),
    sessions: listOf(body.sessions, parseSession),
  };
}

export type AdminHousehold = {
  id: string;
  name: string;
  owner: { name: string; email: string } | null;
  items: ItemCounts;
  createdAt: string;
};

export function parseAdminHousehold(value: unknown): AdminHousehold | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  const owner = isRecord(value.owner) ? value.owner : null;
  return {
    id,
    name: text(value.name),
    owner: owner ? { name: text(owner.name), email: text(owner.email) } : null,
    items: parseItemCounts(value.items),
    createdAt: text(value.createdAt),
  };
}

export type AdminHouseholdView = {
  id: string;
  name: string;
  createdAt: string;
  memberList: { userId: string; name: string; role: string }[];
  pendingInvites: { id: string; email: string | null; expiresAt: string }[];
  itemList: { id: string; institutionName: string; lastSyncedAt: string | null; status: string }[];
};

export function parseAdminHouseholdView(value: unknown): AdminHouseholdView {
  const body = isRecord(value) ? value : {};
  return {
    id: text(body.id),
    name: text(body.name),
    createdAt: text(body.createdAt),
    memberList: listOf(body.memberList, (member) =>
      isRecord(member) && text(member.userId)
        ? { userId: text(member.userId), name: text(member.name), role: text(member.role) }
        : null,
    ),
    pendingInvites: listOf(body.pendingInvites, (invite) => {
      const id = recordId(invite);
      return id && isRecord(invite)
        ? { id, email: textOrNull(invite.email), expiresAt: text(invite.expiresAt) }
        : null;
    }),
    itemList: listOf(body.itemList, (item) => {
      const id = recordId(item);
      return id && isRecord(item)
        ? {
            id,
            institutionName: text(item.institutionName),
            lastSyncedAt: textOrNull(item.lastSyncedAt),
            status: text(item.status),
          }
        : null;
    }),
  };
}

export function parseSyncResult(value: unknown): number {
  return isRecord(value) ? count(value.queued) : 0;
}

export type Release = {
  id: string;
  version: string;
  title: string;
  markdown: string;
  link: string | null;
  publishedAt: string;
  publishedBy: string | null;
  reach: number;
};

export function parseRelease(value: unknown): Release | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  return {
    id,
    version: text(value.version),
    title: text(value.title),
    markdown: text(value.markdown),
    link: textOrNull(value.link) || null,
    publishedAt: text(value.publishedAt),
    publishedBy: textOrNull(value.publishedBy),
    reach: count(value.reach),
  };
}

export const parseReleasePage = (value: unknown): Paged<Release> => parsePaged(value, parseRelease);

export type ReleaseAudience = { users: number; emails: number; held: number };

export function parseReleaseAudience(value: unknown): ReleaseAudience {
  const body = isRecord(value) ? value : {};
  return { users: count(body.users), emails: count(body.emails), held: count(body.held) };
}
