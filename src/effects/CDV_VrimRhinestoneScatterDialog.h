// The rhinestone scatter window: rings of loose stones around the selected shapes. The selection
// is united into one shape that gets the outer-ring fill (no outline stones); the user shapes the
// rings and previews them on the mat; OK breaks the stones apart into a new folder "Scatter" on
// the current page, as one undo step.
#pragma once

#include <cstdint>

#include "effects/CDV_VrimRhinestoneDialog.h"
#include "ui/CDV_ControlColorButton.h"

constexpr const char* kVrimRhinestoneScatterWindowController = "CDVNS_VrimRhinestoneScatterWindowController";
// Its own id: the window's saved state is not shared with the rhinestone window.
constexpr int64_t kVrimRhinestoneScatterDialogId = 2138;
constexpr const char* kVrimRhinestoneScatterFolderName = "Scatter";

constexpr int64_t kVrimScatterTagFrame = DV_FourCC("mScP");
constexpr int64_t kVrimScatterTagDistribution = DV_FourCC("mScD");
constexpr int64_t kVrimScatterTagWidthLabel = DV_FourCC("sScW");
constexpr int64_t kVrimScatterTagWidth = DV_FourCC("eScW");
constexpr int64_t kVrimScatterTagHeightLabel = DV_FourCC("sScH");
constexpr int64_t kVrimScatterTagHeight = DV_FourCC("eScH");
constexpr int64_t kVrimScatterTagExtent = DV_FourCC("eScL");
constexpr int64_t kVrimScatterTagStart = DV_FourCC("eScS");
constexpr int64_t kVrimScatterTagRowGap = DV_FourCC("eScO");
constexpr int64_t kVrimScatterTagGrowth = DV_FourCC("eScF");
constexpr int64_t kVrimScatterTagAmountLabel = DV_FourCC("sScA");
constexpr int64_t kVrimScatterTagAmount = DV_FourCC("eScA");
constexpr int64_t kVrimScatterTagColour = DV_FourCC("bCol");

class CDV_VrimRhinestoneScatterDialog : public CDV_VrimRhinestoneDialog
{
public:
    CDV_VrimRhinestoneScatterDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimRhinestoneScatterDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    int64_t OnEditEnd(int64_t id) override;

    void SettingsToControls(CDV_VrimRhinestoneSettings* settings) override;
    // False at the first field that does not parse (the fields read before it are kept).
    bool ControlsToSettings(CDV_VrimRhinestoneSettings& settings) override;
    void ApplyDocumentUnits(int64_t unit) override;
    void OnPreview() override;
    // False, with a message and nothing added, when a field does not parse.
    bool OnOK() override;
    // OK keeps the step; anything else takes back what the window did to the page.
    void EndWithUndo(int64_t code) override;

    virtual void OnColor();
    virtual void OnFrameChanged();
    virtual void OnDistributionChanged();

    const CDV_VrimRhinestoneSettings& GetScatterSettings() const { return m_scatter; }
    // The united selection the rings are laid around (null once OK made the folder).
    CDV_VrimObject* GetSource() const { return m_pPreviewGroup; }

    CDV_ControlDropList m_comboFrame;
    CDV_ControlDropList m_comboDistribution;
    CDV_ControlStaticText m_staticWidth;
    CDV_ControlEditBoxMeasure m_editWidth;
    CDV_ControlStaticText m_staticHeight;
    CDV_ControlEditBoxMeasure m_editHeight;
    CDV_ControlEditBoxMeasure m_editExtent;
    CDV_ControlEditBoxMeasure m_editStart;
    CDV_ControlEditBoxMeasure m_editRowGap;
    CDV_ControlEditBoxMeasure m_editGrowth;
    CDV_ControlStaticText m_staticAmount;
    CDV_ControlEditBox m_editAmount;
    CDV_ControlColorButton m_buttonColour;

private:
    // The length field of an id, or null.
    CDV_ControlEditBoxMeasure* LengthOf(int64_t id);
    double* LengthFieldOf(int64_t id);
    void ShowFrameSize(int64_t frame);
    void ShowPreviewObject();

    CDV_VrimRhinestoneSettings m_scatter;
    bool m_bPreviewShown = false;
};

// Makes the window layout known to the window layer.
void DeclareRhinestoneScatterWindowController();
