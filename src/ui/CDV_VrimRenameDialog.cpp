/*
 * Carries a name from the request into the edit field and, on OK, back again once the validator
 * allows it; a null request leaves the field unfilled and makes ControlsToData fail.
 */
#include "ui/CDV_VrimRenameDialog.h"

#include "ui/CDV_UiPeerRegistry.h"

CDV_VrimRenameDialog::CDV_VrimRenameDialog(CDV_VrimRenameRequest* request) : m_pRequest(request) {}

CDV_VrimRenameDialog::~CDV_VrimRenameDialog() = default;

bool CDV_VrimRenameDialog::AttachControls()
{
    AttachControl(kVrimRenameTagLabel, &m_staticName);
    AttachControl(kVrimRenameTagName, &m_editName);
    return true;
}

bool CDV_VrimRenameDialog::OnInitDialog()
{
    // Id 0 means no title was given, so SetTitleId is skipped.
    if (m_pRequest && m_pRequest->m_nTitleId != 0)
        SetTitleId(m_pRequest->m_nTitleId);
    // Binding comes before filling, because DataToControls writes through the two control members.
    AttachControls();
    DataToControls();
    return true;
}

void CDV_VrimRenameDialog::DataToControls()
{
    if (!m_pRequest)
        return;
    if (m_pRequest->m_nLabelId != 0)
        m_staticName.SetTextFromStringId(m_pRequest->m_nLabelId);
    m_editName.SetTextString(m_pRequest->m_strName, false);
}

bool CDV_VrimRenameDialog::ControlsToData()
{
    if (!m_pRequest)
        return false;
    // Read into a local first, so a refused name leaves m_strName untouched; an empty name is
    // refused only by the validator.
    CDV_String name;
    m_editName.GetTextString(name);
    if (m_pRequest->m_pValidator &&
        !m_pRequest->m_pValidator(name, m_pRequest->m_nArgument, GetParentHandle(), m_pRequest->m_pContext))
        return false;
    m_pRequest->m_strName = name;
    return true;
}

int64_t CDV_VrimRenameDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
    return HandleOkCancel(id);
}

void DeclareRenameWindowController()
{
    DeclareNativeControllerClass(kVrimRenameWindowController, CDV_ControllerKind::Window);
}
