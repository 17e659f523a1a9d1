#include "brands/vzk/internal/CDV_VrimCutter_Vzk.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "brands/vzk/internal/CDV_VrimCutter_VinylExpressPanther.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include <string>

#include "transport/CDV_VrimDevicePort.h"
#include "cutters/families/CDV_VrimFlipFrame.h"
#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkDorviII.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkDorviIII.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkDorviIIIDX.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkDorviIVLX.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkDorviV.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkDorviVI.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkFennick.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkIDrell.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkKarvexII.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkKarvexIII.h"
#include "cutters/models/CDV_VrimCutterSettings_VzkKarvexIV.h"
#include "cutters/models/CDV_VrimCutterSettings_VzkKarvexV.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkKarvexVI.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkKarvexVLX.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkKm24.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkTavik.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkTirrel.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkTirrelII.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkTirrelIICr.h"
#include "cutters/models/CDV_VrimCutterSettings_VzkTolvar24.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkTolvar24LX.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkTolvarII24.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkTolvarII24LX.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkTolvarPro.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkTolvarProII.h"
#include "cutters/models/CDV_VrimCutterSettings_VzkWenrick.h"
#include "foundation/CDV_NumberText.h"

namespace {

constexpr uint16_t kVzkVendor = 0x0F0B;

// Positions of the records in the order they are built.
enum : size_t
{
  kVzk,
  kKm24,
  kWenrick,
  kFennick,
  kTolvar24,
  kTolvar24LX,
  kTolvar52,
  kTolvar52LX,
  kTolvarII24,
  kTolvarII24LX,
  kTolvarII52,
  kTolvarII52LX,
  kTolvarPro,
  kDorviIV,
  kKarvexII,
  kKarvexIII,
  kKarvexIV,
  kKarvexV,
  kKarvexVLX,
  kKarvexVI,
  kDorviII,
  kDorviIII,
  kDorviIIIDX,
  kDorviIVLX,
  kDorviV,
  kKarvexVSE,
  kRx,
  kRxII,
  kRxIICr,
  kTavik
};

// What an index chooses: the record it lists (indexes 0 to 24), the record it cuts and edits,
// and the highest speed and force (the lowest is 1).
struct TDV_VzkIndexRow
{
  size_t m_nListed;
  size_t m_nWorking;
  int64_t m_nSpeedMax;
  int64_t m_nForceMax;
};

const TDV_VzkIndexRow kVzkIndexes[] = {
    {kKm24, kKm24, 13, 50},                  // 0 "KM24"
    {kWenrick, kWenrick, 20, 80},            // 1 "Wenrick"
    {kTolvar24, kTolvar24, 13, 50},          // 2 "Tolvar 24"
    {kTolvar24LX, kTolvar24LX, 13, 50},      // 3 "Tolvar 24LX"
    {kTolvar52, kTolvar24, 13, 50},          // 4 "Tolvar 52"
    {kTolvar52LX, kTolvar24LX, 13, 50},      // 5 "Tolvar 52LX"
    {kTolvarII24, kTolvarII24, 17, 70},      // 6 "Tolvar II 24"
    {kTolvarII24LX, kTolvarII24LX, 17, 70},  // 7 "Tolvar II 24LX"
    {kTolvarII52, kTolvarII24, 15, 70},      // 8 "Tolvar II 52"
    {kTolvarII52LX, kTolvarII24LX, 15, 70},  // 9 "Tolvar II 52LX"
    {kTolvarPro, kTolvarPro, 20, 80},        // 10 "Tolvar PRO"
    {kKarvexII, kKarvexII, 51, 120},         // 11 "Karvex II"
    {kKarvexIII, kKarvexIII, 51, 120},       // 12 "Karvex III"
    {kKarvexIV, kKarvexIV, 51, 120},         // 13 "Karvex IV"
    {kKarvexV, kKarvexV, 51, 120},           // 14 "Karvex V"
    {kKarvexVLX, kKarvexVLX, 51, 120},       // 15 "Karvex V LX"
    {kKarvexVSE, kKarvexVSE, 51, 110},       // 16 "Karvex V SE"
    {kKarvexVI, kKarvexVI, 51, 140},         // 17 "Karvex VI"
    {kDorviIII, kDorviIII, 20, 80},          // 18 "Dorvi III"
    {kDorviIIIDX, kDorviIIIDX, 20, 80},      // 19 "Dorvi III DX"
    {kDorviIV, kDorviIV, 24, 100},           // 20 "Dorvi IV"
    {kDorviIVLX, kDorviIVLX, 24, 100},       // 21 "Dorvi IV LX"
    {kDorviV, kDorviV, 51, 100},             // 22 "Dorvi V"
    {kRx, kRx, 51, 120},                     // 23 "RX"
    {kTavik, kTavik, 13, 50},                // 24 "Tavik"
    {kVzk, kVzk, 10, 50},                    // 25 the brand record
    {kRxII, kRxII, 51, 120},                 // 26 "RX II"
    {kRxIICr, kRxIICr, 51, 120},             // 27 "RX II-CR"
    {kDorviII, kDorviII, 20, 80},            // 28 "Dorvi II"
    {kFennick, kFennick, 20, 80},            // 29 "Fennick"
};
constexpr size_t kVzkIndexCount = sizeof(kVzkIndexes) / sizeof(kVzkIndexes[0]);
constexpr size_t kVzkListed = 25;
// Past the table: the brand record with speeds 1..10 and forces 1..50.
constexpr TDV_VzkIndexRow kVzkOutside = {kVzk, kVzk, 10, 50};

const TDV_VzkIndexRow& VzkIndexRow(int64_t index)
{
  if (index < 0 || index >= static_cast<int64_t>(kVzkIndexCount))
    return kVzkOutside;
  return kVzkIndexes[static_cast<size_t>(index)];
}

const uint16_t kVzkProducts[] = {0x8002, 0x8003, 0x8004, 0x0004, 0x8005, 0x8006, 0x8007, 0x0007, 0x8008, 0x8009, 0x0009,
                                 0x800A, 0x0032, 0x800B, 0x000B, 0x800C, 0x000C, 0x800D, 0x000D, 0x800E, 0x800F, 0x8010,
                                 0x8011, 0x0011, 0x0031, 0x8012, 0x8013, 0x0013, 0x8014, 0x0014, 0x8015, 0x0015, 0x801F,
                                 0x001F, 0x8020, 0x0020, 0x801A, 0x001A, 0x801B, 0x001B, 0x801C, 0x001C, 0x801D, 0x001D,
                                 0x801E, 0x001E, 0x8021, 0x0021, 0x8025, 0x0025, 0x8028, 0x0028, 0x8022, 0x0022};

TDV_VrimFamilyRow VzkBaseRow()
{
  TDV_VrimFamilyRow r;
  r.m_nCode = 39;
  r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Vzk>;
  r.m_nOriginCorner = 3;
  r.m_nMatLogo = 35;
  return r;
}

const TDV_VrimFamilyRow& VzkRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VzkBaseRow();
    r.m_pszDisplayName = "VZK";
    r.m_pszKey = "vzk";
    r.m_vecRecords = {
        {"VZK", VrimMakeSettings<CDV_VrimCutterSettings_Vzk>},
        {"KM24", VrimMakeSettings<CDV_VrimCutterSettings_VzkKm24>},
        {"Wenrick", VrimMakeSettings<CDV_VrimCutterSettings_VzkWenrick>},
        {"Fennick", VrimMakeSettings<CDV_VrimCutterSettings_VzkFennick>},
        {"Tolvar 24", VrimMakeSettings<CDV_VrimCutterSettings_VzkTolvar24>},
        {"Tolvar 24LX", VrimMakeSettings<CDV_VrimCutterSettings_VzkTolvar24LX>},
        {"Tolvar 52", VrimMakeSettings<CDV_VrimCutterSettings_VzkTolvar24>},
        {"Tolvar 52LX", VrimMakeSettings<CDV_VrimCutterSettings_VzkTolvar24LX>},
        {"Tolvar II 24", VrimMakeSettings<CDV_VrimCutterSettings_VzkTolvarII24>},
        {"Tolvar II 24LX", VrimMakeSettings<CDV_VrimCutterSettings_VzkTolvarII24LX>},
        {"Tolvar II 52", VrimMakeSettings<CDV_VrimCutterSettings_VzkTolvarII24>},
        {"Tolvar II 52LX", VrimMakeSettings<CDV_VrimCutterSettings_VzkTolvarII24LX>},
        {"Tolvar PRO", VrimMakeSettings<CDV_VrimCutterSettings_VzkTolvarPro>},
        {"Dorvi IV", VrimMakeSettings<CDV_VrimCutterSettings_VzkTolvarProII>},
        {"Karvex II", VrimMakeSettings<CDV_VrimCutterSettings_VzkKarvexII>},
        {"Karvex III", VrimMakeSettings<CDV_VrimCutterSettings_VzkKarvexIII>},
        {"Karvex IV", VrimMakeSettings<CDV_VrimCutterSettings_VzkKarvexIV>},
        {"Karvex V", VrimMakeSettings<CDV_VrimCutterSettings_VzkKarvexV>},
        {"Karvex V LX", VrimMakeSettings<CDV_VrimCutterSettings_VzkKarvexVLX>},
        {"Karvex VI", VrimMakeSettings<CDV_VrimCutterSettings_VzkKarvexVI>},
        {"Dorvi II", VrimMakeSettings<CDV_VrimCutterSettings_VzkDorviII>},
        {"Dorvi III", VrimMakeSettings<CDV_VrimCutterSettings_VzkDorviIII>},
        {"Dorvi III DX", VrimMakeSettings<CDV_VrimCutterSettings_VzkDorviIIIDX>},
        {"Dorvi IV LX", VrimMakeSettings<CDV_VrimCutterSettings_VzkDorviIVLX>},
        {"Dorvi V", VrimMakeSettings<CDV_VrimCutterSettings_VzkDorviV>},
        {"Karvex V SE", VrimMakeSettings<CDV_VrimCutterSettings_VzkDorviVI>},
        {"RX", VrimMakeSettings<CDV_VrimCutterSettings_VzkTirrel>},
        {"RX II", VrimMakeSettings<CDV_VrimCutterSettings_VzkTirrelII>},
        {"RX II-CR", VrimMakeSettings<CDV_VrimCutterSettings_VzkTirrelIICr>},
        {"Tavik", VrimMakeSettings<CDV_VrimCutterSettings_VzkTavik>},
    };
    for (size_t index = 0; index < kVzkListed; ++index)
      r.m_vecRegistration.push_back(kVzkIndexes[index].m_nListed);
    r.m_nFallback = kVzk;
    return r;
  }();
  return row;
}

// 3·v as "%d cm/s" and 5·v as "%d g".
void FormatVzkSpeed(int64_t value, CDV_String& out)
{
  out.Assign((Int64ToText(3 * value) + " cm/s").c_str());
}
void FormatVzkForce(int64_t value, CDV_String& out)
{
  out.Assign((Int64ToText(5 * value) + " g").c_str());
}

}  // namespace

// ---------------------------------------------------------------- the Vzk family

CDV_VrimCutter_Vzk::CDV_VrimCutter_Vzk() : CDV_VrimTableCutter(VzkRow())
{
  m_nSubModelIndex = 2;
}

CDV_VrimCutterSettings* CDV_VrimCutter_Vzk::GetCurrentSettings()
{
  return GetRecord(VzkIndexRow(m_nSubModelIndex).m_nWorking);
}

void CDV_VrimCutter_Vzk::GetSpeedRange(int64_t& min, int64_t& max)
{
  min = 1;
  max = VzkIndexRow(m_nSubModelIndex).m_nSpeedMax;
}

void CDV_VrimCutter_Vzk::GetForceRange(int64_t& min, int64_t& max)
{
  min = 1;
  max = VzkIndexRow(m_nSubModelIndex).m_nForceMax;
}

void CDV_VrimCutter_Vzk::FormatSpeed(int64_t value, CDV_String& out)
{
  FormatVzkSpeed(value, out);
}
void CDV_VrimCutter_Vzk::FormatForce(int64_t value, CDV_String& out)
{
  FormatVzkForce(value, out);
}

bool CDV_VrimCutter_Vzk::AddUsbIds(CDV_VrimUsbIdList* list)
{
  for (uint16_t product : kVzkProducts)
    AddUsbIdRecord(list, kVzkVendor, product);
  return true;
}

bool CDV_VrimCutter_Vzk::HasSubModelOption()
{
  return m_nSubModelIndex == 17;
}

void CDV_VrimCutter_Vzk::ListOnly(CDV_VrimCutterSettings* settings)
{
  for (CDV_String* name : m_vecSubModelNames)
    delete name;
  m_vecSubModelNames.clear();
  m_vecSettings.clear();
  AddSettings(settings);
}

// ---------------------------------------------------------------- RX II and RX II-CR

CDV_VrimVzkFixedCutter::CDV_VrimVzkFixedCutter(int64_t index, const char* name, const char* key, int matLogo,
                                               uint16_t usbProduct)
    : m_nFixedIndex(index), m_nMatLogo(matLogo), m_nUsbProduct(usbProduct)
{
  m_nSubModelIndex = index;
  m_strDisplayName = name;
  m_strKey = key;
  ListOnly(GetRecord(VzkIndexRow(index).m_nWorking));
}

void CDV_VrimVzkFixedCutter::SetSubModelIndex(int64_t)
{
  m_nSubModelIndex = m_nFixedIndex;
}

bool CDV_VrimVzkFixedCutter::SelectSubModelByName(const char*)
{
  m_nSubModelIndex = m_nFixedIndex;
  return true;
}

bool CDV_VrimVzkFixedCutter::AddUsbIds(CDV_VrimUsbIdList* list)
{
  AddUsbIdRecord(list, kVzkVendor, m_nUsbProduct);
  return true;
}

CDV_VrimCutter_VzkRxII::CDV_VrimCutter_VzkRxII() : CDV_VrimVzkFixedCutter(26, "VZK RXII", "vzkrxii", 38, 0x800E) {}

CDV_VrimCutter_VzkRxIICr::CDV_VrimCutter_VzkRxIICr()
    : CDV_VrimVzkFixedCutter(27, "VZK RXII-CR", "vzkrxiicr", 39, 0x8023)
{
}

// ---------------------------------------------------------------- i-Drell

namespace {

constexpr int64_t kIDrellIndex = 25;

const TDV_VrimFamilyRow& IDrellRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VzkBaseRow();
    r.m_pszDisplayName = "VZK i-Drell";
    r.m_pszKey = "vzkidrell";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::VzkIDrell>;
    r.m_nOriginCorner = 0;
    r.m_nMatLogo = 37;
    r.m_SpeedRange = TDV_VrimValueRange{1, 10};
    r.m_ForceRange = TDV_VrimValueRange{1, 70};
    r.m_vecRecords = {{"i-Drell", VrimMakeSettings<CDV_VrimCutterSettings_VzkIDrell>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_VzkIDrell::CDV_VrimCutter_VzkIDrell() : CDV_VrimTableCutter(IDrellRow())
{
  m_nSubModelIndex = kIDrellIndex;
}

void CDV_VrimCutter_VzkIDrell::SetSubModelIndex(int64_t)
{
  m_nSubModelIndex = kIDrellIndex;
}

bool CDV_VrimCutter_VzkIDrell::SelectSubModelByName(const char*)
{
  m_nSubModelIndex = kIDrellIndex;
  return true;
}

void CDV_VrimCutter_VzkIDrell::FormatSpeed(int64_t value, CDV_String& out)
{
  FormatVzkSpeed(value, out);
}
void CDV_VrimCutter_VzkIDrell::FormatForce(int64_t value, CDV_String& out)
{
  FormatVzkForce(value, out);
}

bool CDV_VrimCutter_VzkIDrell::AddUsbIds(CDV_VrimUsbIdList* list)
{
  AddUsbIdRecord(list, kVzkVendor, 0x8019);
  AddUsbIdRecord(list, kVzkVendor, 0x8101);
  return true;
}

void CDV_VrimCutter_VzkIDrell::FlipOrigin(double& x, double& y)
{
  VrimFlipFromFirstCorner(*this, x, y);
}

bool RegisterVzkCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Vzk(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_VzkRxII(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_VzkRxIICr(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_VzkIDrell(); });
  // The kin that is the Vzk family with one record: the Vinyl Express Panther (of the Vzk code).
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_VinylExpressPanther(); });
  return RegisterCutterFamily(
      kVrimFamilyVzk,
      {.m_Frame = EDV_VrimPreviewFrame::VzkBySubModel,
       .m_bPreviewsMachine = true,
       .m_Calibration = EDV_VrimPrintCutCalibration::None,
       .m_Wizard = EDV_VrimPrintCutWizard::Terrak,
       .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak,
       .m_SettingsWindow = EDV_VrimCutterSettingsWindow::Vzk,
       .m_PreviewOrigin = EDV_VrimPreviewOrigin::Corner3FeedsFromFar,
       // the i-Drell
       .m_nPreviewOriginSubModel = kIDrellIndex,
       .m_SubModelPreviewOrigin = EDV_VrimPreviewOrigin::Corner0,
       .m_bTestCutEndsCutWindow = true,
       .m_AutoPrintCutWindow =
           EDV_VrimAutoPrintCutWindow::Vzk});  // VinylExpress Panther, VZK, VZK i-Drell, VZK RXII, VZK RXII-CR
}
