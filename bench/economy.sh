#!/usr/bin/env bash
# Gold in against gold out over a day of play, for a guild at four stages of its growth.
# Win rates and turns come from the sim on the shipped content, item sell values from the
# loot sampler; the rewards, prices and quest payouts are the rules' own numbers.
#   bench/economy.sh [BUILD_DIR] [BATTLES]     (default build/release, 1000 battles a stage)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
battles=${2:-1000}
tools="$build/grimhollow-tools"
[ -x "$tools" ] || { echo "economy: build $tools first" >&2; exit 2; }
team="Nord Priest,Elf Mage,Elf Hunter,Nord Squire"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# stage: dungeon level, difficulty, hero gear quality (- for none), better-quality bonus q
stages=("1 Normal - 1" "3 Normal Uncommon 1" "5 Normal Uncommon 2" "10 Difficult Rare 4")
for s in "${stages[@]}"; do
  read -r level difficulty gear better <<<"$s"
  members=$(echo "$team" | sed "s/,/:$level,/g; s/\$/:$level/")
  gearFlag=()
  [ "$gear" != "-" ] && gearFlag=(--hero-items "$gear")
  "$tools" sim --dungeon random --level "$level" --difficulty "$difficulty" --team "$members" \
    "${gearFlag[@]}" --battles "$battles" --seed 1 --json >"$work/sim-$level.json"
  "$tools" loot --level "$(( level < 10 ? level : 10 ))" --better "$better" --count 20000 \
    --seed 1 --json >"$work/loot-$level.json"
done

python3 - "$work" "${stages[@]}" <<'EOF'
import json, sys
work, stages = sys.argv[1], [s.split() for s in sys.argv[2:]]
m = {"Easy": 0.6, "Normal": 1, "Difficult": 1.5, "Hard": 2, "Expert": 2.5, "Master": 3}
k = {"Common": 2, "Uncommon": 4, "Rare": 6, "Epic": 8, "Legendary": 10, "Mythic": 15}

def rounded(x):  # halves to even, as the rules round
    return round(x)

def gold_per_win(level, difficulty):
    # Four heroes: 1, 2 or 3 waves alike likely; every wave has four entries, the empty
    # ones counting as level 1.
    total = 0
    for waves in (1, 2, 3):
        enemies = 5 - waves
        g = waves * (enemies * level + (4 - enemies)) * m[difficulty]
        total += rounded(g + g * 0.5)
    return total / 3

# A turn takes about 1.5 s of game time at 1x (the enemy's 0.5 s and 0.75 s waits and a
# flight, a hero's cast and its flight), a wave title 2 s, and going from the won panel
# through the selection screen back into battle about 10 s.
SECONDS_PER_TURN, TITLE, BETWEEN = 1.5, 2.0, 10.0
print("| stage | win rate | turns | gold a win | items sold a win | gold a battle | battles an hour | gold an hour |")
print("|---|---|---|---|---|---|---|---|")
for level, difficulty, gear, better in stages:
    sim = json.load(open(f"{work}/sim-{level}.json"))
    loot = json.load(open(f"{work}/loot-{level}.json"))
    L = min(int(level), 10)
    counts = loot["quality"]
    n = sum(counts.values())
    sell = sum(c * (L + 1) * k[q] for q, c in counts.items() if q in k) / n
    win = sim["winRate"]
    turns = sim["turns"]["mean"]
    waves = 2.0
    seconds = turns * SECONDS_PER_TURN + waves * TITLE + BETWEEN
    gold = gold_per_win(int(level), difficulty)
    per_battle = win * (gold + 3 * sell)
    per_hour = 3600 / seconds
    gear_text = "fresh" if gear == "-" else gear
    print(f"| level {level} {difficulty}, {gear_text} | {win*100:.1f} % | {turns:.1f} | "
          f"{gold:.0f} | {3*sell:.0f} ({sell:.1f} each) | {per_battle:.0f} | {per_hour:.0f} | "
          f"{per_battle*per_hour:.0f} |")
EOF
