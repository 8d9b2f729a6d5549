# Two commands set everything up: `make run` and `make test`.
ROOT := $(CURDIR)
export CCACHE_BASEDIR := $(ROOT)
export CCACHE_NOHASHDIR := 1
JOBS ?= $(shell nproc)
RELEASE := build/release
TESTING := build/test
BENCH := build/bench
FUZZ := build/fuzz
TSAN := build/tsan
FRAMES ?= 120
# WINDOW=1 opens a real window (needs a display); headless otherwise.
WINDOW ?=
# STATS=1 shows the statistics overlay.
STATS ?=
# A tap X,Y@FRAME (frame pixels from the top left): by default the demo's menu item
# where the demo prints it for the headless view; TAP= runs without one.
TAP ?= 909,448@60
RUN_FLAGS := --frames $(FRAMES) $(if $(filter 1,$(WINDOW)),--window,) $(if $(filter 1,$(STATS)),--stats,) $(if $(TAP),--tap $(TAP),) --settings $(RELEASE)/tolvik-settings.json
FUZZ_SECONDS ?= 300

.PHONY: deps run test tsan bench fuzz clean

# Rewrites the generated Lua bindings from the tables under bindings/ (commit the result).
.PHONY: bindings
bindings:
	python3 tools/bindgen/bindgen.py

deps:
	@bash scripts/install-deps.sh

.PHONY: configure-release
configure-release:
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVIK_TESTS=OFF

run: deps configure-release
	cmake --build $(RELEASE) -j $(JOBS) --target tolvik
	$(RELEASE)/app/tolvik $(RUN_FLAGS)

.PHONY: configure-testing
configure-testing:
	cmake -S . -B $(TESTING) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLVIK_SANITIZE=ON

test: deps configure-testing
	cmake --build $(TESTING) -j $(JOBS)
	cd $(TESTING) && ctest --output-on-failure -j $(JOBS) --timeout 600

# PNGs of the publisher SDK's screens as the screen audit draws them, one per
# screen and device profile, for people to look at.
.PHONY: sdk-shots
sdk-shots: deps configure-testing
	cmake --build $(TESTING) -j $(JOBS) --target test_sdk_screen_audit
	rm -rf build/sdk-shots
	SDK_SHOTS=$(ROOT)/build/sdk-shots LSAN_OPTIONS=suppressions=$(ROOT)/tests/support/lsan.supp:use_tls=0 \
	  $(TESTING)/tests/app/audit/test_sdk_screen_audit --gtest_filter='Screens/*' \
	  || echo "sdk-shots: the audit found faults (above); the pictures are written all the same"
	@echo "sdk-shots: build/sdk-shots/"

.PHONY: configure-tsan
configure-tsan:
	cmake -S . -B $(TSAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLVIK_TSAN=ON

# The test suites under ThreadSanitizer; run by hand, not by CI.
tsan: deps configure-tsan
	cmake --build $(TSAN) -j $(JOBS)
	cd $(TSAN) && ctest --output-on-failure -j $(JOBS) --timeout 600

.PHONY: configure-bench
configure-bench:
	cmake -S . -B $(BENCH) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVIK_TESTS=OFF -DTOLVIK_BENCH=ON

# The packages only the benchmarks use (the peer engine of bench/peer).
.PHONY: bench-deps
bench-deps:
	@bash scripts/install-bench-deps.sh

bench: deps bench-deps configure-bench
	cmake --build $(BENCH) -j $(JOBS) --target benches
	@for b in $(BENCH)/bench/bench_*; do [ -x "$$b" ] || continue; "$$b" --benchmark_min_time=0.2 || exit 1; done

.PHONY: configure-fuzz
configure-fuzz:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVIK_TESTS=OFF -DTOLVIK_FUZZ=ON

fuzz: deps configure-fuzz
	cmake --build $(FUZZ) -j $(JOBS) --target fuzzers
	@for f in $(FUZZ)/fuzz/fuzz_*; do [ -x "$$f" ] || continue; "$$f" -max_total_time=$(FUZZ_SECONDS) || exit 1; done

clean:
	rm -rf build
