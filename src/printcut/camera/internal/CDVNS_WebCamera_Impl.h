// The core side of the print-and-cut camera: a holder that creates the platform's capture
// object and forwards the five camera operations to it. The platform layer supplies the capture
// object through a factory installed at start-up; without one (or when creating it fails) the
// holder has no camera and every operation answers false.
#pragma once

#include <functional>

#include "foundation/CDV_String.h"
#include "ui/CDV_UiTypes.h"

class CDV_Image;

// Receives the captured frames (the camera's image event derives from it); not owned by the
// camera or the holder.
class CDV_WebCameraFrameReceiver
{
public:
    virtual ~CDV_WebCameraFrameReceiver() = default;
    // One captured frame, on the main thread; the image lives for the call only.
    virtual void OnWebCameraFrame(const CDV_Image* image) { (void)image; }
};

// The capture object of the platform.
class CDV_WebCameraCapture
{
public:
    virtual ~CDV_WebCameraCapture() = default;
    // Where captured frames go from now on (may be null).
    virtual void SetFrameReceiver(CDV_WebCameraFrameReceiver* receiver) = 0;
    // Opens the device the text names; true when it is ready.
    virtual bool DoInit(const CDV_String& device) = 0;
    virtual bool DoKill() = 0;
    virtual bool StartCapture() = 0;
    virtual bool StopCapture() = 0;
    // The preview view that shows the frames.
    virtual void SetWebCameraView(CDV_NativeView view) = 0;
};

// Makes a new capture object (the caller owns it), or null when no camera can be made.
using CDV_WebCameraCaptureFactory = std::function<CDV_WebCameraCapture*()>;
// Installs the factory the holders use (an empty one leaves holders without a camera).
void SetWebCameraCaptureFactory(CDV_WebCameraCaptureFactory factory);

class CDVNS_WebCamera_Impl
{
public:
    // Stores the receiver, then makes the capture object through the installed factory.
    explicit CDVNS_WebCamera_Impl(CDV_WebCameraFrameReceiver* receiver);
    ~CDVNS_WebCamera_Impl();
    CDVNS_WebCamera_Impl(const CDVNS_WebCamera_Impl&) = delete;
    CDVNS_WebCamera_Impl& operator=(const CDVNS_WebCamera_Impl&) = delete;

    void SetWebCameraView(CDV_NativeView view);
    // Hands the camera the frame receiver, then opens the device; false without a camera.
    bool DoInit(const CDV_String& device);
    bool DoKill();
    bool StartCapture();
    bool StopCapture();

    bool HasCamera() const { return m_pCamera != nullptr; }
    CDV_WebCameraCapture* GetCamera() const { return m_pCamera; }

private:
    CDV_WebCameraCapture* m_pCamera = nullptr;           // owned
    CDV_WebCameraFrameReceiver* m_pReceiver = nullptr;   // not owned
};
