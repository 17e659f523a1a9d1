// The design library window in the running program: made hidden and registered at start-up,
// shown and hidden by Window > Design Library, closing only hides it and it comes back with the
// same tab, a smaller window keeps the tab strip and the menu button where they were while the
// view takes the rest, and a chosen design reaches the current page.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeView>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AppLaunchFixture.h"
#include "app/internal/CDV_VrimDesignLibraryGlue.h"
#include "TextTestFonts.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_PrefsManager.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "import/library/CDV_VrimImportShapesDialog.h"
#include "library/CDV_VrimLibraryCollections.h"
#include "library/CDV_VrimMyLibraryAddFolderDialog.h"
#include "library/CDV_VrimMyLibraryDialog.h"
#include "library/CDV_VrimMyLibraryManager_MyLibrary.h"
#include "library/CDV_VrimMyLibraryView_Fonts.h"
#include "library/CDV_VrimControlMyLibraryThumbnails_Fonts.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "ui/CDV_DrawContext.h"
#include "library/CDV_VrimMyLibraryView_MyLibrary.h"
#include "library/entries/CDV_VrimFileEntrySvg.h"
#include "ui/CDV_Menu.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_Tree.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "ui/native/CDVNS_ControlSegmentedView.h"
#include "support/ScriptedFilePanel.h"
#include "library/CDV_VrimMyLibraryThumbView_Fonts.h"
#include "library/CDV_VrimControlMyLibraryThumbListView.h"

namespace design_library_window_test {

namespace {

const char kSquare[] =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1in\" height=\"1in\" viewBox=\"0 0 96 96\">"
    "<rect x=\"8\" y=\"8\" width=\"80\" height=\"80\" fill=\"#2222cc\"/></svg>";


// The designs a folder holds on the disk (files of the library's kinds, not in sub-folders).
int64_t DesignsOnDisk(const std::string& folder)
{
  int64_t count = 0;
  for (const auto& item : std::filesystem::directory_iterator(folder)) {
    const std::string extension = item.path().extension().string();
    count += item.is_regular_file() && (extension == ".svg" || extension == ".vrim") ? 1 : 0;
  }
  return count;
}

// The designs tab's folder tree as the user sees it.
QTreeView* FolderTree(QWidget* window)
{
  return qobject_cast<QTreeView*>(FindWidgetByTag(window, DV_FourCC("lvFl")));
}

// The row whose label starts with `label`, at any depth; invalid when there is none.
QModelIndex RowLabelled(QTreeView* tree, const std::string& label, const QModelIndex& parent = QModelIndex())
{
  QAbstractItemModel* model = tree->model();
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex index = model->index(row, 0, parent);
    if (index.data().toString().toStdString().rfind(label, 0) == 0)
      return index;
    const QModelIndex below = RowLabelled(tree, label, index);
    if (below.isValid())
      return below;
  }
  return QModelIndex();
}

// A click on the row, as the user clicks it.
bool ClickRow(QTreeView* tree, const std::string& label)
{
  const QModelIndex index = RowLabelled(tree, label);
  if (!index.isValid())
    return false;
  tree->scrollTo(index);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(index).center());
  uitest::Flush();
  return true;
}

// The row opened with the Right key, as the user opens it.
bool ExpandRow(QTreeView* tree, const std::string& label)
{
  if (!ClickRow(tree, label))
    return false;
  QTest::keyClick(tree, Qt::Key_Right);
  uitest::Flush();
  return tree->isExpanded(RowLabelled(tree, label));
}

class DesignLibraryWindowTest : public apptest::LaunchFixture
{
protected:
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  CDV_VrimMyLibraryDialog* Window()
  {
    CDV_VrimWorkspaceLibraryWindow* library = Workspace()->GetLibraryWindow();
    return library ? dynamic_cast<CDV_VrimMyLibraryDialog*>(library->GetWindow()) : nullptr;
  }
  QWidget* WindowView()
  {
    CDV_VrimMyLibraryDialog* window = Window();
    return window && window->GetNativeControllerOf() ? window->GetNativeControllerOf()->GetRootView() : nullptr;
  }
  // The Window menu's item, after its menu was about to show.
  QAction* Item(const char* letters)
  {
    QMenuBar* bar = m_delegate->window()->menuBar();
    for (QAction* top : bar->actions())
      if (top->menu() && uitest::FindMenuItem(top->menu(), uitest::TagOf(letters)))
        emit top->menu()->aboutToShow();
    return uitest::FindMenuItem(bar, uitest::TagOf(letters));
  }
  // The program started with the test fonts and the window shown; its fonts view, not yet chosen.
  CDV_VrimMyLibraryView_Fonts* StartWithFontsView()
  {
    if (vrimtest::UseTextTestFonts().empty())
      return nullptr;
    Start();
    Workspace()->ShowLibraryWindow(true);
    return dynamic_cast<CDV_VrimMyLibraryView_Fonts*>(Window()->GetPanes()[1]);
  }
  // The window shown with "My Designs" chosen in its tree, as the user chooses it; its designs
  // view (null when something is missing).
  CDV_VrimMyLibraryView_MyLibrary* ShowMyDesigns()
  {
    Workspace()->ShowLibraryWindow(true);
    uitest::Flush();
    auto* designs = dynamic_cast<CDV_VrimMyLibraryView_MyLibrary*>(Window()->GetPanes()[0]);
    QTreeView* tree = FolderTree(WindowView());
    return designs != nullptr && tree != nullptr && ClickRow(tree, "My Designs") ? designs : nullptr;
  }
  void Start()
  {
    Launch();
    ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
    auto* project = new CDV_VrimDocument(nullptr);
    Workspace()->TakeNewProject(project);
    ASSERT_NE(Window(), nullptr);
  }
};

TEST_F(DesignLibraryWindowTest, WindowMenuShowsAndHidesTheWindowAndCloseOnlyHides)
{
  Start();
  CDV_VrimMyLibraryDialog* window = Window();
  EXPECT_FALSE(window->IsVisible());
  EXPECT_EQ(window->GetDialogId(), kDV_MyLibraryWindowId);
  QAction* item = Item("mWns");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  item->trigger();
  uitest::Flush();
  EXPECT_TRUE(window->IsVisible());
  EXPECT_TRUE(Item("mWns")->isChecked());
  // One tab per view, the designs view first and shown with its grid.
  ASSERT_EQ(window->GetPanes().size(), 3u);
  EXPECT_EQ(window->GetPanes()[1]->GetLibraryKind(), kVrimLibraryViewFonts);
  EXPECT_EQ(window->GetPanes()[2]->GetLibraryKind(), kVrimLibraryViewProjects);
  vrimtest::TempDir fallback;
  EXPECT_EQ(window->GetPanes()[0]->GetLibraryKind(), kVrimLibraryViewDesigns);
  EXPECT_EQ(window->GetCurrentPane(), window->GetPanes()[0]);
  EXPECT_EQ(window->GetTabs().GetTabEdges().size(), window->GetPanes().size());
  EXPECT_TRUE(WindowView()->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/design_library_first.png")));
  // A design in "My Designs" shows in the grid once the folder is chosen.
  auto* designs = dynamic_cast<CDV_VrimMyLibraryView_MyLibrary*>(window->GetPanes()[0]);
  ASSERT_NE(designs, nullptr);
  CDV_VrimFileEntry* mine = GetLibraryCollections()->GetDesigns()->GetUserFolder();
  ASSERT_NE(mine, nullptr);
  ASSERT_TRUE(vrimtest::WriteBytes(mine->m_Path.GetPathString() + "/square.svg", kSquare));
  ASSERT_TRUE(SelectEntryRow(designs->GetTreePane().GetTreeControl(), mine));
  designs->GetTreePane().OnFolderPicked(mine);  // as the tree hands on the user's choice
  uitest::Flush();
  EXPECT_EQ(designs->GetCurrentFolder(), mine);
  EXPECT_EQ(designs->GetThumbPane().GetDesignGrid().GetItemCount(), 1);
  // Its item menu offers what the designs view does for it.
  CDV_VrimControlMyLibraryThumbnails_MyLibrary& designGrid = designs->GetThumbPane().GetDesignGrid();
  CDV_VrimFileEntry* square = designGrid.GetItem(0);
  ASSERT_NE(square, nullptr);
  CDV_Menu menu;
  ASSERT_TRUE(designGrid.PrepareItemMenu(square, menu));
  for (int64_t code :
       {kDV_ItemRename, kDV_ItemEditTags, kDV_ItemMove, kDV_ItemReveal, kDV_ItemFavorite, kDV_ItemDelete})
    EXPECT_TRUE(menu.IsItemEnabled(code, false)) << uitest::LettersOf(code);
  EXPECT_FALSE(menu.IsItemEnabled(kDV_ItemHelp, false));  // an SVG design has no instructions
  QWidget* grid = FindWidgetByTag(WindowView(), DV_FourCC("uThm"));
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->isVisible());
  // A press on the design (as the grid's native view hands it on) selects it into the view's
  // selection, which a drag to the mat carries.
  const int64_t middle = static_cast<int64_t>(designGrid.GetCellSize() / 2);
  ASSERT_EQ(designGrid.FindEntry(middle, middle, 0), 0);
  designGrid.OnViewMouseDown(middle, middle, 0);
  ASSERT_NE(designs->GetSelection(), nullptr);
  ASSERT_EQ(designs->GetSelection()->m_Entries.size(), 1u);
  EXPECT_EQ(designs->GetSelection()->m_Entries.begin()->second, square);
  EXPECT_EQ(designGrid.GetTrackingState(), kDV_TrackPressed);
  // Released beside it: nothing opens, the selection goes.
  designGrid.OnViewMouseUp(3 * middle, middle, 0);
  EXPECT_TRUE(designs->GetSelection()->m_Entries.empty());
  EXPECT_TRUE(WindowView()->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/design_library.png")));

  // The second tab, then the window's close button: hidden, the object and its tab kept.
  ASSERT_TRUE(window->SelectPane(1));
  WindowView()->close();
  uitest::Flush();
  EXPECT_FALSE(window->IsVisible());
  EXPECT_EQ(Window(), window);
  Item("mWns")->trigger();
  uitest::Flush();
  EXPECT_TRUE(window->IsVisible());
  EXPECT_EQ(window->GetCurrentPane(), window->GetPanes()[1]);
  // OK hides it too.
  window->OnCommand(kDV_EndOK, nullptr);
  EXPECT_FALSE(window->IsVisible());
  EXPECT_FALSE(Item("mWns")->isChecked());
  window->SelectPane(0);
}

TEST_F(DesignLibraryWindowTest, TheTreesAddFolderButtonRunsTheAddFolderWindow)
{
  Start();
  auto* designs = dynamic_cast<CDV_VrimMyLibraryView_MyLibrary*>(Window()->GetPanes()[0]);
  ASSERT_NE(designs, nullptr);
  CDV_VrimFileEntry* mine = GetLibraryCollections()->GetDesigns()->GetUserFolder();
  ASSERT_NE(mine, nullptr);
  bool shown = false;
  WhenShown(kDV_AddFolderLayout, [&] {
    shown = true;
    auto* name = qobject_cast<QLineEdit*>(Tagged("eNam"));
    auto* ok = qobject_cast<QAbstractButton*>(Tagged("ok  "));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(ok, nullptr);
    name->setText("Cards");
    ok->click();
  });
  designs->GetTreePane().AddFolder(mine);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(std::filesystem::is_directory(mine->m_Path.GetPathString() + "/Cards"));
  bool listed = false;
  for (CDV_VrimFileEntry* child : mine->m_Folders)
    listed = listed || child->m_Path.GetFileName() == "Cards";
  EXPECT_TRUE(listed);
}

TEST_F(DesignLibraryWindowTest, TickingShortcutWarnsUntilTheWarningIsTurnedOff)
{
  Start();
  auto* designs = dynamic_cast<CDV_VrimMyLibraryView_MyLibrary*>(Window()->GetPanes()[0]);
  ASSERT_NE(designs, nullptr);
  CDV_VrimFileEntry* mine = GetLibraryCollections()->GetDesigns()->GetUserFolder();
  ASSERT_NE(mine, nullptr);
  ASSERT_TRUE(ApplicationSettings().GetBool("shortcut_warn"));
  auto count = [&] {
    return std::distance(std::filesystem::directory_iterator(mine->m_Path.GetPathString()),
                         std::filesystem::directory_iterator());
  };
  const auto before = count();
  int warnings = 0;
  WhenShown(kDV_AddFolderLayout, [&] {
    auto* box = qobject_cast<QAbstractButton*>(Tagged("cLnk"));
    auto* cancel = qobject_cast<QAbstractButton*>(Tagged("not!"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(cancel, nullptr);
    WhenShown("CDVNS_VrimShortcutWarningWindowController", [&] {
      ++warnings;
      qobject_cast<QAbstractButton*>(Tagged("cDon"))->click();
      qobject_cast<QAbstractButton*>(Tagged("ok  "))->click();
    });
    box->click();  // ticked: the warning, answered with its box ticked
    box->click();  // cleared
    box->click();  // ticked again: no warning any more
    cancel->click();
  });
  designs->GetTreePane().AddFolder(mine);
  EXPECT_EQ(warnings, 1);
  EXPECT_FALSE(ApplicationSettings().GetBool("shortcut_warn"));
  EXPECT_EQ(count(), before);  // cancelled: nothing made
}

TEST_F(DesignLibraryWindowTest, TheTabAndTheShownStateComeBackWithTheNextWindow)
{
  Start();
  ASSERT_TRUE(Window()->SelectPane(2));
  Workspace()->ShowLibraryWindow(true);
  CDV_PrefsManager prefs;
  int64_t kept = -1;
  ASSERT_TRUE(prefs.GetLong(kDV_MyLibraryTabKey, kept));
  EXPECT_EQ(kept, 2);
  EXPECT_TRUE(ApplicationSettings().m_bShapesWindowShown);
  ASSERT_TRUE(prefs.SetBool("lstwnd_shape_sh", true));
  // The window the next start makes: on the kept tab, shown again.
  StopDesignLibraryWindow(*Workspace());
  EXPECT_EQ(Workspace()->GetLibraryWindow(), nullptr);
  StartDesignLibraryWindow(*Workspace());
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->GetCurrentPane(), Window()->GetPanes()[2]);
  EXPECT_TRUE(Window()->IsVisible());
  Window()->SelectPane(0);
}

TEST_F(DesignLibraryWindowTest, SmallerWindowKeepsTheBandWhileTheViewTakesTheRest)
{
  Start();
  CDV_VrimMyLibraryDialog* window = Window();
  Workspace()->ShowLibraryWindow(true);
  uitest::Flush();
  QWidget* view = WindowView();
  QWidget* tabs = FindWidgetByTag(view, DV_FourCC("uMyb"));
  QWidget* button = FindWidgetByTag(view, DV_FourCC("bMym"));
  ASSERT_NE(tabs, nullptr);
  ASSERT_NE(button, nullptr);
  const DV_RECT first = window->GetInitialClientRect();
  window->OnSize(first.right - first.left, first.bottom - first.top);
  const QRect tabsFirst = tabs->geometry(), buttonFirst = button->geometry();
  const int64_t width = first.right - first.left - 100, height = first.bottom - first.top - 80;
  window->OnSize(width, height);
  EXPECT_EQ(tabs->geometry(), tabsFirst);
  EXPECT_EQ(button->geometry(), buttonFirst);
  DV_RECT pane{};
  window->GetShownView()->GetWindowRect(pane);
  EXPECT_EQ(pane.right - pane.left, width);
  EXPECT_EQ(pane.bottom - pane.top, height - kDV_MyLibraryTabBand);
  EXPECT_EQ(pane.top, kDV_MyLibraryTabBand);
  // Growing moves the button with the right edge and stretches the strip.
  window->OnSize(first.right - first.left + 50, first.bottom - first.top);
  EXPECT_EQ(button->geometry().x(), buttonFirst.x() + 50);
  EXPECT_EQ(tabs->geometry().width(), tabsFirst.width() + 50);
}

TEST_F(DesignLibraryWindowTest, ChosenDesignReachesThePage)
{
  Start();
  auto* designs = dynamic_cast<CDV_VrimMyLibraryView_MyLibrary*>(Window()->GetPanes()[0]);
  ASSERT_NE(designs, nullptr);
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("square.svg"), kSquare));
  CDV_VrimFileEntrySvg entry;
  entry.SetFromFile(CDV_Path(dir.File("square.svg")), 0);
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  ASSERT_NE(page, nullptr);
  const int64_t before = page->GetRoot()->GetChildCount();
  designs->OpenEntry(&entry);
  EXPECT_EQ(page->GetRoot()->GetChildCount(), before + 1);
  EXPECT_EQ(designs->GetThumbPane().GetInfoText(), "square");

  // A chosen project opens in the workspace.
  const std::string project =
      "<xml version=\"1.0\" encoding=\"UTF-8\">\n<quorvane version_major=\"6\" version_minor=\"1\">\n"
      "<vrim5_data mat_wu=\"12000\" mat_hu=\"12000\">\n<pages current=\"0\">\n<page id=\"1\" name=\"A\" >\n"
      "<objects>\n</objects>\n</page>\n</pages>\n</vrim5_data>\n</quorvane>\n</xml>\n";
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("card.jurn6"), project));
  CDV_VrimFileEntry card;
  card.m_nKind = kDV_EntryJurn;
  card.m_Path.SetPath(dir.File("card.jurn6"));
  designs->OpenEntry(&card);
  uitest::Flush();
  ASSERT_NE(Workspace()->GetDocument(), nullptr);
  EXPECT_EQ(Workspace()->GetDocument()->m_pathFile.GetPathString(), dir.File("card.jurn6"));

  // A project chosen on the Projects tab opens as File > Open opens it, in the workspace's turn.
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("party.jurn6"), project));
  CDV_VrimFileEntry party;
  party.m_nKind = kDV_EntryJurn;
  party.m_Path.SetPath(dir.File("party.jurn6"));
  Window()->GetPanes()[2]->OpenEntry(&party);
  EXPECT_TRUE(uitest::RunUntil([&] {
    CDV_VrimDocument* document = Workspace()->GetDocument();
    return document != nullptr && document->m_pathFile.GetPathString() == dir.File("party.jurn6");
  }));
}

TEST_F(DesignLibraryWindowTest, FontsTabShowsAFontsGlyphsAndAPressedGlyphReachesThePage)
{
  CDV_VrimMyLibraryView_Fonts* fonts = StartWithFontsView();
  ASSERT_NE(fonts, nullptr);
  CDV_VrimMyLibraryDialog* window = Window();
  // The fonts are listed when the tab is first shown, not at start-up.
  EXPECT_EQ(fonts->GetFontCount(), 0);
  ASSERT_TRUE(window->SelectPane(1));

  ASSERT_GT(fonts->GetFontCount(), 0);
  ASSERT_NE(fonts->GetListPane().GetRowEntry(0), nullptr);
  // The filter and the favourite button work on the workspace's font lists.
  EXPECT_TRUE(fonts->GetListPane().m_listFilter.IsEnabled());
  EXPECT_TRUE(fonts->GetListPane().m_buttonFavorite.IsEnabled());
  fonts->GetListPane().m_listFonts.SetSelectedRows({0});
  fonts->ShowFontOfRow(0);
  uitest::Flush();
  CDV_VrimMyLibraryThumbView_Fonts& glyphs = fonts->GetGlyphPane();
  EXPECT_EQ(glyphs.GetCurrentFolder(), fonts->GetListPane().GetRowEntry(0));
  EXPECT_EQ(glyphs.GetInfoText(), std::string(fonts->GetListPane().GetRowEntry(0)->m_strTitle.GetBuffer()));
  ASSERT_GT(glyphs.GetGlyphGrid().GetPictureCount(), 0);
  vrimtest::TempDir fallback;
  EXPECT_TRUE(WindowView()->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/design_library_fonts.png")));
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  ASSERT_NE(page, nullptr);
  const int64_t before = page->GetRoot()->GetChildCount();
  glyphs.PlaceObject(glyphs.GetGlyphGrid().GetGlyphAt(0));
  EXPECT_EQ(page->GetRoot()->GetChildCount(), before + 1);
  fonts->ShowFontOfRow(-1);
  EXPECT_EQ(glyphs.GetCurrentFolder(), nullptr);
  window->SelectPane(2);
  uitest::Flush();
  EXPECT_TRUE(WindowView()->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/design_library_projects.png")));
  window->SelectPane(0);
}

TEST_F(DesignLibraryWindowTest, TheMenuButtonOffersTheTabsCommandsAndImportShapesOpensItsWindow)
{
  Start();
  CDV_VrimMyLibraryDialog* window = Window();
  Workspace()->ShowLibraryWindow(true);
  uitest::Flush();
  auto* button = qobject_cast<QAbstractButton*>(FindWidgetByTag(WindowView(), DV_FourCC("bMym")));
  ASSERT_NE(button, nullptr);
  // Each tab: whether the button is on and what its menu offers.
  struct Tab
  {
    int64_t index;
    bool on;
    std::vector<std::string> items;
  };
  const Tab tabs[] = {
      {0, true, {"Reload Library", "Import Shapes…"}},
      {1, true, {"Load Font"}},
      {2, true, {"Reload Library"}},
  };
  vrimtest::TempDir fallback;
  for (const Tab& tab : tabs) {
    ASSERT_TRUE(window->SelectPane(tab.index));
    uitest::Flush();
    EXPECT_EQ(button->isEnabled(), tab.on) << tab.index;
    if (!tab.on)
      continue;
    std::vector<std::string> items;
    uitest::WhenMenuPops([&](QMenu* popup) {
      for (QAction* action : popup->actions())
        items.push_back(action->text().toStdString());
      popup->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/design_library_tab_menu_" + std::to_string(tab.index) + ".png"));
    });
    button->click();
    uitest::Flush();
    EXPECT_EQ(items, tab.items) << tab.index;
  }
  // "Import Shapes…" on the designs tab opens the import window over the library.
  ASSERT_TRUE(window->SelectPane(0));
  uitest::Flush();
  bool imported = false;
  WhenShown(kDV_ImportShapesLayout, [&] {
    imported = true;
    auto* cancel = qobject_cast<QAbstractButton*>(Tagged("not!"));
    ASSERT_NE(cancel, nullptr);
    cancel->click();
  });
  uitest::WhenMenuPops([](QMenu* popup) {
    if (QAction* import = uitest::FindMenuItem(popup, uitest::TagOf("mLIm")))
      import->trigger();
  });
  button->click();
  EXPECT_TRUE(uitest::RunUntil([&] { return imported; }));
  uitest::Flush();
  EXPECT_TRUE(window->IsVisible());
}

TEST_F(DesignLibraryWindowTest, ImportedShapesLandInMyDesignsAndShowThere)
{
  Start();
  CDV_VrimMyLibraryDialog* window = Window();
  Workspace()->ShowLibraryWindow(true);
  ASSERT_TRUE(window->SelectPane(0));
  auto* designs = dynamic_cast<CDV_VrimMyLibraryView_MyLibrary*>(window->GetPanes()[0]);
  ASSERT_NE(designs, nullptr);
  CDV_VrimFileEntry* mine = GetLibraryCollections()->GetDesigns()->GetUserFolder();
  ASSERT_NE(mine, nullptr);
  ASSERT_TRUE(SelectEntryRow(designs->GetTreePane().GetTreeControl(), mine));
  designs->GetTreePane().OnFolderPicked(mine);
  const int64_t before = designs->GetThumbPane().GetDesignGrid().GetItemCount();
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("rose.svg"), kSquare));
  const std::string folder = mine->m_Path.GetPathString();
  bool confirmed = false;
  WhenShown(kDV_ImportShapesLayout, [&] {
    auto* dialog = dynamic_cast<CDV_VrimImportShapesDialog*>(GetInnermostModalController()->m_pCPPDlg);
    ASSERT_NE(dialog, nullptr);
    dialog->AddPaths({dir.File("rose.svg")});
    dialog->m_CategoryList.SetCurSel(1);  // the first category
    confirmed = true;
    qobject_cast<QAbstractButton*>(Tagged("ok  "))->click();
  });
  EXPECT_TRUE(designs->ImportShapes());
  EXPECT_TRUE(confirmed);
  // Written as a design of the program under its title.
  EXPECT_TRUE(std::filesystem::exists(folder + "/rose.vrim"));
  // The library is read again: My Designs, still chosen, shows the new design.
  EXPECT_EQ(designs->GetCurrentFolder()->m_Path.GetPathString(), folder);
  EXPECT_EQ(designs->GetThumbPane().GetDesignGrid().GetItemCount(), before + 1);
}

// A design of a folder of My Designs added to the favourites from its item menu, then the
// Favorites row clicked: leaving the folder frees its items, and the favourites show the design
// read again, not the freed item.
TEST_F(DesignLibraryWindowTest, ADesignAddedToFavoritesShowsUnderFavorites)
{
  Start();
  CDV_VrimMyLibraryDialog* window = Window();
  Workspace()->ShowLibraryWindow(true);
  ASSERT_TRUE(window->SelectPane(0));
  uitest::Flush();
  auto* designs = dynamic_cast<CDV_VrimMyLibraryView_MyLibrary*>(window->GetPanes()[0]);
  ASSERT_NE(designs, nullptr);
  CDV_VrimMyLibraryManager_MyLibrary* collection = GetLibraryCollections()->GetDesigns();
  ASSERT_NE(collection->GetUserFolder(), nullptr);
  const std::string folder = collection->GetUserFolder()->m_Path.GetPathString() + "/Cards";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/heart.svg", kSquare));
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/star.svg", kSquare));
  // The menu button's Reload Library reads the new folder into the tree.
  EXPECT_EQ(designs->OnMenuCommand(kDV_CommandReloadLibrary), 1);
  uitest::Flush();

  CDV_VrimControlMyLibraryTree* treeControl = designs->GetTreePane().GetTreeControl();
  auto* tree = qobject_cast<CDVNS_NSTreeView*>(AsWidget(treeControl->GetNativeView()));
  ASSERT_NE(tree, nullptr);
  ASSERT_NE(tree->GetTreeModel(), nullptr);
  // A click on the row of a folder: its parents are opened first (which reads their subfolders
  // again), and the entry is the one the row names after that.
  auto clickRow = [&](const std::function<DV_HTREEITEM(CDV_VrimFileEntry*&)>& find) -> CDV_VrimFileEntry* {
    CDV_VrimFileEntry* entry = nullptr;
    DV_HTREEITEM row = find(entry);
    if (row == nullptr)
      return nullptr;
    tree->ExpandParentsOfItem(row);
    uitest::Flush();
    row = find(entry);
    if (row == nullptr)
      return nullptr;
    const QModelIndex index = tree->GetTreeModel()->IndexOfRecord(row);
    tree->scrollTo(index);
    uitest::Flush();
    const QRect rect = tree->visualRect(index);
    if (!rect.isValid())
      return nullptr;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    uitest::Flush();
    return entry;
  };
  const auto cardsRow = [&](CDV_VrimFileEntry*& entry) {
    return FindRowByPath(treeControl, CDV_Path(folder), nullptr, &entry);
  };
  const auto favoritesRow = [&](CDV_VrimFileEntry*& entry) {
    entry = collection->GetFavoritesFolder();
    return FindRowOfEntry(treeControl, entry, nullptr);
  };
  CDV_VrimFileEntry* cards = clickRow(cardsRow);
  ASSERT_NE(cards, nullptr);
  ASSERT_EQ(designs->GetCurrentFolder(), cards);
  CDV_VrimControlMyLibraryThumbnails_MyLibrary& grid = designs->GetThumbPane().GetDesignGrid();
  ASSERT_EQ(grid.GetItemCount(), 2);
  const std::string first = grid.GetItem(0)->m_Path.GetPathString();

  // Right-click the first thumbnail, Add to Favorites.
  QWidget* gridView = AsWidget(grid.GetNativeView());
  ASSERT_NE(gridView, nullptr);
  bool offered = false;
  uitest::WhenMenuPops([&](QMenu* popup) {
    if (QAction* add = uitest::FindMenuItem(popup, kDV_ItemFavorite))
    {
      offered = add->isEnabled();
      add->trigger();
    }
  });
  const int middle = 2 + static_cast<int>(grid.GetCellSize() / 2);
  ASSERT_EQ(grid.FindEntry(middle, middle, 0), 0);
  {
    // The press of the right button over the picture, as the window system hands it on.
    const QPointF at(middle, middle);
    const QPointF inWindow = gridView->mapTo(gridView->window(), at.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, at, inWindow, gridView->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(gridView, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, inWindow, gridView->mapToGlobal(at), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(gridView, &release);
  }
  uitest::Flush();
  EXPECT_TRUE(offered);
  CDV_VrimFileEntry* favorites = collection->GetFavoritesFolder();
  ASSERT_NE(favorites, nullptr);
  ASSERT_EQ(favorites->m_Files.size(), 1u);

  // The Favorites row: the grid draws the favourite design.
  ASSERT_EQ(clickRow(favoritesRow), favorites);
  ASSERT_EQ(designs->GetCurrentFolder(), favorites);
  ASSERT_EQ(grid.GetItemCount(), 1);
  EXPECT_EQ(grid.GetItem(0)->m_Path.GetPathString(), first);
  vrimtest::TempDir fallback;
  EXPECT_TRUE(WindowView()->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/design_library_favorites.png")));
  // Back to the folder and to the favourites again.
  ASSERT_NE(clickRow(cardsRow), nullptr);
  EXPECT_EQ(grid.GetItemCount(), 2);
  ASSERT_EQ(clickRow(favoritesRow), favorites);
  ASSERT_EQ(grid.GetItemCount(), 1);
  EXPECT_EQ(grid.GetItem(0)->m_Path.GetPathString(), first);
}

TEST_F(DesignLibraryWindowTest, TabGoesThroughTheControlsInReadingOrder)
{
  Start();
  CDV_VrimMyLibraryDialog* window = Window();
  ASSERT_TRUE(window->SelectPane(0));
  Workspace()->ShowLibraryWindow(true);
  uitest::Flush();
  QWidget* root = WindowView();
  root->activateWindow();
  QWidget* first = FindWidgetByTag(root, DV_FourCC("bMym"));
  ASSERT_NE(first, nullptr);
  first->setFocus(Qt::TabFocusReason);
  uitest::Flush();
  // The name of a stop: its tag, or its class.
  auto name = [](QWidget* widget) {
    const int64_t tag = widget->property("tag").toLongLong();
    return tag != 0 ? uitest::LettersOf(tag) : std::string(widget->metaObject()->className());
  };
  std::vector<std::string> names;
  std::vector<QPoint> places;
  for (int press = 0; press < 12; ++press) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << press;
    names.push_back(name(focus));
    places.push_back(focus->mapTo(root, QPoint(0, 0)));
    if (press > 0 && focus == first)
      break;
    uitest::PressKey(Qt::Key_Tab, Qt::NoModifier);
    uitest::Flush();
  }
  // The menu button in the top band; the tree's reload button, the view switch (one stop: its
  // chosen segment), the search field and its button in the next row; then the tree, the
  // designs grid and the size slider below it; round to the menu button again. The tree's other
  // buttons are off while the built-in library is chosen.
  EXPECT_EQ(names, (std::vector<std::string>{"bMym", "bRel", "QToolButton", "eSch", "bSch", "lvFl", "uThs", "sTsz",
                                             "bMym"}));
  // Read as text is read: each stop lies in a lower row or further right in the same row.
  for (size_t i = 1; i + 1 < places.size(); ++i)
    EXPECT_TRUE(places[i].y() > places[i - 1].y() + 8 ||
                (std::abs(places[i].y() - places[i - 1].y()) <= 8 && places[i].x() > places[i - 1].x()))
        << names[i - 1] << " then " << names[i];
}

// My Designs with one design, chosen on its thumbnail as the user does: a double click (the
// window system's press, release, double click and release) places one copy, as a single click
// does, and Return and Enter in the grid place one copy each of the design last clicked.
TEST_F(DesignLibraryWindowTest, ADoubleClickOrEnterOnAThumbnailPlacesOneCopy)
{
  Start();
  CDV_VrimFileEntry* mine = GetLibraryCollections()->GetDesigns()->GetUserFolder();
  ASSERT_NE(mine, nullptr);
  for (const auto& item : std::filesystem::directory_iterator(mine->m_Path.GetPathString()))
    std::filesystem::remove_all(item.path());
  ASSERT_TRUE(vrimtest::WriteBytes(mine->m_Path.GetPathString() + "/square.svg", kSquare));
  CDV_VrimMyLibraryView_MyLibrary* designs = ShowMyDesigns();
  ASSERT_NE(designs, nullptr);
  CDV_VrimControlMyLibraryThumbnails_MyLibrary& grid = designs->GetThumbPane().GetDesignGrid();
  ASSERT_EQ(grid.GetItemCount(), 1);
  QWidget* gridView = AsWidget(grid.GetNativeView());
  ASSERT_NE(gridView, nullptr);
  QWindow* window = gridView->window()->windowHandle();
  ASSERT_NE(window, nullptr);
  const int middle = 2 + static_cast<int>(grid.GetCellSize() / 2);
  ASSERT_EQ(grid.FindEntry(middle, middle, 0), 0);
  const QPoint at = gridView->mapTo(gridView->window(), QPoint(middle, middle));
  CDV_VrimObject* root = Workspace()->GetCurrentPage()->GetRoot();
  const int64_t before = root->GetChildCount();

  QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
  uitest::Flush();
  EXPECT_EQ(root->GetChildCount(), before + 1) << "double click";
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
  uitest::Flush();
  EXPECT_EQ(root->GetChildCount(), before + 2) << "single click";
  QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
  uitest::Flush();
  EXPECT_EQ(root->GetChildCount(), before + 3) << "second double click";
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
  {
    const int64_t placed = root->GetChildCount();
    QTest::keyClick(gridView, key);
    uitest::Flush();
    EXPECT_EQ(root->GetChildCount(), placed + 1) << key;
  }
  // Every copy is the design: the square's size.
  for (int64_t i = before; i < root->GetChildCount(); ++i)
  {
    const CDV_Box2d box = root->GetChild(i)->GetBounds();
    EXPECT_NEAR((box.maxX - box.minX) / GetUnitsPerInch(), 80.0 / 96.0, 0.02) << i;
    EXPECT_NEAR((box.maxY - box.minY) / GetUnitsPerInch(), 80.0 / 96.0, 0.02) << i;
  }
}

TEST_F(DesignLibraryWindowTest, AChosenFolderShowsItsDesignsAndTheirCountEachTime)
{
  Start();
  Workspace()->ShowLibraryWindow(true);
  uitest::Flush();
  auto* designs = dynamic_cast<CDV_VrimMyLibraryView_MyLibrary*>(Window()->GetPanes()[0]);
  ASSERT_NE(designs, nullptr);
  CDV_VrimFileEntry* mine = GetLibraryCollections()->GetDesigns()->GetUserFolder();
  ASSERT_NE(mine, nullptr);
  const std::string folder = mine->m_Path.GetPathString();
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/square.svg", kSquare));
  QTreeView* tree = FolderTree(WindowView());
  ASSERT_NE(tree, nullptr);
  CDV_VrimControlMyLibraryThumbnails_MyLibrary& grid = designs->GetThumbPane().GetDesignGrid();
  // A folder made by the add-folder window, filled on the disk afterwards.
  ASSERT_TRUE(ClickRow(tree, "My Designs"));
  WhenShown(kDV_AddFolderLayout, [&] {
    qobject_cast<QLineEdit*>(Tagged("eNam"))->setText("Invitations");
    qobject_cast<QAbstractButton*>(Tagged("ok  "))->click();
  });
  auto* addFolder = qobject_cast<QAbstractButton*>(FindWidgetByTag(WindowView(), DV_FourCC("bFad")));
  ASSERT_NE(addFolder, nullptr);
  ASSERT_TRUE(addFolder->isEnabled());
  addFolder->click();
  ASSERT_TRUE(std::filesystem::is_directory(folder + "/Invitations"));
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/Invitations/one.svg", kSquare));
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/Invitations/two.svg", kSquare));
  ASSERT_TRUE(ExpandRow(tree, "My Designs"));
  ASSERT_TRUE(ClickRow(tree, "Invitations"));
  EXPECT_EQ(grid.GetItemCount(), 2);
  EXPECT_EQ(RowLabelled(tree, "Invitations").data().toString().toStdString(), "Invitations (2)");
  // To the built-in library and back: the same designs and the same count.
  ASSERT_TRUE(ClickRow(tree, "Library"));
  ASSERT_TRUE(ClickRow(tree, "Invitations"));
  EXPECT_EQ(grid.GetItemCount(), 2);
  EXPECT_EQ(RowLabelled(tree, "Invitations").data().toString().toStdString(), "Invitations (2)");
  ASSERT_TRUE(ClickRow(tree, "My Designs"));
  const int64_t mineCount = DesignsOnDisk(folder);
  EXPECT_EQ(grid.GetItemCount(), mineCount);
  EXPECT_EQ(RowLabelled(tree, "My Designs").data().toString().toStdString(),
            "My Designs (" + std::to_string(mineCount) + ")");
}


TEST_F(DesignLibraryWindowTest, SearchFindsTheTitleAFileCarriesAndAnEmptySearchShowsTheFolderAgain)
{
  CDV_VrimFileEntry* mine = nullptr;
  Start();
  mine = GetLibraryCollections()->GetDesigns()->GetUserFolder();
  ASSERT_NE(mine, nullptr);
  const std::string folder = mine->m_Path.GetPathString();
  // One drawing titled in the file, one tagged by the library, one neither.
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/heart.svg",
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1in\" height=\"1in\">"
                                   "<title> Love </title><rect width=\"40\" height=\"40\"/></svg>"));
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/star.svg",
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1in\" height=\"1in\">"
                                   "<title>Star</title><vrim_meta title=\"Night\"><keywords><kw val=\"lovely\"/>"
                                   "</keywords></vrim_meta><rect width=\"40\" height=\"40\"/></svg>"));
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/square.svg", kSquare));
  CDV_VrimMyLibraryView_MyLibrary* designs = ShowMyDesigns();
  ASSERT_NE(designs, nullptr);
  QTreeView* tree = FolderTree(WindowView());
  CDV_VrimControlMyLibraryThumbnails_MyLibrary& grid = designs->GetThumbPane().GetDesignGrid();
  const int64_t mineCount = DesignsOnDisk(folder);
  ASSERT_EQ(grid.GetItemCount(), mineCount);
  auto* field = qobject_cast<QLineEdit*>(FindWidgetByTag(WindowView(), DV_FourCC("eSch")));
  auto* go = qobject_cast<QAbstractButton*>(FindWidgetByTag(WindowView(), DV_FourCC("bSch")));
  ASSERT_NE(field, nullptr);
  ASSERT_NE(go, nullptr);
  // The titles found, the title first, then the keyword ("lovely" holds "love").
  auto titles = [&] {
    std::vector<std::string> shown;
    for (int64_t i = 0; i < grid.GetItemCount(); ++i)
      shown.push_back(grid.GetItem(i)->m_strTitle.GetBuffer());
    return shown;
  };
  auto search = [&](const char* text, bool byReturn) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    if (byReturn)
      QTest::keyClick(field, Qt::Key_Return);
    else
      go->click();
    uitest::Flush();
  };
  search("Love", true);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Love", "Night"}));
  // Cleared: the whole folder again, by Return and by the search button.
  search("", true);
  EXPECT_EQ(grid.GetItemCount(), mineCount);
  search("night", false);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Night"}));
  search("", false);
  EXPECT_EQ(grid.GetItemCount(), mineCount);
  // Choosing the folder again shows it whole too.
  search("Love", false);
  ASSERT_EQ(grid.GetItemCount(), 2);
  ASSERT_TRUE(ClickRow(tree, "My Designs"));
  EXPECT_EQ(grid.GetItemCount(), mineCount);
  EXPECT_EQ(RowLabelled(tree, "My Designs").data().toString().toStdString(), "My Designs (" + std::to_string(mineCount) + ")");
}

TEST_F(DesignLibraryWindowTest, TheFolderButtonsFollowTheChosenFolderFromTheStart)
{
  Start();
  Workspace()->ShowLibraryWindow(true);
  uitest::Flush();
  QTreeView* tree = FolderTree(WindowView());
  ASSERT_NE(tree, nullptr);
  auto button = [&](const char* tag) {
    return qobject_cast<QAbstractButton*>(FindWidgetByTag(WindowView(), uitest::TagOf(tag)));
  };
  ASSERT_NE(button("bFad"), nullptr);
  // Add folder, delete folder, add files, reload: for the built-in library only reload.
  struct Row
  {
    const char* label;
    bool add, remove, addFiles;
  };
  auto check = [&](const Row& row) {
    EXPECT_EQ(button("bFad")->isEnabled(), row.add) << row.label;
    EXPECT_EQ(button("bFdl")->isEnabled(), row.remove) << row.label;
    EXPECT_EQ(button("bAdd")->isEnabled(), row.addFiles) << row.label;
    EXPECT_TRUE(button("bRel")->isEnabled()) << row.label;
  };
  ASSERT_TRUE(tree->currentIndex().isValid());
  EXPECT_EQ(tree->currentIndex().data().toString().toStdString().rfind("Library", 0), 0u);
  check({"Library", false, false, false});
  for (const Row& row : {Row{"My Designs", true, false, true}, Row{"Favorites", false, false, false},
                         Row{"Library", false, false, false}}) {
    ASSERT_TRUE(ClickRow(tree, row.label));
    check(row);
  }
}


TEST_F(DesignLibraryWindowTest, TheWindowOpensAtStartOnlyWhenOpenAtQuitAndAlwaysWithItsFrameOnTheScreen)
{
  // What the quit leaves for the next start, by how the window was left.
  auto quitAndReadShown = [&] {
    EXPECT_TRUE(Workspace()->OnCommand(DV_FourCC("quit")));
    CDV_PrefsManager prefs;
    bool shown = true;
    EXPECT_TRUE(prefs.GetBool("lstwnd_shape_sh", shown));
    return shown;
  };
  Start();
  EXPECT_FALSE(Window()->IsVisible());
  EXPECT_FALSE(quitAndReadShown());  // never opened
  Workspace()->ShowLibraryWindow(true);
  uitest::Flush();
  EXPECT_TRUE(quitAndReadShown());  // left open
  WindowView()->close();  // its close button
  uitest::Flush();
  EXPECT_FALSE(Window()->IsVisible());
  EXPECT_FALSE(quitAndReadShown());
  // A frame kept above the screen's top edge (and off its left) comes back with its title bar
  // on the screen, at the size it had.
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  ApplicationSettings().m_ShapesWindow = {area.left() - 50, area.top() - 200, area.left() + 550, area.top() + 200};
  ApplicationSettings().m_bShapesWindowShown = true;
  CDV_PrefsManager prefs;
  ASSERT_TRUE(prefs.SetBool("lstwnd_shape_sh", true));
  StopDesignLibraryWindow(*Workspace());
  StartDesignLibraryWindow(*Workspace());
  ASSERT_NE(Window(), nullptr);
  uitest::Flush();
  EXPECT_TRUE(Window()->IsVisible());
  DV_RECT frame{};
  Window()->GetWindowRect(frame);
  EXPECT_EQ(frame.left, area.left());
  EXPECT_EQ(frame.top, area.top());
  EXPECT_EQ(frame.right - frame.left, 600);
  EXPECT_EQ(frame.bottom - frame.top, 400);
  EXPECT_EQ(WindowView()->window()->frameGeometry().topLeft(), area.topLeft());
}

TEST_F(DesignLibraryWindowTest, GlyphCellsDrawEachGlyphAtItsFontsScaleOnItsLine)
{
  CDV_VrimMyLibraryView_Fonts* fonts = StartWithFontsView();
  ASSERT_NE(fonts, nullptr);
  CDV_VrimMyLibraryDialog* window = Window();
  ASSERT_TRUE(window->SelectPane(1));
  ASSERT_GT(fonts->GetFontCount(), 0);
  fonts->GetListPane().m_listFonts.SetSelectedRows({0});
  fonts->ShowFontOfRow(0);
  uitest::Flush();
  CDV_VrimControlMyLibraryThumbnails_Fonts& grid = fonts->GetGlyphPane().GetGlyphGrid();
  // The ink of a glyph's cell: its box in the 120-pixel cell.
  struct Ink
  {
    int left = 1000, top = 1000, right = -1, bottom = -1;
  };
  auto inkOf = [&](uint16_t character) {
    Ink ink;
    for (int64_t i = 0; i < grid.GetPictureCount(); ++i) {
      auto* glyph = dynamic_cast<CDV_VrimObjectGlyph*>(grid.GetGlyphAt(i));
      if (glyph == nullptr || glyph->m_nCharacter != character)
        continue;
      CDV_DrawContext cell;
      if (!cell.Create(120, 120, 1))  // clear pixels; the ink is what the glyph covers
        return ink;
      CDV_Color colour;
      colour.SetFromRgbValue(0);
      DrawGlyphInCell(glyph, cell, DV_RECT{0, 0, 120, 120}, kVrimDrawFill | kVrimDrawChildren | kVrimDrawCallerFill,
                      &colour);
      bool copy = false;
      const uint8_t* pixels = cell.GetPixelData(copy);
      const int64_t stride = cell.GetStride();
      for (int y = 0; pixels != nullptr && y < 120; ++y)
        for (int x = 0; x < 120; ++x)
          if (pixels[y * stride + 4 * x + 3] > 128) {
            ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
          }
      if (copy)
        delete[] pixels;
      return ink;
    }
    return ink;
  };
  const Ink capital = inkOf('H'), stop = inkOf('.'), hyphen = inkOf('-');
  ASSERT_GE(capital.right, 0);
  ASSERT_GE(stop.right, 0);
  ASSERT_GE(hyphen.right, 0);
  // A full stop is a small dot on the capital's baseline, not a square filling the cell.
  EXPECT_LT(stop.right - stop.left, (capital.right - capital.left) / 2);
  EXPECT_LT(stop.bottom - stop.top, (capital.bottom - capital.top) / 3);
  EXPECT_NEAR(stop.bottom, capital.bottom, 2);
  // A hyphen is short and sits between the capital's top and baseline.
  EXPECT_LT(hyphen.bottom - hyphen.top, (capital.bottom - capital.top) / 4);
  EXPECT_GT(hyphen.top, capital.top);
  EXPECT_LT(hyphen.bottom, capital.bottom);
  // Each is centred across the cell on its advance.
  EXPECT_NEAR((capital.left + capital.right) / 2.0, 60.0, 6.0);
  window->SelectPane(0);
}

// A design titled in its file ("circle.svg" titled "Round disc") is found by its file's name too,
// the list's File column shows the file's name (it showed the title), and emptying the search
// field shows the whole folder again at once, without Return.
TEST_F(DesignLibraryWindowTest, SearchFindsAFileByItsNameTheListShowsItAndAnEmptiedFieldShowsTheFolder)
{
  Start();
  CDV_VrimFileEntry* mine = GetLibraryCollections()->GetDesigns()->GetUserFolder();
  ASSERT_NE(mine, nullptr);
  const std::string folder = mine->m_Path.GetPathString();
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/circle.svg",
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1in\" height=\"1in\">"
                                   "<title>Round disc</title><circle cx=\"40\" cy=\"40\" r=\"30\"/></svg>"));
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/square.svg", kSquare));
  CDV_VrimMyLibraryView_MyLibrary* designs = ShowMyDesigns();
  ASSERT_NE(designs, nullptr);
  CDV_VrimControlMyLibraryThumbnails_MyLibrary& grid = designs->GetThumbPane().GetDesignGrid();
  const int64_t mineCount = DesignsOnDisk(folder);
  ASSERT_EQ(grid.GetItemCount(), mineCount);
  auto* field = qobject_cast<QLineEdit*>(FindWidgetByTag(WindowView(), DV_FourCC("eSch")));
  ASSERT_NE(field, nullptr);
  auto titles = [&] {
    std::vector<std::string> shown;
    for (int64_t i = 0; i < grid.GetItemCount(); ++i)
      shown.push_back(grid.GetItem(i)->m_strTitle.GetBuffer());
    return shown;
  };
  struct Case
  {
    const char* text;
    std::vector<std::string> found;
  };
  const std::vector<Case> cases = {
      {"circle", {"Round disc"}}, {"round", {"Round disc"}}, {"CIRCLE.SVG", {"Round disc"}}};
  for (const Case& c : cases)
  {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, c.text);
    QTest::keyClick(field, Qt::Key_Return);
    uitest::Flush();
    EXPECT_EQ(titles(), c.found) << c.text;
  }
  // The list view of the result: the File column names the file.
  auto* modes = qobject_cast<CDVNS_NSSegmentedControl*>(FindWidgetByTag(WindowView(), DV_FourCC("rViw")));
  ASSERT_NE(modes, nullptr);
  ASSERT_NE(modes->segmentButton(0), nullptr);
  modes->segmentButton(0)->click();
  uitest::Flush();
  CDV_VrimControlMyLibraryThumbListView& list = designs->GetThumbPane().GetList();
  ASSERT_EQ(list.GetItemCount(), 1);
  EXPECT_EQ(list.GetItemText(0, 0), "circle.svg");
  modes->segmentButton(1)->click();
  uitest::Flush();
  // Emptied with Backspace and left so, without Return: the whole folder at once.
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  uitest::Flush();
  EXPECT_EQ(grid.GetItemCount(), mineCount);
}

// The Add Folder window keeps a name the user typed when a folder to link is chosen after it (the
// chosen folder's name replaced it); with nothing typed the chosen folder's name comes in.
TEST_F(DesignLibraryWindowTest, AddFolderKeepsTheTypedNameWhenTheLinkedFolderIsChosen)
{
  vrimtest::TempDir elsewhere;
  std::filesystem::create_directories(elsewhere.File("Stars"));
  std::filesystem::create_directories(elsewhere.File("Moon"));
  vrimtest::PanelScript panels;
  CDV_FilePanelFactory old = SetFilePanelFactory([&] { return std::make_unique<vrimtest::ScriptedPanel>(&panels); });
  SetShortcutWarningWanted([] { return false; });
  Start();
  auto* designs = dynamic_cast<CDV_VrimMyLibraryView_MyLibrary*>(Window()->GetPanes()[0]);
  ASSERT_NE(designs, nullptr);
  CDV_VrimFileEntry* mine = GetLibraryCollections()->GetDesigns()->GetUserFolder();
  ASSERT_NE(mine, nullptr);
  struct Case
  {
    const char* typed;
    const char* linked;
    const char* made;
  };
  for (const Case& c : {Case{"Night sky", "Moon", "Night sky"}, Case{"", "Stars", "Stars"}})
  {
    panels.answers.push_back(elsewhere.File(c.linked));
    std::string shown;
    WhenShown(kDV_AddFolderLayout, [&] {
      auto* name = qobject_cast<QLineEdit*>(Tagged("eNam"));
      ASSERT_NE(name, nullptr);
      name->setFocus();
      QTest::keyClicks(name, c.typed);
      if (auto* box = qobject_cast<QAbstractButton*>(Tagged("cLnk")))
        box->click();
      if (auto* choose = qobject_cast<QAbstractButton*>(Tagged("bLnk")))
        choose->click();
      shown = name->text().toStdString();
      uitest::Click("ok  ");
    });
    designs->GetTreePane().AddFolder(mine);
    EXPECT_EQ(shown, c.made) << c.typed;
    EXPECT_TRUE(std::filesystem::is_symlink(mine->m_Path.GetPathString() + "/" + c.made)) << c.made;
  }
  SetShortcutWarningWanted(nullptr);
  SetFilePanelFactory(old);
}

// A glyph clicked in the Fonts tab lands on the part of the mat in sight: its text starts where
// the glyph was placed (it started at the text anchor, its ink above the mat).
TEST_F(DesignLibraryWindowTest, AGlyphClickedInTheFontsTabLandsOnTheMatInSight)
{
  CDV_VrimMyLibraryView_Fonts* fonts = StartWithFontsView();
  ASSERT_NE(fonts, nullptr);
  ASSERT_TRUE(Window()->SelectPane(1));
  ASSERT_GT(fonts->GetFontCount(), 0);
  fonts->GetListPane().m_listFonts.SetSelectedRows({0});
  fonts->ShowFontOfRow(0);
  uitest::Flush();
  CDV_VrimMyLibraryThumbView_Fonts& glyphs = fonts->GetGlyphPane();
  CDVNS_ControllerBase* controller = glyphs.GetNativeControllerOf();
  ASSERT_NE(controller, nullptr);
  QWidget* cells = FindWidgetByTag(controller->GetRootView(), DV_FourCC("uThm"));
  ASSERT_NE(cells, nullptr);
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  ASSERT_NE(page, nullptr);
  const int64_t before = page->GetRoot()->GetChildCount();
  // A point of the first glyph's cell, as the grid lays it out; the press as the grid's native
  // view hands it on.
  QPoint first(-1, -1);
  for (int y = 0; y < cells->height() && first.x() < 0; y += 4)
    for (int x = 0; x < cells->width() && first.x() < 0; x += 4)
      if (glyphs.GetGlyphGrid().FindEntry(x, y, 0) == 0)
        first = QPoint(x + 8, y + 8);
  ASSERT_GE(first.x(), 0);
  glyphs.GetGlyphGrid().OnViewMouseDown(first.x(), first.y(), 0);
  glyphs.GetGlyphGrid().OnViewMouseUp(first.x(), first.y(), 0);
  uitest::Flush();
  ASSERT_EQ(page->GetRoot()->GetChildCount(), before + 1);
  const CDV_Box2d box = page->GetRoot()->GetChild(before)->GetBounds();
  const double unit = GetUnitsPerInch();
  CDV_VrimControlMatUI* mat = Workspace()->GetMatView();
  double w = 0, h = 0;
  mat->GetOrientedMatSize(w, h);
  EXPECT_GE(box.minX / unit, 0.0);
  EXPECT_GE(box.minY / unit, 0.0) << box.minY / unit;
  EXPECT_LE(box.maxX / unit, w);
  EXPECT_LE(box.maxY / unit, h);
  EXPECT_TRUE(mat->IsDesignPointVisible(box.minX / unit, box.minY / unit));
  EXPECT_TRUE(mat->IsDesignPointVisible(box.maxX / unit, box.maxY / unit));
  // Where imports land: the view's placement point.
  double x = 0, y = 0;
  mat->GetPlacementPoint(x, y);
  EXPECT_NEAR(box.minX / unit, x, 1e-6);
  EXPECT_NEAR(box.minY / unit, y, 1e-6);
  Window()->SelectPane(0);
}

// Shown again at a start because it was open at the last quit, the library window belongs to the
// main window, so that the window system keeps it above the main window (it came up behind it).
TEST_F(DesignLibraryWindowTest, ALibraryWindowShownAtTheStartStaysAboveTheMainWindow)
{
  ApplicationSettings().m_bShapesWindowShown = true;
  CDV_PrefsManager prefs;
  ASSERT_TRUE(prefs.SetBool("lstwnd_shape_sh", true));
  Start();
  StopDesignLibraryWindow(*Workspace());
  StartDesignLibraryWindow(*Workspace());
  ASSERT_NE(Window(), nullptr);
  uitest::Flush();
  ASSERT_TRUE(Window()->IsVisible());
  QWidget* library = WindowView()->window();
  ASSERT_NE(library->windowHandle(), nullptr);
  ASSERT_NE(m_delegate->window()->windowHandle(), nullptr);
  EXPECT_EQ(library->windowHandle()->transientParent(), m_delegate->window()->windowHandle());
  EXPECT_NE(library, static_cast<QWidget*>(m_delegate->window()));
}

}  // namespace

}  // namespace design_library_window_test
