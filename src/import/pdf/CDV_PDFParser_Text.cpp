/*
 * Runs the PDF text operators and hands each shown string to the sink. RunPdfTextOperator changes
 * the text state on top of m_vecTextStates: BT pushes one, ET deletes it, and Tj and TJ turn their
 * strings into pieces with the state's font. For text operators outside BT and ET,
 * KeepPdfLooseText must see the operator first, as it puts a lasting loose state on that stack.
 * Fonts are loaded once per dictionary and cloned for each user, and m_vecFontEntries carries the
 * last font set outside a text object into the next one.
 */
#include "import/pdf/CDV_PDFParser_Text.h"

#include <podofo/podofo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "import/pdf/CDV_PDFParser_ColorSpace.h"
#include "import/pdf/CDV_PDFParser_Font.h"
#include "import/pdf/internal/CDV_PDFParser_Resources.h"
#include "import/pdf/internal/CDV_PdfStreams.h"

using namespace PoDoFo;

namespace {

PdfTextState* Top(PdfPageInterpreter& in)
{
  return in.m_vecTextStates.empty() ? nullptr : in.m_vecTextStates.back();
}

// Looks at the top operands without popping, so an operator with missing or wrong operands can
// give up with the stack unchanged.
bool Numbers(const PdfOperandStack& stack, size_t count)
{
  if (stack.size() < count)
    return false;
  for (size_t i = stack.size() - count; i < stack.size(); ++i)
    if (!IsPdfNumber(stack[i]))
      return false;
  return true;
}

// Needs a non-empty stack with a number on top, which callers check first. Operands come off in
// reverse of the written order.
double PopReal(PdfOperandStack& stack)
{
  const double v = PdfReal(stack.back());
  stack.pop_back();
  return v;
}

// A font record loaded from the dictionary; a font that fails part-way keeps what was read.
CDV_PDFParser_Font* LoadFont(PdfPageInterpreter& in, PdfObject* dictionary)
{
  // The map keeps one record per dictionary, and the record is stored before Load runs, so a font
  // that failed part-way is not loaded again. Callers get a clone that they own and must delete.
  std::shared_ptr<CDV_PDFParser_Font>& loaded = in.m_mapLoadedFonts[dictionary];
  if (!loaded)
  {
    loaded = std::make_shared<CDV_PDFParser_Font>(&in);
    loaded->m_pSource = dictionary;
    try
    {
      loaded->Load(dictionary, in.GetObjects());
    }
    catch (const PdfError&)
    {
      // A font that cannot be read in full is used with what was read.
    }
  }
  return loaded->Clone();
}

// Before Tj and TJ: a state without a font takes the font of the last Tf.
void FallBackFont(PdfPageInterpreter& in, PdfTextState& state)
{
  if (state.m_pFont || !in.m_pLastFont)
    return;
  state.m_pFont = LoadFont(in, in.m_pLastFont);
  state.m_dFontSize = static_cast<double>(in.m_nLastFontSize);
}

// The bytes of a string as PoDoFo decoded them (a BOM it took off is put back).
std::string BytesOf(const PdfString& text)
{
  if (text.IsUnicode())
  {
    // The length counts 16-bit units, hence the doubling: the single unit 0041 gives the four
    // bytes FE FF 00 41.
    const char* units = reinterpret_cast<const char*>(text.GetUnicode());
    const size_t length = static_cast<size_t>(text.GetUnicodeLength()) * 2;
    return units ? "\xFE\xFF" + std::string(units, length) : std::string();
  }
  const char* bytes = text.GetString();
  return bytes ? std::string(bytes, static_cast<size_t>(text.GetLength())) : std::string();
}

// Writes the bytes back as hex digits because DecodeHexTextCodes measures codes in digits: byte 4F
// becomes the two characters 4 and F.
std::string HexDigits(const std::string& bytes)
{
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes)
  {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

// The characters of one shown string.
std::vector<uint32_t> CodesOf(const PdfTextState& state, const PdfString& text)
{
  // Only strings written in hex pass through the font's code map; the others give one code per
  // 16-bit unit or per byte.
  if (text.IsHex())
    return DecodeHexTextCodes(state, HexDigits(BytesOf(text)));
  std::vector<uint32_t> codes;
  if (text.IsUnicode())
  {
    const pdf_utf16be* units = text.GetUnicode();
    for (pdf_long i = 0; units && i < text.GetUnicodeLength(); ++i)
    {
      // The units lie in memory high byte first, so they are put together byte by byte: 04 10
      // gives 0x0410 whatever the byte order of the machine.
      const auto* b = reinterpret_cast<const unsigned char*>(units + i);
      codes.push_back(static_cast<uint32_t>(b[0]) << 8 | b[1]);
    }
    return codes;
  }
  // Bytes from 0x80 up stand for the characters of the same number.
  for (unsigned char c : BytesOf(text))
    codes.push_back(c);
  return codes;
}

// The sink gets the live state, not a copy. The next Tj or TJ clears its pieces, so it has to read
// them during the call.
void Show(PdfPageInterpreter& in, PdfTextState& state)
{
  if (in.m_sink.OnShowText)
    in.m_sink.OnShowText(in.m_sink.m_pUser, &state);
}

// The text state a Tj or TJ shows into, its font fallen back and its pieces cleared; null (the
// operand dropped) outside a text object or without an operand.
PdfTextState* StartShow(PdfPageInterpreter& in, PdfOperandStack& stack)
{
  if (stack.empty())
    return nullptr;
  PdfTextState* state = Top(in);
  if (!state)
  {
    stack.pop_back();
    return nullptr;
  }
  FallBackFont(in, *state);
  state->m_vecPieces.clear();
  state->m_vecAdjustments.clear();
  state->m_vecShownBytes.clear();
  state->m_dTrailingGap = 0.0;
  return state;
}

void RunTj(PdfPageInterpreter& in, PdfOperandStack& stack)
{
  PdfTextState* state = StartShow(in, stack);
  if (!state)
    return;
  const PdfString& text = stack.back().GetString();  // raises for another type
  AppendShownPiece(*state, CodesOf(*state, text));
  state->m_vecShownBytes.emplace_back(0.0, BytesOf(text));
  // text refers to the operand on the stack, so the pop has to wait until the string has been
  // used.
  stack.pop_back();
  Show(in, *state);
}

// For [(A) -120 30 (B) 50] the pieces are A and B, m_vecAdjustments holds -120, m_vecShownBytes
// holds A with 0 and B with -90, and m_dTrailingGap is 50. The adjustments keep the first number
// of a gap, the shown bytes the sum of all its numbers.
void RunTJ(PdfPageInterpreter& in, PdfOperandStack& stack)
{
  PdfTextState* state = StartShow(in, stack);
  if (!state)
    return;
  const PdfArray& items = stack.back().GetArray();  // raises for another type
  // Each string is a piece; the first number after a string is the gap before the next one
  // (0 without a number), a number before the first string is ignored.
  bool afterString = false;
  bool haveGap = false;
  double gap = 0.0;
  double pending = 0.0;  // the numbers since the last string, as written
  for (const PdfObject& item : items)
  {
    if (IsPdfNumber(item))
      pending += PdfReal(item);
    if (item.IsString() || item.IsHexString())
    {
      // Runs from the second string on, so there is one adjustment fewer than there are pieces,
      // and adjustment i lies between pieces i and i + 1.
      if (afterString)
        state->m_vecAdjustments.push_back(haveGap ? gap : 0.0);
      state->m_vecShownBytes.emplace_back(pending, BytesOf(item.GetString()));
      pending = 0.0;
      AppendShownPiece(*state, CodesOf(*state, item.GetString()));
      afterString = true;
      haveGap = false;
      gap = 0.0;
    }
    else if (IsPdfNumber(item) && afterString && !haveGap)
    {
      // The fraction is cut towards zero here, -120.7 becoming -120, while pending keeps it.
      gap = std::trunc(PdfReal(item));
      haveGap = true;
    }
  }
  // Numbers after the last string, or all of them when the array has no string: [-200] adds no
  // piece but leaves a gap of -200.
  state->m_dTrailingGap = pending;
  stack.pop_back();
  Show(in, *state);
}

void RunTf(PdfPageInterpreter& in, PdfOperandStack& stack)
{
  // The size lies on top and the font name below it. A bad size leaves both operands and the
  // current font alone.
  if (stack.size() < 2 || !IsPdfNumber(stack.back()))
    return;
  const PdfVariant& sizeOperand = stack.back();
  const double size = sizeOperand.IsReal() ? PdfReal(sizeOperand) : static_cast<double>(PdfWhole(sizeOperand));
  const PdfVariant& nameOperand = stack[stack.size() - 2];
  PdfObject* dictionary = nullptr;
  if (nameOperand.IsName() && in.m_pResources)
  {
    // The font dictionary by reference or written into the Font dictionary itself.
    if (PdfObject* entry = in.m_pResources->FindFont(nameOperand.GetName().GetName(), in.GetObjects()))
      dictionary = ResolvePdfObject(entry, in.GetObjects());
  }
  // Both operands were read through references into the stack, so name and size must be used up
  // before these pops. If the name was not found, dictionary is null and SetPdfTextFont keeps the
  // former font and size.
  stack.pop_back();
  stack.pop_back();
  SetPdfTextFont(in, dictionary, size);
}

}  // namespace

// Gives other code the same cached loading; the caller owns the returned record.
CDV_PDFParser_Font* LoadPdfFontRecord(PdfPageInterpreter& interpreter, PdfObject* dictionary)
{
  return LoadFont(interpreter, dictionary);
}

void SetPdfTextFont(PdfPageInterpreter& in, PdfObject* dictionary, double size)
{
  if (!dictionary || !dictionary->IsDictionary())
    return;
  CDV_PDFParser_Font* font = LoadFont(in, dictionary);
  in.m_pLastFont = dictionary;
  // The fallback size is a whole number rounded down, so 10.7 is kept as 10. The clamp keeps the
  // conversion to int64_t in range, and an infinite or NaN size, which clamp could not handle,
  // becomes 12.
  in.m_nLastFontSize = std::isfinite(size) ? static_cast<int64_t>(std::floor(std::clamp(size, -1e15, 1e15))) : 12;
  if (PdfTextState* state = Top(in))
  {
    // Outside a text object (the loose text) it is the font of later text objects too.
    if (state == in.m_pLooseText && font)
      in.m_vecFontEntries.push_back(new PdfFontEntry(font->Clone(), size));
    // The state owns its font, so the old one is deleted before the pointer is replaced; for a
    // state without a font this deletes null, which does nothing.
    delete state->m_pFont;
    state->m_pFont = font;
    state->m_dFontSize = size;
  }
  else
  {
    // The loose text exists but is not on the stack. It gets a clone so that it resumes with the
    // new font, while the original goes to the font entry below.
    if (PdfTextState* loose = in.m_pLooseText; loose && font)
    {
      delete loose->m_pFont;
      loose->m_pFont = font->Clone();
      loose->m_dFontSize = size;
    }
    in.m_vecFontEntries.push_back(new PdfFontEntry(font, size));
  }
}

PdfTextState::PdfTextState(PdfPageInterpreter* owner)
{
  m_colorState.m_pOwner = owner;
}

// Each text state and each font entry deletes its own font. Handing one pointer to two of them
// would delete it twice, so fonts are cloned when they pass from one to another.
PdfTextState::~PdfTextState()
{
  delete m_pFont;
}

PdfFontEntry::~PdfFontEntry()
{
  delete m_pFont;
}

std::vector<uint32_t> DecodeHexTextCodes(const PdfTextState& state, const std::string& digits)
{
  std::vector<uint32_t> codes;
  const CDV_PDFParser_Font* font = state.m_pFont;
  const CDV_PDFParser_CMap* map = font && font->HasCMap() ? font->m_pCMap : nullptr;
  int64_t width = map ? map->m_nCodeWidth : 2;
  // The width counts hex digits, and eight is the most that fits the 32-bit code. Without a usable
  // map width it is 4 for font kind 1 and 2 otherwise: 0410 is then one code, 0x0410, or two, 0x04
  // and 0x10.
  if (width <= 0 || width > 8)
    width = font && font->m_nFontKind == 1 ? 4 : 2;
  const size_t step = static_cast<size_t>(width);
  // Digits left over that do not fill a whole code are dropped.
  for (size_t at = 0; at + step <= digits.size(); at += step)
  {
    const uint32_t code = static_cast<uint32_t>(std::strtoul(digits.substr(at, step).c_str(), nullptr, 16));
    // Code 0 gives no character and is not looked up.
    if (code == 0)
      continue;
    if (map)
    {
      // A negative result means that the map has no entry, and the code then stands for itself.
      const int64_t value = map->Lookup(code);
      codes.push_back(value >= 0 ? static_cast<uint32_t>(value) : code);
    }
    else
      codes.push_back(code);
  }
  return codes;
}

// Adds exactly one piece per call, even an empty one, so the pieces stay in step with
// m_vecShownBytes. Without glyph names each code is taken as the character itself.
void AppendShownPiece(PdfTextState& state, const std::vector<uint32_t>& codes)
{
  std::wstring piece;
  const CDV_PDFParser_Font* font = state.m_pFont;
  if (!font || font->m_mapGlyphNames.empty())
  {
    for (uint32_t c : codes)
      piece += static_cast<wchar_t>(c);
    state.m_vecPieces.push_back(piece);
    return;
  }
  for (uint32_t c : codes)
  {
    // The lookup uses the low byte as a signed number: code 0xE9 is searched as -23. Searching
    // with 233 would miss entries stored under signed keys.
    auto it = font->m_mapGlyphNames.find(static_cast<int8_t>(static_cast<uint8_t>(c & 0xFF)));
    if (it == font->m_mapGlyphNames.end())
    {
      piece += static_cast<wchar_t>(c);
      continue;
    }
    const std::string& name = it->second;
    if (name == "parenright.case")
      piece += L')';
    else if (name == "parenleft.case")
      piece += L'(';
    else if (name.rfind("uni", 0) == 0)
    {
      uint32_t value = 0;
      // Reads at most eight hex digits, from index 3 to 10, so the value stays within 32 bits, and
      // stops at the first other character: uni0416 gives 0x0416 and uni0041.alt gives 0x41.
      for (size_t i = 3; i < name.size() && std::isxdigit(static_cast<unsigned char>(name[i])) && i < 11; ++i)
        value = value * 16 + static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(name[i]))
                                                       ? name[i] - '0'
                                                       : (name[i] | 0x20) - 'a' + 10);
      piece += static_cast<wchar_t>(value);
    }
    else
      for (unsigned char letter : name)
        piece += static_cast<wchar_t>(letter);
  }
  state.m_vecPieces.push_back(piece);
}

std::vector<uint16_t> ToUtf16Units(const std::wstring& text)
{
  std::vector<uint16_t> units;
  units.reserve(text.size());
  for (wchar_t c : text)
    units.push_back(static_cast<uint16_t>(static_cast<uint32_t>(c) & 0xFFFF));
  return units;
}

// ---------------------------------------------------------------- interpreter hand-over

bool RunPdfTextOperator(PdfPageInterpreter& in, const std::string& op, PdfOperandStack& stack)
{
  // The result tells whether the operator belongs to this function, not whether it had an effect:
  // known operators with missing operands also return true.
  const PdfInterpreterSink& k = in.m_sink;
  PdfTextState* state = Top(in);
  if (op == "BT")
  {
    auto* fresh = new PdfTextState(&in);
    // A new text object starts with its own clone of the font last set outside one, since ET
    // deletes the state together with its font.
    if (!in.m_vecFontEntries.empty() && in.m_vecFontEntries.back()->m_pFont)
    {
      fresh->m_pFont = in.m_vecFontEntries.back()->m_pFont->Clone();
      fresh->m_dFontSize = in.m_vecFontEntries.back()->m_dSize;
    }
    in.m_pColorStates->Current();
    in.m_vecTextStates.push_back(fresh);
    if (k.OnBeginText)
      k.OnBeginText(k.m_pUser);
  }
  else if (op == "ET")
  {
    if (state)
    {
      // This must be a state that BT pushed. KeepPdfLooseText, called first, takes the loose text
      // off the stack on ET; deleting it here would leave m_pLooseText pointing at freed memory.
      delete state;
      in.m_vecTextStates.pop_back();
    }
    if (k.OnEndText)
      k.OnEndText(k.m_pUser);
  }
  else if (op == "Tr" || op == "TL")
  {
    if (!Numbers(stack, 1))
      return true;
    const int64_t v = PdfWhole(stack.back());
    const double real = PdfReal(stack.back());
    stack.pop_back();
    if (state)
      (op == "Tr" ? state->m_nRenderMode : state->m_nLeading) = v;
    if (state && op == "TL")
      state->m_dLeadingReal = real;
  }
  else if (op == "T*" || op == "'" || op == "\"")
  {
    if (op == "\"" && stack.size() >= 3 && IsPdfNumber(stack[stack.size() - 2]) &&
        IsPdfNumber(stack[stack.size() - 3]) && state)
    {
      // aw ac string: word and character spacing, then as '.
      const PdfVariant text = stack.back();
      stack.pop_back();
      // Character spacing lies directly below the string and word spacing below that, so they pop
      // in this order. The string was copied beforehand, which keeps it valid through the pops.
      state->m_dCharSpacing = PopReal(stack);
      state->m_dWordSpacing = PopReal(stack);
      stack.push_back(text);
    }
    if (state)
    {
      // A new line drops the advance of the text shown so far. The offset from T* adds up apart
      // from m_dLineY: with a leading of 12 it is 24 after two lines, and Tm sets it back to 0.
      state->m_dAdvance = 0.0;
      state->m_dAdvanceY = 0.0;
      ++state->m_nLineCount;
      state->m_dStarOffset += state->m_dLeadingReal;
    }
    if (op != "T*")
      RunTj(in, stack);
  }
  else if (op == "Tf")
    RunTf(in, stack);
  else if (op == "Td" || op == "TD")
  {
    if (!Numbers(stack, 2))
      return true;
    // The two initialisers run from left to right, so ty comes off first: for 5 -14 Td, ty is -14
    // and tx is 5. TD with the same operands also sets the leading to 14.
    const double ty = PopReal(stack), tx = PopReal(stack);
    if (state)
    {
      state->m_dAdvance = 0.0;
      state->m_dAdvanceY = 0.0;
      state->m_dLineX += tx;
      state->m_dLineY += ty;
      if (op == "TD")
        state->m_dLeadingReal = -ty;
    }
  }
  else if (op == "Tc" || op == "Tw" || op == "Ts")
  {
    if (Numbers(stack, 1) && state)
      (op == "Tc"   ? state->m_dCharSpacing
       : op == "Tw" ? state->m_dWordSpacing
                    : state->m_dRise) = PdfReal(stack.back());
  }
  else if (op == "Tz")
  {
    if (Numbers(stack, 1) && state)
      state->m_dHorizontalScale =
          static_cast<double>(static_cast<int32_t>(std::clamp<int64_t>(PdfWhole(stack.back()), INT32_MIN, INT32_MAX))) /
          100.0;
  }
  else if (op == "Tm")
  {
    if (!Numbers(stack, 6))
      return true;
    double m[6];
    // Filling from the end restores the written order. The six numbers become a 3 by 3 matrix with
    // the shift in its last row: 1 0 0 1 72 700 gives 1 0 0, 0 1 0, 72 700 1.
    for (int i = 5; i >= 0; --i)
      m[i] = PopReal(stack);
    if (state)
    {
      const double matrix[9] = {m[0], m[1], 0, m[2], m[3], 0, m[4], m[5], 1};
      std::copy(matrix, matrix + 9, state->m_textMatrix);
      state->m_dAdvance = 0.0;
      state->m_dAdvanceY = 0.0;
      state->m_dLineX = state->m_dLineY = 0.0;
      state->m_dStarOffset = 0.0;
    }
  }
  else if (op == "Tj")
    RunTj(in, stack);
  else if (op == "TJ")
    RunTJ(in, stack);
  else
    return false;
  return true;
}

// True means the top text state took the colour; false means there is none and the colour is still
// the caller's to store. A value of 1 for which sets the stroke, any other the fill.
bool TakePdfTextColor(PdfPageInterpreter& in, int which, double red, double green, double blue)
{
  PdfTextState* state = Top(in);
  if (!state)
    return false;
  auto* space = new CDV_PDFParser_ColorSpace(&in, which == 1 ? 1 : 2);
  space->m_nFamily = kPdfFamilyDevice;
  space->m_nDeviceKind = 2;
  space->m_color.SetModel(kDV_ColorModelRGB);
  space->m_color.SetRGBComponents(red, green, blue);
  if (which == 1)
    state->m_colorState.SetStrokeSpace(space, false);
  else
    state->m_colorState.SetFillSpace(space, false);
  return true;
}

// Takes the loose text off the stack without deleting it: m_pLooseText keeps its font, matrix and
// offsets for the next text operator outside a text object.
void ClosePdfLooseText(PdfPageInterpreter& in)
{
  if (!in.m_bLooseTextOpen || in.m_vecTextStates.empty() || in.m_vecTextStates.back() != in.m_pLooseText)
    return;
  in.m_vecTextStates.pop_back();
  in.m_bLooseTextOpen = false;
  if (in.m_sink.OnEndText)
    in.m_sink.OnEndText(in.m_sink.m_pUser);
}

void KeepPdfLooseText(PdfPageInterpreter& in, const std::string& op)
{
  // The text operators: Tc Tw Tz TL Tf Tr Ts Td TD Tm T* Tj TJ ' ".
  const bool text =
      (op.size() == 2 && op[0] == 'T' && std::strchr("cwzLfrsdDm*jJ", op[1]) != nullptr) || op == "'" || op == "\"";
  if (!text)
  {
    // Any operator that is not a text operator ends the loose text, BT and ET included, so BT
    // finds it off the stack.
    ClosePdfLooseText(in);
    if (op == "BT")
    {
      // A text object starts its matrices over.
      if (!in.m_bLooseTextOpen)
        delete in.m_pLooseText;
      in.m_pLooseText = nullptr;
    }
    return;
  }
  // Tf outside a text object sets the font of later ones (and of the loose text).
  if (op == "Tf" || in.m_bLooseTextOpen || !in.m_vecTextStates.empty())
    return;
  // The state from earlier loose text is taken up again with its position; only the first time, or
  // after a BT, is a new one made.
  PdfTextState* state = in.m_pLooseText;
  if (!state)
  {
    state = in.m_pLooseText = new PdfTextState(&in);
    if (!in.m_vecFontEntries.empty() && in.m_vecFontEntries.back()->m_pFont)
    {
      state->m_pFont = in.m_vecFontEntries.back()->m_pFont->Clone();
      state->m_dFontSize = in.m_vecFontEntries.back()->m_dSize;
    }
  }
  // Colours set since it was shown last are the graphics state's: the text takes them.
  state->m_colorState.SetFillSpace(nullptr, false);
  state->m_colorState.SetStrokeSpace(nullptr, false);
  // While m_bLooseTextOpen is set, the same state is held by both the stack and m_pLooseText. The
  // flag must change together with the push and the pop, because it decides who deletes the state.
  in.m_vecTextStates.push_back(state);
  in.m_bLooseTextOpen = true;
  if (in.m_sink.OnBeginText)
    in.m_sink.OnBeginText(in.m_sink.m_pUser);
}

void FreePdfTextRecords(PdfPageInterpreter& interpreter)
{
  for (PdfTextState* state : interpreter.m_vecTextStates)
    delete state;
  // An open loose text was on the stack and has just been deleted with it, so it is deleted here
  // only when closed.
  if (!interpreter.m_bLooseTextOpen)
    delete interpreter.m_pLooseText;
  interpreter.m_pLooseText = nullptr;
  interpreter.m_bLooseTextOpen = false;
  // With the pointers and lists emptied, a second call finds nothing to delete.
  interpreter.m_vecTextStates.clear();
  for (PdfFontEntry* entry : interpreter.m_vecFontEntries)
    delete entry;
  interpreter.m_vecFontEntries.clear();
}
