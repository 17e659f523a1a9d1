#include "online/CDV_VrimOnlineAccountSession.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_InternetHttp.h"
#include "foundation/CDV_VrimAppFolders.h"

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

bool IsEmptyText(const char* text)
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
  if (IsEmptyText(user) || IsEmptyText(password))
    return false;
  if (IsEmptyText(identity))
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
  if (IsEmptyText(user) || IsEmptyText(password))
    return false;
  if (IsEmptyText(identity))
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
  if (requestCode == kRequestLogin)
    OnLoginDone(request);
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
  const char* answer = TerminatedAnswer();
  const size_t length = std::strlen(answer);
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
    default: return n + 1000;
  }
}
