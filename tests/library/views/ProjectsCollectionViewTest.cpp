// The projects view over the real projects collection and its index: the tree of "My Projects",
// a picked folder's projects, favourites stored in the collection's favourites database, and an
// imported project registered in the index without replacing a file of the same name.
#include "LibraryViewsTestSupport.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "ui/CDVNS_VrimMyLibraryTreeHooks.h"
#include "library/CDV_VrimMyLibraryCollectionViewManager.h"
#include "library/CDV_VrimMyLibraryManager_Projects.h"
#include "library/CDV_VrimMyLibraryView_Projects.h"
#include "library/LibraryDataFixture.h"
#include "ui/native/CDVNS_ControlSegmentedView.h"
#include "ui/native/CDVNS_Native.h"

#include <QtWidgets/QToolButton>

namespace libviews {
namespace {

// Runs the projects view on the real collection classes, with project files in a test library and
// an index kept in database files. The fixture opens the databases, writes the projects, loads the
// manager, wraps it in the adapter the view expects and creates the view last. The tests then read
// results from the rows, from the folder entries and straight from the databases, so something
// held only in memory would not pass. The short project text here fills the valid files, and its
// length later serves to recognise one that was not overwritten.
constexpr const char* kProject = "<?xml version=\"1.0\"?><project><project_notes title=\"T\"/></project>";

class ProjectsCollectionTest : public librarytest::LibraryDataTest
{
protected:
  void SetUp() override
  {
    // The order matters: the view classes and layouts have to be known before CreateChildFromNib,
    // the databases open before the manager gets the set, and the project files written before
    // Load looks for them.
    LibraryDataTest::SetUp();
    SetDesktopServices(&m_Alerts);
    RegisterMyLibraryViewClasses();
    RegisterLibraryThumbViews();
    ASSERT_TRUE(DeclareMyLibraryViewLayouts());
    m_pSet = CreateDatabaseSet(nullptr);
    ASSERT_TRUE(OpenAll(m_pSet));
    Touch("My Projects/Cards/birthday.jurn5", kProject);
    Touch("My Projects/Cards/wedding.jurn6", kProject);
    Touch("My Projects/top.jurn5", kProject);
    m_pProjects = std::make_unique<CDV_VrimMyLibraryManager_Projects>(m_pSet);
    ASSERT_TRUE(m_pProjects->Load());
    // View, adapter and manager are linked by raw pointers, each to the one made before it, so all
    // three must stay alive together.
    m_pAdapter = std::make_unique<CDV_VrimMyLibraryCollectionViewManager>(m_pProjects.get());
    m_pView = std::make_unique<CDV_VrimMyLibraryView_Projects>(nullptr, nullptr, "Projects");
    m_pView->SetManager(m_pAdapter.get());
    const DV_RECT rect{0, 0, 700, 478};
    ASSERT_TRUE(m_pView->CreateChildFromNib(GetAppInstance(), kVrimProjectsViewLayout, DV_FourCC("vVew"), &rect,
                                            nullptr, kVrimProjectsViewDialogId, false));
  }
  void TearDown() override
  {
    // Taken down in the reverse order of SetUp, so nothing outlives what it points to. The flush
    // then handles events still pending, and the alert service is withdrawn only after that, while
    // m_Alerts still exists.
    m_pView.reset();
    m_pAdapter.reset();
    m_pProjects.reset();
    uitest::Flush();
    SetDesktopServices(nullptr);
    LibraryDataTest::TearDown();
  }
  CDV_VrimControlMyLibraryTree* Tree() { return m_pView->m_TreePane.GetTreeControl(); }
  // A null parent gives the top rows. Only direct children are listed, in the order shown, and a
  // row without text becomes an empty string so that it still counts.
  std::vector<std::string> RowTexts(DV_HTREEITEM parent)
  {
    std::vector<std::string> texts;
    for (DV_HTREEITEM row = Tree()->GetChildItem(parent); row != nullptr; row = Tree()->GetNextSibling(row))
      texts.push_back(row->pszText != nullptr ? row->pszText : "");
    return texts;
  }
  static std::vector<std::string> Names(const std::vector<CDV_VrimFileEntry*>& entries)
  {
    std::vector<std::string> names;
    for (CDV_VrimFileEntry* entry : entries)
      names.push_back(entry->m_Path.GetFileName());
    return names;
  }

  CDV_HeadlessDesktopServices m_Alerts;
  LibraryDatabaseSet* m_pSet = nullptr;
  std::unique_ptr<CDV_VrimMyLibraryManager_Projects> m_pProjects;
  std::unique_ptr<CDV_VrimMyLibraryCollectionViewManager> m_pAdapter;
  std::unique_ptr<CDV_VrimMyLibraryView_Projects> m_pView;
};

TEST_F(ProjectsCollectionTest, TheTreeShowsTheCollectionAndAPickedFolderItsProjects)
{
  EXPECT_EQ(RowTexts(nullptr), (std::vector<std::string>{"Favorites", "My Projects"}));
  DV_HTREEITEM mine = Tree()->GetTopItems()[1];
  // Only folders get rows, so top.jurn5 is not listed. Cards has no count yet although two
  // projects lie in it, as its projects come in when it is shown.
  EXPECT_EQ(RowTexts(mine), (std::vector<std::string>{"Cards"}));
  CDV_VrimFileEntry* cards = GetRowEntry(Tree(), Tree()->GetChildItem(mine));
  ASSERT_NE(cards, nullptr);
  m_pView->ShowFolder(cards);
  EXPECT_EQ(Names(cards->m_Files), (std::vector<std::string>{"birthday.jurn5", "wedding.jurn6"}));
  EXPECT_EQ(m_pView->GetShownFolder(), cards);
  EXPECT_EQ(m_pView->m_ThumbPane.GetCurrentFolder(), cards);
  EXPECT_EQ(m_pView->m_ThumbPane.GetThumbnailsControl()->GetPictureCount(), 2);
  QWidget* view = m_pView->GetNativeController()->GetRootView();
  view->resize(900, 478);
  m_pView->OnSize(900, 478);
  uitest::Flush();
  // The view-mode switch shows its list and icon pictures.
  auto* modes = qobject_cast<CDVNS_NSSegmentedControl*>(AsWidget(m_pView->m_ThumbPane.GetViewSwitch().GetNativeView()));
  ASSERT_NE(modes, nullptr);
  for (int segment : {0, 1}) {
    ASSERT_NE(modes->segmentButton(segment), nullptr);
    EXPECT_FALSE(modes->segmentButton(segment)->icon().isNull()) << segment;
  }
  vrimtest::TempDir fallback;
  view->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/library_projects_collection.png"));
  // Reloading builds the collection's tree again and keeps the rows.
  m_pView->m_TreePane.ReloadKeepingSelection();
  // The reload builds new entries, so the rows are fetched afresh and the cards pointer is not
  // used past this point.
  EXPECT_EQ(RowTexts(nullptr), (std::vector<std::string>{"Favorites", "My Projects"}));
  EXPECT_EQ(RowTexts(Tree()->GetTopItems()[1]), (std::vector<std::string>{"Cards"}));
}

TEST_F(ProjectsCollectionTest, FavouritesAreStoredAndImportsRegisteredWithoutReplacing)
{
  CDV_VrimFileEntry* cards = GetRowEntry(Tree(), Tree()->GetChildItem(Tree()->GetTopItems()[1]));
  m_pView->ShowFolder(cards);
  // Guards the access to m_Files[0] below: ShowFolder must have filled the folder first.
  ASSERT_EQ(cards->m_Files.size(), 2u);
  ASSERT_TRUE(m_pView->AddToFavorites(cards->m_Files[0], true));
  EXPECT_EQ(RowTexts(nullptr), (std::vector<std::string>{"Favorites (1)", "My Projects"}));
  // Read with SQL from the favourites file itself. The two columns are joined by a bar, and the
  // stored type is "jurn" without the digit of the file extension.
  EXPECT_EQ(Rows(File("Data/Favorites/Projects.fav"), "SELECT fname, type FROM favorites"),
            (std::vector<std::string>{"birthday.jurn5|jurn"}));
  const std::string fresh = Touch("Downloads/party.jurn5", kProject);
  // Has the name of a project already in My Projects but only 5 bytes of text, so an overwritten
  // file would show in the size checked at the end.
  const std::string clash = Touch("Downloads/top.jurn5", "other");
  CDV_VrimFileEntry* mine = m_pAdapter->GetUserFolder();
  EXPECT_TRUE(m_pView->CopyFileToFolder(CDV_Path(fresh), mine));
  EXPECT_FALSE(m_pView->CopyFileToFolder(CDV_Path(clash), mine));
  // The accepted import must be in the index right after the copy, without another Load.
  EXPECT_EQ(Rows(Data("Projects.dat"), "SELECT fname FROM files WHERE fname = 'party.jurn5'"),
            (std::vector<std::string>{"party.jurn5"}));
  EXPECT_EQ(std::filesystem::file_size(File("My Projects/top.jurn5")), std::string(kProject).size());
}

}  // namespace
}  // namespace libviews
