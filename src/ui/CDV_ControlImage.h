// The image control (a view that shows a picture) and its native peer.
#pragma once

#include <cstdint>

#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_CGContext.h"
#include "ui/CDV_Control.h"

class CDV_Color;
class CDV_Image;

// Peer class name of the image control (registered by the window layer).
inline constexpr const char* kDV_PeerClassImage = "CDV_ControlImage_Impl";

// The native peer of an image control (implemented by the window layer). It is made without a
// pointer back to its control: the view never calls into the control.
class CDV_ControlImage_Impl : public CDVNS_Control_Impl
{
public:
  CDV_ControlImage_Impl();
  ~CDV_ControlImage_Impl() override;

  // Keeps an image view of the layout; false for any other view.
  bool AttachView(CDV_NativeView view) override;
  // Shows the image at its natural size (null clears the view); nothing without a view.
  virtual void SetCGImage(const CDV_CGImageRef& image);
};

class CDV_ControlImage : public CDV_Control
{
public:
  CDV_ControlImage();
  ~CDV_ControlImage() override;

  // For an image view: an image peer holding it.
  void WrapNative(CDV_NativeView view) override;

  // Shows the image (null clears); false without a peer.
  bool SetCGImage(const CDV_CGImageRef& image);
  // Shows a copy of the bitmap (8, 24 or 32 bits a pixel); the mode is kept for the control's
  // users. False without a peer or for a bitmap that cannot be shown.
  bool SetImage(const CDV_Image& image, int64_t mode = 0);
  // Fills the view with one colour (a swatch of the view's size); false without a peer or with
  // an empty view.
  bool SetBitmap(const CDV_Color& color);

  int64_t GetMode() const { return m_nMode; }

protected:
  int64_t m_nMode;
};
