/*
 * Lays out short one-line texts with Pango and keeps the layouts, with their metrics, in one cache
 * shared by the whole program. Measuring and drawing both go through the cache's Get, so a text is
 * drawn from the very layout it was measured with. Null or empty text and unusable sizes have no
 * entry: they measure as zero and draw nothing.
 */
#include "workspace/mat/CDV_VrimMatText.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "ui/CDV_DrawContext.h"

namespace {

// Beyond this many kept layouts the cache starts again (zooming makes new sizes).
constexpr size_t kMaxMatTextLayouts = 1024;

// Holds one reference to the layout but has no destructor, so copies share that reference and the
// cache's Clear gives it back. Lengths are in pixels, already divided by PANGO_SCALE.
struct SDV_MatTextLayout
{
  PangoLayout* layout = nullptr;
  double width = 0.0;     // logical width
  double baseline = 0.0;  // from the top of the line
  double inkLeft = 0.0, inkRight = 0.0;
};

class CDV_MatTextCache
{
public:
  ~CDV_MatTextCache()
  {
    Clear();
    if (m_pContext)
      g_object_unref(m_pContext);
  }

  // The pointer stays good until the next Clear, which this method calls itself when the cache is
  // full. Use it at once and do not keep it across another Get.
  const SDV_MatTextLayout* Get(const char* utf8, double size)
  {
    if (!utf8 || !*utf8 || !(size > 0.0) || !std::isfinite(size))
      return nullptr;
    // Sizes are kept to 1/64 pixel.
    const int64_t sizeKey = static_cast<int64_t>(std::lround(std::min(size, 10000.0) * 64));
    // Sizes below half a step end here: 0.005 is 0.32 steps and rounds to 0.
    if (sizeKey <= 0)
      return nullptr;
    auto key = std::make_pair(std::string(utf8), sizeKey);
    auto found = m_layouts.find(key);
    if (found != m_layouts.end())
      return &found->second;
    if (m_layouts.size() >= kMaxMatTextLayouts)
      Clear();
    PangoContext* context = Context();
    if (!context)
      return nullptr;
    SDV_MatTextLayout entry;
    entry.layout = pango_layout_new(context);
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, "Sans");
    // Set from the key, not from the argument, so that sizes sharing a key share one result: 12.3
    // gives key 787 and is laid out at 12.296875.
    pango_font_description_set_absolute_size(description, sizeKey / 64.0 * PANGO_SCALE);
    pango_layout_set_font_description(entry.layout, description);
    pango_font_description_free(description);
    // Line breaks in the text do not start a new line, which keeps a single baseline valid for the
    // whole layout.
    pango_layout_set_single_paragraph_mode(entry.layout, TRUE);
    pango_layout_set_text(entry.layout, key.first.c_str(), static_cast<int>(key.first.size()));
    PangoRectangle ink{}, logical{};
    pango_layout_get_extents(entry.layout, &ink, &logical);
    entry.width = static_cast<double>(logical.width) / PANGO_SCALE;
    entry.baseline = static_cast<double>(pango_layout_get_baseline(entry.layout)) / PANGO_SCALE;
    // Negative when a glyph reaches left of its logical box: ink.x = -512 with logical.x = 0 gives
    // -0.5.
    entry.inkLeft = static_cast<double>(ink.x - logical.x) / PANGO_SCALE;
    entry.inkRight = entry.inkLeft + static_cast<double>(ink.width) / PANGO_SCALE;
    // The key may be moved from only now, since the layout's text was read out of it above.
    return &m_layouts.emplace(std::move(key), entry).first->second;
  }

  void Clear()
  {
    for (auto& [key, entry] : m_layouts)
      g_object_unref(entry.layout);
    m_layouts.clear();
  }

  size_t Size() const { return m_layouts.size(); }

private:
  // Made at the first need and kept until the cache is destroyed. A missing font map is not
  // remembered, so the next call tries again.
  PangoContext* Context()
  {
    if (m_pContext)
      return m_pContext;
    PangoFontMap* map = pango_cairo_font_map_get_default();
    if (!map)
      return nullptr;
    m_pContext = pango_font_map_create_context(map);
    // Unhinted metrics: a layout keeps its widths whatever scale it is drawn at.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(m_pContext, options);
    cairo_font_options_destroy(options);
    return m_pContext;
  }

  PangoContext* m_pContext = nullptr;
  std::map<std::pair<std::string, int64_t>, SDV_MatTextLayout> m_layouts;
};

CDV_MatTextCache& MatTextCache()
{
  static CDV_MatTextCache cache;
  return cache;
}

}  // namespace

namespace MatText {

void Measure(const char* utf8, double size, double& width, double& baseline)
{
  width = baseline = 0.0;
  if (const SDV_MatTextLayout* entry = MatTextCache().Get(utf8, size)) {
    width = entry->width;
    baseline = entry->baseline;
  }
}

void MeasureInk(const char* utf8, double size, double& left, double& right)
{
  left = right = 0.0;
  if (const SDV_MatTextLayout* entry = MatTextCache().Get(utf8, size)) {
    left = entry->inkLeft;
    right = entry->inkRight;
  }
}

void Draw(CDV_DrawContext& context, const char* utf8, double size, double left, double right,
          double baseline, int alignment)
{
  cairo_t* cr = context.GetCairo();
  if (!cr)
    return;
  const SDV_MatTextLayout* entry = MatTextCache().Get(utf8, size);
  if (!entry)
    return;
  // For left 10, right 50 and a width of 20, centring gives x = 20 and right alignment 30. A text
  // wider than the span is not clipped: centred at width 60 it starts at 0.
  double x = left;
  if (alignment == 1)
    x = left + (right - left - entry->width) / 2;
  else if (alignment == 2)
    x = right - entry->width;
  // Any path the caller had begun is dropped, here and again after drawing, so no stray current
  // point remains.
  cairo_new_path(cr);
  // Pango places a layout by its top left corner, hence the step up from the wanted baseline.
  cairo_move_to(cr, x, baseline - entry->baseline);
  pango_cairo_show_layout(cr, entry->layout);
  cairo_new_path(cr);
}

void ClearCache()
{
  MatTextCache().Clear();
}

int64_t GetCacheSize()
{
  return static_cast<int64_t>(MatTextCache().Size());
}

}  // namespace MatText
