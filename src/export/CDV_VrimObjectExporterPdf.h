// The PDF exporter: one page of a document as a one-page vector PDF the size of the mat. Paths
// keep their stroke and fill, gradients become shadings clipped to their outlines, pictures and
// pattern tiles become image XObjects, and with the spot option the outlines of cut-only objects
// are stroked in the "CutContour" separation that print-and-cut software reads as cut lines.
// A clipping or masking group clips its drawing to the area its last child covers, cut-outs of
// a mask read from a file included. The drawing is written once: within clip paths when they
// hold the area, else under a soft mask that paints each part of the union white.
//
// The page is written in two passes over the objects: the first makes the image XObjects, the
// second writes the drawing operators. A point (x, y) of the design goes to the page as
// (0.75 x, H - 0.75 y), H the page height in points.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "export/CDV_VrimObjectExporter.h"

class CDV_VrimObject;
class CDV_VrimPdfDocument;

// The area a clip path or a mask covers, as PDF clips can hold it: a union of terms, each term
// the intersection of one or more clip paths, each clip path the leaves whose outlines make it.
using TDV_VrimPdfClipArea = std::vector<std::vector<std::vector<CDV_VrimObject*>>>;

class CDV_VrimObjectExporterPdf : public CDV_VrimObjectExporter
{
public:
  CDV_VrimObjectExporterPdf();
  ~CDV_VrimObjectExporterPdf() override;
  CDV_VrimObjectExporterPdf(const CDV_VrimObjectExporterPdf&) = delete;
  CDV_VrimObjectExporterPdf& operator=(const CDV_VrimObjectExporterPdf&) = delete;

  // False for a null page or a file that cannot be written; true otherwise. Writes the page
  // size (inches) back into the options.
  bool Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
              CDV_VrimExportOptions* options) override;

private:
  // An image XObject made in the first pass and the pixel size of the space it is placed in.
  struct PlacedImage
  {
    std::string m_strName;
    double m_dWidth = 1.0;
    double m_dHeight = 1.0;
  };

  void DefineShadings(CDV_VrimObject* object);
  void DrawRegMarks();
  void DrawObject(CDV_VrimObject* object, int flags);
  void DrawImage(CDV_VrimObject* object);
  void DrawLeaf(CDV_VrimObject* object, int flags);
  void WritePath(CDV_VrimObject* object);
  // Clips to each clip path of one term of an area in turn.
  // Draws the content (with the drawing flags) within the area, its clip paths drawn with
  // clipFlags.
  void DrawWithin(const TDV_VrimPdfClipArea& area, int clipFlags, const std::vector<CDV_VrimObject*>& content,
                  int flags);
  void ClipToTerm(const std::vector<std::vector<CDV_VrimObject*>>& term, int clipFlags);
  // Paints the page box white (a soft mask's drawing).
  void FillPageWhite();
  void MakePatternImage(CDV_VrimObject* object);
  // The unit square of an XObject onto a design-space rectangle given by a row-vector matrix
  // from its pixel space (width x height pixels) to design units; gives the "cm" operands.
  void ImageMatrix(const double pixelToDesign[9], double width, double height, double out[6]) const;
  void GradientMatrix(CDV_VrimObject* object, double out[6]) const;
  double PageX(double x) const { return x * m_dScale; }
  double PageY(double y) const { return m_dPageHeightPoints - y * m_dScale; }

  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
  CDV_VrimExportOptions* m_pOptions = nullptr;
  CDV_VrimPdfDocument* m_pPdf = nullptr;
  int m_nPass = 0;
  bool m_bClipEvenOdd = false;  // the clip path being written clips by the even-odd rule
  double m_dScale = 0.75;
  double m_dPageWidthPoints = 0.0;
  double m_dPageHeightPoints = 0.0;
  std::map<CDV_VrimObject*, PlacedImage> m_mapImageNames;    // pictures
  std::map<CDV_VrimObject*, PlacedImage> m_mapPatternNames;  // rendered pattern tiles
  std::map<CDV_VrimObject*, int64_t> m_mapShadings;          // fill gradients
  std::vector<TDV_VrimPdfClipArea> m_vSoftMasks;             // the areas of the soft masks in force
};
