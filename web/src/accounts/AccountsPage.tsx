import { RefreshCw } from "lucide-react";
import { useState } from "react";
import type { ManualKind } from "../domain/accounts";
import { formatMoney } from "../domain/money";
import { useHousehold } from "../household/HouseholdProvider";
import { readOnlyModeFor } from "../household/household";
import { writes } from "../household/markers";
import { primaryButtonClass, secondaryButtonClass } from "../ui/classes";
import { RetryBanner } from "../ui/RetryBanner";
import { useToast } from "../ui/toast";
import { useHeldHeight } from "../ui/useHeldHeight";
import { useHeldSlot } from "../ui/useHeldSlot";
import { useRefreshOnFocus } from "../ui/useRefreshOnFocus";
import { busyFor, useRun } from "../ui/useRun";
import { AddAccountMenu } from "./AddAccountMenu";
import { netWorthSummary, syncFailureMessage } from "./accountsSummary";
import { deleteManualAccount, disconnectItem, requestLinkToken, resyncItem, syncItem } from "./api";
import { collapsedGroupsStore } from "./collapsedGroupsStore";
import { manualDebtAccounts, securedByMap } from "./debtCandidates";
import { InstitutionCard } from "./InstitutionCard";
import { LinkWaitingBanner } from "./LinkWaitingBanner";
import { ManualAccountPanel } from "./ManualAccountPanel";
import { ManualGroupCard } from "./ManualGroupCard";
import { NewAccountWizard } from "./NewAccountWizard";
import { useAccountsData } from "./useAccountsData";
import { useHostedLink } from "./useHostedLink";
import { bankLinkFailed, useRelink } from "./useRelink";

/** "connecting", "all", a connection id or a manual account id: the one write under way. */
type BusyKey = string;

/** The household's accounts: net worth, bank connections and manual accounts. */
export function AccountsPage() {
  const data = useAccountsData();
  const { items, groups, load } = data;
  const household = useHousehold();
  const toast = useToast();
  const { run } = useRun();
  const [busyKey, setBusyKey] = useState<BusyKey | null>(null);
  const [unavailable, setUnavailable] = useState(false);
  const [collapsed, setCollapsed] = useState(() => collapsedGroupsStore.read());
  const [wizard, setWizard] = useState<{ kind: ManualKind | null } | null>(null);
  const [panelId, setPanelId] = useState<string | null>(null);
  // A card collapsed at the end of the page leaves its room until the pointer has moved away.
  const pageRef = useHeldHeight<HTMLDivElement>();
  // The waiting notices come and go with presses (a connect, a reconnect, their Cancel): their
  // room changes only once a second press at the same spot can no longer come.
  const noticesRef = useHeldSlot<HTMLDivElement>();
  useRefreshOnFocus(load);

  const write = async (action: () => Promise<void>, success: string, key: BusyKey) => {
    const result = await run(action, success, { busy: busyFor(setBusyKey, key) });
    if (result.ok) await load();
  };
  const sync = (itemId: string) => write(() => syncItem(itemId), "Sync complete", itemId);

  const newLink = useHostedLink({
    enabled: household.data !== null && readOnlyModeFor(household.data) === null,
    requestToken: async () => {
      try {
        return await requestLinkToken();
      } catch (error) {
        setUnavailable(true);
        throw error;
      }
    },
    onFailure: () => toast.error(bankLinkFailed),
    onSuccess: () => void run(load, "Bank linked", { busy: busyFor(setBusyKey, "connecting") }),
  });

  const relink = useRelink({
    onRelinked: (itemId) => sync(itemId),
    onError: (message, accountSelection) =>
      toast.error(accountSelection ? "Add accounts failed" : "Reconnect failed", {
        detail: message,
      }),
  });

  const syncAll = () =>
    run(
      async () => {
        const results = await Promise.allSettled(items.map((item) => syncItem(item.id)));
        await load();
        const failed = results.filter((result) => result.status === "rejected").length;
        if (failed > 0) throw new Error(syncFailureMessage(failed, results.length));
      },
      "Sync complete",
      { busy: busyFor(setBusyKey, "all") },
    );

  // One write at a time. A relink waiting in the browser holds only the connection cards, so
  // Sync All and a new link stay at hand meanwhile; for a member who may only view, the
  // read-only guard turns the writes off (they are marked), not the page.
  const writing = busyKey !== null;
  const cardsDisabled = writing || relink.relinking !== null;
  const connectDisabled = !newLink.ready || writing;
  const summary = netWorthSummary(items, groups);
  const securedByAsset = securedByMap(groups);
  const manualDebts = manualDebtAccounts(groups);
  const panelAccount = groups
    .flatMap((group) => group.accounts)
    .find((account) => account.id === panelId);
  const showCards = data.itemsError === null;
  const anyExpanded = items.some((item) => !collapsed.has(item.id));
  const connecting = busyKey === "connecting";

  return (
    <div
      ref={pageRef}
      data-tour="accounts"
      className="mx-auto flex w-full max-w-4xl flex-col gap-4 p-6"
    >
      <header className="flex flex-wrap items-end gap-4">
        <div className="min-w-0 flex-1">
          <p className="font-mono text-tag tracking-[0.1em] text-ink-muted uppercase">Net Worth</p>
          <p
            className={`font-mono text-display-lg font-medium tabular-nums ${summary.netWorthCents < 0 ? "text-negative" : "text-ink-primary"}`}
          >
            {formatMoney(summary.netWorthCents)}
          </p>
          {summary.split && <p className="text-ui text-ink-secondary">{summary.split}</p>}
          <p className="text-meta text-ink-muted">{summary.across}</p>
        </div>
        <div data-tour="add-account" className="flex items-center gap-2">
          {items.length > 0 && (
            <button
              type="button"
              {...writes}
              disabled={writing}
              onClick={() => void syncAll()}
              className={`${secondaryButtonClass} inline-flex items-center gap-1.5`}
            >
              <RefreshCw
                aria-hidden="true"
                className={`size-3.5 ${busyKey === "all" ? "animate-spin" : ""}`}
              />
              {busyKey === "all" ? "Syncing…" : "Sync All"}
            </button>
          )}
          <AddAccountMenu
            connectDisabled={connectDisabled}
            connectUnavailable={unavailable}
            connecting={connecting}
            onConnect={newLink.open}
            onManual={() => setWizard({ kind: null })}
          />
        </div>
      </header>

      {/* Always there, so its room can be held; its margin takes back the page's gap while empty. */}
      <div ref={noticesRef} className="-mt-4 flex flex-col *:mt-4">
        {newLink.waiting && (
          <LinkWaitingBanner onOpenInBrowser={newLink.openInBrowser} onCancel={newLink.cancel} />
        )}
        {relink.waiting && (
          <LinkWaitingBanner onOpenInBrowser={relink.openInBrowser} onCancel={relink.cancel} />
        )}
      </div>

      {data.itemsError !== null && (
        <RetryBanner what="accounts" error={data.itemsError} onRetry={data.retryItems} />
      )}
      {data.groupsError !== null && (
        <RetryBanner
          what="manual accounts"
          error={`Net worth above doesn't include them. ${data.groupsError}`}
          onRetry={data.retryGroups}
        />
      )}
      {data.loading && <p className="text-body text-ink-muted">Loading accounts…</p>}

      {!data.loading && showCards && items.length === 0 && groups.length === 0 && (
        <div className="flex flex-col items-center gap-2 rounded-lg border border-dashed border-border-subtle px-6 py-10 text-center">
          <h2 className="text-title-sm font-semibold text-ink-primary">No accounts connected</h2>
          <p className="max-w-sm text-ui text-ink-secondary">
            Connect your bank through Plaid and Talvik will keep balances and transactions up to
            date automatically.
          </p>
          <button
            type="button"
            className={`${primaryButtonClass} mt-2`}
            disabled={connectDisabled}
            onClick={newLink.open}
          >
            {connecting ? "Connecting…" : "Connect Account"}
          </button>
        </div>
      )}

      {showCards && items.length >= 2 && (
        <div className="flex justify-end">
          <button
            type="button"
            className={secondaryButtonClass}
            onClick={() =>
              setCollapsed(
                collapsedGroupsStore.setAll(
                  items.map((item) => item.id),
                  anyExpanded,
                ),
              )
            }
          >
            {anyExpanded ? "Collapse all" : "Expand all"}
          </button>
        </div>
      )}

      {showCards &&
        items.map((item, index) => (
          <InstitutionCard
            key={item.id}
            item={item}
            index={index}
            syncing={busyKey === item.id || busyKey === "all"}
            relinking={relink.relinking === item.id}
            disabled={cardsDisabled}
            collapsed={collapsed.has(item.id)}
            onToggle={() => setCollapsed(collapsedGroupsStore.toggle(item.id))}
            onSync={() => void sync(item.id)}
            onRelink={() => relink.start(item.id)}
            onAddAccounts={() => relink.start(item.id, { accountSelection: true })}
            onDisconnect={() => void write(() => disconnectItem(item.id), "Bank removed", item.id)}
            onResync={() => void write(() => resyncItem(item.id), "Full resync complete", item.id)}
          />
        ))}

      {showCards && items.length > 0 && groups.length > 0 && (
        <div className="flex items-center gap-3 font-mono text-tag tracking-[0.1em] text-ink-muted uppercase">
          <span className="h-px flex-1 bg-border-hairline" />
          Manual
          <span className="h-px flex-1 bg-border-hairline" />
        </div>
      )}

      {showCards &&
        groups.map((group, index) => (
          <ManualGroupCard
            key={group.kind}
            group={group}
            index={items.length + index}
            onAdd={(kind) => setWizard({ kind })}
            onSelect={setPanelId}
            onDelete={(accountId) =>
              void write(() => deleteManualAccount(accountId), "Account removed", accountId)
            }
          />
        ))}

      {wizard && (
        <NewAccountWizard
          kind={wizard.kind}
          securedByAsset={securedByAsset}
          manualDebts={manualDebts}
          onClose={() => setWizard(null)}
          onCreated={() => {
            setWizard(null);
            void load();
          }}
        />
      )}
      {panelAccount && (
        <ManualAccountPanel
          account={panelAccount}
          securedByAsset={securedByAsset}
          manualDebts={manualDebts}
          onClose={() => setPanelId(null)}
          onChanged={() => void load()}
        />
      )}
    </div>
  );
}
