/*
 * Lets the user edit one font size, shown as the current style's size times a unit factor and
 * divided by that factor on the way back. DataToControls sets the unit before the number, so the
 * box has its unit when the value arrives. OK stores the size in the style first and then passes
 * it to the workspace.
 */
#include "text/CDV_VrimFontSizeDialog.h"

#include "document/CDV_VrimDocument.h"
#include "text/CDV_VrimTextStyle.h"
#include "text/CDV_VrimTextWorkspace.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr int64_t kDisplayDecimal = 6;

}  // namespace

void DeclareFontSizeWindowController()
{
    DeclareNativeControllerClass(kVrimFontSizeWindowController, CDV_ControllerKind::Window);
}

bool CDV_VrimFontSizeDialog::AttachControls()
{
    AttachControl(kVrimFontSizeTagSize, &m_editSize);
    m_editSize.SetDisplayOption(kDisplayDecimal);
    return true;
}

void CDV_VrimFontSizeDialog::SetUnits(int64_t units)
{
    m_editSize.SetUnit(VrimTextUnitFactor(units, m_dUnitFactor), false);
}

void CDV_VrimFontSizeDialog::DataToControls()
{
    CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
    SetUnits(document ? document->m_nMatUnits : 0);
    m_editSize.SetDouble(0, 3, CDV_VrimCurrentTextStyle().GetSize() * m_dUnitFactor);
}

bool CDV_VrimFontSizeDialog::ControlsToData()
{
    double value = 0.0;
    if (!m_editSize.GetDouble(value))
        return false;
    // With a factor of 25.4, for example, an entry of 50.8 gives the size 2.
    const double size = value / m_dUnitFactor;
    // The negated comparison refuses NaN as well as zero and negative sizes.
    if (!(size > 0.0))
        return false;
    return CDV_VrimCurrentTextStyle().SetSize(size);
}

bool CDV_VrimFontSizeDialog::OnInitDialog()
{
    AttachControls();
    DataToControls();
    return true;
}

int64_t CDV_VrimFontSizeDialog::OnCommand(int64_t id, int64_t*)
{
    if (id == kDV_EndCancel) {
        EndDialog(kDV_EndCancel);
        return 1;
    }
    if (id == kDV_EndOK) {
        // A refused entry still counts as handled, but the window stays open for another try.
        if (ControlsToData()) {
            if (m_pWorkspace)
                m_pWorkspace->ApplyTextSize(CDV_VrimCurrentTextStyle().GetSize());
            EndDialog(kDV_EndOK);
        }
        return 1;
    }
    return 0;
}

int64_t CDV_VrimFontSizeDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    if (edited && m_editSize.GetNativePeer() == edited)
        return OnEditEnd(kVrimFontSizeTagSize);
    return 0;
}

int64_t CDV_VrimFontSizeDialog::OnEditEnd(int64_t id)
{
    double value = 0.0;
    // Writes the number back in the box's own format; an entry without a number stays as typed.
    if (id == kVrimFontSizeTagSize && m_editSize.GetDouble(value))
        m_editSize.SetDouble(0, 3, value);
    return 1;
}
