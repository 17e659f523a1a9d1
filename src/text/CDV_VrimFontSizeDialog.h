// The font size window: one size in the document's units; OK makes it the current text style's
// size and applies it to the selected texts through the workspace.
#pragma once

#include <cstdint>

#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimTextWorkspace;

constexpr int64_t kVrimFontSizeTagSize = DV_FourCC("eSiz");
constexpr const char* kVrimFontSizeWindowController = "CDVNS_VrimFontSizeWindowController";

class CDV_VrimFontSizeDialog : public CDV_Dialog
{
public:
    explicit CDV_VrimFontSizeDialog(CDV_VrimTextWorkspace* workspace) : m_pWorkspace(workspace) {}

    bool AttachControls() override;
    void DataToControls() override;
    // The number ÷ factor becomes the current style's size; false for no number or a size that
    // is not above 0.
    bool ControlsToData() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    virtual int64_t OnEditEnd(int64_t id);
    void SetUnits(int64_t units);

    CDV_ControlEditBoxMeasure m_editSize;
    CDV_VrimTextWorkspace* m_pWorkspace = nullptr;
    double m_dUnitFactor = 1.0;
};

void DeclareFontSizeWindowController();
