// The rays window: the pattern kind, angle, count, width, the two colours, the origin with its
// offsets and the keep-originals box. The fields a kind does not use are hidden.
#pragma once

#include "effects/fx/CDV_VrimFxDialog.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimFxRays;

constexpr int64_t kVrimFxTagRaysKind = DV_FourCC("mRay");
constexpr int64_t kVrimFxTagRaysAngleLabel = DV_FourCC("sAng");
constexpr int64_t kVrimFxTagRaysAngle = DV_FourCC("eAng");
constexpr int64_t kVrimFxTagRaysCountLabel = DV_FourCC("sTot");
constexpr int64_t kVrimFxTagRaysCount = DV_FourCC("eTot");
constexpr int64_t kVrimFxTagRaysWidthLabel = DV_FourCC("sWid");
constexpr int64_t kVrimFxTagRaysWidth = DV_FourCC("eWid");
constexpr int64_t kVrimFxTagRaysColor1 = DV_FourCC("bCl1");
constexpr int64_t kVrimFxTagRaysColor2 = DV_FourCC("bCl2");
constexpr int64_t kVrimFxTagRaysOriginLabel = DV_FourCC("sOrg");
constexpr int64_t kVrimFxTagRaysOrigin = DV_FourCC("mOrg");
constexpr int64_t kVrimFxTagRaysOriginXLabel = DV_FourCC("sOrx");
constexpr int64_t kVrimFxTagRaysOriginX = DV_FourCC("eOrx");
constexpr int64_t kVrimFxTagRaysOriginYLabel = DV_FourCC("sOry");
constexpr int64_t kVrimFxTagRaysOriginY = DV_FourCC("eOry");
constexpr int64_t kVrimFxTagRaysInd = DV_FourCC("cInd");
constexpr int64_t kVrimFxTagRaysKeepOriginals = DV_FourCC("cKpo");

class CDV_VrimFxDialog_Rays : public CDV_VrimFxDialog
{
public:
    CDV_VrimFxDialog_Rays(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimFxDialog_Rays() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEditEnd(int64_t id) override;
    void SetUnits(int64_t unitIndex) override;
    void OnUnitsChanged(int64_t unit) override;
    // The effect's folder goes into overlay layer 0, which owns it from then on (the effect
    // gives it up), so the page and the effect never both delete it.
    void UpdatePreview() override;

    virtual void OnKindChanged();
    virtual void OnOriginChanged();
    virtual void OnIndFlagChanged();
    virtual void OnKeepOriginalsChanged();

    void ShowControlsForKind();
    void OnColor1Changed();
    void OnColor2Changed();

    CDV_VrimFxRays* GetRays() const;

    CDV_ControlDropList m_comboKind;
    CDV_ControlStaticText m_labelAngle;
    CDV_ControlEditBox m_editAngle;
    CDV_ControlStaticText m_labelCount;
    CDV_ControlEditBox m_editCount;
    CDV_ControlStaticText m_labelWidth;
    CDV_ControlEditBoxMeasure m_editWidth;
    CDV_ControlColorButton m_buttonColor1;
    CDV_ControlColorButton m_buttonColor2;
    CDV_ControlStaticText m_labelOrigin;
    CDV_ControlDropList m_comboOrigin;
    CDV_ControlStaticText m_labelOriginX;
    CDV_ControlEditBoxMeasure m_editOriginX;
    CDV_ControlStaticText m_labelOriginY;
    CDV_ControlEditBoxMeasure m_editOriginY;
    CDV_ControlCheckBox m_checkInd;
    CDV_ControlCheckBox m_checkKeepOriginals;
};
