#!/bin/sh
# Pictures of almanor's windows for the documentation, taken under Xvfb:
#   docs/screenshots/program-start.png  the program itself, started on the sample data
#   docs/screenshots/splash.png         the splash window
#   docs/screenshots/main-person.png    a person with photo, bold text and links
#   docs/screenshots/main-world.png     the world database
#   docs/screenshots/magnifier.png      the magnifier
#   docs/screenshots/mosaic.png         the photo mosaic
#   docs/screenshots/result-panel.png   the result panel of a letter button
#   docs/screenshots/editor*.png        the record editor, its duplicate list, photo frame, a new person
#   docs/screenshots/duplicate.png      the duplicate question
#   docs/screenshots/timeline.png       the lifespan timeline
#   docs/screenshots/statistics.png     the statistics of a database
#   docs/screenshots/replace.png        the find-and-replace window
#   docs/screenshots/anniversaries.png  the anniversaries of a day with their print commands
#   docs/screenshots/print-preview.png  the print preview of a person
#
# Usage: scripts/screenshots.sh [BUILD_DIR]        (default: build)
# Needs xvfb-run and ImageMagick's import (Debian: xvfb, imagemagick) and
# the Arial-compatible fonts (fonts-liberation).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=$root/docs/screenshots

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j2 --target almanor almanor-screenshots
# Only the pictures this script takes; web-*.png come from scripts/web-screenshots.sh.
find "$out" -maxdepth 1 -name "*.png" ! -name "web-*.png" -delete 2>/dev/null || true

# A program folder of its own with the sample data, so nothing of sample/
# or of an installed program is touched.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program/data" "$work/home"
cp "$root/sample/csr230.dat" "$root/sample/svet230.dat" "$work/program/"
cp -r "$root/sample/Pictures" "$work/program/Pictures"
cp "$build/almanor/almanor" "$work/program/"
mkdir -p "$out"

# The windows, one by one, through the screenshot tool.
xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/tests/mainwindow/almanor-screenshots" "$work/program" "$out"

# The program itself: splash, then the main window in its normal size.
# No anniversaries window over it, normal window size.
mkdir -p "$work/home/.config"
printf '[NASTAV]\nPanel=False\nStartPanel=False\n' > "$work/home/.config/ALMANOR 230.ini"
cat > "$work/start.sh" <<EOS
#!/bin/sh
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
"$work/program/almanor" &
pid=\$!
sleep 7
import -window root "$work/root.png"
kill \$pid
EOS
chmod +x "$work/start.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/start.sh"
convert "$work/root.png" -trim +repage "$out/program-start.png"
echo "pictures in $out"
ls "$out"
