// The publish window over its shipped layouts: the output type, adding from the page and the
// list, the selection cap, publish project files and the three panes.
#include <gtest/gtest.h>

#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "document/UndoTestFakes.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"
#include "online/CDV_VrimPublishDialog.h"
#include "online/internal/CDV_VrimPublishExtrasPane.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishWindowHost.h"
#include "support/FakeEditingHost.h"
#include "projectfile/CDV_VrimProjectNotes.h"
#include "image/CDV_ImagePng.h"
#include "ui/CDV_FileDialogPanels.h"
#include "ui/native/CDVNS_Native.h"

namespace publish_window_test {

// Joins the fake editing host and the publish window's host interface in one object, since the
// dialog takes a single host pointer while the fixture sets the page through the same object.
class PageHost : public vrimtest::FakeEditingHost, public CDV_VrimPublishWindowHost
{
};

// Answers the panels from a list: a path (several separated by "|") confirms, "" cancels.
struct PanelLog
{
    std::vector<std::string> answers;
    std::vector<CDV_FilePanelRequest> requests;
};

// The factory makes a new panel for each question, so the script and the record live in the
// PanelLog outside. The panel only borrows that pointer.
class ScriptedPanel : public CDV_FilePanel
{
public:
    explicit ScriptedPanel(PanelLog* log) : m_pLog(log) {}
    bool Run(const CDV_FilePanelRequest& request, CDV_FilePanelAnswer& answer) override
    {
        // Recorded before the answer is looked at, so a cancelled panel leaves its request behind
        // as well.
        m_pLog->requests.push_back(request);
        // A script that has run out counts as a cancel. A test that expects a cancelled panel can
        // therefore leave the answers empty.
        if (m_pLog->answers.empty())
            return false;
        std::string next = m_pLog->answers.front();
        m_pLog->answers.erase(m_pLog->answers.begin());
        if (next.empty())
            return false;
        size_t start = 0;
        // For "a|b" the first pass takes "a" and moves start to 2, the second finds no bar, takes
        // "b" and moves start to 4, past the size of 3. Because of the <=, "a|" gives a second,
        // empty path.
        while (start <= next.size())
        {
            size_t bar = next.find('|', start);
            if (bar == std::string::npos)
                bar = next.size();
            answer.m_vPaths.push_back(next.substr(start, bar - start));
            start = bar + 1;
        }
        answer.m_bConfirmed = true;
        return true;
    }

private:
    PanelLog* m_pLog;
};

// Returns a copy, because the buffer belongs to a CDV_String that is gone when the function
// returns.
std::string Text(int id)
{
    CDV_String text(id);
    return text.GetBuffer();
}

// Looks in the window that is modal at the moment of the call, so it is meant for use inside an
// action passed to a modal run. A pointer it returns should not be kept after that window closes.
QWidget* Tagged(const char* letters) { return FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(letters)); }

// Gives each test a page with three named shapes and replaces three global things: the desktop
// services, the file panel factory and the publish temp folder. Alerts and file panels are thereby
// recorded in the fixture instead of reaching a user.
class PublishWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Taken before the replacement, since afterwards GetDesktopServices would return the
        // fixture's own object and TearDown could not restore the former one.
        m_pPrevious = &GetDesktopServices();
        SetDesktopServices(&m_services);
        m_oldFactory = SetFilePanelFactory([this] { return std::make_unique<ScriptedPanel>(&m_panels); });
        CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path(m_dir.File("_ex")));
        m_pPage = new CDV_VrimPage(&m_document);
        m_document.AddPage(m_pPage);
        const double k = g_dUnitsPerInch;
        for (int i = 0; i < 3; ++i)
        {
            CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
            // Half-inch squares, one inch apart in a row. Shape 1, for example, runs from 1.0 to
            // 1.5 inches in x, and all three run from 1.0 to 1.5 inches in y.
            shape->GetOwnPathList().AddRectangle(CDV_Box2d{1.0 * k * i, 1.0 * k, 1.0 * k * i + 0.5 * k, 1.5 * k});
            // The path list was filled directly, so the bounds are worked out from it before the
            // page takes the shape.
            shape->RecomputeBoundsFromPaths();
            shape->SetName(("Shape" + std::to_string(i)).c_str());
            // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with
            // fewer than three shapes.
            ASSERT_TRUE(m_pPage->AddObject(shape, 0, nullptr));
            m_shapes.push_back(shape);
        }
        m_host.m_pPage = m_pPage;
    }
    void TearDown() override
    {
        // Pending events are handled while the replaced services and factory are still in force;
        // the globals are put back only after that.
        uitest::Flush();
        CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path());
        SetFilePanelFactory(m_oldFactory);
        SetDesktopServices(m_pPrevious);
    }
    // Runs the action inside the modal loop and then cancels the dialog, so the returned code says
    // nothing about the test. Results have to leave through captured variables. A failed ASSERT in
    // the action returns only from that lambda, so EndDialog is still reached and the loop ends.
    int64_t Run(CDV_VrimPublishDialog& dialog, const std::function<void()>& action)
    {
        return uitest::RunDoModal(dialog, kVrimPublishWindowClass, [&] {
            action();
            dialog.EndDialog(kDV_EndCancel);
        });
    }
    // Joins title and message as "title | message", so one string comparison covers both and their
    // order.
    std::vector<std::string> Alerts() const
    {
        std::vector<std::string> out;
        for (const CDV_AlertRequest& alert : m_services.GetAlerts())
            out.push_back(alert.title + " | " + alert.message);
        return out;
    }
    // Puts the item straight into the job's vector and tells no control about it, so a test calls
    // DataToControls before it uses the list. The vector holds unique_ptrs, so the returned
    // pointer stays good while more items are added, but not after the item is removed.
    CDV_VrimPublishItem* AddItem(CDV_VrimPublishDialog& dialog, const char* title)
    {
        auto& items = dialog.GetData().m_vecItems;
        items.push_back(std::make_unique<CDV_VrimPublishItem>(kPublishItemIndividual, &dialog.GetData()));
        items.back()->SetTitle(title);
        items.back()->SetCategory("Animals");
        return items.back().get();
    }
    // Uses EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. The path is returned even when saving failed.
    std::string WritePng(const std::string& name, uint8_t grey = 0x80)
    {
        CDV_ImagePng image;
        EXPECT_TRUE(image.Create(4, 4, 24, nullptr, false));
        // Four pixels of three bytes make rows of 12 bytes, a multiple of four, so 48 bytes fill
        // the picture without row padding to allow for. The same byte in all channels gives a
        // grey.
        std::memset(image.GetPixels(), grey, 4 * 4 * 3);
        const std::string path = m_dir.File(name);
        EXPECT_TRUE(image.SaveFile(CDV_Path(path)));
        return path;
    }

    // The first member, so it is set up before the document and destroyed after it.
    vrimtest::ScopedUndoFakes m_fakes;
    vrimtest::TempDir m_dir;
    CDV_HeadlessDesktopServices m_services;
    CDV_DesktopServices* m_pPrevious = nullptr;
    CDV_FilePanelFactory m_oldFactory;
    PanelLog m_panels;
    CDV_VrimDocument m_document{nullptr};
    CDV_VrimPage* m_pPage = nullptr;
    // Kept in creation order, so m_shapes[i] is the object named "Shape" followed by i.
    std::vector<CDV_VrimObject*> m_shapes;
    PageHost m_host;
};

TEST_F(PublishWindow, CollectionDisablesUploadSelectedAndBackEnablesItAndHidesBundle)
{
    CDV_VrimPublishDialog dialog(&m_host);
    // Each variable starts with the opposite of the value expected below, so a result that is
    // never written fails the test. The other tests here use the same device.
    bool before = false, collection = true, back = false, bundleShown = true;
    std::string firstRow;
    int64_t menuItems = 0;
    std::string hints;
    Run(dialog, [&] {
        menuItems = dialog.m_menuSave.GetItemCount();
        hints = dialog.m_webHelp.GetCurrentFile();
        AddItem(dialog, "Owl");
        // AddItem changed the data only; this brings the new item into the list and the button
        // states.
        dialog.DataToControls();
        before = Tagged("bUps")->isEnabled();
        // The choice is set and then the mOut command is sent by the test, which is the step that
        // makes the dialog act on it.
        dialog.m_comboOutput.SetCurSel(1);
        dialog.OnCommand(DV_FourCC("mOut"), nullptr);
        collection = Tagged("bUps")->isEnabled();
        // In a collection the item stands on row 1, numbered and indented. In individual output
        // the first item is on row 0, so a row number must not be taken for an item index without
        // regard to the output type.
        firstRow = dialog.m_listItems.GetItemText(1, 0);
        dialog.m_comboOutput.SetCurSel(0);
        dialog.OnCommand(DV_FourCC("mOut"), nullptr);
        back = Tagged("bUps")->isEnabled();
        bundleShown = Tagged("cBnd")->isVisible();
    });
    EXPECT_EQ(menuItems, 4);
    EXPECT_NE(hints.find("Hints/Publish/index.html"), std::string::npos) << hints;
    EXPECT_TRUE(before);
    EXPECT_FALSE(collection);
    EXPECT_EQ(firstRow, "\t1. Owl");
    EXPECT_TRUE(back);
    EXPECT_FALSE(bundleShown);
    // The additional row seen in the collection view is not an item; the job still holds one.
    EXPECT_EQ(dialog.GetData().GetItemCount(), 1);
}

TEST_F(PublishWindow, AddingWithNothingSelectedSaysSoAndThreeSelectedMakeOneGroupItem)
{
    CDV_VrimPublishDialog dialog(&m_host);
    std::vector<std::string> alerts;
    int64_t afterNone = -1;
    Run(dialog, [&] {
        dialog.OnCommand(DV_FourCC("bAds"), nullptr);
        // Copied before the second press, so the single alert expected belongs to the press with
        // an empty selection.
        alerts = Alerts();
        afterNone = dialog.GetData().GetItemCount();
        for (CDV_VrimObject* shape : m_shapes)
            m_pPage->GetSelection()->AddToList(shape, false);
        dialog.OnCommand(DV_FourCC("bAds"), nullptr);
    });
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], Text(10000) + " | " + Text(3106));
    EXPECT_EQ(afterNone, 0);
    ASSERT_EQ(dialog.GetData().GetItemCount(), 1);
    CDV_VrimPublishItem* item = dialog.GetData().GetEntryAt(0);
    // The three shapes are gathered under one new group, which becomes the source of a single
    // item.
    ASSERT_NE(item->GetSourceObject(), nullptr);
    EXPECT_STREQ(item->GetSourceObject()->m_strName.GetBuffer(), "<Group>");
    EXPECT_EQ(item->GetSourceObject()->GetChildCount(), 3);
    // The added item also becomes the dialog's selection, so later pane commands apply to it.
    EXPECT_EQ(dialog.GetSelection().GetFirst(), item);
    // The page keeps its own three objects.
    EXPECT_EQ(m_pPage->GetRoot()->GetChildCount(), 3);
}

TEST_F(PublishWindow, SixHundredSelectedRowsPutFiveHundredTwelveItemsIntoTheSelection)
{
    CDV_VrimPublishDialog dialog(&m_host);
    int64_t selected = 0;
    Run(dialog, [&] {
        for (int i = 0; i < 600; ++i)
            AddItem(dialog, ("Item" + std::to_string(i)).c_str());
        dialog.DataToControls();
        std::vector<int64_t> rows;
        for (int64_t i = 0; i < 600; ++i)
            rows.push_back(i);
        // Plays the user's selection in the list. The cap of 512 is applied on the way into the
        // dialog's selection, so 88 of the 600 chosen rows are left out while the job keeps all
        // its items.
        dialog.m_listItems.OnUserSelection(rows);
        selected = dialog.GetSelection().GetCount();
    });
    EXPECT_EQ(selected, 512);
    EXPECT_EQ(dialog.GetData().GetItemCount(), 600);
}

TEST_F(PublishWindow, RemovingStatesAndRemovesEverySelectedRow)
{
    CDV_VrimPublishDialog dialog(&m_host);
    Run(dialog, [&] {
        for (int i = 0; i < 200; ++i)
            AddItem(dialog, ("Item" + std::to_string(i)).c_str());
        dialog.DataToControls();
        std::vector<int64_t> rows;
        for (int64_t i = 0; i < 150; ++i)
            rows.push_back(i);
        // 150 rows stay below the cap of 512, so the whole choice can be removed in one go.
        dialog.m_listItems.OnUserSelection(rows);
        dialog.OnCommand(DV_FourCC("bRem"), nullptr);
    });
    // One question covers all rows, and the headless services answer it in a way that lets the
    // removal go on.
    ASSERT_EQ(m_services.GetAlerts().size(), 1u);
    EXPECT_EQ(m_services.GetAlerts()[0].title, "Remove");
    EXPECT_EQ(m_services.GetAlerts()[0].message, "Are you sure you want to Remove 150 Files");
    // Rows 0 to 149 go, so 50 of the 200 items remain and the first is "Item150". Removal that
    // shifted the remaining indexes while it ran would leave other items here.
    ASSERT_EQ(dialog.GetData().GetItemCount(), 50);
    EXPECT_STREQ(dialog.GetData().GetEntryAt(0)->m_strTitle.GetBuffer(), "Item150");
}

TEST_F(PublishWindow, SavedProjectOpensAgainWithoutSettingThePath)
{
    // The first dialog lives in its own block, so what the second one shows can come only from the
    // file.
    const std::string file = m_dir.File("job.vrimproj");
    {
        CDV_VrimPublishDialog dialog(&m_host);
        bool written = false;
        Run(dialog, [&] {
            AddItem(dialog, "Owl")->SetPrice(250);
            AddItem(dialog, "Fox");
            written = dialog.WriteProject(CDV_Path(file));
        });
        ASSERT_TRUE(written);
        // Writing makes the file the dialog's project path, in contrast to opening, which is
        // checked at the end.
        EXPECT_EQ(dialog.GetProjectPath().GetPathString(), file);
    }
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    // The first two lines are compared to the character, including the space before the closing
    // bracket, so a change of the written header breaks this test.
    EXPECT_EQ(first, "<xml version=\"1.0\" encoding=\"UTF-8\">");
    std::string second;
    std::getline(in, second);
    EXPECT_EQ(second, "<vrim_publish version_major=\"1\" version_minor=\"1\" >");

    CDV_VrimPublishDialog dialog(&m_host);
    bool opened = false;
    std::string secondRow, priceCell;
    Run(dialog, [&] {
        opened = dialog.OpenProject(CDV_Path(file));
        secondRow = dialog.m_listItems.GetItemText(1, 0);
        priceCell = dialog.m_listItems.GetItemText(0, 3);
    });
    EXPECT_TRUE(opened);
    ASSERT_EQ(dialog.GetData().GetItemCount(), 2);
    EXPECT_EQ(secondRow, "Fox");
    // The price is kept in hundredths: 250 is shown as "2.50".
    EXPECT_EQ(priceCell, "2.50");
    // Opening leaves the path empty, so code that saves afterwards cannot count on it to find the
    // file again.
    EXPECT_TRUE(dialog.GetProjectPath().IsEmpty());
    EXPECT_EQ(dialog.GetData().m_nVersionMinor, 1);
}

TEST_F(PublishWindow, AFileWithoutThePublishElementIsRefusedWith10505)
{
    const std::string file = m_dir.File("other.vrimproj");
    // Has the same first line as a written project but another element inside, so it is the
    // missing vrim_publish element that is refused.
    ASSERT_TRUE(vrimtest::WriteBytes(file, "<xml version=\"1.0\" encoding=\"UTF-8\">\n<other />\n</xml>\n"));
    CDV_VrimPublishDialog dialog(&m_host);
    bool opened = true;
    Run(dialog, [&] { opened = dialog.OpenProject(CDV_Path(file)); });
    EXPECT_FALSE(opened);
    ASSERT_EQ(m_services.GetAlerts().size(), 1u);
    CDV_String message;
    // Text 10505 is a format that takes the file's path, so the expected message is built in the
    // same way and not compared with the bare text.
    message.Format(Text(10505).c_str(), file.c_str());
    EXPECT_EQ(m_services.GetAlerts()[0].message, message.GetBuffer());
}

TEST_F(PublishWindow, NewProjectWithOkAsksForAFileAndKeepsTheProject)
{
    CDV_VrimPublishDialog dialog(&m_host);
    int64_t left = 0;
    Run(dialog, [&] {
        AddItem(dialog, "Owl");
        dialog.DataToControls();
        // The save panel is cancelled: nothing was saved, so nothing is thrown away.
        dialog.OnCommand(DV_FourCC("mPBn"), nullptr);
        left = dialog.GetData().GetItemCount();
    });
    // No answers were scripted, so ScriptedPanel::Run returns false, which is a cancel. The
    // request is recorded all the same.
    ASSERT_EQ(m_panels.requests.size(), 1u);
    EXPECT_EQ(m_panels.requests[0].m_Kind, CDV_FilePanelKind::Save);
    EXPECT_EQ(m_panels.requests[0].m_strName, "Untitled.vrimproj");
    EXPECT_EQ(left, 1);
}

TEST_F(PublishWindow, InfoPaneChecksTheTitleInBytesAndKeepsAPriceThatIsNoStep)
{
    CDV_VrimPublishDialog dialog(&m_host);
    bool refused = true, accepted = false;
    int64_t priceIndex = -1;
    Run(dialog, [&] {
        CDV_VrimPublishItem* item = AddItem(dialog, "Owl");
        // 350 matches no entry of the price list, so the combo falls back to index 0. Committing
        // must not write that fallback over the real price.
        item->SetPrice(350);
        dialog.DataToControls();
        dialog.m_listItems.OnUserSelection({0});
        priceIndex = dialog.m_infoPane.m_comboPrice[0].GetCurSel();
        // 15 two-byte letters and one more byte: 31 bytes.
        std::string title;
        for (int i = 0; i < 15; ++i)
            title += "\xC3\xA9";
        // 31 bytes are refused although they are only 16 letters; the 30 bytes tried next pass. A
        // limit counted in letters would not tell the two apart in this way.
        dialog.m_infoPane.m_editTitle.SetText((title + "x").c_str(), false);
        // A refused commit returns false and reports once. The dialog stays usable, so the second
        // commit can succeed with the shorter title.
        refused = dialog.CommitPanes(true);
        dialog.m_infoPane.m_editTitle.SetText(title.c_str(), false);
        accepted = dialog.CommitPanes(true);
    });
    EXPECT_EQ(priceIndex, 0);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(accepted);
    ASSERT_EQ(m_services.GetAlerts().size(), 1u);
    EXPECT_EQ(m_services.GetAlerts()[0].title, Text(10001));
    EXPECT_EQ(m_services.GetAlerts()[0].message, Text(3158));
    CDV_VrimPublishItem* item = dialog.GetData().GetEntryAt(0);
    EXPECT_EQ(std::string(item->m_strTitle.GetBuffer()).size(), 30u);
    // The commit that stored the title has left the price alone.
    EXPECT_EQ(item->m_nPrice, 350);
}

TEST_F(PublishWindow, MixedKeywordShowsTheMarkerAndAnUntouchedMixedFieldIsNotWritten)
{
    CDV_VrimPublishDialog dialog(&m_host);
    std::string first, second;
    Run(dialog, [&] {
        CDV_VrimPublishItem* a = AddItem(dialog, "Owl");
        CDV_VrimPublishItem* b = AddItem(dialog, "Fox");
        a->SetKeyword1("bird");
        b->SetKeyword1("bird");
        // The setters count keywords from 1 while the edit fields and m_strKeyword count from 0,
        // so SetKeyword2 belongs to m_editKeyword[1].
        a->SetKeyword2("night");
        b->SetKeyword2("forest");
        a->SetDescription("An owl");
        b->SetDescription("A fox");
        dialog.DataToControls();
        // With both rows selected the pane shows one set of fields for two items: equal values
        // appear as they are, differing ones as the marker.
        dialog.m_listItems.OnUserSelection({0, 1});
        first = PublishEditText(dialog.m_infoPane.m_editKeyword[0]);
        second = PublishEditText(dialog.m_infoPane.m_editKeyword[1]);
        // The only field typed into, so it is written to both items. The second keyword still
        // holds the marker, and writing that would destroy "night" and "forest".
        dialog.m_infoPane.m_editKeyword[2].SetText("wild", false);
        EXPECT_TRUE(dialog.CommitPanes(true));
    });
    EXPECT_EQ(first, "bird");
    EXPECT_EQ(second, kPublishMixedMarker);
    CDV_VrimPublishItem* a = dialog.GetData().GetEntryAt(0);
    CDV_VrimPublishItem* b = dialog.GetData().GetEntryAt(1);
    EXPECT_STREQ(a->m_strKeyword[1].GetBuffer(), "night");
    EXPECT_STREQ(b->m_strKeyword[1].GetBuffer(), "forest");
    // The descriptions differ too, so they must survive the commit in the same way as the second
    // keyword.
    EXPECT_STREQ(a->m_strDescription.GetBuffer(), "An owl");
    EXPECT_STREQ(b->m_strDescription.GetBuffer(), "A fox");
    EXPECT_STREQ(a->m_strKeyword[2].GetBuffer(), "wild");
    EXPECT_STREQ(b->m_strKeyword[2].GetBuffer(), "wild");
}

TEST_F(PublishWindow, ImagesPaneTakesADirectHttpsMovLinkAndRefusesFtpWith3131)
{
    struct Case
    {
        const char* link;
        bool accepted;
    };
    // The accepted link must come first: both rounds share m_services, and that round expects an
    // empty alert list. The capital .MOV also shows that the extension is matched without regard
    // to case.
    const Case cases[] = {{"https://video.example/a.MOV", true}, {"ftp://video.example/a.mov", false}};
    for (const Case& c : cases)
    {
        CDV_VrimPublishDialog dialog(&m_host);
        const std::string png = WritePng("pic.png");
        bool committed = !c.accepted;
        Run(dialog, [&] {
            CDV_VrimPublishItem* item = AddItem(dialog, "Owl");
            ASSERT_TRUE(item->AddPreviewImage(CDV_Path(png), false));
            dialog.DataToControls();
            dialog.m_listItems.OnUserSelection({0});
            // The order matters: the click type first, then the video kind, and the link last,
            // because switching the video kind can replace the text in the link field.
            dialog.m_imagesPane.m_comboClick.SetCurSel(1);
            dialog.m_imagesPane.OnCommand(DV_FourCC("mClk"), nullptr);
            dialog.m_imagesPane.m_comboVideo.SetCurSel(0);
            dialog.m_imagesPane.OnCommand(DV_FourCC("mVid"), nullptr);
            dialog.m_imagesPane.m_editUrl.SetText(c.link, false);
            committed = dialog.CommitPanes(true);
        });
        EXPECT_EQ(committed, c.accepted) << c.link;
        CDV_VrimPublishPreviewImage* entry = dialog.GetData().GetEntryAt(0)->GetPreviewImage(0);
        if (c.accepted)
        {
            EXPECT_TRUE(m_services.GetAlerts().empty());
            EXPECT_STREQ(entry->m_strClickLink.GetBuffer(), c.link);
            EXPECT_EQ(entry->m_nVideoKind, kPublishVideoDirect);
        }
        else
        {
            ASSERT_FALSE(m_services.GetAlerts().empty());
            EXPECT_EQ(m_services.GetAlerts().back().message, Text(3131));
            // The refused link must not reach the entry, even though the field held it at the time
            // of the commit.
            EXPECT_STRNE(entry->m_strClickLink.GetBuffer(), c.link);
        }
    }
}

TEST_F(PublishWindow, VideoKindSwitchReplacesTheLinkAndFourEntriesDisableAdd)
{
    // A global setting, put back after the run. An ASSERT failing in the action leaves only the
    // lambda, so the line that restores it is still reached.
    SetVideoEmbedAddress("http://video.example/embed/");
    CDV_VrimPublishDialog dialog(&m_host);
    std::string toService, toDirect;
    bool addWithThree = false, addWithFour = true;
    std::string newest;
    Run(dialog, [&] {
        CDV_VrimPublishItem* item = AddItem(dialog, "Owl");
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(item->AddPreviewImage(CDV_Path(WritePng("p" + std::to_string(i) + ".png")), false));
        dialog.DataToControls();
        dialog.m_listItems.OnUserSelection({0});
        auto& pane = dialog.m_imagesPane;
        pane.m_comboClick.SetCurSel(1);
        pane.OnCommand(DV_FourCC("mClk"), nullptr);
        pane.m_editUrl.SetText("https://video.example/a.mp4", false);
        pane.m_comboVideo.SetCurSel(1);
        pane.OnCommand(DV_FourCC("mVid"), nullptr);
        toService = PublishEditText(pane.m_editUrl);
        pane.m_comboVideo.SetCurSel(0);
        pane.OnCommand(DV_FourCC("mVid"), nullptr);
        toDirect = PublishEditText(pane.m_editUrl);
        pane.m_comboClick.SetCurSel(0);
        pane.OnCommand(DV_FourCC("mClk"), nullptr);
        addWithThree = Tagged("bAdd") && pane.m_buttonAdd.IsEnabled();
        // Takes the item from three pictures to four, the number at which the add button goes off.
        EXPECT_TRUE(pane.AddPicture(CDV_Path(WritePng("new.png"))));
        addWithFour = pane.m_buttonAdd.IsEnabled();
        // The name is the bare file name without its folder, and an empty string stands for no
        // current entry.
        newest = pane.GetCurrentEntry() ? pane.GetCurrentEntry()->m_strName.GetBuffer() : "";
    });
    SetVideoEmbedAddress("http://www.youtube.com/embed/");
    EXPECT_EQ(toService, "http://video.example/embed/");
    EXPECT_EQ(toDirect, "http://");
    EXPECT_TRUE(addWithThree);
    EXPECT_FALSE(addWithFour);
    // The new picture goes first and is the entry selected.
    EXPECT_EQ(newest, "new.png");
    EXPECT_EQ(dialog.GetData().GetEntryAt(0)->GetPreviewImageCount(), 4);
}

// The grey of the top-left pixel a label shows; -1 without a picture.
int ShownGrey(const char* letters)
{
    // A missing widget, a widget that is no label and a label without a picture all end as -1,
    // which no colour value can equal.
    auto* label = qobject_cast<QLabel*>(Tagged(letters));
    if (label == nullptr || label->pixmap().isNull())
        return -1;
    // The pictures from WritePng have equal channels, so red alone gives the grey.
    return label->pixmap().toImage().pixelColor(0, 0).red();
}

std::string FieldText(const char* letters)
{
    // "?" tells a missing field from one that is merely empty.
    auto* field = qobject_cast<QLineEdit*>(Tagged(letters));
    return field ? field->text().toStdString() : "?";
}

bool Shown(const char* letters)
{
    QWidget* view = Tagged(letters);
    // isVisibleTo asks whether the view would show if the modal window did, so the answer does not
    // depend on that window being on the screen.
    return view && view->isVisibleTo(uitest::ModalWindow());
}

TEST_F(PublishWindow, AClickOnAThumbnailSelectsItsEntryAndShowsItsPictureAndSettings)
{
    SetVideoEmbedAddress("http://video.example/embed/");
    CDV_VrimPublishDialog dialog(&m_host);
    // Everything noted after one click. The defaults match no entry and no picture, so a click
    // that changes nothing is not taken for a success.
    struct Seen
    {
        int64_t entry = -1;
        std::vector<int64_t> rows;
        int grey = -1;
        std::string link, width, height;
        bool linkShown = false, frameShown = false, removeOn = false;
    };
    std::vector<Seen> seen;
    std::vector<std::string> alerts;
    bool clicked[4] = {false, false, false, false};
    Run(dialog, [&] {
        CDV_VrimPublishItem* item = AddItem(dialog, "Owl");
        // Each picture has its own grey, so the large preview reveals which entry it was drawn
        // from.
        const uint8_t greys[] = {0x20, 0x80, 0xE0};
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(item->AddPreviewImage(CDV_Path(WritePng("t" + std::to_string(i) + ".png", greys[i])), false));
        // The entries are set up directly in the data, before DataToControls and the selection
        // bring them into the pane: a locked picture, a direct video and a service video.
        item->GetPreviewImage(0)->m_bLock = true;
        CDV_VrimPublishPreviewImage* direct = item->GetPreviewImage(1);
        direct->m_nClickKind = kPublishClickVideo;
        direct->m_nVideoKind = kPublishVideoDirect;
        direct->m_strClickLink = "https://video.example/b.mp4";
        direct->m_nWidth = 640;
        direct->m_nHeight = 360;
        CDV_VrimPublishPreviewImage* service = item->GetPreviewImage(2);
        service->m_nClickKind = kPublishClickVideo;
        service->m_nVideoKind = kPublishVideoYoutube;
        service->m_strClickLink = "http://video.example/embed/abc";
        dialog.DataToControls();
        dialog.m_listItems.OnUserSelection({0});
        // The images pane has to be the tab in front, and the flush lets pending events finish,
        // before visibility is read and real clicks are sent.
        dialog.m_tab.SetCurSel(1);
        uitest::Flush();
        auto& pane = dialog.m_imagesPane;
        // Collects the state during the modal run; the checks come after it, when the widgets can
        // no longer be asked.
        auto look = [&] {
            Seen s;
            // Finds the entry by comparing pointers, so it tests the identity of the entry and not
            // equal contents.
            for (int64_t i = 0; i < 3; ++i)
                if (pane.GetCurrentEntry() == item->GetPreviewImage(i))
                    s.entry = i;
            s.rows = pane.m_listImages.GetSelectedRows();
            s.grey = ShownGrey("uImg");
            s.link = FieldText("eUrl");
            s.width = FieldText("eVdw");
            s.height = FieldText("eVdh");
            s.linkShown = Shown("eUrl") && Shown("sUrl") && Shown("mVid");
            // All four views must show for true, so in the service case one hidden view is enough
            // to give the expected false.
            s.frameShown = Shown("eVdw") && Shown("sVdw") && Shown("eVdh") && Shown("sVdh");
            s.removeOn = pane.m_buttonRemove.IsEnabled();
            seen.push_back(s);
        };
        // The thumbnail tags count from 1 and the entries from 0, so uIm2 stands for entry 1.
        clicked[0] = uitest::ClickOn(Tagged("uIm2"));
        look();
        clicked[1] = uitest::ClickOn(Tagged("uIm3"));
        look();
        clicked[2] = uitest::ClickOn(Tagged("uIm1"));
        look();
        // A link that does not check keeps the entry: the click goes nowhere but to the message.
        uitest::ClickOn(Tagged("uIm2"));
        // The text is changed after uIm2 is selected, because that entry has a link field. The
        // next click first has to commit this link, and its refusal stops the change to uIm3.
        pane.m_editUrl.SetText("ftp://video.example/b.mp4", false);
        clicked[3] = uitest::ClickOn(Tagged("uIm3"));
        look();
        for (const CDV_AlertRequest& alert : m_services.GetAlerts())
            alerts.push_back(alert.message);
    });
    SetVideoEmbedAddress("http://www.youtube.com/embed/");
    EXPECT_TRUE(clicked[0] && clicked[1] && clicked[2] && clicked[3]);
    ASSERT_EQ(seen.size(), 4u);
    // The second thumbnail: a direct video link with its frame.
    EXPECT_EQ(seen[0].entry, 1);
    EXPECT_EQ(seen[0].rows, std::vector<int64_t>{1});
    EXPECT_EQ(seen[0].grey, 0x80);
    EXPECT_EQ(seen[0].link, "https://video.example/b.mp4");
    EXPECT_EQ(seen[0].width, "640");
    EXPECT_EQ(seen[0].height, "360");
    EXPECT_TRUE(seen[0].linkShown);
    EXPECT_TRUE(seen[0].frameShown);
    EXPECT_TRUE(seen[0].removeOn);
    // The third: a video service link, no frame fields.
    EXPECT_EQ(seen[1].entry, 2);
    EXPECT_EQ(seen[1].rows, std::vector<int64_t>{2});
    EXPECT_EQ(seen[1].grey, 0xE0);
    EXPECT_EQ(seen[1].link, "http://video.example/embed/abc");
    EXPECT_TRUE(seen[1].linkShown);
    EXPECT_FALSE(seen[1].frameShown);
    // The first: the locked picture, shown only, not removable.
    EXPECT_EQ(seen[2].entry, 0);
    EXPECT_EQ(seen[2].rows, std::vector<int64_t>{0});
    EXPECT_EQ(seen[2].grey, 0x20);
    EXPECT_FALSE(seen[2].linkShown);
    EXPECT_FALSE(seen[2].removeOn);
    // The refused link: still the second entry and its row, message 3131.
    EXPECT_EQ(seen[3].entry, 1);
    EXPECT_EQ(seen[3].rows, std::vector<int64_t>{1});
    EXPECT_EQ(seen[3].grey, 0x80);
    // Exactly one message in the whole run, so the three earlier changes of entry passed without
    // complaint.
    EXPECT_EQ(alerts, std::vector<std::string>{Text(3131)});
    EXPECT_STREQ(dialog.GetData().GetEntryAt(0)->GetPreviewImage(1)->m_strClickLink.GetBuffer(),
                 "https://video.example/b.mp4");
}

TEST_F(PublishWindow, HelpTypeNoneHidesPreviewAndStillKeepsTheTypedText)
{
    CDV_VrimPublishDialog dialog(&m_host);
    bool previewWithText = false, previewWithNone = true;
    Run(dialog, [&] {
        AddItem(dialog, "Owl");
        dialog.DataToControls();
        dialog.m_listItems.OnUserSelection({0});
        // Brings the instructions pane to the front, since IsVisible on its button would otherwise
        // depend on the tab and not on the help type.
        dialog.m_tab.SetCurSel(2);
        auto& pane = dialog.m_instructionsPane;
        pane.m_comboHelpType.SetCurSel(1);
        pane.OnCommand(DV_FourCC("mHlp"), nullptr);
        previewWithText = pane.m_buttonPreview.IsVisible();
        // Typed while the type is text and then switched to none, so the commit has to store a
        // text that the chosen type does not use.
        pane.m_editHelp.SetText("Weed the letters first.", false);
        pane.m_comboHelpType.SetCurSel(0);
        pane.OnCommand(DV_FourCC("mHlp"), nullptr);
        previewWithNone = pane.m_buttonPreview.IsVisible();
        EXPECT_TRUE(dialog.CommitPanes(false));
    });
    EXPECT_TRUE(previewWithText);
    EXPECT_FALSE(previewWithNone);
    CDV_VrimPublishItem* item = dialog.GetData().GetEntryAt(0);
    EXPECT_EQ(item->m_nHelpType, kPublishHelpNone);
    EXPECT_STREQ(item->m_strHelpText.GetBuffer(), "Weed the letters first.");
}

TEST_F(PublishWindow, TextHelpPreviewOpensTheHelpWindowOnTheWrittenPage)
{
    CDV_VrimPublishDialog dialog(&m_host);
    bool previewed = false;
    std::string shown;
    Run(dialog, [&] {
        AddItem(dialog, "Owl");
        dialog.DataToControls();
        dialog.m_listItems.OnUserSelection({0});
        auto& pane = dialog.m_instructionsPane;
        pane.m_comboHelpType.SetCurSel(1);
        pane.m_editHelp.SetText("Cut <slowly>", false);
        // Previews without a commit by the test: the typed text must get from the edit field into
        // the written page by this call alone.
        previewed = pane.PreviewHelp();
        shown = dialog.GetHelpWindow().GetShownFile();
        // Hides the help window before the publish dialog ends, so it is not left on show after
        // the modal run.
        dialog.GetHelpWindow().ShowWindow(false);
    });
    EXPECT_TRUE(previewed);
    CDV_Path page;
    // Builds the expected path from the dialog's own preview folder, which shows that the page is
    // written there.
    page.SetChildPath("index.html", dialog.GetInstructionsPreviewFolder());
    EXPECT_EQ(shown, page.GetPathString());
    std::ifstream in(page.GetPathString());
    std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The angle brackets are escaped, so typed text cannot turn into markup on the page.
    EXPECT_EQ(html, "<html><body>\nCut &lt;slowly&gt;</body></html>");
}

TEST_F(PublishWindow, ExtrasPaneIsOffForAFontItemAndRefusesANameThatDiffersOnlyInCase)
{
    CDV_VrimPublishDialog dialog(&m_host);
    // Declared after the dialog it points to, so it is destroyed first.
    CDV_VrimPublishExtrasPane extras(&dialog);
    bool fontEnabled = true, drawingEnabled = false, second = true;
    int64_t categories = -1;
    Run(dialog, [&] {
        // The test creates this pane itself inside the running dialog. It also calls
        // DataToControls on it after each selection, so the pane reads the current item at that
        // moment.
        ASSERT_TRUE(extras.CreateChildFromNib(GetAppInstance(), kVrimPublishExtrasViewClass, DV_FourCC("vExt"), nullptr,
                                              &dialog, 4103, true));
        CDV_VrimPublishItem* font = AddItem(dialog, "Letters");
        font->m_nSourceType = kPublishSourceFont;
        CDV_VrimPublishItem* drawing = AddItem(dialog, "Owl");
        dialog.DataToControls();
        dialog.m_listItems.OnUserSelection({0});
        extras.DataToControls();
        // Joined with ||, so the false expected later means that both the button and the list are
        // off for a font item.
        fontEnabled = extras.m_buttonAddCategory.IsEnabled() || extras.m_listCategories.IsEnabled();
        dialog.m_listItems.OnUserSelection({1});
        extras.DataToControls();
        drawingEnabled = extras.m_buttonAddCategory.IsEnabled();
        EXPECT_TRUE(extras.AddCategoryNamed("Pieces"));
        // Differs from the existing "Pieces" only in case and counts as a duplicate: the call
        // returns false and the count stays at 1.
        second = extras.AddCategoryNamed("PIECES");
        categories = drawing->GetExtraCategoryCount();
    });
    EXPECT_FALSE(fontEnabled);
    EXPECT_TRUE(drawingEnabled);
    EXPECT_FALSE(second);
    EXPECT_EQ(categories, 1);
}

TEST_F(PublishWindow, NamePresetFillsAndLocksTheBoxAndCustomUnlocksIt)
{
    CDV_VrimPublishExtrasNameDialog names(nullptr);
    std::string afterPreset, afterCustom;
    bool lockedByPreset = false, openAgain = false;
    // Goes to RunDoModal directly, because the fixture's Run always ends with cancel and this test
    // needs the code the dialog gives.
    const int64_t code = uitest::RunDoModal(names, kVrimPublishExtraNameWindowClass, [&] {
        // Index 1 is the preset "Pieces" and index 0 the custom choice.
        names.m_comboPreset.SetCurSel(1);
        names.OnCommand(DV_FourCC("mNam"), nullptr);
        afterPreset = PublishEditText(names.m_editName);
        lockedByPreset = !Tagged("eNam")->isEnabled();
        // Back to custom: the box opens again but keeps the preset's text, so the user can edit
        // from there.
        names.m_comboPreset.SetCurSel(0);
        names.OnCommand(DV_FourCC("mNam"), nullptr);
        afterCustom = PublishEditText(names.m_editName);
        openAgain = Tagged("eNam")->isEnabled();
        names.OnCommand(kDV_EndOK, nullptr);
    });
    EXPECT_EQ(afterPreset, "Pieces");
    EXPECT_TRUE(lockedByPreset);
    EXPECT_EQ(afterCustom, "Pieces");
    EXPECT_TRUE(openAgain);
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(names.GetName(), "Pieces");
}

TEST_F(PublishWindow, AnEmptyNameKeepsTheNameDialogOpen)
{
    CDV_VrimPublishExtrasNameDialog names(nullptr);
    bool stillOpen = false;
    const int64_t code = uitest::RunDoModal(names, kVrimPublishExtraNameWindowClass, [&] {
        // The new dialog has no name yet, so OK is refused and the loop keeps running. The cancel
        // sent afterwards is what ends it; without that the run would not return.
        names.OnCommand(kDV_EndOK, nullptr);
        stillOpen = uitest::ModalWindow() != nullptr;
        names.OnCommand(kDV_EndCancel, nullptr);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(code, kDV_EndCancel);
}

TEST_F(PublishWindow, ExtrasTakeThePageSelectionIntoTheChosenCategoryOnly)
{
    CDV_VrimPublishDialog dialog(&m_host);
    CDV_VrimPublishExtrasPane extras(&dialog);
    int64_t withoutCategory = -1;
    std::vector<std::string> alerts;
    std::string designTitle;
    Run(dialog, [&] {
        ASSERT_TRUE(extras.CreateChildFromNib(GetAppInstance(), kVrimPublishExtrasViewClass, DV_FourCC("vExt"), nullptr,
                                              &dialog, 4103, true));
        CDV_VrimPublishItem* item = AddItem(dialog, "Owl");
        dialog.DataToControls();
        dialog.m_listItems.OnUserSelection({0});
        extras.DataToControls();
        ASSERT_TRUE(extras.AddCategoryNamed("Pieces"));
        // The selection is made before the first press, so the missing category is the only thing
        // that stops it.
        m_pPage->GetSelection()->AddToList(m_shapes[1], false);
        // No category chosen: nothing happens.
        extras.OnCommand(DV_FourCC("bAds"), nullptr);
        withoutCategory = item->GetExtraCategory(0)->GetCount();
        // With the category chosen the same command adds Shape1. After DeselectAll it is sent a
        // third time and must give the message for an empty selection.
        extras.m_listCategories.OnUserSelection({0});
        extras.OnCommand(DV_FourCC("bAds"), nullptr);
        m_pPage->GetSelection()->DeselectAll();
        extras.OnCommand(DV_FourCC("bAds"), nullptr);
        alerts = Alerts();
        // Guards the access to entry 0. If nothing was added, the title stays empty and the
        // comparison below fails without a crash.
        if (item->GetExtraCategory(0)->GetCount() == 1)
            designTitle = item->GetExtraCategory(0)->GetEntryAt(0)->m_strTitle.GetBuffer();
    });
    EXPECT_EQ(withoutCategory, 0);
    EXPECT_EQ(designTitle, "Shape1");
    // One alert for three presses: the press without a category is silent, and only the one
    // without selected objects speaks.
    EXPECT_EQ(alerts, std::vector<std::string>{Text(10000) + " | " + Text(3106)});
}

TEST_F(PublishWindow, ADesignFileThatDoesNotReadLeavesTheItemAndSays3104)
{
    CDV_VrimPublishDialog dialog(&m_host);
    const std::string bad = m_dir.File("broken.svg");
    ASSERT_TRUE(vrimtest::WriteBytes(bad, "not a drawing"));
    // The panel confirms this path, so the failure comes from reading the file and not from a
    // cancelled question.
    m_panels.answers = {bad};
    CDV_VrimObject* before = nullptr;
    CDV_VrimObject* after = nullptr;
    Run(dialog, [&] {
        m_pPage->GetSelection()->AddToList(m_shapes[0], false);
        // Gives the item a real source from the page and selects it, so bRep has something to
        // replace and something that could be lost.
        dialog.OnCommand(DV_FourCC("bAds"), nullptr);
        before = dialog.GetData().GetEntryAt(0)->GetSourceObject();
        dialog.m_infoPane.OnCommand(DV_FourCC("bRep"), nullptr);
        after = dialog.GetData().GetEntryAt(0)->GetSourceObject();
    });
    ASSERT_NE(before, nullptr);
    // The same pointer, not just an equal object: the old source is kept in place when the new
    // file cannot be read.
    EXPECT_EQ(after, before);
    EXPECT_EQ(Alerts(), std::vector<std::string>{Text(10000) + " | " + Text(3104)});
}

}  // namespace publish_window_test
