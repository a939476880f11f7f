#!/usr/bin/env bash
# Installs every Debian package the project builds, runs and tests with. Idempotent: when all are present it
# only checks and returns.
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libfbclient2 firebird3.0-server-core firebird-dev firebird3.0-utils
  fonts-ipafont-gothic fonts-ipafont-mincho
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
