/*
 * Translates pointer and key input into caret moves, character choices and typing on the page's
 * selected text. Little is stored here: the edited text is looked up through the page's selection
 * each time, the current tool kind comes from the document, and only the target of a character
 * choice is kept, from press to release. Work on the characters goes through a table of hooks,
 * each tested before its call, so an unset hook just drops that step. After a change the usual
 * order is caret, redraw, then word to the owner.
 */
#include "workspace/tools/CDV_VrimToolUI_Text.h"

#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Clipboard.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_VrimMatViewEvents.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/tools/CDV_VrimWorkspaceTextHooks.h"

// One table serves the whole program. Being a local static it is built on the first call, so code
// that fills it during static initialisation does not depend on the order of the source files.
CDV_VrimWorkspaceTextHooks& GetWorkspaceTextHooks()
{
  static CDV_VrimWorkspaceTextHooks hooks;
  return hooks;
}

namespace {

constexpr double kTextUnits = kDV_MatPixelsPerInch;  // path units per inch
constexpr int kUndoDeleteText = 4032;
constexpr uint32_t kLineBreak = 10;
constexpr double kHoverTolerance = 3.0;  // pixels
constexpr int32_t kCursorOverText = 19;
// The edited text drawn again over its highlight: its glyphs (the text's children) as the mat
// draws them, in outlines only or filled and dimmed.
constexpr uint32_t kOutlineDrawFlags = kVrimDrawStroke | kVrimDrawChildren | kVrimDrawScreenOutline;
constexpr uint32_t kTextDrawFlags =
    kVrimDrawStroke | kVrimDrawFill | kVrimDrawDimmed | kVrimDrawChildren | kVrimDrawScreenOutline;

// Mode 0 also stands for no text and for an unset hook; ToolKindOfTextMode turns that, like any
// mode it does not list, into the plain text tool.
int TextModeOf(CDV_VrimObject* text)
{
  CDV_VrimObjectHooks& hooks = GetObjectHooks();
  return text && hooks.getTextMode ? hooks.getTextMode(text) : 0;
}

}  // namespace

// ------------------------------------------------------------------ helpers

int32_t CDV_VrimToolUI_Text::ToolKindOfTextMode(int mode)
{
  switch (mode) {
    case 1: return kDV_ToolTextVert;
    case 2: return kDV_ToolTextPath;
    case 3: return kDV_ToolTextArch;
    default: return kDV_ToolText;
  }
}

int32_t CDV_VrimToolUI_Text::EmptySpaceCursorOfTool(int32_t toolKind)
{
  if (toolKind == kDV_ToolTextPath)
    return 23;
  if (toolKind == kDV_ToolTextVert)
    return 22;
  return 21;
}

// Accepts null, so the result of a hit test can be passed straight in. For a text-on-path pair the
// first text among the children counts.
CDV_VrimObject* CDV_VrimToolUI_Text::TextOf(CDV_VrimObject* object)
{
  if (!object)
    return nullptr;
  if (object->IsText())
    return object;
  if (object->m_nKind == kVrimKindTextOnPath)
    for (CDV_VrimObject* child : object->m_vecChildren)
      if (child && child->IsText())
        return child;
  return nullptr;
}

CDV_VrimObject* CDV_VrimToolUI_Text::GetEditedText() const
{
  CDV_VrimPage* page = GetCurrentPage();
  return page ? page->GetSelectedText() : nullptr;
}

// EndEdit and Copy rely on this answer: once it is true, the selection exists and TextOf gives a
// text for each of its objects, so they use both without a further test.
bool CDV_VrimToolUI_Text::IsSelectionAllText() const
{
  CDV_VrimSelection* selection = GetSelection();
  if (!selection || selection->IsEmpty())
    return false;
  for (CDV_VrimObject* object : selection->GetObjects())
    if (!TextOf(object))
      return false;
  return true;
}

// The document's kind wins over the tool's own, which only counts when there is no document.
int32_t CDV_VrimToolUI_Text::CurrentToolKind() const
{
  CDV_VrimDocument* document = GetDocument();
  return document ? static_cast<int32_t>(document->m_toolData.GetKind()) : GetKind();
}

// The point is set to 0, 0 even when the answer is null. A page in return also means that there is
// a mat view, so callers use m_pMatView without testing it again.
CDV_VrimPage* CDV_VrimToolUI_Text::PagePoint(double fx, double fy, double& px, double& py) const
{
  px = py = 0;
  CDV_VrimPage* page = GetCurrentPage();
  if (!page || !m_pMatView)
    return nullptr;
  ToDocument(fx, fy, px, py);
  return page;
}

void CDV_VrimToolUI_Text::ShowTextState(CDV_VrimObject* text)
{
  UpdateCaret(text);
  Redraw();
  if (CDV_VrimMatOwner* owner = GetWorkspace())
    owner->OnSelectionChanged();
}

void CDV_VrimToolUI_Text::Redraw()
{
  // The composition of the mat draws the chosen characters over the scene (KeepsOverlay).
  if (m_pMatView)
    m_pMatView->Redraw(0);
}

// The mat draws texts glyph by glyph; the chosen characters are shown by drawing the edited text
// once more, whole, which lays the highlight under its glyphs.
void CDV_VrimToolUI_Text::DrawOverlay(CDV_DrawContext* context)
{
  CDV_VrimObject* text = GetEditedText();
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  if (!context || !text || !hooks.getCharacterRange)
    return;
  int64_t start = 0, end = 0;
  hooks.getCharacterRange(text, start, end);
  // An empty range is a bare caret, with nothing to highlight.
  if (start == end)
    return;
  CDV_Color stroke;
  text->GetStrokeColor(stroke);
  // The view transform is meant for this text only; without the save and restore it would stay on
  // the context for whatever is drawn next.
  context->Save();
  m_pMatView->ApplyViewTransform(*context);
  text->Draw(context, ApplicationSettings().GetBool("outlines_only") ? kOutlineDrawFlags : kTextDrawFlags, nullptr,
             &stroke);
  context->Restore();
}

// Without a text, a hook or a line from the hook, the mat keeps the caret line it had. Showing or
// hiding the caret is done separately with EnableTextCaret.
void CDV_VrimToolUI_Text::UpdateCaret(CDV_VrimObject* text)
{
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (text && hooks.getCaretLine && hooks.getCaretLine(text, x1, y1, x2, y2))
    m_pMatView->SetCaretLine(x1, y1, x2, y2);
}

// Needs a current page, which both callers have from PagePoint.
void CDV_VrimToolUI_Text::TakeText(CDV_VrimObject* text)
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimObject* before = GetEditedText();
  // The earlier text is found through the selection, so it must be released before DeselectAll. A
  // press in the text already being edited skips this and leaves its editing state alone.
  if (before && before != text) {
    CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
    if (hooks.endTextEditing)
      hooks.endTextEditing(before);
  }
  page->DeselectAll();
  if (CDV_VrimSelection* selection = page->GetSelection())
    selection->AddObject(text, false, false);
  FollowTextMode(text);
}

void CDV_VrimToolUI_Text::FollowTextMode(CDV_VrimObject* text)
{
  const int32_t kind = ToolKindOfTextMode(TextModeOf(text));
  // The tool is selected only when the kind differs. For example, a press in a vertical text (mode
  // 1) under the plain text tool selects kDV_ToolTextVert, while a second press there changes
  // nothing.
  if (kind != CurrentToolKind())
    if (CDV_VrimMatOwner* owner = GetWorkspace())
      owner->SelectTool(kind, 0);
}

// ------------------------------------------------------------------ editing

void CDV_VrimToolUI_Text::EndEdit()
{
  if (!m_pMatView)
    return;
  // Done before the tests below, so the caret is hidden even when the selection holds other
  // objects and the rest is skipped.
  m_pMatView->EnableTextCaret(false);
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimMatOwner* owner = GetWorkspace();
  if (!page || !IsSelectionAllText())
    return;
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  std::vector<CDV_VrimObject*> texts;
  for (CDV_VrimObject* object : page->GetSelection()->GetObjects())
    texts.push_back(TextOf(object));
  std::vector<CDV_VrimObject*> empty;
  // A text's children are its glyphs, so a text without children holds no character.
  for (CDV_VrimObject* text : texts)
    if (text->m_vecChildren.empty())
      empty.push_back(text);
  if (!empty.empty() && owner) {
    const CDV_String description(kUndoDeleteText);
    RunObjectCommand(*owner, description.GetBuffer(), kDV_CommandItemMode, kDV_CommandStructure | kDV_CommandNoRefresh,
                     nullptr, [&](CDV_UndoAction* action) {
                       for (CDV_VrimObject* text : empty)
                         page->DeleteObject(text, nullptr, action);
                     });
    // Takes the deleted texts out of the selection before the loop below walks it and calls the
    // hook on each entry.
    page->DeselectAll();
    // The command ran with kDV_CommandNoRefresh, so the layers are refreshed here, once for all
    // the deleted texts.
    owner->RefreshLayers(0);
  }
  if (hooks.endTextEditing)
    if (CDV_VrimSelection* selection = page->GetSelection())
      for (CDV_VrimObject* object : selection->GetObjects())
        hooks.endTextEditing(TextOf(object));
  // The text was selected while it was empty, when the Position and Size section and the status
  // bar had nothing to show: they show the typed text now.
  if (owner)
    owner->OnSelectionChanged();
}

// Looks through the whole page, whereas EndEdit only deals with the selected texts. The count
// leaves the command through the captured `removed`, and the layers are refreshed only when it is
// above 0.
bool CDV_VrimToolUI_Text::DeleteEmptyTexts()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimMatOwner* owner = GetWorkspace();
  if (!page || !owner)
    return false;
  const CDV_String description(kUndoDeleteText);
  int64_t removed = 0;
  RunObjectCommand(*owner, description.GetBuffer(), kDV_CommandItemMode, kDV_CommandStructure | kDV_CommandNoRefresh,
                   nullptr, [&](CDV_UndoAction* action) { removed = page->RemoveEmptyContainers(nullptr, 4, action); });
  if (removed > 0)
    owner->RefreshLayers(0);
  return removed > 0;
}

// ------------------------------------------------------------------ pointer

bool CDV_VrimToolUI_Text::OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy)
{
  (void)x, (void)y, (void)modifiers;
  if (CDV_VrimMatOwner* owner = GetWorkspace())
    owner->EndTypingRun();
  double px = 0, py = 0;
  CDV_VrimPage* page = PagePoint(fx, fy, px, py);
  if (!page)
    return false;
  // The press tests the exact point, without the tolerance of the hover. An object that is neither
  // a text nor a text-on-path pair gives null here, so a press on a plain shape starts a new text
  // just as one on empty space does.
  CDV_VrimObject* text = TextOf(page->FindObjectAtPoint(px, py, 0.0, 0.0));
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  CDV_VrimMatOwner* owner = GetWorkspace();
  if (!text) {
    // Empty space: the next character starts a new text here.
    if (CDV_VrimObject* before = GetEditedText(); before && hooks.endTextEditing)
      hooks.endTextEditing(before);
    // Deselecting comes after the hook, which needs the selection to find the old text, and before
    // the clean-up, so that no removed text is still selected.
    page->DeselectAll();
    DeleteEmptyTexts();
    m_pMatView->InvalidateAll();
    // The insertion point is handed over in inches, while the caret line below is in path units.
    if (hooks.setInsertionPoint)
      hooks.setInsertionPoint(GetDocument(), px, py);
    if (owner) {
      owner->OnSelectionChanged();
      owner->ApplyTextSettings();
    }
    const double size = hooks.getStyleSize ? hooks.getStyleSize() : 1.0;
    // The caret stands on the pressed point and reaches up by the style's size, y growing
    // downward. A press at (2, 3) with size 0.5 gives a line from (2, 3) to (2, 2.5) inches, each
    // value times kTextUnits.
    m_pMatView->SetCaretLine(kTextUnits * px, kTextUnits * py, kTextUnits * px, kTextUnits * py - kTextUnits * size);
    m_pMatView->EnableTextCaret(true);
    return false;
  }
  TakeText(text);
  // When the caret cannot be placed in the text, the text still becomes the edited one, but no
  // character choice starts.
  if (!hooks.placeCaretAt || !hooks.placeCaretAt(text, kTextUnits * px, kTextUnits * py)) {
    m_pMatView->EnableTextCaret(true);
    ShowTextState(text);
    return false;
  }
  UpdateCaret(text);
  // Target and drag state belong together: OnMouseMove extends the choice only when both are set,
  // and OnMouseUp clears both and then shows the caret.
  m_pChoiceTarget = text;
  m_pMatView->BeginDrag(kDV_TextChoiceDragState, nullptr, px, py);
  Redraw();
  return true;
}

bool CDV_VrimToolUI_Text::OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy)
{
  (void)x, (void)y, (void)modifiers;
  double px = 0, py = 0;
  CDV_VrimPage* page = PagePoint(fx, fy, px, py);
  if (!page)
    return false;
  if (m_pMatView->GetDragState() == kDV_TextChoiceDragState) {
    CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
    if (m_pChoiceTarget && hooks.extendChoiceTo) {
      // The choice stays with the text that was pressed, even when the pointer is over another
      // object or has left the text.
      hooks.extendChoiceTo(m_pChoiceTarget, kTextUnits * px, kTextUnits * py);
      Redraw();
    }
    return false;
  }
  // Hover: a text under the pointer, or the tool's own cursor over empty space.
  double ex = 0, ey = 0;
  ToDocument(fx + kHoverTolerance, fy + kHoverTolerance, ex, ey);
  // The tolerance is the distance in inches that kHoverTolerance covers on screen, so it shrinks
  // as the view is enlarged: at 100 view pixels to the inch it is 0.03, at 200 it is 0.015. The x
  // distance serves for both axes.
  const double tolerance = ex - px;
  CDV_VrimObject* hit = page->FindObjectAtPoint(px, py, tolerance, tolerance);
  // Over any other object, neither a text nor empty space, the cursor stays as it was.
  if (hit && hit->IsText())
    m_pMatView->SetCursor(kCursorOverText);
  else if (!hit)
    m_pMatView->SetCursor(EmptySpaceCursorOfTool(CurrentToolKind()));
  return false;
}

bool CDV_VrimToolUI_Text::OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy)
{
  (void)x, (void)y, (void)modifiers, (void)fx, (void)fy;
  if (!m_pMatView)
    return false;
  // After a press on empty space there is no target, and the release only shows the caret.
  if (m_pChoiceTarget) {
    CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
    // The style is taken before ShowTextState tells the owner of the change, so the shared text
    // settings already match the caret by then.
    if (hooks.takeStyleAtCaret)
      hooks.takeStyleAtCaret(m_pChoiceTarget);
    ShowTextState(m_pChoiceTarget);
    m_pChoiceTarget = nullptr;
  }
  if (m_pMatView->GetDragState() == kDV_TextChoiceDragState)
    m_pMatView->EndDrag(false);
  m_pMatView->EnableTextCaret(true);
  return true;
}

bool CDV_VrimToolUI_Text::OnDoubleClick(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy)
{
  (void)x, (void)y, (void)modifiers;
  if (CDV_VrimMatOwner* owner = GetWorkspace())
    owner->EndTypingRun();
  double px = 0, py = 0;
  CDV_VrimPage* page = PagePoint(fx, fy, px, py);
  if (!page)
    return false;
  CDV_VrimObject* text = TextOf(page->FindObjectAtPoint(px, py, 0.0, 0.0));
  if (!text)
    return false;
  // The text must be the selected one before its characters are chosen, since DrawOverlay
  // highlights only the text found through the selection.
  TakeText(text);
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  if (hooks.chooseAll)
    hooks.chooseAll(text);
  ShowTextState(text);
  return true;
}

bool CDV_VrimToolUI_Text::OnModifiersChanged(uint64_t modifiers)
{
  // Both keys must be down. The test for a temporary tool keeps later modifier changes from
  // pushing the arrow tool a second time.
  if (!m_pMatView || (modifiers & kDV_ModShift) == 0 || (modifiers & kDV_ModCommand) == 0 ||
      m_pMatView->IsTemporaryToolActive())
    return false;
  m_pMatView->PushArrowTool();
  return true;
}

// ------------------------------------------------------------------ keys

bool CDV_VrimToolUI_Text::OnCharacter(const CDV_KeyEvent& event)
{
  // Only an event with exactly one character types something: "a" gives 97, while an empty or
  // longer text gives 0 and is swallowed below.
  const uint32_t code = event.text.size() == 1 ? static_cast<uint32_t>(event.text[0]) : 0;
  // Backspace, carriage return and delete come as their own keys; nothing types a NUL.
  if (code == 0 || code == 8 || code == 13 || code == 127)
    return true;
  if (CDV_VrimMatOwner* owner = GetWorkspace()) {
    owner->TypeTextCharacter(code, CurrentToolKind());
    // The edited text is looked up after typing, because the first character may only just have
    // made it.
    UpdateCaret(GetEditedText());
  }
  return true;
}

bool CDV_VrimToolUI_Text::OnReturnKey()
{
  if (CDV_VrimMatOwner* owner = GetWorkspace()) {
    owner->TypeTextCharacter(kLineBreak, kDV_ToolText);
    UpdateCaret(GetEditedText());
  }
  return true;
}

bool CDV_VrimToolUI_Text::OnEscapeKey()
{
  if (CDV_VrimMatOwner* owner = GetWorkspace())
    owner->SelectTool(kDV_ToolArrow, 0);
  return true;
}

// Direction 0 deletes forward and 1 backward, as the two key handlers below pass it. The answer is
// true even when nothing could be deleted.
bool CDV_VrimToolUI_Text::DeleteCharacter(int64_t direction)
{
  if (!IsSelectionAllText())
    return true;
  CDV_VrimMatOwner* owner = GetWorkspace();
  if (!owner)
    return true;
  owner->DeleteTextCharacter(direction);
  UpdateCaret(GetEditedText());
  Redraw();
  owner->RefreshLayers(0);
  return true;
}

bool CDV_VrimToolUI_Text::OnForwardDeleteKey()
{
  return DeleteCharacter(0);
}

bool CDV_VrimToolUI_Text::OnDeleteKey()
{
  return DeleteCharacter(1);
}

bool CDV_VrimToolUI_Text::MoveCaret(int how, bool extend)
{
  CDV_VrimObject* text = GetEditedText();
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  if (!text || !hooks.moveCaret)
    return true;
  hooks.moveCaret(text, how, extend);
  // The caret line and the shared style are read from the text, so both have to follow the hook
  // that moves its caret.
  UpdateCaret(text);
  SetTextStyle(text);
  Redraw();
  // The side bar's text settings follow the chosen characters.
  if (extend)
    if (CDV_VrimMatOwner* owner = GetWorkspace())
      owner->OnSelectionChanged();
  return true;
}

bool CDV_VrimToolUI_Text::OnCaretKey(uint32_t key, uint64_t modifiers)
{
  // Without an edited text the key is declined here; MoveCaret itself would answer true.
  if (!GetEditedText())
    return false;
  // Command widens the step and Shift extends the choice, independently of each other: Command,
  // Shift and Left together give MoveCaret(kDV_CaretWordBack, true). With Command, Up does the
  // same as Home, and Down the same as End.
  const bool word = (modifiers & kDV_ModCommand) != 0;
  const bool extend = (modifiers & kDV_ModShift) != 0;
  switch (key)
  {
    case kDV_KeyLeft: return MoveCaret(word ? kDV_CaretWordBack : kDV_CaretBack, extend);
    case kDV_KeyRight: return MoveCaret(word ? kDV_CaretWordForward : kDV_CaretForward, extend);
    case kDV_KeyUp: return MoveCaret(word ? kDV_CaretTextStart : kDV_CaretLineUp, extend);
    case kDV_KeyDown: return MoveCaret(word ? kDV_CaretTextEnd : kDV_CaretLineDown, extend);
    case kDV_KeyHome: return MoveCaret(word ? kDV_CaretTextStart : kDV_CaretLineStart, extend);
    case kDV_KeyEnd: return MoveCaret(word ? kDV_CaretTextEnd : kDV_CaretLineEnd, extend);
    default: return false;
  }
}

void CDV_VrimToolUI_Text::SetTextStyle(CDV_VrimObject* text)
{
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  if (text && hooks.takeStyleAtCaret)
    hooks.takeStyleAtCaret(text);
}

// When the answer is false for want of a document or a hook, x and y are left as the caller set
// them.
bool CDV_VrimToolUI_Text::GetNotesPartPair(double& x, double& y) const
{
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  CDV_VrimDocument* document = GetDocument();
  return document && hooks.getInsertionPoint && hooks.getInsertionPoint(document, x, y);
}

bool CDV_VrimToolUI_Text::Copy()
{
  CDV_VrimSelection* selection = GetSelection();
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  // IsSelectionAllText has to come first, as it rules out the null selection that GetCount would
  // be called on. Several selected texts are refused, not joined.
  if (!IsSelectionAllText() || selection->GetCount() != 1 || !hooks.getChosenText)
    return false;
  const std::string chosen = hooks.getChosenText(TextOf(selection->GetObjects().front()));
  CDV_Clipboard clipboard;
  clipboard.PutText(chosen.c_str());
  return true;
}

// ------------------------------------------------------------------ registration

void RegisterTextTool()
{
  // Registers the plain kind only, so the kind passed to the factory is ignored and the
  // constructor's default applies. The caller of the factory owns the new tool.
  RegisterToolClass(kDV_ToolText, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_Text(view));
  });
}
