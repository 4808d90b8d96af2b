import { Outlet } from "react-router";
import { writable } from "../../household/markers";
import { SettingsTabs } from "./SettingsTabs";

/** The frame of the settings pages; they stay usable for a member who may only view. */
export function SettingsLayout() {
  return (
    <div {...writable} className="mx-auto w-full max-w-[820px]">
      <h1 className="mb-4 text-heading font-semibold text-ink-primary">Settings</h1>
      <SettingsTabs />
      <div className="mt-6">
        <Outlet />
      </div>
    </div>
  );
}
