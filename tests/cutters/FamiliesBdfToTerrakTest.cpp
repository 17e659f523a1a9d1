// The cutter families BDF to Terrak: one golden row per family (identity, model list, the
// registered records in order with their classes, the record answered outside the list, device
// class and model number per index, corner, mat logo, ranges, speed text, USB ids), then the
// families that convert, flip or name their models in their own way (the Brother and the Craftwell
// eCraft are tested beside their brands).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "transport/CDV_VrimDevicePort.h"
#include "cutters/families/CDV_VrimCutter_BdfToFlyCut.h"
#include "cutters/internal/families/CDV_VrimCutter_Bren.h"
#include "cutters/internal/families/CDV_VrimCutter_FocusBinding.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Bridge.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_FlyCut.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Ioline.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_PCutToRefine.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "cutters/models/CDV_VrimCutterSettings_TessunToLiyu.h"
#include "cutters/models/CDV_VrimCutterSettings_VzkKarvexV.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/settings/CDV_VrimCutterSettings_HpglFamilies.h"
#include "support/TestSupport.h"

namespace families_bdf_to_terrak_test {

namespace {

using cuttertest::RecordingRegistries;

using Names = std::vector<std::string>;
using Classes = std::vector<const std::type_info*>;
using Ids = std::vector<std::pair<int64_t, int64_t>>;

// Handed to the fixture's registries as the mark set names. The checks below read back only device
// requests, so none of them depends on which mark set a family asks for.
const std::vector<std::string> kMarkClasses = {"CDV_VrimRegMarks",
                                               "CDV_VrimRegMarksTerrak",
                                               "CDV_VrimRegMarks_Tessun",
                                               "CDV_VrimRegMarks_AutoScan",
                                               "CDV_VrimRegMarksGazelle",
                                               "CDV_VrimRegMarks_AutoScanGaldor",
                                               "CDV_VrimRegMarks_AutoScanVzk",
                                               "CDV_VrimRegMarks_AutoScanVzk2",
                                               "CDV_VrimRegMarks_AutoScanOrvex3",
                                               "CDV_VrimRegMarks_AutoScanCircleGaldor"};

// The device column of each row in Rows() has to be one of these names, because that column is
// compared with what the registries recorded. The list is wider than the table, so a name without
// a row here is no mistake.
const std::vector<std::string> kDeviceClasses = {
    "CDV_VrimDevicePlotterGeneric", "CDV_VrimDeviceBlackCatHpgl", "CDV_VrimDeviceBlacksail",
    "CDV_VrimDeviceGazelle",        "CDV_VrimDeviceJinka",        "CDV_VrimDeviceVzk",
    "CDV_VrimDeviceBridge",         "CDV_VrimDeviceBrother",      "CDV_VrimDeviceCalortrans",
    "CDV_VrimDeviceCopam",          "CDV_VrimDeviceCotek",        "CDV_VrimDeviceEcraft",
    "CDV_VrimDeviceCrocCut",        "CDV_VrimDeviceCutOk",        "CDV_VrimDevicePCut",
    "CDV_VrimDeviceDarvo",          "CDV_VrimDeviceDgi",          "CDV_VrimDeviceDika",
    "CDV_VrimDeviceEastSign",       "CDV_VrimDeviceFlyCut",       "CDV_VrimDeviceFocusBinding",
    "CDV_VrimDeviceTerrak",         "CDV_VrimDeviceTessun"};

// An aggregate filled by position, so the order of the fields is the order of the columns in
// Rows(). Neighbours of the same type, such as the four range limits or list and records, can be
// swapped without a compile error; only the test would notice.
struct FamilyGolden
{
  // A factory rather than an instance: the table is built once, while each pass of the test needs
  // a family with no index left over from earlier use. The caller owns the result.
  std::function<CDV_VrimCutter*()> make;
  int32_t code;
  const char* name;   // the display name member, which names the preferences file
  const char* shown;  // GetDisplayName
  const char* key;
  const char* device;
  int corner;
  int logo;
  // Compared with GetSpeedRange and GetForceRange, each of which fills its minimum first and its
  // maximum second.
  int64_t speedMin, speedMax, forceMin, forceMax;
  const char* speedText;  // FormatSpeed (7) at index 0
  // May be longer than records, but then records must hold exactly one entry, which serves the
  // whole list. Focusbinding has three list names and one record. With two or more records, the
  // walk reads records[i] for each list position i.
  Names list;             // the model drop list
  Names records;          // the registered records' model names
  // Needs one entry per record, in the same order; the test stops at a difference in length before
  // it indexes both together.
  Classes classes;        // their classes
  // With false, list entry 2 must give selected index 2 and device model number 2. With true, the
  // walk would expect 0 for both at each entry.
  bool fixedIndex;        // the index never changes
};

// Instantiated and called once per row. The lambda captures nothing, and its T* converts to the
// base pointer when std::function returns it.
template <class T>
std::function<CDV_VrimCutter*()> Make()
{
  return [] { return new T(); };
}

// Expands to one type_info address per argument, in order, and keeps repeats: Of<J, J>() gives two
// entries for two records of one class. Pointers are stored because type_info cannot be copied;
// the objects they name live until the program ends.
template <class... T>
Classes Of()
{
  return {&typeid(T)...};
}

// The table is a function-local static, built on the first call, so the returned reference and the
// references taken while looping over it stay valid for the rest of the run.
const std::vector<FamilyGolden>& Rows()
{
  using PG = CDV_VrimCutterSettings_PlotterGenericHpgl;
  using BS = CDV_VrimCutterSettings_Blacksail;
  using J = CDV_VrimCutterSettings_Jinka;
  // clang-format off
    static const std::vector<FamilyGolden> rows = {
        {Make<CDV_VrimCutter_Bdf>(), 13, "BDF", "BDF", "bdf", "CDV_VrimDevicePlotterGeneric", 3, 8, 0, 200, 1, 255,
         "7", {"AIP"}, {"AIP"}, Of<PG>(), false},
        {Make<CDV_VrimCutter_Blacksail>(), 96, "Blacksail", "Blacksail", "blackssail", "CDV_VrimDeviceBlacksail", 3,
         10, 1, 60, 1, 50, "7", {"BS", "UQD"}, {"BS", "UQD"}, Of<BS, BS>(), false},
        {Make<CDV_VrimCutter_Boyi>(), 16, "BOYI", "BOYI", "boyi", "CDV_VrimDeviceJinka", 3, 33, 1, 10, 1, 10, "7",
         {"E", "S"}, {"E", "S"}, Of<J, J>(), false},
        {Make<CDV_VrimCutter_Bren>(), 17, "Bren", "Bren", "bren", "CDV_VrimDeviceVzk", 3, 33, 1, 51, 1, 120,
         "21 cm/s", {"Razor"}, {"Razor"}, Of<CDV_VrimCutterSettings_VzkKarvexV>(), false},
        {Make<CDV_VrimCutter_Bridge>(), 18, "Bridge", "Bridge", "bridge", "CDV_VrimDeviceBridge", 3, 11, 1, 10, 1, 10,
         "7", {"PRO"}, {"PRO"}, Of<CDV_VrimCutterSettings_BridgePro>(), false},
        {Make<CDV_VrimCutter_Calortrans>(), 20, "Calortrans", "Calortrans", "calortrans", "CDV_VrimDeviceCalortrans",
         3, 13, 1, 10, 1, 10, "7", {"CT"}, {"CT"}, Of<CDV_VrimCutterSettings_CalortransCT>(), false},
        {Make<CDV_VrimCutter_CutOk>(), 26, "CutOK", "CutOK", "cutok", "CDV_VrimDeviceCutOk", 3, 16, 1, 9, 1, 6, "7",
         {"DC"}, {"DC"}, Of<CDV_VrimCutterSettings_CutOk>(), false},
        {Make<CDV_VrimCutter_Cuyi>(), 25, "CUYI", "CUYI", "cuyi", "CDV_VrimDevicePCut", 3, 21, 1, 10, 1, 10, "7",
         {"MG", "MK", "CS", "CTO"}, {"MG", "MK", "CS", "CTO"},
         Of<CDV_VrimCutterSettings_PCutCR, CDV_VrimCutterSettings_PCutCB, CDV_VrimCutterSettings_PCutCS,
            CDV_VrimCutterSettings_PCutCTO>(),
         false},
        {Make<CDV_VrimCutter_Dgi>(), 28, "DGI", "DGI", "dgi", "CDV_VrimDeviceDgi", 3, 22, 1, 10, 1, 10, "7", {"OM"},
         {"OM"}, Of<CDV_VrimCutterSettings_DgiOm>(), false},
        {Make<CDV_VrimCutter_Dika>(), 30, "Dika", "Dika", "dika", "CDV_VrimDeviceDika", 3, 23, 0, 200, 1, 255, "7",
         {"DK"}, {"DK"}, Of<CDV_VrimCutterSettings_Dika>(), false},
        {Make<CDV_VrimCutter_Dragon>(), 31, "Dragon", "Dragon", "dragon", "CDV_VrimDevicePlotterGeneric", 3, 24, 0,
         200, 1, 255, "7", {"DP", "Pro LGZ"}, {"DP", "Pro LGZ"}, Of<PG, PG>(), false},
        {Make<CDV_VrimCutter_EastSign>(), 32, "EastSign", "EastSign", "eastsign", "CDV_VrimDeviceEastSign", 3, 25, 1,
         10, 1, 10, "7", {"ECP"}, {"ECP"}, Of<CDV_VrimCutterSettings_EastSignECP>(), false},
        {Make<CDV_VrimCutter_ECut>(), 34, "E-CUT", "E-CUT", "ecut", "CDV_VrimDeviceJinka", 3, 33, 1, 10, 1, 10, "7",
         {"AB", "EH", "KH", "KI", "SK", "SL", "TT"}, {"AB", "EH", "KH", "KI", "SK", "SL", "TT"},
         Of<J, J, J, J, J, J, J>(), false},
        {Make<CDV_VrimCutter_FlyCut>(), 35, "FlyCut", "FlyCut", "flycut", "CDV_VrimDeviceFlyCut", 3, 28, 0, 200, 1,
         255, "7", {"CZ", "FY", "MC", "SG"}, {"CZ", "FY", "MC", "SG"},
         Of<CDV_VrimCutterSettings_FlyCutCz, CDV_VrimCutterSettings_FlyCutFy, CDV_VrimCutterSettings_FlyCutMc,
            CDV_VrimCutterSettings_FlyCutSg>(),
         false},
        {Make<CDV_VrimCutter_FocusBinding>(), 36, "Focusbinding", "Focusbinding", "focusbinding",
         "CDV_VrimDeviceFocusBinding", 3, 29, 0, 200, 1, 255, "7", {"FPT-330", "FPT-630", "FPT-1200"},
         {"FocusBindingFpt"}, Of<CDV_VrimCutterSettings_FocusBindingFpt>(), false},
    };
  // clang-format on
  return rows;
}

std::string Text(const CDV_String& s)
{
  // Building a std::string from a null pointer is undefined behaviour, so a string without a
  // buffer reads as empty. A comparison through this helper therefore cannot tell a null buffer
  // from an empty text.
  return s.GetBuffer() ? s.GetBuffer() : "";
}

std::string RecordName(CDV_VrimCutter& family)
{
  CDV_VrimCutterSettings* settings = family.GetCurrentSettings();
  // A family without a current record yields a text that matches no golden name, so the comparison
  // fails with a readable message instead of crashing on a null pointer.
  return settings ? Text(settings->GetModelName()) : "<none>";
}

std::string ModelName(CDV_VrimCutter& family)
{
  // Filled beforehand so that a GetModelName that leaves its argument alone shows up as "unset"
  // and not as an empty name.
  CDV_String name("unset");
  family.GetModelName(name);
  return Text(name);
}

std::string Speed(CDV_VrimCutter& family, int64_t value)
{
  CDV_String text;
  family.FormatSpeed(value, text);
  return Text(text);
}

// Keeps the order and any repeats of the list, so comparing the result checks the sequence of the
// vendor and product pairs as well as their presence.
Ids UsbIds(CDV_VrimUsbIdList& list)
{
  Ids ids;
  for (size_t i = 0; i < list.GetCount(); ++i)
    ids.emplace_back(list.GetItem(i)->m_nVendorId, list.GetItem(i)->m_nProductId);
  return ids;
}

class FamiliesBdfToTerrak : public ::testing::Test
{
protected:
  // These settings are changed through free functions and would otherwise reach the next test.
  // GoogleTest runs TearDown even after a failed ASSERT has left the test body early, which a
  // reset at the end of the body would not survive.
  void TearDown() override
  {
    ResetCutCalibrationTransform();
    ResetPageRotation();
    SetCutterPrefsFolder(CDV_Path());
  }

  // GoogleTest builds a new fixture for each test, so the registries are in place before the body
  // creates its first family.
  RecordingRegistries m_registries{kMarkClasses, kDeviceClasses};
};

TEST_F(FamiliesBdfToTerrak, EveryFamilyAnswersItsRow)
{
  // Keeps an empty or shortened table from passing unnoticed, since the loop below would simply do
  // less. Adding a row means raising this number.
  ASSERT_EQ(Rows().size(), 15u);
  for (const FamilyGolden& g : Rows())
  {
    // Adds the family key to each failure message inside the loop; without it a failed line would
    // not tell which of the rows broke.
    SCOPED_TRACE(g.key);
    std::unique_ptr<CDV_VrimCutter> family(g.make());
    EXPECT_EQ(family->GetCompanyId(), g.code);
    EXPECT_EQ(Text(family->GetDisplayNameMember()), g.name);
    // The file name follows the display name member and not the key. For Blacksail the key is
    // spelled "blackssail", yet the file is "Blacksail.dat".
    EXPECT_EQ(family->GetPrefsFilePath().GetFileName(), std::string(g.name) + ".dat");
    CDV_String shown;
    family->GetDisplayName(shown);
    EXPECT_EQ(Text(shown), g.shown);
    EXPECT_EQ(Text(family->GetKey()), g.key);
    EXPECT_EQ(family->GetOriginCorner(), g.corner);
    EXPECT_EQ(family->GetMatLogoKind(), g.logo);
    // No row has -1 as a limit, so a GetSpeedRange that leaves its outputs alone fails here.
    int64_t min = -1, max = -1;
    family->GetSpeedRange(min, max);
    EXPECT_EQ(min, g.speedMin);
    EXPECT_EQ(max, g.speedMax);
    family->GetForceRange(min, max);
    EXPECT_EQ(min, g.forceMin);
    EXPECT_EQ(max, g.forceMax);
    // The value 7 lies inside the speed range of each row. Bren multiplies by 3 for display and
    // shows "21 cm/s"; the other rows show the bare number.
    EXPECT_EQ(Speed(*family, 7), g.speedText);
    // Force goes to and from the device unchanged in this table, even for Bren, whose displayed
    // force is scaled.
    EXPECT_EQ(family->ForceToDevice(9), 9);
    EXPECT_EQ(family->ForceFromDevice(9), 9);

    // No family of this table has its own id list; all but Bren add the base's pair.
    std::unique_ptr<CDV_VrimUsbIdList> own(family->CreateUsbIdList());
    EXPECT_EQ(own, nullptr);
    CDV_VrimUsbIdList added;
    EXPECT_TRUE(family->AddUsbIds(&added));
    if (std::string(g.key) != "bren")
      EXPECT_EQ(UsbIds(added), (Ids{{0x0403, 0x6001}}));
    // Bren is the one family here with the mat size option, so the expected value comes from the
    // key instead of a column of its own.
    EXPECT_EQ(family->HasMatSizeOption(), std::string(g.key) == "bren");

    cuttertest::SelectingDropList list;
    // An entry from before the fill: the exact comparison below succeeds only if FillModelDropList
    // removes it first.
    list.AddString("old");
    family->FillModelDropList(&list);
    EXPECT_EQ(list.GetItems(), g.list);

    // Both size checks are fatal because the loop after them uses one index for the family's
    // records, the names and the classes.
    ASSERT_EQ(family->GetSettingsCount(), g.records.size());
    ASSERT_EQ(g.classes.size(), g.records.size());
    for (size_t i = 0; i < g.records.size(); ++i)
    {
      CDV_VrimCutterSettings* record = family->GetSettingsAt(i);
      EXPECT_EQ(Text(record->GetModelName()), g.records[i]);
      // Compares the object's exact class, so a record of a class derived from the expected one
      // fails too.
      EXPECT_TRUE(typeid(*record) == *g.classes[i]) << i;
      EXPECT_EQ(record->GetCutter(), family.get());
    }

    // Each entry of the list: its record, and the device class with the entry's number.
    for (size_t i = 0; i < g.list.size(); ++i)
    {
      family->SetSubModelIndex(static_cast<int64_t>(i));
      const size_t expectedIndex = g.fixedIndex ? 0 : i;
      // A single record answers for the whole list: Focusbinding at index 2 still gives
      // "FocusBindingFpt". Otherwise entry i has record i.
      const size_t record = g.records.size() == 1 ? 0 : i;
      EXPECT_EQ(RecordName(*family), g.records[record]) << i;
      EXPECT_EQ(family->GetSelectedModelIndex(), static_cast<int64_t>(expectedIndex));
      // The log of requests keeps growing, so it is emptied before each CreateDevice. Without this
      // the size check of 1 would fail from the second entry on.
      RecordingRegistries::DevicesAsked().clear();
      // The recording registry notes the request and supplies no device, so null is the expected
      // result; what matters is the noted class name and family.
      EXPECT_EQ(family->CreateDevice(), nullptr);
      ASSERT_EQ(RecordingRegistries::DevicesAsked().size(), 1u);
      EXPECT_EQ(RecordingRegistries::DevicesAsked()[0].first, g.device) << i;
      EXPECT_EQ(RecordingRegistries::DevicesAsked()[0].second, family.get());
      EXPECT_EQ(family->GetDeviceModelIndex(), static_cast<int64_t>(expectedIndex)) << i;
    }
    // Outside the list the first record answers.
    for (int64_t outside : {int64_t{40}, int64_t{-1}})
    {
      // The longest list in the table has seven entries, so 40 is past the end of each one, and -1
      // covers the side below zero.
      family->SetSubModelIndex(outside);
      EXPECT_EQ(RecordName(*family), g.records[0]) << outside;
    }
  }
}

// Focusbinding names its models by the list, and also takes its record's name, so a file written
// either way selects the model again.
TEST_F(FamiliesBdfToTerrak, FocusBindingSelectsItsModelAgainFromAFile)
{
  vrimtest::TempDir folder;
  // Comes before the save, so that the preferences file lands in the temporary folder and can be
  // read back from there.
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  {
    // The inner scope ends this family before the second one exists, so index 2 can reach the
    // second one only through the file.
    CDV_VrimCutter_FocusBinding focus;
    focus.SetSubModelIndex(2);
    EXPECT_EQ(ModelName(focus), "FPT-1200");
    ASSERT_TRUE(focus.SavePrefs());
  }
  // The file must hold the name from the model list. The record name "FocusBindingFpt" is the same
  // for all three models and could not tell index 2 from index 0.
  EXPECT_NE(vrimtest::ReadBytes(folder.File("Focusbinding.dat")).find("m=\"FPT-1200\""), std::string::npos);
  CDV_VrimCutter_FocusBinding focus;
  ASSERT_TRUE(focus.LoadPrefs(true));
  EXPECT_EQ(focus.GetSelectedModelIndex(), 2);
  EXPECT_EQ(focus.GetDeviceModelIndex(), 2);
  EXPECT_EQ(RecordName(focus), "FocusBindingFpt");

  // The record name selects too; other names and other letter cases do not.
  EXPECT_TRUE(focus.SelectSubModelByName("FocusBindingFpt"));
  // The shared record name always leads to the first model, here from index 2 back to 0.
  EXPECT_EQ(focus.GetSelectedModelIndex(), 0);
  EXPECT_TRUE(focus.SelectSubModelByName("FPT-630"));
  EXPECT_EQ(focus.GetSelectedModelIndex(), 1);
  EXPECT_FALSE(focus.SelectSubModelByName("fpt-630"));
  EXPECT_FALSE(focus.SelectSubModelByName("FPT-2000"));
  // Both refused names must leave the selection where "FPT-630" put it; a refusal that fell back
  // to the first model would give 0.
  EXPECT_EQ(focus.GetSelectedModelIndex(), 1);
}

TEST_F(FamiliesBdfToTerrak, BrenShowsCentimetresAndGramsAndAddsItsIds)
{
  CDV_VrimCutter_Bren family;
  // Speed is shown times 3 and force times 5: 51 gives 153 and 120 gives 600. Both inputs are the
  // upper limits from Bren's row.
  EXPECT_EQ(Speed(family, 51), "153 cm/s");
  CDV_String force;
  family.FormatForce(120, force);
  EXPECT_EQ(Text(force), "600 g");
  CDV_VrimUsbIdList list;
  EXPECT_TRUE(family.AddUsbIds(&list));
  // Bren's own two pairs take the place of the base's pair, which must not appear beside them.
  EXPECT_EQ(UsbIds(list), (Ids{{0x0F0B, 0x801F}, {0x0F0B, 0x001F}}));
  // A second call on the same list still reports success but adds no duplicates, so the count
  // stays at 2 and does not become 4.
  EXPECT_TRUE(family.AddUsbIds(&list));
  EXPECT_EQ(list.GetCount(), 2u);
  // The factor of 3 belongs to the displayed text only; the device receives 51, not 153.
  EXPECT_EQ(family.SpeedToDevice(51), 51);
}

}  // namespace

}  // namespace families_bdf_to_terrak_test
