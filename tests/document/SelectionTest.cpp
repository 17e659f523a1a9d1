// The page selection: membership, the selected flags kept in step with the list, walks, the node
// selection, selecting by appearance and tidying empty texts.
#include <gtest/gtest.h>

#include <memory>

#include "SelectionTestSupport.h"
#include "document/CDV_VrimPathList.h"
#include "document/CDV_VrimPen.h"
#include "document/selection/CDV_VrimSelectionNodes.h"
#include "foundation/CDV_Color.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace selection_test {

using namespace vrimseltest;

namespace {

using Objects = std::vector<CDV_VrimObject*>;

class SelectionTest : public PageSelectionTest
{
protected:
    // CheckListAndFlags answers with a text that is empty when the list and the selected flags
    // match. The step name tells which of several calls in a test failed, and the test carries on
    // after a failure.
    void ExpectAgree(const char* step) { EXPECT_EQ(CheckListAndFlags(m_page), "") << step; }
};

TEST_F(SelectionTest, PageMakesItsOwnSelectionThroughTheHooks)
{
    ASSERT_NE(m_page.GetSelection(), nullptr);
    EXPECT_EQ(Sel().m_pPage, &m_page);
    EXPECT_EQ(Sel().m_bPageless, 0);
    // The same value that listing a second object sets later on.
    EXPECT_EQ(Sel().m_nRotateOriginMode, 5);
    // Having no page is what makes a selection page-less; such a selection does not touch the
    // objects' flags.
    CDV_VrimSelection loose(nullptr);
    EXPECT_EQ(loose.m_bPageless, 1);
}

TEST_F(SelectionTest, RefusedObjectsChangeNothing)
{
    CDV_VrimObject* listed = Add(NewRect(0, 0, 1, 1));
    // Stays listed through all the cases, both as the duplicate to be refused and as an entry that
    // a refusal must not disturb.
    Sel().AddObject(listed, false, false);

    struct Case
    {
        const char* what;
        bool locked, hidden, force, null, duplicate;
        bool listed;
    };
    // Force lets a hidden object in but not a locked one: "hidden with force" ends up listed,
    // "locked with force" does not.
    const Case cases[] = {
        {"locked", true, false, false, false, false, false},
        {"locked with force", true, false, true, false, false, false},
        {"hidden", false, true, false, false, false, false},
        {"null", false, false, false, true, false, false},
        {"duplicate", false, false, false, false, true, false},
        {"hidden with force", false, true, true, false, false, true},
        {"plain", false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        CDV_VrimObject* o = nullptr;
        if (c.duplicate) {
            o = listed;
        } else if (!c.null) {
            o = Add(NewRect(2, 2, 1, 1));
            o->m_bLocked = c.locked ? 1 : 0;
            o->m_bVisible = c.hidden ? 0 : 1;
        }
        // A copy, so that the list can be compared with its earlier state after the call.
        const Objects before = Sel().GetObjects();
        Sel().AddObject(o, false, c.force);
        if (c.listed) {
            EXPECT_EQ(Sel().GetCount(), static_cast<int64_t>(before.size()) + 1) << c.what;
            EXPECT_EQ(Sel().GetObject(Sel().GetCount() - 1), o) << c.what;
            EXPECT_TRUE(o->IsSelected()) << c.what;
        } else {
            EXPECT_EQ(Sel().GetObjects(), before) << c.what;
            if (o) {
                // A refused object must not be left flagged. The duplicate is the exception, as it
                // was selected before and has to stay so.
                EXPECT_EQ(o->IsSelected(), o == listed) << c.what;
            }
        }
        ExpectAgree(c.what);
        // Brings the list back to its one entry for the next case. The duplicate is skipped
        // because deselecting it would remove that entry.
        if (!c.null && !c.duplicate)
            Sel().DeselectObject(o);
    }
}

TEST_F(SelectionTest, GroupReplacesItsListedMembers)
{
    CDV_VrimObject* other = Add(NewRect(5, 5, 1, 1));
    CDV_VrimObject* a = NewRect(0, 0, 1, 1);
    CDV_VrimObject* b = NewRect(1, 0, 1, 1);
    CDV_VrimObject* c = NewRect(2, 0, 1, 1);
    CDV_VrimObject* group = Add(NewGroup({a, b, c}));
    // Members of an unselected group can be listed themselves (the node tool and area selections
    // do that).
    Sel().AddObject(a, false, false);
    // Listed between two members of the group, so taking the members out has to close gaps on both
    // sides of it.
    Sel().AddObject(other, false, false);
    Sel().AddObject(c, false, false);
    EXPECT_EQ(Sel().GetObjects(), (Objects{a, other, c}));

    Sel().AddObject(group, false, false);
    // From a, other, c both members leave, other moves to the front and the group goes to the end.
    // Listing a member next to its group would select that member twice.
    EXPECT_EQ(Sel().GetObjects(), (Objects{other, group}));
    // The member b was never listed, yet its flag is set: selecting a group flags everything in
    // it.
    EXPECT_TRUE(a->IsSelected() && b->IsSelected() && c->IsSelected() && group->IsSelected());
    ExpectAgree("group added");

    // A member of the selected group is already selected through it.
    Sel().AddObject(b, false, false);
    EXPECT_EQ(Sel().GetObjects(), (Objects{other, group}));
}

TEST_F(SelectionTest, TogglingOneMemberListsTheOthersOneByOne)
{
    CDV_VrimObject* first = Add(NewRect(5, 5, 1, 1));
    CDV_VrimObject* a = NewRect(0, 0, 1, 1);
    CDV_VrimObject* b = NewRect(1, 0, 1, 1);
    CDV_VrimObject* c = NewRect(2, 0, 1, 1);
    CDV_VrimObject* group = Add(NewGroup({a, b, c}));
    Sel().AddObject(first, false, false);
    Sel().AddObject(group, false, false);
    const int mode = Sel().m_nRotateOriginMode;

    // The member is selected only through its group, so toggling it off has to break up the
    // group's entry. The group leaves the list, and a and c take its place in member order: first,
    // group becomes first, a, c.
    Sel().AddObject(b, true, false);
    EXPECT_EQ(Sel().GetObjects(), (Objects{first, a, c}));
    // The group loses its flag although two of its members keep theirs; it no longer counts as
    // selected as a whole.
    EXPECT_FALSE(group->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    EXPECT_TRUE(a->IsSelected() && c->IsSelected());
    EXPECT_EQ(Sel().m_nRotateOriginMode, mode);
    ExpectAgree("member toggled off");

    // Toggling it again lists it at the end.
    Sel().AddObject(b, true, false);
    // By now the members are entries of their own, so b is appended after c instead of returning
    // to its place between a and c.
    EXPECT_EQ(Sel().GetObjects(), (Objects{first, a, c, b}));
    ExpectAgree("member toggled on");
}

TEST_F(SelectionTest, DeselectingADeepMemberSplitsEveryLevel)
{
    CDV_VrimObject* a = NewRect(0, 0, 1, 1);
    CDV_VrimObject* b = NewRect(1, 0, 1, 1);
    CDV_VrimObject* c = NewRect(2, 0, 1, 1);
    CDV_VrimObject* inner = NewGroup({a, b});
    CDV_VrimObject* outer = Add(NewGroup({inner, c}));
    Sel().AddObject(outer, false, false);

    // Two levels are split. The outer group gives way to inner and c, then inner gives way to a
    // and b, and a is dropped, which leaves b, c.
    EXPECT_TRUE(Sel().DeselectObject(a));
    EXPECT_EQ(Sel().GetObjects(), (Objects{b, c}));
    ExpectAgree("deep member deselected");
    // The answer tells whether anything was deselected: it is false for an object that is no
    // longer selected, and for null.
    EXPECT_FALSE(Sel().DeselectObject(a));
    EXPECT_FALSE(Sel().DeselectObject(nullptr));
}

TEST_F(SelectionTest, GetObjectOutsideTheListAnswersNull)
{
    CDV_VrimObject* a = Add(NewRect(0, 0, 1, 1));
    CDV_VrimObject* b = Add(NewRect(2, 0, 1, 1));
    Sel().AddObject(a, false, false);
    Sel().AddObject(b, false, false);
    const struct
    {
        int64_t index;
        // With two entries the valid indexes are 0 and 1. The low 32 bits of INT64_MIN are all
        // zero, so an index cut down to 32 bits would wrongly answer a.
        CDV_VrimObject* expected;
    } cases[] = {{-1, nullptr}, {0, a}, {1, b}, {2, nullptr}, {INT64_MIN, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(Sel().GetObject(c.index), c.expected) << c.index;
}

// Checks the agreement after each step, since a flag left behind by one operation could be hidden
// by the next. The list runs: s1; s1, g; s1, m1; s1, m1, s2; m1, s2; and then s2, g once the group
// replaces its member.
TEST_F(SelectionTest, ListAndFlagsAgreeThroughASequenceOfOperations)
{
    CDV_VrimObject* s1 = Add(NewRect(0, 0, 1, 1));
    CDV_VrimObject* s2 = Add(NewRect(2, 0, 1, 1));
    CDV_VrimObject* m1 = NewRect(4, 0, 1, 1);
    CDV_VrimObject* m2 = NewRect(6, 0, 1, 1);
    CDV_VrimObject* g = Add(NewGroup({m1, m2}));

    Sel().AddObject(s1, false, false);
    ExpectAgree("add");
    Sel().AddObject(g, false, false);
    ExpectAgree("add group");
    Sel().AddObject(m2, true, false);
    ExpectAgree("toggle member");
    Sel().AddObject(s2, true, false);
    ExpectAgree("toggle on");
    Sel().DeselectObject(s1);
    ExpectAgree("deselect");
    Sel().AddObject(g, false, false);
    ExpectAgree("group again");
    m_page.SelectAll(true);
    ExpectAgree("select all");
    // The three top-level objects; the group counts as one entry and its members are not listed.
    EXPECT_EQ(Sel().GetCount(), 3);
    // Deletes the object itself, so an entry left in the list would point to freed memory. That is
    // also why s2 is missing from the final flag checks.
    m_page.DeleteObject(s2, nullptr, nullptr);
    ExpectAgree("page deletes a listed object");
    Sel().DeselectAll();
    ExpectAgree("deselect all");
    EXPECT_TRUE(Sel().IsEmpty());
    EXPECT_FALSE(g->IsSelected() || m1->IsSelected() || s1->IsSelected());
}

TEST_F(SelectionTest, DeletingEmptyTextsClearsEveryFlagWithTheList)
{
    CDV_VrimObject* shape = Add(NewRect(0, 0, 1, 1));
    CDV_VrimObject* text = new CDV_VrimObject();
    // A text without children is what the call below removes; the second text has a child and is
    // kept.
    text->m_nKind = kVrimKindText;
    Add(text);
    CDV_VrimObject* full = new CDV_VrimObjectGroup_Base();
    full->m_nKind = kVrimKindText;
    full->AddChild(NewRect(3, 0, 1, 1));
    Add(full);

    Sel().AddObject(shape, false, false);
    Sel().AddObject(full, false, false);
    // With no empty text listed the call answers false and leaves the selection as it is.
    EXPECT_FALSE(Sel().DeleteEmptyTexts(&m_page, nullptr));
    EXPECT_EQ(Sel().GetObjects(), (Objects{shape, full}));

    Sel().AddObject(text, false, false);
    // One empty text is enough to clear the whole selection, including the entries that are not
    // deleted.
    EXPECT_TRUE(Sel().DeleteEmptyTexts(&m_page, nullptr));
    EXPECT_TRUE(Sel().IsEmpty());
    // Only the empty text has left the page; the shape and the full text are merely deselected.
    EXPECT_EQ(m_page.GetRoot()->m_vecChildren, (Objects{shape, full}));
    EXPECT_FALSE(shape->IsSelected());
    EXPECT_FALSE(full->IsSelected());
    ExpectAgree("empty texts deleted");

    // A later DeselectAll has nothing left to clear, and selecting works as before.
    Sel().AddObject(shape, false, false);
    EXPECT_EQ(Sel().GetObjects(), (Objects{shape}));
}

TEST_F(SelectionTest, PagelessSelectionLeavesTheFlagsAlone)
{
    CDV_VrimObject* a = Add(NewRect(0, 0, 1, 1));
    CDV_VrimObject* b = Add(NewRect(2, 0, 1, 1));
    CDV_VrimObject* locked = Add(NewRect(4, 0, 1, 1));
    locked->m_bLocked = 1;
    Sel().AddObject(a, false, false);

    CDV_VrimSelection loose(nullptr);
    loose.AddObject(a, false, false);  // its flag is set: a page-less selection takes it
    loose.AddObject(b, false, false);
    // The flag of b is never set here, so the repeat can only be recognised from the list itself.
    loose.AddObject(b, false, false);
    // A page-less selection still refuses a locked object.
    loose.AddObject(locked, false, false);
    EXPECT_EQ(loose.GetObjects(), (Objects{a, b}));
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    loose.DeselectAll();
    EXPECT_TRUE(loose.IsEmpty());
    // Emptying the page-less list must not clear a flag that belongs to the page's own selection,
    // where a is still listed.
    EXPECT_TRUE(a->IsSelected());
    ExpectAgree("page-less selection used");
}

TEST_F(SelectionTest, AddToListKeepsAListedObjectWithoutClearing)
{
    CDV_VrimObject* a = Add(NewRect(0, 0, 1, 1));
    CDV_VrimObject* b = Add(NewRect(2, 0, 1, 1));
    Sel().AddObject(a, false, false);
    Sel().AddObject(b, false, false);
    // The true asks for the list to be cleared first, but an object that is already listed leaves
    // everything as it was, b included.
    Sel().AddToList(a, true);
    EXPECT_EQ(Sel().GetObjects(), (Objects{a, b}));
    CDV_VrimObject* c = Add(NewRect(4, 0, 1, 1));
    Sel().AddToList(c, true);
    // An object that is not listed does clear the list before it is appended. List and flags then
    // differ on purpose, so ExpectAgree has no place here.
    EXPECT_EQ(Sel().GetObjects(), (Objects{c}));
    EXPECT_FALSE(a->IsSelected());
    EXPECT_FALSE(c->IsSelected());  // a list-only append sets no flag
}

TEST_F(SelectionTest, SecondObjectResetsTheRotateOriginMode)
{
    CDV_VrimObject* a = Add(NewRect(0, 0, 1, 1));
    CDV_VrimObject* b = Add(NewRect(2, 0, 1, 1));
    // Any value other than 5 would do; it makes the reset visible.
    Sel().m_nRotateOriginMode = 0;
    Sel().AddObject(a, false, false);
    EXPECT_EQ(Sel().m_nRotateOriginMode, 0);
    Sel().AddObject(b, false, false);
    // The reset comes as the list grows from one entry to two; the first object left the mode at
    // 0.
    EXPECT_EQ(Sel().m_nRotateOriginMode, 5);
    Sel().m_nRotateOriginMode = 2;
    Sel().DeselectObject(b);
    Sel().DeselectAll();
    // Shrinking the list from two entries to one and then to none does not touch the mode.
    EXPECT_EQ(Sel().m_nRotateOriginMode, 2);
}

TEST_F(SelectionTest, ContainsOrEnclosesAndPageOrder)
{
    CDV_VrimObject* top = Add(NewRect(0, 0, 1, 1));
    CDV_VrimObject* m = NewRect(2, 0, 1, 1);
    CDV_VrimObject* inner = NewGroup({m});
    CDV_VrimObject* outer = Add(NewGroup({inner}));
    // Numbers the objects once both are on the page, so that the order checks below work with
    // current numbers.
    m_page.RenumberObjects();

    CDV_VrimSelection loose(nullptr);
    loose.AddObject(m, false, false);
    // The answer is the top-level object that holds the listed one, two levels up, and not the
    // listed member m.
    EXPECT_EQ(loose.GetFirstInPageOrder(), outer);
    loose.AddObject(top, false, false);
    EXPECT_EQ(loose.GetFirstInPageOrder(), top);
    // Asking for the first object leaves the entries in the order they were added; only the sort
    // below moves them.
    EXPECT_EQ(loose.GetObjects(), (Objects{m, top}));
    loose.SortByOrderNumber();
    EXPECT_EQ(loose.GetObjects(), (Objects{top, m}));

    Sel().AddObject(outer, false, false);
    EXPECT_TRUE(Sel().ContainsOrEncloses(m));
    EXPECT_TRUE(Sel().ContainsOrEncloses(outer));
    EXPECT_FALSE(Sel().ContainsOrEncloses(top));
    // Contains looks for an entry of its own, while ContainsOrEncloses also accepts an object
    // inside a listed group.
    EXPECT_FALSE(Sel().Contains(m));
    EXPECT_EQ(CDV_VrimSelection(nullptr).GetFirstInPageOrder(), nullptr);
}

TEST_F(SelectionTest, MoveFlagReachesEveryDescendant)
{
    CDV_VrimObject* m = NewRect(2, 0, 1, 1);
    CDV_VrimObject* g = Add(NewGroup({m}));
    Sel().AddObject(g, false, false);
    Sel().SetObjectsFlag(2);
    // The flag is kept in the object's Rare() part. Only the group is listed, so the value on m
    // shows that the call went down to the members.
    EXPECT_EQ(g->Rare().m_nPendingFillUpdate, 2);
    EXPECT_EQ(m->Rare().m_nPendingFillUpdate, 2);
    Sel().SetObjectsFlag(0);
    EXPECT_EQ(m->Rare().m_nPendingFillUpdate, 0);
}

TEST_F(SelectionTest, NodesInARectangleOfEitherOrientation)
{
    // Two squares: points at 0 and 1 inch, and at 3 and 4 inches.
    CDV_VrimObject* a = Add(NewRect(0, 0, 1, 1));
    CDV_VrimObject* b = Add(NewRect(3, 0, 1, 1));
    Sel().AddObject(a, false, false);
    Sel().AddObject(b, false, false);
    const double k = g_dUnitsPerInch;

    // The last two numbers are a width and a height, not a second corner. In inches the rectangle
    // covers x from -0.5 to 1.5 and y from -0.5 to 0.5, so it takes in the points at y = 0 of the
    // first square and leaves out those at y = 1.
    Sel().SelectNodesInRect(true, -0.5 * k, -0.5 * k, 2.0 * k, 1.0 * k);
    const int64_t forward = Sel().GetNodeSelection()->GetCount();
    std::vector<CDV_VrimPathPoint*> first;
    for (const auto& e : Sel().GetNodeSelection()->GetEntries()) {
        first.push_back(e.anchor);
        EXPECT_EQ(e.object, a);
        EXPECT_EQ(e.subpath, e.anchor->m_pSubpath);
        EXPECT_EQ(e.anchor->m_bSelected, 1);
    }
    EXPECT_EQ(forward, 2);  // the two top corners of the first square

    // The same area from the opposite corner: 1.5 - 2.0 gives -0.5 and 0.5 - 1.0 gives -0.5. The
    // negative sizes have to be put in order before points are tested.
    Sel().SelectNodesInRect(true, 1.5 * k, 0.5 * k, -2.0 * k, -1.0 * k);
    std::vector<CDV_VrimPathPoint*> mirrored;
    for (const auto& e : Sel().GetNodeSelection()->GetEntries())
        mirrored.push_back(e.anchor);
    // The same two points in the same order, and not four, so the second call replaced the first
    // result.
    EXPECT_EQ(mirrored, first);

    // Clearing the node selection unmarks the points; marked points are collected again.
    Sel().GetNodeSelection()->Clear();
    EXPECT_EQ(first[0]->m_bSelected, 0);
    // Marks the point behind the node selection's back; only CollectMarkedNodes turns the mark
    // into an entry.
    first[0]->m_bSelected = 1;
    Sel().CollectMarkedNodes();
    ASSERT_EQ(Sel().GetNodeSelection()->GetCount(), 1);
    EXPECT_EQ(Sel().GetNodeSelection()->GetEntries()[0].anchor, first[0]);
    // Clearing the object selection also empties the node selection and unmarks its points.
    Sel().DeselectAll();
    EXPECT_EQ(Sel().GetNodeSelection()->GetCount(), 0);
    EXPECT_EQ(first[0]->m_bSelected, 0);
}

TEST_F(SelectionTest, SelectingByFillWithinTheSelection)
{
    CDV_VrimObject* none1 = Add(NewRect(0, 0, 1, 1));
    CDV_VrimObject* none2 = Add(NewRect(2, 0, 1, 1));
    CDV_VrimObject* filled = Add(NewRect(4, 0, 1, 1));
    none1->SetFillType(0);
    none2->SetFillType(0);
    Sel().AddObject(none1, false, false);
    // The second object without a fill is left unselected, so a search within the selection has to
    // pass it over.
    Sel().AddObject(filled, false, false);

    // Through a page-less selection only objects selected on the page before are found.
    CDV_VrimSelection loose(nullptr);
    loose.SelectNoFill(&m_page, true);
    EXPECT_EQ(loose.GetObjects(), (Objects{none1}));
    EXPECT_EQ(Sel().GetObjects(), (Objects{none1, filled}));

    // Through the page's own selection nothing is found: it is emptied first.
    Sel().SelectNoFill(&m_page, true);
    EXPECT_TRUE(Sel().IsEmpty());
    Sel().SelectNoFill(&m_page, false);
    // Without the restriction to selected objects the whole page is searched, and none2 is found
    // as well.
    EXPECT_EQ(Sel().GetObjects(), (Objects{none1, none2}));
    ExpectAgree("select no fill");
}

TEST_F(SelectionTest, ContainersAreSelectedWholeByColourButNeverByRecord)
{
    CDV_Color red;
    red.SetStandardColor(kDV_StandardRed);
    CDV_VrimObject* a = NewRect(0, 0, 1, 1);
    CDV_VrimObject* b = NewRect(2, 0, 1, 1);
    CDV_VrimObject* group = Add(NewGroup({a, b}));
    CDV_VrimObject* lone = Add(NewRect(4, 0, 1, 1));
    CDV_VrimObject* hidden = Add(NewRect(6, 0, 1, 1));
    // Has the same colour as the others but must not be found, because it is hidden.
    hidden->m_bVisible = 0;
    for (CDV_VrimObject* o : {a, b, lone, hidden})
        o->SetFillColor(red);
    Sel().SelectSameFillColor(red, &m_page, false);
    // The group appears once although two of its members match, and neither member gets an entry
    // of its own.
    EXPECT_EQ(Sel().GetObjects(), (Objects{group, lone}));
    ExpectAgree("same fill colour");

    CDV_VrimPen pen;
    for (CDV_VrimObject* o : {a, b, lone}) {
        o->SetStrokePen(&pen);
        o->m_nStrokeType = 2;
    }
    Sel().SelectSameStrokePen(&pen, &m_page, false);
    // Searching by pen lists the matching members themselves and not their group. The entries from
    // the colour search are gone, as the new result replaces them.
    EXPECT_EQ(Sel().GetObjects(), (Objects{a, b, lone}));
    ExpectAgree("same pen");
}

}  // namespace

}  // namespace selection_test
