// The Text section of the property panel, driven on the real workspace with its layout loaded
// offscreen: what it shows of the text style, how typed values and arrow clicks reach the
// selected texts (one undo step each) and how the font list keeps its placeholder.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "SectionTestSupport.h"
#include "TextHostTestSupport.h"
#include "UiTestSupport.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionTextHooks.h"
#include "document/GroupingTestFakes.h"
#include "support/ScriptedFilePanel.h"
#include "text/CDV_VrimTextServices.h"
#include "ui/CDV_FileDialogPanels.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimTextStyle.h"
#include "ui/native/CDVNS_Controllers.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Text.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/sections/CDV_VrimWorkspaceFontLists.h"
#include "workspace/tools/CDV_VrimWorkspaceTextHooks.h"

namespace text_section_test {

namespace {

using namespace cmdtest;
using namespace sectiontest;

// Names the font through SetNames, because the tests identify fonts by name alone, in the recorded
// calls and in the titles of the font list.
CDV_VrimFont* NamedFont(const char* name)
{
  auto* font = new CDV_VrimFont();
  font->SetNames(CDV_String(name));
  return font;
}

// Replaces the operations that would edit text with recorders, so a test can type into a field or
// send a command and then read three things: the calls in m_vCalls, the current text style and the
// undo stack. Text style, font list and hook tables are shared by the whole program, which is why
// SetUp saves each one before changing it and TearDown puts it back.
class TextSection : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    DeclarePropertySectionControllers();
    // These four copies have to be taken before the first replacement below, or TearDown would
    // restore the fakes.
    m_savedOps = GetSelectionTextOperations();
    m_savedHooks = GetWorkspaceTextHooks();
    m_savedStyle = CDV_VrimCurrentTextStyle();
    m_pSavedFonts = CDV_VrimFont::GetCurrentFontList();
    // The order matters to the tests: index 0 is Alpha, the font the style starts with, index 1 is
    // Beta and index 2 is Gamma.
    for (const char* name : {"Alpha", "Beta", "Gamma"})
      m_Fonts.AppendFont(NamedFont(name));
    CDV_VrimFont::SetCurrentFontList(&m_Fonts);
    // Starts from a default style, so sizes or alignments left by an earlier test cannot reach the
    // fields.
    CDV_VrimCurrentTextStyle() = CDV_VrimTextStyle();
    CDV_VrimCurrentTextStyle().SetFont(*m_Fonts.GetList(0)[0]);
    // Records the attribute, whether it goes to all glyphs or only the chosen ones, and the value,
    // then reports one change. The text itself is left alone, so the tests judge the section by
    // what it asks for and not by the glyphs.
    GetSelectionTextOperations().setGlyphValue = [this](CDV_VrimObject*, const char* attribute, bool all, double value) {
      m_vCalls.push_back(std::string(attribute) + (all ? "/all " : "/chosen ") + std::to_string(value));
      AddChangeCount(1);
    };
    GetSelectionTextOperations().setSizeMode = [this](CDV_VrimObject*, int mode, bool) {
      m_vCalls.push_back("mode " + std::to_string(mode));
      AddChangeCount(1);
    };
    GetSelectionTextOperations().setLineSpacing = [this](CDV_VrimObject*, double spacing) {
      m_vCalls.push_back("leading " + std::to_string(spacing));
      AddChangeCount(1);
    };
    // The font goes through a different hook table from the other attributes. This recorder
    // reports success but adds no change count, so the font test checks the call and the list, not
    // the undo stack.
    GetWorkspaceTextHooks().applyFont = [this](CDV_VrimObject*, const std::string& font, bool) {
      m_vCalls.push_back("font " + font);
      return true;
    };
    m_pDocument = AddDocument(1);
    // Units 0 show sizes in inches ("1.00 in"); the units test switches to 1 for millimetres.
    m_pDocument->m_nMatUnits = 0;
    // Two letters give two child glyphs, which the mixed-value tests read as 'a' and 'b' with
    // different values.
    m_pText = vrimtest::MakeText("ab");
    m_pDocument->GetCurrentPage()->GetRoot()->AddChild(m_pText);
    // With the text selected, edits reach the recorders. The test without a selection undoes this
    // step first.
    m_pDocument->GetCurrentPage()->GetSelection()->AddObject(m_pText, false, false);
    m_pTexts = std::make_unique<TextWorkspace>(m_Workspace);
    SetVrimTextWorkspace(m_pTexts.get());
    m_pSection = Loaded(m_Workspace.GetProperties()->GetTextSection());
    ASSERT_TRUE(m_pSection->IsViewLoaded());
  }
  // Runs even when the assertion at the end of SetUp fails, so it relies only on what SetUp stored
  // before that point.
  void TearDown() override
  {
    // The text workspace is held by m_pTexts, which dies with the fixture, so the global pointer
    // to it is cleared first.
    SetVrimTextWorkspace(nullptr);
    // Documents close while the fake operations and the test fonts are still in place; the shared
    // state is restored only afterwards.
    CloseDocuments();
    // m_Fonts is a member of the fixture, so the program must stop pointing at it before the
    // fixture is destroyed.
    CDV_VrimFont::SetCurrentFontList(m_pSavedFonts);
    CDV_VrimCurrentTextStyle() = m_savedStyle;
    GetWorkspaceTextHooks() = m_savedHooks;
    GetSelectionTextOperations() = m_savedOps;
    CommandTest::TearDown();
  }
  int64_t UndoSteps() const { return m_pDocument->m_pUndoManager->GetCount(); }
  // Gives an empty string when the stack is empty or the action has no description. The check on
  // the buffer is needed because a std::string may not be built from a null pointer.
  std::string LastUndoName() const
  {
    const int64_t count = UndoSteps();
    CDV_UndoAction* action = count > 0 ? m_pDocument->m_pUndoManager->GetAction(count - 1) : nullptr;
    return action != nullptr && action->GetDescription().GetBuffer() != nullptr ? action->GetDescription().GetBuffer() : "";
  }

  ScopedUndoFiles m_UndoFiles;
  CDV_VrimSelectionTextOperations m_savedOps;
  CDV_VrimWorkspaceTextHooks m_savedHooks;
  CDV_VrimTextStyle m_savedStyle;
  CDV_VrimFontList* m_pSavedFonts = nullptr;
  CDV_VrimFontList m_Fonts;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimObject* m_pText = nullptr;
  std::unique_ptr<TextWorkspace> m_pTexts;
  CDV_VrimPropertiesSectionUI4Text* m_pSection = nullptr;
  // One entry per call, such as "font_size/all 0.050000", "leading ..." or "mode 2".
  // std::to_string writes six decimals, so expected values have to be spelled the same way.
  std::vector<std::string> m_vCalls;
};

// 0.01 inch lies below the smallest size, so 0.05 goes both to the text and to the style, as a
// single undo step.
TEST_F(TextSection, TinyTypedSizeIsAppliedAsTheSmallestSize)
{
  m_pSection->m_editSize.SetText("0.01", false);
  EXPECT_TRUE(m_pSection->OnFieldEdited(&m_pSection->m_editSize));
  EXPECT_EQ(m_vCalls, std::vector<std::string>({"font_size/all 0.050000"}));
  EXPECT_DOUBLE_EQ(CDV_VrimCurrentTextStyle().GetSize(), 0.05);
  EXPECT_EQ(UndoSteps(), 1);
  // The step carries the string 4069, the same one the arrow clicks on the size field use.
  EXPECT_EQ(LastUndoName(), CDV_String(4069).GetBuffer());
  // The field keeps what was typed until the next refresh.
  EXPECT_EQ(Text(m_pSection->m_editSize), "0.01");
}

// The style holds inches whatever the document shows. 1.0 inch becomes 25.40 mm on display while
// the stored value stays 1.0, and a typed 12.7 is read as millimetres: 12.7 / 25.4 = 0.5 inch.
TEST_F(TextSection, SizeIsShownInTheDocumentUnits)
{
  CDV_VrimCurrentTextStyle().SetSize(1.0);
  m_pSection->DataToControls();
  EXPECT_EQ(Text(m_pSection->m_editSize), "1.00 in");
  // The member is written directly, so the section has to be told of the new units by the call
  // below before the field can follow.
  m_pDocument->m_nMatUnits = 1;
  m_pSection->OnSectionUnitsChanged();
  EXPECT_EQ(Text(m_pSection->m_editSize), "25.40 mm");
  EXPECT_DOUBLE_EQ(CDV_VrimCurrentTextStyle().GetSize(), 1.0);
  // Typed millimetres reach the style as inches.
  m_pSection->m_editSize.SetText("12.7", false);
  m_pSection->OnFieldEdited(&m_pSection->m_editSize);
  EXPECT_DOUBLE_EQ(CDV_VrimCurrentTextStyle().GetSize(), 0.5);
}

// Unlike a number that is merely too small, which stays in the field as typed, text that is no
// number is replaced at once by the current value.
TEST_F(TextSection, NotANumberShowsTheValueAgainAndAppliesNothing)
{
  CDV_VrimCurrentTextStyle().SetSize(2.0);
  m_pSection->DataToControls();
  m_pSection->m_editSize.SetText("big", false);
  EXPECT_FALSE(m_pSection->OnFieldEdited(&m_pSection->m_editSize));
  EXPECT_TRUE(m_vCalls.empty());
  EXPECT_EQ(UndoSteps(), 0);
  EXPECT_EQ(Text(m_pSection->m_editSize), "2.00 in");
}

// Clicks on the same field are not merged: six fields with two clicks each leave twelve steps.
TEST_F(TextSection, EachArrowClickIsItsOwnUndoStep)
{
  struct Case
  {
    CDV_ControlEditBox* field;
    int undoName;
    const char* call;
  };
  // Tracking and leading share the undo name 4071 and are told apart by the recorded call. Leading
  // has no "/all" because it goes through setLineSpacing, whose recorder writes no such suffix.
  const Case cases[] = {
      {&m_pSection->m_editSize, 4069, "font_size/all"},      {&m_pSection->m_editWidth, 4070, "font_width/all"},
      {&m_pSection->m_editTracking, 4071, "font_tracking/all"}, {&m_pSection->m_editLeading, 4071, "leading"},
      {&m_pSection->m_editVOffset, 4072, "font_voffset/all"},  {&m_pSection->m_editRotate, 4074, "font_rotate/all"},
  };
  m_pSection->DataToControls();
  int64_t steps = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.call);
    for (int click = 0; click < 2; ++click)
    {
      // Emptied before each click so that the size check below counts the calls of this click
      // alone.
      m_vCalls.clear();
      EXPECT_EQ(m_pSection->OnStepper(c.field->GetId(), 1), 1);
      ASSERT_EQ(m_vCalls.size(), 1u);
      // rfind with position 0 tests only whether the entry starts with the expected name. The
      // value after it is left out, since it differs by field and by click.
      EXPECT_EQ(m_vCalls[0].rfind(c.call, 0), 0u) << m_vCalls[0];
      // The counter runs on across the fields, so a click that made no step, or two, fails here at
      // once.
      EXPECT_EQ(UndoSteps(), ++steps);
      EXPECT_EQ(LastUndoName(), CDV_String(c.undoName).GetBuffer());
    }
  }
  // Two clicks on the size step it by 0.1 inch twice from 1 inch.
  EXPECT_NEAR(CDV_VrimCurrentTextStyle().GetSize(), 1.2, 1e-9);
}

TEST_F(TextSection, MixedFontsShowThePlaceholderFirstAndChoosingAFontRemovesIt)
{
  // A null font stands for texts with different fonts. The list then holds the placeholder at
  // entry 0 and the three fonts behind it, four entries in all.
  m_pSection->SelectStyleFont(nullptr, false);
  ASSERT_EQ(m_pSection->m_comboFonts.GetCount(), 4);
  EXPECT_EQ(Title(m_pSection->m_comboFonts, 0), "----------------");
  EXPECT_EQ(m_pSection->m_comboFonts.GetCurSel(), 0);
  EXPECT_EQ(m_pSection->GetPlaceholderCount(), 1);
  // A second refresh with mixed fonts adds no second placeholder.
  m_pSection->SelectStyleFont(nullptr, false);
  EXPECT_EQ(m_pSection->m_comboFonts.GetCount(), 4);
  // Entry 2 is the font at index 1 while the placeholder is shown.
  m_pSection->m_comboFonts.SetCurSel(2);
  int64_t result = 0;
  EXPECT_EQ(m_pSection->OnCommand(DV_FourCC("mTfn"), &result), 1);
  EXPECT_EQ(m_vCalls, std::vector<std::string>({"font Beta"}));
  EXPECT_EQ(m_pSection->GetPlaceholderCount(), 0);
  // With the placeholder gone every font moves up by one: Beta was entry 2 and is now entry 1.
  // Looking up the title of the current entry checks that the selection moved with it.
  EXPECT_EQ(m_pSection->m_comboFonts.GetCount(), 3);
  EXPECT_EQ(Title(m_pSection->m_comboFonts, m_pSection->m_comboFonts.GetCurSel()), "Beta");
}

// Glyph 'a' reports mode 0 and 'b' mode 1, so no single entry fits and the list grows by one for
// as long as the modes differ.
TEST_F(TextSection, MixedSizeModesShowAFourthEntryThatAppliesNothing)
{
  // The cast relies on the children of the test text being FakeGlyph objects.
  GetTextStyleHooks().readGlyph = [](const CDV_VrimObject* glyph, CDV_VrimTextStyle& values) {
    values.SetSizeMode(static_cast<const vrimtest::FakeGlyph*>(glyph)->m_cChar == 'a' ? 0 : 1);
    return true;
  };
  CDV_VrimTextStyle& style = CDV_VrimCurrentTextStyle();
  style.AddGlyph(m_pText->GetChild(0));
  style.AddGlyph(m_pText->GetChild(1));
  style.Compute();
  // Cleared only after Compute, so both glyphs have been read by then. TearDown does not restore
  // this hook table, so the test has to do it.
  GetTextStyleHooks().readGlyph = nullptr;
  ASSERT_TRUE(style.IsSizeModeMixed());
  // Refreshing twice shows that the mixed entry is not added again: the count must be 4, not 5.
  m_pSection->DataToControls();
  m_pSection->DataToControls();
  ASSERT_EQ(m_pSection->m_comboSize.GetCount(), 4);
  EXPECT_EQ(Title(m_pSection->m_comboSize, 3), "-- mixed --");
  EXPECT_EQ(m_pSection->m_comboSize.GetCurSel(), 3);
  int64_t result = 0;
  // The command arrives while the mixed entry, index 3, is still the current one. It names no
  // mode, so it must make neither a call nor an undo step.
  m_pSection->OnCommand(DV_FourCC("mTfz"), &result);
  EXPECT_TRUE(m_vCalls.empty());
  EXPECT_EQ(UndoSteps(), 0);
  // A real mode is one step; a uniform refresh takes the entry away again.
  m_pSection->m_comboSize.SetCurSel(2);
  m_pSection->OnCommand(DV_FourCC("mTfz"), &result);
  // Choosing mode 2 sends mode 0 first and then mode 2. Both calls belong to one undo step.
  EXPECT_EQ(m_vCalls, std::vector<std::string>({"mode 0", "mode 2"}));
  EXPECT_EQ(UndoSteps(), 1);
  // Without glyphs nothing differs any more, and the style keeps the mode just chosen, so the
  // refresh selects entry 2 of the remaining three.
  style.ClearGlyphs();
  style.Compute();
  m_pSection->DataToControls();
  EXPECT_EQ(m_pSection->m_comboSize.GetCount(), 3);
  EXPECT_EQ(m_pSection->m_comboSize.GetCurSel(), 2);
}

// Rotations of 10 and 20 have no common value to compare with, yet a typed 30 must still go to all
// glyphs as one step.
TEST_F(TextSection, TypedRotationIsAppliedWhileTheRotationsDiffer)
{
  GetTextStyleHooks().readGlyph = [](const CDV_VrimObject* glyph, CDV_VrimTextStyle& values) {
    values.SetRotation(static_cast<const vrimtest::FakeGlyph*>(glyph)->m_cChar == 'a' ? 10.0 : 20.0);
    return true;
  };
  CDV_VrimTextStyle& style = CDV_VrimCurrentTextStyle();
  style.AddGlyph(m_pText->GetChild(0));
  style.AddGlyph(m_pText->GetChild(1));
  style.Compute();
  GetTextStyleHooks().readGlyph = nullptr;
  ASSERT_TRUE(style.IsRotationMixed());
  m_pSection->m_editRotate.SetText("30", false);
  EXPECT_TRUE(m_pSection->OnFieldEdited(&m_pSection->m_editRotate));
  EXPECT_EQ(m_vCalls, std::vector<std::string>({"font_rotate/all 30.000000"}));
  EXPECT_EQ(UndoSteps(), 1);
  // An empty field applies nothing.
  m_vCalls.clear();
  m_pSection->m_editRotate.SetText("", false);
  EXPECT_FALSE(m_pSection->OnFieldEdited(&m_pSection->m_editRotate));
  EXPECT_TRUE(m_vCalls.empty());
}

// The buttons depend on how the state was reached. Alignment 3 read from the style presses buttons
// 2 and 3; the command for full justification presses button 3 alone. The settings button shows
// with full justification in both cases and goes when "bJsl" sets alignment 0.
TEST_F(TextSection, FullJustificationShowsRightAndFullAfterARefreshButOnlyFullWhenPressed)
{
  CDV_VrimCurrentTextStyle().SetAlignment(3);
  m_pSection->DataToControls();
  const bool refreshed[4] = {false, false, true, true};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(m_pSection->m_buttonJustify[i].IsPressed(), refreshed[i]) << i;
  EXPECT_TRUE(m_pSection->m_buttonJustifySettings.IsVisible());
  int64_t result = 0;
  m_pSection->OnCommand(DV_FourCC("bJsf"), &result);
  const bool pressed[4] = {false, false, false, true};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(m_pSection->m_buttonJustify[i].IsPressed(), pressed[i]) << i;
  m_pSection->OnCommand(DV_FourCC("bJsl"), &result);
  EXPECT_FALSE(m_pSection->m_buttonJustifySettings.IsVisible());
  EXPECT_EQ(CDV_VrimCurrentTextStyle().GetAlignment(), 0);
}

// Width needs a text to act on, so the style keeps 1.0. Size is written to the style even without
// one. OnFieldEdited returns false both times, so its result tells nothing about whether the style
// changed.
TEST_F(TextSection, WithoutTextSelectedWidthChangesNothingAndSizeOnlyTheStyle)
{
  m_pDocument->GetCurrentPage()->GetSelection()->DeselectAll();
  m_pSection->m_editWidth.SetText("150", false);
  EXPECT_FALSE(m_pSection->OnFieldEdited(&m_pSection->m_editWidth));
  EXPECT_DOUBLE_EQ(CDV_VrimCurrentTextStyle().GetFontWidth(), 1.0);
  m_pSection->m_editSize.SetText("2", false);
  EXPECT_FALSE(m_pSection->OnFieldEdited(&m_pSection->m_editSize));
  EXPECT_DOUBLE_EQ(CDV_VrimCurrentTextStyle().GetSize(), 2.0);
  EXPECT_TRUE(m_vCalls.empty());
  EXPECT_EQ(UndoSteps(), 0);
}


TEST_F(TextSection, LoadFontFilesOpensTheFontPanelAndInstallsTheChosenFont)
{
  const std::string source = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  // Skips before any shared hook is replaced, so there is nothing to put back on this path.
  if (!std::filesystem::exists(source))
    GTEST_SKIP() << "no DejaVu Sans Mono to install";
  // Each answer pushed below serves one opening of the panel, and an empty path means the user
  // cancelled. The requests record what each panel was asked for.
  vrimtest::PanelScript panels;
  const CDV_FilePanelFactory oldPanels =
      SetFilePanelFactory([&panels] { return std::make_unique<vrimtest::ScriptedPanel>(&panels); });
  CDV_VrimFontList installed;
  CDV_VrimTextServices& services = GetTextServices();
  const auto savedLists = services.getFontLists;
  // Installs go to a list of this test. The lambda refers to a local variable, so the saved
  // function has to be back in place before that variable goes out of scope.
  services.getFontLists = [&] { return &installed; };
  vrimtest::TempDir folder;
  const std::string broken = folder.File("broken.ttf");
  // The temporary stream closes at the end of this statement, so the content is on disk before the
  // panel hands out the path.
  std::ofstream(broken) << "not a font";

  EXPECT_TRUE(m_pSection->m_buttonLoadFont.IsEnabled());
  int64_t result = 0;
  // Cancelled: nothing installed, no message.
  panels.answers.push_back("");
  EXPECT_EQ(m_pSection->OnCommand(DV_FourCC("bFld"), &result), 1);
  ASSERT_EQ(panels.requests.size(), 1u);
  ASSERT_FALSE(panels.requests[0].m_vFormats.empty());
  EXPECT_EQ(panels.requests[0].m_vFormats[0].m_strDescription, "Font Files (*.ttf, *.otf, *.opf)");
  EXPECT_TRUE(AlertTexts().empty());
  // A file that is no font: the message of File > Install Font.
  panels.answers.push_back(broken);
  m_pSection->OnCommand(DV_FourCC("bFld"), &result);
  ASSERT_EQ(AlertTexts().size(), 1u);
  // An alert is listed as its title, a bar and its message.
  EXPECT_EQ(AlertTexts().back(), Text(10000) + "|" + Text(3028));
  EXPECT_TRUE(m_Workspace.GetInstalledFontFiles().empty());
  // A font: installed and announced by name.
  panels.answers.push_back(source);
  m_pSection->OnCommand(DV_FourCC("bFld"), &result);
  EXPECT_EQ(panels.requests.size(), 3u);
  ASSERT_EQ(m_Workspace.GetInstalledFontFiles().size(), 1u);
  EXPECT_EQ(m_Workspace.GetInstalledFontFiles()[0].GetPathString(), source);
  EXPECT_EQ(AlertTexts().back(), Text(3026) + "|The font \"DejaVu Sans Mono Book\" is now in the font lists.");
  // Of the three attempts only the last added a font; the cancelled panel and the broken file left
  // the list empty.
  ASSERT_EQ(installed.GetCount(kVrimFontListAll), 1);
  EXPECT_STREQ(installed.GetFont(0, kVrimFontListAll)->GetName().GetBuffer(), "DejaVu Sans Mono Book");

  services.getFontLists = savedLists;
  SetFilePanelFactory(oldPanels);
  // Makes the fixture's list the current one again, whatever the installs left there.
  CDV_VrimFont::SetCurrentFontList(&m_Fonts);
}


// Returns the titles in the order shown, so a placeholder would appear among them as well.
std::vector<std::string> ListedFonts(CDV_VrimPropertiesSectionUI4Text& section)
{
  std::vector<std::string> names;
  for (int64_t i = 0; i < section.m_comboFonts.GetCount(); ++i)
    names.push_back(Title(section.m_comboFonts, i));
  return names;
}

// View 0 lists all fonts and view 1 the favourites. The selection is set first because the command
// reads it from the list.
void ShowView(CDV_VrimPropertiesSectionUI4Text& section, int64_t view)
{
  section.m_comboView.SetCurSel(view);
  int64_t result = 0;
  EXPECT_EQ(section.OnCommand(DV_FourCC("mTvw"), &result), 1);
}

// The library window as the workspace reaches it, counting the reloads it is told of.
class ReloadCountingLibrary : public CDV_VrimWorkspaceLibraryWindow
{
public:
  CDV_Dialog* GetWindow() override { return nullptr; }
  void ShowFont(int64_t) override {}
  int64_t OnFontListChanged(int, int64_t, bool) override { return 0; }
  void OnFontsReloaded() override { ++m_nReloads; }
  int m_nReloads = 0;
};

TEST_F(TextSection, TheFavouritesViewListsTheWorkspaceFavouritesTheStarChanges)
{
  ASSERT_TRUE(m_Workspace.GetFontLists().GetFavorites().empty());
  ShowView(*m_pSection, 1);
  EXPECT_EQ(ListedFonts(*m_pSection), std::vector<std::string>{});
  // The star on "Gamma" in the all-fonts view makes it a favourite, which the view then lists.
  ShowView(*m_pSection, 0);
  // No placeholder is shown here, so entry and font index agree: entry 2 is Gamma.
  m_pSection->m_comboFonts.SetCurSel(2);
  int64_t result = 0;
  EXPECT_EQ(m_pSection->OnCommand(DV_FourCC("bTfv"), &result), 1);
  EXPECT_EQ(m_Workspace.GetFontLists().GetFavorites(), std::vector<std::string>{"Gamma"});
  ShowView(*m_pSection, 1);
  EXPECT_EQ(ListedFonts(*m_pSection), std::vector<std::string>{"Gamma"});
  // Entries of the favourites view have their own numbering: entry 0 must lead to the font at
  // index 2 of the full list.
  EXPECT_EQ(m_pSection->FontAtEntry(0), m_Fonts.GetFont(2, kVrimFontListAll));
  // Favourites added elsewhere (the library's fonts tab) show at once; a font no longer installed
  // stays a favourite but is not listed.
  EXPECT_GE(m_Workspace.AddFavoriteFont("Alpha"), 0);
  EXPECT_GE(m_Workspace.AddFavoriteFont("Omega"), 0);
  // Alpha stands before Gamma although it was added later, so the view does not follow the order
  // of adding.
  EXPECT_EQ(ListedFonts(*m_pSection), (std::vector<std::string>{"Alpha", "Gamma"}));
  // The star while the favourites show removes the chosen one.
  m_pSection->m_comboFonts.SetCurSel(1);
  EXPECT_EQ(m_pSection->OnCommand(DV_FourCC("bTfv"), &result), 1);
  // Entry 1 was Gamma. Omega, which is not listed, must survive the removal, so the entry cannot
  // be used as an index into the stored names.
  EXPECT_EQ(m_Workspace.GetFontLists().GetFavorites(), (std::vector<std::string>{"Alpha", "Omega"}));
  EXPECT_EQ(ListedFonts(*m_pSection), std::vector<std::string>{"Alpha"});
  // The program's own favourites vector is not what the view shows.
  EXPECT_EQ(m_Fonts.GetCount(kVrimFontListFavourites), 0);
}

// Counts notifications: the reload command and a successful install each send one, and a file that
// is no font sends none.
TEST_F(TextSection, ReloadingAndInstallingFontsTellTheLibraryWindow)
{
  ReloadCountingLibrary library;
  m_Workspace.SetLibraryWindow(&library);
  int64_t result = 0;
  EXPECT_EQ(m_pSection->OnCommand(DV_FourCC("bTrf"), &result), 1);
  EXPECT_EQ(library.m_nReloads, 1);
  const std::string source = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  if (std::filesystem::exists(source))
  {
    CDV_VrimFontList installed;
    CDV_VrimTextServices& services = GetTextServices();
    const auto savedLists = services.getFontLists;
    services.getFontLists = [&] { return &installed; };
    EXPECT_TRUE(m_Workspace.InstallFont(CDV_Path(source.c_str())));
    EXPECT_EQ(library.m_nReloads, 2);
    EXPECT_EQ(installed.GetCount(kVrimFontListAll), 1);
    // A file that is no font reaches no list.
    vrimtest::TempDir folder;
    const std::string broken = folder.File("broken.ttf");
    std::ofstream(broken) << "not a font";
    EXPECT_FALSE(m_Workspace.InstallFont(CDV_Path(broken.c_str())));
    EXPECT_EQ(library.m_nReloads, 2);
    services.getFontLists = savedLists;
    CDV_VrimFont::SetCurrentFontList(&m_Fonts);
  }
  // Read here and not assumed, because the block above runs only where the font file exists: the
  // count is 2 with it and 1 without.
  const int told = library.m_nReloads;
  // The library is a local object, so the workspace must let go of it before the test ends. The
  // command after it also shows that reloading works without a library window.
  m_Workspace.SetLibraryWindow(nullptr);
  EXPECT_EQ(m_pSection->OnCommand(DV_FourCC("bTrf"), &result), 1);
  EXPECT_EQ(library.m_nReloads, told);
  CDV_VrimFont::SetCurrentFontList(&m_Fonts);
}

}  // namespace

}  // namespace text_section_test
