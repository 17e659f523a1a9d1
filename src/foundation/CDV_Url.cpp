#include "foundation/CDV_Url.h"

#include <curl/curl.h>

#include "foundation/CDV_InternetHttp.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"

namespace {

// Seconds allowed for connecting, and the stall limit: less than one byte a second for this
// long ends the transfer.
constexpr long kConnectTimeout = 30;
constexpr long kStallSeconds = 60;

struct Download
{
    std::vector<uint8_t>* bytes;
    size_t limit = CDV_Url::kMaxResponseSize;
    bool tooLong = false;
};

size_t CollectBytes(char* data, size_t size, size_t count, void* context)
{
    auto* download = static_cast<Download*>(context);
    const size_t length = size * count;
    if (download->bytes->size() + length > download->limit) {
        download->tooLong = true;
        return 0;  // ends the transfer
    }
    download->bytes->insert(download->bytes->end(), reinterpret_cast<uint8_t*>(data),
                            reinterpret_cast<uint8_t*>(data) + length);
    return length;
}

}  // namespace

CDV_Url::CDV_Url(const char* url, int method)
    : m_url(url != nullptr ? url : ""), m_method(method == kMethodPost ? kMethodPost : kMethodGet)
{
}

CDV_Url::CDV_Url(const CDV_String& url, int method) : CDV_Url(url.GetBuffer(), method) {}

CDV_Url::~CDV_Url() = default;

void CDV_Url::SetUrl(const char* url)
{
    m_url = url != nullptr ? url : "";
}

void CDV_Url::SetUrl(const CDV_String& url)
{
    SetUrl(url.GetBuffer());
}

bool CDV_Url::SendRequest(bool wait)
{
    (void)wait;
    m_response.clear();
    m_response.shrink_to_fit();
    m_status = 0;
    if (m_method != kMethodGet || !IsLaunchableUrl(m_url.c_str()))
        return false;

    InitCurlGlobal();
    CURL* curl = curl_easy_init();
    if (curl == nullptr)
        return false;
    std::vector<uint8_t> bytes;
    Download download{&bytes, m_maxBytes};
    curl_easy_setopt(curl, CURLOPT_URL, m_url.c_str());
    ApplyCurlTransferDefaults(curl, kConnectTimeout, kStallSeconds, std::string());
    EnableCurlCookies(curl);  // cookies kept for the redirects
    if (m_totalSeconds > 0)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, m_totalSeconds);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    m_status = status;
    if (result != CURLE_OK || download.tooLong || status < 200 || status > 299)
        return false;
    m_response = std::move(bytes);
    return true;
}

bool CDV_Url::Launch()
{
    return GetDesktopServices().OpenUrl(m_url.c_str());
}

// ---------------------------------------------------------------------------------------------
// Peer objects
// ---------------------------------------------------------------------------------------------

CDVNS_Object::~CDVNS_Object() = default;

bool CDVNS_Url::Launch()
{
    return GetDesktopServices().OpenUrl(m_url.c_str());
}

CDVNS_Url* CreateUrlPeer(CDVNS_Object*& member)
{
    ReleaseObjCMember(member);
    auto* peer = new CDVNS_Url;
    member = peer;
    return peer;
}

void SetUrlOnPeer(CDVNS_Object*& member, const CDV_String& url)
{
    if (auto* peer = dynamic_cast<CDVNS_Url*>(member))
        peer->SetUrl(url.GetBuffer());
}

bool LaunchUrlPeer(CDVNS_Object*& member)
{
    auto* peer = dynamic_cast<CDVNS_Url*>(member);
    return peer != nullptr && peer->Launch();
}

void ReleaseObjCMember(CDVNS_Object*& member)
{
    CDVNS_Object* held = member;
    member = nullptr;
    delete held;
}
