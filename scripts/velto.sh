#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build needs, builds Velto and starts the editor, runs the tests or makes
# the Debian package.
#   scripts/velto.sh run [FILE]   build and start the editor, optionally opening FILE
#   scripts/velto.sh test         build and run every test
#   scripts/velto.sh package      build the Debian package (.deb) in the build's package/
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${VELTO_BUILD_DIR:-$root/build}"

packages=(
  g++ cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n
  zlib1g-dev libjpeg62-turbo-dev libgif-dev
  fonts-liberation
  librsvg2-bin
  poppler-utils
  dpkg-dev
  desktop-file-utils xdg-utils shared-mime-info libglib2.0-bin
  emf2svg
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

build_all() {
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$build" --parallel "$(nproc)"
}

# Every C++ file must be as clang-format writes it; the test command fails on the first that is
# not, naming it.
check_format() {
  local files
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git -C "$root" ls-files -- '*.cpp' '*.h')
  else
    mapfile -t files < <(cd "$root" && find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
  fi
  (cd "$root" && clang-format --dry-run --Werror "${files[@]}") || {
    echo "Unformatted code: run clang-format -i on the files named above." >&2
    exit 1
  }
}

cmd="${1:-}"
case "$cmd" in
  run)
    shift
    install_missing
    build_all
    exec "$build/app/velto70" "$@"
    ;;
  test)
    install_missing
    check_format
    build_all
    # CI also runs every fuzz target for 40 seconds, which keeps the whole run well under half
    # an hour as the build grows; VELTO_FUZZ_SECONDS asks for it anywhere.
    fuzz_seconds="${VELTO_FUZZ_SECONDS:-}"
    if [ -z "$fuzz_seconds" ] && [ "${CI:-}" = "true" ]; then
      fuzz_seconds=40
    fi
    if [ -n "$fuzz_seconds" ] && [ "$fuzz_seconds" != 0 ]; then
      "$root/fuzz/run.sh" "$fuzz_seconds"
    fi
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600
    ;;
  package)
    install_missing
    build_all
    (cd "$build" && cpack -G DEB)
    ls "$build"/package/*.deb
    ;;
  *)
    echo "usage: $0 run [FILE] | test | package" >&2
    exit 64
    ;;
esac
