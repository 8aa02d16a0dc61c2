MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc)

.PHONY: build play test smoke playthrough sanitize bench screenshots soak format tidy setup

build: build/release/build.ninja
	@cmake --build --preset release --parallel $(JOBS)

play: build/release/build.ninja
	@cmake --build --preset release --parallel $(JOBS) --target wildmarch && build/release/wildmarch

test: build
	@ctest --preset release --parallel $(JOBS)

# The real game in a virtual X server: its first frame, a drawn first screen, and a clean end when asked to quit.
smoke: build
	@tools/smoke

# The stage rows first, so that the story's run is what ends the output; a failure of either fails the target.
playthrough: build
	@build/release/wildmarch-tests --gtest_filter='Playthrough.EveryOtherStageRowIsWonOnce'; rows=$$?; \
	build/release/wildmarch-tests --gtest_filter='Playthrough.*-Playthrough.EveryOtherStageRowIsWonOnce' && exit $$rows

sanitize: build/sanitize/build.ninja
	@cmake --build --preset sanitize --parallel $(JOBS) && ctest --preset sanitize --parallel $(JOBS)

bench: build
	@build/release/wildmarch-bench build/bench.json

screenshots: build
	@WILDMARCH_SCREENSHOTS=$(CURDIR)/build/screenshots ctest --preset release --parallel $(JOBS) -R Journey

# Long checks apart from the tests: kills while saving, a full disk, a monkey under the sanitizers and the fuzzers.
# QUICK=1 runs a small part of each.
soak: build build/sanitize/build.ninja build/fuzz/build.ninja
	@cmake --build --preset sanitize --parallel $(JOBS) --target wildmarch-tests pictures sounds service-content && \
	  cmake --build --preset fuzz --parallel $(JOBS) && SOAK_JOBS=$(JOBS) SOAK_QUICK=$(QUICK) tools/soak

format: setup
	@find src tests tools -name '*.h' -o -name '*.cpp' | xargs -P $(JOBS) -n 50 clang-format-19 -i

# The checks of .clang-tidy over our own sources; any finding fails.
tidy: build
	@run-clang-tidy-19 -p build/release -j $(JOBS) -quiet '^$(CURDIR)/(src|tests|tools)/'

setup:
	@tools/setup

build/%/build.ninja: | setup
	@cmake --preset $*
