// The family devices: one stream per row of the family table, and the shared forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "brands/CDV_VrimBrands.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/families/CDV_VrimFamilyDevices.h"
#include "support/DeviceClassNames.h"
#include "support/SupportedCutterList.h"

namespace family_device_tests {

namespace {

using namespace devtest;

struct StreamCase
{
  const char* className;
  int64_t subModel;
  int32_t language;
  const char* stream;
  bool plainPageEnd = false;  // the record's m_bPlainPageEnd
  int32_t deviceLanguage = 0;  // the record's m_nDeviceLanguage
};

// Header, a move, two lines, the footer and Finish(1) of each class.
const StreamCase kStreams[] = {
    {"CDV_VrimDeviceUKCutter", 0, 0, "IN;PA;PU;PU10,10;PD20,10;PD20,20;!PG;PU0,0;!PG;"},
    {"CDV_VrimDeviceSignMax", 0, 0, "IN;PA;PU;PU10,10;PD20,10;PD20,20;PG;PU0,0;PG;"},
    {"CDV_VrimDeviceRheinstern", 0, 0, "IN;PA;PU;PU10,10;PD20,10;PD20,20;!PG;PU0,0;PG;"},
    {"CDV_VrimDeviceMorvik", 0, 0, "IN;PA;PU;PU10,10;PD20,10;PD20,20;PG;PU0,0;PG;"},
    {"CDV_VrimDeviceVicSign", 0, 0, "IN;PA;PU;PU10,10;PD20,10;PD20,20;!PG;PU0,0;!PG;"},
    {"CDV_VrimDeviceArtSign", 0, 0, "IN;PA;PU;PU10,10;PD20,10;PD20,20;!PG;PU0,0;!PG;"},
    {"CDV_VrimDeviceEastSign", 0, 0, "IN;PA;PU;PU10,10;PD20,10;PD20,20;!PG;PU0,0;!PG;"},
    {"CDV_VrimDeviceBlacksail", 0, 0, "IN;PA;PU;PU10,10;PD20,10;PD20,20;PG;PU0,0;PG;"},
    {"CDV_VrimDeviceJiaChen", 0, 0, "IN;PU;PA;PU10,10;PD20,10;PD20,20;!PG;U F U @PU0,0;PU; "},
    {"CDV_VrimDeviceDgi", 0, 0, "IN;PU;SP1;PA;PU10,10;PD20,10;PD20,20;PG;PU0,0;PU; "},
    {"CDV_VrimDeviceVinylExpress", 0, 0, "IN;PA;PU10,10;PD20,10;PD20,20;!PG;PU0,0;!PG;"},
    {"CDV_VrimDeviceVinylExpress", 0, 0, "IN;PA;PU10,10;PD20,10;PD20,20;PG;PU0,0;PG;", true},
    {"CDV_VrimDeviceApd", 0, 0, "IN;PA;PU10,10;PD20,10;PD20,20;!PG;U0,0;!PG; "},
    {"CDV_VrimDeviceAnaGraph", 0, 0, "IN;PA;PU;PU10,10;PD20,10;PD20,20;!PG;U0,0;!PG; "},
    {"CDV_VrimDeviceSignKey", 0, 0, "IN;PA;PU;PU10,10;PD20,10;PD20,20;!PG;U0,0;!PG; "},
    {"CDV_VrimDeviceFlyCut", 0, 0, "IN;PA;PU;PU10,10;PD20,10;PD20,20;!PG;U0,0;!PG; "},
    {"CDV_VrimDeviceGerCutter", 0, 0, ";:H A L0 ECN U PU10,10;PD20,10;PD20,20;;!PG;PU0,0;!PG;"},
    {"CDV_VrimDeviceCutOk", 0, 0, "IN;LT;SP1;\r\nPU10,10;PD20,10,20,20PG;PA;PU0,0;PG; "},
    {"CDV_VrimDeviceStrandel", 0, 0, "IN;PA;PU;PU10,10;PD20,10;PD20,20;PU;PG;PU0,0;PG;"},
    {"CDV_VrimDeviceLiyu", 0, 0, "IN;PA;PU;PU10,10;PD20,10;PD20,20;!PG;U0,0;!PG; "},
    {"CDV_VrimDevicePixMax", 0, 0, ";:H A L0 ECN U U10,10 D20,10 D20,20 U F @ U0,0 U F @ "},
    {"CDV_VrimDeviceRefine", 0, 0, ";:H A L0 ECN U U10,10 D20,10 D20,20 U F @ U0,0 U F @ "},
    {"CDV_VrimDeviceGoldcut", 0, 0, ";:H A L0 ECN U U10,10 D20,10 D20,20 U F @ U0,0 U F @ "},
    {"CDV_VrimDeviceKasa", 0, 0, ";:H A L0 ECN U U10,10 D20,10 D20,20 U F @ U0,0 U F @ "},
    {"CDV_VrimDeviceCalortrans", 0, 0, ";:H A L0 ECN U U10,10 D20,10 D20,20 U F @ U0,0 U F @ "},
    {"CDV_VrimDeviceBridge", 0, 0, ";:H A L0 ECN U U10,10 D20,10 D20,20 U F @ U0,0 U F @ "},
    {"CDV_VrimDeviceIoline", 0, 0, ";:H A L0 ECN U U10,10 D20,10 D20,20 U F @ U0,0 U F @ "},
    {"CDV_VrimDeviceKingCut", 0, 0, ";:H A L0 ECN U U10,10 D20,10 D20,20 U F @ U0,0 U F @ "},
    {"CDV_VrimDevicePCut", 0, 0, ";:H A L0 ECN U U10,10 D20,10 D20,20 U F @ U0,0 U F @ "},
    {"CDV_VrimDeviceJinka", 0, 0, ";:H A L0 ECN U U10,10 D20,10 D20,20 U F @U0,0 U F @ "},
    {"CDV_VrimDeviceKatana", 0, 0, ";:H A L0 ECN U P1;U10,10 D20,10,20,20 U F @ U0,0 UF @ "},
    {"CDV_VrimDeviceRabbit", 0, 0, ";:H A L0 ECN U P1;U10,10 D20,10,20,20 U F @ U0,0 UF @ "},
    {"CDV_VrimDeviceDika", 0, 0, ";:H A L0 ECN U U10,10  D20,10 ,20,20 U F @  U0,0 U F @ "},
    {"CDV_VrimDeviceAsc365", 0, 0, ";:H A L0 ECN U U10,10 D20,10 D20,20 U F @ U0,0 UF @ "},
    {"CDV_VrimDeviceMarsh", 0, 0, ";:H A L0 ECN U U10,10 D20,10 D20,20 U F @ U0,0 U F @ "},
    {"CDV_VrimDeviceMasterPlexCutter", 0, 1, "IN;PA;PU10,10;PD20,10;PD20,20;!PG;PU0,0;"},
    {"CDV_VrimDeviceMasterPlexCutter", 0, 2, ";:H A L0 ECN U U10,10 D20,10 D20,20 U F @ U0,0 "},
    {"CDV_VrimDeviceMasterPlexCutter", 0, 3, "IN;PA;PU10,10;PD20,10;PD20,20;!PG;PU0,0;"},
    {"CDV_VrimDeviceRamtin", 0, 1, "IN;PA;PU10,10;PD20,10;PD20,20;!PG;PU0,0;"},
    {"CDV_VrimDeviceRamtin", 0, 2, ";:H A L0 ECN U U10,10 D20,10 D20,20 U F @ U0,0 "},
    {"CDV_VrimDeviceSecabo", 0, 0, ";:H A L0 ECN U U10,10 D20,10 D20,20 @ U0,0 @ ", false, 2},
    {"CDV_VrimDeviceSecabo", 0, 0, "IN;PA;PU;PU10,10;PD20,10;PD20,20;PG;PU0,0;PG;", true},
    {"CDV_VrimDeviceSecabo", 0, 0, "IN;PA;PU;PU10,10;PD20,10;PD20,20;!PG;PU0,0;PG;"},
    {"CDV_VrimDevicePlotterGeneric", 0, 0, "IN;PA;PU;PU10,10;PD20,10;PD20,20;!PG;U0,0;!PG; ", false, 1},
    {"CDV_VrimDevicePlotterGeneric", 0, 0, ";:H A L0 ECN U  U10,10 D20,10 ,20,20 U F @  U0,0 U F @ ", false, 2},
    {"CDV_VrimDevicePlotterGeneric", 0, 2, ";:H A L0 ECN U  U10,10 D20,10 ,20,20 U F @  U0,0 U F @ "},
    {"CDV_VrimDevicePlotterGeneric", 0, 1, "IN;PA;PU;PU10,10;PD20,10;PD20,20;!PG;U0,0;!PG; "},
    {"CDV_VrimDeviceAmCoZa", 1, 1, "IN;PA;SP1;PU10,10;PD20,10;PD20,20;!PG;@;@PU0,0;!PG;@;@"},
    {"CDV_VrimDeviceAmCoZa", 21, 1, "IN;PA;SP1;PU10,10;PD20,10;PD20,20;!PG;PU0,0;!PG;"},
    {"CDV_VrimDeviceAmCoZa", 0, 2, ";:H A L0 ECN U  U10,10;D20,10;D20,20; U F @  U0,0 U F @ "},
};

void PrintTo(const StreamCase& c, std::ostream* os)
{
  *os << c.className << " sub-model " << c.subModel << " language " << c.language
      << (c.plainPageEnd ? " plain page end" : "") << " device language " << c.deviceLanguage;
}

class FamilyStream : public ::testing::TestWithParam<StreamCase>
{
};

TEST_P(FamilyStream, HeaderMovesLinesFooterAndFinish)
{
  const StreamCase& c = GetParam();
  RunFixture f;
  f.m_Cutter.m_nSubModelIndex = c.subModel;
  f.m_Cutter.m_Settings.m_nCommandLanguage = c.language;
  f.m_Cutter.m_Settings.m_bPlainPageEnd = c.plainPageEnd;
  f.m_Cutter.m_Settings.m_nDeviceLanguage = c.deviceLanguage;
  InstallDeviceClasses();
  RegisterVrimBrands();  // the brand folders' devices besides the library's
  CapturePort port;
  port.m_bOpen = true;
  std::unique_ptr<CDV_VrimDevice> made(vrimtest::CreateDeviceOfClassNamed(c.className, &f.m_Cutter));
  auto* device = dynamic_cast<CDV_VrimDeviceHpgl*>(made.get());
  ASSERT_NE(device, nullptr) << c.className;
  EXPECT_EQ(device->m_pCutter, &f.m_Cutter);
  ASSERT_NE(device->m_pPort, nullptr);
  device->m_pPort = &port;
  device->Initialize();
  device->MoveTo(10, 10);
  device->LineTo(20, 10);
  device->LineTo(20, 20);
  device->AppendFooter();
  device->Flush();
  device->Finish(1);
  EXPECT_EQ(port.Taken(), c.stream) << c.className << " " << c.subModel;
  device->Close();
  made.reset();
}

INSTANTIATE_TEST_SUITE_P(Rows, FamilyStream, ::testing::ValuesIn(kStreams),
                         [](const ::testing::TestParamInfo<StreamCase>& info) {
                           return std::string(info.param.className + 14) + "_" + std::to_string(info.index);
                         });

namespace {

// The list's one family of the code with the sub-model chosen by its name; null when the list
// holds no single family of the code or the family has no sub-model of the name.
CDV_VrimCutter* ChosenMachine(const vrimtest::SupportedCutterList& list, int32_t code, const char* subModel)
{
  const std::vector<CDV_VrimCutter*> cutters = list.WithCode(code);
  if (cutters.size() != 1 || !cutters.front()->SelectSubModelByName(subModel))
    return nullptr;
  return cutters.front();
}

// The device the family makes for its chosen sub-model, writing to the open port; null when it
// is no HP-GL device.
std::unique_ptr<CDV_VrimDeviceHpgl> DeviceOfMachine(CDV_VrimCutter& cutter, CapturePort& port)
{
  port.m_bOpen = true;
  CDV_VrimDevice* made = cutter.CreateDevice();
  std::unique_ptr<CDV_VrimDeviceHpgl> device(dynamic_cast<CDV_VrimDeviceHpgl*>(made));
  if (!device)
  {
    delete made;
    return nullptr;
  }
  device->m_pPort = &port;
  return device;
}

// The bytes of the header, a move, two lines, the footer and Finish(1) that the port took.
std::string WriteTheShape(CDV_VrimDeviceHpgl& device, CapturePort& port)
{
  device.Initialize();
  device.MoveTo(10, 10);
  device.LineTo(20, 10);
  device.LineTo(20, 20);
  device.AppendFooter();
  device.Flush();
  device.Finish(1);
  return port.Taken();
}

}  // namespace

// The catalogue's machines: the device their family makes for the chosen sub-model speaks as
// that sub-model's record says (the Vinyl Express Lynx's plain page end, the Strandel DF's
// buffered transfer), and the family's other sub-models keep the device's usual forms.
TEST(FamilyCatalogue, TheDeviceOfAChosenSubModelFollowsItsRecord)
{
  struct SDV_Case
  {
    int32_t code;
    const char* subModel;
    const char* stream;
    int64_t packetSize;
  };
  const SDV_Case cases[] = {
      {138, "Lynx", "IN;PA;PU10,10;PD20,10;PD20,20;PG;PU0,0;PG;", 32},
      {138, "GRC", "IN;PA;PU10,10;PD20,10;PD20,20;!PG;PU0,0;!PG;", 32},
      {91, "DF", "IN;PA;PU;PU10,10;PD20,10;PD20,20;PU;PG;PU0,0;PG;", 1024},
      {91, "530BT", "IN;PA;PU;PU10,10;PD20,10;PD20,20;PU;PG;PU0,0;PG;", 64},
  };
  RunFixture f;  // its virtual clock takes the devices' pauses
  const vrimtest::SupportedCutterList list;
  InstallDeviceClasses();
  for (const SDV_Case& c : cases)
  {
    CDV_VrimCutter* cutter = ChosenMachine(list, c.code, c.subModel);
    ASSERT_NE(cutter, nullptr) << c.code << " " << c.subModel;
    CapturePort port;
    const std::unique_ptr<CDV_VrimDeviceHpgl> device = DeviceOfMachine(*cutter, port);
    ASSERT_NE(device, nullptr) << c.subModel;
    device->ConfigureTransfer();
    EXPECT_EQ(device->m_nPacketSize, c.packetSize) << c.subModel;
    EXPECT_EQ(WriteTheShape(*device, port), c.stream) << c.subModel;
    device->Close();
  }
}

// The machines that speak one language whatever language is chosen: the device their family
// makes for the chosen sub-model speaks it even when the other is chosen, and the sub-models
// beside them speak the chosen one; the Secabo CIV ends its jobs with a plain "PG;".
TEST(FamilyCatalogue, TheDeviceSpeaksTheLanguageOfTheChosenMachine)
{
  struct SDV_Case
  {
    int32_t code;
    const char* subModel;
    int32_t chosenLanguage;  // 0: the record's own
    const char* stream;
  };
  const char* const kHpglEndingPlainly = "IN;PA;PU;PU10,10;PD20,10;PD20,20;PG;PU0,0;PG;";
  const char* const kHpglEndingWithBang = "IN;PA;PU;PU10,10;PD20,10;PD20,20;!PG;PU0,0;PG;";
  const char* const kSecaboDmpl = ";:H A L0 ECN U U10,10 D20,10 D20,20 @ U0,0 @ ";
  const char* const kGenericHpgl = "IN;PA;PU;PU10,10;PD20,10;PD20,20;!PG;U0,0;!PG; ";
  const char* const kGenericDmpl = ";:H A L0 ECN U  U10,10 D20,10 ,20,20 U F @  U0,0 U F @ ";
  const SDV_Case cases[] = {
      {102, "CIII", 0, kSecaboDmpl},     {102, "CIV", 0, kHpglEndingPlainly}, {102, "CV", 0, kHpglEndingWithBang},
      {89, "HPGL", 2, kGenericHpgl},     {89, "DMPL", 1, kGenericDmpl},       {129, "BJ 720", 0, kGenericHpgl},
      {129, "BJ 720", 2, kGenericHpgl},  {129, "TM 720L", 1, kGenericDmpl},   {129, "TM 720P", 0, kGenericDmpl},
      {129, "TM 720P", 1, kGenericHpgl}, {31, "DP", 2, kGenericHpgl},         {31, "Pro LGZ", 0, kGenericDmpl},
      {13, "AIP", 2, kGenericHpgl},
  };
  RunFixture f;  // its virtual clock takes the devices' pauses
  const vrimtest::SupportedCutterList list;
  InstallDeviceClasses();
  for (const SDV_Case& c : cases)
  {
    CDV_VrimCutter* cutter = ChosenMachine(list, c.code, c.subModel);
    ASSERT_NE(cutter, nullptr) << c.code << " " << c.subModel;
    CDV_VrimCutterSettings* settings = cutter->GetCurrentSettings();
    ASSERT_NE(settings, nullptr) << c.subModel;
    const int32_t kept = settings->m_nCommandLanguage;
    if (c.chosenLanguage != 0)
      settings->m_nCommandLanguage = c.chosenLanguage;
    CapturePort port;
    const std::unique_ptr<CDV_VrimDeviceHpgl> device = DeviceOfMachine(*cutter, port);
    ASSERT_NE(device, nullptr) << c.subModel;
    EXPECT_EQ(WriteTheShape(*device, port), c.stream)
        << c.code << " " << c.subModel << " language " << c.chosenLanguage;
    device->Close();
    settings->m_nCommandLanguage = kept;
  }
}

// The AM.CO.ZA V-Auto and V-Smart+ start a job with marks at the far corner of the marked area
// (W - right, top) = (3, 2) inches of a 12-inch mat; the FlatCUT beside them keeps the mat's
// origin.
TEST(FamilyCatalogue, TheMarkedAreaOriginIsTheChosenMachines)
{
  struct SDV_Case
  {
    const char* subModel;
    bool placed;
  };
  const SDV_Case cases[] = {
      {"V-Smart+ V3-1360", true}, {"V-Smart+ V3-1660", true}, {"V-Auto V6-900", true},
      {"V-Auto V6-1800", true},   {"FlatCUT", false},
  };
  RunFixture f;
  f.m_Document.m_nOrientation = kVrimOrientationHorizontal;  // mat 12 x 12 inches
  const vrimtest::SupportedCutterList list;
  InstallDeviceClasses();
  RegisterVrimBrands();  // the AM.CO.ZA device is its brand folder's
  for (const SDV_Case& c : cases)
  {
    CDV_VrimCutter* cutter = ChosenMachine(list, 3, c.subModel);
    ASSERT_NE(cutter, nullptr) << c.subModel;
    CDV_VrimCutterSettings* settings = cutter->GetCurrentSettings();
    ASSERT_NE(settings, nullptr) << c.subModel;
    ASSERT_NE(settings->GetRegMarks(), nullptr) << c.subModel;
    settings->GetRegMarks()->SetMarkedArea(1.0, 2.0, 9.0, 10.0);
    CapturePort port;
    const std::unique_ptr<CDV_VrimDeviceHpgl> device = DeviceOfMachine(*cutter, port);
    ASSERT_NE(device, nullptr) << c.subModel;
    device->m_pDocument = &f.m_Document;
    device->SetUseRegMarks(true);
    device->m_nOriginX = device->m_nOriginY = 0;
    device->AdjustRegMarksOrigin();
    EXPECT_EQ(device->m_nOriginX, c.placed ? -3048 : 0) << c.subModel;
    EXPECT_EQ(device->m_nOriginY, c.placed ? -2032 : 0) << c.subModel;
    device->Close();
  }
}

// Each row of the table is the row of its class, and every device class over the family device
// finds a row (a class whose row is missing gets the empty row, which names no class), so a row or
// a class left out fails without a count of the rows.
TEST(FamilyTable, EveryRowHasItsClass)
{
  InstallDeviceClasses();
  RegisterVrimBrands();  // the brand folders' devices besides the library's
  TestCutter cutter;
  size_t count = 0;
  const TDV_FamilyRow* rows = GetFamilyRows(count);
  ASSERT_GT(count, 0u);
  std::set<std::string> rowClasses;
  for (size_t i = 0; i < count; ++i)
  {
    EXPECT_TRUE(rowClasses.insert(rows[i].className).second) << rows[i].className << " has two rows";
    std::unique_ptr<CDV_VrimDevice> device(vrimtest::CreateDeviceOfClassNamed(rows[i].className, &cutter));
    const auto* family = dynamic_cast<CDV_VrimDeviceFamily*>(device.get());
    ASSERT_NE(family, nullptr) << rows[i].className;
    EXPECT_EQ(&family->GetRow(), &rows[i]) << rows[i].className;
  }
  for (const auto& [deviceClass, name] : vrimtest::kDeviceClassNames)
  {
    std::unique_ptr<CDV_VrimDevice> device(CreateDeviceOfClass(deviceClass, &cutter));
    if (const auto* family = dynamic_cast<CDV_VrimDeviceFamily*>(device.get()))
      EXPECT_NE(family->GetRow().className, nullptr) << name << " found no row";
  }
}

std::unique_ptr<CDV_VrimDeviceHpgl> Make(const char* name, CDV_VrimCutter* cutter, CapturePort& port)
{
  InstallDeviceClasses();
  RegisterVrimBrands();  // the brand folders' devices besides the library's
  auto* device = dynamic_cast<CDV_VrimDeviceHpgl*>(vrimtest::CreateDeviceOfClassNamed(name, cutter));
  if (device)
    device->m_pPort = &port;
  return std::unique_ptr<CDV_VrimDeviceHpgl>(device);
}

// The inches of one unit that a DMPL stream selects: "EC1" 0.001 in, "ECN" 0.025 mm; 0 when it
// selects none.
double DmplUnitInches(const std::string& stream)
{
  if (stream.find("EC1") != std::string::npos)
    return 0.001;
  if (stream.find("ECN") != std::string::npos)
    return 0.025 / 25.4;
  return 0;
}

// The width and height of the points of a DMPL stream's "U" and "D" commands, in its units.
std::pair<long, long> DmplSpans(const std::string& stream)
{
  long minX = 1L << 40, maxX = -minX, minY = minX, maxY = -minX;
  for (size_t at = 0; at < stream.size(); ++at)
  {
    const char c = stream[at];
    if ((c != 'U' && c != 'D') || at + 1 >= stream.size() || !std::isdigit(static_cast<unsigned char>(stream[at + 1])))
      continue;
    char* end = nullptr;
    const long x = std::strtol(stream.c_str() + at + 1, &end, 10);
    if (*end != ',')
      continue;
    const long y = std::strtol(end + 1, nullptr, 10);
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  return {maxX - minX, maxY - minY};
}

// A DMPL stream names the unit of its coordinates ("EC1" 0.001 in, "ECN" 0.025 mm): a record that
// writes 1000 units to the inch selects 0.001 in, one that writes 1016 selects 0.025 mm, whatever
// the family's start text says, so a one inch square at one inch, read back through the unit the
// stream selects, is one inch wide and high (with "ECN" and 1000 units it would cut 0.984 in,
// with "EC1" and 1016 units 1.016 in).
TEST(FamilyDmpl, TheStreamSelectsTheUnitsItsCoordinatesAreWrittenIn)
{
  struct Case
  {
    const char* className;
    int64_t unitsPerInch;
    std::string stream;
  };
  const std::vector<Case> cases = {
      {"CDV_VrimDeviceSumma", 1000, ";:EC1 A U U1000,1000 D2000,1000 D2000,2000 D1000,2000 D1000,1000 U @ "},
      {"CDV_VrimDeviceGaldor", 1000, ";:H A L0 EC1 U;U1000,1000;D2000,1000;D2000,2000;D1000,2000;D1000,1000; U @;"},
      {"CDV_VrimDeviceAmCoZa", 1000, ";:H A L0 EC1 U  U1000,1000;D2000,1000;D2000,2000;D1000,2000;D1000,1000; U F @ "},
      {"CDV_VrimDeviceAmCoZa", 1016, ";:H A L0 ECN U  U1016,1016;D2032,1016;D2032,2032;D1016,2032;D1016,1016; U F @ "},
      // The older Pelliton models start with "EC1" of their own (and repeat their first move).
      {"CDV_VrimDevicePelliton", 1000,
       ";:H A L0 EC1 U;U;U1000,1000;U1000,1000;D2000,1000;D2000,2000;D1000,2000;D1000,1000; @;"},
      {"CDV_VrimDevicePelliton", 1016,
       ";:H A L0 ECN U;U;U1016,1016;U1016,1016;D2032,1016;D2032,2032;D1016,2032;D1016,1016; @;"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.className) + " " + std::to_string(c.unitsPerInch));
    RunFixture f;
    f.m_Cutter.m_Settings.m_nCommandLanguage = 2;  // DMPL
    f.m_Cutter.m_Settings.m_nUnitsPerInchX = f.m_Cutter.m_Settings.m_nUnitsPerInchY = c.unitsPerInch;
    CapturePort port;
    port.m_bOpen = true;
    std::unique_ptr<CDV_VrimDeviceHpgl> device = Make(c.className, &f.m_Cutter, port);
    ASSERT_NE(device, nullptr);
    const int64_t u = c.unitsPerInch;
    device->Initialize();
    device->MoveTo(u, u);
    for (const auto& p : std::vector<std::pair<int64_t, int64_t>>{{2 * u, u}, {2 * u, 2 * u}, {u, 2 * u}, {u, u}})
      device->LineTo(p.first, p.second);
    device->AppendFooter();
    device->Flush();
    const std::string stream = port.Taken();
    EXPECT_EQ(stream, c.stream);
    const std::pair<long, long> spans = DmplSpans(stream);
    EXPECT_DOUBLE_EQ(static_cast<double>(spans.first) * DmplUnitInches(stream), 1.0) << stream;
    EXPECT_DOUBLE_EQ(static_cast<double>(spans.second) * DmplUnitInches(stream), 1.0) << stream;
    device->Close();
  }
}

TEST(FamilyForms, RunningPolylineSeparatesTheNextMove)
{
  RunFixture f;
  CapturePort port;
  auto device = Make("CDV_VrimDeviceRabbit", &f.m_Cutter, port);
  device->MoveTo(10, 10);
  device->LineTo(20, 10);
  device->LineTo(20, 20);
  device->MoveTo(5, 5);
  EXPECT_EQ(port.Taken(), "U10,10 D20,10,20,20 U5,5 ");
  CapturePort dikaPort;
  auto dika = Make("CDV_VrimDeviceDika", &f.m_Cutter, dikaPort);
  dika->m_bBuffered = false;
  dika->MoveTo(10, 10);
  dika->LineTo(20, 10);
  dika->LineTo(20, 20);
  dika->MoveTo(5, 5);
  EXPECT_EQ(dikaPort.Taken(), "U10,10  D20,10 ,20,20U5,5 ");
}

TEST(FamilyForms, CrossWithTravelWait)
{
  RunFixture f;
  CapturePort port;
  auto device = Make("CDV_VrimDeviceRabbit", &f.m_Cutter, port);
  device->m_nHeadX = 3000;
  device->m_nHeadY = 4000;
  device->m_nCutSpeed = 100;
  ASSERT_TRUE(device->DrawCross());
  EXPECT_EQ(port.Taken(),
            "U2800,4000 D3200,4000 U3000,3800 D3000,4200 U3000,4000 U0,0;!PG;;:H A L0 ECN U ");
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{3250}));
}

TEST(FamilyForms, CrossTravelWaitWithoutSpeedIsTheBasePause)
{
  RunFixture f;
  CapturePort port;
  auto device = Make("CDV_VrimDeviceAsc365", &f.m_Cutter, port);
  device->m_nHeadX = 3000;
  device->m_nHeadY = 4000;
  device->m_nCutSpeed = 0;
  ASSERT_TRUE(device->DrawCross());
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{2000}));
}

TEST(FamilyForms, LaserCorrectedStart)
{
  RunFixture f;
  SetCalibrationOffsetX(120);
  SetCalibrationOffsetY(80);
  struct Case
  {
    const char* name;
    int64_t x, y;
  };
  for (const Case& c : {Case{"CDV_VrimDeviceAnaGraph", 1120, 920}, Case{"CDV_VrimDeviceRheinstern", 1120, 1080},
                        Case{"CDV_VrimDeviceStrandel", 880, 920}, Case{"CDV_VrimDeviceCutOk", 880, 1080}})
  {
    CapturePort port;
    auto device = Make(c.name, &f.m_Cutter, port);
    device->MoveToStart(1000, 1000);
    EXPECT_EQ(device->m_nHeadX, c.x) << c.name;
    EXPECT_EQ(device->m_nHeadY, c.y) << c.name;
  }
  SetCalibrationOffsetX(0);
  SetCalibrationOffsetY(0);
}

TEST(FamilyForms, CutOkPointList)
{
  RunFixture f;
  CapturePort port;
  auto device = Make("CDV_VrimDeviceCutOk", &f.m_Cutter, port);
  device->MoveTo(0, 0);
  device->LineTo(100, 0);
  device->LineTo(100, 100);
  device->MoveTo(0, 0);
  EXPECT_EQ(port.Taken(), "PU0,0;PD100,0,100,100;PU0,0;");
  EXPECT_EQ(port.m_vWrites.size(), 4u);
  EXPECT_EQ(device->GetUnitsPerInch(), 1000.0);
}

TEST(FamilyForms, FinishForms)
{
  RunFixture f;
  {
    // Fixed text: flag 2 alone sends the end text and leaves the saved point at 0.
    CapturePort port;
    auto device = Make("CDV_VrimDevicePixMax", &f.m_Cutter, port);
    device->Finish(1);
    EXPECT_TRUE(port.m_vWrites.empty());
    device->Initialize();
    device->MoveTo(50, 60);
    device->Finish(2);
    EXPECT_EQ(port.m_vWrites.back(), "U F @ ");
    EXPECT_EQ(device->m_nSavedX, 0);
  }
  {
    // Saved point: JiaChen keeps the head with its own text.
    CapturePort port;
    auto device = Make("CDV_VrimDeviceJiaChen", &f.m_Cutter, port);
    device->Initialize();
    device->MoveTo(50, 60);
    device->Finish(2);
    EXPECT_EQ(port.m_vWrites.back(), "PU;");
    EXPECT_EQ(device->m_nSavedX, 50);
    EXPECT_EQ(device->m_nSavedY, 60);
  }
  {
    // Port guarded: nothing on a closed port.
    CapturePort port;
    auto device = Make("CDV_VrimDeviceApd", &f.m_Cutter, port);
    device->Initialize();
    port.m_vWrites.clear();
    port.m_vTaken.clear();
    device->Finish(1);
    EXPECT_TRUE(port.m_vWrites.empty());
  }
  {
    // Move only: the move home and nothing else.
    CapturePort port;
    auto device = Make("CDV_VrimDeviceMasterPlexCutter", &f.m_Cutter, port);
    device->Initialize();
    port.m_vWrites.clear();
    port.m_vTaken.clear();
    device->Finish(1);
    EXPECT_EQ(port.m_vWrites, (std::vector<std::string>{"PU0,0;"}));
  }
  {
    // Secabo "CIV" appends its finish after what is pending; "CIII" replaces it.
    f.m_Cutter.m_Settings.m_bPlainPageEnd = true;
    CapturePort port;
    auto device = Make("CDV_VrimDeviceSecabo", &f.m_Cutter, port);
    device->m_bHeaderSent = true;
    device->m_strCommands = "X";
    device->Finish(0);
    EXPECT_EQ(port.Taken(), "XPG;");
    f.m_Cutter.m_Settings.m_bPlainPageEnd = false;
    f.m_Cutter.m_Settings.m_nDeviceLanguage = 2;
    CapturePort port0;
    auto device0 = Make("CDV_VrimDeviceSecabo", &f.m_Cutter, port0);
    device0->m_bHeaderSent = true;
    device0->m_strCommands = "X";
    device0->Finish(0);
    EXPECT_EQ(port0.Taken(), "@ ");
  }
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{2000, 2000, 2000, 2000}));
}

TEST(FamilyForms, DialectFlagBeforeAnyFindDevice)
{
  g_bMasterPlexCutterDmpl = false;
  g_bRamtinDmpl = true;
  CapturePort a, b;
  InstallDeviceClasses();
  RegisterVrimBrands();  // the brand folders' devices besides the library's
  std::unique_ptr<CDV_VrimDevice> ramtin(CreateDeviceOfClass(EDV_VrimDeviceClass::Ramtin, nullptr));
  std::unique_ptr<CDV_VrimDevice> plex(CreateDeviceOfClass(EDV_VrimDeviceClass::MasterPlexCutter, nullptr));
  auto* r = dynamic_cast<CDV_VrimDeviceHpgl*>(ramtin.get());
  auto* p = dynamic_cast<CDV_VrimDeviceHpgl*>(plex.get());
  r->BuildHeader();
  p->BuildHeader();
  EXPECT_EQ(r->m_strCommands.str(), ";:H A L0 ECN U ");
  EXPECT_EQ(p->m_strCommands.str(), "IN;PA;");
}

TEST(FamilyForms, FindDeviceTakesTheDialectFromTheLanguage)
{
  RunFixture f;
  g_bMasterPlexCutterDmpl = false;
  f.m_Cutter.m_Settings.m_nCommandLanguage = 2;
  CapturePort port;
  auto device = Make("CDV_VrimDeviceMasterPlexCutter", &f.m_Cutter, port);
  device->FindDevice();
  EXPECT_TRUE(g_bMasterPlexCutterDmpl.load());
  EXPECT_EQ(port.m_nFinds, 1);
  g_bMasterPlexCutterDmpl = false;
}

TEST(FamilyForms, CutOkFinishSendsItsText)
{
  RunFixture f;
  CapturePort port;
  auto device = Make("CDV_VrimDeviceCutOk", &f.m_Cutter, port);
  device->Finish(0);
  EXPECT_EQ(port.Taken(), "PG; ");
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{2000}));
}

TEST(FamilyForms, VinylExpressTests)
{
  for (bool square : {false, true})
  {
    RunFixture f;
    f.m_Cutter.m_Settings.m_bSquareTestMotion = square;
    CapturePort port;
    auto device = Make("CDV_VrimDeviceVinylExpress", &f.m_Cutter, port);
    ASSERT_TRUE(device->TestConnection(&f.m_Document));
    if (square)
      EXPECT_EQ(port.Taken(), "IN;VS10;PA;PU0,500;PU500,500;PU0,0;PG;");  // one flush of 32-byte packets
    else
      EXPECT_EQ(port.m_vWrites, (std::vector<std::string>{"IN;PA;", "PU0,2500;", "PU0,0;", " !PG;"}));
  }
}

}  // namespace

}  // namespace family_device_tests
