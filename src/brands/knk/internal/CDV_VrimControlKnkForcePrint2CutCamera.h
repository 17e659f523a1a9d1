// The camera view of the KNK Force's print-and-cut wizard ('uCam'): the picture the machine's
// head camera took, enlarged 1.5 times, with a cross-hair the user puts on the mark's centre by
// clicking or with the jog pad's arrows; its offset from the picture's centre corrects the mark.
#pragma once

#include <cstdint>
#include <memory>

#include "printcut/wizards/CDV_VrimCameraPicture.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_CustomView.h"

class CDV_DrawContext;
class CDV_Image;

// Device units per camera pixel of the KNK Force's head camera.
inline constexpr double kVrimKnkForceUnitsPerCameraPixel = 20.0 / 7.0;

class CDV_VrimControlKnkForcePrint2CutCamera : public CDV_Control, public CDV_CustomViewEvents
{
public:
  CDV_VrimControlKnkForcePrint2CutCamera();
  ~CDV_VrimControlKnkForcePrint2CutCamera() override;

  // Wraps the camera view in its peer.
  void WrapNative(CDV_NativeView view) override;
  bool OnInit() override;
  int64_t OnSize(int64_t width, int64_t height) override;
  void OnDraw(CDV_NativeGraphicsContext context) override;
  int64_t OnLButtonDown(int64_t x, int64_t y, uint64_t flags) override;
  // A press in the view puts the cross-hair there.
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;

  // Shows a picture (cross-hair at its centre) or none (no cross-hair).
  virtual void SetPicture(const CDV_Image* image);
  // The cross-hair's offset from the picture's centre in the camera's own pixels. False, and
  // both 0, while no picture is shown: a mark is never confirmed against an old picture.
  virtual bool GetCrossOffset(double& dx, double& dy) const;
  // Moves the cross-hair by a step: 1 left, 2 up, 3 right, 4 down.
  virtual void Nudge(int direction, double step);

  // The offset in device units (camera pixels x 20/7); false without a picture.
  bool GetCrossOffsetInDeviceUnits(double& dx, double& dy) const;

  // Sizes the view surface (the view's size when it has one).
  void ResizeSurface(int64_t width, int64_t height);
  const CDV_VrimCameraPicture& GetPicture() const { return m_picture; }
  CDV_DrawContext* GetViewSurface() const { return m_pView.get(); }

private:
  void Render();

  std::unique_ptr<CDV_DrawContext> m_pView;
  CDV_VrimCameraPicture m_picture;
};
