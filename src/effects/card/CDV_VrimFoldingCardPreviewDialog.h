// The folding card's preview window: the 3-D preview, a slider that opens the card (0 to 100,
// flat to fully open) and a button that puts the view back where it started. No command opens it
// yet; whoever shows a card makes the window with it. A preview that cannot set up OpenGL closes
// the window with a message.
#pragma once

#include <cstdint>
#include <string>

#include "effects/card/internal/CDV_VrimControlFoldingCardPreview.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimFoldingCardData;

constexpr const char* kVrimFoldingCardWindowName = "CDVNS_VrimFoldingCardPreviewWindowController";
constexpr int64_t kVrimFoldingCardTagPreview = DV_FourCC("uPrv");
constexpr int64_t kVrimFoldingCardTagReset = DV_FourCC("bRsv");
constexpr int64_t kVrimFoldingCardTagOpen = DV_FourCC("slOp");
// The end code of a window closed because its preview could not be set up.
constexpr int64_t kVrimFoldingCardSetupFailed = -2;

class CDV_VrimFoldingCardPreviewDialog : public CDV_Dialog
{
public:
    // The card is not owned and must outlive the window.
    explicit CDV_VrimFoldingCardPreviewDialog(CDV_VrimFoldingCardData* card);
    ~CDV_VrimFoldingCardPreviewDialog() override;

    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    void OnOpenSlider();
    void OnResetView();

    CDV_VrimControlFoldingCardPreview& GetPreview() { return m_controlPreview; }
    CDV_ControlSlider& GetOpenSlider() { return m_sliderOpen; }

protected:
    // Tells the user why the preview cannot show (a message box titled "Error").
    virtual void ShowSetupFailure(const std::string& message);

private:
    CDV_VrimControlFoldingCardPreview m_controlPreview;
    CDV_ControlButton m_buttonReset;
    CDV_ControlSlider m_sliderOpen;
    CDV_VrimFoldingCardData* m_pCard;
};

// Declares the window controller of the preview window, which loads with the base behaviour (the
// window layer brings the OpenGL view and its peer, `RegisterFoldingCardPreviewPeers`).
void DeclareFoldingCardPreviewWindow();
