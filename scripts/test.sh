#!/usr/bin/env bash
# Installs what is missing, checks that every C++ file is formatted as .clang-format says, builds
# and runs every test (window tests on the offscreen platform): once in the ordinary build, once in
# a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"

# Any file that clang-format would change fails the run; `clang-format -i FILE` mends it. Other
# major versions of clang-format lay out some code differently, so only the version the tree is
# formatted with (Debian 12's) checks it; with another the check is skipped, and says so.
format_major=14
major_of() { "$1" --version 2>/dev/null | sed -n 's/.*clang-format version \([0-9]*\).*/\1/p'; }
formatter=""
for candidate in "clang-format-$format_major" clang-format; do
  if command -v "$candidate" >/dev/null && [ "$(major_of "$candidate")" = "$format_major" ]; then
    formatter="$candidate"
    break
  fi
done
if [ -n "$formatter" ]; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 "$formatter" --dry-run -Werror
else
  found="$(major_of clang-format || true)"
  echo "Format check skipped: the tree is formatted with clang-format $format_major," \
    "and this machine has ${found:+clang-format }${found:-no clang-format}."
fi

bash scripts/build.sh build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$jobs"

bash scripts/build.sh build-sanitize -DVELMOR_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/leaks.supp" \
  QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
