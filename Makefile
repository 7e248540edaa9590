# Quibra: build, run and test under Wine on Debian (the same CMake tree builds
# natively on Windows). Every target installs what it needs first.
BUILD  := build
PRESET := mingw-wine
SESSION := scripts/wine-session.sh

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake --preset $(PRESET) >/dev/null

build: configure
	cmake --build $(BUILD)

run: build
	scripts/run.sh

test: build
	$(SESSION) ctest --test-dir $(BUILD) --output-on-failure

clean:
	rm -rf $(BUILD)
