#!/usr/bin/env bash
# check_includes.sh <src>: fails on any include under <src> that could get
# round the include roots. The compiler looks for a quoted include beside the
# including file before it looks in the roots, and it follows a root's link
# before it applies "..", so "../navigation/page_table.h",
# "platform/../navigation/page_table.h" and a bare "page_links.h" all find
# headers that the library does not link. An include of ours names its area
# folder first and nothing but plain folder names after it.
set -euo pipefail
src=${1:?usage: check_includes.sh <src>}
src=${src%/}

areas=" "
for folder in "$src"/*/; do
  folder=${folder%/}
  areas+="${folder##*/} "
done

bad=0
complain() {  # location, include, reason
  echo "$1: #include $2: $3" >&2
  bad=1
}

while IFS= read -r found; do
  file=${found%%:*}
  rest=${found#*:}
  location="$file:${rest%%:*}"
  line=${rest#*:}
  if [[ $line =~ ^[[:space:]]*#[[:space:]]*[a-z_]+[[:space:]]*(\"([^\"]*)\"|\<([^\>]*)\>) ]]; then
    named=${BASH_REMATCH[1]}
    path=${BASH_REMATCH[2]}${BASH_REMATCH[3]}
  else
    complain "$location" "${line#*include}" "names no header that can be checked"
    continue
  fi
  IFS=/ read -r -a segments <<<"$path"
  if [[ $path == /* || /$path/ =~ /\.\.?/ || $path == */ || $path =~ // || $path == *\\* ]]; then
    complain "$location" "$named" "runs outside the include roots; name it as \"area/header.h\""
  elif [[ $named == \"* && ( ${#segments[@]} -lt 2 || $areas != *" ${segments[0]} "* ) ]]; then
    complain "$location" "$named" "names no area folder; name it as \"area/header.h\""
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*(include|include_next|import)([^a-z_]|$)' \
           --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' --include='*.inl' "$src" || true)

if ((bad)); then
  echo "includes of $src that get round the floors: see above" >&2
  exit 1
fi
echo "every include of $src names its area"
