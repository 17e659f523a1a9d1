// The WPC design importer: the WPC reader's callbacks turned into document objects. Pictures
// become groups, paths shapes with their fill, circles, ellipses and drill points outline
// shapes, bitmaps image objects and text lines one outline shape per character. WPC
// coordinates are inches with y up; the finished design is mirrored vertically in place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "import/CDV_VrimObjectImporter.h"
#include "import/CDV_WpcReader.h"

class CDV_Image;
class CDV_VrimObjectGroup;

class CDV_VrimObjectImporterWpc : public CDV_VrimObjectImporter
{
public:
  CDV_VrimObjectImporterWpc();
  ~CDV_VrimObjectImporterWpc() override;

  // A new group of the design; null when the file cannot be opened or an object fails to read
  // (m_nError holds the reader's error). The flags are not used.
  CDV_VrimObject* ImportFile(const CDV_Path& path, uint64_t flags) override;

  // The reader's callbacks (inches); r = m_dScale.
  virtual void MoveTo(double x, double y);
  virtual void LineTo(double x, double y);
  virtual void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
  // A circular arc from the current point to (x, y): the radius is the distance from the given
  // centre to the current point; the arc takes the shorter way, clockwise when direction is
  // above 0.5. Nothing is added for a radius of 0 or an end point on the current point.
  virtual void ArcTo(double cx, double cy, double direction, double ignored, double x, double y);
  virtual void AddImage(const CDV_Image& image, const SDV_WpcFrame& frame);
  // A circle centred in the frame with radius half the frame's width.
  virtual void AddCircle(const SDV_WpcFrame& frame);
  virtual void AddEllipse(const SDV_WpcFrame& frame);
  // The frame's rectangle with both diagonals.
  virtual void AddDrillPoint(const SDV_WpcFrame& frame);
  virtual void BeginGroup();
  virtual void EndGroup();
  virtual void BeginShape();
  virtual void EndShape();
  virtual void SetStroke(int64_t a, int64_t b, int64_t c);
  virtual void SetFill(int64_t mode, int64_t color);
  // The bitmap, written into the import's picture folder, becomes the current object's pattern
  // fill (tiles of its natural size, fill type 2).
  virtual void SetImageFill(const CDV_Image& image, int64_t value);
  virtual void AddText(const std::vector<SDV_WpcTextRun>& runs);

  std::vector<CDV_VrimObjectGroup*> m_Groups;  // open groups; the first is the result
  CDV_VrimObjectGroup* m_pGroup = nullptr;     // the current group
  CDV_VrimObject* m_pCurrent = nullptr;        // the last shape or image made
  std::string m_BaseName;                      // the file name without extension
  int64_t m_nImageCounter = 0;

private:
  // A new shape of a circle (radius half the frame's width) or the ellipse in the frame.
  void AddRound(const SDV_WpcFrame& frame, bool circle);
  // A new shape joins its group once complete (when another object follows or the file ends),
  // so that drawing into it does not bring the group's bounds up to date at every step.
  void SettleCurrent();
  bool m_bCurrentInGroup = true;
};
