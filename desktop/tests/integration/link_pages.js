// Loopback pages standing in for the bank-data provider's hosted flow in the link window.
// Prints the port it listens on, then serves:
//   /finish  a page that moves on to /plaid/complete once it has loaded
//   /stay    a page that stays
//   /call    a page that calls the shell's channel and reports the answer to /report (and
//            whether it was given the shell's key)
//   /listen  a page that defines the page-side dispatch function and records what it hears;
//            once /go has been asked for it reports that to /report
//   /hits    the paths asked for so far (JSON), for the test to read
const http = require('node:http');

const hits = [];
const page = (script) =>
  `<!doctype html><html><head><title>Stand-in bank link</title></head><body>
   <p>Connecting…</p><script>${script}</script></body></html>`;

const pages = {
  '/finish': page(
    "addEventListener('load', () => setTimeout(() => { location.href = '/plaid/complete?public_token=t&state=s'; }, 200));",
  ),
  '/stay': page(''),
  '/call': page(`
    const report = (text) => fetch('/report?text=' + encodeURIComponent(text));
    const ipc = window.__TALVIK_IPC__;
    window.webkit.messageHandlers.talvik
      .postMessage({ key: ipc && ipc.key, cmd: 'read_session_token', args: {} })
      .then((v) => report('answered ' + JSON.stringify(v)), (e) => report((ipc ? 'with the key: ' : '') + e.message));
  `),
  // The refused call comes back from the shell after anything the shell sent this page before
  // it, so what the page reports then includes every event the shell gave it until /go.
  '/listen': page(`
    const heard = [];
    window.__talvikDispatch = (m) => { heard.push(m); };
    const report = () => fetch('/report?heard=' + encodeURIComponent(JSON.stringify(heard)));
    fetch('/wait')
      .then(() => window.webkit.messageHandlers.talvik.postMessage({ cmd: 'read_session_token', args: {} }))
      .then(report, report);
  `),
};
// Answers of /wait, held until /go is asked for.
const waiting = [];

const server = http.createServer((req, res) => {
  const url = new URL(req.url, 'http://127.0.0.1');
  if (url.pathname === '/hits') {
    res.writeHead(200, { 'content-type': 'application/json' });
    res.end(JSON.stringify(hits));
    return;
  }
  hits.push(url.pathname + url.search);
  if (url.pathname === '/wait') {
    waiting.push(res);
    return;
  }
  if (url.pathname === '/go') {
    for (const held of waiting.splice(0)) held.end();
  }
  const body = pages[url.pathname];
  res.writeHead(body ? 200 : 204, { 'content-type': 'text/html; charset=utf-8' });
  res.end(body ?? '');
});
server.listen(0, '127.0.0.1', () => {
  process.stdout.write(`${server.address().port}\n`);
});
process.stdin.on('end', () => process.exit(0));
process.stdin.resume();
