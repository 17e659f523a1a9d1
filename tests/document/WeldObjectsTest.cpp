#include "document/internal/objects/CDV_WeldObjects.h"

#include <gtest/gtest.h>

#include <memory>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"

namespace weld_objects_test {

namespace {

TEST(WeldObjects, CollectsTheMarkedObjectsInOrderAndAppends)
{
    CDV_VrimObject a, b, c, earlier;
    a.SetWeld(1);
    b.SetWeld(0);
    c.SetWeld(1);
    std::vector<CDV_VrimObject*> out{&earlier};
    CollectWeldObjects({&a, &b, &c}, out);
    EXPECT_EQ(out, (std::vector<CDV_VrimObject*>{&earlier, &a, &c}));

    std::vector<CDV_VrimObject*> none;
    CollectWeldObjects({}, none);
    EXPECT_TRUE(none.empty());
    // Only the answer 1 counts.
    CDV_VrimObject other;
    other.SetWeld(2);
    CollectWeldObjects({&other, &b}, none);
    EXPECT_TRUE(none.empty());
}

TEST(WeldObjects, AGroupAnswersWithItsFirstChild)
{
    CDV_VrimObjectGroup marked;
    CDV_VrimObject* first = new CDV_VrimObject();
    first->SetWeld(1);
    marked.AddChild(first);
    marked.AddChild(new CDV_VrimObject());
    CDV_VrimObjectGroup unmarked;
    unmarked.AddChild(new CDV_VrimObject());
    CDV_VrimObject* second = new CDV_VrimObject();
    second->SetWeld(1);
    unmarked.AddChild(second);
    CDV_VrimObjectGroup empty;
    empty.m_bWeld = 1;

    std::vector<CDV_VrimObject*> out;
    CollectWeldObjects({&unmarked, &marked, &empty}, out);
    EXPECT_EQ(out, (std::vector<CDV_VrimObject*>{&marked}));
}

}  // namespace

}  // namespace weld_objects_test
