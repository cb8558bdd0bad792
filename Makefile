# make run  : installs what is missing, builds, starts the program.
# make test : installs what is missing, builds, runs every test, then every
#             test again built with AddressSanitizer and UBSan, except the
#             main window's, whose embedded browser the sanitizers cannot run.
# make bench: runs the benchmarks; make bench-check checks, on one core, how
#             the work of every paint grows with the walls and that a render
#             pass of the largest plan fits a 60 Hz frame.

BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

.PHONY: all deps build build-asan test test-fast test-asan run bench bench-check clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	@cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DOSTRALUNE_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

test-fast: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: build-asan
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) --label-exclude navigateur

test: test-fast test-asan

run: build
	@scripts/run.sh $(BUILD)

bench: build
	@$(BUILD)/bench/ostralune-bench

bench-check: build
	@taskset -c 0 bench/check-growth.sh $(BUILD)/bench/ostralune-bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
