#!/usr/bin/env bash
# Tours the game at a screen size and tiles what it saw into one contact sheet, to look over beside the others.
#   tools/contact/sheet.sh [WxH] [LANGUAGE] [FOLDER]      e.g. tools/contact/sheet.sh 450x975 German
# Needs a release build. The pictures and the sheet go to FOLDER (build/contact/WxH-LANGUAGE unless given).
set -euo pipefail
cd "$(dirname "$0")/../.."
size=${1:-750x1624}
language=${2:-English}
folder=${3:-build/contact/$size-$language}
rm -rf "$folder"
mkdir -p "$folder"
# The software renderer takes every core it finds unless told.
LP_NUM_THREADS=${LP_NUM_THREADS:-3} build/release/preview tour "$folder/shots" --size "$size" --language "$language" \
    2>"$folder/log.txt"
montage -label '%t' "$folder/shots/*.png[300x]" -geometry 300x+8+8 -tile 8x -background '#25304A' -fill white \
    -font /usr/share/fonts/opentype/mplus/Mplus2-Medium.otf -pointsize 16 "$folder/sheet.png"
echo "$folder/sheet.png"
