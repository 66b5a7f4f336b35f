#!/usr/bin/env bash
# Installs what is missing, builds Quillon and starts the editor on the demo set.
# Extra words are passed to the program (e.g. tools/demo.sh --terminal).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
source tools/install_deps.sh
quillon_install_deps
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j"$(nproc)" --target quillon demo_set
cd "$top/build/demo"
exec "$top/build/quillon" "$@"
