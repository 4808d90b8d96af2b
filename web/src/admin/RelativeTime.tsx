import { adminDateTime, adminTimeAgo } from "./adminFormats";

export function RelativeTime({ iso }: { iso: string | null | undefined }) {
  return (
    <time dateTime={iso ?? undefined} title={adminDateTime(iso)} className="whitespace-nowrap">
      {adminTimeAgo(iso)}
    </time>
  );
}
