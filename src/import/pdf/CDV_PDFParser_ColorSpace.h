// A PDF colour space of the interpreter's colour state: built from a colour-space object, it
// turns the operands of SC, sc, SCN and scn into a colour and reports it through the
// interpreter's OnStrokeColor or OnFillColor. Supported: DeviceGray, DeviceRGB, DeviceCMYK,
// ICCBased (N 1, 3, 4), Indexed over a device or ICCBased base, Separation with a CMYK or Lab
// alternate, DeviceN through its colourant names, and Pattern.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/CDV_Color.h"
#include "image/CDV_ColorTransform.h"
#include "import/pdf/CDV_PDFParser.h"

namespace PoDoFo {
class PdfObject;
class PdfVecObjects;
}  // namespace PoDoFo

// ColorSpaceFamily
enum : int32_t
{
  kPdfFamilyNone = 0,
  kPdfFamilyDevice = 1,
  kPdfFamilyCIE = 2,
  kPdfFamilySpecial = 3,
};

class CDV_PDFParser_SpotColor
{
public:
  // Reads "C=.. M=.. Y=.. K=.." (or R G B) pairs, values in percent; other names give CMYK 0.
  void SetName(const std::string& text);

  std::string m_strName;
  CDV_Color m_color;
};

class CDV_PDFParser_ColorSpace
{
public:
  static constexpr int kMaxAlternateDepth = 8;

  CDV_PDFParser_ColorSpace(PdfPageInterpreter* owner, int32_t which);
  ~CDV_PDFParser_ColorSpace();
  CDV_PDFParser_ColorSpace(const CDV_PDFParser_ColorSpace&) = delete;
  CDV_PDFParser_ColorSpace& operator=(const CDV_PDFParser_ColorSpace&) = delete;

  bool Parse(PoDoFo::PdfObject* object, PoDoFo::PdfVecObjects* objects);
  // `named` (may be null): the named colour spaces of the form being run.
  bool ParseNamed(const std::string& name, PoDoFo::PdfVecObjects* objects,
                  const std::map<std::string, CDV_PDFParser_ColorSpace*>* named);
  bool ParseICCBased(PoDoFo::PdfObject* array, PoDoFo::PdfVecObjects* objects);
  bool ParseIndexed(PoDoFo::PdfObject* array, PoDoFo::PdfVecObjects* objects);
  bool ParseSeparation(PoDoFo::PdfObject* array, PoDoFo::PdfVecObjects* objects);

  bool SetColor(PdfOperandStack& operands);
  bool SetColorN(PdfOperandStack& operands, PoDoFo::PdfVecObjects* objects);
  void SetComponent(int64_t index, double value);
  void ResetColor();
  uint64_t GetARGB();
  void CopyFrom(const CDV_PDFParser_ColorSpace& other);
  void ClearSpotColors();

  int32_t m_nFamily = 0;
  int32_t m_nDeviceKind = 0;   // 1 gray, 2 RGB, 3 CMYK
  int32_t m_nCIEKind = 0;      // 3 Lab, 4 ICCBased
  int32_t m_nSpecialKind = 0;  // 1 Pattern, 2 Indexed, 3 Separation, 4 DeviceN
  CDV_PDFParser_ColorSpace* m_pAlternate = nullptr;  // owned
  std::map<int64_t, CDV_PDFParser_SpotColor*> m_mapSpotColors;  // owned
  CDV_Color m_color;
  CDV_Color m_colorLab;
  std::vector<int32_t> m_vecColorants;  // 0 cyan, 1 magenta, 2 yellow, 3 black, 4 spot
  double m_whitePoint[3] = {0.0, 0.0, 0.0};
  double m_blackPoint[3] = {0.0, 0.0, 0.0};
  double m_range[4] = {-100.0, 100.0, -100.0, 100.0};
  std::string m_strName;
  int64_t m_nLookupCount = 0;
  uint64_t* m_pLookup = nullptr;  // owned: packed 0xFFBBGGRR
  int64_t m_nComponents = 0;
  CDV_ColorProfileConverter m_profile;  // the embedded profile and its transform to sRGB
  bool m_bTransform = false;            // a transform was made
  std::string m_strFilter;
  int32_t m_nWhich = 0;  // 1 stroking, 2 non-stroking
  PdfPageInterpreter* m_pOwner = nullptr;
  std::string m_strColorant;
  PoDoFo::PdfObject* m_pTintDict = nullptr;  // not owned
  std::vector<double> m_vecC0;
  std::vector<double> m_vecC1;
  int64_t m_nExponent = 0;
  int m_nDepth = 0;  // nesting of Alternate spaces being parsed

private:
  bool SetDeviceColor(PdfOperandStack& operands);
  bool SetICCColorN(PdfOperandStack& operands);
  bool SetPatternColor(PdfOperandStack& operands, PoDoFo::PdfVecObjects* objects);
  void Report();
  void CreateTransform(int64_t components);
};
