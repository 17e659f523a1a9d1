/*
 * Connects the pen colour window to the rename dialog, the colour picker and the message box, and
 * offers the pen sets to the colour picker as swatches. AskName passes the dialog as the context
 * of the rename request, and ValidatePenName gets it back to check each name with the dialog's own
 * rules. The service object and the picker's source are single static instances, reached through
 * the two functions at the end.
 */
#include "effects/CDV_VrimPenColorWindowServices.h"

#include <deque>

#include "document/CDV_VrimPenSet.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_ColorPickerDialog.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_VrimRenameDialog.h"

namespace {

// The title of the name refusals.
constexpr int kPenWindowRefusalTitle = 10000;

// The pen sets of the list without an owner, read afresh on every question.
class CDV_VrimColorPickerPenSets : public CDV_ColorPickerPenSource
{
public:
    int64_t GetSetCount() override
    {
        const CDV_VrimPenSetList* sets = FindPenSetByOwner(nullptr);
        return sets ? static_cast<int64_t>(sets->m_vecSets.size()) : 0;
    }
    std::string GetSetName(int64_t index) override
    {
        const CDV_VrimPenSet* set = SetAt(index);
        return set ? set->m_strName.GetBuffer() : std::string();
    }
    // Each index has its own view, pointed at the set now at that index on every call. Asking for
    // index 2 first grows the deque to three views. A pointer handed out earlier therefore follows
    // the index, not the set.
    const CDV_SwatchPenSet* GetSet(int64_t index) override
    {
        const CDV_VrimPenSet* set = SetAt(index);
        if (!set)
            return nullptr;
        // Views handed out earlier stay where they are (a deque does not move its elements).
        while (m_views.size() <= static_cast<size_t>(index))
            m_views.emplace_back();
        m_views[static_cast<size_t>(index)].SetSet(set);
        return &m_views[static_cast<size_t>(index)];
    }

private:
    // The list is looked up on each call and the index checked against its present size, so an
    // index from an earlier count gives null if sets have gone since.
    static const CDV_VrimPenSet* SetAt(int64_t index)
    {
        const CDV_VrimPenSetList* sets = FindPenSetByOwner(nullptr);
        if (!sets || index < 0 || index >= static_cast<int64_t>(sets->m_vecSets.size()))
            return nullptr;
        return sets->m_vecSets[static_cast<size_t>(index)];
    }

    std::deque<TDV_SwatchPenSet<CDV_VrimPenSet>> m_views;
};

}  // namespace

// The context must be the CDV_VrimPenColorDialog set in AskName, as the cast is unchecked; null
// accepts every name. The mode is the request's argument coming back.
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
    // Written on OK only, so a cancelled window leaves the caller's name as it was.
    name = request.m_strName.GetBuffer();
    return true;
}

bool CDV_VrimPenColorWindowServices::PickColor(CDV_Color& color)
{
    return PickColorWithPicker(color, nullptr);
}

bool CDV_VrimPenColorWindowServices::Confirm(int titleId, const std::string& message)
{
    std::string title;
    if (!LookupLocalizedString(titleId, title))
        title.clear();
    CDV_MessageBox box(nullptr, kDV_MessageBoxOKCancel | kDV_MessageBoxWarning, nullptr, nullptr);
    // The message goes in as an argument, not as the format, so a percent sign in a set or pen
    // name is shown as typed.
    box.Show(title.c_str(), "%s", message.c_str());
    return box.m_nAnswer == kDV_EndOK || box.m_nAnswer == 1;
}

// Built on the first call and shared by all callers, who must not delete it.
CDV_VrimPenColorServices* GetPenColorWindowServices()
{
    static CDV_VrimPenColorWindowServices services;
    return &services;
}

void InstallColorPickerPenSets()
{
    // Static because the picker is given its address and may ask for sets long after this function
    // returns.
    static CDV_VrimColorPickerPenSets sets;
    SetColorPickerPenSource(&sets);
}
