// The full-justification settings window: mode, width mode (custom width or the longest line),
// last line and an automatic preview of the selected texts. OK keeps the changes as one undo step;
// Cancel drops the step (texts already changed by a preview stay as they are).
#pragma once

#include <cstdint>

#include "document/CDV_VrimTextJustification.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_UndoAction_Vrim;
class CDV_VrimSelection;
class CDV_VrimTextWorkspace;

constexpr int64_t kVrimJustifyTagMode = DV_FourCC("mAdj");
constexpr int64_t kVrimJustifyTagWidthMode = DV_FourCC("mWid");
constexpr int64_t kVrimJustifyTagWidth = DV_FourCC("eWid");
constexpr int64_t kVrimJustifyTagLastLine = DV_FourCC("mLst");
constexpr int64_t kVrimJustifyTagAutoPreview = DV_FourCC("cUpd");
constexpr int64_t kVrimJustifyTagPreview = DV_FourCC("bUpd");
constexpr const char* kVrimTextJustifyWindowController = "CDVNS_VrimTextJustifyFullWindowController";
constexpr int64_t kVrimTextJustifyDialogId = 2221;
// The undo step's name.
constexpr int kVrimJustifyUndoStringId = 4081;

class CDV_VrimTextJustificationDialog : public CDV_Dialog
{
public:
    // Commits the text being typed, resets the document's change counter and starts the undo
    // action.
    CDV_VrimTextJustificationDialog(CDV_VrimTextWorkspace* workspace, CDV_VrimSelection* selection);
    // Deletes an action still owned (the close button).
    ~CDV_VrimTextJustificationDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    // False (the window stays) when "Custom" is chosen and the width field holds no number.
    bool ControlsToData() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    virtual int64_t OnEditEnd(int64_t id);

    // Units 0, 1, 2 of the document (inches, millimetres, centimetres) set the factor and unit.
    void SetUnits(int64_t units);
    // The record from the controls to every selected text; the workspace redraws.
    void ApplyToSelection();
    // OK hands the undo step to the workspace, Cancel drops it; then the window ends.
    void EndDialog(int64_t code);

    CDV_ControlDropList m_comboAdjust;
    CDV_ControlDropList m_comboWidth;
    CDV_ControlEditBoxMeasure m_editWidth;
    CDV_ControlDropList m_comboLastLine;
    CDV_ControlCheckBox m_checkAutoPreview;

    CDV_VrimTextWorkspace* m_pWorkspace = nullptr;
    CDV_VrimSelection* m_pSelection = nullptr;
    CDV_UndoAction_Vrim* m_pUndoAction = nullptr;  // owned until handed on
    double m_dUnitFactor = 1.0;
    CDV_VrimTextJustification m_Justification;

private:
    void ShowWidthField();
};

// Makes the window controller known to the window layer.
void DeclareTextJustificationWindowController();
