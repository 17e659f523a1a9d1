// The HTTP client of the online services, and the helpers around it.
//
// `CDV_InternetHttp` holds what a request needs (address, body, form parts, callbacks, the answer
// headers, the cancel flag, the log); `CDV_InternetHttp_Curl` runs the transfers over one libcurl
// handle that keeps its cookies in memory between requests. Every request is a POST. Only http
// and https are spoken, also when the server redirects (at most kMaxRedirects times); https
// servers always have their certificate and host name verified.
//
// A request started with the asynchronous flag runs on a thread of its own and its callbacks run
// on that thread; one request runs at a time per client. The completion callbacks get no
// transfer result: `GetLastCurlCode` and `GetLastHttpStatus` tell a failed transfer from an empty
// answer. Transfer errors go to the client's log as "CURL Err: <code> <text>"; no address query,
// request body or password is ever written there.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/internal/CDV_HttpFormField.h"
#include "foundation/CDV_String.h"

class CDV_LogFile;

// ---------------------------------------------------------------------------------------------
// Answer headers
// ---------------------------------------------------------------------------------------------

// The header lines of one answer, in arrival order: name and value with the white space around
// them removed. Names are matched without regard to letter case.
class CDV_HttpHeaderRecord
{
public:
  // Longest header line kept, and most lines kept; longer lines and further lines are dropped.
  static constexpr size_t kMaxLineBytes = 8192;
  static constexpr size_t kMaxLines = 200;

  void Clear() { m_vHeaders.clear(); }
  // Adds one raw header line ("Name: value", the line break optional). A status line
  // ("HTTP/...") starts a new answer: the record is emptied. Lines without a colon, blank lines
  // and lines beyond the limits are ignored.
  void AddLine(const char* line, size_t length);
  // Adds every line of a block of raw header text (lines end in CR LF or LF).
  void AddText(const char* text, size_t length);

  // The value of the first header with that name; false (value unchanged) when there is none.
  bool Find(const char* name, std::string& value) const;
  size_t GetCount() const { return m_vHeaders.size(); }
  const std::pair<std::string, std::string>& Get(size_t index) const { return m_vHeaders[index]; }

private:
  std::vector<std::pair<std::string, std::string>> m_vHeaders;
};

// The file name of the "Content-Disposition" header: the text after "filename=" up to the
// closing double quote when it opens with one, otherwise up to the next ";" or the end. The name
// is reduced to its last path component ("/" and "\" both separate); false (and `name`
// unchanged) when there is no such header or name, or when the component is empty, "." or "..",
// or holds a control character.
bool GetHeaderFileName(const CDV_HttpHeaderRecord& headers, CDV_String& name);
// The decimal value of the "Content-Length" header; false (value unchanged) when it is absent or
// not a plain decimal number.
bool GetHeaderContentLength(const CDV_HttpHeaderRecord& headers, int64_t& value);

// ---------------------------------------------------------------------------------------------
// Callbacks
// ---------------------------------------------------------------------------------------------

// Receives a block of the answer body; returns how many bytes it took (fewer aborts the
// transfer).
using HttpWriteHandler = size_t (*)(const void* bytes, size_t length, void* data);
// Reports the transfer's progress in bytes; a non-zero return aborts it.
using HttpProgressHandler = int (*)(double downloadTotal, double downloaded, double uploadTotal,
                                    double uploaded, void* data);
// Called after a transfer, failed or not, with the request code and record given to Perform.
using HttpCompletionHandler = void (*)(int64_t requestCode, void* request, void* data);

// ---------------------------------------------------------------------------------------------
// The client
// ---------------------------------------------------------------------------------------------

class CDV_InternetHttp
{
public:
  // Flags of Perform and PerformMultipart.
  static constexpr int kParseHeaders = 1;
  static constexpr int kReportProgress = 2;
  static constexpr int kAsynchronous = 4;

  // The curl code of a request that could not start because no server address is set.
  static constexpr int kNoAddressCode = 3;  // CURLE_URL_MALFORMAT

  CDV_InternetHttp();
  // Clears the form parts; a subclass waits for its running transfer first.
  virtual ~CDV_InternetHttp();
  CDV_InternetHttp(const CDV_InternetHttp&) = delete;
  CDV_InternetHttp& operator=(const CDV_InternetHttp&) = delete;

  // Creates the transfer handle (once); false when it cannot be made.
  virtual bool InitTransfer() = 0;
  // The request address: `base` followed by `path` (null counts as empty). A request without a
  // base fails at once without contacting anything.
  void SetUrl(const char* base, const char* path);
  const std::string& GetUrl() const { return m_url; }
  // The POST body. With `escape` set, "+" is sent as "%2B" and a space as "%20"; otherwise the
  // text goes unchanged (the server's contract decides the bytes; see EncodeFormValue).
  void SetPostFields(const char* text, int escape);
  const std::string& GetPostFields() const { return m_postFields; }

  // Keeps the three values and posts the body. Flag kAsynchronous runs the transfer on a thread
  // of its own and returns at once; kParseHeaders fills the header record; kReportProgress calls
  // the progress callback. After the transfer, failed or not, the completion callback gets
  // (request code, request record, callback data). True when the request was run or started;
  // false, without a completion call, when no address is set, the handle cannot be made, a
  // request of this client is still running, or the thread cannot be started.
  virtual bool Perform(int64_t requestCode, int flags, void* request) = 0;
  // The same for a multipart form made of the form parts, in order (with an empty "Expect:"
  // header and progress reporting); the multipart completion callback is called. Also false when
  // a file part's file cannot be read.
  virtual bool PerformMultipart(int64_t requestCode, int flags, void* request) = 0;

  // Empties the form parts; appends a part, which the client then owns (null is ignored).
  void ClearFormParts() { m_formParts.Clear(); }
  void AddFormPart(HttpFormField* part) { m_formParts.Add(part); }
  // Appends a text part or a file part (the file named by its POSIX path).
  void AddFormText(const char* name, const char* value);
  void AddFormFile(const char* name, const char* path);
  CDV_HttpFormFieldList& GetFormParts() { return m_formParts; }

  void SetWriteHandler(HttpWriteHandler handler, void* data);
  void SetProgressHandler(HttpProgressHandler handler, void* data);
  void SetCompletionHandler(HttpCompletionHandler handler, void* data);
  void SetMultipartCompletionHandler(HttpCompletionHandler handler, void* data);

  // Asks the running transfer to stop: it aborts at its next progress call. The flag stays set
  // until the next request starts, so that a cancel can be told from a failure. False when there
  // is no transfer handle.
  virtual bool Cancel() = 0;
  bool IsCancelled() const { return m_bCancel.load(); }
  // True while a request of this client runs.
  bool IsBusy() const { return m_bBusy.load(); }

  // The log of transfer errors; not owned (null: none).
  void SetLog(CDV_LogFile* log) { m_pLog = log; }
  CDV_LogFile* GetLog() const { return m_pLog; }

  // The headers of the last answer (filled with kParseHeaders).
  const CDV_HttpHeaderRecord& GetHeaders() const { return m_headers; }
  // The libcurl result of the last transfer (0 success) and the HTTP status of its answer (0
  // when none arrived).
  int GetLastCurlCode() const { return m_nLastCurlCode.load(); }
  long GetLastHttpStatus() const { return m_nLastHttpStatus.load(); }

  // Limits of the next requests in seconds: connecting, the whole transfer (0 none) and the
  // stall time (less than one byte a second for that long ends the transfer).
  void SetTimeouts(long connectSeconds, long totalSeconds, long stallSeconds);
  // A file of certificate authorities trusted instead of the system's (empty: the system's).
  void SetCaFile(const char* path) { m_caFile = path != nullptr ? path : ""; }

  // Each byte outside the letters, digits and "-._~" as "%XX" (upper-case hex): a value that
  // form-decoding servers read back unchanged.
  static std::string EncodeFormValue(const char* text);

  static constexpr long kMaxRedirects = 5;

protected:
  std::string m_url;
  std::string m_postFields;
  CDV_HttpFormFieldList m_formParts;
  HttpWriteHandler m_pWriteHandler = nullptr;
  void* m_pWriteData = nullptr;
  HttpProgressHandler m_pProgressHandler = nullptr;
  void* m_pProgressData = nullptr;
  HttpCompletionHandler m_pCompletionHandler = nullptr;
  void* m_pCompletionData = nullptr;
  HttpCompletionHandler m_pMultipartCompletionHandler = nullptr;
  void* m_pMultipartCompletionData = nullptr;
  CDV_LogFile* m_pLog = nullptr;
  CDV_HttpHeaderRecord m_headers;
  std::atomic<bool> m_bCancel{false};
  std::atomic<bool> m_bBusy{false};
  std::atomic<int> m_nLastCurlCode{0};
  std::atomic<long> m_nLastHttpStatus{0};
  long m_nConnectSeconds = 30;
  long m_nTotalSeconds = 0;
  long m_nStallSeconds = 60;
  std::string m_caFile;
  int64_t m_nRequestCode = 0;
  int m_nFlags = 0;
  void* m_pRequest = nullptr;
  bool m_bHasBase = false;
};

class CDV_InternetHttp_Curl : public CDV_InternetHttp
{
public:
  CDV_InternetHttp_Curl();
  // Cancels a running transfer and waits for it and its completion callback to end (unless
  // called from that callback), then frees the handle and the form parts. The owner must not
  // hold anything there that the completion callback waits for.
  ~CDV_InternetHttp_Curl() override;

  bool InitTransfer() override;
  bool Perform(int64_t requestCode, int flags, void* request) override;
  bool PerformMultipart(int64_t requestCode, int flags, void* request) override;
  // Posts the form parts as a multipart form (progress reporting on), as PerformMultipart.
  bool PostForm(int64_t requestCode = 0, int flags = 0, void* request = nullptr);
  bool Cancel() override;

private:
  bool Start(int64_t requestCode, int flags, void* request, bool multipart);
  // Runs one transfer on the calling thread and then the completion callback.
  void Run(bool multipart);
  int Transfer(bool multipart);
  void LogError(int code, const char* detail);

  static size_t OnBody(char* bytes, size_t size, size_t count, void* self);
  static size_t OnHeader(char* bytes, size_t size, size_t count, void* self);
  static int OnProgress(void* self, long long downloadTotal, long long downloaded, long long uploadTotal,
                        long long uploaded);

  void* m_pCurl = nullptr;  // CURL*
  std::thread m_thread;
  std::mutex m_startMutex;
};

// Connects (without sending a request) to the host and port of `address` (an http or https
// address) within 5 seconds; true when the connection was made. False at once for a null or
// empty address or another scheme. Nothing but the given address is contacted.
bool CheckInternetConnection(const char* address);
// The same against the address the program set for connection checks (empty by default: false).
bool CheckInternetConnection();
void SetConnectionCheckAddress(const char* address);
std::string GetConnectionCheckAddress();
constexpr long kDV_ConnectionCheckSeconds = 5;

// libcurl's process-wide set-up, done once (the start-up calls it before any thread runs).
void InitCurlGlobal();
// The settings every transfer of the program uses on a libcurl handle (a CURL*): http and https
// only (redirects included, at most kMaxRedirects), verification of peer and host, no signals,
// the connect and stall limits, and the CA file when one is given.
void ApplyCurlTransferDefaults(void* curl, long connectSeconds, long stallSeconds, const std::string& caFile);
// Switches the handle's in-memory cookie store on (once per handle).
void EnableCurlCookies(void* curl);
