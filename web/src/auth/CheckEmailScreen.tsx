import { ghostButtonClass } from "../ui/classes";
import { AuthScreen } from "./AuthScreen";
import { sendVerificationEmail } from "./api";
import { BackToSignIn } from "./authLinks";
import { useCountdown } from "./useCountdown";

export function CheckEmailScreen({ email }: { email: string }) {
  const [left, startLock] = useCountdown();
  return (
    <AuthScreen
      title="Check your email"
      subtitle={`Confirm ${email} to finish setting up Talvik.`}
      footer={<BackToSignIn />}
    >
      <p className="text-ui text-ink-secondary">
        The link expires shortly. You can sign in once the address is verified.
      </p>
      <button
        type="button"
        className={`${ghostButtonClass} self-start`}
        disabled={left > 0}
        onClick={() => {
          startLock();
          sendVerificationEmail(email).catch(() => {});
        }}
      >
        {left > 0 ? `Resend in ${left}s` : "Resend email"}
      </button>
    </AuthScreen>
  );
}
