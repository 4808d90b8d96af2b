// The session service: sign-in with an optional second step, sign-up by invite, e-mail
// verification, password reset, the session check and sign-out.
import { Router } from "express";
import * as OTPAuth from "otpauth";
import { HttpError, requireText } from "./http.mjs";
import { hashPassword, verifyPassword } from "./passwords.mjs";
import { findUserByEmail, publicUser, randomToken, store, storedUser } from "./store.mjs";

/** @typedef {import("express").Request} Request @typedef {import("express").Response} Response @typedef {import("./store.mjs").StoredUser} StoredUser */

const minute = 60_000;
const sessionLifetime = 7 * 24 * 60 * minute;
const challengeLifetime = 10 * minute;
const mailTokenLifetime = 60 * minute;
const minPasswordLength = 10;
const emailPattern = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** The bearer token a request carries, if any. @param {Request} req */
function bearerOf(req) {
  const header = req.headers.authorization ?? "";
  return header.startsWith("Bearer ") ? header.slice(7) : null;
}

/** The live session of a request, or null. @param {Request} req */
export function sessionOf(req) {
  const token = bearerOf(req);
  const session = token ? store.sessions.get(token) : undefined;
  if (!token || !session) return null;
  if (session.expiresAt <= Date.now()) {
    store.sessions.delete(token);
    return null;
  }
  const user = store.users.get(session.userId);
  return user ? { token, session, user } : null;
}

/** @param {Response} res @param {StoredUser} user */
function startSession(res, user) {
  const token = randomToken();
  store.sessions.set(token, {
    id: randomToken(12),
    userId: user.id,
    expiresAt: Date.now() + sessionLifetime,
    impersonatedBy: null,
  });
  res.set("set-auth-token", token);
  return token;
}

/** The page origin a mailed link leads back to. @param {Request} req @param {string[]} origins */
function pageOrigin(req, origins) {
  const origin = req.headers.origin;
  return origin && origins.includes(origin) ? origin : (origins[0] ?? "http://127.0.0.1:4173");
}

/** @param {StoredUser} user @param {"verify" | "reset"} kind */
function mailToken(user, kind) {
  const token = randomToken();
  store.mailTokens.set(token, { userId: user.id, kind, expiresAt: Date.now() + mailTokenLifetime });
  return token;
}

/** @param {StoredUser} user @param {"verification" | "reset"} kind @param {string} link */
function sendMail(user, kind, link) {
  store.outbox.push({
    id: store.outbox.length + 1,
    to: user.email,
    kind,
    subject:
      kind === "verification" ? "Confirm your email for Talvik" : "Reset your Talvik password",
    link,
    sentAt: new Date().toISOString(),
  });
}

/** @param {Request} req @param {string[]} origins @param {StoredUser} user */
function sendVerification(req, origins, user) {
  const token = mailToken(user, "verify");
  sendMail(user, "verification", `${pageOrigin(req, origins)}/verify?token=${token}`);
}

/** Takes a one-time mail token of the given kind. @param {string} token @param {"verify" | "reset"} kind */
function takeMailToken(token, kind) {
  const entry = store.mailTokens.get(token);
  if (!entry || entry.kind !== kind || entry.expiresAt <= Date.now()) {
    throw new HttpError(400, "This link is invalid or has expired.", "INVALID_TOKEN");
  }
  store.mailTokens.delete(token);
  const user = store.users.get(entry.userId);
  if (!user) throw new HttpError(400, "This link is invalid or has expired.", "INVALID_TOKEN");
  return user;
}

/** @param {string} password */
function checkPasswordLength(password) {
  if (password.length < minPasswordLength) {
    throw new HttpError(
      400,
      `Password must be at least ${minPasswordLength} characters.`,
      "PASSWORD_TOO_SHORT",
    );
  }
}

/** The pending first step of a two-step sign-in. @param {Request} req */
function challengeOf(req) {
  const token = req.headers["x-two-factor-token"];
  const challenge = typeof token === "string" ? store.challenges.get(token) : undefined;
  const user =
    challenge && challenge.expiresAt > Date.now() ? store.users.get(challenge.userId) : undefined;
  if (typeof token !== "string" || !user) {
    throw new HttpError(
      401,
      "Your sign-in has expired. Sign in again.",
      "INVALID_TWO_FACTOR_COOKIE",
    );
  }
  return { token, user };
}

/** @param {Response} res @param {string} challengeToken @param {StoredUser} user */
function finishTwoStep(res, challengeToken, user) {
  store.challenges.delete(challengeToken);
  startSession(res, user);
  res.json({ user: publicUser(user) });
}

/** @param {string[]} origins */
export function authRouter(origins) {
  const router = Router();

  router.post("/sign-in/email", async (req, res) => {
    const email = requireText(req.body, "email");
    const password = requireText(req.body, "password");
    const user = findUserByEmail(email);
    if (!user || !(await verifyPassword(password, user.passwordHash))) {
      throw new HttpError(401, "Invalid email or password", "INVALID_EMAIL_OR_PASSWORD");
    }
    if (!user.emailVerified) throw new HttpError(403, "Email not verified", "EMAIL_NOT_VERIFIED");
    if (user.banned) throw new HttpError(403, "This account is banned.", "BANNED_USER");
    if (user.totpSecret) {
      const challenge = randomToken();
      store.challenges.set(challenge, {
        userId: user.id,
        expiresAt: Date.now() + challengeLifetime,
      });
      res.set("set-two-factor-token", challenge);
      res.json({ twoFactorRedirect: true });
      return;
    }
    startSession(res, user);
    res.json({ redirect: false, user: publicUser(user) });
  });

  router.post("/two-factor/verify-totp", (req, res) => {
    const code = requireText(req.body, "code").trim();
    const { token, user } = challengeOf(req);
    const totp = new OTPAuth.TOTP({ secret: OTPAuth.Secret.fromBase32(user.totpSecret ?? "") });
    const delta = /^\d{6}$/.test(code) ? totp.validate({ token: code, window: 1 }) : null;
    const counter = delta === null ? -1 : totp.counter() + delta;
    // A code works once: a replayed one is as wrong as a mistyped one.
    if (delta === null || counter <= user.lastTotpCounter) {
      throw new HttpError(401, "Invalid code", "INVALID_CODE");
    }
    user.lastTotpCounter = counter;
    finishTwoStep(res, token, user);
  });

  router.post("/two-factor/verify-backup-code", (req, res) => {
    const code = requireText(req.body, "code").trim();
    const { token, user } = challengeOf(req);
    if (!user.backupCodes.delete(code)) {
      throw new HttpError(401, "Invalid backup code", "INVALID_BACKUP_CODE");
    }
    finishTwoStep(res, token, user);
  });

  router.post("/sign-up/email", async (req, res) => {
    const name = requireText(req.body, "name").trim();
    const email = requireText(req.body, "email").trim().toLowerCase();
    const password = requireText(req.body, "password");
    const inviteCode = requireText(req.body, "inviteCode").trim();
    if (!emailPattern.test(email)) throw new HttpError(400, "Invalid email", "INVALID_EMAIL");
    checkPasswordLength(password);
    const expiresAt = store.inviteExpiry.get(inviteCode);
    if (
      store.invites.get(inviteCode) !== null ||
      (expiresAt !== undefined && expiresAt <= Date.now())
    ) {
      throw new HttpError(400, "That invite code is not valid.", "INVALID_INVITE");
    }
    if (findUserByEmail(email)) {
      throw new HttpError(422, "User already exists. Use another email.", "USER_ALREADY_EXISTS");
    }
    const user = storedUser({
      id: `u-${randomToken(9)}`,
      name,
      email,
      passwordHash: await hashPassword(password),
      createdAt: new Date().toISOString(),
      tourPending: true,
    });
    store.users.set(user.id, user);
    store.invites.set(inviteCode, user.id);
    sendVerification(req, origins, user);
    res.json({ token: null, user: publicUser(user) });
  });

  router.post("/send-verification-email", (req, res) => {
    const user = findUserByEmail(requireText(req.body, "email"));
    // The same answer whether or not the address is known, so it reveals nothing.
    if (user && !user.emailVerified) sendVerification(req, origins, user);
    res.json({ status: true });
  });

  router.get("/verify-email", (req, res) => {
    const token = typeof req.query.token === "string" ? req.query.token : "";
    const user = takeMailToken(token, "verify");
    user.emailVerified = true;
    res.json({ status: true });
  });

  router.post("/request-password-reset", (req, res) => {
    const user = findUserByEmail(requireText(req.body, "email"));
    const redirectTo = typeof req.body?.redirectTo === "string" ? req.body.redirectTo : "/reset";
    // Only a path of the page itself, so a mailed link never leads elsewhere.
    const path = /^\/(?![/\\])/.test(redirectTo) ? redirectTo : "/reset";
    if (user) {
      const token = mailToken(user, "reset");
      const url = new URL(path, pageOrigin(req, origins));
      url.searchParams.set("token", token);
      sendMail(user, "reset", url.toString());
    }
    res.json({ status: true });
  });

  router.post("/reset-password", async (req, res) => {
    const newPassword = requireText(req.body, "newPassword");
    const token = requireText(req.body, "token");
    checkPasswordLength(newPassword);
    const user = takeMailToken(token, "reset");
    user.passwordHash = await hashPassword(newPassword);
    for (const [key, session] of store.sessions) {
      if (session.userId === user.id) store.sessions.delete(key);
    }
    res.json({ status: true });
  });

  router.get("/get-session", (req, res) => {
    const found = sessionOf(req);
    if (!found) {
      res.json(null);
      return;
    }
    const { session, user } = found;
    res.json({
      session: {
        id: session.id,
        userId: user.id,
        expiresAt: new Date(session.expiresAt).toISOString(),
        impersonatedBy: session.impersonatedBy,
      },
      user: publicUser(user),
    });
  });

  router.post("/sign-out", (req, res) => {
    const token = bearerOf(req);
    if (token) store.sessions.delete(token);
    res.json({ success: true });
  });

  return router;
}

export function signupRouter() {
  const router = Router();
  router.get("/email-status", (req, res) => {
    const email = typeof req.query.email === "string" ? req.query.email : "";
    res.json({ taken: emailPattern.test(email.trim()) && findUserByEmail(email) !== undefined });
  });
  return router;
}
