# The two commands of the README: `make demo` and `make check`.
JOBS    ?= $(shell nproc)
BUILD   ?= build/default
SANITIZE_BUILD ?= build/sanitize
FUZZ_BUILD ?= build/fuzz
FUZZ_SECONDS ?= 35
FUZZ_MAX_LEN ?= 65536

.PHONY: all deps build demo check check-layers format-check test test-sanitized fuzz fuzz-build fuzz-regressions \
	fuzz-long bench format clean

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
# runs for FUZZ_SECONDS seconds on inputs of up to FUZZ_MAX_LEN bytes, enough for the deep-nesting and
# many-attribute seeds to grow past the readers' limits, from its seeds in fuzz/seeds/<name>/ and the
# sample files of its kind, with its dictionary fuzz/<name>.dict. The markup targets start from the sample
# markup cut into one seed per section instead: mutations of a whole 15 KB markup file run at half the
# speed, and the sections hold every kind of element the whole file does. Before that every input that once made a
# target fail, in fuzz/regressions/<target>/, is run through it once, without mutation.
# fuzz-long runs each target for FUZZ_LONG_SECONDS (an hour) on FUZZ_JOBS parallel workers (all cores);
# it is for use outside CI and keeps its corpus in $(FUZZ_BUILD)/long/ from one run to the next.
FUZZ_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
FUZZ_FLAGS = -max_len=$(FUZZ_MAX_LEN) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
FUZZ_LONG_SECONDS ?= 3600
FUZZ_JOBS ?= $(shell nproc)
# name:target pairs; the name gives the seeds, the dictionary and the corpus folder.
FUZZERS = description:description_file_fuzzer chip:chip_file_fuzzer quarn:quarn_load_fuzzer \
	ether:ether_markup_fuzzer project:project_load_fuzzer roundtrip:project_roundtrip_fuzzer \
	host:host_question_fuzzer pages:page_driver_fuzzer
FUZZ_SAMPLES_description = samples/root/plugins/*.xml
FUZZ_SAMPLES_chip = samples/cfg/Ferro/CycloneV/CycloneVChips.xml
FUZZ_SAMPLES_project = samples/projects/*.7cf
# The round trip starts from the project target's seeds too.
FUZZ_SAMPLES_roundtrip = samples/projects/*.7cf fuzz/seeds/project/*
FUZZ_SAMPLES_host =

fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKS7_FUZZ=ON -DKS7_BUILD_TESTS=OFF -DKS7_WERROR=ON \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target ks7_fuzzers

# Every input that once made a target fail runs through it again.
fuzz-regressions: fuzz-build
	@set -e; for pair in $(FUZZERS); do target=$${pair#*:}; folder=fuzz/regressions/$${target%_fuzzer}; \
		if [ -n "$$(ls -A $$folder 2>/dev/null)" ]; then \
			echo "== $$target: regression inputs of $$folder"; \
			$(FUZZ_ENV) $(FUZZ_BUILD)/bin/$$target -runs=1 $$folder/*; \
		fi; done

fuzz: fuzz-regressions
	@set -e; for pair in $(FUZZERS); do name=$${pair%%:*}; target=$${pair#*:}; corpus=$(FUZZ_BUILD)/corpus/$$name; \
		rm -rf $$corpus; mkdir -p $$corpus; cp fuzz/seeds/$$name/* $$corpus/; \
		case $$name in \
		description) cp $(FUZZ_SAMPLES_description) $$corpus/;; chip) cp $(FUZZ_SAMPLES_chip) $$corpus/;; \
		project) cp $(FUZZ_SAMPLES_project) $$corpus/;; roundtrip) cp $(FUZZ_SAMPLES_roundtrip) $$corpus/;; esac; \
		echo "== $$target for $(FUZZ_SECONDS) s"; \
		$(FUZZ_ENV) $(FUZZ_BUILD)/bin/$$target $(FUZZ_FLAGS) -max_total_time=$(FUZZ_SECONDS) \
			-artifact_prefix=$(FUZZ_BUILD)/$$target- -dict=fuzz/$$name.dict $$corpus; done

fuzz-long: fuzz-regressions
	@set -e; for pair in $(FUZZERS); do name=$${pair%%:*}; target=$${pair#*:}; corpus=$(FUZZ_BUILD)/long/$$name; \
		mkdir -p $$corpus $(FUZZ_BUILD)/long/logs/$$name; cp -n fuzz/seeds/$$name/* $$corpus/; \
		case $$name in \
		description) cp -n $(FUZZ_SAMPLES_description) $$corpus/;; chip) cp -n $(FUZZ_SAMPLES_chip) $$corpus/;; \
		project) cp -n $(FUZZ_SAMPLES_project) $$corpus/;; roundtrip) cp -n $(FUZZ_SAMPLES_roundtrip) $$corpus/;; esac; \
		echo "== $$target for $(FUZZ_LONG_SECONDS) s on $(FUZZ_JOBS) workers"; \
		(cd $(FUZZ_BUILD)/long/logs/$$name && $(FUZZ_ENV) $(CURDIR)/$(FUZZ_BUILD)/bin/$$target $(FUZZ_FLAGS) \
			-max_total_time=$(FUZZ_LONG_SECONDS) -jobs=$(FUZZ_JOBS) -workers=$(FUZZ_JOBS) \
			-artifact_prefix=$(CURDIR)/$(FUZZ_BUILD)/$$target- -dict=$(CURDIR)/fuzz/$$name.dict \
			$(CURDIR)/$$corpus); done

# The benchmarks, in the normal build; not part of `make check`. The long session runs LONG_SESSION_CYCLES
# cycles (1000) and fails when the memory it holds grows.
LONG_SESSION_CYCLES ?= 1000
bench: build
	cmake --build $(BUILD) -j$(JOBS) --target ks7_bench
	$(BUILD)/bin/ks7_bench_table
	$(BUILD)/bin/long_session_bench $(LONG_SESSION_CYCLES)

# Sources include downward through the layers only (the tests run it too).
check-layers:
	tools/check-layers

# The sources' formatting and the layers are checked first, before anything is built; the fuzz run comes
# after both test runs: FUZZ_SECONDS (35) for each of the eight targets.
check: format-check check-layers
	$(MAKE) test
	$(MAKE) test-sanitized
	$(MAKE) fuzz

# The tracked sources as the repository's .clang-format has them: fails, naming each place, on a file that
# `make format` would change.
format-check: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

format:
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

clean:
	rm -rf build
