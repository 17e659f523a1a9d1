// The property panel's owner and the section base: the seven sections by kind, the update calls
// that reach five of them, and the end of editing reported as the focus moves between fields.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ui/CDV_VrimControlPropertiesPosition.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Hints.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Layers.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4PosSize.h"
#include "workspace/sections/CDV_VrimPropertiesSectionWindow4.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"

namespace properties_panel_test {

namespace {

// Checks the property panel's owner and sections without showing a panel, then the measuring code
// behind the position and size section. The first tests reach sections by kind through an owner
// built with a null argument, and read their data and refresh counters. Focus handling is followed
// with a subclass that stores the calls it receives. The remaining tests pass plain numbers to
// static functions, then draw the reference-point control into its canvas and read pixels back.
// That control takes its chosen point from a value shared outside it, so the test saves and
// restores it.
struct KindRow
{
  int32_t kind;
  int titleId;
  const char* icon;
  int64_t height;
  const char* layout;
  int groupList;
};

// The last column is the kind minus one in these rows: kind 2 belongs to group list 1 and kind 8
// to list 7. A change to a section's title, icon, height or layout has to be made here as well.
const KindRow kKinds[] = {
    {2, 1236, "prop_doc.png", 220, "CDVNS_VrimPropDocumentViewController", 1},
    {3, 1234, "prop_move.png", 270, "CDVNS_VrimPropPosSizeViewController", 2},
    {4, 1254, "prop_appearance.png", 218, "CDVNS_VrimPropAppearanceViewController", 3},
    {5, 1257, "prop_style.png", 218, "CDVNS_VrimPropStyleViewController", 4},
    {6, 1238, "prop_text.png", 320, "CDVNS_VrimPropTextViewController", 5},
    {7, 1255, "prop_layers.png", 100, "CDVNS_VrimPropLayersViewController", 6},
    {8, 1256, "prop_help.png", 100, "CDVNS_VrimPropHintsViewController", 7},
};

TEST(PropertiesPanelTest, EveryKindHasItsTitleIconHeightAndLayout)
{
  CDV_VrimPropertiesUI4 owner(nullptr);
  for (const KindRow& row : kKinds)
  {
    SCOPED_TRACE(row.kind);
    const SDV_VrimPropSectionInfo* info = GetPropSectionInfo(row.kind);
    // Fatal, unlike the checks after it, because the next lines read through the pointer.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->titleId, row.titleId);
    EXPECT_STREQ(info->icon, row.icon);
    EXPECT_EQ(info->height, row.height);
    EXPECT_STREQ(info->layout, row.layout);
    EXPECT_EQ(info->groupList, row.groupList);
    CDV_VrimPropertiesSectionUI4* section = owner.GetSection(row.kind);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetKind(), row.kind);
    EXPECT_EQ(section->GetSectionHeight(), row.height);
    EXPECT_STREQ(section->GetLayoutName(), row.layout);
    EXPECT_TRUE(section->GetSectionFlag());
    EXPECT_NE(section->GetSectionWindow(), nullptr);
    EXPECT_EQ(section->GetPropertiesOwner(), &owner);
  }
  // The kinds run from 2 to 8, so 1 and 9 are the nearest values outside, and the lookup answers
  // them with null.
  EXPECT_EQ(GetPropSectionInfo(1), nullptr);
  EXPECT_EQ(GetPropSectionInfo(9), nullptr);
  EXPECT_EQ(owner.GetSection(1), nullptr);
  // The typed accessors must return the very objects that the lookup by kind returns, not second
  // instances. The casts bring both sides to the base type for the comparison.
  EXPECT_EQ(static_cast<CDV_VrimPropertiesSectionUI4*>(owner.GetLayersSection()), owner.GetSection(7));
  EXPECT_EQ(static_cast<CDV_VrimPropertiesSectionUI4*>(owner.GetPosSizeSection()), owner.GetSection(3));
}

TEST(PropertiesPanelTest, RefreshReachesFiveSectionsButNotLayersAndHints)
{
  CDV_VrimPropertiesUI4 owner(nullptr);
  owner.Refresh();
  owner.Refresh();
  for (int32_t kind = 2; kind <= 8; ++kind)
  {
    SCOPED_TRACE(kind);
    // Two refreshes give a count of 2, which also shows that a second call is not skipped; kinds 7
    // and 8 stay at 0.
    EXPECT_EQ(owner.GetSection(kind)->GetRefreshCount(), kind == 7 || kind == 8 ? 0 : 2);
  }
}

TEST(PropertiesPanelTest, PreviewSwitchesSectionsOffAndOnTwice)
{
  CDV_VrimPropertiesUI4 owner(nullptr);
  for (int cycle = 0; cycle < 2; ++cycle)
  {
    owner.EnableSections(false);
    EXPECT_FALSE(owner.AreSectionsEnabled());
    owner.EnableSections(true);
    owner.Refresh();
  }
  EXPECT_TRUE(owner.AreSectionsEnabled());
  // Two cycles with one explicit Refresh each make 2. If switching the sections on or off
  // refreshed them as well, the count would be higher.
  EXPECT_EQ(owner.GetSection(2)->GetRefreshCount(), 2);
  EXPECT_EQ(owner.GetSection(8)->GetRefreshCount(), 0);
}

// A section that records the ends of editing it is told of.
class RecordingSection : public CDV_VrimPropertiesSectionUI4
{
public:
  RecordingSection() : CDV_VrimPropertiesSectionUI4(nullptr, kVrimPropPosSize) {}
  // Replaces the base handling completely: the pair is stored as newly focused field first, edited
  // field second, and 0 is returned.
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override
  {
    m_vEnds.emplace_back(focused, edited);
    return 0;
  }
  std::vector<std::pair<CDVNS_Control_Impl*, CDVNS_Control_Impl*>> m_vEnds;
};

TEST(PropertiesPanelTest, FocusChangesReportTheEndOfEditingOnce)
{
  RecordingSection section;
  // The two integers only lend distinct, non-null addresses. No control exists behind the
  // pointers, so code reached from SetFocusedControl may compare them and pass them on but must
  // not read through them.
  int a = 0, b = 0;
  auto* fieldA = reinterpret_cast<CDVNS_Control_Impl*>(&a);
  auto* fieldB = reinterpret_cast<CDVNS_Control_Impl*>(&b);
  // Moving from no field to A ends no editing, so nothing is reported.
  section.SetFocusedControl(fieldA);
  EXPECT_TRUE(section.m_vEnds.empty());
  section.SetFocusedControl(fieldA);  // the recorded field: nothing
  EXPECT_TRUE(section.m_vEnds.empty());
  section.SetFocusedControl(fieldB);
  ASSERT_EQ(section.m_vEnds.size(), 1u);
  EXPECT_EQ(section.m_vEnds[0].first, fieldB);
  EXPECT_EQ(section.m_vEnds[0].second, fieldA);
  // Losing the focus altogether ends the editing of B and reports null as the new field. The
  // second call finds no field recorded and adds nothing, so the total stays at 2.
  section.SetFocusedControl(nullptr);
  section.SetFocusedControl(nullptr);
  ASSERT_EQ(section.m_vEnds.size(), 2u);
  EXPECT_EQ(section.m_vEnds[1].first, nullptr);
  EXPECT_EQ(section.m_vEnds[1].second, fieldB);
  EXPECT_EQ(section.GetFocusedControl(), nullptr);
}

TEST(PropertiesPanelTest, UnitFactorsAndMeasureUnitsFollowTheDocumentUnits)
{
  // Factors are units per inch: 0 is inches, 1 millimetres and 2 centimetres. MeasureUnit numbers
  // the same three from 1, and those are the numbers the typed-measure cases below use for the
  // field's unit.
  EXPECT_DOUBLE_EQ(CDV_VrimPropertiesSectionUI4::UnitFactor(0), 1.0);
  EXPECT_DOUBLE_EQ(CDV_VrimPropertiesSectionUI4::UnitFactor(1), 25.4);
  EXPECT_DOUBLE_EQ(CDV_VrimPropertiesSectionUI4::UnitFactor(2), 2.54);
  EXPECT_EQ(CDV_VrimPropertiesSectionUI4::MeasureUnit(0), 1);
  EXPECT_EQ(CDV_VrimPropertiesSectionUI4::MeasureUnit(1), 2);
  EXPECT_EQ(CDV_VrimPropertiesSectionUI4::MeasureUnit(2), 3);
  // Without a document the units are inches.
  RecordingSection section;
  EXPECT_EQ(section.GetDocumentUnits(), 0);
}

}  // namespace

}  // namespace properties_panel_test

namespace properties_panel_test {

namespace {

// The reference point of bounds (1, 1)-(3, 2) for every index, and the left and top edges read
// back from it.
TEST(PosSizeReference, PointsOfTheBoundsAndBack)
{
  const CDV_Box2d bounds{1.0, 1.0, 3.0, 2.0};
  const double xs[3] = {1.0, 2.0, 3.0};
  const double ys[3] = {1.0, 1.5, 2.0};
  // Points are numbered row by row, so the column is point % 3 and the row point / 3. Point 5 is
  // column 2, row 1, at (3.0, 1.5). Going back, 3.0 less the full width 2.0 gives left 1.0, and
  // 1.5 less half the height 1.0 gives top 1.0.
  for (int point = 0; point < 9; ++point)
  {
    EXPECT_DOUBLE_EQ(CDV_VrimPropertiesSectionUI4PosSize::ReferenceX(bounds, point), xs[point % 3]) << point;
    EXPECT_DOUBLE_EQ(CDV_VrimPropertiesSectionUI4PosSize::ReferenceY(bounds, point), ys[point / 3]) << point;
    EXPECT_DOUBLE_EQ(CDV_VrimPropertiesSectionUI4PosSize::LeftFromReference(xs[point % 3], 2.0, point), 1.0) << point;
    EXPECT_DOUBLE_EQ(CDV_VrimPropertiesSectionUI4PosSize::TopFromReference(ys[point / 3], 1.0, point), 1.0) << point;
  }
}

// Typed measures: a unit after the number converts into the field's unit; no number, or an
// unknown word after it, is refused.
TEST(PosSizeReference, TypedMeasures)
{
  struct Case
  {
    const char* text;
    int64_t unit;
    bool parsed;
    double value;
  };
  // A bare number is taken in the field's own unit. Otherwise it is converted: 2 inches in a
  // centimetre field are 2 x 2.54 = 5.08, and 3cm in a millimetre field are 30. The space before
  // the unit is optional and a comma works as the decimal sign.
  const Case cases[] = {{"25.4", 2, true, 25.4},  {"1 in", 2, true, 25.4},  {"2\"", 3, true, 5.08},
                        {"10 mm", 1, true, 10 / 25.4}, {"3cm", 2, true, 30.0}, {"1,5", 1, true, 1.5},
                        {"-3", 1, true, -3.0},    {"", 1, false, 0.0},      {"abc", 1, false, 0.0},
                        {"2 ft", 1, false, 0.0}};
  for (const Case& c : cases)
  {
    double value = 0.0;
    EXPECT_EQ(CDV_VrimPropertiesSectionUI4PosSize::ParseMeasure(c.text, c.unit, value), c.parsed) << c.text;
    // The value is compared only for accepted texts; the 0.0 in the refused rows just fills the
    // field.
    if (c.parsed)
      EXPECT_NEAR(value, c.value, 1e-9) << c.text;
  }
}

// The reference-point control: cells by thirds, the right and bottom edges in the last column
// and row; its drawing marks the chosen point in red.
TEST(PosSizeReference, TheControlPicksCellsByThirds)
{
  struct Case
  {
    int64_t x, y;
    int cell;
  };
  // With a side of 36 a third is 12, so 11 is still column 0 and 12 begins column 1. At 36 the
  // division would give column 3, which is held at 2, and so is 40 beyond the edge.
  const Case cases[] = {{0, 0, 0}, {11, 11, 0}, {12, 0, 1}, {35, 0, 2}, {36, 36, 8}, {0, 36, 6}, {17, 17, 4}, {40, 5, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(CDV_VrimControlPropertiesPosition::CellAt(c.x, c.y, 36, 36), c.cell) << c.x << "," << c.y;
  CDV_VrimControlPropertiesPosition control;
  const int saved = PropReferencePoint();
  // Point 4 is the middle of the grid. It has to be set before Render, which draws the mark for
  // the point chosen at that moment.
  PropReferencePoint() = 4;
  control.Render(36, 36);
  bool copy = false;
  const uint8_t* pixels = control.GetCanvas().GetPixelData(copy);
  ASSERT_NE(pixels, nullptr);
  const int64_t stride = control.GetCanvas().GetStride();
  auto rgb = [&](int64_t x, int64_t y) {
    // Pixels are four bytes with blue first, so the bytes are read in reverse to give red, green,
    // blue. Rows are stepped by the canvas's stride, which need not equal the width times four.
    const uint8_t* p = pixels + y * stride + x * 4;
    return std::vector<int>{p[2], p[1], p[0]};
  };
  EXPECT_EQ(rgb(18, 12), (std::vector<int>{255, 0, 0}));  // the cross in the centre
  EXPECT_EQ(rgb(3, 3), (std::vector<int>{0, 0, 0}));      // a grid point
  EXPECT_EQ(rgb(8, 30), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(rgb(0, 20), (std::vector<int>{153, 153, 153}));  // the frame
  PropReferencePoint() = saved;
}

}  // namespace

}  // namespace properties_panel_test
