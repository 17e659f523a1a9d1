// The hooks of the device classes and the makers the family rows hold: a family's run gets the
// device its row's maker makes, the maker of a class asks that class's hook alone, and a hook
// left empty makes nothing.
#include <gtest/gtest.h>

#include <vector>

#include "CutterTestSupport.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutters/families/CDV_VrimTableCutter.h"
#include "support/DeviceClassNames.h"

namespace device_classes_test {

namespace {

// The classes whose hooks were asked, with the cutter of each request.
struct Request
{
  EDV_VrimDeviceClass m_Class;
  CDV_VrimCutter* m_pCutter;
  bool operator==(const Request&) const = default;
};
std::vector<Request> g_Requests;

// A stand-in for a device: the address of a marker per class, never dereferenced.
char g_Made[kVrimDeviceClassCount];
CDV_VrimDevice* MadeBy(EDV_VrimDeviceClass deviceClass)
{
  return reinterpret_cast<CDV_VrimDevice*>(&g_Made[static_cast<size_t>(deviceClass)]);
}

void FillRecordingHook(EDV_VrimDeviceClass deviceClass)
{
  RegisterDeviceClass(deviceClass, [deviceClass](CDV_VrimCutter* cutter) {
    g_Requests.push_back({deviceClass, cutter});
    return MadeBy(deviceClass);
  });
}

class DeviceClasses : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ClearDeviceClasses();
    g_Requests.clear();
  }
  void TearDown() override { ClearDeviceClasses(); }
};

// A row of one sub-model with the given maker.
TDV_VrimFamilyRow RowWithMaker(FDV_VrimDeviceMaker maker)
{
  TDV_VrimFamilyRow row;
  row.m_nCode = 9101;
  row.m_pszDisplayName = "Row Family";
  row.m_pszKey = "rowfamily";
  row.m_MakeDevice = maker;
  row.m_vecRecords = {{"A", VrimMakeSettings<cuttertest::FakeSettings>}};
  row.m_vecRegistration = {0};
  return row;
}

CDV_VrimCutter* g_pMakerCutter = nullptr;
CDV_VrimDevice* OwnMaker(CDV_VrimCutter* cutter)
{
  g_pMakerCutter = cutter;
  return MadeBy(EDV_VrimDeviceClass::Hpgl);
}

}  // namespace

TEST_F(DeviceClasses, EachHookMakesItsOwnClassAndTheEmptyOnesMakeNothing)
{
  // Three hooks filled; every other class stays empty.
  const EDV_VrimDeviceClass filled[] = {EDV_VrimDeviceClass::Hpgl, EDV_VrimDeviceClass::Saga,
                                        EDV_VrimDeviceClass::Janome};
  for (EDV_VrimDeviceClass deviceClass : filled)
    FillRecordingHook(deviceClass);
  cuttertest::FakeFamily family("Fake", "fake", {"A"});
  for (EDV_VrimDeviceClass deviceClass : filled)
  {
    g_Requests.clear();
    EXPECT_TRUE(HasDeviceClass(deviceClass)) << vrimtest::DeviceClassName(deviceClass);
    EXPECT_EQ(CreateDeviceOfClass(deviceClass, &family), MadeBy(deviceClass)) << vrimtest::DeviceClassName(deviceClass);
    EXPECT_EQ(g_Requests, (std::vector<Request>{{deviceClass, &family}}));
  }
  g_Requests.clear();
  for (const auto& [deviceClass, name] : vrimtest::kDeviceClassNames)
  {
    if (deviceClass == EDV_VrimDeviceClass::Hpgl || deviceClass == EDV_VrimDeviceClass::Saga ||
        deviceClass == EDV_VrimDeviceClass::Janome)
      continue;
    EXPECT_FALSE(HasDeviceClass(deviceClass)) << name;
    EXPECT_EQ(CreateDeviceOfClass(deviceClass, &family), nullptr) << name;
  }
  EXPECT_TRUE(g_Requests.empty());
}

TEST_F(DeviceClasses, AnEmptyFactoryEmptiesTheHookAndClearingEmptiesThemAll)
{
  FillRecordingHook(EDV_VrimDeviceClass::Saga);
  FillRecordingHook(EDV_VrimDeviceClass::Roland);
  RegisterDeviceClass(EDV_VrimDeviceClass::Saga, nullptr);
  EXPECT_FALSE(HasDeviceClass(EDV_VrimDeviceClass::Saga));
  EXPECT_EQ(CreateDeviceOfClass(EDV_VrimDeviceClass::Saga, nullptr), nullptr);
  EXPECT_TRUE(HasDeviceClass(EDV_VrimDeviceClass::Roland));
  ClearDeviceClasses();
  EXPECT_FALSE(HasDeviceClass(EDV_VrimDeviceClass::Roland));
  EXPECT_EQ(CreateDeviceOfClass(EDV_VrimDeviceClass::Roland, nullptr), nullptr);
  // The count is no class: filling it changes nothing and it makes nothing.
  RegisterDeviceClass(EDV_VrimDeviceClass::Count, [](CDV_VrimCutter*) { return MadeBy(EDV_VrimDeviceClass::Hpgl); });
  EXPECT_FALSE(HasDeviceClass(EDV_VrimDeviceClass::Count));
  EXPECT_EQ(CreateDeviceOfClass(EDV_VrimDeviceClass::Count, nullptr), nullptr);
  EXPECT_TRUE(g_Requests.empty());
}

TEST_F(DeviceClasses, ARowFamilyGetsTheDeviceOfItsRowsMaker)
{
  FillRecordingHook(EDV_VrimDeviceClass::Roland);
  FillRecordingHook(EDV_VrimDeviceClass::Graphtec);

  // The maker of a class asks that class's hook with the family.
  const TDV_VrimFamilyRow roland = RowWithMaker(VrimDeviceOf<EDV_VrimDeviceClass::Roland>);
  CDV_VrimTableCutter rolandFamily(roland);
  EXPECT_EQ(rolandFamily.CreateDevice(), MadeBy(EDV_VrimDeviceClass::Roland));
  EXPECT_EQ(g_Requests, (std::vector<Request>{{EDV_VrimDeviceClass::Roland, &rolandFamily}}));

  // A maker of the family's own is called with the family, no hook asked.
  g_Requests.clear();
  const TDV_VrimFamilyRow own = RowWithMaker(OwnMaker);
  CDV_VrimTableCutter ownFamily(own);
  EXPECT_EQ(ownFamily.CreateDevice(), MadeBy(EDV_VrimDeviceClass::Hpgl));
  EXPECT_EQ(g_pMakerCutter, &ownFamily);
  EXPECT_TRUE(g_Requests.empty());

  // A row without a maker makes no device.
  const TDV_VrimFamilyRow none = RowWithMaker(nullptr);
  CDV_VrimTableCutter noneFamily(none);
  EXPECT_EQ(noneFamily.CreateDevice(), nullptr);
  EXPECT_TRUE(g_Requests.empty());
}

// A device a brand registers for a family's code comes before the row's maker, for that code
// alone; emptied or cleared, the row's maker makes the device again.
TEST_F(DeviceClasses, AFamilysRegisteredDeviceComesBeforeItsRowsMaker)
{
  FillRecordingHook(EDV_VrimDeviceClass::Roland);
  TDV_VrimFamilyRow registeredRow = RowWithMaker(VrimDeviceOf<EDV_VrimDeviceClass::Roland>);
  TDV_VrimFamilyRow otherRow = RowWithMaker(VrimDeviceOf<EDV_VrimDeviceClass::Roland>);
  otherRow.m_nCode = 9102;
  CDV_VrimTableCutter registered(registeredRow);
  CDV_VrimTableCutter other(otherRow);
  std::vector<CDV_VrimCutter*> asked;
  RegisterFamilyDevice(9101, [&asked](CDV_VrimCutter* cutter) {
    asked.push_back(cutter);
    return MadeBy(EDV_VrimDeviceClass::Janome);
  });

  EXPECT_EQ(registered.CreateDevice(), MadeBy(EDV_VrimDeviceClass::Janome));
  EXPECT_EQ(asked, std::vector<CDV_VrimCutter*>{&registered});
  EXPECT_TRUE(g_Requests.empty());
  EXPECT_EQ(other.CreateDevice(), MadeBy(EDV_VrimDeviceClass::Roland));
  EXPECT_EQ(g_Requests, (std::vector<Request>{{EDV_VrimDeviceClass::Roland, &other}}));

  g_Requests.clear();
  RegisterFamilyDevice(9101, nullptr);
  EXPECT_EQ(registered.CreateDevice(), MadeBy(EDV_VrimDeviceClass::Roland));
  RegisterFamilyDevice(9101, [](CDV_VrimCutter*) { return MadeBy(EDV_VrimDeviceClass::Janome); });
  ClearDeviceClasses();
  EXPECT_FALSE(HasFamilyDevice(9101));
  EXPECT_EQ(registered.CreateDevice(), nullptr);
}

}  // namespace device_classes_test
