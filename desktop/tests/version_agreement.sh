#!/usr/bin/env bash
# The version is written once, in CMake's project(): the program's --version and the
# metainfo's newest release are built from it. The Debian changelog's top entry is written by
# hand, and a package must not call itself what it is not: all three agree with project().
set -euo pipefail
: "${TINTBOOK:?}" "${VERSION:?}" "${METAINFO:?}" "${CHANGELOG:?}"
source "$(dirname "$0")/../../tests/e2e/check.sh"

check "tintbook --version" "tintbook $VERSION" "$("$TINTBOOK" --version)"
# AppStream lists the newest release first.
check "metainfo's newest release" "$VERSION" \
    "$(sed -n 's/.*<release [^>]*version="\([^"]*\)".*/\1/p' "$METAINFO" | head -1)"
# The top entry's version, without an epoch or a Debian revision.
debian=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$CHANGELOG")
debian=${debian#*:}
check "Debian changelog's top entry" "$VERSION" "${debian%-*}"

[ "$FAILURES" -eq 0 ]
