#!/usr/bin/env bash
# Installs what the build needs (only when something is missing) and builds into $VRIM_BUILD_DIR
# (build/ unless set), configured with $VRIM_CMAKE_ARGS.
# Usage: scripts/setup.sh [cmake --build arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
# Each stage says how long it took (CI's log keeps the figures).
stage_start=$SECONDS
stage_done() {
  echo "== stage $1: $((SECONDS - stage_start)) s"
  stage_start=$SECONDS
}

mapfile -t wanted < <(grep -v '^\s*#' scripts/packages.txt | sed '/^\s*$/d')
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# A comma-decimal locale lets the tests prove that files never follow the user's number format.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  if [ "$(id -u)" -eq 0 ] && [ -f /usr/share/i18n/locales/de_DE ]; then
    localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
  fi
fi
stage_done install

BUILD_DIR=${VRIM_BUILD_DIR:-build}
GEN_ARGS=()
[ -f "$BUILD_DIR/CMakeCache.txt" ] || GEN_ARGS=(-G Ninja)
cmake -S . -B "$BUILD_DIR" "${GEN_ARGS[@]}" ${VRIM_CMAKE_ARGS:-}
stage_done configure
cmake --build "$BUILD_DIR" "$@"
stage_done build
