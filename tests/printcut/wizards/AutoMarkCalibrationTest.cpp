// The auto-mark calibration windows in an offscreen layout: unit conversion, range checks,
// rounding, the machine's own offset (Galdro), and the editor of each family's key (the
// protocols' editors, registered by their brands, are tested with them in tests/brands).
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <set>
#include <string>
#include <vector>

#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "WizardTestSupport.h"
#include "brands/CDV_VrimBrands.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Sleeper.h"
#include "printcut/wizards/CDV_VrimAutoMarkCalibrateEditDialog.h"
#include "support/EnumNameTable.h"
#include "support/FamilyAnswerRows.h"
#include "support/ScopedFamilyTraits.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace auto_mark_calibration_test {

namespace {

using runnertest::Tagged;
using wiztest::WizardRun;

// Gives null when no widget has the tag or when it is not a line edit. The tests that type into a
// field use the result unchecked, so the tags must match those of the layout in SetUp.
QLineEdit* Field(const char* tag)
{
  return qobject_cast<QLineEdit*>(Tagged(tag));
}

std::string FieldText(const char* tag)
{
  QLineEdit* field = Field(tag);
  return field ? field->text().toStdString() : "<none>";
}

// Switches the window to unit 0 (inches), 1 (millimetres) or 2 (device units). The index is set
// before the command is sent, so the window finds the new unit when it converts the shown values.
void SelectUnit(CDV_VrimAutoMarkCalibrateEditDialog& dialog, int unit)
{
  qobject_cast<QComboBox*>(Tagged("mUni"))->setCurrentIndex(unit);
  dialog.OnCommand(kVrimTagUnits, nullptr);
}

// A device whose machine keeps the laser offset itself: its answer is scripted, and what the
// window asks of it is recorded.
class LaserOffsetDevice : public wiztest::RecordingDevice
{
public:
  using RecordingDevice::RecordingDevice;
  // When no answer is scripted, this returns before touching x and y, so the caller keeps whatever
  // it had in them.
  bool GetLaserOffsets(double& x, double& y) override
  {
    if (!m_bAnswers)
      return false;
    x = 12.5, y = -3.0;
    return true;
  }
  void SetLaserOffsetX(double dx) override { m_vCalls.push_back("offset x " + FormatCLocale("%.1f", dx)); }
  void SetLaserOffsetY(double dy) override { m_vCalls.push_back("offset y " + FormatCLocale("%.1f", dy)); }
  bool m_bAnswers = true;
};

// Runs the calibration windows on a small layout with the five tagged widgets they use, and with a
// virtual clock, so that pauses are recorded rather than waited for.
class AutoMarkCalibration : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareNativeControllerClass(kVrimAutoMarkCalibrateWindowClass, CDV_ControllerKind::Window);
    m_Layouts.Write(kVrimAutoMarkCalibrateWindowClass,
                    uitest::MakeLayout("QWidget", "Offsets", 300, 200,
                                       {{"QLabel", "m_staticUnits", "sUni", 0, 0, 80, 24, "Units"},
                                        {"QComboBox", "m_listUnits", "mUni", 90, 0, 100, 24, ""},
                                        {"QLineEdit", "m_editX", "eOfx", 0, 30, 100, 24, ""},
                                        {"QLineEdit", "m_editY", "eOfy", 0, 60, 100, 24, ""},
                                        {"QPushButton", "m_buttonDefaults", "bDef", 0, 90, 100, 24, "Defaults"}}));
    SetSleeper(&m_Clock);
  }
  // The sleeper is set for the whole program while m_Clock belongs to this fixture, so it must be
  // taken out before the clock is destroyed.
  void TearDown() override { SetSleeper(nullptr); }

  // Runs the window and performs the action inside it. If the window is still open afterwards, it
  // is ended with the code "test", so a test that gets this code back knows that OK was refused.
  int64_t Run(CDV_VrimAutoMarkCalibrateEditDialog& dialog, const std::function<void()>& action)
  {
    dialog.SetWorkspace(&m_Run.m_Workspace);
    return uitest::RunDoModal(dialog, kVrimAutoMarkCalibrateWindowClass, [&] {
      action();
      if (!dialog.IsEnded())
        dialog.EndDialog(DV_FourCC("test"));
    });
  }

  uitest::LayoutFolder m_Layouts;
  CDV_VirtualSleeper m_Clock;
  WizardRun m_Run;
};

TEST_F(AutoMarkCalibration, UnitChangesConvertTheShownValues)
{
  CDV_VrimAutoMarkCalibrateEditDialog dialog(&m_Run.m_Cutter, &m_Run.m_Device);
  std::string mm, hpgl, inch;
  Run(dialog, [&] {
    Field("eOfx")->setText("0.5");
    Field("eOfy")->setText("-0.25");
    // Each change converts from the unit shown before. 0.5 in x 25.4 = 12.700 mm, and at 1016
    // device units to the inch that is 508, shown without decimals; going back to inches gives
    // 0.500 again.
    SelectUnit(dialog, 1);
    mm = FieldText("eOfx") + " " + FieldText("eOfy");
    SelectUnit(dialog, 2);
    hpgl = FieldText("eOfx") + " " + FieldText("eOfy");
    SelectUnit(dialog, 0);
    inch = FieldText("eOfx");
  });
  EXPECT_EQ(mm, "12.700 -6.350");
  EXPECT_EQ(hpgl, "508 -254");
  EXPECT_EQ(inch, "0.500");
}

TEST_F(AutoMarkCalibration, MillimetresBecomeDeviceUnits)
{
  CDV_VrimAutoMarkCalibrateEditDialog dialog(&m_Run.m_Cutter, &m_Run.m_Device);
  const int64_t code = Run(dialog, [&] {
    SelectUnit(dialog, 1);
    Field("eOfx")->setText("25.4");
    Field("eOfy")->setText("0");
    dialog.OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_EQ(code, kDV_EndOK);
  // 25.4 mm is one inch, which is 1016 device units.
  EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nBoxOffsetX, 1016);
}

TEST_F(AutoMarkCalibration, RangeIsCheckedPerAxis)
{
  struct Case
  {
    const char* x;
    const char* y;
    int64_t code;
    std::vector<std::string> messages;
  };
  // The limit of 4000 is itself allowed, on both signs, and 4001 is the first value refused. Each
  // axis has its own message, and text that is not a number gets the same one as a value out of
  // range.
  const Case cases[] = {{"4000", "-4000", kDV_EndOK, {}},
                        {"4001", "0", DV_FourCC("test"), {"10001/3116"}},
                        {"0", "-4001", DV_FourCC("test"), {"10001/3117"}},
                        {"abc", "0", DV_FourCC("test"), {"10001/3116"}}};
  for (const Case& c : cases)
  {
    m_Run.m_Workspace.m_vMessages.clear();
    // A starting value that no case enters: after a refusal it must still be 7, which shows that
    // nothing was stored, and after OK it must be 4000.
    m_Run.m_Cutter.m_Settings.m_nBoxOffsetX = 7;
    CDV_VrimAutoMarkCalibrateEditDialog dialog(&m_Run.m_Cutter, &m_Run.m_Device);
    const int64_t code = Run(dialog, [&] {
      // The unit is chosen before the values are typed, because a later change would convert them.
      SelectUnit(dialog, 2);
      Field("eOfx")->setText(c.x);
      Field("eOfy")->setText(c.y);
      dialog.OnCommand(kDV_EndOK, nullptr);
    });
    EXPECT_EQ(code, c.code) << c.x << " " << c.y;
    EXPECT_EQ(m_Run.m_Workspace.m_vMessages, c.messages) << c.x << " " << c.y;
    EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nBoxOffsetX, c.code == kDV_EndOK ? 4000 : 7) << c.x;
  }
}

TEST_F(AutoMarkCalibration, DeviceUnitsRoundHalfAwayFromZero)
{
  // Unit 2 is not scaled, so only the rounding shows. 2.5 gives 3, where rounding to even would
  // give 2, and -0.5 gives -1, where adding a half and rounding down would give 0.
  const std::pair<double, int64_t> cases[] = {{-0.5, -1}, {0.5, 1}, {-1.49, -1}, {2.5, 3}};
  CDV_VrimAutoMarkCalibrateEditDialog dialog(&m_Run.m_Cutter, &m_Run.m_Device);
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(dialog.ToDeviceX(2, value), expected) << value;
  // In inches the value is scaled first: 0.5 x 1016 = 508.
  EXPECT_EQ(dialog.ToDeviceY(0, 0.5), 508);
}

TEST_F(AutoMarkCalibration, GaldroSendsTheDifferencesYFirstAfterAPause)
{
  // A family whose traits record names the Galdro auto-mark calibration.
  const vrimtest::ScopedFamilyTraits sensor(vrimtest::kTestFamilyCode,
                                            {.m_AutoMark = EDV_VrimAutoMarkCalibration::Galdro});
  // This device answers 12.5 and -3.0, which the window reads while it opens and shows in its
  // fields.
  LaserOffsetDevice device(&m_Run.m_Cutter);
  std::unique_ptr<CDV_VrimAutoMarkCalibrateEditDialog> dialog(
      CreateAutoMarkCalibrateDialog(vrimtest::kTestFamilyCode, &m_Run.m_Cutter, &device));
  ASSERT_NE(dynamic_cast<CDV_VrimAutoMarkCalibrateEditDialogGaldro*>(dialog.get()), nullptr);
  std::string shown;
  const int64_t code = Run(*dialog, [&] {
    shown = FieldText("eOfx") + " " + FieldText("eOfy");
    // Drops the calls made while the window opened, so the list below holds only what OK sends.
    device.m_vCalls.clear();
    dialog->OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_EQ(shown, "12.5 -3.0");
  EXPECT_EQ(code, kDV_EndOK);
  // What is sent is the field minus the value read, not the field itself. The fields were left
  // alone, so 12.5 - 12.5 and -3.0 - -3.0 both give 0.0.
  EXPECT_EQ(device.m_vCalls, (std::vector<std::string>{"open", "offset y 0.0", "offset x 0.0", "close"}));
  EXPECT_EQ(m_Clock.GetPauseLengths(), std::vector<uint64_t>{1500});
}

TEST_F(AutoMarkCalibration, GaldroRefusesOkUntilAReadSucceeded)
{
  LaserOffsetDevice device(&m_Run.m_Cutter);
  device.m_bAnswers = false;
  CDV_VrimAutoMarkCalibrateEditDialogGaldro dialog(&m_Run.m_Cutter, &device);
  std::string shown;
  const int64_t code = Run(dialog, [&] {
    shown = FieldText("eOfx");
    device.m_vCalls.clear();
    // A valid number is typed, so the refusal below can come only from the failed read and not
    // from the field.
    Field("eOfx")->setText("5.0");
    dialog.OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_EQ(shown, "0.0");
  // The window was still open after OK, so Run had to end it, and the device received no call.
  // With no offset read there is nothing to take a difference from.
  EXPECT_EQ(code, DV_FourCC("test"));
  EXPECT_FALSE(dialog.HasRead());
  EXPECT_TRUE(device.m_vCalls.empty());
  EXPECT_EQ(m_Run.m_Workspace.m_vMessages, (std::vector<std::string>{"3086/3087", "3086/3087"}));
}

// The class of the auto-mark window of each kind a family's row names (the protocols' editors
// registered by their brands, tested in tests/brands).
constexpr vrimtest::EnumNameTable<EDV_VrimAutoMarkCalibration, 4> kAutoMarkClasses{{
    {EDV_VrimAutoMarkCalibration::None, "none"},
    {EDV_VrimAutoMarkCalibration::Terrak, "CDV_VrimTerrakAutoMarkCalibrateEditDialog"},
    {EDV_VrimAutoMarkCalibration::Pelliton, "CDV_VrimPellitonAutoMarkCalibrateEditDialog"},
    {EDV_VrimAutoMarkCalibration::Galdro, "CDV_VrimAutoMarkCalibrateEditDialogGaldro"},
}};
// Checked while compiling, so an entry that is out of enum order stops the build instead of giving
// a kind the wrong name at run time.
static_assert(vrimtest::EnumNamesInOrder(kAutoMarkClasses));

// Every code gets the auto-mark calibration window of the kind its row of the answers table
// names (none for None and for a code outside the range); each kind's window is made for some code.
TEST(AutoMarkCalibrationFactory, ClassesFollowTheFamilyTable)
{
  ASSERT_TRUE(RegisterVrimBrands());  // the brand folders' records and editors besides the built-in ones
  using A = EDV_VrimAutoMarkCalibration;
  std::set<A> made;
  for (int32_t family : vrimtest::family_answers::CodesToAsk())
  {
    const vrimtest::family_answers::FamilyAnswerRow* row = vrimtest::family_answers::FindRow(family);
    // A code without a row counts as None, so the loop expects neither a class name nor a window
    // for it.
    const A kind = row ? row->m_AutoMark : A::None;
    const char* name = AutoMarkCalibrations().ClassName(VrimFamilyAutoMarkCalibration(family));
    EXPECT_EQ(std::string(name ? name : "none"), vrimtest::EnumName(kAutoMarkClasses, kind, "?")) << family;
    // The null cutter and device are enough because the window is only made and its type looked
    // at; it is never opened here.
    std::unique_ptr<CDV_VrimAutoMarkCalibrateEditDialog> dialog(CreateAutoMarkCalibrateDialog(family, nullptr, nullptr));
    EXPECT_EQ(dialog != nullptr, kind != A::None) << family;
    EXPECT_EQ(dynamic_cast<CDV_VrimAutoMarkCalibrateEditDialogGaldro*>(dialog.get()) != nullptr, kind == A::Galdro)
        << family;
    if (dialog)
      made.insert(kind);
  }
  // Without this check the loop would also pass if some kind were never reached, since it compares
  // only the kinds that the codes happen to name.
  EXPECT_EQ(made, (std::set<A>{A::Terrak, A::Pelliton, A::Galdro}));
}

// The laser offset's range: 2,000 for the machines whose runs take their own windows (the two
// kinds of unbuilt steps, as a brand's record names them), 4,000 where the sensor's offset is
// edited, 20,000 for the rest.
TEST(LaserOffsetLimit, OneRangePerFamily)
{
  // Each scoped record gets a code of its own, from kTestFamilyCode to kTestFamilyCode + 3,
  // because all four are in force together until the test ends.
  constexpr int32_t kOwnSteps = vrimtest::kTestFamilyCode, kOwnStepsWithOrigin = vrimtest::kTestFamilyCode + 1;
  const vrimtest::ScopedFamilyTraits ownSteps(kOwnSteps, {.m_RunSteps = kVrimUnbuiltRunSteps});
  const vrimtest::ScopedFamilyTraits ownStepsWithOrigin(kOwnStepsWithOrigin,
                                                        {.m_RunSteps = kVrimUnbuiltRunStepsWithOrigin});
  // The sensor offset editors' records (Terrak's and Pelliton's) and one of the Galdro DIY's kind.
  constexpr int32_t kPellitonKeyed = vrimtest::kTestFamilyCode + 2, kGaldroKeyed = vrimtest::kTestFamilyCode + 3;
  const vrimtest::ScopedFamilyTraits pellitonKeyed(kPellitonKeyed,
                                                   {.m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton});
  const vrimtest::ScopedFamilyTraits galdroKeyed(kGaldroKeyed, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Galdro});
  // The Galdro kind is the one to watch: it has an offset editor like the Terrak and Pelliton
  // kinds, yet its limit is 20,000 and not their 4,000.
  const std::pair<int32_t, int64_t> cases[] = {{8, 4000},         {kPellitonKeyed, 4000},      {139, 4000},
                                               {kOwnSteps, 2000}, {kOwnStepsWithOrigin, 2000}, {12, 20000},
                                               {66, 20000},       {kGaldroKeyed, 20000}};
  for (const auto& [family, limit] : cases)
  {
    // The limit takes no argument and follows the family set on the cutter that holds the
    // settings, so each case starts from a new cutter.
    wiztest::WizardCutter cutter;
    cutter.m_nFamily = family;
    EXPECT_EQ(cutter.m_Settings.GetLaserOffsetLimit(), limit) << family;
  }
}

}  // namespace

}  // namespace auto_mark_calibration_test
