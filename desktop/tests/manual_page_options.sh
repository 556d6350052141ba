#!/usr/bin/env bash
# The manual page and the program's own help name the same options, so that an option added
# to one is not forgotten in the other.
set -euo pipefail
: "${TINTBOOK:?}" "${MANUAL:?}"
source "$(dirname "$0")/../../tests/e2e/check.sh"

# The options the help lists at the start of its lines ("  -h, --help  ...").
from_help=$("$TINTBOOK" --help | grep -oE '^  -[^ ]*(, -[^ ]*)?' | tr -d ' ' | tr ',' '\n' | sort -u)
# The options the manual page gives a paragraph of its own (".TP" and the next line).
from_manual=$(sed -n '/^\.SH OPTIONS/,/^\.SH /{/^\.TP$/{n;p}}' "$MANUAL" |
    grep -oE '\\-(\\-)?[a-z][a-z-]*' | sed 's/\\//g' | sort -u)
check "options of the help and of the manual page" "$(echo $from_help)" "$(echo $from_manual)"

[ "$FAILURES" -eq 0 ]
