# The two commands of the README: `make demo` and `make check`.
JOBS    ?= $(shell nproc)
BUILD   ?= build/default
SANITIZE_BUILD ?= build/sanitize
FUZZ_BUILD ?= build/fuzz
FUZZ_SECONDS ?= 60

.PHONY: all deps build demo check check-layers test test-sanitized fuzz format clean

all: build

deps:
	@tools/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKS7_WERROR=ON
	cmake --build $(BUILD) -j$(JOBS)

demo: build
	tools/demo $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

test-sanitized: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKS7_SANITIZE=ON -DKS7_WERROR=ON
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j$(JOBS)

# The fuzz build is lean: no tests, and only the fuzz targets with the libraries they link. Each target
# runs for FUZZ_SECONDS seconds.
FUZZ_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
FUZZ_FLAGS = -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1

fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKS7_FUZZ=ON -DKS7_BUILD_TESTS=OFF -DKS7_WERROR=ON \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target quarn_load_fuzzer project_load_fuzzer
	rm -rf $(FUZZ_BUILD)/corpus/quarn $(FUZZ_BUILD)/corpus/project
	mkdir -p $(FUZZ_BUILD)/corpus/quarn $(FUZZ_BUILD)/corpus/project
	cp samples/cfg/Ferro/CycloneV/*.quarn fuzz/seeds/quarn/* $(FUZZ_BUILD)/corpus/quarn/
	cp fuzz/seeds/project/* $(FUZZ_BUILD)/corpus/project/
	cp samples/projects/*.7cf $(FUZZ_BUILD)/corpus/project/ 2>/dev/null || true
	$(FUZZ_ENV) $(FUZZ_BUILD)/bin/quarn_load_fuzzer $(FUZZ_FLAGS) -dict=fuzz/quarn.dict $(FUZZ_BUILD)/corpus/quarn
	$(FUZZ_ENV) $(FUZZ_BUILD)/bin/project_load_fuzzer $(FUZZ_FLAGS) -dict=fuzz/project.dict \
		$(FUZZ_BUILD)/corpus/project

# Sources include downward through the layers only (the tests run it too).
check-layers:
	tools/check-layers

# The fuzz run comes after both test runs, kept short: half a minute for each target.
check: check-layers test test-sanitized
	$(MAKE) fuzz FUZZ_SECONDS=30

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
