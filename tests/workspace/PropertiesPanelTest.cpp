// The property panel's owner and the section base: the seven sections by kind, the update calls
// that reach five of them, and the end of editing reported as the focus moves between fields.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "workspace/CDV_VrimPropertiesSectionUI4.h"
#include "workspace/CDV_VrimPropertiesSectionUI4Hints.h"
#include "workspace/CDV_VrimPropertiesSectionUI4Layers.h"
#include "workspace/CDV_VrimPropertiesSectionUI4PosSize.h"
#include "workspace/CDV_VrimPropertiesSectionWindow4.h"
#include "workspace/CDV_VrimPropertiesUI4.h"

namespace properties_panel_test {

namespace {

// Checks the fixed data of each panel section and how calls made on the owner spread to the
// sections it holds. A row pairs a kind number with the values expected both from the static
// lookup and from the live section, so the two sources cannot drift apart unnoticed. Later tests
// count refreshes per section, since that count is the visible trace of an owner call. Focus
// handling is tested without an owner, through a derived section that stores each callback as a
// pair.
struct KindRow
{
  int32_t kind;
  int titleId;
  const char* icon;
  int64_t height;
  const char* layout;
  int groupList;
};

// Kinds run from 2 to 8 without a gap, and groupList is kind minus 1 in each row, for example 1
// for kind 2 and 7 for kind 8.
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
    // The same checks run for each row, so the trace is what tells a failing kind from the others.
    SCOPED_TRACE(row.kind);
    const SDV_VrimPropSectionInfo* info = GetPropSectionInfo(row.kind);
    // Stops the test here, because the lines below dereference info.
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
    // Each section has to point back to the owner that holds it, not to a copy or to null.
    EXPECT_EQ(section->GetPropertiesOwner(), &owner);
  }
  // 1 and 9 lie just outside the range 2 to 8; an unknown kind gives null rather than a default
  // section.
  EXPECT_EQ(GetPropSectionInfo(1), nullptr);
  EXPECT_EQ(GetPropSectionInfo(9), nullptr);
  EXPECT_EQ(owner.GetSection(1), nullptr);
  // The typed getters must return the very objects held under kinds 7 and 3, so both sides are
  // compared as base pointers.
  EXPECT_EQ(static_cast<CDV_VrimPropertiesSectionUI4*>(owner.GetLayersSection()), owner.GetSection(7));
  EXPECT_EQ(static_cast<CDV_VrimPropertiesSectionUI4*>(owner.GetPosSizeSection()), owner.GetSection(3));
}

TEST(PropertiesPanelTest, RefreshReachesFiveSectionsButNotLayersAndHints)
{
  CDV_VrimPropertiesUI4 owner(nullptr);
  // Two calls are made so that the expected count of 2 shows one refresh per call, which a single
  // call could not tell from a once-only refresh.
  owner.Refresh();
  owner.Refresh();
  for (int32_t kind = 2; kind <= 8; ++kind)
  {
    SCOPED_TRACE(kind);
    // The conditional takes the whole "or" as its test: kinds 7 and 8 expect 0, the other five
    // expect 2.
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
    // One refresh per cycle gives 2 in the end, so switching the sections off and on must not add
    // to the count itself.
    owner.Refresh();
  }
  EXPECT_TRUE(owner.AreSectionsEnabled());
  EXPECT_EQ(owner.GetSection(2)->GetRefreshCount(), 2);
  EXPECT_EQ(owner.GetSection(8)->GetRefreshCount(), 0);
}

// A section that records the ends of editing it is told of.
class RecordingSection : public CDV_VrimPropertiesSectionUI4
{
public:
  // A null owner is enough here, as focus tracking and the unit default have to work without one.
  RecordingSection() : CDV_VrimPropertiesSectionUI4(nullptr, kVrimPropPosSize) {}
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override
  {
    // The pair keeps the callback's order: first the control that gains the focus, then the one
    // whose editing ended.
    m_vEnds.emplace_back(focused, edited);
    return 0;
  }
  std::vector<std::pair<CDVNS_Control_Impl*, CDVNS_Control_Impl*>> m_vEnds;
};

TEST(PropertiesPanelTest, FocusChangesReportTheEndOfEditingOnce)
{
  RecordingSection section;
  // Two ints supply distinct addresses. The pointers serve only as identities, so code reached
  // from this test must not read through them as controls.
  int a = 0, b = 0;
  auto* fieldA = reinterpret_cast<CDVNS_Control_Impl*>(&a);
  auto* fieldB = reinterpret_cast<CDVNS_Control_Impl*>(&b);
  // Going from no field to A ends nothing, since there was no earlier field to report.
  section.SetFocusedControl(fieldA);
  EXPECT_TRUE(section.m_vEnds.empty());
  section.SetFocusedControl(fieldA);  // the recorded field: nothing
  EXPECT_TRUE(section.m_vEnds.empty());
  section.SetFocusedControl(fieldB);
  ASSERT_EQ(section.m_vEnds.size(), 1u);
  EXPECT_EQ(section.m_vEnds[0].first, fieldB);
  EXPECT_EQ(section.m_vEnds[0].second, fieldA);
  // Leaving B for nothing is still an end of editing, with null as the new focus. The repeated
  // null changes nothing, which keeps the total at 2.
  section.SetFocusedControl(nullptr);
  section.SetFocusedControl(nullptr);
  ASSERT_EQ(section.m_vEnds.size(), 2u);
  EXPECT_EQ(section.m_vEnds[1].first, nullptr);
  EXPECT_EQ(section.m_vEnds[1].second, fieldB);
  EXPECT_EQ(section.GetFocusedControl(), nullptr);
}

TEST(PropertiesPanelTest, UnitFactorsAndMeasureUnitsFollowTheDocumentUnits)
{
  EXPECT_DOUBLE_EQ(CDV_VrimPropertiesSectionUI4::UnitFactor(0), 1.0);
  EXPECT_DOUBLE_EQ(CDV_VrimPropertiesSectionUI4::UnitFactor(1), 25.4);
  EXPECT_DOUBLE_EQ(CDV_VrimPropertiesSectionUI4::UnitFactor(2), 2.54);
  // The measure unit is the document unit plus 1 for these three values, so the two numberings
  // must not be mixed.
  EXPECT_EQ(CDV_VrimPropertiesSectionUI4::MeasureUnit(0), 1);
  EXPECT_EQ(CDV_VrimPropertiesSectionUI4::MeasureUnit(1), 2);
  EXPECT_EQ(CDV_VrimPropertiesSectionUI4::MeasureUnit(2), 3);
  // Without a document the units are inches.
  RecordingSection section;
  EXPECT_EQ(section.GetDocumentUnits(), 0);
}

}  // namespace

}  // namespace properties_panel_test
