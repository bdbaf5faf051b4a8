#!/usr/bin/env bash
# The window is ended by a signal (a terminal closing, a session ending):
# it must close as if its close box was pressed, so the game saves its play.
# Usage: desktop_signal_saves.sh <brawnex> <data folder> <TERM|HUP>
set -euo pipefail
binary=$1 data=$2 signal=$3
rm -rf "$data"
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "$binary" --data-dir "$data" &
pid=$!
# The loading scene comes first, then the game's first save (the new game) at
# its boot, before any play: wait for that save (a slow or loaded machine can
# take a while), then for a second of play to stamp a time.
for _ in $(seq 1 200); do
  [ -f "$data/gameData.zvk" ] && break
  sleep 0.1
done
sleep 1.5
kill -"$signal" "$pid"
# Killed by the signal (128 + its number) is the failure; a leak report of
# the video driver under the sanitizers is not this test's business.
status=0
wait "$pid" || status=$?
if [ "$status" -ge 128 ]; then
  echo "ended by SIG$signal without closing (status $status)"
  exit 1
fi
# The boot save has no client time yet; only a save made on the way out has one.
grep -q '"lastDateTime":"[0-9]' "$data/gameData.zvk"
echo "saved on SIG$signal"
