#include "text/CDV_VrimPlatformFont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "text/CDV_VrimFontFaceCache.h"

namespace {

// What is known of the installed fonts; read from fontconfig on first need.
struct SystemFontState
{
  std::mutex mutex;
  bool loaded = false;
  bool listed = false;  // fontconfig gave a list
  std::vector<CDV_VrimSystemFontInfo> fonts;
  // Indexes into fonts by PostScript name, by full (or display) name and by family; the first
  // font of each name wins.
  std::unordered_map<std::string, size_t> byPostScriptName;
  std::unordered_map<std::string, size_t> byFullName;
  std::unordered_map<std::string, std::vector<size_t>> byFamily;
  // fontconfig's answers for names that are not installed, and for "sans-serif".
  std::unordered_map<std::string, CDV_VrimSystemFontInfo> substitutes;
  // The faces matched for family lists at a weight and slant (by list, weight and slant).
  std::unordered_map<std::string, CDV_VrimSystemFontInfo> faces;
  bool sansKnown = false;
  std::string sansFamily;
};

SystemFontState& State()
{
  static SystemFontState* s_state = new SystemFontState;  // used until the very end of the process
  return *s_state;
}

std::string PatternString(FcPattern* pattern, const char* object)
{
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, 0, &value) == FcResultMatch && value)
    return reinterpret_cast<const char*>(value);
  return std::string();
}

int PatternInt(FcPattern* pattern, const char* object, int fallback)
{
  int value = 0;
  if (FcPatternGetInteger(pattern, object, 0, &value) == FcResultMatch)
    return value;
  return fallback;
}

bool InfoFromPattern(FcPattern* pattern, CDV_VrimSystemFontInfo& info)
{
  info.file = PatternString(pattern, FC_FILE);
  if (info.file.empty())
    return false;
  info.faceIndex = PatternInt(pattern, FC_INDEX, 0);
  info.postScriptName = PatternString(pattern, FC_POSTSCRIPT_NAME);
  info.fullName = PatternString(pattern, FC_FULLNAME);
  info.family = PatternString(pattern, FC_FAMILY);
  info.style = PatternString(pattern, FC_STYLE);
  info.weight = PatternInt(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  info.slant = PatternInt(pattern, FC_SLANT, FC_SLANT_ROMAN);
  const std::string format = PatternString(pattern, FC_FONTFORMAT);
  info.scalable = format.empty() || format == "TrueType" || format == "CFF";
  return true;
}

bool ListFonts(std::vector<CDV_VrimSystemFontInfo>& fonts)
{
  fonts.clear();
  if (!FcInit())
    return false;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_POSTSCRIPT_NAME, FC_FULLNAME, FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX,
                                          FC_WEIGHT, FC_SLANT, FC_FONTFORMAT, static_cast<char*>(nullptr));
  FcFontSet* set = (pattern && objects) ? FcFontList(nullptr, pattern, objects) : nullptr;
  if (set)
  {
    for (int i = 0; i < set->nfont; ++i)
    {
      CDV_VrimSystemFontInfo info;
      if (InfoFromPattern(set->fonts[i], info))
        fonts.push_back(std::move(info));
    }
    FcFontSetDestroy(set);
  }
  if (objects)
    FcObjectSetDestroy(objects);
  if (pattern)
    FcPatternDestroy(pattern);
  return set != nullptr;
}

SystemFontState& Loaded(SystemFontState& state)
{
  if (!state.loaded)
  {
    state.listed = ListFonts(state.fonts);
    // The first font of each name wins, one with TrueType or CFF outlines over a Type 1 copy of
    // the same font (the outlines text renderers read).
    auto enter = [&](std::unordered_map<std::string, size_t>& index, const std::string& name, size_t i) {
      auto [it, fresh] = index.emplace(name, i);
      if (!fresh && !state.fonts[it->second].scalable && state.fonts[i].scalable)
        it->second = i;
    };
    for (size_t i = 0; i < state.fonts.size(); ++i)
    {
      const CDV_VrimSystemFontInfo& info = state.fonts[i];
      if (!info.postScriptName.empty())
        enter(state.byPostScriptName, info.postScriptName, i);
      enter(state.byFullName, info.GetDisplayName(), i);
      state.byFamily[info.family].push_back(i);
    }
    state.loaded = true;
  }
  return state;
}

bool IsBoldWeight(int weight)
{
  return weight >= FC_WEIGHT_DEMIBOLD;
}
bool IsItalicSlant(int slant)
{
  return slant != FC_SLANT_ROMAN;
}

// Closeness of a face to the wanted traits (lower is better): regular weight and roman first.
int TraitDistance(const CDV_VrimSystemFontInfo& info, bool bold, bool italic)
{
  const int wantWeight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
  const int wantSlant = italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN;
  const int dw = info.weight > wantWeight ? info.weight - wantWeight : wantWeight - info.weight;
  const int ds = info.slant > wantSlant ? info.slant - wantSlant : wantSlant - info.slant;
  return dw * 4 + ds;
}

// The face of a family nearest to the traits; null when the family is not listed.
const CDV_VrimSystemFontInfo* BestOfFamily(const SystemFontState& state, const std::string& family, bool bold,
                                           bool italic)
{
  auto it = state.byFamily.find(family);
  if (it == state.byFamily.end())
    return nullptr;
  const CDV_VrimSystemFontInfo* best = nullptr;
  int bestDistance = 0;
  for (size_t index : it->second)
  {
    const CDV_VrimSystemFontInfo& info = state.fonts[index];
    const int d = TraitDistance(info, bold, italic);
    // Among equals TrueType or CFF outlines first, then by file.
    const bool better =
        !best || d < bestDistance ||
        (d == bestDistance && (info.scalable != best->scalable ? info.scalable : info.file < best->file));
    if (better)
    {
      best = &info;
      bestDistance = d;
    }
  }
  return best;
}

// The installed font of a PostScript name, full name or family. A Type 1 font found by its full
// name gives way to a copy of it (its PostScript name) with TrueType or CFF outlines.
const CDV_VrimSystemFontInfo* FindExact(const SystemFontState& state, const std::string& name)
{
  if (auto it = state.byPostScriptName.find(name); it != state.byPostScriptName.end())
    return &state.fonts[it->second];
  if (auto it = state.byFullName.find(name); it != state.byFullName.end())
  {
    const CDV_VrimSystemFontInfo& found = state.fonts[it->second];
    if (!found.scalable && !found.postScriptName.empty())
      if (auto copy = state.byPostScriptName.find(found.postScriptName); copy != state.byPostScriptName.end())
        return &state.fonts[copy->second];
    return &found;
  }
  return BestOfFamily(state, name, false, false);
}

// fontconfig's best match for a family name (its substitute when the family is not installed).
bool MatchFamily(const std::string& family, bool bold, bool italic, CDV_VrimSystemFontInfo& out)
{
  if (!FcInit())
    return false;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern)
    return false;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  bool ok = false;
  if (match)
  {
    ok = InfoFromPattern(match, out);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return ok;
}

// The names of a family list, without the spaces and quotes around each.
std::vector<std::string> SplitFamilies(const std::string& families)
{
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= families.size())
  {
    size_t end = families.find(',', start);
    if (end == std::string::npos)
      end = families.size();
    size_t a = start, b = end;
    while (a < b && (families[a] == ' ' || families[a] == '\t' || families[a] == '\'' || families[a] == '"'))
      ++a;
    while (b > a &&
           (families[b - 1] == ' ' || families[b - 1] == '\t' || families[b - 1] == '\'' || families[b - 1] == '"'))
      --b;
    if (b > a)
      names.push_back(families.substr(a, b - a));
    start = end + 1;
  }
  return names;
}

bool SortFaces(const std::vector<std::string>& names, int weight, int slant, CDV_VrimSystemFontInfo& out)
{
  if (!FcInit())
    return false;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern)
    return false;
  for (const std::string& name : names)
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, static_cast<int>(FcWeightFromOpenTypeDouble(weight)));
  FcPatternAddInteger(pattern, FC_SLANT, slant == 1 ? FC_SLANT_ITALIC : slant == 2 ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  bool ok = false;
  if (FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result))
  {
    for (int i = 0; i < set->nfont && !ok; ++i)
      ok = InfoFromPattern(set->fonts[i], out) && out.scalable;
    FcFontSetDestroy(set);
  }
  FcPatternDestroy(pattern);
  return ok;
}

}  // namespace

bool MatchSystemFace(const std::string& families, int weight, int slant, CDV_VrimSystemFontInfo& face)
{
  weight = std::clamp(weight, 1, 1000);
  slant = slant == 1 || slant == 2 ? slant : 0;
  SystemFontState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  const std::string key = families + '\n' + std::to_string(weight) + '/' + std::to_string(slant);
  if (auto known = state.faces.find(key); known != state.faces.end())
  {
    face = known->second;
    return true;
  }
  std::vector<std::string> names = SplitFamilies(families);
  if (names.empty())
    names.push_back("sans-serif");
  if (!SortFaces(names, weight, slant, face))
    return false;
  state.faces.emplace(key, face);
  return true;
}

std::string CDV_VrimSystemFontInfo::GetDisplayName() const
{
  if (!fullName.empty())
    return fullName;
  if (style.empty())
    return family;
  return family + " " + style;
}

bool EnumerateSystemFonts(std::vector<CDV_VrimSystemFontInfo>& fonts)
{
  SystemFontState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  fonts = Loaded(state).fonts;
  return state.listed;
}

bool ResolveSystemFont(const std::string& name, bool bold, bool italic, CDV_VrimSystemFontInfo& font, bool* installed)
{
  if (installed)
    *installed = false;
  SystemFontState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  Loaded(state);
  const CDV_VrimSystemFontInfo* exact = name.empty() ? nullptr : FindExact(state, name);
  if (exact)
  {
    if (installed)
      *installed = true;
    font = *exact;
    if (bold || italic)
    {
      // The bold or italic face of the same family; the plain face when it has none.
      const CDV_VrimSystemFontInfo* styled = BestOfFamily(state, exact->family, bold, italic);
      if (styled && (!bold || IsBoldWeight(styled->weight) || IsBoldWeight(exact->weight)) &&
          (!italic || IsItalicSlant(styled->slant) || IsItalicSlant(exact->slant)))
        font = *styled;
    }
    return true;
  }
  // Not installed under that name: fontconfig's substitute, as the platform would give one.
  const std::string family = name.empty() ? std::string("sans-serif") : name;
  const std::string key = family + (bold ? ":b" : ":-") + (italic ? "i" : "-");
  auto known = state.substitutes.find(key);
  if (known == state.substitutes.end())
  {
    CDV_VrimSystemFontInfo match;
    if (!MatchFamily(family, bold, italic, match))
      return false;
    known = state.substitutes.emplace(key, match).first;
  }
  font = known->second;
  if (installed)
    *installed = !name.empty() && (font.family == name || font.postScriptName == name || font.fullName == name);
  return true;
}

bool IsSystemFontInstalled(const std::string& name)
{
  if (name.empty())
    return false;
  SystemFontState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  return FindExact(Loaded(state), name) != nullptr;
}

std::string GetSystemSansSerifFamily()
{
  SystemFontState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (!state.sansKnown)
  {
    CDV_VrimSystemFontInfo info;
    state.sansFamily = MatchFamily("sans-serif", false, false, info) ? info.family : std::string();
    state.sansKnown = true;
  }
  return state.sansFamily;
}

void ReloadSystemFonts()
{
  SystemFontState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  FcInitReinitialize();
  state.fonts.clear();
  state.byPostScriptName.clear();
  state.byFullName.clear();
  state.byFamily.clear();
  state.substitutes.clear();
  state.faces.clear();
  state.sansKnown = false;
  state.sansFamily.clear();
  state.loaded = false;
  state.listed = false;
}

// ---------------------------------------------------------------------------------------------

CDV_VrimPlatformFont* CDV_VrimPlatformFont::Create(const char* name, int64_t size, bool bold, bool italic)
{
  const std::string wanted = name ? name : "";
  CDV_VrimSystemFontInfo plain;
  if (!ResolveSystemFont(wanted, false, false, plain, nullptr))
    return nullptr;
  CDV_VrimSystemFontInfo styled = plain;
  if (bold || italic)
  {
    CDV_VrimSystemFontInfo candidate;
    // A face of another family is no copy of this font: the plain face stays.
    if (ResolveSystemFont(wanted, bold, italic, candidate, nullptr) && candidate.family == plain.family)
      styled = candidate;
  }
  auto* font = new CDV_VrimPlatformFont(styled, size);
  font->m_strRequestedFullName = plain.GetDisplayName();
  return font;
}

CDV_VrimPlatformFont::CDV_VrimPlatformFont(const CDV_VrimSystemFontInfo& info, int64_t size)
    : m_Info(info), m_strRequestedFullName(info.GetDisplayName()), m_nSize(size)
{
}

CDV_VrimPlatformFont::~CDV_VrimPlatformFont()
{
  if (!CDV_VrimFontFaceCache::IsAlive())
    return;
  CDV_VrimFontFaceLock lock;
  if (m_pHeldEntry)
    m_pHeldEntry->RemoveUser(this);
}

FT_Face CDV_VrimPlatformFont::GetFace()
{
  CDV_VrimFontFaceLock lock;
  CDV_VrimFontFaceKey key;
  key.kind = kVrimFontKindSystem;
  key.path = m_Info.file;
  key.faceIndex = m_Info.faceIndex;
  CDV_VrimFontFaceEntry* entry =
      CDV_VrimFontFaceCache::GetInstance().Lookup(key, kVrimFaceLookupMoveToFront | kVrimFaceLookupLoad, nullptr);
  HoldEntry(entry);
  return entry ? entry->GetFace() : nullptr;
}

bool CDV_VrimPlatformFont::GetMetrics(double* ascent, double* descent, double* leading)
{
  CDV_VrimFontFaceLock lock;
  FT_Face face = GetFace();
  if (!face || face->units_per_EM == 0)
    return false;
  double asc = face->ascender, desc = -static_cast<double>(face->descender), height = face->height;
  // The typographic metrics when the font asks for them.
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
      os2 && os2->version != 0xFFFF && (os2->fsSelection & (1u << 7)))
  {
    asc = os2->sTypoAscender;
    desc = -static_cast<double>(os2->sTypoDescender);
    height = asc + desc + os2->sTypoLineGap;
  }
  const double scale = static_cast<double>(m_nSize) / face->units_per_EM;
  if (ascent)
    *ascent = asc * scale;
  if (descent)
    *descent = (desc < 0 ? -desc : desc) * scale;
  if (leading)
  {
    const double gap = height - (asc + desc);
    *leading = (gap > 0 ? gap : 0) * scale;
  }
  return true;
}

bool CDV_VrimPlatformFont::IsSameFont(const CDV_VrimPlatformFont& other) const
{
  return m_Info.file == other.m_Info.file && m_Info.faceIndex == other.m_Info.faceIndex;
}
