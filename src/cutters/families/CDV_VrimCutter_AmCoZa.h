// The AM.CO.ZA family: 22 sub-models, its own USB id and value ranges. Its records are built in
// member order and registered in the order of its model list, so the fallback record (the
// first one built, "AM-Generic HPGL") is not the one at index 0.
#pragma once

#include "cutters/CDV_VrimCutter.h"
#include "cutters/models/CDV_VrimCutterSettings_AmCoZa.h"

class CDV_VrimCutter_AmCoZa : public CDV_VrimCutter
{
public:
    CDV_VrimCutter_AmCoZa();
    ~CDV_VrimCutter_AmCoZa() override;

    int GetOriginCorner() override { return 3; }
    int GetMatLogoKind() override { return 1; }
    void GetDisplayName(CDV_String& out) override { out.Assign("AM.CO.ZA"); }
    void GetSpeedRange(int64_t& min, int64_t& max) override;
    void GetForceRange(int64_t& min, int64_t& max) override;
    CDV_VrimUsbIdList* CreateUsbIdList() override;
    CDV_VrimDevice* CreateDevice() override;
    CDV_VrimCutterSettings* GetCurrentSettings() override;

private:
    CDV_VrimCutterSettings_AmCoZaHpgl m_Hpgl;
    CDV_VrimCutterSettings_AmCoZaDmpl m_Dmpl;
    CDV_VrimCutterSettings_AmCoZaVSeriesCom m_SeriesCom[4];
    CDV_VrimCutterSettings_AmCoZaVSeriesPrinter m_SeriesPrinter[5];
    CDV_VrimCutterSettings_AmCoZaVSmartV3 m_Smart[5];
    CDV_VrimCutterSettings_AmCoZaVAutoV6 m_Auto[3];
    CDV_VrimCutterSettings_AmCoZaVSmartPlusV31360 m_SmartPlus[2];
    CDV_VrimCutterSettings_AmCoZaFlatCut m_FlatCut;
};
