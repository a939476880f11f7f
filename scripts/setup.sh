#!/usr/bin/env bash
# Installs every Debian package the project builds and runs with:
#   scripts/setup.sh           what the program needs to be built and started
#   scripts/setup.sh --tests   that, and what only the tests and benchmarks use: their libraries and tools, and the
#                              Firebird server the test suite starts on the loopback (unpacked, never installed)
# Idempotent: when all is present it only checks and returns.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tests=0
if [ "${1:-}" = "--tests" ]; then tests=1; fi

packages=(
  cmake ninja-build ccache g++ lld pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-translations-l10n libgl-dev libfontconfig-dev
  libfbclient2 firebird3.0-server-core firebird-dev firebird3.0-utils
  fonts-ipafont-gothic fonts-ipafont-mincho
)
if [ "$tests" -eq 1 ]; then
  packages+=(
    # Not drawn with: the fonts every desktop with a printer set-up has, so that the tests meet the fonts a
    # laboratory's PC offers beside the ones the program draws with.
    fonts-urw-base35
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    xvfb xauth poppler-utils
  )
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The test suite runs the databases' round trips against a Firebird server of its own (its own port on 127.0.0.1,
# configuration and account). Installing firebird3.0-server would set up and start a system service, so its
# package is only unpacked into .cache/ of the project, of the same version as the installed engine: nothing
# outside the project changes.
server="$here/.cache/firebird3.0-server"
if [ "$tests" -eq 1 ] && [ ! -x "$server/usr/sbin/firebird" ]; then
  version="$(dpkg-query -W -f='${Version}' firebird3.0-server-core)"
  download="$(mktemp -d)"
  chmod 755 "$download" # apt's download user writes there
  if ! (cd "$download" && apt-get download -q "firebird3.0-server=$version" >/dev/null 2>&1); then
    $SUDO apt-get update -q
    (cd "$download" && apt-get download -q "firebird3.0-server=$version")
  fi
  mkdir -p "$server"
  dpkg-deb -x "$download"/firebird3.0-server_*.deb "$server"
  rm -rf "$download"
  echo "setup: unpacked firebird3.0-server $version into $server"
fi
