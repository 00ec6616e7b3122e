#!/usr/bin/env bash
# Installs what is missing, checks that every C++ file is formatted as .clang-format says, builds
# and runs every test (window tests on the offscreen platform): once in the ordinary build, once in
# a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"

# Any file that clang-format would change fails the run; `clang-format -i FILE` mends it.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

bash scripts/build.sh build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$jobs"

bash scripts/build.sh build-sanitize -DVELMOR_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/leaks.supp" \
  QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
