// A request object for one web address, and the address's peer object.
//
// `SendRequest` fetches the address with a GET request and waits for the answer; the answer's
// bytes stay in the object until the next request or its destruction. Only http and https are
// spoken, also when the server redirects; certificates are verified.
//
// `Launch` and the peer's `Launch` open the address in the user's browser through the desktop
// services; only http and https addresses are ever opened, and never through a shell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CDV_String;

class CDV_Url
{
public:
    // Request methods.
    static constexpr int kMethodGet = 0;
    static constexpr int kMethodPost = 1;

    // The largest answer kept (64 MiB); a longer one makes the request fail.
    static constexpr size_t kMaxResponseSize = 64u * 1024u * 1024u;

    // A request object for the address (null counts as empty) with method 0 (GET) or 1 (POST);
    // any other method number counts as GET.
    CDV_Url(const char* url, int method);
    CDV_Url(const CDV_String& url, int method);
    // Frees the answer.
    virtual ~CDV_Url();

    CDV_Url(const CDV_Url&) = default;
    CDV_Url& operator=(const CDV_Url&) = default;

    const std::string& GetUrl() const { return m_url; }
    int GetMethod() const { return m_method; }
    void SetUrl(const char* url);
    void SetUrl(const CDV_String& url);

    // Sends the request and waits for the answer (requests are always waited for; the flag is
    // kept for callers that pass it). True when an answer with a success status (2xx) arrived;
    // its bytes are then held. False for anything but an http or https address, a POST (forms
    // go through the online services' client), no answer, another status, or an answer longer
    // than kMaxResponseSize; no bytes are held then.
    bool SendRequest(bool wait = true);

    // The bytes of the last answer (null when none) and their number.
    const uint8_t* GetResponse() const { return m_response.empty() ? nullptr : m_response.data(); }
    size_t GetResponseSize() const { return m_response.size(); }
    // The HTTP status of the last answer (0 when none arrived).
    long GetStatusCode() const { return m_status; }

    // Limits of the next requests: the whole transfer in seconds (0: only the connect and stall
    // limits) and the longest answer kept (at most kMaxResponseSize).
    void SetLimits(long totalSeconds, size_t maxBytes)
    {
        m_totalSeconds = totalSeconds > 0 ? totalSeconds : 0;
        m_maxBytes = maxBytes < kMaxResponseSize ? maxBytes : kMaxResponseSize;
    }

    // Opens the address in the user's default browser (GetDesktopServices().OpenUrl). False,
    // and nothing opened, for anything but an http or https address, or when opening fails.
    bool Launch();

private:
    std::string m_url;
    int m_method;
    std::vector<uint8_t> m_response;
    long m_status = 0;
    long m_totalSeconds = 0;
    size_t m_maxBytes = kMaxResponseSize;
};

// ---------------------------------------------------------------------------------------------
// Peer objects
// ---------------------------------------------------------------------------------------------

// A peer object held in a pointer member of a program object.
class CDVNS_Object
{
public:
    virtual ~CDVNS_Object();
};

// The peer of a web address: holds the address and opens it in the browser.
class CDVNS_Url : public CDVNS_Object
{
public:
    void SetUrl(const char* url) { m_url = url != nullptr ? url : ""; }
    const std::string& GetUrl() const { return m_url; }
    // As CDV_Url::Launch.
    bool Launch();

private:
    std::string m_url;
};

// Releases the member's peer (if any), makes a new URL peer, stores it in the member and
// returns it.
CDVNS_Url* CreateUrlPeer(CDVNS_Object*& member);
// Gives the URL peer in the member the address; nothing when the member holds no URL peer.
void SetUrlOnPeer(CDVNS_Object*& member, const CDV_String& url);
// Opens the address of the URL peer in the member; false when there is none or it cannot be
// opened.
bool LaunchUrlPeer(CDVNS_Object*& member);
// When the member holds a peer: clears the member and deletes the peer.
void ReleaseObjCMember(CDVNS_Object*& member);
