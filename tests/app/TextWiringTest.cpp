// Texts through the program's real wiring: typing in the workspace's text entry builds glyphs
// in a new text, a font set on the selection changes the glyphs and one undo brings them back,
// and an SVG text run becomes a text.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimHighlightBox.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/CDV_VrimTextJustification.h"
#include "foundation/CDV_PrefsManager.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "projectfile/CDV_VrimJurnContext.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/CDV_VrimTextObjectRegistration.h"
#include "text/CDV_VrimTextStyle.h"
#include "TextTestFonts.h"
#include "workspace/CDV_VrimWorkspaceShell.h"
#include "workspace/tools/CDV_VrimWorkspaceTextHooks.h"
#include "workspace/CDV_VrimWorkspaceUI.h"
#include "workspace/commands/CDV_VrimWorkspaceTextCommands.h"
#include "workspace/sections/CDV_VrimWorkspaceUndoStep.h"

namespace text_wiring_test {

namespace {

// The tests type through a real workspace that holds one document with one page, then read the
// resulting glyphs, selection and undo steps straight from the object tree. TypeText feeds
// characters to the workspace and hands back the text the page has selected; FirstPoints and
// FontOf reduce a text to plain values that can be compared before and after a change. Tests that
// undo an edit fetch the text again from the page root, since the old pointer need not name the
// restored object. The current text style and the shell hooks live outside the fixture, so a test
// that changes them puts the earlier value back.
class TextWiring : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Typing builds glyph outlines from fonts, so the test fonts come first. A failed assertion in
    // SetUp makes GoogleTest skip the test body.
    ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
    m_pDocument = new CDV_VrimDocument(m_workspace.GetDataList());
    // The page goes in before the document joins the data list, so the workspace has a current
    // page as soon as a test asks for one. The fixture keeps only a plain pointer and never
    // deletes the document itself.
    m_pDocument->AddPage(new CDV_VrimPage(m_pDocument));
    m_workspace.GetDataList()->AddDocument(m_pDocument, 0);
  }

  CDV_VrimPage* Page() { return m_workspace.GetCurrentPage(); }

  // Types one character per byte with tool kind 2, the plain text tool, and expects the workspace
  // to accept each. EXPECT is used because GoogleTest's ASSERT macros need a function returning
  // void. Callers must check the result, which is null when the selected object is not a text.
  CDV_VrimObjectGroupText* TypeText(const char* characters)
  {
    // The cast to unsigned char keeps a byte above 127 from being sign-extended into a huge
    // character code.
    for (const char* p = characters; *p; ++p)
      EXPECT_EQ(m_workspace.TypeCharacter(static_cast<unsigned char>(*p), 2), 1);
    return dynamic_cast<CDV_VrimObjectGroupText*>(Page()->GetSelectedText());
  }

  // The first outline point of every glyph.
  static std::vector<double> FirstPoints(CDV_VrimObjectGroupText* text)
  {
    std::vector<double> out;
    for (int64_t i = 0; i < text->GetChildCount(); ++i)
    {
      const CDV_VrimPathList& list = text->GetGlyphAt(i)->GetOwnPathList();
      // A glyph without an outline, such as a space, adds nothing. The result holds an x and a y
      // per outlined glyph, so its positions match glyph indices only when every glyph has an
      // outline.
      if (list.GetSubpathCount() == 0)
        continue;
      out.push_back(list.GetSubpath(0)->GetPoint(0)->m_dX);
      out.push_back(list.GetSubpath(0)->GetPoint(0)->m_dY);
    }
    return out;
  }

  // Returns a copy of the name, so it stays usable after the glyph's font is replaced or the glyph
  // itself is gone.
  static std::string FontOf(CDV_VrimObjectGroupText* text, int64_t index)
  {
    return text->GetGlyphAt(index)->GetFont().GetName().GetBuffer();
  }

  CDV_VrimWorkspaceUI m_workspace;
  CDV_VrimDocument* m_pDocument = nullptr;
};

TEST_F(TextWiring, TypingInTheTextEntryBuildsClosedGlyphsInANewText)
{
  CDV_VrimObjectGroupText* text = TypeText("Vrim");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetChildCount(), 4);
  std::string edited;
  ASSERT_TRUE(m_workspace.GetEditedText(edited));
  EXPECT_EQ(edited, "Vrim");
  for (int64_t i = 0; i < 4; ++i)
  {
    const CDV_VrimPathList& list = text->GetGlyphAt(i)->GetOwnPathList();
    // Without this check a glyph with no outline would skip the inner loop and pass as closed.
    ASSERT_GT(list.GetSubpathCount(), 0) << i;
    for (int64_t s = 0; s < list.GetSubpathCount(); ++s)
      EXPECT_TRUE(list.GetSubpath(s)->m_bClosed) << i << " " << s;
  }
  // The glyphs stand one after the other.
  EXPECT_LT(text->GetGlyphAt(0)->GetBounds().minX, text->GetGlyphAt(1)->GetBounds().minX);
  EXPECT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  // The cut takes the glyphs' outlines: the text has no geometry of its own.
  std::vector<CDV_VrimObject*> cuttable;
  Page()->GetRoot()->CollectCuttable(cuttable);
  // Four entries, not five: the glyphs are collected, but the group holding them is not.
  ASSERT_EQ(cuttable.size(), 4u);
  for (int64_t i = 0; i < 4; ++i)
    EXPECT_EQ(cuttable[static_cast<size_t>(i)], text->GetGlyphAt(i));

  // Deleting the last character through the entry leaves three.
  EXPECT_TRUE(m_workspace.DeleteTextCharacter(1));
  ASSERT_TRUE(m_workspace.GetEditedText(edited));
  EXPECT_EQ(edited, "Vri");
}

// Typed text is shaped: the pen moves by the font's kerned advances (DejaVu Sans: an A is 1401
// units of 2048 wide, 1270 before a V; a V 1270 before an A).
TEST_F(TextWiring, TypedTextStandsOnTheKernedAdvancesOfTheFont)
{
  CDV_VrimObjectGroupText* text = TypeText("AVA");
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text->GetChildCount(), 3);
  // Font sizes are in inches, so a font distance becomes inches as units / 2048 * size.
  const double size = text->GetGlyphAt(0)->m_dFontSize;
  ASSERT_GT(size, 0.0);
  // Measures from the glyph's highlight box, which starts at the pen position; the outline's own
  // bounds would add the letter's side bearing. Dividing by 96 turns document units into inches.
  auto left = [&](int64_t i) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    text->GetGlyphAt(i)->GetHiliteBox()->GetLeftEdge(&x1, &y1, &x2, &y2);
    return x1 / 96.0;
  };
  // At size 1.0 the step is 1270 / 2048 = 0.620 inches; without kerning it would be 1401 / 2048 =
  // 0.684.
  EXPECT_NEAR(left(1) - left(0), 1270.0 / 2048.0 * size, 1e-6);
  EXPECT_NEAR(left(2) - left(1), 1270.0 / 2048.0 * size, 1e-6);
  // The last A has no follower to kern against and keeps its full width: 1270 + 1270 + 1401 =
  // 3941.
  EXPECT_NEAR(text->GetTotalAdvance(), 3941.0 / 2048.0 * size, 1e-6);
}

TEST_F(TextWiring, AFontSetOnTheSelectionChangesTheGlyphsAndOneUndoRestoresThem)
{
  CDV_VrimObjectGroupText* text = TypeText("ab");
  ASSERT_NE(text, nullptr);
  const std::string before = FontOf(text, 0);
  const std::vector<double> pointsBefore = FirstPoints(text);
  CDV_UndoManager* manager = m_workspace.GetUndoManager();
  ASSERT_NE(manager, nullptr);
  // Counted after typing, so the comparison below sees only the steps added by the font change.
  const int64_t steps = manager->GetCount();

  CDV_VrimFont serif;
  ASSERT_TRUE(serif.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSerif.ttf"))));
  {
    // The step's action is passed to SetTextFont so that the changes to both glyphs are gathered
    // under it. Close ends the step before the count is checked.
    CDV_VrimWorkspaceUndoStep step(m_workspace, 0, 0);
    EXPECT_GT(Page()->GetSelection()->SetTextFont(serif, nullptr, true, step.GetAction()), 0);
    step.Close();
  }
  EXPECT_EQ(manager->GetCount(), steps + 1);
  ASSERT_EQ(text->GetChildCount(), 2);
  EXPECT_NE(FontOf(text, 0), before);
  // The name alone could change while the old outlines stayed, so the points are compared too.
  EXPECT_NE(FirstPoints(text), pointsBefore);

  m_workspace.OnUndo();
  auto* restored = dynamic_cast<CDV_VrimObjectGroupText*>(Page()->GetRoot()->GetChild(0));
  ASSERT_NE(restored, nullptr);
  ASSERT_EQ(restored->GetChildCount(), 2);
  EXPECT_EQ(FontOf(restored, 0), before);
  EXPECT_EQ(FontOf(restored, 1), before);
  const std::vector<double> pointsAfter = FirstPoints(restored);
  // Equal sizes are asserted first because the loop indexes both vectors.
  ASSERT_EQ(pointsAfter.size(), pointsBefore.size());
  for (size_t i = 0; i < pointsAfter.size(); ++i)
    EXPECT_NEAR(pointsAfter[i], pointsBefore[i], 5e-3) << i;
}

TEST_F(TextWiring, TheFontChosenForAMissingOneReplacesItInTheOpenedTexts)
{
  CDV_VrimObjectGroupText* text = TypeText("abc");
  ASSERT_NE(text, nullptr);
  const std::string sans = FontOf(text, 0);
  // As read from a project whose font is not installed: the first two glyphs carry its name.
  text->GetGlyphAt(0)->SetSourceName("Gone Sans");
  text->GetGlyphAt(1)->SetSourceName("Gone Sans");
  // The window offers the installed fonts by their PostScript names.
  const std::string chosenName = "DejaVuSerif";
  CDV_VrimFont serif;
  ASSERT_TRUE(MakeVrimFontNamed(chosenName, serif));
  // The later checks compare GetName results, which need not be spelled like the PostScript name
  // used to find the font.
  const std::string serifName = serif.GetName().GetBuffer();
  ASSERT_NE(serifName, sans);

  CDV_VrimJurnContext context;
  context.m_pDocument = m_pDocument;
  context.AddFontName("Gone Sans");
  const SDV_WorkspaceShellHooks saved = GetWorkspaceShellHooks();
  // The hooks are changed on a copy, so the saved set stays intact for putting back.
  SDV_WorkspaceShellHooks hooks = saved;
  std::vector<std::string> asked;
  // Only the replacement counts as installed, so "Gone Sans" has to be asked about.
  hooks.hasFont = [&](const std::string& font) { return font == chosenName; };
  hooks.askMissingResource = [&](CDV_VrimWorkspaceUI&, int kind, const std::string& name, std::string& chosen) -> int64_t {
    asked.push_back(std::to_string(kind) + " " + name);
    chosen = chosenName;
    return 0x6F6B2020;
  };
  SetWorkspaceShellHooks(hooks);
  EXPECT_EQ(m_workspace.ResolveMissingResources(context), 1);
  // Restored right after the call and ahead of the next ASSERT. The lambdas refer to local
  // variables, so hooks left in place by an early return would point at dead objects.
  SetWorkspaceShellHooks(saved);
  // Two glyphs carry the missing name, yet the question is asked once.
  EXPECT_EQ(asked, std::vector<std::string>{"1 Gone Sans"});
  ASSERT_EQ(text->GetChildCount(), 3);
  EXPECT_EQ(FontOf(text, 0), serifName);
  EXPECT_EQ(FontOf(text, 1), serifName);
  // The third glyph never had the missing name and keeps its font.
  EXPECT_EQ(FontOf(text, 2), sans);
}

TEST_F(TextWiring, TypingInThePathLayoutOnASelectedShapeStartsATextAlongIt)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{96, 96, 480, 288});
  // The rectangle was added straight to the path list, so the shape's bounds are brought up to
  // date before it is used.
  shape->RecomputeBoundsFromPaths();
  shape->SetName("Frame");
  ASSERT_TRUE(Page()->AddObject(shape, 0, nullptr));
  // Typing in the path layout, kind 4, takes the selected shape as its path, so the selection has
  // to be made first.
  Page()->GetSelection()->AddObject(shape, false, false);
  CDV_UndoManager* manager = m_workspace.GetUndoManager();
  ASSERT_NE(manager, nullptr);
  // Taken after the shape was added, so that adding it does not count towards the typing step.
  const int64_t steps = manager->GetCount();

  EXPECT_EQ(m_workspace.TypeCharacter('a', 4), 1);
  EXPECT_EQ(m_workspace.TypeCharacter('b', 4), 1);
  CDV_VrimObject* root = Page()->GetRoot();
  // Still one child: the shape has moved into the new group beside the text.
  ASSERT_EQ(root->GetChildCount(), 1);
  CDV_VrimObject* group = root->GetChild(0);
  EXPECT_EQ(group->m_nKind, kVrimKindTextOnPath);
  EXPECT_STREQ(group->m_strName.GetBuffer(), "<Text Path>");
  CDV_VrimObject* text = nullptr;
  CDV_VrimObject* path = nullptr;
  ASSERT_TRUE(group->GetTextOnPathPair(&text, &path));
  EXPECT_STREQ(path->m_strName.GetBuffer(), "Frame");
  EXPECT_EQ(text->GetChildCount(), 2);   // the second character went into the same text
  EXPECT_EQ(Page()->GetSelectedText(), text);
  // The glyphs stand on the frame's top edge, one after the other from its start.
  const CDV_Box2d first = text->GetChild(0)->GetBounds();
  const CDV_Box2d second = text->GetChild(1)->GetBounds();
  EXPECT_LT(first.maxX, second.maxX);
  // Y grows downwards and the frame's top edge is at 96, so a letter standing on it has its
  // largest y there. The tolerance of 3 leaves room for round letters dipping slightly below the
  // baseline.
  EXPECT_NEAR(first.maxY, 96.0, 3.0);
  EXPECT_NEAR(second.maxY, 96.0, 3.0);
  // The letter must rise more than 10 units above the edge, which rules out text hanging below it.
  EXPECT_LT(first.minY, 96.0 - 10.0);
  EXPECT_GE(first.minX, 96.0 - 3.0);
  // The two characters typed one after the other are one undo step.
  EXPECT_EQ(manager->GetCount(), steps + 1);

  // Undo takes both characters back at once and puts the shape back alone.
  m_workspace.OnUndo();
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  EXPECT_STREQ(Page()->GetRoot()->GetChild(0)->m_strName.GetBuffer(), "Frame");
  EXPECT_EQ(Page()->GetRoot()->GetChild(0)->m_nKind, kVrimKindShape);
}

TEST_F(TextWiring, AnSvgTextRunBecomesAText)
{
  CDV_VrimObjectImporterSvg importer;
  const char* svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                    "<text x=\"10\" y=\"50\" font-family=\"NoSuchFont, DejaVu Sans\" font-size=\"24\">Hi</text>"
                    "</svg>";
  // The importer returns a plain pointer; the unique_ptr takes it over and frees the tree at the
  // end of the test.
  std::unique_ptr<CDV_VrimObject> result(importer.ImportFromMemory(svg, std::strlen(svg), 0));
  ASSERT_NE(result, nullptr);
  std::vector<CDV_VrimObject*> leaves;
  result->CollectLeaves(leaves, 0);
  ASSERT_EQ(leaves.size(), 2u);
  EXPECT_EQ(leaves[0]->m_nKind, kVrimKindGlyph);
  // Going up from a glyph finds the text however deeply the importer nested it.
  auto* text = dynamic_cast<CDV_VrimObjectGroupText*>(leaves[0]->GetParent());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->MakeNameFromText(0, false), "Hi");
  // The first family in the list does not exist, so the run falls through to the second.
  EXPECT_STREQ(text->GetGlyphAt(0)->GetFont().GetName().GetBuffer(), "DejaVu Sans");
}

TEST_F(TextWiring, TheSelectionsJustificationAndStyleReachRealTexts)
{
  CDV_VrimObjectGroupText* first = TypeText("ab cd");
  ASSERT_NE(first, nullptr);
  // With the first text still selected, the next characters would be typed into it.
  Page()->DeselectAll();
  CDV_VrimObjectGroupText* second = TypeText("ef");
  ASSERT_NE(second, nullptr);
  ASSERT_NE(first, second);
  second->SetFontSize(0, true, 2.0);
  CDV_VrimSelection* selection = Page()->GetSelection();
  selection->AddObject(first, false, false);
  // The second text is still selected from typing, so adding the first makes two.
  ASSERT_EQ(selection->GetObjects().size(), 2u);

  CDV_VrimTextJustification record;
  // 0 means the selected texts agree and the record holds their shared setting; the check further
  // down gets 2 once they differ.
  EXPECT_EQ(selection->GetCommonJustification(record), 0);
  EXPECT_EQ(record.m_nMode, 1);
  record.m_nMode = 0;
  record.m_nWidthMode = 0;
  record.m_dWidth = 3.0;
  EXPECT_TRUE(selection->SetJustification(record));
  EXPECT_EQ(first->GetJustification(), record);
  EXPECT_EQ(second->GetJustification(), record);
  // Only the second text goes back to the defaults, which makes the selection mixed.
  second->SetJustification(CDV_VrimTextJustification());
  EXPECT_EQ(selection->GetCommonJustification(record), 2);

  CDV_VrimTextStyle style;
  selection->CollectTextGlyphs(&style, true);
  // Five glyphs from "ab cd", the space included, and two from "ef".
  EXPECT_EQ(style.GetGlyphs().size(), 7u);
  EXPECT_TRUE(style.IsSizeMixed());
  EXPECT_FALSE(style.IsFontMixed());
}

TEST_F(TextWiring, ANewTextStartsAtTheDocumentsTextAnchor)
{
  m_pDocument->SetTextAnchor(3.0, 2.0);
  CDV_VrimObjectGroupText* text = TypeText("a");
  ASSERT_NE(text, nullptr);
  CDV_VrimObjectGlyph* glyph = text->GetGlyphAt(0);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  glyph->GetHiliteBox()->GetLeftEdge(&x1, &y1, &x2, &y2);
  // The anchor is in inches and the glyph in document units: 3.0 * 96 = 288.
  EXPECT_NEAR(x1, 3.0 * 96.0, 1e-9);
  // The anchor marks the baseline, not the top of the text: the box's top plus the ascent must
  // come to 2.0 * 96 = 192.
  EXPECT_NEAR(y1 + glyph->m_dAscent * 96.0, 2.0 * 96.0, 1e-9);
}

TEST_F(TextWiring, UndoTakesATypedCharacterOutAndPutsADeletedOneBack)
{
  CDV_VrimObjectGroupText* text = TypeText("ab");
  ASSERT_NE(text, nullptr);
  const double bLeft = text->GetGlyphAt(1)->GetBounds().minX;
  // A press at the caret ends the run of typing: the next character is a step of its own.
  EndTypingRun();
  // Had the run not been ended, this character would join the step of "ab" and the undo below
  // would take all three away.
  EXPECT_EQ(m_workspace.TypeCharacter('c', 2), 1);
  std::string edited;
  ASSERT_TRUE(m_workspace.GetEditedText(edited));
  EXPECT_EQ(edited, "abc");
  m_workspace.OnUndo();
  ASSERT_TRUE(m_workspace.GetEditedText(edited));
  EXPECT_EQ(edited, "ab");

  // The caret stands behind "b", and direction 1 removes the character before it.
  EXPECT_TRUE(m_workspace.DeleteTextCharacter(1));
  ASSERT_TRUE(m_workspace.GetEditedText(edited));
  EXPECT_EQ(edited, "a");
  m_workspace.OnUndo();
  auto* restored = dynamic_cast<CDV_VrimObjectGroupText*>(Page()->GetRoot()->GetChild(0));
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->MakeNameFromText(0, false), "ab");
  // The deleted glyph comes back from the undo file, whose numbers keep four decimals.
  EXPECT_NEAR(restored->GetGlyphAt(1)->GetBounds().minX, bLeft, 5e-3);
}

TEST_F(TextWiring, SplittingIntoWordsGivesTwoTextsInATextFolderWhereTheWordsStood)
{
  CDV_VrimObjectGroupText* text = TypeText("ab cd");
  ASSERT_NE(text, nullptr);
  // Both positions are read before the split, and the old text pointer is not used afterwards. In
  // "ab cd" the space is glyph 2, so "c" is glyph 3.
  const double cLeft = text->GetGlyphAt(3)->GetBounds().minX;
  const double aLeft = text->GetGlyphAt(0)->GetBounds().minX;
  m_workspace.OnSplitText(2);
  CDV_VrimObject* root = Page()->GetRoot();
  ASSERT_EQ(root->GetChildCount(), 1);
  CDV_VrimObject* folder = root->GetChild(0);
  EXPECT_STREQ(folder->m_strName.GetBuffer(), "<Text Folder>");
  ASSERT_EQ(folder->GetChildCount(), 2);
  auto* first = dynamic_cast<CDV_VrimObjectGroupText*>(folder->GetChild(0));
  auto* second = dynamic_cast<CDV_VrimObjectGroupText*>(folder->GetChild(1));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->MakeNameFromText(0, false), "ab");
  // The space that parted the words shows up in neither name.
  EXPECT_EQ(second->MakeNameFromText(0, false), "cd");
  EXPECT_NEAR(first->GetGlyphAt(0)->GetBounds().minX, aLeft, 1e-6);
  EXPECT_NEAR(second->GetGlyphAt(0)->GetBounds().minX, cLeft, 1e-6);
}

TEST_F(TextWiring, WithATextToolOnlyTheChosenCharactersTakeANewSizeAndUndoRestoresThem)
{
  CDV_VrimObjectGroupText* text = TypeText("abcd");
  ASSERT_NE(text, nullptr);
  const double before = text->GetGlyphAt(0)->m_dFontSize;
  m_pDocument->SetToolKind(2);
  // The range leaves out its end: 1 to 3 chooses "b" and "c".
  text->SetSelection(1, 3);
  m_workspace.SetTextSize(0.0);  // refused
  EXPECT_EQ(text->GetGlyphAt(1)->m_dFontSize, before);
  m_workspace.SetTextSize(2.5);
  EXPECT_EQ(text->GetGlyphAt(0)->m_dFontSize, before);
  EXPECT_EQ(text->GetGlyphAt(1)->m_dFontSize, 2.5);
  EXPECT_EQ(text->GetGlyphAt(2)->m_dFontSize, 2.5);
  EXPECT_EQ(text->GetGlyphAt(3)->m_dFontSize, before);
  // The chosen size also becomes the current style's size, the one new text starts from.
  EXPECT_EQ(CDV_VrimCurrentTextStyle().GetSize(), 2.5);
  m_workspace.OnUndo();
  auto* restored = dynamic_cast<CDV_VrimObjectGroupText*>(Page()->GetRoot()->GetChild(0));
  ASSERT_NE(restored, nullptr);
  for (int64_t i = 0; i < 4; ++i)
    EXPECT_EQ(restored->GetGlyphAt(i)->m_dFontSize, before) << i;
  // The current style outlives this test, so the size in use before is set again for later ones.
  CDV_VrimCurrentTextStyle().SetSize(before);
}

}  // namespace

}  // namespace text_wiring_test
