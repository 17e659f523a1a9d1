#include "cutters/families/CDV_VrimCutter_BdfToFlyCut.h"

#include <utility>

#include "cutters/models/CDV_VrimCutterSettings_Bridge.h"
#include "cutters/models/CDV_VrimCutterSettings_CrocCut.h"
#include "cutters/models/CDV_VrimCutterSettings_FlyCut.h"
#include "cutters/models/CDV_VrimCutterSettings_Gazelle.h"
#include "cutters/models/CDV_VrimCutterSettings_Ioline.h"
#include "cutters/models/CDV_VrimCutterSettings_PCutToRefine.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "cutters/settings/CDV_VrimCutterSettings_HpglFamilies.h"

namespace {

template <class T>
TDV_VrimSubModelRow Record(const char* name)
{
    return {name, VrimMakeSettings<T>};
}

// The wide ranges most of these families share.
constexpr TDV_VrimValueRange kSpeed0To200{0, 200};
constexpr TDV_VrimValueRange kForce1To255{1, 255};

// A row whose records are listed in the order they are built; the first answers any other index.
TDV_VrimFamilyRow Row(int32_t code, const char* name, const char* key, const char* device, int logo,
                      std::vector<TDV_VrimSubModelRow> records)
{
    TDV_VrimFamilyRow row;
    row.m_nCode = code;
    row.m_pszDisplayName = name;
    row.m_pszKey = key;
    row.m_pszDevice = device;
    row.m_nOriginCorner = 3;
    row.m_nMatLogo = logo;
    for (size_t i = 0; i < records.size(); ++i)
        row.m_vecRegistration.push_back(i);
    row.m_vecRecords = std::move(records);
    return row;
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

#define VRIM_ROW_FAMILY_CTOR(Name, make)                               \
    Name::Name()                                                       \
        : CDV_VrimTableCutter([]() -> const TDV_VrimFamilyRow& {       \
              static const TDV_VrimFamilyRow row = make;               \
              return row;                                              \
          }())                                                         \
    {                                                                  \
    }

using PlotterGeneric = CDV_VrimCutterSettings_PlotterGenericHpgl;
using Jinka = CDV_VrimCutterSettings_Jinka;

VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Bdf,
                     WithRanges(Row(13, "BDF", "bdf", "CDV_VrimDevicePlotterGeneric", 8, {Record<PlotterGeneric>("AIP")}),
                                kSpeed0To200, kForce1To255))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Blacksail,
                     WithRanges(Row(96, "Blacksail", "blackssail", "CDV_VrimDeviceBlacksail", 10,
                                    {Record<CDV_VrimCutterSettings_Blacksail>("BS"),
                                     Record<CDV_VrimCutterSettings_Blacksail>("UQD")}),
                                {1, 60}, {1, 50}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_BossKut,
                     Shown(WithRanges(Row(38, "Boss Kut", "bosskut", "CDV_VrimDeviceGazelle", 32,
                                          {Record<CDV_VrimCutterSettings_Gazelle>("Gazelle")}),
                                      {1, 9}, {1, 6}),
                           "Boss Kut Gazelle"))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Boyi,
                     Row(16, "BOYI", "boyi", "CDV_VrimDeviceJinka", 33, {Record<Jinka>("E"), Record<Jinka>("S")}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Bridge, Row(18, "Bridge", "bridge", "CDV_VrimDeviceBridge", 11,
                                                {Record<CDV_VrimCutterSettings_BridgePro>("PRO")}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Calortrans, Row(20, "Calortrans", "calortrans", "CDV_VrimDeviceCalortrans", 13,
                                                    {Record<CDV_VrimCutterSettings_CalortransCT>("CT")}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Cotek,
                     Row(22, "Cotek", "cotek", "CDV_VrimDeviceCotek", 15, {Record<CDV_VrimCutterSettings_Cotek>("CTK-C")}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_CrocCut, [] {
    TDV_VrimFamilyRow row = WithRanges(Row(24, "Croc-Cut", "croccut", "CDV_VrimDeviceCrocCut", 20,
                                           {Record<CDV_VrimCutterSettings_CrocCut>("Croc-Cut")}),
                                       {1, 19}, kForce1To255);
    row.m_pszSpeedUnit = "mm/s";
    return row;
}())
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_CutOk, WithRanges(Row(26, "CutOK", "cutok", "CDV_VrimDeviceCutOk", 16,
                                                          {Record<CDV_VrimCutterSettings_CutOk>("DC")}),
                                                      {1, 9}, {1, 6}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Cuyi, Row(25, "CUYI", "cuyi", "CDV_VrimDevicePCut", 21,
                                              {Record<CDV_VrimCutterSettings_PCutCR>("MG"),
                                               Record<CDV_VrimCutterSettings_PCutCB>("MK"),
                                               Record<CDV_VrimCutterSettings_PCutCS>("CS"),
                                               Record<CDV_VrimCutterSettings_PCutCTO>("CTO")}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Darvo, WithRanges(Row(48, "Darvo", "darvo", "CDV_VrimDeviceDarvo", 27,
                                                          {Record<CDV_VrimCutterSettings_DarvoSL>("DARVO-SL")}),
                                                      kSpeed0To200, kForce1To255))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Dgi,
                     Row(28, "DGI", "dgi", "CDV_VrimDeviceDgi", 22, {Record<CDV_VrimCutterSettings_DgiOm>("OM")}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Dika, WithRanges(Row(30, "Dika", "dika", "CDV_VrimDeviceDika", 23,
                                                         {Record<CDV_VrimCutterSettings_Dika>("DK")}),
                                                     kSpeed0To200, kForce1To255))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_Dragon,
                     WithRanges(Row(31, "Dragon", "dragon", "CDV_VrimDevicePlotterGeneric", 24,
                                    {Record<PlotterGeneric>("DP"), Record<PlotterGeneric>("Pro LGZ")}),
                                kSpeed0To200, kForce1To255))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_EastSign, Row(32, "EastSign", "eastsign", "CDV_VrimDeviceEastSign", 25,
                                                  {Record<CDV_VrimCutterSettings_EastSignECP>("ECP")}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_ECut,
                     Row(34, "E-CUT", "ecut", "CDV_VrimDeviceJinka", 33,
                         {Record<Jinka>("AB"), Record<Jinka>("EH"), Record<Jinka>("KH"), Record<Jinka>("KI"),
                          Record<Jinka>("SK"), Record<Jinka>("SL"), Record<Jinka>("TT")}))
VRIM_ROW_FAMILY_CTOR(CDV_VrimCutter_FlyCut, WithRanges(Row(35, "FlyCut", "flycut", "CDV_VrimDeviceFlyCut", 28,
                                                           {Record<CDV_VrimCutterSettings_FlyCutCz>("CZ"),
                                                            Record<CDV_VrimCutterSettings_FlyCutFy>("FY"),
                                                            Record<CDV_VrimCutterSettings_FlyCutMc>("MC"),
                                                            Record<CDV_VrimCutterSettings_FlyCutSg>("SG")}),
                                                       kSpeed0To200, kForce1To255))

#undef VRIM_ROW_FAMILY_CTOR
