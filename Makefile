# Set-up and daily commands. See README.md.
PACKAGES := cmake ninja-build g++ qt6-base-dev qt6-serialport-dev qt6-pdf-dev \
            libqt6pdfwidgets6 qt6-qpa-plugins fonts-dejavu-core libgtest-dev \
            libgl1-mesa-dev ccache clang-format
BENCH_PACKAGES := xvfb xdotool time
WALK_PACKAGES := xvfb xdotool
FUZZ_PACKAGES := clang libclang-rt-14-dev
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)
LAUNCHER := $(shell command -v ccache >/dev/null 2>&1 && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

define install_missing
	@missing=""; for p in $(1); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; fi
endef

.PHONY: deps run build test format walk bench fuzz clean

deps:
	$(call install_missing,$(PACKAGES))

build: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTQ_TESTS=OFF $(LAUNCHER)
	cmake --build build/release -j $(JOBS)

run: build
	./build/release/tqtool

test: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTQ_SANITIZE=ON -DTQ_TESTS=ON $(LAUNCHER)
	cmake --build build/test -j $(JOBS)
	cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Applies .clang-format to every source below src/ and tests/ (the test
# command checks that none strays from it).
format: deps
	git ls-files -co --exclude-standard -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
	  | grep -v '^tests/style/fixture/' | xargs clang-format -i

# Every window of the hit check's table walked with the real pointer under Xvfb.
walk: deps
	$(call install_missing,$(WALK_PACKAGES))
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTQ_SANITIZE=ON -DTQ_TESTS=ON $(LAUNCHER)
	cmake --build build/test -j $(JOBS) --target test_hitcheck
	tests/walk/real_pointer_walk.sh

bench: build
	$(call install_missing,$(BENCH_PACKAGES))
	for b in bench/*.sh; do bash $$b; done

fuzz: deps
	$(call install_missing,$(FUZZ_PACKAGES))
	cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/fuzz -j $(JOBS)
	mkdir -p build/fuzz/corpus
	./build/fuzz/fuzz_module_file -max_total_time=$${FUZZ_SECONDS:-60} -max_len=65536 -dict=fuzz/dictionary.txt build/fuzz/corpus fuzz/corpus

clean:
	rm -rf build
