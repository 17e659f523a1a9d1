// The options dialog over its layouts: the General and Edit panes, the defaults button, OK and
// Cancel, and the further panes (updates, print and cut, grid, cutter, warnings, store account).
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "app/internal/CDV_VrimOptionsDialog.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_Resources.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimOnlineSettings.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace options_dialog_test {

namespace {

// Answers every alert with a chosen button and remembers the texts.
class Presenter : public CDVNS_AlertPresenter
{
public:
  // Returning at once keeps the code that raised the alert from waiting for a user. The texts add
  // up over a whole test, so a test that counts them for each case clears the list first.
  int Present(const CDVNS_AlertSpec& alert) override
  {
    m_vMessages.push_back(alert.message);
    return m_nAnswer;
  }
  std::vector<std::string> m_vMessages;
  // The defaults test uses 0 for No and 1 for Yes, so a question gets No unless a test changes
  // this.
  int m_nAnswer = 0;
};

// Expected texts are looked up by id like this, so that tests don't depend on the wording. The
// lookup's result is ignored: if it leaves the string alone, the text is empty.
std::string Text(int stringId)
{
  std::string text;
  LookupLocalizedString(stringId, text);
  return text;
}

// Gives null when the dialog has no native controller. Field and Box pass that null on, because
// qobject_cast accepts null.
QWidget* ViewIn(CDV_Dialog& dialog, const char* letters)
{
  CDVNS_ControllerBase* controller = dialog.GetNativeControllerOf();
  return controller ? controller->GetNativeControl(uitest::TagOf(letters)) : nullptr;
}

// Null also when the control exists but is not a line edit, so a changed control type shows up as
// a missing field.
QLineEdit* Field(CDV_Dialog& pane, const char* letters)
{
  return qobject_cast<QLineEdit*>(ViewIn(pane, letters));
}

QCheckBox* Box(CDV_Dialog& pane, const char* letters)
{
  return qobject_cast<QCheckBox*>(ViewIn(pane, letters));
}

std::string Shown(CDV_Dialog& pane, const char* letters)
{
  QLineEdit* field = Field(pane, letters);
  return field ? field->text().toStdString() : "<none>";
}

// A failed ASSERT leaves only this function, and the calling action carries on. In Qt, setText
// does not emit editingFinished, so a test that needs the end of editing has to trigger it itself.
void Type(CDV_Dialog& pane, const char* letters, const char* text)
{
  QLineEdit* field = Field(pane, letters);
  ASSERT_NE(field, nullptr) << letters;
  field->setText(QString::fromUtf8(text));
}

// Each test gets its own settings object and presenter, starting from the defaults. The expected
// values below, such as 0.01 for the nudge or 15 for the angle step, rest on that reset.
class OptionsDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CDV_PrefsManager::ResetAllForTesting();
    m_settings.Reset();
    SetAlertPresenter(&m_presenter);
  }
  void TearDown() override
  {
    // The presenter is a member of the fixture and is destroyed with it, so the global pointer
    // must be cleared first.
    SetAlertPresenter(nullptr);
    // Both server addresses are static state that outlives a test. Left set, they would add tabs
    // to the dialog in later tests, where FirstTabAndTheGeneralPanesList expects six.
    SetOnlineServerAddress(EDV_OnlineServer::Update, "");
    CDV_VrimOnlineAccount::SetServerBase(0, "");
    uitest::Flush();
  }
  // Runs the dialog at the first tab with `action` inside its modal loop; its end code.
  int64_t Run(CDV_VrimOptionsDialog& dialog, const std::function<void()>& action)
  {
    // Returns only once the dialog has ended, so every action has to finish with an OK that is
    // accepted or with Cancel. That is also why the actions can capture the test's locals by
    // reference.
    return uitest::RunDoModal(dialog, kVrimOptionsController, action);
  }
  CDV_VrimApplicationSettings m_settings;
  Presenter m_presenter;
};

TEST_F(OptionsDialogTest, LengthsShowInTheProjectsUnitAndStoreInches)
{
  m_settings.m_nUnits = 1;  // a project in millimetres
  m_settings.SetDouble("nudge_increment", 0.01);
  CDV_VrimOptionsDialog dialog(nullptr, m_settings, 0);
  const int64_t code = Run(dialog, [&] {
    CDV_VrimOptionsEditPane& edit = dialog.GetEditPane();
    // The stored inches times 25.4: 0.01 shows as 0.254, and the defaults 0.1 and 0.05 as 2.540
    // and 1.270. The angle and "eSmp" are not lengths and stay unscaled.
    EXPECT_EQ(Shown(edit, "eNud"), "0.254");
    EXPECT_EQ(Shown(edit, "eArr"), "2.540");
    EXPECT_EQ(Shown(edit, "eShz"), "1.270");
    EXPECT_EQ(Shown(edit, "eAng"), "15.000");
    EXPECT_EQ(Shown(edit, "eSmp"), "10");
    EXPECT_DOUBLE_EQ(edit.GetScale(), 25.4);
    // The end of editing shows a length again with three decimals.
    Type(edit, "eArr", "3");
    // Called directly because Type only sets the text.
    edit.OnEditEnd(edit.m_editArrowKeyIncrement);
    EXPECT_EQ(Shown(edit, "eArr"), "3.000");
    // Switching to centimetres converts what the fields show.
    edit.SetUnits(2);
    // 0.254 mm is 0.0254 cm, which three decimals cut to 0.025. The arrow step loses nothing on
    // the way to centimetres and back (3.000, 0.300, 3.000), so it can still be checked after OK.
    EXPECT_EQ(Shown(edit, "eNud"), "0.025");
    edit.SetUnits(1);
    Type(edit, "eNud", "1");
    dialog.OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_EQ(code, kDV_EndOK);
  // OK divides by the scale: 1 mm is stored as 1/25.4, about 0.03937 inches, and 3 mm as about
  // 0.11811. The stored value is not rounded to the three decimals of the display.
  EXPECT_DOUBLE_EQ(m_settings.GetDouble("nudge_increment"), 1 / 25.4);
  EXPECT_DOUBLE_EQ(m_settings.GetDouble("arrow_key_increment"), 3 / 25.4);
}

TEST_F(OptionsDialogTest, FreeTransformBoxIsTheInverseOfItsSetting)
{
  for (const bool setting : {false, true})
  {
    // Traced for false: the box shows checked, the test unchecks it, and OK stores true. The pass
    // for true runs the opposite way, so neither a fixed value nor a plain copy could satisfy
    // both.
    m_settings.SetBool("keep_proportions_free_transform", setting);
    CDV_VrimOptionsDialog dialog(nullptr, m_settings, 0);
    Run(dialog, [&] {
      QCheckBox* box = Box(dialog.GetEditPane(), "cFpr");
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->isChecked(), !setting);
      box->setChecked(setting);  // the other way round
      dialog.OnCommand(kDV_EndOK, nullptr);
    });
    EXPECT_EQ(m_settings.GetBool("keep_proportions_free_transform"), !setting);
  }
}

TEST_F(OptionsDialogTest, FirstTabAndTheGeneralPanesList)
{
  CDV_VrimOptionsDialog dialog(nullptr, m_settings, 1);
  Run(dialog, [&] {
    auto* tabs = qobject_cast<QTabWidget*>(ViewIn(dialog, "tbPf"));
    ASSERT_NE(tabs, nullptr);
    // The dialog's last constructor argument is the index of the tab shown first; 1 is the Edit
    // pane.
    EXPECT_EQ(tabs->currentIndex(), 1);
    QWidget* edit = dialog.GetEditPane().GetNativeControllerOf()->GetRootView();
    ASSERT_NE(edit, nullptr);
    // The tab's page may be the pane's root view itself or a container around it; either is
    // accepted.
    EXPECT_TRUE(tabs->currentWidget() == edit || tabs->currentWidget()->isAncestorOf(edit));
    EXPECT_FALSE(tabs->currentWidget()->isAncestorOf(dialog.GetGeneralPane().GetNativeControllerOf()->GetRootView()));
    // General, Edit, then print and cut, grid, cutter and warnings: no update server and no
    // account server here.
    std::vector<std::string> titles;
    for (int i = 0; i < tabs->count(); ++i)
      titles.push_back(tabs->tabText(i).toStdString());
    // Ids 11160 and 11165 are the two tabs left out here.
    // FurtherPanesFollowTheInstallationsServers finds them at positions 2 and 7 once the servers
    // are set.
    EXPECT_EQ(titles, (std::vector<std::string>{Text(1192), Text(1193), Text(11161), Text(11162), Text(11163),
                                                Text(11164)}));
    auto* dpi = qobject_cast<QComboBox*>(ViewIn(dialog.GetGeneralPane(), "mDpi"));
    ASSERT_NE(dpi, nullptr);
    std::vector<std::string> items;
    for (int i = 0; i < dpi->count(); ++i)
      items.push_back(dpi->itemText(i).toStdString());
    // The order matters: "svg_dpi" stores the position in this list, not the resolution. Position
    // 2 is 96 and position 4 is 300, so moving an entry would change what saved settings mean.
    EXPECT_EQ(items, (std::vector<std::string>{"72 (Adobe Illustrator)", "90 (Inkscape)", "96 (Corel Draw/ScanNCut)",
                                               "100", "300 (Corel Draw)"}));
    vrimtest::TempDir fallback;
    for (int i = 0; i < tabs->count(); ++i)
    {
      // Bringing each tab to the front makes every pane get laid out and drawn at least once.
      // Saving fails if the grab is empty or the file can't be written.
      tabs->setCurrentIndex(i);
      EXPECT_TRUE(uitest::ModalWindow()->grab().save(
          QString::fromStdString(uitest::PictureFolder(fallback) + "/options-" + std::to_string(i) + ".png")));
    }
    dialog.OnCommand(kDV_EndCancel, nullptr);
  });
}

TEST_F(OptionsDialogTest, DefaultsThenCancelChangeNothing)
{
  // Each value differs from its default (true, 0.01, 2 and 0.625), so the controls reveal whether
  // they show the defaults or the settings.
  m_settings.SetBool("keep_mat_visible", false);
  m_settings.SetDouble("nudge_increment", 0.5);
  m_settings.SetInt("svg_dpi", 3);
  m_settings.m_fPrintCutEdge[0] = 2.0;
  m_presenter.m_nAnswer = 1;  // Yes
  CDV_VrimOptionsDialog dialog(nullptr, m_settings, 0);
  const int64_t code = Run(dialog, [&] {
    // The question is answered within this call, so the message and the refreshed controls can be
    // checked straight after it.
    dialog.OnCommand(uitest::TagOf("bDef"), nullptr);
    ASSERT_EQ(m_presenter.m_vMessages.size(), 1u);
    EXPECT_EQ(m_presenter.m_vMessages[0], Text(1020));
    // The controls show the defaults ...
    EXPECT_TRUE(Box(dialog.GetGeneralPane(), "cMvs")->isChecked());
    EXPECT_EQ(Shown(dialog.GetEditPane(), "eNud"), "0.010");
    // 96 dots per inch, the third choice.
    EXPECT_EQ(qobject_cast<QComboBox*>(ViewIn(dialog.GetGeneralPane(), "mDpi"))->currentIndex(), 2);
    EXPECT_EQ(Shown(dialog.GetPrintCutPane(), "eSmL"), "0.625");
    // ... and nothing is stored until OK.
    dialog.OnCommand(kDV_EndCancel, nullptr);
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_FALSE(m_settings.GetBool("keep_mat_visible"));
  EXPECT_DOUBLE_EQ(m_settings.GetDouble("nudge_increment"), 0.5);
  EXPECT_EQ(m_settings.GetInt("svg_dpi"), 3);
  EXPECT_DOUBLE_EQ(m_settings.m_fPrintCutEdge[0], 2.0);

  // Answered No, the controls stay as they were.
  m_presenter.m_nAnswer = 0;
  // The first dialog has ended, so a new one is built from the unchanged settings. Its nudge field
  // reads "0.500"; it would read "0.010" if the defaults had been applied despite the No.
  CDV_VrimOptionsDialog again(nullptr, m_settings, 0);
  Run(again, [&] {
    again.OnCommand(uitest::TagOf("bDef"), nullptr);
    EXPECT_EQ(Shown(again.GetEditPane(), "eNud"), "0.500");
    again.OnCommand(kDV_EndCancel, nullptr);
  });
}

TEST_F(OptionsDialogTest, OkClearsTheHiddenFlagAndStoresTheGeneralBoxes)
{
  // The flag must start out true, or the check after OK would prove nothing. OK clears it although
  // its hidden box is still checked.
  EXPECT_TRUE(m_settings.m_bFillShapes);
  CDV_VrimOptionsDialog dialog(nullptr, m_settings, 0);
  Run(dialog, [&] {
    QCheckBox* hidden = Box(dialog.GetEditPane(), "cFsh");
    ASSERT_NE(hidden, nullptr);
    // isHidden is true only for a widget hidden explicitly. Checking isVisible instead would also
    // report controls that merely sit on a tab not in front.
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_TRUE(hidden->isChecked());
    Box(dialog.GetGeneralPane(), "cAsw")->setChecked(true);
    Box(dialog.GetGeneralPane(), "cEmI")->setChecked(false);
    qobject_cast<QComboBox*>(ViewIn(dialog.GetGeneralPane(), "mDpi"))->setCurrentIndex(4);
    Box(dialog.GetWarningsPane(), "cFnt")->setChecked(false);
    dialog.OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_FALSE(m_settings.m_bFillShapes);
  EXPECT_TRUE(m_settings.GetBool("auto_prop_tabs"));
  EXPECT_FALSE(m_settings.GetBool("embed_image_jurn"));
  // The setting holds the chosen position, 4, and GetSvgDpi turns it into the 300 dots per inch of
  // that entry.
  EXPECT_EQ(m_settings.GetInt("svg_dpi"), 4);
  EXPECT_EQ(m_settings.GetSvgDpi(), 300);
  EXPECT_FALSE(m_settings.GetBool("warn_too_many_fonts"));
}

TEST_F(OptionsDialogTest, BothFontWarningBoxesEditOneSetting)
{
  // Which pane's box the user changes (General, Warnings), and the setting stored.
  const std::vector<std::pair<const char*, bool>> cases = {{"general", false}, {"warnings", false}, {"none", true}};
  // Only one box is changed in a pass while the other was opened checked, so OK must store the
  // change whichever pane it came from. The "none" case shows that OK alone does not clear the
  // setting.
  for (const auto& [name, stored] : cases)
  {
    // A string copy compares by content, where the array's character pointers would compare by
    // address. It is also a plain variable that the lambda can capture, which a structured binding
    // is not before C++20.
    const std::string changed = name;
    // The previous pass may have stored false, and the box must start checked again.
    m_settings.Reset();
    ASSERT_TRUE(m_settings.GetBool("warn_too_many_fonts"));
    CDV_VrimOptionsDialog dialog(nullptr, m_settings, 0);
    Run(dialog, [&] {
      EXPECT_TRUE(Box(dialog.GetWarningsPane(), "cFnt")->isChecked());
      if (changed == "general")
        Box(dialog.GetGeneralPane(), "cFnt")->setChecked(false);
      else if (changed == "warnings")
        Box(dialog.GetWarningsPane(), "cFnt")->setChecked(false);
      dialog.OnCommand(kDV_EndOK, nullptr);
    });
    EXPECT_EQ(m_settings.GetBool("warn_too_many_fonts"), stored) << changed;
  }
}

TEST_F(OptionsDialogTest, AnAngleStepBelowOneDegreeIsRefused)
{
  struct Case
  {
    const char* typed;
    bool taken;
    double stored;
  };
  // The limit itself is accepted: 1 is stored, while 0.5 and 0 leave the default of 15.
  const std::vector<Case> cases = {{"0.5", false, 15.0}, {"0", false, 15.0}, {"1", true, 1.0}, {"22.5", true, 22.5}};
  for (const Case& c : cases)
  {
    m_settings.Reset();
    m_presenter.m_vMessages.clear();
    CDV_VrimOptionsDialog dialog(nullptr, m_settings, 1);
    const int64_t code = Run(dialog, [&] {
      Type(dialog.GetEditPane(), "eAng", c.typed);
      // A valid change beside the angle. When the angle is refused this must not be stored either,
      // so the nudge stays at 0.01 instead of becoming 0.2.
      Type(dialog.GetEditPane(), "eNud", "0.2");
      dialog.OnCommand(kDV_EndOK, nullptr);
      if (!c.taken)
      {
        // The dialog stays open with the message, and nothing was stored.
        EXPECT_FALSE(dialog.IsEnded());
        // The refused OK left the modal loop running; without this Cancel, Run would not return.
        dialog.OnCommand(kDV_EndCancel, nullptr);
      }
    });
    EXPECT_EQ(code, c.taken ? kDV_EndOK : kDV_EndCancel) << c.typed;
    EXPECT_DOUBLE_EQ(m_settings.GetDouble("angle_constrain"), c.stored) << c.typed;
    EXPECT_DOUBLE_EQ(m_settings.GetDouble("nudge_increment"), c.taken ? 0.2 : 0.01) << c.typed;
    EXPECT_EQ(m_presenter.m_vMessages.size(), c.taken ? 0u : 1u) << c.typed;
    if (!c.taken && !m_presenter.m_vMessages.empty())
      EXPECT_EQ(m_presenter.m_vMessages[0], "The angle step must be at least 1 degree.");
  }
}

TEST_F(OptionsDialogTest, ConfirmedValuesSurviveARestart)
{
  // The preferences file of the process is put back as it was afterwards.
  std::string file;
  ASSERT_TRUE(CDV_PrefsManager(kDV_VrimPrefsApplicationId).GetFilePath(file));
  const bool existed = std::filesystem::exists(file);
  std::string before;
  if (existed)
  {
    // Binary mode keeps the bytes exactly as they are, so the file can be written back unchanged.
    std::ifstream in(file, std::ios::binary);
    before.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Done in a destructor so that it also happens when a failed ASSERT leaves the test early. A
  // file that did not exist before is removed, not left behind empty. The process-wide settings
  // are reset too, since this test changes them instead of m_settings.
  struct Restore
  {
    std::string file, before;
    bool existed;
    ~Restore()
    {
      if (existed)
        vrimtest::WriteBytes(file, before);
      else
        std::filesystem::remove(file);
      CDV_PrefsManager::ResetAllForTesting();
      ApplicationSettings().Reset();
    }
  } restore{file, before, existed};
  CDV_VrimOptionsDialog dialog(nullptr, ApplicationSettings(), 0);
  ApplicationSettings().Reset();
  Run(dialog, [&] {
    Box(dialog.GetGeneralPane(), "cMsz")->setChecked(false);
    Type(dialog.GetEditPane(), "eAng", "30");
    Type(dialog.GetEditPane(), "eSmp", "25");
    Type(dialog.GetGridPane(), "eGhs", "2");
    dialog.OnCommand(kDV_EndOK, nullptr);
  });
  ASSERT_TRUE(SaveAppPreferences(ApplicationSettings()));
  // Resetting between saving and loading makes sure that the values checked below come from the
  // file and not from memory. The check for true on the next line confirms that the reset took
  // effect.
  ApplicationSettings().Reset();
  EXPECT_TRUE(ApplicationSettings().GetBool("remember_last_mat_size"));
  ASSERT_TRUE(LoadAppPreferences(ApplicationSettings()));
  EXPECT_FALSE(ApplicationSettings().GetBool("remember_last_mat_size"));
  EXPECT_DOUBLE_EQ(ApplicationSettings().GetDouble("angle_constrain"), 30.0);
  EXPECT_EQ(ApplicationSettings().GetInt("auto_simplify_thresh"), 25);
  EXPECT_DOUBLE_EQ(ApplicationSettings().GetDouble("user_grid_hdistance"), 2.0);
}

TEST_F(OptionsDialogTest, ThePrintAndCutEdgesNameTheirUnit)
{
  // Tab 2 is the print and cut pane. It has to be in front because the test compares widget
  // positions, and Qt lays out a page when it is shown.
  CDV_VrimOptionsDialog dialog(nullptr, m_settings, 2);
  CDV_VrimOptionsPrintCutPane& pane = dialog.GetPrintCutPane();
  std::vector<std::string> units;
  Run(dialog, [&] {
    QWidget* root = pane.GetNativeControllerOf()->GetRootView();
    // The label to the right of each edge field, on its row.
    for (const char* id : {"eSmL", "eSmR", "eSmT", "eSmB"}) {
      QLineEdit* field = Field(pane, id);
      std::string unit = "<none>";
      for (QLabel* label : root->findChildren<QLabel*>())
        if (label->geometry().left() > field->geometry().right() &&
            std::abs(label->geometry().center().y() - field->geometry().center().y()) < 6)
          unit = label->text().toStdString();
      units.push_back(unit);
    }
    dialog.OnCommand(kDV_EndCancel, nullptr);
  });
  EXPECT_EQ(units, (std::vector<std::string>{"in", "in", "in", "in"}));
}

TEST_F(OptionsDialogTest, PrintAndCutValuesAreCheckedBeforeAnyIsStored)
{
  struct Case
  {
    std::vector<const char*> typed;  // eSmL, eSmR, eSmT, eSmB, eSgS, eSgT
    int message;                     // 0: stored
  };
  // The second row sits on the limits 0, 10, 100 and 5, which are accepted. Each later row puts
  // one value outside its range, such as 10.001 for an edge or 9.99 for "eSgS". The message tells
  // the group: 3134 for the edges, 3135 for "eSgS" and 3136 for "eSgT".
  const std::vector<Case> cases = {
      {{"1", "2", "3", "4", "20", "0.5"}, 0},
      {{"10", "0", "10", "0", "100", "5"}, 0},
      {{"1", "2", "10.001", "4", "20", "0.5"}, 3134},
      {{"-0.1", "2", "3", "4", "20", "0.5"}, 3134},
      {{"1", "2", "3", "4", "9.99", "0.5"}, 3135},
      {{"1", "2", "3", "4", "100.5", "0.5"}, 3135},
      {{"1", "2", "3", "4", "20", "0.05"}, 3136},
      {{"1", "2", "3", "4", "20", "5.01"}, 3136},
  };
  // The same order as the typed values. The first four also match the indexes of m_fPrintCutEdge,
  // which the check after OK relies on.
  const char* ids[] = {"eSmL", "eSmR", "eSmT", "eSmB", "eSgS", "eSgT"};
  for (const Case& c : cases)
  {
    m_settings.Reset();
    m_presenter.m_vMessages.clear();
    CDV_VrimOptionsDialog dialog(nullptr, m_settings, 2);
    CDV_VrimOptionsPrintCutPane& pane = dialog.GetPrintCutPane();
    Run(dialog, [&] {
      // These two fields show two decimals, while the edges show three, as in "0.625".
      EXPECT_EQ(Shown(pane, "eSgS"), "20.00");
      EXPECT_EQ(Shown(pane, "eSgT"), "0.50");
      for (int i = 0; i < 6; ++i)
        Type(pane, ids[i], c.typed[i]);
      // Something outside the pane too, to see that a refusal stores nothing at all.
      Type(dialog.GetEditPane(), "eAng", "45");
      dialog.OnCommand(kDV_EndOK, nullptr);
      if (c.message != 0)
      {
        EXPECT_FALSE(dialog.IsEnded());
        dialog.OnCommand(kDV_EndCancel, nullptr);
      }
    });
    if (c.message == 0)
    {
      EXPECT_TRUE(m_presenter.m_vMessages.empty());
      // The edges are stored as typed, with no conversion, since the pane shows them in inches.
      for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(m_settings.m_fPrintCutEdge[i], std::stod(c.typed[i]));
      EXPECT_DOUBLE_EQ(m_settings.m_fPrintCutFifth, std::stod(c.typed[4]));
      EXPECT_DOUBLE_EQ(m_settings.m_fPrintCutSixth, std::stod(c.typed[5]));
      EXPECT_DOUBLE_EQ(m_settings.GetDouble("angle_constrain"), 45.0);
    }
    else
    {
      // Exactly one alert, even though several fields are checked. Being an ASSERT, it also guards
      // the index on the next line.
      ASSERT_EQ(m_presenter.m_vMessages.size(), 1u) << c.message;
      EXPECT_EQ(m_presenter.m_vMessages[0], Text(c.message));
      // Even the valid edges of a refused row are not stored; all four keep the default.
      for (double edge : m_settings.m_fPrintCutEdge)
        EXPECT_DOUBLE_EQ(edge, 0.625);
      EXPECT_DOUBLE_EQ(m_settings.m_fPrintCutFifth, 20.0);
      EXPECT_DOUBLE_EQ(m_settings.m_fPrintCutSixth, 0.5);
      EXPECT_DOUBLE_EQ(m_settings.GetDouble("angle_constrain"), 15.0);
    }
  }
}

TEST_F(OptionsDialogTest, PrintAndCutDefaultsButtonShowsTheDefaultsOnly)
{
  m_settings.m_fPrintCutEdge[1] = 3.0;
  m_settings.m_fPrintCutFifth = 50.0;
  CDV_VrimOptionsDialog dialog(nullptr, m_settings, 2);
  Run(dialog, [&] {
    CDV_VrimOptionsPrintCutPane& pane = dialog.GetPrintCutPane();
    EXPECT_EQ(Shown(pane, "eSmR"), "3.000");
    // A pane's OnCommand returns 1 for a command it handles and 0 for one it doesn't know, as
    // "xxxx" shows below.
    EXPECT_EQ(pane.OnCommand(uitest::TagOf("bSdf"), nullptr), 1);
    std::vector<std::string> shown;
    for (const char* id : {"eSmL", "eSmR", "eSmT", "eSmB", "eSgS", "eSgT"})
      shown.push_back(Shown(pane, id));
    EXPECT_EQ(shown, (std::vector<std::string>{"0.625", "0.625", "0.625", "0.625", "20.00", "0.50"}));
    EXPECT_EQ(pane.OnCommand(uitest::TagOf("bRdf"), nullptr), 1);
    EXPECT_EQ(pane.OnCommand(uitest::TagOf("xxxx"), nullptr), 0);
    dialog.OnCommand(kDV_EndCancel, nullptr);
  });
  // The button changed only the controls, so after Cancel the settings still hold the values set
  // at the start.
  EXPECT_DOUBLE_EQ(m_settings.m_fPrintCutEdge[1], 3.0);
  EXPECT_DOUBLE_EQ(m_settings.m_fPrintCutFifth, 50.0);
}

TEST_F(OptionsDialogTest, GridShowsTheUnitAndStoresBothDirections)
{
  struct Case
  {
    int32_t units;
    const char* shown;
    const char* name;
    const char* typed;
  };
  // The stored 0.5 inches shows as 12.70 mm, 1.27 cm or 0.50 inch. Each typed value is one inch in
  // its unit (25.4, 2.54 and 1), so every case must store 1.0.
  const std::vector<Case> cases = {{1, "12.70", "mm", "25.4"}, {2, "1.27", "cm", "2.54"}, {0, "0.50", "inch", "1"}};
  for (const Case& c : cases)
  {
    m_settings.Reset();
    // Set before the dialog is built, because the fields are checked in this unit as soon as it
    // opens.
    m_settings.m_nUnits = c.units;
    m_settings.SetDouble("user_grid_hdistance", 0.5);
    CDV_VrimOptionsDialog dialog(nullptr, m_settings, 3);
    Run(dialog, [&] {
      CDV_VrimOptionsGridPane& grid = dialog.GetGridPane();
      EXPECT_EQ(Shown(grid, "eGhs"), c.shown);
      EXPECT_EQ(qobject_cast<QLabel*>(ViewIn(grid, "sGhs"))->text().toStdString(), c.name);
      EXPECT_EQ(qobject_cast<QLabel*>(ViewIn(grid, "sGvs"))->text().toStdString(), c.name);
      EXPECT_EQ(Shown(grid, "eGhv"), "6");
      Type(grid, "eGhs", c.typed);
      Type(grid, "eGvv", "9");  // not read
      Type(grid, "eGhv", "4");
      dialog.OnCommand(kDV_EndOK, nullptr);
    });
    // One distance and one count serve both directions: the vertical settings take the values of
    // "eGhs" and "eGhv". The 9 typed into "eGvv" turns up nowhere.
    EXPECT_DOUBLE_EQ(m_settings.GetDouble("user_grid_hdistance"), 1.0) << c.units;
    EXPECT_DOUBLE_EQ(m_settings.m_fGridVDistance, 1.0) << c.units;
    EXPECT_EQ(m_settings.GetInt("user_grid_hsubdivisions"), 4);
    EXPECT_EQ(m_settings.m_nGridVSubdivisions, 4);
  }
}

TEST_F(OptionsDialogTest, FurtherPanesFollowTheInstallationsServers)
{
  ASSERT_TRUE(SetOnlineServerAddress(EDV_OnlineServer::Update, "https://updates.example.test"));
  CDV_VrimOnlineAccount::SetServerBase(0, "https://accounts.example.test");
  m_settings.SetBool("check_software_updates", false);
  CDV_VrimWorkspaceDialog5 workspace;
  CDV_VrimOptionsDialog dialog(&workspace, m_settings, 0);
  Run(dialog, [&] {
    auto* tabs = qobject_cast<QTabWidget*>(ViewIn(dialog, "tbPf"));
    ASSERT_NE(tabs, nullptr);
    // The six tabs of an installation without servers, plus the update and the store tab. The
    // update tab goes in third, so print and cut and the panes after it move up by one.
    ASSERT_EQ(tabs->count(), 8);
    EXPECT_EQ(tabs->tabText(2).toStdString(), Text(11160));
    EXPECT_EQ(tabs->tabText(7).toStdString(), Text(11165));
    // Without a signed-in account the store pane offers the sign-in only.
    CDV_VrimOptionsPemblePane* store = dialog.GetPemblePane();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->IsSignedIn());
    EXPECT_EQ(qobject_cast<QPushButton*>(ViewIn(*store, "bLgi"))->text().toStdString(), "Login");
    EXPECT_EQ(qobject_cast<QLabel*>(ViewIn(*store, "sUsr"))->text().toStdString(), "");
    EXPECT_FALSE(ViewIn(*store, "bSyn")->isEnabled());
    EXPECT_FALSE(ViewIn(*store, "bDwn")->isEnabled());
    // A failed or cancelled sign-in leaves it so.
    store->OnLoginResult(1001);
    EXPECT_FALSE(store->IsSignedIn());
    EXPECT_FALSE(ViewIn(*store, "bSyn")->isEnabled());
    // A sign-in that succeeded offers sign-out, the check and the downloads; "bLgi" then signs out.
    store->OnLoginResult(0);
    EXPECT_TRUE(store->IsSignedIn());
    EXPECT_EQ(qobject_cast<QPushButton*>(ViewIn(*store, "bLgi"))->text().toStdString(), "Logout");
    EXPECT_TRUE(ViewIn(*store, "bSyn")->isEnabled());
    EXPECT_TRUE(ViewIn(*store, "bDwn")->isEnabled());
    // The same button signs in or out depending on the state, so its caption and the two other
    // buttons must change back together.
    EXPECT_EQ(store->OnCommand(uitest::TagOf("bLgi"), nullptr), 1);
    EXPECT_FALSE(store->IsSignedIn());
    EXPECT_EQ(qobject_cast<QPushButton*>(ViewIn(*store, "bLgi"))->text().toStdString(), "Login");
    EXPECT_FALSE(ViewIn(*store, "bDwn")->isEnabled());
    EXPECT_EQ(store->OnCommand(uitest::TagOf("xxxx"), nullptr), 0);
    // The cutter pane offers its two firmware lines and selects none.
    auto* firmware = qobject_cast<QComboBox*>(ViewIn(dialog.GetCutterPane(), "mCev"));
    ASSERT_NE(firmware, nullptr);
    EXPECT_EQ(firmware->count(), 2);
    EXPECT_EQ(firmware->itemText(1).toStdString(), "2.x");
    // -1 is Qt's index for no selection, so the user sees an empty choice and not a version that
    // was never picked.
    EXPECT_EQ(firmware->currentIndex(), -1);
    ASSERT_NE(dialog.GetUpdatePane(), nullptr);
    QCheckBox* updates = Box(*dialog.GetUpdatePane(), "cUpd");
    ASSERT_NE(updates, nullptr);
    EXPECT_FALSE(updates->isChecked());
    // The setting was turned off before the dialog opened, so finding it true after OK shows that
    // this pane is stored along with the others.
    updates->setChecked(true);
    vrimtest::TempDir fallback;
    tabs->setCurrentIndex(7);
    EXPECT_TRUE(uitest::ModalWindow()->grab().save(
        QString::fromStdString(uitest::PictureFolder(fallback) + "/options-store.png")));
    dialog.OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_TRUE(m_settings.GetBool("check_software_updates"));
}

}  // namespace

}  // namespace options_dialog_test
