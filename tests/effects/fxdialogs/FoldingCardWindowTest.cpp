// The folding card's preview window offscreen: its controls, the slider and reset button, and a
// preview without OpenGL closing the window with a message instead of failing.
#include <QtGui/QOpenGLContext>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QSlider>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "effects/card/CDV_VrimFoldingCardData.h"
#include "effects/card/CDV_VrimFoldingCardPreviewDialog.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimFoldingCardNSView.h"

namespace folding_card_window_test {

namespace {

class RecordingCard : public CDV_VrimFoldingCardData_Standard
{
public:
    void OnOpenAmountChanged(double fraction) override { told.push_back(fraction); }
    std::vector<double> told;
};

class TestWindow : public CDV_VrimFoldingCardPreviewDialog
{
public:
    using CDV_VrimFoldingCardPreviewDialog::CDV_VrimFoldingCardPreviewDialog;
    std::vector<std::string> failures;

protected:
    void ShowSetupFailure(const std::string& message) override { failures.push_back(message); }
};

using uitest::Find;

}  // namespace

TEST(FoldingCardWindow, OpensWithItsControlsAndTheSliderOpensTheCard)
{
    RegisterFoldingCardPreviewPeers();
    DeclareFoldingCardPreviewWindow();
    // Whether this platform can make an OpenGL context at all (the offscreen one cannot).
    QOpenGLContext probe;
    const bool gl = probe.create();
    RecordingCard card;
    TestWindow window(&card);
    bool view = false, reset = false;
    int maximum = -1;
    float angle = -1.0f;
    const int64_t code = uitest::RunDoModal(window, kVrimFoldingCardWindowName, [&] {
        view = qobject_cast<CDVNS_VrimFoldingCardNSView*>(Find<QWidget>("uPrv")) != nullptr;
        reset = Find<QAbstractButton>("bRsv") != nullptr;
        if (auto* slider = Find<QSlider>("slOp")) {
            maximum = slider->maximum();
            slider->setValue(50);
        }
        window.OnCommand(kVrimFoldingCardTagOpen, nullptr);
        angle = window.GetPreview().GetOpenAngle();
        window.GetPreview().GetViewCamera().Zoom(3.0f);
        if (auto* button = Find<QAbstractButton>("bRsv"))
            button->click();
        EXPECT_EQ(window.OnCommand(DV_FourCC("what"), nullptr), 0);
        uitest::Flush();
        if (uitest::ModalWindow())
            uitest::ModalWindow()->close();
    });
    EXPECT_TRUE(view);
    EXPECT_TRUE(reset);
    EXPECT_EQ(maximum, 100);
    EXPECT_FLOAT_EQ(angle, 90.0f);
    ASSERT_FALSE(card.told.empty());
    EXPECT_DOUBLE_EQ(card.told.front(), 0.5);
    EXPECT_NEAR(window.GetPreview().GetViewCamera().GetTransform().at(3, 2), -10.0f, 1e-5f);
    // Without OpenGL the window closes itself with a message; with it, the close button ends it.
    if (!gl) {
        EXPECT_EQ(code, kVrimFoldingCardSetupFailed);
        EXPECT_EQ(window.failures, (std::vector<std::string>{"No OpenGL context could be made."}));
    } else {
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(window.failures.empty());
    }
}

}  // namespace folding_card_window_test
