// What the staff console finds when the stand-in starts: a year of a small running service.
import { homelessUserEmail } from "./adminPeople.mjs";

const day = 86_400_000;
const hour = 3_600_000;

/** @param {number} ms */
export const ago = (ms) => new Date(Date.now() - ms).toISOString();
/** @param {number} ms */
export const ahead = (ms) => new Date(Date.now() + ms).toISOString();

const firstNames = [
  "Aino",
  "Bruno",
  "Celia",
  "Dmitri",
  "Elif",
  "Farah",
  "Goran",
  "Hana",
  "Ines",
  "Jonas",
  "Kaisa",
  "Liam",
  "Maya",
  "Niko",
  "Oona",
  "Pavel",
  "Quinn",
  "Rosa",
  "Sven",
  "Tara",
  "Ulla",
  "Viktor",
];
const lastNames = [
  "Aalto",
  "Berg",
  "Costa",
  "Dahl",
  "Eklund",
  "Fors",
  "Gray",
  "Holm",
  "Ivanova",
  "Jensen",
  "Koski",
  "Lind",
  "Moreau",
  "Nieminen",
  "Olsen",
  "Park",
  "Quist",
  "Rahman",
  "Salo",
  "Tanaka",
  "Uusi",
  "Virtanen",
];

/**
 * Extra accounts beside the sign-in seed. Household index -1 means no household.
 * @type {{ id: string, name: string, email: string, emailVerified: boolean, twoFactor: boolean, banned: boolean, daysAgo: number, activeHoursAgo: number | null, household: number, role: "OWNER" | "MEMBER" | "VIEWER" }[]}
 */
export const extraUsers = firstNames.map((first, index) => {
  const email = `${first.toLowerCase()}.${(lastNames[index] ?? "").toLowerCase()}@example.test`;
  return {
    id: `u-seed-${String(index + 1).padStart(2, "0")}`,
    name: `${first} ${lastNames[index]}`,
    email,
    emailVerified: index % 5 !== 3,
    twoFactor: index % 4 === 0,
    banned: index === 7,
    daysAgo: index < 3 ? index + 1 : 12 + index * 15,
    activeHoursAgo: index % 6 === 5 ? null : index * 7 + 1,
    household: email === homelessUserEmail ? -1 : Math.floor(index / 3),
    role: index % 3 === 0 ? "OWNER" : index % 3 === 1 ? "MEMBER" : "VIEWER",
  };
});

export const extraHouseholdNames = [
  "Aalto family",
  "Dahl home",
  "Gray flat",
  "Jensen house",
  "Moreau household",
  "Park place",
  "Salo cabin",
  "Virtanen home",
];

/** Bank connections per household id, status and age. */
export const seedItems = [
  { householdId: "h-hill", institutionName: "Chase", status: "ACTIVE", syncedHoursAgo: 2 },
  {
    householdId: "h-hill",
    institutionName: "Ally Bank",
    status: "LOGIN_REQUIRED",
    syncedHoursAgo: 80,
  },
  { householdId: "h-twostep", institutionName: "Capital One", status: "ACTIVE", syncedHoursAgo: 5 },
  {
    householdId: "h-seed-1",
    institutionName: "Wells Fargo",
    status: "PENDING_EXPIRATION",
    syncedHoursAgo: 9,
  },
  { householdId: "h-seed-1", institutionName: "Discover", status: "ACTIVE", syncedHoursAgo: 3 },
  { householdId: "h-seed-2", institutionName: "Citi", status: "REVOKED", syncedHoursAgo: 400 },
  { householdId: "h-seed-3", institutionName: "US Bank", status: "ACTIVE", syncedHoursAgo: 1 },
  { householdId: "h-seed-4", institutionName: "PNC", status: "LOGIN_REQUIRED", syncedHoursAgo: 50 },
  { householdId: "h-seed-5", institutionName: "Chase", status: "ACTIVE", syncedHoursAgo: 4 },
  { householdId: "h-seed-6", institutionName: "Schwab", status: "ACTIVE", syncedHoursAgo: 6 },
];

export const seedReleases = [
  {
    id: "rel-1",
    version: "1.4",
    title: "Talvik 1.4 is here",
    markdown:
      "## What's new\n\n- Faster bank sync\n- A calmer **dark theme**\n\nRead the [full notes](https://talvik.app/releases/1.4).",
    link: "https://talvik.app/releases/1.4",
    daysAgo: 1,
  },
  {
    id: "rel-2",
    version: "1.3",
    title: "Budgets that roll over",
    markdown: "Unspent budget can now roll over into the next month.\n\n- Turn it on per budget",
    link: null,
    daysAgo: 75,
  },
];

export { day, hour };
