#!/usr/bin/env bash
# Peak memory (maximum resident set) of the game binary, headless, in the game's content:
# at the home screen only, and through a whole battle of the heroes the starting gold hires
# against the infinite dungeon's wave of four, fought out by auto battle with the screen drawn every few seconds in the software renderer.
#   bench/battle_memory.sh [BUILD_DIR]     (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
if [[ "$build" == build/release ]]; then
  [[ -d build/release ]] || cmake --preset release >/dev/null
  cmake --build --preset release --target grimhollow >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

printf 'wait 0.017\n' >"$work/home.script"
cat >"$work/battle.script" <<SCRIPT
type guildNamePopup/guildName The Ravens
click confirmButton
click GoToHeroesScene
click ShowHeroesForHire
wait 0.1
click hireButton#0
click hireButton#0
click GenerateNewHeroesClick
click hireButton#0
click hireButton#0
click homeButton
click GoToDungeonSelectScene
click PlayInfiniteDungeon
click SlotEmpty#0
click selectButton#0
click SlotEmpty#0
click selectButton#0
click SlotEmpty#0
click selectButton#0
click heroesSelectManager/playButton
wait 2.1
screenshot $work/turn.png
click autoBattleToggle
wait 20
screenshot $work/mid.png
wait 40
screenshot $work/end.png
SCRIPT

peak() {  # SCRIPT -> kilobytes
  /usr/bin/time -v "$build/grimhollow" --headless --seed 1 --clock 2026-03-02T14:37:00 \
    --assets assets --data-dir "$work/data-$(basename "$1")" --script "$1" 2>&1 >/dev/null |
    awk -F': ' '/Maximum resident set size/ { print $2 } /commands passed|:[0-9]+: / { print > "/dev/stderr" }'
}

printf '%-40s %8d KiB\n' "home screen only" "$(peak "$work/home.script")"
printf '%-40s %8d KiB\n' "home to a battle fought out, drawn" "$(peak "$work/battle.script")"
