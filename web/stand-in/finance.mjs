// The household's money as the stand-in seeds it: bank connections with their accounts, manual
// accounts with their value history and register, the terms of every debt, and a year of
// transactions. Every date is counted back from the day of the reset, so the household always
// looks current. Other modules read and change this state; `resetFinance` puts the seed back.

const day = 86_400_000;

/**
 * @typedef {"ACTIVE" | "LOGIN_REQUIRED" | "PENDING_EXPIRATION" | "REVOKED"} ItemStatus
 * @typedef {"CASH" | "PROPERTY" | "VEHICLE" | "CRYPTO" | "LOAN" | "OTHER"} ManualKind
 * @typedef {"CREDIT" | "MORTGAGE" | "STUDENT" | "AUTO" | "LOAN"} DebtKind
 *
 * @typedef {object} BankAccount one account of a bank connection
 * @property {string} id
 * @property {string} name
 * @property {string} type "depository", "credit", "loan", "investment", …
 * @property {string | null} subtype
 * @property {string | null} mask
 * @property {number | null} currentCents for a debt the positive amount owed
 * @property {number | null} availableCents
 * @property {number | null} interestRateBps
 *
 * @typedef {object} PlaidItem one bank connection
 * @property {string} id
 * @property {string} institutionName
 * @property {ItemStatus} status
 * @property {boolean} newAccountsAvailable
 * @property {string | null} consentExpiresAt
 * @property {string | null} lastSyncedAt
 * @property {BankAccount[]} accounts
 *
 * @typedef {{ type: string, aprBps: number, balanceSubjectToAprCents: number | null }} Apr
 *
 * @typedef {object} Liability the terms of one debt, bank or manual
 * @property {DebtKind} kind
 * @property {Apr[]} aprs the bank's rate segments (empty for manual debts)
 * @property {number | null} interestRateBps a single rate entered by the household
 * @property {number | null} minimumPaymentCents
 * @property {string | null} nextDueDate
 * @property {number | null} lastPaymentCents
 * @property {string | null} lastPaymentDate
 * @property {number | null} originationPrincipalCents
 * @property {string | null} expectedPayoffDate
 *
 * @typedef {object} ManualAccount
 * @property {string} id
 * @property {string} name
 * @property {ManualKind} kind
 * @property {"depository" | "investment" | "loan" | "credit" | "other"} type
 * @property {"LEDGER" | "VALUATION"} balanceMode
 * @property {Record<string, string | number> | null} details
 * @property {string} createdAt
 *
 * @typedef {object} StoredTransaction
 * @property {string} id
 * @property {string} accountId
 * @property {string} date YYYY-MM-DD
 * @property {string} name
 * @property {string | null} merchantName
 * @property {number} amountCents negative is money leaving the account
 * @property {boolean} pending
 * @property {string | null} category the bank's primary category
 * @property {string | null} categoryDetailed
 * @property {string | null} userCategory
 * @property {string | null} merchantKey
 * @property {{ amountCents: number, category: string | null }[]} splits
 * @property {"PLAID" | "MANUAL"} origin
 *
 * @typedef {object} Finance one household's money
 * @property {PlaidItem[]} items in the order shown
 * @property {ManualAccount[]} manualAccounts in the order shown within their kind
 * @property {Map<string, Map<string, number>>} values account id -> date -> value (VALUATION)
 * @property {{ assetId: string, debtId: string }[]} secured which debts secure which asset
 * @property {Map<string, Liability>} liabilities debt account id -> its terms
 * @property {StoredTransaction[]} transactions bank and manual, in no particular order
 * @property {{ next: number }} ids counter for new ids
 */

/** @type {Map<string, Finance>} household id -> its money */
const households = new Map();

/** The household whose money is seeded; the others start with none. */
export const seededHouseholdId = "h-hill";

/**
 * The detailed categories of money moved between the household's own accounts (a payment a loan
 * receives, cash drawn into the envelope, an account's opening balance): transfers, so they are
 * neither income nor spending.
 */
export const ownMoneyIn = "TRANSFER_IN_ACCOUNT_TRANSFER";
export const ownMoneyOut = "TRANSFER_OUT_ACCOUNT_TRANSFER";

/** The primary category a detailed one starts with. @param {string} detailed */
export function primaryOf(detailed) {
  return primaryCategories.find((primary) => detailed.startsWith(`${primary}_`)) ?? detailed;
}

/** A household's money; an unseeded household starts empty. @param {string} householdId */
export function financeOf(householdId) {
  let finance = households.get(householdId);
  if (!finance) {
    finance = emptyFinance();
    households.set(householdId, finance);
  }
  return finance;
}

/** @returns {Finance} */
function emptyFinance() {
  return {
    items: [],
    manualAccounts: [],
    values: new Map(),
    secured: [],
    liabilities: new Map(),
    transactions: [],
    ids: { next: 1 },
  };
}

/** A fresh id for something the household adds. @param {Finance} finance @param {string} prefix */
export function newId(finance, prefix) {
  const id = `${prefix}-${finance.ids.next}`;
  finance.ids.next += 1;
  return id;
}

/* ---------- dates ---------- */

/** The stand-in's local date, as the interface's "today". @param {Date} date */
export function localDate(date) {
  const pad = (/** @type {number} */ n) => String(n).padStart(2, "0");
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

/** @param {string} date @param {number} n */
export function shiftDate(date, n) {
  const [year, month, dayOfMonth] = date.split("-").map(Number);
  return localDate(new Date(year, month - 1, dayOfMonth + n));
}

/** The same day n months away, kept inside the month. @param {string} date @param {number} n */
function shiftMonths(date, n) {
  const [year, month, dayOfMonth] = date.split("-").map(Number);
  const last = new Date(year, month - 1 + n + 1, 0).getDate();
  return localDate(new Date(year, month - 1 + n, Math.min(dayOfMonth, last)));
}

/* ---------- balances ---------- */

/** @param {{ type: string }} account */
export function isDebtType(account) {
  return account.type === "credit" || account.type === "loan";
}

/** @param {Finance} finance @param {string} accountId */
export function manualAccountById(finance, accountId) {
  return finance.manualAccounts.find((account) => account.id === accountId);
}

/** @param {Finance} finance @param {string} accountId */
export function bankAccountById(finance, accountId) {
  for (const item of finance.items) {
    const account = item.accounts.find((candidate) => candidate.id === accountId);
    if (account) return { item, account };
  }
  return undefined;
}

/** The account fields a transaction row carries. @param {Finance} finance @param {string} accountId */
export function accountFieldsOf(finance, accountId) {
  const bank = bankAccountById(finance, accountId);
  if (bank) {
    return {
      accountName: bank.account.name,
      accountMask: bank.account.mask,
      accountType: bank.account.type,
      institutionName: bank.item.institutionName,
    };
  }
  const manual = manualAccountById(finance, accountId);
  return {
    accountName: manual?.name ?? "",
    accountMask: null,
    accountType: manual?.type ?? "other",
    institutionName: "Manual",
  };
}

/**
 * A manual account's balance: a ledger follows its register (for a debt, the amount owed), a
 * valued account shows its newest value; null while nothing is recorded.
 * @param {Finance} finance @param {ManualAccount} account
 */
export function manualBalance(finance, account) {
  if (account.balanceMode === "LEDGER") {
    const entries = finance.transactions.filter((tx) => tx.accountId === account.id);
    if (entries.length === 0) return null;
    const sum = entries.reduce((total, tx) => total + tx.amountCents, 0);
    return isDebtType(account) ? -sum : sum;
  }
  const values = finance.values.get(account.id);
  if (!values || values.size === 0) return null;
  const newest = [...values.keys()].sort().at(-1) ?? "";
  return values.get(newest) ?? null;
}

/**
 * Every debt account of the household with its terms: bank debts first, in connection order,
 * then manual debts. The debts overview is built from these.
 * @param {Finance} finance
 */
export function debtAccounts(finance) {
  /** @type {{ accountId: string, name: string, mask: string | null, subtype: string | null, type: string, origin: "PLAID" | "MANUAL", institutionName: string, itemId: string | null, balanceCents: number | null, liability: Liability | null }[]} */
  const debts = [];
  for (const item of finance.items) {
    for (const account of item.accounts) {
      if (!isDebtType(account)) continue;
      debts.push({
        accountId: account.id,
        name: account.name,
        mask: account.mask,
        subtype: account.subtype,
        type: account.type,
        origin: "PLAID",
        institutionName: item.institutionName,
        itemId: item.id,
        balanceCents: account.currentCents,
        liability: finance.liabilities.get(account.id) ?? null,
      });
    }
  }
  for (const account of finance.manualAccounts) {
    if (!isDebtType(account)) continue;
    debts.push({
      accountId: account.id,
      name: account.name,
      mask: null,
      subtype: null,
      type: account.type,
      origin: "MANUAL",
      institutionName: "Manual",
      itemId: null,
      balanceCents: manualBalance(finance, account),
      liability: finance.liabilities.get(account.id) ?? null,
    });
  }
  return debts;
}

/* ---------- the seed ---------- */

// A small fixed generator, so the year of activity is the same on every reset.
/** @param {number} seed */
function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4_294_967_296;
  };
}

// Ids that hold a "/" or a blank, so a path built without escaping them reaches the wrong route.
export const seedIds = {
  chase: "item-chase/01",
  checking: "acc-chase-checking",
  savings: "acc-chase-savings",
  sapphire: "acc-chase-sapphire",
  amex: "item-amex",
  blueCash: "acc-amex-bluecash",
  wells: "item-wells",
  mortgage: "acc-wells-mortgage",
  fidelity: "item-fidelity",
  roth: "acc-fidelity-roth",
  brokerage: "acc-fidelity-brokerage",
  retirement: "acc-fidelity-401k",
  capitalOne: "item-capitalone",
  quicksilver: "acc-capone-quicksilver",
  ally: "item-ally",
  allySavings: "acc-ally-savings",
  navient: "acc-ally-student",
  cash: "man-cash-envelope",
  house: "man-property/maple st",
  car: "man-vehicle-outback",
  bitcoin: "man-crypto-btc",
  carLoan: "man-loan-outback",
  parentsLoan: "man-loan-parents",
  art: "man-other-art",
};

/** Puts every household's seeded money back. @param {Date} [now] */
export function resetFinance(now = new Date()) {
  households.clear();
  households.set(seededHouseholdId, seedHousehold(now));
}

/** @param {Date} now @returns {Finance} */
function seedHousehold(now) {
  const today = localDate(now);
  const ago = (/** @type {number} */ days) => shiftDate(today, -days);
  const instantAgo = (/** @type {number} */ ms) => new Date(now.getTime() - ms).toISOString();
  const ids = seedIds;

  /** @type {PlaidItem[]} */
  const items = [
    {
      id: ids.chase,
      institutionName: "Chase",
      status: "ACTIVE",
      newAccountsAvailable: false,
      consentExpiresAt: null,
      lastSyncedAt: instantAgo(2 * 3_600_000),
      accounts: [
        bank(ids.checking, "Total Checking", "depository", "checking", "4321", 482_015, 470_015),
        bank(ids.savings, "Chase Savings", "depository", "savings", "9876", 1_240_000, 1_240_000),
        bank(
          ids.sapphire,
          "Sapphire Preferred",
          "credit",
          "credit card",
          "1111",
          184_237,
          815_763,
          2_199,
        ),
      ],
    },
    {
      id: ids.amex,
      institutionName: "American Express",
      status: "PENDING_EXPIRATION",
      newAccountsAvailable: false,
      consentExpiresAt: new Date(now.getTime() + 5 * day).toISOString(),
      lastSyncedAt: instantAgo(5 * 3_600_000),
      accounts: [
        bank(
          ids.blueCash,
          "Blue Cash Everyday",
          "credit",
          "credit card",
          "1005",
          62_410,
          637_590,
          2_449,
        ),
      ],
    },
    {
      id: ids.wells,
      institutionName: "Wells Fargo",
      status: "LOGIN_REQUIRED",
      newAccountsAvailable: false,
      consentExpiresAt: null,
      lastSyncedAt: instantAgo(9 * day),
      accounts: [
        bank(ids.mortgage, "Home Mortgage", "loan", "mortgage", "7710", 28_640_000, null, 612),
      ],
    },
    {
      id: ids.fidelity,
      institutionName: "Fidelity",
      status: "ACTIVE",
      newAccountsAvailable: true,
      consentExpiresAt: null,
      lastSyncedAt: instantAgo(26 * 60_000),
      accounts: [
        bank(ids.roth, "Roth IRA", "investment", "roth_ira", "3321", 4_821_055, null),
        bank(
          ids.brokerage,
          "Individual Brokerage",
          "investment",
          "brokerage",
          "8802",
          1_930_420,
          112_000,
        ),
        // A workplace plan whose balance the bank has not reported yet.
        bank(ids.retirement, "Workplace 401(k)", "investment", "401k", "0457", null, null),
      ],
    },
    {
      id: ids.capitalOne,
      institutionName: "Capital One",
      status: "REVOKED",
      newAccountsAvailable: false,
      consentExpiresAt: null,
      lastSyncedAt: instantAgo(41 * day),
      accounts: [
        bank(ids.quicksilver, "Quicksilver", "credit", "credit card", "2468", 0, 300_000, 2_674),
      ],
    },
    {
      id: ids.ally,
      institutionName: "Ally Bank",
      status: "PENDING_EXPIRATION",
      newAccountsAvailable: false,
      // The bank says the consent ends without saying when.
      consentExpiresAt: null,
      lastSyncedAt: instantAgo(20 * 3_600_000),
      accounts: [
        bank(
          ids.allySavings,
          "Online Savings",
          "depository",
          "savings",
          "5150",
          2_050_000,
          2_050_000,
        ),
        bank(ids.navient, "Graduate Student Loan", "loan", "student", "6060", 1_874_500, null, 545),
      ],
    },
  ];

  /** @type {ManualAccount[]} */
  const manualAccounts = [
    manual(ids.cash, "Cash envelope", "CASH", "depository", "LEDGER", null, ago(360)),
    manual(
      ids.house,
      "Maple Street home",
      "PROPERTY",
      "other",
      "VALUATION",
      {
        address: "418 Maple Street",
        city: "Portland",
        state: "OR",
        postalCode: "97214",
      },
      ago(365),
    ),
    manual(
      ids.car,
      "Family car",
      "VEHICLE",
      "other",
      "VALUATION",
      {
        year: 2019,
        make: "Subaru",
        model: "Outback",
        bodyType: "Wagon",
      },
      ago(365),
    ),
    manual(ids.bitcoin, "Bitcoin wallet", "CRYPTO", "investment", "VALUATION", null, ago(300)),
    manual(ids.carLoan, "Outback auto loan", "LOAN", "loan", "VALUATION", null, ago(365)),
    manual(ids.parentsLoan, "Loan from Mom & Dad", "LOAN", "loan", "LEDGER", null, ago(330)),
    // Recorded once and never valued, so one manual account has no value.
    manual(ids.art, "Art prints", "OTHER", "other", "VALUATION", null, ago(40)),
  ];

  /** @type {Map<string, Map<string, number>>} */
  const values = new Map([
    [ids.house, monthlyValues(today, 12, 61_500_000, 175_000)],
    [ids.car, monthlyValues(today, 12, 2_640_000, -60_000)],
    [
      ids.bitcoin,
      new Map([
        [ago(300), 1_120_000],
        [ago(240), 1_380_000],
        [ago(180), 1_215_000],
        [ago(120), 1_560_000],
        [ago(60), 1_705_000],
        [ago(14), 1_842_250],
      ]),
    ],
    [ids.carLoan, monthlyValues(today, 12, 1_985_000, -41_500)],
    [ids.art, new Map()],
  ]);

  const secured = [
    { assetId: ids.house, debtId: ids.mortgage },
    { assetId: ids.car, debtId: ids.carLoan },
  ];

  // Due dates fall on a fixed day of the month, counted from today.
  const nextOn = (/** @type {number} */ dayOfMonth) => {
    const [year, month, current] = today.split("-").map(Number);
    const date = new Date(year, month - 1 + (current > dayOfMonth ? 1 : 0), dayOfMonth);
    return localDate(date);
  };
  const lastOn = (/** @type {number} */ dayOfMonth) => shiftMonths(nextOn(dayOfMonth), -1);

  /** @type {Map<string, Liability>} */
  const liabilities = new Map([
    [
      ids.sapphire,
      {
        kind: "CREDIT",
        aprs: [
          { type: "purchase_apr", aprBps: 2_199, balanceSubjectToAprCents: 164_237 },
          { type: "cash_apr", aprBps: 2_999, balanceSubjectToAprCents: 20_000 },
        ],
        interestRateBps: null,
        minimumPaymentCents: 4_000,
        nextDueDate: nextOn(21),
        lastPaymentCents: 120_000,
        lastPaymentDate: lastOn(18),
        originationPrincipalCents: null,
        expectedPayoffDate: null,
      },
    ],
    [
      ids.blueCash,
      {
        kind: "CREDIT",
        aprs: [{ type: "purchase_apr", aprBps: 2_449, balanceSubjectToAprCents: 62_410 }],
        interestRateBps: null,
        minimumPaymentCents: 3_500,
        // Missed this cycle, so the household has one overdue bill.
        nextDueDate: ago(3),
        lastPaymentCents: 41_000,
        lastPaymentDate: shiftMonths(ago(3), -1),
        originationPrincipalCents: null,
        expectedPayoffDate: null,
      },
    ],
    [
      ids.mortgage,
      {
        kind: "MORTGAGE",
        aprs: [{ type: "purchase_apr", aprBps: 612, balanceSubjectToAprCents: null }],
        interestRateBps: null,
        minimumPaymentCents: 214_000,
        nextDueDate: nextOn(1),
        lastPaymentCents: 214_000,
        lastPaymentDate: lastOn(1),
        originationPrincipalCents: 32_000_000,
        expectedPayoffDate: shiftMonths(today, 12 * 26 + 4),
      },
    ],
    [
      ids.quicksilver,
      {
        kind: "CREDIT",
        aprs: [{ type: "purchase_apr", aprBps: 2_674, balanceSubjectToAprCents: 0 }],
        interestRateBps: null,
        minimumPaymentCents: null,
        nextDueDate: null,
        lastPaymentCents: 38_250,
        lastPaymentDate: ago(45),
        originationPrincipalCents: null,
        expectedPayoffDate: null,
      },
    ],
    [
      ids.navient,
      {
        kind: "STUDENT",
        aprs: [{ type: "purchase_apr", aprBps: 545, balanceSubjectToAprCents: null }],
        interestRateBps: null,
        minimumPaymentCents: 21_530,
        nextDueDate: nextOn(12),
        lastPaymentCents: 21_530,
        lastPaymentDate: lastOn(12),
        originationPrincipalCents: 3_200_000,
        expectedPayoffDate: shiftMonths(today, 98),
      },
    ],
    [
      ids.carLoan,
      {
        kind: "AUTO",
        aprs: [],
        interestRateBps: 489,
        minimumPaymentCents: 46_800,
        nextDueDate: nextOn(15),
        lastPaymentCents: 46_800,
        lastPaymentDate: lastOn(15),
        originationPrincipalCents: 2_900_000,
        expectedPayoffDate: shiftMonths(today, 44),
      },
    ],
    [
      ids.parentsLoan,
      {
        kind: "LOAN",
        aprs: [],
        interestRateBps: 0,
        minimumPaymentCents: 25_000,
        nextDueDate: nextOn(5),
        lastPaymentCents: 25_000,
        lastPaymentDate: lastOn(5),
        originationPrincipalCents: 500_000,
        expectedPayoffDate: null,
      },
    ],
  ]);

  return {
    items,
    manualAccounts,
    values,
    secured,
    liabilities,
    transactions: seedTransactions(today),
    ids: { next: 1 },
  };
}

/**
 * @param {string} id @param {string} name @param {string} type @param {string | null} subtype
 * @param {string | null} mask @param {number | null} currentCents @param {number | null} availableCents
 * @param {number | null} [interestRateBps]
 * @returns {BankAccount}
 */
function bank(id, name, type, subtype, mask, currentCents, availableCents, interestRateBps = null) {
  return { id, name, type, subtype, mask, currentCents, availableCents, interestRateBps };
}

/**
 * @param {string} id @param {string} name @param {ManualKind} kind
 * @param {ManualAccount["type"]} type @param {ManualAccount["balanceMode"]} balanceMode
 * @param {ManualAccount["details"]} details @param {string} openedOn
 * @returns {ManualAccount}
 */
function manual(id, name, kind, type, balanceMode, details, openedOn) {
  return { id, name, kind, type, balanceMode, details, createdAt: `${openedOn}T12:00:00.000Z` };
}

/** One value on the first of each of the last n months, the newest last. @param {string} today @param {number} months @param {number} start @param {number} step */
function monthlyValues(today, months, start, step) {
  /** @type {Map<string, number>} */
  const values = new Map();
  const firstOfMonth = `${today.slice(0, 8)}01`;
  for (let i = months - 1; i >= 0; i -= 1) {
    values.set(shiftMonths(firstOfMonth, -i), start + step * (months - 1 - i));
  }
  return values;
}

/**
 * A transaction as the store keeps it: the given fields over a plain bank row (no merchant,
 * category, rule key or splits; settled).
 * @param {Pick<StoredTransaction, "id" | "accountId" | "date" | "name" | "amountCents"> & Partial<StoredTransaction>} fields
 * @returns {StoredTransaction}
 */
export function storedTransaction(fields) {
  return {
    merchantName: null,
    pending: false,
    category: null,
    categoryDetailed: null,
    userCategory: null,
    merchantKey: null,
    splits: [],
    origin: "PLAID",
    ...fields,
  };
}

/**
 * A year of everyday activity: pay, bills, groceries, card payments and the odd splurge, plus the
 * two manual registers. Card purchases are negative: money leaving the household.
 * @param {string} today
 * @returns {StoredTransaction[]}
 */
function seedTransactions(today) {
  const random = generator(20_261_216);
  const ids = seedIds;
  /** @type {StoredTransaction[]} */
  const rows = [];
  const start = shiftDate(today, -365);
  /**
   * @param {string} accountId @param {string} date @param {string} name @param {number} amountCents
   * @param {string | null} categoryDetailed @param {{ merchant?: string, origin?: "PLAID" | "MANUAL" }} [extra]
   */
  const add = (accountId, date, name, amountCents, categoryDetailed, extra = {}) => {
    if (date > today || date < start) return;
    const merchant = extra.merchant ?? null;
    rows.push(
      storedTransaction({
        id: `tx-${rows.length + 1}`,
        accountId,
        date,
        name,
        merchantName: merchant,
        amountCents,
        pending: extra.origin !== "MANUAL" && date > shiftDate(today, -2),
        category: categoryDetailed ? primaryOf(categoryDetailed) : null,
        categoryDetailed,
        merchantKey: merchant ? merchant.toLowerCase().replaceAll(/[^a-z0-9]+/g, "-") : null,
        origin: extra.origin ?? "PLAID",
      }),
    );
  };
  const between = (/** @type {number} */ low, /** @type {number} */ high) =>
    Math.round(low + random() * (high - low));

  // Pay every other Friday into checking.
  for (let date = lastWeekday(start, 5); date <= today; date = shiftDate(date, 14)) {
    add(ids.checking, date, "ACME CORP PAYROLL", 325_000, "INCOME_WAGES", {
      merchant: "Acme Corp",
    });
  }
  // Monthly life, counted back from this month.
  for (let m = 12; m >= 0; m -= 1) {
    const month = shiftMonths(`${today.slice(0, 8)}01`, -m);
    const on = (/** @type {number} */ d) => `${month.slice(0, 8)}${String(d).padStart(2, "0")}`;
    add(ids.checking, on(1), "WELLS FARGO HOME MTG", -214_000, "LOAN_PAYMENTS_MORTGAGE_PAYMENT", {
      merchant: "Wells Fargo",
    });
    // What a loan account receives mirrors the payment that left checking: a transfer, so the
    // payment counts once, as the checking side's loan payment.
    add(ids.mortgage, on(1), "PAYMENT RECEIVED - THANK YOU", 214_000, ownMoneyIn);
    add(ids.checking, on(3), "TRANSFER TO SAV XXXX9876", -50_000, "TRANSFER_OUT_SAVINGS");
    add(ids.savings, on(3), "TRANSFER FROM CHK XXXX4321", 50_000, "TRANSFER_IN_SAVINGS");
    add(
      ids.checking,
      on(8),
      "PORTLAND GENERAL ELECTRIC",
      -between(7_500, 16_000),
      "RENT_AND_UTILITIES_GAS_AND_ELECTRICITY",
      { merchant: "Portland General Electric" },
    );
    add(ids.checking, on(10), "COMCAST XFINITY", -8_999, "RENT_AND_UTILITIES_INTERNET_AND_CABLE", {
      merchant: "Xfinity",
    });
    add(
      ids.checking,
      on(12),
      "NAVIENT STUDENT LOAN",
      -21_530,
      "LOAN_PAYMENTS_STUDENT_LOAN_PAYMENT",
      { merchant: "Navient" },
    );
    add(ids.navient, on(12), "PAYMENT - THANK YOU", 21_530, ownMoneyIn);
    add(
      ids.checking,
      on(14),
      "CITY OF PORTLAND WATER",
      -between(5_500, 9_000),
      "RENT_AND_UTILITIES_WATER",
      { merchant: "Portland Water Bureau" },
    );
    add(ids.checking, on(15), "SUBARU MOTORS FINANCE", -46_800, "LOAN_PAYMENTS_CAR_PAYMENT", {
      merchant: "Subaru Motors Finance",
    });
    const cardPayment = between(90_000, 160_000);
    add(
      ids.checking,
      on(18),
      "CHASE CREDIT CRD AUTOPAY",
      -cardPayment,
      "LOAN_PAYMENTS_CREDIT_CARD_PAYMENT",
    );
    add(
      ids.sapphire,
      on(18),
      "AUTOMATIC PAYMENT - THANK",
      cardPayment,
      "LOAN_PAYMENTS_CREDIT_CARD_PAYMENT",
    );
    const amexPayment = between(30_000, 60_000);
    add(
      ids.checking,
      on(22),
      "AMEX EPAYMENT ACH PMT",
      -amexPayment,
      "LOAN_PAYMENTS_CREDIT_CARD_PAYMENT",
    );
    add(
      ids.blueCash,
      on(22),
      "ONLINE PAYMENT - THANK YOU",
      amexPayment,
      "LOAN_PAYMENTS_CREDIT_CARD_PAYMENT",
    );
    add(ids.checking, on(25), "STATE FARM INSURANCE", -18_240, "GENERAL_SERVICES_INSURANCE", {
      merchant: "State Farm",
    });
    add(ids.savings, on(28), "INTEREST PAYMENT", between(900, 1_400), "INCOME_INTEREST_EARNED");
    add(ids.allySavings, on(28), "Interest Paid", between(6_000, 7_500), "INCOME_INTEREST_EARNED");
    add(ids.sapphire, on(6), "Netflix", -1_549, "ENTERTAINMENT_TV_AND_MOVIES", {
      merchant: "Netflix",
    });
    add(ids.sapphire, on(9), "Spotify", -1_199, "ENTERTAINMENT_MUSIC_AND_AUDIO", {
      merchant: "Spotify",
    });
    add(ids.blueCash, on(11), "Verizon Wireless", -13_500, "RENT_AND_UTILITIES_TELEPHONE", {
      merchant: "Verizon",
    });
    add(ids.blueCash, on(2), "Planet Fitness", -2_499, "PERSONAL_CARE_GYMS_AND_FITNESS_CENTERS", {
      merchant: "Planet Fitness",
    });
    // Mom & Dad get their monthly repayment in cash.
    if (on(5) > shiftDate(today, -330)) {
      add(ids.parentsLoan, on(5), "Monthly repayment", 25_000, ownMoneyIn, { origin: "MANUAL" });
    }
  }
  // Weekly shopping and eating out on the cards; the Capital One card went quiet when revoked.
  const groceries = ["Whole Foods Market", "Trader Joe's", "Safeway", "New Seasons Market"];
  const dining = ["Pok Pok", "Blue Star Donuts", "Chipotle", "Salt & Straw", "Lardo", "Starbucks"];
  const shops = ["Amazon", "Target", "Costco", "REI", "Powell's Books", "Home Depot"];
  for (let date = start; date <= today; date = shiftDate(date, 1)) {
    const weekday = new Date(`${date}T12:00:00`).getDay();
    if (weekday === 6) {
      const store = groceries[between(0, groceries.length - 1)];
      add(ids.sapphire, date, store, -between(6_500, 21_000), "FOOD_AND_DRINK_GROCERIES", {
        merchant: store,
      });
    }
    if (weekday === 3 || weekday === 5) {
      const place = dining[between(0, dining.length - 1)];
      const card = random() < 0.6 ? ids.sapphire : ids.blueCash;
      add(card, date, place, -between(900, 8_500), "FOOD_AND_DRINK_RESTAURANT", {
        merchant: place,
      });
    }
    if (weekday === 1 && random() < 0.55) {
      add(ids.sapphire, date, "Shell", -between(3_800, 7_200), "TRANSPORTATION_GAS", {
        merchant: "Shell",
      });
    }
    if (random() < 0.08) {
      const shop = shops[between(0, shops.length - 1)];
      add(
        ids.blueCash,
        date,
        shop,
        -between(1_500, 24_000),
        "GENERAL_MERCHANDISE_OTHER_GENERAL_MERCHANDISE",
        { merchant: shop },
      );
    }
    if (date < shiftDate(today, -41) && random() < 0.05) {
      add(
        ids.quicksilver,
        date,
        "Uber",
        -between(1_200, 4_800),
        "TRANSPORTATION_TAXIS_AND_RIDE_SHARES",
        { merchant: "Uber" },
      );
    }
  }
  // The cash envelope: an opening balance, a withdrawal now and then, farmers-market Saturdays.
  add(ids.cash, shiftDate(today, -360), "Opening balance", 30_000, ownMoneyIn, {
    origin: "MANUAL",
  });
  for (let date = shiftDate(today, -350); date <= today; date = shiftDate(date, 28)) {
    add(ids.checking, date, "ATM WITHDRAWAL", -10_000, "TRANSFER_OUT_WITHDRAWAL");
    add(ids.cash, date, "ATM top-up", 10_000, ownMoneyIn, { origin: "MANUAL" });
    add(ids.cash, shiftDate(date, 6), "Farmers market", -between(2_500, 6_000), null, {
      origin: "MANUAL",
    });
    add(ids.cash, shiftDate(date, 13), "Babysitter", -6_000, null, { origin: "MANUAL" });
  }
  // The loan from Mom & Dad: borrowed once, repaid monthly (a debt ledger counts what is owed).
  add(ids.parentsLoan, shiftDate(today, -330), "Borrowed for the roof", -500_000, null, {
    origin: "MANUAL",
  });
  return rows;
}

/** The most recent given weekday on or before a date. @param {string} date @param {number} weekday */
function lastWeekday(date, weekday) {
  const current = new Date(`${date}T12:00:00`).getDay();
  return shiftDate(date, -((current - weekday + 7) % 7));
}

const primaryCategories = [
  "FOOD_AND_DRINK",
  "GENERAL_MERCHANDISE",
  "GENERAL_SERVICES",
  "ENTERTAINMENT",
  "INCOME",
  "LOAN_PAYMENTS",
  "PERSONAL_CARE",
  "RENT_AND_UTILITIES",
  "TRANSFER_IN",
  "TRANSFER_OUT",
  "TRANSPORTATION",
];

resetFinance();
