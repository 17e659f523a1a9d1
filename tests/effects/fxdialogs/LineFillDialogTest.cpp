// The line-fill window over its layout: the fields per pattern kind, units, the record applied to
// the selection, one undo step for OK, Cancel restoring, and the remembered values with their
// preference keys.
#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "UtilityDialogTestSupport.h"
#include "document/fills/CDV_VrimLineFill.h"
#include "effects/CDV_VrimLineFillDialog.h"
#include "foundation/CDV_NumberText.h"

namespace line_fill_dialog_test {

namespace {

// A preference store over a map of texts; records every write.
class MapStore : public CDV_VrimFxSettingsStore
{
public:
  bool GetBool(const char* key, bool defaultValue) const override
  {
    auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : it->second == "1";
  }
  int64_t GetInteger(const char* key, int64_t defaultValue) const override
  {
    auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : std::stoll(it->second);
  }
  double GetDouble(const char* key, double defaultValue) const override
  {
    auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : CStringToDouble(it->second.c_str());
  }
  void SetBool(const char* key, bool value) override { m_values[key] = value ? "1" : "0"; }
  void SetDouble(const char* key, double value) override { m_values[key] = DoubleToText(value); }
  void SetInteger(const char* key, int64_t value) override { m_values[key] = std::to_string(value); }

  std::map<std::string, std::string> m_values;
};

class StoreWorkspace : public utiltest::PageWorkspace
{
public:
  using utiltest::PageWorkspace::PageWorkspace;
  CDV_VrimFxSettingsStore* GetFxSettings() override { return &m_store; }
  MapStore m_store;
};

// The remembered values every test starts from: angle 0, spacing 0.05, no cross-hatch,
// alternate on, keep outline off.
void ResetRememberedValues()
{
  CDV_VrimLineFillSettings plain;
  plain.m_dAngle = 0.0;
  plain.m_dSpacing = 0.05;
  plain.m_nHatchCount = 0;
  plain.m_bAlternate = 1;
  plain.m_bKeepOutline = 0;
  StoreLineFillDefaults(plain);
}

bool Hidden(const char* tag)
{
  QWidget* widget = FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(tag));
  return !widget || widget->isHidden();
}

class LineFillDialogTest : public utiltest::PageFixture
{
protected:
  void SetUp() override
  {
    utiltest::PageFixture::SetUp();
    InstallLineFillHooks();
    DeclareLineFillWindowController();
    ResetRememberedValues();
    m_lineWorkspace.m_pPage = m_pPage;
  }
  void TearDown() override
  {
    ResetRememberedValues();
    utiltest::PageFixture::TearDown();
  }
  CDV_VrimLineFillSettings* StarFill() const
  {
    CDV_VrimObject* star = m_pPage->FindObjectById(m_nStarId);
    return star ? star->GetLineFill() : nullptr;
  }
  CDV_VrimSelection* Selection() const { return m_pPage->GetSelection(); }

  StoreWorkspace m_lineWorkspace{&m_document, nullptr};
};

TEST_F(LineFillDialogTest, ASelectionWithoutLineFillStartsFromTheRememberedValues)
{
  CDV_VrimLineFillDialog dialog(&m_lineWorkspace, Selection());
  std::string spacing, percent, length, gap, angle, hatch, x;
  int64_t style = -1, centre = -1;
  bool spacingShown = false, hatchShown = false, fadeHidden = false, centreHidden = false;
  uitest::RunDoModal(dialog, kVrimLineFillWindowController, [&] {
    spacing = utiltest::Text("eSpc");
    percent = utiltest::Text("eGrm");
    length = utiltest::Text("eGrz");
    gap = utiltest::Text("eGrs");
    angle = utiltest::Text("eAng");
    hatch = utiltest::Text("eHat");
    x = utiltest::Text("eOrx");
    style = dialog.m_comboType.GetCurSel();
    centre = dialog.m_comboCentre.GetCurSel();
    spacingShown = !Hidden("eSpc") && !Hidden("sSpc");
    hatchShown = !Hidden("eHat") && !Hidden("sHat") && !Hidden("eAng");
    fadeHidden = Hidden("eGrs") && Hidden("eGrm") && Hidden("eGrz") && Hidden("sGrs");
    centreHidden = Hidden("mOrg") && Hidden("eOrx") && Hidden("eOry") && Hidden("sOrg");
    utiltest::Click("not!");
  });
  EXPECT_EQ(style, 3);
  EXPECT_EQ(centre, 1);
  EXPECT_EQ(spacing, "0.050");
  EXPECT_EQ(percent, "30");
  // The diagonal of the 1 x 0.5 inch selection.
  EXPECT_EQ(length, "1.118");
  EXPECT_EQ(gap, "0.050");
  EXPECT_EQ(angle, "0");
  EXPECT_EQ(hatch, "0");
  EXPECT_EQ(x, "0");
  EXPECT_TRUE(spacingShown);
  EXPECT_TRUE(hatchShown);
  EXPECT_TRUE(fadeHidden);
  EXPECT_TRUE(centreHidden);
  EXPECT_DOUBLE_EQ(dialog.GetSettings().m_dFresnelExtent, std::sqrt(1.25));
}

TEST_F(LineFillDialogTest, MillimetresShowAndStoreInches)
{
  m_document.m_nMatUnits = 1;
  CDV_VrimLineFillDialog dialog(&m_lineWorkspace, Selection());
  std::string shown;
  int64_t unit = 0;
  uitest::RunDoModal(dialog, kVrimLineFillWindowController, [&] {
    shown = utiltest::Text("eSpc");
    unit = dialog.m_editLineSpacing.GetUnit();
    utiltest::Type("eSpc", "2");
    utiltest::Click("bPrv");
    utiltest::Click("not!");
  });
  EXPECT_EQ(shown, "1.270");
  EXPECT_EQ(unit, kDV_MeasureMillimetres);
  EXPECT_DOUBLE_EQ(dialog.GetInchFactor(), 25.4);
  EXPECT_DOUBLE_EQ(dialog.GetSettings().m_dSpacing, 2.0 / 25.4);
}

TEST_F(LineFillDialogTest, EveryDocumentUnitShowsItsLengths)
{
  struct Case
  {
    int units;
    const char* spacing;
    int64_t fieldUnit;
    double factor;
  };
  const Case cases[] = {
      {0, "0.050", kDV_MeasureInches, 1.0},
      {1, "1.270", kDV_MeasureMillimetres, 25.4},
      {2, "0.127", kDV_MeasureCentimetres, 2.54},
      {7, "0.050", kDV_MeasureInches, 1.0},
  };
  for (const Case& c : cases)
  {
    m_document.m_nMatUnits = c.units;
    CDV_VrimLineFillDialog dialog(&m_lineWorkspace, Selection());
    std::string spacing, gap;
    int64_t unit = 0;
    uitest::RunDoModal(dialog, kVrimLineFillWindowController, [&] {
      spacing = utiltest::Text("eSpc");
      gap = utiltest::Text("eGrs");
      unit = dialog.m_editFadeLength.GetUnit();
      utiltest::Click("not!");
    });
    EXPECT_EQ(spacing, c.spacing) << c.units;
    EXPECT_EQ(gap, c.spacing) << c.units;
    EXPECT_EQ(unit, c.fieldUnit) << c.units;
    EXPECT_DOUBLE_EQ(dialog.GetInchFactor(), c.factor) << c.units;
  }
}

TEST_F(LineFillDialogTest, FieldsAreReadIntoTheRecordTheSelectionGets)
{
  CDV_VrimLineFillDialog dialog(&m_lineWorkspace, Selection());
  std::string percentShown;
  CDV_VrimLineFillSettings applied;
  bool found = false;
  uitest::RunDoModal(dialog, kVrimLineFillWindowController, [&] {
    utiltest::Type("eAng", "725");
    utiltest::Type("eHat", "2");
    utiltest::Type("eGrm", "150");
    dialog.OnEditEnd(kVrimLineFillTagFadePercent);
    percentShown = utiltest::Text("eGrm");
    utiltest::Type("eGrs", "0.125");
    utiltest::Type("eGrz", "3");
    utiltest::Type("eOrx", "0.5");
    dialog.m_comboCentre.SetCurSel(4);
    dialog.m_checkEachObject.SetCheck(true);
    dialog.m_checkAlternateLineDirection.SetCheck(false);
    dialog.m_checkKeepOriginalOutline.SetCheck(true);
    utiltest::Click("bPrv");
    if (CDV_VrimLineFillSettings* fill = StarFill())
    {
      applied = *fill;
      found = true;
    }
    utiltest::Click("not!");
  });
  EXPECT_EQ(percentShown, "100");
  ASSERT_TRUE(found);
  EXPECT_EQ(applied.m_nKind, kVrimLineFillLines);
  EXPECT_DOUBLE_EQ(applied.m_dAngle, 5.0);
  EXPECT_EQ(applied.m_nHatchCount, 2);
  EXPECT_DOUBLE_EQ(applied.m_dFresnelGrowth, 100.0);
  EXPECT_DOUBLE_EQ(applied.m_dFresnelStart, 0.125);
  EXPECT_DOUBLE_EQ(applied.m_dFresnelExtent, 3.0);
  EXPECT_DOUBLE_EQ(applied.m_dSpacing, 0.05);
  EXPECT_EQ(applied.m_nOrigin, 4);
  EXPECT_DOUBLE_EQ(applied.m_dOriginX, 0.5);
  EXPECT_DOUBLE_EQ(applied.m_dOriginY, 0.0);
  EXPECT_EQ(applied.m_bOwnBounds, 1);
  EXPECT_EQ(applied.m_bAlternate, 0);
  EXPECT_EQ(applied.m_bKeepOutline, 1);
}

TEST_F(LineFillDialogTest, RaysWithAngleZeroShowFiveAndTheirFields)
{
  CDV_VrimLineFillDialog dialog(&m_lineWorkspace, Selection());
  std::string angle;
  bool spacingHidden = false, centreShown = false, fadeHidden = false;
  std::string fadeAngle;
  bool fadeShown = false, fadeAngleShown = false;
  uitest::RunDoModal(dialog, kVrimLineFillWindowController, [&] {
    dialog.m_comboType.SetCurSel(kVrimLineFillRadial);
    dialog.OnCommand(kVrimLineFillTagType, nullptr);
    angle = utiltest::Text("eAng");
    spacingHidden = Hidden("eSpc") && Hidden("eHat");
    centreShown = !Hidden("mOrg") && !Hidden("eOrx") && !Hidden("eOry") && !Hidden("eAng");
    fadeHidden = Hidden("eGrs");
    dialog.m_comboType.SetCurSel(kVrimLineFillFresnelLinear);
    dialog.OnCommand(kVrimLineFillTagType, nullptr);
    fadeShown = !Hidden("eGrs") && !Hidden("eGrm") && !Hidden("eGrz") && Hidden("mOrg");
    fadeAngleShown = !Hidden("eAng") && Hidden("eSpc");
    utiltest::Click("not!");
  });
  EXPECT_EQ(angle, "5");
  EXPECT_TRUE(spacingHidden);
  EXPECT_TRUE(centreShown);
  EXPECT_TRUE(fadeHidden);
  EXPECT_TRUE(fadeShown);
  EXPECT_TRUE(fadeAngleShown);
}

TEST_F(LineFillDialogTest, OkAfterPreviewsIsOneUndoStepAndRemembersTheValues)
{
  CDV_VrimLineFillDialog dialog(&m_lineWorkspace, Selection());
  std::map<std::string, std::string> keysDuringPreview;
  const int64_t code = uitest::RunDoModal(dialog, kVrimLineFillWindowController, [&] {
    utiltest::Type("eSpc", "0.2");
    utiltest::Click("bPrv");
    utiltest::Type("eAng", "30");
    utiltest::Type("eHat", "1");
    utiltest::Click("bPrv");
    dialog.m_checkKeepOriginalOutline.SetCheck(true);
    dialog.m_checkAlternateLineDirection.SetCheck(false);
    keysDuringPreview = m_lineWorkspace.m_store.m_values;
    utiltest::Click("ok  ");
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_TRUE(keysDuringPreview.empty());
  EXPECT_EQ(m_lineWorkspace.m_nUndoAdded, 1);
  EXPECT_EQ(m_document.m_pUndoManager->GetCount(), 1);
  EXPECT_EQ(m_lineWorkspace.m_undoNames, (std::vector<std::string>{"Line Fill"}));
  ASSERT_NE(StarFill(), nullptr);
  EXPECT_DOUBLE_EQ(StarFill()->m_dSpacing, 0.2);
  EXPECT_DOUBLE_EQ(StarFill()->m_dAngle, 30.0);
  EXPECT_EQ(StarFill()->m_bKeepOutline, 1);
  const std::map<std::string, std::string> expected = {
      {"linefill_spacing", "0.2"}, {"linefill_angle", "30"},   {"linefill_crosshatch", "1"},
      {"linefill_alternate", "0"}, {"linefill_original", "1"},
  };
  EXPECT_EQ(m_lineWorkspace.m_store.m_values, expected);
  const CDV_VrimLineFillSettings fresh;
  EXPECT_DOUBLE_EQ(fresh.m_dSpacing, 0.2);
  EXPECT_DOUBLE_EQ(fresh.m_dAngle, 30.0);
  EXPECT_EQ(fresh.m_nHatchCount, 1);
  EXPECT_EQ(fresh.m_bAlternate, 0);
  EXPECT_EQ(fresh.m_bKeepOutline, 1);
}

TEST_F(LineFillDialogTest, CancelAfterPreviewsRestoresAndRemembersNothing)
{
  CDV_VrimLineFillDialog dialog(&m_lineWorkspace, Selection());
  bool previewed = false;
  const int64_t code = uitest::RunDoModal(dialog, kVrimLineFillWindowController, [&] {
    utiltest::Type("eSpc", "0.3");
    utiltest::Click("bPrv");
    utiltest::Type("eAng", "45");
    utiltest::Click("bPrv");
    previewed = StarFill() != nullptr && StarFill()->m_dSpacing == 0.3;
    utiltest::Click("not!");
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_TRUE(previewed);
  EXPECT_NE(m_pPage->FindObjectById(m_nStarId), nullptr);
  EXPECT_EQ(StarFill(), nullptr);
  EXPECT_EQ(m_lineWorkspace.m_nUndoAdded, 0);
  EXPECT_EQ(m_document.m_pUndoManager->GetCount(), 0);
  EXPECT_TRUE(m_lineWorkspace.m_store.m_values.empty());
  const CDV_VrimLineFillSettings fresh;
  EXPECT_DOUBLE_EQ(fresh.m_dSpacing, 0.05);
  EXPECT_DOUBLE_EQ(fresh.m_dAngle, 0.0);
}

TEST_F(LineFillDialogTest, RefusedLengthsApplyNothingAndKeepTheWindowOpen)
{
  CDV_VrimLineFillDialog dialog(&m_lineWorkspace, Selection());
  struct Case
  {
    const char* tag;
    const char* text;
  };
  const Case cases[] = {{"eSpc", "0"}, {"eGrs", "0"}, {"eGrz", "0"}, {"eSpc", "abc"}};
  int refused = 0;
  bool stillOpen = false;
  uitest::RunDoModal(dialog, kVrimLineFillWindowController, [&] {
    for (const Case& c : cases)
    {
      const std::string before = utiltest::Text(c.tag);
      utiltest::Type(c.tag, c.text);
      utiltest::Click("bPrv");
      utiltest::Click("ok  ");
      if (StarFill() == nullptr && uitest::ModalWindow() != nullptr)
        ++refused;
      utiltest::Type(c.tag, before.c_str());
    }
    stillOpen = uitest::ModalWindow() != nullptr;
    utiltest::Click("not!");
  });
  EXPECT_EQ(refused, 4);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(m_lineWorkspace.m_nUndoAdded, 0);
  EXPECT_TRUE(m_lineWorkspace.m_store.m_values.empty());
  EXPECT_DOUBLE_EQ(dialog.GetSettings().m_dSpacing, 0.05);
}

TEST_F(LineFillDialogTest, AutomaticPreviewFollowsKeepOutlineButNotAlternate)
{
  CDV_VrimLineFillDialog dialog(&m_lineWorkspace, Selection());
  uint8_t afterAlternate = 9, afterKeep = 9;
  bool afterAutoOn = false;
  uitest::RunDoModal(dialog, kVrimLineFillWindowController, [&] {
    utiltest::Click("cPrv");
    afterAutoOn = dialog.IsAutoPreview() && StarFill() != nullptr;
    utiltest::Click("cAlt");
    afterAlternate = StarFill() ? StarFill()->m_bAlternate : 9;
    utiltest::Click("cKep");
    afterKeep = StarFill() ? StarFill()->m_bKeepOutline : 9;
    utiltest::Click("not!");
  });
  EXPECT_TRUE(afterAutoOn);
  // Alternate was on: the click cleared the box but the preview kept the old value until the
  // keep-outline click regenerated it with both.
  EXPECT_EQ(afterAlternate, 1);
  EXPECT_EQ(afterKeep, 1);
  EXPECT_EQ(dialog.GetSettings().m_bAlternate, 0);
  EXPECT_EQ(StarFill(), nullptr);
}

TEST_F(LineFillDialogTest, OkWithoutAChangeRecordsNoStep)
{
  CDV_VrimLineFillSettings existing;
  existing.m_dSpacing = 0.1;
  existing.m_dFresnelExtent = 2.0;
  m_pStar->SetLineFill(&existing, true, nullptr);
  CDV_VrimLineFillDialog dialog(&m_lineWorkspace, Selection());
  std::string spacing;
  const int64_t code = uitest::RunDoModal(dialog, kVrimLineFillWindowController, [&] {
    spacing = utiltest::Text("eSpc");
    utiltest::Click("ok  ");
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(spacing, "0.100");
  EXPECT_EQ(m_lineWorkspace.m_nUndoAdded, 0);
  EXPECT_EQ(m_document.m_pUndoManager->GetCount(), 0);
  ASSERT_NE(StarFill(), nullptr);
  EXPECT_DOUBLE_EQ(StarFill()->m_dSpacing, 0.1);
  EXPECT_EQ(m_lineWorkspace.m_store.m_values.at("linefill_spacing"), "0.1");
}

TEST_F(LineFillDialogTest, SpinArrowsStayWithinTheirRanges)
{
  CDV_VrimLineFillDialog dialog(&m_lineWorkspace, Selection());
  struct Case
  {
    int64_t id;
    const char* tag;
    const char* start;
    int64_t direction;
    const char* shown;
  };
  const Case cases[] = {
      {kVrimLineFillTagAngle, "eAng", "358", 1, "360"},     {kVrimLineFillTagAngle, "eAng", "3", -1, "0"},
      {kVrimLineFillTagFadePercent, "eGrm", "99", 1, "99"}, {kVrimLineFillTagFadePercent, "eGrm", "1", -1, "1"},
      {kVrimLineFillTagHatch, "eHat", "10", 1, "10"},       {kVrimLineFillTagSpacing, "eSpc", "0.050", 1, "0.150"},
  };
  std::vector<std::string> shown;
  uitest::RunDoModal(dialog, kVrimLineFillWindowController, [&] {
    for (const Case& c : cases)
    {
      utiltest::Type(c.tag, c.start);
      dialog.OnStepper(c.id, c.direction);
      shown.push_back(utiltest::Text(c.tag));
    }
    utiltest::Click("not!");
  });
  ASSERT_EQ(shown.size(), std::size(cases));
  for (size_t i = 0; i < shown.size(); ++i)
    EXPECT_EQ(shown[i], cases[i].shown) << cases[i].tag << " from " << cases[i].start;
}

TEST(LineFillKeys, StoredValuesBecomeTheRememberedValuesAtStart)
{
  ResetRememberedValues();
  MapStore store;
  store.SetDouble(kSettingLineFillSpacing, 0.125);
  store.SetDouble(kSettingLineFillAngle, 15.0);
  store.SetInteger(kSettingLineFillCrossHatch, 3);
  store.SetBool(kSettingLineFillAlternate, false);
  store.SetBool(kSettingLineFillOriginal, true);
  LoadLineFillDefaults(&store);
  const CDV_VrimLineFillSettings fresh;
  EXPECT_DOUBLE_EQ(fresh.m_dSpacing, 0.125);
  EXPECT_DOUBLE_EQ(fresh.m_dAngle, 15.0);
  EXPECT_EQ(fresh.m_nHatchCount, 3);
  EXPECT_EQ(fresh.m_bAlternate, 0);
  EXPECT_EQ(fresh.m_bKeepOutline, 1);
  ResetRememberedValues();
}

TEST(LineFillKeys, MissingOrUnusableValuesKeepTheRememberedOnes)
{
  ResetRememberedValues();
  MapStore store;
  store.m_values[kSettingLineFillSpacing] = "-1";
  store.m_values[kSettingLineFillAngle] = "nan";
  store.m_values[kSettingLineFillCrossHatch] = "-4";
  LoadLineFillDefaults(&store);
  LoadLineFillDefaults(nullptr);
  const CDV_VrimLineFillSettings fresh;
  EXPECT_DOUBLE_EQ(fresh.m_dSpacing, 0.05);
  EXPECT_DOUBLE_EQ(fresh.m_dAngle, 0.0);
  EXPECT_EQ(fresh.m_nHatchCount, 0);
  EXPECT_EQ(fresh.m_bAlternate, 1);
  EXPECT_EQ(fresh.m_bKeepOutline, 0);
}

}  // namespace

}  // namespace line_fill_dialog_test
