/*
 * Draws a strip of titled tabs into an in-memory cairo picture and turns a press into the choice
 * of a tab. DrawTabs takes the titles and the current index from ListTabs, paints from left to
 * right and records the right edges in m_TabEdges. OnTabClick finds the tab by those edges, so
 * drawing has to come before the hit test, and OnViewMouseDown keeps that order. OnDraw repaints
 * the picture and copies it to the native context. CDV_VrimControlMyCollectionTabs supplies its
 * own ListTabs and PickTab.
 */
#include "library/internal/CDV_VrimControlMyLibraryTabs.h"

#include <algorithm>
#include <memory>

#include "library/CDV_VrimMyLibraryUI.h"
#include "library/internal/CDV_VrimMyLibraryViewUI.h"
#include "ui/CDV_CGContext.h"

namespace {

constexpr double kTitleFontSize = 11.0;
constexpr const char* kTitleFontFace = "Sans";
constexpr int64_t kMenuButtonBand = 50;

void SelectTitleFont(cairo_t* cr)
{
  cairo_select_font_face(cr, kTitleFontFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, kTitleFontSize);
}

void FillGrey(cairo_t* cr, int64_t left, int64_t top, int64_t right, int64_t bottom, int grey)
{
  // Cairo would draw a rectangle of negative width or height on the other side of its corner, so
  // inverted areas are dropped along with empty ones.
  if (right <= left || bottom <= top)
    return;
  cairo_set_source_rgb(cr, grey / 255.0, grey / 255.0, grey / 255.0);
  cairo_rectangle(cr, static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left),
                  static_cast<double>(bottom - top));
  cairo_fill(cr);
}

// A one-pixel frame inside (left, top, right, bottom).
void FrameGrey(cairo_t* cr, int64_t left, int64_t top, int64_t right, int64_t bottom, int grey)
{
  FillGrey(cr, left, top, right, top + 1, grey);
  FillGrey(cr, left, bottom - 1, right, bottom, grey);
  FillGrey(cr, left, top, left + 1, bottom, grey);
  FillGrey(cr, right - 1, top, right, bottom, grey);
}

}  // namespace

CDV_VrimControlMyLibraryTabs::CDV_VrimControlMyLibraryTabs(CDV_VrimMyLibraryUI* owner)
    : m_pPeerClass(kVrimLibraryTabsPeerClass), m_pOwnerWindow(owner)
{
}

// Leaves m_pOwnerWindow null, with which this class's ListTabs gives no tabs and its PickTab does
// nothing. A class built on this constructor has to bring its own source.
CDV_VrimControlMyLibraryTabs::CDV_VrimControlMyLibraryTabs(const char* peerClass, int64_t tabPadding,
                                                           int64_t titleClip)
    : m_pPeerClass(peerClass), m_nTabPadding(tabPadding), m_nTitleClip(titleClip), m_pOwnerWindow(nullptr)
{
}

CDV_VrimControlMyLibraryTabs::~CDV_VrimControlMyLibraryTabs()
{
  if (m_pPicture != nullptr)
    cairo_surface_destroy(m_pPicture);
}

void CDV_VrimControlMyLibraryTabs::WrapNative(CDV_NativeView view)
{
  WrapNativeView(m_pPeerClass, view);
}

bool CDV_VrimControlMyLibraryTabs::OnInit()
{
  if (m_pPicture == nullptr)
    m_pPicture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kVrimLibraryTabsPictureWidth,
                                            kVrimLibraryTabsPictureHeight);
  m_nHeight = GetHeight();
  return true;
}

void CDV_VrimControlMyLibraryTabs::Redraw()
{
  m_nHighlight = 0;
  CDV_Control::Redraw();
}

int64_t CDV_VrimControlMyLibraryTabs::Measure(const char* text)
{
  // A set m_fnMeasure replaces cairo's measuring and so decides the tab widths and the areas that
  // take presses.
  if (m_fnMeasure)
    return m_fnMeasure(text);
  cairo_t* cr = cairo_create(m_pPicture);
  // A new cairo context starts with a default font, so the title font is chosen here as in the
  // drawing; otherwise the widths would not fit the titles.
  SelectTitleFont(cr);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text, &extents);
  cairo_destroy(cr);
  // Adding 0.5 rounds to the nearest pixel: 41.6 becomes 42 and 41.4 becomes 41.
  return static_cast<int64_t>(extents.x_advance + 0.5);
}

void CDV_VrimControlMyLibraryTabs::DrawTabs(int64_t width, int64_t height)
{
  if (m_pPicture == nullptr)
    OnInit();
  m_TabEdges.clear();
  // The picture has a fixed size, so a larger view is drawn up to that size.
  width = std::min(width, kVrimLibraryTabsPictureWidth);
  height = std::min(height, kVrimLibraryTabsPictureHeight);
  cairo_t* cr = cairo_create(m_pPicture);
  FillGrey(cr, 0, 0, width, height / 2, 135);
  FillGrey(cr, 0, height / 2, width, height, 150);
  std::vector<std::string> titles;
  int64_t current = -1;
  ListTabs(titles, current);
  int64_t x = 0;
  for (size_t index = 0; index < titles.size(); ++index) {
    const char* title = titles[index].c_str();
    const int64_t t = Measure(title);
    // With a padding of 20, titles 30 and 50 wide end at 50 and 120.
    const int64_t right = x + t + m_nTabPadding;
    if (static_cast<int64_t>(index) == current) {
      FillGrey(cr, x, 0, right, height, 235);
    } else {
      FrameGrey(cr, x + 1, 1, right - 1, height - 1, 100);
      FillGrey(cr, right - 1, 0, right, height, 175);
    }
    // A cairo clip can only shrink within one saved state. Without the save and restore, the next
    // title would be cut to this tab's area.
    cairo_save(cr);
    cairo_rectangle(cr, static_cast<double>(x + 4), 6.0, static_cast<double>(t + m_nTitleClip), static_cast<double>(height - 6));
    cairo_clip(cr);
    SelectTitleFont(cr);
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    // Cairo places text by its baseline, so the font size is added to the top margin of 6.
    cairo_move_to(cr, static_cast<double>(x + 4), 6.0 + kTitleFontSize);
    cairo_show_text(cr, title);
    cairo_restore(cr);
    m_TabEdges.push_back(right);
    x = right;
  }
  cairo_destroy(cr);
  cairo_surface_flush(m_pPicture);
}

void CDV_VrimControlMyLibraryTabs::ListTabs(std::vector<std::string>& titles, int64_t& current)
{
  current = -1;
  if (m_pOwnerWindow == nullptr)
    return;
  CDV_VrimMyLibraryViewUI* shown = m_pOwnerWindow->GetCurrentPane();
  for (CDV_VrimMyLibraryViewUI* view : m_pOwnerWindow->GetPanes()) {
    // The count of titles so far is the index this pane is about to get. If the shown pane is not
    // in the list, current stays -1.
    if (view == shown)
      current = static_cast<int64_t>(titles.size());
    titles.emplace_back(view->GetTitle().GetBuffer() != nullptr ? view->GetTitle().GetBuffer() : "");
  }
}

void CDV_VrimControlMyLibraryTabs::PickTab(int64_t index)
{
  if (m_pOwnerWindow != nullptr)
    m_pOwnerWindow->SelectPane(index);
}

void CDV_VrimControlMyLibraryTabs::OnTabClick(int64_t x, int64_t y, int64_t width, int64_t height)
{
  // The right end is kept free of tab picks, even where a tab reaches into it. At a width of 400
  // this covers x from 351 to 399.
  if (width - kMenuButtonBand < x && x < width && 0 < y && y < height)
    return;
  for (size_t index = 0; index < m_TabEdges.size(); ++index) {
    // The first edge beyond x wins, so an edge belongs to the tab after it: with edges 50 and 120,
    // x = 50 picks tab 1. A press past the last edge picks nothing.
    if (m_TabEdges[index] > x) {
      PickTab(static_cast<int64_t>(index));
      Redraw();
      return;
    }
  }
}

void CDV_VrimControlMyLibraryTabs::OnViewMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  int64_t width = 0, height = 0;
  GetClientSize(width, height);
  // The edges of the tabs as they are now (a press may come before the first drawing).
  DrawTabs(width, height);
  OnTabClick(x, y, width, height);
  // Calls the base class, so a press that hits no tab repaints without resetting m_nHighlight.
  CDV_Control::Redraw();
}

void CDV_VrimControlMyLibraryTabs::OnDraw(CDV_NativeGraphicsContext context)
{
  int64_t width = 0, height = 0;
  GetClientSize(width, height);
  DrawTabs(width, height);
  std::unique_ptr<CDV_CGContext> target = CDV_CGContext::FromNative(context);
  if (!target || m_pPicture == nullptr)
    return;
  cairo_surface_flush(m_pPicture);
  const std::shared_ptr<CDV_CGImage> image = CDV_CGImage::CopyFromSurfaceRect(
      m_pPicture, 0, 0, std::min(width, kVrimLibraryTabsPictureWidth), std::min(height, kVrimLibraryTabsPictureHeight));
  if (image)
    target->DrawImage(*image, 0.0, 0.0, static_cast<double>(image->GetWidth()), static_cast<double>(image->GetHeight()));
}
