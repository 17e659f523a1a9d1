// The material preset windows offscreen: the add-preset window's rows, included mask, replace
// question over every open document, the referencing manager of the second tool and a preset
// file that cannot be written; the custom material size window's limits.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DeviceTestSupport.h"
#include "UiTestSupport.h"
#include "cutjob/runner/RunnerTestSupport.h"
#include "cutjob/settings/CDV_VrimCustomMaterialSizeDialog.h"
#include "cutjob/settings/internal/CDV_VrimCutAddPreset4Dialog.h"
#include "cutjob/settings/internal/CDV_VrimCutSettingsPanesUI.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/internal/CDV_VrimEditMaterialPresetDialog.h"
#include "cutters/CDV_VrimCutMaterialPresetManager.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/ObjectTestShapes.h"
#include "foundation/CDV_Path.h"

namespace preset_windows_test {

using runnertest::Tagged;

namespace {

// Turns an end code into its four letters for comparison; the fifth character is the terminator.
// Short codes are padded with spaces, hence "ok  ".
std::string Code(int64_t code)
{
  char text[5];
  DV_FourCCToText(code, text);
  return text;
}

// Gives null when the control is missing or is no button. Callers click the result unchecked, so
// the tag must exist in the open window.
QAbstractButton* Check(const char* letters)
{
  return qobject_cast<QAbstractButton*>(Tagged(letters));
}

// Returns "-" when there is no such label, the same text the row table below expects for a hidden
// row.
std::string Text(const char* letters)
{
  auto* label = qobject_cast<QLabel*>(Tagged(letters));
  return label ? label->text().toStdString() : "-";
}

using uitest::IsNotHidden;

// Needs a running window with the name field in it, since the cast result is used unchecked. The
// whole name is replaced, not appended to.
void SetName(const char* name)
{
  qobject_cast<QLineEdit*>(Tagged("eNam"))->setText(QString::fromUtf8(name));
}

// An add-preset window whose questions and messages are recorded and whose preset file goes into
// the test's folder.
class AddWindow : public CDV_VrimCutAddPreset4Dialog
{
public:
  AddWindow(CDV_VrimDocument* document, CDV_VrimCutter* cutter, CDV_VrimCutMaterialPresetManager* manager,
            CDV_VrimCutMaterialPreset* preset, std::string folder)
      : CDV_VrimCutAddPreset4Dialog(document, cutter, manager, preset), m_strFolder(std::move(folder))
  {
  }
  // Stands in for the replace question, so no second window blocks the run: it notes the name and
  // gives the answer the test has set.
  int64_t AskReplace(const char* name) override
  {
    m_vAsked.push_back(name);
    return m_nAnswer;
  }
  // Keeps a message as its number, followed by the name if there is one: "3074" alone, or "1454 "
  // and the preset's name.
  void ShowMessage(int textId, const char* name) override
  {
    m_vMessages.push_back(std::to_string(textId) + (name ? std::string(" ") + name : std::string()));
  }
  // The folder is handed over without checking that it exists, which lets a test pass one that
  // cannot be made.
  bool GetPresetFolder(CDV_Path& folder) override
  {
    folder = CDV_Path(m_strFolder.c_str());
    return true;
  }
  std::string m_strFolder;
  // Agrees to a replace unless a test sets another answer before running the window.
  int64_t m_nAnswer = kDV_EndOK;
  std::vector<std::string> m_vAsked;
  std::vector<std::string> m_vMessages;
};

// A new preset offering the bits (values 30 speed, 40 pressure).
CDV_VrimCutMaterialPreset* NewPreset(const char* name, uint64_t offered, int32_t type = 0)
{
  auto* preset = new CDV_VrimCutMaterialPreset(name, 30, 40, type);
  preset->m_bBuiltIn = false;
  // The offered mask decides which rows appear, and the presence mask which boxes start checked.
  // Setting both to the same bits makes each offered row start checked.
  preset->m_nOfferedMask = offered;
  preset->m_nPresenceMask = offered;
  return preset;
}

class PresetWindows : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(InstallCutSettingsWindows());
    // This name ends up in the file name Cut_Test.xml that PresetFile reads; the two must change
    // together.
    m_Cutter.m_Settings.SetPresetFileNames("Test");
    m_pManager = m_Cutter.m_Settings.GetMaterialPresetManager();
    ASSERT_NE(m_pManager, nullptr);
  }
  // Runs before the fixture's members are destroyed, so the cutter and its manager still exist
  // during the flush.
  void TearDown() override { uitest::Flush(); }
  int64_t Run(CDV_Dialog& window, const std::function<void()>& action)
  {
    return uitest::RunDoModal(window, kVrimAddPresetWindowClass, action);
  }
  // Presses OK; whether the window was still open afterwards (then it is cancelled).
  bool StaysOpenAfterOk(CDV_Dialog& window)
  {
    bool open = false;
    Run(window, [&] {
      qobject_cast<QAbstractButton*>(Tagged("ok  "))->click();
      open = !window.IsEnded();
      // A refused OK leaves the modal run going, so it has to be cancelled here or Run would not
      // return. The window's end code is then cancel.
      if (open)
        qobject_cast<QAbstractButton*>(Tagged("not!"))->click();
    });
    return open;
  }
  std::string PresetFile() const
  {
    // A file that does not exist gives an empty string, so a search in it fails in the normal way.
    std::ifstream in(m_Dir.File("Cut_Test.xml"));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A user preset already in the list.
  CDV_VrimCutMaterialPreset* AddUser(CDV_VrimCutMaterialPresetManager* manager, const char* name, int64_t speed)
  {
    auto* preset = new CDV_VrimCutMaterialPreset(name, speed, 40, 0);
    preset->m_bBuiltIn = false;
    // The flag makes managers that mirror this one take their own clone of the preset; the
    // second-tool tests depend on it.
    manager->AddUserPreset(preset, kVrimPresetRepeatOnMirrors);
    manager->RefreshLists();
    // Looks the preset up again, so tests work with the instance the list holds. The result is
    // null if the add failed.
    return manager->FindByName(name, kVrimFindInUser);
  }

  vrimtest::TempDir m_Dir;
  devtest::TestCutter m_Cutter;
  // Borrowed from the cutter's settings in SetUp; tests must not delete it.
  CDV_VrimCutMaterialPresetManager* m_pManager = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Add preset
// ---------------------------------------------------------------------------------------------

TEST_F(PresetWindows, BothBoxesUncheckedGiveAnEmptyIncludedMask)
{
  AddWindow window(nullptr, &m_Cutter, m_pManager, NewPreset("Card", 0x1 | 0x2), m_Dir.Str());
  // Each flag starts at the opposite of what is expected, so the checks fail if the action does
  // not run.
  bool speedShown = false, pressureShown = false, holderShown = true, passesShown = true, depthShown = true;
  std::string kind;
  const int64_t code = Run(window, [&] {
    speedShown = IsNotHidden("cSpd") && IsNotHidden("sSpd");
    pressureShown = IsNotHidden("cPrs");
    holderShown = IsNotHidden("cHld");
    passesShown = IsNotHidden("cMlc");
    depthShown = IsNotHidden("cCdp");
    kind = Text("sTyp");
    // Both boxes start checked, because the preset's presence mask has both bits; one click each
    // clears them.
    Check("cSpd")->click();
    Check("cPrs")->click();
    SetName("Thin card");
    qobject_cast<QAbstractButton*>(Tagged("ok  "))->click();
  });
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_TRUE(speedShown);
  EXPECT_TRUE(pressureShown);
  EXPECT_FALSE(holderShown);
  EXPECT_FALSE(passesShown);
  EXPECT_FALSE(depthShown);
  EXPECT_EQ(kind, "Cut");
  // Found under the name typed in the window, not under "Card", with which the preset was made.
  CDV_VrimCutMaterialPreset* added = m_pManager->FindByName("Thin card", kVrimFindInUser);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->m_nPresenceMask, 0u);
  // The window has let go of the preset, which now belongs to the list.
  EXPECT_EQ(window.GetPreset(), nullptr);
  EXPECT_NE(PresetFile().find("Thin card"), std::string::npos);
}

TEST_F(PresetWindows, RowsShowTheirValuesAsTheirBitsAllow)
{
  struct Case
  {
    uint64_t offered;
    const char* tag;
    bool shown;
    const char* text;
  };
  const Case cases[] = {
      {0x10000, "sBlD", true, "1"},          // blade depth index 0 shows as 1
      {0x400 | 0x800, "sCdp", true, "3, 5"},  // both depths
      {0x400, "sCdp", true, "3"},             // the start alone
      {0x800, "sCdp", false, "-"},            // only the end depth: the row is hidden
      {0x4000, "sSpL", true, "7"},            // lift speed follows its own bit ...
      {0x4000, "sBlD", false, "-"},           // ... while blade depth stays hidden
      {0x80, "sMlc", true, "2"},
  };
  for (const Case& c : cases)
  {
    CDV_VrimCutMaterialPreset* preset = NewPreset("Rows", c.offered);
    // All values are filled in for each case, so a row can be absent only because of its bits.
    preset->m_nBladeDepth = 0;
    preset->m_nStartDepth = 3;
    preset->m_nEndDepth = 5;
    preset->m_nLiftSpeed = 7;
    preset->m_nPasses = 2;
    AddWindow window(nullptr, &m_Cutter, m_pManager, preset, m_Dir.Str());
    bool shown = false;
    std::string text;
    Run(window, [&] {
      shown = IsNotHidden(c.tag);
      // A hidden label could still hold text, so it is not read and counts as "-".
      text = shown ? Text(c.tag) : "-";
      qobject_cast<QAbstractButton*>(Tagged("not!"))->click();
    });
    EXPECT_EQ(shown, c.shown) << c.tag << " offered " << c.offered;
    EXPECT_EQ(text, c.text) << c.tag << " offered " << c.offered;
  }
}

TEST_F(PresetWindows, EmptyOrCutterNamesKeepTheWindowOpen)
{
  AddWindow window(nullptr, &m_Cutter, m_pManager, NewPreset("", 0x3), m_Dir.Str());
  bool openAfterEmpty = false, openAfterCustom = false;
  // Both refusals happen in one run, which also shows that a refused name leaves the window usable
  // for another try.
  Run(window, [&] {
    SetName("");
    qobject_cast<QAbstractButton*>(Tagged("ok  "))->click();
    openAfterEmpty = !window.IsEnded();
    // The name comes from the manager, so the test does not depend on what the custom preset is
    // called.
    SetName(m_pManager->GetCutCustomPreset()->GetName());
    qobject_cast<QAbstractButton*>(Tagged("ok  "))->click();
    openAfterCustom = !window.IsEnded();
    qobject_cast<QAbstractButton*>(Tagged("not!"))->click();
  });
  EXPECT_TRUE(openAfterEmpty);
  EXPECT_TRUE(openAfterCustom);
  // Must stop the test when the count is wrong, since the next lines index the list.
  ASSERT_EQ(window.m_vMessages.size(), 2u);
  EXPECT_EQ(window.m_vMessages[0], "3074");
  EXPECT_EQ(window.m_vMessages[1], std::string("1454 ") + m_pManager->GetCutCustomPreset()->GetName());
}

TEST_F(PresetWindows, ReplaceUpdatesObjectsOfEveryOpenDocumentWithThatKindAndName)
{
  CDV_VrimCutMaterialPreset* existing = AddUser(m_pManager, "Vinyl", 10);
  ASSERT_NE(existing, nullptr);
  // Static, so that its address stays valid for as long as anything may hold it.
  static int key = 0;
  CDV_VrimDataList* documents = CDV_VrimDataList::Create(&key);
  ASSERT_NE(documents, nullptr);
  std::vector<CDV_VrimObject*> cutObjects;
  CDV_VrimObject* drawObject = nullptr;
  for (int i = 0; i < 2; ++i)
  {
    auto* document = new CDV_VrimDocument(documents);
    document->AddPage(new CDV_VrimPage(document));
    documents->AddDocument(document, 0);
    CDV_VrimObject* object = vrimtest::NewRect(1, 1, 1, 1);
    CDV_VrimCutMaterialPreset vinyl("Vinyl", 10, 40, 0);
    // The preset is a local of this pass, yet the object's preset is read after the loop, so the
    // object has to keep a copy of its own.
    object->SetCutMaterialPreset(&vinyl);
    document->GetCurrentPage()->AddObject(object, 0, nullptr);
    cutObjects.push_back(object);
    if (i == 1)
    {
      // The same name as a draw preset keeps its values.
      drawObject = vrimtest::NewRect(3, 1, 1, 1);
      CDV_VrimCutMaterialPreset pen("Vinyl", 10, 40, 1);
      drawObject->SetCutMaterialPreset(&pen);
      document->GetCurrentPage()->AddObject(drawObject, 0, nullptr);
    }
  }
  CDV_VrimCutMaterialPreset* replacement = NewPreset("Vinyl", 0x3);
  // Differs from the 10 of the existing preset and its objects and from the 30 NewPreset gives, so
  // a 77 can only come from this replacement.
  replacement->m_nSpeed = 77;
  // The window gets a single document. Objects in both change only if it goes on from there to the
  // other open ones.
  AddWindow window(documents->GetCurrentDocument(), &m_Cutter, m_pManager, replacement, m_Dir.Str());
  const int64_t code = Run(window, [&] { qobject_cast<QAbstractButton*>(Tagged("ok  "))->click(); });
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_EQ(window.m_vAsked, std::vector<std::string>{"Vinyl"});
  for (CDV_VrimObject* object : cutObjects)
    EXPECT_EQ(object->GetCutMaterialPreset()->m_nSpeed, 77);
  EXPECT_EQ(drawObject->GetCutMaterialPreset()->m_nSpeed, 10);
  // The existing preset is updated in place and becomes the current one, so pointers to it stay
  // valid; the replacement only supplies the values.
  EXPECT_EQ(existing->m_nSpeed, 77);
  EXPECT_EQ(m_pManager->GetCurrentPreset(), existing);
  EXPECT_NE(PresetFile().find("speed=\"77\""), std::string::npos) << PresetFile();
  // Comes last, because the objects checked above sit on the pages of these documents.
  delete documents;
}

TEST_F(PresetWindows, DecliningTheReplaceChangesNothing)
{
  CDV_VrimCutMaterialPreset* existing = AddUser(m_pManager, "Vinyl", 10);
  CDV_VrimCutMaterialPreset* replacement = NewPreset("Vinyl", 0x3);
  replacement->m_nSpeed = 77;
  AddWindow window(nullptr, &m_Cutter, m_pManager, replacement, m_Dir.Str());
  // Declining counts as a refused OK: the window stays open, so another name can be entered, and
  // the stored speed remains 10.
  window.m_nAnswer = kDV_EndCancel;
  EXPECT_TRUE(StaysOpenAfterOk(window));
  EXPECT_EQ(existing->m_nSpeed, 10);
}

TEST_F(PresetWindows, ReplaceWithTheSecondToolChangesTheReferencedManagerAndItsFile)
{
  // Created before the preset is added, so its clone has to arrive through the repeat on mirrors.
  CDV_VrimCutMaterialPresetManagerRef second("", m_pManager);
  CDV_VrimCutMaterialPreset* kept = AddUser(m_pManager, "Vinyl", 10);
  CDV_VrimCutMaterialPreset* clone = second.FindByName("Vinyl", kVrimFindInUser);
  ASSERT_NE(clone, nullptr);
  // The mirror holds a separate instance. A replace therefore has two presets to change, and
  // updating one would leave the two tools with different values.
  ASSERT_NE(clone, kept);
  CDV_VrimCutMaterialPreset* replacement = NewPreset("Vinyl", 0x3);
  replacement->m_nSpeed = 55;
  AddWindow window(nullptr, &m_Cutter, &second, replacement, m_Dir.Str());
  const int64_t code = Run(window, [&] { qobject_cast<QAbstractButton*>(Tagged("ok  "))->click(); });
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_EQ(kept->m_nSpeed, 55);
  EXPECT_EQ(clone->m_nSpeed, 55);
  // The current preset is the mirror's own clone, not the instance of the manager it refers to.
  EXPECT_EQ(second.GetCurrentPreset(), clone);
  EXPECT_NE(PresetFile().find("speed=\"55\""), std::string::npos) << PresetFile();
}

TEST_F(PresetWindows, AddingWithTheSecondToolPutsThePresetIntoTheReferencedManager)
{
  // The window is given the mirror, but the new preset must reach the referenced manager, whose
  // file is the one written, and come back to the mirror as a clone.
  CDV_VrimCutMaterialPresetManagerRef second("", m_pManager);
  AddWindow window(nullptr, &m_Cutter, &second, NewPreset("Felt", 0x3), m_Dir.Str());
  const int64_t code = Run(window, [&] { qobject_cast<QAbstractButton*>(Tagged("ok  "))->click(); });
  EXPECT_EQ(Code(code), "ok  ");
  CDV_VrimCutMaterialPreset* owned = m_pManager->FindByName("Felt", kVrimFindInUser);
  CDV_VrimCutMaterialPreset* clone = second.FindByName("Felt", kVrimFindInUser);
  ASSERT_NE(owned, nullptr);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(owned, clone);
  EXPECT_EQ(second.GetCurrentPreset(), clone);
  EXPECT_NE(PresetFile().find("Felt"), std::string::npos);
}

TEST_F(PresetWindows, AnUnwritablePresetFileIsReportedAndTheWindowStaysOpen)
{
  // A folder below a plain file cannot be made, whoever runs the test.
  {
    // The inner scope closes the stream, so the plain file is on disk before the window tries to
    // make a folder below it.
    std::ofstream blocker(m_Dir.File("blocker"));
    blocker << "x";
  }
  AddWindow window(nullptr, &m_Cutter, m_pManager, NewPreset("Paper", 0x3), m_Dir.File("blocker/prefs"));
  EXPECT_TRUE(StaysOpenAfterOk(window));
  EXPECT_EQ(window.m_vMessages, std::vector<std::string>{"3971"});
  // This end code comes from the cancel in StaysOpenAfterOk; the failed save itself does not end
  // the window.
  EXPECT_EQ(window.GetEndCode(), kDV_EndCancel);
}

TEST_F(PresetWindows, AReferencingManagerHasNoPresetFileOfItsOwn)
{
  CDV_VrimCutMaterialPresetManagerRef second("", m_pManager);
  EXPECT_EQ(second.GetReferenced(), m_pManager);
  // An ordinary manager refers to itself, so callers can save through GetReferenced without asking
  // which kind they have.
  EXPECT_EQ(m_pManager->GetReferenced(), m_pManager);
  AddUser(m_pManager, "Vinyl", 10);
  // Marked as modified so that the missing file cannot be put down to an unchanged list.
  second.SetModified(true);
  const std::string path = m_Dir.File("second.xml");
  // Save reports success although it writes nothing, so a caller does not take a mirror for a
  // failed write.
  EXPECT_TRUE(second.Save(CDV_Path(path), true));
  EXPECT_FALSE(std::ifstream(path).good());
  // A file the referenced manager wrote is not read by the mirror.
  ASSERT_TRUE(m_pManager->Save(CDV_Path(path), true));
  const int before = second.GetUserCount();
  // Load succeeds as well but adds nothing. Reading the file would bring in Vinyl a second time,
  // as the mirror already has its clone.
  EXPECT_TRUE(second.Load(CDV_Path(path), true));
  EXPECT_EQ(second.GetUserCount(), before);
  EXPECT_NE(second.FindByName("Vinyl", kVrimFindInUser), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Edit material preset
// ---------------------------------------------------------------------------------------------

TEST_F(PresetWindows, EditingAGroupGivesItAndItsObjectsThePresetChosen)
{
  AddUser(m_pManager, "Card", 10);
  AddUser(m_pManager, "Felt", 20);
  CDV_VrimCutMaterialPresetGroup group(nullptr);
  group.m_Preset = *m_pManager->FindByName("Card", kVrimFindInUser);
  // The group is built as a tree: the child names its parent here, is listed in the parent's
  // children below, and points at an object that the unique_ptr keeps.
  auto* member = new CDV_VrimCutMaterialPresetGroup(&group);
  std::unique_ptr<CDV_VrimObject> object(vrimtest::NewRect(1, 1, 1, 1));
  object->SetCutMaterialPreset(&group.m_Preset);
  member->m_Preset = group.m_Preset;
  member->m_pObject = object.get();
  group.m_vecChildren.push_back(member);
  int feltEntry = -1;
  // The window's list is in the manager's order, so the index found here is also the list entry.
  // GetPreset gives null past the last preset, which ends the loop.
  for (int i = 0; m_pManager->GetPreset(i) != nullptr; ++i)
    if (m_pManager->GetPreset(i)->m_strName.IsEqualCString("Felt", 1))
      feltEntry = i;
  ASSERT_GE(feltEntry, 0);
  CDV_VrimEditMaterialPresetTarget target;
  target.m_pGroup = &group;
  CDV_VrimEditMaterialPresetDialog window(nullptr, nullptr, &m_Cutter, target);
  std::string shownFirst;
  const int64_t code = uitest::RunDoModal(window, kVrimEditMaterialPresetClass, [&] {
    auto* list = qobject_cast<QComboBox*>(Tagged("mMat"));
    shownFirst = list->currentText().toStdString();
    list->setCurrentIndex(feltEntry);
    // Qt sends activated for a choice made by the user, not for setCurrentIndex, so the signal is
    // raised by hand to let the window take the choice.
    emit list->activated(feltEntry);
    qobject_cast<QAbstractButton*>(Tagged("ok  "))->click();
  });
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_EQ(shownFirst, "Card");
  // The choice has to reach all three levels: the group, its child and the child's object. The
  // speed of 20 shows that the values came along with the name.
  EXPECT_STREQ(group.m_Preset.GetName(), "Felt");
  EXPECT_STREQ(member->m_Preset.GetName(), "Felt");
  EXPECT_STREQ(object->GetCutMaterialPreset()->GetName(), "Felt");
  EXPECT_EQ(object->GetCutMaterialPreset()->m_nSpeed, 20);
}

// ---------------------------------------------------------------------------------------------
// Custom material size
// ---------------------------------------------------------------------------------------------

TEST_F(PresetWindows, CustomSizeTakesTwoToFortyInches)
{
  struct Case
  {
    const char* first;
    const char* second;
    bool taken;
    int64_t storedFirst;
    int64_t storedSecond;
  };
  // Both limits are included: 2 and 40 pass, 1.99 and 40.01 do not. Digits beyond thousandths are
  // cut off, not rounded, so 12.3456 is stored as 12345. One bad field holds back both: beside
  // 1.99, the valid 12 does not replace 24000.
  const Case cases[] = {
      {"2", "40", true, 2000, 40000},
      {"1.99", "12", false, 12000, 24000},
      {"12", "40.01", false, 12000, 24000},
      {"12.3456", "20", true, 12345, 20000},
  };
  for (const Case& c : cases)
  {
    // Sizes are in thousandths of an inch, so 12000 shows as 12.00. They are reset for each case,
    // because the window writes through the two pointers.
    int64_t first = 12000, second = 24000;
    CDV_VrimCustomMaterialSizeDialog window(&first, &second);
    std::string shownFirst, shownSecond;
    bool openAfterOk = false;
    const int64_t code = uitest::RunDoModal(window, kVrimCustomMaterialSizeClass, [&] {
      // The first value is the height and the second the width; swapping the tags would swap the
      // stored sizes.
      auto* height = qobject_cast<QLineEdit*>(Tagged("eMth"));
      auto* width = qobject_cast<QLineEdit*>(Tagged("eMtw"));
      shownFirst = height->text().toStdString();
      shownSecond = width->text().toStdString();
      height->setText(c.first);
      width->setText(c.second);
      qobject_cast<QAbstractButton*>(Tagged("ok  "))->click();
      openAfterOk = !window.IsEnded();
      // After a refusal the run still has to be ended, hence the "not!" code expected for those
      // cases.
      if (openAfterOk)
        qobject_cast<QAbstractButton*>(Tagged("not!"))->click();
    });
    EXPECT_EQ(shownFirst, "12.00");
    EXPECT_EQ(shownSecond, "24.00");
    EXPECT_EQ(openAfterOk, !c.taken) << c.first << " " << c.second;
    EXPECT_EQ(Code(code), c.taken ? "ok  " : "not!");
    EXPECT_EQ(first, c.storedFirst) << c.first;
    EXPECT_EQ(second, c.storedSecond) << c.second;
  }
}

}  // namespace

}  // namespace preset_windows_test
