// The image control (a view that shows a picture) and its native peer. A click on the picture
// (the main mouse button pressed and released over it) goes to the click handler the control's
// dialog set.
#pragma once

#include <cstdint>

#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_CGContext.h"
#include "ui/CDV_Control.h"

class CDV_Color;
class CDV_ControlImage;
class CDV_Dialog;
class CDV_Image;

// What a click on an image control calls: the dialog given with the handler and the control.
using CDV_ControlImageClickFunc = void (*)(CDV_Dialog* dialog, CDV_ControlImage* image);

// Peer class name of the image control (registered by the window layer).
inline constexpr const char* kDV_PeerClassImage = "CDV_ControlImage_Impl";

// The native peer of an image control (implemented by the window layer). The view passes a click
// of the main mouse button (pressed and released over the view) to the control's OnClick.
class CDV_ControlImage_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDV_ControlImage_Impl(CDV_Control* control = nullptr);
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

  // The function a click calls with the dialog (a null function: clicks do nothing). The
  // dialog is not owned.
  void SetClickHandler(CDV_ControlImageClickFunc func, CDV_Dialog* dialog);
  bool HasClickHandler() const { return m_fnClick != nullptr; }
  // A click on the picture: the handler is called with its dialog and this control; false when
  // there is no handler.
  bool OnClick();

protected:
  int64_t m_nMode;
  CDV_ControlImageClickFunc m_fnClick;
  CDV_Dialog* m_pClickDialog;
};
