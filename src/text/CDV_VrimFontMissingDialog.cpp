// The missing-font question.

#include "text/CDV_VrimFontMissingDialog.h"

#include <cstring>
#include <set>

#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimTextServices.h"

namespace {

// Falls back to one static empty vector when the service or the list is absent, so callers can
// hold the returned reference and simply see no fonts.
const std::vector<CDV_VrimFont*>& FontsOfKind(int kind)
{
    static const std::vector<CDV_VrimFont*> none;
    const auto& lists = GetTextServices().getFontLists;
    CDV_VrimFontList* list = lists ? lists() : nullptr;
    return list ? list->GetList(kind) : none;
}

}  // namespace

CDV_VrimFontMissingDialog::CDV_VrimFontMissingDialog(void* workspace, const CDV_String& missingName)
    : m_pWorkspace(workspace), m_strMissing(missingName)
{
}

CDV_VrimFontMissingDialog::~CDV_VrimFontMissingDialog()
{
    m_Previews.Clear();
}

bool CDV_VrimFontMissingDialog::AttachControls()
{
    AttachControl(DV_FourCC("sFnt"), &m_sFnt);
    AttachControl(DV_FourCC("mFnt"), &m_mFnt);
    AttachControl(DV_FourCC("bRep"), &m_bRep);
    return true;
}

bool CDV_VrimFontMissingDialog::InitControls()
{
    // Each row shows the font's name and its sample.
    m_mFnt.AttachItemMenu(
        [](CDV_Menu::MENU_ITEM_DRAW_INFO* info, void* dialog) {
            DrawFontListItem(static_cast<CDV_VrimFontMissingDialog*>(dialog)->GetPreviewList(), info);
        },
        this);
    // Filled only after the item menu is attached, because FillFontList passes HasItemMenu() along
    // with each row.
    FillFontList(kVrimFontListAll);
    return true;
}

void CDV_VrimFontMissingDialog::FillFontList(int kind)
{
    m_mFnt.ResetContent();
    const std::vector<CDV_VrimFont*>& fonts = FontsOfKind(kind);
    m_Previews.Rebuild(fonts);
    // A null record still gets an empty row, so a row number stays equal to the index in the font
    // vector and in m_Previews.
    for (const CDV_VrimFont* font : fonts)
        m_mFnt.AddString(font ? font->GetName().GetBuffer() : "", m_mFnt.HasItemMenu());
    m_mFnt.SetCurSel(0);
}

// With Arial, Courier and Times, a missing Bodoni answers 1 (Courier); Zapf exceeds all three and
// answers 0. Null records are passed over.
int64_t CDV_VrimFontMissingDialog::FindPreselection(const std::vector<CDV_VrimFont*>& fonts, const CDV_String& name)
{
    for (size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i] && std::strcmp(fonts[i]->GetName().GetBuffer(), name.GetBuffer()) > 0)
            return static_cast<int64_t>(i);
    return 0;
}

void CDV_VrimFontMissingDialog::DataToControls()
{
    m_sFnt.SetTextString(m_strMissing);
    // Overrides the first-row selection made by FillFontList, so it has to come after InitControls
    // has filled the list.
    m_mFnt.SetCurSel(FindPreselection(FontsOfKind(kVrimFontListAll), m_strMissing));
}

bool CDV_VrimFontMissingDialog::ChooseFont(int64_t index)
{
    // The index is a drop-list row, which matches this vector only while the list is filled with
    // kVrimFontListAll. A refused index leaves the earlier choice untouched.
    const std::vector<CDV_VrimFont*>& fonts = FontsOfKind(kVrimFontListAll);
    if (index < 0 || index >= static_cast<int64_t>(fonts.size()) || !fonts[static_cast<size_t>(index)])
        return false;
    m_strChosen.Assign(fonts[static_cast<size_t>(index)]->GetName());
    return true;
}

bool CDV_VrimFontMissingDialog::ControlsToData()
{
    return ChooseFont(m_mFnt.GetCurSel());
}

bool CDV_VrimFontMissingDialog::OnInitDialog()
{
    AttachControls();
    InitControls();
    DataToControls();
    return true;
}

int64_t CDV_VrimFontMissingDialog::OnCommand(int64_t id, int64_t* result)
{
    (void)result;
    // Replace closes the dialog only if a font could be taken from the selected row; otherwise it
    // stays open.
    if (id == DV_FourCC("bIgA"))
        EndDialog(kVrimFontMissingIgnoreAll);
    else if (id == kVrimFontMissingIgnore)
        EndDialog(kVrimFontMissingIgnore);
    else if (id == DV_FourCC("bRep") && ControlsToData())
        EndDialog(kVrimFontMissingReplace);
    return 0;
}

int64_t AskForMissingFonts(const std::vector<CDV_String>& names, const CDV_VrimFontList& fonts, void* workspace,
                           const std::function<int64_t(CDV_VrimFontMissingDialog&)>& run,
                           std::map<std::string, std::string>& mapping)
{
    int64_t shown = 0;
    std::set<std::string> asked;
    for (const CDV_String& name : names) {
        // The insert runs last, so only names that need a question enter the set, and a repeated
        // name is asked once: A, A, B with neither installed and each answered by ignore gives two
        // dialogs.
        if (name.IsEmpty() || fonts.FindFont(name, kVrimFontListAll) || !asked.insert(name.GetBuffer()).second)
            continue;
        CDV_VrimFontMissingDialog dialog(workspace, name);
        ++shown;
        // Without a runner the first dialog counts as shown and the loop ends there. Stopping
        // keeps the replacements already mapped.
        const int64_t code = run ? run(dialog) : kVrimFontMissingIgnoreAll;
        if (code == kVrimFontMissingReplace)
            mapping[name.GetBuffer()] = dialog.GetChosenName().GetBuffer();
        else if (code == kVrimFontMissingIgnoreAll)
            break;
    }
    return shown;
}

int64_t RunFontMissingDialog(CDV_VrimFontMissingDialog& dialog)
{
    return dialog.DoModal(GetAppInstance(), kVrimFontMissingWindow, nullptr, kVrimFontMissingDialogId, nullptr);
}
