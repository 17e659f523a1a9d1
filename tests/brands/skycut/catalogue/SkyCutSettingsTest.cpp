// The settings classes of the SkyCut line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "CutterTestSupport.h"
#include "brands/skycut/internal/CDV_VrimCutter_SkyCut.h"
#include "cutters/models/CDV_VrimCutterSettings_SkyCut.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "foundation/CDV_XmlWriter.h"

namespace sky_cut_settings_test {

namespace {

using cuttertest::ParsedXml;
using cuttertest::RecordingRegistries;
using cuttertest::SelectingDropList;

// Mark set names the fixture registers with recording objects. Such an object keeps the class name
// it was made for and counts its SetDefaults calls, which lets the tests see which set a record
// chose and how often it was initialised.
const std::vector<std::string> kMarkClasses = {"CDV_VrimRegMarksSkyCut", "CDV_VrimRegMarksSkyCutCircle",
                                               "CDV_VrimRegMarksSkyCutA3", "CDV_VrimRegMarksSkyCutA3Circle",
                                               "CDV_VrimRegMarks_Graphtec"};

// Reads a model element given as text into the record.
void ReadModel(CDV_VrimCutterSettings& settings, const std::string& modelText)
{
    // The element is wrapped in a root so that it can be looked up by name with First. A failed
    // ASSERT leaves only this helper: the calling test carries on with the record as it then is.
    ParsedXml xml("<xml>" + modelText + "</xml>");
    ASSERT_TRUE(xml.Ok());
    ASSERT_TRUE(settings.ReadModelElement(xml.First("model")));
}

// Writes the record's model element as text that ReadModel accepts, so the two together make a
// round trip.
std::string ModelElement(CDV_VrimCutterSettings& settings)
{
    return cuttertest::WriteToString([&](CDV_XmlWriter& writer) { EXPECT_TRUE(settings.WriteModelElement(writer)); });
}

// A record of the family by its model name.
CDV_VrimCutterSettings_SkyCut* Record(CDV_VrimCutter& family, const char* model)
{
    // Answers null both for an unknown name and for a record of another class, so a caller that
    // loops over names has to check it.
    return dynamic_cast<CDV_VrimCutterSettings_SkyCut*>(family.FindSettingsByModelName(model));
}

struct SiserPreset
{
    const char* name;
    // prssc is compared with the preset's second pressure.
    int64_t speed, pressure, prssc;
};

// The order matters: entry i is compared with built-in preset i. The count is taken from the
// array, so a row added here also moves the place where the Pen preset is expected.
const SiserPreset kSiserPresets[] = {
    {"Cardstock (65lb/176gsm)", 10, 40, 30},
    {"Cardstock (80lb/216gsm)", 10, 43, 30},
    {"Cardstock (100lb/270gsm)", 8, 45, 30},
    {"Cardstock (110lb/300gsm)", 8, 60, 30},
    {"Cardstock (130lb/350gsm)", 8, 70, 30},
    {"Copy Paper", 10, 40, 30},
    {"Heat-Transfer Vinyl", 10, 15, 15},
    {"Heat-Transfer Vinyl (Aurora)", 4, 25, 15},
    {"Heat-Transfer Vinyl (Brick 600)", 4, 25, 15},
    {"Heat-Transfer Vinyl (ColorPrint Extra PU)", 8, 20, 15},
    {"Heat-Transfer Vinyl (Diamond Dust)", 4, 25, 15},
    {"Heat-Transfer Vinyl (DigiBrick)", 4, 45, 15},
    {"Heat-Transfer Vinyl (Easy Glow)", 8, 20, 15},
    {"Heat-Transfer Vinyl (Easy Puff)", 4, 25, 15},
    {"Heat-Transfer Vinyl (Easy Puff Metallic)", 4, 25, 15},
    {"Heat-Transfer Vinyl (EasyPatterns Plus Glow)", 8, 25, 15},
    {"Heat-Transfer Vinyl (EasyReflective)", 8, 20, 15},
    {"Heat-Transfer Vinyl (EasySubli)", 8, 20, 15},
    {"Heat-Transfer Vinyl (Hi-5 Print Matte)", 8, 20, 15},
    {"Heat-Transfer Vinyl (S-Print)", 8, 20, 15},
    {"Heat-Transfer Vinyl (SparklePrint)", 4, 25, 15},
    {"Heat-Transfer Vinyl (StripFlock Pro)", 8, 20, 15},
    {"Heat-Transfer Vinyl (Sublithin Soft)", 4, 25, 15},
    {"Heat-Transfer Vinyl (Twinkle)", 4, 25, 15},
    {"Pressure-Sensitive Vinyl", 10, 15, 15},
    {"Pressure-Sensitive Vinyl (Blackboard)", 8, 20, 15},
    {"Pressure-Sensitive Vinyl (Glitter)", 8, 20, 15},
    {"Stencil Material", 6, 110, 15},
    {"Sticker Paper", 10, 15, 10},
    {"Vellum", 10, 75, 15},
};

// A family that holds one Siser record, as the Siser family does.
class SiserHolder : public CDV_VrimCutter
{
public:
    // The base class is complete before m_Record is built, so the record can be given this as its
    // family. AddSettings gets the address of a member, so the record lives exactly as long as the
    // holder.
    SiserHolder() : m_Record(this, "Romeo") { AddSettings(&m_Record); }
    int GetOriginCorner() override { return 3; }
    CDV_VrimDevice* CreateDevice() override { return nullptr; }
    // There is just one record, so it is the current one whatever model index is set.
    CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_Record; }

    CDV_VrimCutterSettings_SkyCutSiser m_Record;
};

// A family that holds one ARTisan record.
class ArtisanHolder : public CDV_VrimCutter
{
public:
    ArtisanHolder() : m_Record(this, "ARTisan") { AddSettings(&m_Record); }
    int GetOriginCorner() override { return 3; }
    CDV_VrimDevice* CreateDevice() override { return nullptr; }
    CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_Record; }

    CDV_VrimCutterSettings_SkyCutArtisan m_Record;
};

class SkyCutSettings : public ::testing::Test
{
protected:
    // Registers the mark sets but no device classes, as these tests work on settings records
    // alone.
    RecordingRegistries m_registries{kMarkClasses, {}};
};

// Of all the values checked, only the tool count varies between the ten models; the rest must be
// the same in each record straight after the family is constructed.
TEST_F(SkyCutSettings, BrandValuesAfterRegistration)
{
    CDV_VrimCutter_SkyCut family;
    const struct
    {
        const char* model;
        int64_t tools;
    } models[] = {{"A3", 1}, {"A3 Max 5", 2}, {"C", 1}, {"CX", 1}, {"D", 2},
                  {"EV", 2}, {"F", 2},        {"JD", 2}, {"V", 1}, {"VH", 1}};
    for (const auto& model : models) {
        SCOPED_TRACE(model.model);
        CDV_VrimCutterSettings_SkyCut* s = Record(family, model.model);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_nToolCount, model.tools);
        EXPECT_EQ(s->m_nDialogFeatures, 0x24808007u);
        EXPECT_EQ(s->m_nCapabilities, 0x162fbd7fu);
        EXPECT_EQ(s->m_nCapabilitiesEx, 0x220u);
        EXPECT_EQ(s->m_nModelFlags, 0x10008u);
        EXPECT_TRUE(s->m_bScanAnyLayout);
        EXPECT_TRUE(s->m_bAllowNegativeCoords);
        EXPECT_TRUE(s->m_bCustomScorePressure);
        EXPECT_TRUE(s->m_bPresetMoveSpeed);
        EXPECT_FALSE(s->m_bAdvanceRewind);
        EXPECT_EQ(s->m_nDefaultCutSpeed, 4);
        EXPECT_EQ(s->m_nDefaultCutForce, 80);
        EXPECT_EQ(s->m_nDefaultPenSpeed, 4);
        EXPECT_EQ(s->m_nDefaultPenForce, 80);
        EXPECT_EQ(s->m_nDefaultScorePressure, 30);
        EXPECT_EQ(s->m_nConnectionKinds, 0x63u);
        EXPECT_EQ(s->m_nLastConnection, kVrimLastUsb);
        EXPECT_EQ(s->m_nUnitsPerInchX, 1016);
        EXPECT_EQ(s->m_nBladeCompWidth, 28);
        EXPECT_EQ(s->m_nBladeCompMinAngle, 33);
        EXPECT_EQ(s->m_SerialLine.m_nBaudRate, 115200);
        EXPECT_EQ(s->m_SerialLine.m_nFlowControl, 4);
        EXPECT_EQ(s->m_SerialLine.m_nTcpPort, 8080);
        EXPECT_EQ(s->m_Ports[kVrimPortSlotTcp].m_nType, kVrimPortTcp);
        EXPECT_EQ(s->GetRegMarkMode(), 2);
        EXPECT_EQ(s->GetCopyStepMode(), 4);
        auto* plain = cuttertest::AsRecording(s->GetPlainMarks());
        auto* circle = cuttertest::AsRecording(s->GetCircleMarks());
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(circle, nullptr);
        // The A3 models also hold the plain SkyCut pair here. Their A3 sets come on top of it and
        // are what GetRegMarks answers, as FourCircleLayoutPicksTheCircleSet shows.
        EXPECT_EQ(plain->m_strClass, "CDV_VrimRegMarksSkyCut");
        EXPECT_EQ(circle->m_strClass, "CDV_VrimRegMarksSkyCutCircle");
        // Exactly one call: zero would leave a set without defaults, and two would mean it was
        // initialised twice.
        EXPECT_EQ(plain->m_nDefaultsCalls, 1);
        EXPECT_EQ(circle->m_nDefaultsCalls, 1);
        SelectingDropList heads;
        s->FillToolHeadDropList(&heads);
        // Both heads are listed even for the models with a tool count of 1, so the list does not
        // follow m_nToolCount.
        EXPECT_EQ(heads.GetItems(), (std::vector<std::string>{"1 (L)", "2 (R)"}));
    }
}

// SetDefaults takes a mask of groups. The fields are first given values that are not their
// defaults, then two masks show which fields follow a group and which are reset regardless.
TEST_F(SkyCutSettings, DefaultsOfTheCameraOffsets)
{
    CDV_VrimCutter_SkyCut family;
    CDV_VrimCutterSettings_SkyCut* s = Record(family, "V");
    s->m_nLaserOffsetX = 12;
    s->m_nLaserOffsetY = 13;
    s->m_ZeroOffset.m_nCalX = s->m_ZeroOffset.m_nCalY = s->m_ZeroOffset.m_nCalXA = s->m_ZeroOffset.m_nCalYA = 1;
    s->m_bCylinderMode = s->m_ZeroOffset.m_bEnableMotor = true;
    s->m_nCommandLanguage = 2;
    s->SetDefaults(0x2000);  // a group the brand does not write
    EXPECT_EQ(s->m_nCommandLanguage, 2);
    // Cylinder mode and the motor flag return to false although 0x2000 is no group of the brand,
    // while the calibration keeps its 1 until the 0x10 group is asked for.
    EXPECT_FALSE(s->m_bCylinderMode);
    EXPECT_FALSE(s->m_ZeroOffset.m_bEnableMotor);
    EXPECT_EQ(s->m_ZeroOffset.m_nCalX, 1);
    s->SetDefaults(0x10);
    EXPECT_EQ(s->m_nLaserOffsetX, 0);
    EXPECT_EQ(s->m_nLaserOffsetY, 0);
    EXPECT_EQ(s->m_ZeroOffset.m_nCalX, -1638);
    EXPECT_EQ(s->m_ZeroOffset.m_nCalY, 225);
    EXPECT_EQ(s->m_ZeroOffset.m_nCalXA, -1638);
    EXPECT_EQ(s->m_ZeroOffset.m_nCalYA, 225);
    // The work offsets were not touched above; after the 0x10 group they hold the same pair as the
    // calibration, -1638 and 225.
    EXPECT_EQ(s->m_ZeroOffset.m_nWorkX, -1638);
    EXPECT_EQ(s->m_ZeroOffset.m_nWorkY, 225);
}

TEST_F(SkyCutSettings, ReadingTheModelElementClearsTheLaserOffset)
{
    CDV_VrimCutter_SkyCut family;
    CDV_VrimCutterSettings_SkyCut* s = Record(family, "C");
    // The values are all unlike the defaults, and the four calibration numbers differ from one
    // another, so an attribute read into the wrong field is caught.
    ReadModel(*s, "<model n=\"C\" ><settings lx=\"100\" ly=\"-40\" cbw=\"31\" cylinder_mode=\"true\" "
                  "enable_motor=\"true\" zo_cal=\"true\" zo_calx=\"-1500\" zo_caly=\"200\" zo_calxa=\"7\" "
                  "zo_calya=\"8\"></settings></model>");
    // lx and ly are present in the text as 100 and -40 but the record ends with 0 for both. The
    // blade width below, 31 instead of the default 28, shows that the other attributes of the same
    // element were taken.
    EXPECT_EQ(s->m_nLaserOffsetX, 0);
    EXPECT_EQ(s->m_nLaserOffsetY, 0);
    EXPECT_EQ(s->m_nBladeCompWidth, 31);
    EXPECT_TRUE(s->m_bCylinderMode);
    EXPECT_TRUE(s->m_ZeroOffset.m_bEnableMotor);
    EXPECT_TRUE(s->m_ZeroOffset.m_bCalibrated);
    EXPECT_EQ(s->m_ZeroOffset.m_nCalX, -1500);
    EXPECT_EQ(s->m_ZeroOffset.m_nCalY, 200);
    EXPECT_EQ(s->m_ZeroOffset.m_nCalXA, 7);
    EXPECT_EQ(s->m_ZeroOffset.m_nCalYA, 8);

    // The attributes are written after the base ones, in this order, and read back.
    const std::string text = ModelElement(*s);
    // The match starts at the last base attribute and runs to the closing bracket, so it fixes the
    // order and also that nothing follows zo_calya.
    EXPECT_NE(text.find(" cut_mv=\"false\" cylinder_mode=\"true\" enable_motor=\"true\" zo_cal=\"true\" "
                        "zo_calx=\"-1500\" zo_caly=\"200\" zo_calxa=\"7\" zo_calya=\"8\">\n"),
              std::string::npos)
        << text;
    // A second family starts from defaults, so -1500 and the calibrated flag can come only from
    // the written text.
    CDV_VrimCutter_SkyCut other;
    CDV_VrimCutterSettings_SkyCut* copy = Record(other, "C");
    ReadModel(*copy, text);
    EXPECT_EQ(copy->m_ZeroOffset.m_nCalX, -1500);
    EXPECT_TRUE(copy->m_ZeroOffset.m_bCalibrated);
}

// The set is chosen from m_nRegMarkType on each call and not stored: 15 gives the circle set, and
// going back to 3 gives the plain one again.
TEST_F(SkyCutSettings, FourCircleLayoutPicksTheCircleSet)
{
    CDV_VrimCutter_SkyCut family;
    CDV_VrimCutterSettings_SkyCut* c = Record(family, "C");
    EXPECT_EQ(c->GetRegMarks(), c->GetPlainMarks());
    c->m_nRegMarkType = 15;
    EXPECT_EQ(c->GetRegMarks(), c->GetCircleMarks());
    c->m_nRegMarkType = 3;
    EXPECT_EQ(c->GetRegMarks(), c->GetPlainMarks());

    // The cast succeeds for A3 Max 5, so that record is an A3 record too and shares its choice
    // between the two A3 sets.
    auto* a3 = dynamic_cast<CDV_VrimCutterSettings_SkyCutA3*>(Record(family, "A3 Max 5"));
    ASSERT_NE(a3, nullptr);
    EXPECT_EQ(cuttertest::AsRecording(a3->GetRegMarks())->m_strClass, "CDV_VrimRegMarksSkyCutA3");
    a3->m_nRegMarkType = 15;
    EXPECT_EQ(cuttertest::AsRecording(a3->GetRegMarks())->m_strClass, "CDV_VrimRegMarksSkyCutA3Circle");
    EXPECT_EQ(cuttertest::AsRecording(a3->GetA3Marks())->m_nDefaultsCalls, 1);
    EXPECT_EQ(cuttertest::AsRecording(a3->GetA3CircleMarks())->m_nDefaultsCalls, 1);

    // The family's own answer follows its current record's layout.
    family.SetSubModelIndex(2);
    // Index 2 is model C, the record c points to. Its type was left at 3 above, so it is set to 15
    // again before the family is asked.
    c->m_nRegMarkType = 15;
    EXPECT_EQ(family.GetRegMarks(), c->GetCircleMarks());
}

TEST_F(SkyCutSettings, ArtisanHasNoMarks)
{
    ArtisanHolder holder;
    EXPECT_EQ(holder.m_Record.GetRegMarks(), nullptr);
    EXPECT_EQ(holder.m_Record.GetRegMarkMode(), 0);
    // The brand's capabilities with one bit taken out: 0x162fbd7f without 0x2000 is 0x162f9d7f. A
    // record with this bit still set while GetRegMarks answers null would fail here.
    EXPECT_EQ(holder.m_Record.m_nCapabilities, 0x162fbd7fu & ~0x2000u);
}

// A record keeps separate preset managers for its second tool, and the getters without a tool
// index follow the current tool.
TEST_F(SkyCutSettings, SecondToolUsesTheMirrors)
{
    CDV_VrimCutter_SkyCut family;
    CDV_VrimCutterSettings_SkyCut* d = Record(family, "D");
    CDV_VrimCutMaterialPresetManager* first = d->GetMaterialPresetManager();
    ASSERT_TRUE(d->SetCurrentTool(1));
    EXPECT_EQ(d->GetMaterialPresetManager(), d->GetMaterialPresetManagerForTool(1));
    EXPECT_NE(d->GetMaterialPresetManager(), first);
    EXPECT_EQ(d->GetBladePresetManager(), d->GetBladePresetManagerForTool(1));
    // D has two tools, so 0 and 1 are valid and 2 is the first index refused.
    EXPECT_FALSE(d->SetCurrentTool(2));
    ASSERT_TRUE(d->SetCurrentTool(0));
    EXPECT_EQ(d->GetMaterialPresetManager(), first);
    // A one-tool model keeps the mirrors but refuses the second tool.
    CDV_VrimCutterSettings_SkyCut* c = Record(family, "C");
    EXPECT_FALSE(c->SetCurrentTool(1));
    // The second manager exists as an object of its own even though C has one tool and refuses to
    // select the second.
    EXPECT_NE(c->GetMaterialPresetManagerForTool(1), c->GetMaterialPresetManagerForTool(0));
}

TEST_F(SkyCutSettings, AdvanceRewindOnlyOnSiser)
{
    // The name x matches neither record and reading succeeds all the same, so one text serves for
    // both.
    const std::string element = "<model n=\"x\" ><settings aftercut=\"advance_rewind\"></settings></model>";
    SiserHolder siser;
    ReadModel(siser.m_Record, element);
    EXPECT_EQ(siser.m_Record.m_nAfterCut, 3);
    EXPECT_TRUE(siser.m_Record.m_bAdvanceRewind);
    // The two masks overlap in 0x20, so the result is 0xA20: the Siser record adds just the 0x800
    // bit to the brand's 0x220.
    EXPECT_EQ(siser.m_Record.m_nCapabilitiesEx, 0x220u | 0x820u);
    CDV_VrimCutter_SkyCut family;
    CDV_VrimCutterSettings_SkyCut* d = Record(family, "D");
    ReadModel(*d, element);
    // The same text gives 2 here and not 3, because this record does not have m_bAdvanceRewind
    // set.
    EXPECT_EQ(d->m_nAfterCut, 2);
}

// Fills the built-in presets of a two-tool model and checks the two lists that result, the presets
// chosen as defaults, and the custom cut preset, which takes its numbers from the model.
TEST_F(SkyCutSettings, BrandPresets)
{
    CDV_VrimCutter_SkyCut family;
    CDV_VrimCutterSettings_SkyCut* s = Record(family, "F");
    s->FillAllDefaultBladePresets();
    s->FillAllDefaultMaterialPresets();
    CDV_VrimCutMaterialPresetManager* manager = s->GetMaterialPresetManager();
    // The built-in view depends on the selected list kind, so the kind is set before anything is
    // counted or fetched by index.
    manager->SetListKind(0);
    ASSERT_EQ(manager->GetBuiltInViewCount(), 2);
    const CDV_VrimCutMaterialPreset* paper = manager->GetBuiltInPreset(0);
    EXPECT_STREQ(paper->GetName(), "Copy Paper");
    EXPECT_EQ(paper->m_nSpeed, 10);
    // The brand's Copy Paper has a pressure of 50; the Siser preset of the same name has 40, so
    // the two lists are not interchangeable.
    EXPECT_EQ(paper->m_nPressure, 50);
    EXPECT_EQ(paper->m_nSecondPressure, 30);
    EXPECT_TRUE(paper->Has(kVrimPresetSecondPressure));
    EXPECT_EQ(paper->m_nMoveSpeed, 10);
    const CDV_VrimCutMaterialPreset* pen = manager->GetBuiltInPreset(1);
    EXPECT_STREQ(pen->GetName(), "Pen");
    EXPECT_EQ(pen->m_nType, 1);
    EXPECT_EQ(pen->m_nSpeed, 10);
    EXPECT_EQ(pen->m_nPressure, 50);
    EXPECT_STREQ(pen->m_strHolder.GetBuffer(), "< Custom Draw Preset >");
    // Compares pointers: the default is the listed preset itself and not a copy with equal values.
    EXPECT_EQ(manager->GetDefaultCutPreset(), paper);
    EXPECT_EQ(manager->GetDefaultDrawPreset(), pen);
    // The second tool's manager is not filled.
    s->GetMaterialPresetManagerForTool(1)->SetListKind(0);
    EXPECT_EQ(s->GetMaterialPresetManagerForTool(1)->GetBuiltInViewCount(), 0);
    // The custom cut preset: the model's cut defaults with their move speed and the score pressure.
    EXPECT_EQ(manager->GetCutCustomPreset()->m_nSpeed, 4);
    EXPECT_EQ(manager->GetCutCustomPreset()->m_nPressure, 80);
    EXPECT_EQ(manager->GetCutCustomPreset()->m_nMoveSpeed, 4);
    EXPECT_EQ(manager->GetCutCustomPreset()->m_nSecondPressure, 30);
}

TEST_F(SkyCutSettings, SiserPresetList)
{
    SiserHolder siser;
    siser.m_Record.FillAllDefaultBladePresets();
    siser.m_Record.FillAllDefaultMaterialPresets();
    CDV_VrimCutMaterialPresetManager* manager = siser.m_Record.GetMaterialPresetManager();
    manager->SetListKind(0);
    const int count = static_cast<int>(std::size(kSiserPresets));
    // The table's 30 cut presets plus the Pen preset, so 31 are expected and Pen sits last at
    // index 30.
    ASSERT_EQ(manager->GetBuiltInViewCount(), count + 1);
    for (int i = 0; i < count; ++i) {
        const CDV_VrimCutMaterialPreset* preset = manager->GetBuiltInPreset(i);
        SCOPED_TRACE(kSiserPresets[i].name);
        EXPECT_STREQ(preset->GetName(), kSiserPresets[i].name);
        EXPECT_EQ(preset->m_nType, 0);
        EXPECT_EQ(preset->m_nSpeed, kSiserPresets[i].speed);
        EXPECT_EQ(preset->m_nPressure, kSiserPresets[i].pressure);
        EXPECT_EQ(preset->m_nSecondPressure, kSiserPresets[i].prssc);
        EXPECT_TRUE(preset->Has(kVrimPresetSecondPressure));
        // The move speed is 10 for each preset, even where the cut speed is lower, as with Aurora
        // at 4, so it is not derived from the cut speed.
        EXPECT_EQ(preset->m_nMoveSpeed, 10);
        EXPECT_TRUE(preset->Has(kVrimPresetMoveSpeed));
    }
    const CDV_VrimCutMaterialPreset* pen = manager->GetBuiltInPreset(count);
    EXPECT_STREQ(pen->GetName(), "Pen");
    EXPECT_EQ(pen->m_nType, 1);
    EXPECT_EQ(pen->m_nSpeed, 10);
    EXPECT_EQ(pen->m_nPressure, 50);
    // The default is found at index 5, behind the five cardstock entries, so it is not simply the
    // first preset in the list.
    EXPECT_STREQ(manager->GetDefaultCutPreset()->GetName(), "Copy Paper");
    EXPECT_EQ(manager->GetDefaultDrawPreset(), pen);
}

}  // namespace

}  // namespace sky_cut_settings_test
