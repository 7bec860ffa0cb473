#!/usr/bin/env bash
# Installs the Debian and npm packages that building and testing need, when missing.
#   tools/install-deps.sh --program  the compiler and CMake: enough to build the program alone
#   tools/install-deps.sh            the Linux build and its tests
#   tools/install-deps.sh --all      also sanitizers, fuzzing, the Windows and 64-bit ARM builds,
#                                    packages, benchmarks, the web page and CI's checks
#   tools/install-deps.sh --web      the web page, its tests in Chromium and its benchmark
#   tools/install-deps.sh --release  what tools/release.sh uses: the Linux, page, Windows and
#                                    64-bit ARM builds, their tests and packages (part of --all)
#   tools/install-deps.sh --release-builds  the same builds and packages without their tests
#                                    (tools/release.sh --untested and --package-only)
# With --check after any of these, installs nothing: names each package missing, and
# fails when one is (tools/release.sh checks so before it builds anything).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

program=(g++ cmake make)
# man renders the manual page through groff (the install test); gpsbabel reads
# the converted example as Garmin's software does (the map symbols' test).
tests=(googletest python3 libxml2-utils time man-db groff-base strace gpsbabel)
# What tools/release.sh builds with besides the program's packages: the
# Windows and 64-bit ARM builds, the .deb's dependencies (dpkg-shlibdeps),
# the last commit's time, and the page (emcc -O2 needs the JavaScript parser
# acorn; the web preset points NODE_PATH at it). Its tests also run the
# Windows program under wine and the ARM one under qemu-user.
builds=(g++-mingw-w64-x86-64 g++-aarch64-linux-gnu dpkg-dev git emscripten node-acorn python3)
builds_tests=(wine qemu-user)
# devscripts brings hardening-check; locales the second language that CI's
# reproducibility build runs in; nodejs runs actionlint, which checks the
# hosted workflows.
others=(clang-14 libclang-rt-14-dev clang-format libbenchmark-dev lintian devscripts locales nodejs)
# The page: built with emscripten, its tests run in Chromium.
web=(emscripten node-acorn chromium)
# npm only where there is none: some Node.js packages bring their own npm,
# which conflicts with Debian's.
command -v npm >/dev/null || web+=(npm)
# The npm packages, each folder pinned by its package-lock.json: the page's
# build bundles its modules with esbuild, and its checks lint them with Biome
# and type-check them with TypeScript (web); its tests drive the system's
# Chromium with playwright-core and check it with axe-core (web/test);
# actionlint checks the workflows in .github/.
page_npm=(web)
web_npm=("${page_npm[@]}" web/test)
others_npm=(tools/actionlint)
mode=
check=false
for argument in "$@"; do
  case $argument in
    --program | --web | --release | --release-builds | --all) mode=$argument ;;
    --check) check=true ;;
    *) echo "usage: $0 [--program | --web | --release | --release-builds | --all] [--check]" >&2; exit 2 ;;
  esac
done
case $mode in
  --program) packages=("${program[@]}"); npm=() ;;
  "") packages=("${program[@]}" "${tests[@]}"); npm=() ;;
  --web) packages=("${program[@]}" "${tests[@]}" "${web[@]}"); npm=("${web_npm[@]}") ;;
  --release) packages=("${program[@]}" "${tests[@]}" "${builds[@]}" "${builds_tests[@]}" "${web[@]}")
             npm=("${web_npm[@]}") ;;
  --release-builds) packages=("${program[@]}" "${builds[@]}"); npm=("${page_npm[@]}") ;;
  --all) packages=("${program[@]}" "${tests[@]}" "${builds[@]}" "${builds_tests[@]}" "${others[@]}" "${web[@]}")
         npm=("${web_npm[@]}" "${others_npm[@]}") ;;
esac

# Each package once, in the order given.
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | awk '!seen[$0]++')

# The packages dpkg knows as installed, in one query.
installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null | sed -n 's/^ii *//p' || true)
missing=()
for package in "${packages[@]}"; do
  grep -qxF "$package" <<<"$installed" || missing+=("$package")
done

# An npm folder's packages, as its package-lock.json pins them, that its
# node_modules lacks or holds in another version.
npm_missing() {
  python3 - "$root/$1" <<'PYTHON'
import json, os, sys
folder = sys.argv[1]
with open(os.path.join(folder, "package-lock.json")) as f:
    pinned = json.load(f)["packages"]
for path, package in pinned.items():
    if not path or package.get("optional") or package.get("link"):
        continue
    try:
        with open(os.path.join(folder, path, "package.json")) as f:
            version = json.load(f).get("version")
    except OSError:
        version = None
    if version != package.get("version"):
        print(f"{path.rpartition('node_modules/')[2]}@{package.get('version')}")
PYTHON
}

if $check; then
  lacking=()
  ((${#missing[@]})) && lacking+=("Debian packages: ${missing[*]}")
  for folder in "${npm[@]}"; do
    modules=$(npm_missing "$folder" | tr '\n' ' ')
    [[ -z $modules ]] || lacking+=("npm packages in $folder: ${modules% }")
  done
  if ((${#lacking[@]})); then
    printf 'missing %s\n' "${lacking[@]}" >&2
    echo "tools/install-deps.sh${mode:+ $mode} installs them" >&2
    exit 1
  fi
  exit 0
fi

if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  # apt's own progress shows: installing the web and Windows tools takes minutes.
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
fi

# CI builds the packages a second time in German (.ci/run, by
# tools/release.sh --untested): the locale is generated here when the system
# lacks it.
if [[ $mode == --all ]] && ! locale -a 2>/dev/null | grep -qx 'de_DE.utf8'; then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi

for folder in "${npm[@]}"; do
  npm ci --prefix "$root/$folder" --no-audit --no-fund >/dev/null
done
