// The older settings window of a sub-model: rows by capability word, the scale units and their
// limits, mark values in the document's unit, the baud list, defaults, and the snapshot that
// cancel puts back (record and mark set).

#include <filesystem>
#include <type_traits>

#include "CutWindowTestSupport.h"
#include "OlderSettingsWindowFixture.h"
#include "cutjob/settings/CDV_VrimCutterSettingsDialog.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"

namespace older_settings_window_test {

namespace {

using namespace cuttest;
using namespace oldersettingstest;
using uitest::IsNotHidden;

// The scale is held in device units per inch, and 1016 of them make one inch. The same stored
// value therefore reads 1.000 at units index 0, 25.400 at index 1 and 1016 at index 2.
TEST_F(OlderSettingsWindow, TheScaleBitAloneShowsUnitsAndScaleAndHpglTurnsOneInchInto1016)
{
  // RunWindow's dialog is local to it, so fields and rows have to be read inside the action and
  // copied out for the checks below.
  std::map<std::string, bool> shown;
  std::string inch, hpgl, mm;
  const int64_t code = RunWindow(kVrimOldScale, 0, [&](CDV_VrimCutterSettingsDialog& d) {
    for (const char* tag : {"mUni", "eRsx", "eRsy", "bDef", "mBrt", "sMkx", "mP2m", "eBlX", "sJog", "eTox", "bFrw", "sUni",
                            "sBlO", "sScL"})
      shown[tag] = IsNotHidden(tag);
    inch = Text(d.m_editX);
    // The test sends the mUni command itself after changing the selection, and that handler is
    // what refills the scale fields. Reading a field before the command would test nothing.
    d.m_comboUnits.SetCurSel(2);
    d.OnCommand(DV_FourCC("mUni"), nullptr);
    hpgl = Text(d.m_editX);
    d.m_comboUnits.SetCurSel(1);
    d.OnCommand(DV_FourCC("mUni"), nullptr);
    mm = Text(d.m_editY);
    // The action has to end the modal run; without this click RunWindow would not return.
    Button("not!")->click();
  });
  EXPECT_EQ(Code(code), "not!");
  EXPECT_EQ(shown, (std::map<std::string, bool>{{"mUni", true}, {"eRsx", true}, {"eRsy", true}, {"bDef", true},
                                                {"mBrt", false}, {"sMkx", false}, {"mP2m", false}, {"eBlX", false},
                                                {"sJog", false}, {"eTox", false}, {"bFrw", false}, {"sUni", true},
                                                {"sBlO", false}, {"sScL", false}}));
  EXPECT_EQ(inch, "1.000");
  EXPECT_EQ(hpgl, "1016");
  EXPECT_EQ(mm, "25.400");
}

// The limits apply to the number as typed in device units: 9 is too small and 3001 too large,
// while 1016 passes.
TEST_F(OlderSettingsWindow, AScaleOfNineIsRefusedAndTheWindowStays)
{
  bool stayed = false;
  const int64_t code = RunWindow(kVrimOldScale, 0, [&](CDV_VrimCutterSettingsDialog& d) {
    d.m_comboUnits.SetCurSel(2);
    d.OnCommand(DV_FourCC("mUni"), nullptr);
    d.m_editX.SetText("9", false);
    Button("ok  ")->click();
    stayed = d.IsVisible();
    // X gets a valid number again, so that the second refusal can come from Y alone.
    d.m_editX.SetText("1016", false);
    d.m_editY.SetText("3001", false);
    Button("ok  ")->click();
    Button("not!")->click();
  });
  EXPECT_EQ(Code(code), "not!");
  EXPECT_TRUE(stayed);
  // Two presses of OK give one message each, 3116 for X and then 3117 for Y; the cancel adds none.
  EXPECT_EQ(m_Workspace.m_vMessages, (std::vector<std::string>{"10001/3116 257", "10001/3117 257"}));
  EXPECT_EQ(Settings().m_nUnitsPerInchX, 1016);
}

TEST_F(OlderSettingsWindow, OkStoresTheScaleInDeviceNumbers)
{
  const int64_t code = RunWindow(kVrimOldScale, 0, [&](CDV_VrimCutterSettingsDialog& d) {
    // The units list is left at inches, so 2.000 becomes 2 x 1016 = 2032 and 0.5 becomes 508.
    d.m_editX.SetText("2.000", false);
    d.m_editY.SetText("0.5", false);
    Button("ok  ")->click();
  });
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_EQ(Settings().m_nUnitsPerInchX, 2032);
  EXPECT_EQ(Settings().m_nUnitsPerInchY, 508);
  // OK drops the snapshot, just as cancel does after restoring it.
  EXPECT_FALSE(Settings().HasSaveState());
}

TEST_F(OlderSettingsWindow, MarkValuesShowInTheDocumentsMillimetres)
{
  // The unit is set before the window opens, because the fields are read with no unit change in
  // between.
  m_Workspace.m_Document.m_nMatUnits = kVrimUnitsMillimetres;
  std::string offset, size, thick;
  double factor = 0;
  RunWindow(kVrimOldMarks, 0, [&](CDV_VrimCutterSettingsDialog& d) {
    offset = Text(d.m_editMarkOffset);
    size = Text(d.m_editMarkSize);
    thick = Text(d.m_editMarkThickness);
    factor = d.GetDisplayFactor();
    Button("not!")->click();
  });
  // The offset is stored in inches and scaled for display: 0.25 x 25.4 = 6.350. The mark size is
  // stored as 20.0 and shown without that factor.
  EXPECT_EQ(offset, "6.350");
  EXPECT_EQ(size, "20.000");
  EXPECT_EQ(thick, "0.250");
  EXPECT_DOUBLE_EQ(factor, 25.4);
}

TEST_F(OlderSettingsWindow, AZeroSizeIsSkippedOnOk)
{
  const int64_t code = RunWindow(kVrimOldMarks, 0, [&](CDV_VrimCutterSettingsDialog& d) {
    // A zero size is passed over without a refusal: the window closes, the old 20.0 stays, and the
    // offset entered with it is still stored.
    d.m_editMarkSize.SetText("0", false);
    d.m_editMarkOffset.SetText("0.5", false);
    Button("ok  ")->click();
  });
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_DOUBLE_EQ(Marks().GetSize(), 20.0);
  EXPECT_DOUBLE_EQ(Marks().GetOffset(), 0.5);
}

TEST_F(OlderSettingsWindow, ARefusedMarkOffsetKeepsTheWindowAndPutsTheValueBack)
{
  std::string shownBack;
  RunWindow(kVrimOldMarks, 0, [&](CDV_VrimCutterSettingsDialog& d) {
    d.m_editMarkOffset.SetText("50", false);
    Button("ok  ")->click();
    // Read after the refusal: the field has been refilled from the mark set, so the rejected 50 is
    // gone before the user edits again.
    shownBack = Text(d.m_editMarkOffset);
    Button("not!")->click();
  });
  EXPECT_EQ(m_Workspace.m_vMessages, (std::vector<std::string>{"10001/3134 257"}));
  EXPECT_EQ(shownBack, "0.250");
}

TEST_F(OlderSettingsWindow, ABaudOf1200Selects9600)
{
  // The record's 1200 comes up as 9600. OK stores the selected entry, so the record changes to
  // 9600 although nobody touched the list.
  Settings().m_SerialLine.m_nBaudRate = 1200;
  CDV_String selected;
  const int64_t code = RunWindow(kVrimOldBaud, 0, [&](CDV_VrimCutterSettingsDialog& d) {
    d.m_comboBaudrate.GetCurSel(&selected);
    Button("ok  ")->click();
  });
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_STREQ(selected.GetBuffer(), "9600");
  EXPECT_EQ(Settings().m_SerialLine.m_nBaudRate, 9600);
}

TEST_F(OlderSettingsWindow, CancelPutsBackTheRecordAndTheMarkSet)
{
  RunWindow(kVrimOldMarks | kVrimOldJogSteps, 0, [&](CDV_VrimCutterSettingsDialog& d) {
    // A mark field applies when its edit ends.
    d.m_editMarkOffset.SetText("0.5", false);
    d.OnEditEnd(&d.m_editMarkOffset);
    d.m_comboMarkType.SetCurSel(0);  // "2 (TL,BR)": mark type 0
    d.OnCommand(DV_FourCC("mP2m"), nullptr);
    // Both edits are already in the live record here, before any OK. The checks after the run
    // therefore prove that cancel restores old values, and not merely that it skips storing.
    EXPECT_DOUBLE_EQ(Marks().GetOffset(), 0.5);
    EXPECT_EQ(Settings().m_nRegMarkType, 0);
    Button("not!")->click();
  });
  // The offset lives in the mark set and the mark type in the settings record, so one check on
  // each covers both halves of the snapshot.
  EXPECT_DOUBLE_EQ(Marks().GetOffset(), 0.25);
  EXPECT_EQ(Settings().m_nRegMarkType, 1);
  EXPECT_FALSE(Settings().HasSaveState());
}

TEST_F(OlderSettingsWindow, JogStepsShowInInchesAndStoreDeviceUnits)
{
  std::string normal;
  RunWindow(kVrimOldJogSteps | kVrimOldToolOffset | kVrimOldSurfaceHeight, 0, [&](CDV_VrimCutterSettingsDialog& d) {
    normal = Text(d.m_editJogSpeedNormal);
    d.m_editJogSpeedFast.SetText("0.5", false);
    d.m_editToolOffsetX.SetText("0.1234", false);
    d.m_editToolSurfaceHeight.SetText("900", false);
    Button("ok  ")->click();
  });
  EXPECT_EQ(normal, "0.049");
  // Inches times 1016: 0.5 gives 508, and 0.1234 gives 125.37, stored as 125.
  EXPECT_EQ(Settings().m_nJogFast, 508);
  EXPECT_EQ(Settings().m_nRotaryToolOffsetX, 125);
  // A height of 900 is stored as 670 and is not refused, since the single press of OK ends the
  // run.
  EXPECT_EQ(Settings().m_nToolSurfaceHeight, 670);
}

TEST_F(OlderSettingsWindow, DefaultsResetTheMarkSetAndTheScaleUnits)
{
  m_Workspace.m_Document.m_nMatUnits = kVrimUnitsMillimetres;
  int64_t units = -1;
  std::string offset;
  RunWindow(kVrimOldScale | kVrimOldMarks, 0, [&](CDV_VrimCutterSettingsDialog& d) {
    EXPECT_EQ(d.GetScaleUnits(), 1);
    // The live mark set is changed behind the window's back. Without this the offset would already
    // be at its default and the button would have nothing to reset.
    Marks().SetOffset(1.0);
    Button("bDef")->click();
    units = d.m_comboUnits.GetCurSel();
    offset = Text(d.m_editMarkOffset);
    Button("not!")->click();
  });
  // Defaults put the scale units back to index 0 even in a millimetre document, where the window
  // had opened at index 1. The mark offset is still shown in millimetres, 0.25 x 25.4 = 6.350.
  EXPECT_EQ(units, 0);
  EXPECT_EQ(offset, "6.350");
}

TEST_F(OlderSettingsWindow, MarginsShowInTheDisplayUnitAndStoreInches)
{
  m_Workspace.m_Document.m_nMatUnits = kVrimUnitsCentimetres;
  Marks().SetMarginLeft(0.5);
  std::string left;
  bool rightShown = false;
  const int64_t code = RunWindow(kVrimOldMarks | kVrimOldMargins, 0, [&](CDV_VrimCutterSettingsDialog& d) {
    left = Text(d.m_editMarginLeft);
    rightShown = IsNotHidden("sMkR");
    // Entries are read in the document's unit: 2.54 cm is stored as 1.0 inch. The untouched left
    // margin shows 0.5 x 2.54 = 1.270 and must come back from that text as exactly 0.5.
    d.m_editMarginTop.SetText("2.54", false);
    Button("ok  ")->click();
  });
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_EQ(left, "1.270");
  EXPECT_TRUE(rightShown);
  EXPECT_DOUBLE_EQ(Marks().GetMarginTop(), 1.0);
  EXPECT_DOUBLE_EQ(Marks().GetMarginLeft(), 0.5);
}

TEST_F(OlderSettingsWindow, OneSegmentSwitchSetsXAndStoresBothSteps)
{
  std::map<std::string, bool> shown;
  bool yEnabledBefore = true;
  // With this capability bit the Y checkbox is hidden but the Y step field stays, disabled until X
  // is checked, so one switch governs both steps.
  const int64_t code = RunWindow(kVrimOldMarks | kVrimOldSegmentSwitch, 0, [&](CDV_VrimCutterSettingsDialog& d) {
    for (const char* tag : {"cSgx", "eSgx", "cSgy", "eSgy"})
      shown[tag] = IsNotHidden(tag);
    yEnabledBefore = d.m_editSegmentYStep.IsEnabled();
    d.m_checkSegmentX.SetCheck(true);
    d.OnCommand(DV_FourCC("cSgx"), nullptr);
    d.m_editSegmentXStep.SetText("2", false);
    d.m_editSegmentYStep.SetText("3", false);
    Button("ok  ")->click();
  });
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_EQ(shown, (std::map<std::string, bool>{{"cSgx", true}, {"eSgx", true}, {"cSgy", false}, {"eSgy", true}}));
  EXPECT_FALSE(yEnabledBefore);
  EXPECT_TRUE(Marks().UsesSegmentsX());
  // Steps are typed in inches and stored in millimetres: 2 x 25.4 = 50.8 and 3 x 25.4 = 76.2.
  EXPECT_DOUBLE_EQ(Marks().GetSegmentX(), 50.8);
  EXPECT_DOUBLE_EQ(Marks().GetSegmentY(), 76.2);
}

TEST_F(OlderSettingsWindow, TheListsTakeTheirTexts)
{
  CDV_String curve, speed;
  RunWindow(kVrimOldCurveResolution | kVrimOldCommSpeed, 0, [&](CDV_VrimCutterSettingsDialog& d) {
    // The text of the selected entry is read, not its index, so a list filled in the wrong order
    // would show up.
    d.m_comboCurveResolution.GetCurSel(&curve);
    d.m_comboCommSpeed.GetCurSel(&speed);
    Button("not!")->click();
  });
  // Curve resolution index 1, communication speed index 2.
  EXPECT_STREQ(curve.GetBuffer(), "Normal");
  EXPECT_STREQ(speed.GetBuffer(), "Fast");
}

TEST_F(OlderSettingsWindow, TheFirmwareButtonOnlyOpensTheFirmwareWindow)
{
  // The firmware window's controller has to be declared before the button can open that window.
  ASSERT_TRUE(DeclareDeviceWindowControllers());
  bool opened = false;
  const int64_t code = RunWindow(kVrimOldFirmware, 0, [&](CDV_VrimCutterSettingsDialog&) {
    EXPECT_TRUE(IsNotHidden("bFrw"));
    // Set before the click that opens the firmware window. Its own cancel closes that inner
    // window; the later one ends the settings window.
    WhenShown(kDV_FirmwareUpdateController, [&] {
      opened = true;
      Button("not!")->click();
    });
    Button("bFrw")->click();
    Button("not!")->click();
  });
  EXPECT_EQ(Code(code), "not!");
  EXPECT_TRUE(opened);
  // Opening the window must send nothing to the cutter.
  EXPECT_TRUE(m_Cutter.m_vWrites.empty());
}

TEST_F(OlderSettingsWindow, OkSavesTheCuttersPreferencesAndCancelDoesNot)
{
  const std::string file = m_Dir.Str() + "/Test Cutter.dat";
  // The cancelled run comes first: once OK has written the file, its absence could no longer be
  // checked.
  RunWindow(kVrimOldBaud, 0, [&](CDV_VrimCutterSettingsDialog&) { Button("not!")->click(); });
  EXPECT_FALSE(std::filesystem::exists(file));
  RunWindow(kVrimOldBaud, 0, [&](CDV_VrimCutterSettingsDialog&) { Button("ok  ")->click(); });
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace

}  // namespace older_settings_window_test
