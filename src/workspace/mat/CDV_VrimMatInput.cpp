// The mat view's tools, cursors, keys, pointer routing, guideline drags, caret and drops.
#include <algorithm>
#include <cmath>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/CDV_VrimGuideline.h"
#include "document/CDV_VrimPage.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/mat/CDV_VrimMatFrameTools.h"

namespace {

// Drag kinds of the guideline drags.
constexpr int64_t kGuideNewHorizontal = 27;
// The two "new" kinds last from the press on a ruler until the pointer has been pulled far enough;
// OnMouseMove then makes the guideline and changes the kind to the matching "move" one.
constexpr int64_t kGuideNewVertical = 28;
constexpr int64_t kGuideMoveHorizontal = 29;
constexpr int64_t kGuideMoveVertical = 30;

// The hot point is passed to the native view with the cursor. The offset is a separate thing:
// SetCursorKind keeps it in m_nHotX and m_nHotY, which are added to pointer positions before a
// tool sees them.
struct SDV_CursorRow
{
  int32_t kind;
  const char* image;  // null: the system crosshair for kind 5, otherwise nothing of its own
  int64_t hotX, hotY, offsetX, offsetY;
};

// Searched by kind, not indexed, so gaps are allowed. Kinds 21 and 24, which the tool table below
// uses, have no row and get a null image with zero offsets.
const SDV_CursorRow kCursorRows[] = {
    {1, "cursor_arrowmove.png", 0, 0, 0, 0},   {2, "cursor_arrownode.png", 0, 0, 1, 1},
    {3, "cursor_nodeedge.png", 0, 0, 1, 1},    {4, "cursor_nodemove.png", 0, 0, 1, 1},
    {5, nullptr, 0, 0, 0, 0},                  {6, "cursor_bez.png", 5, 0, 0, 0},
    {7, "cursor_bezadd.png", 5, 0, 0, 0},      {8, "cursor_bezminus.png", 5, 0, 0, 0},
    {9, "cursor_beznode2.png", 5, 0, 0, 0},    {10, "cursor_beznode.png", 5, 0, 0, 0},
    {11, "cursor_bezx.png", 5, 0, 0, 0},       {12, "cursor_hand.png", 8, 8, 0, 0},
    {14, "cursor_arrowdrag.png", 0, 0, 0, 0},  {15, "cursor_ns.png", 8, 8, 0, 0},
    {16, "cursor_we.png", 8, 8, 0, 0},         {17, "cursor_nw_se.png", 8, 8, 0, 0},
    {18, "cursor_ne_sw.png", 8, 8, 0, 0},      {22, nullptr, 0, 0, 8, 8},
    {23, "cursor_textpath.png", 0, 0, 8, 8},   {25, "cursor_zoomin.png", 0, 0, 0, 0},
    {26, "cursor_zoomout.png", 0, 0, 0, 0},    {27, "cursor_dropper.png", 0, 0, 0, 16},
    {28, "cursor_rotatetl.png", 8, 8, 0, 0},   {29, "cursor_skewt.png", 8, 8, 0, 0},
    {30, "cursor_rotatetr.png", 8, 8, 0, 0},   {31, "cursor_skewr.png", 8, 8, 0, 0},
    {32, "cursor_rotatebr.png", 8, 8, 0, 0},   {33, "cursor_skewb.png", 8, 8, 0, 0},
    {34, "cursor_rotatebl.png", 8, 8, 0, 0},   {35, "cursor_skewl.png", 8, 8, 0, 0},
};

// Cursor kind and text state of each tool kind (-1: unchanged).
const int32_t kToolCursor[32] = {1, 2, 21, 22, 23, -1, 25, 26, 12, 11, 1, 5, 1, 27, 5, 5,
                                 5, 5, 5, 5, 1, 5, 5, 5, 5, 5, 5, 5, 5, 24, 5, 27};
// Kinds 2, 3, 4 and 29 have state 1, the same four that IsTextToolKind accepts; kind 9 has state
// 3.
const int32_t kToolTextState[32] = {0, 0, 1, 1, 1, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};

// Tells OnKeyChar when letters must not act as tool shortcuts.
bool IsTextToolKind(int32_t kind)
{
  return kind == 2 || kind == 3 || kind == 4 || kind == 29;
}

}  // namespace

// ------------------------------------------------------------------ tools

CDV_VrimToolUI* CDV_VrimControlMatUI::GetTool(int32_t kind) const
{
  // The kind is the index into the tool list. Null comes back for a kind out of range and for an
  // empty slot alike, so callers test the result.
  if (kind < 0 || kind >= static_cast<int32_t>(m_vTools.size()))
    return nullptr;
  return m_vTools[kind].get();
}

void CDV_VrimControlMatUI::ReplaceTool(int32_t kind, std::unique_ptr<CDV_VrimToolUI> tool)
{
  if (kind < 0 || kind >= static_cast<int32_t>(m_vTools.size()))
    return;
  // The comparisons are made before the assignment, because that destroys the old tool and leaves
  // pointers to it dangling.
  const bool current = m_pCurrentTool == m_vTools[kind].get();
  const bool saved = m_pSavedTool == m_vTools[kind].get();
  // Null here means that no temporary zoom runs, and an empty slot is null too. Without the first
  // test, filling an empty slot would look like a saved tool and a gesture end would switch to it.
  const bool zoomSaved = m_pZoomSavedTool && m_pZoomSavedTool == m_vTools[kind].get();
  m_vTools[kind] = std::move(tool);
  if (current)
    m_pCurrentTool = m_vTools[kind].get();
  if (saved)
    m_pSavedTool = m_vTools[kind].get();
  if (zoomSaved)
    m_pZoomSavedTool = m_vTools[kind].get();
}

// Answers -1 for a kind out of range and also for kind 5, whose table entry means that the cursor
// stays as it is.
int32_t CDV_VrimControlMatUI::CursorKindOfTool(int32_t toolKind)
{
  if (toolKind < 0 || toolKind >= 32)
    return -1;
  return kToolCursor[toolKind];
}

// Makes the kind the current tool. With reset it also becomes the only entry of the tool stack;
// without it the stack is the caller's business, as in PushTemporary and RestoreBaseTool.
bool CDV_VrimControlMatUI::SetTool(int32_t kind, bool reset)
{
  if (reset) {
    PopAllTools();
    PushTool(kind);
  }
  if (m_bOutputPreview) {
    if (m_pOwner)
      m_pOwner->ClosePreviewOptions(1);
    m_bOutputPreview = false;
  }
  // Done while the former tool is still current, so that an open edit is finished by the tool that
  // holds it.
  if (kind != m_nToolKind)
    CommitEdit();
  // The draw tool snaps to every object of the page: its targets are taken when it is chosen.
  if (kind == kDV_ToolDraw && m_nToolKind != kDV_ToolDraw)
    RebuildSnapIndex(false);
  m_nToolKind = kind;
  // A tool chosen during a temporary zoom stays when the gesture ends.
  m_pZoomSavedTool = nullptr;
  // These kinds change the kind number and the text state only; the current tool object and the
  // cursor stay.
  if (kind < 0 || kind >= 32 || kind == 5) {
    m_nTextState = 0;
  } else if (kind == 12) {
    // Kind 12 gets the arrow cursor, but the tool object in use remains the former one.
    m_nTextState = 0;
    SetCursorKind(1, false);
  } else {
    // An empty slot leaves the former tool in charge, though the cursor and text state below still
    // follow the new kind.
    if (CDV_VrimToolUI* tool = GetTool(kind))
      m_pCurrentTool = tool;
    // The distortion tool lays its envelope over the selection when it is chosen.
    if (kind == kDV_ToolDistort)
      if (auto* distort = dynamic_cast<CDV_VrimDistortFrameSource*>(m_pCurrentTool))
        distort->BeginOnSelection();
    m_nTextState = kToolTextState[kind];
    SetCursorKind(kToolCursor[kind], false);
  }
  RecomposeObjects();
  return true;
}

// Puts a kind on the stack without making it current; SetTool does that. False means that the
// stack is unchanged, which callers use to skip the switch.
bool CDV_VrimControlMatUI::PushTool(int32_t kind)
{
  // A held key that repeats asks for the same tool again; this keeps the stack from growing with
  // each repeat.
  if (!m_vToolStack.empty() && m_vToolStack.back() == kind)
    return false;
  // The replace-colour tool is never a temporary tool.
  if (!m_vToolStack.empty() && kind == kDV_ToolReplaceColor)
    return false;
  if (!m_vToolStack.empty()) {
    const size_t index = m_vToolStack.size() == 1 ? 0 : m_vToolStack.size() - 2;
    if (CDV_VrimToolUI* tool = GetTool(m_vToolStack[index]))
      tool->Deactivate();
    // The tool the user chose stays saved while temporary tools cover it.
    m_pSavedTool = GetTool(m_vToolStack.front());
  }
  // One Retain goes with each stack entry; PopTool and PopAllTools give it back with Release when
  // the entry leaves.
  if (CDV_VrimToolUI* tool = GetTool(kind))
    tool->Retain();
  m_vToolStack.push_back(kind);
  return true;
}

// With release, takes the top entry off and answers the kind now on top: a stack of 0, 8 becomes 0
// and the answer is 0. Without release it only reports the kind below the top. The last entry is
// not removed here, and an empty stack answers 0.
int32_t CDV_VrimControlMatUI::PopTool(bool release)
{
  if (m_vToolStack.empty())
    return 0;
  if (m_vToolStack.size() == 1)
    return m_vToolStack.back();
  if (release) {
    if (CDV_VrimToolUI* tool = GetTool(m_vToolStack.back()))
      tool->Release();
    m_vToolStack.pop_back();
    // Only the base tool is left, so no tool is covered any more.
    if (m_vToolStack.size() <= 1)
      m_pSavedTool = nullptr;
    return m_vToolStack.back();
  }
  return m_vToolStack[m_vToolStack.size() - 2];
}

// Removes the base entry as well, so the caller has to push a new base afterwards, as SetTool and
// RestoreBaseTool do.
void CDV_VrimControlMatUI::PopAllTools()
{
  m_pSavedTool = nullptr;
  while (!m_vToolStack.empty()) {
    if (CDV_VrimToolUI* tool = GetTool(m_vToolStack.back()))
      tool->Release();
    m_vToolStack.pop_back();
  }
}

// Ends the temporary tools and goes back to the one beneath them. With one entry or none it does
// nothing, so the key and mouse releases can call it without asking whether a temporary tool is
// active.
void CDV_VrimControlMatUI::RestoreBaseTool()
{
  if (m_vToolStack.size() <= 1)
    return;
  if (m_pCurrentTool)
    m_pCurrentTool->ResetState();
  // Read before PopAllTools empties the stack, and kept for the three calls that need it.
  const int32_t base = GetBaseToolKind();
  PopAllTools();
  if (CDV_VrimDocument* document = GetDocument())
    document->SetToolKind(base);
  SetTool(base, false);
  // The stack is empty at this point, so the push neither deactivates a tool nor saves one; it
  // only retains the base and records it.
  PushTool(base);
  if (m_pCurrentTool)
    m_pCurrentTool->Activate();
}

namespace {

// The document's tool kind and the view's tool change only when the stack accepted the kind, which
// keeps the three in step.
void PushTemporary(CDV_VrimControlMatUI& view, int32_t kind)
{
  if (view.PushTool(kind)) {
    if (CDV_VrimDocument* document = view.GetDocument())
      document->SetToolKind(kind);
    view.SetTool(kind, false);
  }
}

}  // namespace

void CDV_VrimControlMatUI::PushHandTool()
{
  // The hand goes only over the base tool, not over another temporary one.
  if (m_vToolStack.size() > 1)
    return;
  PushTemporary(*this, 8);
}

void CDV_VrimControlMatUI::PushArrowTool() { PushTemporary(*this, 0); }
void CDV_VrimControlMatUI::PushArrowNodeTool() { PushTemporary(*this, 1); }
void CDV_VrimControlMatUI::PushZoomOutTool() { PushTemporary(*this, 7); }
void CDV_VrimControlMatUI::PushZoomTool() { PushTemporary(*this, 6); }

bool CDV_VrimControlMatUI::OnSpace()
{
  CDV_VrimDocument* document = GetDocument();
  // The document's tool kind takes precedence; the view's own is used only when there is no
  // document.
  const int32_t kind = document ? document->m_toolData.GetKind() : m_nToolKind;
  // The space bar stands for the hand only with kinds 0, 1, 6 and 7. With others, the text tools
  // among them, false leaves the key to the caller.
  if (m_nHoldCounter > 0 || !(kind == 0 || kind == 1 || kind == 6 || kind == 7))
    return false;
  PushHandTool();
  return true;
}

// For the hand, kind 8, the result depends on how it got there: as the base tool it gives way to
// the arrow, as a temporary tool it gets the zoom on top, so a stack of 0, 8 becomes 0, 8, 6.
void CDV_VrimControlMatUI::SwitchToArrowTemporarily()
{
  CDV_VrimDocument* document = GetDocument();
  const int32_t kind = document ? document->m_toolData.GetKind() : m_nToolKind;
  if (kind == 2 || kind == 3 || kind == 4 || kind == 6 || kind == 7 || kind == 13 || kind == 29)
    PushArrowTool();
  else if (kind == 8)
    m_vToolStack.size() <= 1 ? PushArrowTool() : PushZoomTool();
}

void CDV_VrimControlMatUI::SwitchToZoomOutTemporarily()
{
  CDV_VrimDocument* document = GetDocument();
  const int32_t kind = document ? document->m_toolData.GetKind() : m_nToolKind;
  // Only a temporary zoom turns into zooming out: 0, 8, 6 becomes 0, 8, 6, 7, while a zoom tool
  // that is itself the base is left as it is.
  if (kind == 6 && m_vToolStack.size() >= 2)
    PushZoomOutTool();
}

bool CDV_VrimControlMatUI::GetCursorRecord(int32_t kind, const char*& image, int64_t& hotX, int64_t& hotY,
                                           int64_t& offsetX, int64_t& offsetY)
{
  for (const SDV_CursorRow& row : kCursorRows) {
    if (row.kind != kind)
      continue;
    image = row.image;
    hotX = row.hotX, hotY = row.hotY, offsetX = row.offsetX, offsetY = row.offsetY;
    return true;
  }
  // The outputs are written in this case too, so a caller that ignores the answer still gets
  // defined values.
  image = nullptr;
  hotX = hotY = offsetX = offsetY = 0;
  return false;
}

// Besides changing the picture this sets the offset added to later pointer positions. With force
// the same kind is applied again.
void CDV_VrimControlMatUI::SetCursorKind(int32_t kind, bool force)
{
  if (kind == m_nCursorKind && !force)
    return;
  // The tables use -1 for "unchanged", so a negative kind keeps the present cursor.
  if (kind < 0)
    return;
  m_nCursorKind = kind;
  const char* image = nullptr;
  int64_t hotX = 0, hotY = 0;
  // The last two outputs go straight into the members. Kind 27 has the offset 0, 16, so a pointer
  // at y = 100 reaches the tool as 116.
  GetCursorRecord(kind, image, hotX, hotY, m_nHotX, m_nHotY);
  // Kinds 0, 19 and those above 36 are remembered but not sent to the native view, which goes on
  // showing its last cursor.
  if (m_pPeer && kind != 0 && kind != 19 && kind <= 36)
    m_pPeer->SetCursorKind(kind, hotX, hotY);
}

void CDV_VrimControlMatUI::CommitEdit()
{
  // The covered tool may hold an open edit as well, so it is finished too; the comparison keeps
  // one tool from being finished twice.
  if (m_pSavedTool && m_pSavedTool != m_pCurrentTool)
    m_pSavedTool->FinishEdit();
  if (m_pCurrentTool)
    m_pCurrentTool->FinishEdit();
}

void CDV_VrimControlMatUI::SelectAll()
{
  // The tool may take the command for itself; only when it declines are the objects of the page
  // selected.
  if (m_pCurrentTool && m_pCurrentTool->SelectAll())
    return;
  CDV_VrimPage* page = GetCurrentPage();
  if (!page || !page->GetSelection() || !page->GetRoot())
    return;
  CDV_VrimSelection* selection = page->GetSelection();
  selection->DeselectAll();
  std::vector<CDV_VrimObject*> objects;
  // Takes the root's direct children that are visible and unlocked. They are gathered first and
  // then added in a single call.
  for (CDV_VrimObject* object : page->GetRoot()->m_vecChildren)
    if (object && object->IsVisible() && !object->IsLocked())
      objects.push_back(object);
  selection->AddObjects(objects, true);
  Redraw(0);
  if (m_pOwner)
    m_pOwner->OnSelectionChanged();
}

void CDV_VrimControlMatUI::DeselectAll()
{
  CDV_VrimSelection* selection = GetSelection();
  if (!selection)
    return;
  selection->DeselectAll();
  // Dropping the selection also ends any paint mode.
  m_nPaintMode = 0;
  Redraw(0);
  if (m_pOwner)
    m_pOwner->OnSelectionChanged();
}

// Directions are 0 left, 1 right, 2 up and 3 down; another number leaves before the redraw and the
// notice to the owner. The distance is read from the settings at each call, so a changed setting
// counts at once.
void CDV_VrimControlMatUI::NudgeSelection(int direction)
{
  CDV_VrimSelection* selection = GetSelection();
  if (!selection || selection->IsEmpty())
    return;
  const double d = ApplicationSettings().GetDouble("nudge_increment");
  switch (direction) {
    case 0: selection->MoveLeftBy(d); break;
    case 1: selection->MoveRightBy(d); break;
    case 2: selection->MoveUpBy(d); break;
    case 3: selection->MoveDownBy(d); break;
    default: return;
  }
  Redraw(0);
  if (m_pOwner)
    m_pOwner->OnSelectionChanged();
}

// ------------------------------------------------------------------ keys

bool CDV_VrimControlMatUI::OnForwardDelete()
{
  return m_pCurrentTool != nullptr && m_pCurrentTool->OnForwardDeleteKey();
}

// True means that the key is used up, which for most of the keys below holds even without a tool.
// The tab keys and the space bar answer for themselves.
bool CDV_VrimControlMatUI::OnKeyPressed(uint32_t character, uint64_t modifiers)
{
  CDV_VrimToolUI* tool = m_pCurrentTool;
  // The caret keys with their modifiers go to the tool first (the text tools move the caret and
  // choose characters with them); what it leaves, the arrows' own handling takes.
  const bool caretKey = character == kDV_KeyLeft || character == kDV_KeyRight || character == kDV_KeyUp ||
                        character == kDV_KeyDown || character == kDV_KeyHome || character == kDV_KeyEnd;
  // When the tool declines, the four arrows go on to their cases below; Home and End have none and
  // end as unhandled.
  if (caretKey && tool && tool->OnCaretKey(character, modifiers))
    return true;
  switch (character) {
    case kDV_KeyEnter: if (tool) tool->OnEnterKey(); return true;
    case kDV_KeyReturn: if (tool) tool->OnReturnKey(); return true;
    case kDV_KeyEscape: if (tool) tool->OnEscapeKey(); return true;
    case kDV_KeyForwardDelete: OnForwardDelete(); return true;
    case kDV_KeyDelete: if (tool) tool->OnDeleteKey(); return true;
    case kDV_KeyTab:
    case kDV_KeyBackTab: return tool ? tool->OnTabKey(modifiers) : false;
    case kDV_KeyLeft: if (tool) tool->OnLeftArrowKey(); return true;
    case kDV_KeyRight: if (tool) tool->OnRightArrowKey(); return true;
    case kDV_KeyUp: if (tool) tool->OnUpArrowKey(); return true;
    case kDV_KeyDown: if (tool) tool->OnDownArrowKey(); return true;
    case kDV_KeySpace: return OnSpace();
    default: return false;
  }
}

void CDV_VrimControlMatUI::OnKeyChar(const CDV_KeyEvent& event)
{
  // The tool sees the character first, so typed text isn't mistaken for a shortcut.
  if (m_pCurrentTool && m_pCurrentTool->OnCharacter(event))
    return;
  if (event.text.size() != 1)
    return;
  CDV_VrimDocument* document = GetDocument();
  if (!document || IsTextToolKind(document->m_toolData.GetKind()))
    return;
  int32_t kind = -1;
  // Only the small letters match; a capital does nothing here.
  switch (event.text[0]) {
    case u'v': kind = 0; break;
    case u'a': kind = 1; break;
    case u't': kind = 2; break;
    case u'z': kind = 6; break;
    case u'h': kind = 8; break;
    case u'p': kind = 9; break;
    default: break;
  }
  // The choice goes through the owner and not directly to SetTool, so without an owner the
  // shortcuts have no effect.
  if (kind >= 0 && m_pOwner)
    m_pOwner->SelectTool(kind, 0);
}

// The release of any key ends the temporary tools, whichever key started them, as the event isn't
// read. Clearing the hold counter lets the space bar work again.
void CDV_VrimControlMatUI::OnKeyReleased(const CDV_KeyEvent& event)
{
  (void)event;
  RestoreBaseTool();
  if (m_nHoldCounter > 0)
    m_nHoldCounter = 0;
}

void CDV_VrimControlMatUI::OnModifiersChanged(uint64_t modifiers)
{
  m_nModifiers = modifiers;
  // A modifier change that the tool doesn't take counts as a key release, with an empty event in
  // place of a real one.
  if (!m_pCurrentTool || !m_pCurrentTool->OnModifiersChanged(modifiers))
    OnKeyReleased(CDV_KeyEvent{});
}

// ------------------------------------------------------------------ pointer

bool CDV_VrimControlMatUI::IsOverHorizontalRuler(int64_t x, int64_t y) const
{
  // Both edges are included, and the corner where the rulers meet passes this test and the
  // vertical one.
  return m_bRulersShown && x >= 0 && x <= m_nClientW && y >= 0 && y <= m_nRulerSize;
}

bool CDV_VrimControlMatUI::IsOverVerticalRuler(int64_t x, int64_t y) const
{
  return m_bRulersShown && x >= 0 && x <= m_nRulerSize && y >= 0 && y <= m_nClientH;
}

void CDV_VrimControlMatUI::OnMouseDown(int64_t x, int64_t y, uint64_t modifiers)
{
  m_nPointerX = x, m_nPointerY = y;
  // Set before the checks below, so the button counts as down even when no tool gets the press.
  m_bButtonDown = true;
  CDV_VrimPage* page = GetCurrentPage();
  if (!page || !m_pCurrentTool || m_bOutputPreview)
    return;
  const bool vertical = IsOverVerticalRuler(x, y);  // the corner counts as the vertical ruler
  if (vertical || IsOverHorizontalRuler(x, y)) {
    // With the guides hidden, a press on a ruler is swallowed and does not reach the tool.
    if (!page->m_bShowGuides)
      return;
    double dx = 0, dy = 0;
    ViewToDesign(dx, dy, static_cast<double>(x), static_cast<double>(y));
    CDV_VrimGuidelineSet* set = page->GetGuidelines() ? &page->GetGuidelines()->GetGuidelineSet() : nullptr;
    // A horizontal guideline crosses the vertical ruler, so that is where it can be grabbed; a
    // press on a free place of the same ruler starts a new vertical one. The other ruler works the
    // other way round.
    if (vertical)
      m_nGuideDrag = (set && set->HitTestHorizontal(dx, dy, m_dZoom)) ? kGuideMoveHorizontal : kGuideNewVertical;
    else
      m_nGuideDrag = (set && set->HitTestVertical(dx, dy, m_dZoom)) ? kGuideMoveVertical : kGuideNewHorizontal;
    // Kept in view pixels for the pull threshold and for finding the guideline again at the
    // release.
    m_nGuideStartX = x, m_nGuideStartY = y;
    return;
  }
  m_pCurrentTool->OnMouseDown(x + m_nHotX, y + m_nHotY, modifiers, static_cast<double>(x + m_nHotX),
                              static_cast<double>(y + m_nHotY));
}

void CDV_VrimControlMatUI::OnMouseMove(int64_t x, int64_t y, uint64_t modifiers)
{
  m_nPointerX = x, m_nPointerY = y;
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return;
  // The status bar follows the pointer in the display unit.
  if (m_pOwner) {
    // The cursor offset is included, so the display shows the point that a tool would get. This
    // comes before the preview check, so the coordinates are also updated during an output
    // preview.
    double gx = 0, gy = 0;
    ViewToDesign(gx, gy, static_cast<double>(x + m_nHotX), static_cast<double>(y + m_nHotY));
    m_pOwner->ShowStatusCoordinates(gx * GetUnitFactor(), gy * GetUnitFactor());
  }
  if (!m_pCurrentTool || m_bOutputPreview)
    return;
  if (m_nGuideDrag != 0) {
    CDV_VrimGuidelineSet* set = page->GetGuidelines() ? &page->GetGuidelines()->GetGuidelineSet() : nullptr;
    // The pull has to lead away from the ruler by at least 3 pixels: after a press at y = 10
    // nothing happens at 12, and 13 makes the guideline. A plain click on a ruler therefore leaves
    // none.
    const bool newHorizontal = m_nGuideDrag == kGuideNewHorizontal && y - m_nGuideStartY > 2;
    const bool newVertical = m_nGuideDrag == kGuideNewVertical && x - m_nGuideStartX > 2;
    if (set && (newHorizontal || newVertical)) {
      auto* guide = new CDV_VrimGuideline();
      guide->m_nOrientation = newHorizontal ? kVrimGuideHorizontal : 1;
      ViewToDesign(guide->m_dX, guide->m_dY, static_cast<double>(x), static_cast<double>(y));
      // A guideline that the set refuses still belongs to this method and is deleted. The kind
      // then stays "new", so the next move tries again.
      if (set->Add(guide))
        m_nGuideDrag = newHorizontal ? kGuideMoveHorizontal : kGuideMoveVertical;
      else
        delete guide;
    }
    if (m_nGuideDrag == kGuideMoveHorizontal || m_nGuideDrag == kGuideMoveVertical) {
      Redraw(0);
    }
  } else {
    // The tool gets moves only while no guideline drag runs, just as it didn't get the press that
    // began the drag.
    m_pCurrentTool->OnMouseMove(x + m_nHotX, y + m_nHotY, modifiers, static_cast<double>(x + m_nHotX),
                                static_cast<double>(y + m_nHotY));
  }
  if (m_bRulersShown) {
    DrawRulerCursorMarks(true);
  }
}

void CDV_VrimControlMatUI::FinishGuidelineDrag(int64_t x, int64_t y)
{
  CDV_VrimPage* page = GetCurrentPage();
  const int64_t kind = m_nGuideDrag;
  // Cleared before any of the early returns, so no way out leaves a drag running.
  m_nGuideDrag = 0;
  if (!page || !page->GetGuidelines())
    return;
  if (kind != kGuideMoveHorizontal && kind != kGuideMoveVertical)
    return;  // never pulled past the threshold: no guideline
  CDV_VrimGuidelineSet& set = page->GetGuidelines()->GetGuidelineSet();
  // The guideline being moved is the last one made, or the one under the press.
  double sx = 0, sy = 0;
  // The press point is converted now, with the zoom and scroll position of the moment of release.
  ViewToDesign(sx, sy, static_cast<double>(m_nGuideStartX), static_cast<double>(m_nGuideStartY));
  CDV_VrimGuideline* guide = nullptr;
  if (kind == kGuideMoveHorizontal) {
    guide = set.HitTestHorizontal(sx, sy, m_dZoom);
    if (!guide && !set.m_vecHorizontal.empty())
      guide = set.m_vecHorizontal.back();
  } else {
    guide = set.HitTestVertical(sx, sy, m_dZoom);
    if (!guide && !set.m_vecVertical.empty())
      guide = set.m_vecVertical.back();
  }
  if (!guide)
    return;
  // The final position is the raw pointer position, without the cursor offset, as at the press.
  ViewToDesign(guide->m_dX, guide->m_dY, static_cast<double>(x), static_cast<double>(y));
  // Each guideline is compared with the ruler it runs along: a vertical one by x, a horizontal one
  // by y. With a ruler 20 pixels wide, a vertical guideline dropped at x = 20 is removed and one
  // at 21 stays.
  const bool backOnRuler = guide->m_nOrientation != kVrimGuideHorizontal
                               ? (x >= 0 && x <= m_nRulerSize)
                               : (y >= 0 && y <= m_nRulerSize);
  if (backOnRuler)
    set.Remove(guide);
  Redraw(0);
  // OnMouseUp returns straight after this method, so the temporary tools have to be ended here
  // too.
  RestoreBaseTool();
}

void CDV_VrimControlMatUI::OnMouseUp(int64_t x, int64_t y, uint64_t modifiers)
{
  m_nPointerX = x, m_nPointerY = y;
  m_bButtonDown = false;
  // Handled before the page and preview checks, so a drag that has begun is finished in any case.
  if (m_nGuideDrag != 0) {
    FinishGuidelineDrag(x, y);
    return;
  }
  if (!GetCurrentPage() || !m_pCurrentTool || m_bOutputPreview)
    return;
  m_pCurrentTool->OnMouseUp(x + m_nHotX, y + m_nHotY, modifiers, static_cast<double>(x + m_nHotX),
                            static_cast<double>(y + m_nHotY));
  // Every release of the primary button ends the temporary tools.
  RestoreBaseTool();
}

// The tool may use the click itself. Otherwise a menu opens at the raw pointer position: the
// object menu when at least one object is selected, else the document's.
void CDV_VrimControlMatUI::OnRightMouseDown(int64_t x, int64_t y, uint64_t modifiers)
{
  m_nPointerX = x, m_nPointerY = y;
  if (!GetCurrentPage() || m_bOutputPreview)
    return;
  if (m_pCurrentTool && m_pCurrentTool->OnContextClick(x + m_nHotX, y + m_nHotY, modifiers,
                                                       static_cast<double>(x + m_nHotX),
                                                       static_cast<double>(y + m_nHotY)))
    return;
  CDV_VrimSelection* selection = GetSelection();
  if (selection && selection->CountLeafObjects(nullptr) >= 1)
    ShowObjectMenu(x, y);
  else
    ShowDocumentMenu(x, y);
}

void CDV_VrimControlMatUI::OnDoubleClick(int64_t x, int64_t y, uint64_t modifiers)
{
  if (x < 0 || y < 0 || !GetCurrentPage() || !m_pCurrentTool || m_bOutputPreview)
    return;
  if (x > m_rcMatFrame.right || y > m_rcMatFrame.bottom)
    return;
  // Remembered because the first call may change m_pCurrentTool; the comparison below then shows
  // that another tool has taken over.
  CDV_VrimToolUI* tool = m_pCurrentTool;
  tool->OnDoubleClick(x + m_nHotX, y + m_nHotY, modifiers, static_cast<double>(x + m_nHotX),
                      static_cast<double>(y + m_nHotY));
  // A tool that chose another tool (the select tool on a text) hands it the same click.
  if (m_pCurrentTool && m_pCurrentTool != tool)
    m_pCurrentTool->OnDoubleClick(x + m_nHotX, y + m_nHotY, modifiers, static_cast<double>(x + m_nHotX),
                                  static_cast<double>(y + m_nHotY));
}

// Only the sign of the direction counts: 3 zooms in by a single step, just as 1 does.
void CDV_VrimControlMatUI::OnWheelZoom(int direction)
{
  if (!m_pOwner || direction == 0)
    return;
  if (direction > 0)
    m_pOwner->OnZoomIn();
  else
    m_pOwner->OnZoomOut();
}

void CDV_VrimControlMatUI::OnViewResized(int64_t width, int64_t height)
{
  (void)width, (void)height;
  OnSize();
}

void CDV_VrimControlMatUI::OnMatScrolled(int64_t x, int64_t y)
{
  // With an owner the scrolling goes through it; a view on its own sets its position directly.
  if (m_pOwner)
    m_pOwner->ScrollMatTo(x, y);
  else
    SetScroll(x, y);
  // The position counts at once (pointer conversions); the rendering waits for the paint, so
  // that the scroll events of one event-loop turn render once.
  DeferScrollRender();
}

void CDV_VrimControlMatUI::OnDropFiles(const std::vector<std::string>& paths)
{
  if (!m_pOwner)
    return;
  for (const std::string& path : paths)
    m_pOwner->OpenDroppedFile(path);
}

void CDV_VrimControlMatUI::OnDropLibraryItems(uint64_t token, int64_t x, int64_t y)
{
  // A token of 0 is ignored.
  if (m_pOwner && token != 0)
    m_pOwner->DropLibraryItems(token, x, y);
}

// ------------------------------------------------------------------ caret

void CDV_VrimControlMatUI::EnableTextCaret(bool enable)
{
  if (!GetCurrentPage())
    return;
  // The flag and the native view change only on a real switch. A repeated call with the same value
  // just repaints, so it doesn't bring back a caret that is in the dark half of its blink.
  if (enable && !m_bCaretEnabled) {
    m_bCaretShown = true;
    if (m_pPeer)
      m_pPeer->ShowTextCursor(true);
  } else if (!enable && m_bCaretEnabled) {
    m_bCaretShown = false;
    if (m_pPeer)
      m_pPeer->ShowTextCursor(false);
  }
  // Stored after the two branches, which compare the new value with the old one.
  m_bCaretEnabled = enable;
  Invalidate();
}

void CDV_VrimControlMatUI::SetCaretLine(double x1, double y1, double x2, double y2)
{
  const bool moved = m_dCaret[0] != x1 || m_dCaret[1] != y1 || m_dCaret[2] != x2 || m_dCaret[3] != y2;
  // The old rectangle has to be marked before the coordinates are overwritten, or the caret drawn
  // there could stay on screen.
  if (m_bCaretEnabled && moved)
    InvalidateCaret();  // its old place
  // Kept even while the caret is disabled, so that enabling it later finds the right place.
  m_dCaret[0] = x1, m_dCaret[1] = y1, m_dCaret[2] = x2, m_dCaret[3] = y2;
  if (!m_bCaretEnabled || !moved)
    return;
  // A caret that moves (typing, deleting, the caret keys) shows at once and starts its blink
  // over, so that it stays in sight while the user types.
  m_bCaretShown = true;
  if (m_pPeer)
    m_pPeer->ShowTextCursor(true);
  InvalidateCaret();
}

void CDV_VrimControlMatUI::InvalidateCaret()
{
  // Design units times zoom, plus origin, minus scroll: a caret at x = 2 with zoom 100, origin 50
  // and scroll 30 lies at 220. Minimum and maximum allow the end points in either order and a
  // slanted caret.
  double l = std::min(m_dCaret[0], m_dCaret[2]) * m_dZoom + m_nOriginX - m_nScrollX;
  double r = std::max(m_dCaret[0], m_dCaret[2]) * m_dZoom + m_nOriginX - m_nScrollX;
  double t = std::min(m_dCaret[1], m_dCaret[3]) * m_dZoom + m_nOriginY - m_nScrollY;
  double b = std::max(m_dCaret[1], m_dCaret[3]) * m_dZoom + m_nOriginY - m_nScrollY;
  // The margin of 8 pixels gives the caret an area to repaint even when it is upright and its
  // width is zero: x = 220 gives 212 to 228.
  DV_RECT rect{static_cast<int64_t>(l) - 8, static_cast<int64_t>(t) - 8, static_cast<int64_t>(r) + 8,
               static_cast<int64_t>(b) + 8};
  InvalidateViewRect(&rect, false);
}

void CDV_VrimControlMatUI::OnTextCursorTimer()
{
  if (!m_bCaretEnabled)
    return;
  // Each tick flips the caret, and only its small rectangle is repainted. While the caret is
  // disabled a tick changes nothing, so a late one can't make it appear.
  m_bCaretShown = !m_bCaretShown;
  InvalidateCaret();
}
