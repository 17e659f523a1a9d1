/*
 * Turns choices in a drop list, a pen list and a settings menu into changes to pen sets, their
 * files and the selection's stroke. The drop list follows the order of the set list, so its index
 * picks the set, and ShowSelectedSet hands that set to the pen list. Menu commands pass through
 * OnMenuCommand, which refuses edits to a locked set; the edits ask for names and answers through
 * the services object, change the set in memory, then refresh the controls. ApplyPen alters no
 * set: it wraps the stroke change in an undo action and drops that action when nothing changed.
 */
#include "effects/CDV_VrimPenColorDialog.h"

#include <cstring>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimCurrentStyle.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectStyleRecord.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "foundation/CDV_Utf8Text.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_FileNameComponent.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"

namespace {

// A set's name in its deletion question is cut to this many bytes.
constexpr size_t kPenSetNameInMessage = 254;
// The longest file name a set is saved under, extension included.
constexpr size_t kPenSetFileNameBytes = 250;
// Its length is taken off the file name limit in NewSet, so the extension is still whole on the
// longest name.
constexpr const char* kPenSetExtension = ".pens";
// The sub-kind of the appearance undo items that keep an object's stroke.
constexpr int64_t kVrimPenUndoStrokeItems = 2;

std::string PenLocalizedText(int id, const char* fallback)
{
    std::string text;
    return LookupLocalizedString(id, text) ? text : std::string(fallback);
}

}  // namespace

// Works on a copy, so the caller's path stays as it was.
bool CDV_VrimPenColorServices::MoveToTrash(const CDV_Path& path)
{
    CDV_Path file(path);
    return file.MoveToTrash();
}

// When the text is not found the format is a bare "%s" and the message is just the text. The
// inserted text is not searched again: "Delete %s?" with the name "A%s" gives "Delete A%s?".
std::string FillPenMessage(int formatId, const std::string& text)
{
    std::string format = PenLocalizedText(formatId, "%s");
    const size_t at = format.find("%s");
    if (at != std::string::npos)
        format.replace(at, 2, text);
    return format;
}

// The four pointers are borrowed: the destructor frees none of them, so they must outlive the
// window. Sets, workspace and services may be null, and the methods check before using them.
CDV_VrimPenColorDialog::CDV_VrimPenColorDialog(CDV_VrimPenSetList* sets, CDV_VrimPen* chosen,
                                               CDV_VrimFxWorkspace* workspace, CDV_VrimPenColorServices* services)
    : m_pSets(sets), m_pChosen(chosen), m_pWorkspace(workspace), m_pServices(services), m_controlPens(this)
{
}

CDV_VrimPenColorDialog::~CDV_VrimPenColorDialog() = default;

bool CDV_VrimPenColorDialog::AttachControls()
{
    AttachControl(kVrimPenTagSets, &m_comboPenSet);
    AttachControl(kVrimPenTagScroll, &m_controlPensScrollView);
    AttachControl(kVrimPenTagList, &m_controlPens);
    m_controlPens.AttachScrollView(&m_controlPensScrollView);
    // The result is kept because PopUpSettingsMenu does nothing without an attached menu; the
    // window itself still opens.
    m_bMenuAttached = m_menuSettings.AttachToDialog(GetAppInstance(), kVrimPenSettingsMenu, this);
    AttachControl(kVrimPenTagSettings, &m_buttonMenu);
    return true;
}

// The controls must be attached before DataToControls fills them and reads the selection back.
bool CDV_VrimPenColorDialog::OnInitDialog()
{
    AttachControls();
    InitControls();
    DataToControls();
    return true;
}

// The drop list is filled in the order of m_vecSets, so its index is used on the vector directly.
// No selection or an index past the end gives null, which callers must expect.
CDV_VrimPenSet* CDV_VrimPenColorDialog::GetSelectedSet() const
{
    if (!m_pSets)
        return nullptr;
    const int64_t index = const_cast<CDV_ControlDropList&>(m_comboPenSet).GetCurSel();
    if (index < 0 || index >= static_cast<int64_t>(m_pSets->m_vecSets.size()))
        return nullptr;
    return m_pSets->m_vecSets[static_cast<size_t>(index)];
}

// The chosen pen's set is found by set id. If it is the third set, selected becomes 2; with no
// chosen pen or no match it stays 0, the first set. An empty list selects nothing, and
// ShowSelectedSet then shows a null set.
void CDV_VrimPenColorDialog::DataToControls()
{
    m_comboPenSet.ResetContent();
    if (!m_pSets)
        return;
    int64_t selected = 0;
    for (size_t i = 0; i < m_pSets->m_vecSets.size(); ++i) {
        CDV_VrimPenSet* set = m_pSets->m_vecSets[i];
        m_comboPenSet.AddString(set->m_strName.GetBuffer());
        if (m_pChosen && set->m_nSetId == m_pChosen->m_nSetId)
            selected = static_cast<int64_t>(i);
    }
    if (!m_pSets->m_vecSets.empty())
        m_comboPenSet.SetCurSel(selected);
    ShowSelectedSet();
}

// A chosen pen is kept only while its own set is shown. Showing another set forgets it, and
// switching back does not bring it back.
void CDV_VrimPenColorDialog::ShowSelectedSet()
{
    CDV_VrimPenSet* set = GetSelectedSet();
    if (m_pChosen && (!set || m_pChosen->m_nSetId != set->m_nSetId))
        m_pChosen = nullptr;
    m_controlPens.SetPenSet(set, m_pChosen);
}

// The order matters: record the state before, reset the change counter, set the stroke, then read
// the counter to decide whether the undo step is kept. Returns true whenever a pen was selected,
// even if no object changed.
bool CDV_VrimPenColorDialog::ApplyPen()
{
    CDV_VrimPen* pen = m_controlPens.GetSelectedPen();
    if (!pen)
        return false;
    m_pChosen = pen;
    ResetObjectChangeCounter();
    CDV_VrimPage* page = m_pWorkspace ? m_pWorkspace->GetCurrentPage() : nullptr;
    CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
    CDV_UndoAction_Vrim* action = nullptr;
    if (m_pWorkspace) {
        action = m_pWorkspace->NewUndoAction(PenLocalizedText(kVrimPenUndoName, "Pen Color").c_str(), 0);
        if (action) {
            // The old strokes must be in the action before SetStrokePen below replaces them, or
            // undo would have nothing to go back to.
            action->WriteSnapshotBefore(0);
            // The stroke of every selected object (the pen is part of it).
            if (selection)
                selection->AddSimpleAppearanceUndoItems(action, kVrimPenUndoStrokeItems);
            action->CreateTempFile();
        }
    }
    // Recording the state before counts as changes too: only what the pen changes may count.
    ResetObjectChangeCounter();
    if (selection) {
        selection->SetStrokePen(pen);
        CDV_VrimPen* common = nullptr;
        const int status = selection->GetCommonStrokePen(common);
        // Status 2 is reported as a mixed selection. Without a common pen the one just applied is
        // shown.
        if (m_pServices)
            m_pServices->OnPenApplied(common ? common : pen, status == 2);
    }
    // Done without a selection too, so the pen also becomes part of the current style.
    GetCurrentStyle().SetPen(pen);
    // The action is handed to the workspace only when something changed. Otherwise it still
    // belongs to this method and is deleted below, which does no harm when it is null.
    if (ReadObjectChangeCounter(true) != 0 && action) {
        action->DeleteTempFile();
        action->WriteSnapshotAfter(0);
        m_pWorkspace->AddUndoAction(action);
        m_pWorkspace->RedrawMat(0);
        m_pWorkspace->RefreshPanels(0);
    } else {
        delete action;
    }
    return true;
}

// With an unlocked set and no pen selected, deleting or renaming the set and adding a pen are
// offered, while deleting and renaming a pen are not. A locked set, or none, leaves just the new
// set item.
void CDV_VrimPenColorDialog::UpdateSettingsMenu()
{
    CDV_VrimPenSet* set = GetSelectedSet();
    const bool unlocked = set && !set->m_bLocked;
    const bool pen = unlocked && m_controlPens.GetSelectedPen() != nullptr;
    m_menuSettings.EnableItem(kVrimPenNewSet, false, true);
    for (int64_t id : {kVrimPenDeleteSet, kVrimPenRenameSet, kVrimPenNewPen})
        m_menuSettings.EnableItem(id, false, unlocked);
    for (int64_t id : {kVrimPenDeletePen, kVrimPenRenamePen})
        m_menuSettings.EnableItem(id, false, pen);
}

void CDV_VrimPenColorDialog::PopUpSettingsMenu()
{
    if (!m_bMenuAttached)
        return;
    // The set, its lock or the selected pen may have changed since the menu was last open, so the
    // items are brought up to date each time.
    UpdateSettingsMenu();
    m_menuSettings.TrackPopupMenu(0, 0, CDV_Menu::Listener::Bind(this, &CDV_VrimPenColorDialog::OnMenuCommand), 0,
                                  m_buttonMenu.GetNativeView(), nullptr);
}

// A null name counts as empty, and emptiness is tested before duplicates. Set names are compared
// byte by byte against the whole list, so "Blue" and "blue" are different names. Pen names are
// checked within the shown set only, so two sets may each hold a pen of the same name. An unknown
// mode accepts the name.
int CDV_VrimPenColorDialog::ValidateName(int mode, const char* name) const
{
    const char* text = name ? name : "";
    switch (mode) {
    case kVrimPenNameNewSet:
    case kVrimPenNameRenameSet:
        if (!*text)
            return kVrimPenSetNameEmpty;
        if (m_pSets)
            for (const CDV_VrimPenSet* set : m_pSets->m_vecSets)
                if (std::strcmp(set->m_strName.GetBuffer(), text) == 0)
                    return kVrimPenSetNameTaken;
        return 0;
    case kVrimPenNameNewPen:
    case kVrimPenNameRenamePen: {
        if (!*text)
            return kVrimPenNameEmpty;
        const CDV_VrimPenSet* shown = const_cast<CDV_VrimControlPenColors&>(m_controlPens).GetPenSet();
        if (shown && !shown->IsNameFree(text))
            return kVrimPenNameTaken;
        return 0;
    }
    default:
        return 0;
    }
}

// A null set gives false, so callers can pass a failed lookup straight in. NewSet passes a path;
// edits to existing sets pass null.
bool CDV_VrimPenColorDialog::SaveSet(CDV_VrimPenSet* set, const CDV_Path* path)
{
    return set && set->SaveFile(path);
}

void CDV_VrimPenColorDialog::NewSet()
{
    std::string name;
    if (!m_pSets || !m_pServices ||
        !m_pServices->AskName(*this, kVrimPenSetNameTitle, kVrimPenSetNamePrompt, kVrimPenNameNewSet, name))
        return;
    auto* set = new CDV_VrimPenSet();
    set->SetName(name.c_str());
    m_pSets->AddSet(set);
    DataToControls();
    // The name becomes one file name inside the pen-set folder, whatever it holds.
    std::string fileName;
    // The extension takes 5 of the 250 bytes, leaving 245 for the name. If no file name can be
    // made, the set stays in the list without being written.
    if (!SanitizeFileNameComponent(name.c_str(), kPenSetFileNameBytes - std::strlen(kPenSetExtension), fileName))
        return;
    fileName += kPenSetExtension;
    CDV_Path file;
    if (file.SetChildPath(fileName.c_str(), m_pSets->m_pathFolder))
        SaveSet(set, &file);
}

void CDV_VrimPenColorDialog::DeleteSet()
{
    CDV_VrimPenSet* set = GetSelectedSet();
    if (!set || !m_pServices)
        return;
    const std::string message =
        FillPenMessage(kVrimPenDeleteSetText, DV_Utf8Prefix(set->m_strName.GetBuffer(), kPenSetNameInMessage));
    if (!m_pServices->Confirm(kVrimPenDeleteSetTitle, message))
        return;
    // Cleared before the set goes, because DataToControls reads the chosen pen's set id and the
    // pen may belong to this set. The refilled list then shows the first set.
    m_pChosen = nullptr;
    // A set without a file path has nothing on disk to move.
    if (!set->m_pathFile.GetPathString().empty())
        m_pServices->MoveToTrash(set->m_pathFile);
    m_pSets->RemoveSet(set->m_nSetId);
    DataToControls();
}

void CDV_VrimPenColorDialog::RenameSet()
{
    CDV_VrimPenSet* set = GetSelectedSet();
    if (!set || !m_pServices)
        return;
    std::string name = set->m_strName.GetBuffer();
    if (!m_pServices->AskName(*this, kVrimPenSetNameTitle, kVrimPenSetNamePrompt, kVrimPenNameRenameSet, name))
        return;
    if (name == set->m_strName.GetBuffer())
        return;
    set->SetName(name.c_str());
    DataToControls();
    // The set was fetched before the refill, which may have selected another one, so the renamed
    // set is still the one saved.
    SaveSet(set, nullptr);
}

// Colour and name are both asked for before the pen is created, so cancelling either leaves the
// set untouched.
void CDV_VrimPenColorDialog::NewPen()
{
    CDV_VrimPenSet* set = m_controlPens.GetPenSet();
    if (!set || !m_pServices)
        return;
    CDV_Color color;  // black
    if (!m_pServices->PickColor(color))
        return;
    std::string name;
    if (!m_pServices->AskName(*this, kVrimPenNameTitle, kVrimPenNamePrompt, kVrimPenNameNewPen, name))
        return;
    auto* pen = new CDV_VrimPen();
    pen->Set(color, name.c_str());
    set->AddPen(pen);
    m_controlPens.Refresh(true);
    SaveSet(set, nullptr);
}

void CDV_VrimPenColorDialog::DeletePen()
{
    CDV_VrimPen* pen = m_controlPens.GetSelectedPen();
    if (!pen || !m_pServices || !m_pSets)
        return;
    if (!m_pServices->Confirm(kVrimPenDeletePenTitle, FillPenMessage(kVrimPenDeletePenText, pen->m_strName.GetBuffer())))
        return;
    CDV_VrimPenSet* set = m_pSets->FindSetById(pen->m_nSetId, nullptr);
    m_pChosen = nullptr;
    CDV_VrimPenSet* shown = m_controlPens.GetPenSet();
    // Takes the selection off the pen before RemovePen, so the list does not keep pointing at a
    // pen that has left the set.
    m_controlPens.SetPenSet(shown, nullptr);
    if (!set)
        return;
    set->RemovePen(pen->m_nPenId);
    m_controlPens.Refresh(true);
    SaveSet(set, nullptr);
}

void CDV_VrimPenColorDialog::RenamePen()
{
    CDV_VrimPen* pen = m_controlPens.GetSelectedPen();
    if (!pen || !m_pServices)
        return;
    std::string name = pen->m_strName.GetBuffer();
    if (!m_pServices->AskName(*this, kVrimPenNameTitle, kVrimPenNamePrompt, kVrimPenNameRenamePen, name))
        return;
    if (name == pen->m_strName.GetBuffer())
        return;
    pen->SetName(name.c_str());
    m_controlPens.Refresh(true);
    // The set is looked up by the pen's own set id; SaveSet ignores a null result.
    if (m_pSets)
        SaveSet(m_pSets->FindSetById(pen->m_nSetId, nullptr), nullptr);
}

void CDV_VrimPenColorDialog::OnMenuCommand(int64_t command)
{
    // Locked sets offer only a new set; commands that come anyway are refused the same way.
    CDV_VrimPenSet* set = GetSelectedSet();
    const bool unlocked = set && !set->m_bLocked;
    // No selected set counts as locked, so an empty list still allows making the first set.
    if (command != kVrimPenNewSet && !unlocked)
        return;
    switch (command) {
    case kVrimPenNewSet: NewSet(); break;
    case kVrimPenDeleteSet: DeleteSet(); break;
    case kVrimPenRenameSet: RenameSet(); break;
    case kVrimPenNewPen: NewPen(); break;
    case kVrimPenDeletePen: DeletePen(); break;
    case kVrimPenRenamePen: RenamePen(); break;
    default: break;
    }
}

// Returns 1 for the ids handled here and 0 for others. OK without a selected pen leaves the window
// open, since ApplyPen returns false.
int64_t CDV_VrimPenColorDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
    switch (id) {
    case kVrimPenTagSets:
        ShowSelectedSet();
        return 1;
    case kDV_EndCancel:
        EndWith(kDV_EndCancel);
        return 1;
    case kDV_EndOK:
        if (ApplyPen())
            EndWith(kDV_EndOK);
        return 1;
    case kVrimPenTagSettings:
        PopUpSettingsMenu();
        return 1;
    // Nothing to do on a click: the selected pen is read from the list when it is needed.
    case kVrimPenTagList:
        return 1;
    default:
        return 0;
    }
}
