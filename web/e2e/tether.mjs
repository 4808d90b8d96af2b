// Loaded into each server the browser suite starts (node --import): the server ends when the
// suite's end of its standard input closes, which happens however the suite ends (its teardown,
// Ctrl-C, a timeout's signal, a crash), so a stopped run leaves nothing listening on its ports.
process.stdin.on("end", () => process.exit(0));
process.stdin.on("error", () => process.exit(0));
process.stdin.resume();
