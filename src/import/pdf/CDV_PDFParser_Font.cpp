/*
 * Reads PDF font dictionaries into widths, encodings, glyph names, code maps and embedded font
 * programs. The font's Load turns Subtype into a kind number and picks a loader by it: Type1 and
 * TrueType share one path, Type0 walks its descendants for metrics and a predefined map, and Type3
 * gathers glyph procedures. The loaders fill members of the font, which owns its descriptor and
 * its CMap and frees the former one when either is replaced. Width and vertical metric queries are
 * then answered from those members alone, so loading has to come first.
 */
#include "import/pdf/CDV_PDFParser_Font.h"

#include <podofo/podofo.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include "import/pdf/internal/CDV_PdfRequiredValues.h"
#include "import/pdf/internal/CDV_PdfStreams.h"

using namespace PoDoFo;

namespace {

// The object a key refers to, or holds itself when it is written in place (a font dictionary
// written inline often holds its descriptor and system info so, which viewers read).
PdfObject* Referenced(PdfObject* dictionary, const char* key, PdfVecObjects* objects)
{
  return ResolvePdfObject(PdfDictKey(dictionary, key), objects);
}

std::string NameOf(const PdfObject& value)
{
  return value.GetName().GetName();  // raises for another type
}

std::string StringOf(const PdfObject& value)
{
  const PdfString& text = value.GetString();  // raises for another type
  return text.GetStringUtf8();
}

// Decodes a stream whose Filter is exactly the name FlateDecode into a new[] buffer.
bool DecodeFlate(PdfObject* stream, uint8_t*& data, int64_t& length, size_t cap)
{
  // A Filter written as an array does not match, even if FlateDecode is its single element: the
  // buffer and length stay as they were and the result is still true.
  PdfObject* filter = PdfDictKey(stream, "Filter");
  if (!filter || !filter->IsName() || filter->GetName() != PdfName("FlateDecode"))
    return true;  // not extracted, not a failure
  std::string bytes;
  if (!stream->HasStream() || !DecodePdfStream(stream, bytes, cap))
    return false;
  delete[] data;
  data = new uint8_t[bytes.size() ? bytes.size() : 1];
  std::memcpy(data, bytes.data(), bytes.size());
  length = static_cast<int64_t>(bytes.size());
  return true;
}

// Decodes an embedded font program through whatever filters it has into a new[] buffer.
bool DecodeProgram(PdfObject* stream, uint8_t*& data, int64_t& length, size_t cap)
{
  std::string bytes;
  // An empty result counts as a failure here, unlike in DecodeFlate. The old buffer is freed only
  // after decoding has succeeded, so a failure leaves the caller's data and length intact.
  if (!stream->HasStream() || !DecodePdfStream(stream, bytes, cap) || bytes.empty())
    return false;
  delete[] data;
  data = new uint8_t[bytes.size()];
  std::memcpy(data, bytes.data(), bytes.size());
  length = static_cast<int64_t>(bytes.size());
  return true;
}

uint8_t* CopyBytes(const uint8_t* data, int64_t length)
{
  // Null stays null, so a clone still tells absent data from data of length 0.
  if (!data)
    return nullptr;
  auto* copy = new uint8_t[length ? static_cast<size_t>(length) : 1];
  std::memcpy(copy, data, static_cast<size_t>(length));
  return copy;
}

// A name entry as written and without its subset prefix (a name of another type raises).
void ReadPrefixedName(PdfObject* dictionary, const char* key, CDV_String& asWritten, CDV_String& stripped)
{
  // "ABCDEF+Serif" gives "ABCDEF+Serif" as written and "Serif" stripped. Without the key both
  // strings keep their former values.
  if (PdfObject* v = PdfDictKey(dictionary, key))
  {
    const std::string name = NameOf(*v);
    asWritten.Assign(name.c_str());
    stripped.Assign(StripPdfSubsetPrefix(name).c_str());
  }
}

bool IsHexDigit(char c)
{
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The hex digits of `text` as a number (saturating), with their count.
int64_t HexValue(const std::string& text, int64_t* digits = nullptr)
{
  // Characters that are not hex digits are skipped, so the angle brackets need no stripping:
  // "<0041>" gives 65 with 4 digits. A destination of several characters stays one packed number:
  // "<00660069>" gives 6684777.
  uint64_t value = 0;
  int64_t count = 0;
  const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  for (char c : text)
  {
    if (!IsHexDigit(c))
      continue;
    ++count;
    // IsHexDigit has let only digits and letters through, and digits sort below letters, so one
    // comparison tells them apart. OR with 0x20 folds case: 'B' becomes 'b', which gives 1 + 10 =
    // 11.
    const uint64_t d = static_cast<uint64_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    // The limit is tested before multiplying, because the product itself could wrap. Sixteen F
    // digits give the largest int64_t, and further digits leave it there.
    value = value > (limit - d) / 16 ? limit : value * 16 + d;
  }
  if (digits)
    *digits = count;
  return static_cast<int64_t>(value);
}

bool IsHexToken(const std::string& token)
{
  // Three characters at least, so the empty string "<>" is no token and cannot be read as code 0.
  // Two strings written together, "<00><FF>", do pass as one token.
  return token.size() >= 3 && token.front() == '<' && token.back() == '>';
}

}  // namespace

std::string StripPdfSubsetPrefix(const std::string& name)
{
  // The cut is at the first plus sign, wherever it stands; the length and letters of the prefix
  // are not checked. A name without a plus comes back unchanged.
  const size_t plus = name.find('+');
  return plus == std::string::npos ? name : name.substr(plus + 1);
}

CDV_Path GetPdfPredefinedCMapPath(const std::string& name, const std::string& ordering)
{
  CDV_Path folder, path;
  // The application's own PDF/pdf2unicode folder wins, but only when the file exists there. The
  // system path below is returned without that test, so a file missing in both places shows only
  // when it is read.
  if (folder.SetInAppFolder("PDF"))
  {
    CDV_Path inner;
    inner.SetChildPath("pdf2unicode", folder);
    path.SetChildPath(name.c_str(), inner);
    if (path.FileExists())
      return path;
  }
  CDV_Path system("/usr/share/poppler/cMap");
  CDV_Path collection;
  collection.SetChildPath(("Adobe-" + ordering).c_str(), system);
  path.SetChildPath(name.c_str(), collection);
  return path;
}

// ---------------------------------------------------------------- CMap

CDV_PDFParser_CMap* CDV_PDFParser_CMap::Clone() const
{
  auto* copy = new CDV_PDFParser_CMap();
  copy->m_nCodeWidth = m_nCodeWidth;
  copy->m_mapCodes = m_mapCodes;
  return copy;
}

// A later definition of a code overwrites the earlier one. Once the map holds kMaxEntries codes,
// new ones are dropped silently while known ones can still change, which bounds the memory a large
// CMap can take.
void CDV_PDFParser_CMap::Store(int64_t code, int64_t value)
{
  auto it = m_mapCodes.find(code);
  if (it != m_mapCodes.end())
    it->second = value;
  else if (m_mapCodes.size() < kMaxEntries)
    m_mapCodes.emplace(code, value);
}

bool CDV_PDFParser_CMap::Parse(const char* text)
{
  return text ? Parse(text, std::strlen(text)) : false;
}

// Splits the text at white space and reads each token according to the section it stands in;
// tokens outside the three known sections are ignored. The result is true for any non-null text,
// even when no mapping was found, so callers that need mappings must look at the map.
bool CDV_PDFParser_CMap::Parse(const char* text, size_t length)
{
  if (!text)
    return false;
  enum Section
  {
    kNone,
    kCodespace,
    kChar,
    kRange
  } section = kNone;
  int counter = 0;  // bfchar: 0 expects the code, 1 the value; bfrange: 0 low, 1 high, 2 destination
  int64_t code = 0, low = 0, high = 0;
  bool inArray = false;
  std::vector<int64_t> values;
  // Gives the collected values to consecutive codes from low on and stops at high, at the last
  // value or at kMaxRangeCodes. With low 5, high 6 and three values, codes 5 and 6 are stored and
  // the third value is dropped. The counter returns to 0 so that the next token opens a new range.
  auto finishArray = [&]() {
    for (size_t i = 0; i < values.size() && low + static_cast<int64_t>(i) <= high &&
                       static_cast<int64_t>(i) < kMaxRangeCodes;
         ++i)
      Store(low + static_cast<int64_t>(i), values[i]);
    values.clear();
    inArray = false;
    counter = 0;
  };
  size_t pos = 0;
  while (pos < length)
  {
    while (pos < length && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\r' || text[pos] == '\n'))
      ++pos;
    const size_t begin = pos;
    while (pos < length && !(text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\r' || text[pos] == '\n'))
      ++pos;
    // White space at the end of the text leaves an empty token, which ends the loop and keeps
    // front() and back() below from meeting an empty string.
    if (pos == begin)
      break;
    const std::string token(text + begin, pos - begin);
    if (token == "begincodespacerange" || token == "beginbfchar" || token == "beginbfrange")
    {
      // The resets drop an entry or array left half read by an earlier block; otherwise its
      // counter would shift the roles of the tokens that follow.
      section = token == "begincodespacerange" ? kCodespace : token == "beginbfchar" ? kChar : kRange;
      counter = 0;
      inArray = false;
      values.clear();
      continue;
    }
    if (token == "endcodespacerange" || token == "endbfchar" || token == "endbfrange")
    {
      section = kNone;
      continue;
    }
    const bool hex = IsHexToken(token);
    if (section == kCodespace)
    {
      if (!hex)
        continue;
      // "<00><FF>" in one token: the last string decides.
      const size_t last = token.rfind('<');
      int64_t digits = 0;
      HexValue(token.substr(last), &digits);
      // The width is counted in hex digits, not bytes: "<FFFF>" gives 4. Every string read
      // overwrites it, so the last one in the section stands.
      m_nCodeWidth = digits;
    }
    else if (section == kChar)
    {
      if (!hex)
        continue;
      if (counter == 0)
      {
        code = HexValue(token);
        counter = 1;
      }
      else
      {
        Store(code, HexValue(token));
        counter = 0;
      }
    }
    else if (section == kRange)
    {
      if (inArray)
      {
        if (token.back() == ']')
        {
          // The array may close with "<0043>]" or with a lone "]"; only the first form carries a
          // value.
          const std::string inner = token.substr(0, token.size() - 1);
          if (inner.find('<') != std::string::npos)
            values.push_back(HexValue(inner));
          finishArray();
        }
        else if (hex)
          values.push_back(HexValue(token));
        continue;
      }
      if (counter == 2 && token.front() == '[' && token.size() >= 4 && token[1] == '<')
      {
        // An array destination; its first value stands right after the bracket.
        inArray = true;
        values.clear();
        const bool closes = token.back() == ']';
        // Drops the opening bracket and, if present, the closing one: "[<0041>]" has 8 characters,
        // so 6 are taken from position 1 and "<0041>" remains. An array closed in the same token
        // is finished at once.
        const std::string inner = token.substr(1, token.size() - 1 - (closes ? 1 : 0));
        if (!inner.empty() && inner.back() == '>')
          values.push_back(HexValue(inner));
        if (closes)
          finishArray();
        continue;
      }
      if (!hex)
        continue;
      if (counter == 0)
      {
        low = high = HexValue(token);
        counter = 1;
      }
      else if (counter == 1)
      {
        high = HexValue(token);
        counter = 2;
      }
      else
      {
        const int64_t destination = HexValue(token);
        // "<20> <22> <0041>" maps 32 to 65, 33 to 66 and 34 to 67. A reversed range stores
        // nothing, yet its destination is consumed and the counter reset, so the next range is
        // read in step.
        if (high >= low)
        {
          // The loop includes its upper end, hence the minus one: at most kMaxRangeCodes codes are
          // stored, however wide the range claims to be.
          const int64_t count = std::min<int64_t>(high - low, kMaxRangeCodes - 1);
          for (int64_t i = 0; i <= count; ++i)
            Store(low + i, destination + i);
        }
        counter = 0;
      }
    }
  }
  return true;
}

bool CDV_PDFParser_CMap::LoadFile(const CDV_Path& path)
{
  size_t size = 0;
  std::unique_ptr<unsigned char[]> bytes(path.ReadFile(&size));
  if (!bytes)
    return false;
  return Parse(reinterpret_cast<const char*>(bytes.get()), size);
}

bool CDV_PDFParser_CMap::LoadStream(PdfObject* stream)
{
  std::string bytes;
  if (!stream || !stream->HasStream() || !DecodePdfStream(stream, bytes, 64u << 20))
    return false;
  return Parse(bytes.data(), bytes.size());
}

// The result -1 means the code has no entry; HexValue itself returns no negative number.
int64_t CDV_PDFParser_CMap::Lookup(int64_t code) const
{
  auto it = m_mapCodes.find(code);
  return it == m_mapCodes.end() ? -1 : it->second;
}

// Walks the map entry by entry, so the cost grows with its size, unlike Lookup. When several codes
// share a value, the first one met is returned.
int64_t CDV_PDFParser_CMap::ReverseLookup(int64_t value) const
{
  for (const auto& [code, unicode] : m_mapCodes)
    if (unicode == value)
      return code;
  return -1;
}

// ---------------------------------------------------------------- descriptor

CDV_PDFParser_FontDescriptor::~CDV_PDFParser_FontDescriptor()
{
  // The raw pointer owns the bytes only while m_fontData is empty. After a Clone that handle frees
  // them, and deleting them here too would be a double free.
  if (!m_fontData)
    delete[] m_pFontData;
  delete[] m_pCIDSet;
}

CDV_PDFParser_FontDescriptor* CDV_PDFParser_FontDescriptor::Clone() const
{
  auto* copy = new CDV_PDFParser_FontDescriptor();
  copy->m_strName = m_strName;
  copy->m_strFontName = m_strFontName;
  copy->m_strFamily = m_strFamily;
  copy->m_strStretch = m_strStretch;
  copy->m_dWeight = m_dWeight;
  copy->m_nFlags = m_nFlags;
  std::copy(m_fontBox, m_fontBox + 4, copy->m_fontBox);
  copy->m_dItalicAngle = m_dItalicAngle;
  copy->m_dAscent = m_dAscent;
  copy->m_dDescent = m_dDescent;
  copy->m_dLeading = m_dLeading;
  copy->m_dCapHeight = m_dCapHeight;
  copy->m_dXHeight = m_dXHeight;
  copy->m_dStemV = m_dStemV;
  copy->m_dStemH = m_dStemH;
  copy->m_nFontFileType = m_nFontFileType;
  // The first Clone hands the raw buffer to m_fontData, and the copy then shares the handle, so a
  // font program is held once however many clones exist. This changes the source's ownership
  // although the method is const. The CIDSet bytes are duplicated instead, because each descriptor
  // deletes its own.
  if (m_pFontData && !m_fontData)
    m_fontData.reset(m_pFontData);
  copy->m_fontData = m_fontData;
  copy->m_pFontData = m_pFontData;
  copy->m_nFontDataLength = m_pFontData ? m_nFontDataLength : 0;
  copy->m_pCIDSet = CopyBytes(m_pCIDSet, m_nCIDSetLength);
  copy->m_nCIDSetLength = m_pCIDSet ? m_nCIDSetLength : 0;
  return copy;
}

// Fields whose keys are absent keep their values. The metrics come first and the font programs
// last, so a program that fails to decode ends the method with the metrics already in place.
void CDV_PDFParser_FontDescriptor::Load(PdfObject* descriptor, PdfVecObjects* objects)
{
  descriptor = ResolvePdfObject(descriptor, objects);
  if (!descriptor || !descriptor->IsDictionary())
    return;
  ReadPrefixedName(descriptor, "FontName", m_strFontName, m_strName);
  if (PdfObject* v = PdfDictKey(descriptor, "FontFamily"))
    m_strFamily.Assign(StringOf(*v).c_str());
  if (PdfObject* v = PdfDictKey(descriptor, "FontStretch"))
    m_strStretch.Assign(NameOf(*v).c_str());
  if (PdfObject* v = PdfDictKey(descriptor, "FontWeight"))
    m_dWeight = RequirePdfReal(*v);
  if (PdfObject* v = PdfDictKey(descriptor, "Flags"))
    m_nFlags = RequirePdfWhole(*v);
  if (PdfObject* v = PdfDictKey(descriptor, "FontBBox"); v && v->IsArray() && v->GetArray().size() == 4)
  {
    const PdfArray& box = v->GetArray();
    // One element that is no number rejects the whole box, so the four fields never mix old and
    // new values.
    bool numbers = true;
    for (const PdfObject& item : box)
      numbers = numbers && IsPdfNumber(item);
    if (numbers)
    {
      // PDF writes the box as left, bottom, right, top, and it is stored starting from the bottom:
      // [-10 -20 100 90] becomes -20, 100, 90, -10.
      m_fontBox[0] = PdfReal(box[1]);  // bottom
      m_fontBox[1] = PdfReal(box[2]);  // right
      m_fontBox[2] = PdfReal(box[3]);  // top
      m_fontBox[3] = PdfReal(box[0]);  // left
    }
  }
  const std::pair<const char*, double*> reals[] = {
      {"ItalicAngle", &m_dItalicAngle}, {"Ascent", &m_dAscent},   {"Descent", &m_dDescent}, {"Leading", &m_dLeading},
      {"CapHeight", &m_dCapHeight},     {"XHeight", &m_dXHeight}, {"StemV", &m_dStemV},     {"StemH", &m_dStemH}};
  for (const auto& [key, field] : reals)
    if (PdfObject* v = PdfDictKey(descriptor, key))
      *field = RequirePdfReal(*v);
  // The result is not looked at: a CIDSet that fails to decode does not keep the font program from
  // being read.
  if (PdfObject* set = Referenced(descriptor, "CIDSet", objects); set && set->HasStream())
    DecodeFlate(set, m_pCIDSet, m_nCIDSetLength, kMaxFontData);
  // The three keys are tried in turn, and a later program that decodes replaces the buffer of an
  // earlier one. Type 4 is set only after decoding has succeeded.
  if (PdfObject* file = Referenced(descriptor, "FontFile", objects); file && file->HasStream())
  {
    if (!DecodeProgram(file, m_pFontData, m_nFontDataLength, kMaxFontData))
      return;
    m_nFontFileType = 4;
  }
  if (PdfObject* file = Referenced(descriptor, "FontFile2", objects); file && file->HasStream())
    if (!DecodeProgram(file, m_pFontData, m_nFontDataLength, kMaxFontData))
      return;
  if (PdfObject* file = Referenced(descriptor, "FontFile3", objects); file && file->HasStream())
  {
    // The type is set before decoding. An unknown Subtype resets it to 0, while a missing one
    // leaves the earlier value.
    if (PdfObject* kind = PdfDictKey(file, "Subtype"); kind && kind->IsName())
    {
      const std::string name = kind->GetName().GetName();
      m_nFontFileType = name == "Type1C" ? 1 : name == "CIDFontType0C" ? 2 : name == "OpenType" ? 3 : 0;
    }
    if (!DecodeProgram(file, m_pFontData, m_nFontDataLength, kMaxFontData))
      return;
  }
}

// ---------------------------------------------------------------- font

CDV_PDFParser_Font::CDV_PDFParser_Font(PdfPageInterpreter* context) : m_pContext(context) {}

CDV_PDFParser_Font::~CDV_PDFParser_Font()
{
  delete m_pDescriptor;
  delete m_pCMap;
}

// The descriptor and the CMap are cloned because each font deletes its own. The Type3 procedures
// and resources are copied as plain pointers into the document, which has to outlive both fonts.
// Members are listed by hand, so a new one must be added here or clones lose it.
CDV_PDFParser_Font* CDV_PDFParser_Font::Clone() const
{
  auto* copy = new CDV_PDFParser_Font(m_pContext);
  copy->m_pSource = m_pSource;
  copy->m_nIsFont = m_nIsFont;
  copy->m_nFontKind = m_nFontKind;
  copy->m_strBaseName = m_strBaseName;
  copy->m_strName = m_strName;
  copy->m_strBaseFont = m_strBaseFont;
  copy->m_nFirstChar = m_nFirstChar;
  copy->m_nLastChar = m_nLastChar;
  copy->m_vecWidths = m_vecWidths;
  copy->m_pDescriptor = m_pDescriptor ? m_pDescriptor->Clone() : nullptr;
  copy->m_pCMap = m_pCMap ? m_pCMap->Clone() : nullptr;
  copy->m_strEncoding = m_strEncoding;
  copy->m_mapGlyphNames = m_mapGlyphNames;
  copy->m_strOrdering = m_strOrdering;
  copy->m_strRegistry = m_strRegistry;
  copy->m_nSupplement = m_nSupplement;
  copy->m_bHasToUnicode = m_bHasToUnicode;
  copy->m_mapDifferenceNames = m_mapDifferenceNames;
  copy->m_mapCidWidths = m_mapCidWidths;
  copy->m_dDefaultCidWidth = m_dDefaultCidWidth;
  copy->m_vecCidToGid = m_vecCidToGid;
  copy->m_bVertical = m_bVertical;
  std::copy(m_defaultVertical, m_defaultVertical + 2, copy->m_defaultVertical);
  copy->m_mapCidVertical = m_mapCidVertical;
  copy->m_nDescendantKind = m_nDescendantKind;
  std::copy(m_fontMatrix, m_fontMatrix + 6, copy->m_fontMatrix);
  copy->m_mapCharProcs = m_mapCharProcs;
  copy->m_pType3Resources = m_pType3Resources;
  return copy;
}

bool CDV_PDFParser_Font::HasCMap() const
{
  // The pointer alone is not enough: a CMap whose file or stream could not be read exists but is
  // empty.
  return m_pCMap && !m_pCMap->m_mapCodes.empty();
}

// Returns false when there is no dictionary or when Type or Subtype is missing. An unknown Subtype
// still returns true, with kind 0 and nothing loaded, and a Type other than Font is only recorded
// in m_nIsFont.
bool CDV_PDFParser_Font::Load(PdfObject* font, PdfVecObjects* objects)
{
  font = ResolvePdfObject(font, objects);
  if (!font || !font->IsDictionary())
    return false;
  PdfObject* type = PdfDictKey(font, "Type");
  PdfObject* subtype = PdfDictKey(font, "Subtype");
  if (!type || !subtype)
    return false;
  m_nIsFont = NameOf(*type) == "Font" ? 1 : 0;
  static const char* const kKinds[] = {"Type0", "Type1", "MMType1", "Type3", "TrueType", "CIDFontType0",
                                       "CIDFontType2"};
  const std::string kind = NameOf(*subtype);
  m_nFontKind = 0;
  // The kind is the position in kKinds plus one, so the order of that table is fixed by the
  // numbers tested below: Type0 gives 1, Type3 gives 4 and TrueType gives 5.
  for (int32_t i = 0; i < 7; ++i)
    if (kind == kKinds[i])
      m_nFontKind = i + 1;
  // MMType1 (3) and the two CIDFont kinds (6 and 7) get their number but no loader here. CIDFonts
  // are read as descendants of a Type0 font.
  if (m_nFontKind == 1)
    LoadType0(objects, font);
  else if (m_nFontKind == 2)
    LoadType1(objects, font);
  else if (m_nFontKind == 5)
    LoadTrueType(objects, font);
  else if (m_nFontKind == 4)
    LoadType3(objects, font);
  return true;
}

void CDV_PDFParser_Font::LoadType1(PdfVecObjects* objects, PdfObject* font)
{
  LoadSimple(objects, font, false);
}

void CDV_PDFParser_Font::LoadTrueType(PdfVecObjects* objects, PdfObject* font)
{
  LoadSimple(objects, font, true);
}

// Both simple kinds are read alike except for an Encoding that is neither a dictionary nor a name:
// it raises for TrueType, through NameOf, and is passed over for Type1.
void CDV_PDFParser_Font::LoadSimple(PdfVecObjects* objects, PdfObject* font, bool trueType)
{
  if (PdfObject* v = PdfDictKey(font, "Name"))
    m_strName.Assign(NameOf(*v).c_str());
  ReadPrefixedName(font, "BaseFont", m_strBaseFont, m_strBaseName);
  if (PdfObject* v = PdfDictKey(font, "FirstChar"))
    m_nFirstChar = RequirePdfWhole(*v);
  if (PdfObject* v = PdfDictKey(font, "LastChar"))
    m_nLastChar = RequirePdfWhole(*v);
  // An element that is no number (the keyword viewers read after a number written with an
  // exponent) gives its code no width, as viewers give it none.
  if (PdfObject* widths = ResolvePdfObject(PdfDictKey(font, "Widths"), objects); widths && widths->IsArray())
    for (const PdfObject& width : widths->GetArray())
      m_vecWidths.push_back(IsPdfNumber(width) ? PdfReal(width) : 0.0);
  LoadDescriptor(font, objects);
  if (PdfObject* encoding = PdfDictKey(font, "Encoding"))
  {
    // A name, or a dictionary (in place or by reference) of a base encoding and Differences.
    PdfObject* resolved = ResolvePdfObject(encoding, objects);
    if (resolved && resolved->IsDictionary())
    {
      if (PdfObject* base = PdfDictKey(resolved, "BaseEncoding"); base && base->IsName())
        m_strEncoding.Assign(base->GetName().GetName().c_str());
      ReadDifferences(resolved);
    }
    else if (trueType || encoding->IsName())
      m_strEncoding.Assign(NameOf(*encoding).c_str());
  }
}

void CDV_PDFParser_Font::LoadDescriptor(PdfObject* font, PdfVecObjects* objects)
{
  // LoadType0 comes here once for each descendant. One without a usable descriptor keeps the
  // descriptor of an earlier one, and otherwise the later one wins.
  PdfObject* descriptor = Referenced(font, "FontDescriptor", objects);
  if (!descriptor || !descriptor->IsDictionary())
    return;
  delete m_pDescriptor;
  m_pDescriptor = new CDV_PDFParser_FontDescriptor();
  m_pDescriptor->Load(descriptor, objects);
}

void CDV_PDFParser_Font::ReadDifferences(PdfObject* encoding)
{
  if (!encoding || !encoding->IsDictionary())
    return;
  PdfObject* differences = PdfDictKey(encoding, "Differences");
  if (!differences)
    return;
  const PdfArray& items = differences->GetArray();
  if (items.empty())
    return;
  int64_t code = RequirePdfWhole(items[0]);
  // A number sets the code and each name takes the current code and moves on: [65 /A /B 97 /a]
  // gives 65 A, 66 B and 97 a. The first element is visited again, which merely sets the same
  // code.
  for (const PdfObject& item : items)
  {
    if (IsPdfNumber(item))
      code = PdfWhole(item);
    else if (item.IsName())
    {
      std::string name = item.GetName().GetEscapedName();
      if (!name.empty() && name.front() == '/')
        name.erase(0, 1);
      // Underscores go only from this copy: "f_i" is stored as "fi" in m_mapGlyphNames, while
      // m_mapDifferenceNames keeps "f_i".
      name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
      // The key is the low byte as a signed number, so code 200 is filed under -56 and a lookup
      // must convert its code the same way. m_mapDifferenceNames uses the full code.
      m_mapGlyphNames[static_cast<int8_t>(static_cast<uint8_t>(code & 0xFF))] = name;
      m_mapDifferenceNames[code] = item.GetName().GetName();
      ++code;
    }
  }
}

// The order decides which map remains: the ToUnicode stream is read first, and a descendant with a
// known Adobe character collection then replaces that map with the predefined one.
void CDV_PDFParser_Font::LoadType0(PdfVecObjects* objects, PdfObject* font)
{
  if (PdfObject* toUnicode = PdfDictKey(font, "ToUnicode"))
  {
    // Records only that the entry exists. A ToUnicode written as a name sets the flag but loads no
    // map, so HasCMap is the test for usable codes.
    m_bHasToUnicode = true;
    if (toUnicode->IsReference())
    {
      PdfObject* stream = ResolvePdfObject(toUnicode, objects);
      if (stream && stream->HasStream())
      {
        PdfDictKey(stream, "Filter");
        PdfDictKey(stream, "Length");
        PdfDictKey(stream, "Length1");
        delete m_pCMap;
        m_pCMap = new CDV_PDFParser_CMap();
        m_pCMap->LoadStream(stream);
      }
    }
  }
  if (PdfObject* encoding = PdfDictKey(font, "Encoding"))
  {
    if (encoding->IsName())
    {
      // The predefined CMaps of vertical writing end in "-V" (Identity-V, UniJIS-UCS2-V ...).
      const std::string name = NameOf(*encoding);
      m_strEncoding.Assign(name.c_str());
      m_bVertical = name.size() > 2 && name.compare(name.size() - 2, 2, "-V") == 0;
    }
    else if (encoding->IsReference())
    {
      PdfObject* cmap = ResolvePdfObject(encoding, objects);
      // From an embedded CMap only the writing mode and any Differences are taken here. Without
      // WMode the direction stays as it was.
      if (PdfObject* mode = PdfDictKey(cmap, "WMode"); mode && IsPdfNumber(*mode))
        m_bVertical = PdfWhole(*mode) == 1;
      ReadDifferences(cmap);
    }
  }
  if (PdfObject* descendants = ResolvePdfObject(PdfDictKey(font, "DescendantFonts"), objects); descendants && descendants->IsArray())
  {
    for (PdfObject& item : descendants->GetArray())
    {
      PdfObject* descendant = ResolvePdfObject(&item, objects);
      if (!descendant || !descendant->IsDictionary())
        continue;
      if (PdfObject* info = Referenced(descendant, "CIDSystemInfo", objects); info && info->IsDictionary())
      {
        if (PdfObject* v = PdfDictKey(info, "Ordering"))
          m_strOrdering.Assign(StringOf(*v).c_str());
        if (PdfObject* v = PdfDictKey(info, "Registry"))
          m_strRegistry.Assign(StringOf(*v).c_str());
        if (PdfObject* v = PdfDictKey(info, "Supplement"))
          m_nSupplement = RequirePdfWhole(*v);
        LoadPredefinedCMap();
      }
      LoadDescriptor(descendant, objects);
      LoadDescendantMetrics(objects, descendant);
    }
  }
  ReadPrefixedName(font, "BaseFont", m_strBaseFont, m_strBaseName);
}

// True means the character collection was recognised, not that its file was read: if the file is
// missing, the new map is empty. Any other registry or ordering, such as Identity, returns false
// before the current map is touched. For Japan1 the file looked for is "Adobe-Japan1-UCS2".
bool CDV_PDFParser_Font::LoadPredefinedCMap()
{
  // Building a std::string from a null pointer is undefined, so a null buffer is read as empty
  // text.
  const std::string registry = m_strRegistry.GetBuffer() ? m_strRegistry.GetBuffer() : "";
  const std::string ordering = m_strOrdering.GetBuffer() ? m_strOrdering.GetBuffer() : "";
  if (registry != "Adobe")
    return false;
  if (ordering != "CNS1" && ordering != "GB1" && ordering != "Japan1" && ordering != "Korea1" && ordering != "KR")
    return false;
  delete m_pCMap;
  m_pCMap = new CDV_PDFParser_CMap();
  m_pCMap->LoadFile(GetPdfPredefinedCMapPath("Adobe-" + ordering + "-UCS2", ordering));
  return true;
}

void CDV_PDFParser_Font::LoadDescendantMetrics(PdfVecObjects* objects, PdfObject* descendant)
{
  // The numbers 6 and 7 are the ones Load gives the same names through kKinds.
  if (PdfObject* v = PdfDictKey(descendant, "Subtype"); v && v->IsName())
    m_nDescendantKind = v->GetName().GetName() == "CIDFontType0" ? 6 : v->GetName().GetName() == "CIDFontType2" ? 7 : 0;
  if (PdfObject* v = ResolvePdfObject(PdfDictKey(descendant, "DW"), objects); v && IsPdfNumber(*v))
    m_dDefaultCidWidth = PdfReal(*v);
  // W: "c [w1 w2 ...]" gives the widths from c on, "first last w" one width to a range.
  if (PdfObject* w = ResolvePdfObject(PdfDictKey(descendant, "W"), objects); w && w->IsArray())
  {
    const PdfArray& items = w->GetArray();
    size_t i = 0;
    while (i < items.size() && m_mapCidWidths.size() < CDV_PDFParser_CMap::kMaxEntries)
    {
      const PdfObject* first = ResolvePdfObject(const_cast<PdfObject*>(&items[i]), objects);
      // Entries take two or three elements, so after an unreadable one the start of the next is
      // unknown. The walk ends there and the widths read so far stay.
      if (!first || !IsPdfNumber(*first) || i + 1 >= items.size())
        break;
      const int64_t start = PdfWhole(*first);
      const PdfObject* next = ResolvePdfObject(const_cast<PdfObject*>(&items[i + 1]), objects);
      if (next && next->IsArray())
      {
        // [120 [400 325]] gives CID 120 the width 400 and CID 121 the width 325.
        int64_t cid = start;
        for (const PdfObject& width : next->GetArray())
          if (IsPdfNumber(width) && m_mapCidWidths.size() < CDV_PDFParser_CMap::kMaxEntries)
            m_mapCidWidths[cid++] = PdfReal(width);
        i += 2;
        continue;
      }
      if (!next || !IsPdfNumber(*next) || i + 2 >= items.size() || !IsPdfNumber(items[i + 2]))
        break;
      // The end of the range is limited before the loop, so a huge last CID cannot make it run on;
      // [200 202 500] gives 200, 201 and 202 the width 500.
      const int64_t last = std::min<int64_t>(PdfWhole(*next), start + CDV_PDFParser_CMap::kMaxRangeCodes);
      for (int64_t cid = start; cid <= last && m_mapCidWidths.size() < CDV_PDFParser_CMap::kMaxEntries; ++cid)
        m_mapCidWidths[cid] = PdfReal(items[i + 2]);
      i += 3;
    }
  }
  // DW2: the origin's height and the advance; W2: "c [a x y ...]" from c on, "first last a x y"
  // for a range.
  if (PdfObject* v = ResolvePdfObject(PdfDictKey(descendant, "DW2"), objects);
      v && v->IsArray() && v->GetArray().size() >= 2 && IsPdfNumber(v->GetArray()[0]) && IsPdfNumber(v->GetArray()[1]))
  {
    m_defaultVertical[0] = PdfReal(v->GetArray()[0]);
    m_defaultVertical[1] = PdfReal(v->GetArray()[1]);
  }
  if (PdfObject* w = ResolvePdfObject(PdfDictKey(descendant, "W2"), objects); w && w->IsArray())
  {
    const PdfArray& items = w->GetArray();
    // Tests the bounds and the type together, so the five-element form below needs no separate
    // length check.
    const auto number = [&](size_t k) { return k < items.size() && IsPdfNumber(items[k]); };
    size_t i = 0;
    while (number(i) && i + 1 < items.size() && m_mapCidVertical.size() < CDV_PDFParser_CMap::kMaxEntries)
    {
      const int64_t start = PdfWhole(items[i]);
      if (items[i + 1].IsArray())
      {
        const PdfArray& values = items[i + 1].GetArray();
        int64_t cid = start;
        // Only whole triples are read: seven numbers give two CIDs and the last number is ignored.
        for (size_t k = 0; k + 2 < values.size() && m_mapCidVertical.size() < CDV_PDFParser_CMap::kMaxEntries; k += 3)
          if (IsPdfNumber(values[k]) && IsPdfNumber(values[k + 1]) && IsPdfNumber(values[k + 2]))
            m_mapCidVertical[cid++] = {PdfReal(values[k]), PdfReal(values[k + 1]), PdfReal(values[k + 2])};
        i += 2;
        continue;
      }
      if (!number(i + 1) || !number(i + 2) || !number(i + 3) || !number(i + 4))
        break;
      const int64_t last = std::min<int64_t>(PdfWhole(items[i + 1]), start + CDV_PDFParser_CMap::kMaxRangeCodes);
      for (int64_t cid = start; cid <= last && m_mapCidVertical.size() < CDV_PDFParser_CMap::kMaxEntries; ++cid)
        m_mapCidVertical[cid] = {PdfReal(items[i + 2]), PdfReal(items[i + 3]), PdfReal(items[i + 4])};
      i += 5;
    }
  }
  // CIDToGIDMap: a stream of two-byte glyph numbers by CID, or the name Identity.
  if (PdfObject* map = ResolvePdfObject(PdfDictKey(descendant, "CIDToGIDMap"), objects); map && map->HasStream())
  {
    // The position in m_vecCidToGid is the CID, and the high byte comes first: the bytes 01 2C
    // give glyph 300. An odd last byte is dropped. For the name Identity, or when decoding fails,
    // nothing is added.
    std::string bytes;
    if (DecodePdfStream(map, bytes, 2u << 20))
      for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        m_vecCidToGid.push_back(static_cast<uint16_t>(static_cast<unsigned char>(bytes[i]) << 8 |
                                                      static_cast<unsigned char>(bytes[i + 1])));
  }
}

// Types are tested before Name, FirstChar and LastChar are read, so a Name of another type is
// skipped here where LoadSimple would raise.
void CDV_PDFParser_Font::LoadType3(PdfVecObjects* objects, PdfObject* font)
{
  if (PdfObject* v = PdfDictKey(font, "Name"); v && v->IsName())
    m_strName.Assign(v->GetName().GetName().c_str());
  if (PdfObject* v = PdfDictKey(font, "FirstChar"); v && IsPdfNumber(*v))
    m_nFirstChar = PdfWhole(*v);
  if (PdfObject* v = PdfDictKey(font, "LastChar"); v && IsPdfNumber(*v))
    m_nLastChar = PdfWhole(*v);
  // An element that is no number still takes its place as 0, because CodeWidth finds a width by
  // its distance from FirstChar.
  if (PdfObject* widths = ResolvePdfObject(PdfDictKey(font, "Widths"), objects); widths && widths->IsArray())
    for (const PdfObject& width : widths->GetArray())
      m_vecWidths.push_back(IsPdfNumber(width) ? PdfReal(width) : 0.0);
  if (PdfObject* matrix = ResolvePdfObject(PdfDictKey(font, "FontMatrix"), objects);
      matrix && matrix->IsArray() && matrix->GetArray().size() == 6)
    for (size_t i = 0; i < 6; ++i)
      m_fontMatrix[i] = PdfReal(matrix->GetArray()[i]);
  // Entries that do not resolve to a stream are left out. The keys are glyph names in the same
  // form as in m_mapDifferenceNames, so a code leads to a name and the name to its procedure. The
  // font does not own these objects.
  if (PdfObject* procs = ResolvePdfObject(PdfDictKey(font, "CharProcs"), objects); procs && procs->IsDictionary())
    for (const auto& [key, value] : procs->GetDictionary().GetKeys())
      if (PdfObject* proc = ResolvePdfObject(value, objects); proc && proc->HasStream())
        m_mapCharProcs[key.GetName()] = proc;
  m_pType3Resources = ResolvePdfObject(PdfDictKey(font, "Resources"), objects);
  if (PdfObject* encoding = ResolvePdfObject(PdfDictKey(font, "Encoding"), objects))
    ReadDifferences(encoding);
}

// For a Type0 font the code must already be a CID, the key of both metric maps. W2 entries hold
// advance, x, y, but DW2 holds the origin's height first and the advance second, hence the swapped
// indices. With DW2 [880 -1000] and a width of 600, the advance is -1000 and the origin is (300,
// 880), centred over the glyph.
void CDV_PDFParser_Font::VerticalMetrics(int64_t code, double& advance, double& originX, double& originY) const
{
  const auto found = m_mapCidVertical.find(code);
  if (found != m_mapCidVertical.end())
  {
    advance = found->second[0];
    originX = found->second[1];
    originY = found->second[2];
    return;
  }
  advance = m_defaultVertical[1];
  originX = CodeWidth(code) / 2;
  originY = m_defaultVertical[0];
}

double CDV_PDFParser_Font::CodeWidth(int64_t code) const
{
  if (m_nFontKind == 1)
  {
    auto found = m_mapCidWidths.find(code);
    return found != m_mapCidWidths.end() ? found->second : m_dDefaultCidWidth;
  }
  // With FirstChar 32, code 65 reads element 33. A code outside the array gives -1, which stays
  // distinct from the 0 stored for an element that was no number.
  const int64_t index = code - m_nFirstChar;
  if (index >= 0 && index < static_cast<int64_t>(m_vecWidths.size()))
    return m_vecWidths[static_cast<size_t>(index)];
  return -1.0;
}
