# Entry points. Each target installs what it needs first (scripts/bootstrap.sh).
.PHONY: deps build build-web build-desktop run test test-web test-desktop bench install uninstall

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

# For the current user, without root: ~/.local unless PREFIX says otherwise.
PREFIX = $(HOME)/.local

install: build
	scripts/install.sh --prefix "$(PREFIX)"

uninstall:
	scripts/install.sh --uninstall --prefix "$(PREFIX)"
