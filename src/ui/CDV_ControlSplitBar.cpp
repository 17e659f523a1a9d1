/*
 * Runs a draggable divider: loads its images, makes its native view, tracks a drag and paints.
 * OnInit fills the image slots, and until then painting finds nothing to draw and the thickness
 * stays 7. BeginDrag sets the dragging flag, Drag passes moves to OnDrag only while it is set, and
 * EndDrag clears it. OnDrag is empty here and the limits are merely stored, so actual movement is
 * up to a subclass.
 */
#include "ui/CDV_ControlSplitBar.h"

#include <cairo.h>

#include <memory>

#include "foundation/CDV_Path.h"
#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// A PNG of the resources folder as an image; null when missing or undecodable.
CDV_CGImageRef LoadResourcePng(const char* name)
{
  CDV_Path path;
  if (!path.SetToBundleResource(name) || !path.FileExists())
    return nullptr;
  // On failure cairo hands back a surface in an error state rather than null, so the status
  // decides below, and even a failed surface has to be destroyed.
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.GetPathString().c_str());
  if (surface == nullptr)
    return nullptr;
  CDV_CGImageRef image;
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
    image = CDV_CGImage::CopyFromSurface(surface);
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace

CDV_ControlSplitBar::CDV_ControlSplitBar(int32_t orientation)
    : m_nReserved(0),
      m_nThickness(7),
      m_nReserved2{0, 0},
      m_bDragging(0),
      m_nOrientation(orientation),
      m_nDragStartX(0),
      m_nDragStartY(0)
{
}

CDV_ControlSplitBar::~CDV_ControlSplitBar()
{
  // The view must stop calling into the bar before the bar's members go.
  ReleaseNative();
}

bool CDV_ControlSplitBar::OnInit()
{
  // Images loaded before a failing one stay in their slots, and the thickness keeps its previous
  // value.
  for (size_t index = 0; index < m_Images.size(); ++index) {
    CDV_CGImageRef image = LoadResourcePng(kDV_SplitBarImageNames[index]);
    if (!image)
      return false;
    m_Images[index] = std::move(image);
  }
  // Slot 1 is the vertical bar, and its width sets the thickness for either orientation.
  m_nThickness = m_Images[1]->GetWidth();
  return true;
}

bool CDV_ControlSplitBar::CreatePeerAndView(const DV_RECT& frame)
{
  CDVNS_Control_Impl* peer = CreateControlPeer(kDV_PeerClassSplitBar, this);
  if (peer == nullptr)
    return false;
  if (!peer->CreateView(frame, nullptr)) {
    // The peer has not been handed to the control yet, so this function still has to delete it.
    delete peer;
    return false;
  }
  SetNativePeer(peer);
  return true;
}

bool CDV_ControlSplitBar::CreateInDialog(const DV_RECT& frame, CDVNS_Dialog_Impl* dialogPeer)
{
  // The peer is made before the dialog is tested: with a null dialog the bar still gets its peer
  // and view, but they are placed nowhere.
  if (CreatePeerAndView(frame) && dialogPeer != nullptr)
    dialogPeer->AddControlView(this);
  return true;
}

bool CDV_ControlSplitBar::CreateInControl(const DV_RECT& frame, CDVNS_Control_Impl* parentPeer)
{
  if (parentPeer == nullptr)
    return true;
  if (CreatePeerAndView(frame))
    parentPeer->AddSubview(this, nullptr);
  return true;
}

bool CDV_ControlSplitBar::BeginDrag(int64_t x, int64_t y)
{
  m_nDragStartX = x;
  m_nDragStartY = y;
  m_bDragging = 1;
  return true;
}

int64_t CDV_ControlSplitBar::Drag(int64_t x, int64_t y, uint64_t modifiers)
{
  // Moves that arrive without a BeginDrag are dropped.
  if (m_bDragging != 0)
    OnDrag(x, y, modifiers);
  return 0;
}

int64_t CDV_ControlSplitBar::EndDrag(int64_t x, int64_t y, uint64_t modifiers)
{
  (void)x;
  (void)y;
  (void)modifiers;
  m_bDragging = 0;
  return 0;
}

void CDV_ControlSplitBar::OnDrag(int64_t x, int64_t y, uint64_t modifiers)
{
  (void)x;
  (void)y;
  (void)modifiers;
}

void CDV_ControlSplitBar::SetRangeH(int64_t minimum, int64_t maximum)
{
  m_Limits.left = minimum;
  m_Limits.right = maximum;
}

void CDV_ControlSplitBar::SetRangeV(int64_t minimum, int64_t maximum)
{
  m_Limits.top = minimum;
  m_Limits.bottom = maximum;
}

int64_t CDV_ControlSplitBar::DrawBackground(CDV_NativeGraphicsContext context)
{
  std::unique_ptr<CDV_CGContext> target = CDV_CGContext::FromNative(context);
  DV_RECT frame;
  if (target && GetFrame(frame))
    DrawBackgroundInto(*target, frame.Width(), frame.Height());
  return 0;
}

void CDV_ControlSplitBar::DrawBackgroundInto(CDV_CGContext& context, int64_t width, int64_t height)
{
  // Slots 0 and 1 hold the horizontal and vertical bars, slots 2 and 3 the ridges in the same
  // order.
  const bool vertical = m_nOrientation == 1;
  const CDV_CGImage* bar = GetImage(vertical ? 1 : 0);
  const CDV_CGImage* ridges = GetImage(vertical ? 3 : 2);
  if (bar != nullptr)
    context.DrawImage(*bar, 0.0, 0.0, static_cast<double>(width), static_cast<double>(height));
  if (ridges != nullptr) {
    const double w = static_cast<double>(ridges->GetWidth());
    const double h = static_cast<double>(ridges->GetHeight());
    // Half the leftover space goes on each side: ridges 3 wide on a bar 7 wide start at x = (7 -
    // 3) / 2 = 2. Ridges larger than the bar get a negative offset and overhang equally.
    context.DrawImage(*ridges, (static_cast<double>(width) - w) / 2.0, (static_cast<double>(height) - h) / 2.0, w,
                      h);
  }
}

const CDV_CGImage* CDV_ControlSplitBar::GetImage(int index) const
{
  // The sign is tested before the cast to size_t, which would turn a negative index into a huge
  // one.
  if (index < 0 || index >= static_cast<int>(m_Images.size()))
    return nullptr;
  return m_Images[static_cast<size_t>(index)].get();
}
