// The built-in material presets a model lists as rows: the values each row carries, and speeds
// given in display units that the record's cutter converts.
#include <gtest/gtest.h>

#include "CutterTestSupport.h"
#include "cutters/models/CDV_VrimModelRows.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace preset_rows_test {

namespace {

// A cutter whose device speed is twice the display speed.
class DoublingCutter : public cuttertest::FakeFamily
{
public:
    DoublingCutter() : FakeFamily("Doubling", "doubling", {"M"}) {}
    // A display speed of 30 becomes 60, a result that cannot be mistaken for the unconverted
    // number.
    int64_t SpeedFromDevice(int64_t value) override { return value * 2; }
};

const std::vector<TDV_VrimPresetRow>& Rows()
{
    // A minus sign marks a speed as a display value. Through the doubling cutter, Paper's -30 and
    // -40 become 60 and 80 and Pen's -10 becomes 20, while Card's positive 7 and 9 are meant to be
    // stored as they are. Pen leaves out the trailing fields and takes their defaults.
    static const std::vector<TDV_VrimPresetRow> rows = {
        {"Paper", -30, 50, kVrimToolCut, true, false, -1, -1, -40},
        {"Card", 7, 60, kVrimToolCut, false, false, 3, 25, 9},
        {"Pen", -10, 20, kVrimToolDraw, false, true},
    };
    return rows;
}

CDV_VrimCutMaterialPreset* Added(CDV_VrimCutterSettings& settings, const char* name)
{
    // The list kind is set before the lookup, as both tests read the presets through this listing.
    settings.m_MaterialPresetsOwn.SetListKind(0);
    return settings.m_MaterialPresetsOwn.FindBuiltInByName(name, nullptr);
}

}  // namespace

TEST(PresetRows, NegativeSpeedsAreDisplaySpeedsTheCutterConverts)
{
    DoublingCutter cutter;
    cuttertest::FakeSettings settings(&cutter, "M");
    VrimAddPresetRows(settings, &settings.m_MaterialPresetsOwn, Rows());

    CDV_VrimCutMaterialPreset* paper = Added(settings, "Paper");
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->m_nSpeed, 60);
    EXPECT_EQ(paper->m_nMoveSpeed, 80);
    EXPECT_EQ(paper->m_nPressure, 50);
    CDV_VrimCutMaterialPreset* pen = Added(settings, "Pen");
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->m_nSpeed, 20);
    EXPECT_EQ(pen->m_nType, kVrimToolDraw);
}

TEST(PresetRows, PlainValuesAreKeptAndWithoutACutterNothingIsConverted)
{
    // The null cutter is the point of this test: the rows must be added without calling a
    // conversion.
    cuttertest::FakeSettings settings(nullptr, "M");
    VrimAddPresetRows(settings, &settings.m_MaterialPresetsOwn, Rows());

    CDV_VrimCutMaterialPreset* card = Added(settings, "Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_nSpeed, 7);
    EXPECT_EQ(card->m_nPasses, 3);
    EXPECT_EQ(card->m_nSecondPressure, 25);
    EXPECT_EQ(card->m_nMoveSpeed, 9);
    CDV_VrimCutMaterialPreset* paper = Added(settings, "Paper");
    ASSERT_NE(paper, nullptr);
    // With nobody to convert it, the number is stored with its sign, so -30 stays -30 and does not
    // turn into 30 or 60.
    EXPECT_EQ(paper->m_nSpeed, -30);
    EXPECT_EQ(paper->m_nMoveSpeed, -40);
}

}  // namespace preset_rows_test
