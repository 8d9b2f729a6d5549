# Two commands set everything up: `make run` and `make test`.
ROOT := $(CURDIR)
export CCACHE_BASEDIR := $(ROOT)
export CCACHE_NOHASHDIR := 1
JOBS ?= $(shell nproc)
# Test programs run half as many at once as there are cores (two at least): each
# brings its own display, bus, sound server or web engine, and real-time tests
# need some room beside them.
TEST_JOBS ?= $(shell echo $$(( ($(JOBS) + 1) / 2 > 2 ? ($(JOBS) + 1) / 2 : 2 )))
RELEASE := build/release
TESTING := build/test
BENCH := build/bench
FUZZ := build/fuzz
TSAN := build/tsan
# SDK=1 runs the publisher SDK against the fake publisher on loopback (built in
# the test tree), for ten minutes by default and without a tap: a hand run.
SDK ?=
# REAL_NAME=1 (or mandatory) has the fake publisher ask for the real-name step
# at login (with SDK=1); mandatory leaves out "later".
REAL_NAME ?=
ifeq ($(SDK),1)
FRAMES ?= 36000
TAP ?=
endif
FRAMES ?= 120
# WINDOW=1 opens a real window (needs a display); headless otherwise.
WINDOW ?=
# STATS=1 shows the statistics overlay.
STATS ?=
# A tap X,Y@FRAME (frame pixels from the top left): by default the demo's menu item
# where the demo prints it for the headless view; TAP= runs without one.
TAP ?= 909,448@60
RUN_FLAGS := --frames $(FRAMES) $(if $(filter 1,$(WINDOW)),--window,) $(if $(filter 1,$(STATS)),--stats,) $(if $(TAP),--tap $(TAP),) --settings $(RELEASE)/tolvik-settings.json
# make fuzz: seconds per target, the per-input time limit, the memory limit and
# the targets to build and run (all when empty).
FUZZ_SECONDS ?= 300
FUZZ_TIMEOUT ?= 10
FUZZ_RSS_MB ?= 2048
FUZZERS ?=

.PHONY: deps run test tsan bench fuzz clean

# Rewrites the generated Lua bindings from the tables under bindings/ (commit the result).
.PHONY: bindings
bindings:
	python3 tools/bindgen/bindgen.py

deps:
	@bash scripts/install-deps.sh

.PHONY: configure-release
configure-release:
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVIK_TESTS=OFF $(WERROR_FLAG)

run: deps configure-release
	cmake --build $(RELEASE) -j $(JOBS) --target tolvik
ifeq ($(SDK),1)
	$(MAKE) configure-testing
	cmake --build $(TESTING) -j $(JOBS) --target fake_publisher
	REAL_NAME=$(REAL_NAME) bash scripts/run-with-fake-publisher.sh \
	  $(TESTING)/tests/app/journeys/fake_publisher build/fake-publisher \
	  $(RELEASE)/app/tolvik $(RUN_FLAGS)
else
	$(RELEASE)/app/tolvik $(RUN_FLAGS)
endif

# The desktop entry that opens the game's URLs (x-scheme-handler) with this build.
.PHONY: install-desktop
install-desktop: deps configure-release
	cmake --build $(RELEASE) -j $(JOBS) --target tolvik
	bash scripts/install-desktop.sh $(RELEASE)/app/tolvik $(RELEASE)/tolvik-settings.json

# WERROR=1 makes every warning an error (CI's test build); a configure without
# it leaves the tree's choice as it was.
WERROR ?=
WERROR_FLAG := $(if $(WERROR),-DTOLVIK_WERROR=$(if $(filter 1 ON on,$(WERROR)),ON,OFF),)

# The loopback RMI server alone, for trying a script's RMI by hand: a small
# Release tree of its own that builds only the server and the two framework
# libraries it links, not the sanitizer tree.
RMI_SERVER := build/rmi-server
.PHONY: rmi-server
rmi-server: deps
	cmake -S . -B $(RMI_SERVER) -G Ninja -DCMAKE_BUILD_TYPE=Release $(WERROR_FLAG)
	cmake --build $(RMI_SERVER) -j $(JOBS) --target rmi_loopback_server
	@echo "rmi-server: $(RMI_SERVER)/tests/support/rmi_loopback_server"

.PHONY: configure-testing
configure-testing:
	cmake -S . -B $(TESTING) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLVIK_SANITIZE=ON $(WERROR_FLAG)

test: deps configure-testing
	cmake --build $(TESTING) -j $(JOBS)
	cd $(TESTING) && ctest --output-on-failure -j $(TEST_JOBS) --timeout 600

# PNGs of the publisher SDK's screens as the screen audit draws them, one per
# screen and device profile, for people to look at.
.PHONY: sdk-shots
sdk-shots: deps configure-testing
	cmake --build $(TESTING) -j $(JOBS) --target test_sdk_screen_audit
	rm -rf build/sdk-shots
	SDK_SHOTS=$(ROOT)/build/sdk-shots LSAN_OPTIONS=suppressions=$(ROOT)/tests/support/lsan.supp:use_tls=0 \
	  $(TESTING)/tests/app/audit/test_sdk_screen_audit --gtest_filter='Screens/*:Resize/*' \
	  || echo "sdk-shots: the audit found faults (above); the pictures are written all the same"
	@echo "sdk-shots: build/sdk-shots/"

# The test programs that run threads of their own, under ThreadSanitizer; run by
# hand, not by CI. tests/support/tsan.supp names the reports it leaves out (each by
# the library functions it passes through); test_tsan_suppressions shows that a race
# of our own threads around OpenAL and Mesa, or over a destroyed condition variable
# or mutex, is still reported. TSAN_SEED picks the shuffled order.
TSAN_PROGRAMS := test_framework test_rmi test_network test_audio test_base test_3d test_gl test_renderer \
	test_game test_video test_publisher_sdk test_publisher_sdk_scenarios test_publisher_sdk_screens test_app_sdk \
	test_tsan_suppressions
TSAN_SEED ?= 1
tsan_empty :=
tsan_space := $(tsan_empty) $(tsan_empty)

.PHONY: configure-tsan
configure-tsan:
	cmake -S . -B $(TSAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLVIK_TSAN=ON -DTOLVIK_TEST_SEED=$(TSAN_SEED) $(WERROR_FLAG)

tsan: deps configure-tsan
	cmake --build $(TSAN) -j $(JOBS) --target $(TSAN_PROGRAMS)
	cd $(TSAN) && ctest --output-on-failure -j $(JOBS) --timeout 1200 \
		-R '^($(subst $(tsan_space),|,$(strip $(TSAN_PROGRAMS))))/'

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
	cmake --build $(FUZZ) -j $(JOBS) --target $(if $(FUZZERS),$(FUZZERS),fuzzers)
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_TIMEOUT=$(FUZZ_TIMEOUT) FUZZ_RSS_MB=$(FUZZ_RSS_MB) \
	  bash fuzz/run-fuzzers.sh $(FUZZ)/fuzz $(FUZZERS)

clean:
	rm -rf build
