// The cutter families Galaxy to KingCut with the four Vzk families and the Vinyl Express Panther:
// one golden row per family (identity, device, corner, logo, ranges, value texts, USB ids, model
// list, the record and model number of each index), walked by one test, then the cases of the
// families with their own rules. Devices and mark sets are asked for through recording
// registries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "transport/CDV_VrimDevicePort.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/families/CDV_VrimCutter_GalaxyToKingCut.h"
#include "cutters/internal/families/CDV_VrimCutter_Gerber.h"
#include "cutters/internal/families/CDV_VrimCutter_Graphtec.h"
#include "cutters/internal/families/CDV_VrimCutter_HoustonInstrument.h"
#include "cutters/families/CDV_VrimCutter_Janome.h"
#include "cutters/internal/families/CDV_VrimCutter_Katana.h"
#include "cutters/families/CDV_VrimCutter_SilverBullet.h"
#include "cutters/internal/families/CDV_VrimCutter_VinylExpressPanther.h"
#include "cutters/internal/families/CDV_VrimCutter_Vzk.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "support/TestSupport.h"
#include "ui/CDV_ControlDropList.h"

namespace families_galaxy_to_king_cut_test {

namespace {

using Ids = std::vector<std::pair<int64_t, int64_t>>;
using Names = std::vector<std::string>;

// An index set with SetSubModelIndex, the record's model name it answers and the model number
// the device gets.
struct IndexCase
{
    int64_t index;
    const char* record;
    int64_t model;
};

struct FamilyGolden
{
    CDV_VrimCutter* (*make)();
    int32_t code;
    const char* fileName;  // the per-cutter preferences file
    const char* shown;     // GetDisplayName
    const char* key;
    const char* device;
    int corner;            // as built
    int logo;
    int64_t speedMin, speedMax, forceMin, forceMax;  // as built
    const char* speedText;  // FormatSpeed (7)
    const char* forceText;  // FormatForce (7)
    Ids addedIds;           // AddUsbIds into an empty list
    Names models;           // the model drop list
    const char* modelName;  // GetModelName as built
    std::vector<IndexCase> indexes;
};

template <class T>
CDV_VrimCutter* Make()
{
    return new T();
}

const Ids kBaseIds = {{0x0403, 0x6001}};

Ids VzkIds()
{
    const int64_t products[] = {
        0x8002, 0x8003, 0x8004, 0x0004, 0x8005, 0x8006, 0x8007, 0x0007, 0x8008, 0x8009, 0x0009,
        0x800A, 0x0032, 0x800B, 0x000B, 0x800C, 0x000C, 0x800D, 0x000D, 0x800E, 0x800F, 0x8010,
        0x8011, 0x0011, 0x0031, 0x8012, 0x8013, 0x0013, 0x8014, 0x0014, 0x8015, 0x0015, 0x801F,
        0x001F, 0x8020, 0x0020, 0x801A, 0x001A, 0x801B, 0x001B, 0x801C, 0x001C, 0x801D, 0x001D,
        0x801E, 0x001E, 0x8021, 0x0021, 0x8025, 0x0025, 0x8028, 0x0028, 0x8022, 0x0022};
    Ids ids;
    for (int64_t product : products)
        ids.emplace_back(0x0F0B, product);
    return ids;
}

const Names kVzkModels = {"KM24",        "Wenrick",      "Tolvar 24",    "Tolvar 24LX", "Tolvar 52",
                          "Tolvar 52LX", "Tolvar II 24", "Tolvar II 24LX", "Tolvar II 52", "Tolvar II 52LX",
                          "Tolvar PRO",  "Karvex II",    "Karvex III",   "Karvex IV",   "Karvex V",
                          "Karvex V LX", "Karvex V SE",  "Karvex VI",    "Dorvi III",   "Dorvi III DX",
                          "Dorvi IV",    "Dorvi IV LX",  "Dorvi V",      "RX",          "Tavik"};

// Index by index, the record each index cuts with: the "52" models work on their "24" record,
// 25 to 29 reach records no list shows, 30 and above the brand record.
std::vector<IndexCase> VzkIndexes()
{
    const char* const records[] = {
        "KM24",         "Wenrick",     "Tolvar 24",      "Tolvar 24LX",  "Tolvar 24",   "Tolvar 24LX",
        "Tolvar II 24", "Tolvar II 24LX", "Tolvar II 24", "Tolvar II 24LX", "Tolvar PRO", "Karvex II",
        "Karvex III",   "Karvex IV",   "Karvex V",       "Karvex V LX",  "Karvex V SE", "Karvex VI",
        "Dorvi III",    "Dorvi III DX", "Dorvi IV",      "Dorvi IV LX",  "Dorvi V",     "RX",
        "Tavik",        "VZK",         "RX II",          "RX II-CR",     "Dorvi II",    "Fennick"};
    std::vector<IndexCase> cases;
    for (int64_t i = 0; i < 30; ++i)
        cases.push_back({i, records[i], i});
    cases.push_back({30, "VZK", 30});
    cases.push_back({-1, "VZK", -1});
    return cases;
}

std::vector<IndexCase> Walk(const Names& records, const char* outside)
{
    std::vector<IndexCase> cases;
    for (size_t i = 0; i < records.size(); ++i)
        cases.push_back({static_cast<int64_t>(i), records[i].c_str(), static_cast<int64_t>(i)});
    const int64_t past = static_cast<int64_t>(records.size());
    cases.push_back({past, outside, past});
    cases.push_back({40, outside, 40});
    cases.push_back({-1, outside, -1});
    if (past < 7)
        cases.push_back({7, outside, 7});
    return cases;
}

// Model lists must outlive the walks that point into them.
const Names kGalaxy = {"Elite", "Pro"};
const Names kGraphtec = {"CC100",   "CC200",   "CC300",   "CE-3000", "CE-5000",
                         "CE-6000", "CE-7000", "CE-8000", "CE-Lite", "FC"};
const Names kPelliton = {"OQX", "UQD720", "UQD720S", "TC"};
const Names kHp = {"Latex 54 Basic", "Latex 54 Plus", "Latex 64 Plus"};
const Names kIoline = {"600Ae", "Classic", "LP", "SmartTrac", "Studio", "Summit", "Super 88"};
const Names kJanome = {"JanomeArtisticCut (BL)", "JanomeArtisticCut (TL)"};
const Names kJiaChen = {"JC-H", "JC-DS", "JC-E"};
const Names kJinka = {"JK", "GC-ABJ", "GC-ASF", "PE", "XE", "XL", "YS"};
const Names kKingCut = {"CA", "CA-H", "CB", "CB-H", "CT", "CT-H"};
const Names kSilverBullet = {"Professional", "Platinum Pro"};

std::vector<FamilyGolden> Rows()
{
    return {
        {Make<CDV_VrimCutter_Galaxy>, 37, "Galaxy.dat", "Galaxy", "galaxy", "CDV_VrimDeviceSaga", 3, 5, 1, 19, 1, 255,
         "7mm/s", "7", kBaseIds, kGalaxy, "Elite", Walk(kGalaxy, "Elite")},
        {Make<CDV_VrimCutter_Gerber>, 42, "Gerber.dat", "Gerber", "Gerber", "CDV_VrimDeviceRoland", 2, 40, 1, 50, 1,
         255, "7", "7", kBaseIds, {"FasTrack"}, "FasTrack", {{0, "FasTrack", 8}, {1, "FasTrack", 8}, {-1, "FasTrack", 8}}},
        {Make<CDV_VrimCutter_GerCutter>, 43, "Gercutter.dat", "Gercutter", "Gercutter", "CDV_VrimDeviceGerCutter", 3,
         41, 1, 10, 1, 10, "7", "7", kBaseIds, {"PRO"}, "Ger", {{0, "Ger", 0}, {2, "Ger", 2}}},
        {Make<CDV_VrimCutter_Goldcut>, 44, "Goldcut.dat", "Goldcut", "goldcut", "CDV_VrimDeviceGoldcut", 3, 42, 1, 10,
         1, 10, "7", "7", kBaseIds, {"JK"}, "JK", {{0, "JK", 0}, {1, "Goldcut", 1}, {-1, "Goldcut", -1}}},
        {Make<CDV_VrimCutter_Graphtec>, 46, "Graphtec.dat", "Graphtec/CraftROBO", "graphtec", "CDV_VrimDeviceGraphtec",
         3, 34, 1, 10, 1, 33, "7", "7", kBaseIds, kGraphtec, "CC100", Walk(kGraphtec, "Graphtec")},
        {Make<CDV_VrimCutter_HefeiKaxing>, 51, "HefeiKaxing.dat", "HefeiKaxing", "hefeikaxing",
         "CDV_VrimDeviceHefeiKaxing", 3, 44, 1, 12, 1, 160, "7", "7", kBaseIds, {"GC-ABJ"}, "GC-ABJ",
         {{0, "GC-ABJ", 0}, {1, "GC-ABJ", 1}}},
        {Make<CDV_VrimCutter_Helo>, 52, "Helo.dat", "Helo", "helo", "CDV_VrimDeviceHelo", 3, 76, 1, 10, 1, 10, "7", "7",
         kBaseIds, {"HSP"}, "HSP", {{0, "HSP", 0}, {3, "HSP", 3}}},
        {Make<CDV_VrimCutter_HighLight>, 53, "HighLight.dat", "HighLight", "highlight", "CDV_VrimDeviceJinka", 3, 46, 1,
         10, 1, 10, "7", "7", kBaseIds, {"HL"}, "HL", {{0, "HL", 0}, {1, "HL", 1}}},
        {Make<CDV_VrimCutter_Pelliton>, 54, "Pelliton.dat", "Pelliton", "pelliton", "CDV_VrimDevicePelliton", 3, 47, 1,
         10, 1, 10, "7", "7", kBaseIds, kPelliton, "OQX", Walk(kPelliton, "OQX")},
        {Make<CDV_VrimCutter_HoustonInstrument>, 55, "Houston Instrument.dat", "Houston Instrument",
         "houstoninstrument", "CDV_VrimDeviceSumma", 3, 33, 1, 9, 1, 80, "600mm/s", "35g", kBaseIds, {"DMP"}, "DMP",
         {{0, "DMP", 1}, {4, "DMP", 1}}},
        {Make<CDV_VrimCutter_Hp>, 56, "HP.dat", "HP", "hp", "CDV_VrimDeviceSumma", 3, 33, 1, 10, 1, 10, "7", "7",
         kBaseIds, kHp, "Latex 54 Basic", Walk(kHp, "Latex 54 Basic")},
        {Make<CDV_VrimCutter_Ioline>, 57, "Ioline.dat", "Ioline", "ioline", "CDV_VrimDeviceIoline", 3, 48, 1, 10, 1, 10,
         "7", "7", kBaseIds, kIoline, "600Ae", Walk(kIoline, "Ioline")},
        {Make<CDV_VrimCutter_Janome>, 58, "Janome.dat", "Janome", "janome", "CDV_VrimDeviceJanome", 2, 49, 1, 100, 1,
         160, "7", "7", kBaseIds, kJanome, "JanomeArtisticCut (BL)", Walk(kJanome, "JanomeArtisticCut (BL)")},
        {Make<CDV_VrimCutter_JiaChen>, 59, "JiaChen.dat", "JiaChen", "jiachen", "CDV_VrimDeviceJiaChen", 3, 22, 1, 10,
         1, 10, "7", "7", kBaseIds, kJiaChen, "JC-H", Walk(kJiaChen, "JC-H")},
        {Make<CDV_VrimCutter_Jinka>, 60, "Jinka.dat", "Jinka", "jinka", "CDV_VrimDeviceJinka", 3, 50, 1, 10, 1, 10, "7",
         "7", kBaseIds, kJinka, "JK", Walk(kJinka, "Jinka")},
        {Make<CDV_VrimCutter_Kasa>, 61, "Kasa.dat", "Kasa", "kasa", "CDV_VrimDeviceKasa", 3, 51, 1, 10, 1, 10, "7", "7",
         kBaseIds, {"PRO Series IV"}, "PRO Series IV", {{0, "PRO Series IV", 0}, {1, "Kasa", 1}, {-1, "Kasa", -1}}},
        {Make<CDV_VrimCutter_Katana>, 62, "Katana.dat", "Katana", "katana", "CDV_VrimDeviceKatana", 3, 52, 0, 127, 1,
         255, "7", "7", kBaseIds, {"BYF"}, "", {{0, "Katana", 0}, {3, "Katana", 3}}},
        {Make<CDV_VrimCutter_KingCut>, 63, "KingCut.dat", "KingCut", "kingcut", "CDV_VrimDeviceKingCut", 3, 53, 1, 10,
         1, 10, "7", "7", kBaseIds, kKingCut, "CA", Walk(kKingCut, "KingCut")},
        {Make<CDV_VrimCutter_SilverBullet>, 121, "Silver Bullet.dat", "Silver Bullet", "silverbullet",
         "CDV_VrimDeviceSilverBullet", 3, 95, 1, 167, 1, 255, "8mm/s", "7", kBaseIds, kSilverBullet, "Professional",
         Walk(kSilverBullet, "Professional")},
        {Make<CDV_VrimCutter_Vzk>, 39, "VZK.dat", "VZK", "vzk", "CDV_VrimDeviceVzk", 3, 35, 1, 13, 1, 50, "21 cm/s",
         "35 g", VzkIds(), kVzkModels, "Tolvar 24", VzkIndexes()},
        {Make<CDV_VrimCutter_VzkRxII>, 39, "VZK RXII.dat", "VZK RXII", "vzkrxii", "CDV_VrimDeviceVzk", 3, 38, 1, 51, 1,
         120, "21 cm/s", "35 g", {{0x0F0B, 0x800E}}, {"RX II"}, "", {{3, "RX II", 26}, {0, "RX II", 26}}},
        {Make<CDV_VrimCutter_VzkRxIICr>, 39, "VZK RXII-CR.dat", "VZK RXII-CR", "vzkrxiicr", "CDV_VrimDeviceVzk", 3, 39,
         1, 51, 1, 120, "21 cm/s", "35 g", {{0x0F0B, 0x8023}}, {"RX II-CR"}, "",
         {{3, "RX II-CR", 27}, {0, "RX II-CR", 27}}},
        {Make<CDV_VrimCutter_VzkIDrell>, 39, "VZK i-Drell.dat", "VZK i-Drell", "vzkidrell", "CDV_VrimDeviceVzkIDrell", 0,
         37, 1, 10, 1, 70, "21 cm/s", "35 g", {{0x0F0B, 0x8019}, {0x0F0B, 0x8101}}, {"i-Drell"}, "",
         {{0, "i-Drell", 25}, {3, "i-Drell", 25}}},
        {Make<CDV_VrimCutter_VinylExpressPanther>, 39, "VinylExpress Panther.dat", "VinylExpress Panther",
         "vinylexpresspanther", "CDV_VrimDeviceVzk", 3, 107, 1, 51, 1, 120, "21 cm/s", "35 g", VzkIds(), {"Panther"},
         "", {{0, "Panther", 0}, {11, "Panther", 11}, {30, "Panther", 30}}},
    };
}

const std::vector<std::string> kDevices = {
    "CDV_VrimDeviceSaga",      "CDV_VrimDeviceRoland",      "CDV_VrimDeviceGerCutter",  "CDV_VrimDeviceGoldcut",
    "CDV_VrimDeviceGraphtec",  "CDV_VrimDeviceHefeiKaxing", "CDV_VrimDeviceHelo",       "CDV_VrimDeviceJinka",
    "CDV_VrimDevicePelliton",  "CDV_VrimDeviceSumma",       "CDV_VrimDeviceIoline",     "CDV_VrimDeviceJanome",
    "CDV_VrimDeviceJiaChen",   "CDV_VrimDeviceKasa",        "CDV_VrimDeviceKatana",     "CDV_VrimDeviceKingCut",
    "CDV_VrimDeviceSilverBullet", "CDV_VrimDeviceVzk",      "CDV_VrimDeviceVzkIDrell"};
const std::vector<std::string> kMarks = {"CDV_VrimRegMarks", "CDV_VrimRegMarks_AutoScanVzk",
                                         "CDV_VrimRegMarks_AutoScanVzk2"};

std::string Text(const CDV_String& s) { return s.GetBuffer() ? s.GetBuffer() : ""; }

std::string ModelName(CDV_VrimCutter& family)
{
    CDV_String name;
    family.GetModelName(name);
    return Text(name);
}

Names DropList(CDV_VrimCutter& family)
{
    CDV_ControlDropListDummy list;
    list.AddString("left over", false);
    family.FillModelDropList(&list);
    return list.GetItems();
}

std::pair<int64_t, int64_t> SpeedRange(CDV_VrimCutter& family)
{
    int64_t min = -1, max = -1;
    family.GetSpeedRange(min, max);
    return {min, max};
}

std::pair<int64_t, int64_t> ForceRange(CDV_VrimCutter& family)
{
    int64_t min = -1, max = -1;
    family.GetForceRange(min, max);
    return {min, max};
}

std::pair<double, double> Flip(CDV_VrimCutter& family, double x, double y)
{
    family.FlipOrigin(x, y);
    return {x, y};
}

class FamiliesGalaxyToKingCut : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ResetPageRotation();
        SetCutterPrefsFolder(CDV_Path());
    }

    cuttertest::RecordingRegistries m_Registries{kMarks, kDevices};
};

TEST_F(FamiliesGalaxyToKingCut, EveryFamilyAnswersItsRow)
{
    using cuttertest::RecordingRegistries;
    for (const FamilyGolden& g : Rows()) {
        std::unique_ptr<CDV_VrimCutter> family(g.make());
        SCOPED_TRACE(g.key);
        EXPECT_EQ(family->GetCompanyId(), g.code);
        EXPECT_EQ(Text(family->GetKey()), g.key);
        CDV_String shown;
        family->GetDisplayName(shown);
        EXPECT_EQ(Text(shown), g.shown);
        EXPECT_EQ(family->GetPrefsFilePath().GetFileName(), g.fileName);
        EXPECT_EQ(family->GetOriginCorner(), g.corner);
        EXPECT_EQ(family->GetMatLogoKind(), g.logo);
        EXPECT_EQ(SpeedRange(*family), std::make_pair(g.speedMin, g.speedMax));
        EXPECT_EQ(ForceRange(*family), std::make_pair(g.forceMin, g.forceMax));
        CDV_String text;
        family->FormatSpeed(7, text);
        EXPECT_EQ(Text(text), g.speedText);
        family->FormatForce(7, text);
        EXPECT_EQ(Text(text), g.forceText);
        EXPECT_EQ(ModelName(*family), g.modelName);

        // No family of these has a list of its own; AddUsbIds adds its ids.
        std::unique_ptr<CDV_VrimUsbIdList> own(family->CreateUsbIdList());
        EXPECT_EQ(own, nullptr);
        CDV_VrimUsbIdList added;
        EXPECT_TRUE(family->AddUsbIds(&added));
        Ids ids;
        for (size_t i = 0; i < added.GetCount(); ++i)
            ids.emplace_back(added.GetItem(i)->m_nVendorId, added.GetItem(i)->m_nProductId);
        EXPECT_EQ(ids, g.addedIds);

        EXPECT_EQ(DropList(*family), g.models);
        for (size_t i = 0; i < family->GetSettingsCount(); ++i)
            EXPECT_EQ(family->GetSettingsAt(i)->GetCutter(), family.get());

        for (const IndexCase& c : g.indexes) {
            family->SetSubModelIndex(c.index);
            CDV_VrimCutterSettings* record = family->GetCurrentSettings();
            ASSERT_NE(record, nullptr) << "index " << c.index;
            EXPECT_EQ(Text(record->GetModelName()), c.record) << "index " << c.index;
            EXPECT_EQ(record->GetCutter(), family.get());
            EXPECT_EQ(family->GetDeviceModelIndex(), c.model) << "index " << c.index;
            RecordingRegistries::DevicesAsked().clear();
            EXPECT_EQ(family->CreateDevice(), nullptr);
            const std::vector<std::pair<std::string, CDV_VrimCutter*>> asked = {{g.device, family.get()}};
            EXPECT_EQ(RecordingRegistries::DevicesAsked(), asked) << "index " << c.index;
        }
    }
}

TEST_F(FamiliesGalaxyToKingCut, InstalledWithTheSupportedFamilies)
{
    InstallCutterFamilies();
    DeleteAllCutterListsForTesting();
    CDV_VrimCutterList* list = NewCutterList(kVrimSupportedCutterList);
    BuildCutterList(list);
    for (const FamilyGolden& g : Rows()) {
        CDV_VrimCutter* found = FindCutterByKey(list, g.key);
        ASSERT_NE(found, nullptr) << g.key;
        EXPECT_EQ(found->GetCompanyId(), g.code) << g.key;
        EXPECT_EQ(Text(found->GetDisplayNameMember()) + ".dat", g.fileName) << g.key;
    }
    DeleteAllCutterListsForTesting();
}

// ---------------------------------------------------------------- Vzk

TEST_F(FamiliesGalaxyToKingCut, VzkTolvarIIFiftyTwoCutsWithTheTwentyFourRecord)
{
    vrimtest::TempDir folder;
    SetCutterPrefsFolder(CDV_Path(folder.Str()));
    CDV_VrimCutter_Vzk family;
    EXPECT_TRUE(family.SelectSubModelByName("Tolvar II 52"));
    EXPECT_EQ(family.GetDeviceModelIndex(), 8);
    CDV_VrimCutterSettings* own = family.FindSettingsByModelName("Tolvar II 52");
    CDV_VrimCutterSettings* shared = family.FindSettingsByModelName("Tolvar II 24");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(shared, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(family.GetCurrentSettings(), shared);
    // Its own limits, not those of "Tolvar II 24".
    EXPECT_EQ(SpeedRange(family), std::make_pair(int64_t{1}, int64_t{15}));
    EXPECT_EQ(ForceRange(family), std::make_pair(int64_t{1}, int64_t{70}));
    family.SetSubModelIndex(6);
    EXPECT_EQ(family.GetCurrentSettings(), shared);
    EXPECT_EQ(SpeedRange(family), std::make_pair(int64_t{1}, int64_t{17}));

    // The "Tolvar II 52" record keeps its own element in the preferences file.
    family.SetSubModelIndex(8);
    own->m_nBladeCompWidth = 52;
    shared->m_nBladeCompWidth = 24;
    ASSERT_TRUE(family.SavePrefs());
    const std::string text = vrimtest::ReadBytes(folder.File("VZK.dat"));
    EXPECT_NE(text.find("<cutter_prefs c=\"vzk\" m=\"Tolvar II 52\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<model n=\"Tolvar II 52\" >"), std::string::npos);
    EXPECT_EQ(text.find("<model n=\"RX II\" >"), std::string::npos);
    EXPECT_EQ(text.find("<model n=\"VZK\" >"), std::string::npos);

    CDV_VrimCutter_Vzk again;
    ASSERT_TRUE(again.LoadPrefs(true));
    EXPECT_EQ(again.GetDeviceModelIndex(), 8);
    EXPECT_EQ(again.FindSettingsByModelName("Tolvar II 52")->m_nBladeCompWidth, 52);
    EXPECT_EQ(again.GetCurrentSettings()->m_nBladeCompWidth, 24);
}

TEST_F(FamiliesGalaxyToKingCut, VzkLimitsAndOptionsByIndex)
{
    struct Case { int64_t index; int64_t speedMax; int64_t forceMax; bool subModel; };
    const Case cases[] = {{0, 13, 50, false},  {1, 20, 80, false},  {4, 13, 50, false},  {9, 15, 70, false},
                          {10, 20, 80, false}, {11, 51, 120, false}, {16, 51, 110, false}, {17, 51, 140, true},
                          {20, 24, 100, false}, {22, 51, 100, false}, {24, 13, 50, false}, {25, 10, 50, false},
                          {26, 51, 120, false}, {28, 20, 80, false}, {29, 20, 80, false}, {30, 10, 50, false},
                          {-3, 10, 50, false}};
    CDV_VrimCutter_Vzk family;
    EXPECT_EQ(family.GetDeviceModelIndex(), 2);
    for (const Case& c : cases) {
        family.SetSubModelIndex(c.index);
        EXPECT_EQ(SpeedRange(family), std::make_pair(int64_t{1}, c.speedMax)) << c.index;
        EXPECT_EQ(ForceRange(family), std::make_pair(int64_t{1}, c.forceMax)) << c.index;
        EXPECT_EQ(family.HasSubModelOption(), c.subModel) << c.index;
        EXPECT_TRUE(family.HasMatSizeOption());
    }
    family.SetSubModelIndex(30);
    EXPECT_EQ(Text(family.GetCurrentSettings()->GetModelName()), "VZK");
    CDV_String text;
    family.FormatSpeed(13, text);
    EXPECT_EQ(Text(text), "39 cm/s");
    family.FormatForce(50, text);
    EXPECT_EQ(Text(text), "250 g");
    EXPECT_EQ(family.SpeedToDevice(13), 13);
    EXPECT_EQ(family.ForceToDevice(50), 50);
}

TEST_F(FamiliesGalaxyToKingCut, VzkAddUsbIdsAppendsItsPairsInOrder)
{
    CDV_VrimCutter_Vzk family;
    CDV_VrimUsbIdList list;
    AddUsbIdRecord(&list, 0x1234, 0x0001);
    EXPECT_TRUE(family.AddUsbIds(&list));
    ASSERT_EQ(list.GetCount(), 55u);
    EXPECT_EQ(list.GetItem(0)->m_nVendorId, 0x1234);
    const Ids expected = VzkIds();
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(list.GetItem(i + 1)->m_nVendorId, expected[i].first) << i;
        EXPECT_EQ(list.GetItem(i + 1)->m_nProductId, expected[i].second) << i;
    }
}

TEST_F(FamiliesGalaxyToKingCut, VzkRxIIStaysAtItsIndex)
{
    CDV_VrimCutter_VzkRxII family;
    family.SetSubModelIndex(3);
    EXPECT_EQ(family.GetDeviceModelIndex(), 26);
    EXPECT_EQ(family.GetSelectedModelIndex(), 0);
    EXPECT_EQ(Text(family.GetCurrentSettings()->GetModelName()), "RX II");
    EXPECT_EQ(SpeedRange(family), std::make_pair(int64_t{1}, int64_t{51}));
    EXPECT_TRUE(family.HasSubModelOption());
    EXPECT_TRUE(family.SelectSubModelByName("KM24"));
    EXPECT_EQ(family.GetDeviceModelIndex(), 26);
    EXPECT_EQ(ModelName(family), "");
    ASSERT_EQ(family.GetSettingsCount(), 1u);
    EXPECT_EQ(family.GetSettingsAt(0), family.GetCurrentSettings());

    CDV_VrimCutter_VzkIDrell idrell;
    EXPECT_TRUE(idrell.SelectSubModelByName("anything"));
    idrell.SetSubModelIndex(0);
    EXPECT_EQ(idrell.GetDeviceModelIndex(), 25);
    EXPECT_EQ(idrell.GetSelectedModelIndex(), 0);
}

// ---------------------------------------------------------------- names

TEST_F(FamiliesGalaxyToKingCut, GercutterListsProAndRefusesOtherSpellings)
{
    CDV_VrimCutter_GerCutter family;
    family.SetSubModelIndex(4);
    EXPECT_FALSE(family.SelectSubModelByName("pro"));
    EXPECT_FALSE(family.SelectSubModelByName("Ger"));
    EXPECT_EQ(family.GetDeviceModelIndex(), 4);
    EXPECT_TRUE(family.SelectSubModelByName("PRO"));
    EXPECT_EQ(family.GetDeviceModelIndex(), 0);
    EXPECT_EQ(ModelName(family), "Ger");
    EXPECT_EQ(DropList(family), Names{"PRO"});
}

TEST_F(FamiliesGalaxyToKingCut, KatanaHasNoModelNameAndItsOwnMarkSet)
{
    using cuttertest::RecordingRegistries;
    RecordingRegistries::MarkClassesAsked().clear();
    CDV_VrimCutter_Katana family;
    EXPECT_EQ(RecordingRegistries::MarkClassesAsked(), std::vector<std::string>{"CDV_VrimRegMarks"});
    EXPECT_EQ(ModelName(family), "");
    EXPECT_EQ(SpeedRange(family).first, 0);
    ASSERT_EQ(family.GetSettingsCount(), 1u);
    EXPECT_EQ(family.GetSettingsAt(0), family.GetCurrentSettings());
    // The record has no set; the family answers its own.
    EXPECT_EQ(family.GetCurrentSettings()->GetRegMarks(), nullptr);
    cuttertest::RecordingMarks* marks = cuttertest::AsRecording(family.GetRegMarks());
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->m_strClass, "CDV_VrimRegMarks");
    EXPECT_EQ(marks->m_nDefaultsCalls, 1);
    family.SetSubModelIndex(2);
    EXPECT_FALSE(family.SelectSubModelByName("byf"));
    EXPECT_FALSE(family.SelectSubModelByName("Katana"));
    EXPECT_EQ(family.GetDeviceModelIndex(), 2);
    EXPECT_TRUE(family.SelectSubModelByName("BYF"));
    EXPECT_EQ(family.GetDeviceModelIndex(), 0);
}

// ---------------------------------------------------------------- conversions

TEST_F(FamiliesGalaxyToKingCut, HoustonSendsMillimetresAndGrams)
{
    CDV_VrimCutter_HoustonInstrument family;
    EXPECT_EQ(family.SpeedToDevice(1), 50);
    EXPECT_EQ(family.SpeedToDevice(2), 100);
    EXPECT_EQ(family.SpeedToDevice(9), 800);
    EXPECT_EQ(family.SpeedFromDevice(50), 1);
    EXPECT_EQ(family.SpeedFromDevice(800), 9);
    EXPECT_EQ(family.ForceToDevice(16), 80);
    EXPECT_EQ(family.ForceFromDevice(80), 16);
    CDV_String text;
    family.FormatSpeed(1, text);
    EXPECT_EQ(Text(text), "50mm/s");
    family.FormatForce(16, text);
    EXPECT_EQ(Text(text), "80g");
}

TEST_F(FamiliesGalaxyToKingCut, SilverBulletSpeedSteps)
{
    CDV_VrimCutter_SilverBullet family;
    EXPECT_EQ(family.SpeedToDevice(1), 2);
    EXPECT_EQ(family.SpeedToDevice(9), 10);
    EXPECT_EQ(family.SpeedToDevice(10), 15);
    EXPECT_EQ(family.SpeedToDevice(167), 800);
    EXPECT_EQ(family.SpeedFromDevice(15), 10);
    EXPECT_EQ(family.SpeedFromDevice(800), 167);
    EXPECT_EQ(family.SpeedFromDevice(2), 1);
    for (int64_t v = 1; v <= 167; ++v)
        EXPECT_EQ(family.SpeedFromDevice(family.SpeedToDevice(v)), v) << v;
    CDV_String text;
    family.FormatSpeed(10, text);
    EXPECT_EQ(Text(text), "15mm/s");
}

TEST_F(FamiliesGalaxyToKingCut, GraphtecSpeedLimitByModel)
{
    CDV_VrimCutter_Graphtec family;
    for (int64_t index = -1; index <= 11; ++index) {
        family.SetSubModelIndex(index);
        const int64_t max = index == 9 ? 110 : index == 5 ? 50 : 10;
        EXPECT_EQ(SpeedRange(family), std::make_pair(int64_t{1}, max)) << index;
    }
    // The record past the models is the last one built.
    ASSERT_EQ(family.GetRecordCount(), 11u);
    family.SetSubModelIndex(10);
    EXPECT_EQ(family.GetCurrentSettings(), family.GetRecord(10));
}

TEST_F(FamiliesGalaxyToKingCut, HpListsTheSecondRecordBuiltFirst)
{
    CDV_VrimCutter_Hp family;
    ASSERT_EQ(family.GetRecordCount(), 3u);
    family.SetSubModelIndex(0);
    EXPECT_EQ(Text(family.GetCurrentSettings()->GetModelName()), "Latex 54 Basic");
    EXPECT_EQ(family.GetCurrentSettings(), family.GetRecord(1));
    EXPECT_EQ(family.GetSettingsAt(0), family.GetRecord(1));
}

// ---------------------------------------------------------------- origin flips

TEST_F(FamiliesGalaxyToKingCut, GerberFlipsAcrossBothAxes)
{
    CDV_VrimCutter_Gerber family;
    family.GetCurrentSettings()->m_nUnitsPerInchX = 1016;
    family.GetCurrentSettings()->m_nUnitsPerInchY = 1016;
    SetCutMatTransform(0, 6.0, 6.0);
    EXPECT_EQ(Flip(family, 1016, 2032), std::make_pair(4064.0, 5080.0));
    SetCutMatTransform(0, 6.0, 12.0);
    EXPECT_EQ(Flip(family, 1016, 2032), std::make_pair(10160.0, 5080.0));
    SetCutMatTransform(90, 6.0, 12.0);
    EXPECT_EQ(Flip(family, 1016, 2032), std::make_pair(1016.0, 4064.0));
}

TEST_F(FamiliesGalaxyToKingCut, GraphtecJanomeAndIDrellFlips)
{
    CDV_VrimCutter_Graphtec graphtec;
    CDV_VrimCutter_Janome janome;
    CDV_VrimCutter_VzkIDrell idrell;
    for (CDV_VrimCutter* family : std::vector<CDV_VrimCutter*>{&graphtec, &janome, &idrell}) {
        family->GetCurrentSettings()->m_nUnitsPerInchX = 100;
        family->GetCurrentSettings()->m_nUnitsPerInchY = 200;
    }
    janome.SetSubModelIndex(1);
    janome.GetCurrentSettings()->m_nUnitsPerInchX = 100;
    janome.GetCurrentSettings()->m_nUnitsPerInchY = 200;
    janome.SetSubModelIndex(0);

    // W 10, H 20: W·uix 1000, W·uiy 2000, H·uix 2000, H·uiy 4000.
    SetCutMatTransform(0, 10.0, 20.0);
    EXPECT_EQ(Flip(graphtec, 30, 70), std::make_pair(70.0, 970.0));
    EXPECT_EQ(janome.GetOriginCorner(), 2);
    EXPECT_EQ(Flip(janome, 30, 70), std::make_pair(970.0, 3930.0));
    EXPECT_EQ(Flip(idrell, 30, 70), std::make_pair(30.0, 3930.0));
    janome.SetSubModelIndex(1);
    EXPECT_EQ(janome.GetOriginCorner(), 0);
    EXPECT_EQ(Flip(janome, 30, 70), std::make_pair(30.0, 3930.0));

    SetCutMatTransform(90, 10.0, 20.0);
    EXPECT_EQ(Flip(graphtec, 30, 70), std::make_pair(1970.0, 1930.0));
    EXPECT_EQ(Flip(janome, 30, 70), std::make_pair(70.0, 30.0));
    EXPECT_EQ(Flip(idrell, 30, 70), std::make_pair(70.0, 30.0));
    janome.SetSubModelIndex(0);
    EXPECT_EQ(Flip(janome, 30, 70), std::make_pair(930.0, 30.0));
}

// ---------------------------------------------------------------- Panther

TEST_F(FamiliesGalaxyToKingCut, PantherIsTheVzkFamilyAtKarvexII)
{
    vrimtest::TempDir folder;
    SetCutterPrefsFolder(CDV_Path(folder.Str()));
    CDV_VrimCutter_VinylExpressPanther family;
    CDV_VrimCutterSettings* panther = family.GetCurrentSettings();
    ASSERT_NE(panther, nullptr);
    EXPECT_EQ(Text(panther->GetModelName()), "Panther");
    EXPECT_EQ(family.GetDeviceModelIndex(), 11);
    for (const char* name : {"Panther", "KM24", "panther", "Karvex II"}) {
        family.SetSubModelIndex(3);
        EXPECT_TRUE(family.SelectSubModelByName(name)) << name;
        EXPECT_EQ(family.GetDeviceModelIndex(), 11) << name;
    }
    EXPECT_EQ(DropList(family), Names{"Panther"});

    family.SetSubModelIndex(0);
    EXPECT_EQ(family.GetDeviceModelIndex(), 0);
    EXPECT_EQ(SpeedRange(family), std::make_pair(int64_t{1}, int64_t{13}));
    EXPECT_EQ(ForceRange(family), std::make_pair(int64_t{1}, int64_t{50}));
    EXPECT_EQ(family.GetCurrentSettings(), panther);

    family.SetSubModelIndex(11);
    ASSERT_TRUE(family.SavePrefs());
    const std::string text = vrimtest::ReadBytes(folder.File("VinylExpress Panther.dat"));
    EXPECT_NE(text.find("<cutter_prefs c=\"vinylexpresspanther\" m=\"\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<model n=\"Panther\" >"), std::string::npos);
    for (const std::string& vzk : kVzkModels)
        EXPECT_EQ(text.find("\"" + vzk + "\""), std::string::npos) << vzk;
}

}  // namespace

}  // namespace families_galaxy_to_king_cut_test
