// The importer's text: each shown string of a text object becomes a text object of glyphs in
// an installed font (by the PDF font's base name), else the font program embedded in the
// document, else the font of the previous text, else the default font, placed by the text
// position, the text matrix and the CTM.
//
// Embedded font programs are opened from memory (never written out: a name from the document
// never reaches the file system), once per import.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "foundation/CDV_Color.h"
#include "import/CDV_ImportedTree.h"
#include "import/pdf/CDV_PDFParser_ColorSpace.h"
#include "import/pdf/CDV_PDFParser_Font.h"
#include "import/pdf/CDV_PDFParser_Text.h"
#include "import/pdf/internal/CDV_PDFParser_Resources.h"
#include "import/pdf/internal/CDV_PdfFontOutlines.h"
#include "import/pdf/internal/CDV_PdfFontSubstitute.h"
#include "import/pdf/internal/CDV_PdfStreams.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"

#include <podofo/podofo.h>

#include <functional>
#include <string_view>
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontFaceCache.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"

namespace {

std::string Text(const CDV_String& s)
{
  return s.GetBuffer() ? s.GetBuffer() : "";
}

// The text's own colour (from inside its text object), else the colour in force at BT.
CDV_Color ColourFor(CDV_PDFParser_ColorSpace* space, uint32_t fallback)
{
  CDV_Color color;
  const uint64_t packed = space ? space->GetARGB() : fallback;
  color.SetFromRgbValue(static_cast<uint32_t>(packed) & 0xFFFFFF);
  return color;
}

}  // namespace

CDV_VrimFont* CDV_VrimObjectImporterPdf::GetEmbeddedFont(const CDV_PDFParser_Font* pdfFont)
{
  const CDV_PDFParser_FontDescriptor* descriptor = pdfFont ? pdfFont->m_pDescriptor : nullptr;
  if (!descriptor || !descriptor->m_pFontData || descriptor->m_nFontDataLength <= 0 ||
      static_cast<uint64_t>(descriptor->m_nFontDataLength) > CDV_PDFParser_FontDescriptor::kMaxFontData)
    return nullptr;
  const std::string key =
      RegisterVrimMemoryFont(descriptor->m_pFontData, static_cast<size_t>(descriptor->m_nFontDataLength));
  if (key.empty())
    return nullptr;
  auto found = m_mapEmbeddedFonts.find(key);
  if (found == m_mapEmbeddedFonts.end())
  {
    auto font = std::make_shared<CDV_VrimFont>();
    if (!font->LoadFromMemory(descriptor->m_pFontData, static_cast<size_t>(descriptor->m_nFontDataLength),
                              pdfFont->m_strBaseName))
      font.reset();
    found = m_mapEmbeddedFonts.emplace(key, std::move(font)).first;
  }
  else if (!found->second)
    ForgetVrimMemoryFont(key);  // registered again just now; still nothing FreeType opens
  return found->second.get();
}

void CDV_VrimObjectImporterPdf::BeginText()
{
  m_pTextGroup = nullptr;
  m_nTextCount = 0;
  delete m_pTextClip;
  m_pTextClip = nullptr;
}

void CDV_VrimObjectImporterPdf::EndText()
{
  m_pTextGroup = nullptr;
  // Text shown in modes 4 to 7 adds its glyphs to a clip that holds from the end of the text
  // object on (until the state is restored).
  if (CDV_VrimObjectShape* clip = m_pTextClip)
  {
    m_pTextClip = nullptr;
    CDV_VrimObjectShape* pending = m_pPath;
    m_pPath = clip;
    BeginClipGroup();
    EndPathNoPaint();
    m_pPath = pending;
  }
}

CDV_PdfFontProgram* CDV_VrimObjectImporterPdf::GetFontProgram(const CDV_PDFParser_Font* pdfFont)
{
  const CDV_PDFParser_FontDescriptor* descriptor = pdfFont ? pdfFont->m_pDescriptor : nullptr;
  if (!descriptor || !descriptor->m_pFontData || descriptor->m_nFontDataLength <= 0)
    return nullptr;
  // Shown text of one font finds its program by the bytes it shares with the font read first
  // (held here, so that their address names them alone); other copies of the same program by
  // their contents.
  const auto shared = m_mapProgramsByData.find(descriptor->m_pFontData);
  if (shared != m_mapProgramsByData.end() && shared->second.first == descriptor->m_fontData)
    return shared->second.second.get();
  const std::string_view bytes(reinterpret_cast<const char*>(descriptor->m_pFontData),
                               static_cast<size_t>(descriptor->m_nFontDataLength));
  const std::string key = std::to_string(std::hash<std::string_view>()(bytes)) + ":" + std::to_string(bytes.size());
  auto found = m_mapFontPrograms.find(key);
  if (found == m_mapFontPrograms.end())
  {
    auto program = std::make_shared<CDV_PdfFontProgram>();
    if (!program->Open(descriptor->m_pFontData, bytes.size()))
      program.reset();
    found = m_mapFontPrograms.emplace(key, std::move(program)).first;
  }
  if (descriptor->m_fontData)
    m_mapProgramsByData[descriptor->m_pFontData] = {descriptor->m_fontData, found->second};
  return found->second.get();
}

CDV_PdfFontProgram* CDV_VrimObjectImporterPdf::GetSubstituteProgram(const CDV_PDFParser_Font* pdfFont)
{
  if (!pdfFont)
    return nullptr;
  // fontconfig is asked once for each font dictionary of the run (each time for a font read
  // from none).
  std::pair<std::string, int> match;
  const auto chosen = pdfFont->m_pSource ? m_mapSubstituteFiles.find(pdfFont->m_pSource) : m_mapSubstituteFiles.end();
  if (chosen != m_mapSubstituteFiles.end())
    match = chosen->second;
  else
  {
    if (!FindPdfSubstituteFont(*pdfFont, match.first, match.second))
      match.first.clear();
    if (pdfFont->m_pSource)
      m_mapSubstituteFiles.emplace(pdfFont->m_pSource, match);
  }
  if (match.first.empty())
    return nullptr;
  const std::string key = match.first + ":" + std::to_string(match.second);
  auto found = m_mapSubstitutes.find(key);
  if (found == m_mapSubstitutes.end())
  {
    auto program = std::make_shared<CDV_PdfFontProgram>();
    if (!program->OpenSubstitute(match.first, match.second))
      program.reset();
    found = m_mapSubstitutes.emplace(key, std::move(program)).first;
  }
  return found->second.get();
}

bool CDV_VrimObjectImporterPdf::ShowTextAsOutlines(PdfTextState* state, bool substitute)
{
  const CDV_PDFParser_Font* font = state->m_pFont;
  if (!font)
    return false;
  const bool type3 = font->m_nFontKind == 4;
  if (type3 && substitute)
    return false;
  CDV_PdfFontProgram* program = type3 ? nullptr : substitute ? GetSubstituteProgram(font) : GetFontProgram(font);
  if (!type3 && !program)
    return false;
  PdfGraphicsState* s = GetGraphicsState();
  const double size = std::isfinite(state->m_dFontSize) ? state->m_dFontSize : 0.0;
  const double scale = std::isfinite(state->m_dHorizontalScale) ? state->m_dHorizontalScale : 1.0;
  const double* tm = state->m_textMatrix;
  const double lineX = state->m_dLineX;
  const double lineY = state->m_dLineY - state->m_dStarOffset + state->m_dRise;
  double pen = state->m_dAdvance * 96.0 + lineX;

  // Colours by render mode: 3 and 7 paint nothing; 4 to 7 add the glyphs to the clip.
  const int64_t mode = state->m_nRenderMode;
  const bool fill = mode == 0 || mode == 2 || mode == 4 || mode == 6;
  const bool stroke = mode == 1 || mode == 2 || mode == 5 || mode == 6;
  const bool clip = mode >= 4 && mode <= 7;
  const CDV_Color fillColor = ColourFor(state->m_colorState.m_pFillSpace, s->m_nFillColor);
  const CDV_Color strokeColor = ColourFor(state->m_colorState.m_pStrokeSpace, s->m_nStrokeColor);

  // A path left open before the text stays as it is.
  CDV_VrimObjectShape* pending = m_pPath;
  m_pPath = nullptr;
  // Text space (a point of the glyph placed at the pen) into user space through the text matrix.
  auto toUser = [&](double x, double y, double& ux, double& uy) {
    ux = x * tm[0] + y * tm[3] + tm[6];
    uy = x * tm[1] + y * tm[4] + tm[7];
  };
  std::vector<SDV_PdfGlyphSegment> outline;
  const bool twoBytes = font->m_nFontKind == 1;
  // Vertical writing: each glyph's horizontal origin a position vector from the pen, the pen
  // moving down by the advance (and by TJ numbers), the line's x staying.
  const bool vertical = twoBytes && font->m_bVertical;
  double rise = std::isfinite(state->m_dAdvanceY) ? state->m_dAdvanceY : 0.0;
  for (const auto& [gap, bytes] : state->m_vecShownBytes)
  {
    if (vertical)
      rise -= gap / 1000.0 * size;
    else
      pen -= gap / 1000.0 * size * scale;
    const size_t step = twoBytes ? 2 : 1;
    for (size_t at = 0; at + step <= bytes.size(); at += step)
    {
      const uint32_t code = twoBytes ? static_cast<uint32_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                                             static_cast<unsigned char>(bytes[at + 1]))
                                     : static_cast<unsigned char>(bytes[at]);
      double width = font->CodeWidth(code) / 1000.0;
      double glyphX = pen, glyphY = lineY, verticalAdvance = 0.0;
      if (vertical)
      {
        double originX = 0.0, originY = 0.0;
        font->VerticalMetrics(code, verticalAdvance, originX, originY);
        glyphX = pen - originX / 1000.0 * size * scale;
        glyphY = lineY + rise - originY / 1000.0 * size;
      }
      if (type3)
      {
        width = std::max(font->CodeWidth(code), 0.0) * font->m_fontMatrix[0];
        // Invisible text (mode 3, and text of a hidden layer) draws no glyph procedure either.
        if (fill || stroke || clip)
          DrawType3Glyph(state, code, pen, lineY, fill ? fillColor : strokeColor);
      }
      else
      {
        double advance = 0.0;
        const uint32_t glyph = program->GlyphOfCode(*font, code);
        if (program->Outline(glyph, outline, advance) && (fill || stroke || clip))
        {
          // The glyph's points in user space; a glyph placed at no finite point is left out.
          std::vector<std::array<double, 6>> placed(outline.size());
          bool finite = true;
          for (size_t n = 0; n < outline.size(); ++n)
            for (int i = 0; i < 3; ++i)
            {
              toUser(glyphX + outline[n].points[2 * i] * size * scale, glyphY + outline[n].points[2 * i + 1] * size,
                     placed[n][2 * i], placed[n][2 * i + 1]);
              finite = finite && std::isfinite(placed[n][2 * i]) && std::isfinite(placed[n][2 * i + 1]);
            }
          for (size_t n = 0; finite && n < outline.size(); ++n)
          {
            const double* p = placed[n].data();
            if (outline[n].kind == SDV_PdfGlyphSegment::kMove)
              MoveTo(p[0], p[1]);
            else if (outline[n].kind == SDV_PdfGlyphSegment::kLine)
              LineTo(p[0], p[1]);
            else if (outline[n].kind == SDV_PdfGlyphSegment::kCurve)
              CurveTo(p[0], p[1], p[2], p[3], p[4], p[5]);
            else
              ClosePath();
          }
        }
        if (width < 0.0)
          width = advance;
      }
      const double spacing = state->m_dCharSpacing + (!twoBytes && code == 32 ? state->m_dWordSpacing : 0.0);
      if (vertical)
        rise += verticalAdvance / 1000.0 * size + spacing;
      else
        pen += (width * size + spacing) * scale;
    }
  }
  if (vertical)
    rise -= state->m_dTrailingGap / 1000.0 * size;
  else
    pen -= state->m_dTrailingGap / 1000.0 * size * scale;
  state->m_dAdvance = (pen - lineX) / 96.0;
  state->m_dAdvanceY = rise;

  if (CDV_VrimObjectShape* shape = m_pPath)
  {
    m_pPath = nullptr;
    shape->GetOwnPathList().EndSubpath(2);
    if (clip)
    {
      if (!m_pTextClip)
      {
        m_pTextClip = new CDV_VrimObjectShape();
        m_pTextClip->SetFillRule(1);
      }
      m_pTextClip->GetOwnPathList().AppendCopy(&shape->GetOwnPathList(), 0);
      if (mode == 7)
      {
        delete shape;
        m_pPath = pending;
        return true;
      }
    }
    shape->SetFillRule(1);
    shape->SetFillType(fill ? 1 : 0);
    if (fill)
    {
      shape->SetFillColor(fillColor);
      shape->SetFillAlpha(s->m_dFillAlpha);
    }
    shape->SetStrokeType(stroke ? 1 : 0);
    if (stroke)
    {
      shape->SetStrokeColor(strokeColor);
      shape->SetStrokeWidth(s->m_dLineWidth);
      shape->SetStrokeAlpha(s->m_dStrokeAlpha);
    }
    shape->SetName("text");
    PlaceInClipGroup(shape);
    ++m_nTextCount;
  }
  m_pPath = pending;
  return true;
}

void CDV_VrimObjectImporterPdf::DrawType3Glyph(PdfTextState* state, uint32_t code, double pen, double lineY,
                                               const CDV_Color& color)
{
  const CDV_PDFParser_Font* font = state->m_pFont;
  auto named = font->m_mapDifferenceNames.find(code);
  if (named == font->m_mapDifferenceNames.end() || !m_pInterpreter)
    return;
  auto proc = font->m_mapCharProcs.find(named->second);
  if (proc == font->m_mapCharProcs.end() || !m_pInterpreter->EnterNested(proc->second))
    return;
  std::string content;
  if (DecodePdfStream(proc->second, content, m_pInterpreter->m_limits.m_nMaxStreamBytes, m_pInterpreter))
  {
    // Glyph space through FontMatrix, the size and the pen into text space, then the text matrix:
    // the glyph's procedure runs under that matrix, outside the text object, in the text's colour.
    const double size = state->m_dFontSize, scale = state->m_dHorizontalScale;
    const double* fm = font->m_fontMatrix;
    const CDV_ImportMatrix glyph{fm[0], fm[1], 0, fm[2], fm[3], 0, fm[4], fm[5], 1};
    const CDV_ImportMatrix place{size * scale, 0, 0, 0, size, 0, pen, lineY, 1};
    CDV_ImportMatrix text;
    std::copy(state->m_textMatrix, state->m_textMatrix + 9, text.begin());
    const CDV_ImportMatrix m = MultiplyImportMatrices(MultiplyImportMatrices(glyph, place), text);
    CDV_VrimObjectShape* pending = m_pPath;
    m_pPath = nullptr;
    SaveGraphicsState();
    ConcatMatrix(m[0], m[1], m[3], m[4], m[6], m[7]);
    CDV_Color paint = color;
    double red = 0, green = 0, blue = 0;
    paint.GetRGB(red, green, blue);
    SetFillColor(red, green, blue);
    std::vector<PdfTextState*> texts;
    texts.swap(m_pInterpreter->m_vecTextStates);
    // The font's own resources, where it has them, serve its glyph procedures; else those in
    // force where the text is shown (the page's or the form's).
    PoDoFo::PdfObject* resources = font->m_pType3Resources;
    const bool own = resources && resources->IsDictionary();
    if (own)
      m_pInterpreter->m_pResources->PushResources(resources);
    ++m_nGlyphDepth;
    try
    {
      RunPdfContentBytes(*m_pInterpreter, content, PdfOffsetRecord());
    }
    catch (...)
    {
      // A glyph procedure that cannot be read draws what it drew.
    }
    --m_nGlyphDepth;
    if (own)
      m_pInterpreter->m_pResources->PopResources();
    texts.swap(m_pInterpreter->m_vecTextStates);
    for (PdfTextState* inner : texts)
      delete inner;
    if (m_pPath)
      FinishPath();
    PopGraphicsState();
    m_pPath = pending;
  }
  m_pInterpreter->LeaveNested(proc->second);
}

void CDV_VrimObjectImporterPdf::ShowText(PdfTextState* state)
{
  if (!state || !m_pParent)
    return;
  const CDV_PDFParser_Font* pdfFont = state->m_pFont;
  if (ShowTextAsOutlines(state))
    return;

  // 1. The font: the installed font of the name keeps the text as text; a font that is not
  // installed is drawn in its stand-in, as viewers draw it.
  CDV_VrimFontList* fonts = CDV_VrimFont::GetCurrentFontList();
  CDV_VrimFont* chosen = nullptr;
  int style = 0;
  // Vertical writing is laid out as outlines, in the installed stand-in too.
  if (pdfFont && pdfFont->m_nFontKind == 1 && pdfFont->m_bVertical && ShowTextAsOutlines(state, true))
    return;
  if (pdfFont && fonts && !Text(pdfFont->m_strBaseName).empty())
    chosen = fonts->FindFontByPostScriptName(pdfFont->m_strBaseName, &style, 0);
  if (!chosen && ShowTextAsOutlines(state, true))
    return;
  if (!chosen)
  {
    style = 0;
    chosen = GetEmbeddedFont(pdfFont);
  }
  if (!chosen)
    chosen = static_cast<CDV_VrimFont*>(m_pLastFont);
  if (!chosen && fonts)
    chosen = fonts->GetDefaultFont(0);
  if (!chosen)
    return;
  m_pLastFont = chosen;
  CDV_VrimFont font(*chosen);
  font.SetBold(style == 1);
  font.SetItalic(style == 2);
  if (pdfFont && pdfFont->HasCMap())
    for (const auto& [code, value] : pdfFont->m_pCMap->m_mapCodes)
      font.GetGlyphCodeMap()[code] = static_cast<uint16_t>(value & 0xFFFF);

  // 2. The text object.
  auto* text = new CDV_VrimObjectGroupText();
  if (!m_pTextGroup)
  {
    m_pTextGroup = new CDV_VrimObjectGroup();
    m_pParent->AddChild(m_pTextGroup);
  }
  m_pTextGroup->AddChild(text);

  // 3. The glyph parameters.
  CDV_VrimGlyphParams params;
  params.m_pFont = &font;
  params.m_dSize = state->m_dFontSize / g_dUnitsPerInch;
  params.m_dTracking = state->m_dCharSpacing / 72.0 + 1.0;
  std::string lowered = Text(chosen->GetName());
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return std::tolower(c); });
  const double sign = lowered.find("arabic") != std::string::npos ? -1.0 : 1.0;

  // 4. The glyphs.
  for (size_t i = 0; i < state->m_vecPieces.size(); ++i)
  {
    const double adjustment = i < state->m_vecAdjustments.size() ? sign * state->m_vecAdjustments[i] : 0.0;
    const std::vector<uint16_t> units = ToUtf16Units(state->m_vecPieces[i]);
    for (size_t j = 0; j < units.size(); ++j)
    {
      params.m_nCharacter = units[j];
      params.m_dExtraAdvance = j + 1 == units.size() ? adjustment : 0.0;
      auto* glyph = new CDV_VrimObjectGlyph();
      if (glyph->SetGlyph(params) && text->InsertGlyph(glyph))
        continue;
      delete glyph;
    }
  }

  // The glyphs in a line, each after the previous one's advance (ems of one inch).
  double pen = 0.0;
  for (int64_t i = 0; i < text->GetChildCount(); ++i)
    if (auto* glyph = dynamic_cast<CDV_VrimObjectGlyph*>(text->GetChild(i)))
    {
      const double shift[9] = {1, 0, 0, 0, 1, 0, pen, 0, 1};
      BakeImportedMatrix(glyph, shift);
      pen += glyph->m_dAdvanceWidth * g_dUnitsPerInch;
    }

  // 5. Placement: turned over in place, the horizontal scale, the text position, the text
  // matrix and the CTM.
  RefreshImportedBounds(text);
  const CDV_Box2d box = text->GetBounds();
  CDV_ImportMatrix m{1, 0, 0, 0, -1, 0, 0, box.minY + box.maxY, 1};
  // Glyphs are laid out at one inch an em: the font size scales the whole text, and its
  // advance with it.
  const double size = std::isfinite(params.m_dSize) ? params.m_dSize : 0.0;
  m = MultiplyImportMatrices(m, {size, 0, 0, 0, size, 0, 0, 0, 1});
  if (state->m_dHorizontalScale != 1.0)
    m = MultiplyImportMatrices(m, {state->m_dHorizontalScale, 0, 0, 0, 1, 0, 0, 0, 1});
  const double tx = state->m_dAdvance * 96.0 + state->m_dLineX;
  const double ty = state->m_dLineY - static_cast<double>(state->m_nLeading) * static_cast<double>(state->m_nLineCount);
  m = MultiplyImportMatrices(m, {1, 0, 0, 0, 1, 0, tx, ty, 1});
  CDV_ImportMatrix textMatrix, ctm;
  std::copy(state->m_textMatrix, state->m_textMatrix + 9, textMatrix.begin());
  std::copy(GetGraphicsState()->m_CTM, GetGraphicsState()->m_CTM + 9, ctm.begin());
  m = MultiplyImportMatrices(MultiplyImportMatrices(m, textMatrix), ctm);
  if (IsFiniteImportMatrix(m))
    BakeImportedTree(text, m.data());

  // 6. Colours by render mode: 3 and 7 neither fill nor stroke.
  const int64_t mode = state->m_nRenderMode;
  const bool fill = mode == 0 || mode == 2 || mode == 4 || mode == 6;
  const bool stroke = mode == 1 || mode == 2 || mode == 5 || mode == 6;
  const PdfGraphicsState* s = GetGraphicsState();
  const CDV_Color fillColor = ColourFor(state->m_colorState.m_pFillSpace, s->m_nFillColor);
  const CDV_Color strokeColor = ColourFor(state->m_colorState.m_pStrokeSpace, s->m_nStrokeColor);
  auto paint = [&](CDV_VrimObject* o) {
    o->SetFillType(fill ? 1 : 0);
    if (fill)
      o->SetFillColor(fillColor);
    o->SetStrokeType(stroke ? 1 : 0);
    if (stroke)
      o->SetStrokeColor(strokeColor);
  };
  paint(text);
  for (int64_t i = 0; i < text->GetChildCount(); ++i)
    paint(text->GetChild(i));

  // 7. The advance, the clip group and the count.
  state->m_dAdvance += text->GetTotalAdvance() * size;
  PlaceInClipGroup(text);
  ++m_nTextCount;
}
