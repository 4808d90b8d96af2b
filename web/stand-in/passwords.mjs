// Password hashing for the stand-in: scrypt with a random salt, compared in constant time.
import { randomBytes, scrypt, timingSafeEqual } from "node:crypto";
import { promisify } from "node:util";

const scryptAsync = promisify(scrypt);
const keyLength = 32;

/** @param {string} password */
export async function hashPassword(password) {
  const salt = randomBytes(16);
  const key = /** @type {Buffer} */ (await scryptAsync(password, salt, keyLength));
  return `scrypt$${salt.toString("base64")}$${key.toString("base64")}`;
}

/** @param {string} password @param {string} stored */
export async function verifyPassword(password, stored) {
  const [kind, salt, hash] = stored.split("$");
  if (kind !== "scrypt" || !salt || !hash) return false;
  const expected = Buffer.from(hash, "base64");
  const key = /** @type {Buffer} */ (
    await scryptAsync(password, Buffer.from(salt, "base64"), expected.length)
  );
  return timingSafeEqual(key, expected);
}
