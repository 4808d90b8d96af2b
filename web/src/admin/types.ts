// What the console's service area answers, as named records; the area's api modules read them.
export type Counts = Record<string, number>;

/** One page of a console list; `fields` is the whole answer, for a list's fields of its own. */
export type Paged<T> = {
  rows: T[];
  next: string | null;
  counts: Counts | null;
  fields: Record<string, unknown>;
};

export type RowParser<T> = (value: unknown) => T | null;

export type AuditEntry = {
  id: string;
  action: string;
  targetType: string;
  targetId: string;
  adminEmail: string | null;
  createdAt: string;
};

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

export type WaitlistEntry = {
  id: string;
  email: string;
  createdAt: string;
  invitedAt: string | null;
  signedUp: boolean;
};

export type WaitlistInviteResult = { invited: number; failed: string[] };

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

export type AdminHousehold = {
  id: string;
  name: string;
  owner: { name: string; email: string } | null;
  items: ItemCounts;
  createdAt: string;
};

export type AdminHouseholdView = {
  id: string;
  name: string;
  createdAt: string;
  memberList: { userId: string; name: string; role: string }[];
  pendingInvites: { id: string; email: string | null; expiresAt: string }[];
  itemList: { id: string; institutionName: string; lastSyncedAt: string | null; status: string }[];
};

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

export type ReleaseAudience = { users: number; emails: number; held: number };
