// The SkyCut family (ten models and a record of the brand base that no list shows, answered for
// any index outside the models) and the Zephmark family, whose one SkyCut model is shown as
// "Zephmark SOLO" while its preferences file keeps the name "Zephmark".
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"
#include "cutters/models/CDV_VrimCutterSettings_SkyCut.h"

class CDV_VrimCutter_SkyCut : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_SkyCut();
    ~CDV_VrimCutter_SkyCut() override;

    // 0x0483:0x5750, then 0x0403:0x6001.
    CDV_VrimUsbIdList* CreateUsbIdList() override;
    bool AddUsbIds(CDV_VrimUsbIdList* list) override;

private:
    CDV_VrimCutterSettings_SkyCut m_SkyCut;  // built, never listed
    CDV_VrimCutterSettings_SkyCutC m_C;
    CDV_VrimCutterSettings_SkyCutC m_CX;
    CDV_VrimCutterSettings_SkyCutD m_D;
    CDV_VrimCutterSettings_SkyCutEV m_EV;
    CDV_VrimCutterSettings_SkyCutF m_F;
    CDV_VrimCutterSettings_SkyCutJD m_JD;
    CDV_VrimCutterSettings_SkyCutV m_V;
    CDV_VrimCutterSettings_SkyCutVH m_VH;
    CDV_VrimCutterSettings_SkyCutA3 m_A3;
    CDV_VrimCutterSettings_SkyCutA3Max5 m_A3Max5;
};

class CDV_VrimCutter_Zephmark : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Zephmark();
    ~CDV_VrimCutter_Zephmark() override;

private:
    CDV_VrimCutterSettings_SkyCutSolo m_Solo;
};

extern const TDV_VrimFamilyRow kVrimSkyCutFamilyRow;
extern const TDV_VrimFamilyRow kVrimZephmarkFamilyRow;
