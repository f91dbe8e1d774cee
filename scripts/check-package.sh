#!/usr/bin/env bash
# Builds the Debian package in the build folder the tests use and checks it:
# the expected files are in it, the menu entries and the AppStream metainfo
# validate, lintian reports no errors.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}

(cd "$build" && rm -f almanor_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build"/almanor_*.deb)
echo "Package: $deb"

listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/almanor ./usr/bin/Hra ./usr/bin/almanor-db ./usr/bin/almanor-web \
         ./usr/share/almanor/csr230.dat ./usr/share/almanor/svet230.dat \
         ./usr/share/applications/almanor.desktop ./usr/share/applications/hra.desktop \
         ./usr/share/icons/hicolor/scalable/apps/almanor.svg ./usr/share/icons/hicolor/scalable/apps/almanor-hra.svg \
         ./usr/share/metainfo/cz.almanor.Almanor.metainfo.xml ./usr/share/metainfo/cz.almanor.Hra.metainfo.xml \
         ./usr/share/man/man1/almanor-db.1.gz ./usr/share/man/man1/almanor-web.1.gz \
         ./usr/lib/systemd/user/almanor-web.service ./usr/share/doc/almanor/copyright \
         ./usr/share/doc/almanor/examples/almanor-web.nginx; do
  grep -qxF "$f" <<<"$listing" || { echo "missing in the package: $f"; exit 1; }
done
grep -q '^./usr/share/almanor/Pictures/.*\.jpg$' <<<"$listing" || { echo "no sample photos in the package"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "Depends lacks the Qt libraries"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q qt6-translations-l10n || { echo "Depends lacks the toolkit's Czech texts"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q libqt6httpserver6 || { echo "Depends lacks Qt's HTTP server"; exit 1; }

desktop-file-validate packaging/almanor.desktop packaging/hra.desktop
appstreamcli validate --no-net "$build"/packaging/cz.almanor.*.metainfo.xml

if lintian --tag-display-limit 0 "$deb" 2>&1 | grep '^E: '; then
  echo "lintian reports errors"
  exit 1
fi
echo "Package checks passed."
