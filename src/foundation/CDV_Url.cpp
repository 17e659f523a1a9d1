#include "foundation/CDV_Url.h"

#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"

CDV_Url::CDV_Url(const char* url, int method)
    : m_url(url != nullptr ? url : ""), m_method(method == kMethodPost ? kMethodPost : kMethodGet)
{
}

CDV_Url::CDV_Url(const CDV_String& url, int method) : CDV_Url(url.GetBuffer(), method) {}

CDV_Url::~CDV_Url() = default;

bool CDV_Url::Launch()
{
    return GetDesktopServices().OpenUrl(m_url.c_str());
}
