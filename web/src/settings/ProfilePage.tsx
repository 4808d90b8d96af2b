import { BadgeCheck } from "lucide-react";
import type { User } from "../api/session";
import { PasswordForm } from "./PasswordForm";
import { PersonalDetailsForm } from "./PersonalDetailsForm";
import { ProductTourCard } from "./ProductTourCard";
import { ProfilePictureEditor } from "./ProfilePictureEditor";
import { settingsCardClass, settingsHintClass } from "./settingsClasses";
import { TwoFactorSection } from "./TwoFactorSection";

/** The signed-in user's own settings: picture, name, password, two-step sign-in and the tour. */
export function ProfilePage({
  user,
  onProfileChanged,
}: {
  user: User;
  onProfileChanged: () => Promise<void>;
}) {
  return (
    <div className="@container flex flex-col gap-4">
      <section aria-label="Identity" className={settingsCardClass}>
        <ProfilePictureEditor user={user} onProfileChanged={onProfileChanged}>
          <h2 className="text-title font-semibold wrap-anywhere text-ink-primary">{user.name}</h2>
          <div className="mt-0.5 flex flex-wrap items-center gap-2">
            <span className={settingsHintClass}>{user.email}</span>
            {user.emailVerified ? (
              <span className="inline-flex items-center gap-1 rounded-full bg-positive/10 px-2 py-0.5 text-label font-medium text-positive">
                <BadgeCheck aria-hidden="true" size={13} />
                Email verified
              </span>
            ) : (
              <span className="inline-flex items-center gap-1 rounded-full bg-warning/10 px-2 py-0.5 text-label font-medium text-warning">
                Email not verified
              </span>
            )}
          </div>
        </ProfilePictureEditor>
      </section>
      <PersonalDetailsForm user={user} onProfileChanged={onProfileChanged} />
      <PasswordForm />
      <TwoFactorSection enabled={user.twoFactorEnabled === true} onChanged={onProfileChanged} />
      <ProductTourCard />
    </div>
  );
}
