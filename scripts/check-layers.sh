#!/usr/bin/env bash
# Fails on an include that runs up the layers: the engine includes only itself, core only the engine,
# data only core and the engine, resources only data, core and the engine; outside src/app/ and
# src/main.cpp nothing includes app/ but app/GameRoot.h. An include that must stay carries its reason
# on the same line:   #include "platform/Foo.h"  // layer: why it cannot be a result or an event
#   scripts/check-layers.sh [SOURCE_ROOT]    checks SOURCE_ROOT/src (default: this script's tree)
#   scripts/check-layers.sh --self-test      checks the check on a small tree of its own
set -euo pipefail

# The folders under src/ a layer may include, itself included; other layers are not limited here.
allowed_for() {
  case "$1" in
    engine) echo "engine" ;;
    core) echo "core engine" ;;
    data) echo "data core engine" ;;
    resources) echo "resources data core engine" ;;
    *) echo "" ;;
  esac
}

# Prints one line per forbidden include under $1/src; the status is 1 when there is any.
check_tree() {
  local src="$1/src" bad=0 file rel layer allowed line number text target top
  [ -d "$src" ] || { echo "check-layers: no folder $src" >&2; return 2; }
  while IFS= read -r file; do
    rel="${file#"$src"/}"
    if [[ "$rel" == */* ]]; then layer="${rel%%/*}"; else layer="${rel%.*}"; fi
    allowed="$(allowed_for "$layer")"
    while IFS= read -r line; do
      number="${line%%:*}"
      text="${line#*:}"
      [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
      target="${BASH_REMATCH[1]}"
      [[ "$target" == */* ]] || continue  # a header beside the file
      top="${target%%/*}"
      [ -d "$src/$top" ] || continue      # not a folder of the game (a library's header)
      # A marked reason lets the line stay; an empty reason is no reason.
      [[ "$text" =~ //[[:space:]]*layer:[[:space:]]*[^[:space:]] ]] && continue
      if [ -n "$allowed" ] && [[ " $allowed " != *" $top "* ]]; then
        echo "src/$rel:$number: $layer includes \"$target\" (allowed: $allowed)"
        bad=1
      elif [ "$top" = app ] && [ "$layer" != app ] && [ "$layer" != main ] && [ "$target" != app/GameRoot.h ]; then
        echo "src/$rel:$number: $layer includes \"$target\" (only app/GameRoot.h outside app/)"
        bad=1
      fi
    done < <(grep -n '#[[:space:]]*include' "$file" || true)
  done < <(find "$src" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) | sort)
  return "$bad"
}

self_test() {
  local tmp
  tmp="$(mktemp -d)"
  trap 'rm -rf "$tmp"' RETURN
  mkdir -p "$tmp/src/engine/core" "$tmp/src/core" "$tmp/src/data" "$tmp/src/resources" "$tmp/src/app" \
    "$tmp/src/lobby" "$tmp/src/ui"
  printf '#include "engine/core/A.h"\n#include "core/B.h"\n#include "Local.h"\n#include "nlohmann/json.hpp"\n' \
    > "$tmp/src/data/Fine.cpp"
  printf '#include "app/GameRoot.h"\n#include "data/X.h"\n' > "$tmp/src/lobby/Fine.cpp"
  printf '#include "app/Booter.h"\n' > "$tmp/src/main.cpp"
  printf '#include "ui/Page.h"  // layer: the page must be asked directly\n' > "$tmp/src/data/Marked.cpp"
  local out
  if ! out="$(check_tree "$tmp")"; then
    echo "self-test: allowed includes were refused:"; echo "$out"; return 1
  fi
  printf '  #  include "ui/Page.h"\n' > "$tmp/src/resources/Up.cpp"
  printf '#include "data/X.h"\n' > "$tmp/src/core/Up.h"
  printf '#include "lobby/P.h"\n' > "$tmp/src/engine/core/Up.cpp"
  printf '#include "app/Booter.h"\n' > "$tmp/src/lobby/Up.cpp"
  printf '#include "app/GameRoot.h"\n' > "$tmp/src/resources/Root.cpp"
  printf '#include "ui/Page.h"  // layer:\n' > "$tmp/src/data/Empty.cpp"
  out="$(check_tree "$tmp" || true)"
  local expect
  for expect in "src/resources/Up.cpp:1:" "src/core/Up.h:1:" "src/engine/core/Up.cpp:1:" "src/lobby/Up.cpp:1:" \
    "src/resources/Root.cpp:1:" "src/data/Empty.cpp:1:"; do
    if [[ "$out" != *"$expect"* ]]; then
      echo "self-test: no report for $expect; reports were:"; echo "$out"; return 1
    fi
  done
  if [ "$(printf '%s\n' "$out" | wc -l)" -ne 6 ]; then
    echo "self-test: unexpected reports:"; echo "$out"; return 1
  fi
  echo "check-layers: self-test passed"
}

if [ "${1:-}" = "--self-test" ]; then
  self_test
  exit $?
fi
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
if check_tree "$root"; then
  echo "check-layers: every include runs down the layers"
else
  status=$?
  [ "$status" -eq 1 ] && echo "check-layers: mend these includes, or mark one that must stay with // layer: <why>" >&2
  exit "$status"
fi
