/*
 * Holds one platform capture object, made once by the installed factory, and forwards each camera
 * call to it, answering false when there is none.
 */
#include "printcut/camera/internal/CDVNS_WebCamera_Impl.h"

#include <utility>

namespace {

// A function-local static exists from its first use, so a factory can be installed even during
// static initialisation; a later one serves only holders made after it.
CDV_WebCameraCaptureFactory& Factory()
{
    static CDV_WebCameraCaptureFactory factory;
    return factory;
}

}  // namespace

void SetWebCameraCaptureFactory(CDV_WebCameraCaptureFactory factory) { Factory() = std::move(factory); }

CDVNS_WebCamera_Impl::CDVNS_WebCamera_Impl(CDV_WebCameraFrameReceiver* receiver) : m_pReceiver(receiver)
{
    if (Factory())
        m_pCamera = Factory()();
}

CDVNS_WebCamera_Impl::~CDVNS_WebCamera_Impl() { delete m_pCamera; }

void CDVNS_WebCamera_Impl::SetWebCameraView(CDV_NativeView view)
{
    if (m_pCamera)
        m_pCamera->SetWebCameraView(view);
}

bool CDVNS_WebCamera_Impl::DoInit(const CDV_String& device)
{
    if (!m_pCamera)
        return false;
    // The receiver goes in first, so that frames arriving while the device opens have a
    // destination.
    m_pCamera->SetFrameReceiver(m_pReceiver);
    return m_pCamera->DoInit(device);
}

bool CDVNS_WebCamera_Impl::DoKill() { return m_pCamera && m_pCamera->DoKill(); }
bool CDVNS_WebCamera_Impl::StartCapture() { return m_pCamera && m_pCamera->StartCapture(); }
bool CDVNS_WebCamera_Impl::StopCapture() { return m_pCamera && m_pCamera->StopCapture(); }
