// The object-on-path window: the settings of the repetition, a preview on the mat and OK putting
// the copies into the page (optionally removing the path and the motif) as one undo step.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/CDV_VrimObjectUtilsObjectOnPath.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "effects/internal/CDV_VrimUtilityDialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_UndoAction_Vrim;
class CDV_VrimFxWorkspace;
class CDV_VrimSelection;

constexpr const char* kObjectOnPathWindowController = "CDVNS_VrimObjectOnPathWindowController";

class CDV_VrimObjectOnPathDialog : public CDV_VrimUtilityDialog
{
public:
    CDV_VrimObjectOnPathDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimObjectOnPathDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    virtual int64_t OnEditEnd(int64_t id);
    // Puts the result into the page; true when the dialog may close.
    virtual bool Apply();
    virtual void UpdatePreview();
    // Copies the controls into the settings; true when a setting changed.
    bool ReadControls();

    CDV_VrimObjectOnPathSettings m_settings;
    CDV_ControlEditBoxMeasure m_editStartOffset;
    CDV_ControlDropList m_comboRepeat;
    CDV_ControlEditBox m_editRepeat;
    CDV_ControlDropList m_comboSpacing;
    CDV_ControlEditBoxMeasure m_editSpacing;
    CDV_ControlDropList m_comboAlignment;
    CDV_ControlEditBoxMeasure m_editOffset;
    CDV_ControlDropList m_comboCrop;
    CDV_ControlCheckBox m_checkFollowPath;
    CDV_ControlCheckBox m_checkStretchToPath;
    CDV_ControlCheckBox m_checkWarpToPath;
    CDV_ControlCheckBox m_checkReversePath;
    CDV_ControlCheckBox m_checkWeld;
    CDV_ControlCheckBox m_checkRemovePath;
    CDV_ControlCheckBox m_checkRemoveOriginal;
    CDV_ControlCheckBox m_checkAutoPreview;

    uint8_t m_bAutoPreview = 0;
    std::vector<CDV_VrimObject*> m_Objects;  // the selection back to front: the path first

private:
    CDV_VrimObject* Compute();
    int64_t DisplayUnit() const;
};

// Makes the window controller known to the window layer.
void DeclareObjectOnPathWindowController();
