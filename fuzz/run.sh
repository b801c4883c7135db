#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and runs each for a while.
#   fuzz/run.sh [SECONDS] [TARGET ...]
# Findings (inputs that crashed, hung, leaked or allocated too much) are kept in
# fuzz/findings/TARGET/; the script exits non-zero when there is any. Each such input belongs
# in tests/data/fuzz/ as a regression case once its cause is mended.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds="${1:-60}"
shift || true
build="${VELTO_FUZZ_BUILD_DIR:-$root/build-fuzz}"
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(fuzz_document fuzz_page_file fuzz_form_sheet fuzz_library_page fuzz_element_stream fuzz_settings fuzz_rtf)
fi

if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELTO_FUZZ=ON -DVELTO_BUILD_TESTS=OFF -DVELTO_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}" fuzz_make_seeds

seeds="$build/seeds"
rm -rf "$seeds"
# The seed writer measures texts as the readers do, so it meets the same font caches.
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp"
QT_QPA_PLATFORM=offscreen "$build/fuzz/fuzz_make_seeds" "$seeds"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$root/fuzz/findings/$target"
  mkdir -p "$corpus" "$findings" "$seeds/$target"
  echo "== $target: $seconds s"
  if ! "$build/fuzz/$target" "$corpus" "$seeds/$target" \
      -dict="$root/fuzz/velto.dict" -max_total_time="$seconds" -timeout=1 \
      -rss_limit_mb=2048 -malloc_limit_mb=256 -max_len=65536 \
      -artifact_prefix="$findings/" -print_final_stats=1 2>"$build/$target.log"; then
    status=1
    echo "!! $target found a fault:"
    grep -E "ERROR|SUMMARY|Test unit written" "$build/$target.log" | head -5
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/$target.log" | tr '\n' ' '
    echo
  fi
  rmdir "$findings" 2>/dev/null || true
done
exit $status
