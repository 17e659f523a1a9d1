// The shadow layer window: the united outline of the selection grown (or shrunk) by a distance,
// filled in a colour, optionally repeated as rings that run towards a second colour. The
// preview lies on the mat; OK puts the shadow into the page as "Shadow Layer", one undo step.
#pragma once

#include <cstdint>

#include "effects/CDV_VrimObjectUtilsOffset.h"
#include "foundation/CDV_Color.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_UndoAction_Vrim;
class CDV_VrimFxWorkspace;
class CDV_VrimPage;
class CDV_VrimPathOffsetSettings;

constexpr int64_t kShadowTagSlider = DV_FourCC("slSz");
constexpr int64_t kShadowTagSize = DV_FourCC("eSiz");
constexpr int64_t kShadowTagBlackout = DV_FourCC("cBlk");
constexpr int64_t kShadowTagInset = DV_FourCC("cIns");
constexpr int64_t kShadowTagPrintCut = DV_FourCC("cPnc");
constexpr int64_t kShadowTagType = DV_FourCC("mTyp");
constexpr int64_t kShadowTagMiterCaption = DV_FourCC("sMit");
constexpr int64_t kShadowTagMiter = DV_FourCC("eMit");
constexpr int64_t kShadowTagOutlineOnly = DV_FourCC("cOut");
constexpr int64_t kShadowTagCount = DV_FourCC("eCnt");
constexpr int64_t kShadowTagGap = DV_FourCC("eGap");
constexpr int64_t kShadowTagColor = DV_FourCC("bCo1");
constexpr int64_t kShadowTagColorEnd = DV_FourCC("bCo2");
constexpr int64_t kShadowTagTrace = DV_FourCC("cFab");
constexpr const char* kShadowLayerWindowController = "CDVNS_VrimShadowLayerWindowController";
constexpr int64_t kShadowLayerDialogId = 2154;
constexpr int kShadowStringMiter = 1010;
constexpr int kShadowStringRound = 1175;
constexpr int kShadowStringSquare = 1176;
constexpr int kShadowStringNoResult = 3229;
constexpr int kShadowUndoStringId = 4181;
constexpr const char* kShadowLayerName = "Shadow Layer";
// The read-only preference that gives the first distance (inches).
extern const char* const kSettingDefaultShadowSize;  // "default_shadow_size", 0.05

class CDV_VrimShadowLayerDialog : public CDV_Dialog
{
public:
    // Settings may be null: the first distance is then 0.05 in.
    CDV_VrimShadowLayerDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimPage* page,
                              CDV_VrimPathOffsetSettings* settings = nullptr);
    ~CDV_VrimShadowLayerDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    virtual int64_t OnEditEnd(int64_t id);

    // Units 0, 1, 2 (inches, millimetres, centimetres) set the size field's unit and factor.
    virtual void SetUnits(int64_t unit);
    virtual int64_t Hook() { return 0; }
    virtual void Refresh();

    // The shadow (a shape, or a group of rings) for the current values; null when the offset
    // leaves nothing. The preview is built without smoothing, the inserted shadow with it.
    CDV_VrimObject* BuildShadow(bool smooth);
    void UpdatePreview();
    void RebuildInputs();
    void OnOK();
    void End(int64_t code);

    double m_dUnitFactor = 1.0;
    CDV_ControlSlider m_sliderSize;
    CDV_ControlEditBoxMeasure m_editSize;
    CDV_ControlCheckBox m_checkBlackout;
    CDV_ControlCheckBox m_checkInsetShadow;
    CDV_ControlCheckBox m_checkPrintCutOutline;
    CDV_ControlDropList m_comboShadowType;
    CDV_ControlStaticText m_staticMiter;
    CDV_ControlEditBox m_editMiterLimit;
    CDV_ControlCheckBox m_checkOutlineOnly;
    CDV_ControlEditBox m_editCount;
    CDV_ControlEditBox m_editDupVariance;
    CDV_ControlColorButton m_buttonColor;
    CDV_ControlColorButton m_buttonColorEnd;
    CDV_ControlCheckBox m_checkTrace;

    CDV_VrimPage* m_pPage = nullptr;
    int64_t m_nShadowType = 0;  // 0 miter, 1 round, 2 square
    double m_dSize = 0.05;      // inches
    double m_dMiterLimit = 1.0;
    CDV_Color m_color;
    CDV_Color m_colorEnd;
    int64_t m_nCount = 1;
    double m_dGap = 1.0;
    uint8_t m_bOutlineOnly = 0;
    uint8_t m_bTraceOutline = 0;
    CDV_VrimObject* m_pShadow = nullptr;
    CDV_UndoAction_Vrim* m_pUndoAction = nullptr;  // owned until pushed
    CDV_VrimObjectUtilsOffset m_offset;
    CDV_VrimFxWorkspace* m_pWorkspace = nullptr;
    CDV_VrimPathOffsetSettings* m_pSettings = nullptr;

private:
    void ShowSize();
    void ShowMiterControls();
    void EnableRingControls();
    double Scale() const;
};

// Makes the window controller known to the window layer.
void DeclareShadowLayerWindowController();
