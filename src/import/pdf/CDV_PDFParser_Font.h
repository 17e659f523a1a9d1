// Fonts of the PDF interpreter: the font dictionary a Tf selects (names, widths, glyph names
// from an Encoding's Differences, the descendant's CIDSystemInfo), its FontDescriptor with the
// embedded font program, and a code-to-Unicode map read from ToUnicode CMap text or from one of
// the predefined Adobe CMaps.
//
// Outside input: a CMap keeps at most one million codes and a bfrange maps at most 65,536; an
// embedded font program larger than 16 MiB is not kept.
#pragma once

#include <cstdint>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

namespace PoDoFo {
class PdfObject;
class PdfVecObjects;
}  // namespace PoDoFo

struct PdfPageInterpreter;

class CDV_PDFParser_CMap
{
public:
  static constexpr size_t kMaxEntries = 1000000;
  static constexpr int64_t kMaxRangeCodes = 65536;

  CDV_PDFParser_CMap* Clone() const;
  // Parses CMap text (codespace ranges, bfchar and bfrange sections). False only for null.
  bool Parse(const char* text);
  bool Parse(const char* text, size_t length);
  bool LoadFile(const CDV_Path& path);
  // Decodes the stream and parses it; false when it cannot be decoded.
  bool LoadStream(PoDoFo::PdfObject* stream);
  // The code's Unicode value, or -1.
  int64_t Lookup(int64_t code) const;
  // The smallest code mapped to the value, or -1.
  int64_t ReverseLookup(int64_t value) const;

  int64_t m_nCodeWidth = 0;  // hex digits a code
  std::map<int64_t, int64_t> m_mapCodes;

private:
  void Store(int64_t code, int64_t value);
};

class CDV_PDFParser_FontDescriptor
{
public:
  static constexpr size_t kMaxFontData = 16u << 20;

  CDV_PDFParser_FontDescriptor() = default;
  ~CDV_PDFParser_FontDescriptor();
  CDV_PDFParser_FontDescriptor(const CDV_PDFParser_FontDescriptor&) = delete;
  CDV_PDFParser_FontDescriptor& operator=(const CDV_PDFParser_FontDescriptor&) = delete;

  CDV_PDFParser_FontDescriptor* Clone() const;
  void Load(PoDoFo::PdfObject* descriptor, PoDoFo::PdfVecObjects* objects);

  CDV_String m_strName;      // FontName without its subset prefix
  CDV_String m_strFontName;  // as written
  CDV_String m_strFamily;
  CDV_String m_strStretch;
  double m_dWeight = 0.0;
  int64_t m_nFlags = 0;
  double m_fontBox[4] = {0.0, 0.0, 0.0, 0.0};  // bottom, right, top, left
  double m_dItalicAngle = 0.0, m_dAscent = 0.0, m_dDescent = 0.0, m_dLeading = 0.0;
  double m_dCapHeight = 0.0, m_dXHeight = 0.0, m_dStemV = 0.0, m_dStemH = 0.0;
  int32_t m_nFontFileType = 0;     // 1 Type1C, 2 CIDFontType0C, 3 OpenType, 4 a Type 1 program (FontFile)
  uint8_t* m_pFontData = nullptr;  // owned, or shared through m_fontData once cloned
  int64_t m_nFontDataLength = 0;
  // The font program's bytes, shared by this descriptor's clones (a font is cloned for every
  // text object and Tf, and programs run to megabytes).
  mutable std::shared_ptr<uint8_t[]> m_fontData;
  uint8_t* m_pCIDSet = nullptr;  // owned
  int64_t m_nCIDSetLength = 0;
};

class CDV_PDFParser_Font
{
public:
  explicit CDV_PDFParser_Font(PdfPageInterpreter* context);
  ~CDV_PDFParser_Font();
  CDV_PDFParser_Font(const CDV_PDFParser_Font&) = delete;
  CDV_PDFParser_Font& operator=(const CDV_PDFParser_Font&) = delete;

  CDV_PDFParser_Font* Clone() const;
  // False when the object holds no dictionary or lacks Type or Subtype.
  bool Load(PoDoFo::PdfObject* font, PoDoFo::PdfVecObjects* objects);
  void LoadType0(PoDoFo::PdfVecObjects* objects, PoDoFo::PdfObject* font);
  void LoadType1(PoDoFo::PdfVecObjects* objects, PoDoFo::PdfObject* font);
  void LoadTrueType(PoDoFo::PdfVecObjects* objects, PoDoFo::PdfObject* font);
  // Replaces the CMap by the predefined Adobe one of the registry and ordering; false (the
  // CMap unchanged) for other registries and orderings.
  bool LoadPredefinedCMap();
  bool HasCMap() const;

  PdfPageInterpreter* m_pContext = nullptr;
  // The font dictionary this font was read from (for the caches of one run), or null.
  const void* m_pSource = nullptr;
  int32_t m_nIsFont = 0;
  int32_t m_nFontKind = 0;  // 1 Type0, 2 Type1, 3 MMType1, 4 Type3, 5 TrueType, 6 CIDFontType0, 7 CIDFontType2
  CDV_String m_strBaseName;
  CDV_String m_strName;
  CDV_String m_strBaseFont;
  int64_t m_nFirstChar = 0;
  int64_t m_nLastChar = 0;
  std::vector<double> m_vecWidths;
  CDV_PDFParser_FontDescriptor* m_pDescriptor = nullptr;  // owned
  CDV_PDFParser_CMap* m_pCMap = nullptr;                  // owned
  CDV_String m_strEncoding;
  std::map<int8_t, std::string> m_mapGlyphNames;
  CDV_String m_strOrdering;
  CDV_String m_strRegistry;
  int64_t m_nSupplement = 0;
  bool m_bHasToUnicode = false;

  // What drawing the glyphs of the embedded program needs. The Differences' glyph names as
  // written, by code; a Type 0 font's descendant: its widths by CID (W, in thousandths of the
  // size), its default width (DW), its CID-to-glyph map (empty for the identity) and Subtype.
  std::map<int64_t, std::string> m_mapDifferenceNames;
  std::map<int64_t, double> m_mapCidWidths;
  double m_dDefaultCidWidth = 1000.0;
  std::vector<uint16_t> m_vecCidToGid;
  // Vertical writing (a Type0 font whose CMap is of writing mode 1, Identity-V say): each CID's
  // vertical advance and the position of its horizontal origin from its vertical one
  // (thousandths of the size; W2, else DW2, else 880 and -1000 with the origin half the width in).
  bool m_bVertical = false;
  double m_defaultVertical[2] = {880.0, -1000.0};             // DW2: the origin's height, the advance
  std::map<int64_t, std::array<double, 3>> m_mapCidVertical;  // W2: advance, origin x, origin y
  int32_t m_nDescendantKind = 0;  // 6 CIDFontType0, 7 CIDFontType2
  // A Type 3 font: FontMatrix, its glyph procedures by name (the objects of the document) and
  // its Resources (null when it has none).
  double m_fontMatrix[6] = {0.001, 0.0, 0.0, 0.001, 0.0, 0.0};
  std::map<std::string, PoDoFo::PdfObject*> m_mapCharProcs;
  PoDoFo::PdfObject* m_pType3Resources = nullptr;
  // The width of the character code in thousandths of the size: Widths (simple fonts) or W and
  // DW (Type 0, the code taken as the CID); -1 when the font does not say.
  double CodeWidth(int64_t code) const;
  // The vertical advance of the CID (negative: downward) and its origin's position (x, y),
  // thousandths of the size.
  void VerticalMetrics(int64_t code, double& advance, double& originX, double& originY) const;

private:
  void LoadSimple(PoDoFo::PdfVecObjects* objects, PoDoFo::PdfObject* font, bool trueType);
  void LoadType3(PoDoFo::PdfVecObjects* objects, PoDoFo::PdfObject* font);
  void LoadDescendantMetrics(PoDoFo::PdfVecObjects* objects, PoDoFo::PdfObject* descendant);
  void ReadDifferences(PoDoFo::PdfObject* encoding);
  // A FontDescriptor given by reference replaces the font's descriptor.
  void LoadDescriptor(PoDoFo::PdfObject* font, PoDoFo::PdfVecObjects* objects);
};

// The name without its subset prefix (everything up to and including the first "+").
std::string StripPdfSubsetPrefix(const std::string& name);
// Where the predefined CMap `name` ("Adobe-Japan1-UCS2" ...) is read from: "PDF/pdf2unicode"
// beside the program when it is there, else the system's CMap collection.
CDV_Path GetPdfPredefinedCMapPath(const std::string& name, const std::string& ordering);
