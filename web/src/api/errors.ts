// The typed errors of the service client and the one text shown for a caught error.

export const offlineMessage = "Can't reach Talvik. Check your internet connection.";

export class OfflineError extends Error {
  override name = "OfflineError";
  constructor() {
    super(offlineMessage);
  }
}

export class UnauthorizedError extends Error {
  override name = "UnauthorizedError";
  constructor() {
    super("Not signed in");
  }
}

export class ReadOnlyError extends Error {
  override name = "ReadOnlyError";
}

export class ApiError extends Error {
  override name = "ApiError";
  readonly status: number;
  constructor(message: string, status: number) {
    super(message);
    this.status = status;
  }
}

export class AuthError extends Error {
  override name = "AuthError";
  readonly code: string | null;
  constructor(message: string, code: string | null) {
    super(message);
    this.code = code;
  }
}

/** The text shown for anything a caller caught. */
export function errorMessage(error: unknown): string {
  return error instanceof Error ? error.message : "Something went wrong";
}
