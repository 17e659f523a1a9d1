// The pen colour window over its layout: the set list, the pen list's rows and presses, OK giving
// the selected pen to the selection as one undo step, the settings menu for locked and unlocked
// sets, the name checks, and sets and pens made, renamed and deleted through the menu commands.
#include <QtWidgets/QComboBox>
#include <QtWidgets/QScrollArea>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UtilityDialogTestSupport.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimCurrentStyle.h"
#include "document/objects/CDV_VrimObjectStyleRecord.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"
#include "effects/internal/CDV_VrimControlPenColors.h"
#include "effects/CDV_VrimPenColorDialog.h"
#include "effects/CDV_VrimPenColorWindowServices.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "ui/CDV_ColorPickerDialog.h"
#include "ui/CDV_VrimRenameDialog.h"
#include "ui/native/CDVNS_VrimCutLists.h"
#include "effects/CDV_VrimStyleWindows.h"
#include "ui/native/CDVNS_VrimStyleWindowControllers.h"

namespace pen_color_dialog_test {

namespace {

using namespace utiltest;

// Packs red into the lowest byte and blue into the third, so Rgb(51, 102, 153) is 0x996633. Each
// channel has to stay within 0 to 255, or it spills into its neighbour.
CDV_Color Rgb(int r, int g, int b)
{
    CDV_Color c;
    c.SetFromRgbValue(static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16));
    return c;
}

// Builds a set on the heap and leaves it to the caller, which gives it to a set list or a
// unique_ptr. Pen i gets the colour (40 * i, 0, 255 - 40 * i), so pen 0 is (0, 0, 255) and pen 1
// is (40, 0, 215); the drawing test relies on these values. The formula stays within a byte for up
// to seven pens.
CDV_VrimPenSet* MakeSet(const char* name, std::initializer_list<const char*> pens, bool locked = false)
{
    auto* set = new CDV_VrimPenSet();
    set->SetName(name);
    set->m_bLocked = locked ? 1 : 0;
    int i = 0;
    for (const char* penName : pens) {
        auto* pen = new CDV_VrimPen();
        pen->Set(Rgb(40 * i, 0, 255 - 40 * i), penName);
        set->AddPen(pen);
        ++i;
    }
    return set;
}

// Names, colours and answers the window asks for, scripted by the test; every name asked for
// is first checked by the window as the name window would.
class FakeServices : public CDV_VrimPenColorServices
{
public:
    // Tries the scripted names in order and returns the first one the dialog accepts, noting the
    // refusal number of each one before it. When none passes, or none is scripted, it returns
    // false and leaves the name alone, like a cancelled window. The list is not used up, so a test
    // sets it again before the next question.
    bool AskName(CDV_VrimPenColorDialog& dialog, int titleId, int promptId, int mode, std::string& name) override
    {
        // Recorded before the name is overwritten, so the entry holds the text the window offered.
        asked.push_back({titleId, promptId, mode, name});
        for (const std::string& typed : typedNames) {
            const int refusal = dialog.ValidateName(mode, typed.c_str());
            if (refusal == 0) {
                name = typed;
                return true;
            }
            refusals.push_back(refusal);
        }
        return false;
    }
    bool PickColor(CDV_Color& color) override
    {
        // Keeps the colour the dialog proposes, before the answer replaces it.
        startColor = color;
        if (!pickOk)
            return false;
        color = picked;
        return true;
    }
    bool Confirm(int titleId, const std::string& message) override
    {
        questions.push_back({titleId, message});
        return confirm;
    }
    bool MoveToTrash(const CDV_Path& path) override
    {
        // The path is just noted and the file stays on disk, so a test sees what would have gone
        // to the trash.
        trashed.push_back(path.GetPathString());
        return true;
    }
    void OnPenApplied(const CDV_VrimPen* pen, bool mixed) override
    {
        appliedName = pen ? pen->m_strName.GetBuffer() : "<none>";
        appliedMixed = mixed;
    }

    struct Ask
    {
        int title, prompt, mode;
        std::string initial;
    };
    std::vector<std::string> typedNames;
    std::vector<Ask> asked;
    std::vector<int> refusals;
    CDV_Color picked = Rgb(255, 0, 0);
    // Deliberately not black: a check that the picker starts at black fails if the picker was not
    // called at all.
    CDV_Color startColor = Rgb(1, 2, 3);
    bool pickOk = true;
    bool confirm = true;
    std::vector<std::pair<int, std::string>> questions;
    std::vector<std::string> trashed;
    std::string appliedName;
    // Starts as true, so finding false later shows that OnPenApplied really ran.
    bool appliedMixed = true;
};

// The workspace of the window: the undo manager takes the finished action as it is.
class PenWorkspace : public PageWorkspace
{
public:
    using PageWorkspace::PageWorkspace;
    // The qualified call goes straight to FakeFxWorkspace's version and passes over
    // PageWorkspace's.
    bool AddUndoAction(CDV_UndoAction_Vrim* action) override { return FakeFxWorkspace::AddUndoAction(action); }
};

class PenColorDialogTest : public PageFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because the page it provides is handed to the workspace below.
        PageFixture::SetUp();
        InstallStyleWindowControllers();
        DeclareStyleWindowControllers();
        RegisterCutListPeers();
        m_pSets = std::make_unique<CDV_VrimPenSetList>(this);
        // The folder is the temporary one, so sets made through the menu are written there.
        m_pSets->SetFolder(CDV_Path(m_dir.Str().c_str()));
        // The order matters: the tests address the sets by index, 0 for Standard, 1 for Basic and
        // 2 for the locked Fixed.
        m_pSets->AddSet(MakeSet("Standard", {"Black", "Blue", "Green"}));
        m_pSets->AddSet(MakeSet("Basic", {"Red"}));
        m_pSets->AddSet(MakeSet("Fixed", {"Grey"}, true));
        m_pens.m_pPage = m_pPage;
    }

    // The action runs while the window is open and has to press a button that closes it; the
    // result is the dialog's end code.
    int64_t Run(CDV_VrimPenColorDialog& dialog, const std::function<void()>& action)
    {
        return uitest::RunDoModal(dialog, kVrimPenColorWindowName, action);
    }

    void ChooseSet(int index)
    {
        auto* combo = Find<QComboBox>("mShw");
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(index);
        // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so
        // the signal is sent by hand.
        emit combo->activated(index);
    }

    // Indexes the live list without a range check, so after a deletion the later sets move down by
    // one.
    CDV_VrimPenSet* Set(int index) const { return m_pSets->m_vecSets[static_cast<size_t>(index)]; }
    CDV_UndoManager* Undo() const { return m_document.m_pUndoManager; }

    // Declared before the set list, so the folder is removed only after the list is gone.
    vrimtest::TempDir m_dir;
    std::unique_ptr<CDV_VrimPenSetList> m_pSets;
    FakeServices m_fake;
    // Built without a page, which is filled in by SetUp once the base fixture has run.
    PenWorkspace m_pens{&m_document, nullptr};
};

std::string StarPenName(CDV_VrimObject* star)
{
    CDV_VrimPen* pen = nullptr;
    if (!star || star->GetStrokePen(pen) != 0 || !pen)
        return "<none>";
    return pen->m_strName.GetBuffer();
}

TEST_F(PenColorDialogTest, OpensOnTheChosenPensSetAndOkWithoutAPenStaysOpen)
{
    CDV_VrimPen* blue = Set(0)->GetPen(1);
    // The chosen pen belongs to set 1, so the window has to open with that set in the combo box
    // and the pen selected.
    CDV_VrimPenColorDialog dialog(m_pSets.get(), Set(1)->GetPen(0), &m_pens, &m_fake);
    std::vector<std::string> names;
    int selected = -1;
    bool listInScroll = false, openAfterOk = false;
    CDV_VrimPen* shownPen = nullptr;
    const int64_t code = Run(dialog, [&] {
        auto* combo = Find<QComboBox>("mShw");
        for (int i = 0; combo && i < combo->count(); ++i)
            names.push_back(combo->itemText(i).toStdString());
        selected = combo ? combo->currentIndex() : -1;
        shownPen = dialog.GetPenList().GetSelectedPen();
        if (auto* scroll = qobject_cast<QScrollArea*>(Find<QWidget>("uPts")))
            listInScroll = scroll->isAncestorOf(Find<QWidget>("uPtv"));
        // Another set: the chosen pen is not in it, so nothing is selected and OK does nothing.
        ChooseSet(0);
        Click("ok  ");
        openAfterOk = uitest::ModalWindow() != nullptr && uitest::ModalWindow()->isVisible();
        // Rows are 24 pixels high, so y = 30 falls in row 1, which is Blue.
        dialog.GetPenList().SelectAt(5, 30);
        Click("ok  ");
    });
    EXPECT_EQ(names, (std::vector<std::string>{"Standard", "Basic", "Fixed"}));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(shownPen, Set(1)->GetPen(0));
    EXPECT_TRUE(listInScroll);
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(code, kDV_EndOK);
    // Compared by address: the result is the pen in the set itself, not a copy.
    EXPECT_EQ(dialog.GetChosenPen(), blue);
}

TEST_F(PenColorDialogTest, OkGivesThePenToTheSelectionAsOneUndoStep)
{
    CDV_VrimPenColorDialog dialog(m_pSets.get(), nullptr, &m_pens, &m_fake);
    Run(dialog, [&] {
        // y = 51 is three pixels into row 2, which is Green.
        dialog.GetPenList().SelectAt(0, 24 * 2 + 3);
        Click("ok  ");
    });
    // The star is looked up by id for each check, so nothing here depends on a pointer to it
    // staying valid across OK and undo.
    EXPECT_EQ(StarPenName(m_pPage->FindObjectById(m_nStarId)), "Green");
    EXPECT_EQ(m_fake.appliedName, "Green");
    EXPECT_FALSE(m_fake.appliedMixed);
    ASSERT_EQ(m_pens.m_undoNames.size(), 1u);
    EXPECT_EQ(m_pens.m_undoNames[0], "Pen Color");
    ASSERT_EQ(Undo()->GetCount(), 1);
    ASSERT_NE(GetCurrentStyle().m_pPen, nullptr);  // new objects take the pen too
    EXPECT_STREQ(GetCurrentStyle().m_pPen->m_strName.GetBuffer(), "Green");
    // The same pen again changes nothing and makes no undo step.
    CDV_VrimPenColorDialog again(m_pSets.get(), nullptr, &m_pens, &m_fake);
    Run(again, [&] {
        again.GetPenList().SelectAt(0, 24 * 2 + 3);
        Click("ok  ");
    });
    EXPECT_EQ(Undo()->GetCount(), 1);
    Undo()->Undo();
    // A single undo is enough to take the star back to having no pen.
    EXPECT_EQ(StarPenName(m_pPage->FindObjectById(m_nStarId)), "<none>");
    // The current style is global, so the pen is taken out again before the next test and before
    // the sets are destroyed.
    GetCurrentStyle().SetPen(nullptr);
}

TEST_F(PenColorDialogTest, ALockedSetOffersOnlyANewSet)
{
    // "TRUE" in any case locks; the digit 1 does not.
    const std::string header = "<xml version=\"1.0\" encoding=\"UTF-8\">\n";
    vrimtest::WriteBytes(m_dir.File("upper.pens"), header + "<pen_set name=\"Upper\" lock=\"TRUE\" >\n</pen_set>\n\n</xml>\n");
    vrimtest::WriteBytes(m_dir.File("digit.pens"), header + "<pen_set name=\"Digit\" lock=\"1\" >\n<pen r=\"1\" g=\"2\" b=\"3\" name=\"P\" />\n</pen_set>\n\n</xml>\n");
    auto* upper = new CDV_VrimPenSet();
    ASSERT_TRUE(upper->LoadFile(CDV_Path(m_dir.File("upper.pens").c_str())));
    auto* digit = new CDV_VrimPenSet();
    ASSERT_TRUE(digit->LoadFile(CDV_Path(m_dir.File("digit.pens").c_str())));
    // The two loaded sets are appended behind the three of SetUp, so Upper is index 3 and Digit
    // index 4.
    m_pSets->AddSet(upper);
    m_pSets->AddSet(digit);
    struct Case
    {
        int set;
        bool selectPen;
        std::vector<bool> enabled;  // cPsN, cPsD, cPsR, cPnN, cPnD, cPnR
    };
    // An unlocked set offers the set commands and a new pen; deleting and renaming a pen also need
    // a selected one. In the locked set Fixed, even a selected pen enables nothing beyond a new
    // set.
    const Case cases[] = {
        {3, false, {true, false, false, false, false, false}},
        {4, false, {true, true, true, true, false, false}},
        {4, true, {true, true, true, true, true, true}},
        {2, true, {true, false, false, false, false, false}},
    };
    m_fake.confirm = false;  // the delete asked below keeps the set
    for (const Case& c : cases) {
        CDV_VrimPenColorDialog dialog(m_pSets.get(), nullptr, &m_pens, &m_fake);
        std::vector<bool> enabled;
        int64_t items = 0;
        Run(dialog, [&] {
            ChooseSet(c.set);
            if (c.selectPen)
                dialog.GetPenList().SelectAt(0, 0);
            // The menu state is computed by this call, so it has to come after the set and the pen
            // are chosen.
            dialog.UpdateSettingsMenu();
            items = dialog.GetSettingsMenu().GetItemCount();
            // The order has to match the one noted at the enabled field, because the results are
            // compared as a list.
            for (int64_t id : {kVrimPenNewSet, kVrimPenDeleteSet, kVrimPenRenameSet, kVrimPenNewPen, kVrimPenDeletePen,
                               kVrimPenRenamePen})
                enabled.push_back(dialog.GetSettingsMenu().IsItemEnabled(id, false));
            // A command for a locked set changes nothing.
            dialog.OnMenuCommand(kVrimPenDeleteSet);
            Click("not!");
        });
        EXPECT_EQ(items, 7) << c.set;
        EXPECT_EQ(enabled, c.enabled) << c.set;
    }
    // Two of the four cases show Digit, and each asks once. For the locked sets the command ends
    // before the question.
    EXPECT_EQ(m_fake.questions.size(), 2u);  // only the unlocked set was asked about
    EXPECT_EQ(m_pSets->m_vecSets.size(), 5u);
}

TEST_F(PenColorDialogTest, NamesAreCheckedByModeAndSet)
{
    CDV_VrimPenColorDialog dialog(m_pSets.get(), nullptr, &m_pens, &m_fake);
    struct Case
    {
        int mode;
        const char* name;
        int refusal;
    };
    // Set names are compared with their case, so "basic" may stand beside "Basic"; pen names are
    // compared without it, so "bLACK" clashes with "Black". An empty new name has its own number
    // for sets (3090) and for pens (3088). A mode that is none of the four, such as 7, accepts
    // even an empty name.
    const Case cases[] = {
        {kVrimPenNameRenameSet, "Basic", 3091}, {kVrimPenNameNewSet, "Standard", 3091},
        {kVrimPenNameNewSet, "basic", 0},        {kVrimPenNameNewSet, "", 3090},
        {kVrimPenNameRenamePen, "bLACK", 3089},  {kVrimPenNameNewPen, "Blue", 3089},
        {kVrimPenNameNewPen, "", 3088},          {kVrimPenNameNewPen, "Purple", 0},
        {7, "", 0},
    };
    Run(dialog, [&] {
        // Pen names are checked against the shown set, so Standard with Black, Blue and Green has
        // to be chosen first.
        ChooseSet(0);
        for (const Case& c : cases)
            EXPECT_EQ(dialog.ValidateName(c.mode, c.name), c.refusal) << c.mode << " " << c.name;
        Click("not!");
    });
}

TEST_F(PenColorDialogTest, ANewSetIsSavedAsItsNameInThePenSetFolder)
{
    struct Case
    {
        const char* typed;
        const char* file;
    };
    // The set keeps the typed name in full, but its file stays in the pen set folder: "../x"
    // becomes "x.pens" there, not a file one level up.
    const Case cases[] = {{"Blue pens", "Blue pens.pens"}, {"../x", "x.pens"}};
    for (const Case& c : cases) {
        // "Basic" is taken and is refused first, so the typed name is accepted at the second try.
        m_fake.typedNames = {"Basic", c.typed};
        CDV_VrimPenColorDialog dialog(m_pSets.get(), nullptr, &m_pens, &m_fake);
        std::vector<std::string> names;
        Run(dialog, [&] {
            dialog.OnMenuCommand(kVrimPenNewSet);
            auto* combo = Find<QComboBox>("mShw");
            for (int i = 0; combo && i < combo->count(); ++i)
                names.push_back(combo->itemText(i).toStdString());
            Click("not!");
        });
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.back(), c.typed);
        const std::string text = vrimtest::ReadBytes(m_dir.File(c.file));
        // Only the first line is compared. Without a line break, find() gives npos, npos + 1 wraps
        // to 0, and the empty text fails the check.
        EXPECT_EQ(text.substr(0, text.find('\n') + 1), "<xml version=\"1.0\" encoding=\"UTF-8\">\n") << c.file;
        EXPECT_EQ(m_pSets->m_vecSets.back()->m_pathFile.GetPathString(), m_dir.File(c.file));
    }
    // One refusal of "Basic" from each of the two runs.
    EXPECT_EQ(m_fake.refusals, (std::vector<int>{3091, 3091}));
    ASSERT_FALSE(m_fake.asked.empty());
    EXPECT_EQ(m_fake.asked[0].title, 1058);
    EXPECT_EQ(m_fake.asked[0].prompt, 1059);
    EXPECT_EQ(m_fake.asked[0].mode, 3);
}

TEST_F(PenColorDialogTest, PensAreMadeRenamedAndDeletedInTheShownSet)
{
    const CDV_Path file(m_dir.File("Basic.pens").c_str());
    // Gives the set a file of its own, which the pen commands below then rewrite.
    ASSERT_TRUE(Set(1)->SaveFile(&file));
    CDV_VrimPenColorDialog dialog(m_pSets.get(), nullptr, &m_pens, &m_fake);
    std::vector<std::string> afterNew, afterRename;
    int64_t countAfterDelete = -1;
    Run(dialog, [&] {
        ChooseSet(1);
        // "red" is refused because the set already has "Red"; Crimson is taken.
        m_fake.typedNames = {"red", "Crimson"};
        dialog.OnMenuCommand(kVrimPenNewPen);
        CDV_VrimPenSet back;
        // Read back while the window is still open: a new pen is saved at once and does not wait
        // for OK.
        back.LoadFile(file);
        for (int64_t i = 0; i < back.GetPenCount(); ++i)
            afterNew.push_back(back.GetPen(i)->m_strName.GetBuffer());
        // y = 24 is the first pixel of row 1, the pen just added.
        dialog.GetPenList().SelectAt(0, 24);
        m_fake.typedNames = {"Scarlet"};
        dialog.OnMenuCommand(kVrimPenRenamePen);
        afterRename.push_back(Set(1)->GetPen(1)->m_strName.GetBuffer());
        dialog.OnMenuCommand(kVrimPenDeletePen);
        countAfterDelete = Set(1)->GetPenCount();
        Click("not!");
    });
    // The mask drops the alpha byte and leaves the colour alone to be compared with black.
    EXPECT_EQ(m_fake.startColor.ToARGB() & 0xFFFFFFu, 0u);  // the picker starts at black
    EXPECT_EQ(afterNew, (std::vector<std::string>{"Red", "Crimson"}));
    EXPECT_EQ(afterRename, (std::vector<std::string>{"Scarlet"}));
    EXPECT_EQ(countAfterDelete, 1);
    ASSERT_EQ(m_fake.questions.size(), 1u);
    EXPECT_EQ(m_fake.questions[0].first, 3185);
    EXPECT_EQ(m_fake.questions[0].second, "Delete the pen \"Scarlet\"?");
    EXPECT_EQ(m_fake.refusals, (std::vector<int>{3089}));
    CDV_VrimPenSet back;
    ASSERT_TRUE(back.LoadFile(file));
    // The window was closed with Cancel, yet the file lacks the deleted pen: the menu commands are
    // not taken back.
    ASSERT_EQ(back.GetPenCount(), 1);
    EXPECT_STREQ(back.GetPen(0)->m_strName.GetBuffer(), "Red");
}

TEST_F(PenColorDialogTest, DeletingASetTrashesItsFileAndRenamingKeepsTheFile)
{
    const CDV_Path file(m_dir.File("Basic.pens").c_str());
    ASSERT_TRUE(Set(1)->SaveFile(&file));
    CDV_VrimPenColorDialog dialog(m_pSets.get(), Set(1)->GetPen(0), &m_pens, &m_fake);
    std::vector<std::string> names;
    Run(dialog, [&] {
        // A set's own present name counts as taken too, so "Basic" is refused and the set becomes
        // Primary.
        m_fake.typedNames = {"Basic", "Primary"};
        dialog.OnMenuCommand(kVrimPenRenameSet);
        // Deleting after the rename shows both results: the question uses the new name, while the
        // trashed path is still the old file name.
        dialog.OnMenuCommand(kVrimPenDeleteSet);
        auto* combo = Find<QComboBox>("mShw");
        for (int i = 0; combo && i < combo->count(); ++i)
            names.push_back(combo->itemText(i).toStdString());
        Click("not!");
    });
    ASSERT_EQ(m_fake.asked.size(), 1u);
    EXPECT_EQ(m_fake.asked[0].mode, 4);
    EXPECT_EQ(m_fake.asked[0].initial, "Basic");
    ASSERT_EQ(m_fake.questions.size(), 1u);
    EXPECT_EQ(m_fake.questions[0].first, 3187);
    EXPECT_EQ(m_fake.questions[0].second, "Delete the pen set \"Primary\" and its file?");
    EXPECT_EQ(m_fake.trashed, (std::vector<std::string>{m_dir.File("Basic.pens")}));
    EXPECT_EQ(names, (std::vector<std::string>{"Standard", "Fixed"}));
    // The pen the dialog was opened with went with its set, so the dialog must no longer hand it
    // out.
    EXPECT_EQ(dialog.GetChosenPen(), nullptr);
}

TEST_F(PenColorDialogTest, NewPenRunsTheColourPickerThenTheNameWindowAndSavesTheSet)
{
    DeclareColorPickerWindowController();
    DeclareRenameWindowController();
    const CDV_Path file(m_dir.File("Basic.pens").c_str());
    ASSERT_TRUE(Set(1)->SaveFile(&file));
    // Uses the real window services instead of the scripted ones, so the picker and the name
    // window really open one after the other.
    CDV_VrimPenColorDialog dialog(m_pSets.get(), nullptr, &m_pens, GetPenColorWindowServices());
    std::string pickerStart;
    int64_t countAfterCancel = -1;
    bool nameAskedAfterCancel = false;
    Run(dialog, [&] {
        ChooseSet(1);
        {
            // Cancel in the picker: no name is asked for and no pen made.
            uitest::WhenShown picker("eHex", [&] { Click("not!"); });
            // Watches for a name window that should not come. It presses Cancel, so the run still
            // ends if one does appear.
            uitest::WhenShown name("eNam", [&] {
                nameAskedAfterCancel = true;
                Click("not!");
            });
            dialog.OnMenuCommand(kVrimPenNewPen);
        }
        countAfterCancel = Set(1)->GetPenCount();
        // The watchers have to be in place before the menu command, which runs the nested windows.
        // The earlier pair ended with its block, so it does not answer this second round.
        uitest::WhenShown picker("eHex", [&] {
            pickerStart = Text("eHex");
            if (auto* field = Find<QLineEdit>("eHex")) {
                field->setText("336699");
                // setText() does not emit editingFinished(), which is the signal that ends a typed
                // entry, so it is sent by hand.
                emit field->editingFinished();
            }
            Click("ok  ");
        });
        uitest::WhenShown name("eNam", [&] {
            Type("eNam", "Sky");
            Click("ok  ");
        });
        dialog.OnMenuCommand(kVrimPenNewPen);
        Click("not!");
    });
    EXPECT_EQ(pickerStart, "000000");  // the picker starts at black
    EXPECT_EQ(countAfterCancel, 1);
    EXPECT_FALSE(nameAskedAfterCancel);
    ASSERT_EQ(Set(1)->GetPenCount(), 2);
    EXPECT_STREQ(Set(1)->GetPen(1)->m_strName.GetBuffer(), "Sky");
    // The field takes 336699 as red, green, blue, whereas this value has red in the lowest byte:
    // 0x33, 0x66 and 0x99 read back as 0x996633.
    EXPECT_EQ(Set(1)->GetPen(1)->m_clrPen.ToARGB() & 0xFFFFFFu, 0x996633u);
    // The set's file holds the new pen.
    const std::string text = vrimtest::ReadBytes(m_dir.File("Basic.pens"));
    // The closing tag follows directly, so the new pen is the last one in the file; 0x33, 0x66 and
    // 0x99 are written in decimal as 51, 102 and 153.
    EXPECT_NE(text.find("<pen r=\"51\" g=\"102\" b=\"153\" name=\"Sky\" />\n</pen_set>\n"), std::string::npos) << text;
    CDV_VrimPenSet back;
    ASSERT_TRUE(back.LoadFile(file));
    ASSERT_EQ(back.GetPenCount(), 2);
    EXPECT_STREQ(back.GetPen(1)->m_strName.GetBuffer(), "Sky");
}

// The pen list alone, without a window: 24-pixel rows, presses by row, scrolling by rows.
TEST(PenColorList, PressesPickTheRowsPenAndScrollingMovesByRows)
{
    std::unique_ptr<CDV_VrimPenSet> set(MakeSet("S", {"P0", "P1", "P2", "P3", "P4", "P5"}));
    std::unique_ptr<CDV_VrimPenSet> empty(MakeSet("E", {}));
    CDV_ControlScrollView scroll;
    // 48 pixels show two of the 24-pixel rows, so six pens need scrolling.
    scroll.SetDetachedVisibleSize(120, 48);
    CDV_VrimControlPenColors list;
    list.AttachScrollView(&scroll);
    // With a step of one row, scroll positions count rows and not pixels.
    scroll.SetVerticalLineStep(CDV_VrimControlPenColors::kRowHeight);
    list.OnSize(120, 48);

    list.SetPenSet(empty.get(), nullptr);
    // A press in a set without pens selects nothing.
    list.SelectAt(0, 0);
    EXPECT_EQ(list.GetSelectedPen(), nullptr);
    int64_t w = 0, rows = -1;
    // The height comes back as a number of rows, not in pixels.
    list.GetContentSize(w, rows);
    EXPECT_EQ(rows, 0);

    list.SetPenSet(set.get(), nullptr);
    list.GetContentSize(w, rows);
    EXPECT_EQ(rows, 6);
    // y = 143 is the last pixel of row 5, the last pen; y = 144 would be row 6, which does not
    // exist, and such a press keeps the selection.
    list.SelectAt(0, 24 * 6 - 1);
    EXPECT_EQ(list.GetSelectedPen(), set->GetPen(5));
    list.SelectAt(0, 24 * 6);
    EXPECT_EQ(list.GetSelectedPen(), set->GetPen(5));
    list.ScrollTo(0, 3);
    // y = 5 lies in the first visible row, which is row 3 after scrolling by three.
    list.SelectAt(0, 5);
    EXPECT_EQ(list.GetSelectedPen(), set->GetPen(3));
    // A new set scrolls back to the top.
    list.SetPenSet(set.get(), nullptr);
    // Set to -1 so that the 0 found below must have come from the list.
    int64_t x = -1, y = -1;
    list.GetScrollOffset(x, y);
    EXPECT_EQ(y, 0);
}

TEST(PenColorList, RowsShowTheSwatchAndTheSelectedPensHighlight)
{
    std::unique_ptr<CDV_VrimPenSet> set(MakeSet("S", {"P0", "P1"}));
    std::unique_ptr<CDV_VrimPenSet> other(MakeSet("O", {"Q0"}));
    CDV_VrimControlPenColors list;
    // Three rows fit into 72 pixels but the set has two pens, so y from 48 on is empty background.
    list.OnSize(100, 72);
    // Reads one pixel of 4 bytes, using the stride because a row may be longer than its visible
    // pixels. memcpy avoids an unaligned read.
    auto pixel = [&](int x, int y) {
        bool copy = false;
        const uint8_t* data = list.GetSurface().GetPixelData(copy);
        const int64_t stride = list.GetSurface().GetStride();
        uint32_t value = 0;
        std::memcpy(&value, data + y * stride + x * 4, 4);
        // The flag says whether the data is a copy made for the caller; it is freed only then,
        // since otherwise it belongs to the surface.
        if (copy)
            delete[] data;
        return value & 0xFFFFFFu;  // 0xRRGGBB
    };
    list.SetPenSet(set.get(), set->GetPen(1));
    list.Render();
    EXPECT_EQ(pixel(50, 60), 0xFFFFFFu);  // below the rows
    EXPECT_EQ(pixel(10, 10), 0x0000FFu);  // P0's swatch: (0, 0, 255)
    // y = 34 is 10 pixels into row 1, the same spot in the swatch as y = 10 in row 0.
    EXPECT_EQ(pixel(10, 34), 0x2800D7u);  // P1's swatch: (40, 0, 215)
    EXPECT_EQ(pixel(26, 4), 0xFFFFFFu);   // P0's row, not selected
    // Row 1 starts at y = 24, so this is the same place beside the swatch as (26, 4) in row 0, and
    // just the highlight differs.
    EXPECT_EQ(pixel(26, 28), 0xB5D5FFu);  // P1's row highlighted
    EXPECT_EQ(pixel(0, 30), 0xCCCCCCu);   // the row frame
    // A pen of another set is not highlighted.
    list.SetPenSet(set.get(), other->GetPen(0));
    list.Render();
    EXPECT_EQ(pixel(26, 28), 0xFFFFFFu);
}

}  // namespace

}  // namespace pen_color_dialog_test
