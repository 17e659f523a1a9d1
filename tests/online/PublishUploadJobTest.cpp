/*
 * Drives the publish upload job from sign-in through title check to upload without a network, with
 * a scripted session as the store and a recording host as the user interface. The session fires
 * its answer event inside the call that asked, and the host waits for the progress object to
 * finish, so results can be checked as soon as StartUpload returns. Jobs in one test share the
 * fixture's items, selection, session and host, so counters and messages carry over from one job
 * to the next unless the test clears them. Validation, folder cleaning and local writing are
 * called directly.
 */
#include "online/internal/CDV_VrimPublishUploadJob.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "foundation/CDV_Zip.h"
#include "online/CDV_VrimPublishData.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishItemSelection.h"
#include "online/CDV_VrimPublishProgress.h"
#include "support/TestSupport.h"

namespace publish_upload_job_test {

using REQUEST = CDV_VrimOnlineAccountSession::REQUEST_DATA;
using vrimtest::TempDir;
using vrimtest::WriteBytes;

// A session that answers at once, on the calling thread, as the store would.
class FakeSession : public CDV_VrimOnlineAccountSession
{
public:
    // The job is expected to put this name into the items' artist field, which the successful
    // upload test reads back.
    FakeSession() : CDV_VrimOnlineAccountSession(nullptr) { m_strUser = "ann"; }
    bool CheckLogin(unsigned) override { return signedIn; }
    bool Login(REQUEST* request) override
    {
        // Counted before the early return, so a refused send still shows as an attempt. In that
        // case no event fires and the request is not freed here.
        ++logins;
        if (!loginSent)
            return false;
        request->m_nResult = loginAnswer;
        // Set before the event fires, so a handler that calls CheckLogin already sees the new
        // state.
        signedIn = loginAnswer == 0;
        // A true result means a handler has taken over the request. Only when nobody took it is it
        // deleted here; deleting it in both cases would free it twice.
        if (!StoredLoginEvent.Fire(request))
            delete request;
        return true;
    }
    bool CheckUploadTitles(int32_t, const std::vector<std::string>& titles, bool, REQUEST*) override
    {
        ++checks;
        checkedTitles = titles;
        if (!checkSent)
            return false;
        // The ids must be in place before the event, because the handler may read them while Fire
        // is still running.
        m_vExistingIds = existing;
        // The caller's request is ignored and a fresh one carries the answer, with the same
        // ownership rule as in Login.
        auto own = new REQUEST();
        own->m_nResult = checkAnswer;
        if (!UploadCheckEvent.Fire(own))
            delete own;
        return true;
    }
    bool UploadPackage(const CDV_Path& package, const DV_UPLOAD_RECORD& record, CDV_VrimUploadProgressLink*,
                       REQUEST*) override
    {
        ++uploads;
        replaceFlag = record.m_bReplace;
        CDV_ZipFileList list;
        members.clear();
        // The member names have to be read during this call, because the job deletes the zip once
        // the upload is over.
        if (ZipListFiles(package, list))
            for (size_t i = 0; i < list.GetNameCount(); ++i)
                members.push_back(list.GetName(i)->GetBuffer());
        packagePath = package.GetPathString();
        auto own = new REQUEST();
        // As the session reports store answers: n + 1000, 0 for success.
        own->m_nResult = uploadAnswer == 0 ? 0 : uploadAnswer + 1000;
        if (!UploadEvent.Fire(own))
            delete own;
        return true;
    }

    bool signedIn = true;
    bool loginSent = true;
    int64_t loginAnswer = 0;
    bool checkSent = true;
    int64_t checkAnswer = 0;
    std::vector<int64_t> existing;
    int64_t uploadAnswer = 0;
    int logins = 0, checks = 0, uploads = 0;
    uint8_t replaceFlag = 0;
    std::vector<std::string> checkedTitles;
    std::vector<std::string> members;
    std::string packagePath;
};

// Records what the job would have shown or asked, and answers the replace question from
// replaceAnswer.
class FakeHost : public CDV_VrimPublishJobHost
{
public:
    void ShowMessage(const std::string& title, const std::string& text) override
    {
        messages.push_back(title + " | " + text);
    }
    void RunProgressWindow(const std::function<void(CDV_VrimPublishProgress*)>& start) override
    {
        // The progress object lives in this call, so the pointer given to start is valid only
        // until the wait below ends.
        CDV_VrimPublishProgress progress;
        start(&progress);
        // The window polls until the worker says it has finished (bounded here).
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!progress.IsFinished() && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
        // After a timeout this stores false, so a worker that never reports its end becomes a
        // failed expectation instead of a hanging test.
        finished.push_back(progress.IsFinished());
    }
    bool AskReplace(const std::vector<int64_t>& ids) override
    {
        replaceAsked.push_back(ids);
        return replaceAnswer;
    }
    // Only counts the call. The session stays signed out, so no retry can succeed by itself.
    void RequestLogin() override { ++loginRequests; }

    std::vector<std::string> messages;
    std::vector<bool> finished;
    std::vector<std::vector<int64_t>> replaceAsked;
    bool replaceAnswer = true;
    int loginRequests = 0;
};

// Sets up two items that pass validation. The selection is given raw pointers into m_data and is
// declared after it, so it is destroyed before the items it refers to.
class PublishUploadJob : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Done before the data object exists, so that files made on its behalf land in the test's
        // own folder.
        CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path(m_dir.File("_ex")));
        m_data = std::make_unique<CDV_VrimPublishData>();
        for (const char* title : {"Owl", "Fox"})
        {
            m_data->m_vecItems.push_back(std::make_unique<CDV_VrimPublishItem>(kPublishItemIndividual, m_data.get()));
            m_data->m_vecItems.back()->SetTitle(title);
            m_data->m_vecItems.back()->SetCategory("Animals");
            m_set.Add(m_data->m_vecItems.back().get());
        }
    }
    void TearDown() override { CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path()); }

    TempDir m_dir;
    std::unique_ptr<CDV_VrimPublishData> m_data;
    CDV_VrimPublishItemSelection m_set;
    FakeSession m_session;
    FakeHost m_host;
};

TEST_F(PublishUploadJob, ValidationMessages)
{
    CDV_VrimPublishUploadJob job(&m_host, m_data.get(), &m_session);
    CDV_VrimPublishItemSelection empty;
    EXPECT_FALSE(job.ValidateForUpload(empty));
    // "OWL" must clash with "Owl", so titles are compared without regard to case.
    m_data->GetEntryAt(1)->SetTitle("OWL");
    EXPECT_FALSE(job.ValidateForUpload(m_set));
    ASSERT_EQ(m_host.messages.size(), 2u);
    EXPECT_EQ(m_host.messages[0], "Vrim | " + std::string(CDV_String(3115).GetBuffer()));
    EXPECT_EQ(m_host.messages[1], "Invalid Input | One or more items have the same Title");
    // The same job accepts the selection once the title differs again: an earlier refusal must
    // leave nothing behind in it.
    m_data->GetEntryAt(1)->SetTitle("Fox");
    EXPECT_TRUE(job.ValidateForUpload(m_set));
}

TEST_F(PublishUploadJob, SuccessfulUploadSendsTheBuiltContentFiles)
{
    CDV_VrimPublishUploadJob job(&m_host, m_data.get(), &m_session);
    job.StartUpload(&m_set, false, false);
    EXPECT_EQ(m_session.checks, 1);
    EXPECT_EQ(m_session.checkedTitles, (std::vector<std::string>{"Owl", "Fox"}));
    EXPECT_EQ(m_session.uploads, 1);
    // Flags 6: the items go as one bundle inside the zip.
    EXPECT_EQ(m_session.members, (std::vector<std::string>{"item_bundle.vrim"}));
    EXPECT_FALSE(std::filesystem::exists(m_session.packagePath));  // the zip goes after the upload
    EXPECT_EQ(job.m_nFlags, 6);
    EXPECT_EQ(std::string(m_data->GetEntryAt(0)->m_strArtist.GetBuffer()), "ann");
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_host.messages[0], std::string(CDV_String(1090).GetBuffer()) + " | " + CDV_String(1091).GetBuffer());
}

TEST_F(PublishUploadJob, DuplicatesAskToReplaceAndResendWithoutASecondCheck)
{
    // Answer 150 together with an id leads to the replace question. After a yes the upload goes
    // out with the replace flag set, and the check counter stays at 1.
    m_session.checkAnswer = 150;
    m_session.existing = {1};
    CDV_VrimPublishUploadJob job(&m_host, m_data.get(), &m_session);
    job.StartUpload(&m_set, false, false);
    ASSERT_EQ(m_host.replaceAsked.size(), 1u);
    EXPECT_EQ(m_host.replaceAsked[0], (std::vector<int64_t>{1}));
    EXPECT_EQ(m_session.checks, 1);
    EXPECT_EQ(m_session.uploads, 1);
    EXPECT_EQ(m_session.replaceFlag, 1);
    // 38 is 6 + 32: accepting the replacement adds one bit to the flags of a plain upload.
    EXPECT_EQ(job.m_nFlags, 38);
    EXPECT_EQ(job.m_vExistingIds, (std::vector<int64_t>{1}));

    m_host.replaceAnswer = false;
    CDV_VrimPublishUploadJob selected(&m_host, m_data.get(), &m_session);
    selected.StartUpload(&m_set, false, true);
    // The 1 is left from the first job, as the session is shared. The refusal must therefore have
    // sent nothing.
    EXPECT_EQ(m_session.uploads, 1);
    // 70 is 6 + 64, without the 32 that an accepted replacement adds. This job also differs from
    // the first in its third argument.
    EXPECT_EQ(selected.m_nFlags, 70);
}

TEST_F(PublishUploadJob, ServerAnswersBecomeMessages)
{
    struct Case
    {
        int64_t answer;
        std::string message;
    } cases[] = {
        {11, "Upload Error: 11 | Account not authorized to upload designs"},
        {168, "Upload Error: 168 | Collection Title belongs toa deleted file"},
    };
    for (const Case& c : cases)
    {
        // The host is shared by the rounds, so old messages must go or the count of one below
        // would fail in the second round.
        m_host.messages.clear();
        m_session.uploadAnswer = c.answer;
        CDV_VrimPublishUploadJob job(&m_host, m_data.get(), &m_session);
        job.StartUpload(&m_set, false, false);
        ASSERT_EQ(m_host.messages.size(), 1u);
        EXPECT_EQ(m_host.messages[0], c.message);
    }
    m_host.messages.clear();
    CDV_VrimPublishUploadJob job(&m_host, m_data.get(), &m_session);
    // 999 has no text of its own, so the general text is expected with the number formatted into
    // it. Called directly, the method takes the code without the 1000 added.
    job.ReportUploadResult(999);
    CDV_String text;
    text.Format(CDV_String(3119).GetBuffer(), 999);
    EXPECT_EQ(m_host.messages[0], std::string(CDV_String(3056).GetBuffer()) + " | " + text.GetBuffer());
}

TEST_F(PublishUploadJob, SignInFirstAndRefusalsThatAreReported)
{
    // The scripted login succeeds, so one StartUpload call must sign in and then carry on to the
    // upload by itself.
    m_session.signedIn = false;
    CDV_VrimPublishUploadJob job(&m_host, m_data.get(), &m_session);
    job.StartUpload(&m_set, false, false);
    EXPECT_EQ(m_session.logins, 1);
    EXPECT_EQ(m_session.uploads, 1);

    // The login above set this to true, so it has to be cleared again for the refused case to
    // reach Login at all.
    m_session.signedIn = false;
    m_session.loginAnswer = 14;
    m_host.messages.clear();
    CDV_VrimPublishUploadJob refused(&m_host, m_data.get(), &m_session);
    refused.StartUpload(&m_set, false, false);
    EXPECT_EQ(refused.m_nStage.load(), kPublishStageNotSignedIn);
    EXPECT_EQ(m_host.loginRequests, 1);
    EXPECT_TRUE(refused.m_bLoginRetry);

    // The refused login left the session signed out. Signing in here lets the job get past that
    // stage to the title check, which then fails to send.
    m_session.signedIn = true;
    m_session.checkSent = false;
    CDV_VrimPublishUploadJob unsent(&m_host, m_data.get(), &m_session);
    unsent.StartUpload(&m_set, false, false);
    EXPECT_EQ(unsent.m_nStage.load(), kPublishStageCheckNotSent);
    ASSERT_FALSE(m_host.messages.empty());
    EXPECT_EQ(m_host.messages.back(), "Vrim | Failed to send title check request to server");
    // Refused and unsent jobs must finish their progress too, otherwise the window would wait
    // until its time limit.
    for (bool finished : m_host.finished)
        EXPECT_TRUE(finished);
}

// Extensions match in any case, and a subfolder goes together with its package file, while the
// text file and the folder that holds it stay.
TEST_F(PublishUploadJob, CleaningKeepsOtherFilesAndTheFolder)
{
    const std::string folder = m_dir.File("pkg");
    ASSERT_TRUE(WriteBytes(folder + "/A.VRIM", "x"));
    ASSERT_TRUE(WriteBytes(folder + "/b.zip", "x"));
    ASSERT_TRUE(WriteBytes(folder + "/c.Vrimz", "x"));
    ASSERT_TRUE(WriteBytes(folder + "/notes.txt", "x"));
    ASSERT_TRUE(WriteBytes(folder + "/sub/d.vrim2", "x"));
    CDV_VrimPublishUploadJob::CleanPackageFolder(CDV_Path(folder));
    EXPECT_TRUE(std::filesystem::exists(folder + "/notes.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/A.VRIM"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/b.zip"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/c.Vrimz"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/sub"));
}

TEST_F(PublishUploadJob, TestPackageWritesEveryItem)
{
    CDV_VrimPublishUploadJob job(&m_host, m_data.get(), &m_session);
    const std::string folder = m_dir.File("dtest");
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(job.WriteLocal(&m_set, CDV_Path(folder), kPublishJobTestFlags, "ann"));
    // The file name is "test_" followed by the item's title.
    EXPECT_TRUE(std::filesystem::exists(folder + "/test_Owl.vrim"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/test_Fox.vrim"));
    // An empty category must stop the second write. The files of the first call still exist, so
    // only the result and the message can show the refusal.
    m_data->GetEntryAt(0)->SetCategory("");
    EXPECT_FALSE(job.WriteLocal(&m_set, CDV_Path(folder), kPublishJobTestFlags, "ann"));
    EXPECT_EQ(m_host.messages.back(), std::string(CDV_String(10001).GetBuffer()) + " | " + CDV_String(3101).GetBuffer());
}

}  // namespace publish_upload_job_test
