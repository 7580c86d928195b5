#!/usr/bin/env bash
# Kavrine's commands:
#   ./kv.sh run [FILE]   install what is missing, build optimised, start the program
#   ./kv.sh test         install what is missing, build with sanitizers, run every test headless
#   ./kv.sh bench        build and run the benchmarks
#   ./kv.sh fuzz [SECONDS] build the fuzz targets with clang and libFuzzer, fuzz each for SECONDS
#                        (180; 0 only builds them)
#   ./kv.sh walk [SEEDS] [LENGTH] build the tests optimised and run the twin walk over seeds 1 to
#                        SEEDS (100) of every window and path, LENGTH (30) actions a walk, and
#                        the fixed walks (those too slow for the sanitizer build too)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"

packages=(
  cmake ninja-build g++ lld ccache pkg-config poppler-utils fonts-dejavu-core
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libqhull-dev
  ghostscript libxml2-utils librsvg2-bin
  texlive-pictures texlive-latex-base texlive-latex-extra
  imagemagick
  emf2svg
)

missing_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

install_missing() {
  local missing
  missing="$(missing_packages)"
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "kv.sh: these packages are missing: $missing" >&2
    echo "kv.sh: install them with: sudo apt-get install $missing" >&2
    exit 1
  fi
  echo "kv.sh: installing $missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq --no-install-recommends $missing
}

jobs() { nproc 2>/dev/null || echo 2; }

configure_and_build() {
  local dir="$1"; shift
  # The compiler cache hashes paths below the root as relative ones, so another checkout of the
  # same sources (a CI clone, say) reuses what this one compiled.
  export CCACHE_BASEDIR="$root"
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(jobs)"
}

command="${1:-}"
case "$command" in
  run)
    shift
    # Said before anything is installed or built, which takes minutes.
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "kv.sh: there is no display to show the program on." >&2
      echo "kv.sh: from a desktop, run it in a terminal of the desktop session; over SSH, connect with ssh -X." >&2
      echo "kv.sh: without any desktop, serve the window over VNC: QT_QPA_PLATFORM=vnc ./kv.sh run ${*:-}" >&2
      echo "kv.sh: and connect a VNC viewer to port 5900 of this machine." >&2
      exit 1
    fi
    install_missing
    configure_and_build build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_TESTS=OFF
    exec build/release/app/kavrine "$@"
    ;;
  test)
    install_missing
    configure_and_build build/test -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_TESTS=ON
    export QT_QPA_PLATFORM=offscreen
    # Leaks are reported, except memory the system libraries keep until the process ends.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    cd build/test
    ctest --output-on-failure -j "$(jobs)" --timeout 600
    ;;
  fuzz)
    seconds="${2:-180}"
    # clang and its runtime libraries (libFuzzer comes with libclang-rt-14-dev on Debian 12).
    packages+=(clang libclang-rt-14-dev)
    install_missing
    CC=clang CXX=clang++ configure_and_build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_TESTS=OFF -DKV_FUZZ=ON
    # 0 seconds: only built (libFuzzer would take 0 for no limit at all).
    [ "$seconds" = 0 ] && exit 0
    export QT_QPA_PLATFORM=offscreen
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    # Each target grows its own working corpus in build/fuzz/corpus/NAME from the committed one; an
    # input that ends the run is left in build/fuzz/findings/NAME. One process at a time.
    for program in build/fuzz/fuzz/*_fuzz; do
      name="$(basename "$program" _fuzz)"
      work="build/fuzz/corpus/$name"
      findings="build/fuzz/findings/$name"
      mkdir -p "$work" "$findings"
      inputs=("fuzz/corpus/$name/seeds")
      [ -d "fuzz/corpus/$name/found" ] && inputs+=("fuzz/corpus/$name/found")
      echo "kv.sh: fuzzing $name for $seconds s"
      "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -artifact_prefix="$findings/" \
        "$work" "${inputs[@]}" || echo "kv.sh: $name stopped on a finding (see $findings)"
    done
    ;;
  walk)
    seeds="${2:-100}"
    length="${3:-30}"
    install_missing
    # Optimised and without sanitizers: a walk takes a tenth of what it takes in the
    # test build. A fault it finds shrinks to a fixed walk as tests/plane/twin_walk_test.cpp says.
    export CCACHE_BASEDIR="$root"
    cmake -S . -B build/walk -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=ON >/dev/null
    cmake --build build/walk -j "$(jobs)" --target plane_tests
    QT_QPA_PLATFORM=offscreen TWIN_WALK_SEEDS="$seeds" TWIN_WALK_LENGTH="$length" TWIN_WALK_SUMMARY="${TWIN_WALK_SUMMARY:-0}" \
      build/walk/tests/plane_tests --gtest_filter='TwinWalk.MoreSeedsFromTheEnvironment:Fixed/TwinWalkFixed.*'
    ;;
  bench)
    install_missing
    configure_and_build build/bench -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCHMARKS=ON
    for b in build/bench/benchmarks/*_bench; do [ -x "$b" ] && "$b"; done
    ;;
  *)
    echo "usage: ./kv.sh run [FILE] | ./kv.sh test | ./kv.sh bench | ./kv.sh fuzz [SECONDS] | ./kv.sh walk [SEEDS] [LENGTH]" >&2
    exit 2
    ;;
esac
