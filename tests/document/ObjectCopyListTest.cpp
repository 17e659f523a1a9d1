// The object copy list (filling from a selection, pasting into a page) and sending the selected
// objects to another page.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "SelectionTestSupport.h"
#include "UndoTestFakes.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectCopyList.h"
#include "geometry/CDV_Matrix3x3.h"

namespace object_copy_list_test {

using namespace vrimseltest;

namespace {

// Checks how selected objects are copied and moved between two pages. The direct route fills a
// copy list from a selection and pastes it into a page; the other route is a single SendToPage
// call on the selection, with or without keeping the originals. Most cases share a fixture with a
// source and a target page, while the undo case builds its own document, because it needs an undo
// manager. The copies come out in reverse selection order, with a number added to the name, and
// the expected values throughout rely on that. Rectangles are given in inches and bounds are read
// in internal units, hence the factor k.
const double k = g_dUnitsPerInch;

// GetBuffer can return null for an object without a name, and building a std::string from null is
// undefined, so null becomes an empty string here.
std::string NameOf(const CDV_VrimObject* o)
{
    return o->m_strName.GetBuffer() ? o->m_strName.GetBuffer() : "";
}

// Takes left, top, width and height in inches, not two corners: ("B", 3, 5, 2, 1) covers x 3 to 5
// and y 5 to 6.
CDV_VrimObject* NamedRect(const char* name, double l, double t, double w, double h)
{
    CDV_VrimObject* o = NewRect(l, t, w, h);
    o->SetName(name);
    return o;
}

// Unlike NamedRect this takes two corners, already in internal units, so callers multiply inches
// by k. The comparison allows a few units in the last place, since the values have been through
// scaling and matrix arithmetic.
void ExpectBounds(const CDV_Box2d& r, double l, double t, double rr, double b)
{
    EXPECT_DOUBLE_EQ(r.minX, l);
    EXPECT_DOUBLE_EQ(r.minY, t);
    EXPECT_DOUBLE_EQ(r.maxX, rr);
    EXPECT_DOUBLE_EQ(r.maxY, b);
}

// Pasted objects are new, so a test cannot know their addresses beforehand; the names, in list
// order, identify them and show their sequence at once.
std::vector<std::string> NamesOf(const std::vector<CDV_VrimObject*>& objects)
{
    std::vector<std::string> names;
    for (const CDV_VrimObject* o : objects)
        names.push_back(NameOf(o));
    return names;
}

// Two pages without a document, the page selection installed.
class ObjectCopyListTest : public ::testing::Test
{
protected:
    // Declared ahead of the pages, so it is constructed before them and destroyed after them.
    // Moving it below the pages would leave them without the hooks while they are built and torn
    // down.
    ScopedSelectionHooks m_hooks;
    CDV_VrimPage m_source{nullptr};
    CDV_VrimPage m_target{nullptr};
    CDV_VrimSelection& Sel() { return *m_source.GetSelection(); }
    CDV_VrimSelection& TargetSel() { return *m_target.GetSelection(); }
    // Adds the object to the source page and selects it.
    CDV_VrimObject* AddSelected(CDV_VrimObject* o)
    {
        // EXPECT rather than ASSERT, because ASSERT contains a plain return and does not compile
        // in a function that returns a value.
        EXPECT_TRUE(m_source.AddObject(o, 0, nullptr));
        Sel().AddObject(o, false, false);
        return o;
    }
    // Hands out the page's live child list by reference, so each call shows the current state,
    // including objects added by a paste in between.
    const std::vector<CDV_VrimObject*>& TopLevel(CDV_VrimPage& page) { return page.GetRoot()->m_vecChildren; }
};

// ---------------------------------------------------------------------------------------------
// The copy list

TEST_F(ObjectCopyListTest, NullArgumentsAreRefused)
{
    CDV_VrimObjectCopyList list;
    // A list that was never filled has counter 0. A successful fill sets it to 1 and each
    // successful paste adds one, so a refused call can be recognised by the counter standing
    // still.
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetPasteCounter(), 0);
    EXPECT_EQ(list.GetObject(0), nullptr);
    EXPECT_FALSE(list.FillFromSelection(nullptr));
    EXPECT_FALSE(list.PasteIntoPage(nullptr, false, nullptr));
    EXPECT_EQ(list.GetPasteCounter(), 0);

    AddSelected(NamedRect("A", 0, 0, 1, 1));
    ASSERT_TRUE(list.FillFromSelection(&Sel()));
    // A refused refill must not empty the list first: the copy of A from the fill before is still
    // counted below.
    EXPECT_FALSE(list.FillFromSelection(nullptr));
    EXPECT_FALSE(list.PasteIntoPage(nullptr, true, nullptr));
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetPasteCounter(), 1);
    double x = 0, y = 0;
    // The refused paste asked for an offset. Had it been applied before the page was checked, the
    // position would read 0.25 instead of 0.
    list.GetPosition(x, y);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
}

TEST_F(ObjectCopyListTest, FillCopiesTheSelectionFromTheLastToTheFirst)
{
    CDV_VrimObject* a = AddSelected(NamedRect("A", 1, 2, 1, 1));
    CDV_VrimObject* b = AddSelected(NamedRect("B", 3, 5, 2, 1));
    CDV_VrimObjectCopyList list;
    ASSERT_TRUE(list.FillFromSelection(&Sel()));
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetPasteCounter(), 1);
    // With two copies the valid indexes are 0 and 1. An index off either end gives null, so
    // callers can probe without checking the count.
    EXPECT_EQ(list.GetObject(2), nullptr);
    EXPECT_EQ(list.GetObject(-1), nullptr);
    CDV_VrimObject* first = list.GetObject(0);
    CDV_VrimObject* second = list.GetObject(1);
    // The list holds duplicates, not the selected objects themselves. They have no parent and a
    // fresh id, so they stay independent of the source page.
    EXPECT_NE(first, b);
    EXPECT_NE(second, a);
    EXPECT_EQ(NameOf(first), "B");
    EXPECT_EQ(NameOf(second), "A");
    EXPECT_EQ(first->GetParent(), nullptr);
    EXPECT_NE(first->m_nId, b->m_nId);
    ExpectBounds(first->GetBounds(), 3 * k, 5 * k, 5 * k, 6 * k);
    ExpectBounds(second->GetBounds(), 1 * k, 2 * k, 2 * k, 3 * k);
    double w = 0, h = 0, x = 0, y = 0;
    list.GetSize(w, h);
    list.GetPosition(x, y);
    // Size and position describe the box around all copies, in inches. A covers (1, 2) to (2, 3)
    // and B covers (3, 5) to (5, 6), so the union is (1, 2) to (5, 6): 4 wide, 4 high, at (1, 2).
    EXPECT_EQ(w, 4.0);
    EXPECT_EQ(h, 4.0);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 2.0);
    // The originals are untouched.
    EXPECT_EQ(TopLevel(m_source), (std::vector<CDV_VrimObject*>{a, b}));
    EXPECT_EQ(Sel().GetObjects(), (std::vector<CDV_VrimObject*>{a, b}));

    // A refill replaces the copies and starts the counter again.
    ASSERT_TRUE(list.PasteIntoPage(&m_target, false, nullptr));
    // The paste is here to move the counter off its starting value; otherwise the reset to 1 after
    // the refill would prove nothing.
    EXPECT_EQ(list.GetPasteCounter(), 2);
    Sel().DeselectObject(b);
    ASSERT_TRUE(list.FillFromSelection(&Sel()));
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(NameOf(list.GetObject(0)), "A");
    EXPECT_EQ(list.GetPasteCounter(), 1);
    // Only A is left, so the extent shrinks from 4 by 4 to 1 by 1. The refill has to recompute it
    // rather than widen the old box.
    list.GetSize(w, h);
    EXPECT_EQ(w, 1.0);
    EXPECT_EQ(h, 1.0);
}

TEST_F(ObjectCopyListTest, PastingTwiceNumbersTheNamesAndSelectsTheNewCopies)
{
    AddSelected(NamedRect("A", 1, 2, 1, 1));
    AddSelected(NamedRect("B", 3, 5, 2, 1));
    // An object already on the target and selected there shows two things: pasted copies go after
    // existing objects, and a paste replaces the target's selection instead of adding to it.
    CDV_VrimObject* before = NamedRect("Old", 0, 0, 1, 1);
    ASSERT_TRUE(m_target.AddObject(before, 0, nullptr));
    TargetSel().AddObject(before, false, false);

    CDV_VrimObjectCopyList list;
    ASSERT_TRUE(list.FillFromSelection(&Sel()));
    ASSERT_TRUE(list.PasteIntoPage(&m_target, false, nullptr));
    ASSERT_EQ(TopLevel(m_target).size(), 3u);
    // The suffix is the counter's value before the paste raises it, so the first paste writes (1)
    // and leaves the counter at 2. All copies from one paste share the same number.
    EXPECT_EQ(NamesOf(TopLevel(m_target)), (std::vector<std::string>{"Old", "B (1)", "A (1)"}));
    EXPECT_EQ(NamesOf(TargetSel().GetObjects()), (std::vector<std::string>{"B (1)", "A (1)"}));
    EXPECT_EQ(before->m_bSelected, 0);
    // Fresh copies: the list keeps its own, unnamed and off the page.
    EXPECT_NE(TopLevel(m_target)[1], list.GetObject(0));
    EXPECT_EQ(NameOf(list.GetObject(0)), "B");
    EXPECT_EQ(TopLevel(m_target)[1]->m_pPage, &m_target);
    ExpectBounds(TopLevel(m_target)[1]->GetBounds(), 3 * k, 5 * k, 5 * k, 6 * k);
    EXPECT_EQ(list.GetPasteCounter(), 2);

    ASSERT_TRUE(list.PasteIntoPage(&m_target, false, nullptr));
    // The numbers are added to the names held in the list, which stay plain. If the paste renamed
    // the list's own copies, this round would give "B (1) (2)".
    EXPECT_EQ(NamesOf(TopLevel(m_target)),
              (std::vector<std::string>{"Old", "B (1)", "A (1)", "B (2)", "A (2)"}));
    EXPECT_EQ(NamesOf(TargetSel().GetObjects()), (std::vector<std::string>{"B (2)", "A (2)"}));
    EXPECT_EQ(list.GetPasteCounter(), 3);
    EXPECT_EQ(CheckListAndFlags(m_target), "");

    // An unnamed object gets the suffix alone.
    Sel().DeselectAll();
    AddSelected(NewRect(0, 0, 1, 1));
    // The refill put the counter back to 1, so the suffix is (1) again although the page already
    // holds copies numbered (1) and (2).
    ASSERT_TRUE(list.FillFromSelection(&Sel()));
    ASSERT_TRUE(list.PasteIntoPage(&m_target, false, nullptr));
    EXPECT_EQ(NameOf(TopLevel(m_target).back()), " (1)");
}

TEST_F(ObjectCopyListTest, OffsetPastesStepByAQuarterInchAndKeepTheLayout)
{
    AddSelected(NamedRect("A", 1, 2, 1, 1));
    AddSelected(NamedRect("B", 3, 5, 2, 1));
    CDV_VrimObjectCopyList list;
    ASSERT_TRUE(list.FillFromSelection(&Sel()));

    ASSERT_TRUE(list.PasteIntoPage(&m_target, true, nullptr));
    double x = 0, y = 0;
    list.GetPosition(x, y);
    // With the counter at 1 the shift is one quarter inch on both axes: (1, 2) becomes (1.25,
    // 2.25). The list reports the shifted position once the paste is done.
    EXPECT_EQ(x, 1.25);
    EXPECT_EQ(y, 2.25);
    ASSERT_EQ(TopLevel(m_target).size(), 2u);
    ExpectBounds(TopLevel(m_target)[0]->GetBounds(), 3.25 * k, 5.25 * k, 5.25 * k, 6.25 * k);
    ExpectBounds(TopLevel(m_target)[1]->GetBounds(), 1.25 * k, 2.25 * k, 2.25 * k, 3.25 * k);
    TargetSel().GetPosition(x, y);
    EXPECT_EQ(x, 1.25);
    EXPECT_EQ(y, 2.25);
    double w = 0, h = 0;
    TargetSel().GetSize(w, h);
    // The extent is still 4 by 4 because the copies move as one block. Shifting each by a
    // different amount would change it.
    EXPECT_EQ(w, 4.0);
    EXPECT_EQ(h, 4.0);

    // The next offset paste steps on; a paste without offset lands on the originals' place.
    ASSERT_TRUE(list.PasteIntoPage(&m_target, true, nullptr));
    TargetSel().GetPosition(x, y);
    // The second offset paste lands two steps from the originals, 1 + 2 * 0.25 = 1.5, and not one
    // step from the place before the first paste.
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(y, 2.5);
    ASSERT_TRUE(list.PasteIntoPage(&m_target, false, nullptr));
    TargetSel().GetPosition(x, y);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 2.0);
    list.GetPosition(x, y);
    // A paste without offset leaves the reported position alone, so it still shows the last offset
    // paste at 1.5 and not the 1.0 where the newest copies lie.
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(y, 2.5);
    // The list's own copies never move.
    ExpectBounds(list.GetObject(1)->GetBounds(), 1 * k, 2 * k, 2 * k, 3 * k);
}

// ---------------------------------------------------------------------------------------------
// Objects inside transformed groups

// The leaf (1, 1) to (3, 2) inches inside the groups the case builds, on the source page.
struct GroupCase
{
    const char* name;
    // Builds the groups around the leaf, adds them to the page and applies their transforms.
    void (*build)(CDV_VrimPage& page, CDV_VrimObject* leaf);
    CDV_Box2d expected;  // inches
};

// GoogleTest finds this by argument-dependent lookup and uses it in messages; without it a failing
// case would be printed as raw bytes.
void PrintTo(const GroupCase& c, std::ostream* os)
{
    *os << c.name;
}

// Only e and f, the shift, are scaled from inches to units; a to d are pure ratios. A point maps
// to x' = a*x + c*y + e and y' = b*x + d*y + f.
void SetMatrix(double M[9], double a, double b, double c, double d, double e, double f)
{
    SetAffine(M, a, b, c, d, e * g_dUnitsPerInch, f * g_dUnitsPerInch);
}

const GroupCase kGroupCases[] = {
    {"translated group",
     [](CDV_VrimPage& page, CDV_VrimObject* leaf) {
         // The second rectangle is never selected. The test later expects one object on the target
         // page, so neither this sibling nor the group may travel with the leaf.
         CDV_VrimObjectGroup* g = NewGroup({leaf, NewRect(8, 8, 1, 1)});
         page.AddObject(g, 0, nullptr);
         g->Translate(4, 2, 3);
     },
     {3, 4, 5, 5}},
    {"quarter-turned group",
     [](CDV_VrimPage& page, CDV_VrimObject* leaf) {
         CDV_VrimObjectGroup* g = NewGroup({leaf});
         page.AddObject(g, 0, nullptr);
         double M[9];
         SetMatrix(M, 0, 1, -1, 0, 5, 0);  // (x, y) -> (5 - y, x)
         // The leaf's corners (1, 1) and (3, 2) map to (4, 1) and (3, 3), which gives the box (3,
         // 1) to (4, 3): the 2 by 1 leaf now stands upright.
         g->Transform(M, 4);
     },
     {3, 1, 4, 3}},
    {"turned group inside a translated group",
     [](CDV_VrimPage& page, CDV_VrimObject* leaf) {
         CDV_VrimObjectGroup* inner = NewGroup({leaf});
         CDV_VrimObjectGroup* outer = NewGroup({inner, NewRect(8, 8, 1, 1)});
         page.AddObject(outer, 0, nullptr);
         double turn[9];
         SetMatrix(turn, 0, 1, -1, 0, 0, 0);  // (x, y) -> (-y, x)
         inner->Transform(turn, 4);
         // The outer group hands its shift down: the leaf shows the turn, then the shift.
         outer->Translate(4, 2, 3);
     },
     {0, 4, 1, 6}},
};

class ObjectCopyListGroupTest : public ObjectCopyListTest, public ::testing::WithParamInterface<GroupCase>
{
};

// Sends only the leaf out of its groups. The copy lands at the top level, where no group transform
// applies any more, so it must look the same through a transform of its own.
TEST_P(ObjectCopyListGroupTest, TheCopyCarriesTheGroupsTransform)
{
    const GroupCase& c = GetParam();
    CDV_VrimObject* leaf = NamedRect("Leaf", 1, 1, 2, 1);
    c.build(m_source, leaf);
    const CDV_Box2d e{c.expected.minX * k, c.expected.minY * k, c.expected.maxX * k, c.expected.maxY * k};
    // The page shows the leaf there.
    ExpectBounds(leaf->GetBounds(), e.minX, e.minY, e.maxX, e.maxY);
    Sel().AddObject(leaf, false, false);
    // Selecting a grouped object selects that object, not the group around it. Otherwise the group
    // would be sent and the case would test nothing.
    ASSERT_EQ(Sel().GetObjects(), (std::vector<CDV_VrimObject*>{leaf}));

    ASSERT_TRUE(Sel().SendToPage(&m_target, true, nullptr));
    ASSERT_EQ(TopLevel(m_target).size(), 1u);
    CDV_VrimObject* copy = TopLevel(m_target)[0];
    EXPECT_EQ(NameOf(copy), "Leaf (1)");
    ExpectBounds(copy->GetBounds(), e.minX, e.minY, e.maxX, e.maxY);
    // The transform is the copy's own: re-applying it keeps the copy in place.
    copy->ReapplyTransform(0);
    ExpectBounds(copy->GetBounds(), e.minX, e.minY, e.maxX, e.maxY);
    // The move must follow the page's axes even for a turned copy: the quarter-turned case goes
    // from x 3 to 4 to x 4 to 5, with y unchanged.
    copy->Translate(4, 1, 0);
    ExpectBounds(copy->GetBounds(), e.minX + k, e.minY, e.maxX + k, e.maxY);
}

// GoogleTest accepts only letters, digits and underscores in test names, so other characters are
// replaced: "quarter-turned group" becomes "quarter_turned_group". Names in the table must stay
// distinct after that replacement. The cast is needed because isalnum is undefined for negative
// char values.
INSTANTIATE_TEST_SUITE_P(Groups, ObjectCopyListGroupTest, ::testing::ValuesIn(kGroupCases),
                         [](const ::testing::TestParamInfo<GroupCase>& info) {
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

// ---------------------------------------------------------------------------------------------
// Sending to a page

TEST_F(ObjectCopyListTest, SendingWithKeepLeavesTheOriginalsSelected)
{
    CDV_VrimObject* a = AddSelected(NamedRect("A", 1, 2, 1, 1));
    CDV_VrimObject* b = AddSelected(NamedRect("B", 3, 5, 2, 1));
    CDV_VrimObject* other = NamedRect("C", 0, 0, 1, 1);
    m_source.AddObject(other, 0, nullptr);

    // Behaves like a fill followed by a first paste without offset: same reversed order, same
    // suffix (1), same place on the page.
    ASSERT_TRUE(Sel().SendToPage(&m_target, true, nullptr));
    EXPECT_EQ(TopLevel(m_source), (std::vector<CDV_VrimObject*>{a, b, other}));
    EXPECT_EQ(Sel().GetObjects(), (std::vector<CDV_VrimObject*>{a, b}));
    EXPECT_EQ(a->m_bSelected, 1);
    EXPECT_EQ(NameOf(a), "A");
    EXPECT_EQ(NamesOf(TopLevel(m_target)), (std::vector<std::string>{"B (1)", "A (1)"}));
    EXPECT_EQ(TargetSel().GetObjects(), TopLevel(m_target));
    ExpectBounds(TopLevel(m_target)[0]->GetBounds(), 3 * k, 5 * k, 5 * k, 6 * k);
    EXPECT_EQ(CheckListAndFlags(m_source), "");
    EXPECT_EQ(CheckListAndFlags(m_target), "");
}

TEST_F(ObjectCopyListTest, SendingWithoutKeepDeletesTheOriginals)
{
    AddSelected(NamedRect("A", 1, 2, 1, 1));
    CDV_VrimObject* leaf = NamedRect("B", 3, 5, 2, 1);
    CDV_VrimObject* sibling = NamedRect("D", 0, 9, 1, 1);
    CDV_VrimObjectGroup* group = NewGroup({leaf, sibling});
    m_source.AddObject(group, 0, nullptr);
    // The selection now mixes a top-level object with one inside a group, so deletion has to take
    // each original out of its own parent.
    Sel().AddObject(leaf, false, false);
    CDV_VrimObject* other = NamedRect("C", 0, 0, 1, 1);
    m_source.AddObject(other, 0, nullptr);

    ASSERT_TRUE(Sel().SendToPage(&m_target, false, nullptr));
    EXPECT_TRUE(Sel().IsEmpty());
    // The grouped original leaves its group; the group and the unselected object stay.
    EXPECT_EQ(TopLevel(m_source), (std::vector<CDV_VrimObject*>{group, other}));
    EXPECT_EQ(group->m_vecChildren, (std::vector<CDV_VrimObject*>{sibling}));
    EXPECT_EQ(NamesOf(TopLevel(m_target)), (std::vector<std::string>{"B (1)", "A (1)"}));
    EXPECT_EQ(TargetSel().GetObjects(), TopLevel(m_target));
    EXPECT_EQ(CheckListAndFlags(m_source), "");
    EXPECT_EQ(CheckListAndFlags(m_target), "");
}

TEST_F(ObjectCopyListTest, SendingRefusesWithoutChange)
{
    CDV_VrimObject* a = NamedRect("A", 1, 2, 1, 1);
    ASSERT_TRUE(m_source.AddObject(a, 0, nullptr));
    CDV_VrimSelection pageless(nullptr);
    pageless.AddObject(a, false, false);
    ASSERT_EQ(pageless.GetCount(), 1);

    // Empty selection.
    EXPECT_FALSE(Sel().SendToPage(&m_target, false, nullptr));
    Sel().AddObject(a, false, false);
    // No target.
    EXPECT_FALSE(Sel().SendToPage(nullptr, false, nullptr));
    EXPECT_FALSE(Sel().SendToPage(nullptr, true, nullptr));
    // A page-less selection.
    EXPECT_FALSE(pageless.SendToPage(&m_target, false, nullptr));
    EXPECT_FALSE(pageless.SendToPage(&m_target, true, nullptr));
    // Its own page without keeping the originals (pasting would make the copies the selected
    // objects, which would then be deleted).
    EXPECT_FALSE(Sel().SendToPage(&m_source, false, nullptr));

    // Checked once after all the refusals, so any of them that pasted, renamed, deleted or
    // deselected something would show up here.
    EXPECT_TRUE(TopLevel(m_target).empty());
    EXPECT_EQ(TopLevel(m_source), (std::vector<CDV_VrimObject*>{a}));
    EXPECT_EQ(NameOf(a), "A");
    EXPECT_EQ(Sel().GetObjects(), (std::vector<CDV_VrimObject*>{a}));
    EXPECT_EQ(pageless.GetObjects(), (std::vector<CDV_VrimObject*>{a}));

    // Kept, the own page gets a copy, which becomes the selection.
    ASSERT_TRUE(Sel().SendToPage(&m_source, true, nullptr));
    ASSERT_EQ(TopLevel(m_source).size(), 2u);
    EXPECT_EQ(NameOf(TopLevel(m_source)[1]), "A (1)");
    EXPECT_EQ(Sel().GetObjects(), (std::vector<CDV_VrimObject*>{TopLevel(m_source)[1]}));
    EXPECT_EQ(CheckListAndFlags(m_source), "");
}

// With an undo action: the add-layer items of the copies, then the delete items of the
// originals, and undoing the action restores both pages.
TEST(ObjectCopyListUndoTest, SendingRecordsAddAndDeleteItems)
{
    vrimtest::ScopedUndoFakes fakes;
    CDV_VrimDocument document(nullptr);
    CDV_VrimPage* source = new CDV_VrimPage(&document);
    CDV_VrimPage* target = new CDV_VrimPage(&document);
    document.AddPage(source);
    document.AddPage(target);
    CDV_VrimObject* a = NamedRect("A", 1, 2, 1, 1);
    CDV_VrimObject* b = NamedRect("B", 3, 5, 2, 1);
    ASSERT_TRUE(source->AddObject(a, 0, nullptr));
    ASSERT_TRUE(source->AddObject(b, 0, nullptr));
    // The objects are looked up by id after the undo, so the ids are saved while both are still on
    // the page.
    const int64_t idA = a->m_nId, idB = b->m_nId;

    // Kept: the add items only.
    {
        source->GetSelection()->AddObject(a, false, false);
        // This action is never committed or handed to the manager, so the unique_ptr disposes of
        // it at the end of the block.
        std::unique_ptr<CDV_UndoAction_Vrim> action(
            CDV_UndoAction_Vrim::New(document.m_pUndoManager, &document, "Send", 0));
        ASSERT_TRUE(action);
        ASSERT_TRUE(source->GetSelection()->SendToPage(target, true, action.get()));
        ASSERT_EQ(action->GetItems().size(), 1u);
        EXPECT_EQ(action->GetItems()[0]->GetKind(), kUndoItemAddLayer);
        auto* add = dynamic_cast<CDV_UndoActionItem_Vrim_AddLayer*>(action->GetItems()[0]);
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(add->m_pObject, target->GetRoot()->GetChild(0));
        source->GetSelection()->DeselectAll();
        // The second half expects its copies as children 0 and 1 of the target, so the page has to
        // be empty again.
        target->ClearObjects(nullptr);
    }

    source->GetSelection()->AddObject(a, false, false);
    source->GetSelection()->AddObject(b, false, false);
    CDV_UndoManager_Vrim* manager = document.m_pUndoManager;
    CDV_UndoAction_Vrim* action = CDV_UndoAction_Vrim::New(manager, &document, "Send", 0);
    ASSERT_NE(action, nullptr);
    // The snapshot comes before the pages change; then follow the send, the commit, the handover
    // to the manager and the undo.
    action->WriteSnapshotBefore(0);
    ASSERT_TRUE(source->GetSelection()->SendToPage(target, false, action));
    ASSERT_EQ(target->GetRoot()->GetChildCount(), 2);
    CDV_VrimObject* copyB = target->GetRoot()->GetChild(0);
    CDV_VrimObject* copyA = target->GetRoot()->GetChild(1);
    const std::vector<CDV_UndoActionItem_Vrim*>& items = action->GetItems();
    ASSERT_EQ(items.size(), 4u);
    const int kinds[] = {kUndoItemAddLayer, kUndoItemAddLayer, kUndoItemDeleteLayer, kUndoItemDeleteLayer};
    // The copies appear in paste order, B then A, while the deletions follow the selection order,
    // a then b. The adds precede the deletes because the originals have to exist until they have
    // been copied.
    const CDV_VrimObject* objects[] = {copyB, copyA, a, b};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i]->GetKind(), kinds[i]) << i;
        // Delete items pass this cast too, so the class does not tell the two sorts apart; only
        // GetKind does.
        auto* layer = dynamic_cast<CDV_UndoActionItem_Vrim_AddLayer*>(items[i]);
        ASSERT_NE(layer, nullptr) << i;
        EXPECT_EQ(layer->m_pObject, objects[i]) << i;
    }
    EXPECT_EQ(source->GetRoot()->GetChildCount(), 0);
    EXPECT_TRUE(source->GetSelection()->IsEmpty());

    ASSERT_TRUE(action->Commit());
    ASSERT_TRUE(manager->Add(action));
    manager->Undo();
    EXPECT_EQ(target->GetRoot()->GetChildCount(), 0);
    EXPECT_EQ(source->GetRoot()->GetChildCount(), 2);
    EXPECT_NE(source->FindObjectById(idA), nullptr);
    EXPECT_NE(source->FindObjectById(idB), nullptr);
}

}  // namespace

}  // namespace object_copy_list_test
