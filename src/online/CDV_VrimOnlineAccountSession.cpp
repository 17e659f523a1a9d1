#include "online/CDV_VrimOnlineAccountSession.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_InternetHttp.h"
#include "foundation/CDV_VrimAppFolders.h"

#include <cryptopp/rsa.h>

#include "foundation/CDV_ContentCipher.h"
#include "online/internal/CDV_RsaHelper.h"

namespace {

constexpr size_t kAnswerStartCapacity = 1024;

std::mutex g_credentialSettingsMutex;
DV_ONLINE_CREDENTIAL_SETTINGS g_credentialSettings;

size_t SessionWrite(const void* bytes, size_t length, void* data)
{
  return static_cast<CDV_VrimOnlineAccountSession*>(data)->OnData(bytes, 1, length);
}

void SessionDone(int64_t requestCode, void* request, void* data)
{
  static_cast<CDV_VrimOnlineAccountSession*>(data)->OnRequestDone(
      requestCode, static_cast<CDV_VrimOnlineAccountSession::REQUEST_DATA*>(request));
}

bool IsMissingCredential(const char* text)
{
  return text == nullptr || *text == '\0';
}

// The leading decimal number of a text (0 when it has none).
int64_t LeadingNumber(const char* text)
{
  return text != nullptr ? std::strtoll(text, nullptr, 10) : 0;
}

}  // namespace

CDV_VrimOnlineAccountSession::CDV_VrimOnlineAccountSession(CDV_VrimOnlineAccountLink* account)
    : m_pAccount(account), m_answer(kAnswerStartCapacity, '\0')
{
}

CDV_VrimOnlineAccountSession::~CDV_VrimOnlineAccountSession()
{
  Logout();
}

void CDV_VrimOnlineAccountSession::SetCredentialSettings(
    const DV_ONLINE_CREDENTIAL_SETTINGS& settings)
{
  std::lock_guard<std::mutex> lock(g_credentialSettingsMutex);
  g_credentialSettings = settings;
}

DV_ONLINE_CREDENTIAL_SETTINGS CDV_VrimOnlineAccountSession::GetCredentialSettings()
{
  std::lock_guard<std::mutex> lock(g_credentialSettingsMutex);
  return g_credentialSettings;
}

bool CDV_VrimOnlineAccountSession::IsAllowedServerBase(const std::string& base)
{
  if (base.rfind("https://", 0) == 0)
    return base.size() > 8;
  for (const char* loopback : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:",
                               "http://localhost/"})
    if (base.rfind(loopback, 0) == 0)
      return true;
  return base == "http://127.0.0.1" || base == "http://localhost";
}

bool CDV_VrimOnlineAccountSession::SetCredentials(const char* user, const char* password,
                                                  const char* identity)
{
  m_strUser.Assign(user != nullptr ? user : "");
  m_strPassword.Assign(password != nullptr ? password : "");
  m_strIdentity.Assign(identity != nullptr ? identity : "");
  return true;
}

bool CDV_VrimOnlineAccountSession::Login(REQUEST_DATA* request)
{
  m_bStoredLogin = 1;
  const std::string user = m_strUser.GetBuffer() != nullptr ? m_strUser.GetBuffer() : "";
  const std::string password =
      m_strPassword.GetBuffer() != nullptr ? m_strPassword.GetBuffer() : "";
  const std::string identity =
      m_strIdentity.GetBuffer() != nullptr ? m_strIdentity.GetBuffer() : "";
  return SendLogin(user.c_str(), password.c_str(), identity.c_str(), request);
}

bool CDV_VrimOnlineAccountSession::LoginWithCredentials(const char* user, const char* password,
                                                        const char* identity,
                                                        REQUEST_DATA* request)
{
  m_bStoredLogin = 0;
  return SendLogin(user, password, identity, request);
}

bool CDV_VrimOnlineAccountSession::Logout()
{
  m_pHttp.reset();
  m_strUser.Assign("");
  m_strPassword.Assign("");
  m_strIdentity.Assign("");
  return true;
}

bool CDV_VrimOnlineAccountSession::BuildCredentialText(const char* user, const char* password,
                                                       const char* identity, CDV_String& out)
{
  if (IsMissingCredential(user) || IsMissingCredential(password))
    return false;
  if (IsMissingCredential(identity))
  {
    m_nLastResult = 9;
    return false;
  }
  const DV_ONLINE_CREDENTIAL_SETTINGS settings = GetCredentialSettings();
  const std::string digest = Sha256Hex(identity, EDV_HexCase::Lower);
  std::string text = "s1@";
  text += user;
  text += ":s2@";
  text += password;
  text += ":s3@" + digest;
  text += ":s4@" + std::to_string(static_cast<int64_t>(std::strlen(password)) +
                                  settings.passwordAddend);
  text += ":s5@" + std::to_string(static_cast<int64_t>(std::strlen(user)) + settings.userAddend);
  text += ":s6@" + std::to_string(static_cast<int64_t>(digest.size()) + settings.digestAddend);
  text += ":s7@";
  if (m_pAccount != nullptr)
    text += m_pAccount->GetInstallationId();
  const std::string encoded = Base64EncodeToString(text.data(), text.size());
  // The clear text holds the password: wipe it before it is freed.
  std::fill(text.begin(), text.end(), '\0');
  const std::string joined =
      std::string(out.GetBuffer() != nullptr ? out.GetBuffer() : "") + encoded;
  return out.Assign(joined.c_str());
}

CDV_InternetHttp_Curl* CDV_VrimOnlineAccountSession::GetHttpClient()
{
  if (!m_pHttp)
  {
    m_pHttp = std::make_unique<CDV_InternetHttp_Curl>();
    m_pHttp->InitTransfer();
  }
  return m_pHttp.get();
}

bool CDV_VrimOnlineAccountSession::SendLogin(const char* user, const char* password,
                                             const char* identity, REQUEST_DATA* request)
{
  Logout();
  m_nLastResult = 100;
  ClearAnswer();
  if (IsMissingCredential(user) || IsMissingCredential(password))
    return false;
  if (IsMissingCredential(identity))
  {
    m_nLastResult = 9;
    return false;
  }
  const std::string base = m_pAccount != nullptr ? m_pAccount->GetServerBase() : std::string();
  // Credentials never travel in the clear.
  if (!IsAllowedServerBase(base))
    return false;
  SetCredentials(user, password, identity);

  CDV_String body("v1=");
  if (!BuildCredentialText(user, password, identity, body))
    return false;

  CDV_InternetHttp_Curl* http = GetHttpClient();
  if (CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr))
  {
    CDV_Path logFile;
    if (logFile.SetChildPath("VRIM_pemblelog.txt", folders->GetFolder(kDV_AppFolderLogs)))
      m_Log.SetCollecting(logFile);
  }
  http->SetLog(&m_Log);
  http->SetTimeouts(kConnectTimeout, 0, kStallTimeout);
  http->SetWriteHandler(&SessionWrite, this);
  http->SetCompletionHandler(&SessionDone, this);
  http->SetUrl(base.c_str(), "/account/share/share_login.php");
  http->SetPostFields(body.GetBuffer(), 0);
  m_Log.AddLine("LoginRequest");

  const bool asynchronous = request == nullptr || request->m_bAsynchronous == 1;
  if (asynchronous)
  {
    if (!http->Perform(kRequestLogin, CDV_InternetHttp::kAsynchronous, request))
    {
      m_pHttp.reset();
      return false;
    }
    return true;
  }
  return http->Perform(kRequestLogin, 0, request);
}

bool CDV_VrimOnlineAccountSession::CheckLogin(unsigned flags)
{
  if (!m_pHttp)
    return false;
  if ((flags & 1u) != 0)
  {
    CryptoPP::RSAFunction key;
    if (m_pAccount == nullptr || !m_pAccount->GetPublicKey(key))
    {
      m_nLastResult = 152;
      return false;
    }
  }
  if ((flags & 2u) != 0 && (m_pAccount == nullptr || !m_pAccount->IsKeySetLoaded()))
    return false;
  return true;
}

void CDV_VrimOnlineAccountSession::ClearAnswer()
{
  std::fill(m_answer.begin(), m_answer.end(), '\0');
  m_nAnswerLength = 0;
}

const char* CDV_VrimOnlineAccountSession::TerminatedAnswer()
{
  m_answer[m_nAnswerLength] = '\0';
  return m_answer.data();
}

size_t CDV_VrimOnlineAccountSession::OnData(const void* bytes, size_t size, size_t count)
{
  const size_t length = size * count;
  if (length == 0)
    return 0;
  if (m_nAnswerLength + length >= m_answer.size())
  {
    std::vector<char> grown(m_nAnswerLength + length + kAnswerStartCapacity, '\0');
    std::memcpy(grown.data(), m_answer.data(), m_nAnswerLength);
    m_answer.swap(grown);
  }
  std::memcpy(m_answer.data() + m_nAnswerLength, bytes, length);
  m_nAnswerLength += length;
  return length;
}

void CDV_VrimOnlineAccountSession::OnRequestDone(int64_t requestCode, REQUEST_DATA* request)
{
  // An error page, or a transfer that broke off, is no answer.
  if (m_pHttp && (m_pHttp->GetLastHttpStatus() >= 400 || m_pHttp->GetLastCurlCode() != 0))
    ClearAnswer();
  switch (requestCode)
  {
    case kRequestLogin: OnLoginDone(request); break;
    case kRequestSyncCheck: OnSyncCheckDone(request); break;
    case kRequestDownload: OnDownloadDone(request); break;
    case kRequestUploadCheck: OnUploadCheckDone(request); break;
    case kRequestUpload: OnUploadDone(request); break;
    case kRequestProjectTitleCheck: OnProjectTitleCheckDone(request); break;
    case kRequestProjectUpload: OnProjectUploadDone(request); break;
    default: break;
  }
}

bool CDV_VrimOnlineAccountSession::OnDownloadDone(REQUEST_DATA* request)
{
  (void)request;
  return false;
}

bool CDV_VrimOnlineAccountSession::DownloadItem(CDV_VrimDownloadManagerItem* item,
                                                REQUEST_DATA* request)
{
  (void)item;
  (void)request;
  return false;
}

bool CDV_VrimOnlineAccountSession::CancelTransfer()
{
  return false;
}

std::string CDV_VrimOnlineAccountSession::UserNumberField() const
{
  const int64_t number = m_pAccount != nullptr ? m_pAccount->GetUserNumber() : 0;
  return std::to_string(number + GetCredentialSettings().userNumberOffset);
}

int64_t CDV_VrimOnlineAccountSession::LoginAnswerResult(const char* answer, size_t length)
{
  if (answer == nullptr || length == 0)
    return 100;
  const int64_t n = LeadingNumber(std::string(answer, length).c_str());
  switch (n)
  {
    case 9: return 5;
    case 14: return 7;
    case 222: return 1;
    case 333: return 2;
    default: return n + 100;
  }
}

bool CDV_VrimOnlineAccountSession::OnLoginDone(REQUEST_DATA* request)
{
  // The key set is a binary record: the answer's length counts, not its first NUL.
  const char* answer = TerminatedAnswer();
  const size_t length = m_nAnswerLength;
  int64_t result = 0;
  if (length >= 5)
  {
    if (request != nullptr && (request->m_nRemember & 1u) != 0 && m_pAccount != nullptr)
    {
      if (!m_pAccount->SaveAccountSlot(m_strUser.GetBuffer(), m_strPassword.GetBuffer(),
                                       reinterpret_cast<const uint8_t*>(answer), length))
        result = 3;
      if (!m_pAccount->SetKeyIdentity(m_strIdentity.GetBuffer()))
        result = 100;
      if (!m_pAccount->LoadKeySet(reinterpret_cast<const uint8_t*>(answer), length, 15))
        result = 4;
    }
  }
  else
  {
    result = LoginAnswerResult(answer, length);
  }
  if (result != 0)
  {
    m_strUser.Assign("");
    m_strPassword.Assign("");
  }
  m_nLastResult = result;
  if (request != nullptr)
    request->m_nResult = result;
  if (m_bStoredLogin.load() != 0)
    StoredLoginEvent.Fire(request);
  else
    LoginEvent.Fire(request);
  return true;
}

std::vector<int64_t> CDV_VrimOnlineAccountSession::SplitAnswerNumbers(const char* answer)
{
  std::vector<int64_t> numbers;
  if (answer == nullptr)
    return numbers;
  const char* p = answer;
  while (*p != '\0')
  {
    char* end = nullptr;
    const long long value = std::strtoll(p, &end, 10);
    if (end == p)
      break;
    numbers.push_back(value);
    p = end;
    if (*p != ';')
      break;
    ++p;
  }
  return numbers;
}

bool CDV_VrimOnlineAccountSession::DecodeUploadCheckAnswer(const char* answer, int64_t& result,
                                                           std::vector<int64_t>& ids)
{
  const std::vector<int64_t> numbers = SplitAnswerNumbers(answer);
  if (numbers.empty())
  {
    result = 1000;
    return false;
  }
  if (numbers.size() >= 2 && numbers[0] == 150)
  {
    if (numbers[1] == static_cast<int64_t>(numbers.size()) - 2)
    {
      ids.assign(numbers.begin() + 2, numbers.end());
      result = 150;
    }
    else
    {
      result = 1000;
    }
    return false;
  }
  result = numbers[0];
  return true;
}

int64_t CDV_VrimOnlineAccountSession::UploadAnswerResult(const char* answer)
{
  if (answer == nullptr || *answer == '\0')
    return 1000;
  if (std::strcmp(answer, "0") == 0)
    return 0;
  const int64_t n = LeadingNumber(answer);
  switch (n)
  {
    case 222: return 1001;
    case 333: return 1002;
    case 555: return 1000;
    default:
      // A number too large to carry the offset is no code of the server's: it is answered as
      // an unreadable answer.
      return n > INT64_MAX - 1000 ? 1000 : n + 1000;
  }
}

// ---------------------------------------------------------------------------------------------
// Share requests
// ---------------------------------------------------------------------------------------------

namespace {

int SessionProgress(double downloadTotal, double downloaded, double uploadTotal, double uploaded,
                    void* data)
{
  return static_cast<CDV_VrimOnlineAccountSession*>(data)->OnProgress(downloadTotal, downloaded,
                                                                      uploadTotal, uploaded);
}

std::string Base64OfText(const std::string& text)
{
  return Base64EncodeToString(text.data(), text.size());
}

void RemoveFileQuietly(const CDV_Path& path)
{
  if (!path.IsEmpty())
    std::remove(path.GetPathString().c_str());
}

}  // namespace

void CDV_VrimOnlineAccountSession::FireOwned(TDV_Event<REQUEST_DATA*>& event, REQUEST_DATA* request)
{
  if (!event.Fire(request))
    delete request;
}

bool CDV_VrimOnlineAccountSession::StartPost(const char* path, const std::string& body,
                                             int64_t requestCode, REQUEST_DATA* request)
{
  CDV_InternetHttp_Curl* http = GetHttpClient();
  http->SetTimeouts(kConnectTimeout, 0, kStallTimeout);
  http->SetWriteHandler(&SessionWrite, this);
  http->SetCompletionHandler(&SessionDone, this);
  http->SetUrl(m_pAccount != nullptr ? m_pAccount->GetServerBase().c_str() : "", path);
  http->SetPostFields(body.c_str(), 0);
  return http->Perform(requestCode, CDV_InternetHttp::kAsynchronous, request);
}

bool CDV_VrimOnlineAccountSession::StartMultipart(const char* path, int64_t requestCode,
                                                  REQUEST_DATA* request)
{
  CDV_InternetHttp_Curl* http = GetHttpClient();
  http->SetTimeouts(kConnectTimeout, 0, kStallTimeout);
  http->SetWriteHandler(&SessionWrite, this);
  http->SetMultipartCompletionHandler(&SessionDone, this);
  http->SetProgressHandler(&SessionProgress, this);
  http->SetUrl(m_pAccount != nullptr ? m_pAccount->GetServerBase().c_str() : "", path);
  return http->PerformMultipart(requestCode, CDV_InternetHttp::kAsynchronous, request);
}

int CDV_VrimOnlineAccountSession::OnProgress(double downloadTotal, double downloaded,
                                             double uploadTotal, double uploaded)
{
  (void)downloadTotal;
  (void)downloaded;
  if (m_pProgress != nullptr && uploadTotal > 0)
    m_pProgress->SetPosition(static_cast<int64_t>(uploaded / uploadTotal * 100.0));
  return 0;
}

std::string CDV_VrimOnlineAccountSession::MakeUploadKey()
{
  uint8_t bytes[16];
  if (!CDV_SecureRandom::FillBytes(bytes, sizeof bytes))
    return std::string();
  static const char kHex[] = "0123456789abcdef";
  std::string key;
  for (uint8_t b : bytes)
  {
    key.push_back(kHex[b >> 4]);
    key.push_back(kHex[b & 15]);
  }
  return key;
}

bool CDV_VrimOnlineAccountSession::SyncCheck(uint64_t kinds, const std::vector<int32_t>& designIds,
                                             const std::vector<int32_t>& secondIds,
                                             CDV_VrimSyncCheckListener* listener,
                                             REQUEST_DATA* request)
{
  (void)secondIds;
  if (!CheckLogin(0))
  {
    m_nLastResult = 1000;
    return false;
  }
  m_pSyncListener = listener;
  m_nLastResult = 0;
  ClearAnswer();
  std::string body;
  if ((kinds & (1u | 2u | 4u | 16u)) != 0)
  {
    body = "v1=" + std::to_string(designIds.size());
    for (size_t i = 0; i < designIds.size(); ++i)
      body += (i == 0 ? "&v2=" : ";") + std::to_string(designIds[i]);
  }
  if (!StartPost("/account/share/share_sync_check.php", body, kRequestSyncCheck, request))
  {
    m_nLastResult = 1000;
    return false;
  }
  return true;
}

bool CDV_VrimOnlineAccountSession::OnSyncCheckDone(REQUEST_DATA* request)
{
  if (request != nullptr)
    request->m_nResult = 0;
  m_nLastResult = 100;
  const char* answer = TerminatedAnswer();
  if (m_nAnswerLength >= 4 && m_pSyncListener != nullptr &&
      m_pSyncListener->LoadOrderData(answer, m_nAnswerLength))
    m_nLastResult = 0;
  if (request != nullptr)
    request->m_nResult = LeadingNumber(answer);
  SyncCheckEvent.Fire(request);
  return true;
}

bool CDV_VrimOnlineAccountSession::CheckUploadTitles(int32_t outputType,
                                                     const std::vector<std::string>& titles,
                                                     bool selectedOnly, REQUEST_DATA* request)
{
  (void)request;
  if (!CheckLogin(0))
  {
    m_nLastResult = 1000;
    return false;
  }
  ClearAnswer();
  m_nLastResult = 0;
  if (titles.empty())
  {
    m_nLastResult = 1003;
    return false;
  }
  CryptoPP::RSAFunction key;
  if (m_pAccount == nullptr || !m_pAccount->GetPublicKey(key))
    return false;
  m_nCheckCount = static_cast<int64_t>(titles.size());
  std::string text = "s1@" + UserNumberField() + ":s2@" + std::to_string(outputType) +
                     ":s5@" + std::to_string(titles.size()) + ":s6@" + (selectedOnly ? "1" : "");
  std::string body = "v1=" + Base64OfText(text);
  for (size_t i = 0; i < titles.size(); ++i)
    body += "&t" + std::to_string(i + 1) + "=" +
            Base64OfText(MakeValidUtf8(titles[i].data(), titles[i].size()));
  if (!StartPost("/account/share/share_uploadcheck.php", body, kRequestUploadCheck,
                 new REQUEST_DATA))
  {
    m_nLastResult = 100;
    return false;
  }
  return true;
}

bool CDV_VrimOnlineAccountSession::OnUploadCheckDone(REQUEST_DATA* request)
{
  int64_t result = 0;
  const bool ok = DecodeUploadCheckAnswer(TerminatedAnswer(), result, m_vExistingIds);
  if (request != nullptr)
    request->m_nResult = result;
  m_nLastResult = result;
  FireOwned(UploadCheckEvent, request);
  return ok;
}

bool CDV_VrimOnlineAccountSession::UploadPackage(const CDV_Path& package,
                                                 const DV_UPLOAD_RECORD& record,
                                                 CDV_VrimUploadProgressLink* progress,
                                                 REQUEST_DATA* request)
{
  (void)request;
  if (!CheckLogin(0) || !package.FileExists())
  {
    m_nLastResult = 1000;
    return false;
  }
  m_pProgress = progress;
  if (progress != nullptr)
    progress->SetRange(0, 100);
  ClearAnswer();
  m_nLastResult = 0;
  const std::string uploadKey = MakeUploadKey();
  CryptoPP::RSAFunction key;
  if (uploadKey.size() != 32 || m_pAccount == nullptr || !m_pAccount->GetPublicKey(key))
    return false;
  std::unique_ptr<CryptoPP::SecByteBlock> wrapped(RsaEncryptPkcs1(
      reinterpret_cast<const uint8_t*>(uploadKey.data()), uploadKey.size(), key));
  if (!wrapped)
    return false;
  const std::string wrappedText = Base64EncodeToString(wrapped->data(), wrapped->size());
  bool placed = record.m_TempFolder.IsEmpty()
                    ? m_UploadFile.SetInTempFolder("vrimu.vrimz", 1)
                    : m_UploadFile.SetChildPath("vrimu.vrimz", record.m_TempFolder);
  if (!placed || !EncryptContentFile(reinterpret_cast<const uint8_t*>(uploadKey.data()), package,
                                     m_UploadFile))
  {
    RemoveFileQuietly(m_UploadFile);
    return false;
  }
  CDV_InternetHttp_Curl* http = GetHttpClient();
  http->ClearFormParts();
  http->AddFormText("userid", std::to_string(m_pAccount->GetUserNumber()).c_str());
  http->AddFormText("vrim", wrappedText.c_str());
  http->AddFormText("vrimid", record.m_strIdentifier.GetBuffer() != nullptr ? record.m_strIdentifier.GetBuffer() : "");
  if (record.m_bReplace == 1)
    http->AddFormText("replace", "1");
  http->AddFormFile("upload_file1", m_UploadFile.GetPathString().c_str());
  http->AddFormText("submit", "send");
  if (!StartMultipart("/account/share/share_upload3.php", kRequestUpload, new REQUEST_DATA))
  {
    RemoveFileQuietly(m_UploadFile);
    m_nLastResult = 100;
    return false;
  }
  return true;
}

bool CDV_VrimOnlineAccountSession::OnUploadDone(REQUEST_DATA* request)
{
  RemoveFileQuietly(m_UploadFile);
  const char* answer = TerminatedAnswer();
  const int64_t result = UploadAnswerResult(answer);
  if (request != nullptr)
    request->m_nResult = result;
  m_nLastResult = result;
  FireOwned(UploadEvent, request);
  return *answer != '\0';
}

bool CDV_VrimOnlineAccountSession::CheckProjectTitle(const char* title, bool replace,
                                                     REQUEST_DATA* request)
{
  (void)request;
  if (!CheckLogin(0))
  {
    m_nLastResult = 1000;
    return false;
  }
  ClearAnswer();
  m_nLastResult = 0;
  CryptoPP::RSAFunction key;
  if (m_pAccount == nullptr || !m_pAccount->GetPublicKey(key))
    return false;
  const std::string safeTitle = title != nullptr ? MakeValidUtf8(title, std::strlen(title)) : "";
  const std::string text =
      "s1@" + UserNumberField() + ":s5@" + safeTitle + ":s6@" + (replace ? "1" : "");
  if (!StartPost("/account/share/share_uploadprojcheck.php", "v1=" + Base64OfText(text),
                 kRequestProjectTitleCheck, new REQUEST_DATA))
  {
    m_nLastResult = 100;
    return false;
  }
  return true;
}

bool CDV_VrimOnlineAccountSession::OnProjectTitleCheckDone(REQUEST_DATA* request)
{
  const std::vector<int64_t> numbers = SplitAnswerNumbers(TerminatedAnswer());
  const int64_t result = numbers.empty() ? 1000 : numbers[0];
  if (request != nullptr)
    request->m_nResult = result;
  m_nLastResult = result;
  FireOwned(ProjectTitleCheckEvent, request);
  return true;
}

bool CDV_VrimOnlineAccountSession::UploadProject(const CDV_Path& package,
                                                 const DV_UPLOAD_RECORD& record,
                                                 CDV_VrimUploadProgressLink* progress,
                                                 REQUEST_DATA* request)
{
  (void)request;
  if (!CheckLogin(0) || !package.FileExists())
  {
    m_nLastResult = 1000;
    return false;
  }
  m_pProgress = progress;
  if (progress != nullptr)
    progress->SetRange(0, 100);
  ClearAnswer();
  m_nLastResult = 0;
  CDV_InternetHttp_Curl* http = GetHttpClient();
  http->ClearFormParts();
  http->AddFormText("userid", std::to_string(m_pAccount != nullptr ? m_pAccount->GetUserNumber() : 0).c_str());
  http->AddFormText("vrimid", record.m_strIdentifier.GetBuffer() != nullptr ? record.m_strIdentifier.GetBuffer() : "");
  if (record.m_bReplace == 1)
    http->AddFormText("replace", "1");
  http->AddFormFile("upload_file1", package.GetPathString().c_str());
  http->AddFormText("submit", "send");
  if (!StartMultipart("/account/share/share_uploadproj.php", kRequestProjectUpload, new REQUEST_DATA))
  {
    m_nLastResult = 100;
    return false;
  }
  return true;
}

bool CDV_VrimOnlineAccountSession::OnProjectUploadDone(REQUEST_DATA* request)
{
  const char* answer = TerminatedAnswer();
  int64_t result = m_nLastResult.load();
  if (*answer == '\0')
    result = 1000;
  else if (std::strcmp(answer, "0") != 0)
  {
    const int64_t n = LeadingNumber(answer);
    if (n == 222)
      result = 1001;
    else if (n == 333)
      result = 1002;
    else if (n != 555)
      result = n;
  }
  if (request != nullptr)
    request->m_nResult = result;
  m_nLastResult = result;
  FireOwned(ProjectUploadEvent, request);
  return *answer != '\0';
}
