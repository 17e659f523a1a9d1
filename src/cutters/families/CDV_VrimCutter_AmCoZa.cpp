#include "cutters/families/CDV_VrimCutter_AmCoZa.h"

#include "cutters/CDV_VrimDevicePort.h"

using Com = CDV_VrimCutterSettings_AmCoZaVSeriesCom;
using Printer = CDV_VrimCutterSettings_AmCoZaVSeriesPrinter;
using Smart = CDV_VrimCutterSettings_AmCoZaVSmartV3;
using Auto = CDV_VrimCutterSettings_AmCoZaVAutoV6;
using SmartPlus = CDV_VrimCutterSettings_AmCoZaVSmartPlusV31360;

CDV_VrimCutter_AmCoZa::CDV_VrimCutter_AmCoZa()
    : m_Hpgl(this, "AM-Generic HPGL"),
      m_Dmpl(this, "AM-Generic DMPL"),
      m_SeriesCom{Com(this, "V-Series V-850"), Com(this, "V-Series V-1130"), Com(this, "V-Series V-1330"),
                  Com(this, "V-Series V-1660")},
      m_SeriesPrinter{Printer(this, "V-Series V-360"), Printer(this, "V-Series V-800"),
                      Printer(this, "V-Series V-1120"), Printer(this, "V-Series V-1360"),
                      Printer(this, "V-Series V-1700")},
      m_Smart{Smart(this, "V-Smart V3-440"), Smart(this, "V-Smart V3-740"), Smart(this, "V-Smart V3-1080"),
              Smart(this, "V-Smart V3-1310"), Smart(this, "V-Smart V3-1660")},
      m_Auto{Auto(this, "V-Auto V6-900"), Auto(this, "V-Auto V6-1500"), Auto(this, "V-Auto V6-1800")},
      m_SmartPlus{SmartPlus(this, "V-Smart+ V3-1360"), SmartPlus(this, "V-Smart+ V3-1660")},
      m_FlatCut(this, "FlatCUT")
{
    m_nCompanyId = 3;
    m_strDisplayName = "AM.CO.ZA";
    m_strKey = "amcoza";
    // The model list: DMPL, HPGL, the V-Series by number, then V-Smart, V-Smart+, V-Auto, FlatCUT.
    AddSettings(&m_Dmpl);
    AddSettings(&m_Hpgl);
    AddSettings(&m_SeriesPrinter[0]);  // V-360
    AddSettings(&m_SeriesPrinter[1]);  // V-800
    AddSettings(&m_SeriesCom[0]);      // V-850
    AddSettings(&m_SeriesPrinter[2]);  // V-1120
    AddSettings(&m_SeriesCom[1]);      // V-1130
    AddSettings(&m_SeriesCom[2]);      // V-1330
    AddSettings(&m_SeriesPrinter[3]);  // V-1360
    AddSettings(&m_SeriesCom[3]);      // V-1660
    AddSettings(&m_SeriesPrinter[4]);  // V-1700
    for (Smart& record : m_Smart)
        AddSettings(&record);
    for (SmartPlus& record : m_SmartPlus)
        AddSettings(&record);
    for (Auto& record : m_Auto)
        AddSettings(&record);
    AddSettings(&m_FlatCut);
}

CDV_VrimCutter_AmCoZa::~CDV_VrimCutter_AmCoZa() = default;

void CDV_VrimCutter_AmCoZa::GetSpeedRange(int64_t& min, int64_t& max)
{
    min = 0;
    max = 200;
}

void CDV_VrimCutter_AmCoZa::GetForceRange(int64_t& min, int64_t& max)
{
    min = 1;
    max = 255;
}

CDV_VrimUsbIdList* CDV_VrimCutter_AmCoZa::CreateUsbIdList()
{
    auto* list = new CDV_VrimUsbIdList();
    AddUsbIdRecord(list, 0x0483, 0x5448);
    return list;
}

CDV_VrimDevice* CDV_VrimCutter_AmCoZa::CreateDevice() { return CreateDeviceOfClass("CDV_VrimDeviceAmCoZa", this); }

CDV_VrimCutterSettings* CDV_VrimCutter_AmCoZa::GetCurrentSettings()
{
    if (m_nSubModelIndex >= 0 && m_nSubModelIndex < static_cast<int64_t>(m_vecSettings.size()))
        return m_vecSettings[static_cast<size_t>(m_nSubModelIndex)];
    return &m_Hpgl;
}
