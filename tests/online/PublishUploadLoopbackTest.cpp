// The upload job against the real account session and a loopback store that unwraps the key
// and decrypts the package.
#include <cryptopp/osrng.h>
#include <cryptopp/queue.h>
#include <cryptopp/rsa.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "foundation/CDV_ContentCipher.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_Zip.h"
#include "online/CDV_VrimDigiKey.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimPublishData.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishItemSelection.h"
#include "online/CDV_VrimPublishProgress.h"
#include "online/internal/CDV_VrimPublishUploadJob.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestSupport.h"

namespace publish_upload_loopback_test {

using Request = CDV_VrimOnlineAccountSession::REQUEST_DATA;

// One key pair is made at first use and kept for the whole run, since the fixture publishes its
// public half and the test decrypts with its private half. A new pair per call would make every
// decryption fail.
const CryptoPP::InvertibleRSAFunction& StoreKey()
{
    static CryptoPP::InvertibleRSAFunction* key = [] {
        auto* k = new CryptoPP::InvertibleRSAFunction;
        CryptoPP::AutoSeededRandomPool rng;
        k->Initialize(rng, 1024);
        return k;
    }();
    return *key;
}

// Declines replacements and ignores login requests, so these tests depend on the store answering
// the title check and the login without trouble.
class Host : public CDV_VrimPublishJobHost
{
public:
    void ShowMessage(const std::string& title, const std::string& text) override
    {
        messages.push_back(title + " | " + text);
    }
    void RunProgressWindow(const std::function<void(CDV_VrimPublishProgress*)>& start) override
    {
        CDV_VrimPublishProgress progress;
        start(&progress);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!progress.IsFinished() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        finished = progress.IsFinished();
    }
    bool AskReplace(const std::vector<int64_t>&) override { return false; }
    void RequestLogin() override {}
    // The same text is given to the account in SetUp, and it must arrive in the "vrimid" field of
    // the upload.
    std::string GetInstallationId() override { return "INST"; }

    std::vector<std::string> messages;
    bool finished = false;
};

class PublishUploadLoopback : public ::testing::Test
{
protected:
    // The credential settings and the server base have to be in place before the login, which
    // already talks to the loopback server.
    void SetUp() override
    {
        CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path(m_dir.File("_ex")));
        DV_ONLINE_CREDENTIAL_SETTINGS settings;
        settings.userNumberOffset = 1000;
        CDV_VrimOnlineAccountSession::SetCredentialSettings(settings);
        CDV_VrimOnlineAccount::SetServerBase(0, m_server.Base().c_str());
        // Copying into the base class keeps just the modulus and the public exponent, so the
        // private half cannot get into the record.
        CryptoPP::RSAFunction pub(StoreKey());
        CryptoPP::ByteQueue queue;
        pub.DEREncodePublicKey(queue);
        // The queue now holds exactly the encoded key, so its retrievable size is the size the
        // buffer needs.
        std::vector<uint8_t> der(static_cast<size_t>(queue.MaxRetrievable()));
        queue.Get(der.data(), der.size());
        const std::vector<uint8_t> record = CDV_VrimDigiKey::MakeRecord(77, der);
        vrimtest::ScriptedAnswer answer;
        // Assigned by range, because the record is binary and may contain zero bytes that would
        // cut a C string short.
        answer.body.assign(record.begin(), record.end());
        m_server.Script("/account/share/share_login.php", answer);
        m_account.SetInstallationId("INST");
        Request request;
        // A synchronous login has its result ready when the call returns, so the request can live
        // on the stack and be checked at once.
        request.m_bAsynchronous = 0;
        ASSERT_TRUE(m_account.GetSession()->LoginWithCredentials("ann", "pw", "host", &request));
        ASSERT_EQ(request.m_nResult, 0);
        // Gives the account the public key that the upload wraps its content key with. It has to
        // belong to StoreKey, or the test could not unwrap the result.
        ASSERT_TRUE(m_account.LoadKeySet(record.data(), record.size(), 15));

        m_data = std::make_unique<CDV_VrimPublishData>();
        for (const char* title : {"Owl", "Fox"})
        {
            m_data->m_vecItems.push_back(std::make_unique<CDV_VrimPublishItem>(kPublishItemIndividual, m_data.get()));
            m_data->m_vecItems.back()->SetTitle(title);
            m_data->m_vecItems.back()->SetCategory("Animals");
            m_set.Add(m_data->m_vecItems.back().get());
        }
    }
    void TearDown() override
    {
        // Logging out comes first, while the server base still points at the loopback server. The
        // base and the temp folder are static and must not keep pointing at this fixture's server
        // and folder.
        m_account.GetSession()->Logout();
        CDV_VrimOnlineAccount::SetServerBase(0, "");
        CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path());
    }
    void Answer(const char* path, const std::string& body)
    {
        vrimtest::ScriptedAnswer answer;
        answer.body = body;
        m_server.Script(path, answer);
    }

    vrimtest::TempDir m_dir;
    vrimtest::LoopbackServer m_server;
    // Declared after the server and therefore destroyed before it.
    CDV_VrimOnlineAccount m_account{0};
    std::unique_ptr<CDV_VrimPublishData> m_data;
    CDV_VrimPublishItemSelection m_set;
    Host m_host;
};

TEST_F(PublishUploadLoopback, TheStoreDecryptsAZipOfTheBuiltContentFiles)
{
    // Both the title check and the upload answer 0, so the job runs through to the success
    // message.
    Answer("/account/share/share_uploadcheck.php", "0");
    Answer("/account/share/share_upload3.php", "0");
    CDV_VrimPublishUploadJob job(&m_host, m_data.get(), m_account.GetSession());
    job.StartUpload(&m_set, false, false);
    EXPECT_TRUE(m_host.finished);
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_host.messages[0], std::string(CDV_String(1090).GetBuffer()) + " | " + CDV_String(1091).GetBuffer());

    vrimtest::RecordedRequest upload;
    // A later match overwrites an earlier one. If no upload arrived, the parts stay empty and the
    // comparison of names stops the test before any part is indexed.
    for (const auto& request : m_server.Requests())
        if (request.path == "/account/share/share_upload3.php")
            upload = request;
    std::vector<std::string> names;
    for (const auto& part : upload.parts)
        names.push_back(part.name);
    // Not a replacing upload: no "replace" field.
    ASSERT_EQ(names, (std::vector<std::string>{"userid", "vrim", "vrimid", "upload_file1", "submit"}));
    // The names compared above fix the order of the parts, which is what makes the indexes usable:
    // 1 is the wrapped key, 2 the installation id and 3 the encrypted package.
    EXPECT_EQ(upload.parts[2].content, "INST");
    std::vector<uint8_t> wrapped;
    ASSERT_TRUE(Base64Decode(upload.parts[1].content.data(), upload.parts[1].content.size(), wrapped));
    CryptoPP::AutoSeededRandomPool rng;
    CryptoPP::RSAES_PKCS1v15_Decryptor decryptor(StoreKey());
    // Sized for the largest possible message: with a 1024 bit key the wrapped block has 128 bytes,
    // of which PKCS #1 v1.5 padding takes at least 11, leaving 117. The resize below cuts it to
    // the real key length.
    std::vector<uint8_t> key(decryptor.MaxPlaintextLength(wrapped.size()));
    const auto decoded = decryptor.Decrypt(rng, wrapped.data(), wrapped.size(), key.data());
    // Padding that does not decode, as after wrapping with another key, ends the test here rather
    // than in a confusing cipher failure.
    ASSERT_TRUE(decoded.isValidCoding);
    key.resize(decoded.messageLength);
    size_t plainLength = 0;
    // The result is an array that the caller must release with delete[], and null means that
    // decryption failed.
    uint8_t* plain = DecryptContentBuffer(upload.parts[3].content.data(), upload.parts[3].content.size(), key.data(),
                                          false, &plainLength);
    ASSERT_NE(plain, nullptr);
    const std::string zip = m_dir.File("received.zip");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // zip is listed. Binary mode keeps the bytes unchanged.
    std::ofstream(zip, std::ios::binary).write(reinterpret_cast<const char*>(plain), static_cast<std::streamsize>(plainLength));
    // Released before the next ASSERT, which would leave the function on failure and leak the
    // buffer.
    delete[] plain;
    CDV_ZipFileList members;
    ASSERT_TRUE(ZipListFiles(CDV_Path(zip), members));
    // Two items were selected but one member is expected, because they travel as a single bundle.
    ASSERT_EQ(members.GetNameCount(), 1u);
    EXPECT_EQ(std::string(members.GetName(0)->GetBuffer()), "item_bundle.vrim");
}

// The title check passes, so the refusal comes from the upload itself. A single message also
// proves that no success text follows the error.
TEST_F(PublishUploadLoopback, RefusedUploadShowsTheTableText)
{
    Answer("/account/share/share_uploadcheck.php", "0");
    Answer("/account/share/share_upload3.php", "11");
    CDV_VrimPublishUploadJob job(&m_host, m_data.get(), m_account.GetSession());
    job.StartUpload(&m_set, false, false);
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_host.messages[0], "Upload Error: 11 | Account not authorized to upload designs");
}

}  // namespace publish_upload_loopback_test
