// The people and invites the stand-in starts with. These credentials exist only here, for
// tests and local runs; the product never carries them.

/** Shared by every seeded account so tests and local runs can sign in. */
export const seedPassword = "correct-horse-battery";

/** Base32 secret of the two-step account's authenticator. */
export const twoStepSecret = "JBSWY3DPEHPK3PXPJBSWY3DPEHPK3PXP";

export const twoStepBackupCodes = ["AAAA-1111", "BBBB-2222", "CCCC-3333", "DDDD-4444"];

/**
 * @typedef {object} SeedUser
 * @property {string} id
 * @property {string} name
 * @property {string} email
 * @property {boolean} emailVerified
 * @property {string} role
 * @property {string | null} totpSecret
 * @property {string[]} backupCodes
 */

/** @type {SeedUser[]} */
export const seedUsers = [
  {
    id: "u-owner",
    name: "Olivia Owner",
    email: "owner@talvik.test",
    emailVerified: true,
    role: "user",
    totpSecret: null,
    backupCodes: [],
  },
  {
    id: "u-twostep",
    name: "Tomas Twostep",
    email: "twostep@talvik.test",
    emailVerified: true,
    role: "user",
    totpSecret: twoStepSecret,
    backupCodes: twoStepBackupCodes,
  },
  {
    id: "u-unverified",
    name: "Una Unverified",
    email: "unverified@talvik.test",
    emailVerified: false,
    role: "user",
    totpSecret: null,
    backupCodes: [],
  },
  {
    id: "u-editor",
    name: "Eddie Editor",
    email: "editor@talvik.test",
    emailVerified: true,
    role: "user",
    totpSecret: null,
    backupCodes: [],
  },
  {
    id: "u-viewer",
    name: "Vera Viewer",
    email: "viewer@talvik.test",
    emailVerified: true,
    role: "user",
    totpSecret: null,
    backupCodes: [],
  },
  {
    id: "u-staff",
    name: "Sam Staff",
    email: "staff@talvik.test",
    emailVerified: true,
    role: "admin",
    totpSecret: twoStepSecret,
    backupCodes: ["STAFF-0001", "STAFF-0002"],
  },
];

/** Invite codes that sign-up accepts, each once. */
export const seedInvites = ["WELCOME-2026", "FRIENDS-2026", "FAMILY-2026"];
