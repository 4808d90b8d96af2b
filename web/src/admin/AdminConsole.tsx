import { Navigate, Route, Routes } from "react-router";
import { AdminLayout } from "./AdminLayout";
import { AdminOverviewPage } from "./AdminOverviewPage";
import { HouseholdsPage } from "./HouseholdsPage";
import { InvitesPage } from "./InvitesPage";
import { NewReleasePage } from "./NewReleasePage";
import { ReleasesPage } from "./ReleasesPage";
import { SystemHealthPage } from "./SystemHealthPage";
import { UsersPage } from "./UsersPage";
import { WaitlistPage } from "./WaitlistPage";

/** The staff console: its pages inside its own frame; unknown paths lead to its overview. */
export default function AdminConsole() {
  return (
    <AdminLayout>
      <Routes>
        <Route index element={<AdminOverviewPage />} />
        <Route path="invites" element={<InvitesPage />} />
        <Route path="waitlist" element={<WaitlistPage />} />
        <Route path="users" element={<UsersPage />} />
        <Route path="households" element={<HouseholdsPage />} />
        <Route path="releases/new" element={<NewReleasePage />} />
        <Route path="releases" element={<ReleasesPage />} />
        <Route path="system" element={<SystemHealthPage />} />
        <Route path="*" element={<Navigate to="/admin" replace />} />
      </Routes>
    </AdminLayout>
  );
}
