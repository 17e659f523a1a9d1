/*
 * Forwards segment operations to the native peer. GetSegmentsPeer casts the stored peer without
 * checking its type, so it relies on WrapNative creating peers under the segmented class name
 * only.
 */
#include "ui/CDV_ControlSegmentedView.h"

#include "ui/internal/CDV_ControlWrapPeer.h"

CDV_ControlSegmentedView::CDV_ControlSegmentedView() : m_Reserved{0, 0, 0} {}

CDV_ControlSegmentedView::~CDV_ControlSegmentedView() = default;

void CDV_ControlSegmentedView::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassSegmentedView, view);
}

bool CDV_ControlSegmentedView::OnInit()
{
  return true;
}

bool CDV_ControlSegmentedView::SetSegmentImage(int64_t index, const char* imageName, int64_t extra)
{
  (void)extra;
  // The peer's answer is dropped, so true does not show that the image was found; SetSegmentLabel
  // does pass its answer on.
  if (CDVNS_ControlSegmentedView_Impl* peer = GetSegmentsPeer())
    peer->SetSegmentImage(index, imageName);
  return true;
}

bool CDV_ControlSegmentedView::SetSegmentLabel(int64_t index, const char* text)
{
  CDVNS_ControlSegmentedView_Impl* peer = GetSegmentsPeer();
  return peer != nullptr && peer->SetSegmentLabel(index, text);
}

int64_t CDV_ControlSegmentedView::GetSelectedSegment()
{
  CDVNS_ControlSegmentedView_Impl* peer = GetSegmentsPeer();
  // 0 is also the first segment's index, so callers cannot tell it from a missing peer.
  return peer != nullptr ? peer->GetSelectedSegment() : 0;
}

bool CDV_ControlSegmentedView::SetSelectedSegment(int64_t index)
{
  CDVNS_ControlSegmentedView_Impl* peer = GetSegmentsPeer();
  if (peer == nullptr)
    return false;
  peer->SetSelectedSegment(index);
  return true;
}
