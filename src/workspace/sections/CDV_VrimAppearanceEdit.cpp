/*
 * Changes the fill and stroke of the selected objects as one undo step. The edit object opens an
 * item-mode frame, has the selection add its appearance items before anything is touched, and
 * closes the frame in Finish; RunAppearanceEdit wraps that sequence around a callback, and
 * ApplySampledAppearance is built on it. The frame is told not to refresh, because Finish redraws
 * by itself and only after a change. A separate helper binds controls to a dialog section.
 */
#include "workspace/sections/CDV_VrimAppearanceEdit.h"

#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimCurrentStyle.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectStyleRecord.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_Dialog.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"

// Hands out a reference, so writing through it alters the current style itself.
CDV_VrimObjectStyle& GetDefaultObjectStyle() { return GetCurrentStyle(); }

namespace {

CDV_VrimPage* CurrentPageOf(CDV_VrimSectionsHost& workspace)
{
  return workspace.GetDocument() != nullptr ? workspace.GetCurrentPage() : nullptr;
}

}  // namespace

// The initialisers build on one another: the page gives the selection, and the selection decides
// whether the frame records. Members are initialised in the order the class declares them, so that
// order must not be changed.
CDV_VrimAppearanceEdit::CDV_VrimAppearanceEdit(CDV_VrimSectionsHost& workspace, int descriptionId, int64_t itemKind)
    : m_Workspace(workspace),
      m_pPage(CurrentPageOf(workspace)),
      m_pSelection(m_pPage != nullptr ? m_pPage->GetSelection() : nullptr),
      m_Frame(workspace, CDV_String(descriptionId).GetBuffer(), kDV_CommandItemMode, kDV_CommandNoRefresh, m_pSelection,
              0, m_pSelection != nullptr)
{
  if (m_pSelection == nullptr)
    return;
  if (itemKind == kVrimAppearanceItemFull)
    m_pSelection->AddAppearanceUndoItems(m_Frame.GetAction());
  else
    m_pSelection->AddSimpleAppearanceUndoItems(m_Frame.GetAction(), itemKind);
  // Taking the items' copies counts as changes of those copies: only the edit may count.
  ResetObjectChangeCounter();
}

CDV_UndoAction* CDV_VrimAppearanceEdit::GetAction() const { return m_Frame.GetAction(); }

bool CDV_VrimAppearanceEdit::Finish()
{
  // Reading clears the counter, but the frame remembers what it saw, so its own Finish still
  // records the change.
  const bool changed = m_pSelection != nullptr && m_Frame.ReadChanged();
  m_Frame.Finish();
  if (changed) {
    m_Workspace.RedrawMat(0);
    m_Workspace.RefreshLayers(0);
  }
  return changed;
}

bool RunAppearanceEdit(CDV_VrimSectionsHost& workspace, int descriptionId, int64_t itemKind,
                       const std::function<void(CDV_VrimSelection&)>& apply)
{
  CDV_VrimAppearanceEdit edit(workspace, descriptionId, itemKind);
  // Leaving here destroys the edit unfinished, and its frame records nothing.
  if (edit.GetSelection() == nullptr)
    return false;
  if (apply)
    apply(*edit.GetSelection());
  return edit.Finish();
}

bool RunAppearanceEdit(CDV_VrimSectionsHost* workspace, int descriptionId, int64_t itemKind,
                       const std::function<void(CDV_VrimSelection&)>& apply)
{
  return workspace != nullptr && RunAppearanceEdit(*workspace, descriptionId, itemKind, apply);
}

// The current style takes the sample's look before the edit opens, so it changes even when there
// is no selection and the answer is false.
bool ApplySampledAppearance(CDV_VrimSectionsHost& workspace, CDV_VrimObject* sample, bool fill, bool stroke)
{
  if (sample == nullptr || (!fill && !stroke))
    return false;
  CDV_VrimObjectStyle& style = GetDefaultObjectStyle();
  if (fill)
    style.CopyFillFrom(sample);
  if (stroke)
    style.CopyStrokeFrom(sample);
  const int description = fill && stroke ? 4029 : (fill ? kVrimFillColorUndoId : kVrimStrokeColorUndoId);
  // Fill alone or stroke alone saves just that part; both together need the full item, with
  // description 4029.
  const int64_t kind = fill && !stroke ? kVrimAppearanceItemFill
                       : (stroke && !fill ? kVrimAppearanceItemStroke : kVrimAppearanceItemFull);
  return RunAppearanceEdit(workspace, description, kind, [&](CDV_VrimSelection& selection) {
    for (CDV_VrimObject* object : selection.GetObjects()) {
      // The sample may itself be selected; it is the source and is left as it is.
      if (object == sample)
        continue;
      if (stroke)
        ApplyStrokeStyleTo(style, object);
      if (fill)
        ApplyFillStyleTo(style, object);
    }
  });
}

void AttachSectionControlList(CDV_Dialog& section, std::initializer_list<SDV_SectionControl> controls)
{
  for (const SDV_SectionControl& binding : controls) {
    section.AttachControl(binding.id, binding.control);
    // A tooltip of 0 skips the call and leaves the control's tooltip alone. With any other value
    // the control must not be null.
    if (binding.tooltip != 0)
      binding.control->SetToolTip(CDV_String(binding.tooltip).GetBuffer());
  }
}
