# SPDX-License-Identifier: MIT
# The two commands a newcomer types: `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= 2
CMAKE_FLAGS ?=

.PHONY: run test deps build build-asan fuzz fuzz-short format clean

run: build
	$(BUILD)/tockwell

test: build build-asan
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) fuzz-short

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

# Short fuzz runs for every test; `make fuzz` for long ones (FUZZ_SECONDS each target).
fuzz-short: deps
	FUZZ_SECONDS=30 bash fuzz/run

fuzz: deps
	FUZZ_SECONDS=$${FUZZ_SECONDS:-600} bash fuzz/run

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
