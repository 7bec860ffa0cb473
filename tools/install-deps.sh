#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when missing.
#   tools/install-deps.sh --program  the compiler and CMake: enough to build the program alone
#   tools/install-deps.sh            the Linux build and its tests
#   tools/install-deps.sh --all      also sanitizers, fuzzing, the Windows build, packages and benchmarks
set -euo pipefail

program=(g++ cmake make)
tests=(googletest python3 libxml2-utils time man-db strace)
others=(clang-14 libclang-rt-14-dev g++-mingw-w64-x86-64 wine libbenchmark-dev dpkg-dev)
case "${1:-}" in
  --program) packages=("${program[@]}") ;;
  "") packages=("${program[@]}" "${tests[@]}") ;;
  --all) packages=("${program[@]}" "${tests[@]}" "${others[@]}") ;;
  *) echo "usage: $0 [--program | --all]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
