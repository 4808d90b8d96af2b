import { expect, test } from "vitest";
import { invitesPath } from "./invitesApi";
import { householdPath, userPath, usersPath } from "./usersApi";

test.each([
  ["u-1", "/api/admin/users/u-1"],
  ["u/1?x", "/api/admin/users/u%2F1%3Fx"],
  ["a b#c", "/api/admin/users/a%20b%23c"],
  [".", null],
  ["..", null],
  ["", null],
])("the record path of user id %j", (id, path) => {
  expect(userPath(id)).toBe(path);
});

test("household paths encode their id; list queries leave empty values out", () => {
  expect(householdPath("h/1")).toBe("/api/admin/households/h%2F1");
  expect(usersPath({ q: "", verified: "yes", twoFactor: "", sort: "name", dir: "asc" })).toBe(
    "/api/admin/users?verified=yes&sort=name&dir=asc",
  );
  expect(invitesPath({ status: "", q: "a b" })).toBe("/api/admin/invites?q=a+b");
});
