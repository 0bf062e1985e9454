# SPDX-License-Identifier: GPL-3.0-or-later
# Gridwell: the everyday commands. Each one installs what is missing first.
#   make run    build and start the game
#   make test   build with AddressSanitizer and UBSan, run every test, and
#               each fuzz target for a few seconds
#   make bench  build optimised, run the benchmarks
#   make clean  remove every build
#   make install    build optimised and install, stripped, under PREFIX
#                   (/usr/local; DESTDIR is honoured)
#   make uninstall  remove what the last make install wrote
#   make package    build the Debian package build/package/gridwell_<version>_<arch>.deb
#   make screenshots  the AppStream screenshots and the README's picture
# Each target installs only the packages its purpose needs
# (tools/install-deps.sh play, test, bench, fuzz or package; hear for the
# screen-reader tool).

BUILD      := build
TEST_BUILD := build/asan
MODEL_BUILD:= build/model
BENCH_BUILD:= build/bench
JOBS       ?= $(shell nproc)
# $(call configure,FOLDER): cmake for the build folder FOLDER. A new folder
# is made for Ninja when it is installed (make test installs it), which
# builds the test build in about four fifths of the time make takes; a
# folder keeps the generator it was made with.
configure = cmake -S . -Wno-dev -B $(1) \
    $(if $(wildcard $(1)/CMakeCache.txt),,$(if $(shell command -v ninja),-G Ninja,-G "Unix Makefiles"))
# $(call compile,FOLDER[,--target NAMES]): builds FOLDER, or only NAMES.
compile = cmake --build $(1) -j $(JOBS) $(2) $(if $(wildcard $(1)/Makefile),-- --no-print-directory)

.PHONY: all deps-play deps-test deps-bench deps-fuzz deps-package build run test test-model \
        check-format check-licence check-commits bench clean format cards fuzz fuzz-build \
        fuzz-check install uninstall package screenshots

all: build

deps-play deps-test deps-bench deps-fuzz deps-package:
	@./tools/install-deps.sh $(@:deps-%=%)

# The build a player gets: optimised, no tests.
build: deps-play
	@$(call configure,$(BUILD)) -DCMAKE_BUILD_TYPE=Release -DGRIDWELL_TESTS=OFF >/dev/null
	@$(call compile,$(BUILD))

run: build
	./$(BUILD)/bin/quadix

# Stripped; the build folder keeps install_manifest.txt and the folders the
# install made, which is all that make uninstall removes.
PREFIX ?= /usr/local
install: build
	@./tools/prefix-install.sh install $(BUILD) $(PREFIX)

uninstall:
	@./tools/prefix-install.sh uninstall $(BUILD)

# The Debian package as a distribution builds it: packaging/debian with
# dpkg-buildpackage, in a build of its own with the distribution's flags, in
# build/package. Its time stamps are the last commit's unless
# SOURCE_DATE_EPOCH is set, so that clean clones give the same package.
package: deps-package
	@./tools/debian-package.sh $(BUILD)/package $(JOBS)
	@ls $(BUILD)/package/gridwell_*.deb

test: deps-test check-format check-licence check-commits test-model fuzz-check
	@$(call configure,$(TEST_BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDWELL_SANITIZE=ON \
	    -DGRIDWELL_TESTS=ON >/dev/null
	@$(call compile,$(TEST_BUILD))
	@cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

# The AppStream screenshots and the README's picture, taken by the window
# picture tool of the test build.
screenshots: deps-test
	@$(call configure,$(TEST_BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDWELL_SANITIZE=ON \
	    -DGRIDWELL_TESTS=ON >/dev/null
	@$(call compile,$(TEST_BUILD),--target appstream_screenshots)
	@mkdir -p docs && cp $(TEST_BUILD)/screenshots/finished.png docs/finished-game.png
	@ls $(TEST_BUILD)/screenshots/*.png docs/finished-game.png

# The model and the Qt-free services built with Qt out of reach, and their
# tests: a Qt include in the model fails here. Unoptimised and without
# sanitizers so that it stays quick; the exhaustive checks, which take most
# of the time, run once, in the sanitizer build.
MODEL_EXHAUSTIVE := Census\.|EveryHandAndStarter|ForEveryGameNumber|AfterAStopNothingChanges
test-model: deps-test
	@$(call configure,$(MODEL_BUILD)) --no-warn-unused-cli -DCMAKE_BUILD_TYPE=None \
	    -DGRIDWELL_GUI=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DGRIDWELL_TESTS=ON >/dev/null
	@$(call compile,$(MODEL_BUILD))
	@cd $(MODEL_BUILD) && ctest --output-on-failure -j $(JOBS) -E '$(MODEL_EXHAUSTIVE)'

# Every tracked source as .clang-format has it; `make format` mends.
check-format: deps-test
	@if git rev-parse --git-dir >/dev/null 2>&1; then \
	    git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror \
	    || { echo "Run 'make format' to apply .clang-format." >&2; exit 1; }; \
	else echo "Not a git checkout: formatting not checked."; fi

# Every tracked source opens with its SPDX licence line.
check-licence:
	@if git rev-parse --git-dir >/dev/null 2>&1; then ./tools/licence-lines.sh check; \
	else echo "Not a git checkout: licence lines not checked."; fi

# Commit subjects of at most 72 characters, the why in the body: checked for
# every commit since the habit began (older history keeps its long subjects).
COMMITS_CHECKED_SINCE := 9edf355
check-commits:
	@if git cat-file -e $(COMMITS_CHECKED_SINCE) 2>/dev/null; then \
	    long=$$(git log --format='%s' $(COMMITS_CHECKED_SINCE)..HEAD | awk 'length($$0) > 72'); \
	    if [ -n "$$long" ]; then \
	        echo "Commit subjects over 72 characters:" >&2; echo "$$long" >&2; exit 1; \
	    fi; \
	fi

bench: deps-bench
	@$(call configure,$(BENCH_BUILD)) -DCMAKE_BUILD_TYPE=Release -DGRIDWELL_TESTS=OFF \
	    -DGRIDWELL_BENCH=ON >/dev/null
	@$(call compile,$(BENCH_BUILD))
	@for b in $(BENCH_BUILD)/benchmarks/*; do [ -x "$$b" ] && "$$b" || exit 1; done

# The card artwork as the game ships it: every face and back on one sheet.
cards: deps-play
	@$(call configure,$(BUILD)) -DCMAKE_BUILD_TYPE=Release -DGRIDWELL_TESTS=OFF >/dev/null
	@$(call compile,$(BUILD),--target card_art)
	@echo "$(BUILD)/cards/contact-sheet.png"

# Coverage-guided fuzzing with libFuzzer, in a clang build of its own with
# the sanitizers (Qt is not needed). Each target in FUZZ_TARGETS is the
# program <folder>_fuzz with the dictionary <folder>/fuzz/<folder>.dict and
# the seeds in <folder>/fuzz/corpus. storage_fuzz reads random bytes as the
# preferences file, an edit of a profile file, the high-score file with the
# name a player types, the statistics file and the unfinished game's file.
# `make fuzz` runs each for FUZZ_SECONDS (120 by default), keeping what it
# finds in build/fuzz/corpus; `make test` runs each for FUZZ_CHECK_SECONDS on
# a corpus it throws away, so that a broken dictionary or a target that
# fails fails the test.
FUZZ_BUILD   := build/fuzz
FUZZ_TARGETS := storage
FUZZ_SECONDS ?= 120
FUZZ_CHECK_SECONDS ?= 5
fuzz-build: deps-fuzz
	@$(call configure,$(FUZZ_BUILD)) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DGRIDWELL_SANITIZE=ON -DGRIDWELL_TESTS=OFF -DGRIDWELL_FUZZ=ON -DGRIDWELL_GUI=OFF >/dev/null
	@$(call compile,$(FUZZ_BUILD),--target $(FUZZ_TARGETS:%=%_fuzz))

fuzz: fuzz-build
	@for t in $(FUZZ_TARGETS); do \
	    mkdir -p $(FUZZ_BUILD)/corpus/$$t && \
	    ./$(FUZZ_BUILD)/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -dict=$$t/fuzz/$$t.dict \
	        $(FUZZ_BUILD)/corpus/$$t $$t/fuzz/corpus || exit 1; \
	done

fuzz-check: fuzz-build
	@for t in $(FUZZ_TARGETS); do \
	    rm -rf $(FUZZ_BUILD)/check/$$t && mkdir -p $(FUZZ_BUILD)/check/$$t && \
	    ./$(FUZZ_BUILD)/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_CHECK_SECONDS) -seed=1 \
	        -dict=$$t/fuzz/$$t.dict $(FUZZ_BUILD)/check/$$t $$t/fuzz/corpus \
	        >$(FUZZ_BUILD)/check/$$t.log 2>&1 \
	    || { tail -n 30 $(FUZZ_BUILD)/check/$$t.log >&2; echo "$${t}_fuzz failed" >&2; exit 1; }; \
	done

format: deps-test
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
