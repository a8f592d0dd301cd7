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

# Benchmarks measure the optimised build; one program per bench/*.cpp.
BENCHES := $(basename $(notdir $(wildcard bench/*.cpp)))
bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target $(BENCHES) >&2
	@for b in $(BENCHES); do build/release/$$b; done
