// The owned tail of tree item records, the layer press record and the (id, text, value) lists.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ui/CDV_ControlTree.h"
#include "ui/internal/CDV_IdTextList.h"
#include "ui/CDV_VrimLayerPress.h"

namespace list_records_test {

namespace {

// A native item that counts how many of its kind are alive.
struct CountedNativeItem : CDV_NativeTreeItem
{
    // The count goes up here and down in the destructor, so a test can tell whether a release
    // really deleted the peer. The int is only pointed to and must outlive the item.
    explicit CountedNativeItem(int* alive) : m_pAlive(alive) { ++*m_pAlive; }
    ~CountedNativeItem() override { --*m_pAlive; }
    int* m_pAlive;
};

}  // namespace

TEST(TreeItemOwnedTail, ReleasingAClearedDescriptionReleasesNothing)
{
    DV_TVITEM description;
    // The address 0x10 holds no object. The test can store it only because neither ClearOwned nor
    // ReleaseOwned may follow a child pointer.
    description.children.push_back(reinterpret_cast<DV_TVITEM*>(0x10));
    description.ClearOwned();
    EXPECT_TRUE(description.children.empty());
    EXPECT_EQ(description.pNativeItem, nullptr);
    description.ReleaseOwned();
    EXPECT_EQ(description.pNativeItem, nullptr);
    // Zero capacity, not just zero size: releasing also gives back the vector's storage.
    EXPECT_EQ(description.children.capacity(), 0u);
}

TEST(TreeItemOwnedTail, ReleaseLetsGoOfThePeerButNotTheChildren)
{
    int alive = 0;
    DV_TVITEM child;
    child.pNativeItem = new CountedNativeItem(&alive);
    DV_TVITEM node;
    node.pNativeItem = new CountedNativeItem(&alive);
    // The child lives on the stack and the node merely lists it. Deleting it through the node
    // would be undefined behaviour, so the count must go from 2 to 1 and no lower.
    node.children.push_back(&child);
    ASSERT_EQ(alive, 2);
    node.ReleaseOwned();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(node.pNativeItem, nullptr);
    EXPECT_TRUE(node.children.empty());
    EXPECT_NE(child.pNativeItem, nullptr);
    child.ReleaseOwned();
    EXPECT_EQ(alive, 0);
}

TEST(TreeItemOwnedTail, FreeItemReleasesTextAndPeer)
{
    int alive = 0;
    auto* item = new DV_TVITEM;
    // Four bytes hold three letters and the closing null. The item takes the buffer over, and the
    // test does not free it afterwards.
    item->pszText = new char[4];
    std::strcpy(item->pszText, "abc");
    item->pNativeItem = new CountedNativeItem(&alive);
    DV_TVITEM child;
    item->children.push_back(&child);
    CDV_ControlTree::FreeItem(item);
    EXPECT_EQ(alive, 0);
    CDV_ControlTree::FreeItem(nullptr);
}

TEST(LayerPress, MovementBeyondFiveUnitsStartsADrag)
{
    struct Case
    {
        int64_t dx;
        int64_t dy;
        int32_t state;
    };
    // The limit is strict and holds for each axis on its own: 5 stays a press and 6 drags. The
    // pair (5, 5) lies about 7.07 units from the start and is still a press, so the straight-line
    // distance does not count.
    const Case cases[] = {
        {5, 5, kDV_LayerPressPressed},   {-5, -5, kDV_LayerPressPressed},
        {6, 0, kDV_LayerPressDragging},  {0, 6, kDV_LayerPressDragging},
        {-6, 0, kDV_LayerPressDragging}, {0, -6, kDV_LayerPressDragging},
    };
    for (const Case& c : cases)
    {
        CDV_VrimLayerPress press;
        press.Begin(100, 200);
        EXPECT_EQ(press.Move(100 + c.dx, 200 + c.dy), c.state) << c.dx << "," << c.dy;
        EXPECT_EQ(press.m_nLastX, 100 + c.dx);
        // End returns the state the press had reached, and only afterwards is the record idle.
        EXPECT_EQ(press.End(), c.state);
        EXPECT_EQ(press.m_nState, kDV_LayerPressIdle);
    }
}

TEST(LayerPress, BeginOverwritesTheWholeRecord)
{
    CDV_VrimLayerPress press;
    press.Begin(1, 2);
    // A move of 39 units makes this a drag, so the second Begin has a state to reset as well as
    // the fields dirtied below.
    press.Move(40, 2);
    press.m_nDropLevel = 3;
    press.m_nDropRow = 7;
    press.m_nVisibleDropRow = 4;
    press.m_nValues[0] = 9;
    press.m_nValues[1] = 8;
    press.Begin(-3, 12);
    EXPECT_EQ(press.m_nStartX, -3);
    EXPECT_EQ(press.m_nStartY, 12);
    EXPECT_EQ(press.m_nLastX, -3);
    EXPECT_EQ(press.m_nLastY, 12);
    EXPECT_EQ(press.m_nState, kDV_LayerPressPressed);
    EXPECT_EQ(press.m_nDropLevel, -1);
    EXPECT_EQ(press.m_nDropRow, 0);
    EXPECT_EQ(press.m_nVisibleDropRow, 0);
    EXPECT_EQ(press.m_nValues[0], 0);
    EXPECT_EQ(press.m_nValues[1], 0);
    // Once dragging, moving back near the start stays a drag.
    press.Move(-3, 19);
    // The move to y 19 is 7 units from the start at 12 and begins the drag.
    EXPECT_EQ(press.Move(-3, 12), kDV_LayerPressDragging);
}

TEST(IdTextList, EntriesByIndex)
{
    CDV_IdTextList list;
    auto first = std::make_unique<DV_IDTEXTENTRY>();
    InitIdTextEntry(*first, 0xFF0000FF, "red", 7);
    AppendIdTextEntry(list, std::move(first));
    // A null entry is dropped without taking an index, so the second real entry lands at index 1.
    AppendIdTextEntry(list, nullptr);
    auto second = std::make_unique<DV_IDTEXTENTRY>();
    // Null text is accepted and stored as empty text.
    InitIdTextEntry(*second, 2, nullptr, -1);
    AppendIdTextEntry(list, std::move(second));
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetEntry(0)->nId, 0xFF0000FF);
    EXPECT_STREQ(list.GetEntry(0)->text.GetBuffer(), "red");
    EXPECT_EQ(list.GetEntry(0)->nValue, 7);
    EXPECT_TRUE(list.GetEntry(1)->text.IsEmpty());
    EXPECT_EQ(list.GetEntry(1)->nValue, -1);
    EXPECT_EQ(list.GetEntry(2), nullptr);
    EXPECT_EQ(list.GetEntry(-1), nullptr);
    ClearIdTextEntries(list);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetEntry(0), nullptr);
}

}  // namespace list_records_test
