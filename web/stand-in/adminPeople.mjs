// People of the console's seed that the browser tests open by name.

/** The user without a household, for "view as user" of someone outside any household. */
export const homelessUserEmail = "elif.eklund@example.test";
