// Sending the selected objects to another page.
#include "document/objects/CDV_VrimObjectCopyList.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"

bool CDV_VrimSelection::SendToPage(CDV_VrimPage* target, bool keep, CDV_UndoAction* action)
{
    if (!target || m_bPageless || !m_pPage || m_vecObjects.empty())
        return false;
    // Pasting empties the target page's selection; on the selection's own page the originals
    // would no longer be the selected objects, and deleting the selected objects would delete
    // the copies instead. Sending to the own page is refused unless the originals are kept.
    if (target == m_pPage && !keep)
        return false;

    CDV_VrimObjectCopyList list;
    // An object that cannot be copied would be lost with its original: nothing is done then.
    if (!list.FillFromSelection(this) || list.GetCount() != GetCount())
        return false;
    // When a copy could not be added to the target, the originals stay where they are (the
    // copies that were added stay too, with their items in the action).
    if (!list.PasteIntoPage(target, false, action))
        return false;
    if (!keep)
        m_pPage->DeleteSelected(nullptr, action);
    // The caller finishes the undo action and hands it to the document's undo manager.
    return true;
}
