/*
 * Runs the publish progress window modally and checks how it closes and what its stop button does.
 * The tests play the worker: from inside the modal loop they set the finished and cancel flags on
 * the window object. None of them ends the dialog directly, so each run depends on SetFinished to
 * return. The end code then tells whether stop was pressed before the work finished.
 */
#include <gtest/gtest.h>

#include <QtCore/QVariant>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QWidget>

#include <string>

#include "UiTestSupport.h"
#include "online/CDV_VrimPublishProgressDialog.h"
#include "ui/CDV_DialogTimer.h"

namespace publish_progress_window_test {

// Returns the first child of the modal window whose "tag" property matches, or null when no window
// is modal or nothing matches.
QWidget* Tagged(const char* letters)
{
    QWidget* window = uitest::ModalWindow();
    if (!window)
        return nullptr;
    const int64_t tag = uitest::TagOf(letters);
    for (QWidget* w : window->findChildren<QWidget*>())
    {
        const QVariant value = w->property("tag");
        // A widget without the property gives an invalid QVariant, which would convert to 0. The
        // validity check keeps such widgets from matching a tag of zero.
        if (value.isValid() && value.toLongLong() == tag)
            return w;
    }
    return nullptr;
}

QAbstractButton* Button(const char* letters) { return qobject_cast<QAbstractButton*>(Tagged(letters)); }

class PublishProgressWindow : public ::testing::Test
{
protected:
    // The interval is a global setting, so TearDown sets it to 0 again before other tests run. The
    // short value keeps the wait for a poll small.
    void SetUp() override { SetDialogTimerIntervalMs(20); }
    void TearDown() override
    {
        SetDialogTimerIntervalMs(0);
        uitest::Flush();
    }
    int64_t Run(CDV_VrimPublishProgressDialogBase& window, const std::function<void()>& action)
    {
        return uitest::RunModal(
            [&] {
                return window.DoModal(GetAppInstance(), kVrimPublishProgressWindowClass, nullptr,
                                      kVrimPublishProgressDialogId, nullptr);
            },
            action);
    }
};

TEST_F(PublishProgressWindow, FinishingWithoutStopEndsWithOk)
{
    CDV_VrimPublishProgress* started = nullptr;
    // The callback is handed the window itself as its CDV_VrimPublishProgress, which the
    // comparison with &window confirms later.
    CDV_VrimPublishProgressDialog window([&](CDV_VrimPublishProgress* progress) { started = progress; });
    window.SetCancelAllowed(true);
    bool polling = false;
    // Starts with a text the label should not hold, so the empty result proves that the label was
    // really read.
    std::string status = "stale";
    const int64_t code = Run(window, [&] {
        polling = window.IsPollRunning();
        ASSERT_NE(Button("bStp"), nullptr);
        EXPECT_TRUE(Button("bStp")->isEnabled());
        status = qobject_cast<QLabel*>(Tagged("sSta"))->text().toStdString();
        EXPECT_EQ(qobject_cast<QProgressBar*>(Tagged("pbUp"))->value(), 0);
        window.SetFinished(true);
    });
    EXPECT_EQ(started, &window);
    EXPECT_TRUE(polling);
    EXPECT_EQ(status, "");
    EXPECT_EQ(code, 0x6F6B2020);
    EXPECT_FALSE(window.IsPollRunning());
}

TEST_F(PublishProgressWindow, StopWaitsForTheWorkerAndEndsWithNot)
{
    CDV_VrimPublishProgressDialog window(nullptr);
    window.SetCancelAllowed(true);
    bool stillOpen = false;
    const int64_t code = Run(window, [&] {
        // One press marks the job cancelled and also withdraws the permission to cancel, so the
        // button goes grey and cannot be pressed twice.
        Button("bStp")->click();
        EXPECT_TRUE(window.IsCancelled());
        EXPECT_FALSE(window.IsCancelAllowed());
        EXPECT_FALSE(Button("bStp")->isEnabled());
        // Not finished yet: a poll passes and the window stays.
        window.OnTimer(kVrimPublishProgressTimerId);
        stillOpen = uitest::ModalWindow() != nullptr;
        window.SetFinished(true);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(code, static_cast<int64_t>(DV_FourCC("not!")));
}

TEST_F(PublishProgressWindow, StopStartsDisabledWithoutCancel)
{
    CDV_VrimPublishProgressDialog window(nullptr);
    bool enabled = true;
    Run(window, [&] {
        enabled = Button("bStp")->isEnabled();
        window.SetFinished(true);
    });
    EXPECT_FALSE(enabled);
}

}  // namespace publish_progress_window_test
