#!/usr/bin/env bash
# Installs whatever is missing from the named sections of packages.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for section in "$@"; do
  for package in $(sed -n "/^\[$section\]/,/^\$/{/^[a-z]/p}" packages.txt); do
    status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
  done
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
