// The family traits records: every code of the codes' range has the record its family registers
// (each record written out in the code's row of the answers table as the text of what it says,
// field by field), every family of the supported list finds its code's record, no other code has
// one, a code keeps the record it was first given, and the family questions answer from the record
// of the code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "brands/CDV_VrimBrands.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "support/EnumNameTable.h"
#include "support/FamilyAnswerRows.h"
#include "support/SupportedCutterList.h"

namespace family_traits_test {

namespace {

// A code no family of the catalogue uses.
constexpr int32_t kTestCode = 9001;

// Removes the test code's record however the test ends.
struct ScopedTestCode
{
  // Clearing on entry matters as much as on exit. Registration refuses a different record for a
  // code that already holds one, so a record left behind under 9001 would make the test's first
  // registration fail.
  ScopedTestCode() { UnregisterCutterFamily(kTestCode); }
  ~ScopedTestCode() { UnregisterCutterFamily(kTestCode); }
};

using vrimtest::EnumName;
using vrimtest::EnumNamesInOrder;
using vrimtest::EnumNameTable;

// The names of the constants of the record's enumerations.
constexpr EnumNameTable<EDV_VrimPreviewFrame, 20> kPreviewFrameNames{{
    {EDV_VrimPreviewFrame::None, "None"},
    {EDV_VrimPreviewFrame::Westvale, "Westvale"},
    {EDV_VrimPreviewFrame::SilverBullet, "SilverBullet"},
    {EDV_VrimPreviewFrame::Gazelle, "Gazelle"},
    {EDV_VrimPreviewFrame::VzkBySubModel, "VzkBySubModel"},
    {EDV_VrimPreviewFrame::KnkBySubModel, "KnkBySubModel"},
    {EDV_VrimPreviewFrame::KnkForce, "KnkForce"},
    {EDV_VrimPreviewFrame::KnkZing, "KnkZing"},
    {EDV_VrimPreviewFrame::Tessun, "Tessun"},
    {EDV_VrimPreviewFrame::SkyCut, "SkyCut"},
    {EDV_VrimPreviewFrame::Solo, "Solo"},
    {EDV_VrimPreviewFrame::Siser, "Siser"},
    {EDV_VrimPreviewFrame::Ecraft, "Ecraft"},
    {EDV_VrimPreviewFrame::Pazzles, "Pazzles"},
    {EDV_VrimPreviewFrame::Zumbra, "Zumbra"},
    {EDV_VrimPreviewFrame::SilhouetteBySubModel, "SilhouetteBySubModel"},
    {EDV_VrimPreviewFrame::Cameo, "Cameo"},
    {EDV_VrimPreviewFrame::Portrait, "Portrait"},
    {EDV_VrimPreviewFrame::VevorSmart1, "VevorSmart1"},
    {EDV_VrimPreviewFrame::Roland, "Roland"},
}};
// Evaluated while compiling, so a table that the check rejects stops the build instead of putting
// a wrong name into a compared text.
static_assert(EnumNamesInOrder(kPreviewFrameNames));
// The number in the type is the count of rows written out, here 11, and has to change with them
// when the enumeration gains a constant.
constexpr EnumNameTable<EDV_VrimPrintCutCalibration, 11> kPrintCutCalibrationNames{{
    {EDV_VrimPrintCutCalibration::None, "None"},
    {EDV_VrimPrintCutCalibration::Generic, "Generic"},
    {EDV_VrimPrintCutCalibration::AmCoZa, "AmCoZa"},
    {EDV_VrimPrintCutCalibration::BlackCat, "BlackCat"},
    {EDV_VrimPrintCutCalibration::Gazelle, "Gazelle"},
    {EDV_VrimPrintCutCalibration::Terrak, "Terrak"},
    {EDV_VrimPrintCutCalibration::Janome, "Janome"},
    {EDV_VrimPrintCutCalibration::KnkOrbit, "KnkOrbit"},
    {EDV_VrimPrintCutCalibration::Rheinstern, "Rheinstern"},
    {EDV_VrimPrintCutCalibration::SilverBullet, "SilverBullet"},
    {EDV_VrimPrintCutCalibration::Westvale, "Westvale"},
}};
static_assert(EnumNamesInOrder(kPrintCutCalibrationNames));
// Nearly the calibration table again, but Terrak and Gazelle stand the other way round and Knk
// takes the place of KnkOrbit. The two enumerations therefore each need their own table.
constexpr EnumNameTable<EDV_VrimPrintCutWizard, 11> kPrintCutWizardNames{{
    {EDV_VrimPrintCutWizard::None, "None"},
    {EDV_VrimPrintCutWizard::Generic, "Generic"},
    {EDV_VrimPrintCutWizard::AmCoZa, "AmCoZa"},
    {EDV_VrimPrintCutWizard::BlackCat, "BlackCat"},
    {EDV_VrimPrintCutWizard::Terrak, "Terrak"},
    {EDV_VrimPrintCutWizard::Gazelle, "Gazelle"},
    {EDV_VrimPrintCutWizard::Janome, "Janome"},
    {EDV_VrimPrintCutWizard::Knk, "Knk"},
    {EDV_VrimPrintCutWizard::Rheinstern, "Rheinstern"},
    {EDV_VrimPrintCutWizard::SilverBullet, "SilverBullet"},
    {EDV_VrimPrintCutWizard::Westvale, "Westvale"},
}};
static_assert(EnumNamesInOrder(kPrintCutWizardNames));
constexpr EnumNameTable<EDV_VrimAutoMarkCalibration, 4> kAutoMarkCalibrationNames{{
    {EDV_VrimAutoMarkCalibration::None, "None"},
    {EDV_VrimAutoMarkCalibration::Terrak, "Terrak"},
    {EDV_VrimAutoMarkCalibration::Pelliton, "Pelliton"},
    {EDV_VrimAutoMarkCalibration::Galdro, "Galdro"},
}};
static_assert(EnumNamesInOrder(kAutoMarkCalibrationNames));
constexpr EnumNameTable<EDV_VrimCutWindow, 6> kCutWindowNames{{
    {EDV_VrimCutWindow::None, "None"},
    {EDV_VrimCutWindow::Settings, "Settings"},
    {EDV_VrimCutWindow::Ecraft, "Ecraft"},
    {EDV_VrimCutWindow::Roland, "Roland"},
    {EDV_VrimCutWindow::Graphtec, "Graphtec"},
    {EDV_VrimCutWindow::Silhouette, "Silhouette"},
}};
static_assert(EnumNamesInOrder(kCutWindowNames));
// The names of the step profiles the records take ("?" for another).
const std::pair<TDV_VrimRunSteps, const char*> kRunStepsNames[] = {
    {kVrimNoRunSteps, "None"},         {kVrimFullRunSteps, "Full"},
    {kVrimCutOnlyRunSteps, "CutOnly"}, {kVrimWindowedRunSteps, "Windowed"},
    {kVrimSensorRunSteps, "Sensor"},   {kVrimSensorRunStepsWithSettings, "SensorWithSettings"},
    {kVrimUnbuiltRunSteps, "Unbuilt"}, {kVrimUnbuiltRunStepsWithOrigin, "UnbuiltWithOrigin"},
};
// Step profiles are compared as values rather than looked up in an EnumNameTable. The walk stops
// at the first equal profile, so if two profiles ever became equal the earlier name would be given
// for both.
const char* RunStepsName(const TDV_VrimRunSteps& steps)
{
  for (const auto& [profile, name] : kRunStepsNames)
    if (profile == steps)
      return name;
  // A profile without a name still shows up as "RunSteps=?" in the description, so the comparison
  // with the table's row fails visibly instead of the field going missing.
  return "?";
}
constexpr EnumNameTable<EDV_VrimCutterSettingsWindow, 4> kCutterSettingsWindowNames{{
    {EDV_VrimCutterSettingsWindow::Common, "Common"},
    {EDV_VrimCutterSettingsWindow::Vzk, "Vzk"},
    {EDV_VrimCutterSettingsWindow::Vantor1, "Vantor1"},
    {EDV_VrimCutterSettingsWindow::Vantor2, "Vantor2"},
}};
static_assert(EnumNamesInOrder(kCutterSettingsWindowNames));
constexpr EnumNameTable<EDV_VrimPrintCutCalibrateButton, 3> kPrintCutCalibrateButtonNames{{
    {EDV_VrimPrintCutCalibrateButton::ByMarkMode, "ByMarkMode"},
    {EDV_VrimPrintCutCalibrateButton::CalibrationIfEditable, "CalibrationIfEditable"},
    {EDV_VrimPrintCutCalibrateButton::CalibrationEdit, "CalibrationEdit"},
}};
static_assert(EnumNamesInOrder(kPrintCutCalibrateButtonNames));
constexpr EnumNameTable<EDV_VrimCutterNotFoundWindow, 3> kCutterNotFoundWindowNames{{
    {EDV_VrimCutterNotFoundWindow::Common, "Common"},
    {EDV_VrimCutterNotFoundWindow::Network, "Network"},
    {EDV_VrimCutterNotFoundWindow::Silhouette, "Silhouette"},
}};
static_assert(EnumNamesInOrder(kCutterNotFoundWindowNames));
// Describe uses this table twice, for the origin of the whole family and for the origin of the one
// sub-model that may differ from it.
constexpr EnumNameTable<EDV_VrimPreviewOrigin, 6> kPreviewOriginNames{{
    {EDV_VrimPreviewOrigin::Common, "Common"},
    {EDV_VrimPreviewOrigin::Corner3FeedsFromFar, "Corner3FeedsFromFar"},
    {EDV_VrimPreviewOrigin::Corner2FeedsFromFar, "Corner2FeedsFromFar"},
    {EDV_VrimPreviewOrigin::Corner2ShowsNoFeed, "Corner2ShowsNoFeed"},
    {EDV_VrimPreviewOrigin::Corner1, "Corner1"},
    {EDV_VrimPreviewOrigin::Corner0, "Corner0"},
}};
static_assert(EnumNamesInOrder(kPreviewOriginNames));
constexpr EnumNameTable<EDV_VrimAddedCutterNotice, 3> kAddedCutterNoticeNames{{
    {EDV_VrimAddedCutterNotice::None, "None"},
    {EDV_VrimAddedCutterNotice::Unlisted23, "Unlisted23"},
    {EDV_VrimAddedCutterNotice::Brother, "Brother"},
}};
static_assert(EnumNamesInOrder(kAddedCutterNoticeNames));
constexpr EnumNameTable<EDV_VrimAutoPrintCutWindow, 6> kAutoPrintCutWindowNames{{
    {EDV_VrimAutoPrintCutWindow::None, "None"},
    {EDV_VrimAutoPrintCutWindow::Vzk, "Vzk"},
    {EDV_VrimAutoPrintCutWindow::Graphtec, "Graphtec"},
    {EDV_VrimAutoPrintCutWindow::KnkOrbit, "KnkOrbit"},
    {EDV_VrimAutoPrintCutWindow::Pazzles, "Pazzles"},
    {EDV_VrimAutoPrintCutWindow::Silhouette, "Silhouette"},
}};
static_assert(EnumNamesInOrder(kAutoPrintCutWindowNames));

using R = TDV_VrimFamilyTraits;

// What a record says: each field whose value is not the common answer's (a field left out of the
// registration), in the record's order, as its name for a yes, "name=no" for a no and "name=value"
// for another value.
std::string Describe(const R& record)
{
  // A default-constructed record holds the member initializers, which are also what a designated
  // initializer leaves in the fields it omits. Comparing against it therefore yields just what a
  // registration changed, and a record that changes nothing is described by an empty text.
  const R common;
  std::string text;
  // The space goes in front of an item only when the text already holds one, so the result has no
  // leading or trailing space. The item is built by the caller even when it is then dropped.
  const auto add = [&](bool differs, const std::string& item) {
    if (differs)
      text += (text.empty() ? "" : " ") + item;
  };
  // The "=no" form can appear only for a field whose common answer is yes. With a common answer of
  // no, setting m_bTurnsMat gives "TurnsMat", and leaving it unset gives nothing at all.
  const auto yes = [&](bool R::*field, const char* name) {
    add(record.*field != common.*field, record.*field ? std::string(name) : std::string(name) + "=no");
  };
  // Takes a pointer to a member of whatever enumeration type, together with the table for that
  // same type. A value that the table lacks is written as "?", so it can't pass for a named one.
  const auto named = [&](auto field, const auto& names, const char* name) {
    add(record.*field != common.*field, std::string(name) + "=" + EnumName(names, record.*field, "?"));
  };
  // The calls from here down fix the order of the words, and the tests compare the whole text with
  // the row. Moving a call, or renaming its word, means changing the rows of the answers table
  // too. A record field that has no call here is never compared, so a new field needs its own
  // line.
  named(&R::m_CutWindow, kCutWindowNames, "CutWindow");
  // Written out by hand because the steps have no enumeration table for the helper above to
  // search.
  add(record.m_RunSteps != common.m_RunSteps, std::string("RunSteps=") + RunStepsName(record.m_RunSteps));
  yes(&R::m_bSetOriginKeepsHome, "SetOriginKeepsHome");
  yes(&R::m_bScrapCutMode, "ScrapCutMode");
  yes(&R::m_bTurnsMat, "TurnsMat");
  yes(&R::m_bCountsSheets, "CountsSheets");
  named(&R::m_Frame, kPreviewFrameNames, "Frame");
  yes(&R::m_bPreviewsMachine, "PreviewsMachine");
  yes(&R::m_bFeedsFromFar, "FeedsFromFar");
  yes(&R::m_bOriginInCorner0, "OriginInCorner0");
  yes(&R::m_bShowsNoFeed, "ShowsNoFeed");
  named(&R::m_Calibration, kPrintCutCalibrationNames, "Calibration");
  named(&R::m_Wizard, kPrintCutWizardNames, "Wizard");
  named(&R::m_AutoMark, kAutoMarkCalibrationNames, "AutoMark");
  yes(&R::m_bMarkLayoutA, "MarkLayoutA");
  yes(&R::m_bHpglAutoPrintCut, "HpglAutoPrintCut");
  named(&R::m_SettingsWindow, kCutterSettingsWindowNames, "SettingsWindow");
  named(&R::m_PrintCutCalibrate, kPrintCutCalibrateButtonNames, "Calibrate");
  yes(&R::m_bCalibrateEditEndsPrintCut, "EditEndsPrintCut");
  yes(&R::m_bOffersPrintCutResend, "OffersResend");
  named(&R::m_NotFoundWindow, kCutterNotFoundWindowNames, "NotFound");
  named(&R::m_PreviewOrigin, kPreviewOriginNames, "Origin");
  // The two fields mean something only together, so a difference in either one writes both, the
  // unchanged one with its common value. A sub-model 2 with Corner1 gives
  // "OriginSubModel=2:Corner1".
  add(record.m_nPreviewOriginSubModel != common.m_nPreviewOriginSubModel ||
          record.m_SubModelPreviewOrigin != common.m_SubModelPreviewOrigin,
      "OriginSubModel=" + std::to_string(record.m_nPreviewOriginSubModel) + ":" +
          EnumName(kPreviewOriginNames, record.m_SubModelPreviewOrigin, "?"));
  yes(&R::m_bTurnedPreviewSwapsSides, "TurnedSwapsSides");
  yes(&R::m_bTestCutEndsCutWindow, "TestCutEndsWindow");
  yes(&R::m_bCutWindowPicksSubModel, "PicksSubModel");
  named(&R::m_AddedNotice, kAddedCutterNoticeNames, "Notice");
  yes(&R::m_bFifteenInchMat, "FifteenInchMat");
  yes(&R::m_bSaveCutTicksMarks, "SaveTicksMarks");
  yes(&R::m_bSaveCutNamesBarcodeFile, "SaveNamesBarcode");
  // The quotes mark where the value begins and ends, which keeps an empty text or one with spaces
  // readable among the other words.
  add(record.m_HintPages != common.m_HintPages, "Hints='" + std::string(record.m_HintPages) + "'");
  named(&R::m_AutoPrintCutWindow, kAutoPrintCutWindowNames, "AutoPrintCut");
  add(record.m_MatLabel != common.m_MatLabel, "MatLabel='" + std::string(record.m_MatLabel) + "'");
  // Each label is compared with the common label at the same index, and the index becomes part of
  // the word. A label "A" given to sub-model 1 alone gives "MatLabel1='A'", with nothing written
  // for sub-model 0.
  for (size_t subModel = 0; subModel < record.m_MatSubModelLabels.size(); ++subModel)
    add(record.m_MatSubModelLabels[subModel] != common.m_MatSubModelLabels[subModel],
        "MatLabel" + std::to_string(subModel) + "='" + std::string(record.m_MatSubModelLabels[subModel]) + "'");
  yes(&R::m_bCalibratesOrigin, "CalibratesOrigin");
  add(record.m_nNotFoundMessageId != common.m_nNotFoundMessageId,
      "NotFoundMessage=" + std::to_string(record.m_nNotFoundMessageId));
  // The height comes first: a mat of height 12 and width 24 for sub-model 0 gives "Mat0=12x24".
  // Swapping the two would break the comparison with each row that names a mat.
  for (size_t subModel = 0; subModel < record.m_SubModelMats.size(); ++subModel)
  {
    const TDV_VrimMatSize& mat = record.m_SubModelMats[subModel];
    add(mat != common.m_SubModelMats[subModel],
        "Mat" + std::to_string(subModel) + "=" + std::to_string(mat.m_nHeight) + "x" + std::to_string(mat.m_nWidth));
  }
  return text;
}

// What the record of a code of the range says (Describe), as its row of the answers table writes
// it out from the families' registrations.
std::string RecordOf(int32_t code)
{
  // A code without a row gives a text that Describe can't produce, so a comparison fails with a
  // readable reason instead of reading through a null pointer.
  const vrimtest::family_answers::FamilyAnswerRow* row = vrimtest::family_answers::FindRow(code);
  return row ? row->m_pszRecord : "(no row)";
}

}  // namespace

TEST(FamilyTraits, EveryCodeOfTheRangeHasTheRecordItsFamilyRegisters)
{
  ASSERT_TRUE(RegisterVrimBrands());  // the brand folders' records besides the built-in ones
  for (int32_t code = kVrimFamilyFirstCode; code <= kVrimFamilyLastCode; ++code)
  {
    const R* record = FindCutterFamilyTraits(code);
    // This has to end the test, because the record is dereferenced below. The comparison of the
    // texts is only an expectation, so one differing record doesn't hide the differences of the
    // later codes.
    ASSERT_NE(record, nullptr) << code;
    ASSERT_NE(vrimtest::family_answers::FindRow(code), nullptr) << code;
    EXPECT_EQ(Describe(*record), RecordOf(code)) << "the record of code " << code;
  }
}

TEST(FamilyTraits, EveryFamilyOfTheSupportedListFindsTheRecordOfItsCode)
{
  vrimtest::SupportedCutterList list;
  int checked = 0;
  for (int32_t code = kVrimFamilyFirstCode; code <= kVrimFamilyLastCode; ++code)
    for (CDV_VrimCutter* cutter : list.WithCode(code))
    {
      CDV_String name;
      cutter->GetDisplayName(name);
      // The lookup goes by the code the family itself answers, while the expected text goes by the
      // code the list filed it under. A family that answers another code is caught when the two
      // descriptions differ.
      const R* record = FindCutterFamilyTraits(cutter->GetCompanyId());
      ASSERT_NE(record, nullptr) << name.GetBuffer() << " (" << code << ")";
      EXPECT_EQ(Describe(*record), RecordOf(code)) << name.GetBuffer() << " (" << code << ")";
      ++checked;
    }
  // Every family of the list has a code of the range (a family of a code above it raises
  // kVrimFamilyLastCode): none of them went unchecked.
  EXPECT_GT(checked, 0);
  EXPECT_EQ(checked, static_cast<int>(list.Size()));
}

TEST(FamilyTraits, NoCodeOutsideTheRangeHasARecordAndSuchACodeAnswersNoCutAtAll)
{
  // Several tests here make this call, and they may share one process. It therefore has to answer
  // true again when the brands' records are already in place.
  ASSERT_TRUE(RegisterVrimBrands());  // the brand folders' records besides the built-in ones
  // Starts below zero and runs three codes past the last one, so both edges of the range are
  // crossed. Inside it a record must exist, outside it none may.
  for (int32_t code = -3; code <= kVrimFamilyLastCode + 3; ++code)
  {
    const bool inRange = code >= kVrimFamilyFirstCode && code <= kVrimFamilyLastCode;
    EXPECT_EQ(FindCutterFamilyTraits(code) != nullptr, inRange) << code;
  }
  // A code without a record has no cut window, no steps and no print and cut, and says nothing
  // else that the common answer does not.
  EXPECT_EQ(Describe(GetCutterFamilyTraits(kVrimFamilyLastCode + 1)),
            "CutWindow=None RunSteps=None Calibration=None Wizard=None");
  // The four words appear because None is not the common answer of these fields. The record
  // answered for an unknown code is thus not a default-constructed one, whose description would be
  // empty. A negative code gets the same answer as one above the range.
  EXPECT_EQ(Describe(GetCutterFamilyTraits(-1)), "CutWindow=None RunSteps=None Calibration=None Wizard=None");
}

TEST(FamilyTraits, ACodeKeepsTheRecordItWasFirstGiven)
{
  // Declared before the first registration, so that a failed ASSERT, which returns from the test
  // early, still removes the record.
  ScopedTestCode scope;
  const R first{.m_CutWindow = EDV_VrimCutWindow::Roland, .m_bTurnsMat = true, .m_MatLabel = "Test"};
  const R other{.m_CutWindow = EDV_VrimCutWindow::Graphtec};
  EXPECT_TRUE(RegisterCutterFamily(kTestCode, first));
  // Repeating an equal record counts as success, which lets a catalogue be registered more than
  // once. Only a differing record is refused.
  EXPECT_TRUE(RegisterCutterFamily(kTestCode, first));   // the same record again
  EXPECT_FALSE(RegisterCutterFamily(kTestCode, other));  // another one is refused
  ASSERT_NE(FindCutterFamilyTraits(kTestCode), nullptr);
  // Read after the refusal, so it also shows that the refused record changed nothing: the window
  // is still Roland, not Graphtec. The next line asks the same through the lookup that answers by
  // reference.
  EXPECT_EQ(Describe(*FindCutterFamilyTraits(kTestCode)), "CutWindow=Roland TurnsMat MatLabel='Test'");
  EXPECT_EQ(Describe(GetCutterFamilyTraits(kTestCode)), "CutWindow=Roland TurnsMat MatLabel='Test'");
  // A catalogue code keeps its record too (the brand folders register theirs at start-up).
  ASSERT_TRUE(RegisterVrimBrands());
  // The brands have to be registered before this line. Were the code still free, the registration
  // would be accepted and the wrong record would stay in place for the tests that follow.
  EXPECT_FALSE(RegisterCutterFamily(kVrimFamilyRoland, other));
  EXPECT_EQ(Describe(GetCutterFamilyTraits(kVrimFamilyRoland)), RecordOf(kVrimFamilyRoland));
  // Done by hand, although the scope would do it at the end, so that the lookup after a removal
  // can be checked. The scope's destructor then clears a code that holds nothing, as its
  // constructor may also do.
  UnregisterCutterFamily(kTestCode);
  EXPECT_EQ(FindCutterFamilyTraits(kTestCode), nullptr);
}

TEST(FamilyTraits, TheFamilyQuestionsAnswerFromTheRegisteredRecord)
{
  ASSERT_TRUE(RegisterVrimBrands());  // the brand folders' records besides the built-in ones
  ScopedTestCode scope;
  // These three establish the answers of a code without a record. Each one is the opposite of what
  // is expected after the registration, so the later answers can only come from the record.
  ASSERT_FALSE(VrimFamilyTurnsMat(kTestCode));
  ASSERT_TRUE(VrimFamilyHasNoSteps(kTestCode));
  ASSERT_FALSE(VrimFamilySetOriginKeepsHome(kTestCode));
  ASSERT_TRUE(RegisterCutterFamily(kTestCode, {.m_RunSteps = kVrimUnbuiltRunStepsWithOrigin,
                                               .m_bSetOriginKeepsHome = true,
                                               .m_bScrapCutMode = true,
                                               .m_bTurnsMat = true,
                                               .m_Frame = EDV_VrimPreviewFrame::Cameo,
                                               .m_bFeedsFromFar = true,
                                               .m_Calibration = EDV_VrimPrintCutCalibration::Janome,
                                               .m_Wizard = EDV_VrimPrintCutWizard::Knk,
                                               .m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton,
                                               .m_bMarkLayoutA = true}));
  EXPECT_FALSE(VrimFamilyHasNoSteps(kTestCode));
  // The registration sets no field of this name, so this answer and the next two have to be
  // derived from the values it does give.
  EXPECT_TRUE(VrimFamilyIsVantor(kTestCode));
  EXPECT_TRUE(VrimFamilyIsVantor12(kTestCode));
  EXPECT_FALSE(VrimFamilyIsSilhouette(kTestCode));
  EXPECT_TRUE(VrimFamilySetOriginKeepsHome(kTestCode));
  EXPECT_TRUE(VrimFamilyTurnsMat(kTestCode));
  // Sheet counting was left out of the registration and so keeps its common answer, no, though the
  // mat turning asked just before it answers yes. The no-feed question below works the same way
  // beside the far feed.
  EXPECT_FALSE(VrimFamilyCountsSheets(kTestCode));
  EXPECT_EQ(VrimFamilyPreviewFrame(kTestCode), EDV_VrimPreviewFrame::Cameo);
  EXPECT_TRUE(VrimFamilyPreviewFeedsFromFar(kTestCode));
  EXPECT_FALSE(VrimFamilyPreviewShowsNoFeed(kTestCode));
  EXPECT_EQ(VrimFamilyPrintCutCalibration(kTestCode), EDV_VrimPrintCutCalibration::Janome);
  EXPECT_EQ(VrimFamilyPrintCutWizard(kTestCode), EDV_VrimPrintCutWizard::Knk);
  EXPECT_EQ(VrimFamilyAutoMarkCalibration(kTestCode), EDV_VrimAutoMarkCalibration::Pelliton);
  EXPECT_TRUE(VrimFamilyEditsSensorOffset(kTestCode));
  EXPECT_TRUE(VrimFamilyPrintsSilhouetteMarkLayoutA(kTestCode));
  // The argument is 9001 + 4294967296 = 4294976297, whose low 32 bits are again 9001. Narrowing it
  // to 32 bits before the lookup would find the test record and answer yes, so the question has to
  // take the full 64-bit value into account.
  EXPECT_FALSE(VrimFamilyPrintsSilhouetteMarkLayoutA(int64_t{kTestCode} + (int64_t{1} << 32)));

  // The catalogue's families answer what their records say: the codes whose row says the record
  // turns the mat, counts sheets or keeps the home, and no others.
  using vrimtest::family_answers::Words;
  for (int32_t code : vrimtest::family_answers::CodesToAsk())
  {
    const vrimtest::family_answers::FamilyAnswerRow* row = vrimtest::family_answers::FindRow(code);
    // A code without a row gives an empty text, hence no words, and all three questions are then
    // expected to answer no.
    const std::vector<std::string> says = Words(row ? row->m_pszRecord : "");
    // Whole words are compared, so "TurnsMat=no" does not count as "TurnsMat". The names asked for
    // below must stay spelled as Describe writes them.
    const auto holds = [&](const char* field) { return std::find(says.begin(), says.end(), field) != says.end(); };
    // Checks both directions: a row that names only TurnsMat expects yes here and no from the two
    // questions after it.
    EXPECT_EQ(VrimFamilyTurnsMat(code), holds("TurnsMat")) << code;
    EXPECT_EQ(VrimFamilyCountsSheets(code), holds("CountsSheets")) << code;
    EXPECT_EQ(VrimFamilySetOriginKeepsHome(code), holds("SetOriginKeepsHome")) << code;
  }
}

}  // namespace family_traits_test
