// What an OpenGL view of the window layer asks of the control it shows. The view owns the
// context and makes it current before each of the GL calls; positions are integer view
// coordinates with y up (the origin at the view's bottom-left corner) and the modifier flags
// (kDV_Modifier..., low 16 bits clear).
#pragma once

#include <cstdint>

// The peer class of OpenGL views.
inline constexpr const char* kDV_PeerClassOpenGLView = "CDVNS_VrimFoldingCardPreviewNSViewControl_Impl";

class CDV_OpenGLViewEvents
{
public:
  virtual ~CDV_OpenGLViewEvents() = default;
  // One-time set-up; throws std::runtime_error when it fails (the view catches it and reports
  // it through OnGLSetupFailed).
  virtual bool OnGLSetup() = 0;
  virtual void OnGLSetupFailed(const char* message) = 0;
  virtual void OnGLDraw() = 0;
  // The context is about to go: the control deletes its GL objects (the context is current).
  virtual void OnGLRelease() = 0;
  // The drawable's new size in pixels.
  virtual void OnGLResize(int64_t width, int64_t height) = 0;
  virtual void OnGLMouseDown(int64_t x, int64_t y, uint64_t flags) = 0;
  virtual void OnGLMouseUp(int64_t x, int64_t y, uint64_t flags) = 0;
  virtual void OnGLMouseMove(int64_t x, int64_t y, uint64_t flags) = 0;
  // A wheel turn: positive moves closer, negative away.
  virtual void OnGLScroll(double deltaY) = 0;
};
