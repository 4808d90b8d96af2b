import { Select } from "../ui/Select";

export function YesNoFilter({
  label,
  value,
  onChange,
}: {
  label: string;
  value: string;
  onChange: (value: string | null) => void;
}) {
  const options = [
    { value: "", label: `${label}: All` },
    { value: "yes", label: `${label}: Yes` },
    { value: "no", label: `${label}: No` },
  ];
  return (
    <Select
      label={label}
      value={value === "yes" || value === "no" ? value : ""}
      options={options}
      onChange={(next) => onChange(next || null)}
    />
  );
}
