// Text entry through the workspace: replacing the edited text by its changed middle, deleting
// objects, and the three font lists with the notices their views get.
#include "WorkspaceEditTestSupport.h"
#include "workspace/commands/CDV_VrimWorkspaceTextCommands.h"

namespace text_entry_test {

using namespace wsedit;

namespace {

class TextEntryTest : public WorkspaceEditTest
{
protected:
  // Leaves the new text selected, which is how the workspace finds the text to edit.
  CDV_VrimObject* SelectedText(const std::u32string& characters)
  {
    CDV_VrimObject* text = m_texts.NewText(characters);
    Page()->AddObject(text, 0, nullptr);
    Sel()->AddObject(text, false, false);
    return text;
  }
};

// The text before and the result are code points, while the new text goes in as a narrow string.
// The last two fields hold what must be typed and how many characters must be deleted on the way.
struct EditCase
{
  const char32_t* before;
  const char* after;
  const char32_t* expected;
  std::vector<uint32_t> typed;
  int deleted;
};

TEST_F(TextEntryTest, SetEditedTextChangesOnlyTheMiddle)
{
  // What the old and new text share at the start and end is kept. For "hello" to "help" that is
  // "hel", so "lo" is deleted and "p" typed. For "aa" to "aaa" the shared start and end must not
  // overlap, or the count would be wrong. In the last case the two accented letters share their
  // first byte in UTF-8, so the comparison has to go by characters.
  const EditCase cases[] = {
      {U"ab", "abc", U"abc", {'c'}, 0},
      {U"abc", "a", U"a", {}, 2},
      {U"abc", "axc", U"axc", {'x'}, 1},
      {U"abcd", "abXYZcd", U"abXYZcd", {'X', 'Y', 'Z'}, 0},
      {U"hello", "help", U"help", {'p'}, 2},
      {U"aa", "aaa", U"aaa", {'a'}, 0},
      {U"x\u00e9y", "x\u00c9y", U"x\u00c9y", {0xC9}, 1},
  };
  for (const EditCase& c : cases)
  {
    SCOPED_TRACE(c.after);
    // Earlier texts stay on the page; deselecting them leaves the new one as the single text being
    // edited.
    Page()->DeselectAll();
    m_texts.typed.clear();
    m_texts.deletedBackward = m_texts.deletedForward = 0;
    CDV_VrimObject* text = SelectedText(c.before);
    ASSERT_TRUE(m_workspace.SetEditedText(c.after));
    EXPECT_EQ(m_texts.texts[text].characters, c.expected);
    EXPECT_EQ(m_texts.typed, c.typed);
    // The sum is checked because it doesn't matter which side of the insertion point the
    // characters are deleted from.
    EXPECT_EQ(m_texts.deletedBackward + m_texts.deletedForward, c.deleted);
    std::string read;
    // Reading the text back must give the same narrow string, so the conversion holds in both
    // directions.
    ASSERT_TRUE(m_workspace.GetEditedText(read));
    EXPECT_EQ(read, c.after);
  }
}

TEST_F(TextEntryTest, TypingWithoutAPageAnswersZero)
{
  // A workspace without a document: typing answers 0 and the other two answer false instead of
  // reaching for a page.
  CDV_VrimWorkspaceUI empty;
  EXPECT_EQ(empty.TypeCharacter('a', 2), 0);
  EXPECT_FALSE(empty.SetEditedText("a"));
  EXPECT_FALSE(empty.DeleteSelectedObjects());
}

TEST_F(TextEntryTest, TypedGlyphsKeepTheirFontInUse)
{
  SelectedText(U"");
  m_texts.font = "Serif";
  EXPECT_EQ(m_workspace.TypeCharacter('a', 2), 1);
  EXPECT_EQ(m_workspace.TypeCharacter('b', 2), 1);
  // Each typed glyph counts as one use of its font, so the font stays listed until both uses are
  // released.
  EXPECT_EQ(m_workspace.GetFontLists().GetUseCount("Serif"), 2);
  // A notice holds the list, the index and what happened. List 1 is the fonts in use, and the
  // second glyph is reported as added too although the font was already there.
  EXPECT_EQ(m_workspace.m_vViewNotices, (std::vector<std::string>{"1 0 added", "1 0 added"}));
}

TEST_F(TextEntryTest, AnOffScreenInsertionPointStartsTextAtThePlacementPoint)
{
  WorkspaceMat mat(m_workspace, m_pDocument);
  const double px = mat.placementX, py = mat.placementY;
  // The cases below rely on these two answers; if the view were set up differently, they would no
  // longer test what they describe.
  ASSERT_TRUE(mat.view.IsDesignPointVisible(3.0, 3.5));
  ASSERT_FALSE(mat.view.IsDesignPointVisible(500.0, 500.0));

  double x = 0, y = 0;
  std::vector<std::pair<double, double>> stored;
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  // The hook captures x and y by reference, so assigning to them moves the insertion point for the
  // next typed character.
  hooks.getInsertionPoint = [&](CDV_VrimDocument*, double& ox, double& oy) { ox = x, oy = y; return true; };
  hooks.setInsertionPoint = [&](CDV_VrimDocument*, double nx, double ny) { stored.emplace_back(nx, ny); };
  hooks.getStyleSize = [] { return 2.5; };

  x = 500, y = 500;  // far off the mat
  m_workspace.TypeCharacter('a', 2);
  x = 3, y = 1;  // on the mat, above the text size: moved down by it
  // The style size is 2.5 and y is 1, so the text would stick out above the mat; 1 + 2.5 = 3.5 is
  // stored. With y = 4 below, there is room and the point stays.
  m_workspace.TypeCharacter('b', 2);
  x = 3, y = 4;
  m_workspace.TypeCharacter('c', 2);
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0], std::make_pair(px, py));
  EXPECT_EQ(stored[1], std::make_pair(3.0, 3.5));
  EXPECT_EQ(stored[2], std::make_pair(3.0, 4.0));
}

TEST_F(TextEntryTest, AFontUsedTwiceStaysInUseUntilTheSecondRelease)
{
  // Mono has one use and Serif two, in the order they were added.
  m_workspace.AddDocumentFont("Mono");
  m_workspace.AddDocumentFont("Serif");
  m_workspace.AddDocumentFont("Serif");
  // Drops the notices of the three additions, so the comparison below sees the releases alone.
  m_workspace.m_vViewNotices.clear();
  m_workspace.ReleaseDocumentFont("Serif");
  ASSERT_EQ(m_workspace.GetFontLists().GetInUse().size(), 2u);
  EXPECT_EQ(m_workspace.GetFontLists().GetUseCount("Serif"), 1);
  m_workspace.ReleaseDocumentFont("Serif");
  ASSERT_EQ(m_workspace.GetFontLists().GetInUse().size(), 1u);
  EXPECT_EQ(m_workspace.GetFontLists().GetInUse()[0].name, "Mono");
  // The last release is reported as a removal; a font not in use changes nothing.
  EXPECT_EQ(m_workspace.m_vViewNotices, (std::vector<std::string>{"1 1 added", "1 1 removed"}));
  EXPECT_LT(m_workspace.ReleaseDocumentFont("Serif"), 0);
  // Reading the change mark also clears it, so the second call answers false.
  EXPECT_TRUE(m_workspace.GetFontLists().ReadInUseChanged());
  EXPECT_FALSE(m_workspace.GetFontLists().ReadInUseChanged());
}

TEST_F(TextEntryTest, FavouritesAreSortedAndRecentFontsNewestFirst)
{
  // Zero means the list changed. A negative value means it didn't: the name was already there when
  // adding, or missing when removing.
  EXPECT_EQ(m_workspace.AddFavoriteFont("Sans"), 0);
  EXPECT_EQ(m_workspace.AddFavoriteFont("Mono"), 0);
  EXPECT_LT(m_workspace.AddFavoriteFont("Sans"), 0);
  EXPECT_EQ(m_workspace.GetFontLists().GetFavorites(), (std::vector<std::string>{"Mono", "Sans"}));
  EXPECT_EQ(m_workspace.RemoveFavoriteFont("Sans"), 0);
  EXPECT_LT(m_workspace.RemoveFavoriteFont("Sans"), 0);

  // Twelve names go into a list that keeps kRecentLimit + 1 entries. F11 to F1 remain, which makes
  // 11, and the oldest, F0, drops out.
  for (int i = 0; i < 12; ++i)
    m_workspace.AddRecentFont(("F" + std::to_string(i)).c_str());
  // The newest name again is refused and doesn't make a second entry.
  EXPECT_LT(m_workspace.AddRecentFont("F11"), 0);
  const std::vector<std::string>& recent = m_workspace.GetFontLists().GetRecent();
  ASSERT_EQ(recent.size(), CDV_VrimWorkspaceFontLists::kRecentLimit + 1);
  EXPECT_EQ(recent.front(), "F11");
  EXPECT_EQ(recent.back(), "F1");
  // The index the views get is the number of entries minus one.
  EXPECT_EQ(m_workspace.m_vViewNotices.back(), "2 10 added");
}

TEST_F(TextEntryTest, ApplyFontChangesTheSelectedTextsAndTheFontsInUse)
{
  // Stands in for the fonts stored in the texts: collectFonts reads from it and applyFont writes
  // to it.
  std::map<const CDV_VrimObject*, std::string> fonts;
  std::vector<bool> wholeTexts;
  std::vector<std::string> styleFonts;
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  hooks.collectFonts = [&](CDV_VrimObject* object, std::vector<std::string>& out) { out.push_back(fonts[object]); };
  hooks.applyFont = [&](CDV_VrimObject* text, const std::string& font, bool whole) {
    wholeTexts.push_back(whole);
    bool changed = fonts[text] != font;
    fonts[text] = font;
    // The answer tells the workspace whether the text really changed, and the fonts in use and the
    // notices follow from it.
    return changed;
  };
  hooks.setStyleFont = [&](const std::string& font) { styleFonts.push_back(font); };
  CDV_VrimObject* text = SelectedText(U"abc");
  fonts[text] = "Serif";
  m_workspace.AddDocumentFont("Serif");
  m_pDocument->SetToolKind(0);

  // The 4 comes back as the index in the view's notice. Mono takes the place of Serif, whose
  // single use is released, so one font stays in use.
  m_workspace.ApplyFont("Mono", 4, 8);
  EXPECT_EQ(fonts[text], "Mono");
  EXPECT_EQ(wholeTexts, (std::vector<bool>{true}));
  ASSERT_EQ(m_workspace.GetFontLists().GetInUse().size(), 1u);
  EXPECT_EQ(m_workspace.GetFontLists().GetInUse()[0].name, "Mono");
  EXPECT_EQ(m_workspace.m_vViewNotices.back(), "1 4 added");
  EXPECT_EQ(styleFonts, (std::vector<std::string>{"Mono"}));

  // The same font again changes nothing and tells no view.
  m_workspace.m_vViewNotices.clear();
  // With tool kind 2 the font is applied with whole = false, so to the chosen characters and not
  // the entire text.
  m_pDocument->SetToolKind(2);
  m_workspace.ApplyFont("Mono", 4, 8);
  EXPECT_EQ(wholeTexts, (std::vector<bool>{true, false}));
  EXPECT_TRUE(m_workspace.m_vViewNotices.empty());
  // The shared style still receives the font the second time, even though no text changed.
  EXPECT_EQ(styleFonts.size(), 2u);
}

TEST_F(TextEntryTest, DeleteSelectedObjectsRemovesThemAndReleasesTheirFonts)
{
  // Reports Serif for texts and nothing for other objects, so the rectangle has no part in the
  // font count.
  GetWorkspaceTextHooks().collectFonts = [](CDV_VrimObject* object, std::vector<std::string>& fonts) {
    if (object->m_nKind == kVrimKindText)
      fonts.push_back("Serif");
  };
  m_workspace.AddDocumentFont("Serif");
  SelectedText(U"abc");
  AddRect("keep", 0, 0, 1, 1, false);
  ASSERT_TRUE(m_workspace.DeleteSelectedObjects());
  ASSERT_EQ(TopLevel().size(), 1u);
  EXPECT_EQ(Name(TopLevel()[0]), "keep");
  EXPECT_EQ(Sel()->GetCount(), 0);
  // The single use of Serif was released together with the deleted text.
  EXPECT_TRUE(m_workspace.GetFontLists().GetInUse().empty());
}

}  // namespace

namespace {

TEST_F(TextEntryTest, ApplyFontFlagsChooseWhatFollows)
{
  std::map<const CDV_VrimObject*, std::string> fonts;
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  // Each case selects a new text that has no entry in the map yet, so applying Mono counts as a
  // change each time.
  hooks.applyFont = [&](CDV_VrimObject* text, const std::string& font, bool) {
    const bool changed = fonts[text] != font;
    fonts[text] = font;
    return changed;
  };
  struct Case
  {
    int64_t flags;
    bool textSelected;
    int32_t toolKind;
    std::vector<int64_t> libraryShows;
    int refreshes;
    bool textToolFlag;
  };
  // Read from the rows: 2 shows the font in the library and 4 refreshes the properties. 1 does
  // both, even together with 2. 0x10 does both on its own, but beside 2 or 4 it leaves just what
  // that one asks for; 2 and 4 together only show the font. The text tool mark ends up false with
  // flag 1, with 0x10 alone, with tool kind 0 and without a selected text.
  const Case cases[] = {
      {0, true, 2, {}, 0, true},        {8, true, 0, {}, 0, false},      {2, true, 2, {7}, 0, true},
      {4, true, 2, {}, 1, true},        {1, true, 2, {7}, 1, false},     {0x10, true, 2, {7}, 1, false},
      {1 | 2, true, 2, {7}, 1, false},  {2 | 4, true, 2, {7}, 0, true},  {0x10 | 4, true, 2, {}, 1, true},
      {0x10 | 2, true, 2, {7}, 0, true}, {2, false, 2, {7}, 0, false},
  };
  for (const Case& c : cases)
  {
    Sel()->DeselectAll();
    if (c.textSelected)
      SelectedText(U"ab");
    m_pDocument->SetToolKind(c.toolKind);
    m_workspace.m_vLibraryFonts.clear();
    m_workspace.m_nPropertyRefreshes = 0;
    // Starts from the opposite of the expected value, so the call has to set or clear the mark
    // itself and can't pass by leaving it alone.
    SetFontAppliedWithTextTool(!c.textToolFlag);
    // The 7 is the index that the library is expected to show, as in the table.
    m_workspace.ApplyFont("Mono", 7, c.flags);
    EXPECT_EQ(m_workspace.m_vLibraryFonts, c.libraryShows) << std::hex << c.flags;
    EXPECT_EQ(m_workspace.m_nPropertyRefreshes, c.refreshes) << std::hex << c.flags;
    EXPECT_EQ(IsFontAppliedWithTextTool(), c.textToolFlag) << std::hex << c.flags;
  }
  // The mark is kept outside the fixture, so it is cleared for the tests that follow.
  SetFontAppliedWithTextTool(false);
}

}  // namespace

}  // namespace text_entry_test
