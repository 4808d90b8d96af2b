import { notifications } from "./platform";

async function permissionGranted(): Promise<boolean> {
  const page = typeof Notification === "undefined" ? "default" : Notification.permission;
  if (page !== "default") return page === "granted";
  return notifications.isPermissionGranted();
}

/** Shows a native notification, asking for permission first when needed. */
export async function notify(title: string, body: string): Promise<void> {
  let granted = await permissionGranted();
  if (!granted) granted = (await notifications.requestPermission()) === "granted";
  if (granted) await notifications.show(title, body);
}
