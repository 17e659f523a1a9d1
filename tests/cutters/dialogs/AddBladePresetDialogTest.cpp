// The add-blade-preset dialog over its shipped layout: the controls show the new preset, an empty
// name is refused with a message, a new name is saved, and a name that a user preset has in
// another letter case replaces that preset only when the user agrees.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <string>

#include "UiTestSupport.h"
#include "cutters/CDV_VrimBladePresetManager.h"
#include "cutters/CDV_VrimCutAddBladePreset4Dialog.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "foundation/CDV_Platform.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace add_blade_preset_dialog_test {

namespace {

using uitest::Find;

// Clicks OK; when the dialog stayed open, notes it and clicks Cancel.
void ClickOkThenCancel(CDV_Dialog& dialog, bool& stillOpen)
{
    // Both buttons are looked up before any click, while the dialog is sure to be open.
    auto* ok = Find<QAbstractButton>(kDV_EndOK);
    auto* cancel = Find<QAbstractButton>(kDV_EndCancel);
    if (!ok || !cancel) {
        // Without its buttons the dialog could not be closed by clicks and the modal run would not
        // return. The code -3 ends it, and the caller's check of the code then fails.
        dialog.EndDialog(-3);
        return;
    }
    ok->click();
    // An accepted OK closes the dialog, so there may be no modal window left to ask. The null test
    // has to come first, and the cancel button is touched only when the dialog is still open.
    stillOpen = uitest::ModalWindow() != nullptr && uitest::ModalWindow()->isVisible();
    if (stillOpen)
        cancel->click();
}

// Supplies the dialog with settings that have no cutter behind them.
class Host : public CDV_VrimCutSettingsHost
{
public:
    CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_settings; }
    CDV_VrimCutterSettings m_settings{nullptr, "Model"};
};

class AddBladePresetDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Declared anew for each test; TearDown forgets the controller class again.
        ASSERT_TRUE(DeclareAddBladePresetWindowController());
        m_pPrevious = &GetDesktopServices();
        // The headless services record each alert and answer it with the value the test sets, so
        // no message box waits for a person. The earlier services are saved first, for TearDown to
        // put back.
        SetDesktopServices(&m_services);
        m_manager.AddBuiltInPreset(new CDV_VrimBladePreset("Blade", 12, 40, 3, 0), true);
        // The one user preset that the later counts start from: a saved new name makes two, a
        // refusal or a replacement leaves one.
        m_manager.AddUserPreset(new CDV_VrimBladePreset("Fine Tip", 8, 20, 3, 0));
    }
    void TearDown() override
    {
        // Has to happen before the fixture goes, because m_services is a member and would
        // otherwise stay installed after its end.
        SetDesktopServices(m_pPrevious);
        ForgetNativeControllerClass(kVrimAddBladePresetControllerClass);
        uitest::Flush();
    }

    Host m_host;
    CDV_VrimBladePresetManager m_manager;
    CDV_HeadlessDesktopServices m_services;
    CDV_DesktopServices* m_pPrevious = nullptr;
};

TEST_F(AddBladePresetDialogTest, ShowsThePresetAndSavesItUnderANewName)
{
    // 0.30 mm and an overcut of 1.00 mm at 1016 units per inch.
    auto* preset = new CDV_VrimBladePreset("", 12, 40, 3, 1);
    // The dialog holds the new preset until it ends. After OK with a new name the manager has this
    // very object and GetNewPreset is null; after Cancel the dialog still has it and deletes it.
    CDV_VrimCutAddBladePreset4Dialog dialog(nullptr, &m_host, &m_manager, preset);
    std::string typeText, offset, overcut, name;
    int typeIndex = -1, typeCount = 0;
    bool found = false;
    // The first function runs the dialog and blocks; the second acts on it while it is open. The
    // texts are copied into locals and checked after the run, when the widgets may be gone.
    const int64_t code = uitest::RunModal([&] { return dialog.Run(); }, [&] {
        auto* edit = Find<QLineEdit>(kVrimAddBladePresetNameTag);
        auto* type = Find<QLabel>(kVrimAddBladePresetTypeTag);
        auto* list = Find<QComboBox>(kVrimAddBladePresetTypeListTag);
        auto* bo = Find<QLabel>(kVrimAddBladePresetOffsetTag);
        auto* ov = Find<QLabel>(kVrimAddBladePresetOvercutTag);
        auto* ok = Find<QAbstractButton>(kDV_EndOK);
        found = edit && type && list && bo && ov && ok && Find<QLabel>(kVrimAddBladePresetTypeLabelTag) &&
                Find<QLabel>(kVrimAddBladePresetOffsetLabelTag) && Find<QLabel>(kVrimAddBladePresetOvercutLabelTag);
        // A missing control must still end the dialog, or the run would never come back to report
        // it.
        if (!found) {
            dialog.EndDialog(-3);
            return;
        }
        typeText = type->text().toStdString();
        typeIndex = list->currentIndex();
        typeCount = list->count();
        offset = bo->text().toStdString();
        overcut = ov->text().toStdString();
        name = edit->text().toStdString();
        edit->setText("Pen Holder");
        // The preset came in as type 1. Choosing the first entry must turn it into type 0 when it
        // is saved.
        list->setCurrentIndex(0);
        ok->click();
    });
    ASSERT_TRUE(found);
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(typeText, "Draw");
    EXPECT_EQ(typeIndex, 1);
    EXPECT_EQ(typeCount, 2);
    EXPECT_EQ(offset, "0.30 mm");
    EXPECT_EQ(overcut, "1.00 mm");
    EXPECT_EQ(name, "");
    EXPECT_EQ(dialog.GetNewPreset(), nullptr);
    ASSERT_EQ(m_manager.GetUserCount(), 2);
    CDV_VrimBladePreset* saved = m_manager.FindUserByName("Pen Holder", nullptr);
    // Compares pointers: the manager took over the object itself, not a copy.
    ASSERT_EQ(saved, preset);
    EXPECT_EQ(saved->m_nType, 0);
    EXPECT_FALSE(saved->m_bBuiltIn);
    EXPECT_EQ(m_manager.GetCurrentPreset(), saved);
    EXPECT_TRUE(m_manager.IsModified());
    EXPECT_TRUE(m_services.GetAlerts().empty());
}

TEST_F(AddBladePresetDialogTest, AnEmptyNameShowsTheMessageAndKeepsTheDialogOpen)
{
    // The name field starts with the preset's own empty name and ClickOkThenCancel types nothing,
    // so OK is pressed on an empty field.
    CDV_VrimCutAddBladePreset4Dialog dialog(nullptr, &m_host, &m_manager, new CDV_VrimBladePreset("", 1, 2, 3));
    bool stillOpen = false;
    const int64_t code = uitest::RunModal([&] { return dialog.Run(); }, [&] { ClickOkThenCancel(dialog, stillOpen); });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(code, kDV_EndCancel);
    const std::vector<CDV_AlertRequest> alerts = m_services.GetAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "Vrim");
    EXPECT_EQ(alerts[0].message, "Please enter a name for the preset.");
    EXPECT_NE(dialog.GetNewPreset(), nullptr);  // still the dialog's; deleted with it
    EXPECT_EQ(m_manager.GetUserCount(), 1);
}

TEST_F(AddBladePresetDialogTest, ANameInAnotherCaseReplacesTheUserPresetAfterTheQuestion)
{
    CDV_VrimBladePreset* existing = m_manager.GetUserPreset(0);
    // Both rounds use the same manager and the same existing preset. The No round must leave it
    // untouched, so that the changes seen after Yes come from the second round alone.
    for (int answer : {0, 1}) {  // No, then Yes
        m_services.SetAlertAnswer(answer);
        CDV_VrimCutAddBladePreset4Dialog dialog(nullptr, &m_host, &m_manager,
                                                new CDV_VrimBladePreset("fine tip", 30, 3, 0xC, 1));
        bool stillOpen = false;
        const int64_t code =
            uitest::RunModal([&] { return dialog.Run(); }, [&] { ClickOkThenCancel(dialog, stillOpen); });
        const std::vector<CDV_AlertRequest> alerts = m_services.GetAlerts();
        // The services keep the alerts of both rounds, so there is one after No and two after Yes.
        ASSERT_EQ(alerts.size(), static_cast<size_t>(answer + 1));
        EXPECT_EQ(alerts.back().title, "Replace Preset");
        EXPECT_EQ(alerts.back().message, "A preset named \"fine tip\" already exists. Do you want to replace it?");
        if (answer == 0) {
            EXPECT_TRUE(stillOpen);
            EXPECT_EQ(code, kDV_EndCancel);
            EXPECT_EQ(existing->m_nType, 0);
            EXPECT_EQ(existing->m_nBladeOffset, 8);
            EXPECT_FALSE(m_manager.IsModified());
        } else {
            EXPECT_EQ(code, kDV_EndOK);
            // The dialog has let go of the new preset although the manager did not add it.
            EXPECT_EQ(dialog.GetNewPreset(), nullptr);
            ASSERT_EQ(m_manager.GetUserCount(), 1);
            // Replacing copies the type and the numbers into the existing object, so pointers to
            // it stay valid. It also keeps its old spelling, "Fine Tip", not the "fine tip" that
            // was entered.
            EXPECT_EQ(m_manager.GetUserPreset(0), existing);
            EXPECT_STREQ(existing->GetName(), "Fine Tip");
            EXPECT_EQ(existing->m_nFlags, 3u);  // the flags stay
            EXPECT_EQ(existing->m_nType, 1);
            // The new preset had flags 0xC, so its 30 and 3 are indexes and arrive in the index
            // fields, even though the existing preset keeps flags 3.
            EXPECT_EQ(existing->m_nBladeOffsetIndex, 30);
            EXPECT_EQ(existing->m_nOvercutIndex, 3);
            EXPECT_EQ(m_manager.GetCurrentPreset(), existing);
            EXPECT_TRUE(m_manager.IsModified());
        }
    }
}

}  // namespace

}  // namespace add_blade_preset_dialog_test
