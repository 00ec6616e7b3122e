#!/usr/bin/env bash
# The parts of src/ui/ depend one way: each may include only itself and the parts named here
# (docs/design.md gives the same table). Prints every include that breaks the rule and fails.
# Given a second argument, a file with a line per library of velmor_ui (its name, then what it
# links), checks too that each part's library links exactly the parts it may include.
set -euo pipefail
ui="$1/src/ui"
declare -A allowed=(
  [shared]=""
  [dialogs]=""
  [canvas]="dialogs shared"
  [main_form]="canvas dialogs shared"
  [journal_window]="dialogs shared"
  [guide]="shared"
  [comparison]="canvas guide dialogs shared"
  [live_model]="comparison canvas dialogs shared"
)
broken=0
for part in "$ui"/*/; do
  part=$(basename "$part")
  if [[ ! -v allowed[$part] ]]; then
    echo "src/ui/$part: a part the rule does not name"
    broken=1
    continue
  fi
  while IFS=: read -r file line used; do
    [[ "$used" == "$part" || " ${allowed[$part]} " == *" $used "* ]] && continue
    echo "${file#"$1"/}:$line: $part includes ui/$used/"
    broken=1
  done < <(grep -rnoE '#include "ui/[a-z_]+/' "$ui/$part" | sed -E 's|#include "ui/([a-z_]+)/$|\1|')
done
# Nothing in ui/ outside its parts, and no calculation below ui/ includes it.
if compgen -G "$ui/*.cpp" >/dev/null || compgen -G "$ui/*.h" >/dev/null; then
  echo "src/ui/: files outside the parts"
  broken=1
fi
for layer in common increment sweep motion analysis journal study task; do
  if grep -rnE '#include "ui/' "$1/src/$layer"; then broken=1; fi
done
# Each part's library links the parts the rule names, no more and no fewer, so that the linker
# orders them as the includes go.
words() { tr ' ' '\n' <<<"$1" | sed '/^$/d' | sort | tr '\n' ' '; }
if [[ -n "${2:-}" ]]; then
  declare -A has_library=()
  while read -r library links; do
    part="${library#velmor_ui_}"
    if [[ "$part" == "$library" || ! -v allowed[$part] ]]; then
      echo "velmor_ui links $library, a library of no part the rule names"
      broken=1
      continue
    fi
    has_library[$part]=1
    linked=""
    for link in $links; do
      other="${link#velmor_ui_}"
      [[ "$other" != "$link" && -v allowed[$other] ]] && linked+=" $other"
    done
    if [[ "$(words "$linked")" != "$(words "${allowed[$part]}")" ]]; then
      echo "$library links the parts ($(words "$linked")), the rule names ($(words "${allowed[$part]}"))"
      broken=1
    fi
  done <"$2"
  for part in "${!allowed[@]}"; do
    [[ -v has_library[$part] ]] && continue
    echo "ui/$part: no library of its own in velmor_ui"
    broken=1
  done
fi
exit "$broken"
