#!/bin/sh
# Shoots every screen the game builds (the screen tour of the test
# ScreenPicturesDrive, after a short career) and tiles the shots into one
# contact sheet. Needs a build in build/ (or BUILD=DIR).
#
#   tools/contact-sheet.sh [OUT.png]      default: build/contact-sheet.png
#
# The single shots stay in build/contact-sheet/. Nothing here is committed.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
out=${1:-$build/contact-sheet.png}
shots=$build/contact-sheet
rm -rf "$shots"
mkdir -p "$shots"
status=0
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TARVOLA_TOUR_SHOTS=$shots \
  "$build/tarvola-tests" --gtest_filter='ScreenPicturesDrive.*' >"$shots/tour.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  echo "contact-sheet: the screen tour reported faults (see $shots/tour.log); tiling what was shot" >&2
fi
# In the order of the game's screen ids.
python3 "$root/tools/contact_sheet.py" "$out" $(ls "$shots"/*.png | sort -V)
echo "$out"
