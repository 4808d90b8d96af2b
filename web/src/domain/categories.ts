// Category codes of the bank data and the words they show as.

export const topCategoryCount = 4;

const categoryCodePattern = /^[A-Z0-9]+(_[A-Z0-9]+)*$/;

export function isCategoryCode(text: string): boolean {
  return categoryCodePattern.test(text);
}

/** FOOD_AND_DRINK gives "Food and drink". */
export function humanizeCode(code: string | null | undefined): string {
  if (!code) return "";
  const words = code.toLowerCase().replaceAll("_", " ");
  return words.charAt(0).toUpperCase() + words.slice(1);
}

/** A bank category code in words; a household's own category name as it is. */
export function categoryLabel(category: string | null | undefined): string {
  if (!category) return "Uncategorized";
  return isCategoryCode(category) ? humanizeCode(category) : category;
}
