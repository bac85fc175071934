# The two commands of the README, plus benchmarks and fuzzing.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play test bench fuzz deps format

deps:
	@scripts/install-deps

play: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target quorvane-fighter
	@build/release/quorvane-fighter $(ARGS)

test: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS)
	@ctest --preset dev -j $(JOBS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target qf_benches -j $(JOBS)
	@for b in build/release/bench_*; do echo "== $$b"; $$b; done

fuzz: deps
	@scripts/run-fuzz

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i
