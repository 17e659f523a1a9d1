// The line-style window over its layout: the preview view draws the edited dashes across its own
// rectangle and follows an edited field.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QLineEdit>

#include <algorithm>

#include "UiTestSupport.h"
#include "UtilityDialogTestSupport.h"
#include "effects/CDV_VrimEditLineStyleDialog.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_VrimGradientViews.h"
#include "effects/CDV_VrimStyleWindows.h"
#include "ui/native/CDVNS_VrimStyleWindowControllers.h"

namespace edit_line_style_window_test {

namespace {

// The blue channel of a pixel of the picture.
int Blue(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFF;
}

// The darkest blue channel of a column over the rows around the middle line.
int DarkestAround(const QImage& image, int x, int middle)
{
    return std::min(Blue(image, x, middle - 1), Blue(image, x, middle));
}

class EditLineStyleWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallStyleWindowControllers();
        DeclareStyleWindowControllers();
        RegisterGradientViewPeers();
        m_registry.AddDefaults();
        m_registry.SetFolder(CDV_Path(m_dir.Str()));
    }
    void TearDown() override { uitest::Flush(); }

    vrimtest::TempDir m_dir;
    CDV_VrimLineStyleList m_registry{nullptr};
};

TEST_F(EditLineStyleWindowTest, PreviewDrawsTheDashesInsideItsViewAndTurnsSolidWhenDashOneIsZero)
{
    CDV_VrimEditLineStyleDialog dialog(&m_registry, m_registry.GetStyle(2));  // 6 on, 3 off
    QImage dashed, solid;
    uitest::RunDoModal(dialog, kVrimLineStyleWindowName, [&] {
        QWidget* view = utiltest::Find<QWidget>("uPrv");
        ASSERT_NE(view, nullptr);
        dashed = view->grab().toImage();
        auto* dash = utiltest::Find<QLineEdit>("eDs1");
        ASSERT_NE(dash, nullptr);
        dash->setText("0");
        dialog.OnEditEnd(0);
        solid = view->grab().toImage();
        utiltest::Click("not!");
    });
    ASSERT_EQ(dashed.height(), 40);
    const int background = Blue(dashed, 150, 4);
    // Dashes 4..10, 13..19, ...; gaps 10..13, 19..22; nothing left of x = 4.
    EXPECT_LT(DarkestAround(dashed, 6, 20), background - 60);
    EXPECT_LT(DarkestAround(dashed, 15, 20), background - 60);
    EXPECT_EQ(DarkestAround(dashed, 11, 20), background);
    EXPECT_EQ(DarkestAround(dashed, 20, 20), background);
    EXPECT_EQ(DarkestAround(dashed, 2, 20), background);
    // Solid: the gaps are drawn too; the line still stops 4 points before the right edge.
    EXPECT_EQ(dialog.GetWorkingCopy().m_nCount, 0);
    EXPECT_LT(DarkestAround(solid, 11, 20), background - 60);
    EXPECT_LT(DarkestAround(solid, 295, 20), background - 60);
    EXPECT_EQ(DarkestAround(solid, 297, 20), background);
}

}  // namespace

}  // namespace edit_line_style_window_test
