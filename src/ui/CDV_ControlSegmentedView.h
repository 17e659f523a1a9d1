// The segmented view (a row of segments of which one is selected) and its native peer.
#pragma once

#include <cstdint>

#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_Control.h"

// Peer class name of the segmented view (registered by the window layer).
inline constexpr const char* kDV_PeerClassSegmentedView = "CDVNS_ControlSegmentedView_Impl";

// The native peer of a segmented view (implemented by the window layer). Every operation does
// nothing, or answers 0 or false, without a segmented control.
class CDVNS_ControlSegmentedView_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlSegmentedView_Impl(CDV_Control* control);
  ~CDVNS_ControlSegmentedView_Impl() override;

  // Keeps a segmented control of the layout; false for any other view.
  bool AttachView(CDV_NativeView view) override;

  // Shows the named image of the program's resources on the segment; false when there is no
  // such segment or image.
  virtual bool SetSegmentImage(int64_t index, const char* name);
  // Shows the text on the segment, adding segments up to it when there are fewer; false for an
  // index outside 0 to 999.
  virtual bool SetSegmentLabel(int64_t index, const char* text);
  // The selected segment; -1 when none.
  virtual int64_t GetSelectedSegment();
  // Selects the segment (an index outside the segments selects none).
  virtual void SetSelectedSegment(int64_t index);
};

class CDV_ControlSegmentedView : public CDV_Control
{
public:
  CDV_ControlSegmentedView();
  ~CDV_ControlSegmentedView() override;

  // For a segmented control: a segmented-view peer holding it; otherwise no peer.
  void WrapNative(CDV_NativeView view) override;
  bool OnInit() override;

  // Shows the named image resource on the segment (the extra value is not used); true.
  bool SetSegmentImage(int64_t index, const char* imageName, int64_t extra);
  // Shows the text on the segment (adding segments up to it); false without a peer.
  bool SetSegmentLabel(int64_t index, const char* text);
  // The selected segment; 0 without a peer.
  int64_t GetSelectedSegment();
  // Selects the segment; answers whether a peer exists.
  bool SetSelectedSegment(int64_t index);

protected:
  CDVNS_ControlSegmentedView_Impl* GetSegmentsPeer() const
  {
    return static_cast<CDVNS_ControlSegmentedView_Impl*>(m_pNative);
  }

  int64_t m_Reserved[3];  // zero; kept for the view's users
};
