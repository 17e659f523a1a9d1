#include "foundation/CDV_InternetHttp.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "foundation/CDV_LogFile.h"

// ---------------------------------------------------------------------------------------------
// libcurl set-up
// ---------------------------------------------------------------------------------------------

void InitCurlGlobal()
{
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void ApplyCurlTransferDefaults(void* handle, long connectSeconds, long stallSeconds, const std::string& caFile)
{
  CURL* curl = static_cast<CURL*>(handle);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, CDV_InternetHttp::kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, stallSeconds);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.empty())
    curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
}

void EnableCurlCookies(void* curl)
{
  curl_easy_setopt(static_cast<CURL*>(curl), CURLOPT_COOKIEFILE, "");
}

// ---------------------------------------------------------------------------------------------
// Answer headers
// ---------------------------------------------------------------------------------------------

namespace {

std::string TrimSpace(const std::string& text)
{
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
    ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r' ||
                         text[end - 1] == '\n'))
    --end;
  return text.substr(begin, end - begin);
}

// Position of `needle` in `text` ignoring the letter case of A-Z, or npos.
size_t FindNoCase(const std::string& text, const char* needle)
{
  const size_t length = std::strlen(needle);
  for (size_t i = 0; i + length <= text.size(); ++i)
    if (AsciiEqualNoCase(std::string_view(text).substr(i, length), needle))
      return i;
  return std::string::npos;
}

}  // namespace

void CDV_HttpHeaderRecord::AddLine(const char* line, size_t length)
{
  if (line == nullptr)
    return;
  std::string text(line, length);
  if (AsciiStartsWithNoCase(text, "HTTP/")) {
    m_vHeaders.clear();
    return;
  }
  if (length > kMaxLineBytes || m_vHeaders.size() >= kMaxLines)
    return;
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0)
    return;
  std::string name = TrimSpace(text.substr(0, colon));
  if (name.empty())
    return;
  m_vHeaders.emplace_back(std::move(name), TrimSpace(text.substr(colon + 1)));
}

void CDV_HttpHeaderRecord::AddText(const char* text, size_t length)
{
  if (text == nullptr)
    return;
  size_t start = 0;
  for (size_t i = 0; i <= length; ++i) {
    if (i == length || text[i] == '\n') {
      AddLine(text + start, i - start);
      start = i + 1;
    }
  }
}

bool CDV_HttpHeaderRecord::Find(const char* name, std::string& value) const
{
  if (name == nullptr)
    return false;
  for (const auto& header : m_vHeaders) {
    if (AsciiEqualNoCase(header.first, name)) {
      value = header.second;
      return true;
    }
  }
  return false;
}

bool GetHeaderFileName(const CDV_HttpHeaderRecord& headers, CDV_String& name)
{
  std::string disposition;
  if (!headers.Find("Content-Disposition", disposition))
    return false;
  const size_t at = FindNoCase(disposition, "filename=");
  if (at == std::string::npos)
    return false;
  std::string value;
  size_t begin = at + 9;
  if (begin < disposition.size() && disposition[begin] == '"') {
    ++begin;
    const size_t close = disposition.find('"', begin);
    value = disposition.substr(begin, close == std::string::npos ? std::string::npos : close - begin);
  } else {
    const size_t end = disposition.find(';', begin);
    value = TrimSpace(disposition.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
  }
  // Only the last component: the name never leads out of the folder it is saved in.
  const size_t separator = value.find_last_of("/\\");
  if (separator != std::string::npos)
    value.erase(0, separator + 1);
  if (value.empty() || value == "." || value == "..")
    return false;
  for (unsigned char c : value)
    if (c < 0x20 || c == 0x7F)
      return false;
  name.Assign(value.c_str());
  return true;
}

bool GetHeaderContentLength(const CDV_HttpHeaderRecord& headers, int64_t& value)
{
  std::string text;
  if (!headers.Find("Content-Length", text))
    return false;
  if (text.empty() || text.size() > 18)
    return false;
  int64_t number = 0;
  for (char c : text) {
    if (c < '0' || c > '9')
      return false;
    number = number * 10 + (c - '0');
  }
  value = number;
  return true;
}

// ---------------------------------------------------------------------------------------------
// CDV_InternetHttp
// ---------------------------------------------------------------------------------------------

CDV_InternetHttp::CDV_InternetHttp() = default;

CDV_InternetHttp::~CDV_InternetHttp() = default;

void CDV_InternetHttp::SetUrl(const char* base, const char* path)
{
  m_bHasBase = base != nullptr && base[0] != '\0';
  m_url = m_bHasBase ? base : "";
  if (path != nullptr)
    m_url += path;
}

void CDV_InternetHttp::SetPostFields(const char* text, int escape)
{
  m_postFields.clear();
  if (text == nullptr)
    return;
  for (const char* p = text; *p != '\0'; ++p) {
    if (escape != 0 && *p == '+')
      m_postFields += "%2B";
    else if (escape != 0 && *p == ' ')
      m_postFields += "%20";
    else
      m_postFields += *p;
  }
}

void CDV_InternetHttp::AddFormText(const char* name, const char* value)
{
  auto* part = new HttpFormField;
  part->m_strName.Assign(name);
  part->m_strValue.Assign(value);
  part->m_nKind = kHttpFormFieldText;
  m_formParts.Add(part);
}

void CDV_InternetHttp::AddFormFile(const char* name, const char* path)
{
  auto* part = new HttpFormField;
  part->m_strName.Assign(name);
  part->m_strValue.Assign(path);
  part->m_Path.SetPath(path);
  part->m_nKind = kHttpFormFieldFile;
  m_formParts.Add(part);
}

void CDV_InternetHttp::SetWriteHandler(HttpWriteHandler handler, void* data)
{
  m_pWriteHandler = handler;
  m_pWriteData = data;
}

void CDV_InternetHttp::SetProgressHandler(HttpProgressHandler handler, void* data)
{
  m_pProgressHandler = handler;
  m_pProgressData = data;
}

void CDV_InternetHttp::SetCompletionHandler(HttpCompletionHandler handler, void* data)
{
  m_pCompletionHandler = handler;
  m_pCompletionData = data;
}

void CDV_InternetHttp::SetMultipartCompletionHandler(HttpCompletionHandler handler, void* data)
{
  m_pMultipartCompletionHandler = handler;
  m_pMultipartCompletionData = data;
}

void CDV_InternetHttp::SetTimeouts(long connectSeconds, long totalSeconds, long stallSeconds)
{
  m_nConnectSeconds = connectSeconds > 0 ? connectSeconds : 30;
  m_nTotalSeconds = totalSeconds > 0 ? totalSeconds : 0;
  m_nStallSeconds = stallSeconds > 0 ? stallSeconds : 60;
}

std::string CDV_InternetHttp::EncodeFormValue(const char* text)
{
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  if (text == nullptr)
    return out;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
    const unsigned char c = *p;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// CDV_InternetHttp_Curl
// ---------------------------------------------------------------------------------------------

namespace {

// Removes the query of every address in an error text ("?..." up to the next white space).
std::string WithoutQueries(const char* text)
{
  std::string out;
  bool skipping = false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '?')
      skipping = true;
    else if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\'' || *p == '"')
      skipping = false;
    if (!skipping && *p != '\n' && *p != '\r')
      out += *p;
  }
  return out;
}

}  // namespace

CDV_InternetHttp_Curl::CDV_InternetHttp_Curl() = default;

CDV_InternetHttp_Curl::~CDV_InternetHttp_Curl()
{
  if (m_thread.joinable()) {
    m_bCancel = true;  // a running transfer stops at its next progress call
    if (m_thread.get_id() == std::this_thread::get_id())
      m_thread.detach();  // deleted from its own completion: the thread touches nothing more
    else
      m_thread.join();
  }
  if (m_pCurl != nullptr)
    curl_easy_cleanup(static_cast<CURL*>(m_pCurl));
  m_pCurl = nullptr;
}

bool CDV_InternetHttp_Curl::InitTransfer()
{
  if (m_pCurl != nullptr)
    return true;
  InitCurlGlobal();
  m_pCurl = curl_easy_init();
  if (m_pCurl == nullptr)
    return false;
  // Once per handle: the cookie store outlives curl_easy_reset, and naming the cookie file
  // again after a reset would leak libcurl's list of cookie files.
  EnableCurlCookies(m_pCurl);
  return true;
}

bool CDV_InternetHttp_Curl::Perform(int64_t requestCode, int flags, void* request)
{
  return Start(requestCode, flags, request, false);
}

bool CDV_InternetHttp_Curl::PerformMultipart(int64_t requestCode, int flags, void* request)
{
  return Start(requestCode, flags | kReportProgress, request, true);
}

bool CDV_InternetHttp_Curl::PostForm(int64_t requestCode, int flags, void* request)
{
  return PerformMultipart(requestCode, flags, request);
}

bool CDV_InternetHttp_Curl::Cancel()
{
  if (m_pCurl == nullptr)
    return false;
  m_bCancel = true;
  return true;
}

void CDV_InternetHttp_Curl::LogError(int code, const char* detail)
{
  if (m_pLog != nullptr)
    m_pLog->AddLine("CURL Err: %d %s", code, WithoutQueries(detail).c_str());
}

bool CDV_InternetHttp_Curl::Start(int64_t requestCode, int flags, void* request, bool multipart)
{
  bool idle = false;
  if (!m_bBusy.compare_exchange_strong(idle, true))
    return false;  // one request at a time
  if (!m_bHasBase) {
    m_nLastCurlCode = kNoAddressCode;
    m_nLastHttpStatus = 0;
    LogError(kNoAddressCode, "no server address is set");
    m_bBusy = false;
    return false;
  }
  if (!InitTransfer()) {
    m_bBusy = false;
    return false;
  }
  m_nRequestCode = requestCode;
  m_nFlags = flags;
  m_pRequest = request;
  m_bCancel = false;
  m_headers.Clear();
  m_nLastCurlCode = 0;
  m_nLastHttpStatus = 0;

  if ((flags & kAsynchronous) == 0) {
    Run(multipart);
    return true;
  }
  // The new thread waits until m_thread holds it: its completion may delete the client or
  // start the next request, and both look at m_thread.
  std::lock_guard<std::mutex> gate(m_startMutex);
  if (m_thread.joinable()) {
    if (m_thread.get_id() == std::this_thread::get_id())
      m_thread.detach();  // started from the completion of the previous request
    else
      m_thread.join();
  }
  try {
    m_thread = std::thread([this, multipart] {
      { std::lock_guard<std::mutex> started(m_startMutex); }
      Run(multipart);
    });
  } catch (...) {
    m_bBusy = false;
    return false;
  }
  return true;
}

void CDV_InternetHttp_Curl::Run(bool multipart)
{
  Transfer(multipart);
  HttpCompletionHandler handler = multipart ? m_pMultipartCompletionHandler : m_pCompletionHandler;
  void* data = multipart ? m_pMultipartCompletionData : m_pCompletionData;
  const int64_t code = m_nRequestCode;
  void* request = m_pRequest;
  m_bBusy = false;
  // The completion may start the next request or delete the client: nothing of the client is
  // touched after it.
  if (handler != nullptr)
    handler(code, request, data);
}

int CDV_InternetHttp_Curl::Transfer(bool multipart)
{
  // The handle is not reset between requests (a reset switches its cookie store off): every
  // option a request may change is set each time.
  CURL* curl = static_cast<CURL*>(m_pCurl);
  ApplyCurlTransferDefaults(curl, m_nConnectSeconds, m_nStallSeconds, m_caFile);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, m_nTotalSeconds);
  char errorText[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_URL, m_url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CDV_InternetHttp_Curl::OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
  const bool parseHeaders = (m_nFlags & kParseHeaders) != 0;
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, parseHeaders ? &CDV_InternetHttp_Curl::OnHeader : nullptr);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, parseHeaders ? this : nullptr);
  // The progress call also checks the cancel flag, so it is always installed.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CDV_InternetHttp_Curl::OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);

  curl_mime* mime = nullptr;
  curl_slist* headers = nullptr;
  CURLcode result = CURLE_OK;
  if (multipart) {
    mime = m_formParts.BuildMime(curl);
    if (mime == nullptr) {
      result = CURLE_READ_ERROR;
      std::snprintf(errorText, sizeof errorText, "a form part cannot be read");
    } else {
      headers = curl_slist_append(nullptr, "Expect:");
      curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
      curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
    }
  } else {
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_postFields.size()));
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, m_postFields.c_str());
  }
  if (result == CURLE_OK)
    result = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
  if (mime != nullptr) {
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, nullptr);
    curl_mime_free(mime);
  }
  curl_slist_free_all(headers);

  m_nLastCurlCode = static_cast<int>(result);
  m_nLastHttpStatus = status;
  if (result != CURLE_OK)
    LogError(static_cast<int>(result), errorText[0] != '\0' ? errorText : curl_easy_strerror(result));
  return static_cast<int>(result);
}

size_t CDV_InternetHttp_Curl::OnBody(char* bytes, size_t size, size_t count, void* self)
{
  auto* client = static_cast<CDV_InternetHttp_Curl*>(self);
  const size_t length = size * count;
  if (client->m_pWriteHandler == nullptr)
    return length;
  return client->m_pWriteHandler(bytes, length, client->m_pWriteData);
}

size_t CDV_InternetHttp_Curl::OnHeader(char* bytes, size_t size, size_t count, void* self)
{
  auto* client = static_cast<CDV_InternetHttp_Curl*>(self);
  const size_t length = size * count;
  client->m_headers.AddLine(bytes, length);
  return length;
}

int CDV_InternetHttp_Curl::OnProgress(void* self, long long downloadTotal, long long downloaded,
                                      long long uploadTotal, long long uploaded)
{
  auto* client = static_cast<CDV_InternetHttp_Curl*>(self);
  if (client->m_bCancel.load())
    return 1;
  if ((client->m_nFlags & kReportProgress) != 0 && client->m_pProgressHandler != nullptr)
    return client->m_pProgressHandler(static_cast<double>(downloadTotal), static_cast<double>(downloaded),
                                      static_cast<double>(uploadTotal), static_cast<double>(uploaded),
                                      client->m_pProgressData) != 0
               ? 1
               : 0;
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Connection check
// ---------------------------------------------------------------------------------------------

namespace {

std::mutex g_checkMutex;
std::string g_checkAddress;

}  // namespace

bool CheckInternetConnection(const char* address)
{
  if (address == nullptr || address[0] == '\0')
    return false;
  if (!AsciiStartsWithNoCase(address, "http://") && !AsciiStartsWithNoCase(address, "https://"))
    return false;
  InitCurlGlobal();
  CURL* curl = curl_easy_init();
  if (curl == nullptr)
    return false;
  ApplyCurlTransferDefaults(curl, kDV_ConnectionCheckSeconds, kDV_ConnectionCheckSeconds, std::string());
  curl_easy_setopt(curl, CURLOPT_URL, address);
  curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kDV_ConnectionCheckSeconds);
  const CURLcode result = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  return result == CURLE_OK;
}

bool CheckInternetConnection()
{
  return CheckInternetConnection(GetConnectionCheckAddress().c_str());
}

void SetConnectionCheckAddress(const char* address)
{
  std::lock_guard<std::mutex> lock(g_checkMutex);
  g_checkAddress = address != nullptr ? address : "";
}

std::string GetConnectionCheckAddress()
{
  std::lock_guard<std::mutex> lock(g_checkMutex);
  return g_checkAddress;
}
