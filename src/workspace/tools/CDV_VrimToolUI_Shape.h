// The shape tools: rectangle, ellipse, arrow, triangle, rounded rectangle and regular polygon.
// Each creates one closed shape object by press, drag and release (drag state 25) and adds it
// to the current page as one undo step. The rounded rectangle, arrow and polygon keep the last
// shape they added editable from their footer options until EndEdit: the shape is found again
// by its id on the current page (a shape deleted meanwhile is simply forgotten) and every
// rebuild is one undo step of its own.
#pragma once

#include <cstdint>
#include <functional>

#include "geometry/CDV_Point.h"
#include "workspace/tools/CDV_VrimShapeOutlines.h"
#include "workspace/tools/CDV_VrimToolUI.h"

class CDV_VrimObject;
class CDV_VrimPathList;

// The drag state of the shape tools.
constexpr int64_t kDV_ShapeDragState = 25;

// The common press, drag, release and commit sequence.
class CDV_VrimShapeToolUI : public CDV_VrimToolUI
{
public:
  CDV_VrimShapeToolUI(CDV_VrimControlMatUI* matView, int32_t kind) : CDV_VrimToolUI(matView, kind) {}

  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnEscapeKey() override;
  // A shape still being dragged is added as it stands (as Escape does); then the tool lets go
  // of its last shape.
  void EndEdit() override;
  // The shape under construction in black outlines.
  void DrawOverlay(CDV_DrawContext* context) override;

  // Reshapes the object from the drag start to the pointer (mat pixels).
  virtual void UpdateDrag(int64_t x, int64_t y);
  // Adds the shape to the page (or discards a click-sized one where the tool does).
  virtual void FinishShape();

  // The shape being dragged, or the last one added while the tool keeps it; null otherwise.
  CDV_VrimObject* GetShapeObject() const;

protected:
  // Settings read at every press.
  virtual void ReadPressSettings() {}
  // The outline at the press point p (inches).
  virtual void BuildInitialShape(CDV_VrimObject* shape, const CDV_Point& p) = 0;
  // The outline for a drag from s to c (inches).
  virtual void Reshape(CDV_VrimObject* shape, const CDV_Point& s, const CDV_Point& c) = 0;
  // Whether the last added shape stays editable until EndEdit.
  virtual bool KeepsLastShape() const { return false; }
  // Whether a click-sized drag adds nothing.
  virtual bool DiscardsClicks() const { return false; }
  // Whether the commit gives the shape the style of new objects.
  virtual bool TakesDefaultStyle() const { return true; }
  // Whether the press and the pointer are taken onto the grid, the guides and the objects'
  // lines while snapping is on.
  virtual bool SnapsToTargets() const { return true; }
  // The radius of a drag from s to c (inches) for the tools that draw from the press as the
  // centre; false for the others.
  virtual bool DragRadius(const CDV_Point& s, const CDV_Point& c, double& radius) const
  {
    (void)s, (void)c, (void)radius;
    return false;
  }
  // The status bar while dragging: where the shape is and its size (and radius) in the
  // document's units, and whether it runs off the mat.
  void ShowDragStatus(CDV_VrimObject* shape, const CDV_Point& s, const CDV_Point& c);
  // Whether Shift or the "draw_shape_constain" option constrains the drag.
  bool IsConstrained(bool optionCounts) const;
  // Rebuilds the last added shape's outline with the builder as one undo step and redraws;
  // nothing when the tool keeps no shape or the shape is no longer on the current page.
  void RebuildLastShape(const std::function<void(CDV_VrimObject*)>& build);
  // Forgets the shape.
  void DropShape();
  void SetShapeObject(CDV_VrimObject* shape);

private:
  // The pointer's last position in inches.
  CDV_Point LastPointer() const;
  // A point of the drag taken onto the snap targets (unchanged when the tool does not snap).
  CDV_Point Snapped(const CDV_Point& p) const;
};

class CDV_VrimToolUI_ShapeRect : public CDV_VrimShapeToolUI
{
public:
  explicit CDV_VrimToolUI_ShapeRect(CDV_VrimControlMatUI* matView, int32_t kind = 21) : CDV_VrimShapeToolUI(matView, kind) {}

protected:
  // The tool's outline in the one-inch square; the press scales it to 0.01 inch.
  virtual void AddUnitOutline(CDV_VrimPathList& paths);
  // Whether "draw_shape_constain" constrains like Shift.
  virtual bool OptionConstrains() const { return true; }
  void BuildInitialShape(CDV_VrimObject* shape, const CDV_Point& p) override;
  void Reshape(CDV_VrimObject* shape, const CDV_Point& s, const CDV_Point& c) override;
};

class CDV_VrimToolUI_ShapeCircle : public CDV_VrimToolUI_ShapeRect
{
public:
  explicit CDV_VrimToolUI_ShapeCircle(CDV_VrimControlMatUI* matView) : CDV_VrimToolUI_ShapeRect(matView, 22) {}

protected:
  void AddUnitOutline(CDV_VrimPathList& paths) override;
};

class CDV_VrimToolUI_ShapeTriangle : public CDV_VrimToolUI_ShapeRect
{
public:
  explicit CDV_VrimToolUI_ShapeTriangle(CDV_VrimControlMatUI* matView) : CDV_VrimToolUI_ShapeRect(matView, 25) {}

protected:
  void AddUnitOutline(CDV_VrimPathList& paths) override;
  bool OptionConstrains() const override { return false; }
};

class CDV_VrimToolUI_ShapeRectRounded : public CDV_VrimShapeToolUI
{
public:
  explicit CDV_VrimToolUI_ShapeRectRounded(CDV_VrimControlMatUI* matView) : CDV_VrimShapeToolUI(matView, 26) {}

  void OnOptionsChanged() override;

  CDV_Box2d m_rcShape;  // object units
  double m_dCornerRadius = 0.2;  // inches

protected:
  void ReadPressSettings() override;
  void BuildInitialShape(CDV_VrimObject* shape, const CDV_Point& p) override;
  void Reshape(CDV_VrimObject* shape, const CDV_Point& s, const CDV_Point& c) override;
  bool KeepsLastShape() const override { return true; }
  bool DiscardsClicks() const override { return true; }

private:
  void BuildOutline(CDV_VrimObject* shape);
};

class CDV_VrimToolUI_ShapeArrow : public CDV_VrimShapeToolUI
{
public:
  explicit CDV_VrimToolUI_ShapeArrow(CDV_VrimControlMatUI* matView) : CDV_VrimShapeToolUI(matView, 24) {}

  void OnOptionsChanged() override;
  void UpdateDrag(int64_t x, int64_t y) override;
  // The arrow's outline for the rectangle r (inches); remembers r.
  virtual void BuildShape(CDV_VrimObject* shape, const CDV_Box2d& r);

  CDV_Box2d m_rcShape;  // inches

protected:
  void BuildInitialShape(CDV_VrimObject* shape, const CDV_Point& p) override;
  void Reshape(CDV_VrimObject* shape, const CDV_Point& s, const CDV_Point& c) override;
  bool KeepsLastShape() const override { return true; }
  bool TakesDefaultStyle() const override { return false; }
};

class CDV_VrimToolUI_ShapePolygon : public CDV_VrimShapeToolUI
{
public:
  explicit CDV_VrimToolUI_ShapePolygon(CDV_VrimControlMatUI* matView) : CDV_VrimShapeToolUI(matView, 27) {}

  void OnOptionsChanged() override;
  virtual void BuildShape(CDV_VrimObject* shape);

  int64_t m_nCorners = 5;
  double m_dRotation = 0.0;  // degrees, of the last drag

protected:
  void ReadPressSettings() override;
  void BuildInitialShape(CDV_VrimObject* shape, const CDV_Point& p) override;
  void Reshape(CDV_VrimObject* shape, const CDV_Point& s, const CDV_Point& c) override;
  bool KeepsLastShape() const override { return true; }
  bool DiscardsClicks() const override { return true; }
  // The press is the centre, the drag the radius.
  bool DragRadius(const CDV_Point& s, const CDV_Point& c, double& radius) const override;
};

// Registers the six shape tools with the mat view's tool classes.
void RegisterShapeTools();
