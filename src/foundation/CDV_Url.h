// A request object for one web address.
//
// So far it carries the address and the method, and opens the address in the user's browser
// through the desktop services; only http and https addresses are ever opened.
#pragma once

#include <string>

class CDV_String;

class CDV_Url
{
public:
    // Request methods.
    static constexpr int kMethodGet = 0;
    static constexpr int kMethodPost = 1;

    // A request object for the address (null counts as empty) with method 0 (GET) or 1 (POST);
    // any other method number counts as GET.
    CDV_Url(const char* url, int method);
    CDV_Url(const CDV_String& url, int method);
    virtual ~CDV_Url();

    CDV_Url(const CDV_Url&) = default;
    CDV_Url& operator=(const CDV_Url&) = default;

    const std::string& GetUrl() const { return m_url; }
    int GetMethod() const { return m_method; }

    // Opens the address in the user's default browser (GetDesktopServices().OpenUrl). False,
    // and nothing opened, for anything but an http or https address, or when opening fails.
    bool Launch();

private:
    std::string m_url;
    int m_method;
};
