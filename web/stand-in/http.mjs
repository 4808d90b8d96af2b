// Conventions every answer of the stand-in follows: CORS for exact origins, errors as
// {message, code?}, rate limits answered 429.

/** @typedef {import("express").Request} Request @typedef {import("express").Response} Response @typedef {import("express").NextFunction} NextFunction */

export class HttpError extends Error {
  /** @param {number} status @param {string} message @param {string} [code] */
  constructor(status, message, code) {
    super(message);
    this.status = status;
    this.code = code;
  }
}

/** @param {Set<string>} origins */
export function cors(origins) {
  /** @param {Request} req @param {Response} res @param {NextFunction} next */
  return (req, res, next) => {
    const origin = req.headers.origin;
    res.vary("Origin");
    if (origin && origins.has(origin)) {
      res.set({
        "access-control-allow-origin": origin,
        "access-control-allow-credentials": "true",
        "access-control-expose-headers": "set-auth-token, set-two-factor-token",
      });
      if (req.method === "OPTIONS") {
        res.set({
          "access-control-allow-methods": "GET, POST, PUT, PATCH, DELETE",
          "access-control-allow-headers":
            "content-type, authorization, x-two-factor-token, sentry-trace, baggage",
          "access-control-max-age": "600",
        });
        res.status(204).end();
        return;
      }
    }
    next();
  };
}

/**
 * Counts requests per client and path in fixed one-minute windows.
 * @param {(path: string) => number} limitFor
 */
export function rateLimit(limitFor) {
  /** @type {Map<string, { count: number, resetAt: number }>} */
  const buckets = new Map();
  /** @param {Request} req @param {Response} res @param {NextFunction} next */
  const middleware = (req, res, next) => {
    const now = Date.now();
    const path = req.baseUrl + req.path;
    const key = `${req.socket.remoteAddress}|${req.method}|${path}`;
    let bucket = buckets.get(key);
    if (!bucket || bucket.resetAt <= now) {
      bucket = { count: 0, resetAt: now + 60_000 };
      buckets.set(key, bucket);
    }
    bucket.count += 1;
    if (bucket.count > limitFor(path)) {
      res.set("retry-after", String(Math.ceil((bucket.resetAt - now) / 1000)));
      next(new HttpError(429, "Too many requests. Try again in a minute.", "RATE_LIMITED"));
      return;
    }
    next();
  };
  return Object.assign(middleware, { clear: () => buckets.clear() });
}

/** @param {unknown} error @param {Request} _req @param {Response} res @param {NextFunction} _next */
export function errorHandler(error, _req, res, _next) {
  if (error instanceof HttpError) {
    res
      .status(error.status)
      .json({ message: error.message, ...(error.code ? { code: error.code } : {}) });
    return;
  }
  // body-parser marks bad JSON with a status of its own
  const status = /** @type {{ status?: number }} */ (error)?.status;
  if (status && status >= 400 && status < 500) {
    res.status(status).json({ message: "The request body is not valid JSON." });
    return;
  }
  console.error("stand-in:", error);
  res.status(500).json({ message: "Internal error" });
}

/** A string field of a JSON body, or a 400. @param {unknown} body @param {string} key */
export function requireText(body, key) {
  const value =
    body && typeof body === "object"
      ? /** @type {Record<string, unknown>} */ (body)[key]
      : undefined;
  if (typeof value !== "string" || value.trim() === "") {
    throw new HttpError(400, `${key} is required`, "VALIDATION_ERROR");
  }
  return value;
}
