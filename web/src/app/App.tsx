import { Routes } from "react-router";
import { ToastProvider } from "../ui/toast";

/** The route tree: which guards and providers stand around which page. */
export function App() {
  return (
    <ToastProvider>
      <Routes />
    </ToastProvider>
  );
}
