// The selection's target folder, page order, several-objects test and drawing.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/CDV_Color.h"
#include "SelectionTestSupport.h"

namespace selection_order_test {

namespace {

using namespace vrimseltest;

// One recorded drawing call. The colours are stored by value because Draw receives only pointers
// to them; the object is kept as an address to compare.
struct DrawCall
{
    const CDV_VrimObject* object;
    uint32_t flags;
    CDV_Color first;
    CDV_Color second;
};

// One list shared by both recording classes and the test. It outlives a test, so the drawing test
// clears it before use and again at the end, when the addresses in it are about to lose their
// meaning.
std::vector<DrawCall>& Calls()
{
    static std::vector<DrawCall> calls;
    return calls;
}

// Objects that record how they are drawn.
class RecordingShape : public CDV_VrimObject
{
public:
    // The kind is set here because drawing treats a shape and an image differently, and one class
    // serves for both.
    explicit RecordingShape(int kind) { m_nKind = kind; }
    int Draw(CDV_DrawContext*, uint32_t flags, const CDV_Color* first, const CDV_Color* second) override
    {
        Calls().push_back({this, flags, *first, *second});
        return 0;
    }
};

// A real group type whose Draw records only the group itself; its child is a plain rectangle and
// adds no entry to the list.
class RecordingGroup : public CDV_VrimObjectGroup
{
public:
    int Draw(CDV_DrawContext*, uint32_t flags, const CDV_Color* first, const CDV_Color* second) override
    {
        Calls().push_back({this, flags, *first, *second});
        return 0;
    }
};

class SelectionOrderTest : public PageSelectionTest
{
};

TEST_F(SelectionOrderTest, TargetFolderIsTheLastObjectOrItsNearestFolder)
{
    EXPECT_EQ(Sel().GetTargetFolder(), nullptr);
    CDV_VrimObject* shape = NewRect(0, 0, 1, 1);
    CDV_VrimObject* inner = NewFolder({shape});
    CDV_VrimObject* outer = NewFolder({inner});
    // The object sits directly under the page's root, which does not count as a folder, so on its
    // own it gives null.
    CDV_VrimObject* loose = Add(NewRect(3, 3, 1, 1));
    Add(outer);
    CDV_VrimSelection s(nullptr);
    s.AddObject(loose, false, false);
    EXPECT_EQ(s.GetTargetFolder(), nullptr);
    // The object added last decides, even though the loose one is still selected. For the shape
    // the nearest folder, inner, wins over outer; a folder added last is itself the answer.
    s.AddObject(shape, false, false);
    EXPECT_EQ(s.GetTargetFolder(), inner);
    s.AddObject(outer, false, false);
    EXPECT_EQ(s.GetTargetFolder(), outer);
}

TEST_F(SelectionOrderTest, SortByPageOrderRenumbersAPageFirst)
{
    CDV_VrimObject* a = Add(NewRect(0, 0, 1, 1));
    CDV_VrimObject* b = Add(NewRect(2, 0, 1, 1));
    CDV_VrimObject* c = Add(NewRect(4, 0, 1, 1));
    CDV_VrimObject* root = a->GetParent();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->GetChildCount(), 3);
    // The expected order is read from the tree, so the test does not assume at which end a page
    // inserts new objects.
    std::vector<CDV_VrimObject*> treeOrder;
    for (int64_t i = 0; i < 3; ++i)
        treeOrder.push_back(root->GetChild(i));
    Sel().AddObject(c, false, false);
    Sel().AddObject(a, false, false);
    Sel().AddObject(b, false, false);
    // Stale numbers that contradict the tree are replaced.
    treeOrder[0]->m_nOrder = 30;
    treeOrder[1]->m_nOrder = 20;
    treeOrder[2]->m_nOrder = 10;
    // Sorting by the stale 30, 20, 10 would give the reverse of the tree order. The expected
    // result appears only if the page is renumbered before the sort.
    Sel().SortByPageOrder();
    EXPECT_EQ(Sel().GetObjects(), treeOrder);

    // A page-less selection sorts by the numbers as they stand.
    CDV_VrimSelection loose(nullptr);
    loose.AddObject(a, false, false);
    loose.AddObject(b, false, false);
    loose.AddObject(c, false, false);
    a->m_nOrder = 3;
    b->m_nOrder = 1;
    c->m_nOrder = 2;
    // The numbers 1, 2, 3 belong to b, c, a. With no page there is no tree to number from, so the
    // sort reads them and leaves them unchanged.
    loose.SortByPageOrder();
    EXPECT_EQ(loose.GetObjects(), (std::vector<CDV_VrimObject*>{b, c, a}));
    EXPECT_EQ(a->m_nOrder, 3);
}

TEST_F(SelectionOrderTest, IsMultiple)
{
    EXPECT_FALSE(Sel().IsMultiple());
    // A group counts by its contents: with one member it is a single object, with two it is
    // several even when selected alone. Two selected objects are several whatever they contain.
    CDV_VrimObject* single = Add(NewGroup({NewRect(0, 0, 1, 1)}));
    CDV_VrimObject* pair = Add(NewGroup({NewRect(2, 0, 1, 1), NewRect(4, 0, 1, 1)}));
    CDV_VrimObject* rect = Add(NewRect(6, 0, 1, 1));
    Sel().AddObject(single, false, false);
    EXPECT_FALSE(Sel().IsMultiple());
    Sel().DeselectAll();
    Sel().AddObject(pair, false, false);
    EXPECT_TRUE(Sel().IsMultiple());
    Sel().DeselectAll();
    Sel().AddObject(rect, false, false);
    EXPECT_FALSE(Sel().IsMultiple());
    Sel().AddObject(single, false, false);
    EXPECT_TRUE(Sel().IsMultiple());
}

TEST_F(SelectionOrderTest, CopyAndClearSelectionHandsTheObjectsInSelectionOrderAndDeselects)
{
    CDV_VrimObject* first = Add(NewRect(0, 0, 1, 1));
    CDV_VrimObject* second = Add(NewRect(2, 0, 1, 1));
    Add(NewRect(4, 0, 1, 1));
    Sel().AddObject(second, false, false);
    Sel().AddObject(first, false, false);
    // The list starts with an entry already in it, which shows that the call replaces the contents
    // and does not append. The third object was not selected and stays out.
    std::vector<CDV_VrimObject*> list{first};
    m_page.CopyAndClearSelection(list);
    EXPECT_EQ(list, (std::vector<CDV_VrimObject*>{second, first}));
    EXPECT_EQ(Sel().GetCount(), 0);
    // With nothing selected the list comes back empty.
    m_page.CopyAndClearSelection(list);
    EXPECT_TRUE(list.empty());
}

TEST_F(SelectionOrderTest, DrawKeepsPathPointsForShapesOnly)
{
    Calls().clear();
    auto* group = new RecordingGroup();
    group->AddChild(NewRect(0, 0, 1, 1));
    auto* shape = new RecordingShape(kVrimKindShape);
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 10, 10});
    auto* image = new RecordingShape(kVrimKindImage);
    image->GetOwnPathList().AddRectangle(CDV_Box2d{20, 0, 30, 10});
    CDV_Color layer;
    layer.SetStandardColor(2);
    shape->m_clrLayer = layer;
    Add(group);
    Add(shape);
    Add(image);
    Sel().AddObject(group, false, false);
    Sel().AddObject(shape, false, false);
    Sel().AddObject(image, false, false);
    // The bit 0x40 asks for path points. It reaches the shape unchanged as 0x44, and is removed
    // for the group and the image, which get 0x04.
    Sel().DrawSelectedObjects(nullptr, 0x44);
    // The entries are read by index below, so a wrong count has to stop the test here.
    ASSERT_EQ(Calls().size(), 3u);
    EXPECT_EQ(Calls()[0].object, group);
    EXPECT_EQ(Calls()[0].flags, 0x04u);
    EXPECT_EQ(Calls()[1].object, shape);
    EXPECT_EQ(Calls()[1].flags, 0x44u);
    EXPECT_EQ(Calls()[2].object, image);
    EXPECT_EQ(Calls()[2].flags, 0x04u);
    CDV_Color standard;
    standard.SetStandardColor(3);
    // The first colour is the fixed standard colour 3 and the second is the object's own layer
    // colour. The last comparison makes sure that the two differ, as otherwise swapped arguments
    // would pass.
    EXPECT_TRUE(Calls()[1].first == standard);
    EXPECT_TRUE(Calls()[1].second == layer);
    EXPECT_TRUE(Calls()[1].second != standard);
    Calls().clear();
}

}  // namespace

}  // namespace selection_order_test
