#include "effects/CDV_VrimPenColorWindowServices.h"

#include "foundation/CDV_Resources.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_VrimRenameDialog.h"

namespace {

// The title of the name refusals.
constexpr int kPenWindowRefusalTitle = 10000;

}  // namespace

bool CDV_VrimPenColorWindowServices::ValidatePenName(const CDV_String& name, int64_t mode, void* ownerWindow,
                                                     void* context)
{
    auto* dialog = static_cast<CDV_VrimPenColorDialog*>(context);
    if (!dialog)
        return true;
    const int refusal = dialog->ValidateName(static_cast<int>(mode), name.GetBuffer());
    if (refusal == 0)
        return true;
    ShowMessageBoxId(ownerWindow, kPenWindowRefusalTitle, refusal);
    return false;
}

bool CDV_VrimPenColorWindowServices::AskName(CDV_VrimPenColorDialog& dialog, int titleId, int promptId, int mode,
                                             std::string& name)
{
    CDV_VrimRenameRequest request;
    request.m_pValidator = &CDV_VrimPenColorWindowServices::ValidatePenName;
    request.m_pContext = &dialog;
    request.m_nTitleId = titleId;
    request.m_nLabelId = promptId;
    request.m_nArgument = mode;
    request.m_strName = name.c_str();
    CDV_VrimRenameDialog rename(&request);
    if (rename.DoModal(GetAppInstance(), kVrimRenameWindowController, &dialog, kVrimRenameDialogId, nullptr) !=
        kDV_EndOK)
        return false;
    name = request.m_strName.GetBuffer();
    return true;
}

bool CDV_VrimPenColorWindowServices::PickColor(CDV_Color& color)
{
    (void)color;
    return false;
}

bool CDV_VrimPenColorWindowServices::Confirm(int titleId, const std::string& message)
{
    std::string title;
    if (!LookupLocalizedString(titleId, title))
        title.clear();
    CDV_MessageBox box(nullptr, kDV_MessageBoxOKCancel | kDV_MessageBoxWarning, nullptr, nullptr);
    box.Show(title.c_str(), "%s", message.c_str());
    return box.m_nAnswer == kDV_EndOK || box.m_nAnswer == 1;
}

CDV_VrimPenColorServices* GetPenColorWindowServices()
{
    static CDV_VrimPenColorWindowServices services;
    return &services;
}
