/*
 * Draws the mat, the machine around it and the objects to be cut into a bitmap of the visible
 * area, which OnDraw then copies to the screen. The preview data supplies the objects and their
 * bounds in inches. ComputeLayout turns the mat size into m_rcMat, in pixels at zoom 1;
 * ComputeZoom fits that rectangle or the design into the bitmap, so the layout must come first.
 * Render then applies margin, scroll offset and zoom as one transform and draws from the mat up to
 * the rulers. Scrolling, zooming and new data take effect on screen through a new Render.
 */
#include "cutjob/runner/CDV_VrimControlCutPreview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/core/CDV_VrimDevice.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Color.h"
#include "ui/CDV_FontInfo.h"

namespace {

// The peer of the preview's view.
constexpr const char* kCutPreviewPeerClass = "CDVNS_VrimCutPreviewNSViewControl_Impl";
// Pixels per inch at zoom 1, written R in the comments below. Lengths in inches times this value
// give the space of m_rcMat; the zoom comes on top.
constexpr double kPreviewR = kVrimPreviewResolution;
// Colours (0x00BBGGRR with the top byte set).
constexpr uint32_t kPreviewBackground = 0xFF777777u;
constexpr uint32_t kPreviewWhite = 0xFFFFFFFFu;
constexpr uint32_t kPreviewTarget = 0xFF0000FFu;
// Read from the low byte up, this is red 0x1E, green 0x55 and blue 0x98: 30, 85, 152, a dark blue.
constexpr uint32_t kPreviewArrows = 0xFF98551Eu;
constexpr uint32_t kPreviewRuler = 0xFFDDDDDDu;
constexpr uint32_t kPreviewBlack = 0x00000000u;
// Object draw flags added for the preview.
constexpr uint32_t kPreviewDrawSelectedOnly = 0x200000;
constexpr uint32_t kPreviewDrawCapped = 0x20;
// The cut mode that cuts from the cutter's origin.
constexpr int32_t kPreviewCutFromOrigin = 1;

// With PositivePart, limits a shift to one direction: NegativePart(-3) is -3 and NegativePart(3)
// is 0, so a design can be moved left or up but not the other way.
double NegativePart(double v)
{
  return v <= 0.0 ? v : 0.0;
}

double PositivePart(double v)
{
  return v >= 0.0 ? v : 0.0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The preview data
// ---------------------------------------------------------------------------------------------

CDV_VrimControlCutPreviewData::CDV_VrimControlCutPreviewData() = default;

CDV_VrimControlCutPreviewData::CDV_VrimControlCutPreviewData(CDV_VrimCutJobList* jobs, CDV_VrimDevice* device)
    : m_pJobs(jobs), m_pDevice(device)
{
}

CDV_VrimControlCutPreviewData::~CDV_VrimControlCutPreviewData() = default;

// Refuses null, but AddObjects copies its input unchecked, so the list may still hold null and its
// readers test for it. Nothing removes duplicates: an object added twice is drawn twice.
bool CDV_VrimControlCutPreviewData::AddObject(CDV_VrimObject* object)
{
  if (object == nullptr)
    return false;
  m_vObjects.push_back(object);
  return true;
}

bool CDV_VrimControlCutPreviewData::AddObjects(const std::vector<CDV_VrimObject*>& objects)
{
  m_vObjects.insert(m_vObjects.end(), objects.begin(), objects.end());
  return !objects.empty();
}

// Joins the boxes of the counted objects, converted from design units to inches: 1 to 3 and 2 to 5
// give 1 to 5. With "cut selected" on, unselected objects do not count. If nothing counts, the
// result is false and `bounds` is left untouched, so callers must supply their own fallback.
bool CDV_VrimControlCutPreviewData::GetBounds(DV_REALRECT& bounds)
{
  bool any = false;
  for (CDV_VrimObject* object : m_vObjects)
  {
    if (object == nullptr || (GetCutSelected() && !object->IsSelected()))
      continue;
    const CDV_Box2d& b = object->GetBounds();
    const DV_REALRECT r{b.minX / kVrimDesignUnitsPerInch, b.minY / kVrimDesignUnitsPerInch,
                        b.maxX / kVrimDesignUnitsPerInch, b.maxY / kVrimDesignUnitsPerInch};
    if (!any)
      bounds = r;
    else
      bounds = {std::min(bounds.left, r.left), std::min(bounds.top, r.top), std::max(bounds.right, r.right),
                std::max(bounds.bottom, r.bottom)};
    any = true;
  }
  return any;
}

void CDV_VrimControlCutPreviewData::RemoveCutActionOne()
{
  DropCutActions({1});
}

// The list names the types that go: objects with cut draw type 0, 2, 3 or 5 are dropped, and
// others, such as 1 and 4, stay.
void CDV_VrimControlCutPreviewData::KeepDrawableActions()
{
  DropCutActions({0, 2, 3, 5});
}

void CDV_VrimControlCutPreviewData::KeepObjectsOfTool(int64_t tool)
{
  std::erase_if(m_vObjects, [tool](CDV_VrimObject* object) { return object == nullptr || object->m_nTool != tool; });
}

// Takes pointers out of the list without destroying the objects; parts made for tiles live on in
// m_vTileParts. Null entries go as well.
void CDV_VrimControlCutPreviewData::DropCutActions(std::initializer_list<int32_t> actions)
{
  std::erase_if(m_vObjects, [actions](CDV_VrimObject* object) {
    return object == nullptr || std::find(actions.begin(), actions.end(), object->m_nCutDrawType) != actions.end();
  });
}

// The pointers are cleared before the tile parts they may point to. When the job list yields tile
// parts, this object owns them and m_vObjects borrows them, so pointers taken from GetObjects()
// can dangle after the next reload. Otherwise the job list's own collected objects are used;
// without a job list the preview stays empty.
void CDV_VrimControlCutPreviewData::ReloadObjects(CDV_VrimPage* page)
{
  m_vObjects.clear();
  m_vTileParts.clear();
  if (m_pJobs == nullptr)
    return;
  if (m_pJobs->CollectTileParts(page, m_vTileParts))
    for (const std::unique_ptr<CDV_VrimObject>& part : m_vTileParts)
      m_vObjects.push_back(part.get());
  else
    m_vObjects = m_pJobs->m_vCollected;
}

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------

CDV_VrimControlCutPreview::CDV_VrimControlCutPreview(CDV_VrimDocument* document) : m_pDocument(document)
{
  SetupForCutter();
}

CDV_VrimControlCutPreview::~CDV_VrimControlCutPreview()
{
  // A late redraw of the view must not reach this control.
  ReleaseNative();
  m_pFrame.reset();
}

void CDV_VrimControlCutPreview::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kCutPreviewPeerClass, view);
}

bool CDV_VrimControlCutPreview::OnInit()
{
  Layout();
  return true;
}

void CDV_VrimControlCutPreview::SetDetachedSize(int64_t width, int64_t height)
{
  m_nDetachedWidth = std::max<int64_t>(0, width);
  m_nDetachedHeight = std::max<int64_t>(0, height);
}

// Without a native view the detached size stands in, so layout and rendering can run with no
// window.
void CDV_VrimControlCutPreview::GetClientRect(DV_RECT& rect)
{
  rect = DV_RECT{};
  if (GetNativeView() != nullptr)
    CDV_ControlScrollViewContent::GetClientRect(rect);
  else
  {
    rect.right = m_nDetachedWidth;
    rect.bottom = m_nDetachedHeight;
  }
}

bool CDV_VrimControlCutPreview::IsVertical() const
{
  return m_pDocument != nullptr && m_pDocument->m_nOrientation == kVrimOrientationVertical;
}

bool CDV_VrimControlCutPreview::CopiesActive() const
{
  CDV_VrimCutJobList* jobs = m_pData ? m_pData->GetJobList() : nullptr;
  return jobs != nullptr && jobs->m_bCopies != 0;
}

// `a` is the mat's height and `b` its width, before any turn for the orientation. With copies
// active, the area for the copies takes the place of the mat. Without a document or copies both
// are 0.
void CDV_VrimControlCutPreview::GetMatValues(double& a, double& b)
{
  a = b = 0.0;
  if (m_pDocument != nullptr)
    m_pDocument->GetMatHeightAndWidth(&a, &b);
  if (CopiesActive())
  {
    CDV_VrimCutJobList* jobs = m_pData->GetJobList();
    a = jobs->m_dCopiesAreaHeight;
    b = jobs->m_dCopiesAreaWidth;
  }
}

// ---------------------------------------------------------------------------------------------
// The cutter's family
// ---------------------------------------------------------------------------------------------

void CDV_VrimControlCutPreview::SetupForCutter()
{
  // Set before the cutter is looked up, so that a control without a cutter still has a usable
  // corner and extents.
  m_dTopExtent = 3.0;
  m_dLeftExtent = 3.5;
  m_nOriginCorner = 3;
  CDV_VrimCutter* cutter = GetCurrentCutter();
  if (cutter == nullptr)
    return;
  const int k = cutter->GetOriginCorner();
  const int32_t family = cutter->GetCompanyId();
  const int64_t subModel = cutter->GetCurrentSubModel();
  constexpr uint8_t kFar = 1, kNear = 2, kNone = 0;
  int32_t corner = 3;
  uint8_t side = kNear;
  bool cornerFromCutter = false;
  const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(family);
  // The origin for a sub-model replaces the family's general one when the traits name a sub-model,
  // with a number of 0 or more, and it is the cutter's current one.
  const EDV_VrimPreviewOrigin origin =
      traits.m_nPreviewOriginSubModel >= 0 && subModel == traits.m_nPreviewOriginSubModel
          ? traits.m_SubModelPreviewOrigin
          : traits.m_PreviewOrigin;
  // The first match wins, so a family that feeds from the far side keeps corner 3 whatever its
  // origin trait says. Families that match no branch take the corner from the cutter itself.
  if (VrimFamilyPreviewFeedsFromFar(family))
    side = kFar;
  else if (origin == EDV_VrimPreviewOrigin::Corner3FeedsFromFar)
    side = kFar;
  else if (origin == EDV_VrimPreviewOrigin::Corner0)
    corner = 0;
  else if (origin == EDV_VrimPreviewOrigin::Corner2FeedsFromFar)
  {
    corner = 2;
    side = kFar;
  }
  else if (origin == EDV_VrimPreviewOrigin::Corner2ShowsNoFeed)
  {
    corner = 2;
    side = kNone;
  }
  else if (origin == EDV_VrimPreviewOrigin::Corner1)
    corner = 1;
  else if (VrimFamilyPreviewOriginInCorner0(family) || VrimFamilyPreviewShowsNoFeed(family))
  {
    if (VrimFamilyPreviewOriginInCorner0(family))
      corner = 0;
    if (VrimFamilyPreviewShowsNoFeed(family))
      side = kNone;
  }
  else
    cornerFromCutter = true;  // every other code
  // A corner outside 0 to 3 falls back to 3, because Render and ComputeZoom know just these four.
  if (cornerFromCutter)
    corner = k >= 0 && k <= 3 ? k : 3;
  m_nOriginCorner = corner;
  // The side is added to the bits already set, not put in their place. Render tests the far bit
  // first, so far wins when both are set.
  m_nSideFlags |= side;
  // The frame is made once and kept. It may be absent, which is why its users test m_pFrame first.
  if (!m_pFrame)
    m_pFrame.reset(CreateCutPreviewFrame(family, subModel));
}

int64_t CDV_VrimControlCutPreview::GetCountAfter(int64_t index)
{
  return index < m_nCountLimit ? m_nCountLimit - index : 0;
}

// ---------------------------------------------------------------------------------------------
// Layout and zoom
// ---------------------------------------------------------------------------------------------

bool CDV_VrimControlCutPreview::Layout()
{
  // The steps depend on one another: the frame must be laid out before its extents are read,
  // ComputeLayout needs the extents to place the mat, and ComputeZoom needs the mat rectangle and
  // a bitmap with a size. Without a frame the extents become 0 and the mat starts at the margin.
  DV_RECT client;
  GetClientRect(client);
  double a = 0.0, b = 0.0;
  GetMatValues(a, b);
  OnMatSizeKnown(a, b);
  if (!m_Bitmap.IsValid() && client.Width() > 0 && client.Height() > 0)
  {
    ResizeBitmap(client.Width(), client.Height());
    m_Bitmap.FillAll(kPreviewWhite);
  }
  if (m_pFrame)
  {
    m_pFrame->Layout(m_pDocument, a, b);
    m_dLeftExtent = m_pFrame->GetLeftExtent();
    m_dTopExtent = m_pFrame->GetTopExtent();
  }
  else
    m_dLeftExtent = m_dTopExtent = 0.0;
  ComputeLayout(m_rcLayout, a, b);
  CDV_VrimCutter* cutter = GetCurrentCutter();
  const int32_t family = cutter ? cutter->GetCompanyId() : 0;
  int64_t x = 0, y = 0;
  m_dZoom = ComputeZoom(VrimFamilyPreviewsMachine(family) ? kVrimPreviewZoomMachine : kVrimPreviewZoomMat, x, y);
  if (m_pScrollView != nullptr)
    m_pScrollView->ScrollToClamped(x, y);
  return true;
}

// After the swap `b` runs across the screen and `a` down it. A mat 12 inches high and 24 wide
// gives m_rcMat 24R by 12R for a horizontal document and 12R by 24R for a vertical one. Both come
// in by value, so the caller's pair stays unswapped, and Render relies on that later.
void CDV_VrimControlCutPreview::ComputeLayout(DV_RECT& layout, double a, double b)
{
  if (IsVertical())
    std::swap(a, b);
  layout = DV_RECT{0, 0, static_cast<int64_t>(2 * m_nMarginX + kPreviewR * b),
                   static_cast<int64_t>(2 * m_nMarginY + kPreviewR * a)};
  m_nOriginX = m_nMarginX;
  m_nOriginY = m_nMarginY;
  m_dLaidOutWidth = b;
  m_dLaidOutHeight = a;
  m_rcMat.left = static_cast<int64_t>(m_dLeftExtent * kPreviewR);
  m_rcMat.top = static_cast<int64_t>(m_dTopExtent * kPreviewR);
  m_rcMat.right = m_rcMat.left + static_cast<int64_t>(m_dLaidOutWidth * kPreviewR);
  m_rcMat.bottom = m_rcMat.top + static_cast<int64_t>(m_dLaidOutHeight * kPreviewR);
}

// The margins stay at their pixel size while mat and machine grow with the zoom. A machine counts
// once its width passes 2 pixels. In a vertical document it lies across the screen, so its width
// sets the content width and its depth adds to the height; a horizontal document has the two the
// other way round.
void CDV_VrimControlCutPreview::GetContentSize(int64_t& width, int64_t& height)
{
  const double s = kPreviewR * m_dZoom;
  double w = m_dLeftExtent * s + m_rcMat.Width() * m_dZoom + 2.0 * m_nMarginX;
  double h = m_dTopExtent * s + m_rcMat.Height() * m_dZoom + 2.0 * m_nMarginY;
  if (m_pFrame && m_pFrame->GetMachineWidth() * s > 2.0)
  {
    if (IsVertical())
    {
      h += m_pFrame->GetMachineDepth() * s;
      w = m_pFrame->GetMachineWidth() * s + m_nMarginX;
    }
    else
    {
      w += m_pFrame->GetMachineDepth() * s;
      h = m_pFrame->GetMachineWidth() * s + m_nMarginX;
    }
  }
  width = static_cast<int64_t>(w);
  height = static_cast<int64_t>(h);
}

// Returns a zoom without storing it. Width mode, unknown modes and the early returns of 1.0 leave
// scrollX and scrollY as they came in, so callers must initialize them. The fit is made to the
// bitmap, not the view, so a changed view needs its bitmap resized first.
double CDV_VrimControlCutPreview::ComputeZoom(int64_t mode, int64_t& scrollX, int64_t& scrollY)
{
  const double vw = static_cast<double>(m_Bitmap.GetWidth()), vh = static_cast<double>(m_Bitmap.GetHeight());
  const double mw = static_cast<double>(m_rcMat.Width()), mh = static_cast<double>(m_rcMat.Height());
  const double mx = static_cast<double>(m_nMarginX), my = static_cast<double>(m_nMarginY);
  switch (mode)
  {
    case kVrimPreviewZoomWidth:
    {
      // Fits the left extent and the mat between the two margins: a bitmap 800 pixels wide with
      // margins of 20 and 1520 pixels of content gives 760 / 1520 = 0.5.
      const double across = kPreviewR * m_dLeftExtent + mw;
      return across > 0.0 ? (vw - 2.0 * mx) / across : 1.0;
    }
    case kVrimPreviewZoomDesign:
    {
      DV_REALRECT box;
      if (m_pData == nullptr || !m_pData->GetBounds(box) || box.right <= box.left || box.bottom <= box.top)
        return 1.0;
      const double z = std::min((vw - 2.0 * mx) / (kPreviewR * (box.right - box.left)),
                                (vh - 2.0 * my) / (kPreviewR * (box.bottom - box.top)));
      CDV_VrimDevice* device = m_pData->GetDevice();
      CDV_VrimCutter* cutter = device ? device->m_pCutter : nullptr;
      const int32_t family = cutter ? cutter->GetCompanyId() : 0;
      double x = 0.0, y = 0.0;
      // Unless the cut starts from the origin, the design is shown where it lies on the mat, so
      // the scroll goes to the corner of its box.
      if (GetCutterFamilyTraits(family).m_bScrapCutMode || m_pData->GetCutMode() != 1)
      {
        x = kPreviewR * box.left;
        y = kPreviewR * box.top;
      }
      else
      {
        const int corner = m_nOriginCorner;
        x = kPreviewR * box.left;
        // Corners 1 and 3 hold the design against the right edge. With a mat of 1200 pixels and a
        // design from 100 to 400, x becomes 100 + 800 = 900, which leaves exactly the design's 300
        // pixels up to the edge.
        if (corner == 1 || corner == 3)
          x += std::max(0.0, mw - kPreviewR * box.right);
        if (corner == 2 || corner == 3)
        {
          // On a horizontal mat this makes y the smaller of R * top and 0: a box starting at 50
          // gives 0, one starting at -50 stays at -50.
          const double g = IsVertical() ? std::max(0.0, mh - kPreviewR * box.bottom)
                                        : std::min(0.0, -kPreviewR * box.top);
          y = kPreviewR * box.top + g;
        }
      }
      // The margin is left out of the scroll offset on purpose: Render adds it back, so the target
      // lands one margin inside the view's edge and not right against it.
      scrollX = static_cast<int64_t>(x * z + kPreviewR * m_dLeftExtent * z);
      scrollY = static_cast<int64_t>(y * z + kPreviewR * m_dTopExtent * z);
      return z;
    }
    case kVrimPreviewZoomMachine:
      if (m_pFrame)
      {
        scrollX = scrollY = 0;
        const double aw = vw - mx - 10.0, ah = vh - my - 10.0;
        const double machineWidth = kPreviewR * m_pFrame->GetMachineWidth();
        const double machineDepth = kPreviewR * m_pFrame->GetMachineDepth();
        // A frame with no machine width would lead to a division by zero, so this case falls
        // through to the fit of the mat, as does a control without a frame.
        if (machineWidth > 0.0)
          return IsVertical() ? std::min(aw / machineWidth, ah / (machineDepth + mh))
                              : std::min(aw / (machineDepth + mw), ah / machineWidth);
      }
      [[fallthrough]];
    case kVrimPreviewZoomMat:
    {
      if (mw <= 0.0 || mh <= 0.0)
        return 1.0;
      // The 0.02 leaves some air around the mat: 800 usable pixels for a mat of 1600 give 0.5,
      // which becomes 0.48 if the width is the tighter side.
      const double z = std::min((vw - mx - 10.0) / mw, (vh - my - 10.0) / mh) - 0.02;
      scrollX = static_cast<int64_t>(kPreviewR * m_dLeftExtent * z);
      scrollY = static_cast<int64_t>(kPreviewR * m_dTopExtent * z);
      return z;
    }
    default:
      return 1.0;
  }
}

void CDV_VrimControlCutPreview::SetZoom(int64_t mode, double step)
{
  int64_t sx = 0, sy = 0;
  GetScrollOffset(sx, sy);
  double zoom = m_dZoom;
  if (mode == kVrimPreviewZoomIn || mode == kVrimPreviewZoomOut)
  {
    // Zooming out stops at 0.1, while zooming in has no upper limit here.
    zoom = mode == kVrimPreviewZoomIn ? m_dZoom + step : std::max(0.1, m_dZoom - step);
    if (m_dZoom > 0.0)
    {
      // Scales the offset with the zoom so that the content at the top left stays near its place:
      // going from 0.5 to 0.75 turns an offset of 200 into 300.
      sx = static_cast<int64_t>(sx / m_dZoom * zoom);
      sy = static_cast<int64_t>(sy / m_dZoom * zoom);
    }
  }
  else
    zoom = ComputeZoom(mode, sx, sy);
  m_dZoom = zoom;
  if (m_pScrollView != nullptr)
    m_pScrollView->SetScrollOffset(sx, sy);
  else
  {
    // Without a scroll view the new zoom is drawn here directly. The 2 tells Render to keep this
    // zoom even if it has to remake the bitmap.
    Render(2);
    RequestRedraw();
  }
}

// Bit 2 resizes the bitmap to the client area, bit 4 fits the zoom to the mat and bit 8 holds back
// the redraw. The resize comes first because the fit reads the bitmap's size. Bit 2 has another
// meaning in Render, where it keeps the current zoom, so the flags are not passed on.
void CDV_VrimControlCutPreview::Update(uint64_t flags)
{
  if (flags & 2)
  {
    DV_RECT client;
    GetClientRect(client);
    ResizeBitmap(client.Width(), client.Height());
  }
  if (flags & 4)
  {
    int64_t x = 0, y = 0;
    m_dZoom = ComputeZoom(kVrimPreviewZoomMat, x, y);
    if (m_pScrollView != nullptr)
      m_pScrollView->ScrollToClamped(x, y);
  }
  Render(0);
  if ((flags & 8) == 0)
    RequestRedraw();
}

// Undoes Render's transform: add the scroll offset, take off the margin, divide by R and the zoom,
// then take off the machine's extents. A zoom of 0 or less is read as 1 to keep the division
// valid.
void CDV_VrimControlCutPreview::ViewToMat(int64_t x, int64_t y, double& matX, double& matY)
{
  int64_t sx = 0, sy = 0;
  GetScrollOffset(sx, sy);
  const double z = m_dZoom > 0.0 ? m_dZoom : 1.0;
  const double u = static_cast<double>(x + sx - m_nOriginX) / kPreviewR / z - m_dLeftExtent;
  const double w = static_cast<double>(y + sy - m_nOriginY) / kPreviewR / z - m_dTopExtent;
  if (IsVertical())
  {
    matX = u;
    matY = w;
    return;
  }
  double a = 0.0, b = 0.0;
  if (m_pDocument != nullptr)
    m_pDocument->GetMatHeightAndWidth(&a, &b);
  // On a horizontal mat the axes are turned: matY runs to the right, and matX is counted from the
  // bottom edge upwards. With a mat height of 12, a point 3 inches below the top has matX 9.
  matX = a - w;
  matY = u;
}

// ---------------------------------------------------------------------------------------------
// Scrolling, drawing and the mouse
// ---------------------------------------------------------------------------------------------

void CDV_VrimControlCutPreview::ScrollTo(int64_t x, int64_t y)
{
  CDV_ControlScrollViewContent::ScrollTo(x, y);
  // The bitmap holds just the visible part, so a new offset needs a new picture and not a mere
  // copy. The 2 keeps the user's zoom.
  Render(2);
  RequestRedraw();
}

void CDV_VrimControlCutPreview::Refresh(bool redraw)
{
  Render(0);
  if (redraw)
    RequestRedraw();
}

void CDV_VrimControlCutPreview::OnViewResized()
{
  if (m_pScrollView != nullptr)
    m_pScrollView->FitDocumentView();
  SetZoom(kVrimPreviewZoomMat, 0.0);
}

void CDV_VrimControlCutPreview::RequestRedraw()
{
  Redraw();
}

// A size of 0 or less leaves the present bitmap in place.
bool CDV_VrimControlCutPreview::ResizeBitmap(int64_t width, int64_t height)
{
  if (width <= 0 || height <= 0)
    return false;
  return m_Bitmap.Create(width, height, 2);
}

// Copies what Render made last and draws nothing new. The bitmap's own (0, 0) belongs at the
// scroll offset in the content: with sx 300 and a width of 640 it lands at 300 to 940. The smaller
// of the two sizes is used, so a view that has just grown does not read past the bitmap.
void CDV_VrimControlCutPreview::OnDraw(CDV_NativeGraphicsContext context)
{
  if (context == nullptr || !m_Bitmap.IsValid())
    return;
  DV_RECT visible;
  GetVisibleRect(visible);
  int64_t sx = 0, sy = 0;
  GetScrollOffset(sx, sy);
  const DV_RECT source{0, 0, std::min(visible.Width(), m_Bitmap.GetWidth()),
                       std::min(visible.Height(), m_Bitmap.GetHeight())};
  const DV_RECT dest{sx, sy, sx + source.Width(), sy + source.Height()};
  m_Bitmap.DrawRectToCGContext(source, context, dest);
}

int64_t CDV_VrimControlCutPreview::BlitToContext()
{
  return 0;
}

int64_t CDV_VrimControlCutPreview::OnMouseDown(int64_t x, int64_t y, uint64_t)
{
  double matX = 0.0, matY = 0.0;
  ViewToMat(x, y, matX, matY);
  // In mode 1 a click reports its point on the mat and starts no drag. Otherwise m_nDragState goes
  // to 1, pressed, and becomes 2 once the mouse has really moved.
  if (m_nMode == 1)
  {
    m_ClickEvent.Fire(CDV_Point{matX, matY});
    return 0;
  }
  m_nDragState = 1;
  m_nLastX = x;
  m_nLastY = y;
  return 0;
}

int64_t CDV_VrimControlCutPreview::OnMouseUp(int64_t, int64_t, uint64_t)
{
  m_nDragState = 0;
  return 0;
}

int64_t CDV_VrimControlCutPreview::OnMouseDragged(int64_t x, int64_t y, uint64_t)
{
  if (m_nDragState == 0)
    return 0;
  if (m_nDragState == 1)
  {
    // Movement of up to 5 pixels on both axes still counts as a click. The press point is kept
    // until then, so the first pan covers the whole distance and the content does not lag behind
    // the pointer.
    if (std::llabs(x - m_nLastX) <= 5 && std::llabs(y - m_nLastY) <= 5)
      return 0;
    m_nDragState = 2;
  }
  int64_t sx = 0, sy = 0;
  GetScrollOffset(sx, sy);
  m_bPanned = 1;
  // Moves the offset against the mouse so that the content follows it: from 100 to 80 with an
  // offset of 50 gives 70.
  ScrollTo(m_nLastX + sx - x, m_nLastY + sy - y);
  m_nLastX = x;
  m_nLastY = y;
  return 0;
}

// Keeps the pointer and copies nothing, so the data must live for as long as the control uses it.
// After null, Render leaves the picture as it was.
void CDV_VrimControlCutPreview::SetPreviewData(CDV_VrimControlCutPreviewData* data, bool render)
{
  m_pData = data;
  if (render)
    Render(0);
}

// ---------------------------------------------------------------------------------------------
// Rendering
// ---------------------------------------------------------------------------------------------

void CDV_VrimControlCutPreview::DrawMat(CDV_DrawContext& context)
{
  context.FillRect(m_rcMat, kPreviewWhite);
}

void CDV_VrimControlCutPreview::DrawObjects(CDV_DrawContext& context, const std::vector<CDV_VrimObject*>& objects)
{
  CDV_Color red;
  red.SetStandardColor(2);
  for (CDV_VrimObject* object : objects)
    if (object != nullptr)
      object->Draw(&context, 0x10807, &red, &red);
}

void CDV_VrimControlCutPreview::DrawMachineOverlay(CDV_DrawContext& context)
{
  if (m_pFrame)
    m_pFrame->DrawOver(&context);
}

void CDV_VrimControlCutPreview::DrawFeedArrowsFar(CDV_DrawContext& context)
{
  DrawFeedArrows(context, true);
}

void CDV_VrimControlCutPreview::DrawFeedArrowsNear(CDV_DrawContext& context)
{
  DrawFeedArrows(context, false);
}

// Draws under Render's zoom, so the sizes are divided by it to stay about the same on screen. At
// zoom 0.5 an arrow is 20 long with a pitch of 36, or 18 screen pixels; a mat edge of 1200 is 600
// on screen and takes 33 arrows. Above zoom 10 the truncated pitch is 0 and nothing is drawn.
void CDV_VrimControlCutPreview::DrawFeedArrows(CDV_DrawContext& context, bool far)
{
  const double z = m_dZoom > 0.0 ? m_dZoom : 1.0;
  const double size = std::trunc(10.0 / z), gap = 4.0 / z, pitch = size + std::trunc(8.0 / z);
  // Vertical documents feed along y (arrows under or over the mat), horizontal ones along x.
  const bool alongX = IsVertical();
  const double edge = (alongX ? m_rcMat.Width() : m_rcMat.Height()) * z;
  if (edge <= 17.0 || pitch <= 0.0)
    return;
  const int64_t count = static_cast<int64_t>(edge / 18.0);
  for (int64_t i = 0; i < count; ++i)
  {
    const double along = (alongX ? m_rcMat.left : m_rcMat.top) + i * pitch;
    if (alongX)
    {
      // The far side is the bottom or the right, the near side the top or the left. The tip lies
      // beyond the base in both cases, so the arrows point away from the mat.
      const double base = far ? m_rcMat.bottom + gap : m_rcMat.top - gap;
      const double apex = far ? base + size : base - size;
      context.MoveTo(along, base);
      context.LineTo(along + size, base);
      context.LineTo(along + size / 2.0, apex);
    }
    else
    {
      const double base = far ? m_rcMat.right + gap : m_rcMat.left - gap;
      const double apex = far ? base + size : base - size;
      context.MoveTo(base, along);
      context.LineTo(base, along + size);
      context.LineTo(apex, along + size / 2.0);
    }
    context.ClosePath();
  }
  context.SetColor(kPreviewArrows);
  context.Fill(1);
  context.SetColor(kPreviewWhite);
  context.SetLineWidth(1.0);
  context.Stroke(0);
}

// Works in plain view pixels, outside the zoom transform, so that strips and text keep their size;
// zoom and scroll offset enter the tick positions by hand. Metric units get one tick per
// centimetre, 2.54 per inch: a 12-inch side gives 30.48, so ticks 0 to 30, labelled up to 300 in
// millimetres. The corner is filled after the labels to cover any that scrolled into it.
void CDV_VrimControlCutPreview::DrawRulers(CDV_DrawContext& context, const DV_RECT& r)
{
  const double t = static_cast<double>(m_nRuler);
  const int32_t units = m_pDocument ? m_pDocument->m_nMatUnits : kVrimUnitsInches;
  const double factor = units == kVrimUnitsMillimetres || units == kVrimUnitsCentimetres ? 2.54 : 1.0;
  const int step = units == kVrimUnitsMillimetres ? 10 : 1;
  const double pitch = kPreviewR * m_dZoom / factor;
  int64_t sx = 0, sy = 0;
  GetScrollOffset(sx, sy);
  CDV_FontInfo font;
  font.SetSize(8);
  context.SetFont(font);
  context.SetLineWidth(1.0);
  char label[32];
  // Top ruler.
  context.FillRect(DV_RECT{r.left, r.top, r.right, r.top + m_nRuler}, kPreviewRuler);
  context.SetColor(kPreviewBlack);
  // Must match the place where Render puts the left edge of the mat, or the zero mark would drift
  // away from it.
  const double x0 = m_dLeftExtent * kPreviewR * m_dZoom + m_nMarginX - sx;
  for (int64_t k = 0; pitch > 0.0 && k <= static_cast<int64_t>(m_dLaidOutWidth * factor); ++k)
  {
    const double x = x0 + k * pitch;
    context.MoveTo(x + 0.5, t);
    context.LineTo(x + 0.5, t - 4.0);
    std::snprintf(label, sizeof label, "%d", static_cast<int>(k * step));
    context.DrawTextInRect(label,
                           DV_RECT{static_cast<int64_t>(x - pitch / 2.0), 0, static_cast<int64_t>(x + pitch / 2.0),
                                   m_nRuler - 6},
                           1);
  }
  context.SetColor(kPreviewBlack);
  context.Stroke(0);
  // Left ruler.
  context.FillRect(DV_RECT{r.left, r.top, r.left + m_nRuler, r.bottom}, kPreviewRuler);
  context.SetColor(kPreviewBlack);
  const double y0 = m_dTopExtent * kPreviewR * m_dZoom + m_nMarginY - sy;
  for (int64_t k = 0; pitch > 0.0 && k <= static_cast<int64_t>(m_dLaidOutHeight * factor); ++k)
  {
    const double y = y0 + k * pitch;
    std::snprintf(label, sizeof label, "%d", static_cast<int>(k * step));
    context.DrawTextInRect(label, DV_RECT{0, static_cast<int64_t>(y - 4.0), m_nRuler - 6, static_cast<int64_t>(y + 4.0)},
                           2);
    context.MoveTo(t, y + 0.5);
    context.LineTo(t - 4.0, y + 0.5);
  }
  context.SetColor(kPreviewBlack);
  context.Stroke(0);
  // The corner and the frames of both rulers.
  context.FillRect(DV_RECT{0, 0, m_nRuler, m_nRuler}, kPreviewRuler);
  context.FrameRect(DV_RECT{r.left, r.top, r.right, r.top + m_nRuler}, kPreviewBlack);
  context.FrameRect(DV_RECT{r.left, r.top, r.left + m_nRuler, r.bottom}, kPreviewBlack);
}

void CDV_VrimControlCutPreview::Render(uint64_t flags)
{
  DV_RECT visible;
  GetVisibleRect(visible);
  if (visible.Width() <= 0 || visible.Height() <= 0)
    return;
  int64_t sx = 0, sy = 0;
  GetScrollOffset(sx, sy);
  double a = 0.0, b = 0.0;
  if (visible.Width() != m_Bitmap.GetWidth() || visible.Height() != m_Bitmap.GetHeight() || !m_Bitmap.IsValid())
  {
    ResizeBitmap(visible.Width(), visible.Height());
    if (m_pDocument != nullptr)
      m_pDocument->GetMatHeightAndWidth(&a, &b);
    // The mat rectangle must be fresh before the zoom is fitted to it. With bit 2 set, the zoom
    // stays as the caller chose it.
    ComputeLayout(m_rcLayout, a, b);
    if ((flags & 2) == 0)
    {
      int64_t x = 0, y = 0;
      m_dZoom = ComputeZoom(kVrimPreviewZoomMat, x, y);
    }
  }
  if (m_pData == nullptr || !m_Bitmap.IsValid())
    return;
  CDV_VrimDevice* device = m_pData->GetDevice();
  CDV_VrimCutter* cutter = device ? device->m_pCutter : nullptr;
  const int32_t family = cutter ? cutter->GetCompanyId() : 0;
  CDV_VrimCutterSettings* settings = cutter ? cutter->GetCurrentSettings() : nullptr;
  const int32_t cutMode = settings ? settings->m_nCutMode : 0;
  // Taken again because with copies active the layout must use the area of the copies, while the
  // step above used the document's mat.
  GetMatValues(a, b);
  ComputeLayout(m_rcLayout, a, b);
  const double z = m_dZoom;
  // Where content position (0, 0) plus the margin falls in the bitmap; scrolling to the right
  // moves it to the left.
  const double originX = static_cast<double>(m_nOriginX - sx), originY = static_cast<double>(m_nOriginY - sy);
  CDV_DrawContext& ctx = m_Bitmap;
  ctx.FillAll(kPreviewBackground);
  // Under the mat: the machine's plate and the mat.
  ctx.Save();
  ctx.Translate(originX, originY);
  ctx.Scale(z, z);
  if (m_pFrame)
    m_pFrame->DrawUnder(&ctx);
  DrawMat(ctx);
  DrawMatOverlay(ctx, m_rcMat);
  ctx.Restore();
  // The objects.
  const bool copies = CopiesActive();
  CDV_VrimCutJobList* jobs = m_pData->GetJobList();
  uint32_t f = GetObjectDrawFlags();
  if (m_pData->GetCutSelected())
    f |= kPreviewDrawSelectedOnly;
  DV_REALRECT box;
  // With nothing to measure, a zero box keeps the shifts and mirror steps below defined.
  if (!m_pData->GetBounds(box))
    box = DV_REALRECT{};
  const double mw = static_cast<double>(m_rcMat.Width()), mh = static_cast<double>(m_rcMat.Height());
  const double R = kPreviewR;
  // When cutting from the origin, the design is drawn where it will be cut, pushed towards the
  // origin corner. For corner 3 on a horizontal mat of 1200 pixels, a design ending at 400 moves
  // right by 800, and a top at 50 moves up by 50. The clamps leave a design that already reaches
  // past its edge where it is. Mode 1 skips all this, as it draws a marker and no objects.
  double shiftL = 0.0, shiftM = 0.0;
  if (m_nMode != 1 && !GetCutterFamilyTraits(family).m_bScrapCutMode && cutMode == kPreviewCutFromOrigin)
  {
    const bool vertical = IsVertical();
    switch (m_nOriginCorner)
    {
      case 0:
        if (vertical)
        {
          shiftL = NegativePart(-R * box.left);
          shiftM = NegativePart(-R * box.top);
        }
        break;
      case 1:
        shiftL = vertical ? PositivePart(mw - R * box.right) : NegativePart(-R * box.left);
        shiftM = NegativePart(-R * box.top);
        break;
      case 2:
        shiftL = vertical ? NegativePart(-R * box.left) : PositivePart(mw - R * box.right);
        // On a horizontal mat this shift has no clamp: a bottom at 700 on a mat of 600 gives -100
        // and pulls the design back up to the edge.
        shiftM = vertical ? PositivePart(mh - R * box.bottom) : mh - R * box.bottom;
        break;
      default:
        shiftL = PositivePart(mw - R * box.right);
        shiftM = vertical ? PositivePart(mh - R * box.bottom) : NegativePart(-R * box.top);
        break;
    }
  }
  ctx.Save();
  ctx.Translate(originX, originY);
  ctx.Scale(z, z);
  const bool turned = m_pFrame && m_pFrame->IsTurned();
  // The half turn made further down swings the drawing to the negative side of the origin, so the
  // origin first moves across by the mat's sides. The trait decides which side goes with which
  // axis on a horizontal mat.
  if (turned)
  {
    if (GetCutterFamilyTraits(family).m_bTurnedPreviewSwapsSides && !IsVertical())
      ctx.Translate(R * b, R * a);
    else
      ctx.Translate(R * a, R * b);
  }
  ctx.Translate(shiftL + R * m_dLeftExtent, shiftM + R * m_dTopExtent);
  // Mirroring: the flag that mirrors across the screen's x axis is the vertical one for a
  // horizontal document and the horizontal one for a vertical document.
  const bool h = m_pData->GetMirrorH(), v = m_pData->GetMirrorV();
  const bool mirrorX = IsVertical() ? h : v;
  const bool mirrorY = IsVertical() ? v : h;
  const int64_t rows = jobs ? jobs->m_nCopiesAlongHeight : 1, columns = jobs ? jobs->m_nCopiesAlongWidth : 1;
  const double gapH = jobs ? jobs->m_dCopiesGapAlongWidth : 0.0, gapV = jobs ? jobs->m_dCopiesGapAlongHeight : 0.0;
  const double boxW = box.right - box.left, boxH = box.bottom - box.top;
  if (mirrorX)
  {
    // Taken together, the three steps map x to R * (left + right) - x, since `a` cancels out. The
    // design is mirrored about the middle of its own box and stays in place: with left 1 and right
    // 3, the point 1 goes to 3. The y axis below works the same way with top and bottom.
    ctx.Translate(R * a, 0.0);
    ctx.Scale(-1.0, 1.0);
    ctx.Translate(-R * (box.left - (a - box.right)), 0.0);
    if (copies)
    {
      // Mirroring also reverses the direction of the copies, so the start moves by the steps
      // between the first and the last: 3 copies of a 2-inch box with a gap of 0.5 give 2 * 2.5 =
      // 5 inches.
      const double n = static_cast<double>(IsVertical() ? columns : rows);
      const double g = IsVertical() ? gapH : gapV;
      ctx.Translate(R * (n - 1.0) * (boxW + g), 0.0);
    }
  }
  if (mirrorY)
  {
    ctx.Translate(0.0, R * b);
    ctx.Scale(1.0, -1.0);
    ctx.Translate(0.0, -R * (box.top - (b - box.bottom)));
    if (copies)
      ctx.Translate(0.0, IsVertical() ? R * (rows - 1.0) * (boxH + gapV) : -R * (boxH + gapH) * (columns - 1.0));
  }
  // Called last, so it acts first on the objects, before mirroring and shifts.
  if (turned)
    ctx.Rotate(180.0);
  if (m_nMode == 1)
  {
    double p = 0.0, q = 0.0;
    if (device != nullptr)
      device->GetHeadPosition(p, q);
    // The head's two values are swapped for the screen: the second runs across and the first down.
    // Without a device the marker sits at (0, 0).
    const double cx = R * q, cy = R * p;
    ctx.FillRect(DV_REALRECT{cx - 6.0, cy - 6.0, cx + 6.0, cy + 6.0}, kPreviewTarget);
    ctx.SetColor(kPreviewTarget);
    // A cut that can go in any direction from the head gets arms on four sides and four diagonals.
    // A cut from the origin gets just the arms to the right and down and the diagonal between
    // them.
    if (cutMode != kPreviewCutFromOrigin || GetCutterFamilyTraits(family).m_bScrapCutMode)
    {
      ctx.SetLineWidth(8.0);
      ctx.MoveTo(cx - 15.0, cy), ctx.LineTo(cx - 45.0, cy);
      ctx.MoveTo(cx + 15.0, cy), ctx.LineTo(cx + 45.0, cy);
      ctx.MoveTo(cx, cy - 15.0), ctx.LineTo(cx, cy - 45.0);
      ctx.MoveTo(cx, cy + 15.0), ctx.LineTo(cx, cy + 45.0);
      ctx.Stroke(0);
      ctx.SetLineWidth(4.0);
      for (const double dx : {-1.0, 1.0})
        for (const double dy : {-1.0, 1.0})
        {
          ctx.MoveTo(cx + 15.0 * dx, cy + 15.0 * dy);
          ctx.LineTo(cx + 30.0 * dx, cy + 30.0 * dy);
        }
      ctx.Stroke(0);
    }
    else
    {
      ctx.SetLineWidth(8.0);
      ctx.MoveTo(cx + 20.0, cy), ctx.LineTo(cx + 60.0, cy);
      ctx.MoveTo(cx, cy + 20.0), ctx.LineTo(cx, cy + 60.0);
      ctx.Stroke(0);
      ctx.SetLineWidth(4.0);
      ctx.MoveTo(cx + 20.0, cy + 20.0);
      ctx.LineTo(cx + 40.0, cy + 40.0);
      ctx.Stroke(0);
    }
  }
  else if (!copies)
  {
    f |= kPreviewDrawCapped;
    CDV_Color red;
    red.SetStandardColor(2);
    for (CDV_VrimObject* object : m_pData->GetObjects())
    {
      if (object == nullptr)
        continue;
      // The object's own opacity is capped at 0.8 while it is drawn.
      double opacity = 1.0;
      object->GetFillAlpha(opacity);
      const bool capped = opacity > 0.8;
      if (capped)
        object->SetFillAlpha(0.8);
      object->Draw(&ctx, f, &red, &red);
      // Puts back the value read above, so that drawing the preview does not change the object for
      // good. An opacity of 0.5 is never touched.
      if (capped)
        object->SetFillAlpha(opacity);
    }
  }
  else
  {
    const bool vertical = IsVertical();
    double dx = vertical ? R * (boxW + gapH) : R * (boxW + gapV);
    double dy = vertical ? R * (boxH + gapV) : R * (boxH + gapH);
    // The inner loop steps along x: these are the columns in a vertical document but the rows in a
    // horizontal one.
    const int64_t outer = vertical ? rows : columns, inner = vertical ? columns : rows;
    const int corner = m_nOriginCorner;
    // The copies spread away from the origin corner, so a step turns negative where the corner
    // lies on the right or at the bottom of the screen in a vertical document. Horizontal
    // documents turn y for corner 0 and x for corner 3.
    if (vertical)
    {
      if (corner == 1 || corner == 3)
        dx = -dx;
      if (corner == 2 || corner == 3)
        dy = -dy;
    }
    else
    {
      if (corner == 0)
        dy = -dy;
      if (corner == 3)
        dx = -dx;
    }
    CDV_Color red;
    red.SetStandardColor(2);
    ctx.Save();
    for (int64_t i = 0; i < outer; ++i)
    {
      for (int64_t j = 0; j < inner; ++j)
      {
        for (CDV_VrimObject* object : m_pData->GetObjects())
          if (object != nullptr)
            object->Draw(&ctx, f, &red, &red);
        ctx.Translate(dx, 0.0);
      }
      // The copies run in a snake. With three per line and a step of 10 they are drawn at 0, 10
      // and 20, and the last step leaves the origin at 30; the reversed step brings it back to 20
      // as the next line begins, which then runs 20, 10, 0.
      dx = -dx;
      ctx.Translate(dx, dy);
    }
    ctx.Restore();
  }
  ctx.Restore();
  // Over the mat: the machine's upper pieces and the feed arrows.
  ctx.Save();
  ctx.Translate(originX, originY);
  ctx.Scale(z, z);
  DrawMachineOverlay(ctx);
  if (m_nSideFlags & 1)
    DrawFeedArrowsFar(ctx);
  else if (m_nSideFlags & 2)
    DrawFeedArrowsNear(ctx);
  ctx.Restore();
  // Comes after the last Restore, so the rulers are drawn in view pixels and lie over everything
  // else.
  DrawRulers(ctx, DV_RECT{0, 0, ctx.GetWidth(), ctx.GetHeight()});
}
