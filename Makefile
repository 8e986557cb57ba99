# Thin wrappers over CMake and CTest. `make run` and `make test` install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
STARTUP_BUILD ?= build-bench-startup
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: all deps build run test test-asan bench bench-startup sync-soak sync-soak-syncthing fuzz fuzz-csv fuzz-protected fuzz-merge fuzz-conflict-copy install package\
	clean format

all: build

deps:
	scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	scripts/run-tresmora $(BUILD)/tresmora

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-asan

# The store's tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRESMORA_SANITIZE=ON \
		-DTRESMORA_STORE_ONLY=ON $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRESMORA_BENCH=ON \
		-DTRESMORA_STORE_ONLY=ON -DTRESMORA_TESTS=OFF $(CMAKE_ARGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	$(BENCH_BUILD)/bench/bench_store
	$(MAKE) bench-startup
	$(STARTUP_BUILD)/bench/handlers/bench_handlers

# The whole program and a bare Qt program beside it, both Release, timed from exec to their first
# window on a virtual display (RUNS=15 by default).
bench-startup: deps
	cmake -S . -B $(STARTUP_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRESMORA_BENCH=ON \
		-DTRESMORA_TESTS=OFF $(CMAKE_ARGS)
	cmake --build $(STARTUP_BUILD) -j $(JOBS) --target tresmora startup_bare startup_watch \
		make_entry_file make_capacity_file \
		bench_handlers
	bench/startup/run.sh $(STARTUP_BUILD)

# After a lock: how many of the capacity file's passwords, and whether a protected file's key, the
# running program still holds in its memory (read through /proc/PID/mem, so as root).
bench-lock-memory: deps
	cmake -S . -B $(STARTUP_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRESMORA_BENCH=ON \
		-DTRESMORA_TESTS=OFF $(CMAKE_ARGS)
	cmake --build $(STARTUP_BUILD) -j $(JOBS) --target tresmora lock_memory_data \
		make_entry_file make_capacity_file
	bench/lock-memory/run.sh $(STARTUP_BUILD)

# Two data folders kept alike by a copy loop standing in for a sync tool, each changed by a driver
# through the record-file code, for SECONDS_TO_RUN (180 by default); then no change may be lost.
sync-soak: deps
	cmake -S . -B $(STARTUP_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRESMORA_BENCH=ON \
		-DTRESMORA_TESTS=OFF $(CMAKE_ARGS)
	cmake --build $(STARTUP_BUILD) -j $(JOBS) --target sync_soak
	bench/sync-soak/run.sh $(STARTUP_BUILD)

# The same drivers with two real Syncthing instances on loopback in place of the copy loop, the
# files protected, for SECONDS_TO_RUN (600 by default); Syncthing is installed for this only.
sync-soak-syncthing: deps
	scripts/install-deps --soak
	cmake -S . -B $(STARTUP_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRESMORA_BENCH=ON \
		-DTRESMORA_TESTS=OFF $(CMAKE_ARGS)
	cmake --build $(STARTUP_BUILD) -j $(JOBS) --target sync_soak
	bench/sync-soak/run-syncthing.sh $(STARTUP_BUILD)

# Files past the tables' capacities are run once; the timed fuzzing starts from the small seeds.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DTRESMORA_FUZZ=ON -DTRESMORA_STORE_ONLY=ON -DTRESMORA_TESTS=OFF $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	mkdir -p $(FUZZ_BUILD)/corpus
	$(FUZZ_BUILD)/fuzz/fuzz_record_file $(FUZZ_BUILD)/fuzz/capacity-seeds/*
	$(FUZZ_BUILD)/fuzz/fuzz_record_file -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZ_BUILD)/ \
		$(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/fuzz/seeds
	$(MAKE) fuzz-csv fuzz-protected fuzz-merge fuzz-conflict-copy

# The CSV import's target, started from the tests' CSV fixtures.
fuzz-csv:
	mkdir -p $(FUZZ_BUILD)/csv-corpus
	$(FUZZ_BUILD)/fuzz/fuzz_csv_import -max_total_time=$(FUZZ_SECONDS) -dict=fuzz/csv.dict \
		-artifact_prefix=$(FUZZ_BUILD)/csv- $(FUZZ_BUILD)/csv-corpus tests/fixtures/csv tests/fixtures/csv/programs

# The protected container's reader, started from files sealed under the targets' one key.
fuzz-protected:
	mkdir -p $(FUZZ_BUILD)/protected-corpus
	$(FUZZ_BUILD)/fuzz/fuzz_protected_file -max_total_time=$(FUZZ_SECONDS) \
		-artifact_prefix=$(FUZZ_BUILD)/protected- $(FUZZ_BUILD)/protected-corpus \
		$(FUZZ_BUILD)/fuzz/protected-seeds

# The three-way merge: three record files in one input, its invariants checked.
fuzz-merge:
	mkdir -p $(FUZZ_BUILD)/merge-corpus
	$(FUZZ_BUILD)/fuzz/fuzz_merge -max_total_time=$(FUZZ_SECONDS) \
		-artifact_prefix=$(FUZZ_BUILD)/merge- $(FUZZ_BUILD)/merge-corpus \
		$(FUZZ_BUILD)/fuzz/merge-seeds $(FUZZ_BUILD)/fuzz/seeds

# A conflict copy read beside Info.trm and merged into the tables shown.
fuzz-conflict-copy:
	mkdir -p $(FUZZ_BUILD)/conflict-corpus
	$(FUZZ_BUILD)/fuzz/fuzz_conflict_copy -max_total_time=$(FUZZ_SECONDS) \
		-artifact_prefix=$(FUZZ_BUILD)/conflict- $(FUZZ_BUILD)/conflict-corpus \
		$(FUZZ_BUILD)/fuzz/protected-seeds $(FUZZ_BUILD)/fuzz/seeds

install: build
	cmake --install $(BUILD)

# The Debian package $(BUILD)/tresmora_<version>_<arch>.deb, installing under /usr.
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(STARTUP_BUILD)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
