import { PersonCell } from "./AdminTable";
import type { AdminColumn } from "./adminColumns";
import { HouseholdDrawer } from "./HouseholdDrawer";
import { ListDrawerPage } from "./ListDrawerPage";
import { RelativeTime } from "./RelativeTime";
import type { AdminHousehold } from "./types";
import { householdsPath, parseAdminHousehold } from "./usersApi";

const columns: AdminColumn<AdminHousehold>[] = [
  { header: "Household", sort: "name", cell: (row) => row.name },
  {
    header: "Owner",
    cell: (row) => (row.owner ? <PersonCell name={row.owner.name} email={row.owner.email} /> : "—"),
  },
  {
    header: "Banks",
    cell: (row) => (
      <>
        {row.items.total}
        {row.items.failing > 0 && (
          <span className="text-negative"> · {row.items.failing} need attention</span>
        )}
      </>
    ),
  },
  { header: "Created", sort: "createdAt", cell: (row) => <RelativeTime iso={row.createdAt} /> },
];

export function HouseholdsPage() {
  return (
    <ListDrawerPage
      title="Households"
      searchPlaceholder="Search household or owner"
      listPath={householdsPath}
      parseRow={parseAdminHousehold}
      columns={columns}
      empty="No households match."
      drawer={HouseholdDrawer}
    />
  );
}
