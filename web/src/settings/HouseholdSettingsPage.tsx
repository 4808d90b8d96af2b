import type { User } from "../api/session";
import { useHousehold } from "../household/HouseholdProvider";
import { HouseholdMembers } from "./HouseholdMembers";
import { HouseholdNameForm } from "./HouseholdNameForm";

/** The household's name (owner only) and its members and invites. */
export function HouseholdSettingsPage({ user }: { user: User }) {
  const { data, reload } = useHousehold();
  return (
    <div className="flex flex-col gap-4">
      {data?.viewerRole === "OWNER" && <HouseholdNameForm name={data.name} onRenamed={reload} />}
      <HouseholdMembers isAdmin={user.role === "admin"} />
    </div>
  );
}
