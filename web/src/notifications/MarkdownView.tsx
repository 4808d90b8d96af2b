import { type ComponentProps, createContext, useContext } from "react";
import type { Components, ExtraProps } from "react-markdown";
import Markdown from "react-markdown";
import remarkGfm from "remark-gfm";

const paragraphText = "text-body leading-relaxed text-ink-secondary";

// A code block is a `code` inside a `pre`; only code inside running text takes the inline style.
const InCodeBlock = createContext(false);

function CodeBlock({ node: _node, ...props }: ComponentProps<"pre"> & ExtraProps) {
  return (
    <InCodeBlock.Provider value={true}>
      <pre {...props} />
    </InCodeBlock.Provider>
  );
}

function Code({ node: _node, ...props }: ComponentProps<"code"> & ExtraProps) {
  return useContext(InCodeBlock) ? (
    <code {...props} />
  ) : (
    <code className="rounded bg-surface-sunken px-1 py-0.5 font-mono text-meta" {...props} />
  );
}

// Raw HTML in the source stays text, and the library's address filter stays on, so release
// notes can neither inject markup nor carry script addresses.
export const markdownComponents = {
  h1: ({ node: _node, ...props }) => (
    <h1 className="mt-5 mb-2 text-title font-semibold text-ink-primary first:mt-0" {...props} />
  ),
  h2: ({ node: _node, ...props }) => (
    <h2 className="mt-5 mb-2 text-lead font-semibold text-ink-primary first:mt-0" {...props} />
  ),
  h3: ({ node: _node, ...props }) => (
    <h3 className="mt-4 mb-1.5 text-body font-semibold text-ink-primary first:mt-0" {...props} />
  ),
  p: ({ node: _node, ...props }) => <p className={`mb-3 ${paragraphText}`} {...props} />,
  ul: ({ node: _node, ...props }) => (
    <ul className={`mb-3 list-disc space-y-1 pl-5 ${paragraphText}`} {...props} />
  ),
  ol: ({ node: _node, ...props }) => (
    <ol className={`mb-3 list-decimal space-y-1 pl-5 ${paragraphText}`} {...props} />
  ),
  a: ({ node: _node, ...props }) => (
    <a
      className="text-accent underline underline-offset-2"
      target="_blank"
      rel="noreferrer noopener"
      {...props}
    />
  ),
  strong: ({ node: _node, ...props }) => (
    <strong className="font-semibold text-ink-primary" {...props} />
  ),
  pre: CodeBlock,
  code: Code,
  blockquote: ({ node: _node, ...props }) => (
    <blockquote className="mb-3 border-l-2 border-border-subtle pl-3 text-ink-muted" {...props} />
  ),
} satisfies Components;

/** GitHub-flavoured Markdown of release notes. */
export function MarkdownView({ source }: { source: string }) {
  return (
    <Markdown remarkPlugins={[remarkGfm]} components={markdownComponents}>
      {source}
    </Markdown>
  );
}
