// The extrude window: direction offsets, depth, perspective, colour and outline-only; a live
// preview on the mat, and on OK one new object "3D Extrude" recorded as one add-layer undo item.
#pragma once

#include <cstdint>

#include "effects/fx/CDV_VrimFxExtrude.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_AppInstance;
class CDV_UndoAction_Vrim;
class CDV_VrimFxWorkspace;
class CDV_VrimPage;

constexpr int64_t kVrimFxExtrudeDialogId = 2920;
constexpr const char* kVrimFxExtrudeController = "CDVNS_VrimFxExtrudeWindowController";
// The undo step's name.
constexpr int kVrimFxExtrudeUndoName = 4062;

class CDV_VrimFxExtrudeDialog : public CDV_Dialog
{
public:
    CDV_VrimFxExtrudeDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimPage* page);
    ~CDV_VrimFxExtrudeDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    // The window closed by its close box is cancelled: its preview goes from the mat.
    bool OnClose() override;
    int64_t OnStepper(int64_t id, int64_t step) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    virtual int64_t OnEditEnd(int64_t id);
    virtual void SetUnits(int64_t units);

    void UpdatePreview();
    // Reads X, Y, Z and depth (false, nothing changed, when one does not parse), then the
    // perspective, outline-only and colour controls.
    bool ReadParams(bool reformat);
    bool OnOK();
    void EndEffect(int64_t code);

    CDV_VrimFxExtrudeParams& GetParams() { return m_params; }
    CDV_UndoAction_Vrim* GetUndoAction() const { return m_pUndoAction; }

    CDV_ControlEditBoxMeasure m_editXOffset;
    CDV_ControlEditBoxMeasure m_editYOffset;
    CDV_ControlEditBoxMeasure m_editDepth;
    CDV_ControlEditBox m_editZOffset;
    CDV_ControlCheckBox m_checkUsePerspective;
    CDV_ControlCheckBox m_checkAutoPreview;
    CDV_ControlCheckBox m_checkRemoveForeground;
    CDV_ControlColorButton m_buttonColor;
    CDV_ControlCheckBox m_checkOutlineOnly;

private:
    CDV_VrimFxWorkspace* m_pWorkspace = nullptr;  // not owned
    CDV_VrimPage* m_pPage = nullptr;  // not owned
    CDV_VrimFxExtrudeParams m_params;
    CDV_UndoAction_Vrim* m_pUndoAction = nullptr;  // owned until handed on
    int64_t m_bAutoPreview = 1;
    double m_dUnitFactor = 1.0;
    bool m_bAddedItem = false;
};

// Runs the extrude window modally over the page (nothing without a page); answers its end code.
int64_t ShowFxExtrudeDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimPage* page, CDV_AppInstance* instance,
                            void* parent);
