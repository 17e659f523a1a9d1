// The fonts tab of the design library window in the running program: the filter lists the
// workspace's fonts, favourite fonts and project fonts; the favourite button changes the
// workspace's favourites, which the settings keep for the next run; a favourite's glyph reaches
// the page; a font the text panel shows is selected in the tab.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AppLaunchFixture.h"
#include "TextTestFonts.h"
#include "UiTestSupport.h"
#include "support/ScriptedFilePanel.h"
#include "app/internal/CDV_VrimFontWindowsGlue.h"
#include "app/internal/CDV_VrimLibraryFontsGlue.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "library/CDV_VrimMyLibraryDialog.h"
#include "library/CDV_VrimMyLibraryView_Fonts.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimTextServices.h"
#include "text/CDV_VrimTextStyle.h"
#include "ui/native/CDVNS_Controllers.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/sections/CDV_VrimWorkspaceFontLists.h"

namespace library_fonts_tab_test {

namespace {


class LibraryFontsTabTest : public apptest::LaunchFixture
{
protected:
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  CDV_VrimMyLibraryDialog* Window()
  {
    CDV_VrimWorkspaceLibraryWindow* library = Workspace()->GetLibraryWindow();
    return library ? dynamic_cast<CDV_VrimMyLibraryDialog*>(library->GetWindow()) : nullptr;
  }
  // Launches, opens a project, shows the library window and its fonts tab.
  void Start()
  {
    ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
    Launch();
    ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
    Workspace()->TakeNewProject(new CDV_VrimDocument(nullptr));
    ASSERT_NE(Window(), nullptr);
    Workspace()->ShowLibraryWindow(true);
    ASSERT_TRUE(Window()->SelectPane(1));
    m_Fonts = dynamic_cast<CDV_VrimMyLibraryView_Fonts*>(Window()->GetFontPane());
    ASSERT_NE(m_Fonts, nullptr);
    uitest::Flush();
  }
  CDV_VrimMyLibraryFontListPane& Pane() { return m_Fonts->GetListPane(); }
  std::vector<std::string> Rows()
  {
    std::vector<std::string> names;
    for (int64_t row = 0; row < Pane().m_listFonts.GetItemCount(); ++row)
      names.push_back(Pane().m_listFonts.GetItemText(row, 0));
    return names;
  }
  void Filter(int64_t entry)
  {
    Pane().m_listFilter.SetCurSel(entry);
    Pane().OnCommand(kVrimFontFilterId, nullptr);
  }
  // The program's fonts by name, as the tab lists every font (the program's font list lives as
  // long as the test program, so earlier tests may have added to it).
  static std::vector<std::string> ProgramFonts()
  {
    std::vector<std::string> names;
    for (CDV_VrimFont* font : GetInstalledFontList()->GetList(kVrimFontListAll))
      names.push_back(font->GetName().GetBuffer());
    return names;
  }
  // The first row of the font.
  int64_t RowOf(const std::string& name)
  {
    const std::vector<std::string> rows = Rows();
    const auto at = std::find(rows.begin(), rows.end(), name);
    return at == rows.end() ? -1 : at - rows.begin();
  }
  void Choose(const std::string& name) { Pane().m_listFonts.OnUserSelection({RowOf(name)}); }
  std::string Shown()
  {
    CDV_VrimFileEntry* font = m_Fonts->GetGlyphPane().GetCurrentFolder();
    return font != nullptr && font->m_strTitle.GetBuffer() != nullptr ? font->m_strTitle.GetBuffer() : "";
  }

  // Every message box that shows is accepted, its text kept.
  static void AnswerMessages(QTimer& answer, std::vector<std::string>& messages)
  {
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&messages] {
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
          messages.push_back(box->text().toStdString());
          box->accept();
        }
    });
    answer.start();
  }

  CDV_VrimMyLibraryView_Fonts* m_Fonts = nullptr;
};

TEST_F(LibraryFontsTabTest, AFavouriteMarkedInTheTabIsListedKeptAndItsGlyphPlaced)
{
  Start();
  EXPECT_EQ(Rows(), ProgramFonts());
  ASSERT_GE(RowOf("DejaVu Serif"), 0);
  Filter(1);
  EXPECT_EQ(Rows(), std::vector<std::string>{});
  Filter(0);
  Choose("DejaVu Serif");
  Pane().OnCommand(kVrimButtonFavoriteFont, nullptr);
  EXPECT_EQ(Workspace()->GetFontLists().GetFavorites(), (std::vector<std::string>{"DejaVu Serif"}));
  EXPECT_EQ(ApplicationSettings().m_vFavoriteFonts, (std::vector<std::string>{"DejaVu Serif"}));

  Filter(1);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DejaVu Serif"}));
  Choose("DejaVu Serif");
  uitest::Flush();
  EXPECT_EQ(Shown(), "DejaVu Serif");
  CDV_VrimMyLibraryThumbView_Fonts& glyphs = m_Fonts->GetGlyphPane();
  ASSERT_GT(glyphs.GetGlyphGrid().GetPictureCount(), 0);
  vrimtest::TempDir fallback;
  QWidget* view = Window()->GetNativeControllerOf()->GetRootView();
  EXPECT_TRUE(view->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/library_fonts_tab.png")));
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  ASSERT_NE(page, nullptr);
  const int64_t before = page->GetRoot()->GetChildCount();
  glyphs.PlaceObject(glyphs.GetGlyphGrid().GetGlyphAt(0));
  EXPECT_EQ(page->GetRoot()->GetChildCount(), before + 1);

  // Removing it while the favourites show lists them anew through the workspace's report.
  Pane().OnCommand(kVrimButtonFavoriteFont, nullptr);
  EXPECT_EQ(Workspace()->GetFontLists().GetFavorites(), std::vector<std::string>{});
  EXPECT_EQ(ApplicationSettings().m_vFavoriteFonts, std::vector<std::string>{});
  EXPECT_EQ(Rows(), std::vector<std::string>{});
  EXPECT_EQ(Shown(), "");
}

TEST_F(LibraryFontsTabTest, TheProjectsFontsAndTheShownFontFollowTheWorkspace)
{
  Start();
  Filter(2);
  EXPECT_EQ(Rows(), std::vector<std::string>{});
  Workspace()->AddDocumentFont("DejaVu Sans Bold");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DejaVu Sans Bold"}));
  Workspace()->ReleaseDocumentFont("DejaVu Sans Bold");
  EXPECT_EQ(Rows(), std::vector<std::string>{});

  // The text panel shows a font: the tab selects it with its glyphs.
  Filter(0);
  const int64_t bold = RowOf("DejaVu Sans Bold");
  ASSERT_GE(bold, 0);
  Workspace()->ApplyFont("DejaVu Sans Bold", bold, 2);
  EXPECT_EQ(Pane().m_listFonts.GetSelectedRows(), (std::vector<int64_t>{bold}));
  EXPECT_EQ(Shown(), "DejaVu Sans Bold");
  EXPECT_EQ(Window()->SelectFontEntry(CDV_VrimCurrentTextStyle()), 1);

  // The favourites of the last run come back at start.
  ApplicationSettings().m_vFavoriteFonts = {"DejaVu Sans Bold", "DejaVu Serif"};
  StartLibraryFontLists(*Workspace());
  Filter(1);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DejaVu Sans Bold", "DejaVu Serif"}));
}

TEST_F(LibraryFontsTabTest, LoadFontFromTheTabsMenuListsTheChosenFont)
{
  const std::string file = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  if (!std::filesystem::exists(file))
    GTEST_SKIP() << "no font file to load";
  vrimtest::PanelScript script;
  script.answers = {file, ""};
  const CDV_FilePanelFactory old = SetFilePanelFactory([&] { return std::make_unique<vrimtest::ScriptedPanel>(&script); });
  Start();
  const size_t before = Rows().size();
  // The message that the font was installed is answered as it shows.
  std::vector<std::string> messages;
  QTimer answer;
  AnswerMessages(answer, messages);
  // The window hands the menu's command to the fonts tab.
  EXPECT_EQ(Window()->OnMenuCommand(DV_FourCC("mFld")), 1);
  ASSERT_EQ(script.requests.size(), 1u);
  ASSERT_FALSE(script.requests[0].m_vFormats.empty());
  EXPECT_EQ(script.requests[0].m_vFormats[0].m_strDescription, "Font Files (*.ttf, *.otf, *.opf)");
  EXPECT_EQ(Rows().size(), before + 1);
  EXPECT_EQ(Rows(), ProgramFonts());
  EXPECT_GE(RowOf("DejaVu Sans Mono Book"), 0);
  EXPECT_EQ(messages.size(), 1u);
  // A cancelled panel leaves the list as it is.
  EXPECT_EQ(Window()->OnMenuCommand(DV_FourCC("mFld")), 1);
  EXPECT_EQ(script.requests.size(), 2u);
  EXPECT_EQ(Rows().size(), before + 1);
  answer.stop();
  SetFilePanelFactory(old);
}


// A font put into My Fonts and read again with the text panel's reload, and a font installed with
// File > Install Font, are listed by the showing fonts tab at once. The program's font list is
// one of the test's own, empty at first, so that the tab lists only what the reload reads.
TEST_F(LibraryFontsTabTest, ReloadedAndInstalledFontsShowInTheTabAtOnce)
{
  const std::string folder = "/usr/share/fonts/truetype/dejavu/";
  const std::string reloaded = folder + "DejaVuSansCondensed-Oblique.ttf";
  const std::string installed = folder + "DejaVuSansCondensed-BoldOblique.ttf";
  if (!std::filesystem::exists(reloaded) || !std::filesystem::exists(installed))
    GTEST_SKIP() << "no font files to add";
  CDV_VrimFont reloadedFont, installedFont;
  ASSERT_TRUE(reloadedFont.LoadFromFile(CDV_Path(reloaded.c_str())));
  ASSERT_TRUE(installedFont.LoadFromFile(CDV_Path(installed.c_str())));
  const std::string reloadedName = reloadedFont.GetName().GetBuffer();
  const std::string installedName = installedFont.GetName().GetBuffer();
  Start();
  ASSERT_FALSE(Rows().empty());
  CDV_VrimAppFolders* folders = FindFolderPathsRecord(Workspace());
  ASSERT_NE(folders, nullptr);
  const std::string mine = folders->GetFolder(kDV_AppFolderMyFonts).GetPathString();
  const std::string copy = mine + "/condensed-oblique.ttf";
  std::filesystem::copy_file(reloaded, copy, std::filesystem::copy_options::overwrite_existing);

  CDV_VrimFontList own;
  CDV_VrimFontList* before = CDV_VrimFont::GetCurrentFontList();
  CDV_VrimTextServices& services = GetTextServices();
  const auto saved = services.getFontLists;
  services.getFontLists = [&] { return &own; };
  CDV_VrimMyLibraryView_Fonts::SetFontSource([&] { return &own; });
  const auto ownNames = [&] {
    std::vector<std::string> names;
    for (CDV_VrimFont* font : own.GetList(kVrimFontListAll))
      names.push_back(font->GetName().GetBuffer());
    return names;
  };
  Workspace()->ReloadFonts();
  EXPECT_GE(RowOf(reloadedName), 0);
  EXPECT_EQ(RowOf(installedName), -1);
  EXPECT_EQ(Rows(), ownNames());

  // The message that the font was installed is answered as it shows.
  std::vector<std::string> messages;
  QTimer answer;
  AnswerMessages(answer, messages);
  EXPECT_TRUE(Workspace()->InstallFont(CDV_Path(installed.c_str())));
  answer.stop();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_GE(RowOf(installedName), 0);
  EXPECT_GE(RowOf(reloadedName), 0);
  EXPECT_EQ(Rows(), ownNames());

  // The program's own list again, read anew.
  std::filesystem::remove(copy);
  services.getFontLists = saved;
  CDV_VrimMyLibraryView_Fonts::SetFontSource(GetInstalledFontList);
  CDV_VrimFont::SetCurrentFontList(before);
  // While the designs tab shows, the fonts tab is listed anew when it shows again.
  ASSERT_TRUE(Window()->SelectPane(0));
  Workspace()->ReloadFonts();
  ASSERT_TRUE(Window()->SelectPane(1));
  uitest::Flush();
  EXPECT_EQ(Rows(), ProgramFonts());
}

}  // namespace

}  // namespace library_fonts_tab_test
