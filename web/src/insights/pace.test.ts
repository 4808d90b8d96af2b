import { expect, test } from "vitest";
import { paceView, projectionLabel, typicalWordShown } from "./pace";
import { paceRecord } from "./testRecords";

const pace = paceRecord;

test.each([
  [
    "over typical",
    pace({}),
    {
      fillPercent: (500 / 1100) * 100,
      typicalPercent: (400 / 1100) * 100,
      projectionPercent: 100,
      showTypicalWord: true,
      over: true,
      differencePercent: 25,
    },
  ],
  [
    "no history",
    pace({ typicalToDateCents: null, typicalMonthCents: null }),
    { typicalPercent: null, showTypicalWord: false, over: false, differencePercent: null },
  ],
  [
    "typical by now at 5 % of the scale: a tick without the word",
    pace({
      typicalToDateCents: 50_00,
      typicalMonthCents: 1_000_00,
      projectedCents: 0,
      spentCents: 0,
    }),
    { typicalPercent: 5, showTypicalWord: false, over: false, differencePercent: -100 },
  ],
  [
    "typical by now 0",
    pace({ typicalToDateCents: 0 }),
    { typicalPercent: 0, over: true, differencePercent: null },
  ],
  [
    "nothing at all keeps a scale of 1",
    pace({ spentCents: 0, typicalToDateCents: null, typicalMonthCents: null, projectedCents: 0 }),
    { fillPercent: 0, projectionPercent: 0 },
  ],
])("%s", (_, record, expected) => {
  expect(paceView(record)).toMatchObject(expected);
});

test.each([
  // [typical by now, projected, bar width, "typical" drawn]
  [2_600_00, 5_235_92, 320, true],
  [4_450_00, 5_235_92, 320, false],
  [4_450_00, 5_235_92, 640, true],
  [40_00, 5_235_92, 320, false],
])(
  "typical %i of a projected %i on %ipx: the word shown is %j",
  (typical, projected, width, shown) => {
    const record = pace({
      typicalToDateCents: typical,
      typicalMonthCents: projected,
      projectedCents: projected,
      spentCents: 1_000_00,
    });
    expect(paceView(record, width).showTypicalWord).toBe(shown);
  },
);

// A wide bar leaves room for the word anywhere; on the narrow ones it would run into an end label.
const projection = projectionLabel(1_000_00);
test.each([
  // [typical mark in %, bar width in px, "typical" drawn]
  [null, 1000, false],
  [5, 1000, false],
  [11, 1000, false],
  [12, 1000, true],
  [50, 1000, true],
  [88, 1000, true],
  [89, 1000, false],
  [95, 1000, false],
  [11, 380, false],
  [12, 380, true],
  [50, 380, true],
  [89, 380, false],
  [12, 200, false], // would overlap "$0"
  [50, 200, true],
  [88, 380, false], // would overlap the projection
  [88, 200, false],
])("typical mark at %j percent of a %i px bar: the word drawn is %j", (percent, width, shown) => {
  expect(typicalWordShown(percent, width, projection)).toBe(shown);
});
