# Entry points. Each target installs what it needs first (scripts/bootstrap.sh).
.PHONY: deps build build-web build-desktop run test test-web test-desktop bench

deps:
	scripts/bootstrap.sh

build-web: deps
	cd web && npm run build

build-desktop: build-web
	scripts/build-desktop.sh

build: build-desktop

run: deps
	scripts/run.sh

test: deps
	scripts/test-web.sh
	scripts/test-desktop.sh

test-web: deps
	scripts/test-web.sh

test-desktop: deps
	scripts/test-desktop.sh

bench: deps
	scripts/bench.sh
