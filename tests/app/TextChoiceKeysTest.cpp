// Choosing characters of a text with the keyboard in the running program and styling them from the
// Text panel: Shift with the arrows, Home and End (Command for words and the whole text) chooses
// what the caret passes, the panel's B and I make the chosen characters bold and italic and leave
// the others, and the chosen characters are drawn on their highlight, letters visible.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include <string>
#include <vector>

#include "DesignFixture.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimHighlightBox.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "ui/CDV_DrawContext.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Text.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"

namespace text_choice_keys_test {

namespace {

class TextChoiceKeys : public apptest::DesignFixture
{
protected:
  // "abcd efgh" typed with the text tool, the caret after it; the text.
  CDV_VrimObjectGroupText* TypeTheText()
  {
    Workspace()->SetTool(kDV_ToolText, 0);
    const QPoint at = At(2, 2);
    QTest::mouseMove(MatView(), at);
    QTest::mouseClick(MatView(), Qt::LeftButton, Qt::NoModifier, at);
    uitest::Flush();
    MatView()->setFocus();
    QTest::keyClicks(MatView(), "abcd efgh");
    uitest::Flush();
    return dynamic_cast<CDV_VrimObjectGroupText*>(Top());
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    MatView()->setFocus();
    QTest::keyClick(MatView(), key, modifiers);
    uitest::Flush();
  }
  static std::string Chosen(CDV_VrimObjectGroupText* text)
  {
    int64_t start = 0, end = 0;
    text->GetSelectionRange(&start, &end);
    return std::to_string(start) + ".." + std::to_string(end);
  }
  // The Text panel's button, pressed with the mouse as the user presses it.
  void PressPanelButton(const char* tag)
  {
    QWidget* button = SectionControl(Workspace()->GetProperties()->GetTextSection(), tag);
    ASSERT_NE(button, nullptr) << tag;
    QTest::mouseClick(button, Qt::LeftButton);
    uitest::Flush();
  }
  // Each glyph's bold or italic flag, "1" or "0" in a row.
  static std::string Faces(CDV_VrimObjectGroupText* text, bool bold)
  {
    std::string out;
    for (int64_t i = 0; i < text->GetChildCount(); ++i)
    {
      const CDV_VrimFont& font = text->GetGlyphAt(i)->GetFont();
      out += (bold ? font.IsBold() : font.IsItalic()) ? '1' : '0';
    }
    return out;
  }
  static std::vector<double> Widths(CDV_VrimObjectGroupText* text)
  {
    std::vector<double> widths;
    for (int64_t i = 0; i < text->GetChildCount(); ++i)
    {
      const CDV_Box2d box = text->GetGlyphAt(i)->GetBounds();
      widths.push_back(box.maxX - box.minX);
    }
    return widths;
  }
};

}  // namespace

TEST_F(TextChoiceKeys, ShiftWithTheCaretKeysChoosesAndTheTextPanelStylesWhatIsChosen)
{
  CDV_VrimObjectGroupText* text = TypeTheText();
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text->GetChildCount(), 9);
  EXPECT_EQ(Chosen(text), "9..9");
  Key(Qt::Key_Left, Qt::ShiftModifier);
  Key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(Chosen(text), "7..9");
  // With Command (Control) a word at a time.
  Key(Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(Chosen(text), "5..9");
  const std::vector<double> plain = Widths(text);
  PressPanelButton("bTbl");
  EXPECT_EQ(Faces(text, true), "000001111");
  const std::vector<double> bolder = Widths(text);
  for (int64_t i = 0; i < 9; ++i)
    if (i >= 5)
      EXPECT_GT(bolder[static_cast<size_t>(i)], plain[static_cast<size_t>(i)] + 0.1) << i;
    else
      EXPECT_DOUBLE_EQ(bolder[static_cast<size_t>(i)], plain[static_cast<size_t>(i)]) << i;

  // Home and End: the line's ends; without Shift the choice collapses.
  Key(Qt::Key_Home);
  EXPECT_EQ(Chosen(text), "0..0");
  Key(Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(Chosen(text), "0..4");
  PressPanelButton("bTit");
  EXPECT_EQ(Faces(text, false), "111100000");
  EXPECT_EQ(Faces(text, true), "000001111");
  Key(Qt::Key_Right);
  EXPECT_EQ(Chosen(text), "4..4");
  Key(Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(Chosen(text), "4..9");
  Key(Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(Chosen(text), "0..4");
  Key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(Chosen(text), "1..4");
  // Undo takes the italic back, then the bold.
  Key(Qt::Key_Escape);
  Workspace()->OnUndo();
  uitest::Flush();
  auto* undone = dynamic_cast<CDV_VrimObjectGroupText*>(Top());
  ASSERT_NE(undone, nullptr);
  EXPECT_EQ(Faces(undone, false), "000000000");
  EXPECT_EQ(Faces(undone, true), "000001111");
}

// The chosen characters show their highlight, and the letters on it: within each chosen glyph's
// box some pixels are the highlight's light blue and some the black of the letter; so they stay
// after the Text panel's B has made them bold (the panel's edit draws the mat again).
TEST_F(TextChoiceKeys, TheChosenCharactersAreDrawnOnTheirHighlight)
{
  CDV_VrimObjectGroupText* text = TypeTheText();
  ASSERT_NE(text, nullptr);
  Key(Qt::Key_Home, Qt::ShiftModifier);
  ASSERT_EQ(Chosen(text), "0..9");
  for (bool bold : {false, true})
  {
    SCOPED_TRACE(bold ? "after B" : "chosen");
    if (bold)
    {
      PressPanelButton("bTbl");
      ASSERT_EQ(Faces(text, true), "111111111");
      ASSERT_EQ(Chosen(text), "0..9");
    }
    CDV_DrawContext* screen = Workspace()->GetMatView()->GetScreenBuffer();
    ASSERT_NE(screen, nullptr);
    screen->Flush();
    DV_SURFACEPIXELS pixels;
    ASSERT_TRUE(screen->GetSurfacePixels(pixels));
    const double ratio = static_cast<double>(pixels.width) / static_cast<double>(MatView()->width());
    for (int64_t i : {0, 1, 2, 3, 5, 6, 7, 8})
    {
      SCOPED_TRACE(i);
      const CDV_Box2d box = text->GetGlyphAt(i)->GetHiliteBox()->GetBoundsInternal();
      double left = 0, top = 0, right = 0, bottom = 0;
      Workspace()->GetMatView()->DocToView(left, top, box.minX / GetUnitsPerInch(), box.minY / GetUnitsPerInch());
      Workspace()->GetMatView()->DocToView(right, bottom, box.maxX / GetUnitsPerInch(), box.maxY / GetUnitsPerInch());
      int highlight = 0, letter = 0;
      for (int64_t y = static_cast<int64_t>(top * ratio) + 1; y < static_cast<int64_t>(bottom * ratio) - 1; ++y)
        for (int64_t x = static_cast<int64_t>(left * ratio) + 1; x < static_cast<int64_t>(right * ratio) - 1; ++x)
        {
          if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
            continue;
          const uint8_t* p = pixels.data + y * pixels.stride + x * 4;
          const int blue = p[0], green = p[1], red = p[2];
          highlight += (std::abs(red - 181) < 12 && std::abs(green - 213) < 12 && blue > 240) ? 1 : 0;
          letter += (red < 60 && green < 60 && blue < 60) ? 1 : 0;
        }
      EXPECT_GT(highlight, 20);
      EXPECT_GT(letter, 20);
    }
  }
}

}  // namespace text_choice_keys_test
