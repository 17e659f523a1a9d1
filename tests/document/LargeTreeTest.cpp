// Filling containers with many objects: the child order and the container's rectangles match
// what the plain list model gives (a linear search for an already listed child, then an insert
// at the clamped index, and the rectangles as the union over all children).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "ObjectTestShapes.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"

namespace large_tree_test {

namespace {

// The list model: a child already in the list changes nothing, any other goes in at the index
// clamped to the list.
void ModelInsert(std::vector<CDV_VrimObject*>& list, CDV_VrimObject* child, int64_t index)
{
    if (std::find(list.begin(), list.end(), child) != list.end())
        return;
    index = std::clamp<int64_t>(index, 0, static_cast<int64_t>(list.size()));
    list.insert(list.begin() + index, child);
}

CDV_Box2d UnionOf(const std::vector<CDV_VrimObject*>& list, bool control)
{
    CDV_Box2d box;
    bool first = true;
    for (CDV_VrimObject* o : list) {
        const CDV_Box2d& r = control ? o->GetControlBounds() : o->GetBoundsInternal();
        if (first) {
            box = r;
            first = false;
            continue;
        }
        box.minX = std::min(box.minX, r.minX);
        box.minY = std::min(box.minY, r.minY);
        box.maxX = std::max(box.maxX, r.maxX);
        box.maxY = std::max(box.maxY, r.maxY);
    }
    return box;
}

void ExpectSameBox(const CDV_Box2d& a, const CDV_Box2d& b)
{
    EXPECT_EQ(a.minX, b.minX);
    EXPECT_EQ(a.minY, b.minY);
    EXPECT_EQ(a.maxX, b.maxX);
    EXPECT_EQ(a.maxY, b.maxY);
}

// Adds `count` shapes at seeded places and indices into the container, re-adding listed ones
// now and then, and checks the container against the model.
void FillAndCompare(CDV_VrimObject* container, int count, uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> place(-5000.0, 5000.0);
    std::uniform_real_distribution<double> size(1.0, 300.0);
    std::vector<CDV_VrimObject*> model;
    for (int i = 0; i < count; ++i) {
        CDV_VrimObject* shape = vrimtest::NewRectShape(place(random), place(random), size(random), size(random));
        const uint32_t how = random() % 8;
        const int64_t at = static_cast<int64_t>(random() % (model.size() + 3)) - 1;
        if (how == 0) {
            ASSERT_TRUE(container->InsertChild(shape, at));
            ModelInsert(model, shape, at);
        } else {
            ASSERT_TRUE(container->AddChild(shape));
            ModelInsert(model, shape, static_cast<int64_t>(model.size()));
        }
        if (how == 1) {
            // An object that is listed already: true, nothing moves.
            CDV_VrimObject* again = model[random() % model.size()];
            ASSERT_TRUE(container->InsertChild(again, 0));
            ModelInsert(model, again, 0);
        }
    }
    ASSERT_EQ(container->GetChildCount(), static_cast<int64_t>(model.size()));
    for (size_t i = 0; i < model.size(); ++i) {
        ASSERT_EQ(container->GetChild(static_cast<int64_t>(i)), model[i]) << "at " << i;
        ASSERT_EQ(model[i]->GetParent(), container);
    }
    ExpectSameBox(container->GetControlBounds(), UnionOf(model, true));
    ExpectSameBox(container->GetBoundsInternal(), UnionOf(model, false));
}

}  // namespace

TEST(LargeTree, TwentyThousandChildrenMatchTheListModel)
{
    auto root = std::make_unique<CDV_VrimObjectRoot>();
    FillAndCompare(root.get(), 20000, 20261216u);
    auto group = std::make_unique<CDV_VrimObjectGroup>();
    FillAndCompare(group.get(), 5000, 77u);
    // A child of one container is still refused by another.
    CDV_VrimObject* listed = group->GetChild(17);
    const int64_t before = root->GetChildCount();
    EXPECT_FALSE(root->AddChild(listed));
    EXPECT_EQ(listed->GetParent(), group.get());
    EXPECT_EQ(root->GetChildCount(), before);
}

}  // namespace large_tree_test
