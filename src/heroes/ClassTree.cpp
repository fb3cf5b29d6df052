/*
 * Reads a class tree record into a shared, read-only ClassTree, resolving each unit name to its
 * template through the library. Units and places are separate lists in the record, matched by
 * position.
 */
#include "heroes/ClassTree.h"

#include "battle/ContentLibrary.h"
#include "content/RecordReader.h"

namespace gh {

ClassTreePtr LoadClassTree(ContentLibrary& library, const std::string& name) {
    nlohmann::json storage;
    RecordReader r =
        OpenRecord(library.GetResources(), std::string(ClassTree::kFolder) + "/" + name, storage);
    auto tree = std::make_shared<ClassTree>();
    tree->assetName = name;
    tree->classTreeName = r.String("classTreeName", "");
    for (const auto& unit : r.Strings("units")) {
        // Checked before the template is fetched, so a misspelled name is reported against this
        // record's "units" field.
        if (!library.GetResources().HasJson(std::string(ContentLibrary::kUnitTemplatesFolder) +
                                            "/" + unit))
            r.Fail("units", "no unit template \"" + unit + "\"");
        tree->units.push_back(library.GetUnitTemplate(unit));
    }
    for (auto& place : r.Objects("containers")) {
        ClassTreePlace p;
        p.column = place.Int("column");
        p.row = place.Int("row");
        place.Finish();
        tree->containers.push_back(p);
    }
    // The place at index i belongs to the unit at index i, so five units with four places are
    // refused.
    if (tree->containers.size() != tree->units.size())
        r.Fail("containers", "expected one place per class");
    r.Finish();
    return tree;
}

}  // namespace gh
