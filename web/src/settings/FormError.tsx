/** The inline error line of the settings forms; nothing while there is no error. */
export function FormError({ error }: { error: string | null | undefined }) {
  if (!error) return null;
  return (
    <p role="alert" className="text-sm text-negative">
      {error}
    </p>
  );
}
