// The workspace's project commands driven as the menus drive them: documents are made, saved
// through a scripted save panel, closed and opened again, with scripted answers to the questions.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FsyncCount.h"
#include "support/ScopedObjectImporter.h"
#include "support/ScriptedFilePanel.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_ProcessMemory.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_VrimProcess.h"
#include "image/CDV_Image.h"
#include "projectfile/CDV_VrimAutoSave.h"
#include "projectfile/CDV_VrimJurnUndoIO.h"
#include "projectfile/CDV_VrimJurnContext.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnImageObjects.h"
#include "support/TestSupport.h"
#include "ui/CDV_FileDialogPanels.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/CDV_VrimWorkspaceJob.h"
#include "workspace/CDV_VrimWorkspaceShell.h"

namespace project_files_test {

namespace {

// These index the buttons of the save-changes question alone. Other questions number theirs
// differently: the recovery and revert questions take 0 for No and 1 for Yes, and the replace
// question takes 0 for OK and 1 for Cancel, so the tests for those write plain numbers.
constexpr int kYes = 0;     // buttons of the save-changes question: Yes, Cancel, No
constexpr int kCancel = 1;
constexpr int kNo = 2;

// Desktop services whose alerts answer from a script and whose please-wait windows are counted.
class ScriptedServices : public CDV_HeadlessDesktopServices
{
public:
  // Answers are used up front to back, one per alert, and an error notice takes one just as a
  // question does. Once the queue is empty the answer is 0, which means Yes to the save-changes
  // question but No to the recovery one, so a test must queue as many answers as it expects
  // questions.
  std::deque<int> m_answers;
  // Alerts pile up for the whole test in the order they were shown. A test that counts the alerts
  // of a later step clears this list first.
  std::vector<CDV_AlertRequest> m_alerts;
  std::atomic<int> m_windows{0};
  std::mutex m_mutex;
  std::condition_variable m_windowMade;

  // Records the request before it looks for an answer, so alerts without a scripted answer are
  // counted too. Neither m_alerts nor m_answers is guarded by m_mutex, so alerts have to come from
  // one thread at a time.
  int MessageBox(const CDV_AlertRequest& request) override
  {
    m_alerts.push_back(request);
    if (m_answers.empty())
      return 0;
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
  }
  CDV_PleaseWaitHud* CreatePleaseWaitHud(const CDV_PleaseWaitOptions& options) override
  {
    {
      // The count changes under the mutex even though it is atomic: without the lock, a waiter
      // could test the count, miss the change and the notification, and then sleep until its
      // timeout. The atomic type lets tests read the count with a plain load and no lock.
      std::lock_guard<std::mutex> lock(m_mutex);
      ++m_windows;
    }
    m_windowMade.notify_all();
    return CDV_HeadlessDesktopServices::CreatePleaseWaitHud(options);
  }
  // Waits (bounded) until a please-wait window was made.
  bool WaitForWindow()
  {
    // The predicate covers a window made before the wait began as well as spurious wake-ups. The
    // result is false if 10 seconds pass without a window. The count is not reset, so a window
    // from an earlier step of the same test satisfies the wait at once.
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_windowMade.wait_for(lock, std::chrono::seconds(10), [this] { return m_windows.load() > 0; });
  }
};

using vrimtest::PanelScript;
using vrimtest::ScriptedPanel;

// Turns the end of the program into a counter, so that a quit that runs to its end can be observed
// without ending the test process. The base method is not called.
class TestWorkspace : public CDV_VrimWorkspaceDialog5
{
public:
  int m_nExits = 0;
  void ExitApplication() override { ++m_nExits; }
};

// Makes a square with its lower bounds at x and y and hands the raw pointer to the caller, which
// in these tests gives it to a parent through AddChild. Square(20, 5, 10) covers 20 to 30 in x and
// 5 to 15 in y.
CDV_VrimObjectShape* Square(double x, double y, double size)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  shape->GetOwnPathList().AddRoundedRectangle(CDV_Box2d{x, y, x + size, y + size}, 0.0, 0.0);
  // The bounds come from the paths, so this has to follow the rectangle. The reopen test compares
  // GetBounds with the numbers given here.
  shape->RecomputeBoundsFromPaths();
  return shape;
}

CDV_Path P(const std::string& text)
{
  return CDV_Path(text);
}

// Gives each test a private home folder, a workspace, and scripted alerts and file panels. Google
// Test builds a new fixture object per test, so documents and recorded requests do not carry over,
// whereas the hooks and settings below are global and need SetUp and TearDown.
class ProjectFilesTest : public ::testing::Test
{
protected:
  // The members, m_workspace included, are already constructed when this runs, so the workspace's
  // constructor cannot count on the services or the panel factory installed here. The environment
  // variables, being members themselves, are in place that early.
  void SetUp() override
  {
    CDV_PrefsManager::ResetAllForTesting();
    InstallUndoHooks();
    InstallJurnUndoIO();  // undo items are written as project elements
    InstallSelectionHooks();
    SetDesktopServices(&m_services);
    // A minute is far longer than the jobs of these tests should take, so a window count above
    // zero points to a test that lowered the delay. Tests that want a window set the delay to 0.
    SetWorkspaceJobWindowDelay(60000);  // no window unless a test asks for one
    // The factory makes a new panel per request, but the panels share m_panel, so answers queued
    // before a command reach whichever panel opens next and the requests collect in one list. The
    // previous factory is kept for TearDown.
    m_oldFactory = SetFilePanelFactory([this] { return std::make_unique<ScriptedPanel>(&m_panel); });
  }
  // Google Test calls this even when an ASSERT ended the test early, so a test may leave its
  // worker hook or window delay set. It runs before the members are destroyed, which means
  // m_workspace is destroyed with the scripted services already taken out.
  void TearDown() override
  {
    SetFilePanelFactory(m_oldFactory);
    // Worker hooks in these tests are lambdas that capture the test's local variables by
    // reference, so one left installed would refer to a stack frame that is gone.
    SetWorkspaceJobWorkerHook({});
    SetWorkspaceJobWindowDelay(300);
    SetDesktopServices(nullptr);
    ApplicationSettings().ApplyDefaults();
    CDV_PrefsManager::ResetAllForTesting();
  }

  // A new document with squares at x = 0, 20, 40... on its page.
  CDV_VrimDocument* NewDocumentWithSquares(int count)
  {
    // Goes through the workspace, so the new document also becomes the current one and earlier
    // documents stay open. The squares are 10 wide: a count of 3 gives x ranges 0 to 10, 20 to 30
    // and 40 to 50, all with y from 5 to 15.
    m_workspace.NewDocument();
    CDV_VrimDocument* document = m_workspace.GetDocument();
    // EXPECT rather than ASSERT, because the fatal Google Test macros return without a value and
    // cannot be used in a function that returns a pointer.
    EXPECT_NE(document, nullptr);
    CDV_VrimPage* page = document->GetCurrentPage();
    EXPECT_NE(page, nullptr);
    for (int i = 0; i < count; ++i)
      page->GetRoot()->AddChild(Square(20.0 * i, 5.0, 10.0));
    page->RenumberObjects();
    // Sets the changed state explicitly, so closing or quitting by command asks its question.
    // Tests that want to close without a question save first or clear this flag.
    m_workspace.SetDocumentModified(document, true);
    return document;
  }

  int64_t DocumentCount() { return m_workspace.GetDataList()->GetDocumentCount(); }

  // The order of these members matters. The home folder must exist before the variables that point
  // into it, and the variables must be set before m_workspace is built. Destruction runs in
  // reverse, so the workspace goes first, then the variables are restored, and the folders go
  // last.
  vrimtest::TempDir m_home;
  vrimtest::ScopedEnv m_homeEnv{"HOME", m_home.Str()};
  vrimtest::ScopedEnv m_config{"XDG_CONFIG_HOME", m_home.File("config")};
  vrimtest::ScopedEnv m_data{"XDG_DATA_HOME", m_home.File("data")};
  vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_home.File("cache")};
  vrimtest::TempDir m_dir;
  ScriptedServices m_services;
  PanelScript m_panel;
  CDV_FilePanelFactory m_oldFactory;
  TestWorkspace m_workspace;
};

TEST_F(ProjectFilesTest, SaveAsCloseAndReopenFromTheRecentList)
{
  CDV_VrimDocument* document = NewDocumentWithSquares(3);
  const std::string file = m_dir.File("design.jurn6");
  // The answer is queued before the command because the panel opens and closes inside OnCommand.
  // With nothing queued the panel counts as cancelled, which other tests use on purpose.
  m_panel.answers.push_back(file);
  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("svas")));
  ASSERT_EQ(m_panel.requests.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  EXPECT_FALSE(m_workspace.IsDocumentModified(document));
  EXPECT_EQ(document->m_pathFile.GetPathString(), file);
  // The title shows the file name without its extension: design.jurn6 becomes "Vrim - design".
  EXPECT_EQ(std::string(m_workspace.GetWindowTitle().GetBuffer()), "Vrim - design");
  EXPECT_TRUE(m_services.m_alerts.empty());

  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("clos")));
  EXPECT_TRUE(m_services.m_alerts.empty());  // nothing unsaved: no question
  // Closing the last document leaves the workspace with none; it does not put an empty one in its
  // place.
  EXPECT_EQ(DocumentCount(), 0);
  EXPECT_EQ(m_workspace.GetDocument(), nullptr);

  // The lookup gives null for a command without an entry, so it is asserted before the next line
  // dereferences it. The save alone has put the file on the list, as nothing was opened yet.
  ASSERT_NE(m_workspace.GetRecentProjectsMenu().GetPathForCommand(kDV_RecentFileFirst), nullptr);
  EXPECT_EQ(m_workspace.GetRecentProjectsMenu().GetPathForCommand(kDV_RecentFileFirst)->GetPathString(), file);
  EXPECT_TRUE(m_workspace.OnCommand(kDV_RecentFileFirst));
  ASSERT_EQ(DocumentCount(), 1);
  CDV_VrimDocument* reopened = m_workspace.GetDocument();
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->m_pathFile.GetPathString(), file);
  EXPECT_FALSE(m_workspace.IsDocumentModified(reopened));
  ASSERT_EQ(reopened->GetPageCount(), 1);
  CDV_VrimObjectRoot* root = reopened->GetCurrentPage()->GetRoot();
  ASSERT_EQ(root->GetChildCount(), 3);
  // Checks positions as well as the count, so a file that lost the order or geometry of the
  // squares fails. For i = 2 the box must be 40 to 50 in x and 5 to 15 in y.
  for (int i = 0; i < 3; ++i)
  {
    const CDV_Box2d box = root->GetChild(i)->GetBounds();
    EXPECT_DOUBLE_EQ(box.minX, 20.0 * i) << i;
    EXPECT_DOUBLE_EQ(box.minY, 5.0) << i;
    EXPECT_DOUBLE_EQ(box.maxX, 20.0 * i + 10.0) << i;
    EXPECT_DOUBLE_EQ(box.maxY, 15.0) << i;
  }
}

// Cut jobs built over a document's objects go with the document, before its objects: a job lets
// go of its objects (and of the stand-ins it owns) when it goes.
TEST_F(ProjectFilesTest, ClosingADocumentDropsTheCutJobsBuiltOverItsObjects)
{
  CDV_VrimDocument* document = NewDocumentWithSquares(2);
  m_workspace.SetDocumentModified(document, false);
  CDV_VrimObjectRoot* root = document->GetCurrentPage()->GetRoot();
  CDV_VrimCutUI* runner = m_workspace.GetCutRunner();
  ASSERT_NE(runner, nullptr);
  auto* job = new CDV_VrimCutJob(0);
  // The job holds plain pointers to squares that belong to the page, which is why it has to be
  // dropped before the document deletes them.
  job->m_vObjects = {root->GetChild(0), root->GetChild(1)};
  auto* standIn = new CDV_VrimObject();
  job->AddAuxiliaryObject(standIn);
  root->GetChild(0)->SetWeldResult(standIn, false);
  runner->GetJobList().AddJob(job);
  ASSERT_EQ(runner->GetJobList().GetJobCount(), 1);
  m_workspace.CloseDocument();
  EXPECT_EQ(DocumentCount(), 0);
  EXPECT_EQ(runner->GetJobList().GetJobCount(), 0);
  // No document named: the jobs stay; the next document that closes takes them.
  CDV_VrimDocument* second = NewDocumentWithSquares(1);
  auto* other = new CDV_VrimCutJob(0);
  other->m_vObjects = {second->GetCurrentPage()->GetRoot()->GetChild(0)};
  runner->GetJobList().AddJob(other);
  // The null call must leave the job alone even though a document is open; the close that follows
  // then shows that the same job is dropped once its own document goes.
  runner->ForgetDocument(nullptr);
  EXPECT_EQ(runner->GetJobList().GetJobCount(), 1);
  m_workspace.SetDocumentModified(second, false);
  m_workspace.CloseDocument();
  EXPECT_EQ(runner->GetJobList().GetJobCount(), 0);
}

// File > Close of a large document hands its memory back to the system: what stays resident is
// a small part of what the document took (without handing back, all of it stayed).
TEST_F(ProjectFilesTest, ClosingALargeDocumentGivesItsMemoryBack)
{
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator holds freed memory in quarantine: nothing to hand back";
#endif
  // The start is measured with nothing freed still held: memory an earlier step freed (a font
  // scan on a machine without a font cache, say) would otherwise take the document's objects in
  // and hide their growth.
  ReturnFreedMemory();
  const int64_t before = GetResidentBytes();
  CDV_VrimDocument* document = NewDocumentWithSquares(30000);
  // Selecting the squares makes the selection part of what the document holds, so the memory it
  // uses has to be handed back as well.
  m_workspace.OnSelectAll();
  const int64_t open = GetResidentBytes();
  m_workspace.SetDocumentModified(document, false);
  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("clos")));
  const int64_t closed = GetResidentBytes();
  EXPECT_EQ(DocumentCount(), 0);
  // 20 << 20 is 20 MiB. Without this floor a small growth would make the ratio below depend on
  // noise in the resident size rather than on the document.
  ASSERT_GT(open - before, 20 << 20) << "the document should take tens of megabytes";
  // If the document took 40 MiB, less than 10 MiB of it may still be resident after the close.
  // Ending below the starting value passes too, as the difference is then negative.
  EXPECT_LT(closed - before, (open - before) / 4) << before << " " << open << " " << closed;
}

TEST_F(ProjectFilesTest, OpenOffersEveryProjectFormatAndOpensTheChoice)
{
  NewDocumentWithSquares(4);
  const std::string file = m_dir.File("older.jurn6");
  m_panel.answers.push_back(file);
  m_workspace.SaveAs();
  m_workspace.CloseDocument();
  // Drops the request left by the Save As, so that the first entry checked below belongs to the
  // open panel.
  m_panel.requests.clear();
  m_panel.answers.push_back(file);
  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("open")));
  ASSERT_EQ(m_panel.requests.size(), 1u);
  ASSERT_EQ(m_panel.requests[0].m_vFormats.size(), 1u);
  const std::vector<std::string>& extensions = m_panel.requests[0].m_vFormats[0].m_vExtensions;
  // The extensions sit together in one format entry, with the current one first. The count is
  // exact, so a change to the set of readable formats has to be made here too.
  ASSERT_EQ(extensions.size(), 28u);
  EXPECT_EQ(extensions[0], "jurn6");
  EXPECT_NE(std::find(extensions.begin(), extensions.end(), "jurn5"), extensions.end());
  ASSERT_NE(m_workspace.GetDocument(), nullptr);
  EXPECT_EQ(m_workspace.GetDocument()->GetCurrentPage()->GetRoot()->GetChildCount(), 4);
  EXPECT_EQ(m_workspace.GetPendingAction(), kDV_PendingNone);
}

TEST_F(ProjectFilesTest, FailedSaveSaysSoKeepsTheDocumentAndTheCloseUndone)
{
  CDV_VrimDocument* document = NewDocumentWithSquares(1);
  // A regular file stands where the target's parent folder should be. Creating x.jurn6 below it
  // fails with the system's "Not a directory", whatever rights the test runs with.
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("plain"), "a file, not a folder"));
  const std::string target = m_dir.File("plain/x.jurn6");

  // One answer serves two alerts: Yes goes to the question, the panel then returns the target, the
  // save fails, and the error notice that follows gets the default 0.
  m_services.m_answers = {kYes};  // save the changes first
  m_panel.answers.push_back(target);
  m_workspace.OnCommand(DV_FourCC("clos"));
  ASSERT_EQ(m_services.m_alerts.size(), 2u);
  EXPECT_EQ(m_services.m_alerts[0].title, "Save changes?");
  EXPECT_EQ(m_services.m_alerts[1].title, "Vrim");
  // The reason is the one of the call that failed: its folder is a file.
  EXPECT_EQ(m_services.m_alerts[1].message,
            "The project could not be saved as \"x.jurn6\": Not a directory. Your changes are still open and unsaved.");
  EXPECT_EQ(DocumentCount(), 1);  // the close did not run
  EXPECT_EQ(m_workspace.GetDocument(), document);
  EXPECT_TRUE(m_workspace.IsDocumentModified(document));
  EXPECT_TRUE(document->m_pathFile.IsEmpty());
  EXPECT_EQ(m_workspace.GetLastAnswer(), 0x4E6F2121);
  // The record of the pending close stays after the failed save, while a close that completes
  // leaves kDV_PendingNone. The document count above is what shows that the close was not carried
  // out.
  EXPECT_EQ(m_workspace.GetPendingAction(), kDV_PendingCloseCurrent);
  EXPECT_FALSE(std::filesystem::exists(target));
}

// A version-6 class whose writing fails with error 23, leaving the file as it was.
class FailingJurn : public CDV_VrimJurnV6
{
public:
  bool Write(const CDV_Path&, CDV_VrimDocument*, uint64_t) override
  {
    // The error code must be set before returning false, because the alert takes its reason from
    // it. In the next test it shows up as "its content could not be made".
    SetLastError(23);
    return false;
  }
};

TEST_F(ProjectFilesTest, FailedSaveInPlaceKeepsTheQuitUndone)
{
  CDV_VrimDocument* document = NewDocumentWithSquares(1);
  const std::string file = m_dir.File("kept.jurn6");
  m_panel.answers.push_back(file);
  m_workspace.SaveAs();
  // The bytes are read before the failing writer is registered, so they are those of a good save
  // and can be compared after the failed one.
  const std::string before = vrimtest::ReadBytes(file);
  m_workspace.SetDocumentModified(document, true);
  // The version registry is shared by the whole process. A destructor undoes the registration even
  // when an ASSERT leaves the test early; otherwise later tests would save through FailingJurn.
  struct Restore
  {
    ~Restore() { RegisterJurnVersion(6, nullptr); }
  } restore;
  RegisterJurnVersion(6, [] { return static_cast<CDV_VrimJurn*>(new FailingJurn); });
  m_services.m_answers = {kYes};
  m_workspace.RequestQuit();
  // The one request is from the Save As above. The document already has a path in the current
  // format, so answering Yes writes straight to it.
  EXPECT_EQ(m_panel.requests.size(), 1u);  // saved in place: no second panel
  ASSERT_EQ(m_services.m_alerts.size(), 2u);
  EXPECT_EQ(m_services.m_alerts[1].message,
            "The project could not be saved as \"kept.jurn6\": its content could not be made. Your changes are "
            "still open and unsaved.");
  // The quit waits for the save it asked for. Since that failed, ExitApplication is not reached
  // and the document stays open and changed.
  EXPECT_EQ(m_workspace.m_nExits, 0);
  EXPECT_EQ(DocumentCount(), 1);
  EXPECT_TRUE(m_workspace.IsDocumentModified(document));
  EXPECT_EQ(m_workspace.GetLastAnswer(), 0x4E6F2121);
  EXPECT_EQ(m_workspace.GetPendingAction(), kDV_PendingQuit);
  EXPECT_EQ(vrimtest::ReadBytes(file), before);
}

// Save on a disk that fills while the project is written: the system's reason at once, the
// project file keeps what it held and no temporary file stays beside it; the document stays
// changed.
TEST_F(ProjectFilesTest, SaveOnAFullDiskSaysSoAndKeepsTheOldFile)
{
  // The small file system has a size of 512 KiB, so it can be filled quickly and without touching
  // the real disk. Where it cannot be mounted the test is skipped and gives the reason.
  vrimtest::ScopedFullFileSystem disk(512 * 1024);
  if (!disk.Mounted())
    GTEST_SKIP() << disk.Why();
  CDV_VrimDocument* document = NewDocumentWithSquares(200);
  const std::string file = disk.File("poster.jurn6");
  m_panel.answers.push_back(file);
  m_workspace.SaveAs();
  ASSERT_TRUE(m_services.m_alerts.empty());
  const std::string before = vrimtest::ReadBytes(file);
  ASSERT_FALSE(before.empty());
  // The disk is filled after the first save, which needs room to succeed. The names are listed
  // after the filling, so whatever the filling itself leaves there is on both sides of the later
  // comparison.
  ASSERT_TRUE(disk.FillLeaving(0));
  const std::vector<std::string> names = disk.Names();
  m_workspace.SetDocumentModified(document, true);
  m_workspace.OnCommand(DV_FourCC("save"));
  ASSERT_EQ(m_services.m_alerts.size(), 1u);
  EXPECT_EQ(m_services.m_alerts[0].message,
            "The project could not be saved as \"poster.jurn6\": No space left on "
            "device. Your changes are still open and unsaved.");
  EXPECT_EQ(vrimtest::ReadBytes(file), before);
  // An equal list of names shows that the failed save removed the temporary file it wrote, and the
  // equal bytes above show that the project was not replaced by a partial one.
  EXPECT_EQ(disk.Names(), names);
  EXPECT_TRUE(m_workspace.IsDocumentModified(document));
}

TEST_F(ProjectFilesTest, CloseAllAsksOncePerChangedDocumentUntilCancel)
{
  // Three changed documents are open in each row. With No then Cancel, the first document closes,
  // the second question stops the run, and so 2 questions were asked and 2 documents are left.
  // Cancel at once leaves all 3.
  const struct
  {
    std::deque<int> answers;
    size_t questions;
    int64_t documentsLeft;
  } rows[] = {
      {{kNo, kNo, kNo}, 3, 0},
      {{kNo, kCancel}, 2, 2},
      {{kCancel}, 1, 3},
  };
  for (const auto& row : rows)
  {
    // The rows share one workspace, and a cancelled row leaves 2 or 3 documents behind, which
    // would be added to the next row's count.
    while (m_workspace.GetDocument())
      m_workspace.CloseDocument();
    for (int i = 0; i < 3; ++i)
      NewDocumentWithSquares(1);
    m_services.m_alerts.clear();
    m_services.m_answers = row.answers;
    m_workspace.OnCommand(DV_FourCC("clsa"));
    EXPECT_EQ(m_services.m_alerts.size(), row.questions);
    EXPECT_EQ(DocumentCount(), row.documentsLeft);
    // The last answer tells the two outcomes apart: one code when the run reached its end with no
    // document left, another when Cancel stopped it.
    EXPECT_EQ(m_workspace.GetLastAnswer(), row.documentsLeft ? 0x6E6F7421 : 0x6F6B2020);
  }
}

TEST_F(ProjectFilesTest, AnOpenUnchangedPathIsOnlyMadeCurrent)
{
  const std::string a = m_dir.File("a.jurn6"), b = m_dir.File("b.jurn6");
  for (const std::string& file : {a, b})
  {
    NewDocumentWithSquares(2);
    m_panel.answers.push_back(file);
    m_workspace.SaveAs();
  }
  // Documents are listed in the order they were made, so the first entry is the one saved as
  // a.jurn6, while b.jurn6 is current. Opening a therefore has to switch documents.
  CDV_VrimDocument* first = m_workspace.GetDataList()->m_vecDocuments[0];
  ASSERT_EQ(m_workspace.GetDocument()->m_pathFile.GetPathString(), b);
  // Were the file read again, this would fail.
  ASSERT_TRUE(vrimtest::WriteBytes(a, "not a project"));
  EXPECT_TRUE(m_workspace.OpenProjectPath(P(a), 0));
  EXPECT_EQ(m_workspace.GetDocument(), first);
  EXPECT_EQ(DocumentCount(), 2);
  EXPECT_EQ(first->GetCurrentPage()->GetRoot()->GetChildCount(), 2);
  EXPECT_TRUE(m_services.m_alerts.empty());
}

TEST_F(ProjectFilesTest, QuittingWithoutADocumentContinuesAtOnce)
{
  m_workspace.RequestQuit();
  EXPECT_EQ(m_workspace.m_nExits, 1);
  EXPECT_TRUE(m_services.m_alerts.empty());
  EXPECT_EQ(m_workspace.GetPendingAction(), kDV_PendingNone);
}

TEST_F(ProjectFilesTest, QuittingWalksThroughEveryDocument)
{
  NewDocumentWithSquares(1);
  NewDocumentWithSquares(1);
  // One No per document. The quit takes up the next document after each close, and it exits once,
  // after the last one has gone.
  m_services.m_answers = {kNo, kNo};
  m_workspace.RequestQuit();
  EXPECT_EQ(m_services.m_alerts.size(), 2u);
  EXPECT_EQ(DocumentCount(), 0);
  EXPECT_EQ(m_workspace.m_nExits, 1);
}

TEST_F(ProjectFilesTest, SaveAsProposesTheFileNameUpToSixtyOneCharacters)
{
  // The extension counts toward the limit: 55 + 6 = 61 characters are still proposed as they are,
  // while 56 + 6 = 62 make the panel fall back to "Untitled.jurn6".
  const std::string name61 = std::string(55, 'n') + ".jurn6";  // 61 characters
  const std::string name62 = std::string(56, 'n') + ".jurn6";  // 62 characters
  for (const std::string& name : {name61, name62})
  {
    CDV_VrimDocument* document = NewDocumentWithSquares(1);
    m_panel.answers.push_back(m_dir.File(name));
    m_workspace.SaveAs();
    ASSERT_EQ(document->m_pathFile.GetFileName(), name);
    m_panel.requests.clear();
    // The queue is empty by now, so the panel reports a cancel. The request is recorded all the
    // same, which is how the proposed name can be read without a second save.
    m_workspace.SaveAs();  // cancelled
    ASSERT_EQ(m_panel.requests.size(), 1u);
    EXPECT_EQ(m_panel.requests[0].m_strName, name == name61 ? name61 : "Untitled.jurn6");
    ASSERT_EQ(m_panel.requests[0].m_vFormats.size(), 1u);
    EXPECT_EQ(m_panel.requests[0].m_vFormats[0].m_vExtensions, std::vector<std::string>{"jurn6"});
    EXPECT_EQ(m_workspace.GetLastAnswer(), 0x6E6F7421);
  }
}

TEST_F(ProjectFilesTest, SaveOfAnOlderFormatGoesThroughThePanelAndTypedExtensionsStay)
{
  CDV_VrimDocument* document = NewDocumentWithSquares(1);
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("old.jurn5"), "old"));
  // Only the path is set; the old file is not read. Its extension alone is enough to send Save to
  // the panel instead of writing version 6 content into a version 5 file.
  document->SetFilePath(P(m_dir.File("old.jurn5")));
  m_panel.answers = {m_dir.File("typed.wvo6")};
  EXPECT_TRUE(m_workspace.Save());
  ASSERT_EQ(m_panel.requests.size(), 1u);
  // The proposal keeps the base name and swaps the extension: old.jurn5 becomes old.jurn6. The old
  // file must still hold its own bytes afterwards.
  EXPECT_EQ(m_panel.requests[0].m_strName, "old.jurn6");
  EXPECT_EQ(m_panel.requests[0].m_vFormats[0].m_vExtensions, std::vector<std::string>{"jurn6"});
  EXPECT_EQ(document->m_pathFile.GetPathString(), m_dir.File("typed.wvo6"));
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("old.jurn5")), "old");
  // A name without a known extension gets the edition's.
  m_panel.answers = {m_dir.File("plain.txt")};
  m_workspace.SaveAs();
  EXPECT_EQ(document->m_pathFile.GetPathString(), m_dir.File("plain.txt.jurn6"));
  EXPECT_TRUE(std::filesystem::is_regular_file(m_dir.File("plain.txt.jurn6")));
}

TEST_F(ProjectFilesTest, ASyncedCloudFileIsSavedInPlace)
{
  CDV_VrimDocument* document = NewDocumentWithSquares(2);
  const std::string file = m_dir.File("Dropbox/cut.jurn6");
  ASSERT_TRUE(vrimtest::WriteBytes(file, "stale"));
  CDV_Path path(file);
  // The cloud kind and remote name are added to a path that is still a local file. Save has to
  // treat it like one and write to it without opening a panel.
  path.SetCloudKind(kDV_CloudDropbox, "/cut.jurn6");
  document->SetFilePath(path);
  EXPECT_TRUE(m_workspace.Save());
  EXPECT_TRUE(m_panel.requests.empty());
  EXPECT_NE(vrimtest::ReadBytes(file), "stale");
  // Reads the file into a separate document, outside the workspace, so the check depends on what
  // is on disk and not on the objects still open.
  CDV_VrimDocument check(nullptr);
  CDV_VrimJurnReader reader;
  ASSERT_TRUE(reader.Read(P(file), &check, 0));
  EXPECT_EQ(check.GetCurrentPage()->GetRoot()->GetChildCount(), 2);
  EXPECT_FALSE(m_workspace.IsDocumentModified(document));
}

// A document of many pictures (each as an import leaves it: its import copy, stored copy and
// thumbnail in the assets folder, none waited for) is saved with one flush of the project and one
// of its folder, whatever the number of pictures, and opens again with every picture's pixels
// without a flush.
TEST_F(ProjectFilesTest, SavingADocumentOfPicturesFlushesTheProjectOnce)
{
  constexpr int kPictures = 40;
  // A static initialiser runs once per process, so the image hooks are not installed again if the
  // test is repeated. They stay installed afterwards, as TearDown does not remove them.
  static const bool imageHooks = [] {
    InstallJurnImageHooks();  // as the program's start-up: pictures are written and read back
    return true;
  }();
  ASSERT_TRUE(imageHooks);
  CDV_VrimDocument* document = NewDocumentWithSquares(0);
  CDV_VrimObjectRoot* root = document->GetCurrentPage()->GetRoot();
  for (int i = 0; i < kPictures; ++i)
  {
    CDV_Image picture;
    ASSERT_TRUE(picture.Create(6, 4, 24, nullptr, false));
    for (int64_t y = 0; y < 4; ++y)
      for (int64_t x = 0; x < 6; ++x)
      {
        uint8_t* p = picture.GetPixelPtr(x, y);
        // The pattern tells columns, rows and pictures apart while staying within a byte: at most
        // 40 * 5 = 200, 60 * 3 = 180 and 39. Swapped pictures, or a wrong row length, therefore
        // show up in the check at the end.
        p[0] = static_cast<uint8_t>(40 * x);
        p[1] = static_cast<uint8_t>(60 * y);
        p[2] = static_cast<uint8_t>(i);
      }
    CDV_VrimObjectImage* image = new CDV_VrimObjectImage();
    ASSERT_TRUE(image->SetFromImage(picture, 1)) << i;
    root->AddChild(image);
  }
  document->GetCurrentPage()->RenumberObjects();
  const std::string file = m_dir.File("pictures.jurn6");
  m_panel.answers.push_back(file);
  // Counted after the pictures are made, so the number covers the save alone. The expected 2 does
  // not grow with kPictures; one flush per picture would add 40.
  const int before = vrimtest::FsyncCalls();
  ASSERT_TRUE(m_workspace.OnCommand(DV_FourCC("svas")));
  EXPECT_EQ(vrimtest::FsyncCalls() - before, 2);
  EXPECT_TRUE(m_services.m_alerts.empty());

  ASSERT_TRUE(m_workspace.OnCommand(DV_FourCC("clos")));
  const int beforeOpen = vrimtest::FsyncCalls();
  ASSERT_TRUE(m_workspace.OpenProjectPath(P(file), 0));
  EXPECT_EQ(vrimtest::FsyncCalls() - beforeOpen, 0);  // the pictures unpacked on the way wait for no disk
  CDV_VrimObjectRoot* reopened = m_workspace.GetDocument()->GetCurrentPage()->GetRoot();
  ASSERT_EQ(reopened->GetChildCount(), kPictures);
  for (int i = 0; i < kPictures; ++i)
  {
    auto* image = dynamic_cast<CDV_VrimObjectImage*>(reopened->GetChild(i));
    ASSERT_NE(image, nullptr) << i;
    CDV_Image pixels;
    ASSERT_TRUE(image->LoadImageFile(pixels)) << i;
    ASSERT_EQ(pixels.m_nWidth, 6) << i;
    ASSERT_EQ(pixels.m_nHeight, 4) << i;
    // The last column of the last row, where a wrong stride or a cut-off picture would show. Its
    // expected bytes are 40 * 5 = 200, 60 * 3 = 180 and the number of the picture.
    const uint8_t* p = pixels.GetPixelPtr(5, 3);
    EXPECT_EQ(p[0], 200) << i;
    EXPECT_EQ(p[1], 180) << i;
    EXPECT_EQ(p[2], i) << i;
  }
}

TEST_F(ProjectFilesTest, SaveWithFlag4000StartsNoJob)
{
  NewDocumentWithSquares(1);
  // With no delay, a job that started could bring up its window at once, so the window count of
  // zero backs up the job count. The call still returns true although no file is written.
  SetWorkspaceJobWindowDelay(0);
  EXPECT_TRUE(m_workspace.SaveProjectInBackground(P(m_dir.File("none.jurn6")), kDV_SaveNoJob));
  EXPECT_FALSE(std::filesystem::exists(m_dir.File("none.jurn6")));
  EXPECT_EQ(m_workspace.GetJobsRun(), 0);
  EXPECT_EQ(m_services.m_windows.load(), 0);
  while (m_workspace.GetDocument())
    m_workspace.CloseDocument();
  // Without a document there is nothing to save, and here the result is false, unlike the flagged
  // call above.
  EXPECT_FALSE(m_workspace.SaveProjectInBackground(P(m_dir.File("none.jurn6")), 0));
}

TEST_F(ProjectFilesTest, TheWaitWindowShowsOnlyForLongWorkAndEndsWithIt)
{
  NewDocumentWithSquares(1);
  // A quick save with a long delay: no window at all.
  EXPECT_TRUE(m_workspace.SaveProjectInBackground(P(m_dir.File("quick.jurn6")), 0));
  EXPECT_EQ(m_services.m_windows.load(), 0);
  // Work that lasts until the window is there.
  SetWorkspaceJobWindowDelay(0);
  bool sawWindow = false;
  // The importer holds its job open until the window exists, so the test does not depend on
  // timing. This works because the main thread can still make windows while the importer waits on
  // the worker.
  vrimtest::ScopedObjectImporter svg("svg", [&](const CDV_Path&, int64_t, int64_t, int64_t&) -> CDV_VrimObject* {
    sawWindow = m_services.WaitForWindow();
    auto* group = new CDV_VrimObjectGroup();
    group->AddChild(Square(0, 0, 5));
    return group;
  });
  const int64_t before = m_workspace.GetCurrentPage()->GetRoot()->GetChildCount();
  EXPECT_TRUE(m_workspace.StartImportJob(P(m_dir.File("in.svg")), "*.svg", 0));
  EXPECT_TRUE(sawWindow);
  // Counts over the whole test: one window for the import and none for the quick save before it.
  EXPECT_EQ(m_services.m_windows.load(), 1);
  EXPECT_EQ(m_workspace.GetCurrentPage()->GetRoot()->GetChildCount(), before + 1);
}

TEST_F(ProjectFilesTest, EpsRefusedWithError12GoesToThePdfImporter)
{
  const struct
  {
    // The code the PostScript stub reports together with a null result. 12 sends the same file on
    // to the PDF importer and shows no alert; 5 ends the import with one message.
    int64_t postscriptError;
    bool pdfCalled;
    size_t messages;
  } rows[] = {{12, true, 0}, {5, false, 1}};
  for (const auto& row : rows)
  {
    while (m_workspace.GetDocument())
      m_workspace.CloseDocument();
    NewDocumentWithSquares(0);
    m_services.m_alerts.clear();
    bool pdf = false;
    vrimtest::ScopedObjectImporter postscript(
        "postscript", [&](const CDV_Path&, int64_t, int64_t, int64_t& error) -> CDV_VrimObject* {
          error = row.postscriptError;
          return nullptr;
        });
    vrimtest::ScopedObjectImporter pdfImporter(
        "pdf", [&](const CDV_Path&, int64_t, int64_t page, int64_t&) -> CDV_VrimObject* {
          pdf = true;
          EXPECT_EQ(page, 0);
          auto* group = new CDV_VrimObjectGroup();
          group->AddChild(Square(0, 0, 5));
          return group;
        });
    // The result is true in both rows, so it does not tell whether an object was placed. The child
    // count and the alerts below do.
    EXPECT_TRUE(m_workspace.StartImportJob(P(m_dir.File("in.eps")), "*.eps", 0));
    EXPECT_EQ(pdf, row.pdfCalled);
    EXPECT_EQ(m_workspace.GetCurrentPage()->GetRoot()->GetChildCount(), row.pdfCalled ? 1 : 0);
    ASSERT_EQ(m_services.m_alerts.size(), row.messages);
    if (row.messages)
    {
      EXPECT_EQ(m_services.m_alerts[0].message, "The file \"in.eps\" could not be imported: it does not exist.");
    }
  }
}

// An import that brings the file in but leaves something out places what it read and says what
// it left out; one that left nothing out says nothing. An EPS file the PostScript importer hands
// on to the PDF importer says what that one left out.
TEST_F(ProjectFilesTest, AnImportThatLeftSomethingOutSaysWhat)
{
  // A null message stands for a silent import. Several omissions are joined with a comma in the
  // order the importer gave them, and the last row, with nothing left out, must show no alert at
  // all.
  const struct
  {
    const char* file;
    const char* filter;
    std::vector<std::string> leftOut;
    const char* message;
  } rows[] = {{"scan.pdf",
               "*.pdf",
               {"2 pictures in a format that cannot be read"},
               "The file \"scan.pdf\" was imported without 2 pictures in a format that cannot be read."},
              {"scan.pdf",
               "*.pdf",
               {"1 picture in a format that cannot be read", "what the page draws after its limits of size and time"},
               "The file \"scan.pdf\" was imported without 1 picture in a format that cannot be read, what the "
               "page draws after its limits of size and time."},
              {"art.eps",
               "*.eps",
               {"1 picture in a format that cannot be read"},
               "The file \"art.eps\" was imported without 1 picture in a format that cannot be read."},
              {"scan.pdf", "*.pdf", {}, nullptr}};
  for (const auto& row : rows)
  {
    while (m_workspace.GetDocument())
      m_workspace.CloseDocument();
    NewDocumentWithSquares(0);
    m_services.m_alerts.clear();
    // The PostScript importer finds the file is one for the PDF importer.
    vrimtest::ScopedObjectImporter postscript(
        "postscript", [&](const CDV_Path&, int64_t, int64_t, int64_t& error) -> CDV_VrimObject* {
          error = 12;
          return nullptr;
        });
    vrimtest::ScopedObjectImporter pdf(
        "pdf",
        [&](const CDV_Path&, int64_t, int64_t, int64_t&) -> CDV_VrimObject* {
          auto* group = new CDV_VrimObjectGroup();
          group->AddChild(Square(0, 0, 5));
          return group;
        },
        row.leftOut);
    EXPECT_TRUE(m_workspace.StartImportJob(P(m_dir.File(row.file)), row.filter, 0)) << row.file;
    // The group is placed in each row, with or without omissions: what was left out is a notice,
    // not a failure.
    EXPECT_EQ(m_workspace.GetCurrentPage()->GetRoot()->GetChildCount(), 1) << row.file;
    ASSERT_EQ(m_services.m_alerts.size(), row.message ? 1u : 0u) << row.file;
    if (row.message)
      EXPECT_EQ(m_services.m_alerts[0].message, row.message);
  }
}

TEST_F(ProjectFilesTest, PagedFilterImportsReadTheFirstPageAndKeepTheFlags)
{
  NewDocumentWithSquares(0);
  for (const char* kind : {"pdf", "mtc"})
  {
    std::vector<int64_t> seen;
    // The stub is scoped to one turn of the loop, so the pdf importer is gone before the mtc one
    // is put in place.
    vrimtest::ScopedObjectImporter stub(kind,
                                        [&](const CDV_Path&, int64_t flags, int64_t page, int64_t&) -> CDV_VrimObject* {
                                          seen = {flags, page};
                                          auto* group = new CDV_VrimObjectGroup();
                                          group->AddChild(Square(0, 0, 5));
                                          return group;
                                        });
    const std::string filter = std::string("*.") + kind;
    EXPECT_TRUE(m_workspace.StartImportJob(P(m_dir.File(std::string("in.") + kind)), filter.c_str(), 0x900));
    // The flags must arrive unchanged and the page must be 0, the first one. The vector starts
    // empty, so an importer that was not called fails here as well.
    EXPECT_EQ(seen, (std::vector<int64_t>{0x900, 0})) << kind;
  }
  // Both imports went into the same document, one group per kind.
  EXPECT_EQ(m_workspace.GetCurrentPage()->GetRoot()->GetChildCount(), 2);
}

TEST_F(ProjectFilesTest, SvgRegistrationMarksGiveThePageItsMarginsAndAPlainSvgClearsThem)
{
  NewDocumentWithSquares(0);
  const double unit = g_dUnitsPerInch;
  vrimtest::ScopedObjectImporter svg("svg", [&](const CDV_Path& path, int64_t, int64_t, int64_t&) -> CDV_VrimObject* {
    auto* group = new CDV_VrimObjectGroup();
    group->AddChild(Square(2 * unit, 3 * unit, 4 * unit));  // 2..6 by 3..7 inches
    // The one stub serves both files and adds the layer of marks by file name. The layer is
    // recognised by its name, kDV_RegMarkLayerName.
    if (path.GetFileName() == "marks.svg")
    {
      auto* layer = new CDV_VrimObjectGroup();
      layer->m_strName = kDV_RegMarkLayerName;
      layer->AddChild(Square(2.5 * unit, 3.25 * unit, 0.5 * unit));  // inside the design
      group->AddChild(layer);
    }
    return group;
  });
  const CDV_VrimPage* page = m_workspace.GetCurrentPage();
  // None of the expected margins is -1, so a call that returned true without filling the array
  // would fail.
  double margins[4] = {-1, -1, -1, -1};
  EXPECT_TRUE(m_workspace.StartImportJob(P(m_dir.File("marks.svg")), "*.svg", 0));
  ASSERT_TRUE(m_workspace.GetPageFileMarks(page, margins));
  // Each margin is how far the marks reach beyond the design, in inches, and is negative when they
  // lie inside. The design covers 2 to 6 by 3 to 7 and the marks 2.5 to 3 by 3.25 to 3.75, which
  // gives 2 - 2.5 = -0.5, 3 - 3.25 = -0.25, 3 - 6 = -3 and 3.75 - 7 = -3.25.
  EXPECT_DOUBLE_EQ(margins[0], -0.5);
  EXPECT_DOUBLE_EQ(margins[1], -0.25);
  EXPECT_DOUBLE_EQ(margins[2], -3.0);
  EXPECT_DOUBLE_EQ(margins[3], -3.25);
  EXPECT_TRUE(m_workspace.StartImportJob(P(m_dir.File("plain.svg")), "*.svg", 0));
  EXPECT_FALSE(m_workspace.GetPageFileMarks(page, margins));
}

TEST_F(ProjectFilesTest, RefusedRecoveryRemovesOnlyFoldersOfEndedRuns)
{
  namespace fs = std::filesystem;
  const std::string root = m_workspace.GetRecoveryFolder();
  ASSERT_FALSE(root.empty());
  // Two folders of the same form: the lock taken below is what sets the running one apart from the
  // ended one, so the cleanup has to look at the lock and not at the name.
  const std::string ended = root + "/3999991", running = root + "/3999992";
  ASSERT_TRUE(vrimtest::WriteBytes(ended + "/Untitled.jurn6", "x"));
  ASSERT_TRUE(vrimtest::WriteBytes(running + "/Busy.jurn6", "x"));
  ASSERT_TRUE(LockRunFolder(running));  // as a running instance holds it
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("elsewhere/Mine.jurn6"), "x"));
  // A link named like a run folder but leading out of the recovery folder. The cleanup must not
  // follow it and delete the user's file at the other end.
  fs::create_symlink(m_dir.File("elsewhere"), root + "/3999993");
  ASSERT_TRUE(vrimtest::WriteBytes(root + "/notes.txt", "x"));

  m_services.m_answers = {0};  // No (style 0x2808: No, Yes)
  EXPECT_TRUE(m_workspace.CheckForRecoveredDocuments());
  ASSERT_EQ(m_workspace.GetRecoveredPaths().size(), 0u);  // refused: forgotten
  ASSERT_EQ(m_services.m_alerts.size(), 1u);
  EXPECT_EQ(m_services.m_alerts[0].title, "Recover documents");
  EXPECT_FALSE(fs::exists(ended));
  EXPECT_TRUE(fs::exists(running + "/Busy.jurn6"));
  EXPECT_TRUE(fs::exists(m_dir.File("elsewhere/Mine.jurn6")));
  EXPECT_TRUE(fs::exists(root + "/notes.txt"));
  EXPECT_EQ(m_workspace.GetRecoveredCount(), 0);
}

TEST_F(ProjectFilesTest, AcceptedRecoveryCountsTheDocumentsOfEndedRuns)
{
  const std::string root = m_workspace.GetRecoveryFolder();
  // Written as b before a, with a text file beside them. The result must be sorted by name and
  // contain the project files alone, so 2 of the 3 files count.
  ASSERT_TRUE(vrimtest::WriteBytes(root + "/3999991/b.jurn6", "x"));
  ASSERT_TRUE(vrimtest::WriteBytes(root + "/3999991/a.jurn6", "x"));
  ASSERT_TRUE(vrimtest::WriteBytes(root + "/3999991/skip.txt", "x"));
  m_services.m_answers = {1};  // Yes
  EXPECT_TRUE(m_workspace.CheckForRecoveredDocuments());
  ASSERT_EQ(m_workspace.GetRecoveredPaths().size(), 2u);
  EXPECT_EQ(m_workspace.GetRecoveredPaths()[0].GetFileName(), "a.jurn6");
  EXPECT_EQ(m_workspace.GetRecoveredPaths()[1].GetFileName(), "b.jurn6");
  EXPECT_EQ(m_workspace.GetRecoveredCount(), 2);
  // Accepting only collects the paths. The files stay on disk at this point, so the documents can
  // still be opened from them.
  EXPECT_TRUE(std::filesystem::exists(root + "/3999991/a.jurn6"));
  // The question names the documents it found.
  ASSERT_EQ(m_services.m_alerts.size(), 1u);
  EXPECT_EQ(m_services.m_alerts[0].message,
            "Documents of an earlier run that ended unexpectedly were found: \"a.jurn6\", \"b.jurn6\". Recover them?");
}

TEST_F(ProjectFilesTest, ARecoveredDocumentOpensUnsavedAndOnlyItsRecoveryFileGoes)
{
  const std::string recovered = m_workspace.GetRecoveryFolder() + "/3999991/Untitled-1.jurn6";
  const std::string outside = m_dir.File("Elsewhere.jurn6");
  NewDocumentWithSquares(2);
  std::filesystem::create_directories(m_workspace.GetRecoveryFolder() + "/3999991");
  // The call returns after the file is written, so it can be closed and opened right away. Both
  // saves put their path on the recent list.
  ASSERT_TRUE(m_workspace.SaveProjectInBackground(P(recovered), 0));
  ASSERT_TRUE(m_workspace.SaveProjectInBackground(P(outside), 0));
  m_workspace.CloseDocument();
  for (const std::string& file : {recovered, outside})
  {
    // kDV_OpenUntitled leaves the document without a path and marks it changed, so a later Save
    // cannot write back to the file it came from. Both files are opened alike; where they lie
    // decides which one is deleted.
    ASSERT_TRUE(m_workspace.OpenProject(P(file), kDV_OpenUntitled));
    CDV_VrimDocument* document = m_workspace.GetDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->m_pathFile.IsEmpty());
    EXPECT_TRUE(m_workspace.IsDocumentModified(document));
    EXPECT_EQ(document->GetCurrentPage()->GetRoot()->GetChildCount(), 2);
  }
  EXPECT_FALSE(std::filesystem::exists(recovered));
  EXPECT_TRUE(std::filesystem::exists(outside));  // not a recovery file: never deleted
  // Opening as untitled adds nothing to the recent list; otherwise these opens could have changed
  // it.
  EXPECT_EQ(m_workspace.GetRecentProjectsMenu().GetList().GetEntryCount(), 2);  // the saves only
}

// The project's recovery copies (InstallAutoSave) for the life of a scope.
struct ScopedAutoSave
{
  // Installs the global hooks that give documents their recovery record and save their copies. It
  // is declared at the top of a test, because GetDocumentAutoSave is expected to find a record for
  // documents made after it.
  ScopedAutoSave() { InstallAutoSave(); }
  ~ScopedAutoSave()
  {
    SetUndoRecoveryRecordFactory(nullptr);
    SetUndoRecoverySaver(nullptr);
  }
  // Not copyable: a copy going out of scope would take the hooks away while the first object still
  // counts on them.
  ScopedAutoSave(const ScopedAutoSave&) = delete;
  ScopedAutoSave& operator=(const ScopedAutoSave&) = delete;
};

// Save of a recovered project that kept its file's path writes there only after the user's word:
// the question names the file and its folder; Cancel leaves the file as it was saved before the
// run ended, OK replaces it with the recovered document (no file panel), and later saves ask
// nothing.
TEST_F(ProjectFilesTest, SavingARecoveredProjectAsksBeforeItReplacesTheProjectsFile)
{
  ScopedAutoSave autoSave;
  const std::string file = m_dir.File("Garden.jurn6");
  NewDocumentWithSquares(1);
  ASSERT_TRUE(m_workspace.SaveProjectInBackground(P(file), 0));
  m_workspace.CloseDocument();
  const std::string before = vrimtest::ReadBytes(file);
  // The recovered copy: the same project with a second square, saved into the recovery folder.
  NewDocumentWithSquares(2);
  const std::string recovered = m_workspace.GetRecoveryFolder() + "/2026_01_02_03_04_05.jurn6";
  std::filesystem::create_directories(m_workspace.GetRecoveryFolder());
  ASSERT_TRUE(m_workspace.SaveProjectInBackground(P(recovered), 0));
  m_workspace.CloseDocument();
  // Writes a companion file beside the recovered project, with ".origin" added to its name, that
  // keeps the document's name and path. Because of it the open below restores the path, where an
  // untitled open without one leaves it empty.
  ASSERT_TRUE(WriteRecoveredOrigin(CDV_Path(recovered), "Garden", file));
  ASSERT_TRUE(m_workspace.OpenProject(P(recovered), kDV_OpenUntitled));
  CDV_VrimDocument* opened = m_workspace.GetDocument();
  ASSERT_NE(opened, nullptr);
  ASSERT_EQ(opened->m_pathFile.GetPathString(), file);

  const std::string question =
      "This document was recovered after the program ended unexpectedly. Saving it replaces "
      "\"Garden.jurn6\" in " +
      m_dir.Str() +
      ", as it was last saved, with the recovered "
      "document. Replace the file?";
  m_services.m_alerts.clear();
  // Button 1 is Cancel in this question. The file must be byte for byte as before, and the
  // document must still count as changed, so that the next Save asks again.
  m_services.m_answers = {1};  // Cancel
  m_workspace.OnCommand(DV_FourCC("save"));
  ASSERT_EQ(m_services.m_alerts.size(), 1u);
  EXPECT_EQ(m_services.m_alerts[0].message, question);
  EXPECT_EQ(vrimtest::ReadBytes(file), before);
  EXPECT_TRUE(m_workspace.IsDocumentModified(opened));

  m_services.m_alerts.clear();
  m_services.m_answers = {0};  // OK
  m_workspace.OnCommand(DV_FourCC("save"));
  ASSERT_EQ(m_services.m_alerts.size(), 1u);
  EXPECT_EQ(m_services.m_alerts[0].message, question);
  EXPECT_TRUE(m_panel.requests.empty());
  EXPECT_FALSE(m_workspace.IsDocumentModified(opened));
  // Closes and reads the file from disk, which held one square at first. Two squares show that the
  // recovered document really replaced it.
  m_workspace.CloseDocument();
  ASSERT_TRUE(m_workspace.OpenProject(P(file), 0));
  EXPECT_EQ(m_workspace.GetDocument()->GetCurrentPage()->GetRoot()->GetChildCount(), 2);

  // Saved once: the next save asks nothing.
  m_services.m_alerts.clear();
  EXPECT_TRUE(m_workspace.Save());
  EXPECT_TRUE(m_services.m_alerts.empty());
  m_workspace.CloseDocument();
}

// The recovery timer keeps a copy of a document's unsaved work and drops it once the work is
// saved; a recovered project opens under the name and path it kept, unsaved, and its recovered
// file goes only once the document has a copy of its own.
TEST_F(ProjectFilesTest, RecoveryCopiesFollowUnsavedWorkAndRecoveredProjectsKeepTheirNames)
{
  ScopedAutoSave autoSave;
  CDV_VrimDocument* document = NewDocumentWithSquares(2);
  CDV_VrimAutoSave* record = GetDocumentAutoSave(document);
  ASSERT_NE(record, nullptr);
  // The changed document needs a copy from the start, but none is made until the copies are
  // updated. The test calls UpdateRecoveryCopies itself rather than wait for the timer.
  EXPECT_TRUE(record->IsOutOfDate());
  EXPECT_FALSE(record->HasCopy());
  m_workspace.UpdateRecoveryCopies();
  EXPECT_TRUE(record->HasCopy());
  const std::string index = record->GetIndexPath().GetPathString();
  ASSERT_TRUE(std::filesystem::is_regular_file(index));
  CDV_VrimDocument copy(nullptr);
  CDV_VrimAutoSave reader;
  ASSERT_TRUE(reader.ReadIndexFile(CDV_Path(index), &copy));
  EXPECT_EQ(copy.GetCurrentPage()->GetRoot()->GetChildCount(), 2);

  const std::string file = m_dir.File("design.jurn6");
  m_panel.answers.push_back(file);
  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("svas")));
  ASSERT_FALSE(m_workspace.IsDocumentModified(document));
  // With the work saved, the same call now removes the copy. The index file has to go too, or a
  // later start would offer a document that was not lost.
  m_workspace.UpdateRecoveryCopies();
  EXPECT_FALSE(record->HasCopy());
  EXPECT_FALSE(std::filesystem::exists(index));
  m_workspace.CloseDocument();

  const std::string recovered = m_workspace.GetRecoveryFolder() + "/2026_01_02_03_04_05.jurn6";
  std::filesystem::create_directories(m_workspace.GetRecoveryFolder());
  std::filesystem::copy_file(file, recovered);
  ASSERT_TRUE(WriteRecoveredOrigin(CDV_Path(recovered), "Garden", m_dir.File("Garden.jurn6")));
  ASSERT_TRUE(m_workspace.OpenProject(P(recovered), kDV_OpenUntitled));
  CDV_VrimDocument* opened = m_workspace.GetDocument();
  ASSERT_NE(opened, nullptr);
  EXPECT_STREQ(opened->m_strName.GetBuffer(), "Garden");
  EXPECT_EQ(opened->m_pathFile.GetPathString(), m_dir.File("Garden.jurn6"));
  EXPECT_TRUE(m_workspace.IsDocumentModified(opened));
  ASSERT_NE(GetDocumentAutoSave(opened), nullptr);
  // The new copy has to exist before the recovered file is deleted, so there is no moment without
  // a copy on disk. The companion file goes together with the recovered one.
  EXPECT_TRUE(GetDocumentAutoSave(opened)->HasCopy());
  EXPECT_FALSE(std::filesystem::exists(recovered));
  EXPECT_FALSE(std::filesystem::exists(recovered + ".origin"));
  m_workspace.CloseDocument();
}

// A document's first step asks for its recovery copy. After File > Import of 20,000 squares the
// copy is written by a job of its own on a worker, once the drawing is placed (the main window
// keeps being drawn meanwhile), and before the import command returns; it opens to the
// imported drawing.
TEST_F(ProjectFilesTest, TheFirstStepsRecoveryCopyOfAnImportIsWrittenByAJobBeforeTheImportEnds)
{
  ScopedAutoSave autoSave;
  struct Copy
  {
    bool offMain = false, inJob = false;
    int64_t placed = -1;
  };
  // The saver below is a lambda without captures, so it reaches the list and the main thread's id
  // through statics. They are set anew on each run of the test.
  static std::vector<Copy>* copies = nullptr;
  std::vector<Copy> written;
  copies = &written;
  static std::thread::id mainThread;
  mainThread = std::this_thread::get_id();
  // Replaces the saver that ScopedAutoSave installed, so it has to come after it. It notes the
  // circumstances and then calls WriteAutoSaveIndex, so a real copy is still written.
  SetUndoRecoverySaver([](CDV_VrimDocument* document, int flags) {
    CDV_VrimObject* root = document->GetCurrentPage()->GetRoot();
    copies->push_back({std::this_thread::get_id() != mainThread, IsWorkspaceJobRunning(),
                       root->GetChildCount() == 1 ? root->GetChild(0)->GetChildCount() : -1});
    WriteAutoSaveIndex(document, flags);
  });
  CDV_VrimDocument* document = NewDocumentWithSquares(0);
  constexpr int kSquares = 20000;
  vrimtest::ScopedObjectImporter svg("svg", [](const CDV_Path&, int64_t, int64_t, int64_t&) -> CDV_VrimObject* {
    auto* folder = new CDV_VrimObjectGroupFolder();
    // Lays the squares out in rows of 140 with a pitch of 0.16, wider than their size of 0.1, so
    // they do not touch. The last one, i = 19999, is in column 119 of row 142, at x = 19.04 and y
    // = 22.72.
    for (int i = 0; i < kSquares; ++i)
      folder->AddChild(Square(0.16 * (i % 140), 0.16 * (i / 140), 0.1));
    folder->RecomputeBoundsFromChildren();
    return folder;
  });
  ASSERT_TRUE(m_workspace.StartImportJob(P(m_dir.File("squares.svg")), "*.svg", 0));
  ASSERT_EQ(document->m_pUndoManager->GetCount(), 1);
  // One undo step and one copy for the whole import. These are checked right after the command
  // returns, with no waiting, so a copy finished later would fail here.
  ASSERT_EQ(written.size(), 1u);
  EXPECT_TRUE(written[0].offMain);
  EXPECT_TRUE(written[0].inJob);
  EXPECT_EQ(written[0].placed, kSquares);
  EXPECT_FALSE(IsWorkspaceJobRunning());

  CDV_VrimAutoSave* record = GetDocumentAutoSave(document);
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->HasCopy());
  EXPECT_FALSE(record->IsOutOfDate());
  CDV_VrimDocument copy(nullptr);
  CDV_VrimAutoSave reader;
  ASSERT_TRUE(reader.ReadIndexFile(record->GetIndexPath(), &copy));
  CDV_VrimObject* root = copy.GetCurrentPage()->GetRoot();
  ASSERT_EQ(root->GetChildCount(), 1);
  CDV_VrimObject* placed = document->GetCurrentPage()->GetRoot()->GetChild(0);
  CDV_VrimObject* recovered = root->GetChild(0);
  ASSERT_EQ(recovered->GetChildCount(), kSquares);
  // Samples the first, the middle and the last square, 0, 10000 and 19999, rather than comparing
  // 20,000 of them.
  for (int64_t i : {int64_t{0}, int64_t{kSquares / 2}, int64_t{kSquares - 1}})
  {
    const CDV_Box2d want = placed->GetChild(i)->GetBounds();
    const CDV_Box2d got = recovered->GetChild(i)->GetBounds();
    EXPECT_NEAR(got.minX, want.minX, 1e-6) << i;
    EXPECT_NEAR(got.maxY, want.maxY, 1e-6) << i;
  }
  // The list it points to is a local variable of this test, so the static pointer is dropped
  // before the list goes.
  copies = nullptr;
}

// A recovered project opens under the name its document had: the one the user gave it also when
// it was never saved, and then Save As proposes it; a document that was only ever untitled takes
// an untitled name of this run.
TEST_F(ProjectFilesTest, ARecoveredProjectTakesBackTheNameItsDocumentHad)
{
  NewDocumentWithSquares(1);
  const std::string saved = m_dir.File("copy.jurn6");
  ASSERT_TRUE(m_workspace.SaveProjectInBackground(P(saved), 0));
  m_workspace.CloseDocument();
  std::filesystem::create_directories(m_workspace.GetRecoveryFolder());
  // The last three rows must end alike: a kept name of the untitled kind, an empty kept name and a
  // missing companion file each lead to "Untitled-1". "Untitled-3" is thus not taken over but
  // numbered anew.
  const struct
  {
    bool origin;  // a file beside the project keeps the document's name and path
    std::string name, path;
    std::string openedName, openedPath, proposed;
  } cases[] = {
      {true, "Garden", m_dir.File("Garden.jurn6"), "Garden", m_dir.File("Garden.jurn6"), "Garden.jurn6"},
      {true, "RecoveryTest", "", "RecoveryTest", "", "RecoveryTest.jurn6"},
      {true, "Untitled-3", "", "Untitled-1", "", "Untitled-1.jurn6"},
      {true, "", "", "Untitled-1", "", "Untitled-1.jurn6"},
      {false, "", "", "Untitled-1", "", "Untitled-1.jurn6"},
  };
  int n = 0;
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name + " " + c.path);
    // The counter makes a new file name per case, from ..._00 to ..._04, so copy_file does not
    // meet a file that is already there.
    const std::string recovered =
        m_workspace.GetRecoveryFolder() + "/2026_01_02_03_04_0" + std::to_string(n++) + ".jurn6";
    std::filesystem::copy_file(saved, recovered);
    if (c.origin)
      ASSERT_TRUE(WriteRecoveredOrigin(P(recovered), c.name, c.path));
    ASSERT_TRUE(m_workspace.OpenProject(P(recovered), kDV_OpenUntitled));
    CDV_VrimDocument* opened = m_workspace.GetDocument();
    ASSERT_NE(opened, nullptr);
    EXPECT_STREQ(opened->m_strName.GetBuffer(), c.openedName.c_str());
    EXPECT_EQ(opened->m_pathFile.GetPathString(), c.openedPath);
    EXPECT_EQ(std::string(m_workspace.GetWindowTitle().GetBuffer()), "Vrim - " + c.openedName);
    // Save As, cancelled: the name it proposes.
    const size_t asked = m_panel.requests.size();
    EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("svas")));
    ASSERT_EQ(m_panel.requests.size(), asked + 1);
    EXPECT_EQ(m_panel.requests.back().m_strName, c.proposed);
    // Opening as untitled marked the document changed. Clearing that and closing it also frees the
    // name "Untitled-1" for the next case.
    m_workspace.SetDocumentModified(opened, false);
    m_workspace.CloseDocument();
  }
}

TEST_F(ProjectFilesTest, RevertAsksAndReadsTheFileAgain)
{
  CDV_VrimDocument* document = NewDocumentWithSquares(2);
  const std::string file = m_dir.File("r.jurn6");
  m_panel.answers.push_back(file);
  m_workspace.SaveAs();
  // The third square exists in memory alone; the file holds 2. The counts 3 and 2 below therefore
  // tell whether the file was read again.
  document->GetCurrentPage()->GetRoot()->AddChild(Square(100, 100, 5));
  m_workspace.SetDocumentModified(document, true);
  m_services.m_answers = {0};  // No: keep the changes
  m_workspace.OnCommand(DV_FourCC("rvrt"));
  EXPECT_EQ(m_workspace.GetDocument()->GetCurrentPage()->GetRoot()->GetChildCount(), 3);
  m_services.m_answers = {1};  // Yes
  m_workspace.OnCommand(DV_FourCC("rvrt"));
  ASSERT_EQ(DocumentCount(), 1);
  // The document is fetched from the workspace again, since the pointer from before the revert
  // need not be the one that is open now.
  EXPECT_EQ(m_workspace.GetDocument()->GetCurrentPage()->GetRoot()->GetChildCount(), 2);
  EXPECT_FALSE(m_workspace.IsDocumentModified(m_workspace.GetDocument()));
  EXPECT_EQ(m_services.m_alerts.size(), 2u);
}

TEST_F(ProjectFilesTest, MissingAndUnreadableFilesAreReportedAndLeaveNoDocument)
{
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("bad.jurn6"), "not a project"));
  // Two different failures with two different messages: a path without a file, and a file whose
  // content is not a project. Neither may leave a half-made document in the list.
  EXPECT_FALSE(m_workspace.OpenProjectPath(P(m_dir.File("gone.jurn6")), 0));
  EXPECT_FALSE(m_workspace.OpenProjectPath(P(m_dir.File("bad.jurn6")), 0));
  ASSERT_EQ(m_services.m_alerts.size(), 2u);
  EXPECT_EQ(m_services.m_alerts[0].message, "The file \"gone.jurn6\" does not exist.");
  EXPECT_EQ(m_services.m_alerts[1].message,
            "The file \"bad.jurn6\" could not be opened: it is not a project file (its content is not XML text).");
  EXPECT_EQ(DocumentCount(), 0);
}

TEST_F(ProjectFilesTest, ResetGivesAnEmptyUntitledDocument)
{
  CDV_VrimDocument* document = NewDocumentWithSquares(2);
  m_panel.answers.push_back(m_dir.File("kept.jurn6"));
  m_workspace.SaveAs();
  // A second page, so the reset has to remove pages as well as objects to get back to a single
  // empty one.
  document->AddPage(new CDV_VrimPage(document));
  EXPECT_TRUE(m_workspace.ResetToNewDocument());
  // The old pointer is still used: the reset empties the same document object and does not swap in
  // a new one. The saved file on disk is left alone.
  ASSERT_EQ(document->GetPageCount(), 1);
  EXPECT_EQ(document->GetCurrentPage()->GetRoot()->GetChildCount(), 0);
  EXPECT_TRUE(document->m_pathFile.IsEmpty());
  EXPECT_EQ(std::string(m_workspace.GetWindowTitle().GetBuffer()), "Vrim - Untitled");
  EXPECT_FALSE(m_workspace.IsDocumentModified(document));
  EXPECT_TRUE(std::filesystem::is_regular_file(m_dir.File("kept.jurn6")));
}

TEST_F(ProjectFilesTest, TheNewProjectWindowsDocumentGetsItsPageAndTitle)
{
  // Made as the new-project window would hand it over: attached to the workspace's list, named,
  // but without a page. TakeNewProject has to add the page and make the document current.
  auto* document = new CDV_VrimDocument(m_workspace.GetDataList());
  document->SetName("Poster");
  m_workspace.TakeNewProject(document);
  EXPECT_EQ(m_workspace.GetDocument(), document);
  EXPECT_EQ(document->GetPageCount(), 1);
  EXPECT_EQ(std::string(m_workspace.GetWindowTitle().GetBuffer()), "Vrim - Poster");
}

TEST_F(ProjectFilesTest, MatSizeChangesKeepTheMaterial)
{
  CDV_VrimDocument* document = NewDocumentWithSquares(0);
  ASSERT_TRUE(document->SetMatSizeRaw(12000, 12000));
  ASSERT_TRUE(document->SetMaterialSizeRaw(8500, 11000));
  // Sizes go in as 24.0 by 12.0 and are stored in thousandths, hence 24000 by 12000. The material
  // must keep its 8500 by 11000 and not be scaled along with the mat.
  m_workspace.SetMatSize(24.0, 12.0);
  int64_t w = 0, h = 0;
  document->GetMatSizeRaw(&w, &h);
  EXPECT_EQ(w, 24000);
  EXPECT_EQ(h, 12000);
  document->GetMaterialSizeRaw(&w, &h);
  EXPECT_EQ(w, 8500);
  EXPECT_EQ(h, 11000);
  // Closing remembers the mat for the next new document.
  m_workspace.CloseDocument();
  // The setting holds hundredths: 24.0 is kept as 2400 and has to come back as 24000 raw in the
  // next new document.
  EXPECT_EQ(ApplicationSettings().GetInt("last_mat_xu"), 2400);
  m_workspace.NewDocument();
  m_workspace.GetDocument()->GetMatSizeRaw(&w, &h);
  EXPECT_EQ(w, 24000);
  EXPECT_EQ(h, 12000);
}

TEST_F(ProjectFilesTest, MissingResourcesAreAskedForUntilTheUserStops)
{
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("found.png"), "png"));
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("found.csv"), "a,b"));
  CDV_VrimJurnContext context;
  context.AddMissingImage("pic.png", nullptr);
  context.AddMissingImage("second.png", nullptr);
  context.AddFontName("Gone Sans");
  context.AddFontName("Here Sans");
  context.AddMissingCsvFile("data.csv", nullptr);
  std::vector<std::string> asked;
  SDV_WorkspaceShellHooks hooks;
  // "Here Sans" is reported as present, so it must not be asked about. "Other Sans" counts as
  // present too, because it is the replacement chosen for "Gone Sans".
  hooks.hasFont = [](const std::string& font) { return font == "Here Sans" || font == "Other Sans"; };
  hooks.askMissingResource = [&](CDV_VrimWorkspaceUI&, int kind, const std::string& name, std::string& chosen) -> int64_t {
    asked.push_back(std::to_string(kind) + " " + name);
    // The refusal covers the remaining images and nothing else: the font and the CSV file are
    // still asked for afterwards.
    if (name == "second.png")
      return 0x4E6F2121;  // stop asking for images
    chosen = name == "pic.png" ? m_dir.File("found.png") : name == "data.csv" ? m_dir.File("found.csv") : "Other Sans";
    return 0x6F6B2020;
  };
  SetWorkspaceShellHooks(hooks);
  // The 3 resolved are pic.png, the font "Gone Sans" and data.csv. The refused second.png is not
  // counted and keeps an empty new location.
  EXPECT_EQ(m_workspace.ResolveMissingResources(context), 3);
  // The hooks capture this test's locals by reference and TearDown does not remove them, so they
  // are cleared here.
  SetWorkspaceShellHooks({});
  EXPECT_EQ(asked, (std::vector<std::string>{"0 pic.png", "0 second.png", "1 Gone Sans", "2 data.csv"}));
  EXPECT_EQ(context.m_mapMissingImages["pic.png"].newLocation.GetPathString(), m_dir.File("found.png"));
  EXPECT_TRUE(context.m_mapMissingImages["second.png"].newLocation.IsEmpty());
  EXPECT_EQ(context.m_mapMissingCsvFiles["data.csv"].newLocation.GetPathString(), m_dir.File("found.csv"));
}

TEST_F(ProjectFilesTest, AnImportedDesignIsPlacedSelectedAndUndoneInOneStep)
{
  CDV_VrimDocument* document = NewDocumentWithSquares(1);
  vrimtest::ScopedObjectImporter svg("svg", [&](const CDV_Path&, int64_t, int64_t, int64_t&) -> CDV_VrimObject* {
    auto* group = new CDV_VrimObjectGroup();
    group->AddChild(Square(30, 30, 5));
    return group;
  });
  CDV_VrimPage* page = m_workspace.GetCurrentPage();
  const int64_t steps = document->m_pUndoManager->GetCount();
  ASSERT_TRUE(m_workspace.ImportWithFilter(P(m_dir.File("in.svg")), "*.svg"));
  EXPECT_EQ(page->GetRoot()->GetChildCount(), 2);
  // One selected object, the imported group itself and not the square inside it. The count of undo
  // steps is compared with the one taken before the import.
  EXPECT_EQ(page->GetSelection()->GetCount(), 1);
  EXPECT_EQ(document->m_pUndoManager->GetCount(), steps + 1);
  ASSERT_TRUE(document->m_pUndoManager->CanUndo());
  m_workspace.OnUndo();
  EXPECT_EQ(page->GetRoot()->GetChildCount(), 1);
}

// Runs `task` on the main thread from a job's worker and waits until it has run there: the
// worker stays at that point meanwhile, with its window up and the main queue served.
void RunOnMainFromWorker(const std::function<void()>& task)
{
  // The promise lives on the worker's stack and the posted lambda refers to it; waiting below
  // keeps both alive until the task is done. Called on the main thread this would wait forever, as
  // that thread has to serve the queue.
  std::promise<void> served;
  GetMainQueue().PostAsync([&] {
    task();
    // Set after the task, so once the wait ends the worker can read what the task wrote.
    served.set_value();
  });
  served.get_future().wait();
}

TEST_F(ProjectFilesTest, ASecondJobWhileAnImportRunsIsRefusedAndTheImportKeepsItsOwnRecord)
{
  NewDocumentWithSquares(1);
  SetWorkspaceJobWindowDelay(0);
  const std::string during = m_dir.File("during.jurn6");
  // These start as true, the opposite of what is expected, so a hook that was not called cannot
  // pass for a refusal.
  bool saved = true, imageRead = true, imported = true;
  int64_t runningKind = 0;
  SetWorkspaceJobWorkerHook([&](int64_t kind) {
    // The hook is called for other kinds of job too. This check lets the save at the end of the
    // test run through without posting the three attempts again.
    if (kind != kDV_JobImportFile)
      return;
    RunOnMainFromWorker([&] {
      runningKind = m_workspace.GetRunningJob() ? m_workspace.GetRunningJob()->m_nTaskKind : 0;
      saved = m_workspace.SaveProjectInBackground(P(during), 0);
      imageRead = m_workspace.StartImageJob(P(m_dir.File("picture.png")));
      imported = m_workspace.StartImportJob(P(m_dir.File("other.svg")), "*.svg", 0);
    });
  });
  std::vector<std::string> read;
  vrimtest::ScopedObjectImporter svg("svg", [&](const CDV_Path& path, int64_t, int64_t, int64_t&) -> CDV_VrimObject* {
    read.push_back(path.GetFileName());
    auto* group = new CDV_VrimObjectGroup();
    group->AddChild(Square(30, 30, 5));
    return group;
  });
  ASSERT_TRUE(m_workspace.StartImportJob(P(m_dir.File("in.svg")), "*.svg", 0));
  EXPECT_EQ(runningKind, kDV_JobImportFile);
  EXPECT_FALSE(saved);
  EXPECT_FALSE(imageRead);
  EXPECT_FALSE(imported);
  EXPECT_FALSE(std::filesystem::exists(during));
  // The import read its own file, once, and placed what it read.
  EXPECT_EQ(read, (std::vector<std::string>{"in.svg"}));
  EXPECT_EQ(m_workspace.GetCurrentPage()->GetRoot()->GetChildCount(), 2);
  EXPECT_EQ(m_workspace.GetRunningJob(), nullptr);
  // Refused jobs are not counted, so the import is the one job run. The three refusals show up as
  // three alerts instead, one per attempt.
  EXPECT_EQ(m_workspace.GetJobsRun(), 1);
  ASSERT_EQ(m_services.m_alerts.size(), 3u);
  for (const CDV_AlertRequest& alert : m_services.m_alerts)
    EXPECT_EQ(alert.message, "Another task is still running. Please try again when it has finished.");
  // Once it has ended the next job runs.
  EXPECT_TRUE(m_workspace.SaveProjectInBackground(P(during), 0));
  EXPECT_TRUE(std::filesystem::exists(during));
}

TEST_F(ProjectFilesTest, NoCommandRunsDuringASaveAndTheFileHoldsTheDocumentAsTheSaveFoundIt)
{
  CDV_VrimDocument* document = NewDocumentWithSquares(2);
  CDV_VrimPage* page = document->GetCurrentPage();
  // Both squares are selected, so the cut command has something to remove; with an empty selection
  // an unchanged count would prove nothing.
  for (int64_t i = 0; i < page->GetRoot()->GetChildCount(); ++i)
    page->GetSelection()->AddObject(page->GetRoot()->GetChild(i), false, false);
  SetWorkspaceJobWindowDelay(0);
  bool cutRan = true;
  int64_t objectsDuring = -1;
  bool unsavedDuring = false;
  SetWorkspaceJobWorkerHook([&](int64_t kind) {
    if (kind != kDV_JobSaveProject)
      return;
    RunOnMainFromWorker([&] {
      // Sent on the main thread while the save's worker waits, which is how a menu command would
      // arrive. It must return false and leave the 2 squares in place.
      cutRan = m_workspace.OnCommand(DV_FourCC("cut "));
      objectsDuring = page->GetRoot()->GetChildCount();
      unsavedDuring = m_workspace.IsDocumentModified(document);
    });
  });
  const std::string file = m_dir.File("two.jurn6");
  ASSERT_TRUE(m_workspace.SaveProjectInBackground(P(file), 0));
  EXPECT_FALSE(cutRan);
  EXPECT_EQ(objectsDuring, 2);
  EXPECT_TRUE(unsavedDuring);  // saved only once the file is written
  EXPECT_FALSE(m_workspace.IsDocumentModified(document));
  CDV_VrimDocument check(nullptr);
  CDV_VrimJurnReader reader;
  ASSERT_TRUE(reader.Read(P(file), &check, 0));
  EXPECT_EQ(check.GetCurrentPage()->GetRoot()->GetChildCount(), 2);
  // Without a job the same command cuts the two squares.
  SetWorkspaceJobWorkerHook({});
  // The same command now succeeds with the same selection, which shows that the running save was
  // the reason for the refusal.
  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("cut ")));
  EXPECT_EQ(page->GetRoot()->GetChildCount(), 0);
}

}  // namespace

}  // namespace project_files_test
