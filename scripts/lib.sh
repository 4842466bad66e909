# Shared by the scripts: where the tree and the build folder are, configure and build.
# Packages: scripts/bootstrap, which every script calls first.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${HOOFLINE_BUILD_DIR:-$ROOT/build}"

configure_and_build() {
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${HOOFLINE_BUILD_TYPE:-RelWithDebInfo}" "$@" >&2
  cmake --build "$BUILD_DIR" -j "$(nproc)"
}
