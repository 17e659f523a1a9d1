// The camera aid of the manual print-and-cut wizard ('uCam'): the live picture of a camera on
// the carriage, enlarged 1.5 times and centred in the control, with a red aiming cross the user
// can move by clicking.
#pragma once

#include <memory>

#include "printcut/wizards/CDV_VrimCameraPicture.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"
#include "ui/CDV_CustomView.h"

class CDV_DrawContext;
class CDV_Image;
class CDV_WebCamera;
class CDV_VrimCutWorkspace;

class CDV_VrimControlHpglPrint2CutCamera : public CDV_VrimPrint2CutCameraAid, public CDV_CustomViewEvents
{
public:
  static constexpr int64_t kInitialWidth = 400;

  CDV_VrimControlHpglPrint2CutCamera(CDV_VrimCutWorkspace* owner, CDV_VrimHpglPrint2CutDialog* wizard);
  ~CDV_VrimControlHpglPrint2CutCamera() override;

  // ---- control
  // Wraps the camera view in its peer and hands the view to the camera, which then shows its
  // live picture there (and fires no frame event).
  void WrapNative(CDV_NativeView view) override;
  // Sizes the view surface to the control and renders it.
  bool OnInit() override;
  // Copies the view surface into the view's graphics context.
  void OnDraw(CDV_NativeGraphicsContext context) override;
  int64_t OnLButtonDown(int64_t x, int64_t y, uint64_t flags) override;
  // A press in the view moves the cross.
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;

  // ---- the wizard's camera hook
  void SetCameraName(const char* name) override;
  void StartCamera() override;
  void StopCamera() override;

  // ---- own operations
  // Opens the named camera; on success the aid receives its frames. Answers the opening.
  virtual bool InitCamera(const char* name);
  virtual bool CloseCamera();
  virtual void OnResizeSurface();
  // Moves the cross to the point (view coordinates).
  virtual void OnMouseDownAt(int64_t x, int64_t y);
  virtual void ResizeSurface(int64_t width, int64_t height);
  virtual void OnSurfaceChanged() {}
  // A new frame (null clears the picture).
  virtual void OnCameraFrame(const CDV_Image* image);
  // Paints the view surface: white, then the held frame centred and the cross.
  void RenderSurface();

  // ---- state
  CDV_VrimCutWorkspace* GetOwner() const { return m_pOwner; }
  CDV_VrimHpglPrint2CutDialog* GetWizard() const { return m_pWizard; }
  CDV_WebCamera* GetCamera() const { return m_pWebCamera.get(); }
  CDV_DrawContext* GetViewSurface() const { return m_pViewSurface.get(); }
  CDV_DrawContext* GetFrameSurface() const { return m_picture.GetSurface(); }
  bool HasFrame() const { return m_picture.HasPicture(); }
  double GetFrameWidth() const { return m_picture.GetWidth(); }
  double GetFrameHeight() const { return m_picture.GetHeight(); }
  double GetCrossX() const { return m_picture.GetCrossX(); }
  double GetCrossY() const { return m_picture.GetCrossY(); }
  double GetFrameOriginX() const { return m_picture.GetOriginX(); }
  double GetFrameOriginY() const { return m_picture.GetOriginY(); }
  // Whether the last InitCamera opened the camera.
  bool IsCameraOpen() const { return m_bCameraOpen; }

private:
  CDV_VrimCutWorkspace* m_pOwner = nullptr;          // not owned
  CDV_VrimHpglPrint2CutDialog* m_pWizard = nullptr;  // not owned
  std::unique_ptr<CDV_WebCamera> m_pWebCamera;
  std::unique_ptr<CDV_DrawContext> m_pViewSurface;
  CDV_VrimCameraPicture m_picture;
  bool m_bCameraOpen = false;
};

// Installs the V4L2 capture object for the camera holders and the wizard's camera aid factory.
void InstallPrint2CutCamera();
