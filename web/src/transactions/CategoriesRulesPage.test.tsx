import { act, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, expect, test, vi } from "vitest";
import { pendingAnswers } from "../test/pendingAnswers";
import { ToastProvider } from "../ui/toast";
import * as api from "./api";
import { CategoriesRulesPage } from "./CategoriesRulesPage";
import type { CategoryInfo } from "./types";

vi.mock("../household/HouseholdProvider", () => ({ useHousehold: () => ({ data: null }) }));
vi.mock("./api", () => ({
  fetchRules: vi.fn(async () => []),
  fetchCategoryDetails: vi.fn(),
  fetchMerchants: vi.fn(async () => []),
  createCategory: vi.fn(async (name: string) => name),
}));

const groceries: CategoryInfo = {
  name: "Groceries",
  custom: true,
  transactionCount: 0,
  ruleCount: 0,
};

let categories: ReturnType<typeof pendingAnswers<CategoryInfo[]>>;
beforeEach(() => {
  categories = pendingAnswers<CategoryInfo[]>();
  vi.mocked(api.fetchCategoryDetails).mockReset().mockImplementation(categories.send);
});

const loading = () => screen.queryByText("Loading…");
const search = () => screen.queryByRole("searchbox", { name: "Search categories and merchants" });

/** Answers the first load with no categories and creates one, which loads the lists again. */
async function createFirstCategory(): Promise<void> {
  const user = userEvent.setup();
  await act(async () => categories.answer(0)?.resolve([]));
  await screen.findByText("No categories yet");
  await user.click(screen.getByRole("button", { name: "New category" }));
  await user.type(screen.getByRole("textbox", { name: "Category name" }), "Groceries{Enter}");
  await waitFor(() => expect(api.fetchCategoryDetails).toHaveBeenCalledTimes(2));
}

test.each<[string, () => Promise<void>, number]>([
  ["the first load", async () => {}, 0],
  ["a reload of a household with no categories", createFirstCategory, 1],
])("Loading… stands in for the body during %s", async (_label, before, pending) => {
  render(
    <ToastProvider>
      <CategoriesRulesPage />
    </ToastProvider>,
  );
  await before();
  expect(loading()).toBeInTheDocument();
  expect(search()).toBeNull();
  expect(screen.queryByText("No categories yet")).toBeNull();

  await act(async () => categories.answer(pending)?.resolve([groceries]));
  expect(loading()).toBeNull();
  expect(search()).toBeInTheDocument();
  expect(screen.getByRole("heading", { name: "Groceries" })).toBeInTheDocument();
});
