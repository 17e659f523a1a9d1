// The gradient window over its layouts: opening on the selection's gradient, editing stops, the
// presets page, OK as one undo step and Cancel leaving the objects alone.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FakeFxWorkspace.h"
#include "UiTestSupport.h"
#include "UtilityDialogTestSupport.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/fills/CDV_VrimGradientPresets.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/CDV_VrimGradientDialog.h"
#include "foundation/CDV_Platform.h"
#include "support/TestSupport.h"
#include "ui/CDV_VrimRenameDialog.h"
#include "ui/native/CDVNS_VrimCutLists.h"
#include "ui/native/CDVNS_VrimGradientViews.h"

namespace gradient_dialog_test {

namespace {

using utiltest::Click;
using utiltest::Find;

using GradientWorkspace = fxtest::KeepingFxWorkspace;

struct Opener : CDV_VrimGradientDialogListener
{
    void OnGradientConfirmed(const CDV_VrimGradient& gradient) override
    {
        ++calls;
        kind = gradient.m_nKind;
        stops = gradient.m_vStops.size();
    }
    int calls = 0;
    int kind = -1;
    size_t stops = 0;
};

// 0x00RRGGBB of a stop colour.
uint32_t Rgb(const CDV_VrimGradientStop* stop)
{
    double r = 0, g = 0, b = 0;
    CDV_Color color = stop->m_color;
    color.GetRGB(r, g, b);
    return (uint32_t(r * 255 + 0.5) << 16) | (uint32_t(g * 255 + 0.5) << 8) | uint32_t(b * 255 + 0.5);
}

// A mouse event of the type at the widget's point, delivered to the widget.
void SendMouse(QWidget* widget, QEvent::Type type, int x, int y)
{
    const QPointF local(x, y);
    const QPointF scene = QPointF(widget->mapTo(widget->window(), QPoint(x, y)));
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, scene, QPointF(widget->mapToGlobal(QPoint(x, y))), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QWidget* View(const char* tag)
{
    return Find<QWidget>(tag);
}

// 0x00RRGGBB of a pixel of a widget's picture.
uint32_t At(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

class GradientDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DeclareGradientWindowControllers();
        DeclareRenameWindowController();
        RegisterGradientViewPeers();
        RegisterCutListPeers();
        m_pPreviousServices = &GetDesktopServices();
        SetDesktopServices(&m_services);
        DeleteGradientPresetSet(nullptr);
        ResetGradientPresets(CreateGradientPresetSet(nullptr));
        m_pShape = CDV_VrimObjectShape::Create();
        m_pShape->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 100, 50});
        m_pShape->RecomputeBoundsFromPaths();
        m_selection.AddToList(m_pShape, false);
    }
    void TearDown() override
    {
        SetDesktopServices(m_pPreviousServices);
        uitest::Flush();
        m_selection.DeselectAll();
        delete m_pShape;
        DeleteGradientPresetSet(nullptr);
    }

    // Red at 0, blue at 1, radial, laid on the shape as the dialog lays it.
    void GiveShapeRadialGradient()
    {
        CDV_VrimGradient gradient;
        gradient.InitTwoStops(CDV_Color(1, 0, 0), CDV_Color(0, 0, 1), 1.0f, 1.0f);
        gradient.SetKind(1);
        m_selection.SetGradient(&gradient, 0);
    }

    CDV_VrimGradient* ShapeGradient()
    {
        CDV_VrimGradient* out = nullptr;
        m_pShape->GetGradient(out);
        return out;
    }

    CDV_VrimGradient* Common()
    {
        CDV_VrimGradient* out = nullptr;
        m_selection.GetCommonGradient(out);
        return out;
    }

    CDV_HeadlessDesktopServices m_services;
    CDV_DesktopServices* m_pPreviousServices = nullptr;
    CDV_VrimObjectShape* m_pShape = nullptr;
    CDV_VrimSelection m_selection{nullptr};
    GradientWorkspace m_workspace;
    Opener m_opener;
    vrimtest::TempDir m_pictures;
};

TEST_F(GradientDialogTest, OpensOnTheSelectionsGradientAndOkAppliesTheEditsAsOneStep)
{
    GiveShapeRadialGradient();
    CDV_VrimGradientDialog dialog(&m_workspace, &m_selection, Common(), &m_opener);
    int typeShown = -1, pages = -1;
    bool removeOn = true;
    const int64_t code = uitest::RunDoModal(dialog, kVrimGradientWindowController, [&] {
        ASSERT_NE(Find<QComboBox>("mTyp"), nullptr);
        typeShown = Find<QComboBox>("mTyp")->currentIndex();
        ASSERT_NE(Find<QTabWidget>("tbGr"), nullptr);
        pages = Find<QTabWidget>("tbGr")->count();
        ASSERT_NE(Find<QAbstractButton>("bRem"), nullptr);
        removeOn = Find<QAbstractButton>("bRem")->isEnabled();
        // Recolour the first stop green, then reverse the ramp.
        CDV_VrimGradientSettingsPane& pane = dialog.GetSettingsPane();
        pane.m_controlGradient.SelectStop(dialog.GetGradient().m_vStops[0]);
        pane.m_buttonColor.SetColor(CDV_Color(0, 1, 0));
        pane.OnCommand(kVrimGradientTagColor, nullptr);
        ASSERT_TRUE(Click("bRev"));
        ASSERT_TRUE(Click("ok  "));
    });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(typeShown, 1);
    EXPECT_EQ(pages, 2);
    EXPECT_FALSE(removeOn);
    CDV_VrimGradient* applied = ShapeGradient();
    ASSERT_NE(applied, nullptr);
    EXPECT_EQ(applied->m_nKind, 1);
    ASSERT_EQ(applied->m_vStops.size(), 2u);
    EXPECT_EQ(Rgb(applied->m_vStops[0]), 0x0000FFu);
    EXPECT_EQ(Rgb(applied->m_vStops[1]), 0x00FF00u);
    EXPECT_EQ(applied->m_vStops[1]->m_fOffset, 1.0f);
    EXPECT_EQ(m_workspace.m_undoNames, std::vector<std::string>{"Gradient Fill"});
    EXPECT_EQ(m_workspace.m_keptActions.size(), 1u);
    EXPECT_EQ(m_workspace.m_nPanelRefreshes, 1);
    EXPECT_EQ(m_opener.calls, 1);
    EXPECT_EQ(m_opener.kind, 1);
}

TEST_F(GradientDialogTest, CancelLeavesTheObjectUnchanged)
{
    GiveShapeRadialGradient();
    CDV_VrimGradient before;
    before.CopyFrom(*ShapeGradient());
    CDV_VrimGradientDialog dialog(&m_workspace, &m_selection, Common(), &m_opener);
    const int64_t code = uitest::RunDoModal(dialog, kVrimGradientWindowController, [&] {
        ASSERT_TRUE(Click("bRev"));
        Find<QComboBox>("mTyp")->setCurrentIndex(0);
        dialog.GetSettingsPane().OnCommand(kVrimGradientTagType, nullptr);
        ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(code, kDV_EndCancel);
    EXPECT_EQ(dialog.GetGradient().m_nKind, 0);
    ASSERT_NE(ShapeGradient(), nullptr);
    EXPECT_TRUE(*ShapeGradient() == before);
    EXPECT_EQ(Rgb(ShapeGradient()->m_vStops[0]), 0xFF0000u);
    EXPECT_EQ(ShapeGradient()->m_nKind, 1);
    EXPECT_TRUE(m_workspace.m_undoNames.empty());
    EXPECT_TRUE(m_workspace.m_keptActions.empty());
    EXPECT_EQ(m_opener.calls, 0);
}

TEST_F(GradientDialogTest, WithoutAGradientItStartsBlackToWhiteLinear)
{
    CDV_VrimGradientDialog dialog(&m_workspace, &m_selection, Common(), nullptr);
    int typeShown = -1;
    uitest::RunDoModal(dialog, kVrimGradientWindowController, [&] {
        typeShown = Find<QComboBox>("mTyp")->currentIndex();
        Click("not!");
    });
    EXPECT_EQ(typeShown, 0);
    ASSERT_EQ(dialog.GetGradient().m_vStops.size(), 2u);
    EXPECT_EQ(Rgb(dialog.GetGradient().m_vStops[0]), 0x000000u);
    EXPECT_EQ(Rgb(dialog.GetGradient().m_vStops[1]), 0xFFFFFFu);
    EXPECT_EQ(ShapeGradient(), nullptr);
}

TEST_F(GradientDialogTest, PickingPresetsSetsTheTypeAndTheRemoveButton)
{
    CDV_VrimGradientPresetSet* set = FindGradientPresetSet(nullptr);
    ASSERT_EQ(set->m_vPresets.size(), 2u);
    CDV_VrimGradient user;
    user.InitTwoStops(CDV_Color(1, 1, 0), CDV_Color(0, 1, 1), 1.0f, 1.0f);
    CDV_VrimGradient* userPreset = new CDV_VrimGradient(false);
    userPreset->CopyFrom(user);
    userPreset->m_bBuiltIn = 0;
    AppendGradientPreset(set, userPreset);
    CDV_VrimGradientDialog dialog(&m_workspace, &m_selection, nullptr, nullptr);
    int radialType = -1, userType = -1;
    bool removeAfterBuiltIn = true, removeAfterUser = false;
    uitest::RunDoModal(dialog, kVrimGradientWindowController, [&] {
        dialog.OnPresetPicked(set->m_vPresets[1]);  // "BW Radial"
        radialType = Find<QComboBox>("mTyp")->currentIndex();
        removeAfterBuiltIn = Find<QAbstractButton>("bRem")->isEnabled();
        dialog.OnPresetPicked(userPreset);
        userType = Find<QComboBox>("mTyp")->currentIndex();
        removeAfterUser = Find<QAbstractButton>("bRem")->isEnabled();
        Click("not!");
    });
    EXPECT_EQ(radialType, 1);
    EXPECT_FALSE(removeAfterBuiltIn);
    EXPECT_EQ(userType, 0);
    EXPECT_TRUE(removeAfterUser);
    EXPECT_EQ(Rgb(dialog.GetGradient().m_vStops[0]), 0xFFFF00u);
    EXPECT_EQ(dialog.GetSettingsPane().m_controlGradient.GetSelectedStop(), nullptr);
}

TEST_F(GradientDialogTest, OkWithTheSameGradientRecordsNoStep)
{
    GiveShapeRadialGradient();
    CDV_VrimGradientDialog dialog(&m_workspace, &m_selection, Common(), &m_opener);
    const int64_t code = uitest::RunDoModal(dialog, kVrimGradientWindowController, [&] { Click("ok  "); });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(m_workspace.m_undoNames.size(), 1u);
    EXPECT_TRUE(m_workspace.m_keptActions.empty());
    EXPECT_EQ(m_workspace.m_nPanelRefreshes, 0);
    EXPECT_EQ(m_opener.calls, 1);
}

TEST_F(GradientDialogTest, ForAButtonOnlyOkHandsTheGradientBack)
{
    CDV_VrimGradient initial;
    initial.SetKind(1);
    CDV_VrimGradientDialog dialog(&initial, &m_opener);
    uitest::RunDoModal(dialog, kVrimGradientWindowController, [&] { Click("ok  "); });
    EXPECT_EQ(m_opener.calls, 1);
    EXPECT_EQ(m_opener.kind, 1);
    EXPECT_EQ(m_opener.stops, 2u);
    EXPECT_EQ(ShapeGradient(), nullptr);
}

TEST_F(GradientDialogTest, AddedPresetsStayAfterCancelAndUserPresetsCanBeRemoved)
{
    vrimtest::TempDir dir;
    CDV_VrimGradientPresetSet* set = FindGradientPresetSet(nullptr);
    CDV_VrimGradientDialog dialog(&m_workspace, &m_selection, nullptr, nullptr);
    dialog.SetPresetFolder(CDV_Path(dir.Str()));
    std::vector<int> answers;
    dialog.SetNamePrompt([&answers](CDV_VrimGradientDialog&, const std::function<int(const CDV_String&)>& check,
                                    CDV_String& name) {
        answers.push_back(check(CDV_String("")));
        answers.push_back(check(CDV_String("bw linear")));
        name = CDV_String("Sunset 1.5");
        answers.push_back(check(name));
        return true;
    });
    bool removeOn = false, removeOffAfter = true;
    uitest::RunDoModal(dialog, kVrimGradientWindowController, [&] {
        dialog.OnPresetPicked(set->m_vPresets[0]);  // built-in: its copy is added as a user preset
        ASSERT_TRUE(Click("bAdd"));
        ASSERT_EQ(set->m_vPresets.size(), 3u);
        CDV_VrimGradient* added = set->m_vPresets[2];
        EXPECT_EQ(added->m_bBuiltIn, 0);
        EXPECT_NE(added->m_nId, set->m_vPresets[0]->m_nId);
        Click("not!");
    });
    EXPECT_EQ(answers, (std::vector<int>{3156, 0, 0}));
    ASSERT_EQ(set->m_vPresets.size(), 3u);
    EXPECT_EQ(std::string(set->m_vPresets[2]->m_strName.GetBuffer()), "Sunset 1.5");
    EXPECT_TRUE(std::filesystem::exists(dir.File("Sunset 1.5.grad")));

    // A second run removes it: the file goes with it; built-in presets cannot be removed.
    CDV_VrimGradientDialog again(&m_workspace, &m_selection, nullptr, nullptr);
    again.SetPresetFolder(CDV_Path(dir.Str()));
    uitest::RunDoModal(again, kVrimGradientWindowController, [&] {
        CDV_VrimGradientPresetsPane& pane = again.GetPresetsPane();
        pane.m_controlPresetsView.SetSelected(set->m_vPresets[0]);
        again.OnPresetPicked(set->m_vPresets[0]);
        Click("bRem");
        ASSERT_EQ(set->m_vPresets.size(), 3u);
        pane.m_controlPresetsView.SetSelected(set->m_vPresets[2]);
        again.OnPresetPicked(set->m_vPresets[2]);
        removeOn = Find<QAbstractButton>("bRem")->isEnabled();
        Click("bRem");
        removeOffAfter = Find<QAbstractButton>("bRem")->isEnabled();
        Click("not!");
    });
    EXPECT_TRUE(removeOn);
    EXPECT_FALSE(removeOffAfter);
    EXPECT_EQ(set->m_vPresets.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(dir.File("Sunset 1.5.grad")));
}

TEST_F(GradientDialogTest, SliderViewAddsAStopUnderTheClickAndTheViewsDrawIt)
{
    CDV_VrimGradientDialog dialog(&m_workspace, &m_selection, nullptr, nullptr);
    QImage slider, strip, preview;
    std::string position;
    int width = 0;
    uitest::RunDoModal(dialog, kVrimGradientWindowController, [&] {
        QWidget* view = View("uGds");
        ASSERT_NE(view, nullptr);
        width = view->width();
        SendMouse(view, QEvent::MouseButtonPress, 98, 5);
        SendMouse(view, QEvent::MouseButtonRelease, 98, 5);
        position = utiltest::Text("ePos");
        slider = view->grab().toImage();
        strip = View("uGrd")->grab().toImage();
        preview = View("uPvw")->grab().toImage();
        uitest::ModalWindow()->grab().save(
            QString::fromStdString(uitest::PictureFolder(m_pictures) + "/gradient-settings.png"));
        Click("not!");
    });
    EXPECT_EQ(width, 204);
    ASSERT_EQ(dialog.GetGradient().m_vStops.size(), 3u);
    EXPECT_EQ(dialog.GetGradient().m_vStops[1]->m_fOffset, static_cast<float>(94.0 / 196.0));
    EXPECT_EQ(Rgb(dialog.GetGradient().m_vStops[1]), 0x7A7A7Au);
    EXPECT_EQ(position, "47");
    // The new marker under the click with the selection bar below it; nothing ten points right.
    ASSERT_EQ(slider.width(), 204);
    EXPECT_EQ(At(slider, 98, 12), 0x7A7A7Au);
    EXPECT_EQ(At(slider, 98, 18), 0x000000u);
    EXPECT_EQ(At(slider, 110, 12), 0xFFFFFFu);
    // The strip: the sunken frame's white and grey 195 bottom lines each cover half of the last
    // row (255 and 195 give 225), black to white inside.
    ASSERT_EQ(strip.height(), 30);
    EXPECT_EQ(At(strip, 100, 29), 0xE1E1E1u);
    EXPECT_EQ(At(strip, 100, 28), 0xFFFFFFu);
    EXPECT_LT(At(strip, 3, 15) & 0xFF, 8u);
    EXPECT_GT(At(strip, 200, 15) & 0xFF, 247u);
    // The preview is linked: a linear ramp left to right.
    ASSERT_EQ(preview.width(), 200);
    EXPECT_LT(At(preview, 3, 100) & 0xFF, 8u);
    EXPECT_GT(At(preview, 196, 100) & 0xFF, 247u);
}

TEST_F(GradientDialogTest, SliderViewDragMovesAStopOnlyFromThreePoints)
{
    CDV_VrimGradientDialog dialog(&m_workspace, &m_selection, nullptr, nullptr);
    float afterTwo = -1, afterThree = -1;
    uitest::RunDoModal(dialog, kVrimGradientWindowController, [&] {
        QWidget* view = View("uGds");
        ASSERT_NE(view, nullptr);
        SendMouse(view, QEvent::MouseButtonPress, 4, 5);
        SendMouse(view, QEvent::MouseMove, 6, 5);
        afterTwo = dialog.GetGradient().m_vStops[0]->m_fOffset;
        SendMouse(view, QEvent::MouseMove, 7, 5);
        afterThree = dialog.GetGradient().m_vStops[0]->m_fOffset;
        SendMouse(view, QEvent::MouseButtonRelease, 7, 5);
        Click("not!");
    });
    EXPECT_EQ(afterTwo, 0.0f);
    EXPECT_EQ(afterThree, static_cast<float>(3.0 / 196.0));
    EXPECT_EQ(dialog.GetGradient().m_vStops.size(), 2u);
}

TEST_F(GradientDialogTest, ClickingTheRadialPresetShowsCirclesInThePreviewAndARampInTheStrip)
{
    CDV_VrimGradientDialog dialog(&m_workspace, &m_selection, nullptr, nullptr);
    QImage list, preview, strip;
    int type = -1;
    bool removeOn = true;
    uitest::RunDoModal(dialog, kVrimGradientWindowController, [&] {
        Find<QTabWidget>("tbGr")->setCurrentIndex(1);
        QWidget* view = View("uPtv");
        ASSERT_NE(view, nullptr);
        SendMouse(view, QEvent::MouseButtonPress, 100, 32 + 16);  // the second row
        SendMouse(view, QEvent::MouseButtonRelease, 100, 32 + 16);
        type = Find<QComboBox>("mTyp")->currentIndex();
        removeOn = Find<QAbstractButton>("bRem")->isEnabled();
        list = view->grab().toImage();
        preview = View("uPvw")->grab().toImage();
        strip = View("uGrd")->grab().toImage();
        uitest::ModalWindow()->grab().save(QString::fromStdString(uitest::PictureFolder(m_pictures) + "/gradient.png"));
        Click("not!");
    });
    EXPECT_EQ(dialog.GetGradient().m_nKind, 1);
    EXPECT_EQ(std::string(dialog.GetGradient().m_strName.GetBuffer()), "BW Radial");
    EXPECT_EQ(type, 1);
    EXPECT_FALSE(removeOn);
    // The picked row is light blue, the first one white; both are framed in grey 204.
    EXPECT_EQ(At(list, 35, 32 + 5), 0xB5D5FFu);
    EXPECT_EQ(At(list, 35, 5), 0xFFFFFFu);
    EXPECT_EQ(At(list, 35, 32), 0xCCCCCCu);
    // Circles: black in the middle, white along the edge mid-points' ring and in the corners.
    EXPECT_LT(At(preview, 100, 100) & 0xFF, 8u);
    EXPECT_GT(At(preview, 4, 4) & 0xFF, 247u);
    const uint32_t left = At(preview, 51, 100) & 0xFF, top = At(preview, 100, 51) & 0xFF;
    EXPECT_NEAR(double(left), double(top), 2.0);
    EXPECT_GT(left, 100u);
    EXPECT_LT(left, 160u);
    // The strip draws it as a left-to-right ramp.
    EXPECT_LT(At(strip, 3, 15) & 0xFF, 8u);
    EXPECT_GT(At(strip, 200, 15) & 0xFF, 247u);
}

TEST_F(GradientDialogTest, ScrolledPresetListDrawsAndPicksTheRowsShown)
{
    CDV_VrimGradientPresetSet* set = FindGradientPresetSet(nullptr);
    for (int i = 0; i < 10; ++i)
    {
        CDV_VrimGradient* user = new CDV_VrimGradient(false);
        user->m_bBuiltIn = 0;
        user->SetName(CDV_String(("P" + std::to_string(i)).c_str()));
        AppendGradientPreset(set, user);
    }
    CDV_VrimGradientDialog dialog(&m_workspace, &m_selection, nullptr, nullptr);
    QImage list;
    int barStep = 0;
    bool removeOn = false;
    CDV_VrimGradient* picked = nullptr;
    uitest::RunDoModal(dialog, kVrimGradientWindowController, [&] {
        Find<QTabWidget>("tbGr")->setCurrentIndex(1);
        dialog.GetPresetsPane().m_controlPresetsView.SetSelected(set->m_vPresets[6]);
        auto* scroll = Find<QScrollArea>("uPts");
        ASSERT_NE(scroll, nullptr);
        barStep = scroll->verticalScrollBar()->singleStep();
        scroll->verticalScrollBar()->setValue(3 * 32);
        QWidget* view = View("uPtv");
        list = view->grab().toImage();
        // The first row shown is the fourth preset; a click on the second row shown picks the fifth.
        const QPoint inView = view->mapFrom(scroll->viewport(), QPoint(100, 32 + 16));
        SendMouse(view, QEvent::MouseButtonPress, inView.x(), inView.y());
        picked = dialog.GetPresetsPane().m_controlPresetsView.GetSelected();
        removeOn = Find<QAbstractButton>("bRem")->isEnabled();
        Click("not!");
    });
    EXPECT_EQ(barStep, 32);
    // The list view is the whole list: the rows shown sit at their place in it.
    EXPECT_EQ(At(list, 35, 6 * 32 + 5), 0xB5D5FFu);
    EXPECT_EQ(At(list, 35, 3 * 32 + 5), 0xFFFFFFu);
    EXPECT_EQ(At(list, 35, 4 * 32 + 5), 0xFFFFFFu);
    EXPECT_EQ(picked, set->m_vPresets[4]);
    EXPECT_EQ(std::string(dialog.GetGradient().m_strName.GetBuffer()), "P2");
    EXPECT_TRUE(removeOn);
}

TEST_F(GradientDialogTest, AddPresetAsksInTheRenameWindowAndKeepsItOpenOnARefusedName)
{
    vrimtest::TempDir dir;
    CDV_VrimGradientPresetSet* set = FindGradientPresetSet(nullptr);
    CDV_VrimGradient* user = new CDV_VrimGradient(false);
    user->SetName(CDV_String("Sunset"));
    user->m_bBuiltIn = 0;
    AppendGradientPreset(set, user);
    CDV_VrimGradientDialog dialog(&m_workspace, &m_selection, nullptr, nullptr);
    dialog.SetPresetFolder(CDV_Path(dir.Str()));
    std::string title, label, shown;
    size_t alertsAfterEmpty = 0, alertsAfterTaken = 0;
    bool openAfterTaken = false;
    size_t presetsAfterAdd = 0;
    uitest::RunDoModal(dialog, kVrimGradientWindowController, [&] {
        QWidget* gradientWindow = uitest::ModalWindow();
        QTimer::singleShot(0, [&, gradientWindow] {
            QWidget* window = uitest::ModalWindow();
            if (window == gradientWindow)
                return;
            title = window->windowTitle().toStdString();
            label = Find<QLabel>("sNam") ? Find<QLabel>("sNam")->text().toStdString() : "<none>";
            shown = utiltest::Text("eNam");
            utiltest::Type("eNam", "");
            Click("ok  ");
            alertsAfterEmpty = m_services.GetAlerts().size();
            utiltest::Type("eNam", "SUNSET");
            Click("ok  ");
            alertsAfterTaken = m_services.GetAlerts().size();
            openAfterTaken = uitest::ModalWindow() == window;
            utiltest::Type("eNam", "Sunset 1.5");
            Click("ok  ");
        });
        Click("bAdd");
        presetsAfterAdd = set->m_vPresets.size();
        Click("not!");
    });
    EXPECT_EQ(title, "New Gradient Preset");
    EXPECT_EQ(label, "Name of the preset:");
    EXPECT_EQ(shown, "");
    EXPECT_EQ(alertsAfterEmpty, 1u);
    EXPECT_EQ(alertsAfterTaken, 2u);
    EXPECT_TRUE(openAfterTaken);
    ASSERT_EQ(m_services.GetAlerts().size(), 2u);
    EXPECT_EQ(m_services.GetAlerts()[0].title, "Vrim");
    EXPECT_EQ(m_services.GetAlerts()[0].message, "Please enter a name for the preset.");
    EXPECT_EQ(m_services.GetAlerts()[1].message, "A preset of this name exists already. Please choose another name.");
    EXPECT_EQ(presetsAfterAdd, 4u);
    ASSERT_EQ(set->m_vPresets.size(), 4u);
    EXPECT_EQ(std::string(set->m_vPresets[3]->m_strName.GetBuffer()), "Sunset 1.5");
    EXPECT_TRUE(std::filesystem::exists(dir.File("Sunset 1.5.grad")));
}

TEST_F(GradientDialogTest, CancellingTheRenameWindowAddsNothing)
{
    vrimtest::TempDir dir;
    CDV_VrimGradientPresetSet* set = FindGradientPresetSet(nullptr);
    CDV_VrimGradientDialog dialog(&m_workspace, &m_selection, nullptr, nullptr);
    dialog.SetPresetFolder(CDV_Path(dir.Str()));
    uitest::RunDoModal(dialog, kVrimGradientWindowController, [&] {
        QWidget* gradientWindow = uitest::ModalWindow();
        QTimer::singleShot(0, [gradientWindow] {
            if (uitest::ModalWindow() == gradientWindow)
                return;
            utiltest::Type("eNam", "Kept Out");
            Click("not!");
        });
        Click("bAdd");
        Click("not!");
    });
    EXPECT_EQ(set->m_vPresets.size(), 2u);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Str()));
    EXPECT_TRUE(m_services.GetAlerts().empty());
}

}  // namespace

}  // namespace gradient_dialog_test
