#!/bin/sh
# Pictures of almanor-web for the documentation, taken with headless Chromium
# from a server on the sample data:
#   docs/screenshots/web-home-phone.png      the home page, 390 pixels wide
#   docs/screenshots/web-person-phone.png    a person, 390 pixels wide
#   docs/screenshots/web-home-desktop.png    the home page, 1280 pixels wide
#   docs/screenshots/web-person-desktop.png  a person, 1280 pixels wide
#
# Usage: scripts/web-screenshots.sh [BUILD_DIR]     (default: build)
# Needs chromium (scripts/deps.sh installs it).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=$root/docs/screenshots

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j2 --target almanor-web

# A data folder of its own with the sample data, so nothing of sample/ is touched.
work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill -INT "$server" 2>/dev/null && wait "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/data"
cp "$root/sample/csr230.dat" "$root/sample/svet230.dat" "$work/data/"
cp -r "$root/sample/Pictures" "$work/data/"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$build/web/almanor-web" --folder "$work/data" --listen "127.0.0.1:$port" >"$work/server.log" 2>&1 &
server=$!
for _ in 1 2 3 4 5 6 7 8 9 10; do
  grep -q "Almanor na webu" "$work/server.log" && break
  sleep 0.5
done

shot() { # FILE WIDTH,HEIGHT PATH
  chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --hide-scrollbars --user-data-dir="$work/profile" \
    --window-size="$2" --screenshot="$out/$1" "http://127.0.0.1:$port$3" >/dev/null 2>&1
  echo "$out/$1"
}
person=/csr/osoba/%C4%8Capek%20Karel/9.1.1890
shot web-home-phone.png 390,844 /
shot web-person-phone.png 390,844 "$person"
shot web-home-desktop.png 1280,800 /
shot web-person-desktop.png 1280,800 "$person"
