// The stroke tools: the freehand pencil draws a smoothed open path that follows the pointer;
// the eraser drags a round or square eraser over the page and on release cuts the swept area
// out of the objects it touched (or, inverted, adds it to the first one); the brush paints a
// filled stroke of its round or square tip and adds it as a shape. Each collects the pointer
// positions in a stroke object of the document model while the button is held (drag state 19)
// and finishes with one undo step. Between strokes the eraser and the brush show their tip as
// an outline that follows the pointer.
#pragma once

#include <cstdint>
#include <memory>

#include "geometry/CDV_Point.h"
#include "ui/CDV_DrawContext.h"
#include "workspace/tools/CDV_VrimToolUI.h"

class CDV_VrimObjectShapeFreehand;
class CDV_VrimObjectShapeFreehandBrush;
class CDV_VrimObjectShapeFreehandErase;

// The drag state of a stroke.
constexpr int64_t kDV_StrokeDragState = 19;

// The mat area kept under a tip outline: the screen buffer's pixels of the square of reach
// 0.75 x thickness + 0.1 inch around the pointer, so that the outline can be taken away
// without a trace however fast the pointer moves.
class CDV_VrimTipArea
{
public:
  // The reach (inches) of the area kept for a tip of the thickness.
  static double Reach(double thickness) { return 0.75 * thickness + 0.1; }
  // Keeps the screen under the tip at p (inches).
  void Save(CDV_VrimControlMatUI& view, const CDV_Point& p, double thickness);
  // Puts back what Save kept; with nothing kept, the whole screen is kept instead.
  void Restore(CDV_VrimControlMatUI& view);
  // Forgets the kept area.
  void Clear() { m_rcSaved = CDV_Box2d(); }
  bool IsEmpty() const { return m_rcSaved.minX >= m_rcSaved.maxX || m_rcSaved.minY >= m_rcSaved.maxY; }
  // The tip outline at p: a square (square true) or a circle of the thickness, black.
  static void DrawOutline(CDV_VrimControlMatUI& view, const CDV_Point& p, double thickness, bool square);

  CDV_Box2d m_rcSaved;  // inches: left, top, right, bottom

private:
  void Copy(CDV_VrimControlMatUI& view, bool save);
  CDV_DrawContext m_Spare;
};

class CDV_VrimToolUI_DrawFreehand : public CDV_VrimToolUI
{
public:
  explicit CDV_VrimToolUI_DrawFreehand(CDV_VrimControlMatUI* matView);
  ~CDV_VrimToolUI_DrawFreehand() override;

  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnEscapeKey() override;

  // Adds the pointer (client pixels) to the stroke and draws the new piece.
  virtual void AddSample(double fx, double fy);
  // The stroke becomes an open path with the stroke of new objects and no fill, added to the
  // page as one undo step (nothing when no path results).
  virtual void Commit();

private:
  std::unique_ptr<CDV_VrimObjectShapeFreehand> m_pStroke;
};

class CDV_VrimToolUI_Erase : public CDV_VrimToolUI
{
public:
  explicit CDV_VrimToolUI_Erase(CDV_VrimControlMatUI* matView);
  ~CDV_VrimToolUI_Erase() override;

  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnEscapeKey() override;

  virtual void AddSample(double fx, double fy);
  // The swept area is cut out of the objects it meets ("erase_keep_closed" keeps the pieces
  // closed), or with invert added to the first one, as one undo step; none when nothing
  // changed.
  virtual void Commit();

  CDV_VrimTipArea m_Area;

private:
  void ShowStamps(const CDV_Point& from, const CDV_Point& to, bool line);
  bool IsSquare() const;
  std::unique_ptr<CDV_VrimObjectShapeFreehandErase> m_pStroke;
  bool m_bInverse = false;
};

class CDV_VrimToolUI_DrawBrush : public CDV_VrimToolUI
{
public:
  explicit CDV_VrimToolUI_DrawBrush(CDV_VrimControlMatUI* matView);
  ~CDV_VrimToolUI_DrawBrush() override;

  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  // Commits the stroke drawn so far.
  bool OnEscapeKey() override;

  // Adds the pointer (client pixels) to the stroke and draws the preview and the tip.
  virtual bool UpdateDrag(double fx, double fy);
  // The stroke becomes a shape with the style of new objects, added as one undo step: a click
  // gives the tip's outline, a longer stroke the outline of all its stamps together.
  virtual void FinishShape();

  // Whether "brush_shape" asks for a square tip (1; every other value is round).
  static bool IsSquareTip();

  CDV_VrimTipArea m_Area;  // m_rcCursor of the tool

private:
  void DrawPreview();
  std::unique_ptr<CDV_VrimObjectShapeFreehandBrush> m_pStroke;
};

// Registers the freehand, eraser and brush tools with the mat view's tool classes.
void RegisterStrokeTools();
