#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when missing.
#   tools/install-deps.sh --program  the compiler and CMake: enough to build the program alone
#   tools/install-deps.sh            the Linux build and its tests
#   tools/install-deps.sh --all      also sanitizers, fuzzing, the Windows and 64-bit ARM builds,
#                                    packages, benchmarks and the web page
#   tools/install-deps.sh --web      the web page, its tests in Chromium and its benchmark
set -euo pipefail

program=(g++ cmake make groff-base)
tests=(googletest python3 libxml2-utils time man-db strace)
# devscripts brings hardening-check; locales the second language that CI's
# reproducibility build runs in.
others=(clang-14 libclang-rt-14-dev clang-format g++-mingw-w64-x86-64 wine libbenchmark-dev dpkg-dev lintian
        devscripts g++-aarch64-linux-gnu qemu-user locales)
# emcc -O2 needs the JavaScript parser acorn (the web preset points NODE_PATH at it).
web=(emscripten node-acorn chromium)
# npm only where there is none: some Node.js packages bring their own npm,
# which conflicts with Debian's.
command -v npm >/dev/null || web+=(npm)
case "${1:-}" in
  --program) packages=("${program[@]}") ;;
  "") packages=("${program[@]}" "${tests[@]}") ;;
  --web) packages=("${program[@]}" "${tests[@]}" "${web[@]}") ;;
  --all) packages=("${program[@]}" "${tests[@]}" "${others[@]}" "${web[@]}") ;;
  *) echo "usage: $0 [--program | --web | --all]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  # apt's own progress shows: installing the web and Windows tools takes minutes.
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
fi

# CI builds the packages a second time in German (tools/reproduce.sh): the
# locale is generated here when the system lacks it.
if [[ "${1:-}" == "--all" ]] && ! locale -a 2>/dev/null | grep -qx 'de_DE.utf8'; then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi

# The page's build bundles its modules with esbuild, and its checks lint them
# with Biome and type-check them with TypeScript, all pinned in web; its tests
# drive the system's Chromium with playwright-core and check it with axe-core,
# both pinned in web/test.
if [[ "${1:-}" == "--web" || "${1:-}" == "--all" ]]; then
  npm ci --prefix "$(dirname "$0")/../web" --no-audit --no-fund >/dev/null
  npm ci --prefix "$(dirname "$0")/../web/test" --no-audit --no-fund >/dev/null
fi
