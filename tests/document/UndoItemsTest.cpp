// Undo items for pages, layers and transforms, replayed through item files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ObjectTestShapes.h"
#include "UndoTestFakes.h"

namespace undo_items_test {

using namespace vrimtest;

namespace {

std::vector<int64_t> PageIds(const CDV_VrimDocument& document)
{
  std::vector<int64_t> ids;
  for (CDV_VrimPage* page : document.m_vecPages)
    ids.push_back(page->GetId());
  return ids;
}

std::vector<double> Matrix(const CDV_VrimObject* o)
{
  return std::vector<double>(o->m_mtxTransform.begin(), o->m_mtxTransform.end());
}

std::vector<double> GradientState(const CDV_VrimGradient* g)
{
  std::vector<double> v(g->m_matTransform, g->m_matTransform + 9);
  for (int i = 0; i < 2; ++i)
  {
    v.push_back(g->m_ptBase[i].x);
    v.push_back(g->m_ptBase[i].y);
  }
  return v;
}

// Reads the first element of an undo file's text (an item) into the transform item, as the undo
// file's reader does.
bool ReadTransformItem(const char* text, CDV_UndoActionItem_Vrim_EditObjectTransform& parsed)
{
  TempDir dir;
  CDV_XmlReader reader;
  CDV_XmlNode root, item;
  CDV_XmlNodeList children;
  if (!WriteBytes(dir.File("item.xml"), text) || !reader.OpenFile(dir.File("item.xml").c_str()) ||
      !reader.GetRootElement(root) || !root.GetChildren(children))
    return false;
  for (int i = 0; i < children.GetCount(); ++i)
    if (children.GetItem(i, item) && item.IsElement())
      break;
  CDV_XmlAttributeList attributes;
  return item.GetAttributes(attributes) && parsed.ReadXml(item, attributes, nullptr);
}

}  // namespace

TEST(UndoItemsTest, DeletingTheOnlyPageAndUndoingPutsItBack)
{
  ScopedUndoFakes fakes;
  CDV_VrimDocument document(nullptr);
  CDV_VrimPage* old = new CDV_VrimPage(&document);
  document.AddPage(old);
  const int64_t oldId = old->GetId();
  CDV_VrimObject* shape = NewRectShape(0, 0, 5, 5);
  ASSERT_TRUE(old->AddObject(shape, 0, nullptr));
  const int64_t shapeId = shape->m_nId;

  CDV_UndoManager_Vrim* manager = document.m_pUndoManager;
  CDV_UndoAction_Vrim* action = CDV_UndoAction_Vrim::New(manager, &document, "Delete Page", 0);
  action->WriteSnapshotBefore(0);
  ASSERT_TRUE(document.DeletePage(old, action));
  ASSERT_EQ(document.GetPageCount(), 1);
  const int64_t freshId = document.m_vecPages[0]->GetId();
  ASSERT_NE(freshId, oldId);
  ASSERT_EQ(action->GetItems().size(), 2u);
  EXPECT_EQ(action->GetItems()[0]->GetKind(), kUndoItemDeletePage);
  EXPECT_EQ(action->GetItems()[1]->GetKind(), kUndoItemAddPage);
  ASSERT_TRUE(action->Commit());
  ASSERT_TRUE(manager->Add(action));

  manager->Undo();
  ASSERT_EQ(PageIds(document), std::vector<int64_t>({oldId}));
  EXPECT_EQ(document.GetCurrentPage(), document.m_vecPages[0]);
  CDV_VrimObject* back = document.m_vecPages[0]->FindObjectById(shapeId);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->m_pPage, document.m_vecPages[0]);

  manager->Redo();
  EXPECT_EQ(PageIds(document), std::vector<int64_t>({freshId}));
  manager->Undo();
  EXPECT_EQ(PageIds(document), std::vector<int64_t>({oldId}));
}

TEST(UndoItemsTest, DeletingTheSecondOfThreePagesAndUndoing)
{
  ScopedUndoFakes fakes;
  CDV_VrimDocument document(nullptr);
  for (int i = 0; i < 3; ++i)
    document.AddPage(new CDV_VrimPage(&document));
  const std::vector<int64_t> before = PageIds(document);
  CDV_UndoManager_Vrim* manager = document.m_pUndoManager;
  CDV_UndoAction_Vrim* action = CDV_UndoAction_Vrim::New(manager, &document, "Delete Page", 0);
  action->WriteSnapshotBefore(0);
  ASSERT_TRUE(document.DeletePage(document.m_vecPages[1], action));
  ASSERT_TRUE(action->Commit());
  ASSERT_TRUE(manager->Add(action));
  manager->Undo();
  ASSERT_EQ(document.GetPageCount(), 3);
  // The document records the item after it took the page out of its list, so the page comes
  // back at the end until the document hands the index over.
  std::vector<int64_t> sorted = PageIds(document);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, before);
  manager->Redo();
  EXPECT_EQ(PageIds(document), std::vector<int64_t>({before[0], before[2]}));
}

TEST(UndoItemsTest, DeletedObjectComesBackInItsParent)
{
  ScopedUndoFakes fakes;
  CDV_VrimDocument document(nullptr);
  CDV_VrimPage* page = new CDV_VrimPage(&document);
  document.AddPage(page);
  CDV_VrimObject* a = NewRectShape(0, 0, 5, 5);
  CDV_VrimObject* b = NewRectShape(10, 0, 5, 5);
  page->AddObject(a, 0, nullptr);
  page->AddObject(b, 0, nullptr);
  const int64_t aId = a->m_nId, bId = b->m_nId;
  CDV_UndoManager_Vrim* manager = document.m_pUndoManager;
  CDV_UndoAction_Vrim* action = CDV_UndoAction_Vrim::New(manager, &document, "Delete", 0);
  action->WriteSnapshotBefore(0);
  ASSERT_TRUE(page->DeleteObject(a, nullptr, action));
  ASSERT_EQ(page->GetRoot()->GetChildCount(), 1);
  ASSERT_TRUE(action->Commit());
  ASSERT_TRUE(manager->Add(action));
  manager->Undo();
  ASSERT_EQ(page->GetRoot()->GetChildCount(), 2);
  EXPECT_NE(page->FindObjectById(aId), nullptr);
  EXPECT_NE(page->FindObjectById(bId), nullptr);
  manager->Redo();
  EXPECT_EQ(page->FindObjectById(aId), nullptr);
  EXPECT_EQ(page->GetRoot()->GetChildCount(), 1);
}

// A nested object comes back into its group at its old place; a group that the deletion left
// empty (and so deleted too) comes back first, at its own place.
TEST(UndoItemsTest, DeletedNestedObjectComesBackInItsGroup)
{
  for (const bool emptiesGroup : {false, true})
  {
    SCOPED_TRACE(emptiesGroup ? "the group empties" : "the group keeps a child");
    ScopedUndoFakes fakes;
    CDV_VrimDocument document(nullptr);
    CDV_VrimPage* page = new CDV_VrimPage(&document);
    document.AddPage(page);
    auto* group = new CDV_VrimObjectGroup();
    CDV_VrimObject* victim = NewRectShape(0, 0, 5, 5);
    if (!emptiesGroup)
      group->AddChild(NewRectShape(10, 0, 5, 5));
    group->AddChild(victim);
    if (!emptiesGroup)
      group->AddChild(NewRectShape(20, 0, 5, 5));
    ASSERT_TRUE(page->AddObject(group, 0, nullptr));
    ASSERT_TRUE(page->AddObject(NewRectShape(40, 0, 5, 5), 0, nullptr));
    const int64_t groupId = group->m_nId, victimId = victim->m_nId;
    const int64_t victimIndex = group->IndexOfChild(victim);
    const int64_t groupIndex = page->GetRoot()->IndexOfChild(group);

    CDV_UndoManager_Vrim* manager = document.m_pUndoManager;
    CDV_UndoAction_Vrim* action = CDV_UndoAction_Vrim::New(manager, &document, "Delete", 0);
    action->WriteSnapshotBefore(0);
    ASSERT_TRUE(page->DeleteObject(victim, nullptr, action));
    EXPECT_EQ(page->FindObjectById(groupId) == nullptr, emptiesGroup);
    ASSERT_TRUE(action->Commit());
    ASSERT_TRUE(manager->Add(action));

    manager->Undo();
    CDV_VrimObject* backGroup = page->FindObjectById(groupId);
    CDV_VrimObject* back = page->FindObjectById(victimId);
    ASSERT_NE(backGroup, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetParent(), backGroup);
    EXPECT_EQ(backGroup->IndexOfChild(back), victimIndex);
    EXPECT_EQ(page->GetRoot()->IndexOfChild(backGroup), groupIndex);
    EXPECT_EQ(page->GetRoot()->GetChildCount(), 2);

    manager->Redo();
    EXPECT_EQ(page->FindObjectById(victimId), nullptr);
    EXPECT_EQ(page->FindObjectById(groupId) == nullptr, emptiesGroup);
  }
}

TEST(UndoItemsTest, UndoingAGroupRotationRestoresEveryChild)
{
  ScopedUndoFakes fakes;
  CDV_VrimDocument document(nullptr);
  CDV_VrimPage* page = new CDV_VrimPage(&document);
  document.AddPage(page);
  auto* group = new CDV_VrimObjectGroup();
  CDV_VrimObject* plain = NewRectShape(0, 0, 10, 10);
  CDV_VrimObject* filled = NewRectShape(20, 0, 10, 10);
  CDV_VrimGradient gradient;
  gradient.SetLinearPoints(20, 0, 30, 10);
  filled->SetGradient(&gradient, nullptr);
  filled->SetFillType(3);
  group->AddChild(plain);
  group->AddChild(filled);
  ASSERT_TRUE(page->AddObject(group, 0, nullptr));
  CDV_VrimGradient* childGradient = nullptr;
  filled->GetGradient(childGradient);
  ASSERT_NE(childGradient, nullptr);

  const std::vector<double> groupBefore = Matrix(group), plainBefore = Matrix(plain), filledBefore = Matrix(filled);
  const std::vector<double> gradientBefore = GradientState(childGradient);
  const CDV_Box2d plainBoundsBefore = plain->GetBoundsInternal();
  group->SaveTransformState();
  // The group turns about its centre and its children keep their turned matrices, as when a
  // group hands its transform down.
  group->m_ptRotationCenter = CDV_Point(0.1, 0.1);
  group->Rotate(kVrimSelectionTransformFlags, 30.0, 30.0);
  for (CDV_VrimObject* child : {plain, filled})
  {
    child->m_ptRotationCenter = CDV_Point(0.2, 0.05);
    child->Rotate(kVrimSelectionTransformFlags, 15.0, 15.0);
  }
  const std::vector<double> groupAfter = Matrix(group), plainAfter = Matrix(plain), filledAfter = Matrix(filled);
  const std::vector<double> gradientAfter = GradientState(childGradient);
  ASSERT_NE(groupAfter, groupBefore);
  ASSERT_NE(plainAfter, plainBefore);
  ASSERT_NE(filledAfter, filledBefore);
  ASSERT_NE(gradientAfter, gradientBefore);
  ASSERT_NE(plain->GetBoundsInternal().minX, plainBoundsBefore.minX);

  CDV_UndoManager_Vrim* manager = document.m_pUndoManager;
  CDV_UndoAction_Vrim* action = CDV_UndoAction_Vrim::New(manager, &document, "Rotate", 0);
  action->WriteSnapshotBefore(0);
  action->AddItem(new CDV_UndoActionItem_Vrim_EditObjectTransform(group));
  ASSERT_TRUE(action->Commit());
  ASSERT_TRUE(manager->Add(action));
  manager->Undo();
  for (int i = 0; i < 9; ++i)
  {
    EXPECT_NEAR(group->m_mtxTransform[i], groupBefore[i], 1e-5) << i;
    EXPECT_NEAR(plain->m_mtxTransform[i], plainBefore[i], 1e-5) << i;
    EXPECT_NEAR(filled->m_mtxTransform[i], filledBefore[i], 1e-5) << i;
  }
  const std::vector<double> gradientUndone = GradientState(childGradient);
  for (size_t i = 0; i < gradientBefore.size(); ++i)
    EXPECT_NEAR(gradientUndone[i], gradientBefore[i], 1e-4) << i;
  EXPECT_NEAR(plain->GetBoundsInternal().minX, plainBoundsBefore.minX, 1e-4);
  EXPECT_NEAR(plain->GetBoundsInternal().maxY, plainBoundsBefore.maxY, 1e-4);
  manager->Redo();
  for (int i = 0; i < 9; ++i)
  {
    EXPECT_NEAR(group->m_mtxTransform[i], groupAfter[i], 1e-4) << i;
    EXPECT_NEAR(plain->m_mtxTransform[i], plainAfter[i], 1e-4) << i;
  }
}

TEST(UndoItemsTest, TransformElementWithUnsetSavedMatrixGivesTheIdentity)
{
  const char* text =
      "<xml version=\"1.0\" encoding=\"UTF-8\">\n<item t=\"8\" pg=\"3\" i=\"7\">\n"
      "<transform a=\"-1\" b=\"-1\" c=\"-1\" d=\"-1\" e=\"-1\" f=\"-1\" g=\"-1\" h=\"-1\" i=\"-1\" "
      "a2=\"2\" b2=\"0\" c2=\"0\" d2=\"0\" e2=\"2\" f2=\"0\" g2=\"5\" h2=\"6\" i2=\"1\" >\n"
      "<transform a=\"3\" a2=\"4\" >\n</transform>\n</transform>\n</item>\n</xml>\n";
  CDV_UndoActionItem_Vrim_EditObjectTransform parsed(nullptr);
  ASSERT_TRUE(ReadTransformItem(text, parsed));
  EXPECT_EQ(parsed.m_nPageId, 3);
  EXPECT_EQ(parsed.m_nObjectId, 7);
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const double after[9] = {2, 0, 0, 0, 2, 0, 5, 6, 1};
  for (int i = 0; i < 9; ++i)
  {
    EXPECT_EQ(parsed.m_root.m_matBefore[i], identity[i]) << i;
    EXPECT_EQ(parsed.m_root.m_matAfter[i], after[i]) << i;
  }
  ASSERT_EQ(parsed.m_root.m_vecChildren.size(), 1u);
  EXPECT_EQ(parsed.m_root.m_vecChildren[0]->m_matBefore[0], 3.0);
  EXPECT_EQ(parsed.m_root.m_vecChildren[0]->m_matAfter[0], 4.0);
}

// Every attribute of a transform element lands in its own value: the object's and the
// gradient's matrices before and after, and the gradient's eight points before and after, each
// given a value of its own; a name the element does not know changes nothing.
TEST(UndoItemsTest, TransformElementReadsEveryValueIntoItsPlace)
{
  CDV_VrimTransformSnapshot expected;
  struct Slot
  {
    std::string name;
    double* value;
  };
  std::vector<Slot> slots;
  const char* const letters[9] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
  for (int i = 0; i < 9; ++i)
  {
    slots.push_back({letters[i], &expected.m_matBefore[i]});
    slots.push_back({std::string(letters[i]) + "2", &expected.m_matAfter[i]});
    slots.push_back({std::string("g") + letters[i], &expected.m_matGradientBefore[i]});
    slots.push_back({std::string("g") + letters[i] + "2", &expected.m_matGradientAfter[i]});
  }
  const char* const points[4][4] = {{"gx1R", "gy1R", "gx2R", "gy2R"},
                                    {"gx1", "gy1", "gx2", "gy2"},
                                    {"grx1R", "gry1R", "grx2R", "gry2R"},
                                    {"grx1", "gry1", "grx2", "gry2"}};
  double* const pointValues[4] = {expected.m_ptGradientBefore, expected.m_ptGradientAfter, expected.m_ptRadialBefore,
                                  expected.m_ptRadialAfter};
  for (int g = 0; g < 4; ++g)
    for (int i = 0; i < 4; ++i)
      slots.push_back({points[g][i], &pointValues[g][i]});
  std::string element = "<transform zz=\"99\" g3=\"98\" gz2=\"97\"";
  for (size_t n = 0; n < slots.size(); ++n)
  {
    *slots[n].value = 10.0 + static_cast<double>(n);
    element += " " + slots[n].name + "=\"" + std::to_string(10 + n) + "\"";
  }
  element += " >\n</transform>\n";
  const std::string text =
      "<xml version=\"1.0\" encoding=\"UTF-8\">\n<item t=\"8\" pg=\"3\" i=\"7\">\n" + element + "</item>\n</xml>\n";
  CDV_UndoActionItem_Vrim_EditObjectTransform parsed(nullptr);
  ASSERT_TRUE(ReadTransformItem(text.c_str(), parsed));
  const CDV_VrimTransformSnapshot& read = parsed.m_root;
  for (int i = 0; i < 9; ++i)
  {
    EXPECT_EQ(read.m_matBefore[i], expected.m_matBefore[i]) << i;
    EXPECT_EQ(read.m_matAfter[i], expected.m_matAfter[i]) << i;
    EXPECT_EQ(read.m_matGradientBefore[i], expected.m_matGradientBefore[i]) << i;
    EXPECT_EQ(read.m_matGradientAfter[i], expected.m_matGradientAfter[i]) << i;
  }
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(read.m_ptGradientBefore[i], expected.m_ptGradientBefore[i]) << i;
    EXPECT_EQ(read.m_ptGradientAfter[i], expected.m_ptGradientAfter[i]) << i;
    EXPECT_EQ(read.m_ptRadialBefore[i], expected.m_ptRadialBefore[i]) << i;
    EXPECT_EQ(read.m_ptRadialAfter[i], expected.m_ptRadialAfter[i]) << i;
  }
}

TEST(UndoItemsTest, CreateUndoActionItemCoversTheKindTable)
{
  struct Case
  {
    int32_t kind;
    bool made;
  };
  const Case cases[] = {{0, false}, {1, true},  {2, true},  {3, true},  {4, true},   {5, true},  {6, true},  {7, true},
                        {8, true},  {9, true},  {10, true}, {11, true}, {12, true},  {13, true}, {14, true}, {15, true},
                        {16, true}, {17, true}, {18, true}, {19, true}, {20, false}, {-1, false}};
  for (const Case& c : cases)
  {
    CDV_UndoActionItem_Vrim* item = CreateUndoActionItem(c.kind);
    EXPECT_EQ(item != nullptr, c.made) << c.kind;
    if (item)
    {
      EXPECT_EQ(item->GetKind(), c.kind);
    }
    delete item;
  }
}

TEST(UndoItemsTest, CreatedTransformAndLayerItemsStartEmpty)
{
  std::unique_ptr<CDV_UndoActionItem_Vrim> made(CreateUndoActionItem(8));
  auto* transform = dynamic_cast<CDV_UndoActionItem_Vrim_EditObjectTransform*>(made.get());
  ASSERT_NE(transform, nullptr);
  EXPECT_EQ(transform->GetKind(), 8);
  EXPECT_EQ(transform->m_pObject, nullptr);
  EXPECT_TRUE(transform->m_root.m_vecChildren.empty());
  EXPECT_EQ(transform->m_root.m_ptGradientBefore[0], 0.0);
  std::unique_ptr<CDV_UndoActionItem_Vrim> layer(CreateUndoActionItem(14));
  auto* attributes = dynamic_cast<CDV_UndoActionItem_Vrim_EditObjectLayerAttributes*>(layer.get());
  ASSERT_NE(attributes, nullptr);
  EXPECT_EQ(attributes->m_nSubKind, 0xffff);
  std::unique_ptr<CDV_UndoActionItem_Vrim> appearance(CreateUndoActionItem(10));
  auto* simple = dynamic_cast<CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple*>(appearance.get());
  ASSERT_NE(simple, nullptr);
  EXPECT_EQ(simple->m_nSubKind, 0);
}

TEST(UndoItemsTest, TransformSnapshotsInitClearAndRelease)
{
  CDV_VrimTransformSnapshot root;
  root.m_matBefore[0] = 7.0;
  for (double* points : {root.m_ptGradientBefore, root.m_ptGradientAfter, root.m_ptRadialBefore, root.m_ptRadialAfter})
    for (int i = 0; i < 4; ++i)
      points[i] = 1.0 + i;
  root.m_vecChildren.push_back(std::make_unique<CDV_VrimTransformSnapshot>());
  InitTransformSnapshot(root);
  EXPECT_TRUE(root.m_vecChildren.empty());
  EXPECT_EQ(root.m_matBefore[0], 7.0);  // matrices are not touched
  for (const double* points :
       {root.m_ptGradientBefore, root.m_ptGradientAfter, root.m_ptRadialBefore, root.m_ptRadialAfter})
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(points[i], 0.0) << i;

  // A child with two children of its own: clearing keeps the list's storage, releasing frees it.
  auto child = std::make_unique<CDV_VrimTransformSnapshot>();
  child->m_vecChildren.push_back(std::make_unique<CDV_VrimTransformSnapshot>());
  child->m_vecChildren.push_back(std::make_unique<CDV_VrimTransformSnapshot>());
  root.m_vecChildren.push_back(std::move(child));
  ClearTransformSnapshotChildren(root);
  EXPECT_TRUE(root.m_vecChildren.empty());
  EXPECT_GE(root.m_vecChildren.capacity(), 1u);
  root.m_vecChildren.push_back(std::make_unique<CDV_VrimTransformSnapshot>());
  ReleaseTransformSnapshot(root);
  EXPECT_TRUE(root.m_vecChildren.empty());
  EXPECT_EQ(root.m_vecChildren.capacity(), 0u);
}

TEST(UndoItemsTest, PageNameAndColourEditReplays)
{
  ScopedUndoFakes fakes;
  CDV_VrimDocument document(nullptr);
  CDV_VrimPage* page = new CDV_VrimPage(&document);
  document.AddPage(page);
  page->SetName("Before");
  CDV_UndoAction_Vrim* action = CDV_UndoAction_Vrim::New(document.m_pUndoManager, &document, "Rename", 0);
  action->WriteSnapshotBefore(0);
  action->AddItem(new CDV_UndoActionItem_Vrim_EditPage(page));
  page->SetName("After & <more>");
  ASSERT_TRUE(action->Commit());
  ASSERT_TRUE(document.m_pUndoManager->Add(action));
  document.m_pUndoManager->Undo();
  EXPECT_STREQ(page->m_strName.GetBuffer(), "Before");
  document.m_pUndoManager->Redo();
  EXPECT_STREQ(page->m_strName.GetBuffer(), "After & <more>");
}

namespace {

// A document with one page holding the object, and a helper that records one item around an
// edit and commits it.
struct EditFixture
{
  CDV_VrimDocument document{nullptr};
  CDV_VrimPage* page = nullptr;
  explicit EditFixture(CDV_VrimObject* object)
  {
    page = new CDV_VrimPage(&document);
    document.AddPage(page);
    EXPECT_TRUE(page->AddObject(object, 0, nullptr));
  }
  template <class Edit>
  void Record(CDV_UndoActionItem_Vrim* item, Edit edit)
  {
    CDV_UndoAction_Vrim* action = CDV_UndoAction_Vrim::New(document.m_pUndoManager, &document, "Edit", 0);
    action->WriteSnapshotBefore(0);
    action->AddItem(item);
    edit();
    ASSERT_TRUE(action->Commit());
    ASSERT_TRUE(document.m_pUndoManager->Add(action));
  }
};

}  // namespace

TEST(UndoItemsTest, SimpleAppearanceItemRestoresOnlyItsGroup)
{
  struct Case
  {
    int64_t e;
    bool strokeBack;
    bool fillBack;
  };
  const Case cases[] = {{1, false, true}, {2, true, false}, {3, false, false}, {7, false, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.e);
    ScopedUndoFakes fakes;
    CDV_VrimObject* shape = NewRectShape(0, 0, 4, 4);
    shape->m_dStrokeWidth = 2.0;
    shape->m_nFillType = 1;
    EditFixture f(shape);
    f.Record(new CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple(shape, c.e), [&] {
      shape->m_dStrokeWidth = 5.0;
      shape->m_nFillType = 0;
    });
    f.document.m_pUndoManager->Undo();
    EXPECT_EQ(shape->m_dStrokeWidth, c.strokeBack ? 2.0 : 5.0);
    EXPECT_EQ(shape->m_nFillType, c.fillBack ? 1 : 0);
    EXPECT_EQ(UndoIOState().calls.back(), "WriteFillElements");
  }
}

TEST(UndoItemsTest, LayerAttributeItemRestoresByItsBits)
{
  struct Case
  {
    int64_t e;
    bool visibleBack;
  };
  for (const Case& c : {Case{1, false}, Case{2, true}, Case{4, true}, Case{8, true}})
  {
    SCOPED_TRACE(c.e);
    ScopedUndoFakes fakes;
    CDV_VrimObject* shape = NewRectShape(0, 0, 4, 4);
    EditFixture f(shape);
    f.Record(new CDV_UndoActionItem_Vrim_EditObjectLayerAttributes(shape, c.e), [&] { shape->m_bVisible = 0; });
    f.document.m_pUndoManager->Undo();
    EXPECT_EQ(shape->m_bVisible, c.visibleBack ? 1 : 0);
    f.document.m_pUndoManager->Redo();
    EXPECT_EQ(shape->m_bVisible, 0);
  }
}

TEST(UndoItemsTest, AppearanceItemRestoresChildrenMatchedById)
{
  ScopedUndoFakes fakes;
  auto* group = new CDV_VrimObjectGroup();
  CDV_VrimObject* a = NewRectShape(0, 0, 4, 4);
  CDV_VrimObject* b = NewRectShape(10, 0, 4, 4);
  a->m_dStrokeWidth = 2.0;
  b->m_dStrokeWidth = 3.0;
  group->AddChild(a);
  group->AddChild(b);
  EditFixture f(group);
  f.Record(new CDV_UndoActionItem_Vrim_EditObjectAppearance(group, 0), [&] {
    a->m_dStrokeWidth = 7.0;
    b->m_dStrokeWidth = 8.0;
  });
  f.document.m_pUndoManager->Undo();
  EXPECT_EQ(a->m_dStrokeWidth, 2.0);
  EXPECT_EQ(b->m_dStrokeWidth, 3.0);
  f.document.m_pUndoManager->Redo();
  EXPECT_EQ(a->m_dStrokeWidth, 7.0);
  EXPECT_EQ(b->m_dStrokeWidth, 8.0);
}

namespace {

// A subpath from anchors (and curves: three points with the first two control points).
CDV_VrimSubpath* MakeSubpath(std::initializer_list<std::pair<double, double>> anchors, bool closed)
{
  auto* s = new CDV_VrimSubpath();
  for (const auto& a : anchors)
    s->AppendPoint(new CDV_VrimPathPoint(a.first, a.second, CDV_VrimPathPoint::kAnchor, 1));
  s->m_bClosed = closed;
  return s;
}

}  // namespace

TEST(UndoItemsTest, PathStringForms)
{
  using Item = CDV_UndoActionItem_Vrim_DrawBezierPath;
  std::unique_ptr<CDV_VrimSubpath> open(MakeSubpath({{0, 0}, {10, 0.5}}, false));
  EXPECT_EQ(Item::FormatPath(open.get()), "Mc:0,0 Lc:10,0.5 ;");
  std::unique_ptr<CDV_VrimSubpath> closed(MakeSubpath({{0, 0}, {10, 0}, {10, 10}}, true));
  closed->m_vecPoints[2]->m_nNodeType = 7;  // no letter
  EXPECT_EQ(Item::FormatPath(closed.get()), "Mc:0,0 Lc:10,0 L:10,10 Z;");
  auto* curve = MakeSubpath({{0, 0}}, false);
  curve->AppendCurvePoints(new CDV_VrimPathPoint(1, 2, CDV_VrimPathPoint::kControl),
                           new CDV_VrimPathPoint(3, 4, CDV_VrimPathPoint::kControl),
                           new CDV_VrimPathPoint(5, 6, CDV_VrimPathPoint::kAnchor, 2));
  EXPECT_EQ(Item::FormatPath(curve), "Mc:0,0 Cs:1,2,3,4,5,6 ;");
  delete curve;
  EXPECT_EQ(Item::FormatPath(nullptr), "");

  struct Case
  {
    const char* text;
    bool ok;
    int points;
    bool closed;
  };
  const Case cases[] = {
      {"Mc:0,0 Cs:1,2,3,4,5,6 ;", true, 4, false},
      {"Mc:0,0 Cs:1,2,3,4 ;", false, 0, false},  // a C with fewer than three pairs
      {"Mc:0,0 Lp:10,0 Lp:10,10 Lp:0.4,0.3 Z;", true, 4, true},
      {"Mc:0,0 Lp:10,0 Lp:10,10 Lp:3,0 Z;", true, 4, false},  // the ends do not meet
      {"Mq:0,0 ;", false, 0, false},
      {"Mc0,0 ;", false, 0, false},
      {"Mc:0,0", false, 0, false},  // the text ends right after a number
      {"", true, 0, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    std::unique_ptr<CDV_VrimSubpath> parsed(Item::ParsePath(c.text));
    ASSERT_EQ(parsed != nullptr, c.ok);
    if (!parsed)
      continue;
    EXPECT_EQ(parsed->GetPointCount(), c.points);
    EXPECT_EQ(parsed->m_bClosed, c.closed);
  }
}

TEST(UndoItemsTest, PenStepUndoRestoresThePathWithoutThePointerSegment)
{
  ScopedUndoFakes fakes;
  CDV_VrimObject* path = CDV_VrimObjectShape::Create();
  path->GetOwnPathList().AddSubpath(MakeSubpath({{0, 0}, {10, 0}, {20, 0}}, false));
  EditFixture f(path);
  f.Record(new CDV_UndoActionItem_Vrim_DrawBezierPath(path),
           [&] { path->GetOwnPathList().GetSubpath(0)->AppendPoint(new CDV_VrimPathPoint(30, 5)); });
  f.document.m_pUndoManager->Undo();
  CDV_VrimSubpath* now = path->GetOwnPathList().GetSubpath(0);
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(CDV_UndoActionItem_Vrim_DrawBezierPath::FormatPath(now), "Mc:0,0 Lc:10,0 ;");
  f.document.m_pUndoManager->Redo();
  now = path->GetOwnPathList().GetSubpath(0);
  EXPECT_EQ(CDV_UndoActionItem_Vrim_DrawBezierPath::FormatPath(now), "Mc:0,0 Lc:10,0 Lc:20,0 ;");
}

TEST(UndoItemsTest, FirstPointItemHasAnEmptyPath0AndItsUndoDoesNothing)
{
  ScopedUndoFakes fakes;
  CDV_VrimObject* path = CDV_VrimObjectShape::Create();
  EditFixture f(path);
  f.Record(new CDV_UndoActionItem_Vrim_DrawBezierPath(path), [&] {
    path->GetOwnPathList().AddSubpath(MakeSubpath({{1, 1}, {2, 2}}, false));
  });
  f.document.m_pUndoManager->Undo();
  ASSERT_EQ(path->GetOwnPathList().GetSubpathCount(), 1);
  EXPECT_EQ(path->GetOwnPathList().GetSubpath(0)->GetPointCount(), 2);
}

namespace {

// Text operations over a group standing for a text: the cursor per text, a log of the glyph
// indexes removed and inserted.
struct FakeTextOps
{
  std::map<CDV_VrimObject*, int64_t> cursor;
  std::vector<std::string> log;
  int relayouts = 0;
  int layoutMode = 0;

  void Install()
  {
    CDV_UndoTextOperations& ops = GetUndoTextOperations();
    ops.setCursor = [this](CDV_VrimObject* text, int64_t index) {
      cursor[text] = std::clamp<int64_t>(index, 0, text->GetChildCount());
    };
    ops.deleteAtCursor = [this](CDV_VrimObject* text, int flags) {
      if (flags & 1)
      {
        log.push_back("clear");
        text->RemoveAllChildren(true);
        return;
      }
      const int64_t i = cursor[text];
      if (CDV_VrimObject* glyph = text->GetChild(i))
      {
        log.push_back("del " + std::to_string(i));
        text->RemoveChild(glyph, true, nullptr);
      }
    };
    ops.addGlyph = [this](CDV_VrimObject* text, CDV_VrimObject* glyph) {
      log.push_back("add " + std::to_string(cursor[text]));
      text->InsertChild(glyph, cursor[text]);
    };
    ops.selectAllGlyphs = [](CDV_VrimObject*) {};
    ops.relayoutGlyphs = [this](CDV_VrimObject*) { ++relayouts; };
    ops.getLayoutMode = [this](CDV_VrimObject*) { return layoutMode; };
  }
  ~FakeTextOps() { GetUndoTextOperations() = CDV_UndoTextOperations(); }
};

CDV_VrimObject* NewText()
{
  auto* text = new CDV_VrimObjectGroup();
  text->m_nKind = kVrimKindText;
  return text;
}

CDV_VrimObject* NewGlyph()
{
  auto* glyph = new CDV_VrimObject();
  glyph->m_nKind = kVrimKindGlyph;
  return glyph;
}

std::vector<int64_t> ChildIds(const CDV_VrimObject* o)
{
  std::vector<int64_t> ids;
  for (CDV_VrimObject* child : o->m_vecChildren)
    ids.push_back(child->m_nId);
  return ids;
}

}  // namespace

TEST(UndoItemsTest, AddGlyphItemsAreUndoneLastFirst)
{
  ScopedUndoFakes fakes;
  FakeTextOps text;
  text.Install();
  text.layoutMode = 2;
  CDV_VrimObject* t = NewText();
  EditFixture f(t);
  CDV_UndoAction_Vrim* action = CDV_UndoAction_Vrim::New(f.document.m_pUndoManager, &f.document, "Typing", 0);
  action->WriteSnapshotBefore(0);
  for (int i = 0; i < 3; ++i)
  {
    CDV_VrimObject* glyph = NewGlyph();
    t->AddChild(glyph);
    action->AddItem(new CDV_UndoActionItem_Vrim_AddGlyph(glyph));
  }
  EXPECT_TRUE(action->HasAddGlyph());
  const std::vector<int64_t> typed = ChildIds(t);
  ASSERT_TRUE(action->Commit());
  EXPECT_EQ(FileText(action->GetItemFile()).find("select0"), std::string::npos);
  ASSERT_TRUE(f.document.m_pUndoManager->Add(action));
  f.document.m_pUndoManager->Undo();
  EXPECT_EQ(text.log, std::vector<std::string>({"del 2", "del 1", "del 0"}));
  EXPECT_EQ(t->GetChildCount(), 0);
  text.log.clear();
  f.document.m_pUndoManager->Redo();
  EXPECT_EQ(text.log, std::vector<std::string>({"add 0", "add 1", "add 2"}));
  EXPECT_EQ(ChildIds(t), typed);
  EXPECT_EQ(text.relayouts, 3);
}

TEST(UndoItemsTest, DeletedGlyphComesBackAtItsIndex)
{
  ScopedUndoFakes fakes;
  FakeTextOps text;
  text.Install();
  CDV_VrimObject* t = NewText();
  for (int i = 0; i < 3; ++i)
    t->AddChild(NewGlyph());
  EditFixture f(t);
  const std::vector<int64_t> before = ChildIds(t);
  CDV_VrimObject* middle = t->GetChild(1);
  f.Record(new CDV_UndoActionItem_Vrim_DeleteGlyph(middle), [&] { t->RemoveChild(middle, false, nullptr); });
  ASSERT_EQ(t->GetChildCount(), 2);
  f.document.m_pUndoManager->Undo();
  EXPECT_EQ(ChildIds(t), before);
  f.document.m_pUndoManager->Redo();
  EXPECT_EQ(ChildIds(t), std::vector<int64_t>({before[0], before[2]}));
}

TEST(UndoItemsTest, EditTextUndoReplacesAllGlyphsWithTheCopyBefore)
{
  ScopedUndoFakes fakes;
  FakeTextOps text;
  text.Install();
  CDV_VrimObject* t = NewText();
  for (int i = 0; i < 2; ++i)
    t->AddChild(NewGlyph());
  EditFixture f(t);
  const std::vector<int64_t> before = ChildIds(t);
  f.Record(new CDV_UndoActionItem_Vrim_EditText(t), [&] {
    t->RemoveAllChildren(true);
    t->AddChild(NewGlyph());
  });
  const std::vector<int64_t> after = ChildIds(t);
  f.document.m_pUndoManager->Undo();
  EXPECT_EQ(ChildIds(t), before);
  f.document.m_pUndoManager->Redo();
  EXPECT_EQ(ChildIds(t), after);
}

}  // namespace undo_items_test
