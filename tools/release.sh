#!/usr/bin/env bash
# Builds, tests and packages a release into dist/: the amd64 and arm64 .deb
# and .tar.gz (program, manual page, user guide, page), the Windows ZIP
# (program, page, user guide, licences), the page's site as a ZIP, the page
# alone, and SHA256SUMS. Fails, naming it, when a package lacks a part.
# Needs what tools/install-deps.sh --all installs, and checks first that it is there.
#   tools/release.sh                 build and test every program and the page, then package
#   tools/release.sh --package-only  package the builds already made (CI does, after its tests)
#   tools/release.sh --untested      build the same without their tests, then package: CI's
#                                    second build, whose dist/ must be the same bytes
# Every package is the same bytes from any folder, umask, time zone and locale.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case $mode in
  "" | --package-only | --untested) ;;
  *) echo "usage: $0 [--package-only | --untested]" >&2; exit 2 ;;
esac

# Before anything is built, every Debian and npm package the release uses
# (emscripten, Chromium, wine, mingw-w64, the arm64 cross compiler,
# qemu-user, the page tests' npm packages and the rest; without the tests,
# only what builds and packages): a missing one stops it here, named, rather
# than minutes into the builds.
needs=--release
[[ $mode == "" ]] || needs=--release-builds
if ! tools/install-deps.sh "$needs" --check; then
  echo "tools/release.sh built nothing: tools/install-deps.sh --all installs what a release needs" >&2
  exit 1
fi

version=$(sed -n 's/^project(quill2garmin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# Every time in the packages is the last commit's.
epoch=$(git log -1 --format=%ct)
packages=(
  "quill2garmin_${version}_amd64.deb" "quill2garmin-${version}-linux-amd64.tar.gz"
  "quill2garmin_${version}_arm64.deb" "quill2garmin-${version}-linux-arm64.tar.gz"
  "quill2garmin-${version}-windows.zip" "quill2garmin-${version}-web.zip" quill2garmin.html
)

# Each step says how long it took, and the end sums them up.
timings=()
step_name=
step() {
  if [[ -n $step_name ]]; then timings+=("$(printf '%5d s  %s' $((SECONDS - step_began)) "$step_name")"); fi
  step_name=$1
  step_began=$SECONDS
  [[ -z $step_name ]] || echo "== $step_name"
}

# A build without its tests, from the same preset: the same program.
build_untested() {
  cmake --preset "$1" -DQ2G_TESTS=OFF --no-warn-unused-cli >/dev/null
  cmake --build --preset "$1"
}

if [[ $mode == "" ]]; then
  step "Linux amd64: the Release build and its tests"
  cmake --workflow --preset release-tests

  step "Linux arm64: cross-built, tested under qemu-user against the amd64 build"
  cmake --workflow --preset arm64

  # Before the packages: every one of them carries the page.
  step "the page and its site: built, unit tests under node, both in headless Chromium"
  cmake --workflow --preset web
  Q2G_PROGRAM="$PWD/build-release-tests/quill2garmin" node --test web/test/page.test.mjs web/test/site.test.mjs \
    web/test/long-text.test.mjs web/test/page-languages.browser.mjs

  step "Windows: static Release build and its tests under wine, one wine server for all of them"
  export WINEDEBUG=-all
  # A wine prefix of this build's own: the server of a prefix that another
  # build shares could be stopped under these tests, or stop with them.
  export WINEPREFIX="$PWD/build-windows-wine"
  mkdir -p "$WINEPREFIX"
  # The server is brought up apart from the test runner's pipes (one started
  # by the first test would hold that test's output open, and ctest would
  # wait on it) and kept up for every test, so that each wine process starts
  # in a fraction of a second. Wine starts no second server for a prefix
  # whose server is up: the tests, which inherit WINEPREFIX, run in this one.
  wineserver -f -p >/dev/null 2>&1 </dev/null &
  server=$!
  # At the end, the server stops this prefix's wine processes (its services
  # outlive the tests), then itself.
  trap 'wineserver -k >/dev/null 2>&1 || kill "$server" 2>/dev/null || true' EXIT
  wineboot -i >/dev/null 2>&1 </dev/null
  cmake --workflow --preset windows
  if ! kill -0 "$server" 2>/dev/null; then
    echo "the wine server started for the Windows tests is gone: they did not all run in it" >&2
    exit 1
  fi
elif [[ $mode == --untested ]]; then
  step "the programs and the page, built without their tests"
  for preset in release-tests arm64 web windows; do
    build_untested "$preset"
  done
fi

step "the packages, into dist/"
# The last commit's time, even for a build folder configured before it.
export SOURCE_DATE_EPOCH=$epoch
rm -rf dist
mkdir dist
for build in build-release-tests build-arm64 build-windows; do
  (cd "$build" && rm -f ./*.deb ./*.tar.gz ./*.zip && cpack >/dev/null)
done
cp build-release-tests/quill2garmin_*_amd64.deb build-release-tests/quill2garmin-*-linux-amd64.tar.gz \
   build-arm64/quill2garmin_*_arm64.deb build-arm64/quill2garmin-*-linux-arm64.tar.gz \
   build-windows/quill2garmin-*-windows.zip build-web/quill2garmin.html dist/
# The site as built, with our licence and the notices of the runtime, which
# the page's footer links.
python3 packaging/zip.py --epoch "$epoch" "dist/quill2garmin-${version}-web.zip" build-web/site
tools/check-packages.py "${packages[@]/#/dist/}"
(cd dist && sha256sum "${packages[@]}" > SHA256SUMS)
chmod 0644 dist/*  # for whoever serves them, whatever the umask
step ""

ls -l dist
echo "== time by step"
printf '%s\n' "${timings[@]}"
