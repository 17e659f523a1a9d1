// Shadings and tiling patterns of the PDF interpreter.
//
// A gradient record reads a shading dictionary for "sh": axial and radial shadings whose Function
// is a stitching function give one colour stop per bound of that function, coloured through the
// shading's colour space. A pattern record reads a tiling pattern and paints it by running its
// content once per cell of the XStep by YStep grid over a rectangle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PoDoFo {
class PdfObject;
class PdfVecObjects;
}  // namespace PoDoFo

struct PdfPageInterpreter;
class CDV_PDFParser_ColorSpace;
class CDV_PDFParser_Function;

struct CDV_PDFParser_GradientStop
{
  double m_dOffset = 0.0;   // the function's input at the stop
  uint64_t m_nColor = 0;    // packed 0xFFBBGGRR
  double m_dOpacity = 1.0;
};

class CDV_PDFParser_Gradient
{
public:
  explicit CDV_PDFParser_Gradient(PdfPageInterpreter* context);
  virtual ~CDV_PDFParser_Gradient();
  CDV_PDFParser_Gradient(const CDV_PDFParser_Gradient&) = delete;
  CDV_PDFParser_Gradient& operator=(const CDV_PDFParser_Gradient&) = delete;

  // Reads the shading; false when ColorSpace, ShadingType or the type's required keys fail, and
  // for a mesh shading whose data holds no triangle or patch.
  bool Load(PoDoFo::PdfObject* shading, PoDoFo::PdfVecObjects* objects);
  bool LoadAxial(PoDoFo::PdfObject* shading, PoDoFo::PdfVecObjects* objects);
  bool LoadRadial(PoDoFo::PdfObject* shading, PoDoFo::PdfVecObjects* objects);
  // Appends a stop (the record takes it); null is ignored.
  void AddStop(CDV_PDFParser_GradientStop* stop);

  CDV_PDFParser_ColorSpace* m_pColorSpace = nullptr;  // owned, non-stroking
  int64_t m_nShadingType = 0;
  std::vector<CDV_PDFParser_GradientStop*> m_vecStops;  // owned
  PdfPageInterpreter* m_pContext = nullptr;
  double m_axial[4] = {0.0, 0.0, 0.0, 0.0};            // x0 y0 x1 y1
  double m_radial[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};  // x0 y0 r0 x1 y1 r1
  double m_domain[2] = {0.0, 1.0};
  // Stops sampled over the domain for functions the gradient cannot hold by their ends alone.
  static constexpr int kSampledStops = 17;
  std::vector<CDV_PDFParser_Function*> m_vecFunctions;  // owned, at most one

private:
  bool LoadCoordinates(PoDoFo::PdfObject* shading, PoDoFo::PdfVecObjects* objects, double* coords, size_t count);
  // Whether the data of a mesh shading (types 4 to 7) holds one triangle or patch: one without
  // any paints nothing, as viewers show it.
  bool HasMeshElement(PoDoFo::PdfObject* shading) const;
};

class CDV_PDFParser_Pattern
{
public:
  explicit CDV_PDFParser_Pattern(PdfPageInterpreter* context);
  ~CDV_PDFParser_Pattern();
  CDV_PDFParser_Pattern(const CDV_PDFParser_Pattern&) = delete;
  CDV_PDFParser_Pattern& operator=(const CDV_PDFParser_Pattern&) = delete;

  // Reads a tiling pattern; true when it has content. Steps of 0 or below (or not finite) are
  // refused: such a grid never ends. A shading pattern (PatternType 2) is read as its shading
  // and matrix; true when it has a shading dictionary.
  bool Load(PoDoFo::PdfObject* pattern, PoDoFo::PdfVecObjects* objects);
  // Runs the content at the origin of every cell covering the rectangle, the first cell at
  // (x0, y0). False, painting nothing, without content or for a pattern type other than 1.
  // The cells of one paint are capped by the interpreter's limit; a pattern already being
  // painted (one that fills with itself) or nesting past the limit paints nothing more.
  bool Paint(double x0, double y0, double x1, double y1);

  // Reads the pattern's Matrix, when it is six numbers.
  void ReadPatternMatrix(PoDoFo::PdfObject* pattern);

  CDV_PDFParser_ColorSpace* m_pColorSpace = nullptr;  // owned, non-stroking, never parsed
  int64_t m_nPatternType = 0;
  int64_t m_nPaintType = 0;
  int64_t m_nTilingType = 0;
  double m_dXStep = 0.0;
  double m_dYStep = 0.0;
  double m_bbox[4] = {0.0, 0.0, 0.0, 0.0};
  double* m_pMatrix = nullptr;  // owned 3x3, rows (a b 0) (c d 0) (e f 1), or null
  char* m_pContent = nullptr;   // owned
  int32_t m_nContentLength = 0;
  PdfPageInterpreter* m_pContext = nullptr;
  const PoDoFo::PdfObject* m_pObject = nullptr;  // the pattern object (document's), for the nesting guard
  PoDoFo::PdfObject* m_pShading = nullptr;       // a shading pattern's shading (document's)
};
