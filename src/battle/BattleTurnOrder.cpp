#include <algorithm>

#include "battle/BattleModel.h"
#include "battle/BattleUnit.h"

namespace gh {

namespace {

int32_t SpeedOf(const BattleUnit* card) {
    return card->GetUnitData()->speed;
}

// Fastest first; equal speeds keep the gathering order, except that exactly three units go
// through three compare-and-swap steps, which can put the later of two equals first.
void SortBySpeed(std::vector<BattleUnit*>& units) {
    if (units.size() == 3) {
        auto swapIfSlower = [&](size_t a, size_t b) {
            if (SpeedOf(units[a]) < SpeedOf(units[b]))
                std::swap(units[a], units[b]);
        };
        swapIfSlower(0, 1);
        swapIfSlower(0, 2);
        swapIfSlower(1, 2);
        return;
    }
    // A stable insertion sort: a handful of units, and no buffer to allocate.
    for (size_t i = 1; i < units.size(); ++i) {
        BattleUnit* unit = units[i];
        size_t j = i;
        for (; j > 0 && SpeedOf(units[j - 1]) < SpeedOf(unit); --j)
            units[j] = units[j - 1];
        units[j] = unit;
    }
}

}  // namespace

void BattleModel::GatherOrder(std::vector<BattleUnit*>& out, bool aliveOnly) const {
    out.clear();
    for (const auto* side : {&leftUnits, &rightUnits}) {
        for (BattleUnit* card : *side) {
            if (!card->IsEmpty() && (!aliveOnly || card->IsAlive()))
                out.push_back(card);
        }
    }
    SortBySpeed(out);
}

std::vector<BattleUnit*> BattleModel::GetAllUnitsOrder() const {
    std::vector<BattleUnit*> out;
    GatherOrder(out, false);
    return out;
}

std::vector<BattleUnit*> BattleModel::GetAliveUnitsOrder() const {
    std::vector<BattleUnit*> out;
    GatherOrder(out, true);
    return out;
}

void BattleModel::SelectNextUnit(const std::vector<BattleUnit*>& order) {
    auto living = [](const BattleUnit* c) { return c->IsAlive(); };
    auto at = std::find(order.begin(), order.end(), selectedUnit);
    if (at != order.end()) {
        auto next = std::find_if(at + 1, order.end(), living);
        if (next != order.end()) {
            SelectUnit(*next);
            return;
        }
    }
    auto first = std::find_if(order.begin(), order.end(), living);
    SelectUnit(first != order.end() ? *first : nullptr);
}

}  // namespace gh
