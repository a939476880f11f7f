#!/usr/bin/env bash
# The project's two everyday commands:
#   scripts/dev.sh start   install what is missing, build, and start the application on the desktop's display
#   scripts/dev.sh test    install what is missing, build, and run every test
# and the second test run of CI:
#   scripts/dev.sh test-sanitizers   the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer in a
#                                    build folder of their own (build-sanitize/, or KOBRANT_SANITIZE_BUILD_DIR)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KOBRANT_BUILD_DIR:-$here/build}"
jobs="${KOBRANT_JOBS:-$(nproc)}"

# start builds and runs the program only: it fetches nothing that only the tests use.
if [ "${1:-}" = "start" ]; then
  bash "$here/scripts/setup.sh"
else
  bash "$here/scripts/setup.sh" --tests
fi

export CCACHE_BASEDIR="$here"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_NOHASHDIR=1

# configure_and_build <build folder> [cmake options --] [build arguments]
configure_and_build() {
  local dir="$1"
  shift
  local options=(-DKOBRANT_TESTS=ON -DKOBRANT_BENCH=ON)
  if [ "${1:-}" = "--sanitize" ]; then
    options=(-DKOBRANT_TESTS=ON -DKOBRANT_SANITIZE=ON -DKOBRANT_BENCH=OFF)
    shift
  elif [ "${1:-}" = "--program" ]; then
    # The program alone: the test programs and benchmarks need libraries only setup.sh --tests installs.
    options=()
    [ -f "$dir/build.ninja" ] || options=(-DKOBRANT_TESTS=OFF -DKOBRANT_BENCH=OFF)
    shift
  fi
  # A build folder first made by start has no test programs: the tests' run turns them on.
  if [ ! -f "$dir/build.ninja" ] || grep -q '^KOBRANT_TESTS:BOOL=OFF' "$dir/CMakeCache.txt" 2>/dev/null; then
    cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOBRANT_LINE_TABLES=OFF "${options[@]}"
  fi
  cmake --build "$dir" -j "$jobs" "$@"
}

# The tests' temporary folders go to a memory file system where the machine has one with room: the database
# engine syncs every page it writes, and on a virtual machine's disk those syncs, not the tests, take most of the
# time. The folder is open to every account as /tmp is, since some tests run parts as an ordinary account.
# KOBRANT_TEST_TMPDIR names another parent folder; an empty value keeps TMPDIR as it is.
test_tmpdir() {
  local parent="${KOBRANT_TEST_TMPDIR-/dev/shm}"
  [ -n "$parent" ] && [ -d "$parent" ] && [ -w "$parent" ] || return 0
  local free_kb
  free_kb="$(df -Pk "$parent" 2>/dev/null | awk 'NR == 2 { print $4 }')"
  [ -n "$free_kb" ] && [ "$free_kb" -ge 2097152 ] || return 0
  tests_tmp="$(mktemp -d "$parent/kobrant-tests.XXXXXX")"
  chmod 1777 "$tests_tmp"
  trap 'rm -rf "$tests_tmp"' EXIT
  export TMPDIR="$tests_tmp"
}

# One test more than there are cores: a test waiting for the database engine's syncs or for a slow folder it
# simulates leaves its core to the next one (on two cores the sanitizer run takes a quarter less time).
run_tests() {
  export QT_QPA_PLATFORM=offscreen
  test_tmpdir
  cd "$1"
  ctest --output-on-failure -j "$((jobs + 1))" --timeout 600
}

case "${1:-}" in
  start)
    configure_and_build "$build" --program --target kobrant
    exec "$build/src/kobrant"
    ;;
  test)
    configure_and_build "$build"
    run_tests "$build"
    ;;
  test-sanitizers)
    sanitize_build="${KOBRANT_SANITIZE_BUILD_DIR:-$here/build-sanitize}"
    configure_and_build "$sanitize_build" --sanitize
    # Every finding ends the test that shows it. Leaks are not checked: the embedded database engine and the
    # system's font and locale libraries keep allocations for the life of the process by design, and a test ends
    # with them still held; what a leak check would add is a list of those. A report's allocation stacks keep 8
    # frames and freed memory waits in a 64 MB quarantine (30 frames and 256 MB by default): every test program
    # runs a sixth faster on two cores, and a use after free still names where the block was made and freed.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:check_initialization_order=1:strict_init_order=1:malloc_context_size=8:quarantine_size_mb=64}"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
    # The damaged-file test reads 600 damaged copies of a mix file under each of four seeds; here one seed's copies
    # walk the readers under the sanitizers, and the everyday run above reads all four. The other three took four
    # minutes of a two-core machine here and walk the same readers again.
    export GTEST_FILTER="${GTEST_FILTER:--FixedSeeds/MixFileDamage.*/1:FixedSeeds/MixFileDamage.*/2:FixedSeeds/MixFileDamage.*/3}"
    run_tests "$sanitize_build"
    ;;
  *)
    echo "usage: scripts/dev.sh start|test|test-sanitizers" >&2
    exit 2
    ;;
esac
