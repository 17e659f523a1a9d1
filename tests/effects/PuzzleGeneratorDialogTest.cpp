#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "effects/CDV_VrimPuzzleGeneratorDialog.h"
#include "effects/FakeGeneratorHost.h"
#include "foundation/CDV_String.h"

namespace puzzle_generator_dialog_test {

namespace {

// A 12 x 24 inch mat.
class FakeHost : public gentest::FakeHost
{
public:
  FakeHost() { height = 24; }
};

std::string Text(CDV_ControlEditBox& field)
{
  CDV_String text;
  field.GetTextString(text);
  return text.GetBuffer();
}

TEST(PuzzleGeneratorDialog, OpensWithTheMatSizeAndAPreview)
{
  FakeHost host;
  CDV_VrimPuzzleGeneratorDialog dialog(&host);
  dialog.OnInitDialog();
  EXPECT_EQ(dialog.GetSettings().m_nColumns, 12);
  EXPECT_EQ(dialog.GetSettings().m_nRows, 24);
  EXPECT_EQ(Text(dialog.GetWidthField()), "12.00");
  EXPECT_EQ(Text(dialog.GetRowsField()), "24");
  ASSERT_NE(dialog.GetShape(), nullptr);
  EXPECT_EQ(dialog.GetPreview().GetObject(), dialog.GetShape());
}

TEST(PuzzleGeneratorDialog, MillimetreDocumentsShowMillimetres)
{
  FakeHost host;
  host.units = 1;
  host.width = 12;
  host.height = 12;
  CDV_VrimPuzzleGeneratorDialog dialog(&host);
  dialog.OnInitDialog();
  EXPECT_EQ(Text(dialog.GetWidthField()), "304.80");
  EXPECT_DOUBLE_EQ(dialog.GetDisplayFactor(), 25.4);
}

TEST(PuzzleGeneratorDialog, RefusedWidthKeepsTheEarlierHeightAndSaysWhy)
{
  FakeHost host;
  host.width = 2;
  host.height = 2;
  CDV_VrimPuzzleGeneratorDialog dialog(&host);
  dialog.OnInitDialog();
  CDV_VrimObject* before = dialog.GetShape();
  dialog.GetWidthField().SetText("0", false);
  dialog.GetHeightField().SetText("3", false);
  EXPECT_FALSE(dialog.OnUpdate());
  EXPECT_EQ(dialog.GetShape(), before);
  EXPECT_EQ(dialog.GetSettings().m_dWidth, 2.0);
  EXPECT_EQ(host.m_messages, std::vector<int>{kVrimPuzzleRefusedMessage});
  // Width first: the height after it was not read.
  EXPECT_EQ(dialog.GetSettings().m_dHeight, 2.0);
  dialog.GetWidthField().SetText("1", false);
  dialog.GetHeightField().SetText("", false);
  EXPECT_TRUE(dialog.OnUpdate());
  EXPECT_EQ(dialog.GetSettings().m_dWidth, 1.0);
  EXPECT_EQ(dialog.GetSettings().m_dHeight, 2.0);
}

TEST(PuzzleGeneratorDialog, OkPlacesThePuzzleOfTheFields)
{
  FakeHost host;
  host.width = 2;
  host.height = 2;
  int draws = 0;
  CDV_VrimPuzzleGeneratorDialog dialog(&host, [&draws](int64_t, int64_t) {
    ++draws;
    return int64_t(0);
  });
  dialog.OnInitDialog();
  EXPECT_EQ(draws, 26);
  dialog.GetColumnsField().SetInt(1, false);
  EXPECT_EQ(dialog.OnCommand(kDV_EndOK, nullptr), 1);
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
  ASSERT_EQ(host.m_placed.size(), 1u);
  EXPECT_EQ(dialog.GetShape(), nullptr);
  EXPECT_EQ(dialog.GetSettings().m_nColumns, 1);
  // 1 column × 2 rows: one row position, one row bump and one knob of five draws.
  EXPECT_EQ(draws, 26 + 7);
}

TEST(PuzzleGeneratorDialog, EditEndNormalisesLengthFields)
{
  FakeHost host;
  CDV_VrimPuzzleGeneratorDialog dialog(&host);
  dialog.OnInitDialog();
  dialog.GetWidthField().SetText("3.5", false);
  EXPECT_TRUE(dialog.OnEditEnd(DV_FourCC("ePzw")));
  EXPECT_EQ(Text(dialog.GetWidthField()), "3.500");
  EXPECT_FALSE(dialog.OnEditEnd(DV_FourCC("eCol")));
}

}  // namespace

}  // namespace puzzle_generator_dialog_test
