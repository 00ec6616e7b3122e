#!/usr/bin/env bash
# Installs what is missing, builds and starts Velmor1.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
exec ./build/src/app/velmor1
