/*
 * Builds the offer of heroes for hire and works out when it is replaced. Generate sorts the
 * library's templates into first-tier and all hero classes, then draws from them through Pick; the
 * time methods are plain arithmetic on ticks.
 */
#include "heroes/RecruitList.h"

#include <cstdio>
#include <map>

#include "battle/ContentLibrary.h"
#include "heroes/ClassTree.h"
#include "platform/Random.h"

namespace gh {

namespace {

const UnitTemplatePtr& Pick(const std::vector<UnitTemplatePtr>& from, RandomSource& random) {
    // Needs a non-empty list. The returned reference points into that list and lives no longer
    // than it.
    return from[static_cast<size_t>(random.Range(0, static_cast<int32_t>(from.size())))];
}

}  // namespace

std::vector<HeroPtr> RecruitList::Generate(ContentLibrary& library, RandomSource& random) {
    std::vector<UnitTemplatePtr> all;
    std::vector<UnitTemplatePtr> firstTier;
    for (const auto& t : library.GetAllUnitTemplates()) {
        if (!t || t->classTree.empty())
            continue;
        all.push_back(t);
        if (t->requirements.empty())
            firstTier.push_back(t);
    }
    if (firstTier.empty())
        throw ContentError(ContentLibrary::kUnitTemplatesFolder,
                           "no first-tier hero class to offer in the recruit list");

    std::map<std::string, ClassTreePtr> trees;
    auto make = [&](const UnitTemplatePtr& t) {
        // Each class tree is loaded once per call and shared by the recruits that come from it.
        auto& tree = trees[t->classTree];
        if (!tree)
            tree = LoadClassTree(library, t->classTree);
        return std::make_shared<HeroData>(t, 1, tree->units, random);
    };
    std::vector<HeroPtr> recruits;
    recruits.push_back(make(Pick(firstTier, random)));
    // Draws are independent, so a class can come up twice. The list cannot be empty, as it
    // contains every first-tier class.
    for (int i = 1; i < kSize; ++i)
        recruits.push_back(make(Pick(all, random)));
    return recruits;
}

DateTime RecruitList::NextRenewal(DateTime now) {
    DateTime next = now.AddHours(1);
    // 14:20 becomes 15:20 and is cut to 15:00; exactly 15:00 gives 16:00, not the same moment
    // again.
    next.ticks -= next.ticks % DateTime::kTicksPerHour;
    return next;
}

std::string RecruitList::FormatTimeLeft(DateTime now, DateTime next) {
    const int64_t left = next.ticks > now.ticks ? next.ticks - now.ticks : 0;
    const int64_t seconds = left / DateTime::kTicksPerSecond;
    char text[8];
    // 3725 seconds left print as 02:05, the whole hour being dropped.
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>((seconds / 60) % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

}  // namespace gh
