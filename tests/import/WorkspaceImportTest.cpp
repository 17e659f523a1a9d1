// The workspace's import of a plotter file by its extension, through the importer registry as
// the start-up installs it: the importer runs on the background job and the group is placed; a
// file that yields nothing gives the failure message.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_PrefsManager.h"
#include "import/CDV_VrimImportDialog.h"
#include "import/CDV_VrimImporters.h"
#include "import/CDV_VrimObjectImporter.h"
#include "import/CDV_VrimObjectImporterPlt.h"
#include "support/ScopedObjectImporter.h"
#include "support/TestSupport.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "ui/CDV_FileDialogPanels.h"
#include "workspace/CDV_VrimWorkspaceImport.h"
#include "workspace/CDV_VrimWorkspaceJob.h"

namespace workspace_import_test {

namespace {

// Keeps each alert request in order instead of showing a window, so a test can check both how many
// messages an import raised and their exact text. Answers 0 to each of them.
class CountingServices : public CDV_HeadlessDesktopServices
{
public:
  std::vector<CDV_AlertRequest> m_alerts;
  int MessageBox(const CDV_AlertRequest& request) override
  {
    m_alerts.push_back(request);
    return 0;
  }
};

// An open panel that records its request and answers one path (empty: cancelled).
class AnsweringPanel : public CDV_FilePanel
{
public:
  // The request list belongs to the test and is held by bare pointer, so it has to outlive the
  // panel.
  AnsweringPanel(std::string answer, std::vector<CDV_FilePanelRequest>* requests)
      : m_answer(std::move(answer)), m_pRequests(requests)
  {
  }
  bool Run(const CDV_FilePanelRequest& request, CDV_FilePanelAnswer& answer) override
  {
    m_pRequests->push_back(request);
    // An empty answer stands for a cancelled panel: no path is added and Run returns false, yet
    // the request has already been recorded.
    answer.m_bConfirmed = !m_answer.empty();
    if (answer.m_bConfirmed)
      answer.m_vPaths.push_back(m_answer);
    return answer.m_bConfirmed;
  }

private:
  std::string m_answer;
  std::vector<CDV_FilePanelRequest>* m_pRequests;
};

// Gives each test a workspace with the start-up importers installed, while preferences, desktop
// services, job window delay and import hook are global state that SetUp and TearDown must set and
// put back.
class WorkspaceImportTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Reset here and again in TearDown, so that neither earlier tests nor this one pass
    // preferences on.
    CDV_PrefsManager::ResetAllForTesting();
    SetDesktopServices(&m_services);
    // A delay far above the 300 that TearDown sets, meant to keep the job window out of these
    // short imports.
    SetWorkspaceJobWindowDelay(60000);
    InstallVrimImporters();
  }
  void TearDown() override
  {
    // The hook is cleared here and not at the end of the test that sets it, because a failed
    // ASSERT leaves a test early while TearDown still runs.
    GetWorkspaceImportHooks().chooseImportFile = nullptr;
    SetWorkspaceJobWindowDelay(300);
    // The global pointer has to be dropped before m_services, a member of the fixture, is
    // destroyed.
    SetDesktopServices(nullptr);
    CDV_PrefsManager::ResetAllForTesting();
  }

  // The order of these members matters. The environment overrides read m_home in their
  // initialisers, so it comes first, and m_workspace comes last so that it is constructed with the
  // overrides already in force. Destruction runs backwards: the workspace goes before the
  // services, and the folders go after what uses them, with m_home outliving the overrides that
  // name it.
  vrimtest::TempDir m_home;
  vrimtest::ScopedEnv m_homeEnv{"HOME", m_home.Str()};
  vrimtest::ScopedEnv m_config{"XDG_CONFIG_HOME", m_home.File("config")};
  vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_home.File("cache")};
  vrimtest::TempDir m_dir;
  CountingServices m_services;
  CDV_VrimWorkspaceDialog5 m_workspace;
};

// Covers both outcomes on one page, so the second import also shows that a failure leaves the
// group placed before it alone.
TEST_F(WorkspaceImportTest, PlotterFileIsPlacedAndAnEmptyOneGivesTheMessage)
{
  m_workspace.NewDocument();
  CDV_VrimPage* page = m_workspace.GetCurrentPage();
  ASSERT_NE(page, nullptr);
  // The upper-case extension checks that the importer is found whatever the case of the letters.
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("corner.PLT"), "IN;PU0,0;PD1016,0;PD1016,1016;PU;"));
  ASSERT_TRUE(m_workspace.ImportByExtension(CDV_Path(m_dir.File("corner.PLT"))));
  // The group is already on the page when the call returns, so the test needs no waiting.
  ASSERT_EQ(page->GetRoot()->GetChildCount(), 1);
  CDV_VrimObject* placed = page->GetRoot()->GetChild(0);
  EXPECT_STREQ(placed->m_strName.GetBuffer(), "corner.PLT");
  EXPECT_TRUE(m_services.m_alerts.empty());

  // Selects a pen but draws nothing, so the importer has no group to give.
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("empty.plt"), "IN;SP1;"));
  // The result is true here as well: it does not tell that something was placed. The failure shows
  // only in the alert and in the unchanged child count.
  ASSERT_TRUE(m_workspace.ImportByExtension(CDV_Path(m_dir.File("empty.plt"))));
  EXPECT_EQ(page->GetRoot()->GetChildCount(), 1);
  ASSERT_EQ(m_services.m_alerts.size(), 1u);
  EXPECT_EQ(m_services.m_alerts[0].message,
            "The file \"empty.plt\" could not be imported: the PLT importer cannot read its content.");
}

// Wraps the real PLT importer to watch the call from inside: its thread, its flags and the
// position it leaves the group at.
TEST_F(WorkspaceImportTest, PlotterFilesImportAtOnceOnTheCallingThreadAtThePlacementPoint)
{
  m_workspace.NewDocument();
  CDV_VrimPage* page = m_workspace.GetCurrentPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("line.plt"), "IN;PU0,0;PD1016,0;"));
  std::vector<std::thread::id> threads;
  std::vector<int64_t> flagsSeen;
  // Takes the place of the installed "plt" importer while this object lives. The lambda writes to
  // the two vectors by reference, so they are declared before it.
  vrimtest::ScopedObjectImporter plt("plt", [&](const CDV_Path& path, int64_t flags, int64_t, int64_t& error) {
    threads.push_back(std::this_thread::get_id());
    flagsSeen.push_back(flags);
    CDV_VrimObjectImporterPlt importer;
    CDV_VrimObject* group = importer.ImportFile(path, static_cast<uint64_t>(flags));
    // The error is passed on through the reference, since the local importer that holds it ends
    // with this call.
    error = importer.m_nError;
    // Moves the group away from the origin, so that a workspace that kept the importer's position
    // would fail the bounds checks below.
    if (group)
      group->SetPosition(2.0, 3.0);
    return group;
  });
  ASSERT_TRUE(m_workspace.ImportByExtension(CDV_Path(m_dir.File("line.plt"))));
  ASSERT_EQ(threads.size(), 1u);
  EXPECT_EQ(threads[0], std::this_thread::get_id());
  EXPECT_EQ(flagsSeen, (std::vector<int64_t>{0}));
  ASSERT_EQ(page->GetRoot()->GetChildCount(), 1);
  // Placed where every import goes (without a mat view, the mat's corner), not where the
  // plotter's coordinates put it (2, 3).
  double x = 0, y = 0;
  if (CDV_VrimControlMatUI* view = m_workspace.GetMatView())
    view->GetPlacementPoint(x, y);
  // Bounds are in document units, 96 to the inch, while the placement point is in inches, hence
  // the divisions.
  const CDV_Box2d bounds = page->GetRoot()->GetChild(0)->GetBounds();
  EXPECT_NEAR(bounds.minX / 96.0, x, 1e-9);
  EXPECT_NEAR(bounds.minY / 96.0, y, 1e-9);
  // The stroke of 1016 plotter units is one inch long, so its width is 96 units and 96 / 96 = 1.0.
  // Placing the group must not scale it.
  EXPECT_NEAR((bounds.maxX - bounds.minX) / 96.0, 1.0, 1e-9);
  EXPECT_TRUE(m_services.m_alerts.empty());
}

// An importer that gives nothing tells why: the workspace shows the message of its error, and
// the general failure for any other code.
TEST_F(WorkspaceImportTest, AnImportThatGivesNothingShowsTheImportersReason)
{
  m_workspace.NewDocument();
  CDV_VrimPage* page = m_workspace.GetCurrentPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("a.pdf"), "%PDF-1.4\n"));
  const struct
  {
    int64_t error;
    const char* message;
  } cases[] = {
      {kDV_ImportErrorNothingToImport, "The file \"a.pdf\" could not be imported: it holds nothing that can be imported."},
      {kDV_ImportErrorNeedsPassword, "The file \"a.pdf\" could not be imported: it is protected by a password."},
      {7, "The file \"a.pdf\" could not be imported: the PDF importer cannot read its content."},
  };
  for (const auto& c : cases)
  {
    // This importer ignores the file and sets just the error code, so the bytes in a.pdf have no
    // part in the message. It is registered anew for each case and ends with the loop body.
    vrimtest::ScopedObjectImporter pdf("pdf",
                                       [&c](const CDV_Path&, int64_t, int64_t, int64_t& error) -> CDV_VrimObject* {
                                         error = c.error;
                                         return nullptr;
                                       });
    // Emptied for each case, otherwise the count of one below would hold for the first case alone.
    m_services.m_alerts.clear();
    ASSERT_TRUE(m_workspace.ImportByExtension(CDV_Path(m_dir.File("a.pdf"))));
    EXPECT_EQ(page->GetRoot()->GetChildCount(), 0);
    ASSERT_EQ(m_services.m_alerts.size(), 1u);
    EXPECT_EQ(m_services.m_alerts[0].message, c.message);
  }
}

// Sets a file that is readable but has no objects against files of kinds that cannot be imported
// at all.
TEST_F(WorkspaceImportTest, StudioDocumentsImportAndUnreadableFormatsSaySo)
{
  m_workspace.NewDocument();
  CDV_VrimPage* page = m_workspace.GetCurrentPage();
  ASSERT_NE(page, nullptr);
  // A Studio document without objects: an empty group, placed.
  std::string studio = "silhouette04;";
  studio += std::string(5, '\0');
  // The length 5 is given because the literal holds zero bytes; without it the string would end at
  // the first of them, after two bytes. The whole file is 13 + 5 + 4 * 5 + 5 = 43 bytes.
  for (int i = 0; i < 4; ++i)
    studio += std::string("\x01\x04\0\0\0", 5);
  studio += std::string(5, '\0');
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("card.studio"), studio));
  ASSERT_TRUE(m_workspace.ImportByExtension(CDV_Path(m_dir.File("card.studio"))));
  // An empty group counts as a success, unlike the null result of an importer that found nothing.
  EXPECT_TRUE(m_services.m_alerts.empty());
  ASSERT_EQ(page->GetRoot()->GetChildCount(), 1);
  // The name comes without the extension here, while a plotter file keeps it ("corner.PLT").
  EXPECT_STREQ(page->GetRoot()->GetChild(0)->m_strName.GetBuffer(), "card");
  // A project of the other program and an art file: the failure message.
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("p.pfx"), "PK"));
  ASSERT_TRUE(m_workspace.ImportByExtension(CDV_Path(m_dir.File("p.pfx"))));
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("a.ART"), "x"));
  ASSERT_TRUE(m_workspace.ImportByExtension(CDV_Path(m_dir.File("a.ART"))));
  // The list was not cleared in between, so it holds both messages in the order of the imports.
  // They quote the file name as written but give the kind in capitals: "p.pfx" becomes PFX.
  ASSERT_EQ(m_services.m_alerts.size(), 2u);
  EXPECT_EQ(m_services.m_alerts[0].message, "The file \"p.pfx\" could not be imported: files of the kind PFX cannot be imported.");
  EXPECT_EQ(m_services.m_alerts[1].message, "The file \"a.ART\" could not be imported: files of the kind ART cannot be imported.");
}

// Runs the command twice through RunImportWindow, first cancelled and then confirmed, with a panel
// that answers at once.
TEST_F(WorkspaceImportTest, TheImportCommandOffersTheFormatsAndImportsTheChoice)
{
  m_workspace.NewDocument();
  CDV_VrimPage* page = m_workspace.GetCurrentPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("cut.plt"), "PU0,0;PD1016,0;"));
  GetWorkspaceImportHooks().chooseImportFile = RunImportWindow;
  std::vector<CDV_FilePanelRequest> requests;
  std::string answer;
  // The factory captures answer by reference and builds a new panel per run, so assigning answer
  // between the two commands changes what the next panel returns.
  CDV_FilePanelFactory old =
      SetFilePanelFactory([&] { return std::make_unique<AnsweringPanel>(answer, &requests); });

  m_workspace.OnImport();  // cancelled
  EXPECT_EQ(page->GetRoot()->GetChildCount(), 0);
  answer = m_dir.File("cut.plt");
  m_workspace.OnImport();
  // Put back before the ASSERT below, which could leave the test early with a factory that refers
  // to dead locals.
  SetFilePanelFactory(old);

  EXPECT_EQ(page->GetRoot()->GetChildCount(), 1);
  ASSERT_EQ(requests.size(), 2u);
  const CDV_FilePanelRequest& request = requests[1];
  EXPECT_EQ(request.m_Kind, CDV_FilePanelKind::Open);
  EXPECT_TRUE(request.m_bHasTitle);
  EXPECT_EQ(request.m_strTitle, "Import");
  // These counts and the index 15 further down follow the list of readable formats, so adding a
  // format or an extension means changing them too.
  ASSERT_EQ(request.m_vFormats.size(), 22u);
  EXPECT_EQ(request.m_vFormats[0].m_strDescription, "All Readable Files");
  EXPECT_EQ(request.m_vFormats[0].m_vExtensions.size(), 30u);
  // Plot files by every name the drawing programs give them (Inkscape writes ".hpgl").
  EXPECT_EQ(request.m_vFormats[15].m_strDescription, "HP-GL plot file (*.plt, *.hpgl, *.hpg)");
  EXPECT_EQ(request.m_vFormats[15].m_vExtensions, (std::vector<std::string>{"plt", "hpgl", "hpg"}));
}

}  // namespace

}  // namespace workspace_import_test
