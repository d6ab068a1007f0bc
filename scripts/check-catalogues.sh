#!/usr/bin/env bash
# Checks every translation catalogue with gettext's own checker (msgfmt -c: the header, the format of
# every placeholder against its English, plural forms), so a broken entry fails here and not on a
# child's screen. Warnings are failures too.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
for po in assets/locale/*.po; do
  if ! out=$(msgfmt -c -o /dev/null "$po" 2>&1) || [ -n "$out" ]; then
    echo "$out" >&2
    echo "check-catalogues: $po fails msgfmt -c" >&2
    status=1
  fi
done
# LINGUAS names the catalogues for msgfmt --desktop and --xml (the package's launcher entry and
# AppStream data): one language missing there would be missing from both without a word.
listed=$(tr ' ' '\n' < assets/locale/LINGUAS | sed '/^$/d' | sort | tr '\n' ' ')
present=$(ls assets/locale/*.po | xargs -n1 basename | sed 's/\.po$//' | sort | tr '\n' ' ')
if [ "$listed" != "$present" ]; then
  echo "check-catalogues: assets/locale/LINGUAS lists '$listed' but the catalogues are '$present'" >&2
  status=1
fi
[ $status -eq 0 ] && echo "catalogues ok: $(ls assets/locale/*.po | wc -l) checked with msgfmt -c"
exit $status
