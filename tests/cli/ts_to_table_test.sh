#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools/ts-to-table on a small catalogue: a finished translation becomes a row, escaped so that
# quotes, backslashes and line breaks stay bytes; unfinished, vanished and obsolete ones do not.
set -euo pipefail
generator="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cat > "$dir/test.ts" <<'TS'
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>rtd</name>
    <message>
        <source>超出范围</source>
        <translation>Out of "range"\
next</translation>
    </message>
    <message>
        <source>未译</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已删</source>
        <translation type="vanished">Gone</translation>
    </message>
    <message>
        <source>过时</source>
        <translation type="obsolete">Old</translation>
    </message>
</context>
</TS>
TS
/usr/bin/python3 "$generator" "$dir/test.ts" "$dir/table.cpp"
rows="$(grep -c '^    {' "$dir/table.cpp")"
[ "$rows" = 1 ] || { echo "expected 1 row, got $rows" >&2; cat "$dir/table.cpp" >&2; exit 1; }
# 超出范围 in UTF-8 octal escapes, then the translation with its quote, backslash and line break.
expected='    {"rtd", "\350\266\205\345\207\272\350\214\203\345\233\264", "Out of \042range\042\134\012next"},'
grep -qxF "$expected" "$dir/table.cpp" || { echo "row not as expected:" >&2; cat "$dir/table.cpp" >&2; exit 1; }
