# Thin wrapper over CMake: installs what the build needs, configures, builds, runs.
# `make run` starts the program, `make test` runs the whole suite.

# The makes that CMake runs below this one would name every directory they enter.
MAKEFLAGS += --no-print-directory

PACKAGES := cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev libgl-dev qt6-qpa-plugins fonts-dejavu-core desktop-file-utils appstream \
            help2man man-db nlohmann-json3-dev libpugixml-dev
JOBS     ?= $(shell nproc)
# CI builds with warnings as errors (the "ci" preset: the default one with -Werror).
PRESET   ?= $(if $(CI),ci,default)
SUDO     := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: all deps configure build run test sanitize-test fuzz monkey bench package package-lint startup-figures \
        cli-startup-figures format format-check tidy clean

all: build

# Installs only the Debian packages that are missing, and says which.
deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

# Builds only the window program and the libraries it links, not the tests.
run: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target resonara
	./build/bin/resonara

test: build
	ctest --preset $(PRESET) -j $(JOBS)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize-test: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# The monkey test of the windows at length: MONKEY_EVENTS random events (MONKEY_SEED picks the run).
monkey: build
	MONKEY_EVENTS=$(or $(MONKEY_EVENTS),100000) QT_QPA_PLATFORM=offscreen ./build/bin/ui_monkey_tests --gtest_filter='MonkeyTest.*'

# libFuzzer on the number texts, the command line and the driver database, FUZZ_SECONDS each (clang, build-fuzz/).
fuzz:
	./scripts/run-fuzzers.sh $(or $(FUZZ_SECONDS),60)

bench: build
	./build/bin/resonara-bench

# The Debian package build/resonara_2.0_amd64.deb (CPack; dpkg-shlibdeps finds
# the library dependencies, and CPack needs `file` to find the programs).
package: PACKAGES += dpkg-dev file
package: build
	cmake --build --preset default --target package

# lintian's verdict on that package; docs/DEVELOPING.md explains what it still says.
package-lint: PACKAGES += lintian
package-lint: package
	lintian build/resonara_2.0_amd64.deb

# Start-up time and peak memory of resonara against an empty dialog, RUNS starts each under Xvfb.
startup-figures: PACKAGES += xvfb
startup-figures: build
	./scripts/measure-startup.sh $(or $(RUNS),20)

# Start-up of resonara-cli --json against a one-line C++ program, RUNS starts each, and a sweep
# of 1000 designs as processes and as one --batch.
cli-startup-figures: build
	./bench/cli_startup/measure.sh $(or $(RUNS),2000)

# clang-format (.clang-format) over every C++ file git knows but the generated font table, which
# scripts/measure-surface-font.sh writes: `format` rewrites, `format-check` fails on a difference.
CXX_FILES = $(shell git ls-files '*.cpp' '*.h' ':!chart/svg_font_metrics_table.cpp')
format: PACKAGES += clang-format
format: deps
	clang-format -i $(CXX_FILES)
format-check: PACKAGES += clang-format
format-check: deps
	@echo "clang-format --dry-run --Werror on $(words $(CXX_FILES)) files"
	@clang-format --dry-run --Werror $(CXX_FILES)

# clang-tidy (.clang-tidy) over the sources the build compiles, fuzz targets aside; fails on any finding.
tidy: PACKAGES += clang-tidy
tidy: build
	run-clang-tidy -p build -j $(JOBS) -quiet '^$(CURDIR)/(engine|design_io|chart|chart_qt|cli|ui|tools|bench|tests)/'

clean:
	rm -rf build build-sanitize build-fuzz
