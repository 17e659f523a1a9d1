// Font and text operators. Fonts are dictionaries: those the program defines (definefont; a
// Type 3 font draws each glyph with its BuildGlyph or BuildChar procedure, a Type 42 font's
// glyphs are the outlines of the TrueType program in its sfnts strings, which the font provider
// reads) and those of the host, which findfont makes for the names the font provider knows
// (their glyphs are outlines the provider gives). Text shown in a font paints its glyphs with the
// fill colour, as one fill for each string; without a font the text operators take their
// operands and paint nothing, and findfont of a name nobody knows answers null. Text shown in a
// font whose glyphs cannot be drawn (a program the provider cannot read, charstrings of a kind
// not drawn) is counted in the record's m_nTextsLeftOut.
#include "import/postscript/internal/CDV_PostscriptVM_FontOperators.h"

#include "geometry/CDV_Matrix3x3.h"
#include "import/postscript/CDV_PostscriptFontProvider.h"
#include "import/postscript/CDV_PostscriptVM_Array.h"
#include "import/postscript/internal/CDV_PostscriptVM_Encodings.h"
#include "import/postscript/internal/CDV_PostscriptVM_TrueTypeProgram.h"
#include "import/postscript/CDV_PostscriptVM_OperatorRegistry.h"
#include "import/postscript/CDV_PostscriptVM_PaintingOperators.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace {

// The internal key under which a host font keeps its provider handle.
const char* const kHostFontKey = "VrimHostFont";
// The internal key under which a Type 42 font keeps the provider handle of its TrueType program.
const char* const kProgramFontKey = "VrimProgramFont";
// The internal key under which it keeps the number of GlyphDirectory descriptions its program
// was made of.
const char* const kProgramGlyphsKey = "VrimProgramGlyphs";
// Nesting of text shown from inside a Type 3 glyph procedure.
constexpr int kMaxShowDepth = 8;

CDV_PostscriptVM_Object_Dict* AsFont(CDV_PostscriptVM_Object* object)
{
  if (!object || object->m_nKind != kPostscriptKindDict)
    return nullptr;
  auto* dict = static_cast<CDV_PostscriptVM_Object_Dict*>(object);
  CDV_PostscriptVM_Object* matrix = dict->Get("FontMatrix");
  return matrix && matrix->m_nKind == kPostscriptKindArray && matrix->GetLength() == 6 ? dict : nullptr;
}

CDV_PostscriptVM_Object_Array* NewMatrixArray(const double m[9])
{
  auto* array = new CDV_PostscriptVM_Object_Array();
  for (double v : {m[0], m[1], m[3], m[4], m[6], m[7]})
    array->AppendElement(new CDV_PostscriptVM_Object_Real(v));
  return array;
}

void FontMatrixOf(CDV_PostscriptVM_Object_Dict* font, double m[9])
{
  ArrayToMatrix(static_cast<CDV_PostscriptVM_Object_Array*>(font->Get("FontMatrix")), m);
}

// An encoding array of 256 glyph names.
CDV_PostscriptVM_Object_Array* NewEncodingArray(const char* (*nameOf)(int))
{
  auto* encoding = new CDV_PostscriptVM_Object_Array();
  for (int code = 0; code < 256; ++code)
    encoding->AppendElement(new CDV_PostscriptVM_Object_Name(nameOf(code), false));
  return encoding;
}

// A host font for the name: a dictionary in 1000 units an em, in the standard encoding, with the
// design's bounding box (in those units) where the host gives it.
CDV_PostscriptVM_Object_Dict* MakeHostFont(const std::string& name, int64_t handle,
                                           CDV_PostscriptFontProvider* provider)
{
  auto* font = new CDV_PostscriptVM_Object_Dict(name);
  font->Put("FontName", new CDV_PostscriptVM_Object_Name(name, false));
  font->Put("FontType", new CDV_PostscriptVM_Object_Int(1));
  double m[9];
  SetAffine(m, 0.001, 0, 0, 0.001, 0, 0);
  font->Put("FontMatrix", NewMatrixArray(m));
  font->Put("Encoding", NewEncodingArray(PostscriptStandardEncodingName));
  font->Put(kHostFontKey, new CDV_PostscriptVM_Object_Int(handle));
  double box[4] = {-0.1, -0.25, 1.0, 0.9};
  if (provider)
    provider->GetFontBox(handle, box);
  auto* bbox = new CDV_PostscriptVM_Object_Array();
  for (double v : box)
    bbox->AppendElement(new CDV_PostscriptVM_Object_Int(static_cast<int64_t>(std::lround(v * 1000.0))));
  font->Put("FontBBox", bbox);
  font->Put("PaintType", new CDV_PostscriptVM_Object_Int(0));
  return font;
}

// The font under the name: one the program defined, else one of the host (made once); null
// when there is none. No reference is taken.
CDV_PostscriptVM_Object_Dict* FindFontByName(CDV_PostscriptVM* vm, const std::string& name)
{
  auto it = vm->m_Fonts.find(name);
  if (it != vm->m_Fonts.end())
    return static_cast<CDV_PostscriptVM_Object_Dict*>(it->second);
  if (!vm->m_pFontProvider)
    return nullptr;
  const int64_t handle = vm->m_pFontProvider->FindFont(name);
  if (handle <= 0)
    return nullptr;
  CDV_PostscriptVM_Object_Dict* font = MakeHostFont(name, handle, vm->m_pFontProvider);
  vm->m_Fonts[name] = font;
  return font;
}

// A copy of the font whose matrix is the font's followed by `m`.
CDV_PostscriptVM_Object_Dict* TransformedFont(CDV_PostscriptVM_Object_Dict* font, const double m[9])
{
  auto* copy = new CDV_PostscriptVM_Object_Dict(font->GetText());
  font->CopyInto(copy);
  double fm[9], product[9];
  FontMatrixOf(font, fm);
  MultiplyMatrix(fm, m, product);
  copy->Put("FontMatrix", NewMatrixArray(product));
  return copy;
}

// The glyph descriptions of a Type 42 font's GlyphDirectory by glyph number: an array of
// strings by number, or a dictionary of strings keyed by it (null or missing entries are empty
// glyphs). With MetricsCount 2 or 4 each string starts with that many 16-bit metrics, which are
// not part of the description. False when the font has no GlyphDirectory.
bool GlyphDirectoryOf(CDV_PostscriptVM_Object_Dict* font, std::map<uint32_t, std::vector<uint8_t>>& glyphs)
{
  glyphs.clear();
  CDV_PostscriptVM_Object* directory = font->Get("GlyphDirectory");
  if (!directory || (directory->m_nKind != kPostscriptKindArray && directory->m_nKind != kPostscriptKindDict))
    return false;
  CDV_PostscriptVM_Object* metricsCount = font->Get("MetricsCount");
  const int64_t metrics = metricsCount && IsNumberObject(metricsCount) ? metricsCount->GetInt() : 0;
  const size_t skip = metrics == 2 || metrics == 4 ? static_cast<size_t>(metrics) * 2 : 0;
  auto add = [&](int64_t glyph, CDV_PostscriptVM_Object* value) {
    std::vector<uint8_t> bytes;
    if (glyph < 0 || glyph > kPostscriptMaxTrueTypeGlyph || !value || value->m_nKind != kPostscriptKindString ||
        !GetStringData(static_cast<CDV_PostscriptVM_Object_String*>(value), bytes) || bytes.size() <= skip)
      return;
    glyphs[static_cast<uint32_t>(glyph)].assign(bytes.begin() + static_cast<std::ptrdiff_t>(skip), bytes.end());
  };
  if (directory->m_nKind == kPostscriptKindArray)
  {
    auto* array = static_cast<CDV_PostscriptVM_Object_Array*>(directory);
    for (int64_t i = 0; i < array->GetLength() && i <= kPostscriptMaxTrueTypeGlyph; ++i)
      add(i, array->GetElement(i));
    return true;
  }
  auto* dict = static_cast<CDV_PostscriptVM_Object_Dict*>(directory);
  for (int64_t i = 0; i < dict->GetLength(); ++i)
  {
    std::string key;
    CDV_PostscriptVM_Object* value = dict->GetAt(i, &key);
    char* end = nullptr;
    const long long glyph = std::strtoll(key.c_str(), &end, 10);
    if (!key.empty() && end && *end == '\0')
      add(glyph, value);
  }
  return true;
}

// The number of glyph descriptions (strings) a GlyphDirectory holds, without reading them; -1
// when the font has none.
int64_t GlyphDirectoryCount(CDV_PostscriptVM_Object_Dict* font)
{
  CDV_PostscriptVM_Object* directory = font->Get("GlyphDirectory");
  if (!directory || (directory->m_nKind != kPostscriptKindArray && directory->m_nKind != kPostscriptKindDict))
    return -1;
  int64_t count = 0;
  for (int64_t i = 0; i < directory->GetLength(); ++i)
  {
    CDV_PostscriptVM_Object* value = directory->m_nKind == kPostscriptKindArray
                                         ? static_cast<CDV_PostscriptVM_Object_Array*>(directory)->GetElement(i)
                                         : static_cast<CDV_PostscriptVM_Object_Dict*>(directory)->GetAt(i);
    count += value && value->m_nKind == kPostscriptKindString ? 1 : 0;
  }
  return count;
}

// A Type 42 font's TrueType program: the sfnts strings joined in order (a string of odd length
// ends with a byte of padding, which is not part of the program), with the glyph descriptions of
// a GlyphDirectory as its glyphs in place of any its strings carry. False when there is no such
// program.
bool Type42Program(CDV_PostscriptVM_Object_Dict* font, std::vector<uint8_t>& program)
{
  program.clear();
  CDV_PostscriptVM_Object* sfnts = font->Get("sfnts");
  if (!sfnts || sfnts->m_nKind != kPostscriptKindArray)
    return false;
  auto* strings = static_cast<CDV_PostscriptVM_Object_Array*>(sfnts);
  std::vector<uint8_t> piece;
  for (int64_t i = 0; i < strings->GetLength(); ++i)
  {
    CDV_PostscriptVM_Object* string = strings->GetElement(i);
    if (!string || string->m_nKind != kPostscriptKindString)
      return false;
    GetStringData(static_cast<CDV_PostscriptVM_Object_String*>(string), piece);
    program.insert(program.end(), piece.begin(), piece.end() - (piece.size() % 2));
  }
  std::map<uint32_t, std::vector<uint8_t>> glyphs;
  if (!GlyphDirectoryOf(font, glyphs))
    return true;
  std::vector<uint8_t> whole;
  if (!AssemblePostscriptTrueTypeGlyphs(program, glyphs, whole))
    return false;
  program.swap(whole);
  return true;
}

// A Type 42 font's TrueType program read by the font provider, its handle kept in the font, with
// the count of the GlyphDirectory's descriptions it was made of (an object the font's scaled
// copies share).
void LoadType42Program(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object_Dict* font)
{
  CDV_PostscriptVM_Object* type = font->Get("FontType");
  std::vector<uint8_t> program;
  if (!vm->m_pFontProvider || !type || !IsNumberObject(type) || type->GetInt() != 42 || font->Get(kProgramFontKey) ||
      !Type42Program(font, program))
    return;
  const int64_t handle = vm->m_pFontProvider->LoadFontProgram(program);
  if (handle <= 0)
    return;
  font->Put(kProgramFontKey, new CDV_PostscriptVM_Object_Int(handle));
  font->Put(kProgramGlyphsKey, new CDV_PostscriptVM_Object_Int(GlyphDirectoryCount(font)));
}

// Glyphs a program downloads after definefont, put into the font's GlyphDirectory as the text
// needs them: when the directory's count of descriptions is no longer the one the program was
// made of, the program is made and read again under its handle.
void RefreshType42Program(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object_Dict* font)
{
  CDV_PostscriptVM_Object* handle = font->Get(kProgramFontKey);
  CDV_PostscriptVM_Object* made = font->Get(kProgramGlyphsKey);
  if (!vm->m_pFontProvider || !handle || handle->m_nKind != kPostscriptKindInteger || !made ||
      made->m_nKind != kPostscriptKindInteger)
    return;
  const int64_t count = GlyphDirectoryCount(font);
  if (count == made->GetInt())
    return;
  // Tried once for each count: a program that cannot be read keeps the glyphs it had.
  made->SetInt(count);
  std::vector<uint8_t> program;
  if (Type42Program(font, program))
    vm->m_pFontProvider->ReloadFontProgram(handle->GetInt(), program);
}

// The number in a Type 42 font's program of the named glyph: its CharStrings entry, else that of
// .notdef, else 0 (the program's first glyph is its missing-glyph shape).
uint32_t ProgramGlyph(CDV_PostscriptVM_Object_Dict* font, const std::string& name)
{
  CDV_PostscriptVM_Object* charStrings = font->Get("CharStrings");
  if (!charStrings || charStrings->m_nKind != kPostscriptKindDict)
    return 0;
  auto* glyphs = static_cast<CDV_PostscriptVM_Object_Dict*>(charStrings);
  for (const std::string& key : {name, std::string(".notdef")})
  {
    CDV_PostscriptVM_Object* number = glyphs->Get(key);
    if (number && IsNumberObject(number) && number->GetInt() >= 0 && number->GetInt() <= 0xFFFF)
      return static_cast<uint32_t>(number->GetInt());
  }
  return 0;
}

// The advance of the named glyph in glyph space that the font's Metrics dictionary gives in
// place of the program's: a number (the width), [sidebearing width] or [sidebearing-x
// sidebearing-y width-x width-y]; the arrays also move the glyph's outline by the side bearing
// (`offset`, in glyph space), as Ghostscript places it. Left as they are without an entry of
// those forms.
void ApplyMetrics(CDV_PostscriptVM_Object_Dict* font, const std::string& name, double advance[2], double offset[2])
{
  CDV_PostscriptVM_Object* metrics = font->Get("Metrics");
  if (!metrics || metrics->m_nKind != kPostscriptKindDict)
    return;
  CDV_PostscriptVM_Object* entry = static_cast<CDV_PostscriptVM_Object_Dict*>(metrics)->Get(name);
  if (entry && IsNumberObject(entry))
  {
    advance[0] = entry->GetReal();
    advance[1] = 0.0;
    return;
  }
  if (!entry || entry->m_nKind != kPostscriptKindArray || (entry->GetLength() != 2 && entry->GetLength() != 4))
    return;
  auto* numbers = static_cast<CDV_PostscriptVM_Object_Array*>(entry);
  double values[4] = {0.0, 0.0, 0.0, 0.0};
  for (int64_t i = 0; i < numbers->GetLength(); ++i)
  {
    CDV_PostscriptVM_Object* value = numbers->GetElement(i);
    if (!value || !IsNumberObject(value))
      return;
    values[i] = value->GetReal();
  }
  const bool pair = numbers->GetLength() == 2;
  offset[0] = values[0];
  offset[1] = pair ? 0.0 : values[1];
  advance[0] = pair ? values[1] : values[2];
  advance[1] = pair ? 0.0 : values[3];
}

// The glyph name of a character code: by the font's Encoding array, else StandardEncoding.
std::string GlyphName(CDV_PostscriptVM_Object_Dict* font, int code)
{
  CDV_PostscriptVM_Object* encoding = font->Get("Encoding");
  if (encoding && encoding->m_nKind == kPostscriptKindArray && code < encoding->GetLength())
  {
    CDV_PostscriptVM_Object* name = static_cast<CDV_PostscriptVM_Object_Array*>(encoding)->GetElement(code);
    if (name && (name->m_nKind == kPostscriptKindName || name->m_nKind == kPostscriptKindString))
      return name->GetText();
  }
  return PostscriptStandardEncodingName(code);
}

// What showing a string does besides painting: the extra advance after every character
// (ashow), after one character (widthshow), or the advances given one by one (xshow and the
// like, pairs of user-space numbers).
struct SDV_ShowSpacing
{
  double all[2] = {0.0, 0.0};
  int character = -1;
  double forCharacter[2] = {0.0, 0.0};
  std::vector<double> advances;  // xshow: dx, xyshow: dx dy, yshow: dy
  int advanceKind = 0;           // 0 the font's, 1 x, 2 x and y, 3 y
};

// Shows the string in the current font. With `paint` the glyphs are filled (one fill for a host
// font's string; a Type 3 glyph paints as its procedure does); with `addToPath` they are added
// to the current path instead (charpath). The current point moves past the text; the width in
// user space is answered in `width`.
bool ShowString(CDV_PostscriptVM* vm, const std::vector<uint8_t>& text, const SDV_ShowSpacing& spacing, bool paint,
                bool addToPath, double width[2])
{
  width[0] = width[1] = 0.0;
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  CDV_PostscriptVM_Object_Dict* font = AsFont(gs->m_pFont);
  if (!font || vm->m_nShowDepth >= kMaxShowDepth)
    return true;
  TDV_PostscriptRef keep(font);
  font->Retain();
  ++vm->m_nShowDepth;
  double fm[9];
  FontMatrixOf(font, fm);
  RefreshType42Program(vm, font);
  CDV_PostscriptVM_Object* hostHandle = font->Get(kHostFontKey);
  CDV_PostscriptVM_Object* programHandle = font->Get(kProgramFontKey);
  CDV_PostscriptVM_Object* buildGlyph = font->Get("BuildGlyph");
  CDV_PostscriptVM_Object* buildChar = font->Get("BuildChar");
  const bool program = programHandle && programHandle->m_nKind == kPostscriptKindInteger && vm->m_pFontProvider;
  const bool host = (program || (hostHandle && hostHandle->m_nKind == kPostscriptKindInteger)) && vm->m_pFontProvider;
  const int64_t handle = !host ? 0 : program ? programHandle->GetInt() : hostHandle->GetInt();
  // Glyph space: a host font's is 1000 units an em, a Type 42 font's the em itself.
  const double glyphUnits = program ? 1.0 : 1000.0;
  const bool procedures = (buildGlyph && buildGlyph->m_nKind == kPostscriptKindArray) ||
                          (buildChar && buildChar->m_nKind == kPostscriptKindArray);
  if (!host && !procedures && (paint || addToPath) && !text.empty())
    ++vm->m_nTextsLeftOut;
  // A host font's glyphs gather in a path of their own, filled once.
  CDV_PostscriptVM_Path saved;
  const double start[2] = {gs->m_CurrentPoint[0], gs->m_CurrentPoint[1]};
  if (host && paint)
  {
    gs->m_Path.CopyTo(saved);
    gs->NewPath();
  }
  double x = start[0], y = start[1];
  std::vector<CDV_PostscriptGlyphSegment> outline;
  bool ok = true;
  for (size_t i = 0; i < text.size() && ok; ++i)
  {
    const int code = text[i];
    const std::string name = GlyphName(font, code);
    // The glyph's advance in glyph space.
    double advance[2] = {0.0, 0.0};
    if (host)
    {
      double em = 0.0;
      outline.clear();
      const bool found =
          program ? vm->m_pFontProvider->GetGlyphByIndex(handle, ProgramGlyph(font, name), outline, em)
                  : vm->m_pFontProvider->GetGlyph(handle, name, PostscriptGlyphNameUnicode(name), outline, em);
      if (found)
      {
        advance[0] = em * glyphUnits;
        double offset[2] = {0.0, 0.0};
        ApplyMetrics(font, name, advance, offset);
        if (paint || addToPath)
        {
          // Glyph space through the font matrix, then to the text position.
          double m[9];
          CopyMatrix(fm, m);
          TranslateAfter(m, x, y);
          CDV_PostscriptVM_Object_GState* state = vm->CurrentGState();
          double contourStart[2] = {0.0, 0.0};
          for (size_t k = 0; k < outline.size(); ++k)
          {
            const CDV_PostscriptGlyphSegment& s = outline[k];
            // Each contour is closed; a line back to its start is the closing one.
            const bool contourEnds =
                k + 1 == outline.size() || outline[k + 1].kind == CDV_PostscriptGlyphSegment::kMove;
            if (s.kind == CDV_PostscriptGlyphSegment::kMove)
              contourStart[0] = s.points[0], contourStart[1] = s.points[1];
            const bool closingLine = s.kind == CDV_PostscriptGlyphSegment::kLine && contourEnds &&
                                     s.points[0] == contourStart[0] && s.points[1] == contourStart[1];
            double p[6];
            for (int j = 0; j < 3; ++j)
            {
              p[2 * j] = s.points[2 * j] * glyphUnits + offset[0];
              p[2 * j + 1] = s.points[2 * j + 1] * glyphUnits + offset[1];
              TransformPoint(m, p[2 * j], p[2 * j + 1]);
            }
            if (s.kind == CDV_PostscriptGlyphSegment::kMove)
              state->MoveTo(p[0], p[1]);
            else if (s.kind == CDV_PostscriptGlyphSegment::kLine && !closingLine)
              state->LineTo(p[0], p[1]);
            else if (s.kind == CDV_PostscriptGlyphSegment::kCurve)
              state->CurveTo(p[0], p[1], p[2], p[3], p[4], p[5]);
            if (contourEnds)
              state->ClosePath();
          }
        }
      }
    }
    else if (procedures)
    {
      // A Type 3 glyph: its procedure in glyph space at the text position; setcachedevice
      // tells the width. Without painting (stringwidth, charpath) the paint callbacks rest.
      if (!GSaveChecked(vm))
      {
        ok = false;
        break;
      }
      CDV_PostscriptVM_Object_GState* state = vm->CurrentGState();
      double m[9], product[9];
      CopyMatrix(fm, m);
      TranslateAfter(m, x, y);
      MultiplyMatrix(m, state->m_Ctm, product);
      CopyMatrix(product, state->m_Ctm);
      state->NewPath();
      state->m_CurrentPoint[0] = state->m_CurrentPoint[1] = 0.0;
      vm->m_bGlyphWidthSet = false;
      CDV_PostscriptVM_PathCallback fill = vm->m_pfnFillPath, stroke = vm->m_pfnStrokePath;
      CDV_PostscriptVM_ImageCallback image = vm->m_pfnImage;
      if (!paint)
        vm->m_pfnFillPath = vm->m_pfnStrokePath = nullptr, vm->m_pfnImage = nullptr;
      // charpath: what the procedure fills becomes the glyph's part of the path.
      CDV_PostscriptVM_Path glyphPath;
      CDV_PostscriptVM_Path* outerSink = vm->m_pGlyphPathSink;
      if (addToPath && !paint)
        vm->m_pGlyphPathSink = &glyphPath;
      const int64_t depth = vm->m_OperandStack.Count();
      PushShared(vm, font);
      if (buildGlyph && buildGlyph->m_nKind == kPostscriptKindArray)
      {
        PushOperand(vm, new CDV_PostscriptVM_Object_Name(name, false));
        ok = buildGlyph->Execute(vm);
      }
      else
      {
        PushOperand(vm, new CDV_PostscriptVM_Object_Int(code));
        ok = buildChar->Execute(vm);
      }
      vm->m_pfnFillPath = fill, vm->m_pfnStrokePath = stroke, vm->m_pfnImage = image;
      vm->m_pGlyphPathSink = outerSink;
      while (vm->m_OperandStack.Count() > depth)
        ::Release(vm->m_OperandStack.Pop());
      vm->m_GStateStack.GRestore();
      if (addToPath && !paint)
        AppendPostscriptPath(glyphPath, vm->CurrentGState()->m_Path);
      if (vm->m_bGlyphWidthSet)
      {
        advance[0] = vm->m_GlyphWidth[0];
        advance[1] = vm->m_GlyphWidth[1];
      }
      ok = ok && !vm->m_bLimitReached;
    }
    // The advance into user space, with the extra spacing.
    double dx = advance[0], dy = advance[1];
    TransformVector(fm, dx, dy);
    if (spacing.advanceKind != 0)
    {
      const size_t step = spacing.advanceKind == 2 ? 2 : 1;
      const size_t at = i * step;
      const double a = at < spacing.advances.size() ? spacing.advances[at] : 0.0;
      const double b = step == 2 && at + 1 < spacing.advances.size() ? spacing.advances[at + 1] : 0.0;
      dx = spacing.advanceKind == 3 ? 0.0 : a;
      dy = spacing.advanceKind == 1 ? 0.0 : spacing.advanceKind == 3 ? a : b;
    }
    dx += spacing.all[0], dy += spacing.all[1];
    if (code == spacing.character)
      dx += spacing.forCharacter[0], dy += spacing.forCharacter[1];
    x += dx, y += dy;
    width[0] += dx, width[1] += dy;
  }
  gs = vm->CurrentGState();
  if (host && paint && ok)
  {
    FillCurrentPath(vm);
    gs = vm->CurrentGState();
    saved.CopyTo(gs->m_Path);
  }
  // The current point follows the text (after the glyphs of charpath, which stay).
  gs->m_CurrentPoint[0] = x;
  gs->m_CurrentPoint[1] = y;
  if (addToPath || (host && paint))
  {
    double dx = x, dy = y;
    gs->Transform(dx, dy);
    gs->m_Path.MoveTo(dx, dy);
    gs->m_SubpathStart[0] = dx;
    gs->m_SubpathStart[1] = dy;
  }
  --vm->m_nShowDepth;
  return ok;
}

// Pops the string of a text operator; false (error 3) when the stack is empty.
bool PopText(CDV_PostscriptVM* vm, std::vector<uint8_t>& text)
{
  TDV_PostscriptRef string(PopOperand(vm));
  if (!string)
    return false;
  if (string->m_nKind == kPostscriptKindString)
    GetStringData(static_cast<CDV_PostscriptVM_Object_String*>(string.get()), text);
  return true;
}

bool PopFontNumbers(CDV_PostscriptVM* vm, int n, double* values)
{
  for (int i = n - 1; i >= 0; --i)
  {
    TDV_PostscriptRef value(PopOperand(vm));
    if (!value)
      return false;
    values[i] = value->GetReal();
  }
  return true;
}

// The matrix of a scale (a number) or, when `array`, of a six-number array; false for any other.
bool OperandMatrix(CDV_PostscriptVM_Object* operand, bool array, double m[9])
{
  if (array && operand->m_nKind == kPostscriptKindArray && operand->GetLength() == 6)
  {
    ArrayToMatrix(static_cast<CDV_PostscriptVM_Object_Array*>(operand), m);
    return true;
  }
  if (array || !IsNumberObject(operand))
    return false;
  SetAffine(m, operand->GetReal(), 0, 0, operand->GetReal(), 0, 0);
  return true;
}

// scalefont (a number over the font) and makefont (a matrix): the transformed copy, or null
// when either operand is of another kind.
bool PushTransformedFont(CDV_PostscriptVM* vm, bool matrix)
{
  TDV_PostscriptRef operand(PopOperand(vm));
  TDV_PostscriptRef font(PopOperand(vm));
  if (!operand || !font)
    return FailOperator(vm, kErrorStackUnderflow);
  CDV_PostscriptVM_Object_Dict* dict = AsFont(font.get());
  double m[9];
  if (!dict || !OperandMatrix(operand.get(), matrix, m))
    PushOperand(vm, new CDV_PostscriptVM_Object_Null());
  else
    PushOperand(vm, TransformedFont(dict, m));
  return true;
}

// setcachedevice, setcachedevice2 and setcharwidth: the width of the Type 3 glyph being built is
// the first two of their `count` numbers.
bool SetGlyphWidth(CDV_PostscriptVM* vm, int count)
{
  double values[10];
  if (!PopFontNumbers(vm, count, values))
    return false;
  vm->m_GlyphWidth[0] = values[0];
  vm->m_GlyphWidth[1] = values[1];
  vm->m_bGlyphWidthSet = true;
  return true;
}

// show, ashow, widthshow and awidthshow: the string on top, numbers below it.
bool ShowWithNumbers(CDV_PostscriptVM* vm, int numbers, bool all, bool character)
{
  std::vector<uint8_t> text;
  if (!PopText(vm, text))
    return false;
  double values[5] = {0, 0, 0, 0, 0};
  if (!PopFontNumbers(vm, numbers, values))
    return false;
  SDV_ShowSpacing spacing;
  int at = 0;
  if (character)
  {
    spacing.forCharacter[0] = values[0];
    spacing.forCharacter[1] = values[1];
    spacing.character = static_cast<int>(values[2]);
    at = 3;
  }
  if (all)
  {
    spacing.all[0] = values[at];
    spacing.all[1] = values[at + 1];
  }
  double width[2];
  return ShowString(vm, text, spacing, true, false, width);
}

// xshow, xyshow and yshow: the string below its array (or string) of advances.
bool ShowWithAdvances(CDV_PostscriptVM* vm, int kind)
{
  TDV_PostscriptRef advances(PopOperand(vm));
  if (!advances)
    return false;
  std::vector<uint8_t> text;
  if (!PopText(vm, text))
    return false;
  SDV_ShowSpacing spacing;
  spacing.advanceKind = kind;
  if (advances->m_nKind == kPostscriptKindArray)
  {
    auto* array = static_cast<CDV_PostscriptVM_Object_Array*>(advances.get());
    for (int64_t i = 0; i < array->GetLength(); ++i)
      spacing.advances.push_back(array->GetElement(i) ? array->GetElement(i)->GetReal() : 0.0);
  }
  double width[2];
  return ShowString(vm, text, spacing, true, false, width);
}

}  // namespace

void AttachPostscriptFontProvider(CDV_PostscriptVM* vm, CDV_PostscriptFontProvider* provider)
{
  if (vm)
    vm->m_pFontProvider = provider;
}

bool CDV_PostscriptVM_Object_Operator_DefineFont::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef font(PopOperand(vm));
  TDV_PostscriptRef key(PopOperand(vm));
  if (!font || !key)
    return FailOperator(vm, kErrorStackUnderflow);
  CDV_PostscriptVM_Object_Dict* dict = AsFont(font.get());
  if (!dict)
  {
    PushOperand(vm, new CDV_PostscriptVM_Object_Null());
    return true;
  }
  const std::string name = key->GetText();
  LoadType42Program(vm, dict);
  dict->Retain();
  auto it = vm->m_Fonts.find(name);
  if (it != vm->m_Fonts.end())
    ::Release(it->second);
  vm->m_Fonts[name] = dict;
  PushShared(vm, dict);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_FindFont::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef key(PopOperand(vm));
  if (!key)
    return false;
  CDV_PostscriptVM_Object_Dict* font = FindFontByName(vm, key->GetText());
  if (font)
    PushShared(vm, font);
  else
    PushOperand(vm, new CDV_PostscriptVM_Object_Null());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_ScaleFont::Execute(CDV_PostscriptVM* vm)
{
  return PushTransformedFont(vm, false);
}
bool CDV_PostscriptVM_Object_Operator_MakeFont::Execute(CDV_PostscriptVM* vm)
{
  return PushTransformedFont(vm, true);
}

bool CDV_PostscriptVM_Object_Operator_SetFont::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef font(PopOperand(vm));
  if (!font)
    return false;
  vm->CurrentGState()->SetFont(AsFont(font.get()));
  return true;
}

bool CDV_PostscriptVM_Object_Operator_SelectFont::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef size(PopOperand(vm));
  TDV_PostscriptRef key(PopOperand(vm));
  if (!size || !key)
    return FailOperator(vm, kErrorStackUnderflow);
  CDV_PostscriptVM_Object_Dict* font = FindFontByName(vm, key->GetText());
  if (!font)
  {
    vm->CurrentGState()->SetFont(nullptr);
    return true;
  }
  double m[9];
  if (!OperandMatrix(size.get(), true, m))
    SetAffine(m, size->GetReal(), 0, 0, size->GetReal(), 0, 0);
  TDV_PostscriptRef scaled(TransformedFont(font, m));
  vm->CurrentGState()->SetFont(scaled.get());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_CurrentFont::Execute(CDV_PostscriptVM* vm)
{
  if (CDV_PostscriptVM_Object* font = vm->CurrentGState()->m_pFont)
    PushShared(vm, font);
  else
    PushOperand(vm, new CDV_PostscriptVM_Object_Null());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Show::Execute(CDV_PostscriptVM* vm)
{
  return ShowWithNumbers(vm, 0, false, false);
}
bool CDV_PostscriptVM_Object_Operator_AShow::Execute(CDV_PostscriptVM* vm)
{
  return ShowWithNumbers(vm, 2, true, false);
}
bool CDV_PostscriptVM_Object_Operator_WidthShow::Execute(CDV_PostscriptVM* vm)
{
  return ShowWithNumbers(vm, 3, false, true);
}
bool CDV_PostscriptVM_Object_Operator_AWidthShow::Execute(CDV_PostscriptVM* vm)
{
  return ShowWithNumbers(vm, 5, true, true);
}
bool CDV_PostscriptVM_Object_Operator_KShow::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 2);
}

bool CDV_PostscriptVM_Object_Operator_StringWidth::Execute(CDV_PostscriptVM* vm)
{
  std::vector<uint8_t> text;
  if (!PopText(vm, text))
    return false;
  // Without a font no width is produced.
  if (!AsFont(vm->CurrentGState()->m_pFont))
    return true;
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  const double point[2] = {gs->m_CurrentPoint[0], gs->m_CurrentPoint[1]};
  double width[2];
  const bool ok = ShowString(vm, text, SDV_ShowSpacing(), false, false, width);
  gs = vm->CurrentGState();
  gs->m_CurrentPoint[0] = point[0];
  gs->m_CurrentPoint[1] = point[1];
  PushReal(vm, width[0]);
  PushReal(vm, width[1]);
  return ok;
}

// With host fonts, FontDirectory is a dictionary of the fonts known so far and StandardEncoding
// its array; a record without fonts has neither and they push nothing.
bool CDV_PostscriptVM_Object_Operator_FontDirectory::Execute(CDV_PostscriptVM* vm)
{
  if (!vm->m_pFontProvider)
    return true;
  auto* directory = new CDV_PostscriptVM_Object_Dict("FontDirectory");
  for (const auto& [name, font] : vm->m_Fonts)
  {
    font->Retain();
    directory->Put(name, font);
  }
  PushOperand(vm, directory);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_StandardEncoding::Execute(CDV_PostscriptVM* vm)
{
  if (vm->m_pFontProvider)
    PushOperand(vm, NewEncodingArray(PostscriptStandardEncodingName));
  return true;
}

bool CDV_PostscriptVM_Object_Operator_IsoLatin1Encoding::Execute(CDV_PostscriptVM* vm)
{
  PushOperand(vm, NewEncodingArray(PostscriptIsoLatin1EncodingName));
  return true;
}

bool CDV_PostscriptVM_Object_Operator_SetCacheParams::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 4);
}

bool CDV_PostscriptVM_Object_Operator_SetCacheDevice::Execute(CDV_PostscriptVM* vm)
{
  return SetGlyphWidth(vm, 6);
}
bool CDV_PostscriptVM_Object_Operator_SetCacheDevice2::Execute(CDV_PostscriptVM* vm)
{
  return SetGlyphWidth(vm, 10);
}
bool CDV_PostscriptVM_Object_Operator_SetCharWidth::Execute(CDV_PostscriptVM* vm)
{
  return SetGlyphWidth(vm, 2);
}

bool CDV_PostscriptVM_Object_Operator_CharPath::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef stroke(PopOperand(vm));
  if (!stroke)
    return false;
  std::vector<uint8_t> text;
  if (!PopText(vm, text))
    return false;
  // Without a font the current path is left as it is.
  if (!AsFont(vm->CurrentGState()->m_pFont))
    return true;
  double width[2];
  return ShowString(vm, text, SDV_ShowSpacing(), false, true, width);
}

bool CDV_PostscriptVM_Object_Operator_XShow::Execute(CDV_PostscriptVM* vm)
{
  return ShowWithAdvances(vm, 1);
}
bool CDV_PostscriptVM_Object_Operator_XYShow::Execute(CDV_PostscriptVM* vm)
{
  return ShowWithAdvances(vm, 2);
}
bool CDV_PostscriptVM_Object_Operator_YShow::Execute(CDV_PostscriptVM* vm)
{
  return ShowWithAdvances(vm, 3);
}
bool CDV_PostscriptVM_Object_Operator_CShow::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 2);
}

bool CDV_PostscriptVM_Object_Operator_CacheStatus::Execute(CDV_PostscriptVM* vm)
{
  for (int64_t figure : {1000, 10000, 1101, 11001, 1202, 12002})
    PushInt(vm, figure);
  PushInt(vm, vm->m_nCacheLimit);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_SetCacheLimit::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef limit(PopOperand(vm));
  if (!limit)
    return false;
  vm->m_nCacheLimit = limit->GetInt();
  return true;
}

bool CDV_PostscriptVM_Object_Operator_FontMatrixKludge::Execute(CDV_PostscriptVM* vm)
{
  auto* matrix = new CDV_PostscriptVM_Object_Array();
  for (double value : {0.001, 0.0, 0.0, 0.001, 0.0, 0.0})
    matrix->AppendElement(new CDV_PostscriptVM_Object_Real(value));
  PushOperand(vm, matrix);
  return true;
}

void InstallPostscriptFontOperators()
{
#define DV_ENTRY(text, Name)                                               \
  {                                                                        \
    text, &MakePostscriptOperator<CDV_PostscriptVM_Object_Operator_##Name> \
  }
  static const std::pair<const char*, CDV_PostscriptVM_OperatorFactory> kEntries[] = {
      DV_ENTRY("definefont", DefineFont),
      DV_ENTRY("findfont", FindFont),
      DV_ENTRY("scalefont", ScaleFont),
      DV_ENTRY("makefont", MakeFont),
      DV_ENTRY("setfont", SetFont),
      DV_ENTRY("currentfont", CurrentFont),
      DV_ENTRY("show", Show),
      DV_ENTRY("ashow", AShow),
      DV_ENTRY("widthshow", WidthShow),
      DV_ENTRY("awidthshow", AWidthShow),
      DV_ENTRY("kshow", KShow),
      DV_ENTRY("stringwidth", StringWidth),
      DV_ENTRY("FontDirectory", FontDirectory),
      DV_ENTRY("StandardEncoding", StandardEncoding),
      DV_ENTRY("cachestatus", CacheStatus),
      DV_ENTRY("setcachelimit", SetCacheLimit),
      DV_ENTRY("setcacheparams", SetCacheParams),
      DV_ENTRY("setcachedevice", SetCacheDevice),
      DV_ENTRY("setcachedevice2", SetCacheDevice2),
      DV_ENTRY("charpath", CharPath),
      DV_ENTRY("xshow", XShow),
      DV_ENTRY("xyshow", XYShow),
      DV_ENTRY("yshow", YShow),
      DV_ENTRY("cshow", CShow),
      DV_ENTRY("fontmatrixkludge", FontMatrixKludge),
      DV_ENTRY("selectfont", SelectFont),
      DV_ENTRY("setcharwidth", SetCharWidth),
      DV_ENTRY("ISOLatin1Encoding", IsoLatin1Encoding),
  };
#undef DV_ENTRY
  for (const auto& [name, factory] : kEntries)
    RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, name, factory);
}
