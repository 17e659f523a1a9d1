// The picture control and its native peer (nothing in the program creates one yet).
#pragma once

#include <cstdint>

#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_CGContext.h"
#include "ui/CDV_Control.h"

// Peer class name of the picture control (registered by the window layer).
inline constexpr const char* kDV_PeerClassPicture = "CDVNS_ControlPicture_Impl";

// The native peer of a picture control (implemented by the window layer).
class CDVNS_ControlPicture_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlPicture_Impl(CDV_Control* control);
  ~CDVNS_ControlPicture_Impl() override;

  // Keeps an image view of the layout; false for any other view.
  bool AttachView(CDV_NativeView view) override;
  // Shows the image at its natural size (null clears); nothing without a view.
  virtual void ShowImage(const CDV_CGImageRef& image);
};

class CDV_ControlPicture : public CDV_Control
{
public:
  CDV_ControlPicture();
  ~CDV_ControlPicture() override;

  // A picture is never created in code: false.
  bool Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text) override;
  // For an image view: a picture peer holding it.
  void WrapNative(CDV_NativeView view) override;
  bool OnInit() override;

protected:
  int64_t m_nReserved;  // zero
};
