// Undo actions: the item file and the page snapshots, their replay, unique file names and
// failed writes.
#include <gtest/gtest.h>

#include <string>

#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/undo/CDV_UndoManager.h"
#include "foundation/CDV_XmlWriter.h"
#include "FsyncCount.h"
#include "ObjectTestShapes.h"
#include "UndoTestFakes.h"

namespace undo_action_test {

using namespace vrimtest;

namespace {

// A document with one page in the fakes' folder.
struct UndoDocument
{
  CDV_VrimDocument document{nullptr};
  CDV_VrimPage* page = nullptr;
  UndoDocument()
  {
    page = new CDV_VrimPage(&document);
    document.AddPage(page);
  }
  CDV_UndoManager_Vrim* Manager() { return document.m_pUndoManager; }
  CDV_UndoAction_Vrim* NewAction(const char* description)
  {
    return CDV_UndoAction_Vrim::New(Manager(), &document, description, 0);
  }
  CDV_VrimObject* AddShape(double x, CDV_UndoAction* action)
  {
    CDV_VrimObject* shape = NewRectShape(x, 0, 10, 10);
    EXPECT_TRUE(page->AddObject(shape, 0, action));
    return shape;
  }
  // A shape of a kind the undo step carries in its item file (not plain geometry, which the
  // step keeps in memory instead).
  CDV_VrimObject* AddFiledShape(double x, CDV_UndoAction* action)
  {
    CDV_VrimObject* shape = NewRectShape(x, 0, 10, 10);
    shape->m_nKind = kVrimKindText;
    EXPECT_TRUE(page->AddObject(shape, 0, action));
    return shape;
  }
  std::vector<int64_t> TopLevelIds() const
  {
    std::vector<int64_t> ids;
    for (CDV_VrimObject* child : page->GetRoot()->m_vecChildren)
      ids.push_back(child->m_nId);
    return ids;
  }
};

std::string Id(const CDV_VrimObject* o)
{
  return std::to_string(o->m_nId);
}

}  // namespace

TEST(UndoActionTest, ItemModeActionWritesTheItemFile)
{
  ScopedUndoFakes fakes;
  UndoDocument d;
  CDV_VrimObject* selected = d.AddShape(0, nullptr);
  d.page->GetSelection()->AddObject(selected, false, false);

  CDV_UndoAction_Vrim* action = d.NewAction("Add");
  action->WriteSnapshotBefore(0);
  CDV_VrimObject* a = d.AddFiledShape(20, action);
  CDV_VrimObject* b = d.AddFiledShape(40, action);
  d.page->GetSelection()->DeselectAll();
  d.page->GetSelection()->AddObject(b, false, false);
  const int64_t aId = a->m_nId, bId = b->m_nId;
  ASSERT_TRUE(action->Commit());
  EXPECT_TRUE(action->GetItems().empty());
  EXPECT_EQ(action->GetItemFile().GetFileName(), "cp_1");
  const std::string pg = std::to_string(d.page->GetId());
  const std::string expected =
      "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
      "<vrim_undo>\n"
      "<select0 pg=\"" +
      pg +
      "\" txt_cursor=\"false\">\n"
      "<select id=\"" +
      Id(selected) +
      "\" />\n"
      "</select0>\n"
      "<select1 pg=\"" +
      pg +
      "\" txt_cursor=\"false\">\n"
      "<select id=\"" +
      Id(b) +
      "\" />\n"
      "</select1>\n"
      "<item t=\"4\" pg=\"" +
      pg +
      "\" p=\"0\" cx=\"0\" cy=\"0\" i=\"2\">\n"
      "<shape id=\"" +
      Id(b) +
      "\" />\n"
      "</item>\n"
      "<item t=\"4\" pg=\"" +
      pg +
      "\" p=\"0\" cx=\"0\" cy=\"0\" i=\"1\">\n"
      "<shape id=\"" +
      Id(a) +
      "\" />\n"
      "</item>\n"
      "</vrim_undo>\n"
      "\n</xml>\n";
  EXPECT_EQ(FileText(action->GetItemFile()), expected);

  // Undo removes both objects and restores the selection before; Redo replays the same file.
  CDV_UndoManager_Vrim* manager = d.Manager();
  ASSERT_TRUE(manager->Add(action));
  manager->Undo();
  EXPECT_EQ(d.TopLevelIds(), std::vector<int64_t>({selected->m_nId}));
  ASSERT_EQ(d.page->GetSelection()->GetCount(), 1);
  EXPECT_EQ(d.page->GetSelection()->GetObject(0), selected);
  manager->Redo();
  // The objects come back from the file with their ids; the selection after is restored.
  EXPECT_EQ(d.TopLevelIds(), std::vector<int64_t>({selected->m_nId, aId, bId}));
  ASSERT_EQ(d.page->GetSelection()->GetCount(), 1);
  EXPECT_EQ(d.page->GetSelection()->GetObject(0)->m_nId, bId);
  manager->Undo();
  EXPECT_EQ(d.TopLevelIds(), std::vector<int64_t>({selected->m_nId}));
}

TEST(UndoActionTest, PageSnapshotModeWritesAndReplaysThePage)
{
  ScopedUndoFakes fakes;
  UndoDocument d;
  CDV_VrimObject* first = d.AddShape(0, nullptr);
  const int64_t firstId = first->m_nId;
  CDV_UndoAction_Vrim* action = d.NewAction("Erase");
  ASSERT_TRUE(action->WriteSnapshotBefore(kUndoPageSnapshot));
  d.page->ClearObjects(nullptr);
  CDV_VrimObject* second = d.AddShape(5, nullptr);
  const int64_t secondId = second->m_nId;
  ASSERT_TRUE(action->WriteSnapshotAfter(kUndoPageSnapshot));
  const std::string pg = std::to_string(d.page->GetId());
  EXPECT_EQ(FileText(action->GetBeforeFile()),
            "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
            "<vrim_undo_page pg=\"" +
                pg +
                "\" >\n"
                "<page id=\"" +
                pg +
                "\">\n"
                "<shape id=\"" +
                std::to_string(firstId) +
                "\" />\n"
                "</page>\n"
                "</vrim_undo_page>\n"
                "\n</xml>\n");
  ASSERT_TRUE(d.Manager()->Add(action));
  d.Manager()->Undo();
  EXPECT_EQ(d.TopLevelIds(), std::vector<int64_t>({firstId}));
  d.Manager()->Redo();
  EXPECT_EQ(d.TopLevelIds(), std::vector<int64_t>({secondId}));
}

// A page snapshot damaged on the disk (cut off after its fifth object) replays nothing: the page
// keeps the objects it has, none of the snapshot's first objects join them, and the intact
// snapshot of the other side still replays.
TEST(UndoActionTest, ADamagedPageSnapshotLeavesThePageAsItWas)
{
  ScopedUndoFakes fakes;
  UndoDocument d;
  std::vector<int64_t> before;
  for (int i = 0; i < 10; ++i)
    before.push_back(d.AddShape(20.0 * i, nullptr)->m_nId);
  CDV_UndoAction_Vrim* action = d.NewAction("Erase");
  ASSERT_TRUE(action->WriteSnapshotBefore(kUndoPageSnapshot));
  d.page->ClearObjects(nullptr);
  const int64_t kept = d.AddShape(5, nullptr)->m_nId;
  ASSERT_TRUE(action->WriteSnapshotAfter(kUndoPageSnapshot));
  const std::string file = action->GetBeforeFile().GetPathString();
  const std::string text = FileText(action->GetBeforeFile());
  const std::string sixth = "<shape id=\"" + std::to_string(before[5]) + "\"";
  const size_t cut = text.find(sixth);
  ASSERT_NE(cut, std::string::npos);
  ASSERT_TRUE(WriteBytes(file, text.substr(0, cut + sixth.size() / 2)));
  ASSERT_TRUE(d.Manager()->Add(action));
  d.Manager()->Undo();
  EXPECT_EQ(d.TopLevelIds(), std::vector<int64_t>({kept}));
  EXPECT_EQ(d.page->GetRoot()->m_vecChildren.front()->GetParent(), d.page->GetRoot());
  // The file put whole again: the same step undoes.
  ASSERT_TRUE(WriteBytes(file, text));
  d.Manager()->Redo();
  d.Manager()->Undo();
  EXPECT_EQ(d.TopLevelIds(), before);
}

// Two actions made within the same second, in two documents one of which was cleared: every
// name stays unique and both actions undo correctly.
TEST(UndoActionTest, TwoActionsWithinOneSecondBothUndo)
{
  ScopedUndoFakes fakes;
  UndoDocument d;
  d.AddShape(0, nullptr);
  const std::vector<int64_t> stateA = d.TopLevelIds();
  CDV_UndoAction_Vrim* one = d.NewAction("one");
  ASSERT_TRUE(one->WriteSnapshotBefore(kUndoPageSnapshot));
  d.AddShape(10, nullptr);
  const std::vector<int64_t> stateB = d.TopLevelIds();
  ASSERT_TRUE(one->WriteSnapshotAfter(kUndoPageSnapshot));
  ASSERT_TRUE(d.Manager()->Add(one));
  CDV_UndoAction_Vrim* two = d.NewAction("two");
  ASSERT_TRUE(two->WriteSnapshotBefore(kUndoPageSnapshot));
  d.AddShape(20, nullptr);
  ASSERT_TRUE(two->WriteSnapshotAfter(kUndoPageSnapshot));
  ASSERT_TRUE(d.Manager()->Add(two));
  EXPECT_FALSE(one->GetBeforeFile().IsEqual(two->GetBeforeFile()));
  EXPECT_FALSE(one->GetAfterFile().IsEqual(two->GetAfterFile()));
  EXPECT_FALSE(one->GetItemFile().IsEqual(two->GetItemFile()));

  d.Manager()->Undo();
  EXPECT_EQ(d.TopLevelIds(), stateB);
  d.Manager()->Undo();
  EXPECT_EQ(d.TopLevelIds(), stateA);

  // Another document's Clear does not make this manager reuse an item-file name it holds.
  UndoDocument other;
  CDV_UndoAction_Vrim* held = d.NewAction("held");
  held->WriteSnapshotBefore(0);
  d.AddFiledShape(30, held);
  ASSERT_TRUE(held->Commit());
  ASSERT_TRUE(d.Manager()->Add(held));
  other.Manager()->Clear();
  CDV_UndoAction_Vrim* next = d.NewAction("next");
  EXPECT_FALSE(next->GetItemFile().IsEqual(held->GetItemFile()));
  delete next;
  EXPECT_TRUE(held->GetItemFile().FileExists());
}

// A failed write is reported and leaves no action in the history.
TEST(UndoActionTest, FailedWriteIsReportedAndLeavesNoAction)
{
  struct Case
  {
    const char* name;
    bool removeFolder;
    bool failElements;
    uint64_t mode;
  };
  const Case cases[] = {
      {"item file, folder gone", true, false, 0},
      {"item file, element write fails", false, true, 0},
      {"page snapshot, folder gone", true, false, kUndoPageSnapshot},
      {"page snapshot, element write fails", false, true, kUndoPageSnapshot},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ScopedUndoFakes fakes;
    UndoDocument d;
    if (c.removeFolder)
    {
      ASSERT_TRUE(CDV_Path(d.Manager()->GetDocumentFolder()).DeleteFolder(true));
    }
    UndoIOState().failWrites = c.failElements;
    CDV_UndoAction_Vrim* action = d.NewAction("Add");
    bool ok = action->WriteSnapshotBefore(c.mode);
    d.AddFiledShape(0, c.mode ? nullptr : action);
    if (!c.mode)
      ok = action->Commit() && ok;
    ok = action->WriteSnapshotAfter(c.mode) && ok;
    EXPECT_FALSE(ok);
    EXPECT_TRUE(action->HasWriteFailed());
    EXPECT_FALSE(d.Manager()->Add(action));
    EXPECT_EQ(d.Manager()->GetCount(), 0);
    EXPECT_FALSE(d.Manager()->CanUndo());
  }
}

TEST(UndoActionTest, ItemKindOutsideTheTableFailsTheReplay)
{
  ScopedUndoFakes fakes;
  UndoDocument d;
  CDV_UndoAction_Vrim* action = d.NewAction("Odd");
  action->WriteSnapshotBefore(0);
  ASSERT_TRUE(action->Commit());
  for (const char* t : {"0", "20", "x"})
  {
    SCOPED_TRACE(t);
    ASSERT_TRUE(WriteBytes(action->GetItemFile().GetPathString(),
                           std::string("<xml version=\"1.0\" encoding=\"UTF-8\">\n<vrim_undo>\n<item t=\"") + t +
                               "\" pg=\"1\">\n</item>\n</vrim_undo>\n</xml>\n"));
    EXPECT_FALSE(action->Undo());
    EXPECT_FALSE(action->Redo());
  }
  ASSERT_TRUE(WriteBytes(action->GetItemFile().GetPathString(),
                         "<xml version=\"1.0\" encoding=\"UTF-8\">\n<vrim_undo>\n</vrim_undo>\n</xml>\n"));
  EXPECT_TRUE(action->Undo());
  delete action;
}

// An item file is outside input: a deleted-object item (kind 6) whose object carries the id of
// the page's root object must not take the page's root, and everything on it, away.
TEST(UndoActionTest, AnItemNamingThePageRootLeavesThePageWhole)
{
  ScopedUndoFakes fakes;
  UndoDocument d;
  CDV_VrimObject* shape = d.AddShape(0, nullptr);
  CDV_VrimObject* root = d.page->GetRoot();
  CDV_UndoAction_Vrim* action = d.NewAction("Odd");
  action->WriteSnapshotBefore(0);
  ASSERT_TRUE(action->Commit());
  ASSERT_TRUE(WriteBytes(action->GetItemFile().GetPathString(),
                         "<xml version=\"1.0\" encoding=\"UTF-8\">\n<vrim_undo>\n<item t=\"6\" pg=\"" +
                             std::to_string(d.page->GetId()) + "\" p=\"-1\" i=\"0\">\n<group id=\"" + Id(root) +
                             "\" />\n</item>\n</vrim_undo>\n</xml>\n"));
  action->Redo();
  action->Undo();
  EXPECT_EQ(d.page->GetRoot(), root);
  EXPECT_EQ(d.page->FindObjectById(shape->m_nId), shape);
  EXPECT_EQ(d.TopLevelIds(), std::vector<int64_t>{shape->m_nId});
  delete action;
}

// An action of shapes deleted keeps the shapes themselves for its replays and writes no item
// file. A folder of shapes (an imported drawing) is kept the same way; an object of another
// kind goes into the file and is read back from it.
TEST(UndoActionTest, DeletedShapesReplayFromMemoryAndOtherObjectsFromTheFile)
{
  enum Case
  {
    Shapes,
    FolderOfShapes,
    Text
  };
  for (const Case c : {Shapes, FolderOfShapes, Text})
  {
    SCOPED_TRACE(c == Shapes ? "shapes" : c == FolderOfShapes ? "a folder of shapes" : "a text");
    const bool plain = c != Text;
    ScopedUndoFakes fakes;
    UndoDocument d;
    CDV_VrimObject* a = d.AddShape(0, nullptr);
    CDV_VrimObject* b = nullptr;
    if (c == FolderOfShapes)
    {
      b = new CDV_VrimObjectGroupFolder();
      b->AddChild(NewRectShape(20, 0, 10, 10));
      b->AddChild(NewRectShape(40, 0, 10, 10));
      ASSERT_TRUE(d.page->AddObject(b, 0, nullptr));
    }
    else
    {
      b = d.AddShape(20, nullptr);
    }
    if (c == Text)
      b->m_nKind = kVrimKindText;
    const std::vector<int64_t> whole = d.TopLevelIds();
    CDV_UndoAction_Vrim* action = d.NewAction("Delete");
    action->WriteSnapshotBefore(0);
    ASSERT_TRUE(d.page->DeleteObject(b, nullptr, action));
    ASSERT_TRUE(d.page->DeleteObject(a, nullptr, action));
    ASSERT_TRUE(action->Commit());
    EXPECT_EQ(action->GetKeptItems().size(), plain ? 2u : 0u);
    EXPECT_EQ(action->GetItemFile().FileExists(), !plain);
    if (!plain)
    {
      EXPECT_NE(FileText(action->GetItemFile()).find(" id=\"" + std::to_string(whole[1]) + "\""), std::string::npos);
      ASSERT_TRUE(CDV_Path(action->GetItemFile()).DeleteFile());
    }
    EXPECT_EQ(action->Undo(), plain);
    EXPECT_EQ(d.TopLevelIds(), plain ? whole : std::vector<int64_t>{});
    if (c == FolderOfShapes)
    {
      ASSERT_EQ(d.page->GetRoot()->GetChildCount(), 2);
      EXPECT_EQ(d.page->GetRoot()->GetChild(1)->GetChildCount(), 2);
    }
    EXPECT_EQ(action->Redo(), plain);
    EXPECT_EQ(d.TopLevelIds(), std::vector<int64_t>{});
    EXPECT_EQ(action->Undo(), plain);
    EXPECT_EQ(d.TopLevelIds(), plain ? whole : std::vector<int64_t>{});
    delete action;
  }
}

// An undo step's file lives as long as the session: it is renamed into place whole but never
// waited for on the disk, which at 20,000 objects took longer than writing it. A file the user
// keeps (written by the same writer) still is.
TEST(UndoActionTest, AnUndoStepIsNotWaitedForOnTheDisk)
{
  ScopedUndoFakes fakes;
  UndoDocument d;
  CDV_UndoAction_Vrim* action = d.NewAction("Add");
  action->WriteSnapshotBefore(0);
  d.AddFiledShape(20, action);
  const int before = vrimtest::FsyncCalls();
  ASSERT_TRUE(action->Commit());
  EXPECT_EQ(vrimtest::FsyncCalls() - before, 0);
  EXPECT_NE(FileText(action->GetItemFile()).find("<vrim_undo>"), std::string::npos);
  delete action;

  const CDV_Path kept((fakes.Dir().Str() + "/kept.xml").c_str());
  CDV_FileTypeInfo options;
  InitFileTypeInfo(options);
  CDV_XmlWriter writer;
  ASSERT_TRUE(writer.Open(kept, options, true));
  writer.WriteString("<a />\n");
  const int beforeKept = vrimtest::FsyncCalls();
  ASSERT_TRUE(writer.Close());
  // The file and then its folder.
  EXPECT_EQ(vrimtest::FsyncCalls() - beforeKept, 2);
}

TEST(UndoActionTest, ProvisionalFileServesTheCancelledPreview)
{
  ScopedUndoFakes fakes;
  UndoDocument d;
  CDV_VrimObject* shape = d.AddShape(0, nullptr);
  shape->m_bVisible = 1;
  CDV_UndoAction_Vrim* action = d.NewAction("Preview");
  action->AddItem(new CDV_UndoActionItem_Vrim_EditLayer(shape));
  action->WriteSnapshotBefore(0);
  ASSERT_TRUE(action->WriteProvisionalFile());
  ASSERT_TRUE(action->WriteProvisionalFile());  // the earlier path object is replaced
  ASSERT_NE(action->GetProvisionalFile(), nullptr);
  EXPECT_EQ(action->GetProvisionalFile()->GetFileName(), "tmp_cp");
  shape->m_bVisible = 0;  // the preview
  EXPECT_TRUE(action->Undo());
  EXPECT_EQ(shape->m_bVisible, 1);
  delete action;
}

// The provisional file of a preview goes once the step is committed, or with a step that is
// dropped: a document closed after a previewing window leaves no file, and so no folder, behind.
TEST(UndoActionTest, TheProvisionalFileGoesWithItsPreview)
{
  ScopedUndoFakes fakes;
  CDV_Path folder;
  {
    UndoDocument d;
    folder = d.Manager()->GetDocumentFolder();
    CDV_VrimObject* shape = d.AddShape(0, nullptr);
    for (const bool committed : {true, false})
    {
      CDV_UndoAction_Vrim* action = d.NewAction("Preview");
      action->AddItem(new CDV_UndoActionItem_Vrim_EditLayer(shape));
      action->WriteSnapshotBefore(0);
      ASSERT_TRUE(action->WriteProvisionalFile());
      const CDV_Path provisional = *action->GetProvisionalFile();
      ASSERT_TRUE(provisional.FileExists());
      if (committed)
        EXPECT_TRUE(action->Commit());
      else
        delete action;
      EXPECT_FALSE(provisional.FileExists()) << committed;
      if (committed)
        delete action;
    }
  }
  EXPECT_FALSE(folder.Exists());
}

}  // namespace undo_action_test
