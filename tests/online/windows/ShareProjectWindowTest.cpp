// The share window over its shipped layouts against a loopback share service: the checks before
// an upload, the thumbnails, a finished upload, the replace question, a sign-in asked for by the
// upload, Stop, and the hints page after an instructions preview.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <cstring>

#include <fstream>
#include <string>
#include <vector>

#include "ShareServiceFixture.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Zip.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/internal/CDV_VrimSharePackage.h"
#include "online/CDV_VrimShareProjectDialog.h"
#include "projectfile/CDV_VrimProjectNotes.h"
#include "projectfile/CDV_VrimJurnOld.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"

namespace share_project_window_test {

using share_service_fixture::Tagged;
using share_service_fixture::Text;

// Gives the host a document of one page and notes with a valid title and category, so an upload
// passes the first checks unless a test blanks one of them. Nobody is signed in until a test calls
// SignIn().
class ShareProjectWindow : public share_service_fixture::ShareServiceFixture
{
protected:
    void SetUp() override
    {
        ShareServiceFixture::SetUp();
        ASSERT_TRUE(InstallShareWindows());
        InstallJurnVersions2To4();
        // This folder setting is not part of the fixture object and would outlast the test, so
        // TearDown sets it back to an empty path before the base class cleans up.
        SetSharePackageHelpFolderForTesting(CDV_Path(m_dir.File("_exu")));
        m_document.AddPage(new CDV_VrimPage(&m_document));
        m_host.m_pDocument = &m_document;
        m_host.notes.SetTitle("Owl");
        m_host.notes.SetCategory("Animals");
    }
    void TearDown() override
    {
        SetSharePackageHelpFolderForTesting(CDV_Path());
        ShareServiceFixture::TearDown();
    }
    // The dialog is ended after the action in every case. A failed ASSERT inside an action returns
    // only from that action, so the modal run still finishes.
    int64_t Run(CDV_VrimShareProjectDialog& dialog, const std::function<void()>& action)
    {
        return uitest::RunDoModal(dialog, kVrimShareWindowClass, [&] {
            action();
            dialog.EndDialog(kDV_EndCancel);
        });
    }

    CDV_VrimDocument m_document{nullptr};
};

TEST_F(ShareProjectWindow, EmptyCategoryIsRefusedWith3101AndNothingIsSent)
{
    SignIn();
    // Only the category is blanked; the title from SetUp stays valid, so the refusal can come from
    // the category alone.
    m_host.notes.SetCategory("");
    CDV_VrimShareProjectDialog dialog(&m_host);
    bool enabledAgain = false;
    Run(dialog, [&] {
        dialog.OnCommand(DV_FourCC("bUpl"), nullptr);
        // Read after the command has returned: a refused upload must leave the button usable, so
        // the user can correct the entry and try again.
        enabledAgain = Tagged("bUpl")->isEnabled();
    });
    ASSERT_EQ(Alerts(), std::vector<std::string>{Text(10001) + " | " + Text(3101)});
    EXPECT_TRUE(enabledAgain);
    EXPECT_EQ(m_host.writes, 0);
    EXPECT_EQ(m_server.RequestCount(), 1u);  // the sign-in only
}

TEST_F(ShareProjectWindow, OneImageHidesTheOtherThumbnailsAndShowsTheRequiredPreview)
{
    CDV_VrimShareProjectDialog dialog(&m_host);
    // Each flag starts as the opposite of its expected value, so a callback that does not reach a
    // line cannot pass by accident.
    bool second = true, third = true, fourth = true, first = false, hasPicture = false;
    Run(dialog, [&] {
        QWidget* window = uitest::ModalWindow();
        // isVisibleTo asks whether the widget would show if the window did, so the result depends
        // on the widget's own hidden state and not on that of the window.
        first = Tagged("uIm1")->isVisibleTo(window);
        second = Tagged("uIm2")->isVisibleTo(window);
        third = Tagged("uIm3")->isVisibleTo(window);
        fourth = Tagged("uIm4")->isVisibleTo(window);
        auto* preview = qobject_cast<QLabel*>(Tagged("uPrv"));
        hasPicture = preview && !preview->pixmap().isNull();
    });
    // The notes held no image before the dialog ran. The single entry found here is the required
    // preview, which opening the window added.
    ASSERT_EQ(m_host.notes.GetImageCount(), 1);
    EXPECT_EQ(m_host.notes.GetImage(0)->m_nRequired, 1);
    EXPECT_EQ(dialog.m_imagesPane.m_lvImages.GetItemText(0, 0), "<Required>");
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(third);
    EXPECT_FALSE(fourth);
    EXPECT_TRUE(hasPicture);
    // The caller owns the loaded image, so it goes straight into a unique_ptr.
    std::unique_ptr<CDV_Image> image(LoadPublishImage(*m_host.notes.GetImage(0)));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 240);
    EXPECT_EQ(image->GetHeight(), 240);
}

TEST_F(ShareProjectWindow, FinishedUploadSendsAZipOfOneProjectContentFileAndSaysSo)
{
    SignIn();
    // An upload takes two requests: the check first, then the project itself. Both need an answer
    // of "0" to finish.
    Answer("/account/share/share_uploadprojcheck.php", "0");
    Answer("/account/share/share_uploadproj.php", "0");
    CDV_VrimShareProjectDialog dialog(&m_host);
    Run(dialog, [&] { dialog.OnCommand(DV_FourCC("bUpl"), nullptr); });
    ASSERT_EQ(Alerts(), std::vector<std::string>{Text(1090) + " | " + Text(1091)});
    // The author was not set by the test; the upload fills it with the name of the signed-in user.
    EXPECT_EQ(m_host.notes.author, "ann");
    const auto uploads = RequestsTo("/account/share/share_uploadproj.php");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(Field(uploads[0], "vrimid"), "INST");
    EXPECT_EQ(Field(uploads[0], "replace"), "<none>");
    const std::string zip = m_dir.File("received.zip");
    // Binary mode keeps the archive's bytes unchanged, and the temporary stream closes the file at
    // the end of the statement, before the archive is listed.
    std::ofstream(zip, std::ios::binary) << Field(uploads[0], "upload_file1");
    CDV_ZipFileList members;
    ASSERT_TRUE(ZipListFiles(CDV_Path(zip), members));
    ASSERT_EQ(members.GetNameCount(), 1u);
    // The member takes its name from the project title, so "Owl" becomes "Owl.vrimjurn".
    EXPECT_EQ(std::string(members.GetName(0)->GetBuffer()), "Owl.vrimjurn");
}

TEST_F(ShareProjectWindow, TitleTakenAsksToReplaceAndResendsWithReplaceWithoutASecondCheck)
{
    SignIn();
    // This answer to the check leads to the question about replacing instead of a refusal.
    Answer("/account/share/share_uploadprojcheck.php", "150");
    Answer("/account/share/share_uploadproj.php", "0");
    CDV_VrimShareProjectDialog dialog(&m_host);
    Run(dialog, [&] { dialog.OnCommand(DV_FourCC("bUpl"), nullptr); });
    const auto alerts = m_services.GetAlerts();
    // The first alert is the question and the second the finished upload, so the question was
    // answered in favour of replacing.
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].title, Text(1088));
    CDV_String question;
    // The table text has a place for the title, so the expected question is built with the same
    // "Owl" that SetUp gave the notes.
    question.Format(Text(1089).c_str(), "Owl");
    EXPECT_EQ(alerts[0].message, question.GetBuffer());
    EXPECT_EQ(alerts[1].title, Text(1090));
    // The confirmed upload goes out directly. A second check would get "150" again and repeat the
    // question.
    EXPECT_EQ(RequestsTo("/account/share/share_uploadprojcheck.php").size(), 1u);
    const auto uploads = RequestsTo("/account/share/share_uploadproj.php");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(Field(uploads[0], "replace"), "1");
}

TEST_F(ShareProjectWindow, RefusedAnswersShowTheirMessages)
{
    struct Case
    {
        const char* check;
        const char* upload;
        std::string alert;
    };
    CDV_String other;
    other.Format(Text(3119).c_str(), 42);
    // The first case is refused by the check, so its upload answer "0" must not lead to a success
    // alert. The second passes the check and is refused by the upload; 42 is reported through the
    // general text 3119 with the number filled in.
    const Case cases[] = {{"11", "0", Text(3056) + " | " + Text(3212)},
                          {"0", "42", Text(3056) + " | " + other.GetBuffer()}};
    for (const Case& c : cases)
    {
        SignIn();
        Answer("/account/share/share_uploadprojcheck.php", c.check);
        Answer("/account/share/share_uploadproj.php", c.upload);
        CDV_HeadlessDesktopServices services;
        SetDesktopServices(&services);
        CDV_VrimShareProjectDialog dialog(&m_host);
        Run(dialog, [&] { dialog.OnCommand(DV_FourCC("bUpl"), nullptr); });
        // Exactly one alert is allowed: a refusal must not be followed by a message about a
        // finished upload.
        ASSERT_EQ(services.GetAlerts().size(), 1u) << c.check;
        EXPECT_EQ(services.GetAlerts()[0].title + " | " + services.GetAlerts()[0].message, c.alert);
        // Put back before the local services go out of scope at the end of this pass.
        SetDesktopServices(&m_services);
    }
}

// SignIn() is left out on purpose, so the upload itself has to get a session through the host.
TEST_F(ShareProjectWindow, SignedOutTriesStoredCredentialsThenTheSignInDialogThenStartsAgain)
{
    Answer("/account/share/share_uploadprojcheck.php", "0");
    Answer("/account/share/share_uploadproj.php", "0");
    CDV_VrimShareProjectDialog dialog(&m_host);
    Run(dialog, [&] { dialog.OnCommand(DV_FourCC("bUpl"), nullptr); });
    EXPECT_EQ(m_host.logins, 1);
    ASSERT_EQ(Alerts(), std::vector<std::string>{Text(1090) + " | " + Text(1091)});
    // One request of each kind shows that the signed-out attempt sent neither, and that the new
    // start after the sign-in ran the whole sequence once.
    EXPECT_EQ(RequestsTo("/account/share/share_uploadprojcheck.php").size(), 1u);
    EXPECT_EQ(RequestsTo("/account/share/share_uploadproj.php").size(), 1u);
    EXPECT_EQ(dialog.GetFailureKind(), kShareUploadAnswered);
}

TEST_F(ShareProjectWindow, StopDoesNotCancelAndTheResultIsStillReported)
{
    SignIn();
    Answer("/account/share/share_uploadprojcheck.php", "0");
    // The upload's answer waits until Stop was pressed, however long the machine takes to get there.
    const char* const upload = "/account/share/share_uploadproj.php";
    vrimtest::ScriptedAnswer held;
    held.body = "0";
    // The server keeps this answer back until Release is called for the same path, so the upload
    // cannot finish before Stop is pressed.
    held.held = true;
    m_server.Script(upload, held);
    CDV_VrimShareProjectDialog dialog(&m_host);
    bool stopped = false;
    Run(dialog, [&] {
        // The timer is set before the command because the command does not return until the upload
        // is over. It fires from the event loop that runs meanwhile.
        QTimer::singleShot(60, [&] {
            // If there is no progress window yet, Stop is not pressed, stopped stays false and the
            // check below fails.
            if (CDV_VrimShareProjectProgressDialog* progress = dialog.GetProgressWindow())
            {
                progress->OnCommand(DV_FourCC("bStp"), nullptr);
                stopped = progress->IsCancelled();
            }
            // Released whether or not the window was found; otherwise the upload would go on
            // waiting for its answer.
            m_server.Release(upload);
        });
        dialog.OnCommand(DV_FourCC("bUpl"), nullptr);
    });
    // Stop does mark the progress window as cancelled, yet the one upload still completes and its
    // success is reported.
    EXPECT_TRUE(stopped);
    EXPECT_EQ(RequestsTo("/account/share/share_uploadproj.php").size(), 1u);
    ASSERT_EQ(Alerts(), std::vector<std::string>{Text(1090) + " | " + Text(1091)});
}

TEST_F(ShareProjectWindow, ATabChangeAfterAnInstructionsPreviewReturnsToTheHintsPage)
{
    CDV_VrimShareProjectDialog dialog(&m_host);
    bool shown = false, back = true;
    std::string previewFile, hints;
    Run(dialog, [&] {
        dialog.m_instructionsPane.m_comboHelpType.SetCurSel(1);
        dialog.m_instructionsPane.m_editHelp.SetText("Cut slowly.", false);
        // The preview is built from the kind and the text set just before, so both have to be in
        // the controls first.
        ASSERT_TRUE(dialog.m_instructionsPane.PreviewHelp());
        shown = dialog.IsHtmlPreviewShown();
        previewFile = dialog.m_webHelp.GetCurrentFile();
        dialog.m_tab.SetCurSel(1);
        // The handler is called directly, so the page is expected to be back by the time it
        // returns, when the next two lines read it.
        dialog.OnTabChanged(dialog.m_tab);
        back = dialog.IsHtmlPreviewShown();
        hints = dialog.m_webHelp.GetCurrentFile();
    });
    EXPECT_NE(hints.find("Hints/Share/index.html"), std::string::npos) << hints;
    EXPECT_TRUE(shown);
    EXPECT_NE(previewFile.find("html_preview/index.html"), std::string::npos) << previewFile;
    EXPECT_FALSE(back);
    // The preview also carried the pane's values into the notes: the selected index 1 and the
    // typed text.
    EXPECT_EQ(m_host.notes.helpKind, 1);
    EXPECT_EQ(m_host.notes.helpText, "Cut slowly.");
}

TEST_F(ShareProjectWindow, InfoPaneChecksTheTitleAndKeepsEarlierValuesUntilSaved)
{
    m_host.notes.keywords[0] = "bird";
    CDV_VrimShareProjectDialog dialog(&m_host);
    bool empty = true, tooLong = true, exact = false;
    std::string keywordAfterEdit, categoryAfterPlaceholder;
    Run(dialog, [&] {
        auto& info = dialog.m_infoPane;
        info.m_editTitle.SetText("", false);
        empty = info.SaveToNotes(true);
        // One character over the limit: 31 is refused here with message 3158, while 30 is accepted
        // further down.
        info.m_editTitle.SetText(std::string(31, 'a').c_str(), false);
        tooLong = info.SaveToNotes(true);
        // Entry 0 is the placeholder. Choosing it must not overwrite the category already in the
        // notes, so "Animals" stays.
        info.m_comboCategory.SetCurSel(0);
        info.OnCommand(DV_FourCC("mCat"), nullptr);
        categoryAfterPlaceholder = m_host.notes.category;
        // Clearing a keyword and leaving the field keeps "bird" in the notes. The empty text
        // replaces it only when SaveToNotes runs with valid values.
        info.m_editKeyword1.SetText("", false);
        info.OnEditEnd(DV_FourCC("eKy1"));
        keywordAfterEdit = m_host.notes.keywords[0];
        info.m_editTitle.SetText(std::string(30, 'a').c_str(), false);
        info.m_comboCategory.SetCurSel(3);
        exact = info.SaveToNotes(true);
    });
    EXPECT_FALSE(empty);
    EXPECT_FALSE(tooLong);
    EXPECT_TRUE(exact);
    // Two alerts for three saves: the empty title gives 3100, the long one 3158, and the valid one
    // none.
    EXPECT_EQ(Alerts(), (std::vector<std::string>{Text(10001) + " | " + Text(3100), Text(10001) + " | " + Text(3158)}));
    EXPECT_EQ(categoryAfterPlaceholder, "Animals");
    EXPECT_EQ(keywordAfterEdit, "bird");
    EXPECT_EQ(m_host.notes.keywords[0], "");
    EXPECT_EQ(m_host.notes.title, std::string(30, 'a'));
    EXPECT_EQ(m_host.notes.category, "Animals");  // index 3 of the list
}

TEST_F(ShareProjectWindow, TheRequiredImageStaysAndFourImagesDisableAdd)
{
    CDV_VrimShareProjectDialog dialog(&m_host);
    bool addWithFour = true, removeRequired = true, clickRequired = true;
    int64_t afterRemoveAll = -1;
    Run(dialog, [&] {
        auto& images = dialog.m_imagesPane;
        // The required preview is already in the list, so three more pictures make four, the
        // number at which Add is disabled.
        for (int i = 0; i < 3; ++i)
        {
            const std::string file = m_dir.File("p" + std::to_string(i) + ".png");
            // Used here only to get a real picture file to add.
            ASSERT_TRUE(m_host.notes.RenderPreview(&m_document, CDV_Path(file)));
            ASSERT_TRUE(images.AddImageFile(CDV_Path(file)));
        }
        addWithFour = images.m_buttonAdd.IsEnabled();
        // Index 0 is the required preview. Neither its removal nor a change of its click kind is
        // offered.
        images.SelectImage(0);
        removeRequired = images.m_buttonRemove.IsEnabled();
        clickRequired = images.m_comboClick.IsEnabled();
        // Takes the count from four to one: the added pictures go and the required preview stays.
        images.OnCommand(DV_FourCC("bRma"), nullptr);
        afterRemoveAll = m_host.notes.GetImageCount();
    });
    EXPECT_FALSE(addWithFour);
    EXPECT_FALSE(removeRequired);
    EXPECT_FALSE(clickRequired);
    EXPECT_EQ(afterRemoveAll, 1);
    EXPECT_EQ(m_host.notes.GetImage(0)->m_nRequired, 1);
}

TEST_F(ShareProjectWindow, AnHttpsMovLinkIsTakenAndAnFtpLinkRefusedWith3131)
{
    struct Case
    {
        const char* link;
        bool taken;
    };
    // The first link has its ending in capitals, so case does not matter there. The second has a
    // fitting ending as well, so its scheme is what gets it refused.
    const Case cases[] = {{"https://video.example/a.MOV", true}, {"ftp://video.example/a.mov", false}};
    for (const Case& c : cases)
    {
        CDV_HeadlessDesktopServices services;
        SetDesktopServices(&services);
        // Drops the pictures of the previous case, so the dialog adds the required preview again
        // at index 0 and the extra picture lands at index 1.
        m_host.notes.images.clear();
        CDV_VrimShareProjectDialog dialog(&m_host);
        // Starts as the opposite of the expected result, so the check fails if the callback stops
        // before saving.
        bool saved = !c.taken;
        Run(dialog, [&] {
            auto& images = dialog.m_imagesPane;
            const std::string file = m_dir.File("extra.png");
            ASSERT_TRUE(m_host.notes.RenderPreview(&m_document, CDV_Path(file)));
            ASSERT_TRUE(images.AddImageFile(CDV_Path(file)));
            // Each selection is followed by its command, as the pane reacts to the command. The
            // link is typed last, once the click kind and the video kind are settled.
            images.m_comboClick.SetCurSel(1);
            images.OnCommand(DV_FourCC("mClk"), nullptr);
            images.m_comboVideo.SetCurSel(0);
            images.OnCommand(DV_FourCC("mVid"), nullptr);
            images.m_editClickUrl.SetText(c.link, false);
            // No row is selected by the test: the picture just added is the current one, which is
            // why entry 1 is checked below.
            saved = images.SaveSelectedImage(true);
        });
        EXPECT_EQ(saved, c.taken) << c.link;
        const CDV_VrimProjectImage* entry = m_host.notes.GetImage(1);
        ASSERT_NE(entry, nullptr);
        if (c.taken)
        {
            EXPECT_TRUE(services.GetAlerts().empty());
            EXPECT_EQ(entry->m_strLink, c.link);
            EXPECT_EQ(entry->m_nLinkKind, 0);
        }
        else
        {
            ASSERT_EQ(services.GetAlerts().size(), 1u);
            EXPECT_EQ(services.GetAlerts()[0].title + " | " + services.GetAlerts()[0].message,
                      Text(10001) + " | " + Text(3131));
            // A refused link is not stored in part; the entry keeps its empty text.
            EXPECT_EQ(entry->m_strLink, "");
        }
        SetDesktopServices(&m_services);
    }
}

TEST_F(ShareProjectWindow, AClickOnAThumbnailSelectsItsImageInTheImagesPane)
{
    // This address is shared by the whole process. It is set to a test value that the second link
    // below starts with, and is set again once the dialog has run.
    SetVideoEmbedAddress("http://video.example/embed/");
    // The required preview first, then two pictures of their own grey.
    const std::string required = m_dir.File("required.png");
    ASSERT_TRUE(m_host.notes.RenderPreview(&m_document, CDV_Path(required)));
    // Set before the other pictures are added, so it takes index 0 and they follow at 1 and 2.
    ASSERT_TRUE(m_host.notes.SetRequiredImage(CDV_Path(required)));
    const uint8_t greys[] = {0x80, 0xE0};
    for (int i = 0; i < 2; ++i)
    {
        CDV_ImagePng png;
        ASSERT_TRUE(png.Create(4, 4, 24, nullptr, false));
        // 4 by 4 pixels of 3 bytes make 48 bytes. A row of 12 bytes is a multiple of 4, so it
        // needs no padding. Equal bytes in all three channels give a pure grey.
        std::memset(png.GetPixels(), greys[i], 4 * 4 * 3);
        const std::string file = m_dir.File("s" + std::to_string(i) + ".png");
        ASSERT_TRUE(png.SaveFile(CDV_Path(file)));
        ASSERT_TRUE(m_host.notes.AddImage(CDV_Path(file)));
    }
    // The pointers are fetched after the last AddImage, so no later addition to the list can
    // affect them.
    CDV_VrimProjectImage* direct = m_host.notes.GetImage(1);
    CDV_VrimProjectImage* service = m_host.notes.GetImage(2);
    ASSERT_TRUE(direct && service);
    // Both pictures have click kind 1 and differ in link kind, which decides below whether the
    // width and height fields are shown.
    direct->m_nClickKind = 1;
    direct->m_nLinkKind = 0;
    direct->m_strLink = "https://video.example/c.mp4";
    service->m_nClickKind = 1;
    service->m_nLinkKind = 1;
    service->m_strLink = "http://video.example/embed/xyz";
    CDV_VrimShareProjectDialog dialog(&m_host);
    // A snapshot of the pane after one click. The widgets exist only while the dialog runs, so the
    // values are copied here and compared afterwards.
    struct Seen
    {
        const CDV_VrimProjectImage* entry = nullptr;
        std::vector<int64_t> rows;
        int grey = -1;
        std::string link;
        bool linkShown = false, frameShown = false, clickOn = false;
    };
    std::vector<Seen> seen;
    bool clicked[3] = {false, false, false};
    Run(dialog, [&] {
        dialog.m_tab.SetCurSel(1);
        // Lets the tab change take effect first, so the clicks meet a window that has settled.
        uitest::Flush();
        auto& pane = dialog.m_imagesPane;
        auto look = [&] {
            Seen s;
            s.entry = pane.GetSelectedEntry();
            s.rows = pane.m_lvImages.GetSelectedRows();
            auto* preview = qobject_cast<QLabel*>(Tagged("uPrv"));
            if (preview && !preview->pixmap().isNull())
                s.grey = preview->pixmap().toImage().pixelColor(0, 0).red();
            auto* field = qobject_cast<QLineEdit*>(Tagged("eUrl"));
            // The question mark stands for a missing field and matches none of the expected links.
            s.link = field ? field->text().toStdString() : "?";
            QWidget* window = uitest::ModalWindow();
            s.linkShown = Tagged("eUrl")->isVisibleTo(window) && Tagged("mVid")->isVisibleTo(window);
            s.frameShown = Tagged("eVdw")->isVisibleTo(window) && Tagged("eVdh")->isVisibleTo(window);
            s.clickOn = pane.m_comboClick.IsEnabled();
            seen.push_back(s);
        };
        // Thumbnails are numbered from 1 and images from 0, so "uIm2" selects image 1. The
        // required one is clicked last, so the pane has to undo what the two pictures turned on.
        clicked[0] = uitest::ClickOn(Tagged("uIm2"));
        look();
        clicked[1] = uitest::ClickOn(Tagged("uIm3"));
        look();
        clicked[2] = uitest::ClickOn(Tagged("uIm1"));
        look();
    });
    SetVideoEmbedAddress("http://www.youtube.com/embed/");
    EXPECT_TRUE(clicked[0] && clicked[1] && clicked[2]);
    ASSERT_EQ(seen.size(), 3u);
    // Compares addresses: the pane works on the entry in the notes itself, not on a copy of it.
    EXPECT_EQ(seen[0].entry, m_host.notes.GetImage(1));
    EXPECT_EQ(seen[0].rows, std::vector<int64_t>{1});
    // The grey of the top left pixel, 0x80 here and 0xE0 for the next, proves that the preview
    // changed along with the selection.
    EXPECT_EQ(seen[0].grey, 0x80);
    EXPECT_EQ(seen[0].link, "https://video.example/c.mp4");
    EXPECT_TRUE(seen[0].linkShown);
    EXPECT_TRUE(seen[0].frameShown);
    EXPECT_TRUE(seen[0].clickOn);
    EXPECT_EQ(seen[1].entry, m_host.notes.GetImage(2));
    EXPECT_EQ(seen[1].rows, std::vector<int64_t>{2});
    EXPECT_EQ(seen[1].grey, 0xE0);
    EXPECT_EQ(seen[1].link, "http://video.example/embed/xyz");
    EXPECT_TRUE(seen[1].linkShown);
    // Link kind 1 hides the size fields but keeps the link, while kind 0 above shows both.
    EXPECT_FALSE(seen[1].frameShown);
    // The required preview: shown only, its click kind not to be changed.
    EXPECT_EQ(seen[2].entry, m_host.notes.GetImage(0));
    EXPECT_EQ(m_host.notes.GetImage(0)->m_nRequired, 1);
    EXPECT_EQ(seen[2].rows, std::vector<int64_t>{0});
    EXPECT_FALSE(seen[2].linkShown);
    EXPECT_FALSE(seen[2].clickOn);
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(ShareProjectWindow, EachPaneFieldIsTheLayoutControlOfItsNameAndTheKeywordsFillTheirOwnSlots)
{
    CDV_VrimShareProjectDialog dialog(&m_host);
    std::vector<std::string> names;
    std::vector<std::string> keywords;
    Run(dialog, [&] {
        auto& info = dialog.m_infoPane;
        auto& images = dialog.m_imagesPane;
        const std::vector<CDV_Control*> controls = {
            &info.m_editKeyword1,       &info.m_editKeyword2,      &info.m_editKeyword3,
            &info.m_editKeyword4,       &images.m_lvImages,        &images.m_buttonMoveUp,
            &images.m_buttonMoveDown,   &images.m_staticClickUrl,  &images.m_editClickUrl,
            &images.m_staticVideoWidth, &images.m_editVideoWidth,  &images.m_staticVideoHeight,
            &images.m_editVideoHeight};
        // A member without a widget gives an empty name, which fails the comparison instead of
        // crashing.
        for (CDV_Control* control : controls)
        {
            QWidget* view = AsWidget(control->GetNativeView());
            names.push_back(view ? view->objectName().toStdString() : std::string());
        }
        const char* const texts[] = {"one", "two", "three", "four"};
        CDV_ControlEditBox* const fields[] = {&info.m_editKeyword1, &info.m_editKeyword2, &info.m_editKeyword3,
                                              &info.m_editKeyword4};
        const int64_t ids[] = {DV_FourCC("eKy1"), DV_FourCC("eKy2"), DV_FourCC("eKy3"), DV_FourCC("eKy4")};
        // Four different texts go through four different ids, so a keyword stored in another's
        // slot changes the order of the result.
        for (int i = 0; i < 4; ++i)
        {
            fields[i]->SetText(texts[i], false);
            // No SaveToNotes is called here: a text that is not empty reaches the notes as soon as
            // its field is left.
            info.OnEditEnd(ids[i]);
        }
        for (int i = 0; i < 4; ++i)
            keywords.push_back(m_host.notes.keywords[i]);
    });
    EXPECT_EQ(names, (std::vector<std::string>{"m_editKeyword1", "m_editKeyword2", "m_editKeyword3", "m_editKeyword4",
                                                "m_lvImages", "m_buttonMoveUp", "m_buttonMoveDown", "m_staticClickUrl",
                                                "m_editClickUrl", "m_staticVideoWidth", "m_editVideoWidth",
                                                "m_staticVideoHeight", "m_editVideoHeight"}));
    EXPECT_EQ(keywords, (std::vector<std::string>{"one", "two", "three", "four"}));
}

TEST(ShareCategories, TheListStartsWithThePlaceholderAndHoldsTheSixtyFiveCategoriesInOrder)
{
    // The old entry must be gone afterwards: the function replaces the content of the list and
    // does not append to it.
    std::vector<std::string> names{"left over"};
    FillCategoryList(names);
    // The placeholder plus 65 categories make 66, so category indexes run from 1 to 65. The checks
    // look at both ends and two places between, which catches an entry left out or moved.
    ASSERT_EQ(names.size(), 66u);
    EXPECT_EQ(names[0], "<Select a Category>");
    EXPECT_EQ(names[1], "Alphabets");
    EXPECT_EQ(names[10], "Borders & Frames");
    EXPECT_EQ(names[48], "Reptiles & Bugs");
    EXPECT_EQ(names[65], "Work");
}

}  // namespace share_project_window_test
