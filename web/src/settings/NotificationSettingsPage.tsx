import { useState } from "react";
import type { NotificationKind } from "../notifications/notificationKinds";
import { getPreferences, putPreferences } from "../notifications/notificationsApi";
import {
  type NotificationPreferences,
  notificationKindTexts,
  notificationSettingsSections,
} from "../notifications/types";
import { RetryBanner } from "../ui/RetryBanner";
import { useLoad } from "../ui/useLoad";
import { useRun } from "../ui/useRun";
import { NotificationSwitch } from "./NotificationSwitch";
import { type Channel, preferenceOf, withPreference } from "./notificationPreferences";

const columnHeadClass = "text-tag font-semibold tracking-[0.06em] text-ink-secondary uppercase";
const gridClass = "grid grid-cols-[minmax(0,1fr)_70px_70px] items-center gap-x-2 px-4";
const channelNames = { inApp: "In-app", email: "Email" } as const satisfies Record<Channel, string>;

/** Which kinds of notification reach the user in the app and by e-mail. */
export function NotificationSettingsPage() {
  const load = useLoad(getPreferences, []);
  // The switches as last set here; the loaded answer until the first change.
  const [edited, setEdited] = useState<NotificationPreferences | null>(null);
  const [busy, setBusy] = useState(false);
  const { run } = useRun();
  const shown = edited ?? load.data;

  const change = async (kind: NotificationKind, channel: Channel, value: boolean) => {
    if (!shown || busy) return;
    const next = withPreference(shown, kind, channel, value);
    setEdited(next);
    const result = await run(() => putPreferences(next), "Notification settings saved", {
      busy: setBusy,
    });
    // An answer without rows leaves the switches as shown.
    setEdited(result.ok ? (result.value ?? next) : shown);
  };

  if (load.error && !shown) {
    return <RetryBanner what="notification settings" error={load.error} onRetry={load.reload} />;
  }

  return (
    <section
      aria-labelledby="notification-settings-heading"
      className="overflow-hidden rounded-xl border border-border-hairline bg-surface-card"
    >
      <h2 id="notification-settings-heading" className="sr-only">
        Notification settings
      </h2>
      <div className={`${gridClass} border-b border-border-hairline py-2.5`}>
        <span className={columnHeadClass}>Notify me when</span>
        <span className={`${columnHeadClass} text-center`}>In-app</span>
        <span className={`${columnHeadClass} text-center`}>Email</span>
      </div>
      {notificationSettingsSections.map((section) => (
        <div key={section.title}>
          <h3 className="bg-surface-sunken px-4 py-1.5 text-meta font-medium text-ink-secondary">
            {section.title}
          </h3>
          {section.kinds.map((kind) => {
            const texts = notificationKindTexts[kind];
            const row = preferenceOf(shown, kind);
            const switchFor = (channel: Channel) => (
              <div className="flex justify-center">
                <NotificationSwitch
                  on={row ? row[channel] : true}
                  label={`${channelNames[channel]} for ${texts.label}`}
                  disabled={!row || busy || (channel === "email" && !row.inApp)}
                  onChange={(value) => void change(kind, channel, value)}
                />
              </div>
            );
            return (
              <div key={kind} className={`${gridClass} border-t border-border-hairline py-3`}>
                <div className="min-w-0">
                  <p className="text-body font-medium text-ink-primary">{texts.label}</p>
                  {texts.hint && <p className="text-meta text-ink-secondary">{texts.hint}</p>}
                  {row && !row.inApp && (
                    <p className="mt-0.5 text-label text-ink-muted">
                      Turn on In-app to get emails.
                    </p>
                  )}
                </div>
                {switchFor("inApp")}
                {switchFor("email")}
              </div>
            );
          })}
        </div>
      ))}
    </section>
  );
}
