// Hooks that browser tests use: reset the state, read the outbox, make the next call to a
// path fail or wait. Only the stand-in has them.
import { Router } from "express";
import { resetStore, store } from "./store.mjs";

/** @typedef {import("express").Request} Request @typedef {import("express").Response} Response @typedef {import("express").NextFunction} NextFunction */

/** @type {Map<string, { status: number, message: string }>} */
const failures = new Map();
/** @type {Map<string, number>} */
const delays = new Map();

/** Applies a pending failure or delay to the request's path, once. */
/** @param {Request} req @param {Response} res @param {NextFunction} next */
export function hookMiddleware(req, res, next) {
  if (req.method === "OPTIONS") return next();
  const failure = failures.get(req.path);
  if (failure) {
    failures.delete(req.path);
    res.status(failure.status).json({ message: failure.message });
    return;
  }
  const delay = delays.get(req.path);
  if (delay !== undefined) {
    delays.delete(req.path);
    setTimeout(next, delay);
    return;
  }
  next();
}

/** @param {() => void} onReset */
export function testRouter(onReset) {
  const router = Router();
  router.post("/reset", async (_req, res) => {
    failures.clear();
    delays.clear();
    await resetStore();
    onReset();
    res.status(204).end();
  });
  router.get("/outbox", (req, res) => {
    const to = typeof req.query.to === "string" ? req.query.to.toLowerCase() : null;
    res.json(to ? store.outbox.filter((mail) => mail.to === to) : store.outbox);
  });
  router.post("/fail-next", (req, res) => {
    const { path, status = 500, message = "Injected failure" } = req.body ?? {};
    failures.set(String(path), { status: Number(status), message: String(message) });
    res.status(204).end();
  });
  router.post("/delay", (req, res) => {
    const { path, ms = 1000 } = req.body ?? {};
    delays.set(String(path), Number(ms));
    res.status(204).end();
  });
  return router;
}
