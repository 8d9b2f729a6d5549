#!/usr/bin/env bash
# Writes the desktop entry of `tolvik` to the user's applications folder
# ($XDG_DATA_HOME/applications, ~/.local/share/applications by default): it
# names the game's URL schemes (CFBundleURLTypes of the Info.plist beside the
# program) as x-scheme-handler types, so the desktop opens those URLs with
# `tolvik URL`, which hands them to the game that runs or starts it with them.
# Usage: install-desktop.sh PROGRAM SETTINGS
set -euo pipefail
program=$(realpath "$1")
settings=$(realpath "$2")
root=$(cd "$(dirname "$0")/.." && pwd)
info="$(dirname "$program")/Info.plist"
applications="${XDG_DATA_HOME:-$HOME/.local/share}/applications"

schemes=$(python3 - "$info" <<'PY'
import plistlib, sys
with open(sys.argv[1], "rb") as f:
    info = plistlib.load(f)
for kind in info.get("CFBundleURLTypes", []):
    for scheme in kind.get("CFBundleURLSchemes", []):
        print(scheme.lower())
PY
)
if [ -z "$schemes" ]; then
  echo "install-desktop: $info names no URL scheme" >&2
  exit 1
fi
mimetypes=""
for scheme in $schemes; do mimetypes="${mimetypes}x-scheme-handler/${scheme};"; done

# Arguments with a space or a quote are quoted as desktop entries require.
quote() {
  case "$1" in
    *[[:space:]\"\`\$\\]*) printf '"%s"' "$(printf '%s' "$1" | sed -e 's/[\\"`$]/\\&/g')" ;;
    *) printf '%s' "$1" ;;
  esac
}
exec_line="$(quote "$program") --window --frames 100000000 --settings $(quote "$settings")"
# sed's replacement: its own special characters escaped.
escaped=$(printf '%s' "$exec_line" | sed -e 's/[\\&|]/\\&/g')

mkdir -p "$applications"
sed -e "s|@EXEC@|$escaped|" -e "s|@MIMETYPES@|$mimetypes|" "$root/share/applications/tolvik.desktop.in" \
  > "$applications/tolvik.desktop"
if command -v xdg-mime >/dev/null; then
  for scheme in $schemes; do xdg-mime default tolvik.desktop "x-scheme-handler/$scheme" || true; done
fi
if command -v update-desktop-database >/dev/null; then update-desktop-database "$applications" || true; fi
echo "install-desktop: $applications/tolvik.desktop opens ${mimetypes%;}"
