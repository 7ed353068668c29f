# Two commands from a fresh Debian machine:
#   make run    install what is missing, build the game, its tools and the
#               sample world (not the tests), start the game
#   make test   the same set-up, then build and run every test, headless,
#               under ASan and UBSan
# and: make build (only build what `make run` needs), make bench
# (benchmarks, optimised build), make fuzz (the fuzz targets with clang and
# libFuzzer, each run FUZZ_SECONDS on its corpus; see tests/fuzz/README.md),
# make soak (SOAK_FRAMES of random play, a million by default, under the
# sanitizers; SOAK_SEED picks the run).

JOBS ?= $(shell nproc)
RUN_DIR   := build/run
TEST_DIR  := build/test
GAME_DIR  := $(CURDIR)/build/game

.PHONY: deps build run test bench fuzz soak clean

# Each target installs the Debian packages it needs (tools/install-deps).
deps:
	@tools/install-deps

build: deps
	cmake -S . -B $(RUN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_GAME_DIR=$(GAME_DIR) -DQV_TESTS=OFF
	cmake --build $(RUN_DIR) -j $(JOBS)

run: build
	cd $(GAME_DIR) && ./quorvane

test:
	@tools/install-deps test
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DQV_SANITIZE=ON -DQV_TESTS=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	ctest --test-dir $(TEST_DIR) -j $(JOBS) --output-on-failure

SOAK_FRAMES ?= 1000000
SOAK_SEED   ?= 2024

soak:
	@tools/install-deps test
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DQV_SANITIZE=ON -DQV_TESTS=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	QV_SOAK_FRAMES=$(SOAK_FRAMES) QV_SOAK_SEED=$(SOAK_SEED) \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
	  $(TEST_DIR)/tests/quorvane_tests --gtest_filter='Soak.*'

bench: build
	@tools/install-deps bench
	cmake -S . -B $(RUN_DIR)
	cmake --build $(RUN_DIR) -j $(JOBS) --target quorvane_bench
	$(RUN_DIR)/tests/quorvane_bench

FUZZ_DIR     := build/fuzz
FUZZ_SECONDS ?= 20
FUZZ_TARGETS ?= $(patsubst tests/fuzz/%_fuzz.cpp,%,$(wildcard tests/fuzz/*_fuzz.cpp))

fuzz: build
	@tools/install-deps fuzz
	tools/fuzz-build $(GAME_DIR) $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  tools/fuzz-run $$t $(FUZZ_SECONDS) || exit 1; \
	done

clean:
	rm -rf build
