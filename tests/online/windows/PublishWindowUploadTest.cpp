// The publish window's uploads against a loopback share service: a finished upload, a refused
// one with its table text, an empty list, and the sign-in link that updates the greeting.
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <memory>
#include <string>
#include <vector>

#include "ShareServiceFixture.h"
#include "online/CDV_VrimPublishDialog.h"
#include "online/CDV_VrimPublishItem.h"

namespace publish_window_upload_test {

using share_service_fixture::Tagged;
using share_service_fixture::Text;

// Starts every test signed out; a test that needs a session calls SignIn() itself.
class PublishWindowUpload : public share_service_fixture::ShareServiceFixture
{
protected:
    void SetUp() override
    {
        ShareServiceFixture::SetUp();
        // A failed ASSERT in SetUp makes the test framework skip the test body, so no test runs
        // without its windows.
        ASSERT_TRUE(InstallPublishDialogWindows());
    }
    // Ends the dialog once the action returns, so a test needs no closing click and the modal run
    // cannot stay open. The returned code is therefore not what these tests check.
    int64_t Run(CDV_VrimPublishDialog& dialog, const std::function<void()>& action)
    {
        return uitest::RunDoModal(dialog, kVrimPublishWindowClass, [&] {
            action();
            dialog.EndDialog(kDV_EndCancel);
        });
    }
    // Each item is owned by the dialog's list and also gets a pointer to the data that holds the
    // list. The controls are filled once, after both items are in.
    static void AddItems(CDV_VrimPublishDialog& dialog)
    {
        for (const char* title : {"Owl", "Fox"})
        {
            auto& items = dialog.GetData().m_vecItems;
            items.push_back(std::make_unique<CDV_VrimPublishItem>(kPublishItemIndividual, &dialog.GetData()));
            items.back()->SetTitle(title);
            items.back()->SetCategory("Animals");
        }
        dialog.DataToControls();
    }
};

TEST_F(PublishWindowUpload, AnswersAreReportedWithTheirTexts)
{
    struct Case
    {
        const char* answer;
        std::string alert;
    };
    // The answer "0" reports the finished upload with table texts 1090 and 1091. The answer "11"
    // puts its number in the title and has its own text as the message.
    const Case cases[] = {{"0", Text(1090) + " | " + Text(1091)},
                          {"11", "Upload Error: 11 | Account not authorized to upload designs"}};
    for (const Case& c : cases)
    {
        SignIn();
        Answer("/account/share/share_uploadcheck.php", "0");
        Answer("/account/share/share_upload3.php", c.answer);
        // Each case collects its alerts in a fresh object, so the second case does not see those
        // of the first.
        CDV_HeadlessDesktopServices services;
        SetDesktopServices(&services);
        CDV_VrimPublishDialog dialog(&m_host);
        Run(dialog, [&] {
            AddItems(dialog);
            dialog.OnCommand(DV_FourCC("bUpl"), nullptr);
        });
        std::vector<std::string> alerts;
        for (const CDV_AlertRequest& alert : services.GetAlerts())
            alerts.push_back(alert.title + " | " + alert.message);
        EXPECT_EQ(alerts, std::vector<std::string>{c.alert}) << c.answer;
        // The global must leave the local services before this pass of the loop ends and destroys
        // them.
        SetDesktopServices(&m_services);
    }
    // The server keeps its requests across the loop, so there is one upload from each case, the
    // refused one included.
    const auto uploads = RequestsTo("/account/share/share_upload3.php");
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(Field(uploads[0], "vrimid"), "INST");
}

TEST_F(PublishWindowUpload, AnEmptyListSendsNothingAndSays3115)
{
    SignIn();
    CDV_VrimPublishDialog dialog(&m_host);
    Run(dialog, [&] { dialog.OnCommand(DV_FourCC("bUpl"), nullptr); });
    EXPECT_EQ(Alerts(), std::vector<std::string>{Text(10000) + " | " + Text(3115)});
    // The list is checked before any traffic: not even the check that precedes an upload is sent.
    EXPECT_EQ(RequestsTo("/account/share/share_uploadcheck.php").size(), 0u);
}

TEST_F(PublishWindowUpload, SignInLinkRunsTheSignInDialogAndGreetsTheUser)
{
    CDV_VrimPublishDialog dialog(&m_host);
    std::string before, after, link;
    Run(dialog, [&] {
        // Read before the link is used. No SignIn() was called, so the greeting still shows that
        // nobody is logged in.
        before = qobject_cast<QLabel*>(Tagged("sHel"))->text().toStdString();
        dialog.OnSignInLink();
        after = qobject_cast<QLabel*>(Tagged("sHel"))->text().toStdString();
        link = qobject_cast<QLabel*>(Tagged("sLog"))->text().toStdString();
    });
    EXPECT_EQ(before, "[Not logged in]");
    EXPECT_EQ(m_host.logins, 1);
    EXPECT_EQ(after, "Hi, ann");
    // Only part of the label is compared, since its text may carry more than the visible words.
    EXPECT_NE(link.find("Not you? Sign in"), std::string::npos) << link;
    EXPECT_FALSE(dialog.IsLoginRetry());
}

}  // namespace publish_window_upload_test
