#!/usr/bin/env bash
# The manual page quillon(1): it formats without a warning, names every platform option that
# --help lists, and every exit code of the README's table.
#
#   tests/e2e/manual_page.sh QUILLON_BINARY   (exit 77 = skipped: groff missing)
set -u
binary=$(realpath "$1")
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
page="$top/man/quillon.1"
command -v groff >/dev/null 2>&1 || { echo "groff is not installed: skipped"; exit 77; }
fail=0

warnings=$(groff -man -t -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
  echo "groff warns about the manual page:"; echo "$warnings"; fail=1
fi
text=$(LC_ALL=C.UTF-8 groff -man -t -Tutf8 -P -cbou "$page" 2>/dev/null)

# Every option --help lists ("  --name" or "  --name=VALUE" at the start of a line).
options=$("$binary" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p' | sort -u)
[ -n "$options" ] || { echo "--help listed no options"; exit 1; }
for o in $options; do
  grep -q -- "^ *$o\b" <<<"$text" || { echo "the manual page lacks $o"; fail=1; }
done

# Every exit code of the README's table, under EXIT STATUS.
status=$(sed -n '/^EXIT STATUS/,/^[A-Z]/p' <<<"$text")
codes=$(sed -n '/^## Exit codes/,/^## /p' "$top/README.md" | sed -n 's/^| \([0-9][0-9 +N]*\) |.*/\1/p')
[ -n "$codes" ] || { echo "no exit codes found in README.md"; exit 1; }
while read -r code; do
  grep -qF -- "$code" <<<"$status" || { echo "EXIT STATUS lacks exit code $code"; fail=1; }
done <<<"$codes"

[ "$fail" = 0 ] || exit 1
echo "manual page: ok ($(wc -w <<<"$options") options, $(wc -l <<<"$codes") exit codes)"
