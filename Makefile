# Quibra: build, run and test under Wine on Debian (the same CMake tree builds
# natively on Windows). Every target installs what it needs first.
# BUILD names the build tree; its Wine prefix lives inside it.
BUILD   ?= build
TYPE    ?= RelWithDebInfo
SESSION := scripts/wine-session.sh
export WINEPREFIX := $(abspath $(BUILD))/wineprefix

.PHONY: all deps configure build run test package screenshots clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-mingw.cmake -DCMAKE_BUILD_TYPE=$(TYPE) >/dev/null

build: configure
	cmake --build $(BUILD)

run: build
	scripts/run.sh $(BUILD)

# Each test program runs in a Wine prefix of its own, several side by side,
# the longest first: in the order of the COST each test gives, not of the
# times CTest kept from earlier runs, where a run of chosen tests would have
# a long program start last.
test: build
	rm -f $(BUILD)/Testing/Temporary/CTestCostData.txt
	$(SESSION) ctest --test-dir $(BUILD) --output-on-failure

# The portable .zip and the installer, side by side in $(BUILD).
package: build
	cmake --build $(BUILD) --target package

# Runs the tests, then keeps the screenshots they took in docs/screenshots.
screenshots: test
	scripts/update-screenshots.sh $(BUILD)

clean:
	rm -rf $(BUILD)

# Benchmarks: a Release tree of their own with its own Wine prefixes, both
# bitnesses (quibra_bench builds quibra_bench64 too). They print one table
# of figures and keep it in bench/RESULTS.md; no figure ever fails the run,
# and `make test` neither builds nor runs them.
BENCH_BUILD := build-bench

.PHONY: bench

bench: deps
	@[ -f $(BENCH_BUILD)/build.ninja ] || cmake -S . -B $(BENCH_BUILD) -G Ninja \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-mingw.cmake -DCMAKE_BUILD_TYPE=Release \
	    -DQUIBRA_BENCHMARKS=ON >/dev/null
	cmake --build $(BENCH_BUILD) --target quibra_bench
	bench/run.sh $(BENCH_BUILD)
