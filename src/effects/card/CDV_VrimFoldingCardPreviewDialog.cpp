/*
 * Ties the open slider, the reset button and the preview to one card. The constructor installs the
 * failure handler, OnInitDialog hands over the card and attaches the controls, and OnCommand then
 * passes slider and button commands to the preview.
 */
#include "effects/card/CDV_VrimFoldingCardPreviewDialog.h"

#include "ui/CDV_MessageBox.h"

CDV_VrimFoldingCardPreviewDialog::CDV_VrimFoldingCardPreviewDialog(CDV_VrimFoldingCardData* card) : m_pCard(card)
{
    // Installed before OnInitDialog attaches the view, so a failure of the first set-up already
    // closes the window.
    m_controlPreview.SetSetupFailureHandler([this](const std::string& message) {
        ShowSetupFailure(message);
        EndDialog(kVrimFoldingCardSetupFailed);
    });
}

CDV_VrimFoldingCardPreviewDialog::~CDV_VrimFoldingCardPreviewDialog() = default;

bool CDV_VrimFoldingCardPreviewDialog::OnInitDialog()
{
    m_controlPreview.SetCardData(m_pCard);
    AttachControl(kVrimFoldingCardTagPreview, &m_controlPreview);
    AttachControl(kVrimFoldingCardTagReset, &m_buttonReset);
    AttachControl(kVrimFoldingCardTagOpen, &m_sliderOpen);
    m_sliderOpen.SetRange(0, 100, false);
    return true;
}

void CDV_VrimFoldingCardPreviewDialog::OnOpenSlider()
{
    // The preview takes a fraction: position 25 gives 0.25, which turns hinged panels by 45
    // degrees.
    m_controlPreview.SetOpenAmount(m_sliderOpen.GetPos() / 100.0);
}

void CDV_VrimFoldingCardPreviewDialog::OnResetView()
{
    m_controlPreview.ResetView();
}

int64_t CDV_VrimFoldingCardPreviewDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
    switch (id) {
    case kVrimFoldingCardTagReset:
        OnResetView();
        return 1;
    case kVrimFoldingCardTagOpen:
        OnOpenSlider();
        return 1;
    default:
        // 0 marks an id that is not handled here.
        return 0;
    }
}

void CDV_VrimFoldingCardPreviewDialog::ShowSetupFailure(const std::string& message)
{
    ShowMessageBox(GetOwner(), "Error", "The 3-D preview cannot be shown: %s", message.c_str());
}
