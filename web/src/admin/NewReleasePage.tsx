import { useEffect, useRef, useState } from "react";
import { useNavigate } from "react-router";
import { errorMessage } from "../api/errors";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { cardClass, ghostButtonClass, primaryButtonClass } from "../ui/classes";
import { useToast } from "../ui/toast";
import { AdminPage, adminCardClass } from "./AdminPage";
import { adminCount } from "./adminFormats";
import { ReleaseDraftForm } from "./ReleaseDraftForm";
import { ReleasePreview } from "./ReleasePreview";
import {
  audienceReach,
  defaultReleaseVersion,
  emptyDraft,
  publishBody,
  publishLabel,
  readDraft,
  removeDraft,
  writeDraft,
} from "./releases";
import { parseReleasePage, publishRelease } from "./releasesApi";
import { useAdminData } from "./useAdminData";
import { useReleaseAudience } from "./useReleaseAudience";

export function AudienceStat({ value, label }: { value: string; label: string }) {
  return (
    <div className="min-w-0">
      <p className="text-heading-sm font-semibold text-ink-primary tabular-nums">{value}</p>
      <p className="text-meta text-ink-secondary">{label}</p>
    </div>
  );
}

export function NewReleasePage() {
  const navigate = useNavigate();
  const toast = useToast();
  const [draft, setDraft] = useState(() => readDraft() ?? emptyDraft);
  const releases = useAdminData("/api/admin/releases", parseReleasePage);
  const proposed = useRef(false);
  const { audience, loading } = useReleaseAudience(draft.version);
  const [asking, setAsking] = useState(false);
  const [busy, setBusy] = useState(false);

  useEffect(() => writeDraft(draft), [draft]);

  useEffect(() => {
    if (proposed.current || !releases.data) return;
    proposed.current = true;
    const versions = releases.data.rows.map((row) => row.version);
    setDraft((was) => (was.version ? was : { ...was, version: defaultReleaseVersion(versions) }));
  }, [releases.data]);

  const version = draft.version.trim();
  const ready = !loading && audience !== null;
  const canPublish =
    version !== "" && draft.title.trim() !== "" && draft.markdown.trim() !== "" && ready && !busy;
  const stat = (n: number | undefined) => (!ready || n === undefined ? "—" : adminCount(n));

  const publish = async () => {
    setBusy(true);
    try {
      const inserted = await publishRelease(publishBody(draft));
      removeDraft();
      toast.success(`Published to ${adminCount(inserted)} users`);
      await navigate("/admin/releases");
    } catch (error) {
      toast.error(errorMessage(error));
      setBusy(false);
      setAsking(false);
    }
  };

  return (
    <AdminPage
      eyebrow="Releases › New"
      title={version || "New release"}
      subtitle="Draft is kept in this browser until you publish."
      error={releases.error}
      actions={
        <button
          type="button"
          onClick={() => {
            removeDraft();
            void navigate("/admin/releases");
          }}
          className={ghostButtonClass}
        >
          Discard
        </button>
      }
    >
      <div className="grid grid-cols-1 gap-5 xl:grid-cols-[minmax(0,1fr)_24rem]">
        <div className={`${adminCardClass} p-4`}>
          <ReleaseDraftForm draft={draft} onChange={setDraft} />
        </div>
        <ReleasePreview draft={draft} />
      </div>
      <div className={`${cardClass} flex flex-wrap items-center gap-6`}>
        <AudienceStat value={stat(audience?.users)} label="users get it in-app" />
        <AudienceStat value={stat(audience?.emails)} label="also get the email" />
        <AudienceStat
          value={stat(audience?.held)}
          label={`already have ${version || "this version"}`}
        />
        <button
          type="button"
          disabled={!canPublish}
          onClick={() => setAsking(true)}
          className={`ml-auto ${primaryButtonClass}`}
        >
          {publishLabel(ready ? audience : null)}
        </button>
      </div>
      {asking && audience && (
        <ConfirmDialog
          title={`Publish ${version} to ${adminCount(audienceReach(audience))} users?`}
          body={`${adminCount(audience.emails)} of them also get an email. Users who already have this version are skipped.`}
          confirmLabel="Publish release"
          busy={busy}
          onConfirm={() => void publish()}
          // Closes at any time; a publication already sent still ends with its toast.
          onCancel={() => setAsking(false)}
        />
      )}
    </AdminPage>
  );
}
