#include "cutters/families/CDV_VrimCutter_BdfToFlyCut.h"

#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include <utility>

#include "cutters/internal/families/CDV_VrimFamilyRowMaking.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Bridge.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_FlyCut.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Ioline.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_PCutToRefine.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "cutters/settings/CDV_VrimCutterSettings_HpglFamilies.h"

namespace {

// The wide ranges most of these families share.
constexpr TDV_VrimValueRange kSpeed0To200{0, 200};
constexpr TDV_VrimValueRange kForce1To255{1, 255};

// Every family here has its origin at the far corner.
TDV_VrimFamilyRow Row(int32_t code, const char* name, const char* key, FDV_VrimDeviceMaker device, int logo,
                      std::vector<TDV_VrimSubModelRow> records)
{
  return VrimListedFamilyRow(code, name, key, device, 3, logo, std::move(records));
}

TDV_VrimFamilyRow WithRanges(TDV_VrimFamilyRow row, TDV_VrimValueRange speed, TDV_VrimValueRange force)
{
  row.m_SpeedRange = speed;
  row.m_ForceRange = force;
  return row;
}

TDV_VrimFamilyRow Shown(TDV_VrimFamilyRow row, const char* shownName)
{
  row.m_pszShownName = shownName;
  return row;
}

}  // namespace

#define VRIM_ROW_FAMILY_CTOR(Name, make)                       \
  Name::Name()                                                 \
      : CDV_VrimTableCutter([]() -> const TDV_VrimFamilyRow& { \
          static const TDV_VrimFamilyRow row = make;           \
          return row;                                          \
        }())                                                   \
  {                                                            \
  }

using PlotterGeneric = CDV_VrimCutterSettings_PlotterGenericHpgl;
using Jinka = CDV_VrimCutterSettings_Jinka;

// The BDF AIP and the Dragon DP speak HP-GL, the Dragon Pro LGZ DMPL, whatever language is
// chosen.
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Bdf,
                     WithRanges(Row(13, "BDF", "bdf", VrimDeviceOf<EDV_VrimDeviceClass::PlotterGeneric>, 8,
                                    {{"AIP", VrimMakeSettingsSpeaking<PlotterGeneric, 1>}}),
                                kSpeed0To200, kForce1To255))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Blacksail,
                     WithRanges(Row(96, "Blacksail", "blackssail", VrimDeviceOf<EDV_VrimDeviceClass::Blacksail>, 10,
                                    {VrimRecordRow<CDV_VrimCutterSettings_Blacksail>("BS"),
                                     VrimRecordRow<CDV_VrimCutterSettings_Blacksail>("UQD")}),
                                {1, 60}, {1, 50}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Boyi, Row(16, "BOYI", "boyi", VrimDeviceOf<EDV_VrimDeviceClass::Jinka>, 33,
                                              {VrimRecordRow<Jinka>("E"), VrimRecordRow<Jinka>("S")}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Bridge, Row(18, "Bridge", "bridge", VrimDeviceOf<EDV_VrimDeviceClass::Bridge>, 11,
                                                {VrimRecordRow<CDV_VrimCutterSettings_BridgePro>("PRO")}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Calortrans,
                     Row(20, "Calortrans", "calortrans", VrimDeviceOf<EDV_VrimDeviceClass::Calortrans>, 13,
                         {VrimRecordRow<CDV_VrimCutterSettings_CalortransCT>("CT")}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_CutOk,
                     WithRanges(Row(26, "CutOK", "cutok", VrimDeviceOf<EDV_VrimDeviceClass::CutOk>, 16,
                                    {VrimRecordRow<CDV_VrimCutterSettings_CutOk>("DC")}),
                                {1, 9}, {1, 6}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Cuyi, Row(25, "CUYI", "cuyi", VrimDeviceOf<EDV_VrimDeviceClass::PCut>, 21,
                                              {VrimRecordRow<CDV_VrimCutterSettings_PCutCR>("MG"),
                                               VrimRecordRow<CDV_VrimCutterSettings_PCutCB>("MK"),
                                               VrimRecordRow<CDV_VrimCutterSettings_PCutCS>("CS"),
                                               VrimRecordRow<CDV_VrimCutterSettings_PCutCTO>("CTO")}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Dgi, Row(28, "DGI", "dgi", VrimDeviceOf<EDV_VrimDeviceClass::Dgi>, 22,
                                             {VrimRecordRow<CDV_VrimCutterSettings_DgiOm>("OM")}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Dika, WithRanges(Row(30, "Dika", "dika", VrimDeviceOf<EDV_VrimDeviceClass::Dika>,
                                                         23, {VrimRecordRow<CDV_VrimCutterSettings_Dika>("DK")}),
                                                     kSpeed0To200, kForce1To255))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Dragon,
                     WithRanges(Row(31, "Dragon", "dragon", VrimDeviceOf<EDV_VrimDeviceClass::PlotterGeneric>, 24,
                                    {{"DP", VrimMakeSettingsSpeaking<PlotterGeneric, 1>},
                                     {"Pro LGZ", VrimMakeSettingsSpeaking<PlotterGeneric, 2>}}),
                                kSpeed0To200, kForce1To255))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_EastSign,
                     Row(32, "EastSign", "eastsign", VrimDeviceOf<EDV_VrimDeviceClass::EastSign>, 25,
                         {VrimRecordRow<CDV_VrimCutterSettings_EastSignECP>("ECP")}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_ECut,
                     Row(34, "E-CUT", "ecut", VrimDeviceOf<EDV_VrimDeviceClass::Jinka>, 33,
                         {VrimRecordRow<Jinka>("AB"), VrimRecordRow<Jinka>("EH"), VrimRecordRow<Jinka>("KH"),
                          VrimRecordRow<Jinka>("KI"), VrimRecordRow<Jinka>("SK"), VrimRecordRow<Jinka>("SL"),
                          VrimRecordRow<Jinka>("TT")}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_FlyCut,
                     WithRanges(Row(35, "FlyCut", "flycut", VrimDeviceOf<EDV_VrimDeviceClass::FlyCut>, 28,
                                    {VrimRecordRow<CDV_VrimCutterSettings_FlyCutCz>("CZ"),
                                     VrimRecordRow<CDV_VrimCutterSettings_FlyCutFy>("FY"),
                                     VrimRecordRow<CDV_VrimCutterSettings_FlyCutMc>("MC"),
                                     VrimRecordRow<CDV_VrimCutterSettings_FlyCutSg>("SG")}),
                                kSpeed0To200, kForce1To255))

#undef VRIM_ROW_FAMILY_CTOR

void RegisterBdfToFlyCutFamilyTraits()
{
  RegisterCutterFamily(13, TDV_VrimFamilyTraits{});  // BDF
  RegisterCutterFamily(16, TDV_VrimFamilyTraits{});  // BOYI
  RegisterCutterFamily(18, TDV_VrimFamilyTraits{});  // Bridge
  RegisterCutterFamily(20, TDV_VrimFamilyTraits{});  // Calortrans
  RegisterCutterFamily(25, TDV_VrimFamilyTraits{});                                                        // CUYI
  RegisterCutterFamily(26, TDV_VrimFamilyTraits{});                                                        // CutOK
  RegisterCutterFamily(28, TDV_VrimFamilyTraits{});                                                        // DGI
  RegisterCutterFamily(30, TDV_VrimFamilyTraits{});                                                        // Dika
  RegisterCutterFamily(31, TDV_VrimFamilyTraits{});                                                        // Dragon
  RegisterCutterFamily(32, TDV_VrimFamilyTraits{});                                                        // EastSign
  RegisterCutterFamily(34, TDV_VrimFamilyTraits{});                                                        // E-CUT
  RegisterCutterFamily(35, TDV_VrimFamilyTraits{});                                                        // FlyCut
}
