#include "import/pdf/internal/CDV_PdfFontSubstitute.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

#include "import/pdf/CDV_PDFParser_Font.h"

namespace {

// Font descriptor flags.
constexpr int64_t kFixedPitch = 1;
constexpr int64_t kItalic = 1 << 6;
constexpr int64_t kForceBold = 1 << 18;

std::string Text(const CDV_String& s)
{
  return s.GetBuffer() ? s.GetBuffer() : "";
}

bool Contains(const std::string& text, const char* part)
{
  return text.find(part) != std::string::npos;
}

// The standard 14 fonts under the names documents give them: a font that is not embedded and
// goes by one of these is drawn in the standard font's stand-in.
constexpr std::pair<const char*, const char*> kStandardAliases[] = {
    {"Arial", "Helvetica"},
    {"Arial,Bold", "Helvetica-Bold"},
    {"Arial,BoldItalic", "Helvetica-BoldOblique"},
    {"Arial,Italic", "Helvetica-Oblique"},
    {"Arial-Bold", "Helvetica-Bold"},
    {"Arial-BoldItalic", "Helvetica-BoldOblique"},
    {"Arial-BoldItalicMT", "Helvetica-BoldOblique"},
    {"Arial-BoldMT", "Helvetica-Bold"},
    {"Arial-Italic", "Helvetica-Oblique"},
    {"Arial-ItalicMT", "Helvetica-Oblique"},
    {"ArialMT", "Helvetica"},
    {"Courier", "Courier"},
    {"Courier,Bold", "Courier-Bold"},
    {"Courier,BoldItalic", "Courier-BoldOblique"},
    {"Courier,Italic", "Courier-Oblique"},
    {"Courier-Bold", "Courier-Bold"},
    {"Courier-BoldOblique", "Courier-BoldOblique"},
    {"Courier-Oblique", "Courier-Oblique"},
    {"CourierNew", "Courier"},
    {"CourierNew,Bold", "Courier-Bold"},
    {"CourierNew,BoldItalic", "Courier-BoldOblique"},
    {"CourierNew,Italic", "Courier-Oblique"},
    {"CourierNew-Bold", "Courier-Bold"},
    {"CourierNew-BoldItalic", "Courier-BoldOblique"},
    {"CourierNew-Italic", "Courier-Oblique"},
    {"CourierNewPS-BoldItalicMT", "Courier-BoldOblique"},
    {"CourierNewPS-BoldMT", "Courier-Bold"},
    {"CourierNewPS-ItalicMT", "Courier-Oblique"},
    {"CourierNewPSMT", "Courier"},
    {"Helvetica", "Helvetica"},
    {"Helvetica,Bold", "Helvetica-Bold"},
    {"Helvetica,BoldItalic", "Helvetica-BoldOblique"},
    {"Helvetica,Italic", "Helvetica-Oblique"},
    {"Helvetica-Bold", "Helvetica-Bold"},
    {"Helvetica-BoldItalic", "Helvetica-BoldOblique"},
    {"Helvetica-BoldOblique", "Helvetica-BoldOblique"},
    {"Helvetica-Italic", "Helvetica-Oblique"},
    {"Helvetica-Oblique", "Helvetica-Oblique"},
    {"Symbol", "Symbol"},
    {"Symbol,Bold", "Symbol"},
    {"Symbol,BoldItalic", "Symbol"},
    {"Symbol,Italic", "Symbol"},
    {"SymbolMT", "Symbol"},
    {"SymbolMT,Bold", "Symbol"},
    {"SymbolMT,BoldItalic", "Symbol"},
    {"SymbolMT,Italic", "Symbol"},
    {"Times-Bold", "Times-Bold"},
    {"Times-BoldItalic", "Times-BoldItalic"},
    {"Times-Italic", "Times-Italic"},
    {"Times-Roman", "Times-Roman"},
    {"TimesNewRoman", "Times-Roman"},
    {"TimesNewRoman,Bold", "Times-Bold"},
    {"TimesNewRoman,BoldItalic", "Times-BoldItalic"},
    {"TimesNewRoman,Italic", "Times-Italic"},
    {"TimesNewRoman-Bold", "Times-Bold"},
    {"TimesNewRoman-BoldItalic", "Times-BoldItalic"},
    {"TimesNewRoman-Italic", "Times-Italic"},
    {"TimesNewRomanPS", "Times-Roman"},
    {"TimesNewRomanPS-Bold", "Times-Bold"},
    {"TimesNewRomanPS-BoldItalic", "Times-BoldItalic"},
    {"TimesNewRomanPS-BoldItalicMT", "Times-BoldItalic"},
    {"TimesNewRomanPS-BoldMT", "Times-Bold"},
    {"TimesNewRomanPS-Italic", "Times-Italic"},
    {"TimesNewRomanPS-ItalicMT", "Times-Italic"},
    {"TimesNewRomanPSMT", "Times-Roman"},
    {"TimesNewRomanPSMT,Bold", "Times-Bold"},
    {"TimesNewRomanPSMT,BoldItalic", "Times-BoldItalic"},
    {"TimesNewRomanPSMT,Italic", "Times-Italic"},
    {"ZapfDingbats", "ZapfDingbats"},
};

// The first file of fontconfig's sorted matches that a viewer can draw with (TrueType,
// OpenType, Type 1), with its face index.
bool FirstDrawable(FcPattern* pattern, std::string& file, int& index)
{
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  if (!set)
    return false;
  bool found = false;
  for (int i = 0; i < set->nfont && !found; ++i)
  {
    FcChar8* path = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &path) != FcResultMatch || !path)
      continue;
    std::string name = reinterpret_cast<const char*>(path);
    const size_t dot = name.rfind('.');
    std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != "ttf" && extension != "ttc" && extension != "otf" && extension != "pfa" && extension != "pfb")
      continue;
    file = name;
    index = 0;
    FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
    found = true;
  }
  FcFontSetDestroy(set);
  return found;
}

// fontconfig's weight of a font descriptor's FontWeight (100 to 900), or -1.
int WeightOf(double weight)
{
  static const int kWeights[] = {FC_WEIGHT_EXTRALIGHT, FC_WEIGHT_LIGHT,     FC_WEIGHT_BOOK,
                                 FC_WEIGHT_NORMAL,     FC_WEIGHT_MEDIUM,    FC_WEIGHT_DEMIBOLD,
                                 FC_WEIGHT_BOLD,       FC_WEIGHT_EXTRABOLD, FC_WEIGHT_BLACK};
  const int hundreds = static_cast<int>(weight) / 100;
  return static_cast<int>(weight) % 100 == 0 && hundreds >= 1 && hundreds <= 9 ? kWeights[hundreds - 1] : -1;
}

int WidthOf(const std::string& stretch)
{
  static const std::pair<const char*, int> kWidths[] = {
      {"UltraCondensed", FC_WIDTH_ULTRACONDENSED},
      {"ExtraCondensed", FC_WIDTH_EXTRACONDENSED},
      {"Condensed", FC_WIDTH_CONDENSED},
      {"SemiCondensed", FC_WIDTH_SEMICONDENSED},
      {"Normal", FC_WIDTH_NORMAL},
      {"SemiExpanded", FC_WIDTH_SEMIEXPANDED},
      {"Expanded", FC_WIDTH_EXPANDED},
      {"ExtraExpanded", FC_WIDTH_EXTRAEXPANDED},
      {"UltraExpanded", FC_WIDTH_ULTRAEXPANDED},
  };
  for (const auto& [name, width] : kWidths)
    if (stretch == name)
      return width;
  return -1;
}

// Whether the font's text is laid out in one width: its descriptor says so, or every width it
// gives is the same.
bool IsFixedPitch(const CDV_PDFParser_Font& font)
{
  if (font.m_pDescriptor && (font.m_pDescriptor->m_nFlags & kFixedPitch))
    return true;
  double common = 0.0;
  for (double width : font.m_vecWidths)
  {
    if (width <= 0.0)
      continue;
    if (common > 0.0 && width != common)
      return false;
    common = width;
  }
  return common > 0.0 && font.m_vecWidths.size() > 1;
}

// The language a CID font's collection is written in, for fontconfig to find a font that has
// its characters; "xx" (none in particular) for other fonts.
const char* LanguageOf(const CDV_PDFParser_Font& font)
{
  const std::string ordering = Text(font.m_strOrdering);
  if (ordering == "Japan1")
    return "ja";
  if (ordering == "GB1")
    return "zh-cn";
  if (ordering == "CNS1")
    return "zh-tw";
  if (ordering == "Korea1" || ordering == "KR")
    return "ko";
  return "xx";
}

}  // namespace

std::string PdfStandardFontName(const std::string& name)
{
  std::string clean = StripPdfSubsetPrefix(name);
  clean.erase(std::remove(clean.begin(), clean.end(), ' '), clean.end());
  for (const auto& [alias, standard] : kStandardAliases)
    if (clean == alias)
      return standard;
  return std::string();
}

bool FindPdfSubstituteFont(const CDV_PDFParser_Font& font, std::string& file, int& index)
{
  if (!FcInit())
    return false;
  std::string name = Text(font.m_strBaseFont);
  if (name.empty() && font.m_pDescriptor)
    name = Text(font.m_pDescriptor->m_strFontName);
  // A standard font under one of its aliases goes by the standard name.
  std::string clean = font.m_nFontKind == 1 ? std::string() : PdfStandardFontName(name);
  if (clean.empty())
    clean = StripPdfSubsetPrefix(name);
  // The family is the name before its style ("Calibri-Bold", "Verdana,Italic", the dashes of
  // a family read as spaces); the style's words, then the descriptor's flags, family, weight
  // and stretch say the rest.
  size_t cut = clean.find(',');
  if (cut == std::string::npos)
    cut = clean.find('-');
  const std::string style = cut == std::string::npos ? std::string() : clean.substr(cut);
  int weight = -1, slant = -1, width = -1;
  bool styled = Contains(style, "Regular") || Contains(style, "Roman");
  if (Contains(style, "Oblique"))
    slant = FC_SLANT_OBLIQUE, styled = true;
  if (Contains(style, "Italic"))
    slant = FC_SLANT_ITALIC, styled = true;
  if (Contains(style, "Bold"))
    weight = FC_WEIGHT_BOLD, styled = true;
  if (Contains(style, "Light"))
    weight = FC_WEIGHT_LIGHT, styled = true;
  if (Contains(style, "Medium"))
    weight = FC_WEIGHT_MEDIUM, styled = true;
  if (Contains(style, "Condensed"))
    width = FC_WIDTH_CONDENSED, styled = true;
  std::string family = styled ? clean.substr(0, cut) : clean;
  std::replace(family.begin(), family.end(), '-', ' ');
  const int64_t flags = font.m_pDescriptor ? font.m_pDescriptor->m_nFlags : 0;
  if (flags & kForceBold)
    weight = FC_WEIGHT_BOLD;
  if (flags & kItalic)
    slant = FC_SLANT_ITALIC;
  if (font.m_pDescriptor)
  {
    if (!Text(font.m_pDescriptor->m_strFamily).empty())
      family = Text(font.m_pDescriptor->m_strFamily);
    if (const int given = WeightOf(font.m_pDescriptor->m_dWeight); given >= 0)
      weight = given;
    if (const int stretched = WidthOf(Text(font.m_pDescriptor->m_strStretch)); stretched >= 0)
      width = stretched;
  }
  FcPattern* pattern = FcPatternCreate();
  if (!pattern)
    return false;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(LanguageOf(font)));
  if (slant >= 0)
    FcPatternAddInteger(pattern, FC_SLANT, slant);
  if (weight >= 0)
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  if (width >= 0)
    FcPatternAddInteger(pattern, FC_WIDTH, width);
  if (IsFixedPitch(font))
    FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
  const bool found = FirstDrawable(pattern, file, index);
  FcPatternDestroy(pattern);
  return found;
}
