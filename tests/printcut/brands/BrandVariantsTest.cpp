// The protocols' variants: the registries over every family code (with every brand folder's
// registrations), where each protocol's wizard puts the laser, and what each calibration stores.
// A brand's own variants (the Terrak ones too) are tested in its folder of tests/brands.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "brands/CDV_VrimBrands.h"
#include "WizardTestSupport.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "foundation/CDV_Sleeper.h"
#include "printcut/brands/CDV_VrimHpglBrandWizards.h"
#include "printcut/calibrate/CDV_VrimHpglCalibrateBrands.h"
#include "support/EnumNameTable.h"
#include "support/FamilyAnswerRows.h"

namespace brand_variants_test {

namespace {

using wiztest::CalibrationRunTest;
using wiztest::LaserOffsetRunTest;
using wiztest::WizardRun;

std::string Name(const char* name)
{
  return name ? name : "none";
}

using W = EDV_VrimPrintCutWizard;
using C = EDV_VrimPrintCutCalibration;

// The class of the manual wizard of each kind a family's row names ("none": no wizard, or a
// brand's own, which its brand registers with the runner and tests in tests/brands).
constexpr vrimtest::EnumNameTable<W, 11> kWizardClasses{{
    {W::None, "none"},
    {W::Generic, "CDV_VrimPlotterGenericPrint2CutDialog"},
    {W::AmCoZa, "CDV_VrimAmCoZaPrint2CutDialog"},
    {W::BlackCat, "CDV_VrimBlackCatPrint2CutSpDialog"},
    {W::Terrak, "CDV_VrimTerrakPrint2CutSpDialog"},
    {W::Gazelle, "CDV_VrimGazellePrint2CutDialog"},
    {W::Janome, "CDV_VrimJanomePrint2CutDialog"},
    {W::Knk, "none"},
    {W::Rheinstern, "CDV_VrimRheinsternPrint2CutDialog"},
    {W::SilverBullet, "CDV_VrimSilverBulletPrint2CutSpDialog"},
    {W::Westvale, "none"},
}};
static_assert(vrimtest::EnumNamesInOrder(kWizardClasses));

// The class of the calibration of each kind a family's row names ("none": no calibration, or a
// brand's own).
constexpr vrimtest::EnumNameTable<C, 11> kCalibrationClasses{{
    {C::None, "none"},
    {C::Generic, "CDV_VrimPlotterGenericCalibrateDialog"},
    {C::AmCoZa, "CDV_VrimAmCoZaCalibrateDialog"},
    {C::BlackCat, "CDV_VrimBlackCatCalibrateDialog"},
    {C::Gazelle, "CDV_VrimGazelleCalibrateDialog"},
    {C::Terrak, "CDV_VrimTerrakCalibrateDialog"},
    {C::Janome, "CDV_VrimJanomeCalibrateDialog"},
    {C::KnkOrbit, "none"},
    {C::Rheinstern, "CDV_VrimRheinsternCalibrateDialog"},
    {C::SilverBullet, "CDV_VrimSilverBulletCalibrateDialog"},
    {C::Westvale, "none"},
}};
static_assert(vrimtest::EnumNamesInOrder(kCalibrationClasses));

// Every code gets the manual wizard of the kind its row of the answers table names; a code
// outside the range gets none. Each kind's wizard is made for some code.
TEST(BrandFactories, ManualWizardByFamily)
{
  ASSERT_TRUE(InstallHpglBrandDialogs());  // the protocols' wizards
  ASSERT_TRUE(RegisterVrimBrands());       // the brand folders' records besides the built-in ones
  std::set<std::string> made;
  for (int32_t code : vrimtest::family_answers::CodesToAsk())
  {
    const vrimtest::family_answers::FamilyAnswerRow* row = vrimtest::family_answers::FindRow(code);
    const std::string expected = vrimtest::EnumName(kWizardClasses, row ? row->m_Wizard : W::None, "?");
    EXPECT_EQ(Name(GetHpglPrint2CutClassName(code)), expected) << code;
    made.insert(Name(GetHpglPrint2CutClassName(code)));
  }
  for (const auto& [kind, name] : kWizardClasses)
    EXPECT_EQ(made.count(name), 1u) << name;
}

// Every code gets the calibration of the kind its row names; a code outside the range gets none.
TEST(BrandFactories, CalibrationAndEditorByFamily)
{
  ASSERT_TRUE(InstallHpglBrandDialogs());  // the protocols' calibrations
  ASSERT_TRUE(RegisterVrimBrands());       // the brand folders' records besides the built-in ones
  std::set<std::string> made;
  for (int32_t code : vrimtest::family_answers::CodesToAsk())
  {
    const vrimtest::family_answers::FamilyAnswerRow* row = vrimtest::family_answers::FindRow(code);
    const C kind = row ? row->m_Calibration : C::None;
    EXPECT_EQ(Name(GetHpglCalibrateClassName(code)), vrimtest::EnumName(kCalibrationClasses, kind, "?")) << code;
    made.insert(Name(GetHpglCalibrateClassName(code)));
  }
  for (const auto& [kind, name] : kCalibrationClasses)
    EXPECT_EQ(made.count(name), 1u) << name;
}

TEST(BrandFactories, TheObjectsAreOfTheNamedClasses)
{
  ASSERT_TRUE(InstallHpglBrandDialogs());
  ASSERT_TRUE(RegisterVrimBrands());
  WizardRun run;
  for (int code : {3, 14, 38, 58, 98, 121, 131, 17, 12, 2, 0})
  {
    CDV_VrimHpglPrint2CutDialog* wizard =
        CreateHpglPrint2CutDialog(code, &run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, nullptr);
    EXPECT_EQ(wizard != nullptr, GetHpglPrint2CutClassName(code) != nullptr) << code;
    delete wizard;
  }
  for (int code : {3, 14, 38, 45, 58, 98, 121, 131, 12, 17})
  {
    CDV_VrimHpglCalibrateDialog* dialog = CreateHpglCalibrateDialog(code, &run.m_Workspace, &run.m_Device);
    EXPECT_EQ(dialog != nullptr, GetHpglCalibrateClassName(code) != nullptr) << code;
    if (code == 58)
      EXPECT_NE(dynamic_cast<CDV_VrimJanomeCalibrateDialog*>(dialog), nullptr);
    delete dialog;
  }
}

// The registry makes a key's window only once its owner registered it, and the last registration
// of a key is the one it makes.
TEST(BrandFactories, AKeyMakesWhatItsOwnerRegistered)
{
  using Registry = TDV_VrimPrintCutKeyRegistry<C, CDV_VrimHpglCalibrateDialog, CDV_VrimCutWorkspace*, CDV_VrimDevice*>;
  Registry registry;
  WizardRun run;
  EXPECT_EQ(registry.ClassName(C::Janome), nullptr);
  EXPECT_EQ(registry.Make(C::Janome, &run.m_Workspace, &run.m_Device), nullptr);
  registry.RegisterOf<CDV_VrimRheinsternCalibrateDialog>(C::Janome);
  EXPECT_STREQ(registry.ClassName(C::Janome), "CDV_VrimRheinsternCalibrateDialog");
  registry.RegisterOf<CDV_VrimJanomeCalibrateDialog>(C::Janome);
  EXPECT_STREQ(registry.ClassName(C::Janome), "CDV_VrimJanomeCalibrateDialog");
  std::unique_ptr<CDV_VrimHpglCalibrateDialog> made(registry.Make(C::Janome, &run.m_Workspace, &run.m_Device));
  EXPECT_NE(dynamic_cast<CDV_VrimJanomeCalibrateDialog*>(made.get()), nullptr);
  EXPECT_EQ(registry.Make(C::Rheinstern, &run.m_Workspace, &run.m_Device), nullptr);
}

class BrandWizardTest : public LaserOffsetRunTest
{
protected:
  void SetUp() override
  {
    LaserOffsetRunTest::SetUp();
    ASSERT_TRUE(InstallHpglBrandDialogs());
  }
};

TEST_F(BrandWizardTest, WhereEachWizardPutsTheLaser)
{
  struct Case
  {
    int family;
    int64_t position;
    double x, y;
  };
  const Case cases[] = {
      {12, 0, 90, 80},  // the base: minus L
      {12, 1, 90, 80},  //
  };
  for (const Case& c : cases)
  {
    run.m_Cutter.m_nSubModelIndex = c.position;
    CDV_VrimHpglPrint2CutDialog* wizard =
        CreateHpglPrint2CutDialog(c.family, &run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, nullptr);
    ASSERT_NE(wizard, nullptr) << c.family;
    double x = 0, y = 0;
    wizard->ToolToMarkPosition(100, 100, x, y);
    EXPECT_EQ(x, c.x) << c.family << "/" << c.position;
    EXPECT_EQ(y, c.y) << c.family << "/" << c.position;
    delete wizard;
  }
}

TEST_F(BrandWizardTest, OptionBitsAndRanges)
{
  run.m_Cutter.m_Settings.m_nKeepAlive = 0;
  auto* generic = CreateHpglPrint2CutDialog(12, &run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, nullptr);
  EXPECT_EQ(generic->GetCapabilitiesA(), 0x08001040u);
  delete generic;
}

// ------------------------------------------------------------------------------ calibration

class BrandCalibrationTest : public CalibrationRunTest
{
protected:
  void SetUp() override
  {
    CalibrationRunTest::SetUp();
    ASSERT_TRUE(InstallHpglBrandDialogs());
  }
  // Intro → blade page at (500, 400) → cross → laser page → the tool moved by (dx, dy) → OK.
  CDV_VrimHpglCalibrateDialog* Calibrate(int family, int64_t dx, int64_t dy)
  {
    CDV_VrimHpglCalibrateDialog* dialog = CreateHpglCalibrateDialog(family, &run.m_Workspace, &run.m_Device);
    wiztest::WalkCalibration(*dialog, run.m_Device, dx, dy);
    return dialog;
  }
  CDV_VrimCutterSettings& Settings() { return *run.m_Cutter.GetCurrentSettings(); }
};

// The generic calibration keeps the offsets' signs (the Terrak one, tested with its brand, stores
// their magnitudes).
TEST_F(BrandCalibrationTest, TheGenericVariantKeepsTheSigns)
{
  // The tool ends 100 units left of and 30 above the reference.
  delete Calibrate(12, -100, -30);
  EXPECT_EQ(g_nLaserOffsetX.load(), -100);
  EXPECT_EQ(g_nLaserOffsetY.load(), -30);
  EXPECT_EQ(Settings().m_nLaserOffsetX, -100);
}

TEST_F(BrandCalibrationTest, KeepAliveAndTheBladeBackAtItsSpot)
{
  std::unique_ptr<CDV_VrimHpglCalibrateDialog> dialog(CreateHpglCalibrateDialog(12, &run.m_Workspace, &run.m_Device));
  ASSERT_NE(dialog, nullptr);
  wiztest::ExpectKeepAliveAndTheBladeBackAtItsSpot(*dialog, run.m_Device);
}

TEST_F(BrandCalibrationTest, RheinsternStoresThePositionAndEndsEachPagesJob)
{
  // Leaving the blade page ends its job in place; the laser page begins a new one, whose
  // positions count from where it began: the offset is the laser's move on that page.
  CDV_VrimHpglCalibrateDialog* dialog = Calibrate(98, 25, -15);
  EXPECT_EQ(g_nLaserOffsetX.load(), 25);
  EXPECT_EQ(g_nLaserOffsetY.load(), -15);
  std::vector<std::string> calls = run.m_Device.m_vCalls;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "finish 0"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "begin"), 2);
  EXPECT_EQ(calls.back(), "close");
  delete dialog;
}

class QuickJanome : public CDV_VrimJanomeCalibrateDialog
{
public:
  using CDV_VrimJanomeCalibrateDialog::CDV_VrimJanomeCalibrateDialog;
  void PauseAfterJob(uint64_t milliseconds) override { m_nPaused += milliseconds; }
  uint64_t m_nPaused = 0;
};

TEST_F(BrandCalibrationTest, JanomeReturnsToWhereTheFirstJobBegan)
{
  QuickJanome dialog(&run.m_Workspace, &run.m_Device);
  dialog.OnInitControls();
  dialog.OnNext();
  run.m_Device.m_nHeadX = 300;
  run.m_Device.m_nHeadY = 200;
  dialog.OnNext();
  EXPECT_EQ(dialog.m_nPaused, 1000u);
  EXPECT_EQ(dialog.m_shift.x, 300);
  // The new job counts from 0 again: the laser is moved 40 right, 10 down.
  run.m_Device.m_nHeadX = 40;
  run.m_Device.m_nHeadY = 10;
  dialog.OnNext();
  EXPECT_EQ(g_nLaserOffsetX.load(), 40);
  EXPECT_EQ(g_nLaserOffsetY.load(), 10);
  const std::vector<std::string>& calls = run.m_Device.m_vCalls;
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[calls.size() - 3], "blade -300,-200");
  EXPECT_EQ(calls[calls.size() - 2], "finish 0");
  EXPECT_EQ(calls.back(), "close");
}

}  // namespace

// ------------------------------------------------------------------------------ forward-only, Janome

namespace {

class MatWizardTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(InstallHpglBrandDialogs());
    ASSERT_TRUE(RegisterVrimBrands());  // the AM.CO.ZA wizard of family 3 over the forward-only base
    SetPageRotation(0, 12.0, 12.0);
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
    run.m_Cutter.m_Marks.SetExpectedMark(1, 100, 200);
    run.m_Cutter.m_Marks.SetExpectedMark(2, 100, 5000);
    run.m_Cutter.m_Marks.SetExpectedMark(3, 4000, 200);
    run.m_Cutter.m_Marks.SetExpectedMark(4, 4000, 5000);
  }
  void TearDown() override { ResetPageRotation(); }
  void Confirm(CDV_VrimHpglPrint2CutDialog& w, int64_t x, int64_t y)
  {
    run.m_Device.m_nHeadX = x;
    run.m_Device.m_nHeadY = y;
    w.OnCommand(kVrimTagNext, nullptr);
  }
  WizardRun run;
};

// The wizards without a reverse order (AmCoZa, Janome) take the "3tbr" layout, the default of the
// generic HP-GL models, in the "3t" order: top-left, top-right, bottom-right, and the last
// confirmation ends with the correction from those three marks. The base wizard keeps its own
// order for the layout, which starts at the bottom-right mark.
TEST_F(MatWizardTest, WizardsWithoutAReverseOrderMeasureThreeTbrAsThreeT)
{
  run.m_Cutter.m_Marks.SetMarkType(kVrimMarkType3tbr);
  for (int family : {3, 58, 12})
  {
    run.m_Workspace.m_vMessages.clear();
    run.m_Device.m_vCalls.clear();
    run.m_Cutter.m_Marks.m_vCalls.clear();
    std::unique_ptr<CDV_VrimHpglPrint2CutDialog> w(
        CreateHpglPrint2CutDialog(family, &run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record));
    w->OnInitDialog();
    EXPECT_FALSE(w->IsEnded()) << family;
    EXPECT_TRUE(run.m_Workspace.m_vMessages.empty()) << family;
    if (family == 12)
    {
      EXPECT_EQ(w->GetMarkType(), kVrimMarkType3tbr);
      continue;
    }
    EXPECT_EQ(w->GetMarkType(), kVrimMarkType3t) << family;
    std::vector<int> pages;
    w->SetPage(1);
    pages.push_back(w->GetPage());
    for (int mark = 0; mark < 3 && !w->IsEnded(); ++mark)
    {
      w->OnBladePosition(1000 + 100 * mark, 2000 + 50 * mark, 1);
      if (!w->IsEnded())
        pages.push_back(w->GetPage());
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 4})) << family;
    EXPECT_TRUE(w->IsEnded()) << family;
    EXPECT_EQ(w->GetEndCode(), kDV_EndOK) << family;
    std::vector<std::string> marks;
    for (const std::string& call : run.m_Cutter.m_Marks.m_vCalls)
      marks.push_back(call.substr(0, call == "compute" ? 7 : 2));
    EXPECT_EQ(marks, (std::vector<std::string>{"TR", "TL", "BR", "compute"})) << family;
  }
}

TEST_F(MatWizardTest, JanomeMatMapByOriginKind)
{
  CDV_VrimJanomePrint2CutDialog w(&run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record);
  const double side = w.DesignToDeviceX(96.0 * 12.0);
  struct Case
  {
    int32_t orientation;
    int kind;
    bool toMat;
    double a, b;
  };
  const int32_t V = kVrimOrientationVertical, H = kVrimOrientationHorizontal;
  const Case cases[] = {
      {V, 2, true, 300, side - 100},        {V, 2, false, side - 300, 100}, {V, 0, true, 300, 100},
      {H, 2, true, side - 100, side - 300}, {H, 1, false, 100, side - 300},
  };
  for (const Case& c : cases)
  {
    run.m_Document.m_nOrientation = c.orientation;
    run.m_Cutter.m_nOriginKind = c.kind;
    double a = 0, b = 0;
    w.MatToMachine(100, 300, c.toMat, a, b);
    EXPECT_DOUBLE_EQ(a, c.a) << c.orientation << c.kind << c.toMat;
    EXPECT_DOUBLE_EQ(b, c.b) << c.orientation << c.kind << c.toMat;
  }
  // Vertical, kind 2: back from the mat undoes the way there.
  run.m_Document.m_nOrientation = V;
  run.m_Cutter.m_nOriginKind = 2;
  double a = 0, b = 0, x = 0, y = 0;
  w.MatToMachine(1234, 567, true, a, b);
  w.MatToMachine(a, b, false, x, y);
  EXPECT_DOUBLE_EQ(x, 1234);
  EXPECT_DOUBLE_EQ(y, 567);
}

TEST_F(MatWizardTest, JanomeFirstMarkPageGoesToTheExpectedTopLeft)
{
  run.m_Cutter.m_Marks.SetMarkType(kVrimMarkType3t);
  run.m_Cutter.m_nOriginKind = 0;
  CDV_VrimJanomePrint2CutDialog w(&run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record);
  w.OnInitDialog();
  w.OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(w.GetPage(), 1);
  const TDV_Print2CutPoint& tl = run.m_Record.m_expected[w.MarkIndex(kVrimMarkTL)];
  double a = 0, b = 0;
  w.MatToMachine(tl.x, tl.y, false, a, b);
  EXPECT_EQ(run.m_Device.m_vCalls.back(), "laser " + std::to_string(int64_t(a)) + "," + std::to_string(int64_t(b)));
  EXPECT_TRUE(w.GetJogPad().IsActive());
  EXPECT_EQ(w.GetJogPad().GetPadMode(), 2);
}

}  // namespace

// ------------------------------------------------------------------------------ the cut runner

namespace {

class RunnerBrands : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ClearCutWindows();
    ASSERT_TRUE(InstallHpglBrandDialogs());
    m_Cutter.m_Settings.m_nMarkMode = 1;
    m_Workspace.m_pDocument = &m_Document;
    m_Workspace.m_Name = [](CDV_Dialog* dialog) -> std::string {
      if (dynamic_cast<CDV_VrimRheinsternCalibrateDialog*>(dialog))
        return "rheinstern";
      if (dynamic_cast<CDV_VrimPlotterGenericPrint2CutDialog*>(dialog))
        return "generic";
      if (dynamic_cast<CDV_VrimHpglCalibrateEditDialog*>(dialog))
        return "editor";
      return "other";
    };
  }
  void TearDown() override { ClearCutWindows(); }

  wiztest::DeviceCutter m_Cutter;
  CDV_VrimDocument m_Document{nullptr};
  wiztest::RunnerWindowWorkspace m_Workspace;
};

TEST_F(RunnerBrands, ManualPrintAndCutOpensTheFamilysWizard)
{
  m_Cutter.m_nFamily = 12;
  CDV_VrimCutUI runner(&m_Workspace);
  runner.StartCutCommand(&m_Cutter, CUTRUN_PRINT_AND_CUT);
  EXPECT_EQ(m_Workspace.m_vWindows, std::vector<std::string>{"generic CDVNS_VrimHpglPrint2CutWindowController 2152"});
}

TEST_F(RunnerBrands, CalibrateOpensTheFamilysWizardAndEditValuesTheEditor)
{
  m_Cutter.m_nFamily = 98;
  m_Workspace.m_nAnswer = kVrimTagCalibrateEditValues;
  CDV_VrimCutUI runner(&m_Workspace);
  runner.StartCalibrate(&m_Cutter);
  ASSERT_GE(m_Workspace.m_vWindows.size(), 2u);
  EXPECT_EQ(m_Workspace.m_vWindows[0], "rheinstern CDVNS_VrimHpglCalibrateWindowController 2155");
  EXPECT_EQ(m_Workspace.m_vWindows[1], "editor CDVNS_VrimHpglCalibrateEditWindowController 2175");
}

}  // namespace

}  // namespace brand_variants_test
