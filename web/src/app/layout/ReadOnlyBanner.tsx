import { Eye } from "lucide-react";
import { readOnlyMessages } from "../../api/readOnlyMode";
import { useHousehold } from "../../household/HouseholdProvider";
import { readOnlyModeFor } from "../../household/household";
import { bannerClass } from "./banners";

export function ReadOnlyBanner() {
  const mode = readOnlyModeFor(useHousehold().data);
  if (!mode) return null;
  return (
    <div role="status" className={bannerClass}>
      <Eye size={15} strokeWidth={1.8} aria-hidden="true" className="shrink-0" />
      {readOnlyMessages[mode]}
    </div>
  );
}
