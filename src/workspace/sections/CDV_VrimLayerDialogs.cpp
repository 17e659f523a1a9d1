/*
 * Fills the layer properties, send to page and page windows from the document and carries their
 * values back into it. OnInitDialog attaches the controls before it fills them, and ControlsToData
 * applies the result. Layer edits and sends are bracketed by a snapshot before and one after, and
 * the finished undo action goes to the workspace, while an unused one is deleted. The properties
 * window relies on the shared object change counter to decide whether there is a step to record.
 */
#include "workspace/sections/CDV_VrimLayerDialogs.h"

#include <cstring>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/sections/CDV_VrimLayersUI.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"

namespace {

constexpr int kLayerDialogMessageTitle = 10000;
constexpr int64_t kLayerAllAttributes = 0xFFFF;
// Used for several objects, whose names are not edited; it differs from the full mask only in the
// lowest bit.
constexpr int64_t kLayerAttributesButNames = 0xFFFE;

// A missing workspace or page also gives null, so callers need to test only the returned pointer.
CDV_VrimSelection* LayerDialogSelection(CDV_VrimSectionsHost* workspace)
{
  CDV_VrimPage* page = workspace ? workspace->GetCurrentPage() : nullptr;
  return page ? page->GetSelection() : nullptr;
}

bool SameColor(const CDV_Color& a, const CDV_Color& b)
{
  return CDV_Color(a).ToARGB() == CDV_Color(b).ToARGB();
}

// 0 or 1 when every object agrees, 2 when they differ.
template <typename Get>
int64_t CommonLayerState(const std::vector<CDV_VrimObject*>& objects, Get get)
{
  // The empty case must come first, since front() needs an element. States of true, true, false
  // give 2; all true gives 1.
  if (objects.empty())
    return 0;
  const bool first = get(objects.front());
  for (CDV_VrimObject* object : objects)
    if (get(object) != first)
      return 2;
  return first ? 1 : 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Layer properties
// ---------------------------------------------------------------------------------------------

CDV_VrimLayerPropertiesDialog::CDV_VrimLayerPropertiesDialog(CDV_VrimSectionsHost* workspace, CDV_VrimObject* object)
    : m_pWorkspace(workspace), m_pObject(object)
{
  m_buttonColor.GetChangeEvent().AddHandler(TDV_EventHandler<CDV_ControlColorButton*>::Bind(
      this, &CDV_VrimLayerPropertiesDialog::OnColorChosen));
}

CDV_VrimLayerPropertiesDialog::~CDV_VrimLayerPropertiesDialog() = default;

void CDV_VrimLayerPropertiesDialog::OnColorChosen(CDV_ControlColorButton* /*button*/)
{
  // This flag separates a deliberate choice from a colour that was merely shown. With several
  // objects it alone decides whether the colour is written.
  m_bColorChosen = true;
}

bool CDV_VrimLayerPropertiesDialog::AttachControls()
{
  AttachControl(kVrimLayerPropName, &m_editName);
  AttachControl(kVrimLayerPropColor, &m_buttonColor);
  AttachControl(kVrimLayerPropShow, &m_checkShow);
  AttachControl(kVrimLayerPropLock, &m_checkLock);
  return true;
}

bool CDV_VrimLayerPropertiesDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

void CDV_VrimLayerPropertiesDialog::DataToControls()
{
  CDV_VrimSelection* selection = LayerDialogSelection(m_pWorkspace);
  // A selection of exactly one object is adopted as the object to edit. ControlsToData then takes
  // its single-object branch, where the name can be changed as well.
  if (!m_pObject && selection && selection->GetCount() == 1)
    m_pObject = selection->GetObject(0);
  if (m_pObject)
  {
    m_editName.SetTextString(m_pObject->m_strName, false);
    m_buttonColor.SetColor(m_pObject->m_clrLayer.Get(), true);
    m_nShowAtStart = m_pObject->IsVisible() ? 1 : 0;
    m_nLockAtStart = m_pObject->IsLocked() ? 1 : 0;
    m_checkShow.SetCheck(m_nShowAtStart == 1);
    m_checkLock.SetCheck(m_nLockAtStart == 1);
    // Cleared after the button has been filled, so that only a choice made from here on counts as
    // the user's.
    m_bColorChosen = false;
    return;
  }
  if (!selection || selection->IsEmpty())
    return;
  // Several objects: what they have in common; a mixed box or colour stays untouched unless the
  // user changes it.
  const std::vector<CDV_VrimObject*>& objects = selection->GetObjects();
  m_editName.SetTextString(CDV_String(kVrimMixedLayerName), false);
  // One text cannot stand for several names, so the field is closed, and ControlsToData writes no
  // name in this case.
  m_editName.Enable(false);
  // Kept as the reference for ControlsToData, which compares the boxes with these start values.
  // One visible and one hidden object give 2, the mixed state.
  m_nShowAtStart = CommonLayerState(objects, [](CDV_VrimObject* o) { return o->IsVisible(); });
  m_nLockAtStart = CommonLayerState(objects, [](CDV_VrimObject* o) { return o->IsLocked(); });
  m_checkShow.SetCheckState(m_nShowAtStart);
  m_checkLock.SetCheckState(m_nLockAtStart);
  const CDV_Color first = objects.front()->m_clrLayer.Get();
  bool same = true;
  for (CDV_VrimObject* object : objects)
    same = same && SameColor(object->m_clrLayer.Get(), first);
  // When the colours differ, the button is given none of them, so it does not suggest that the
  // first object's colour applies to all.
  if (same)
    m_buttonColor.SetColor(first, false);
  m_bColorChosen = false;
}

bool CDV_VrimLayerPropertiesDialog::ControlsToData()
{
  if (!m_pWorkspace || !m_pWorkspace->GetDocument())
    return false;
  CDV_VrimSelection* selection = LayerDialogSelection(m_pWorkspace);
  ResetObjectChangeCounter();
  const CDV_String description(kVrimUndoLayerProperties);
  CDV_UndoAction_Vrim* action = m_pWorkspace->NewUndoAction(description.GetBuffer());
  CDV_String name;
  m_editName.GetTextString(name);
  const CDV_Color color = m_buttonColor.GetColor();
  const int64_t show = m_checkShow.GetCheck();
  const int64_t lock = m_checkLock.GetCheck();
  if (m_pObject)
  {
    if (action)
    {
      // The item and the snapshot must be in place before the first setter runs, or the old values
      // would be lost to undo.
      action->AddItem(new CDV_UndoActionItem_Vrim_EditObjectLayerAttributes(m_pObject, kLayerAllAttributes));
      action->WriteSnapshotBefore(0);
    }
    // Recording the values before is no change of the document.
    ResetObjectChangeCounter();
    // Only what differs is set, so that OK without a change records nothing.
    const char* oldName = m_pObject->m_strName.GetBuffer() ? m_pObject->m_strName.GetBuffer() : "";
    // A null buffer counts as an empty text on both sides. An unnamed object with an empty field
    // is therefore unchanged, and strcmp never receives null.
    if (std::strcmp(oldName, name.GetBuffer() ? name.GetBuffer() : "") != 0)
      m_pObject->SetName(name.GetBuffer());
    // A colour the user picked is set even when it equals the object's own; without a pick, only a
    // differing button colour is set.
    if (m_bColorChosen || SameColor(m_pObject->m_clrLayer.Get(), color) == false)
      m_pObject->SetLayerColorRecursive(color);
    if (m_pObject->IsVisible() != (show == 1))
      m_pObject->SetVisible(show == 1);
    if (m_pObject->IsLocked() != (lock == 1))
      m_pObject->SetLocked(lock == 1);
  }
  else if (selection && !selection->IsEmpty())
  {
    // A copy of the list, unlike the reference in DataToControls, so the loops stay valid even if
    // a setter changes the selection.
    const std::vector<CDV_VrimObject*> objects = selection->GetObjects();
    if (action)
    {
      // Each object gets its own item in the one action, so a single undo step covers the whole
      // selection.
      for (CDV_VrimObject* object : objects)
        action->AddItem(new CDV_UndoActionItem_Vrim_EditObjectLayerAttributes(object, kLayerAttributesButNames));
      action->WriteSnapshotBefore(0);
    }
    ResetObjectChangeCounter();
    // Only what the user changed reaches the objects.
    for (CDV_VrimObject* object : objects)
    {
      if (m_bColorChosen)
        object->SetLayerColorRecursive(color);
      // A box that started mixed (2) and was ticked (1) shows every object; one left at 2, or
      // still at its start value, changes none. The value 2 is excluded because it names no state
      // that an object could take.
      if (show != m_nShowAtStart && show != 2)
        object->SetVisible(show == 1);
      if (lock != m_nLockAtStart && lock != 2)
        object->SetLocked(lock == 1);
    }
  }
  // The counter was cleared after the first snapshot, so a nonzero value comes from the setters
  // above. With zero the action is discarded and no empty step appears in the history.
  if (ReadObjectChangeCounter(true) != 0 && action)
  {
    action->DeleteTempFile();
    action->WriteSnapshotAfter(0);
    m_pWorkspace->AddUndoAction(action);
  }
  else
  {
    // The action may be null here, when none was created; deleting null does nothing.
    delete action;
  }
  m_pWorkspace->RedrawMat(0);
  m_pWorkspace->RefreshLayers(0);
  // The layers panel reacts only to the OK code: it invalidates its rows, refreshes the list and
  // asks for a mat redraw.
  if (CDV_VrimLayersUI* layers = m_pWorkspace->GetLayersLogic())
    layers->OnEditDialogEnded(kDV_EndOK);
  return true;
}

int64_t CDV_VrimLayerPropertiesDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
  return HandleOkCancel(id);
}

// ---------------------------------------------------------------------------------------------
// Send to page
// ---------------------------------------------------------------------------------------------

CDV_VrimSendLayerDialog::CDV_VrimSendLayerDialog(CDV_VrimSectionsHost* workspace) : m_pWorkspace(workspace)
{
  if (!m_pWorkspace)
    return;
  // A pending edit is committed before the action is opened, so that it is not mixed into the send
  // step.
  if (CDV_VrimControlMatUI* view = m_pWorkspace->GetMatView())
    view->CommitPendingEdit();
  ResetObjectChangeCounter();
  const CDV_String description(kVrimUndoSendToPage);
  m_pAction = m_pWorkspace->NewUndoAction(description.GetBuffer());
  if (m_pAction)
    m_pAction->WriteSnapshotBefore(0);
}

CDV_VrimSendLayerDialog::~CDV_VrimSendLayerDialog()
{
  // After a successful Send the pointer is null and nothing is deleted. After a cancel or a
  // refused send the unused action ends here.
  delete m_pAction;
}

bool CDV_VrimSendLayerDialog::AttachControls()
{
  AttachControl(kVrimSendLayerSource, &m_staticSource);
  AttachControl(kVrimSendLayerPage, &m_listPages);
  AttachControl(kVrimSendLayerKeepCopy, &m_checkKeepCopy);
  return true;
}

bool CDV_VrimSendLayerDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  CDV_VrimSelection* selection = LayerDialogSelection(m_pWorkspace);
  // Only a single object has a name to show; no selection and several objects both get the dashes.
  if (selection && selection->GetCount() == 1 && selection->GetObject(0))
    m_staticSource.SetTextString(selection->GetObject(0)->m_strName, false);
  else
    m_staticSource.SetText("-----", false);
  m_vecTargets.clear();
  m_listPages.ResetContent();
  CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
  CDV_VrimPage* current = m_pWorkspace ? m_pWorkspace->GetCurrentPage() : nullptr;
  for (int64_t i = 0; document && i < document->GetPageCount(); ++i)
  {
    CDV_VrimPage* page = document->m_vecPages[static_cast<size_t>(i)];
    if (!page || page == current)
      continue;
    // The vector and the list grow together, so a row number is also an index into m_vecTargets.
    // With pages A, B and C and B current, rows 0 and 1 stand for A and C. Sorting or filtering
    // only one of them would send to the wrong page.
    m_vecTargets.push_back(page);
    m_listPages.AddString(page->m_strName.GetBuffer());
  }
  if (!m_vecTargets.empty())
    m_listPages.SetCurSel(0);
  return true;
}

bool CDV_VrimSendLayerDialog::Send()
{
  const int64_t chosen = m_listPages.GetCurSel();
  CDV_VrimSelection* selection = LayerDialogSelection(m_pWorkspace);
  // The action is null once a send has succeeded, so a second call does nothing. With no other
  // page the target list is empty, and every row number is refused by the range test.
  if (!m_pAction || !selection || selection->IsEmpty() || chosen < 0 ||
      chosen >= static_cast<int64_t>(m_vecTargets.size()))
    return false;
  const bool keep = m_checkKeepCopy.GetCheck() == 1;
  // On failure the dialog still owns the action, and the destructor deletes it.
  if (!selection->SendToPage(m_vecTargets[static_cast<size_t>(chosen)], keep, m_pAction))
    return false;
  m_pAction->DeleteTempFile();
  m_pAction->WriteSnapshotAfter(0);
  CDV_UndoAction_Vrim* action = m_pAction;
  // Ownership is given up before the workspace receives the action; otherwise the destructor would
  // delete an action that the undo history holds.
  m_pAction = nullptr;
  m_pWorkspace->AddUndoAction(action);
  // A move takes the objects off the current page, so the selection and the menus must follow.
  // With a kept copy that report is not needed.
  if (!keep)
  {
    m_pWorkspace->OnSelectionChanged(selection, 1);
    m_pWorkspace->RefreshMenuState();
  }
  m_pWorkspace->RedrawMat(0);
  m_pWorkspace->RefreshLayers(0);
  return true;
}

int64_t CDV_VrimSendLayerDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
  return HandleOkCancel(id);
}

// ---------------------------------------------------------------------------------------------
// Page window
// ---------------------------------------------------------------------------------------------

CDV_VrimPageDialog::CDV_VrimPageDialog(CDV_VrimSectionsHost* workspace, CDV_VrimPage* page)
    : m_pWorkspace(workspace), m_pPage(page)
{
  if (m_pWorkspace && m_pWorkspace->GetMatView())
    m_pWorkspace->GetMatView()->CommitPendingEdit();
}

CDV_VrimPageDialog::~CDV_VrimPageDialog() = default;

bool CDV_VrimPageDialog::AttachControls()
{
  AttachControl(kVrimPageName, &m_editName);
  AttachControl(kVrimPageColor, &m_buttonColor);
  return true;
}

bool CDV_VrimPageDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

void CDV_VrimPageDialog::DataToControls()
{
  CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
  // An existing page supplies its own name and colour, while a new one gets suggestions from the
  // document. With neither, the fields show the members as they stand.
  if (m_pPage)
  {
    m_strName = m_pPage->m_strName;
    m_color = m_pPage->m_clrPage;
  }
  else if (document)
  {
    document->MakePageName(m_strName, false);
    m_color.SetFromRgbValue(document->TakeNextPageColor(false));
  }
  m_editName.SetTextString(m_strName, false);
  m_buttonColor.SetColor(m_color, false);
}

bool CDV_VrimPageDialog::ControlsToData()
{
  CDV_String name;
  m_editName.GetTextString(name);
  // Tested before the members are written, so a refused name leaves m_strName and m_color as they
  // were.
  if (name.GetLength() == 0)
  {
    ShowMessageBoxId(GetParentHandle(), kLayerDialogMessageTitle, kVrimPageNameEmptyText);
    return false;
  }
  m_strName = name;
  m_color = m_buttonColor.GetColor();
  Finish();
  return true;
}

void CDV_VrimPageDialog::Finish()
{
  if (!m_pWorkspace)
    return;
  if (m_pPage)
  {
    // Renaming or recolouring a page is not an undo step.
    m_pPage->SetName(m_strName.GetBuffer());
    m_pPage->SetColor(m_color);
    // The mat is redrawn only while this setting is on. The properties, page bar and page menu are
    // refreshed in either case.
    if (ApplicationSettings().GetBool("use_mat_bg_color"))
      m_pWorkspace->RedrawMat(1);
    m_pWorkspace->RefreshProperties();
    m_pWorkspace->RedrawPageBar();
    m_pWorkspace->RebuildPageMenu();
    return;
  }
  // Reached only without a page to edit. The workspace both creates the page and records the undo
  // step, so no action is opened here.
  m_pWorkspace->AddPageAsUndoStep(kVrimUndoNewPageWindow, m_strName.GetBuffer(), &m_color);
}

int64_t CDV_VrimPageDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
  return HandleOkCancel(id);
}

void DeclareLayerDialogControllers()
{
  DeclareNativeControllerClass(kVrimLayerPropertiesWindowClass, CDV_ControllerKind::Window);
  DeclareNativeControllerClass(kVrimSendLayerWindowClass, CDV_ControllerKind::Window);
  DeclareNativeControllerClass(kVrimPageWindowClass, CDV_ControllerKind::Window);
}
