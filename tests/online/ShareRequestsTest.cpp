/*
 * Runs the online account session against a loopback HTTP server that returns scripted answers and
 * records what it was sent. The fixture signs in with a key record for user 77 whose private half
 * the tests hold, so they can also play the server's part and decrypt an upload. A test scripts
 * the answer for a path, starts a request, waits for the session's event and only then looks at
 * the recorded request. Server address and credential settings are static, so they are set before
 * the sign-in.
 */
#include <cryptopp/osrng.h>
#include <cryptopp/queue.h>
#include <cryptopp/rsa.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/CDV_ContentCipher.h"
#include "foundation/CDV_Crypto.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestSupport.h"

namespace share_requests_test {

using Request = CDV_VrimOnlineAccountSession::REQUEST_DATA;

// The key pair behind the whole suite: SetUp hands its public half to the session, and the upload
// test unwraps the upload key with the private half. It is generated once, since a new pair for
// each test would be slow.
const CryptoPP::InvertibleRSAFunction& PrivateKey()
{
  static CryptoPP::InvertibleRSAFunction* key = [] {
    auto* k = new CryptoPP::InvertibleRSAFunction;
    CryptoPP::AutoSeededRandomPool rng;
    k->Initialize(rng, 1024);
    return k;
  }();
  return *key;
}

// Uses EXPECT because GoogleTest's ASSERT macros cannot be used in a function that returns a
// value; after a decoding failure the caller still gets whatever bytes there are.
std::string DecodeText(const std::string& base64)
{
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(Base64Decode(base64.data(), base64.size(), bytes));
  return std::string(bytes.begin(), bytes.end());
}

// Collects the results of an event's firings (the record is the handler's to delete when
// `owned`). Its end first ends the session's transfers, so that no firing is under way when the
// handler goes.
class EventWaiter
{
public:
  EventWaiter(CDV_VrimOnlineAccountSession& session, TDV_Event<Request*>& event, bool owned)
      : m_session(session), m_event(event), m_bOwned(owned)
  {
    m_event.AddHandler(TDV_EventHandler<Request*>::Bind(this, &EventWaiter::On));
  }
  ~EventWaiter()
  {
    m_session.Logout();
    m_event.RemoveAllHandlers(true);
  }
  // Takes the oldest result not yet read. Results are queued, so an event that fired before this
  // call is not lost. After ten seconds it returns -12345, which no test expects, so a missing
  // event shows up as a failed comparison instead of a hang.
  int64_t Wait()
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return !m_results.empty(); }))
      return -12345;
    const int64_t result = m_results.front();
    m_results.erase(m_results.begin());
    return result;
  }

private:
  // Copies the result before the record is deleted, and counts a null record as -1.
  void On(Request* request)
  {
    const int64_t result = request != nullptr ? request->m_nResult : -1;
    if (m_bOwned)
      delete request;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_results.push_back(result);
    m_changed.notify_all();
  }
  CDV_VrimOnlineAccountSession& m_session;
  TDV_Event<Request*>& m_event;
  bool m_bOwned;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<int64_t> m_results;
};

struct Listener : CDV_VrimSyncCheckListener
{
  bool LoadOrderData(const char* text, size_t length) override
  {
    // Copies by length, so the text stays available after the call and needs no terminating zero.
    received.assign(text, length);
    return accept;
  }
  std::string received;
  bool accept = true;
};

// Keeps both bounds as one text, so a single comparison covers them. The position is atomic
// because the transfer may report it from another thread than the one that reads it, and -1 means
// that none was reported.
struct Progress : CDV_VrimUploadProgressLink
{
  void SetRange(int64_t low, int64_t high) override { range = std::to_string(low) + "-" + std::to_string(high); }
  void SetPosition(int64_t position) override { last = position; }
  std::string range;
  std::atomic<int64_t> last{-1};
};

class ShareRequestsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DV_ONLINE_CREDENTIAL_SETTINGS settings;
    // The offset is added to the user number in the signed texts, so user 77 appears there as
    // 1077.
    settings.userNumberOffset = 1000;
    CDV_VrimOnlineAccountSession::SetCredentialSettings(settings);
    CDV_VrimOnlineAccount::SetServerBase(0, m_server.Base().c_str());
    CryptoPP::RSAFunction pub(PrivateKey());
    CryptoPP::ByteQueue queue;
    pub.DEREncodePublicKey(queue);
    std::vector<uint8_t> der(static_cast<size_t>(queue.MaxRetrievable()));
    queue.Get(der.data(), der.size());
    const std::vector<uint8_t> record = CDV_VrimDigiKey::MakeRecord(77, der);
    vrimtest::ScriptedAnswer answer;
    answer.body.assign(record.begin(), record.end());
    m_server.Script("/account/share/share_login.php", answer);
    m_account.SetInstallationId("INST");
    Request request;
    // A synchronous request has its result filled in when the call returns, so a record on the
    // stack can be read without an event.
    request.m_bAsynchronous = 0;
    ASSERT_TRUE(Session().LoginWithCredentials("ann", "pw", "host", &request));
    ASSERT_EQ(request.m_nResult, 0);
    // Without the remember bit the key set is loaded here, as a stored sign-in would have it.
    ASSERT_TRUE(m_account.LoadKeySet(record.data(), record.size(), 15));
  }
  // The server base is static and would otherwise still point at this test's server after it has
  // gone.
  void TearDown() override { CDV_VrimOnlineAccount::SetServerBase(0, ""); }

  CDV_VrimOnlineAccountSession& Session() { return *m_account.GetSession(); }
  void Answer(const char* path, const std::string& body)
  {
    vrimtest::ScriptedAnswer answer;
    answer.body = body;
    m_server.Script(path, answer);
  }
  // Returns a copy, and an empty request when nothing was recorded, so that a test fails on its
  // comparison and not on back() of an empty list.
  vrimtest::RecordedRequest Last()
  {
    const auto requests = m_server.Requests();
    return requests.empty() ? vrimtest::RecordedRequest() : requests.back();
  }

  vrimtest::TempDir m_dir;
  vrimtest::LoopbackServer m_server;
  CDV_VrimOnlineAccount m_account{0};
};

TEST_F(ShareRequestsTest, SyncCheckBodiesAndResult)
{
  Listener listener;
  // The requests below live on the stack, so the waiter must not delete them. Each block waits for
  // its event before its request goes out of scope.
  EventWaiter waiter(Session(), Session().SyncCheckEvent, false);
  Answer("/account/share/share_sync_check.php", "148");
  {
    Request request;
    ASSERT_TRUE(Session().SyncCheck(1, {5, 9}, {7}, &listener, &request));
    EXPECT_EQ(waiter.Wait(), 148);
    // The first id list is joined with semicolons; the 7 from the second list does not appear in
    // the body.
    EXPECT_EQ(Last().body, "v1=2&v2=5;9");
    // The event still carries the number 148, but the last result is 100 and the listener is not
    // called.
    EXPECT_EQ(Session().GetLastResult(), 100);  // too short for an order
    EXPECT_TRUE(listener.received.empty());
  }
  Answer("/account/share/share_sync_check.php", "12;ORDERTEXT");
  {
    Request request;
    ASSERT_TRUE(Session().SyncCheck(8, {5, 9}, {}, &listener, &request));
    EXPECT_EQ(waiter.Wait(), 12);
    EXPECT_EQ(Last().body, "");
    // The listener gets the whole answer, number included, while the event's result is the 12
    // before the semicolon.
    EXPECT_EQ(listener.received, "12;ORDERTEXT");
    EXPECT_EQ(Session().GetLastResult(), 0);
  }
}

TEST_F(ShareRequestsTest, UploadTitleCheckSendsTitlesAndReadsExistingIds)
{
  // The answer starts with the result, 150. The 2 equals the number of ids that follow and is not
  // itself reported as an id.
  Answer("/account/share/share_uploadcheck.php", "150;2;17;42");
  // No request record is passed to the check, so the one that arrives with the event is the
  // handler's to delete.
  EventWaiter waiter(Session(), Session().UploadCheckEvent, true);
  ASSERT_TRUE(Session().CheckUploadTitles(3, {"Rose", std::string("Bad\xff")}, false, nullptr));
  EXPECT_EQ(waiter.Wait(), 150);
  EXPECT_EQ(Session().GetExistingIds(), (std::vector<int64_t>{17, 42}));
  const std::string body = Last().body;
  const size_t t1 = body.find("&t1=");
  const size_t t2 = body.find("&t2=");
  ASSERT_NE(t1, std::string::npos);
  ASSERT_NE(t2, std::string::npos);
  // The signed text starts after a three-character prefix and ends at the first title. It holds
  // 1077 for the user (77 + 1000), the 3 passed in, and 2, which matches the two titles; the last
  // field is empty when the flag is false.
  EXPECT_EQ(DecodeText(body.substr(3, t1 - 3)), "s1@1077:s2@3:s5@2:s6@");
  EXPECT_EQ(DecodeText(body.substr(t1 + 4, t2 - t1 - 4)), "Rose");
  // The byte 0xff is not valid UTF-8, so the title is repaired before it is encoded.
  EXPECT_EQ(DecodeText(body.substr(t2 + 4)), MakeValidUtf8("Bad\xff", 4));
  // An empty title list is refused by the call itself with 1003, so there is no event to wait for.
  EXPECT_FALSE(Session().CheckUploadTitles(3, {}, true, nullptr));
  EXPECT_EQ(Session().GetLastResult(), 1003);
}

TEST_F(ShareRequestsTest, EncryptedUploadWrapsTheKeyAndAlwaysRemovesTheUploadFile)
{
  const std::string package = m_dir.File("package.zip");
  std::ofstream(package, std::ios::binary) << "PK-package-bytes";
  DV_UPLOAD_RECORD record;
  record.m_strIdentifier.Assign("INST");
  record.m_bReplace = 1;
  record.m_TempFolder = CDV_Path(m_dir.Str());
  // Pairs of server answer and expected event result: only "0" counts as success here, "555"
  // becomes 1000 and "3" becomes 1003.
  const std::pair<const char*, int64_t> cases[] = {{"0", 0}, {"555", 1000}, {"3", 1003}};
  EventWaiter waiter(Session(), Session().UploadEvent, true);
  for (const auto& [answer, expected] : cases)
  {
    Answer("/account/share/share_upload3.php", answer);
    // The session reports into this object while it transfers, so it must live until Wait has
    // returned.
    Progress progress;
    ASSERT_TRUE(Session().UploadPackage(CDV_Path(package), record, &progress, nullptr));
    EXPECT_EQ(waiter.Wait(), expected) << answer;
    // The enciphered copy in the temporary folder has to be gone by the time the event arrives,
    // after refused uploads as well as after the accepted one.
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("vrimu.vrimz"))) << answer;
    EXPECT_EQ(progress.range, "0-100");
    EXPECT_EQ(progress.last.load(), 100);

    const auto request = Last();
    std::vector<std::string> names;
    for (const auto& part : request.parts)
      names.push_back(part.name);
    EXPECT_EQ(names, (std::vector<std::string>{"userid", "vrim", "vrimid", "replace", "upload_file1", "submit"}));
    // The parts are read by position below, with the wrapped key at 1 and the file at 4, so a
    // wrong count has to stop the test here.
    ASSERT_EQ(request.parts.size(), 6u);
    EXPECT_EQ(request.parts[0].content, "77");
    EXPECT_EQ(request.parts[2].content, "INST");
    EXPECT_EQ(request.parts[3].content, "1");
    EXPECT_EQ(request.parts[5].content, "send");
    // The server side: unwrap the key, then decrypt the package with it.
    std::vector<uint8_t> wrapped;
    ASSERT_TRUE(Base64Decode(request.parts[1].content.data(), request.parts[1].content.size(), wrapped));
    // One RSA block for the 1024-bit key: 1024 / 8 = 128 bytes.
    EXPECT_EQ(wrapped.size(), 128u);
    CryptoPP::AutoSeededRandomPool rng;
    CryptoPP::RSAES_PKCS1v15_Decryptor decryptor(PrivateKey());
    std::vector<uint8_t> uploadKey(decryptor.MaxPlaintextLength(wrapped.size()));
    const auto decoded = decryptor.Decrypt(rng, wrapped.data(), wrapped.size(), uploadKey.data());
    ASSERT_TRUE(decoded.isValidCoding);
    uploadKey.resize(decoded.messageLength);
    ASSERT_EQ(uploadKey.size(), 32u);
    // The key is 32 lower-case hexadecimal characters, and these characters are themselves the 32
    // key bytes; they are not decoded to 16.
    for (uint8_t c : uploadKey)
      EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    const std::string& body = request.parts[4].content;
    size_t plainLength = 0;
    uint8_t* plain = DecryptContentBuffer(body.data(), body.size(), uploadKey.data(), false, &plainLength);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(plain), plainLength), "PK-package-bytes");
    // DecryptContentBuffer hands over an array that the caller must release.
    delete[] plain;
  }
  EXPECT_NE(CDV_VrimOnlineAccountSession::MakeUploadKey(), CDV_VrimOnlineAccountSession::MakeUploadKey());
  // A missing package makes the call itself fail with 1000.
  EXPECT_FALSE(Session().UploadPackage(CDV_Path(m_dir.File("missing.zip")), record, nullptr, nullptr));
  EXPECT_EQ(Session().GetLastResult(), 1000);
}

TEST_F(ShareRequestsTest, ProjectTitleCheckAndUpload)
{
  // Each event has its own waiter, so a title result cannot be mistaken for an upload result.
  EventWaiter titleWaiter(Session(), Session().ProjectTitleCheckEvent, true);
  EventWaiter waiter(Session(), Session().ProjectUploadEvent, true);
  Answer("/account/share/share_uploadprojcheck.php", "");
  {
    ASSERT_TRUE(Session().CheckProjectTitle("Card", true, nullptr));
    EXPECT_EQ(titleWaiter.Wait(), 1000);
    // Here s5 carries the title itself, and s6 is 1 because the flag is true. No title fields
    // follow, so the text runs to the end of the body.
    EXPECT_EQ(DecodeText(Last().body.substr(3)), "s1@1077:s5@Card:s6@1");
  }
  const std::string package = m_dir.File("project.zip");
  std::ofstream(package, std::ios::binary) << "zip";
  DV_UPLOAD_RECORD record;
  record.m_strIdentifier.Assign("INST");
  // The answers are read differently from those of the package upload: "555" is a success here,
  // 222 becomes 1001, 11 is passed through, and an empty answer gives 1000.
  const std::pair<const char*, int64_t> cases[] = {{"555", 0}, {"0", 0}, {"222", 1001}, {"11", 11}, {"", 1000}};
  for (const auto& [answer, expected] : cases)
  {
    Answer("/account/share/share_uploadproj.php", answer);
    ASSERT_TRUE(Session().UploadProject(CDV_Path(package), record, nullptr, nullptr));
    EXPECT_EQ(waiter.Wait(), expected) << answer;
    std::vector<std::string> names;
    for (const auto& part : Last().parts)
      names.push_back(part.name);
    // There is no wrapped key among the parts, unlike in the package upload.
    EXPECT_EQ(names, (std::vector<std::string>{"userid", "vrimid", "upload_file1", "submit"}));
  }
}

}  // namespace share_requests_test
