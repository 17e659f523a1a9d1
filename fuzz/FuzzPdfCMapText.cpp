// CMap text from outside, then shown strings decoded with that CMap and a Differences table:
// the input up to its first NUL byte is the CMap, the rest is the inside of a text object.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include <podofo/podofo.h>

#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/CDV_PDFParser_Font.h"
#include "import/pdf/CDV_PDFParser_Text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const char* bytes = reinterpret_cast<const char*>(data);
  const void* nul = std::memchr(bytes, 0, size);
  const size_t split = nul ? static_cast<size_t>(static_cast<const char*>(nul) - bytes) : size;

  PdfPageInterpreter in;
  in.m_limits.m_nMaxOperators = 10000;
  in.m_limits.m_dSeconds = 5.0;
  auto* font = new CDV_PDFParser_Font(&in);
  font->m_nFontKind = 1;
  font->m_pCMap = new CDV_PDFParser_CMap();
  font->m_pCMap->Parse(bytes, split);
  font->m_mapGlyphNames[65] = "uni0041";
  font->m_mapGlyphNames[66] = "parenright.case";
  font->m_mapGlyphNames[67] = "Aring";
  in.m_vecFontEntries.push_back(new PdfFontEntry(font, 12.0));

  const std::string shown = split < size ? std::string(bytes + split + 1, size - split - 1) : std::string();
  // The text straight through the decoder, then as a content stream of one text object.
  PdfTextState state(&in);
  state.m_pFont = font->Clone();
  AppendShownPiece(state, DecodeHexTextCodes(state, shown));
  for (const std::wstring& piece : state.m_vecPieces)
    ToUtf16Units(piece);
  try
  {
    RunPdfContentBytes(in, "BT " + shown + " ET", PdfOffsetRecord());
  }
  catch (const PoDoFo::PdfError&)
  {
  }
  return 0;
}
