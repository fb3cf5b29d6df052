#!/usr/bin/env bash
# The game binary from its start to the first frame of the home screen and back out, headless:
# once on an empty data folder (the first start writes the three save files) and once on a
# saved guild, and with the saved guild on through the home screen's play path to the first
# battle frame; each the best and the median of RUNS starts. The in-process figures, with the
# frame drawn and the home screen's play path to the first battle frame, come from
# bench_startup, run last.
#   bench/startup.sh [BUILD_DIR] [RUNS]     (default build/release, 20)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${2:-20}
if [[ "$build" == build/release ]]; then
  [[ -d build/release ]] || cmake --preset release >/dev/null
  cmake --build --preset release --target grimhollow bench_startup >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

printf 'wait 0.017\n' >"$work/home.script"
cat >"$work/newcomer.script" <<'SCRIPT'
type guildNamePopup/guildName The Ravens
click confirmButton
click GoToHeroesScene
click ShowHeroesForHire
wait 0.1
click hireButton#0
click homeButton
click GoToDungeonSelectScene
click PlayRandomDungeon
click SlotEmpty#0
click selectButton
click homeButton
SCRIPT
cat >"$work/play.script" <<'SCRIPT'
wait 0.017
click GoToDungeonSelectScene
click PlayRandomDungeon
click heroesSelectManager/playButton
expect-visible BattleManager
SCRIPT

start() {  # DATA_DIR [SCRIPT] -> microseconds from exec to exit
  local t0 t1
  t0=$(date +%s%N)
  "$build/grimhollow" --headless --seed 1 --assets assets --data-dir "$1" \
    --script "${2:-$work/home.script}" >/dev/null
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000))
}

report() {  # LABEL TIMES...
  local label=$1
  shift
  printf '%s\n' "$@" | sort -n | awk -v label="$label" '
    { t[NR] = $1 }
    END { printf "%-36s best %7.1f ms   median %7.1f ms   (%d runs)\n", label, t[1] / 1000, t[int((NR + 1) / 2)] / 1000, NR }'
}

fresh=()
for ((i = 0; i < runs; ++i)); do
  rm -rf "$work/fresh" && mkdir "$work/fresh"
  fresh+=("$(start "$work/fresh")")
done
report "binary, first start to home frame" "${fresh[@]}"

mkdir "$work/saved"
"$build/grimhollow" --headless --seed 1 --assets assets --data-dir "$work/saved" \
  --script "$work/newcomer.script" >/dev/null
saved=()
for ((i = 0; i < runs; ++i)); do
  saved+=("$(start "$work/saved")")
done
report "binary, saved guild to home frame" "${saved[@]}"
played=()
for ((i = 0; i < runs; ++i)); do
  played+=("$(start "$work/saved" "$work/play.script")")
done
report "binary, same and on to battle frame" "${played[@]}"
echo
"$build/bench/bench_startup" 2>/dev/null
