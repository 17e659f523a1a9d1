/*
 * Tests what a cutter family does on top of its records: choosing a sub-model, combining
 * capabilities, converting design coordinates to device units and creating devices through a
 * registry. The index of the chosen sub-model decides which record supplies the resolution and
 * capability bits. Coordinate results also depend on a global placement correction and page
 * rotation, which the fixture resets around each test. Records normally register themselves while
 * the family is built; one test adds a record by hand to show when a model's own defaults take
 * effect.
 */
#include <gtest/gtest.h>

#include "CutterTestSupport.h"
#include "transport/CDV_VrimDevicePort.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "ui/CDV_ControlDropList.h"

namespace cutter_test {

namespace {

using cuttertest::FakeFamily;

// Resets the global correction and page rotation around each test.
class CutterBase : public ::testing::Test
{
protected:
  // TransformToDevice and FlipOrigin depend on these globals, so values left by one test would
  // shift the results of the next.
  void SetUp() override
  {
    ResetCutCalibrationTransform();
    ResetPageRotation();
  }
  void TearDown() override { SetUp(); }
};

TEST_F(CutterBase, ConstructedFamilyRegistersItsRecordsInOrder)
{
  FakeFamily family("Fake", "fake", {"A", "B", "C"}, 7);
  EXPECT_EQ(family.GetCompanyId(), 7);
  EXPECT_EQ(family.GetSettingsCount(), 3u);
  EXPECT_EQ(family.FindSettingsIndex("B"), 1);
  EXPECT_EQ(family.FindSettingsIndex("b"), -1);
  EXPECT_EQ(family.FindSettingsByModelName("C"), family.m_records[2]);
  CDV_ControlDropListDummy list;
  // An entry put in beforehand shows that filling clears the list first.
  list.AddString("stale");
  family.FillModelDropList(&list);
  EXPECT_EQ(list.GetItems(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(CutterBase, SubModelSelectionIsCaseSensitiveAndUnchecked)
{
  FakeFamily family("Fake", "fake", {"Alpha", "Beta"});
  // A name that matches nothing still returns true and leaves the index alone, so the result does
  // not tell whether a model was found.
  EXPECT_TRUE(family.SelectSubModelByName("beta"));
  EXPECT_EQ(family.GetDeviceModelIndex(), 0);
  EXPECT_TRUE(family.SelectSubModelByName("Beta"));
  EXPECT_EQ(family.GetSelectedModelIndex(), 1);
  CDV_String name;
  family.GetModelName(name);
  EXPECT_STREQ(name.GetBuffer(), "Beta");
  // An index past the two records is stored as given. The name then reads as empty, and saving and
  // restoring carry the 5 through unchanged.
  family.SetSubModelIndex(5);
  family.GetModelName(name);
  EXPECT_STREQ(name.GetBuffer(), "");
  EXPECT_EQ(family.GetCurrentSettings(), family.m_records[0]);  // the fallback record
  family.SaveSubModelIndex();
  family.SetSubModelIndex(1);
  family.RestoreSubModelIndex();
  EXPECT_EQ(family.GetDeviceModelIndex(), 5);
}

TEST_F(CutterBase, FamilyWithoutRecords)
{
  FakeFamily family("Empty", "empty", {});
  EXPECT_EQ(family.GetAllCapabilityBits(), 0u);
  EXPECT_EQ(family.GetAllCapabilityBits2(), 0u);
  // Starting with "x" shows that the name is cleared and not merely left alone.
  CDV_String name("x");
  family.GetModelName(name);
  EXPECT_STREQ(name.GetBuffer(), "");
  CDV_ControlDropListDummy list;
  family.FillModelDropList(&list);
  EXPECT_TRUE(list.GetItems().empty());
  CDV_String maker, model;
  family.GetMakerAndModelNames(maker, model);
  EXPECT_STREQ(maker.GetBuffer(), "Empty");
  EXPECT_STREQ(model.GetBuffer(), "");
}

TEST_F(CutterBase, CapabilitiesCombineOverRecords)
{
  FakeFamily family("Fake", "fake", {"A", "B"});
  family.m_records[0]->m_nCapabilities = 0x1;
  family.m_records[1]->m_nCapabilities = 0x4;
  family.m_records[1]->m_nCapabilitiesEx = 0x10;
  family.SetSubModelIndex(1);
  EXPECT_EQ(family.GetCapabilityBits(), 0x4u);
  EXPECT_EQ(family.GetCapabilityBits2(), 0x10u);
  // The combined mask is 0x1 | 0x4 = 0x5, while the single form above answers for the selected
  // record B alone.
  EXPECT_EQ(family.GetAllCapabilityBits(), 0x5u);
  EXPECT_EQ(family.GetAllCapabilityBits2(), 0x10u);
}

TEST_F(CutterBase, BaseValueAnswers)
{
  FakeFamily family("Fake", "fake", {"A"});
  int64_t min = 0, max = 0;
  family.GetSpeedRange(min, max);
  EXPECT_EQ(min, 1);
  EXPECT_EQ(max, 10);
  CDV_String text;
  // The number is formatted as it is, without being limited to the speed range of 1 to 10.
  family.FormatSpeed(-12, text);
  EXPECT_STREQ(text.GetBuffer(), "-12");
  EXPECT_EQ(family.GetValue1000(), 1000.0);
  EXPECT_EQ(family.GetOriginCorner2(), 3);
  EXPECT_EQ(family.CreateUsbIdList(), nullptr);
}

TEST_F(CutterBase, DesignAndDeviceUnits)
{
  FakeFamily family("Fake", "fake", {"A"});
  family.m_records[0]->m_nUnitsPerInchY = 508;
  // Design units are 96 to the inch, and each axis has its own resolution: one inch is 1016 units
  // in X but 508 in Y. Backwards in Y, 254 / 508 * 96 = 48.
  EXPECT_DOUBLE_EQ(family.DesignToDeviceX(96.0), 1016.0);
  EXPECT_DOUBLE_EQ(family.DesignToDeviceY(96.0), 508.0);
  EXPECT_DOUBLE_EQ(family.DeviceToDesignX(1016.0), 96.0);
  EXPECT_DOUBLE_EQ(family.DeviceToDesignY(254.0), 48.0);
}

TEST_F(CutterBase, TransformToDeviceAppliesThePlacementCorrection)
{
  FakeFamily family("Fake", "fake", {"A"});
  double dx = 0, dy = 0;
  // With no correction this is plain scaling: 48 / 96 * 1016 = 508 and 24 / 96 * 1016 = 254.
  family.TransformToDevice(48.0, 24.0, dx, dy);
  EXPECT_DOUBLE_EQ(dx, 508.0);
  EXPECT_DOUBLE_EQ(dy, 254.0);

  // The offsets are in inches, so 0.5 adds 508 units and 0.25 adds 254.
  SetCutCalibrationTransform(0.5, 0.25, 1.0, 1.0, 0.0, 0.0, 0.0);
  family.TransformToDevice(48.0, 24.0, dx, dy);
  EXPECT_DOUBLE_EQ(dx, 508.0 + 508.0);
  EXPECT_DOUBLE_EQ(dy, 254.0 + 254.0);

  // The angle is in degrees, and a positive one turns the X axis towards negative Y: one inch
  // along X ends at -1016 in Y. The sine and cosine are not exact, hence the tolerance.
  SetCutCalibrationTransform(0.0, 0.0, 1.0, 1.0, 90.0, 0.0, 0.0);
  family.TransformToDevice(96.0, 0.0, dx, dy);
  EXPECT_NEAR(dx, 0.0, 1e-9);
  EXPECT_NEAR(dy, -1016.0, 1e-9);

  // Scale and rotation about a centre: (2 in, 1 in) scaled by 2 about (1, 1) then turned 180.
  SetCutCalibrationTransform(0.0, 0.0, 2.0, 2.0, 180.0, 1.0, 1.0);
  // Relative to the centre the point is (1, 0); doubled it is (2, 0), turned (-2, 0), and with the
  // centre added back (-1, 1) inches.
  family.TransformToDevice(192.0, 96.0, dx, dy);
  EXPECT_NEAR(dx, 1016.0 - 2032.0, 1e-9);
  EXPECT_NEAR(dy, 1016.0, 1e-9);
}

TEST_F(CutterBase, FlipOriginMirrorsAcrossTheMat)
{
  FakeFamily family("Fake", "fake", {"A"});
  SetCutMatTransform(0, 12.0, 24.0);
  double x = 1016.0, y = 300.0;
  // Without rotation only X is mirrored across the 12 inch width: 12192 - 1016 = 11176.
  family.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, 11176.0);
  EXPECT_DOUBLE_EQ(y, 300.0);

  // At 90 degrees the axes swap and both are mirrored: the new X comes from the old Y, 12192 - 300
  // = 11892, and the new Y from the old X, 24384 - 1016 = 23368.
  SetCutMatTransform(90, 12.0, 24.0);
  x = 1016.0;
  y = 300.0;
  family.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, 12.0 * 1016.0 - 300.0);
  EXPECT_DOUBLE_EQ(y, 24.0 * 1016.0 - 1016.0);

  ResetPageRotation();
  x = 0.0;
  family.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, 6.0 * 1016.0);  // 6 inches until the mat is set
}

TEST_F(CutterBase, AddUsbIdsKeepsOnePair)
{
  FakeFamily family("Fake", "fake", {"A"});
  CDV_VrimUsbIdList ids;
  // The list already holds the pair the family would add; the call still returns true and adds no
  // duplicate.
  AddUsbIdRecord(&ids, 0x0403, 0x6001);
  EXPECT_TRUE(family.AddUsbIds(&ids));
  EXPECT_EQ(ids.GetCount(), 1u);
  CDV_VrimUsbIdList empty;
  EXPECT_TRUE(family.AddUsbIds(&empty));
  ASSERT_EQ(empty.GetCount(), 1u);
  EXPECT_EQ(empty.GetItem(0)->m_nProductId, 0x6001);
}

// The factory lambda below captures nothing, so it reports its calls through these globals.
int g_devicesMade = 0;
CDV_VrimCutter* g_deviceCutter = nullptr;

TEST_F(CutterBase, CreateDeviceAsksTheRegistry)
{
  // Starts from an empty registry, so that the first CreateDevice finds no class and gives null.
  ClearDeviceClasses();
  FakeFamily family("Fake", "fake", {"A"});
  EXPECT_EQ(family.CreateDevice(), nullptr);
  RegisterDeviceClass(EDV_VrimDeviceClass::Hpgl, [](CDV_VrimCutter* cutter) {
    ++g_devicesMade;
    g_deviceCutter = cutter;
    // The address only serves as a recognisable pointer value; it is compared and never used as a
    // device.
    return reinterpret_cast<CDV_VrimDevice*>(&g_devicesMade);
  });
  EXPECT_EQ(family.CreateDevice(), reinterpret_cast<CDV_VrimDevice*>(&g_devicesMade));
  EXPECT_EQ(g_devicesMade, 1);
  EXPECT_EQ(g_deviceCutter, &family);
  // Registering null takes the factory out again, so later tests do not reach it either.
  RegisterDeviceClass(EDV_VrimDeviceClass::Hpgl, nullptr);
  EXPECT_EQ(family.CreateDevice(), nullptr);
}

TEST_F(CutterBase, AddSettingsAppliesTheModelsOwnDefaults)
{
  struct ModelSettings : cuttertest::FakeSettings
  {
    using FakeSettings::FakeSettings;
    void SetDefaults(uint64_t flags) override
    {
      // The base runs first, so that the model's own 508 has the last word over the base's 1016.
      CDV_VrimCutterSettings::SetDefaults(flags);
      if (flags & kVrimDefaultsUnits)
        m_nUnitsPerInchDefault = m_nUnitsPerInchX = m_nUnitsPerInchY = 508;
    }
  };
  FakeFamily family("Fake", "fake", {});
  ModelSettings record(&family, "M");
  EXPECT_EQ(record.m_nUnitsPerInchX, 1016);  // the base defaults while it is built
  // A virtual call during base construction reaches only the base version. Adding the finished
  // record applies the defaults again, and this time the override runs.
  family.AddSettings(&record);
  EXPECT_EQ(record.m_nUnitsPerInchX, 508);
  // The record is declared after the family and so destroyed before it; the vector is emptied to
  // keep the family from holding a dangling pointer.
  family.m_vecSettings.clear();
}

TEST_F(CutterBase, WriteCutterElement)
{
  // The company attribute is the key, not the display name, and the model is the selected
  // sub-model. The ampersand and quotes must be escaped in both.
  FakeFamily family("Fake", "fa&ke", {"A \"1\"", "B"});
  const std::string text =
      cuttertest::WriteToString([&](CDV_XmlWriter& writer) { EXPECT_TRUE(family.WriteCutterElement(writer)); });
  EXPECT_EQ(text, "<cutter company=\"fa&amp;ke\" model=\"A &quot;1&quot;\" >\n</cutter>\n");
}

}  // namespace

}  // namespace cutter_test
