/*
 * Runs the open and save file panels and finds edit boxes in a dialog; a panel that
 * VrimShowTemplateFilePanel opened stays alive until it is passed to VrimTakeChosenPath, which
 * reads its result and destroys it.
 */
#include "online/internal/CDV_VrimTemplateWindowUtils.h"

#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_Dialog.h"

bool VrimShowTemplateFilePanel(bool save, const char* pattern, const char* defaultName, bool allFiles, void* parent,
                               CDV_FileDialog::ResultHandler* handler)
{
    auto* params = new CDV_FileDialogParams;
    params->m_nFlags |= kDV_FileDialogFileTypes;
    if (defaultName)
    {
        params->m_nFlags |= kDV_FileDialogDefaultName;
        params->m_strDefaultName = defaultName;
    }
    params->m_FileTypes.AddFilterSpec(pattern, false, 0, kDV_FileTypeAppend);
    if (allFiles)
        params->m_FileTypes.AddAllFiles(kDV_FileTypeAppend);
    // The casts give both branches one pointer type, which the conditional operator needs.
    CDV_FileDialog* panel = save ? static_cast<CDV_FileDialog*>(new CDV_FileSaveDialog())
                                 : static_cast<CDV_FileDialog*>(new CDV_FileOpenDialog());
    if (panel->Show(params, parent, handler))
        return true;
    // Reached only when the panel did not open, so no result will come to release it.
    panel->Destroy();
    return false;
}

CDV_Path VrimTakeChosenPath(CDV_FileDialog* dialog)
{
    CDV_FileDialogResult* result = dialog ? dialog->GetResult() : nullptr;
    CDV_Path chosen;
    // A null dialog, a cancelled panel or an empty path leaves `chosen` empty; the copy must
    // precede Destroy, as the result is reached through the dialog.
    if (result && result->m_bAccepted && !result->m_FirstPath.IsEmpty())
        chosen = result->m_FirstPath;
    if (dialog)
        dialog->Destroy();
    return chosen;
}

CDV_ControlEditBox* VrimFindEditedField(CDV_Dialog& dialog, CDVNS_Control_Impl* edited)
{
    // Otherwise null would match a control that has no native peer.
    if (edited == nullptr)
        return nullptr;
    for (CDV_Control* control : dialog.GetControls())
        if (control->GetNativePeer() == edited)
            if (auto* field = dynamic_cast<CDV_ControlEditBox*>(control))
                return field;
    return nullptr;
}

CDV_ControlEditBox* VrimFindFieldById(CDV_Dialog& dialog, int64_t id)
{
    // A match that is no edit box does not end the search: if a label and a later field share id
    // 5, the field is returned.
    for (CDV_Control* control : dialog.GetControls())
        if (control->GetId() == id)
            if (auto* field = dynamic_cast<CDV_ControlEditBox*>(control))
                return field;
    return nullptr;
}
