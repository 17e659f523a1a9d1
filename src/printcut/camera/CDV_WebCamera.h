// The camera object the print-and-cut camera controls drive: a frame event whose handlers get
// each captured frame, over the holder of the platform's capture object.
#pragma once

#include "foundation/CDV_String.h"
#include "foundation/TDV_Event.h"
#include "printcut/camera/internal/CDVNS_WebCamera_Impl.h"
#include "ui/CDV_UiTypes.h"

class CDV_Image;

class CDV_WebCamera : public TDV_Event<const CDV_Image*>, public CDV_WebCameraFrameReceiver
{
public:
    // Makes the capture object through the installed factory at once.
    CDV_WebCamera();
    ~CDV_WebCamera() override;
    CDV_WebCamera(const CDV_WebCamera&) = delete;
    CDV_WebCamera& operator=(const CDV_WebCamera&) = delete;

    // Opens the camera whose device name equals the text exactly; true when it is ready.
    virtual bool Init(const CDV_String& device);
    virtual bool StartCapture();
    // Removes (and deletes) every frame handler first, so no frame reaches anyone afterwards,
    // then stops the capture.
    virtual bool StopCapture();
    virtual bool Kill();
    // Attaches the view that shows the live picture; frames then go to the view only.
    virtual void SetView(CDV_NativeView view);
    // Hands one frame to the handlers.
    virtual void FireFrame(const CDV_Image* image);

    // The holder's capture object answers the frames here.
    void OnWebCameraFrame(const CDV_Image* image) override { FireFrame(image); }

    bool HasCamera() const { return m_pImpl != nullptr && m_pImpl->HasCamera(); }

private:
    CDVNS_WebCamera_Impl* m_pImpl = nullptr;  // owned
};
