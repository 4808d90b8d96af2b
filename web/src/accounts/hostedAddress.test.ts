import { describe, expect, test } from "vitest";
import { allowedHostedAddress } from "./hostedAddress";

describe("hosted link addresses", () => {
  test.each([
    ["https://hosted.plaid.com/link/abc", "https://api.talvik.app", true],
    ["http://hosted.plaid.com/link/abc", "https://api.talvik.app", false],
    ["http://127.0.0.1:4010/__bank", "https://api.talvik.app", false],
    ["http://127.0.0.1:4010/__bank", "http://127.0.0.1:4010", true],
    ["http://localhost:4010/__bank", "http://127.0.0.1:4010", true],
    ["http://[::1]:4010/__bank", "http://localhost:4010", true],
    ["http://127.example.com/__bank", "http://127.0.0.1:4010", false],
    ["http://evil.test/__bank", "http://127.0.0.1:4010", false],
    ["javascript:alert(1)", "http://127.0.0.1:4010", false],
    ["/relative/path", "http://127.0.0.1:4010", false],
    ["", "https://api.talvik.app", false],
  ])("%s with the service at %s", (address, api, allowed) => {
    expect(allowedHostedAddress(address, api) !== null).toBe(allowed);
  });
});
