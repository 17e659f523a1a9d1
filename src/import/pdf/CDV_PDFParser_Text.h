// Text objects of the PDF interpreter: the text state of each open BT..ET block, the text
// operators, and the decoding of shown strings into pieces of characters for the sink's
// OnShowText.
//
// Shown strings are read from the bytes the PDF library decoded (escapes and octal codes as PDF
// defines them). A hex string of an odd digit count reaches us already padded by the library
// (<41424> arrives as 41 42 40), so its last code is not dropped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/internal/CDV_PDFParser_ColorState.h"

class CDV_PDFParser_Font;

struct PdfTextState
{
  explicit PdfTextState(PdfPageInterpreter* owner);
  ~PdfTextState();
  PdfTextState(const PdfTextState&) = delete;
  PdfTextState& operator=(const PdfTextState&) = delete;

  CDV_PDFParser_Font* m_pFont = nullptr;  // owned
  std::vector<double> m_vecAdjustments;   // the gap after piece i (TJ)
  std::vector<std::wstring> m_vecPieces;
  double m_dLineX = 0.0;
  double m_dLineY = 0.0;
  double m_textMatrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // rows (a b 0) (c d 0) (e f 1)
  CDV_PDFParser_ColorState m_colorState;  // colours set inside the text object
  int64_t m_nRenderMode = 0;
  double m_dFontSize = 1.0;
  double m_dHorizontalScale = 1.0;
  int64_t m_nLeading = 0;
  int64_t m_nLineCount = 0;
  double m_dCharSpacing = 0.0;
  double m_dAdvance = 0.0;  // inches
  double m_dAdvanceY = 0.0;  // how far vertical writing moved up (text space; downward negative)
  // The shown strings as their bytes, each with the TJ number before it (thousandths of the
  // size, 0 for none), and the TJ number after the last: what drawing the font's own glyphs
  // reads. Word spacing (Tw) and rise (Ts) in text space units.
  std::vector<std::pair<double, std::string>> m_vecShownBytes;
  double m_dTrailingGap = 0.0;
  double m_dWordSpacing = 0.0;
  double m_dRise = 0.0;
  double m_dLeadingReal = 0.0;
  double m_dStarOffset = 0.0;  // how far T* moved the line down since the last Tm
};

// A font selected by Tf outside a text object.
struct PdfFontEntry
{
  PdfFontEntry(CDV_PDFParser_Font* font, double size) : m_pFont(font), m_dSize(size) {}
  ~PdfFontEntry();
  PdfFontEntry(const PdfFontEntry&) = delete;
  PdfFontEntry& operator=(const PdfFontEntry&) = delete;

  CDV_PDFParser_Font* m_pFont = nullptr;  // owned
  double m_dSize = 0.0;
};

// The codes of a run of hex digits: groups of the font CMap's code width (2 digits without a
// CMap; a width of 0 counts as 4 for Type0 fonts and 2 otherwise), codes of 0 dropped, mapped
// through the CMap where it holds the code. Trailing digits short of a group are dropped.
std::vector<uint32_t> DecodeHexTextCodes(const PdfTextState& state, const std::string& digits);
// Appends one piece, glyph names from the font's Differences applied.
void AppendShownPiece(PdfTextState& state, const std::vector<uint32_t>& codes);
// The font record of a font dictionary, read once a page (the caller owns the copy returned); a
// font that fails part-way keeps what was read.
CDV_PDFParser_Font* LoadPdfFontRecord(PdfPageInterpreter& interpreter, PoDoFo::PdfObject* dictionary);
// The font and size of text shown next, as Tf sets them (an ExtGState's Font sets them too);
// nothing for an object that is no dictionary.
void SetPdfTextFont(PdfPageInterpreter& interpreter, PoDoFo::PdfObject* dictionary, double size);
// Each character's low 16 bits.
std::vector<uint16_t> ToUtf16Units(const std::wstring& text);
