// Loopback HTTPS file server for the self-update tests.
// Usage: node https_server.js <cert.pem> <key.pem> <root folder> <request log> [port]
// Prints the port it listens on (any free one unless given), then serves files under the
// root (404 for anything else) and appends each requested path to the request log.
const fs = require("node:fs");
const https = require("node:https");
const path = require("node:path");

const [certFile, keyFile, root, requestLog, port = "0"] = process.argv.slice(2);
const server = https.createServer(
  { cert: fs.readFileSync(certFile), key: fs.readFileSync(keyFile) },
  (req, res) => {
    const urlPath = decodeURIComponent(new URL(req.url, "https://127.0.0.1").pathname);
    fs.appendFileSync(requestLog, `${urlPath}\n`);
    const file = path.join(root, path.normalize(urlPath));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404, { "content-type": "text/plain" });
      res.end("not found");
      return;
    }
    res.writeHead(200, { "content-type": "application/octet-stream" });
    res.end(fs.readFileSync(file));
  },
);
server.listen(Number(port), "127.0.0.1", () => {
  process.stdout.write(`${server.address().port}\n`);
});
process.stdin.resume();
process.stdin.on("end", () => process.exit(0));
