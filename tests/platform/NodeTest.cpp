/*
 * Checks geometry and copying on node trees built by hand, without an engine. Anchors, pivot, size
 * and position only describe a rectangle; Layout works out the WorldRect, so it is called before
 * one is read.
 */
#include "platform/Node.h"

#include <gtest/gtest.h>

#include "platform/Widgets.h"

namespace gh {
namespace {

TEST(Node, AnchorsPivotAndSizePlaceTheRectangle) {
    Node root("root");
    root.SetFrame(0, 0, 1000, 500);
    auto* centred = root.Add<Node>("c");
    centred->SetSize({100, 50});
    auto* stretched = root.Add<Node>("s");
    stretched->Stretch(10, 20, 30, 40);
    auto* corner = root.Add<Node>("k");
    corner->SetAnchors({1, 1}, {1, 1}, {1, 1});
    corner->SetSize({200, 100});
    corner->SetPosition({-5, -5});
    root.Layout({0, 0, 1000, 500});
    // A node with default anchors is centred in its parent: x = (1000 - 100) / 2 and y = (500 -
    // 50) / 2.
    EXPECT_EQ(centred->WorldRect(), (Rect{450, 225, 100, 50}));
    // The margins are left, top, right and bottom: 1000 - 10 - 30 = 960 wide and 500 - 20 - 40 =
    // 440 high.
    EXPECT_EQ(stretched->WorldRect(), (Rect{10, 20, 960, 440}));
    // The far corner lies 5 inside the parent's: x = 1000 - 5 - 200 and y = 500 - 5 - 100.
    EXPECT_EQ(corner->WorldRect(), (Rect{795, 395, 200, 100}));
}

TEST(Node, CloneCopiesTheSubtreeIndependently) {
    Node root("root");
    auto* tpl = root.Add<Node>("template");
    auto* label = tpl->Add<Text>("label", "hello");
    label->fontSize = 42;
    auto copy = tpl->Clone();
    auto* copiedLabel = copy->FindAs<Text>("label");
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_EQ(copiedLabel->text, "hello");
    EXPECT_EQ(copiedLabel->fontSize, 42);
    copiedLabel->text = "changed";
    EXPECT_EQ(label->text, "hello");
}

TEST(Node, ColumnLayoutStacksActiveChildrenAndReportsItsExtent) {
    LayoutGroup column("col", LayoutKind::Column);
    column.Stretch();
    column.spacing = 10;
    for (int i = 0; i < 3; ++i)
        column.Add<Node>("row")->SetSize({50, 20});
    column.Child(1)->SetActive(false);
    column.Layout({0, 0, 100, 500});
    // The inactive row takes neither height nor spacing: the third starts at 20 + 10 = 30 and the
    // content ends at 30 + 20 = 50.
    EXPECT_EQ(column.Child(2)->WorldRect().y, 30);
    EXPECT_EQ(column.ContentSize().y, 50);
}

}  // namespace
}  // namespace gh
