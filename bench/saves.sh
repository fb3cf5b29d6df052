#!/usr/bin/env bash
# Save and load times of a heroes file (20 heroes, three fully equipped classes each) and of a
# full inventory (100 stacks): the game's own encoding next to Mono's BinaryFormatter on the
# very same files, in one run, with bytes per second and what one round allocates. The codec
# is timed in memory on both sides; the game's whole save and load through the data folder
# (flush and rename included) is shown as well.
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

# Columns of google-benchmark's CSV, found by name: the counters come after the fixed ones.
awk -F, -v platform="$work/platform.txt" '
  BEGIN {
    while ((getline line < platform) > 0) {
      split(line, p, " ")
      bf[p[1]] = p[2]; bfBytes[p[1]] = p[3]; bfAlloc[p[1]] = p[4]
    }
  }
  $1 == "name" { for (i = 1; i <= NF; ++i) col[$i] = i; next }
  col["name"] {
    us[$1] = $col["real_time"]; bytes[$1] = $col["bytes"]
    allocs[$1] = $col["allocs"]; allocBytes[$1] = $col["allocBytes"]
  }
  END {
    printf "%-14s %9s %8s %8s %10s | %9s %8s %10s | %7s\n", "", "game us", "MB/s", "allocs",
           "alloc KB", "BF us", "MB/s", "alloc KB", "BF/game"
    n = split("HeroesSave HeroesLoad InventorySave InventoryLoad", names, " ")
    for (i = 1; i <= n; ++i) {
      k = names[i]
      printf "%-14s %9.1f %8.1f %8d %10.1f | %9.1f %8.1f %10.1f | %6.1fx\n", k, us[k],
             bytes[k] / us[k], allocs[k], allocBytes[k] / 1024, bf[k], bfBytes[k] / bf[k],
             bfAlloc[k] / 1024, bf[k] / us[k]
    }
    print ""
    print "Save + load, the BinaryFormatter time over the game'"'"'s (at least 50x is asked):"
    n = split("Heroes Inventory", files, " ")
    for (i = 1; i <= n; ++i) {
      f = files[i]
      game = us[f "Save"] + us[f "Load"]; platform = bf[f "Save"] + bf[f "Load"]
      printf "%-10s %8.1f us against %9.1f us: %5.1fx (file of %d bytes)\n", f, game, platform,
             platform / game, bytes[f "Save"]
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
