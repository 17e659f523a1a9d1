// The client of the store's account and share service: signs a user in and keeps the
// credentials of that sign-in. Requests are POSTs under "/account/share/" of the account's server.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "foundation/TDV_Event.h"

class CDV_InternetHttp_Curl;
class CDV_VrimOnlineAccountSession;
class CDV_VrimDownloadManagerItem;

namespace CryptoPP {
class RSAFunction;
}

// What a session needs of the account that owns it.
class CDV_VrimOnlineAccountLink
{
public:
  virtual ~CDV_VrimOnlineAccountLink() = default;
  // 0 for the design-store account, 1 for the edition account.
  virtual int GetKind() const = 0;
  // The account server address of this kind, without a trailing "/".
  virtual std::string GetServerBase() const = 0;
  virtual std::string GetInstallationId() const = 0;
  // Remembers a sign-in (user name, password and the key-set answer) in the secret store.
  virtual bool SaveAccountSlot(const char* user, const char* password, const uint8_t* keySet,
                               size_t length) = 0;
  // The user's key set: the identity text, then the key-set bytes of the answer.
  virtual bool SetKeyIdentity(const char* identity) = 0;
  virtual bool LoadKeySet(const uint8_t* bytes, size_t length, unsigned flags) = 0;
  virtual bool IsKeySetLoaded() const = 0;
  // The account's own session, whose credentials a download session copies (may be null).
  virtual CDV_VrimOnlineAccountSession* GetSession() { return nullptr; }
  // The key set's user number and RSA public key.
  virtual int32_t GetUserNumber() const { return 0; }
  virtual bool GetPublicKey(CryptoPP::RSAFunction& key) const
  {
    (void)key;
    return false;
  }
  // The account's result code, read by the error reports of the windows.
  virtual void SetResultCode(int64_t code) { (void)code; }
};

// Receives the answer of a sync check (the download manager).
class CDV_VrimSyncCheckListener
{
public:
  virtual ~CDV_VrimSyncCheckListener() = default;
  virtual bool LoadOrderData(const char* text, size_t length) = 0;
};

// Shows the progress of an upload (0 to 100).
class CDV_VrimUploadProgressLink
{
public:
  virtual ~CDV_VrimUploadProgressLink() = default;
  virtual void SetRange(int64_t low, int64_t high) = 0;
  virtual void SetPosition(int64_t position) = 0;
};

// What an upload sends besides the package.
struct DV_UPLOAD_RECORD
{
  CDV_String m_strIdentifier;        // sent as "vrimid"
  std::vector<CDV_Path*> m_vFiles;   // not owned; not sent
  uint8_t m_bReplace = 0;
  CDV_Path m_TempFolder;             // where the encrypted package is made; empty: program temp
};

// Values agreed with the account server (deployment settings).
struct DV_ONLINE_CREDENTIAL_SETTINGS
{
  int64_t passwordAddend = 0;
  int64_t userAddend = 0;
  int64_t digestAddend = 0;
  int64_t userNumberOffset = 0;
};

class CDV_VrimOnlineAccountSession
{
public:
  // The request record callers hand to an operation and get back with the event.
  struct REQUEST_DATA
  {
    REQUEST_DATA() = default;
    ~REQUEST_DATA() { delete m_pLocation; }
    REQUEST_DATA(const REQUEST_DATA&) = delete;
    REQUEST_DATA& operator=(const REQUEST_DATA&) = delete;

    int32_t m_nKind = 0;
    uint64_t m_nRemember = 0;
    CDV_Path* m_pLocation = nullptr;
    uint8_t m_bAsynchronous = 1;
    uint8_t m_bFlag2 = 1;
    int64_t m_nValue1 = 0;
    int64_t m_nValue2 = 0;
    int64_t m_nResult = 0;
    int64_t m_nValue3 = 0;
    int64_t m_nValue4 = 0;
    int64_t m_nValue5 = 0;
    CDV_String m_strText;
  };

  // Request codes of the completion callback.
  enum : int64_t
  {
    kRequestLogin = 1,
    kRequestSyncCheck = 2,
    kRequestDownload = 3,
    kRequestUploadCheck = 4,
    kRequestUpload = 5,
    kRequestProjectTitleCheck = 6,
    kRequestProjectUpload = 7
  };

  explicit CDV_VrimOnlineAccountSession(CDV_VrimOnlineAccountLink* account);
  virtual ~CDV_VrimOnlineAccountSession();
  CDV_VrimOnlineAccountSession(const CDV_VrimOnlineAccountSession&) = delete;
  CDV_VrimOnlineAccountSession& operator=(const CDV_VrimOnlineAccountSession&) = delete;

  virtual bool SetCredentials(const char* user, const char* password, const char* identity);
  virtual bool Login(REQUEST_DATA* request);
  virtual bool LoginWithCredentials(const char* user, const char* password, const char* identity,
                                    REQUEST_DATA* request);
  virtual bool SendLogin(const char* user, const char* password, const char* identity,
                         REQUEST_DATA* request);
  virtual bool Logout();
  // Appends the Base64 credential text; nothing is sent.
  virtual bool BuildCredentialText(const char* user, const char* password, const char* identity,
                                   CDV_String& out);
  virtual bool CheckLogin(unsigned flags);
  // Title checks and uploads answer through their events with a record of their own.
  virtual bool CheckProjectTitle(const char* title, bool replace, REQUEST_DATA* request);
  virtual bool UploadProject(const CDV_Path& package, const DV_UPLOAD_RECORD& record,
                             CDV_VrimUploadProgressLink* progress, REQUEST_DATA* request);
  // `titles` are the titles of the items to check (the selected ones with `selectedOnly`).
  virtual bool CheckUploadTitles(int32_t outputType, const std::vector<std::string>& titles,
                                 bool selectedOnly, REQUEST_DATA* request);
  virtual bool UploadPackage(const CDV_Path& package, const DV_UPLOAD_RECORD& record,
                             CDV_VrimUploadProgressLink* progress, REQUEST_DATA* request);
  virtual bool SyncCheck(uint64_t kinds, const std::vector<int32_t>& designIds,
                         const std::vector<int32_t>& secondIds, CDV_VrimSyncCheckListener* listener,
                         REQUEST_DATA* request);
  virtual int OnProgress(double downloadTotal, double downloaded, double uploadTotal,
                         double uploaded);
  virtual bool OnSyncCheckDone(REQUEST_DATA* request);
  virtual bool OnProjectTitleCheckDone(REQUEST_DATA* request);
  virtual bool OnProjectUploadDone(REQUEST_DATA* request);
  virtual bool OnUploadCheckDone(REQUEST_DATA* request);
  virtual bool OnUploadDone(REQUEST_DATA* request);
  // The 32 characters of a new upload key: 16 bytes of the system's cryptographic source in
  // lower-case hexadecimal. Empty when the source fails.
  static std::string MakeUploadKey();
  const std::vector<int64_t>& GetExistingIds() const { return m_vExistingIds; }
  virtual size_t OnData(const void* bytes, size_t size, size_t count);
  virtual void OnRequestDone(int64_t requestCode, REQUEST_DATA* request);
  virtual bool OnLoginDone(REQUEST_DATA* request);
  virtual CDV_InternetHttp_Curl* GetHttpClient();
  virtual bool OnDownloadDone(REQUEST_DATA* request);
  virtual bool DownloadItem(CDV_VrimDownloadManagerItem* item, REQUEST_DATA* request);
  virtual bool CancelTransfer();

  // The user number as the requests after the sign-in send it (number plus the agreed offset).
  std::string UserNumberField() const;

  // Result of a sign-in answer of 0 to 4 characters (longer answers are key sets).
  static int64_t LoginAnswerResult(const char* answer, size_t length);
  // The upload title check's answer: result and, for a well-formed 150, the existing ids.
  // Answers false when the answer holds no number or is 150 (the caller reports the result).
  static bool DecodeUploadCheckAnswer(const char* answer, int64_t& result,
                                      std::vector<int64_t>& ids);
  // Result of an encrypted-upload answer (a number too large for its offset answers 1000).
  static int64_t UploadAnswerResult(const char* answer);
  // The numbers of an answer split at ";".
  static std::vector<int64_t> SplitAnswerNumbers(const char* answer);
  // Whether a server address may carry credentials: HTTPS, or HTTP to the loopback address.
  static bool IsAllowedServerBase(const std::string& base);

  static void SetCredentialSettings(const DV_ONLINE_CREDENTIAL_SETTINGS& settings);
  static DV_ONLINE_CREDENTIAL_SETTINGS GetCredentialSettings();

  // Transfer timeouts in seconds (connect, stall).
  static constexpr long kConnectTimeout = 15;
  static constexpr long kStallTimeout = 30;

  const CDV_String& GetUserName() const { return m_strUser; }
  const CDV_String& GetPassword() const { return m_strPassword; }
  const CDV_String& GetIdentityText() const { return m_strIdentity; }
  int64_t GetLastResult() const { return m_nLastResult.load(); }
  std::string GetAnswer() const { return std::string(m_answer.data(), m_nAnswerLength); }
  CDV_LogFile& GetLog() { return m_Log; }

  TDV_Event<REQUEST_DATA*> LoginEvent;
  TDV_Event<REQUEST_DATA*> StoredLoginEvent;
  TDV_Event<REQUEST_DATA*> SyncCheckEvent;
  TDV_Event<REQUEST_DATA*> ProjectTitleCheckEvent;
  TDV_Event<REQUEST_DATA*> ProjectUploadEvent;
  TDV_Event<REQUEST_DATA*> UploadCheckEvent;
  TDV_Event<REQUEST_DATA*> UploadEvent;
  TDV_Event<REQUEST_DATA*> DownloadEvent;

protected:
  void ClearAnswer();
  const char* TerminatedAnswer();

  CDV_LogFile m_Log;
  CDV_VrimOnlineAccountLink* m_pAccount;
  std::unique_ptr<CDV_InternetHttp_Curl> m_pHttp;
  CDV_String m_strUser;
  CDV_String m_strPassword;
  CDV_String m_strIdentity;
  std::vector<char> m_answer;
  size_t m_nAnswerLength = 0;
  std::atomic<int64_t> m_nLastResult{0};
  std::vector<int64_t> m_vExistingIds;
  std::atomic<uint8_t> m_bStoredLogin{0};
  CDV_VrimSyncCheckListener* m_pSyncListener = nullptr;
  CDV_VrimUploadProgressLink* m_pProgress = nullptr;
  CDV_Path m_UploadFile;
  int64_t m_nCheckCount = 0;

private:
  // Sets the callbacks and address of a POST and starts it on a worker thread.
  bool StartPost(const char* path, const std::string& body, int64_t requestCode,
                 REQUEST_DATA* request);
  bool StartMultipart(const char* path, int64_t requestCode, REQUEST_DATA* request);
  // Fires an event with a record the session made; the record goes when nobody took it.
  static void FireOwned(TDV_Event<REQUEST_DATA*>& event, REQUEST_DATA* request);
};
