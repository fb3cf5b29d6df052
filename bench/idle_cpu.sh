#!/usr/bin/env bash
# How much of a core the game takes in its window, read from /proc over a stretch of seconds
# after it settled: the home screen standing still, a battle waiting for the player's order,
# and a battle on auto, fighting itself. Runs under an Xvfb of its own (no display needed) with
# silent audio; each figure is the median of RUNS runs.
#   bench/idle_cpu.sh [GAME] [RUNS] [SECONDS]   (default build/release/grimhollow, 3, 10)
# GAME_OPEN=env makes the scene choice go through GRIMHOLLOW_OPEN instead of --open (for a
# binary older than the flag).
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/release/grimhollow}
runs=${2:-3}
seconds=${3:-10}
saves=build/release/tests/script_saves
[[ -x "$game" ]] || { echo "no game binary at $game" >&2; exit 2; }
[[ -x "$saves" ]] || cmake --build --preset release --target script_saves >/dev/null
work=$(mktemp -d)
trap 'kill "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 800))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy
ticks=$(getconf CLK_TCK)

# One run: the game opened on a scene, left alone to settle, then its CPU over `seconds`.
measure() {  # scene auto-battle
  local data="$work/data-$RANDOM"
  mkdir -p "$data"
  "$saves" battle-ready "$data" >/dev/null
  [[ "$2" == 1 ]] && printf 'AutoBattle=1\n' >"$data/settings.txt"
  if [[ "${GAME_OPEN:-flag}" == env ]]; then
    GRIMHOLLOW_OPEN=$1 "$game" --data-dir "$data" --seed 1 &
  else
    "$game" --data-dir "$data" --seed 1 --open "$1" &
  fi
  local pid=$!
  sleep 3
  local a b
  a=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$seconds"
  b=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  awk -v d=$((b - a)) -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.1f\n", 100 * d / t / s }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for what in "HomeScene 0 still home screen" "BattleScene 0 battle waiting for an order" \
            "BattleScene 1 battle on auto"; do
  read -r scene auto label <<<"$what"
  figure=$(for _ in $(seq "$runs"); do measure "$scene" "$auto"; done | median)
  printf '%-32s %5s %% of a core\n' "$label" "$figure"
done
