#include <algorithm>

#include "battle/BattleModel.h"
#include "battle/UnitCard.h"

namespace gh {

namespace {

int32_t SpeedOf(const UnitCard* card) {
    return card->GetUnitData()->speed;
}

// Fastest first; equal speeds keep the gathering order, except that exactly three units go
// through three compare-and-swap steps, which can put the later of two equals first.
void SortBySpeed(std::vector<UnitCard*>& units) {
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
    std::stable_sort(units.begin(), units.end(),
                     [](const UnitCard* a, const UnitCard* b) { return SpeedOf(a) > SpeedOf(b); });
}

template <class Keep>
std::vector<UnitCard*> Gather(const std::vector<UnitCard*>& left,
                              const std::vector<UnitCard*>& right, Keep keep) {
    std::vector<UnitCard*> out;
    for (const auto* side : {&left, &right}) {
        for (UnitCard* card : *side) {
            if (!card->IsEmpty() && keep(card))
                out.push_back(card);
        }
    }
    SortBySpeed(out);
    return out;
}

}  // namespace

std::vector<UnitCard*> BattleModel::GetAllUnitsOrder() const {
    return Gather(leftUnits, rightUnits, [](UnitCard*) { return true; });
}

std::vector<UnitCard*> BattleModel::GetAliveUnitsOrder() const {
    return Gather(leftUnits, rightUnits, [](UnitCard* c) { return c->IsAlive(); });
}

void BattleModel::SelectNextUnit(const std::vector<UnitCard*>& order) {
    auto living = [](const UnitCard* c) { return c->IsAlive(); };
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
