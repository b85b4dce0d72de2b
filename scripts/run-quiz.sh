#!/usr/bin/env bash
# Installs what is needed, builds, and starts the quiz.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup-debian.sh"
"$root/scripts/build.sh" >/dev/null
exec "${BUILD_DIR:-$root/build}/quiz/Quorvel"
