# SPDX-License-Identifier: MIT
# The two commands a newcomer types: `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= 2
CMAKE_FLAGS ?=

.PHONY: run test deps build build-asan bench fuzz fuzz-short format clean docs-images

run: build
	$(BUILD)/tockwell

test: build build-asan
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) fuzz-short
	$(MAKE) windows-tests

deps:
	@bash scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# The unit tests again, with AddressSanitizer and UndefinedBehaviorSanitizer; any report fails.
build-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DTOCKWELL_BUILD_APP=OFF -DTOCKWELL_SANITIZE=ON >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# Benchmarks against their references (bench/run says what each measures).
bench: build
	@bash scripts/install-deps bench
	BUILD=$(BUILD) python3 bench/run

# Short fuzz runs for every test; `make fuzz` for long ones (FUZZ_SECONDS each target).
fuzz-short: deps
	FUZZ_SECONDS=30 bash fuzz/run

fuzz: deps
	FUZZ_SECONDS=$${FUZZ_SECONDS:-600} bash fuzz/run

# The Windows host tockwell.exe, cross-compiled with mingw-w64 into build-win/ and tested
# under Wine on a virtual display, with a stand-in engine (see windows/tests/run.sh); then,
# with the Qt kit for Windows (shared/qt-windows beside the repository or a folder above
# it, or TOCKWELL_QT_WINDOWS), the real program with the Qt engine and the app in
# build-win-qt/, tested the same way (see windows/qt_program.sh).
.PHONY: windows-tests
windows-tests: deps
	@cmake -S windows -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/windows/mingw-w64-x86_64.cmake >/dev/null
	cmake --build build-win -j $(JOBS)
	bash windows/tests/run.sh build-win
	JOBS=$(JOBS) bash windows/qt_program.sh build-win-qt build-win

# The Debian package build/package/tockwell_VERSION_ARCH.deb (see packaging/).
.PHONY: package
package: build
	cpack -G DEB --config $(BUILD)/CPackConfig.cmake -B $(BUILD)/package

# The guides' screenshots in docs/images/, made by the real app on a virtual display
# (tests/e2e/docs_images.py; the same file names every run). Debian's own Python, which
# has python3-selenium for the remote view's page.
PYTHON3 ?= $(shell test -x /usr/bin/python3 && echo /usr/bin/python3 || echo python3)
docs-images: build
	$(PYTHON3) tests/e2e/docs_images.py --tockwell $(BUILD)/tockwell --optimise docs/images

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Every build folder: the app's (with the package and its unpacked test root), the
# sanitizer build, fuzz/run's and the Windows build of windows-tests.
clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz build-win build-win-qt
