.PHONY: help run test test-quick bench deps build
.DEFAULT_GOAL := help
ARGS ?=

help:
	@echo "make run          a headless session of the app (the tour); ARGS=\"run my.script\" passes arguments"
	@echo "make test         builds with sanitizers and runs every test (as CI does)"
	@echo "make test-quick   the same tests on the plain build, for quick local loops"
	@echo "make bench        runs the benchmarks on the optimised build"
	@echo "make build        builds everything on the plain build"
	@echo "make deps         installs the Debian packages the build needs"

deps:
	@bash scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default >&2

# Only the command itself: the tests are not built for a run.
run: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target dinoglobe >&2
	@./build/default/dinoglobe $(ARGS)

test: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

test-quick: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default
	@ctest --preset default

# Benchmarks measure the optimised build; one program per bench/*.cpp.
BENCHES := $(basename $(notdir $(wildcard bench/*.cpp)))
bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target $(BENCHES) >&2
	@for b in $(BENCHES); do build/release/$$b; done
