#!/usr/bin/env bash
# Makes the pictures of the user guide (docs/images/*.png) from the running program: builds the
# main window's test program in the Debug folder of ./test (build/ unless VRIM_BUILD_DIR names
# another) and runs its guide pictures test offscreen, which opens every window that the guide's
# picture list names through the main window and grabs it into docs/images.
# Usage: scripts/make_guide_pictures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build="${VRIM_BUILD_DIR:-build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "No configured build in $build/: run ./test once first." >&2
  exit 1
fi
cmake --build "$build" --target test_app
mkdir -p docs/images
# The pictures listed in the guide are made afresh; one the guide no longer lists is removed.
rm -f docs/images/*.png
QT_QPA_PLATFORM=offscreen VRIM_GUIDE_PICTURES="$PWD/docs/images" \
  "$build/bin/test_app" --gtest_filter='GuidePictures.*'
ls docs/images
