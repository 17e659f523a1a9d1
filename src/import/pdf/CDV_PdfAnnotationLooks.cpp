#include "import/pdf/internal/CDV_PdfAnnotationLooks.h"

#include <podofo/podofo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_NumberText.h"
#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/CDV_PDFParser_Font.h"
#include "import/pdf/CDV_PDFParser_Text.h"
#include "import/pdf/internal/CDV_PDFParser_Resources.h"
#include "import/pdf/internal/CDV_PdfFontOutlines.h"
#include "import/pdf/internal/CDV_PdfFontSubstitute.h"
#include "import/pdf/internal/CDV_PdfStreams.h"

using namespace PoDoFo;

namespace {

// Field flags.
constexpr int64_t kMultiline = 1 << 12;
constexpr int64_t kPassword = 1 << 13;
constexpr int64_t kFileSelect = 1 << 20;
constexpr int64_t kComb = 1 << 24;
// The index of the Multiply blend mode.
constexpr int64_t kMultiplyBlend = 1;
// The size of a FreeText's text when its DA gives none.
constexpr double kFreeTextSize = 10.0;

// A field attribute of a widget, from the widget or the nearest field above it that has it.
PdfObject* InheritedFieldKey(PdfObject* widget, const char* key, PdfVecObjects* objects)
{
  PdfObject* node = widget;
  for (int depth = 0; node && node->IsDictionary() && depth < 32; ++depth)
  {
    if (PdfObject* value = ResolvePdfObject(PdfDictKey(node, key), objects))
      return value;
    node = ResolvePdfObject(PdfDictKey(node, "Parent"), objects);
  }
  return nullptr;
}

// A PDF literal string of the bytes, its delimiters and backslashes escaped.
std::string PdfLiteral(const std::string& bytes)
{
  std::string out = "(";
  for (const char c : bytes)
  {
    if (c == '(' || c == ')' || c == '\\')
      out += '\\';
    out += c;
  }
  return out + ")";
}

// Whether the object is a string, literal or hex.
bool IsTextString(const PdfObject* value)
{
  return value->IsString() || value->IsHexString();
}

// The characters of a text string: UTF-16 after its byte order mark (a hex string's bytes too,
// which the library reads as PDFDocEncoding), else as the library decodes it.
std::vector<uint32_t> TextStringCharacters(const PdfString& value)
{
  std::vector<uint32_t> characters;
  const char* raw = value.GetString();
  const size_t length = raw ? static_cast<size_t>(value.GetLength()) : 0;
  if (!value.IsUnicode() && length >= 2 && static_cast<unsigned char>(raw[0]) == 0xFE &&
      static_cast<unsigned char>(raw[1]) == 0xFF)
  {
    for (size_t i = 2; i + 1 < length; i += 2)
      characters.push_back(static_cast<uint32_t>(static_cast<unsigned char>(raw[i]) << 8) |
                           static_cast<unsigned char>(raw[i + 1]));
    return characters;
  }
  const std::string utf8 = value.GetStringUtf8();
  for (size_t i = 0; i < utf8.size();)
  {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const size_t bytes = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
    uint32_t unicode = bytes == 1 ? lead : bytes == 2 ? lead & 0x1Fu : bytes == 3 ? lead & 0x0Fu : lead & 0x07u;
    for (size_t k = 1; k < bytes && i + k < utf8.size(); ++k)
      unicode = (unicode << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    i += bytes;
    characters.push_back(unicode);
  }
  return characters;
}

// A text string in the one-byte codes of simple fonts: each character's WinAnsi code. A
// character that has none (Arabic, say, in the Latin font of a DA) is left out, as viewers leave
// it out.
std::string SimpleFontBytes(const PdfString& value)
{
  std::string text;
  for (const uint32_t unicode : TextStringCharacters(value))
  {
    if (unicode < 0x80)
    {
      text += static_cast<char>(unicode);
      continue;
    }
    for (uint32_t code = 0x80; code < 0x100; ++code)
      if (PdfWinAnsiUnicode(code) == unicode)
      {
        text += static_cast<char>(code);
        break;
      }
  }
  return text;
}

double Number(PdfObject* value, double fallback)
{
  return value && IsPdfNumber(*value) ? PdfReal(*value) : fallback;
}

// A colour array of 1, 3 or 4 components as the operator that sets it ("rg" fill, "RG" stroke);
// empty for no colour (an empty array, none, another size).
std::string ColourOperator(PdfObject* colour, bool stroke, PdfVecObjects* objects)
{
  colour = ResolvePdfObject(colour, objects);
  if (!colour || !colour->IsArray())
    return {};
  const PdfArray& c = colour->GetArray();
  std::vector<double> v;
  for (const PdfObject& item : c)
    v.push_back(IsPdfNumber(item) ? PdfReal(item) : 0.0);
  if (v.size() == 1)
    return FormatCLocale("%.4f %s ", v[0], stroke ? "G" : "g");
  if (v.size() == 3)
    return FormatCLocale("%.4f %.4f %.4f %s ", v[0], v[1], v[2], stroke ? "RG" : "rg");
  if (v.size() == 4)
    return FormatCLocale("%.4f %.4f %.4f %.4f %s ", v[0], v[1], v[2], v[3], stroke ? "K" : "k");
  return {};
}

// The default appearance string: its font, size and colour operators as written.
struct SDV_DefaultAppearance
{
  std::string font;
  double size = 0.0;
  std::string colour;  // "r g b rg", "g g" or "c m y k k" (a fill colour)
};

SDV_DefaultAppearance ReadDefaultAppearance(const std::string& da)
{
  SDV_DefaultAppearance out;
  std::vector<std::string> tokens;
  for (size_t at = 0; at < da.size();)
  {
    while (at < da.size() && std::isspace(static_cast<unsigned char>(da[at])))
      ++at;
    size_t end = at + 1;
    while (end < da.size() && !std::isspace(static_cast<unsigned char>(da[end])) && da[end] != '/')
      ++end;
    if (at < da.size())
      tokens.push_back(da.substr(at, end - at));
    at = end;
  }
  for (size_t i = 0; i < tokens.size(); ++i)
  {
    const std::string& t = tokens[i];
    if (t == "Tf" && i >= 2 && tokens[i - 2].size() > 1 && tokens[i - 2][0] == '/')
    {
      out.font = tokens[i - 2].substr(1);
      out.size = CStringToDouble(tokens[i - 1].c_str());
    }
    const size_t operands = t == "g" ? 1 : t == "rg" ? 3 : t == "k" ? 4 : 0;
    if (operands > 0 && i >= operands)
    {
      out.colour.clear();
      for (size_t k = i - operands; k <= i; ++k)
        out.colour += tokens[k] + " ";
    }
  }
  return out;
}

// The width of the shown bytes in ems, by the font's widths or, where it gives none, by its
// program or the installed font that stands in for it.
double ShownWidth(PdfPageInterpreter& in, const std::string& fontName, const std::string& bytes)
{
  PdfObject* dictionary = ResolvePdfObject(in.m_pResources->FindFont(fontName, in.GetObjects()), in.GetObjects());
  std::unique_ptr<CDV_PDFParser_Font> font(dictionary && dictionary->IsDictionary() ? LoadPdfFontRecord(in, dictionary)
                                                                                    : nullptr);
  std::unique_ptr<CDV_PdfFontProgram> program;
  double width = 0.0;
  for (const unsigned char code : bytes)
  {
    const double given = font ? font->CodeWidth(code) : -1.0;
    if (given >= 0)
    {
      width += given / 1000.0;
      continue;
    }
    if (!program && font)
    {
      program = std::make_unique<CDV_PdfFontProgram>();
      const CDV_PDFParser_FontDescriptor* descriptor = font->m_pDescriptor;
      std::string file;
      int index = 0;
      const bool open = descriptor && descriptor->m_pFontData && descriptor->m_nFontDataLength > 0
                            ? program->Open(descriptor->m_pFontData, static_cast<size_t>(descriptor->m_nFontDataLength))
                            : FindPdfSubstituteFont(*font, file, index) && program->OpenSubstitute(file, index);
      if (!open)
        font.reset();
    }
    std::vector<SDV_PdfGlyphSegment> outline;
    double advance = 0.0;
    if (font && program->Outline(program->GlyphOfCode(*font, code), outline, advance))
      width += advance;
    else
      width += 0.5;
  }
  return width;
}

// Runs a look's content with the resources (none: those in force), moved to (dx, dy), in the
// blend mode given (0 Normal). What it drew stays when it fails half way.
void RunLook(PdfPageInterpreter& in, const std::string& content, PdfObject* resources, double dx, double dy,
             int64_t blend = 0)
{
  const PdfInterpreterSink& k = in.m_sink;
  const size_t held = in.m_pResources->m_vecResources.size();
  in.m_pResources->PushResources(resources && resources->IsDictionary() ? resources : nullptr);
  const bool pushed = in.m_pResources->m_vecResources.size() > held;
  if (k.OnSaveState)
    k.OnSaveState(k.m_pUser);
  if (k.OnConcatMatrix && (dx != 0 || dy != 0))
    k.OnConcatMatrix(k.m_pUser, 1, 0, 0, 1, dx, dy);
  if (blend != 0 && k.OnBlendMode)
    k.OnBlendMode(k.m_pUser, blend);
  try
  {
    RunPdfContentBytes(in, content, PdfOffsetRecord());
  }
  catch (const PdfError&)
  {
    // What the look drew stays.
  }
  if (k.OnRestoreState)
    k.OnRestoreState(k.m_pUser);
  if (pushed)
    in.m_pResources->PopResources();
}

// The form's default resources and appearance.
PdfObject* AcroForm(PdfPageInterpreter& in)
{
  return in.m_pDocument ? ResolvePdfObject(PdfDictKey(in.m_pDocument->GetCatalog(), "AcroForm"), in.GetObjects())
                        : nullptr;
}

// The border width of an annotation: its BS's W, else its Border array's third number, else
// `fallback`.
double BorderWidth(PdfObject* annotation, PdfVecObjects* objects, double fallback)
{
  if (PdfObject* bs = ResolvePdfObject(PdfDictKey(annotation, "BS"), objects); bs && bs->IsDictionary())
    return Number(ResolvePdfObject(PdfDictKey(bs, "W"), objects), 1.0);
  PdfObject* border = ResolvePdfObject(PdfDictKey(annotation, "Border"), objects);
  if (border && border->IsArray() && border->GetArray().size() >= 3 && IsPdfNumber(border->GetArray()[2]))
    return PdfReal(border->GetArray()[2]);
  return fallback;
}

// A text field with a value: the value on one line in the font, size and colour of its DA (the
// form's when the field has none; a size of 0 takes the field's height inside its border),
// left-aligned 2 points in from the border, centred, or right-aligned 2 points in (its Q, the
// form's when it has none), or one character in the middle of each cell of a comb field; its
// baseline 0.4 of the size below the middle; over the MK background, clipped to the inside of
// the border, with the form's default resources. Multiline, password and file fields are not
// drawn so.
bool RunTextFieldLook(PdfPageInterpreter& in, PdfObject* widget, const double rect[4])
{
  PdfVecObjects* objects = in.GetObjects();
  PdfObject* type = InheritedFieldKey(widget, "FT", objects);
  PdfObject* value = InheritedFieldKey(widget, "V", objects);
  if (!type || !type->IsName() || type->GetName().GetName() != "Tx" || !value || !IsTextString(value))
    return false;
  const int64_t ff = PdfWhole(InheritedFieldKey(widget, "Ff", objects) ? *InheritedFieldKey(widget, "Ff", objects)
                                                                       : PdfObject(static_cast<pdf_int64>(0)));
  if (ff & (kMultiline | kPassword | kFileSelect))
    return false;
  PdfObject* form = AcroForm(in);
  PdfObject* quadding = InheritedFieldKey(widget, "Q", objects);
  if (!quadding)
    quadding = ResolvePdfObject(PdfDictKey(form, "Q"), objects);
  const int64_t q = quadding && IsPdfNumber(*quadding) ? PdfWhole(*quadding) : 0;
  PdfObject* da = InheritedFieldKey(widget, "DA", objects);
  if (!da || !IsTextString(da))
    da = ResolvePdfObject(PdfDictKey(form, "DA"), objects);
  if (!da || !IsTextString(da))
    return false;
  const std::string text = SimpleFontBytes(value->GetString());
  if (text.empty() || text.find_first_of("\r\n") != std::string::npos)
    return false;
  const SDV_DefaultAppearance look = ReadDefaultAppearance(da->GetString().GetStringUtf8());
  if (look.font.empty())
    return false;
  const double width = rect[2] - rect[0], height = rect[3] - rect[1];
  double border = 0.0;
  if (PdfObject* bs = ResolvePdfObject(PdfDictKey(widget, "BS"), objects); bs && bs->IsDictionary())
    border = Number(ResolvePdfObject(PdfDictKey(bs, "W"), objects), 1.0);
  const double size = look.size > 0 ? look.size : std::max(1.0, height - 2 * border);
  PdfObject* mk = ResolvePdfObject(PdfDictKey(widget, "MK"), objects);
  std::string content;
  if (const std::string background = ColourOperator(PdfDictKey(mk, "BG"), false, objects); !background.empty())
    content += "q " + background + FormatCLocale("0 0 %.4f %.4f re f Q ", width, height);
  if (const std::string frame = ColourOperator(PdfDictKey(mk, "BC"), true, objects); !frame.empty() && border > 0)
    content += "q " + frame +
               FormatCLocale("%.4f w %.4f %.4f %.4f %.4f re S Q ", border, border / 2, border / 2, width - border,
                             height - border);
  content +=
      FormatCLocale("q %.4f %.4f %.4f %.4f re W n BT ", border, border, width - 2 * border, height - 2 * border) +
      FormatCLocale("/%s %.4f Tf ", look.font.c_str(), size) + look.colour;
  const double baseline = 0.5 * height - 0.4 * size;
  const int64_t cells =
      PdfWhole(InheritedFieldKey(widget, "MaxLen", objects) ? *InheritedFieldKey(widget, "MaxLen", objects)
                                                            : PdfObject(static_cast<pdf_int64>(0)));
  // The resources of the look, for the widths of its font.
  PdfObject* resources = ResolvePdfObject(PdfDictKey(form, "DR"), objects);
  const size_t held = in.m_pResources->m_vecResources.size();
  in.m_pResources->PushResources(resources && resources->IsDictionary() ? resources : nullptr);
  const bool pushed = in.m_pResources->m_vecResources.size() > held;
  if ((ff & kComb) && cells > 0)
  {
    const double cell = (width - 2 * border) / static_cast<double>(cells);
    double pen = 0.0;
    for (size_t i = 0; i < text.size() && i < static_cast<size_t>(cells); ++i)
    {
      const double glyph = ShownWidth(in, look.font, text.substr(i, 1)) * size;
      const double x = border + (static_cast<double>(i) + 0.5) * cell - glyph / 2;
      content +=
          FormatCLocale("%.4f %.4f Td ", x - pen, i == 0 ? baseline : 0.0) + PdfLiteral(text.substr(i, 1)) + " Tj ";
      pen = x;
    }
  }
  else
  {
    const double shown = q == 1 || q == 2 ? ShownWidth(in, look.font, text) * size : 0.0;
    const double x = q == 1   ? border + (width - 2 * border - shown) / 2
                     : q == 2 ? width - border - 2 - shown
                              : border + 2;
    content += FormatCLocale("%.4f %.4f Td ", x, baseline) + PdfLiteral(text) + " Tj ";
  }
  content += "ET Q";
  if (pushed)
    in.m_pResources->PopResources();
  RunLook(in, content, resources, rect[0], rect[1]);
  return true;
}

// The lines of a FreeText's contents that its width holds: its own lines, each broken at the
// last space before it runs past `room` ems (a word longer than that on a line of its own).
std::vector<std::string> WrappedLines(PdfPageInterpreter& in, const std::string& font, const std::string& text,
                                      double room)
{
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size())
  {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos)
      end = text.size();
    std::string line = text.substr(start, end - start);
    while (!line.empty() && ShownWidth(in, font, line) > room)
    {
      size_t cut = line.size();
      while (cut > 0 && (line[cut - 1] != ' ' || ShownWidth(in, font, line.substr(0, cut - 1)) > room))
        --cut;
      if (cut == 0)
        break;
      lines.push_back(line.substr(0, cut - 1));
      line.erase(0, cut);
    }
    lines.push_back(line);
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
      ++end;
    start = end + 1;
  }
  return lines;
}

// A FreeText: its box filled in its colour (C) and framed in the text's colour at its border width
// (1 without one), its contents in the DA's font (Helvetica when the form's resources lack it),
// size (10 without one) and colour, line by line from its top left, 2 border widths in, clipped
// to the inside.
bool RunFreeTextLook(PdfPageInterpreter& in, PdfObject* annotation, const double rect[4])
{
  PdfVecObjects* objects = in.GetObjects();
  const double width = rect[2] - rect[0], height = rect[3] - rect[1];
  const double border = std::max(0.0, BorderWidth(annotation, objects, 1.0));
  PdfObject* daObject = ResolvePdfObject(PdfDictKey(annotation, "DA"), objects);
  SDV_DefaultAppearance look =
      ReadDefaultAppearance(daObject && IsTextString(daObject) ? daObject->GetString().GetStringUtf8() : "");
  if (look.size <= 0)
    look.size = kFreeTextSize;
  if (look.colour.empty())
    look.colour = "0 g ";
  PdfObject* form = AcroForm(in);
  PdfObject* resources = ResolvePdfObject(PdfDictKey(form, "DR"), objects);
  PdfObject* fonts = ResolvePdfObject(PdfDictKey(resources, "Font"), objects);
  // A font the form's resources lack is drawn in Helvetica (a font dictionary of our own).
  PdfDictionary own;
  PdfDictionary ownFonts;
  if (look.font.empty() || !PdfDictKey(fonts, look.font.c_str()))
  {
    look.font = "AnnotDrawFont";
    PdfDictionary helvetica;
    helvetica.AddKey(PdfName("Type"), PdfName("Font"));
    helvetica.AddKey(PdfName("Subtype"), PdfName("Type1"));
    helvetica.AddKey(PdfName("BaseFont"), PdfName("Helvetica"));
    helvetica.AddKey(PdfName("Encoding"), PdfName("WinAnsiEncoding"));
    ownFonts.AddKey(PdfName(look.font), helvetica);
    own.AddKey(PdfName("Font"), ownFonts);
  }
  PdfObject ownResources(own);
  PdfObject* lookResources = own.GetKeys().empty() ? resources : &ownResources;
  std::string content = "q ";
  const std::string fill = ColourOperator(PdfDictKey(annotation, "C"), false, objects);
  if (!fill.empty() || border > 0)
  {
    // The frame in the text's colour: its fill operator turned into a stroking one.
    std::string stroke = look.colour;
    for (const char* op : {" rg ", " g ", " k "})
      if (const size_t at = stroke.rfind(op); at != std::string::npos)
        stroke.replace(at, std::string(op).size(),
                       std::string(" ") + static_cast<char>(std::toupper(static_cast<unsigned char>(op[1]))) +
                           (op[2] == ' ' ? " " : std::string(1, static_cast<char>(std::toupper(op[2]))) + " "));
    content += (border > 0 ? stroke + FormatCLocale("%.4f w ", border) : std::string()) + fill +
               FormatCLocale("%.4f %.4f %.4f %.4f re ", border / 2, border / 2, width - border, height - border) +
               (fill.empty() ? "S "
                : border > 0 ? "B "
                             : "f ");
  }
  const double margin = border * 2;
  content += FormatCLocale("%.4f %.4f %.4f %.4f re W n ", margin, margin, width - 2 * margin, height - 2 * margin);
  PdfObject* contents = ResolvePdfObject(PdfDictKey(annotation, "Contents"), objects);
  const std::string text = contents && IsTextString(contents) ? SimpleFontBytes(contents->GetString()) : std::string();
  const size_t held = in.m_pResources->m_vecResources.size();
  in.m_pResources->PushResources(lookResources);
  const bool pushed = in.m_pResources->m_vecResources.size() > held;
  const std::vector<std::string> lines =
      text.empty() ? std::vector<std::string>() : WrappedLines(in, look.font, text, (width - 2 * margin) / look.size);
  if (pushed)
    in.m_pResources->PopResources();
  if (!lines.empty())
  {
    content +=
        "BT " + look.colour +
        FormatCLocale("/%s %.4f Tf %.4f %.4f Td ", look.font.c_str(), look.size, margin, height - margin - look.size);
    for (size_t i = 0; i < lines.size(); ++i)
      content += (i ? FormatCLocale("0 %.4f Td ", -look.size) : std::string()) + PdfLiteral(lines[i]) + " Tj ";
    content += "ET ";
  }
  content += "Q";
  RunLook(in, content, lookResources, rect[0], rect[1]);
  // The font record read from our own dictionary goes with it (its address may serve another).
  if (lookResources == &ownResources)
    in.m_mapLoadedFonts.erase(
        ownResources.GetDictionary().GetKey(PdfName("Font"))->GetDictionary().GetKey(PdfName(look.font)));
  return true;
}

// The QuadPoints of a text markup, each quadrilateral's eight numbers (top left, top right,
// bottom left, bottom right) within the annotation's Rect.
std::vector<std::array<double, 8>> Quadrilaterals(PdfObject* annotation, PdfVecObjects* objects, const double rect[4])
{
  std::vector<std::array<double, 8>> quads;
  PdfObject* points = ResolvePdfObject(PdfDictKey(annotation, "QuadPoints"), objects);
  if (!points || !points->IsArray() || points->GetArray().size() % 8 != 0)
    return quads;
  const PdfArray& v = points->GetArray();
  for (size_t i = 0; i + 8 <= v.size(); i += 8)
  {
    std::array<double, 8> quad;
    for (size_t k = 0; k < 8; ++k)
    {
      if (!IsPdfNumber(v[i + k]))
        return {};
      quad[k] = std::clamp(PdfReal(v[i + k]), rect[k % 2], rect[k % 2 + 2]);
    }
    quads.push_back(quad);
  }
  return quads;
}

// Highlight: each quadrilateral filled in the colour (C), its ends bowed out by a quarter of its
// height, multiplied onto the page; Underline: a line of width 1 along its bottom, multiplied;
// StrikeOut: a line through its middle; Squiggly: a zigzag of width 1 along its bottom, a sixth
// of its height high and 2 points a step, multiplied. Nothing without a colour.
bool RunTextMarkupLook(PdfPageInterpreter& in, PdfObject* annotation, const std::string& kind, const double rect[4])
{
  PdfVecObjects* objects = in.GetObjects();
  const bool highlight = kind == "Highlight";
  const std::string colour = ColourOperator(PdfDictKey(annotation, "C"), !highlight, objects);
  const std::vector<std::array<double, 8>> quads = Quadrilaterals(annotation, objects, rect);
  if (colour.empty() || quads.empty())
    return false;
  std::string content = colour + (highlight ? "" : "[] 0 d 1 w ");
  for (const std::array<double, 8>& q : quads)
  {
    const double x1 = q[0], y1 = q[1], x2 = q[2], y2 = q[3], x3 = q[4], y3 = q[5], x4 = q[6], y4 = q[7];
    if (highlight)
    {
      const double h4 = std::fabs(y1 - y3) / 4;
      content += FormatCLocale("%.4f %.4f m %.4f %.4f %.4f %.4f %.4f %.4f c %.4f %.4f l ", x3, y3, x3 - h4, y3 + h4,
                               x1 - h4, y1 - h4, x1, y1, x2, y2) +
                 FormatCLocale("%.4f %.4f %.4f %.4f %.4f %.4f c f ", x2 + h4, y2 - h4, x4 + h4, y4 + h4, x4, y4);
    }
    else if (kind == "Underline")
      content += FormatCLocale("%.4f %.4f m %.4f %.4f l S ", x3, y3, x4, y4);
    else if (kind == "StrikeOut")
      content +=
          FormatCLocale("%.4f %.4f m %.4f %.4f l S ", (x1 + x3) / 2, (y1 + y3) / 2, (x2 + x4) / 2, (y2 + y4) / 2);
    else
    {
      const double h6 = (y1 - y3) / 6;
      double x = x1;
      content += FormatCLocale("%.4f %.4f m ", x, y3 + h6);
      for (bool down = true; x < x2 && in.MayGoOn(); down = !down)
      {
        x += 2;
        content += FormatCLocale("%.4f %.4f l ", x, y3 + (down ? 0 : h6));
      }
      content += "S ";
    }
  }
  RunLook(in, content, nullptr, 0, 0, kind == "StrikeOut" ? 0 : kMultiplyBlend);
  return true;
}

// A Polygon: its Vertices joined and closed, filled in its interior colour (IC) and stroked in
// its colour (C) at its border width (1 without one).
bool RunPolygonLook(PdfPageInterpreter& in, PdfObject* annotation)
{
  PdfVecObjects* objects = in.GetObjects();
  PdfObject* vertices = ResolvePdfObject(PdfDictKey(annotation, "Vertices"), objects);
  if (!vertices || !vertices->IsArray() || vertices->GetArray().size() < 4 || vertices->GetArray().size() % 2 != 0)
    return false;
  std::string path;
  const PdfArray& v = vertices->GetArray();
  for (size_t i = 0; i + 1 < v.size(); i += 2)
  {
    if (!IsPdfNumber(v[i]) || !IsPdfNumber(v[i + 1]))
      return false;
    path += FormatCLocale("%.4f %.4f %s ", PdfReal(v[i]), PdfReal(v[i + 1]), i ? "l" : "m");
  }
  const double border = std::max(0.0, BorderWidth(annotation, objects, 1.0));
  const std::string stroke = ColourOperator(PdfDictKey(annotation, "C"), true, objects);
  const std::string fill = ColourOperator(PdfDictKey(annotation, "IC"), false, objects);
  const bool stroked = !stroke.empty() && border > 0;
  if (!stroked && fill.empty())
    return false;
  const std::string paint = stroked && !fill.empty() ? "b" : stroked ? "s" : "h f";
  RunLook(in, stroke + fill + FormatCLocale("%.4f w ", border) + path + paint, nullptr, 0, 0);
  return true;
}

// A Square or a Circle: the rectangle or the ellipse within its Rect, half its border width in,
// filled in its interior colour (IC) and stroked in its colour (C) at its border width (1
// without one); nothing without either colour.
bool RunSquareOrCircleLook(PdfPageInterpreter& in, PdfObject* annotation, bool circle, const double rect[4])
{
  PdfVecObjects* objects = in.GetObjects();
  const double border = std::max(0.0, BorderWidth(annotation, objects, 1.0));
  const std::string stroke = ColourOperator(PdfDictKey(annotation, "C"), true, objects);
  const std::string fill = ColourOperator(PdfDictKey(annotation, "IC"), false, objects);
  const bool stroked = !stroke.empty() && border > 0;
  const double x0 = rect[0] + border / 2, y0 = rect[1] + border / 2, x1 = rect[2] - border / 2,
               y1 = rect[3] - border / 2;
  if ((!stroked && fill.empty()) || !(x1 > x0) || !(y1 > y0))
    return false;
  std::string path;
  if (circle)
  {
    // Four curves, each a quarter of the ellipse.
    constexpr double kQuarter = 0.55228475;
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, rx = (x1 - x0) / 2, ry = (y1 - y0) / 2;
    const double kx = rx * kQuarter, ky = ry * kQuarter;
    path = FormatCLocale("%.4f %.4f m %.4f %.4f %.4f %.4f %.4f %.4f c ", x1, cy, x1, cy + ky, cx + kx, y1, cx, y1) +
           FormatCLocale("%.4f %.4f %.4f %.4f %.4f %.4f c ", cx - kx, y1, x0, cy + ky, x0, cy) +
           FormatCLocale("%.4f %.4f %.4f %.4f %.4f %.4f c ", x0, cy - ky, cx - kx, y0, cx, y0) +
           FormatCLocale("%.4f %.4f %.4f %.4f %.4f %.4f c ", cx + kx, y0, x1, cy - ky, x1, cy);
  }
  else
    path = FormatCLocale("%.4f %.4f %.4f %.4f re ", x0, y0, x1 - x0, y1 - y0);
  const std::string paint = stroked && !fill.empty() ? "b" : stroked ? "s" : "h f";
  RunLook(in, stroke + fill + FormatCLocale("%.4f w ", border) + path + paint, nullptr, 0, 0);
  return true;
}

// A Text note: the note icon 24 points square at the top left of its Rect, a rounded square in
// its colour (white without one) with the lines of a sheet drawn twice in two greys.
bool RunTextNoteLook(PdfPageInterpreter& in, PdfObject* annotation, const double rect[4])
{
  std::string fill = ColourOperator(PdfDictKey(annotation, "C"), false, in.GetObjects());
  if (fill.empty())
    fill = "1 g ";
  std::string content = fill +
                        "3.6 0 m 20.4 0 l 22.3882 0 24 1.6118 24 3.6 c 24 20.4 l 24 22.3882 22.3882 24 20.4 24 c "
                        "3.6 24 l 1.6118 24 0 22.3882 0 20.4 c 0 3.6 l 0 1.6118 1.6118 0 3.6 0 c h f ";
  // The sheet's lines, first in the darker grey, then in the lighter a point higher.
  const char* const greys[] = {"0.5333 0.5412 0.5216 RG ", "0.7294 0.7412 0.7137 RG "};
  for (int pass = 0; pass < 2; ++pass)
  {
    const double u = pass;
    content += greys[pass] +
               FormatCLocale("1 J 1 j 2 w 9 %g m 4 %g l 4 %g 4 %g 6 %g c 20 %g l 18 %g 18 %g 18 %g c 17 %g l S ",
                             18 + u, 18 + u, 7 + u, 4 + u, 3 + u, 3 + u, 4 + u, 7 + u, 18 + u, 18 + u) +
               FormatCLocale("0 j 1.5 w 10 %g m 14 %g l S ", 16 + u, 21 + u) +
               FormatCLocale(
                   "1 j 1.85625 w 15.0703 %.4f m 15.0703 %.4f 14.3789 %.4f 13.5234 %.4f c 12.6719 %.4f "
                   "11.9766 %.4f 11.9766 %.4f c 11.9766 %.4f 12.6719 %.4f 13.5234 %.4f c 14.3789 %.4f "
                   "15.0703 %.4f 15.0703 %.4f c h S ",
                   20.5234 + u, 19.6719 + u, 18.9766 + u, 18.9766 + u, 18.9766 + u, 19.6719 + u, 20.5234 + u,
                   21.3789 + u, 22.0703 + u, 22.0703 + u, 22.0703 + u, 21.3789 + u, 20.5234 + u) +
               FormatCLocale("0 j 1 w 6.5 %g m 15.5 %g l S 6.5 %g m 13.5 %g l S 6.8008 %g m 15.5 %g l S ", 13.5 + u,
                             13.5 + u, 10.5 + u, 10.5 + u, 7.5 + u, 7.5 + u);
  }
  RunLook(in, content, nullptr, rect[0], rect[3] - 24);
  return true;
}

}  // namespace

bool RunPdfAnnotationLook(PdfPageInterpreter& in, PdfObject* annotation, const double rect[4])
{
  PdfObject* subtype = ResolvePdfObject(PdfDictKey(annotation, "Subtype"), in.GetObjects());
  if (!subtype || !subtype->IsName())
    return false;
  const std::string kind = subtype->GetName().GetName();
  if (kind == "Widget")
    return RunTextFieldLook(in, annotation, rect);
  if (kind == "FreeText")
    return RunFreeTextLook(in, annotation, rect);
  if (kind == "Highlight" || kind == "Underline" || kind == "StrikeOut" || kind == "Squiggly")
    return RunTextMarkupLook(in, annotation, kind, rect);
  if (kind == "Polygon")
    return RunPolygonLook(in, annotation);
  if (kind == "Square" || kind == "Circle")
    return RunSquareOrCircleLook(in, annotation, kind == "Circle", rect);
  if (kind == "Text")
    return RunTextNoteLook(in, annotation, rect);
  return false;
}
