// The knockout window: the gap field, a preview of the result on the mat and OK putting the
// result in place of the selected objects as one undo step.
#pragma once

#include <cstdint>

#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlStaticText.h"
#include "effects/internal/CDV_VrimUtilityDialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_UndoAction_Vrim;
class CDV_VrimFxWorkspace;
class CDV_VrimObject;
class CDV_VrimSelection;

constexpr int64_t kKnockoutTagGap = DV_FourCC("eSpc");
constexpr int64_t kKnockoutTagUpdatePreview = DV_FourCC("bPrv");
// The unit of the gap field ("in", "mm", "cm": the document's unit), beside the field.
constexpr int64_t kKnockoutTagGapUnit = DV_FourCC("sUgp");
constexpr const char* kKnockoutWindowController = "CDVNS_VrimKnockoutWindowController";

class CDV_VrimKnockoutDialog : public CDV_VrimUtilityDialog
{
public:
    CDV_VrimKnockoutDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimKnockoutDialog() override;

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

    CDV_ControlEditBoxMeasure m_editGap;
    CDV_ControlStaticText m_staticGapUnit;
    double m_dGap = 0.0;  // inches

private:
    // The field's value in inches into m_dGap; false (gap unchanged) when it does not parse.
    bool ReadGap();
    // The selection in the page's order, back to front (the page renumbered first).
    void SortSelection();
};

// Makes the window controller known to the window layer.
void DeclareKnockoutWindowController();
