// Shaping with HarfBuzz over the FreeType faces of the face cache, in font units.
#include "text/internal/CDV_VrimTextShaper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fribidi.h>
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <map>

bool VrimCharacterIsMark(uint32_t code)
{
  return (code >= 0x0300 && code <= 0x036F) || (code >= 0x0483 && code <= 0x0489) ||
         (code >= 0x0591 && code <= 0x05C7 && code != 0x05BE && code != 0x05C0 && code != 0x05C3 && code != 0x05C6) ||
         (code >= 0x0610 && code <= 0x061A) || (code >= 0x064B && code <= 0x065F) || code == 0x0670 ||
         (code >= 0x06D6 && code <= 0x06ED && code != 0x06DD && code != 0x06DE && code != 0x06E5 && code != 0x06E6 &&
          code != 0x06E9) ||
         (code >= 0x1AB0 && code <= 0x1AFF) || (code >= 0x1DC0 && code <= 0x1DFF) ||
         (code >= 0x20D0 && code <= 0x20FF) || (code >= 0xFE20 && code <= 0xFE2F);
}

namespace {

// A HarfBuzz font over the FreeType face at its own units per em, with a buffer of the UTF-16
// units in the direction; the three go with the object.
struct HbShaping
{
  hb_face_t* face;
  hb_font_t* font;
  hb_buffer_t* buffer;
  HbShaping(FT_Face ftFace, const uint16_t* units, size_t count, hb_direction_t direction)
      : face(hb_ft_face_create_referenced(ftFace)), font(hb_font_create(face)), buffer(hb_buffer_create())
  {
    const int upem = static_cast<int>(ftFace->units_per_EM);
    hb_font_set_scale(font, upem, upem);
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_add_utf16(buffer, units, static_cast<int>(count), 0, static_cast<int>(count));
    hb_buffer_guess_segment_properties(buffer);
    hb_buffer_set_direction(buffer, direction);
  }
  ~HbShaping()
  {
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(face);
  }
  HbShaping(const HbShaping&) = delete;
  HbShaping& operator=(const HbShaping&) = delete;
};

}  // namespace

bool VrimShapeRun(FT_Face face, const char16_t* units, size_t count, bool rightToLeft,
                  std::vector<CDV_VrimShapedCharacter>& out)
{
  if (!face || !units || count == 0 || face->units_per_EM == 0 || count > (1u << 24))
    return false;
  HbShaping shaping(face, reinterpret_cast<const uint16_t*>(units), count,
                    rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // The standard ligatures stay off, as in the renderers' text (rsvg-convert gives pango a
  // letter spacing, which turns them off); required ones (Arabic lam-alef) still form.
  hb_feature_t features[3];
  const char* const kOff[3] = {"-liga", "-clig", "-dlig"};
  for (int i = 0; i < 3; ++i)
    hb_feature_from_string(kOff[i], -1, &features[i]);
  hb_shape(shaping.font, shaping.buffer, features, 3);
  unsigned int glyphCount = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(shaping.buffer, &glyphCount);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(shaping.buffer, &glyphCount);

  // The clusters by their first unit: glyphs at their pen positions (visual, from the run's
  // left), where the cluster starts on that pen and how far it goes.
  struct Cluster
  {
    std::vector<CDV_VrimShapedGlyph> glyphs;
    double start = 0.0;
    double advance = 0.0;
  };
  std::map<uint32_t, Cluster> clusters;
  double pen = 0.0;
  for (unsigned int i = 0; i < glyphCount; ++i)
  {
    const uint32_t c = std::min<uint32_t>(infos[i].cluster, static_cast<uint32_t>(count - 1));
    auto [it, added] = clusters.try_emplace(c);
    Cluster& cluster = it->second;
    if (added)
      cluster.start = pen;
    CDV_VrimShapedGlyph g;
    g.m_nIndex = infos[i].codepoint;
    g.m_dX = pen + positions[i].x_offset;
    g.m_dY = positions[i].y_offset;
    cluster.glyphs.push_back(g);
    cluster.advance += positions[i].x_advance;
    pen += positions[i].x_advance;
  }

  out.assign(count, CDV_VrimShapedCharacter());
  for (CDV_VrimShapedCharacter& c : out)
    c.m_bClusterStart = false;
  // In reading order every cluster starts where the ones before it end; its glyphs shift from
  // their visual place to that start.
  double logical = 0.0;
  for (auto& [first, cluster] : clusters)
  {
    CDV_VrimShapedCharacter& c = out[first];
    c.m_bClusterStart = true;
    c.m_dAdvance = cluster.advance;
    for (CDV_VrimShapedGlyph& g : cluster.glyphs)
    {
      g.m_dX -= logical;
      c.m_glyphs.push_back(g);
    }
    logical += cluster.advance;
  }
  return true;
}

bool VrimShapeUpright(FT_Face face, char16_t unit, double& x, double& y, double& advance)
{
  if (!face || face->units_per_EM == 0)
    return false;
  const uint16_t code = unit;
  HbShaping shaping(face, &code, 1, HB_DIRECTION_TTB);
  hb_shape(shaping.font, shaping.buffer, nullptr, 0);
  unsigned int count = 0;
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(shaping.buffer, &count);
  if (count == 0)
    return false;
  x = positions[0].x_offset;
  y = -positions[0].y_offset;
  advance = -positions[0].y_advance;
  return true;
}

std::vector<uint8_t> VrimBidiLevels(const char16_t* units, size_t count)
{
  std::vector<uint8_t> levels(count, 0);
  if (!units || count == 0 || count > (1u << 24))
    return levels;
  // UTF-16 units, each a character (as the glyph objects hold them).
  std::vector<FriBidiChar> characters(units, units + count);
  std::vector<FriBidiCharType> types(count);
  std::vector<FriBidiBracketType> brackets(count);
  std::vector<FriBidiLevel> embedding(count);
  fribidi_get_bidi_types(characters.data(), static_cast<FriBidiStrIndex>(count), types.data());
  fribidi_get_bracket_types(characters.data(), static_cast<FriBidiStrIndex>(count), types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_LTR;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(count),
                                          &direction, embedding.data()) == 0)
    return levels;
  for (size_t i = 0; i < count; ++i)
    levels[i] = static_cast<uint8_t>(embedding[i]);
  return levels;
}

std::vector<size_t> VrimVisualOrder(const std::vector<uint8_t>& levels)
{
  std::vector<size_t> order(levels.size());
  for (size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  if (levels.empty())
    return order;
  const uint8_t highest = *std::max_element(levels.begin(), levels.end());
  uint8_t lowestOdd = 255;
  for (uint8_t level : levels)
    if (level % 2 == 1)
      lowestOdd = std::min(lowestOdd, level);
  // From the highest level down to the lowest odd one, every stretch at that level or above
  // turns round.
  for (int level = highest; level >= lowestOdd && level > 0; --level)
    for (size_t i = 0; i < order.size();)
    {
      if (levels[order[i]] < level)
      {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < order.size() && levels[order[j]] >= level)
        ++j;
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  return order;
}
