# Fresh machine: `make run` or `make test` installs what is missing, builds and runs.
# No "Entering/Leaving directory" lines from the builds' own makes: `make run` prints a trace.
MAKEFLAGS += --no-print-directory
BUILD ?= build
# Parallel jobs: the cores, but no more than one per 2 GiB of memory (linking the test programs
# takes about that much each).
MEM_GIB := $(shell awk '/MemTotal/ {print int($$2 / 1048576)}' /proc/meminfo)
JOBS ?= $(shell n=$$(nproc); m=$$(( $(MEM_GIB) / 2 )); [ $$m -lt 1 ] && m=1; [ $$m -lt $$n ] && n=$$m; echo $$n)

# `make check`: the whole suite again, built with clang under AddressSanitizer (leak checking on)
# and UndefinedBehaviorSanitizer, in a folder of its own; the first report ends the test. Line tables
# are all the reports need: full debug info made the folder 22 GB, and a machine shared with the normal
# build ran out of disk.
CHECK_BUILD ?= build-check
# A sanitized link takes about 3 GiB.
CHECK_JOBS ?= $(shell n=$(JOBS); m=$$(( $(MEM_GIB) / 3 )); [ $$m -lt 1 ] && m=1; [ $$m -lt $$n ] && n=$$m; echo $$n)
SANITIZE := -fsanitize=address,undefined -fno-omit-frame-pointer
CHECK_ENV := ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/sanitizer-suppressions.txt:print_suppressions=0

.PHONY: deps configure build run script test bench check clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program alone (with its content): the test programs and the benchmarks are left to `make test`.
# Each run plays on a fresh data folder of its own, removed afterwards, so it tells the same story every
# time; a --data in ARGS comes later and wins. The build's lines go to standard error: standard output
# is the trace.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target longshot >&2
	@data=$$(mktemp -d "$${TMPDIR:-/tmp}/longshot-run.XXXXXX") && \
		trap 'rm -rf "$$data"' EXIT && trap 'exit 130' INT TERM && \
		$(BUILD)/longshot --data "$$data" $(ARGS)

# One bundled script played to its end on a fresh data folder with the player and device it was
# written for: `make script NAME=store` (NAME names a file of content/scripts; ARGS go to the program).
script: configure
	@cmake --build $(BUILD) -j $(JOBS) --target longshot build_content content >&2
	@BUILD=$(abspath $(BUILD)) scripts/play-script.sh $(NAME) $(ARGS)

# After ctest (a process per test), each test program once more, whole, in one fixed shuffled order:
# a test that leans on what another left behind fails there (this order showed two such once).
WHOLE_SEED ?= 92450
test: build
	@cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 300
	@scripts/run-test-programs.sh $(BUILD) $(WHOLE_SEED) $(JOBS)

# Benchmarks measure a Release build of their own; ARGS go to the benchmark program
# (ARGS=--benchmark_filter=Frame).
BENCH_BUILD ?= build-rel
bench: deps
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release > /dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target bench
	@$(BENCH_BUILD)/bench $(ARGS)

check: deps
	@cmake -S . -B $(CHECK_BUILD) -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_C_FLAGS="$(SANITIZE)" -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
		-DCMAKE_C_FLAGS_DEBUG="-gline-tables-only" -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only" \
		-DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" -DLONGSHOT_TEST_TIMEOUT=600 > /dev/null
	@cmake --build $(CHECK_BUILD) -j $(CHECK_JOBS)
	@cd $(CHECK_BUILD) && $(CHECK_ENV) ctest -j $(JOBS) --output-on-failure --timeout 600

clean:
	@rm -rf $(BUILD) $(CHECK_BUILD)
