#!/usr/bin/env bash
# Builds, tests and packages a release into dist/: the amd64 and arm64 .deb
# and .tar.gz, the Windows ZIP (program, page, user guide, licences), the
# page's site as a ZIP, and SHA256SUMS. Fails, naming it, when a package lacks a
# part. Needs what tools/install-deps.sh --all installs.
set -euo pipefail
cd "$(dirname "$0")/.."

version=$(sed -n 's/^project(quill2garmin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# Every time in the packages is the last commit's.
epoch_date=$(date -u -d @"$(git log -1 --format=%ct)" '+%Y-%m-%d %H:%M:%S UTC')
packages=(
  "quill2garmin_${version}_amd64.deb" "quill2garmin-${version}-linux-amd64.tar.gz"
  "quill2garmin_${version}_arm64.deb" "quill2garmin-${version}-linux-arm64.tar.gz"
  "quill2garmin-${version}-windows.zip" "quill2garmin-${version}-web.zip"
)
rm -rf dist
mkdir dist

echo "== Linux amd64: the Release build, its tests, its packages"
cmake --workflow --preset release-tests
(cd build-release-tests && rm -f ./*.deb ./*.tar.gz && cpack)
cp build-release-tests/quill2garmin_*_amd64.deb build-release-tests/quill2garmin-*-linux-amd64.tar.gz dist/

echo "== Linux arm64: cross-built, tested under qemu-user against the amd64 build"
cmake --workflow --preset arm64
(cd build-arm64 && rm -f ./*.deb ./*.tar.gz && cpack)
cp build-arm64/quill2garmin_*_arm64.deb build-arm64/quill2garmin-*-linux-arm64.tar.gz dist/

echo "== the page and its site: built, unit tests under node, both in headless Chromium"
cmake --workflow --preset web
Q2G_PROGRAM="$PWD/build-release-tests/quill2garmin" node --test web/test/page.test.mjs web/test/site.test.mjs
# The installable site where the web preset makes one; until then the single
# page alone. (Drop the fallback once every build has build-web/site/.)
if [[ -d build-web/site ]]; then
  page_folder=build-web/site
else
  page_folder=$(mktemp -d)
  cp build-web/quill2garmin.html "$page_folder/"
fi
(cd "$page_folder" && find . -type f -printf '%P\n' | LC_ALL=C sort |
   xargs cmake -E tar cf "$OLDPWD/dist/quill2garmin-${version}-web.zip" --format=zip --mtime="$epoch_date")

echo "== Windows: static Release build, tests under wine, the ZIP with the page"
export WINEDEBUG=-all
# As in CI: wine is brought up apart from the test runner's pipes.
wineserver -p >/dev/null 2>&1 </dev/null &
wineboot -i >/dev/null 2>&1 </dev/null
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
cmake --workflow --preset windows
(cd build-windows && rm -f ./*.zip && cpack)
cp build-windows/quill2garmin-*-windows.zip dist/

echo "== dist/: every part present, and the checksums"
tools/check-packages.py "${packages[@]/#/dist/}"
(cd dist && sha256sum "${packages[@]}" > SHA256SUMS)
ls -l dist
