// The cartridge objects of the oldest project files: a group of letters and shapes laid out left
// to right (read from a "group_data" element), the shapes and letters themselves, the selection
// frame every one of them carries, and the builder of the shadow styles' offset outline.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/objects/CDV_DuvuviObject.h"

class LivarotPath;
class Shape;

// Class codes of the cartridge objects.
constexpr int32_t kDV_DuvuviKindGroup = 1;
constexpr int32_t kDV_DuvuviKindShape = 2;
constexpr int32_t kDV_DuvuviKindShapeSvg = 3;
constexpr int32_t kDV_DuvuviKindGlyph = 4;
constexpr int32_t kDV_DuvuviKindLivarot = 6;

// Limits on what one "group_data" element may bring.
constexpr int64_t kDV_DuvuviMaxChildren = 1000;
constexpr int64_t kDV_DuvuviMaxPoints = 1000000;

// The natural size of a letter's and a frame's em box.
constexpr double kDV_DuvuviGlyphEm = 1024.0;

// The frame around an object: one contour of nine points (corners and edge midpoints) and nine
// handle points 0.2 outside it.
class CDV_DuvuviObjectSelectionBox : public CDV_DuvuviObject
{
public:
  CDV_DuvuviObjectSelectionBox();

  CDV_DuvuviObject* HitTest(double x, double y) override;  // outline units
  void GetPointBounds(double* xmin, double* ymin, double* xmax, double* ymax) const override;
  void Update() override;
  void ResetPointFactor() override;

  CDV_DuvuviPoint m_aHandles[9];
  CDV_DuvuviPoint* m_apHandles[8];  // the corners and edge midpoints

private:
  // Lays the nine frame points out for the current size.
  void MakeFrame();
};

// A group of letters and shapes (a "group_data" element).
class CDV_DuvuviObjectGroup : public CDV_DuvuviObject
{
public:
  CDV_DuvuviObjectGroup();
  ~CDV_DuvuviObjectGroup() override;

  void ClearContours() override;
  CDV_DuvuviObject* Clone() override;
  // A document group holding one shape per child, added to the container.
  bool ExportToDocument(CDV_VrimObject* container, int64_t tag) override;
  double GetWidth() const override;
  bool SetWidth(double w) override;
  bool SetHeight(double h) override;
  void GrowWidth(double d) override;
  void GrowHeight(double d) override;
  void AccumulateBounds(double* minx, double* miny, double* maxx, double* maxy) const override;
  // The child whose frame holds the point (outline units), else the group when its own frame
  // does, else null.
  CDV_DuvuviObject* HitTest(double x, double y) override;
  // Whether the point (inches) lies in the group's bounds and on one of its children.
  bool ContainsPoint(double x, double y) override;
  bool SetAngle(double a) override;
  bool SetSkew(double a) override;
  void SetFlip(bool flip) override;
  void SetWeld(bool weld) override;
  int32_t GetStyle() const override;
  void SetStyle(int32_t style) override;
  bool SetShadowSize(double s) override;
  bool ReadXml(const CDV_XmlNode& node) override;
  void OnSizeChanged() override;
  void OnZoomChanged() override;
  void Dump(FILE* file) override;
  void CheckOutsideMat(std::vector<CDV_DuvuviObject*>& out, double xmin, double xmax, double ymin,
                       double ymax) override;

  // Puts the child at the group's right end and takes it over; null is ignored.
  void AddChild(CDV_DuvuviObject* child);
  const std::vector<CDV_DuvuviObject*>& GetChildren() const { return m_vChildren; }

private:
  void FitSelectionBox();

  std::vector<CDV_DuvuviObject*> m_vChildren;  // owned, left to right
  mutable int32_t m_nMixedStyle = 0;
};

// A cartridge shape; only the base of the shapes read from outlines.
class CDV_DuvuviObjectShape : public CDV_DuvuviObject
{
public:
  CDV_DuvuviObjectShape();

  void ClearContours() override;
  virtual bool IsShape() { return true; }

  std::string m_strSourcePath;
};

// A shape read from an "outlines" element ("shape" and "shape_svg" elements).
class CDV_DuvuviObjectShapeSvg : public CDV_DuvuviObjectShape
{
public:
  CDV_DuvuviObjectShapeSvg();

  void ClearContours() override;
  CDV_DuvuviObject* Clone() override;
  // False only for an outline whose em box has no usable size.
  bool ReadXml(const CDV_XmlNode& node) override;
  void Update() override;
  void ResetPointFactor() override;
  void OnFlipChanged() override;

  double m_dNaturalSize = 72.0;  // the larger side of the em box
};

// A letter ("glyph" element).
class CDV_DuvuviObjectGlyph : public CDV_DuvuviObject
{
public:
  CDV_DuvuviObjectGlyph();

  CDV_DuvuviObject* Clone() override;
  bool ReadXml(const CDV_XmlNode& node) override;
  void Update() override;
  void ResetPointFactor() override;
  void OnFlipChanged() override;
  void Dump(FILE* file) override;

  uint32_t m_nCode = 0;
  double m_dAscent = 0, m_dDescent = 0, m_dLeading = 0;
  double m_dLeftBearing = 0, m_dRightBearing = 0, m_dAdvanceWidth = 0;
  std::string m_strFontName;
  uint8_t m_bBold = 0, m_bItalic = 0;
};

// Builds outlines through the polygon kernel: an object's contours into a path, the path's
// offset, and a path back into contours.
class CDV_DuvuviObjectLivarot : public CDV_DuvuviObject
{
public:
  CDV_DuvuviObjectLivarot();
  ~CDV_DuvuviObjectLivarot() override;

  // The object's designed contours as one closed path (interior contours left out for the
  // blackout styles).
  bool BuildFromObject(const CDV_DuvuviObject& source);
  // The path's outline grown by `distance`; null when nothing is left even at the coarsest
  // tolerance tried. The builder keeps the shape.
  Shape* BuildOffsetShape(double distance);
  // The shape's outline, simplified, becomes this object's contours.
  bool BuildFromShape(Shape* shape);
  void ReadPathIntoContours(const LivarotPath& path);

  LivarotPath* m_pPath = nullptr;  // owned
  Shape* m_pShape = nullptr;       // owned
};

// The shadow outline of an object: its contours grown by `offset` em-box units.
CDV_DuvuviObject* BuildDuvuviShadowOutline(const CDV_DuvuviObject& source, double offset);
// Installs BuildDuvuviShadowOutline as the model's shadow outline builder.
void InstallDuvuviShadowOutline();
// A new empty group (the maker the cartridge data block reader takes).
CDV_DuvuviObject* NewDuvuviObjectGroup();
