// The stand-in's whole state, in memory; `resetStore` puts back the seed.
import { randomBytes } from "node:crypto";
import { hashPassword } from "./passwords.mjs";
import { seedInvites, seedPassword, seedUsers } from "./seed.mjs";

/**
 * @typedef {object} StoredUser
 * @property {string} id
 * @property {string} name
 * @property {string} email
 * @property {string | null} image
 * @property {boolean} emailVerified
 * @property {string} role
 * @property {string} passwordHash
 * @property {string | null} totpSecret
 * @property {Set<string>} backupCodes
 * @property {number} lastTotpCounter the last authenticator step used, so a code works once
 * @property {string} createdAt
 * @property {boolean} [banned] refused at sign-in while set
 * @property {string | null} [banReason]
 * @property {boolean} [tourPending] a new member who has not finished or dismissed the product tour
 *
 * @typedef {{ id: string, userId: string, expiresAt: number, impersonatedBy: string | null }} Session
 * @typedef {{ userId: string, expiresAt: number }} Challenge
 * @typedef {{ userId: string, kind: "verify" | "reset", expiresAt: number }} MailToken
 * @typedef {{ id: number, to: string, kind: "verification" | "reset" | "invite", subject: string, link: string, sentAt: string }} Mail
 */

export const store = {
  /** @type {Map<string, StoredUser>} */
  users: new Map(),
  /** @type {Map<string, Session>} bearer token -> session */
  sessions: new Map(),
  /** @type {Map<string, Challenge>} two-step token -> pending sign-in */
  challenges: new Map(),
  /** @type {Map<string, MailToken>} */
  mailTokens: new Map(),
  /** @type {Map<string, string | null>} invite code -> id of the user who used it */
  invites: new Map(),
  /** @type {Map<string, number>} invite code -> when it stops working (codes without one never do) */
  inviteExpiry: new Map(),
  /** @type {Mail[]} */
  outbox: [],
};

// Hashing is slow on purpose; the seed hash is made once and shared by every reset.
let seedHash = "";

export async function resetStore() {
  seedHash ||= await hashPassword(seedPassword);
  store.users.clear();
  store.sessions.clear();
  store.challenges.clear();
  store.mailTokens.clear();
  store.invites.clear();
  store.inviteExpiry.clear();
  store.outbox.length = 0;
  for (const seed of seedUsers) {
    store.users.set(
      seed.id,
      storedUser({
        id: seed.id,
        name: seed.name,
        email: seed.email,
        emailVerified: seed.emailVerified,
        role: seed.role,
        passwordHash: seedHash,
        totpSecret: seed.totpSecret,
        backupCodes: new Set(seed.backupCodes),
        createdAt: "2025-08-01T12:00:00.000Z",
      }),
    );
  }
  for (const code of seedInvites) store.invites.set(code, null);
}

/**
 * A stored account: what every account starts with (no picture, unverified, no second step),
 * then `fields`. Every place that makes an account builds it here.
 * @param {Pick<StoredUser, "id" | "name" | "email" | "passwordHash" | "createdAt"> & Partial<StoredUser>} fields
 * @returns {StoredUser}
 */
export function storedUser(fields) {
  return {
    image: null,
    emailVerified: false,
    role: "user",
    totpSecret: null,
    backupCodes: new Set(),
    lastTotpCounter: -1,
    ...fields,
  };
}

/** @param {number} bytes */
export function randomToken(bytes = 32) {
  return randomBytes(bytes).toString("base64url");
}

/** @param {string} email */
export function findUserByEmail(email) {
  const wanted = email.trim().toLowerCase();
  for (const user of store.users.values()) if (user.email === wanted) return user;
  return undefined;
}

/** The user as the service answers it. @param {StoredUser} user */
export function publicUser(user) {
  return {
    id: user.id,
    name: user.name,
    email: user.email,
    image: user.image,
    emailVerified: user.emailVerified,
    twoFactorEnabled: user.totpSecret !== null,
    role: user.role,
    createdAt: user.createdAt,
  };
}
