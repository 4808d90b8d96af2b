// A signed-in user's own account: name, password, two-step set-up and turning it off, and the
// profile picture, which the stand-in keeps in memory and serves itself.
import { randomBytes } from "node:crypto";
import express, { Router } from "express";
import * as OTPAuth from "otpauth";
import { sessionOf } from "./auth.mjs";
import { HttpError, requireText } from "./http.mjs";
import { hashPassword, verifyPassword } from "./passwords.mjs";
import { publicUser, randomToken, store } from "./store.mjs";

/** @typedef {import("express").Request} Request @typedef {import("./store.mjs").StoredUser} StoredUser */

const minPasswordLength = 10;
const maxPictureBytes = 5_242_880;
const pictureTypes = ["image/jpeg", "image/png", "image/webp"];

/** @type {Map<string, { secret: string, backupCodes: string[] }>} user id -> set-up not yet verified */
const pendingSetups = new Map();
/** @type {Map<string, { type: string, bytes: Buffer }>} picture id -> stored picture */
const pictures = new Map();

export function resetProfiles() {
  pendingSetups.clear();
  pictures.clear();
}

/** @param {Request} req */
function requireSession(req) {
  const found = sessionOf(req);
  if (!found) throw new HttpError(401, "Not signed in", "UNAUTHORIZED");
  return found;
}

/** @param {StoredUser} user @param {unknown} body */
async function checkPassword(user, body, key = "password") {
  const password = requireText(body, key);
  if (!(await verifyPassword(password, user.passwordHash))) {
    throw new HttpError(400, "Invalid password", "INVALID_PASSWORD");
  }
}

function backupCode() {
  const text = randomBytes(5).toString("hex").toUpperCase();
  return `${text.slice(0, 5)}-${text.slice(5)}`;
}

/** The signed-in half of the session service; sign-in calls fall through to the next router. */
export function profileAuthRouter() {
  const router = Router();

  router.post("/update-user", (req, res) => {
    const { user } = requireSession(req);
    user.name = requireText(req.body, "name").trim();
    res.json({ status: true });
  });

  router.post("/change-password", async (req, res) => {
    const { token, user } = requireSession(req);
    await checkPassword(user, req.body, "currentPassword");
    const newPassword = requireText(req.body, "newPassword");
    if (newPassword.length < minPasswordLength) {
      throw new HttpError(
        400,
        `Password must be at least ${minPasswordLength} characters.`,
        "PASSWORD_TOO_SHORT",
      );
    }
    user.passwordHash = await hashPassword(newPassword);
    // Every other device signs in again; this one carries on.
    for (const [key, session] of store.sessions) {
      if (session.userId === user.id && key !== token) store.sessions.delete(key);
    }
    res.json({ status: true });
  });

  router.post("/two-factor/enable", async (req, res) => {
    const { user } = requireSession(req);
    await checkPassword(user, req.body);
    if (user.totpSecret) {
      throw new HttpError(400, "Two-factor authentication is already on.", "ALREADY_ENABLED");
    }
    const secret = new OTPAuth.Secret({ size: 20 }).base32;
    const backupCodes = Array.from({ length: 10 }, backupCode);
    pendingSetups.set(user.id, { secret, backupCodes });
    res.json({
      totpURI: `otpauth://totp/Talvik:${user.email}?secret=${secret}&issuer=Talvik`,
      backupCodes,
    });
  });

  // Finishes a signed-in set-up; without one pending, the sign-in's second step answers.
  router.post("/two-factor/verify-totp", (req, res, next) => {
    const found = sessionOf(req);
    const pending = found ? pendingSetups.get(found.user.id) : undefined;
    if (!found || !pending) {
      next();
      return;
    }
    const code = requireText(req.body, "code").trim();
    const totp = new OTPAuth.TOTP({ secret: OTPAuth.Secret.fromBase32(pending.secret) });
    const delta = /^\d{6}$/.test(code) ? totp.validate({ token: code, window: 1 }) : null;
    if (delta === null) throw new HttpError(401, "Invalid code", "INVALID_CODE");
    const { user } = found;
    pendingSetups.delete(user.id);
    user.totpSecret = pending.secret;
    user.backupCodes = new Set(pending.backupCodes);
    user.lastTotpCounter = totp.counter() + delta;
    res.json({ user: publicUser(user) });
  });

  router.post("/two-factor/disable", async (req, res) => {
    const { user } = requireSession(req);
    await checkPassword(user, req.body);
    pendingSetups.delete(user.id);
    user.totpSecret = null;
    user.backupCodes = new Set();
    res.json({ status: true });
  });

  return router;
}

const readMultipart = express.raw({ type: "multipart/form-data", limit: "8mb" });

/** The picture endpoints under /api/profile. */
export function profilePictureRouter() {
  const router = Router();

  router.post(
    "/picture",
    (req, res, next) => {
      readMultipart(req, res, (error) => {
        // A body far above the limit never reaches the checks below.
        if (error?.type === "entity.too.large") {
          next(new HttpError(413, "The picture is larger than 5 MB.", "TOO_LARGE"));
          return;
        }
        next(error);
      });
    },
    async (req, res) => {
      const { user } = requireSession(req);
      const type = String(req.headers["content-type"] ?? "");
      if (!type.startsWith("multipart/form-data") || !Buffer.isBuffer(req.body)) {
        throw new HttpError(400, "Send the picture as multipart form data.", "VALIDATION_ERROR");
      }
      let form;
      try {
        form = await new Request("http://stand-in/", {
          method: "POST",
          headers: { "content-type": type },
          body: req.body,
        }).formData();
      } catch {
        throw new HttpError(400, "The form could not be read.", "VALIDATION_ERROR");
      }
      const picture = form.get("picture");
      if (!picture || typeof picture === "string") {
        throw new HttpError(400, "picture is required", "VALIDATION_ERROR");
      }
      if (!pictureTypes.includes(picture.type)) {
        throw new HttpError(400, "Choose a JPG, PNG, or WebP picture.", "INVALID_TYPE");
      }
      if (picture.size > maxPictureBytes) {
        throw new HttpError(413, "The picture is larger than 5 MB.", "TOO_LARGE");
      }
      if (!isCrop(form.get("crop"))) {
        throw new HttpError(400, "crop must be {x, y, zoom}", "VALIDATION_ERROR");
      }
      const id = randomToken(18);
      pictures.set(id, { type: picture.type, bytes: Buffer.from(await picture.arrayBuffer()) });
      dropPicture(user.image);
      user.image = `${req.protocol}://${req.get("host")}/api/profile/picture/${id}`;
      res.json({ image: user.image });
    },
  );

  router.delete("/picture", (req, res) => {
    const { user } = requireSession(req);
    dropPicture(user.image);
    user.image = null;
    res.json({ image: null });
  });

  router.get("/picture/:id", (req, res) => {
    const picture = pictures.get(req.params.id);
    if (!picture) throw new HttpError(404, "Not found", "NOT_FOUND");
    res.set({ "content-type": picture.type, "cache-control": "no-store" }).send(picture.bytes);
  });

  return router;
}

/** @param {unknown} text */
function isCrop(text) {
  try {
    const crop = JSON.parse(String(text));
    return ["x", "y", "zoom"].every((key) => typeof crop?.[key] === "number");
  } catch {
    return false;
  }
}

/** Forgets the stored bytes behind a picture address of this stand-in. @param {string | null} image */
function dropPicture(image) {
  const id = image?.split("/api/profile/picture/")[1];
  if (id) pictures.delete(id);
}
