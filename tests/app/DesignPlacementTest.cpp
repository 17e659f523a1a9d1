// Designs reach the mat of the running program from the design library and from design files: a
// design dragged from the library onto the mat is placed at the drop point as one undo step (a
// member of a bundle file too), a design file imported or dropped on the window is placed, and a
// file that holds no design is reported and places nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "app/CDVNS_VrimWorkspaceViewController.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/ObjectTestShapes.h"
#include "library/CDV_VrimLibraryDragTable.h"
#include "projectfile/digi/CDV_VrimDigiBundle.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "library/entries/CDV_VrimFileEntryFolderBundle.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"
#include "support/TestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace design_placement_test {

namespace {

class DesignPlacementApp : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    LaunchFixture::SetUp();
    SetAlertPresenter(&m_presenter);
    LaunchWithNewProject();
  }
  void TearDown() override
  {
    SetAlertPresenter(nullptr);
    LaunchFixture::TearDown();
  }
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  CDV_VrimPage* Page() { return Workspace()->GetCurrentPage(); }
  CDV_UndoManager* Undo() { return Workspace()->GetDocument()->m_pUndoManager; }
  int64_t ObjectCount() { return Page()->GetRoot()->GetChildCount(); }

  // A design file holding one rectangle of the size (inches), named `name`.
  std::string Design(const char* name, double width, double height)
  {
    auto file = std::make_unique<CDV_VrimDigiFile>();
    auto* header = new CDV_VrimDigiFile_TagHeader();
    header->SetTitle(CDV_String(name));
    file->SetHeader(header);
    auto* contents = new CDV_VrimDigiFile_TagContents();
    EXPECT_TRUE(contents->SetObject(vrimtest::NewRectShape(0, 0, width * 96.0, height * 96.0)));
    file->SetContents(contents);
    const std::string path = m_folder.File(std::string(name) + ".vrim");
    EXPECT_TRUE(file->SaveToFile(CDV_Path(path), 0, nullptr));
    return path;
  }
  // Drops the library items on the mat at a design point (inches), as the mat's native view hands
  // a library drag to the mat.
  void DropOnMat(std::vector<SDV_LibraryDragItem> items, double x, double y)
  {
    auto record = std::make_unique<LibraryDragRecord>();
    record->m_nKind = kDV_LibraryDragItems;
    record->m_Items = std::move(items);
    const uint64_t token = CDV_VrimLibraryDragTable::Get().Register(std::move(record));
    double px = 0, py = 0;
    Workspace()->GetMatView()->DocToView(px, py, x, y);
    Workspace()->GetMatView()->OnDropLibraryItems(token, std::lround(px), std::lround(py));
    uitest::Flush();
  }
  // The size and top-left corner of the object (inches).
  static void Frame(CDV_VrimObject* object, double& left, double& top, double& width, double& height)
  {
    const CDV_Box2d box = object->GetBounds();
    left = box.minX / 96.0, top = box.minY / 96.0;
    width = (box.maxX - box.minX) / 96.0, height = (box.maxY - box.minY) / 96.0;
  }

  apptest::RecordingPresenter m_presenter;
  vrimtest::TempDir m_folder;
};

}  // namespace

TEST_F(DesignPlacementApp, ADesignDraggedFromTheLibraryIsPlacedAtTheDropPointAsOneUndoStep)
{
  const std::string heart = Design("heart", 2.0, 1.0);
  const int64_t steps = Undo()->GetCount();
  DropOnMat({{kDV_EntryVrim, heart}}, 3.0, 4.0);
  ASSERT_EQ(ObjectCount(), 1);
  double left = 0, top = 0, width = 0, height = 0;
  Frame(Page()->GetRoot()->GetChild(0), left, top, width, height);
  // One view pixel of the drop point is the only difference.
  const double pixel = 1.0 / (96.0 * Workspace()->GetDocument()->m_dZoom);
  EXPECT_NEAR(left, 3.0, pixel);
  EXPECT_NEAR(top, 4.0, pixel);
  EXPECT_NEAR(width, 2.0, 1e-6);
  EXPECT_NEAR(height, 1.0, 1e-6);
  EXPECT_EQ(Undo()->GetCount(), steps + 1);
  EXPECT_TRUE(m_presenter.m_vMessages.empty());
  Undo()->Undo();
  EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(DesignPlacementApp, AMemberOfABundleIsPlacedFromItsPlaceInTheBundle)
{
  const std::string small = Design("small", 1.0, 1.0);
  const std::string wide = Design("wide", 3.0, 0.5);
  CDV_VrimDigiBundle bundle(kDV_EntryBundleKindCode);
  ASSERT_TRUE(bundle.AddMemberPath(CDV_Path(small)));
  ASSERT_TRUE(bundle.AddMemberPath(CDV_Path(wide)));
  const std::string set = m_folder.File("set.vrim");
  ASSERT_TRUE(bundle.Save(CDV_Path(set), 0));
  // The library shows the bundle as a folder of its members.
  CDV_VrimFileEntryFolderVrimBundle folder;
  ASSERT_TRUE(folder.SetFromBundle(CDV_Path(set), 1));
  ASSERT_EQ(folder.m_Files.size(), 2u);
  auto* member = dynamic_cast<CDV_VrimFileEntryVrimBundlePart*>(folder.m_Files[1]);
  ASSERT_NE(member, nullptr);
  DropOnMat({{kDV_EntryVrim, set, member->m_nMemberOffset, member->m_nMemberLength}}, 1.0, 1.0);
  ASSERT_EQ(ObjectCount(), 1);
  double left = 0, top = 0, width = 0, height = 0;
  Frame(Page()->GetRoot()->GetChild(0), left, top, width, height);
  EXPECT_NEAR(width, 3.0, 1e-6);
  EXPECT_NEAR(height, 0.5, 1e-6);
}

TEST_F(DesignPlacementApp, ADesignFileImportedOrDroppedOnTheWindowIsPlaced)
{
  const std::string heart = Design("heart", 2.0, 1.0);
  const int64_t steps = Undo()->GetCount();
  // A file handed to the window (dropped on it, or passed by the system).
  RouteOpenPath(*Workspace(), CDV_Path(heart), 0);
  uitest::Flush();
  ASSERT_EQ(ObjectCount(), 1);
  EXPECT_EQ(Undo()->GetCount(), steps + 1);
  double left = 0, top = 0, width = 0, height = 0;
  Frame(Page()->GetRoot()->GetChild(0), left, top, width, height);
  EXPECT_NEAR(width, 2.0, 1e-6);
  EXPECT_NEAR(height, 1.0, 1e-6);
  EXPECT_TRUE(m_presenter.m_vMessages.empty());
}

TEST_F(DesignPlacementApp, AFileThatHoldsNoDesignIsReportedAndPlacesNothing)
{
  const std::string broken = m_folder.File("broken.vrim");
  vrimtest::WriteBytes(broken, "not a design");
  RouteOpenPath(*Workspace(), CDV_Path(broken), 0);
  DropOnMat({{kDV_EntryVrim, broken}}, 1.0, 1.0);
  EXPECT_EQ(ObjectCount(), 0);
  ASSERT_EQ(m_presenter.m_vMessages.size(), 2u);
  EXPECT_EQ(m_presenter.m_vMessages[0], "The file \"broken.vrim\" could not be opened.");
  EXPECT_EQ(m_presenter.m_vMessages[1], m_presenter.m_vMessages[0]);
}

}  // namespace design_placement_test
