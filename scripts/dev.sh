#!/usr/bin/env bash
# The project's two everyday commands:
#   scripts/dev.sh start   install what is missing, build, and start the application on the desktop's display
#   scripts/dev.sh test    install what is missing, build, and run every test
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KOBRANT_BUILD_DIR:-$here/build}"
jobs="${KOBRANT_JOBS:-$(nproc)}"

bash "$here/scripts/setup.sh"

export CCACHE_BASEDIR="$here"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_NOHASHDIR=1

configure_and_build() {
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOBRANT_LINE_TABLES=OFF
  fi
  cmake --build "$build" -j "$jobs" "$@"
}

case "${1:-}" in
  start)
    configure_and_build --target kobrant
    exec "$build/src/kobrant"
    ;;
  test)
    configure_and_build
    export QT_QPA_PLATFORM=offscreen
    cd "$build"
    ctest --output-on-failure -j "$jobs" --timeout 600
    ;;
  *)
    echo "usage: scripts/dev.sh start|test" >&2
    exit 2
    ;;
esac
