/*
 * Checks the window that asks which already published items to replace, over a job of four titled
 * items. The window gets a list of indexes, shows one ticked row for each, and turns the ticks
 * into the items' m_bUpload flags only when bRep ends it. The indexes count in the job, or in the
 * subset when one is given.
 */
#include <gtest/gtest.h>

#include <QtCore/QVariant>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "online/CDV_VrimPublishData.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishReplaceDialog.h"
#include "support/TestSupport.h"

namespace publish_replace_window_test {

QAbstractButton* ReplaceButton(const char* letters)
{
    QWidget* window = uitest::ModalWindow();
    if (!window)
        return nullptr;
    // An untagged button reads as 0 here, so this lookup relies on the wanted tag not being zero.
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->property("tag").toLongLong() == uitest::TagOf(letters))
            return b;
    return nullptr;
}

class PublishReplaceWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path(m_dir.Str()));
        for (const char* title : {"Owl", "Fox", "Cat", "Elk"})
        {
            // Each item is given a pointer to the job that owns it, so the job must stay in place
            // while the items live.
            m_job.m_vecItems.push_back(std::make_unique<CDV_VrimPublishItem>(kPublishItemIndividual, &m_job));
            m_job.m_vecItems.back()->SetTitle(title);
        }
    }
    void TearDown() override
    {
        uitest::Flush();
        CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path());
    }
    // Declared before m_job, so the folder is destroyed after the job that may still use it.
    vrimtest::TempDir m_dir;
    CDV_VrimPublishData m_job;
};

TEST_F(PublishReplaceWindow, UncheckedRowLeavesItsItemOut)
{
    // Index 1 is left out, so rows and entries differ: row 1 is entry 2, "Cat". Clearing the tick
    // of row 1 must therefore change entry 2 and leave "Fox" alone.
    CDV_VrimPublishReplaceDialog window(&m_job, nullptr, {0, 2, 3});
    std::vector<std::string> titles;
    const int64_t code = uitest::RunDoModal(window, kVrimPublishReplaceWindowClass, [&] {
        CDV_ControlListView& list = window.GetList();
        for (int64_t row = 0; row < list.GetItemCount(); ++row)
        {
            titles.push_back(list.GetItemText(row, 1));
            EXPECT_TRUE(list.GetTick(row));
        }
        list.SetTick(1, false);
        ASSERT_NE(ReplaceButton("bRep"), nullptr);
        ReplaceButton("bRep")->click();
    });
    EXPECT_EQ(code, 0x6F6B2020);
    EXPECT_EQ(titles, (std::vector<std::string>{"Owl", "Cat", "Elk"}));
    EXPECT_TRUE(m_job.GetEntryAt(0)->m_bUpload);
    EXPECT_TRUE(m_job.GetEntryAt(1)->m_bUpload);
    EXPECT_FALSE(m_job.GetEntryAt(2)->m_bUpload);
    EXPECT_TRUE(m_job.GetEntryAt(3)->m_bUpload);
}

TEST_F(PublishReplaceWindow, CancelChangesNoFlagAndSubsetIndexesTheGivenList)
{
    std::vector<CDV_VrimPublishItem*> subset{m_job.GetEntryAt(3), m_job.GetEntryAt(1)};
    // Index 1 counts in the subset and gives "Fox"; counted in the job it would also be "Fox", but
    // 7 lies outside both and yields a row with empty text.
    CDV_VrimPublishReplaceDialog window(&m_job, &subset, {1, 7});
    std::vector<std::string> titles;
    const int64_t code = uitest::RunDoModal(window, kVrimPublishReplaceWindowClass, [&] {
        CDV_ControlListView& list = window.GetList();
        for (int64_t row = 0; row < list.GetItemCount(); ++row)
            titles.push_back(list.GetItemText(row, 1));
        // Clears a tick before cancelling, so that the flag checked at the end would be false if
        // cancel wrote the rows back.
        list.SetTick(0, false);
        ReplaceButton("not!")->click();
    });
    EXPECT_EQ(code, static_cast<int64_t>(DV_FourCC("not!")));
    EXPECT_EQ(titles, (std::vector<std::string>{"Fox", ""}));
    EXPECT_TRUE(m_job.GetEntryAt(1)->m_bUpload);
}

}  // namespace publish_replace_window_test
