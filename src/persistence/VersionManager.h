#pragma once

#include <memory>
#include <vector>

#include "items/ItemData.h"

namespace gh {

class LootContent;
class RandomSource;

// Brings a state written by an older game up to the running version: each step whose
// threshold the stamped `gameVersion` falls under runs once, then the running version is
// stamped and the global file saved.
class VersionManager {
  public:
    // Where the steps look up item skills and make runes. Without content no item name
    // counts as a skill and remade runes grant nothing.
    static void Use(LootContent* content, RandomSource* random);
    static void UpdateGame();

  private:
    static void Update1();
    static void Update2();
    static void Update3();
    static void Update4();
    static void Update5();
    static void Update6();
    static void Update7();
    static void Update8();

    static ItemPtr MakeRune(const ItemData& from);
    // Each item is replaced by a rune made from it; `keepQuantity` carries its quantity over.
    static void ReplaceByRunes(const std::vector<ItemPtr>& items, bool keepQuantity);
    static bool NamesItemSkill(const ItemData& item);
};

}  // namespace gh
