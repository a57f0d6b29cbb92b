# Fresh machine: `make run` or `make test` installs what is missing, builds and runs.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/longshot $(ARGS)

test: build
	@cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 300

# Benchmarks measure a Release build of their own; ARGS go to the benchmark program
# (ARGS=--benchmark_filter=Frame).
BENCH_BUILD ?= build-rel
bench: deps
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release > /dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target bench
	@$(BENCH_BUILD)/bench $(ARGS)

clean:
	@rm -rf $(BUILD)
