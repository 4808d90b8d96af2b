import { apiRequest } from "../api/client";
import { type Household, parseHousehold } from "./household";

export async function fetchHousehold(): Promise<Household> {
  return parseHousehold(await apiRequest("/api/household"));
}
