// The path detail window over its layout: the rows and the chosen segment.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QTreeView>

#include <memory>

#include "UiTestSupport.h"
#include "document/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimPathDetailDialog.h"
#include "geometry/CDV_VrimPathCommand.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace path_detail_dialog_test {

TEST(PathDetailDialog, ListsTheSquaresRowsAndMarksTheChosenSegment)
{
    DeclarePathDetailWindowController();
    const double saved = GetUnitsPerInch();
    SetUnitsPerInch(96.0);
    std::unique_ptr<CDV_VrimObjectShape> square(CDV_VrimObjectShape::Create());
    square->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 96, 96});
    square->RecomputeBoundsFromPaths();
    CDV_VrimPathDetailDialog dialog({square.get()});
    int shownRows = -1;
    int highlightedKind = 0;
    std::string first;
    const int64_t code = uitest::RunDoModal(dialog, kPathDetailWindowController, [&] {
        auto* view = qobject_cast<QTreeView*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("lvFl")));
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->model(), nullptr);
        shownRows = view->model()->rowCount();
        first = dialog.m_lvSegments.GetItemText(0, 0);
        dialog.m_lvSegments.OnUserSelection({2});
        if (dialog.GetHighlightedSegment())
            highlightedKind = dialog.GetHighlightedSegment()->GetKind();
        qobject_cast<QAbstractButton*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("ok  ")))->click();
    });
    SetUnitsPerInch(saved);
    uitest::Flush();
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(shownRows, 5);
    EXPECT_EQ(first, "M (0.0000, 0.0000)");
    EXPECT_EQ(highlightedKind, CDV_VrimPathCommand::kLine);
    EXPECT_EQ(dialog.m_lvSegments.GetItemText(4, 0).substr(dialog.m_lvSegments.GetItemText(4, 0).size() - 6), " close");
}

}  // namespace path_detail_dialog_test
