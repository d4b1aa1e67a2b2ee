#!/usr/bin/env bash
# Installs the missing Debian packages of the lists named as arguments: `program`
# (scripts/packages-program.txt, what the two programs need; the default) and `tests`
# (scripts/packages-tests.txt, what the tests add). run.sh installs the first, test.sh both.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
(($#)) || set -- program
missing=()
for list in "$@"; do
  file="$here/packages-$list.txt"
  if [[ ! -f "$file" ]]; then
    echo "No package list $file" >&2
    exit 1
  fi
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done < "$file"
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
