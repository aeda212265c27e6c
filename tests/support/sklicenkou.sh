#!/bin/sh
# Runs a test program on a session bus of its own with an unlocked keyring:
# dbus-run-session starts the bus and ends it with the program, and
# gnome-keyring-daemon serves the Secret Service from a folder of its own.
#   sklicenkou.sh <program> [arguments...]
set -eu
if [ "${BL_SKLICENKOU:-}" != 1 ]; then
  BL_SKLICENKOU=1 exec dbus-run-session -- "$0" "$@"
fi
dir=$(mktemp -d "${TMPDIR:-/tmp}/bl-klicenka.XXXXXX")
trap 'kill "$daemon" 2>/dev/null || true; rm -rf "$dir"' EXIT
mkdir -m 700 "$dir/run"
export XDG_RUNTIME_DIR="$dir/run"
# The keyring's files go to the folder of this run, never to the user's.
HOME="$dir" XDG_DATA_HOME="$dir/data" gnome-keyring-daemon --foreground --unlock \
  --components=secrets <<PW >"$dir/daemon.log" 2>&1 &
bralinovka-test
PW
daemon=$!
# Ready when the Secret Service has its name on the bus.
i=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true; do
  i=$((i + 1))
  if [ "$i" -gt 100 ]; then
    echo "gnome-keyring-daemon did not start:" >&2
    cat "$dir/daemon.log" >&2
    exit 1
  fi
  sleep 0.1
done
"$@"
