#!/usr/bin/env bash
# Save and load times of a heroes file (20 heroes, three fully equipped classes each) and of a
# full inventory (100 stacks): the game's own encoding next to Mono's BinaryFormatter on the
# very same files, in one run. The codec is timed in memory on both sides; the game's whole
# save and load through the data folder (flush and rename included) is shown as well.
#   bench/saves.sh [BUILD_DIR]     (default build/release, built first when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
for tool in mcs mono; do
  command -v "$tool" >/dev/null || { echo "saves.sh: $tool is missing (scripts/setup installs mono-mcs and mono-runtime)" >&2; exit 1; }
done
if [[ "$build" == build/release ]]; then
  [[ -d build/release ]] || cmake --preset release >/dev/null
  cmake --build --preset release --target bench_saves >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

GRIMHOLLOW_SAVES_BENCH_DIR="$work" "$build/bench/bench_saves" --benchmark_format=csv \
  2>/dev/null | tr -d '"' >"$work/game.csv"
# The assembly's name is the library name the game writes into its files.
mcs -nologo -warnaserror -optimize+ -out:"$work/Grimhollow.exe" bench/SavesBench.cs \
  tests/interop/SaveRecords.cs
mono "$work/Grimhollow.exe" "$work" >"$work/platform.txt"

awk -F, -v platform="$work/platform.txt" '
  BEGIN {
    while ((getline line < platform) > 0) {
      split(line, p, " ")
      bf[p[1]] = p[2]; bfBytes[p[1]] = p[3]
    }
  }
  NR > 1 { us[$1] = $3; bytes[$1] = $NF }
  END {
    printf "%-15s %12s %10s %18s %8s %12s\n", "", "game (us)", "bytes", "BinaryFormatter", "bytes", "BF / game"
    n = split("HeroesSave HeroesLoad InventorySave InventoryLoad", names, " ")
    for (i = 1; i <= n; ++i) {
      k = names[i]
      printf "%-15s %12.1f %10d %18.1f %8d %11.1fx\n", k, us[k], bytes[k], bf[k], bfBytes[k], bf[k] / us[k]
    }
    print ""
    print "The game through the data folder (encode or decode plus the file, written atomically):"
    n = split("HeroesSaveToDisk HeroesLoadFromDisk InventorySaveToDisk InventoryLoadFromDisk", names, " ")
    for (i = 1; i <= n; ++i)
      printf "%-22s %10.1f us\n", names[i], us[names[i]]
  }' "$work/game.csv"
if cmp -s "$work/heroes.dat" "$work/heroes.dat.platform" && cmp -s "$work/items.dat" "$work/items.dat.platform"; then
  echo "BinaryFormatter wrote the same bytes as the game."
else
  echo "BinaryFormatter numbered some objects differently; both read each other's files (tests/interop)."
fi
