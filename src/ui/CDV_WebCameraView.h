// The views that show a camera's picture in the print-and-cut wizards, as the plain side sees
// them.
//
// A camera with a view attached shows its live picture in the view itself: the view keeps the
// newest frame and paints it over the control's own drawing, filling the view and cropping what
// does not fit (never letter-boxed). The window layer installs the host that does so; without a
// host (plain tests) a camera's frames to a view go nowhere.
//
// The views are flipped, pass a press (in view coordinates, truncated) to the control's
// CDV_CustomViewEvents after taking the keyboard focus, ignore releases and drags, and draw by
// calling the control's OnDraw.
#pragma once

#include "ui/CDV_UiTypes.h"

class CDV_Image;

// Peer classes of the manual wizard's camera view and of the KNK Force wizard's camera view.
inline constexpr const char* kDV_PeerClassHpglPrint2CutCameraView = "CDVNS_VrimHpglPrint2CutCameraNSView_Impl";
inline constexpr const char* kDV_PeerClassKnkForcePrint2CutCameraView = "CDVNS_VrimKnkForcePrint2CutCameraNSView_Impl";

class CDV_WebCameraViewHost
{
public:
  virtual ~CDV_WebCameraViewHost() = default;
  // Gives the view its own picture layer (empty); false when the view is not a camera view.
  virtual bool InitCustomDrawLayer(CDV_NativeView view) = 0;
  // Makes a copy of the picture the layer's contents and repaints the view; false when the view
  // is no longer a live camera view or has no layer, or the picture is empty.
  virtual bool SetCustomDrawLayerImage(CDV_NativeView view, const CDV_Image* image) = 0;
};

// Installs the host (not owned; null removes it).
void SetWebCameraViewHost(CDV_WebCameraViewHost* host);
CDV_WebCameraViewHost* GetWebCameraViewHost();
