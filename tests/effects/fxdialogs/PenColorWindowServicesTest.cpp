// The program's answers to the pen colour window: names through the rename window with the pen
// window's own name check (a refusal shown under "Vrim", the window kept open), and the delete
// question as an OK/Cancel box, and colours through the colour picker.
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <memory>
#include <string>

#include "UtilityDialogTestSupport.h"
#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"
#include "effects/CDV_VrimPenColorDialog.h"
#include "effects/CDV_VrimPenColorWindowServices.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "ui/CDV_ColorPickerDialog.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_VrimRenameDialog.h"
#include "ui/native/CDVNS_Native.h"

namespace pen_color_window_services_test {

namespace {

using namespace utiltest;

template <typename T>
T* FindInModal(const char* tag)
{
    return qobject_cast<T*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(tag)));
}

void TypeName(const char* text)
{
    if (auto* field = FindInModal<QLineEdit>("eNam"))
        field->setText(QString::fromUtf8(text));
}

void PressButton(const char* tag)
{
    if (auto* button = FindInModal<QAbstractButton>(tag))
        button->click();
}

CDV_VrimPenSet* NewNamedSet(const char* name)
{
    auto* set = new CDV_VrimPenSet();
    set->SetName(name);
    return set;
}

// What the rename window showed and how the asking ended.
struct Asked
{
    bool answered = false;
    std::string name;
    std::string title;
    std::string label;
    std::string shown;
    bool openAfterRefusal = false;
};

class PenColorWindowServicesTest : public PageFixture
{
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        DeclareRenameWindowController();
        m_pSets = std::make_unique<CDV_VrimPenSetList>(this);
        m_pSets->SetFolder(CDV_Path(m_dir.Str().c_str()));
        m_pSets->AddSet(NewNamedSet("Standard"));
        m_pSets->AddSet(NewNamedSet("Basic"));
        m_pDialog = std::make_unique<CDV_VrimPenColorDialog>(m_pSets.get(), nullptr, &m_workspace,
                                                            GetPenColorWindowServices());
    }
    void TearDown() override
    {
        m_pDialog.reset();
        PageFixture::TearDown();
    }

    // Asks through the real services; `first` is typed and OK pressed, then, when the window is
    // still open, `second` and OK, else Cancel when `second` is null.
    Asked Ask(int titleId, int promptId, int mode, const char* start, const char* first, const char* second)
    {
        Asked asked;
        asked.name = start;
        const int64_t answer = uitest::RunModal(
            [&] {
                return GetPenColorWindowServices()->AskName(*m_pDialog, titleId, promptId, mode, asked.name)
                           ? int64_t(1)
                           : int64_t(0);
            },
            [&] {
                QWidget* window = uitest::ModalWindow();
                if (!window)
                    return;
                asked.title = window->windowTitle().toStdString();
                auto* label = FindInModal<QLabel>("sNam");
                asked.label = label ? label->text().toStdString() : "<none>";
                auto* field = FindInModal<QLineEdit>("eNam");
                asked.shown = field ? field->text().toStdString() : "<none>";
                const size_t alertsBefore = m_services.GetAlerts().size();
                TypeName(first);
                PressButton("ok  ");
                // A refusal shows its message and leaves the window up; an accepted name closes it.
                asked.openAfterRefusal =
                    m_services.GetAlerts().size() > alertsBefore && uitest::ModalWindow() == window;
                if (!asked.openAfterRefusal)
                    return;
                if (second) {
                    TypeName(second);
                    PressButton("ok  ");
                } else {
                    PressButton("not!");
                }
            });
        asked.answered = answer == 1;
        return asked;
    }

    vrimtest::TempDir m_dir;
    std::unique_ptr<CDV_VrimPenSetList> m_pSets;
    std::unique_ptr<CDV_VrimPenColorDialog> m_pDialog;
};

TEST_F(PenColorWindowServicesTest, RenamingASetToATakenNameIsRefusedAndTheWindowStaysOpen)
{
    const Asked asked = Ask(kVrimPenSetNameTitle, kVrimPenSetNamePrompt, kVrimPenNameRenameSet, "Basic", "Standard",
                            "Blue pens");
    EXPECT_TRUE(asked.answered);
    EXPECT_EQ(asked.name, "Blue pens");
    EXPECT_EQ(asked.title, "Pen Set Name");
    EXPECT_EQ(asked.label, "Name of the pen set:");
    EXPECT_EQ(asked.shown, "Basic");
    EXPECT_TRUE(asked.openAfterRefusal);
    ASSERT_EQ(m_services.GetAlerts().size(), 1u);
    EXPECT_EQ(m_services.GetAlerts()[0].title, "Vrim");
    EXPECT_EQ(m_services.GetAlerts()[0].message, "A pen set of this name exists already.");
}

TEST_F(PenColorWindowServicesTest, AFreshPenNameIsTakenAtOnce)
{
    const Asked asked = Ask(kVrimPenNameTitle, kVrimPenNamePrompt, kVrimPenNameNewPen, "", "Red", nullptr);
    EXPECT_TRUE(asked.answered);
    EXPECT_EQ(asked.name, "Red");
    EXPECT_EQ(asked.title, "Pen Name");
    EXPECT_EQ(asked.label, "Name of the pen:");
    EXPECT_EQ(asked.shown, "");
    EXPECT_FALSE(asked.openAfterRefusal);
    EXPECT_TRUE(m_services.GetAlerts().empty());
}

TEST_F(PenColorWindowServicesTest, AnEmptyPenNameIsRefusedAndCancelKeepsTheStartingName)
{
    const Asked asked = Ask(kVrimPenNameTitle, kVrimPenNamePrompt, kVrimPenNameRenamePen, "Green", "", nullptr);
    EXPECT_FALSE(asked.answered);
    EXPECT_EQ(asked.name, "Green");
    EXPECT_TRUE(asked.openAfterRefusal);
    ASSERT_EQ(m_services.GetAlerts().size(), 1u);
    EXPECT_EQ(m_services.GetAlerts()[0].message, "Type a name for the pen.");
}

TEST_F(PenColorWindowServicesTest, TheDeleteQuestionIsAnOkCancelBoxUnderItsTitle)
{
    const std::string text = FillPenMessage(kVrimPenDeleteSetText, "Basic");
    struct Case
    {
        int button;
        bool confirmed;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        m_services.SetAlertAnswer(c.button);
        EXPECT_EQ(GetPenColorWindowServices()->Confirm(kVrimPenDeleteSetTitle, text), c.confirmed) << c.button;
    }
    ASSERT_EQ(m_services.GetAlerts().size(), 2u);
    const CDV_AlertRequest alert = m_services.GetAlerts()[0];
    EXPECT_EQ(alert.title, "Delete Pen Set");
    EXPECT_EQ(alert.message, "Delete the pen set \"Basic\" and its file?");
    EXPECT_EQ(alert.style, kDV_MessageBoxOKCancel | kDV_MessageBoxWarning);
}

TEST_F(PenColorWindowServicesTest, TheColourComesFromThePickerAndOnlyOkChangesIt)
{
    DeclareColorPickerWindowController();
    CDV_Color color;
    color.SetFromRgbValue(0x123456);
    const CDV_Color before = color;
    std::string shown;
    const int64_t cancelled = uitest::RunModal(
        [&] { return GetPenColorWindowServices()->PickColor(color) ? 1 : 0; },
        [&] {
            if (auto* field = FindInModal<QLineEdit>("eHex")) {
                shown = field->text().toStdString();
                field->setText("ABCDEF");
                emit field->editingFinished();
            }
            PressButton("not!");
        });
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(shown, "563412");  // the picker starts at the colour given
    EXPECT_TRUE(color == before);
    const int64_t picked = uitest::RunModal(
        [&] { return GetPenColorWindowServices()->PickColor(color) ? 1 : 0; },
        [&] {
            if (auto* field = FindInModal<QLineEdit>("eHex")) {
                field->setText("ABCDEF");
                emit field->editingFinished();
            }
            PressButton("ok  ");
        });
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(color.ToARGB() & 0xFFFFFFu, 0xEFCDABu);
}

}  // namespace

}  // namespace pen_color_window_services_test
