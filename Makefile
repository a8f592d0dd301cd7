.PHONY: run test bench deps build
ARGS ?=

deps:
	@bash scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default >&2

run: build
	@./build/default/dinoglobe $(ARGS)

test: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

bench: build
	@for b in build/default/bench_*; do $$b; done
