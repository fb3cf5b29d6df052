#pragma once

#include <string>
#include <vector>

#include "heroes/HeroData.h"
#include "platform/DateTime.h"

namespace gh {

class ContentLibrary;
class RandomSource;

// Who the recruit list offers and when it renews.
class RecruitList {
  public:
    static constexpr int kSize = 5;

    // Five new level-1 heroes: the first of a first-tier class (so it is free), the others of
    // any class. Only templates that belong to a class tree are hero classes; the enemies
    // that share the folder are never offered.
    static std::vector<HeroPtr> Generate(ContentLibrary& library, RandomSource& random);
    // The start of the next full hour after `now`.
    static DateTime NextRenewal(DateTime now);
    // The time left until `next` as "mm:ss"; hours are not shown, a time passed shows 00:00.
    static std::string FormatTimeLeft(DateTime now, DateTime next);
};

}  // namespace gh
