// The vertical, arched and path text tools. They type, move the caret and choose characters as
// the text tool does and replace only what a press and a double click do: the vertical tool shows
// a horizontal caret centred on the press, the arched tool a vertical one standing on it, and the
// path text tool puts a new text on the one outline of the shape pressed on (or asks for a path).
// A press on a text of another layout switches to the tool of that layout.
#pragma once

#include <cstdint>

#include "workspace/tools/CDV_VrimToolUI_Text.h"

class CDV_VrimObject;
class CDV_VrimPage;

// String ids of the path text tool: the message asking for a path and the undo step.
constexpr int kDV_TextPathMessageTitleId = 3182;
constexpr int kDV_TextPathMessageId = 3183;
constexpr int kDV_TextPathUndoId = 4090;
// The name of a text-on-path group.
extern const char* const kDV_TextPathGroupName;  // "<Text Path>"

// The press and double-click handling the three tools share.
class CDV_VrimToolUI_TextLayout : public CDV_VrimToolUI_Text
{
public:
  using CDV_VrimToolUI_Text::CDV_VrimToolUI_Text;

  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnDoubleClick(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;

protected:
  // The caret shown after a press on empty space at (X, Y), internal units, for a caret length h.
  virtual void EmptySpaceCaret(double X, double Y, double h, double& x1, double& y1, double& x2, double& y2) const = 0;
  // The object under the press, standing for its text where it has one.
  virtual CDV_VrimObject* HitObject(CDV_VrimPage* page, double px, double py, double fx, double fy);
  // A press that found no text: the path text tool makes one; the others set the insertion point.
  virtual bool PressBeside(CDV_VrimPage* page, CDV_VrimObject* hit, double px, double py);
  // Ends the editing, sets the insertion point and shows the empty-space caret; false.
  bool PressEmptySpace(CDV_VrimPage* page, double px, double py);
  // The caret goes into the text at the point and a character choice starts; false when the
  // text has no character there.
  bool PressText(CDV_VrimObject* text, double px, double py);
};

class CDV_VrimToolUI_TextVert : public CDV_VrimToolUI_TextLayout
{
public:
  explicit CDV_VrimToolUI_TextVert(CDV_VrimControlMatUI* matView) : CDV_VrimToolUI_TextLayout(matView, kDV_ToolTextVert) {}

protected:
  // A horizontal caret one text size wide centred on the point.
  void EmptySpaceCaret(double X, double Y, double h, double& x1, double& y1, double& x2, double& y2) const override;
};

class CDV_VrimToolUI_TextArch : public CDV_VrimToolUI_TextLayout
{
public:
  explicit CDV_VrimToolUI_TextArch(CDV_VrimControlMatUI* matView) : CDV_VrimToolUI_TextLayout(matView, kDV_ToolTextArch) {}

protected:
  // A vertical caret one text size high standing on the point.
  void EmptySpaceCaret(double X, double Y, double h, double& x1, double& y1, double& x2, double& y2) const override;
};

class CDV_VrimToolUI_TextPath : public CDV_VrimToolUI_TextLayout
{
public:
  explicit CDV_VrimToolUI_TextPath(CDV_VrimControlMatUI* matView) : CDV_VrimToolUI_TextLayout(matView, kDV_ToolTextPath) {}

  // Puts a new, empty text on the one outline of the object: the text starts at the distance
  // along the outline of the point when it lies within 4 units of it (else at its start), the
  // object and the text become a text-on-path group that replaces the object, selected, as one
  // undo step. Answers the group, null when the object has no single outline.
  CDV_VrimObject* PutTextOnPath(CDV_VrimPage* page, CDV_VrimObject* object, double px, double py);

protected:
  void EmptySpaceCaret(double X, double Y, double h, double& x1, double& y1, double& x2, double& y2) const override;
  // Tolerance of 3 pixels; a text-on-path group is selected and stands for its text, and a guide
  // path for the text it carries.
  CDV_VrimObject* HitObject(CDV_VrimPage* page, double px, double py, double fx, double fy) override;
  // A shape of one outline gets a text; anything else shows the message.
  bool PressBeside(CDV_VrimPage* page, CDV_VrimObject* hit, double px, double py) override;
};

// Registers the three tools with the mat view's tool classes.
void RegisterTextLayoutTools();
