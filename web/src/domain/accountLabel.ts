/** "Checking ···4821", or the name alone without a mask. */
export function accountLabel(account: { name: string; mask: string | null | undefined }): string {
  return account.mask ? `${account.name} ···${account.mask}` : account.name;
}
