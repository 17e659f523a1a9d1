#include "import/ps/internal/CDV_PsHostFonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cctype>

#include "import/CDV_ImportGlyphOutline.h"

struct CDV_PsHostFonts::SDV_Face
{
  FT_Face face = nullptr;
  std::string file;
  std::vector<uint8_t> program;  // a file's font: the bytes FreeType reads the face from
};

namespace {

std::string Lower(std::string text)
{
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The font file fontconfig matches for the pattern, with the face index.
bool MatchFile(FcPattern* pattern, std::string& file, int& index, std::string& postscriptName)
{
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  if (!match)
    return false;
  FcChar8* path = nullptr;
  FcChar8* name = nullptr;
  const bool found = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path;
  if (found)
  {
    file = reinterpret_cast<const char*>(path);
    index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    postscriptName.clear();
    if (FcPatternGetString(match, FC_POSTSCRIPT_NAME, 0, &name) == FcResultMatch && name)
      postscriptName = reinterpret_cast<const char*>(name);
  }
  FcPatternDestroy(match);
  return found;
}

// "Helvetica-BoldOblique": the family before the dash, the weight and slant its style names.
FcPattern* FamilyPattern(const std::string& postscriptName)
{
  const size_t dash = postscriptName.find('-');
  const std::string family = postscriptName.substr(0, dash);
  const std::string style = dash == std::string::npos ? std::string() : Lower(postscriptName.substr(dash + 1));
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (style.find("bold") != std::string::npos || style.find("black") != std::string::npos ||
      style.find("heavy") != std::string::npos)
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
  else if (style.find("demi") != std::string::npos || style.find("semibold") != std::string::npos)
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_DEMIBOLD);
  else if (style.find("light") != std::string::npos || style.find("book") != std::string::npos)
    FcPatternAddInteger(pattern, FC_WEIGHT,
                        style.find("light") != std::string::npos ? FC_WEIGHT_LIGHT : FC_WEIGHT_BOOK);
  else
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  if (style.find("italic") != std::string::npos)
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ITALIC);
  else if (style.find("oblique") != std::string::npos)
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_OBLIQUE);
  else
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  return pattern;
}

// The glyph (its number in the face) as the interpreter's outline in ems, and its advance.
bool ReadGlyph(FT_Face face, FT_UInt index, std::vector<CDV_PostscriptGlyphSegment>& outline, double& advance)
{
  // The shared walk closes each contour itself: the interpreter's outlines close by their moves.
  std::vector<SDV_ImportGlyphSegment> steps;
  if (!ReadImportGlyphOutline(face, index, steps, advance))
    return false;
  for (const SDV_ImportGlyphSegment& step : steps)
  {
    if (step.kind == SDV_ImportGlyphSegment::kClose)
      continue;
    CDV_PostscriptGlyphSegment segment;
    segment.kind = step.kind == SDV_ImportGlyphSegment::kMove   ? CDV_PostscriptGlyphSegment::kMove
                   : step.kind == SDV_ImportGlyphSegment::kLine ? CDV_PostscriptGlyphSegment::kLine
                                                                : CDV_PostscriptGlyphSegment::kCurve;
    std::copy(step.points, step.points + 6, segment.points);
    outline.push_back(segment);
  }
  return true;
}

}  // namespace

CDV_PsHostFonts::CDV_PsHostFonts()
{
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0)
    m_pLibrary = library;
  FcInit();
}

CDV_PsHostFonts::~CDV_PsHostFonts()
{
  for (auto& face : m_Faces)
    if (face && face->face)
      FT_Done_Face(face->face);
  m_Faces.clear();
  if (m_pLibrary)
    FT_Done_FreeType(static_cast<FT_Library>(m_pLibrary));
}

int64_t CDV_PsHostFonts::FindFont(const std::string& postscriptName)
{
  if (!m_pLibrary || postscriptName.empty())
    return 0;
  auto known = m_Names.find(postscriptName);
  if (known != m_Names.end())
    return known->second;
  if (m_Faces.size() >= kMaxFonts)
    return 0;
  std::string file, matched;
  int index = 0;
  bool found = false;
  // The font of that very PostScript name, when the system has it.
  FcPattern* exact = FcPatternCreate();
  FcPatternAddString(exact, FC_POSTSCRIPT_NAME, reinterpret_cast<const FcChar8*>(postscriptName.c_str()));
  if (MatchFile(exact, file, index, matched) && Lower(matched) == Lower(postscriptName))
    found = true;
  FcPatternDestroy(exact);
  // Else the family's design in the style the name gives.
  if (!found)
  {
    FcPattern* family = FamilyPattern(postscriptName);
    found = MatchFile(family, file, index, matched);
    FcPatternDestroy(family);
  }
  int64_t handle = 0;
  FT_Face face = nullptr;
  if (found && FT_New_Face(static_cast<FT_Library>(m_pLibrary), file.c_str(), index, &face) == 0)
  {
    auto entry = std::make_unique<SDV_Face>();
    entry->face = face;
    entry->file = file;
    handle = AddFace(std::move(entry));
  }
  m_Names[postscriptName] = handle;
  return handle;
}

int64_t CDV_PsHostFonts::AddFace(std::unique_ptr<SDV_Face> face)
{
  m_Faces.push_back(std::move(face));
  return static_cast<int64_t>(m_Faces.size());
}

std::unique_ptr<CDV_PsHostFonts::SDV_Face> CDV_PsHostFonts::ProgramFace(const std::vector<uint8_t>& program)
{
  if (!m_pLibrary || program.empty())
    return nullptr;
  auto entry = std::make_unique<SDV_Face>();
  entry->program = program;
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(static_cast<FT_Library>(m_pLibrary), entry->program.data(),
                         static_cast<FT_Long>(entry->program.size()), 0, &face) != 0)
    return nullptr;
  // Only outlines are drawn: a program FreeType reads as something else is no TrueType font.
  if (!FT_IS_SFNT(face) || !FT_IS_SCALABLE(face) || face->units_per_EM == 0)
  {
    FT_Done_Face(face);
    return nullptr;
  }
  entry->face = face;
  return entry;
}

int64_t CDV_PsHostFonts::LoadFontProgram(const std::vector<uint8_t>& program)
{
  if (m_Faces.size() >= kMaxFonts)
    return 0;
  std::unique_ptr<SDV_Face> entry = ProgramFace(program);
  return entry ? AddFace(std::move(entry)) : 0;
}

bool CDV_PsHostFonts::ReloadFontProgram(int64_t font, const std::vector<uint8_t>& program)
{
  if (font <= 0 || font > static_cast<int64_t>(m_Faces.size()) ||
      m_Faces[static_cast<size_t>(font - 1)]->program.empty())
    return false;
  std::unique_ptr<SDV_Face> entry = ProgramFace(program);
  if (!entry)
    return false;
  std::unique_ptr<SDV_Face>& old = m_Faces[static_cast<size_t>(font - 1)];
  FT_Done_Face(old->face);
  old = std::move(entry);
  return true;
}

bool CDV_PsHostFonts::GetGlyphByIndex(int64_t font, uint32_t glyph, std::vector<CDV_PostscriptGlyphSegment>& outline,
                                      double& advance)
{
  outline.clear();
  advance = 0.0;
  if (font <= 0 || font > static_cast<int64_t>(m_Faces.size()))
    return false;
  FT_Face face = m_Faces[static_cast<size_t>(font - 1)]->face;
  if (!face || glyph >= static_cast<uint32_t>(face->num_glyphs))
    return false;
  return ReadGlyph(face, glyph, outline, advance);
}

std::string CDV_PsHostFonts::GetFontFile(int64_t font) const
{
  if (font <= 0 || font > static_cast<int64_t>(m_Faces.size()))
    return std::string();
  return m_Faces[static_cast<size_t>(font - 1)]->file;
}

bool CDV_PsHostFonts::GetGlyph(int64_t font, const std::string& glyphName, uint32_t unicode,
                               std::vector<CDV_PostscriptGlyphSegment>& outline, double& advance)
{
  outline.clear();
  advance = 0.0;
  if (font <= 0 || font > static_cast<int64_t>(m_Faces.size()))
    return false;
  FT_Face face = m_Faces[static_cast<size_t>(font - 1)]->face;
  if (!face || face->units_per_EM == 0)
    return false;
  FT_UInt index = 0;
  if (FT_HAS_GLYPH_NAMES(face) && !glyphName.empty())
    index = FT_Get_Name_Index(face, const_cast<FT_String*>(glyphName.c_str()));
  if (index == 0 && unicode != 0)
    index = FT_Get_Char_Index(face, unicode);
  if (index == 0)
    return false;
  return ReadGlyph(face, index, outline, advance);
}

bool CDV_PsHostFonts::GetFontBox(int64_t font, double box[4])
{
  if (font <= 0 || font > static_cast<int64_t>(m_Faces.size()))
    return false;
  FT_Face face = m_Faces[static_cast<size_t>(font - 1)]->face;
  if (!face || face->units_per_EM == 0)
    return false;
  const double scale = 1.0 / face->units_per_EM;
  box[0] = face->bbox.xMin * scale;
  box[1] = face->bbox.yMin * scale;
  box[2] = face->bbox.xMax * scale;
  box[3] = face->bbox.yMax * scale;
  return true;
}
