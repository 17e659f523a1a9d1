// The cast shadow and drop shadow windows. Both add one new object "Shadow" beside the first
// selected object and record it as one add-layer undo item (no page snapshot); when nothing was
// made, no undo step is left.
#pragma once

#include "effects/fx/CDV_VrimFxDialog.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimFxCastShadow;
class CDV_VrimFxDropShadow;
class CDV_VrimObject;

constexpr int64_t kVrimFxTagShadowColor = DV_FourCC("bCol");
constexpr int64_t kVrimFxTagShadowRemoveForeground = DV_FourCC("cRmf");
constexpr int64_t kVrimFxTagShadowOffsetX = DV_FourCC("eOfx");
constexpr int64_t kVrimFxTagShadowOffsetY = DV_FourCC("eOfy");
constexpr int64_t kVrimFxTagShadowLightZ = DV_FourCC("eOfz");
constexpr int64_t kVrimFxTagShadowViewX = DV_FourCC("eOvx");
constexpr int64_t kVrimFxTagShadowViewY = DV_FourCC("eOvy");
constexpr int64_t kVrimFxTagShadowViewZ = DV_FourCC("eOvz");
constexpr int64_t kVrimFxTagShadowInset = DV_FourCC("eIns");

// What the two shadow windows share: the colour button, the remove-foreground box, the
// insertion of the result and the undo step of one add-layer item.
class CDV_VrimFxShadowDialog : public CDV_VrimFxDialog
{
public:
    CDV_VrimFxShadowDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection, int32_t kind);
    ~CDV_VrimFxShadowDialog() override;

    int64_t OnCommand(int64_t id, int64_t* result) override;
    void EndWithCode(int64_t code) override;
    bool OnCancel() override;
    virtual void OnColorChanged();

    // Names the result "Shadow" and inserts it beside the first selected object's top-level
    // object (the page's root without a selection); the undo action gets its add-layer item.
    // False, the result deleted, when it could not be inserted. No result, or an empty one
    // (deleted): true, and nothing is added.
    bool InsertResult(CDV_VrimObject* result);
    // The fields' values (divided by the unit factor) into their settings; unparsed fields keep
    // theirs. With show, a stored value is shown again with 3 decimals.
    bool StoreField(int64_t id, bool show);

    CDV_ControlColorButton m_buttonColor;
    CDV_ControlCheckBox m_checkRemoveForeground;

protected:
    // The setting a field edits, or null.
    virtual double* SettingOf(int64_t id) = 0;
    virtual CDV_ControlEditBoxMeasure* FieldOf(int64_t id) = 0;
    virtual void StoreColor(const CDV_Color& color) = 0;

    bool m_bAddedItem = false;
};

class CDV_VrimFxDialog_CastShadow : public CDV_VrimFxShadowDialog
{
public:
    CDV_VrimFxDialog_CastShadow(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimFxDialog_CastShadow() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnEditEnd(int64_t id) override;
    bool OnOK() override;
    void UpdatePreview() override;

    CDV_VrimFxCastShadow* GetCastShadow() const;

    CDV_ControlEditBoxMeasure m_editLightX;
    CDV_ControlEditBoxMeasure m_editLightY;
    CDV_ControlEditBoxMeasure m_editLightZ;
    CDV_ControlEditBoxMeasure m_editViewX;
    CDV_ControlEditBoxMeasure m_editViewY;
    CDV_ControlEditBoxMeasure m_editViewZ;

protected:
    double* SettingOf(int64_t id) override;
    CDV_ControlEditBoxMeasure* FieldOf(int64_t id) override;
    void StoreColor(const CDV_Color& color) override;
};

class CDV_VrimFxDialog_DropShadow : public CDV_VrimFxShadowDialog
{
public:
    CDV_VrimFxDialog_DropShadow(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimFxDialog_DropShadow() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnEditEnd(int64_t id) override;
    void SetUnits(int64_t unitIndex) override;
    bool OnOK() override;
    // The effect's result goes into overlay layer 1, which owns it from then on.
    void UpdatePreview() override;

    CDV_VrimFxDropShadow* GetDropShadow() const;

    CDV_ControlEditBoxMeasure m_editXOffset;
    CDV_ControlEditBoxMeasure m_editYOffset;
    CDV_ControlEditBoxMeasure m_editInset;

protected:
    double* SettingOf(int64_t id) override;
    CDV_ControlEditBoxMeasure* FieldOf(int64_t id) override;
    void StoreColor(const CDV_Color& color) override;
};
