# make run  : installs what is missing, builds, starts the program.
# make test : installs what is missing, checks the sources' formatting
#             (clang-format), builds, runs every test, then every
#             test again built with AddressSanitizer and UBSan, except the
#             main window's, whose embedded browser the sanitizers cannot run.
# make fuzz : builds the libFuzzer targets with clang in build-fuzz; make
#             fuzz-run FUZZ_SECONDS=600 runs each in turn over a copy of its
#             seeds and prints its speed and executions.
# make guide: takes the user guide's pictures again (docs/images).
# make bench: runs the benchmarks but the soak; make bench-check checks, on
#             one core, how the work of every paint grows with the walls,
#             that a render pass of the largest plan fits a 60 Hz frame, that
#             a drag step, an undo and a journal entry cost what they change
#             rather than what the plan holds, and (the soak, about 2
#             minutes) that 10 000 edits neither slow down nor hold more
#             memory than the undo journal's growth; then, on
#             every core, that password guessing leaves the service's honest
#             requests within 3x their latency at rest and a login under 100 ms.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

.PHONY: all deps build build-asan test test-fast test-asan format-check run bench bench-check fuzz fuzz-run guide clean

# The sources clang-format keeps in shape (.clang-format).
FORMATTED := $(shell find src tests service tools bench fuzz desktop -name '*.cpp' -o -name '*.h' 2>/dev/null)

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

format-check: deps
	@clang-format --dry-run -Werror $(FORMATTED)

test: format-check test-fast test-asan

run: build
	@scripts/run.sh $(BUILD)

bench: build
	@$(BUILD)/bench/ostralune-bench --benchmark_filter=-Soak

bench-check: build
	@taskset -c 0 bench/check-growth.sh $(BUILD)/bench/ostralune-bench && taskset -c 0 bench/check-interaction.sh $(BUILD)/bench/ostralune-bench \
	  && taskset -c 0 bench/check-soak.sh $(BUILD)/bench/ostralune-bench \
	  && bench/check-service.sh $(BUILD)/bench/ostralune-bench

guide: build
	@OSTRALUNE_CAPTURES=$(CURDIR)/docs/images QT_QPA_PLATFORM=offscreen \
	  $(BUILD)/tests/test_app --gtest_filter='GuideScreenshot.*'

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DOSTRALUNE_FUZZ=ON -DOSTRALUNE_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) --target fuzzers -j $(JOBS)

fuzz-run: fuzz
	@fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
