// The workspace's background jobs in the running program: the start-up's please-wait window shows
// while a save, an import or an export runs (its worker held at its start by the jobs' worker
// hook), the main window and the design library window take no key, menu command or mouse input
// meanwhile, a save pressed during an import neither runs nor harms the import, a saved or
// exported file holds the document as the job found it, an export that cannot be written says so
// once it has ended, and an import's Cancel drops what it was reading.
#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "AppLaunchFixture.h"
#include "JobHold.h"
#include "app/CDV_VrimHandOverReader.h"
#include "UiTestSupport.h"
#include "export/CDV_VrimExportImageOptionsDialog.h"
#include "export/CDV_VrimExportImageOptionsDialog4.h"
#include "export/CDV_VrimExportPltOptionsDialog.h"
#include "library/CDV_VrimControlMyLibraryTree.h"
#include "library/CDV_VrimLibraryCollections.h"
#include "library/CDV_VrimMyLibraryDialog.h"
#include "library/CDV_VrimMyLibraryManager_MyLibrary.h"
#include "library/CDV_VrimMyLibraryView_MyLibrary.h"
#include "support/ScriptedFilePanel.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimMyLibraryThumbNSView.h"
#include "document/CDV_VrimDocument.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Thread.h"
#include "projectfile/CDV_VrimJurn.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "support/TestSupport.h"
#include "ui/CDV_PleaseWaitDialog.h"
#include "ui/CDV_ProgressHUD.h"
#include "workspace/CDV_VrimWorkspaceImport.h"
#include "workspace/CDV_VrimWorkspaceJob.h"
#include "export/CDV_VrimExportImageSettings.h"
#include "export/CDV_VrimExportWrite.h"

namespace background_jobs_test {

namespace {

using apptest::JobBound;
using apptest::JobHold;
using apptest::WhenShownHere;

CDV_VrimObjectShape* Square(double x, double y, double size)
{
  auto* shape = new CDV_VrimObjectShape();
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{x, y, x + size, y + size});
  shape->RecomputeBoundsFromPaths();
  return shape;
}

class BackgroundJobs : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    apptest::LaunchFixture::SetUp();
    LaunchWithNewProject();
    m_workspace = m_delegate->GetViewController()->GetWorkspaceDialog();
    m_savedChooser = GetWorkspaceImportHooks().chooseImportFile;
    m_oldPanels = SetFilePanelFactory([this] { return std::make_unique<vrimtest::ScriptedPanel>(&m_panels); });
  }
  void TearDown() override
  {
    SetFilePanelFactory(m_oldPanels);
    GetWorkspaceImportHooks().chooseImportFile = m_savedChooser;
    apptest::LaunchFixture::TearDown();
  }

  CDV_VrimPage* Page() { return m_workspace->GetCurrentPage(); }
  int64_t ObjectCount() { return Page()->GetRoot()->GetChildCount(); }
  QAction* Item(const char* code) const
  {
    return uitest::FindMenuItem(m_delegate->window()->menuBar(), uitest::TagOf(code));
  }

  // The import window answers with this file.
  void ChooseForImport(const std::string& file)
  {
    GetWorkspaceImportHooks().chooseImportFile = [file](void*, CDV_Path& chosen) {
      chosen = CDV_Path(file);
      return true;
    };
  }

  // A project file of the document with one square at the top left, saved (the document keeps
  // its name, so that Save writes it in place).
  std::string SavedProjectWithASquare()
  {
    Page()->AddObject(Square(96, 96, 96), 0, nullptr);
    const std::string file = m_dir.File("design.jurn6");
    EXPECT_TRUE(m_workspace->SaveProjectInBackground(CDV_Path(file), 0));
    EXPECT_FALSE(m_workspace->IsDocumentModified(m_workspace->GetDocument()));
    return file;
  }

  // An SVG file of `count` squares side by side.
  // Rows of 13 squares of 20 units, all inside the page while there are at most 169.
  std::string SvgOfSquares(const char* name, int count)
  {
    std::string text =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"4in\" viewBox=\"0 0 400 400\">";
    for (int i = 0; i < count; ++i)
      text += "<rect x=\"" + std::to_string(10 + 30 * (i % 13)) + "\" y=\"" + std::to_string(10 + 30 * (i / 13)) +
              "\" width=\"20\" height=\"20\"/>";
    text += "</svg>";
    const std::string file = m_dir.File(name);
    EXPECT_TRUE(vrimtest::WriteBytes(file, text));
    return file;
  }

  // What the main window did with a user's edits while the job's window showed: Ctrl+S, Delete
  // and Ctrl+Z pressed on the mat, Save, Cut and Undo chosen from their menu items.
  struct DuringJob
  {
    bool windowShown = false;
    bool menuBarEnabled = true;
    bool matEnabled = true;
    int64_t objects = -1;
    bool stillTheJobsWindow = false;
    std::vector<std::string> refusals;  // the messages the edits brought
  };
  void TryEditsOnTheMainWindow(DuringJob& seen)
  {
    CDVNS_WindowController* controller = uitest::ModalController();
    seen.windowShown = controller != nullptr && controller->GetClassName() == kDV_PleaseWaitControllerClass &&
                       uitest::ModalWindow() != nullptr && uitest::ModalWindow()->isVisible();
    seen.menuBarEnabled = m_delegate->window()->menuBar()->isEnabled();
    seen.matEnabled = MatView()->isEnabled();
    QTest::keyClick(MatView(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(MatView(), Qt::Key_Delete);
    QTest::keyClick(MatView(), Qt::Key_Z, Qt::ControlModifier);
    for (const char* code : {"save", "cut ", "undV"})
      if (QAction* item = Item(code))
        item->trigger();
    const size_t before = m_messages.Texts().size();
    uitest::Flush();
    seen.refusals.assign(m_messages.Texts().begin() + static_cast<std::ptrdiff_t>(before), m_messages.Texts().end());
    seen.objects = ObjectCount();
    controller = uitest::ModalController();
    seen.stillTheJobsWindow = controller != nullptr && controller->GetClassName() == kDV_PleaseWaitControllerClass;
  }

  // Chooses the menu item while its job (of that kind) is held at its start: once the job's
  // window shows, the edits are tried on the main window and `during` runs, then the job goes on.
  // What the edits did; false in `ran` when the item could not be chosen.
  DuringJob ChooseTryingEdits(const char* code, int64_t kind, bool& ran, const std::function<void()>& during = {})
  {
    JobHold hold(kind);
    DuringJob seen;
    WhenShownHere shown(kDV_PleaseWaitControllerClass, [&] {
      if (uitest::RunUntil([&] { return hold.IsHeld(); }))
      {
        TryEditsOnTheMainWindow(seen);
        if (during)
          during();
      }
      hold.Release();
    });
    ran = Choose(code);
    return seen;
  }
  // The job's window showed and the main window took none of the edits.
  static void ExpectEditsRefused(const DuringJob& seen, int64_t objects)
  {
    EXPECT_TRUE(seen.windowShown);
    EXPECT_FALSE(seen.menuBarEnabled);
    EXPECT_FALSE(seen.matEnabled);
    EXPECT_EQ(seen.objects, objects);
    EXPECT_TRUE(seen.stillTheJobsWindow);
    // The keys of the menu's items were answered once, with the refusal.
    ASSERT_EQ(seen.refusals.size(), 1u);
    EXPECT_NE(seen.refusals[0].find(kRefusal), std::string::npos) << seen.refusals[0];
  }

  // File > Export to `file` (its extension chooses the type), OK pressed in the options window,
  // while the export's job is held at its start as ChooseTryingEdits holds it. Whether the options
  // window showed.
  bool ExportTryingEdits(const std::string& file, DuringJob& seen, const std::function<void()>& during = {})
  {
    m_panels.answers = {file};
    bool optionsShown = false;
    WhenShownHere options(kVrimExportImageOptionsControllerClass, [&] {
      optionsShown = true;
      uitest::Click("ok  ");
    });
    bool ran = false;
    seen = ChooseTryingEdits("mExp", kDV_JobExport, ran, during);
    return ran && optionsShown;
  }

  static constexpr const char* kRefusal = "Another task is still running. Please try again when it has finished.";
  // Every message box of a test is answered (a key pressed during a job brings one) and kept.
  apptest::AnsweredMessages m_messages;
  vrimtest::TempDir m_dir;
  CDV_VrimWorkspaceDialog5* m_workspace = nullptr;
  std::function<bool(void*, CDV_Path&)> m_savedChooser;
  vrimtest::PanelScript m_panels;
  CDV_FilePanelFactory m_oldPanels;
};

TEST_F(BackgroundJobs, TheStartUpMakesTheRealPleaseWaitWindow)
{
  std::unique_ptr<CDV_PleaseWaitHud> window(GetDesktopServices().CreatePleaseWaitHud(CDV_PleaseWaitOptions()));
  EXPECT_NE(dynamic_cast<CDV_ProgressPleaseWaitHud*>(window.get()), nullptr);
}

// A task for CDV_Thread::RunWithPleaseWait that waits until the test lets it end.
void WaitForRelease(CDV_ThreadParams* params)
{
  static_cast<std::promise<void>*>(params->m_pData)->get_future().wait();
}

TEST_F(BackgroundJobs, AThreadThatWaitsShowsTheRealWindowWithItsMessage)
{
  CDV_ThreadPleaseWaitUI window("Loading the mat", nullptr);
  std::promise<void> release;
  CDV_ThreadParams params;
  params.m_pPleaseWait = &window;
  params.m_pData = &release;
  std::string message;
  WhenShown(kDV_PleaseWaitControllerClass, [&] {
    // The message is posted once the window's loop runs.
    uitest::RunUntil([&] {
      auto* label = uitest::Find<QLabel>(kDV_PleaseWaitMessageId);
      return label != nullptr && !label->text().isEmpty();
    });
    if (auto* label = uitest::Find<QLabel>(kDV_PleaseWaitMessageId))
      message = label->text().toStdString();
    release.set_value();
  });
  ASSERT_TRUE(CDV_Thread::RunWithPleaseWait(&WaitForRelease, &params));
  EXPECT_EQ(message, "Loading the mat");
  EXPECT_FALSE(window.IsUp());
}

TEST_F(BackgroundJobs, ASavePressedDuringAnImportDoesNothingAndTheImportIsPlaced)
{
  const std::string project = SavedProjectWithASquare();
  const std::string saved = vrimtest::ReadBytes(project);
  Page()->GetSelection()->AddObject(Page()->GetRoot()->GetChild(0), false, false);
  ChooseForImport(SvgOfSquares("three.svg", 3));
  bool ran = false;
  const DuringJob seen = ChooseTryingEdits("mImp", kDV_JobImportFile, ran);
  ASSERT_TRUE(ran);
  ExpectEditsRefused(seen, 1);
  // The square is still there, the import was placed beside it, and the project file was not
  // written again.
  ASSERT_EQ(ObjectCount(), 2);
  EXPECT_EQ(Page()->GetRoot()->GetChild(1)->GetChildCount(), 3);
  EXPECT_EQ(vrimtest::ReadBytes(project), saved);
  // Only Ctrl+S was answered, with the refusal.
  EXPECT_EQ(m_messages.Texts(), seen.refusals);
  // The window takes input again.
  EXPECT_TRUE(m_delegate->window()->menuBar()->isEnabled());
  EXPECT_TRUE(MatView()->isEnabled());
}

TEST_F(BackgroundJobs, AFileHandedOverDuringAnImportIsImportedOnceTheImportHasEnded)
{
  ChooseForImport(SvgOfSquares("three.svg", 3));
  const std::string handed = SvgOfSquares("two.svg", 2);
  CDVNS_VrimWorkspaceViewController::SetPendingOpenDelay(10);
  int64_t objectsDuring = -1;
  bool ran = false;
  ChooseTryingEdits("mImp", kDV_JobImportFile, ran, [&] {
    m_delegate->OpenFiles({SDV_OpenRequest{handed, true}});
    uitest::Flush();
    objectsDuring = ObjectCount();
  });
  ASSERT_TRUE(ran);
  EXPECT_EQ(objectsDuring, 0);
  // The first import is placed at once, the handed-over file after it.
  ASSERT_TRUE(uitest::RunUntil([&] { return ObjectCount() == 2; }));
  EXPECT_EQ(Page()->GetRoot()->GetChild(0)->GetChildCount(), 3);
  EXPECT_EQ(Page()->GetRoot()->GetChild(1)->GetChildCount(), 2);
}

TEST_F(BackgroundJobs, EditsDuringASaveDoNothingAndTheFileHoldsTheDocumentAsTheSaveFoundIt)
{
  const std::string project = SavedProjectWithASquare();
  Page()->AddObject(Square(288, 96, 96), 0, nullptr);
  m_workspace->SetDocumentModified(m_workspace->GetDocument(), true);
  for (int64_t i = 0; i < ObjectCount(); ++i)
    Page()->GetSelection()->AddObject(Page()->GetRoot()->GetChild(i), false, false);
  bool unsavedDuring = false, ran = false;
  const DuringJob seen = ChooseTryingEdits("save", kDV_JobSaveProject, ran, [&] {
    unsavedDuring = m_workspace->IsDocumentModified(m_workspace->GetDocument());
  });
  ASSERT_TRUE(ran);
  ExpectEditsRefused(seen, 2);
  // Saved only once the file was written, and the file holds both squares.
  EXPECT_TRUE(unsavedDuring);
  EXPECT_FALSE(m_workspace->IsDocumentModified(m_workspace->GetDocument()));
  EXPECT_EQ(ObjectCount(), 2);
  CDV_VrimDocument check(nullptr);
  CDV_VrimJurnReader reader;
  ASSERT_TRUE(reader.Read(CDV_Path(project), &check, 0));
  EXPECT_EQ(check.GetCurrentPage()->GetRoot()->GetChildCount(), 2);
}

TEST_F(BackgroundJobs, EditsDuringAnExportDoNothingAndTheFileHoldsTheDocumentAsTheExportFoundIt)
{
  const std::string project = SavedProjectWithASquare();
  const std::string saved = vrimtest::ReadBytes(project);
  Page()->GetSelection()->AddObject(Page()->GetRoot()->GetChild(0), false, false);
  // The same export with nothing held and nothing tried: what the file must hold.
  SetWorkspaceJobWorkerHook({});
  m_panels.answers = {m_dir.File("alone.svg")};
  {
    WhenShownHere options(kVrimExportImageOptionsControllerClass, [] { uitest::Click("ok  "); });
    ASSERT_TRUE(Choose("mExp"));
  }
  const std::string alone = vrimtest::ReadBytes(m_dir.File("alone.svg"));
  ASSERT_NE(alone.find("<svg"), std::string::npos);
  // Exported saved, then exported with unsaved changes: the export changes neither state.
  for (const bool modified : {false, true})
  {
    SCOPED_TRACE(modified ? "modified" : "saved");
    m_workspace->SetDocumentModified(m_workspace->GetDocument(), modified);
    const std::string file = m_dir.File(modified ? "modified.svg" : "saved.svg");
    const size_t before = m_messages.Texts().size();
    bool saveStarted = true, fileDuring = true;
    DuringJob seen;
    ASSERT_TRUE(ExportTryingEdits(file, seen, [&] {
      fileDuring = std::filesystem::exists(file);
      // A save started by any other road meanwhile is refused with the message.
      saveStarted = m_workspace->SaveProjectInBackground(CDV_Path(project), 0);
      uitest::Flush();
    }));
    ExpectEditsRefused(seen, 1);
    EXPECT_FALSE(fileDuring);
    EXPECT_FALSE(saveStarted);
    // The keys and the save were each refused with the message.
    ASSERT_EQ(m_messages.Texts().size(), before + 2);
    EXPECT_NE(m_messages.Texts()[before + 1].find(kRefusal), std::string::npos);
    // The square is still there and selected, the file holds it as the export found it, the
    // project file was not written again and the document's state is what it was.
    ASSERT_EQ(ObjectCount(), 1);
    EXPECT_EQ(Page()->GetSelection()->GetCount(), 1);
    EXPECT_EQ(vrimtest::ReadBytes(file), alone);
    EXPECT_EQ(vrimtest::ReadBytes(project), saved);
    EXPECT_EQ(m_workspace->IsDocumentModified(m_workspace->GetDocument()), modified);
    EXPECT_TRUE(m_delegate->window()->menuBar()->isEnabled());
    EXPECT_TRUE(MatView()->isEnabled());
  }
}

// While an export's worker reads the page, a window resized (the mat drawn again) draws none of
// the page's objects, whose drawing the worker shares; the mat draws them once the job has ended.
TEST_F(BackgroundJobs, TheMatDrawsNoObjectWhileAJobReadsThePageAndDrawsThemAfter)
{
  Page()->AddObject(Square(96, 96, 96), 0, nullptr);
  Page()->GetSelection()->AddObject(Page()->GetRoot()->GetChild(0), false, false);
  CDV_VrimControlMatUI* view = m_workspace->GetMatView();
  ASSERT_NE(view, nullptr);
  const QSize size = m_delegate->window()->size();
  int64_t rendersBefore = -1, rendersDuring = -1;
  bool heldDuring = false;
  DuringJob seen;
  ASSERT_TRUE(ExportTryingEdits(m_dir.File("resized.svg"), seen, [&] {
    rendersBefore = view->GetObjectRenderCount();
    m_delegate->window()->resize(size.width() - 40, size.height() - 30);
    uitest::Flush();
    view->Redraw(1);
    uitest::Flush();
    rendersDuring = view->GetObjectRenderCount();
    heldDuring = view->IsRenderHeld();
  }));
  EXPECT_TRUE(seen.windowShown);
  EXPECT_EQ(rendersDuring, rendersBefore);
  EXPECT_TRUE(heldDuring);
  EXPECT_FALSE(view->IsRenderHeld());
  EXPECT_GT(view->GetObjectRenderCount(), rendersDuring);
  EXPECT_NE(vrimtest::ReadBytes(m_dir.File("resized.svg")).find("<svg"), std::string::npos);
}

// A sign maker's page of 20,000 squares exported by the export's job: every square is in the
// file, each once.
TEST_F(BackgroundJobs, AnExportJobOfTwentyThousandObjectsWritesEveryOne)
{
  constexpr int kCount = 20000;
  for (int i = 0; i < kCount; ++i)
    Page()->AddObject(Square(10 + (i % 200) * 4, 10 + (i / 200) * 4, 3), 0, nullptr);
  ASSERT_EQ(ObjectCount(), kCount);
  const std::string file = m_dir.File("many.svg");
  CDV_VrimRenderExportOptions options;
  options.m_bFinalDrawing = 1;
  ASSERT_TRUE(m_workspace->RunExportWrite(std::make_unique<CDV_VrimExportWrite>(
      m_workspace->GetDocument(), Page(), kVrimExportTargetSvg, CDV_Path(file), options)));
  const std::string text = vrimtest::ReadBytes(file);
  size_t shapes = 0;
  for (size_t at = text.find("<path"); at != std::string::npos; at = text.find("<path", at + 1))
    ++shapes;
  EXPECT_EQ(shapes, static_cast<size_t>(kCount));
  EXPECT_EQ(ObjectCount(), kCount);
}

// A sign maker's drawing of 100,000 paths through File > Import: the import table's SVG row, the
// import job and the import library's SVG importer place every path, in the file's order.
TEST_F(BackgroundJobs, FileImportOfAHundredThousandPathsPlacesEveryOne)
{
  constexpr int kCount = 100000;
  std::string text =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40in\" height=\"40in\" viewBox=\"0 0 4000 "
      "4000\">";
  for (int i = 0; i < kCount; ++i)
    text += "<path d=\"M" + std::to_string((i % 400) * 10) + " " + std::to_string((i / 400) * 10) + "h5v5h-5z\"/>";
  text += "</svg>";
  const std::string file = m_dir.File("many.svg");
  ASSERT_TRUE(vrimtest::WriteBytes(file, text));
  ChooseForImport(file);
  ASSERT_TRUE(Choose("mImp"));
  ASSERT_EQ(ObjectCount(), 1);
  CDV_VrimObject* group = Page()->GetRoot()->GetChild(0);
  ASSERT_EQ(group->GetChildCount(), kCount);
  // The paths keep the file's order: each one to the right of the one before, or a row lower.
  bool inOrder = true;
  for (int64_t i = 1; i < kCount && inOrder; ++i)
  {
    const CDV_Box2d before = group->GetChild(i - 1)->GetBounds(), after = group->GetChild(i)->GetBounds();
    const bool sameRow = std::abs(after.minY - before.minY) < 1e-6;
    inOrder = (i % 400 == 0) ? !sameRow : (sameRow && after.minX > before.minX);
  }
  EXPECT_TRUE(inOrder);
  // Every path is measured, at the size of the first, and the group spans the drawing exactly:
  // from the first path's top left to the last one's bottom right.
  const CDV_Box2d first = group->GetChild(0)->GetBounds(), last = group->GetChild(kCount - 1)->GetBounds();
  bool sized = first.maxX > first.minX;
  for (int64_t i = 1; i < kCount && sized; ++i)
  {
    const CDV_Box2d b = group->GetChild(i)->GetBounds();
    sized = std::abs((b.maxX - b.minX) - (first.maxX - first.minX)) < 1e-9 &&
            std::abs((b.maxY - b.minY) - (first.maxY - first.minY)) < 1e-9;
  }
  EXPECT_TRUE(sized);
  const CDV_Box2d all = group->GetBounds();
  EXPECT_EQ(std::vector<double>({all.minX, all.minY, all.maxX, all.maxY}),
            std::vector<double>({first.minX, first.minY, last.maxX, last.maxY}));
  EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(BackgroundJobs, EveryExportTypeIsWrittenByItsJob)
{
  Page()->AddObject(Square(96, 96, 96), 0, nullptr);
  // Each type of the export panel: the options window it shows (none for FCM and G-code), and
  // what its file begins with.
  const struct
  {
    const char* name;
    const char* window;
    std::string start;
  } cases[] = {
      {"a.svg", kVrimExportImageOptionsControllerClass, "<?xml"},
      {"a.pdf", kVrimExportImageOptionsControllerClass, "%PDF-"},
      {"a.png", kVrimExportImageOptions4ControllerClass, "\x89PNG\r\n"},
      {"a.jpg", kVrimExportImageOptions4ControllerClass, "\xFF\xD8\xFF"},
      {"a.bmp", kVrimExportImageOptions4ControllerClass, "BM"},
      {"a.tif", kVrimExportImageOptions4ControllerClass, std::string("II*\0", 4)},
      {"a.fcm", nullptr, ""},
      {"a.plt", kVrimExportPltOptionsControllerClass, "IN;"},
      {"a.nc", nullptr, ""},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string file = m_dir.File(c.name);
    m_panels.answers = {file};
    std::optional<WhenShownHere> options;
    if (c.window != nullptr)
      options.emplace(c.window, [] { uitest::Click("ok  "); });
    bool ran = false, fileDuring = true;
    const DuringJob seen =
        ChooseTryingEdits("mExp", kDV_JobExport, ran, [&] { fileDuring = std::filesystem::exists(file); });
    ASSERT_TRUE(ran);
    EXPECT_TRUE(seen.windowShown);
    EXPECT_FALSE(fileDuring);
    const std::string bytes = vrimtest::ReadBytes(file);
    EXPECT_GT(bytes.size(), c.start.size() + 8);
    EXPECT_EQ(bytes.substr(0, c.start.size()), c.start);
  }
}

TEST_F(BackgroundJobs, AnExportThatCannotBeWrittenSaysSoOnceItsJobHasEnded)
{
  Page()->AddObject(Square(96, 96, 96), 0, nullptr);
  const std::string file = m_dir.File("gone") + "/design.svg";
  size_t messagesDuring = 99;
  DuringJob seen;
  ASSERT_TRUE(ExportTryingEdits(file, seen, [&] { messagesDuring = m_messages.Texts().size(); }));
  EXPECT_TRUE(seen.windowShown);
  // Only the keys' refusal while the job ran; the failure is told once it has ended.
  EXPECT_EQ(messagesDuring, 1u);
  EXPECT_FALSE(std::filesystem::exists(m_dir.File("gone")));
  uitest::RunUntil([&] { return m_messages.Texts().size() > 1; });
  ASSERT_EQ(m_messages.Texts().size(), 2u);
  EXPECT_NE(m_messages.Texts()[1].find("The file \"design.svg\" could not be written: No such file or directory."),
            std::string::npos)
      << m_messages.Texts()[1];
  EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(BackgroundJobs, TheDesignLibraryWindowTakesNoInputDuringAJob)
{
  const std::string project = SavedProjectWithASquare();
  m_workspace->SetDocumentModified(m_workspace->GetDocument(), true);
  m_workspace->ShowLibraryWindow(true);
  uitest::Flush();
  CDV_VrimWorkspaceLibraryWindow* library = m_workspace->GetLibraryWindow();
  ASSERT_NE(library, nullptr);
  auto* window = dynamic_cast<CDV_VrimMyLibraryDialog*>(library->GetWindow());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->IsVisible());
  // A design in "My Designs", shown in the grid: a click on it places it on the page.
  auto* designs = dynamic_cast<CDV_VrimMyLibraryView_MyLibrary*>(window->GetPanes()[0]);
  ASSERT_NE(designs, nullptr);
  CDV_VrimFileEntry* mine = GetLibraryCollections()->GetDesigns()->GetUserFolder();
  ASSERT_NE(mine, nullptr);
  ASSERT_TRUE(vrimtest::WriteBytes(mine->m_Path.GetPathString() + "/square.svg",
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1in\" height=\"1in\" "
                                   "viewBox=\"0 0 96 96\"><rect x=\"8\" y=\"8\" width=\"80\" height=\"80\"/></svg>"));
  ASSERT_TRUE(SelectEntryRow(designs->GetTreePane().GetTreeControl(), mine));
  designs->GetTreePane().OnFolderPicked(mine);
  uitest::Flush();
  CDV_VrimControlMyLibraryThumbnails_MyLibrary& grid = designs->GetThumbPane().GetDesignGrid();
  ASSERT_EQ(grid.GetItemCount(), 1);
  QWidget* tagged = FindWidgetByTag(window->GetNativeControllerOf()->GetRootView(), DV_FourCC("uThm"));
  ASSERT_NE(tagged, nullptr);
  // The grid's own view, which takes the clicks, inside its scroll view.
  QWidget* gridView = dynamic_cast<CDVNS_VrimMyLibraryThumbNSView*>(tagged);
  for (QWidget* child : tagged->findChildren<QWidget*>())
    if (gridView == nullptr && dynamic_cast<CDVNS_VrimMyLibraryThumbNSView*>(child) != nullptr)
      gridView = child;
  ASSERT_NE(gridView, nullptr);
  // The grid reads a click where its window has it; a test's event carries its point there.
  const int middle = static_cast<int>(grid.GetCellSize() / 2);
  const QPoint onTheDesign = QPoint(middle, middle) + gridView->mapTo(gridView->window(), QPoint(0, 0));
  auto clickTheDesign = [&] {
    QTest::mouseClick(gridView, Qt::LeftButton, Qt::NoModifier, onTheDesign);
    uitest::Flush();
  };
  bool enabledDuring = true, ran = false;
  int64_t objectsDuring = -1;
  const DuringJob seen = ChooseTryingEdits("save", kDV_JobSaveProject, ran, [&] {
    enabledDuring = gridView->isEnabled();
    clickTheDesign();
    objectsDuring = ObjectCount();
  });
  ASSERT_TRUE(ran);
  ExpectEditsRefused(seen, 1);
  EXPECT_FALSE(enabledDuring);
  EXPECT_EQ(objectsDuring, 1);
  // The file holds the one square; afterwards the window takes input again.
  CDV_VrimDocument check(nullptr);
  CDV_VrimJurnReader reader;
  ASSERT_TRUE(reader.Read(CDV_Path(project), &check, 0));
  EXPECT_EQ(check.GetCurrentPage()->GetRoot()->GetChildCount(), 1);
  EXPECT_TRUE(gridView->isEnabled());
  clickTheDesign();
  EXPECT_EQ(ObjectCount(), 2);
}

TEST_F(BackgroundJobs, CancelInTheImportsWindowDropsTheImport)
{
  ChooseForImport(SvgOfSquares("many.svg", 50));
  JobHold hold(kDV_JobImportFile);
  bool cancelOffered = false, upAfterCancel = false;
  WhenShown(kDV_PleaseWaitControllerClass, [&] {
    if (uitest::RunUntil([&] { return hold.IsHeld(); }))
    {
      QAbstractButton* cancel = uitest::Find<QAbstractButton>(kDV_PleaseWaitCancelId);
      cancelOffered = cancel != nullptr && uitest::RunUntil([&] { return cancel->isEnabled(); });
      if (cancelOffered)
        cancel->click();
      uitest::Flush();
      // The window stays until the import has stopped.
      CDVNS_WindowController* controller = uitest::ModalController();
      upAfterCancel = controller != nullptr && controller->GetClassName() == kDV_PleaseWaitControllerClass;
    }
    hold.Release();
  });
  ASSERT_TRUE(Choose("mImp"));
  EXPECT_TRUE(cancelOffered);
  EXPECT_TRUE(upAfterCancel);
  EXPECT_EQ(ObjectCount(), 0);
  EXPECT_TRUE(m_messages.Texts().empty());
  EXPECT_FALSE(m_workspace->IsDocumentModified(m_workspace->GetDocument()));

  // Not cancelled, the same file imports its fifty squares.
  SetWorkspaceJobWorkerHook({});
  ASSERT_TRUE(Choose("mImp"));
  ASSERT_EQ(ObjectCount(), 1);
  EXPECT_EQ(Page()->GetRoot()->GetChild(0)->GetChildCount(), 50);
}

// Squares of an inch, each overlapping the next, all selected: what Group and Weld take.
void AddSelectedSquares(CDV_VrimPage* page, int count)
{
  for (int i = 0; i < count; ++i)
  {
    CDV_VrimObject* square = Square(96 + 72 * i, 96, 96);
    page->AddObject(square, 0, nullptr);
    page->GetSelection()->AddObject(square, false, false);
  }
}

// Group, Weld and Undo run as background jobs: their window shows, names the command and offers
// Cancel, the main window takes none of the keys and menu items meanwhile, and those keys do not
// run once the job has ended (Delete would take the result away, Ctrl+Z the step).
TEST_F(BackgroundJobs, GroupWeldAndUndoRunAsJobsAndTheKeysPressedMeanwhileDoNotRunAfterThem)
{
  struct Case
  {
    const char* code;
    const char* message;
    int64_t objectsAfter;
  };
  for (const Case& c : {Case{"mObg", "Group\xE2\x80\xA6", 1}, Case{"mNun", "Weld\xE2\x80\xA6", 1}})
  {
    SCOPED_TRACE(c.code);
    m_workspace->OnSelectAll();
    m_workspace->OnDelete();
    m_workspace->GetDocument()->m_pUndoManager->Clear();
    AddSelectedSquares(Page(), 5);
    std::string message;
    bool ran = false;
    const DuringJob seen = ChooseTryingEdits(c.code, kDV_JobEdit, ran, [&] {
      if (auto* label = uitest::Find<QLabel>(kDV_PleaseWaitMessageId))
        message = label->text().toStdString();
      QAbstractButton* cancel = uitest::Find<QAbstractButton>(kDV_PleaseWaitCancelId);
      EXPECT_TRUE(cancel != nullptr && cancel->isVisible());
    });
    ASSERT_TRUE(ran);
    ExpectEditsRefused(seen, 5);
    EXPECT_EQ(message, c.message);
    // The result stands, one step; the keys of the job's time did nothing afterwards.
    EXPECT_EQ(ObjectCount(), c.objectsAfter);
    EXPECT_EQ(m_workspace->GetDocument()->m_pUndoManager->GetCount(), 1);
    EXPECT_EQ(Page()->GetSelection()->GetCount(), 1);
    EXPECT_TRUE(MatView()->isEnabled());

    // Undo runs as a job too, named after its step.
    std::string undoMessage;
    const DuringJob undoing = ChooseTryingEdits("undV", kDV_JobEdit, ran, [&] {
      if (auto* label = uitest::Find<QLabel>(kDV_PleaseWaitMessageId))
        undoMessage = label->text().toStdString();
    });
    ASSERT_TRUE(ran);
    ExpectEditsRefused(undoing, c.objectsAfter);
    EXPECT_EQ(undoMessage, std::string("Undoing ") + c.message);
    EXPECT_EQ(ObjectCount(), 5);
  }
}

// Cancel in the window of Group, Weld, Ungroup or Undo leaves the page as it was: the objects,
// their order and the selection, and no step is recorded (an Undo cancelled keeps its step).
TEST_F(BackgroundJobs, CancelInTheWindowOfAnEditLeavesThePageAsItWas)
{
  // Presses Cancel once the held job's window is up; whether it could.
  const auto chooseCancelling = [&](const char* code) {
    JobHold hold(kDV_JobEdit);
    bool cancelled = false;
    WhenShown(kDV_PleaseWaitControllerClass, [&] {
      if (uitest::RunUntil([&] { return hold.IsHeld(); }))
      {
        QAbstractButton* cancel = uitest::Find<QAbstractButton>(kDV_PleaseWaitCancelId);
        if (cancel != nullptr && uitest::RunUntil([&] { return cancel->isEnabled(); }))
        {
          cancel->click();
          cancelled = true;
        }
      }
      hold.Release();
    });
    EXPECT_TRUE(Choose(code)) << code;
    return cancelled;
  };
  const auto page = [&] {
    std::vector<CDV_VrimObject*> objects;
    for (int64_t i = 0; i < ObjectCount(); ++i)
      objects.push_back(Page()->GetRoot()->GetChild(i));
    return objects;
  };
  CDV_UndoManager* undo = m_workspace->GetDocument()->m_pUndoManager;
  for (const char* code : {"mObg", "mNun"})
  {
    SCOPED_TRACE(code);
    m_workspace->OnSelectAll();
    m_workspace->OnDelete();
    undo->Clear();
    AddSelectedSquares(Page(), 5);
    const std::vector<CDV_VrimObject*> before = page();
    ASSERT_TRUE(chooseCancelling(code));
    std::vector<std::string> shapes;
    for (CDV_VrimObject* object : page())
      shapes.push_back(std::to_string(object->m_nKind) + " " + std::to_string(object->GetBoundsInternal().minX));
    ASSERT_EQ(shapes.size(), 5u);
    for (size_t i = 0; i < shapes.size(); ++i)
      EXPECT_EQ(shapes[i], std::to_string(kVrimKindShape) + " " + std::to_string(96.0 + 72.0 * static_cast<double>(i)));
    EXPECT_EQ(Page()->GetSelection()->GetCount(), 5);
    EXPECT_EQ(undo->GetCount(), 0);
  }

  // Ungroup of a group, cancelled: the group stays, selected.
  m_workspace->OnSelectAll();
  ASSERT_TRUE(Choose("mObg"));
  ASSERT_EQ(ObjectCount(), 1);
  ASSERT_TRUE(chooseCancelling("mObu"));
  ASSERT_EQ(ObjectCount(), 1);
  EXPECT_EQ(Page()->GetRoot()->GetChild(0)->GetChildCount(), 5);
  EXPECT_EQ(undo->GetCount(), 1);

  // The group deleted, its Undo cancelled: still deleted, and the step can be undone later.
  m_workspace->OnDelete();
  ASSERT_EQ(ObjectCount(), 0);
  ASSERT_TRUE(chooseCancelling("undV"));
  EXPECT_EQ(ObjectCount(), 0);
  SetWorkspaceJobWorkerHook({});
  ASSERT_TRUE(Choose("undV"));
  ASSERT_EQ(ObjectCount(), 1);
  EXPECT_EQ(Page()->GetRoot()->GetChild(0)->GetChildCount(), 5);
  EXPECT_TRUE(m_messages.Texts().empty());
}

// Cancel ends an import at every stage, the layout of a long text among them (a text of a
// quarter of a million characters, laid out a glyph at a time, took minutes): the window goes
// soon after Cancel and nothing lands on the page. The window's bound on the wait fails the test
// where Cancel does not reach the stage.
TEST_F(BackgroundJobs, CancelEndsTheImportWhileItLaysOutALongText)
{
  const std::string file = m_dir.File("long.svg");
  ASSERT_TRUE(vrimtest::WriteBytes(file,
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"4in\">"
                                   "<text x=\"10\" y=\"20\">" +
                                       std::string(250000, 'x') + "</text></svg>"));
  ChooseForImport(file);
  JobHold hold(kDV_JobImportFile);
  bool cancelled = false;
  QElapsedTimer sinceCancel;
  WhenShown(kDV_PleaseWaitControllerClass, [&] {
    if (!uitest::RunUntil([&] { return hold.IsHeld(); }, "the import job's start"))
      return;
    hold.Release();
    // Well past the reading of the 250 kB file (a few milliseconds): the job lays out the text.
    QTest::qWait(500);
    QAbstractButton* cancel = uitest::Find<QAbstractButton>(kDV_PleaseWaitCancelId);
    cancelled = cancel != nullptr && cancel->isEnabled();
    if (cancelled)
    {
      sinceCancel.start();
      cancel->click();
    }
  });
  // Without a look at Cancel in the layout the window stays for minutes: the test ends there.
  JobBound bound("the import of a long text, cancelled,", 15000);
  ASSERT_TRUE(Choose("mImp"));
  ASSERT_TRUE(cancelled);
  EXPECT_LT(sinceCancel.elapsed(), 15000) << "the import went on after Cancel";
  std::printf("the import ended %lld ms after Cancel\n", static_cast<long long>(sinceCancel.elapsed()));
  EXPECT_EQ(ObjectCount(), 0);
  EXPECT_TRUE(m_messages.Texts().empty());
}

// What the file holds that the import leaves out is said once the rest is on the page (SVG: a text
// stretched along a path, which the layout along a path does not hold, and a filter; the other
// text on the path comes in; EPS: text in a TrueType font whose program does not read); a file
// that comes in whole says nothing.
TEST_F(BackgroundJobs, AnImportThatLeavesThingsOutSaysWhat)
{
  struct Case
  {
    const char* name;
    const char* bytes;
    const char* message;
  };
  const Case cases[] = {
      {"leftout.svg",
       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"4in\" viewBox=\"0 0 400 400\">"
       "<defs><path id=\"curve\" d=\"M10 100 C 100 10 200 10 300 100\"/><filter id=\"blur\">"
       "<feGaussianBlur stdDeviation=\"2\"/></filter></defs>"
       "<rect x=\"10\" y=\"10\" width=\"50\" height=\"50\" filter=\"url(#blur)\"/>"
       "<text font-size=\"20\"><textPath href=\"#curve\">Along</textPath></text>"
       "<text x=\"20\" y=\"300\" font-size=\"20\"><textPath href=\"#curve\" method=\"stretch\">Again</textPath></text>"
       "<rect x=\"100\" y=\"200\" width=\"40\" height=\"40\"/></svg>",
       "Vrim|The file \"leftout.svg\" was imported without 1 text on a path, 1 filter effect."},
      {"fonts.eps",
       "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 200 200\n%%EndComments\n"
       "/Broken 8 dict begin /FontType 42 def /FontMatrix [1 0 0 1 0 0] def /FontBBox [0 0 1 1] def\n"
       "/Encoding StandardEncoding def /CharStrings 1 dict dup begin /.notdef 0 def end def\n"
       "/sfnts [<0001000000>] def currentdict end /Broken exch definefont pop\n"
       "/Broken 40 selectfont 10 10 moveto (A) show\n"
       "10 100 moveto 50 0 rlineto 0 50 rlineto closepath fill\n%%EOF\n",
       "Vrim|The file \"fonts.eps\" was imported without 1 text in a font that cannot be drawn."},
  };
  int64_t objects = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string file = m_dir.File(c.name);
    ASSERT_TRUE(vrimtest::WriteBytes(file, c.bytes));
    const size_t shown = m_messages.Texts().size();
    ChooseForImport(file);
    ASSERT_TRUE(Choose("mImp"));
    ASSERT_TRUE(uitest::RunUntil([&] { return m_messages.Texts().size() > shown; }));
    EXPECT_EQ(ObjectCount(), ++objects);
    ASSERT_EQ(m_messages.Texts().size(), shown + 1);
    EXPECT_EQ(m_messages.Texts().back(), c.message);
  }
  ChooseForImport(SvgOfSquares("whole.svg", 3));
  ASSERT_TRUE(Choose("mImp"));
  uitest::Flush();
  EXPECT_EQ(ObjectCount(), objects + 1);
  EXPECT_EQ(m_messages.Texts().size(), 2u);
}

}  // namespace

}  // namespace background_jobs_test
