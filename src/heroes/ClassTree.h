#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/UnitDataTemplate.h"

namespace gh {

class ContentLibrary;

// Where a class of a tree is drawn: a cell of the tree's grid.
struct ClassTreePlace {
    int32_t column = 0;
    int32_t row = 0;
};

// An authored class tree: every class of the tree in order, each with its place.
struct ClassTree {
    static constexpr const char* kFolder = "ClassTrees";

    std::string assetName;  // the record's resource name under "ClassTrees/"
    std::string classTreeName;
    std::vector<UnitTemplatePtr> units;
    std::vector<ClassTreePlace> containers;
};

using ClassTreePtr = std::shared_ptr<const ClassTree>;

// Reads "ClassTrees/" + name strictly; throws ContentError naming the file and field.
ClassTreePtr LoadClassTree(ContentLibrary& library, const std::string& name);

}  // namespace gh
