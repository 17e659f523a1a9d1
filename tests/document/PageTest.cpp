// Pages: names, ids and colours, the layer colours, the object tree operations and selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DocumentTestFakes.h"
#include "ObjectTestShapes.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimGuideline.h"
#include "document/fills/CDV_VrimLineFill.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "document/CDV_VrimPage.h"
#include "document/internal/objects/CDV_VrimChildRemovalRun.h"

namespace page_test {

using vrimtest::FakeAction;
using vrimtest::NewFakeFolder;
using vrimtest::NewFakeGlyph;
using vrimtest::NewRect;
using vrimtest::ScopedDocumentFakes;

namespace {

uint32_t Packed(const CDV_Color& c)
{
  CDV_Color copy = c;
  return copy.ToARGB() & 0xFFFFFF;
}

}  // namespace

TEST(Page, PagesAreNamedAndNumberedByTheirDocument)
{
  CDV_VrimDocument document(nullptr);
  document.AddPage(new CDV_VrimPage(&document));
  document.AddPage(new CDV_VrimPage(&document));
  ASSERT_EQ(document.GetPageCount(), 2);
  EXPECT_STREQ(document.m_vecPages[0]->m_strName.GetBuffer(), "Page 1");
  EXPECT_EQ(document.m_vecPages[0]->GetId(), 1);
  EXPECT_STREQ(document.m_vecPages[1]->m_strName.GetBuffer(), "Page 2");
  EXPECT_EQ(document.m_vecPages[1]->GetId(), 2);
  EXPECT_EQ(Packed(document.m_vecPages[1]->m_clrPage), 0xFFFFFFu);
  EXPECT_EQ(document.m_vecPages[1]->GetIndex(), 1);
  EXPECT_NE(document.m_vecPages[0]->GetGuidelines(), nullptr);
  EXPECT_TRUE(document.m_vecPages[0]->m_bShowGuides);

  document.ClearContent();
  EXPECT_EQ(document.GetPageCount(), 0);
  CDV_VrimPage* again = new CDV_VrimPage(&document);
  document.AddPage(again);
  EXPECT_STREQ(again->m_strName.GetBuffer(), "Page 1");
  EXPECT_EQ(again->GetId(), 1);
  EXPECT_EQ(again->GetRoot()->m_nKind, kVrimKindRoot);
}

TEST(Page, TheLayerColoursCycleThroughSeventeenColours)
{
  CDV_VrimPage page(nullptr);
  std::vector<uint32_t> colours;
  for (int i = 0; i < 18; ++i)
  {
    CDV_VrimObject* o = NewRect(i, 0, 1, 1);
    ASSERT_TRUE(page.AddObject(o, kVrimAddTakeLayerColor, nullptr));
    colours.push_back(Packed(o->m_clrLayer));
  }
  EXPECT_EQ(colours[0], 0x0000DDu);   // (221, 0, 0)
  EXPECT_EQ(colours[1], 0x00DD00u);   // (0, 221, 0)
  EXPECT_EQ(colours[6], 0x7096FFu);   // (255, 150, 112)
  EXPECT_EQ(colours[16], 0x112B4Cu);  // (76, 43, 17)
  EXPECT_EQ(colours[17], 0x0000DDu);  // the 18th wraps to the first
  // Without the flag the object keeps its colour.
  CDV_VrimObject* plain = NewRect(0, 5, 1, 1);
  page.AddObject(plain, 0, nullptr);
  EXPECT_EQ(Packed(plain->m_clrLayer), 0u);
  EXPECT_EQ(plain->m_pPage, &page);
}

TEST(Page, RenumberObjectsNumbersTheTreeInPreOrder)
{
  CDV_VrimPage page(nullptr);
  CDV_VrimObjectGroup* first = new CDV_VrimObjectGroup();
  CDV_VrimObject* child = NewRect(0, 0, 1, 1);
  first->AddChild(child);
  CDV_VrimObject* second = NewRect(2, 0, 1, 1);
  page.AddObject(first, 0, nullptr);
  page.AddObject(second, 0, nullptr);
  page.RenumberObjects();
  EXPECT_EQ(page.GetRoot()->m_nOrder, 1);
  EXPECT_EQ(first->m_nOrder, 2);
  EXPECT_EQ(child->m_nOrder, 3);
  EXPECT_EQ(second->m_nOrder, 4);
}

TEST(Page, FindObjectByIdTestsTheRootFirst)
{
  CDV_VrimPage page(nullptr);
  CDV_VrimObject* o = NewRect(0, 0, 1, 1);
  page.AddObject(o, 0, nullptr);
  EXPECT_EQ(page.FindObjectById(0), page.GetRoot());
  EXPECT_EQ(page.FindObjectById(o->m_nId), o);
  EXPECT_EQ(page.FindObjectById(-3), nullptr);
  EXPECT_FALSE(page.IsEmpty());
}

TEST(Page, InsertObjectBelowLandsUnderTheSiblingBelowTheReference)
{
  struct Case
  {
    int reference;
    int64_t expected;
  };
  const Case cases[] = {{0, 0}, {1, 0}, {3, 2}};
  for (const Case& c : cases)
  {
    CDV_VrimPage page(nullptr);
    std::vector<CDV_VrimObject*> layers;
    for (int i = 0; i < 4; ++i)
    {
      layers.push_back(NewRect(i, 0, 1, 1));
      page.AddObject(layers.back(), 0, nullptr);
    }
    CDV_VrimObject* inserted = NewRect(0, 3, 1, 1);
    EXPECT_EQ(page.InsertObjectBelow(inserted, layers[c.reference], 0), 1);
    EXPECT_EQ(page.GetRoot()->IndexOfChild(inserted), c.expected) << c.reference;
  }
  CDV_VrimPage page(nullptr);
  CDV_VrimObject loose;
  std::unique_ptr<CDV_VrimObject> orphan(NewRect(0, 0, 1, 1));
  EXPECT_EQ(page.InsertObjectBelow(orphan.get(), &loose, 0), 0);
  EXPECT_EQ(page.InsertObjectBelow(orphan.get(), nullptr, 0), 0);
}

TEST(Page, DeletingTheOnlyGlyphDeletesTheEmptiedGroupAndFolder)
{
  ScopedDocumentFakes fakes;
  CDV_VrimPage page(nullptr);
  CDV_VrimObject* folder = NewFakeFolder();
  CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
  CDV_VrimObject* glyph = NewFakeGlyph();
  group->AddChild(glyph);
  folder->AddChild(group);
  page.GetRoot()->AddChild(folder);
  CDV_VrimObject* other = NewRect(0, 0, 1, 1);
  page.GetRoot()->AddChild(other);
  {
    FakeAction action;
    EXPECT_TRUE(page.DeleteObject(glyph, nullptr, action.Get()));
    ASSERT_EQ(action.items.size(), 3u);
    // The object's item comes first, then those of the containers it emptied (inner first),
    // so that undo, which runs the last item first, brings the containers back before it.
    EXPECT_EQ(action.items[0].object, glyph);
    EXPECT_EQ(action.items[1].object, group);
    EXPECT_EQ(action.items[2].object, folder);
    for (const FakeAction::Item& item : action.items)
      EXPECT_EQ(item.kind, kVrimUndoDeleteLayer);
    EXPECT_EQ(page.GetRoot()->GetChildCount(), 1);
    EXPECT_EQ(page.GetRoot()->GetChild(0), other);
  }
  // Without an undo action the objects are deleted; a non-container parent stays.
  CDV_VrimObject* folder2 = NewFakeFolder();
  CDV_VrimObject* keep = NewRect(1, 1, 1, 1);
  folder2->AddChild(keep);
  folder2->AddChild(NewFakeGlyph());
  page.GetRoot()->AddChild(folder2);
  EXPECT_TRUE(page.DeleteObject(folder2->GetChild(1), nullptr, nullptr));
  EXPECT_EQ(folder2->GetChildCount(), 1);
  EXPECT_FALSE(page.DeleteObject(nullptr, nullptr, nullptr));
}

TEST(Page, RemoveEmptyContainersDeletesChildlessContainersOfTheChosenKinds)
{
  CDV_VrimPage page(nullptr);
  CDV_VrimObject* folder = NewFakeFolder();
  CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
  folder->AddChild(group);
  page.GetRoot()->AddChild(folder);
  page.GetRoot()->AddChild(new CDV_VrimObjectGroup());
  page.GetRoot()->AddChild(NewRect(0, 0, 1, 1));
  // Folders only: the folder holds a group, so nothing is childless and a folder.
  EXPECT_EQ(page.RemoveEmptyContainers(nullptr, 0x2, nullptr), 0);
  // Groups: the empty top-level group, and the nested one whose folder then becomes empty.
  EXPECT_EQ(page.RemoveEmptyContainers(nullptr, 0x1, nullptr), 3);
  ASSERT_EQ(page.GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(page.GetRoot()->GetChild(0)->m_nKind, 0);
}

TEST(Page, MoveSelectedIntoNeverMovesAFolderIntoItsOwnDescendant)
{
  ScopedDocumentFakes fakes;
  CDV_VrimPage page(nullptr);
  CDV_VrimObject* outer = NewFakeFolder();
  CDV_VrimObject* inner = NewFakeFolder();
  outer->AddChild(inner);
  inner->AddChild(NewRect(0, 0, 1, 1));
  CDV_VrimObject* loose = NewRect(2, 2, 1, 1);
  page.GetRoot()->AddChild(outer);
  page.GetRoot()->AddChild(loose);
  GetDocumentHooks().selectObject(page.GetSelection(), outer);
  GetDocumentHooks().selectObject(page.GetSelection(), loose);

  EXPECT_TRUE(page.MoveSelectedInto(inner, inner->GetChild(0)));
  // The folder stays where it was; the loose object moved above the reference.
  EXPECT_EQ(outer->GetParent(), page.GetRoot());
  EXPECT_EQ(inner->GetParent(), outer);
  EXPECT_EQ(page.GetRoot()->GetChildCount(), 1);
  ASSERT_EQ(inner->GetChildCount(), 2);
  EXPECT_EQ(inner->GetChild(1), loose);
  EXPECT_TRUE(ScopedDocumentFakes::SelectionOf(&page)->items.empty());
  EXPECT_FALSE(page.MoveSelectedInto(nullptr, nullptr));
}

TEST(Page, SelectAllSkipsHiddenAndLockedLayers)
{
  ScopedDocumentFakes fakes;
  CDV_VrimPage page(nullptr);
  CDV_VrimObject* a = NewRect(0, 0, 1, 1);
  CDV_VrimObject* hidden = NewRect(1, 0, 1, 1);
  CDV_VrimObject* locked = NewRect(2, 0, 1, 1);
  CDV_VrimObject* d = NewRect(3, 0, 1, 1);
  for (CDV_VrimObject* o : {a, hidden, locked, d})
    page.AddObject(o, 0, nullptr);
  hidden->SetVisible(false);
  locked->SetLocked(true);
  page.SelectAll(true);
  EXPECT_EQ(ScopedDocumentFakes::SelectionOf(&page)->items, (std::vector<CDV_VrimObject*>{d, a}));
  page.SelectAll(false);
  EXPECT_TRUE(ScopedDocumentFakes::SelectionOf(&page)->items.empty());
  EXPECT_FALSE(a->IsSelected());
}

TEST(Page, SelectNextObject)
{
  ScopedDocumentFakes fakes;
  CDV_VrimPage page(nullptr);
  EXPECT_EQ(page.SelectNextObject(0, 0), nullptr);
  CDV_VrimObject* a = NewRect(0, 0, 1, 1);
  CDV_VrimObject* b = NewRect(1, 0, 1, 1);
  CDV_VrimObject* c = NewRect(2, 0, 1, 1);
  for (CDV_VrimObject* o : {a, b, c})
    page.AddObject(o, 0, nullptr);
  // Nothing selected: the topmost layer, not selected.
  EXPECT_EQ(page.SelectNextObject(0, 0), c);
  EXPECT_FALSE(c->IsSelected());
  GetDocumentHooks().selectObject(page.GetSelection(), c);
  EXPECT_EQ(page.SelectNextObject(0, 0), a);  // the sibling after the last wraps to the first
  EXPECT_TRUE(a->IsSelected());
  EXPECT_FALSE(c->IsSelected());
  EXPECT_EQ(page.SelectNextObject(1, 0), c);  // the sibling before the first wraps to the last
}

TEST(Page, DeleteSelectedDeletesEachOuterObjectOnce)
{
  ScopedDocumentFakes fakes;
  CDV_VrimPage page(nullptr);
  CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
  CDV_VrimObject* child = NewRect(0, 0, 1, 1);
  group->AddChild(child);
  page.AddObject(group, 0, nullptr);
  page.AddObject(NewRect(3, 3, 1, 1), 0, nullptr);
  GetDocumentHooks().selectObject(page.GetSelection(), child);
  GetDocumentHooks().selectObject(page.GetSelection(), group);
  const int64_t before = g_nChangeCount;
  EXPECT_TRUE(page.DeleteSelected(nullptr, nullptr));
  EXPECT_EQ(page.GetRoot()->GetChildCount(), 1);
  EXPECT_GT(g_nChangeCount, before);
  EXPECT_TRUE(ScopedDocumentFakes::SelectionOf(&page)->items.empty());
}

TEST(Page, AddObjectIntoTheSelectedFolder)
{
  ScopedDocumentFakes fakes;
  CDV_VrimPage page(nullptr);
  CDV_VrimObject* folder = NewFakeFolder();
  page.AddObject(folder, 0, nullptr);
  GetDocumentHooks().selectObject(page.GetSelection(), folder);
  CDV_VrimObject* o = NewRect(0, 0, 1, 1);
  FakeAction action;
  EXPECT_TRUE(page.AddObject(o, kVrimAddIntoTargetFolder, action.Get()));
  EXPECT_EQ(o->GetParent(), folder);
  EXPECT_EQ(folder->m_bExpanded, 1);
  ASSERT_EQ(action.items.size(), 1u);
  EXPECT_EQ(action.items[0].kind, kVrimUndoAddLayer);
  // Glyphs need the text service.
  std::unique_ptr<CDV_VrimObject> glyph(NewFakeGlyph());
  EXPECT_FALSE(page.AddObject(glyph.get(), 0, nullptr));
}

// A duplicate's generated fill (hatch lines here) is made again once the duplicate stands in its
// parent beside the original, from the duplicate's own outline.
TEST(Page, ADuplicateRebuildsItsGeneratedFillInItsPlace)
{
  ScopedDocumentFakes fakes;
  vrimtest::ScopedObjectHooks objectHooks;
  GetDocumentHooks().cloneObject = [](CDV_VrimObject* source, int cloneFlags, int attributeFlags) {
    return source->Clone(cloneFlags, attributeFlags);
  };
  struct Build
  {
    CDV_VrimObject* owner;
    CDV_VrimObject* parent;
  };
  std::vector<Build> builds;
  GetObjectHooks().newLineFillObject = [&](CDV_VrimObject* owner, const CDV_VrimLineFillSettings&,
                                           CDV_VrimObject*) -> CDV_VrimObject* {
    builds.push_back({owner, owner->GetParent()});
    return NewRect(0, 0, 1, 1);
  };
  CDV_VrimPage page(nullptr);
  CDV_VrimObject* group = new CDV_VrimObjectGroup();
  page.AddObject(group, 0, nullptr);
  CDV_VrimObject* hatched = NewRect(1, 1, 2, 2);
  group->AddChild(hatched);
  CDV_VrimLineFillSettings settings;
  hatched->SetLineFill(&settings, true, nullptr);
  builds.clear();

  FakeAction action;
  ASSERT_TRUE(page.DuplicateObjects({hatched}, nullptr, action.Get()));
  ASSERT_EQ(group->GetChildCount(), 2);
  CDV_VrimObject* copy = group->GetChild(1);
  ASSERT_FALSE(builds.empty());
  EXPECT_EQ(builds.back().owner, copy);
  EXPECT_EQ(builds.back().parent, group);
  EXPECT_NE(copy->Rare().m_pLineFillObject, nullptr);
  ASSERT_EQ(action.items.size(), 1u);
  EXPECT_EQ(action.items[0].object, copy);
}

TEST(Page, RegistrationSettings)
{
  CDV_VrimPage page(nullptr);
  page.SetRegMarkRect(1, 2, 3, 4);
  EXPECT_EQ(page.m_rcReg[0], 1);
  EXPECT_EQ(page.m_rcReg[1], 2);
  EXPECT_EQ(page.m_rcReg[2], 3);
  EXPECT_EQ(page.m_rcReg[3], 4);
  page.m_ptRegTL = CDV_Point{1, 2};
  page.m_ptRegTR = CDV_Point{9, 1};
  page.m_ptRegBR = CDV_Point{8, 7};
  page.m_ptRegBL = CDV_Point{0, 6};
  CDV_Box2d box;
  page.GetRegPointBounds(box);
  EXPECT_EQ(box.minX, 0);
  EXPECT_EQ(box.minY, 1);
  EXPECT_EQ(box.maxX, 9);
  EXPECT_EQ(box.maxY, 7);

  const int64_t before = g_nChangeCount;
  page.SetName("");
  EXPECT_EQ(g_nChangeCount, before);
  page.SetName("Front");
  page.SetName("front");
  EXPECT_EQ(g_nChangeCount, before + 2);
}

TEST(Page, ItemsAreKeptByKind)
{
  int deaths = 0;
  struct Item : CDV_VrimPageItem
  {
    explicit Item(int* d) : deaths(d) {}
    ~Item() override { ++*deaths; }
    int* deaths;
  };
  CDV_VrimPage page(nullptr);
  page.AddItem(new Item(&deaths), 0);
  page.AddItem(new Item(&deaths), 2);
  Item* ignored = new Item(&deaths);
  page.AddItem(ignored, 7);
  page.AddItem(nullptr, 1);
  EXPECT_EQ(page.m_vecItemsKind0.size(), 1u);
  EXPECT_EQ(page.m_vecItemsKind2.size(), 1u);
  EXPECT_TRUE(page.m_vecItemsKind1.empty());
  page.ClearItems(true);
  EXPECT_EQ(deaths, 2);
  delete ignored;
}

namespace {

// The names of a container's children, one letter each; a child group as its name and its own
// children in brackets.
std::string Layout(const CDV_VrimObject* container)
{
  std::string out;
  for (const CDV_VrimObject* child : container->m_vecChildren)
  {
    out += child->m_strName.GetBuffer();
    if (child->m_nKind == kVrimKindGroup)
      out += "[" + Layout(child) + "]";
  }
  return out;
}

// A page of the layout "ABgCDhEF" with the groups g = [xy] and h = [z]; `names` maps a letter to
// its object.
void FillLetters(CDV_VrimPage& page, std::map<char, CDV_VrimObject*>& names)
{
  const auto named = [&names](CDV_VrimObject* o, char name) {
    o->SetName(std::string(1, name).c_str());
    names[name] = o;
    return o;
  };
  const auto letter = [&named](char name) { return named(NewRect(name - 'A', 0, 0.5, 0.5), name); };
  for (const char* top = "ABgCDhEF"; *top; ++top)
  {
    CDV_VrimObject* o = nullptr;
    if (*top == 'g' || *top == 'h')
    {
      o = named(new CDV_VrimObjectGroup(), *top);
      for (const char* inner = *top == 'g' ? "xy" : "z"; *inner; ++inner)
        o->AddChild(letter(*inner));
    }
    else
    {
      o = letter(*top);
    }
    page.GetRoot()->AddChild(o);
  }
}

// What an undo action recorded: each item's object, the parent it stood in and its place there,
// as "x:g1" (the page's root is "-").
std::string Records(const FakeAction& action)
{
  std::string out;
  for (const FakeAction::Item& item : action.items)
  {
    if (!out.empty())
      out += " ";
    const char* parent =
        item.parent && item.parent->m_nKind != kVrimKindRoot ? item.parent->m_strName.GetBuffer() : "-";
    out += std::string(item.object->m_strName.GetBuffer()) + ":" + parent + std::to_string(item.index);
  }
  return out;
}

}  // namespace

// Delete of a selection in any order takes its objects out of their containers together: the
// page keeps the other objects in their order, each deleted object's item records the parent and
// place it had when its turn came (as deleting the objects one at a time records them, which is
// what undo puts back), and a group emptied by the delete goes after its last child.
TEST(Page, DeleteSelectedRecordsThePlacesOfADeletionOneAtATime)
{
  struct Case
  {
    const char* selected;  // in the order of the selection
    const char* layout;    // the page after
    const char* records;   // the items of the undo action
  };
  const Case cases[] = {
      {"A", "Bg[xy]CDh[z]EF", "A:-0"},
      {"FEDC", "ABg[xy]h[z]", "F:-7 E:-6 D:-4 C:-3"},
      {"DAFB", "g[xy]Ch[z]E", "D:-4 A:-0 F:-5 B:-0"},
      {"yx", "ABCDh[z]EF", "y:g1 x:g0 g:-2"},
      {"EzB", "Ag[xy]CDF", "E:-6 z:h0 h:-5 B:-1"},
      // x goes with its selected group.
      {"xFg", "ABCDh[z]E", "F:-7 g:-2"},
      {"ABgCDhEF", "", "A:-0 B:-0 g:-0 C:-0 D:-0 h:-0 E:-0 F:-0"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.selected);
    ScopedDocumentFakes fakes;
    CDV_VrimPage page(nullptr);
    std::map<char, CDV_VrimObject*> names;
    FillLetters(page, names);
    for (const char* s = c.selected; *s; ++s)
      GetDocumentHooks().selectObject(page.GetSelection(), names[*s]);
    FakeAction action;
    EXPECT_TRUE(page.DeleteSelected(nullptr, action.Get()));
    EXPECT_EQ(Layout(page.GetRoot()), c.layout);
    EXPECT_EQ(Records(action), c.records);
    for (const FakeAction::Item& item : action.items)
      EXPECT_EQ(item.object->GetParent(), nullptr);
    // The page's box is the union of what is left.
    CDV_Box2d left;
    for (CDV_VrimObject* o : page.GetRoot()->m_vecChildren)
      left = IsEmptyRect(left)
                 ? o->GetBounds()
                 : CDV_Box2d{std::min(left.minX, o->GetBounds().minX), std::min(left.minY, o->GetBounds().minY),
                             std::max(left.maxX, o->GetBounds().maxX), std::max(left.maxY, o->GetBounds().maxY)};
    const CDV_Box2d& box = page.GetRoot()->GetBounds();
    EXPECT_EQ(std::vector<double>({box.minX, box.minY, box.maxX, box.maxY}),
              std::vector<double>({left.minX, left.minY, left.maxX, left.maxY}));
  }
}

// Within a lookup scope, an object taken out of the tree and forgotten is found no more; an id
// it shared with an object later in the tree then names that one, as the walk would.
TEST(Page, LookupScopeForgetsObjectsTakenOut)
{
  ScopedDocumentFakes fakes;
  CDV_VrimPage page(nullptr);
  std::map<char, CDV_VrimObject*> names;
  FillLetters(page, names);
  int64_t id = 100;
  for (auto& [name, object] : names)
    object->m_nId = id++;
  names['E']->m_nId = names['x']->m_nId;  // x (in g) comes first in the tree
  {
    CDV_VrimPageIdLookup lookups(&page);
    CDV_VrimChildRemovalRun removals;
    EXPECT_EQ(page.FindObjectById(names['x']->m_nId), names['x']);
    for (char gone : {'x', 'C'})
    {
      CDV_VrimObject* object = page.FindObjectById(names[gone]->m_nId);
      ASSERT_EQ(object, names[gone]);
      page.ForgetLookedUp(object);
      ASSERT_TRUE(object->RemoveFromParent());
      delete object;
    }
    EXPECT_EQ(page.FindObjectById(names['E']->m_nId), names['E']);
    EXPECT_EQ(page.FindObjectById(names['y']->m_nId), names['y']);
    EXPECT_EQ(page.FindObjectById(99999), nullptr);
  }
  EXPECT_EQ(Layout(page.GetRoot()), "ABg[y]Dh[z]EF");
}

// Both members of a text-on-path pair selected: the pair goes once (one undo item owns it; a
// second one deleted it twice, and without an undo action the second member was read after
// the pair had deleted it).
TEST(Page, DeleteSelectedTakesATextOnPathPairOnceForBothMembers)
{
  for (bool withAction : {true, false})
  {
    SCOPED_TRACE(withAction ? "with an undo action" : "without one");
    ScopedDocumentFakes fakes;
    CDV_VrimPage page(nullptr);
    page.AddObject(NewRect(5, 5, 1, 1), 0, nullptr);
    auto* pair = new CDV_VrimObjectGroupPath();
    CDV_VrimObject* first = NewRect(0, 0, 1, 1);
    CDV_VrimObject* second = NewRect(2, 0, 1, 1);
    pair->AddChild(first);
    pair->AddChild(second);
    page.AddObject(pair, 0, nullptr);
    GetDocumentHooks().selectObject(page.GetSelection(), second);
    GetDocumentHooks().selectObject(page.GetSelection(), first);
    FakeAction action;
    EXPECT_TRUE(page.DeleteSelected(nullptr, withAction ? action.Get() : nullptr));
    EXPECT_EQ(page.GetRoot()->GetChildCount(), 1);
    if (withAction)
    {
      ASSERT_EQ(action.items.size(), 1u);
      EXPECT_EQ(action.items[0].object, pair);
      EXPECT_EQ(action.items[0].index, 1);
    }
  }
}

}  // namespace page_test
