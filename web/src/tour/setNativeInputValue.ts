// Sets an input's value so that React's input handling sees a real change: React tracks the value
// it last rendered through the element's own `value` property, so the prototype's setter is used.

const valueSetter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")?.set;

export function setNativeInputValue(input: HTMLInputElement, text: string): void {
  valueSetter?.call(input, text);
  input.dispatchEvent(new Event("input", { bubbles: true }));
}
