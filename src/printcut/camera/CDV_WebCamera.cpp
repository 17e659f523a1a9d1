/*
 * Links the capture holder to the frame event: Init hands this object down as the receiver, frames
 * come back through OnWebCameraFrame, and FireFrame passes them to the handlers.
 */
#include "printcut/camera/CDV_WebCamera.h"

// Passing this before construction ends works because the holder's constructor only stores the
// pointer.
CDV_WebCamera::CDV_WebCamera() : m_pImpl(new CDVNS_WebCamera_Impl(this)) {}

CDV_WebCamera::~CDV_WebCamera()
{
    // The capture object stops delivering before the handlers go.
    delete m_pImpl;
    m_pImpl = nullptr;
}

bool CDV_WebCamera::Init(const CDV_String& device)
{
    // A missing holder counts as success here, whereas a holder without a camera answers false.
    if (m_pImpl == nullptr)
        return true;
    return m_pImpl->DoInit(device);
}

bool CDV_WebCamera::StartCapture()
{
    if (m_pImpl == nullptr)
        return true;
    return m_pImpl->StartCapture();
}

bool CDV_WebCamera::StopCapture()
{
    RemoveAllHandlers(true);
    if (m_pImpl == nullptr)
        return true;
    return m_pImpl->StopCapture();
}

bool CDV_WebCamera::Kill()
{
    if (m_pImpl == nullptr)
        return true;
    return m_pImpl->DoKill();
}

void CDV_WebCamera::SetView(CDV_NativeView view)
{
    if (m_pImpl != nullptr)
        m_pImpl->SetWebCameraView(view);
}

void CDV_WebCamera::FireFrame(const CDV_Image* image) { Fire(image); }
