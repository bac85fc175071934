# The two commands of the README, plus benchmarks and fuzzing.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play test release bench fuzz deps format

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

# The optimised build with warnings as errors, as CI builds it: the release build stays clean.
release: deps
	@cmake --preset release -DQF_WERROR=ON >/dev/null
	@cmake --build --preset release -j $(JOBS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target qf_benches -j $(JOBS)
	@for b in build/release/bench_*; do echo "== $$b"; $$b; done

fuzz: deps
	@scripts/run-fuzz

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i
