// The text tool: places the text caret on the mat and edits texts in place. A press on empty
// space sets the point where typing starts a new text, a press in a text puts the caret there
// and a drag chooses characters, a double click chooses every character of a text, and the keys
// type, delete and move the caret. The characters themselves are typed and deleted by the
// workspace's text entry (the mat owner's TypeTextCharacter and DeleteTextCharacter), which makes
// the text on the first character; the tool routes the input and keeps the caret in step.
// The vertical, on-path and arched text tools build on it.
#pragma once

#include <cstdint>

#include "workspace/tools/CDV_VrimToolUI.h"
#include "workspace/tools/CDV_VrimWorkspaceTextHooks.h"

class CDV_VrimObject;
class CDV_VrimPage;

// The drag state of a character choice.
constexpr int64_t kDV_TextChoiceDragState = 12;

class CDV_VrimToolUI_Text : public CDV_VrimToolUI
{
public:
  explicit CDV_VrimToolUI_Text(CDV_VrimControlMatUI* matView, int32_t kind = kDV_ToolText)
      : CDV_VrimToolUI(matView, kind) {}

  // Hides the caret, deletes the chosen texts that hold no character (one undo step, only when
  // there was one) and clears the editing mark of the chosen texts.
  void EndEdit() override;
  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnContextClick(int64_t, int64_t, uint64_t, double, double) override { return false; }
  bool OnRightMouseUp(int64_t, int64_t, uint64_t, double, double) override { return false; }
  bool OnDoubleClick(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  // Shift and Command held together push the select tool while no temporary tool is active.
  bool OnModifiersChanged(uint64_t modifiers) override;
  bool OnCharacter(const CDV_KeyEvent& event) override;
  // A line break (character 10), laid out as plain text whichever text tool is current.
  bool OnReturnKey() override;
  // Back to the select tool.
  bool OnEscapeKey() override;
  bool OnForwardDeleteKey() override;
  bool OnDeleteKey() override;
  bool OnLeftArrowKey() override { return MoveCaret(kDV_CaretBack); }
  bool OnRightArrowKey() override { return MoveCaret(kDV_CaretForward); }
  bool OnUpArrowKey() override { return MoveCaret(kDV_CaretLineUp); }
  bool OnDownArrowKey() override { return MoveCaret(kDV_CaretLineDown); }
  // In a text: the arrows move the caret a character or a line, with Command a word; Home and
  // End to the line's start and end, with Command the text's; Shift chooses the characters the
  // caret passes. False without an edited text.
  bool OnCaretKey(uint32_t key, uint64_t modifiers) override;
  // The other names of the caret keys.
  bool OnKeyLeft() { return OnLeftArrowKey(); }
  bool OnKeyRight() { return OnRightArrowKey(); }
  // The shared text settings take the style at the text's caret (nothing without a text).
  void SetTextStyle(CDV_VrimObject* text);
  // The document's text origin (inches), where typing starts a new text; false without one.
  bool GetNotesPartPair(double& x, double& y) const;
  // The edited text's chosen characters, highlighted; kept over every new composition of the
  // mat (an edit from the Text panel redraws it).
  void DrawOverlay(CDV_DrawContext* context) override;
  bool KeepsOverlay() const override { return true; }
  // With one text selected, its chosen characters go to the clipboard as plain text.
  bool Copy() override;

  // Removes every text of the page that holds no character, as one undo step recorded only when
  // something was removed; answers whether anything was.
  virtual bool DeleteEmptyTexts();

  // The tool kind of a text layout mode: 0 plain 2, 1 vertical 3, 2 on a path 4, 3 arched 29.
  static int32_t ToolKindOfTextMode(int mode);
  // The hover cursor of a text tool kind over empty space.
  static int32_t EmptySpaceCursorOfTool(int32_t toolKind);

  // The text whose characters a drag chooses (null outside a drag).
  CDV_VrimObject* GetChoiceTarget() const { return m_pChoiceTarget; }

protected:
  // The text the press point or a hit object stands for: a text itself or the text of a
  // text-on-path pair; null otherwise.
  static CDV_VrimObject* TextOf(CDV_VrimObject* object);
  // The one text of the page's selection, or null.
  CDV_VrimObject* GetEditedText() const;
  // Whether the selection holds objects and every one is a text or a text-on-path pair.
  bool IsSelectionAllText() const;
  // The mat view's caret follows the text's caret.
  void UpdateCaret(CDV_VrimObject* text);
  // Makes the text the only selected object and switches to the tool of its layout mode; the
  // text edited before lets go of its caret.
  void TakeText(CDV_VrimObject* text);
  // The current page and the event point in inches; null without a page or mat view.
  CDV_VrimPage* PagePoint(double fx, double fy, double& px, double& py) const;
  // The caret follows the text, the mat is redrawn and the owner hears of the selection.
  void ShowTextState(CDV_VrimObject* text);
  // Switches the current tool to the one of the text's layout mode.
  void FollowTextMode(CDV_VrimObject* text);
  bool MoveCaret(int how, bool extend = false);
  bool DeleteCharacter(int64_t direction);
  int32_t CurrentToolKind() const;
  void Redraw();

  CDV_VrimObject* m_pChoiceTarget = nullptr;  // not owned
};

// Registers the text tool with the mat view's tool classes.
void RegisterTextTool();
