// The behaviour of single brand records beyond their rows: the Graphtec command-language and
// step-size lists and its step-size key, the mark set choices of MyCut and Janome, the built-in
// preset lists, the values written on every SetDefaults call, the Craftwell keys and the line
// values the paper-preset records write.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BrandSettingsSupport.h"
#include "CutterTestSupport.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Bridge.h"
#include "cutters/models/CDV_VrimCutterSettings_Craftwell.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_FlyCut.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Graphtec.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Ioline.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Janome.h"
#include "cutters/models/CDV_VrimCutterSettings_MyCut.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace brand_settings_test {

namespace {

using namespace brandtest;

using S = CDV_VrimCutterSettings;

// Each test starts with a refilled registry and an empty Made(), so Made()[0] is the first set
// asked for by the records of that test alone.
class BrandSettings : public ::testing::Test
{
protected:
  void SetUp() override { RegisterRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

// The built-in material presets of a record after its presets are made, in order.
struct PresetValues
{
  std::string name;
  int64_t speed, pressure;
  int32_t type;
};

// Makes the presets first and then reads them through the view. List kind 0 is expected to hide
// none of them, which the comparison of the two counts checks, so a position in the result is also
// the position GetBuiltInPreset takes. Names are copied into strings, so the result does not
// depend on the record's lifetime.
std::vector<PresetValues> BuiltInPresets(S& s)
{
  s.FillAllDefaultMaterialPresets();
  s.m_MaterialPresetsOwn.SetListKind(0);
  std::vector<PresetValues> out;
  EXPECT_EQ(s.m_MaterialPresetsOwn.GetBuiltInViewCount(), s.m_MaterialPresetsOwn.GetBuiltInCount());
  for (int i = 0; i < s.m_MaterialPresetsOwn.GetBuiltInViewCount(); ++i)
  {
    CDV_VrimCutMaterialPreset* p = s.m_MaterialPresetsOwn.GetBuiltInPreset(i);
    out.push_back({p->GetName(), p->m_nSpeed, p->m_nPressure, p->m_nType});
  }
  return out;
}

void ExpectPresets(const std::vector<PresetValues>& got, const std::vector<PresetValues>& want)
{
  // Guards the indexing below against a shorter list. It returns from this helper only, and the
  // calling test carries on with its next statement.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i)
  {
    EXPECT_EQ(got[i].name, want[i].name) << i;
    EXPECT_EQ(got[i].speed, want[i].speed) << want[i].name;
    EXPECT_EQ(got[i].pressure, want[i].pressure) << want[i].name;
    EXPECT_EQ(got[i].type, want[i].type) << want[i].name;
  }
}

// ---------------------------------------------------------------- Graphtec

TEST_F(BrandSettings, GraphtecRecordSpeaksGpglAt254AndClearsTheBladeListFlags)
{
  auto s = Registered<CDV_VrimCutterSettings_Graphtec>("CE-6000");
  EXPECT_EQ(s->m_nUnitsPerInchDefault, 254);
  EXPECT_EQ(s->m_nCommandLanguage, 3);
  // These four kinds together make 0x63, the value in this model's table row.
  EXPECT_EQ(s->m_nConnectionKinds, kVrimConnUsb | kVrimConnSerial | kVrimConnTcp | kVrimConnPrinter);
  EXPECT_FALSE(s->m_bShowBladeValues);
  EXPECT_FALSE(s->m_bListUserBladePresets);
  EXPECT_TRUE(s->m_bNoFc18);
  EXPECT_TRUE(s->m_bCustomScorePressure);
  EXPECT_EQ(s->m_nDefaultCutSpeed, 10);
  EXPECT_EQ(s->m_nDefaultPenForce, 10);
  EXPECT_EQ(s->m_nDefaultBladeOffset, 0);
  EXPECT_EQ(s->m_nDefaultOvercut, 0);
  // Only the TCP port of the line is the model's.
  EXPECT_EQ(s->m_SerialLine.m_nBaudRate, 9600);
  EXPECT_EQ(s->m_SerialLine.m_nFormat, kVrimLineDefaultFormat);
  // 19200 differs from the 9600 found above, so a line reset that also wrote the baud rate would
  // show.
  s->m_SerialLine.m_nBaudRate = 19200;
  s->SetDefaults(kVrimDefaultsLine);
  EXPECT_EQ(s->m_SerialLine.m_nBaudRate, 19200);
  EXPECT_EQ(s->m_SerialLine.m_nTcpPort, 9100);
  // The command language is written under its own bit only.
  s->m_nCommandLanguage = 1;
  // Sets all twenty low bits except the language bit, so the 1 must survive every other group. The
  // next call passes that bit alone and brings back 3.
  s->SetDefaults(0xfffff & ~static_cast<uint64_t>(kVrimDefaultsCommandLanguage));
  EXPECT_EQ(s->m_nCommandLanguage, 1);
  s->SetDefaults(kVrimDefaultsCommandLanguage);
  EXPECT_EQ(s->m_nCommandLanguage, 3);
}

TEST_F(BrandSettings, GraphtecCommandLanguageList)
{
  auto s = Registered<CDV_VrimCutterSettings_Graphtec>("CE-6000");
  SelectableList list;
  // A leftover entry, which shows that filling the list empties it first; otherwise "old" would
  // still stand before "GPGL".
  list.AddString("old");
  s->FillCommandLanguageList(&list);
  ASSERT_EQ(list.GetItems(), (std::vector<std::string>{"GPGL", "HPGL"}));
  s->ShowCommandLanguage(&list);
  EXPECT_EQ(list.m_nSelected, 0);

  list.m_nSelected = 1;  // the user chooses "HPGL"
  s->ReadCommandLanguage(&list);
  EXPECT_EQ(s->m_nCommandLanguage, 1);
  // Clears the selection so that the 1 expected next can only come from ShowCommandLanguage.
  list.m_nSelected = -1;
  s->ShowCommandLanguage(&list);
  EXPECT_EQ(list.m_nSelected, 1);

  // Entry 5 lies past the two-entry list, so reading it must leave the language at 1.
  list.m_nSelected = 5;
  s->ReadCommandLanguage(&list);
  EXPECT_EQ(s->m_nCommandLanguage, 1);
  list.m_nSelected = 0;
  s->ReadCommandLanguage(&list);
  EXPECT_EQ(s->m_nCommandLanguage, 3);
  // Language 2 belongs to neither entry. Showing it falls back to entry 0, the same one that
  // language 3 selects.
  s->m_nCommandLanguage = 2;
  s->ShowCommandLanguage(&list);
  EXPECT_EQ(list.m_nSelected, 0);
}

TEST_F(BrandSettings, GraphtecStepSizeList)
{
  auto s = Registered<CDV_VrimCutterSettings_Graphtec>("CE-6000");
  SelectableList list;
  s->FillStepSizeList(&list);
  ASSERT_EQ(list.GetItems(),
            (std::vector<std::string>{"254 (0.10 mm)", "508 (0.05 mm)", "1016 (0.025 mm)", "2032 (0.010 mm)"}));
  // Pairs of units per inch and the entry expected for them. The labels give the step in
  // millimetres, for example 25.4 / 254 = 0.10. The last pair is a value outside the list, 800,
  // which falls back to entry 0.
  const std::pair<int64_t, int64_t> shown[] = {{254, 0}, {508, 1}, {1016, 2}, {2032, 3}, {800, 0}};
  for (const auto& [uid, entry] : shown)
  {
    // Only the default field is changed here, so the shown entry follows from it and not from the
    // X and Y values. Reading an entry, as done after the loop, writes all three.
    s->m_nUnitsPerInchDefault = uid;
    list.m_nSelected = -1;
    s->ShowStepSize(&list);
    EXPECT_EQ(list.m_nSelected, entry) << uid;
  }
  list.m_nSelected = 3;
  s->ReadStepSize(&list);
  EXPECT_EQ(s->m_nUnitsPerInchDefault, 2032);
  EXPECT_EQ(s->m_nUnitsPerInchX, 2032);
  EXPECT_EQ(s->m_nUnitsPerInchY, 2032);
  list.m_nSelected = 1;
  s->ReadStepSize(&list);
  EXPECT_EQ(s->m_nUnitsPerInchY, 508);
  // The valid entries are 0 to 3, so 4 is the first one out of range and the 508 read just before
  // must stay.
  list.m_nSelected = 4;
  s->ReadStepSize(&list);
  EXPECT_EQ(s->m_nUnitsPerInchDefault, 508);
}

TEST_F(BrandSettings, GraphtecStepSizeKey)
{
  cuttertest::ScopedPrefs prefs("com.vrim.test.brandsettings");
  auto s = Registered<CDV_VrimCutterSettings_Graphtec>("CE-6000");
  // The key is the prefix given to ReadOldPrefs followed by "_stepsize", so "gt" leads to
  // "gt_stepsize". The value 2032 differs from the 254 the record starts with, which proves that
  // it was read.
  ASSERT_TRUE(prefs->SetLong("gt_stepsize", 2032));
  s->ReadOldPrefs(*prefs, "gt");
  EXPECT_EQ(s->m_nUnitsPerInchDefault, 2032);
  EXPECT_EQ(s->m_nUnitsPerInchX, 2032);
  EXPECT_EQ(s->m_nUnitsPerInchY, 2032);

  // A value below 1 would divide conversions by zero: refused.
  ASSERT_TRUE(prefs->SetLong("gt_stepsize", 0));
  s->ReadOldPrefs(*prefs, "gt");
  EXPECT_EQ(s->m_nUnitsPerInchX, 2032);

  // The new value is written under another prefix, so the check cannot be met by the "gt" key
  // stored earlier. The -1 fallback tells a missing key from a written one.
  s->SetUnitsPerInch(508);
  s->WriteOldPrefs(*prefs, "out");
  EXPECT_EQ(prefs->GetLongOr("out_stepsize", -1), 508);

  // The Ioline records have no such key.
  auto ioline = Registered<CDV_VrimCutterSettings_IolineClassic>("Classic");
  // 2032 differs from the 1016 this record registers with, so a record that did read the key would
  // fail the next check.
  ASSERT_TRUE(prefs->SetLong("io_stepsize", 2032));
  ioline->ReadOldPrefs(*prefs, "io");
  EXPECT_EQ(ioline->m_nUnitsPerInchX, 1016);
  ioline->WriteOldPrefs(*prefs, "io2");
  EXPECT_FALSE(prefs->HasKey("io2_stepsize"));
}

// ---------------------------------------------------------------- mark set choices

TEST_F(BrandSettings, MyCutSwitchesToTheCircleSetOnlyForLayout15)
{
  // Registration asks for both sets at once, and GetRegMarks then picks one from the current
  // layout type on each call. Type 3 gives set 0, 15 gives set 1, and 14 gives set 0 again, so the
  // choice is not kept from the call before.
  auto s = Registered<CDV_VrimCutterSettings_MyCut>("MSG");
  ASSERT_EQ(Made().size(), 2u);
  EXPECT_EQ(s->m_nRegMarkType, 3);
  EXPECT_EQ(s->GetRegMarks(), Made()[0]);
  s->m_nRegMarkType = 15;
  EXPECT_EQ(s->GetRegMarks(), Made()[1]);
  EXPECT_EQ(Made()[1]->m_strClass, "CDV_VrimRegMarks_AutoScanCircleGaldor");
  s->m_nRegMarkType = 14;
  EXPECT_EQ(s->GetRegMarks(), Made()[0]);
  EXPECT_TRUE(s->m_bScanAnyLayout);
}

TEST_F(BrandSettings, JanomeAnswersThePlainSet)
{
  auto s = Registered<CDV_VrimCutterSettings_JanomeArtisticCut>("JanomeArtisticCut (TL)");
  ASSERT_EQ(Made().size(), 2u);
  // Must be fatal, because the next line dereferences the pointer. The cast there holds because
  // SetUp registered factories that build nothing but RecordingMarks.
  ASSERT_NE(s->GetRegMarks(), nullptr);
  EXPECT_EQ(static_cast<RecordingMarks*>(s->GetRegMarks())->m_strClass, "CDV_VrimRegMarks");
  // The answered set is the second one asked for, so request order and the answer are separate
  // facts.
  EXPECT_EQ(Made()[0]->m_strClass, "CDV_VrimRegMarks_Tessun");
  EXPECT_TRUE(s->m_bAllowNegativeCoords);
  EXPECT_TRUE(s->m_bOneJobPerTool);
  EXPECT_TRUE(s->m_bModelSwitch);
  EXPECT_EQ(s->m_nDefaultCutSpeed, 50);
  EXPECT_EQ(s->m_nDefaultPenForce, 20);
}

// ---------------------------------------------------------------- preset lists

TEST_F(BrandSettings, JanomePresets)
{
  auto s = Registered<CDV_VrimCutterSettings_JanomeArtisticCut>("JanomeArtisticCut (BL)");
  ExpectPresets(BuiltInPresets(*s), {{"Cardstock (Medium)", 50, 45, 0},
                                     {"Cardstock (Heavy)", 50, 55, 0},
                                     {"Craft Foam", 50, 65, 0},
                                     {"Fabric (Light)", 50, 45, 0},
                                     {"Fabric (Heavy)", 50, 50, 0},
                                     {"Magnet", 50, 65, 0},
                                     {"Paper (Copy/Printer)", 50, 20, 0},
                                     {"Vellum (Light)", 50, 25, 0},
                                     {"Vinyl", 50, 45, 0},
                                     {"Pen", 50, 30, 1}});
  EXPECT_STREQ(s->m_MaterialPresetsOwn.GetDefaultCutPreset()->GetName(), "Cardstock (Medium)");
  // Index 9 is the pen, last of the ten entries above, and exists only because BuiltInPresets has
  // already made the presets. Its holder must repeat the name of the blade list's draw preset,
  // whereas the first cut preset carries no holder at all.
  CDV_VrimCutMaterialPreset* pen = s->m_MaterialPresetsOwn.GetBuiltInPreset(9);
  EXPECT_STREQ(pen->m_strHolder.GetBuffer(), s->m_BladePresetsOwn.GetDrawCustomPreset()->GetName());
  EXPECT_TRUE(pen->Has(kVrimPresetHolder));
  EXPECT_FALSE(s->m_MaterialPresetsOwn.GetBuiltInPreset(0)->Has(kVrimPresetHolder));
}

TEST_F(BrandSettings, PaperPresetRecordsAndTheKindOfTheirPen)
{
  const std::vector<PresetValues> cutPen = {{"Copy Paper", 2, 2, 0}, {"Construction Paper", 2, 4, 0},
                                            {"Cardstock", 1, 5, 0},  {"Vellum", 2, 3, 0},
                                            {"Vinyl", 2, 2, 0},      {"Pen", 2, 2, 0}};
  std::vector<PresetValues> drawPen = cutPen;
  // The two expected lists differ in this one value: the pen has type 0 in the first record and
  // type 1 in the second.
  drawPen.back().type = 1;
  auto cutOk = Registered<CDV_VrimCutterSettings_CutOk>("DC");
  ExpectPresets(BuiltInPresets(*cutOk), cutPen);
  auto flyCut = Registered<CDV_VrimCutterSettings_FlyCutMc>("MC");
  ExpectPresets(BuiltInPresets(*flyCut), drawPen);
  EXPECT_STREQ(cutOk->m_MaterialPresetsOwn.GetDefaultCutPreset()->GetName(), "Copy Paper");
  // Although its type is 0 here, the pen at index 5 still names the draw preset as its holder.
  EXPECT_STREQ(cutOk->m_MaterialPresetsOwn.GetBuiltInPreset(5)->m_strHolder.GetBuffer(),
               cutOk->m_BladePresetsOwn.GetDrawCustomPreset()->GetName());
}

TEST_F(BrandSettings, DikaKeepsTheBasePresetsWithoutColourJobs)
{
  auto dika = Registered<CDV_VrimCutterSettings_Dika>("DK");
  EXPECT_FALSE(dika->m_bColorJobFlag);
  EXPECT_FALSE(dika->m_bOneJobPerTool);
  // A model without a list of its own keeps the base's "Cut" and "Pen".
  ExpectPresets(BuiltInPresets(*dika), {{"Cut", 20, 10, 0}, {"Pen", 10, 8, 1}});
}

TEST_F(BrandSettings, FlyCutModelsShareDefaultsWithOwnPresetFiles)
{
  auto cz = Registered<CDV_VrimCutterSettings_FlyCutCz>("CZ");
  auto fy = Registered<CDV_VrimCutterSettings_FlyCutFy>("FY");
  auto sg = Registered<CDV_VrimCutterSettings_FlyCutSg>("SG");
  EXPECT_STREQ(cz->m_strMaterialPresetFile.GetBuffer(), "Cut_CZ.xml");
  EXPECT_STREQ(fy->m_strBladePresetFile.GetBuffer(), "Blade_FY.xml");
  EXPECT_STREQ(sg->m_strMaterialPresetFile.GetBuffer(), "Cut_SG.xml");
  // The raw pointers only borrow the records, which the three unique pointers above keep alive.
  // The values checked in the loop are common to the three models, while the preset file names
  // above differ.
  for (S* s : {cz.get(), fy.get(), sg.get()})
  {
    EXPECT_EQ(s->m_nUnitsPerInchX, 800);
    EXPECT_EQ(s->m_nLaserOffsetY, 972);
  }
}

// ---------------------------------------------------------------- values of every call

TEST_F(BrandSettings, SubModelsAddThePrinterOnEveryCall)
{
  auto pro = Registered<CDV_VrimCutterSettings_BridgePro>("PRO");
  auto ecp = Registered<CDV_VrimCutterSettings_EastSignECP>("ECP");
  auto jk = Registered<CDV_VrimCutterSettings_JinkaJK>("JK");
  auto hl = Registered<CDV_VrimCutterSettings_Jinka>("HL");
  for (S* s : {pro.get(), ecp.get(), jk.get(), hl.get()})
  {
    // With the field zeroed and no group bit passed, whatever is found afterwards was written
    // unconditionally. The first record, for example, ends at 0x43, which is its base model's 0x3
    // plus 0x40, while the last one has no 0x40 and ends at 0x1.
    s->m_nConnectionKinds = 0;
    s->SetDefaults(0);
  }
  EXPECT_EQ(pro->m_nConnectionKinds, 0x43u);
  EXPECT_EQ(ecp->m_nConnectionKinds, 0x41u);
  EXPECT_EQ(jk->m_nConnectionKinds, 0x41u);
  EXPECT_EQ(hl->m_nConnectionKinds, 0x1u);
}

TEST_F(BrandSettings, IolineSubModelClearsTheLaserTheFallbackKeeps445)
{
  auto classic = Registered<CDV_VrimCutterSettings_IolineClassic>("Classic");
  auto fallback = Registered<CDV_VrimCutterSettings_Ioline>("Ioline");
  for (S* s : {classic.get(), fallback.get()})
  {
    // 7 is neither of the expected results, so both offsets must be rewritten by bit 0x10 alone:
    // to 0 in the sub-model and to 445 in the fallback.
    s->m_nLaserOffsetX = s->m_nLaserOffsetY = 7;
    s->SetDefaults(0x10);
  }
  EXPECT_EQ(classic->m_nLaserOffsetX, 0);
  EXPECT_EQ(classic->m_nLaserOffsetY, 0);
  EXPECT_EQ(fallback->m_nLaserOffsetX, 445);
  EXPECT_EQ(fallback->m_nLaserOffsetY, 445);
}

TEST_F(BrandSettings, PaperPresetLineKeepsXonAndXoff)
{
  // Both records must pass the same check, and the trace inside the helper prints the model name,
  // so a failure shows which of them is wrong.
  auto cutOk = Registered<CDV_VrimCutterSettings_CutOk>("DC");
  auto flyCut = Registered<CDV_VrimCutterSettings_FlyCutMc>("MC");
  for (S* s : {cutOk.get(), flyCut.get()})
    ExpectPaperPresetLineAfterReset(*s);
}

// ---------------------------------------------------------------- Craftwell

TEST_F(BrandSettings, CraftwellGroupsAndLine)
{
  auto s = Registered<CDV_VrimCutterSettings_Craftwell>("CraftwellEcraft");
  // Registered returns a base pointer, and the paper, firmware and cut-draw fields need the
  // derived type. The cast is valid because that very class was constructed, and s remains the
  // owner.
  auto* c = static_cast<CDV_VrimCutterSettings_Craftwell*>(s.get());
  EXPECT_EQ(c->m_nPaperMode, 0);
  EXPECT_EQ(c->m_nFirmwareGeneration, 1);
  EXPECT_EQ(c->m_SerialLine.m_nReadTimeout, 200);
  EXPECT_EQ(c->m_SerialLine.m_nWriteTimeout, 200);
  EXPECT_EQ(c->m_SerialLine.m_nFurther[2], 200);
  // Moves all three fields off their registered values. Bit 0x400 then resets the cut-draw mode
  // but leaves the paper mode at 1, and the job group brings back paper mode 0 and firmware
  // generation 1.
  c->m_nPaperMode = 1, c->m_nFirmwareGeneration = 0, c->m_nCutDrawMode = 2;
  c->SetDefaults(0x400);
  EXPECT_EQ(c->m_nCutDrawMode, 0);
  EXPECT_EQ(c->m_nPaperMode, 1);
  c->SetDefaults(kVrimDefaultsJob);
  EXPECT_EQ(c->m_nPaperMode, 0);
  EXPECT_EQ(c->m_nFirmwareGeneration, 1);
}

TEST_F(BrandSettings, CraftwellOldKeys)
{
  cuttertest::ScopedPrefs prefs("com.vrim.test.brandsettings");
  // Built directly instead of through Registered, so the model's own fields need no cast.
  // SetDefaults has to follow by hand to give the same starting values.
  CDV_VrimCutterSettings_Craftwell c(nullptr, "CraftwellEcraft");
  c.SetDefaults(0xfffff);
  ASSERT_TRUE(prefs->SetString("ec_ecraft_papermode", "roll"));
  ASSERT_TRUE(prefs->SetString("ec_ecraft_cutdraw", "drawall"));
  // The firmware text is one higher than the field: "1" is read as 0 here, and a field of 1 is
  // written as "2" further down.
  ASSERT_TRUE(prefs->SetString("ec_ecraft_firmware", "1"));
  c.ReadOldPrefs(*prefs, "ec");
  EXPECT_EQ(c.m_nPaperMode, 1);
  EXPECT_EQ(c.m_nCutDrawMode, 2);
  EXPECT_EQ(c.m_nFirmwareGeneration, 0);

  // Other letter case, or an unknown text, leaves the field.
  ASSERT_TRUE(prefs->SetString("ec_ecraft_papermode", "Tray"));
  ASSERT_TRUE(prefs->SetString("ec_ecraft_cutdraw", "CUTALL"));
  ASSERT_TRUE(prefs->SetString("ec_ecraft_firmware", "3"));
  c.ReadOldPrefs(*prefs, "ec");
  // These are the results of the first read, so each of the three rejected texts left its field
  // alone and did not reset it to a default.
  EXPECT_EQ(c.m_nPaperMode, 1);
  EXPECT_EQ(c.m_nCutDrawMode, 2);
  EXPECT_EQ(c.m_nFirmwareGeneration, 0);

  // Changes two fields after the last read, so the written texts must come from the record and
  // cannot be copies of the stored "ec" texts.
  c.m_nCutDrawMode = 1;
  c.m_nFirmwareGeneration = 1;
  c.WriteOldPrefs(*prefs, "w");
  std::string text;
  EXPECT_TRUE(prefs->GetString("w_ecraft_papermode", text));
  EXPECT_EQ(text, "roll");
  EXPECT_TRUE(prefs->GetString("w_ecraft_cutdraw", text));
  EXPECT_EQ(text, "cutall");
  EXPECT_TRUE(prefs->GetString("w_ecraft_firmware", text));
  EXPECT_EQ(text, "2");

  // A field holding another value writes no key.
  c.m_nPaperMode = 5;
  // A fresh prefix, so the keys written under "w" cannot answer for it. Leaving out the paper key
  // must not stop the cut-draw key from being written.
  c.WriteOldPrefs(*prefs, "x");
  EXPECT_FALSE(prefs->HasKey("x_ecraft_papermode"));
  EXPECT_TRUE(prefs->HasKey("x_ecraft_cutdraw"));
}

}  // namespace

}  // namespace brand_settings_test
