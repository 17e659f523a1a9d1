#include "library/CDV_VrimControlMyCollectionTabs.h"

#include <cairo.h>

namespace {

// The titles' font, as the library strip draws them.
constexpr const char* kCollectionTitleFace = "Sans";
constexpr double kCollectionTitleSize = 11.0;
// The library strip's cut (8 past the width) less these tabs' (2 past).
constexpr int64_t kCollectionTitleShift = 8 - kVrimCollectionTitleClipExtra;

}  // namespace

CDV_VrimControlMyCollectionTabs::CDV_VrimControlMyCollectionTabs(CDV_VrimMyCollectionTabsOwner* owner,
                                                                 const CDV_VrimMyCollectionTraits& traits)
    : CDV_VrimControlMyLibraryTabs(traits.tabsPeerClass, kVrimCollectionTabPadding + kCollectionTitleShift), m_pPanesOwner(owner)
{
  // The library strip cuts a title 8 points past the width it is given. It is given widths
  // 6 narrower and a padding 6 wider: the tabs keep their edges and the titles are cut 2 past.
  CDV_VrimControlMyLibraryTabs::SetMeasureText([this](const char* text) { return MeasureTitle(text) - kCollectionTitleShift; });
}

int64_t CDV_VrimControlMyCollectionTabs::MeasureTitle(const char* text) const
{
  if (m_fnTitleWidth)
    return m_fnTitleWidth(text);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, kCollectionTitleFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, kCollectionTitleSize);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text != nullptr ? text : "", &extents);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return static_cast<int64_t>(extents.x_advance + 0.5);
}

void CDV_VrimControlMyCollectionTabs::ListTabs(std::vector<std::string>& titles, int64_t& current)
{
  current = -1;
  if (m_pPanesOwner == nullptr)
    return;
  for (int64_t index = 0; index < m_pPanesOwner->GetPaneCount(); ++index) {
    const char* title = m_pPanesOwner->GetPaneTitle(index);
    titles.emplace_back(title != nullptr ? title : "");
  }
  current = m_pPanesOwner->GetCurrentPaneIndex();
}

void CDV_VrimControlMyCollectionTabs::PickTab(int64_t index)
{
  if (m_pPanesOwner != nullptr)
    m_pPanesOwner->SelectPane(index);
}
