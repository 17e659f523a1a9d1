// The layers, cut-by-colour, tiles and extras panes inside the cut settings window, offscreen:
// the tabs and their views, the application settings the panes keep, the marks of the colours,
// the copies grid with its checks and units, and the tiles switch.
#include <gtest/gtest.h>

#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/CDV_Platform.h"
#include "CutWindowTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "cutters/CDV_VrimCutMaterialPresetManager.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_CutByColor.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_Layers.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_Tiles.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_Weed.h"
#include "cutjob/settings/internal/CDV_VrimCutSettingsPanesUI.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimTileSet.h"
#include "foundation/CDV_Color.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_VrimCutLists.h"
#include "ui/native/CDVNS_VrimTileViews.h"

namespace cut_panes_test {

using namespace cuttest;

namespace {

// The widget of a pane's view whose tag is the four letters' code.
QWidget* InPane(CDV_Dialog* pane, const char* letters)
{
  // A missing pane, controller or root view gives null, as an unmatched tag does, so a caller
  // can't tell these cases apart from the result.
  CDVNS_ControllerBase* controller = pane ? pane->GetNativeControllerOf() : nullptr;
  QWidget* root = controller ? controller->PeekRootView() : nullptr;
  if (root == nullptr)
    return nullptr;
  const int64_t tag = uitest::TagOf(letters);
  // The search covers the descendants of the root view at any depth, but not the root itself, and
  // the first match wins. A widget without a "tag" property is passed over first, because an
  // invalid property would read as 0.
  for (QWidget* w : root->findChildren<QWidget*>())
    if (w->property("tag").isValid() && w->property("tag").toLongLong() == tag)
      return w;
  return nullptr;
}

// Gives null both when the tag is absent and when it belongs to a widget that isn't a button. The
// tests use the result directly, so a wrong tag here ends in a null dereference, not in a failed
// expectation.
QAbstractButton* PaneButton(CDV_Dialog* pane, const char* letters)
{
  return qobject_cast<QAbstractButton*>(InPane(pane, letters));
}

// Looks the tag up without naming a pane, unlike InPane. A widget of another kind under that tag
// gives null.
QLineEdit* Field(const char* letters)
{
  return qobject_cast<QLineEdit*>(Tagged(letters));
}

// The drop-list counterpart of Field: null when the tag is unknown or isn't a combo box.
QComboBox* Combo(const char* letters)
{
  return qobject_cast<QComboBox*>(Tagged(letters));
}

// Types into a field and ends the editing.
void Type(const char* letters, const char* text)
{
  // A fatal assertion leaves only this helper, so the calling test runs on after a missing field,
  // with the failure recorded under the field's letters.
  QLineEdit* edit = Field(letters);
  ASSERT_NE(edit, nullptr) << letters;
  // In Qt, setText alone doesn't emit editingFinished, so the signal is emitted by hand. Without
  // it a handler waiting for the end of editing wouldn't see the new text.
  edit->setText(QString::fromUtf8(text));
  emit edit->editingFinished();
}

// Picks an entry of a drop list as the user does.
void Choose(const char* letters, int entry)
{
  QComboBox* combo = Combo(letters);
  ASSERT_NE(combo, nullptr) << letters;
  // Changing the index from code emits currentIndexChanged but not activated, which Qt keeps for a
  // user's choice. The index is set first, so that a handler of activated that reads the list
  // finds the new entry.
  combo->setCurrentIndex(entry);
  emit combo->activated(entry);
}

// Components run from 0 to 1, so Rgb(1, 0, 0) is full red. Tests that look for a colour again
// compare ToARGB values, not the doubles.
CDV_Color Rgb(double r, double g, double b)
{
  return CDV_Color(r, g, b);
}

// The window over a page whose design the test lays out, the mat upright (no axis swap), and the
// panes' application settings at their defaults.
class CutPanes : public CutWindowFixture
{
protected:
  // The base set-up has to come first, since the lines below change the document it leaves. Each
  // test then opens its window itself, after adding its shapes and changing settings, because the
  // panes take their state from these.
  void SetUp() override
  {
    CutWindowFixture::SetUp();
    m_Workspace.m_Document.GetCurrentPage()->ClearObjects(nullptr);
    m_Workspace.m_Document.m_nOrientation = kVrimOrientationVertical;
    // The tests write to these settings, and confirming a window stores the panes' choices in
    // them. Resetting the keys here keeps one test's choices from deciding what the next test's
    // window shows.
    CDV_VrimApplicationSettings& app = ApplicationSettings();
    app.SetBool("cutmpreset", false);
    app.SetCode("cutmpreset_j", 0);
    app.SetCode("cutmpreset_jo", 1);
    app.SetCode("cutcolor_j", 0);
    app.SetCode("cutcolor_c", 0);
  }
  // A filled rectangle (inches) in a fill and a line colour.
  CDV_VrimObject* AddShape(double left, double top, double width, double height, CDV_Color fill, CDV_Color line)
  {
    // Position and size are in inches, left and top first. Fill and line colours are separate
    // arguments because cut-by-colour can group by either one.
    CDV_VrimObject* object = vrimtest::NewRect(left, top, width, height);
    object->SetFillType(1);
    object->SetFillColor(fill);
    object->SetStrokeType(1);
    object->SetStrokeColor(line);
    m_Workspace.m_Document.GetCurrentPage()->AddObject(object, 0, nullptr);
    // The page holds the object from here on; the pointer is returned so that a test can look at
    // the shape again after the window has changed it.
    return object;
  }
  // For tests in which colour doesn't matter: one black rectangle with its corner at (1, 1), which
  // makes a single colour group.
  void AddDesign(double width, double height)
  {
    AddShape(1, 1, width, height, Rgb(0, 0, 0), Rgb(0, 0, 0));
  }
  // Two squares carrying the user presets "Card" and "Felt", cut by material preset; answers
  // the card square and the list entry of "Felt".
  CDV_VrimObject* AddPresetShapes(int& feltEntry)
  {
    // Call this before the window is made: it adds the presets to the cutter's settings and turns
    // on the "cutmpreset" setting that the layers pane reads.
    CDV_VrimCutMaterialPresetManager* manager = m_Cutter.m_Settings.GetMaterialPresetManager();
    for (const char* name : {"Card", "Felt"})
    {
      auto* preset = new CDV_VrimCutMaterialPreset(name, 20, 30, 0);
      preset->m_bBuiltIn = false;
      manager->AddUserPreset(preset, 0);
    }
    // Both presets are in place before the lists are refreshed, and the lookups by name and by
    // index below come after that.
    manager->RefreshLists();
    CDV_VrimObject* card = AddShape(1, 1, 1, 1, Rgb(0, 0, 0), Rgb(0, 0, 0));
    CDV_VrimObject* felt = AddShape(3, 1, 1, 1, Rgb(0, 0, 0), Rgb(0, 0, 0));
    card->SetCutMaterialPreset(manager->FindByName("Card", kVrimFindInUser));
    felt->SetCutMaterialPreset(manager->FindByName("Felt", kVrimFindInUser));
    ApplicationSettings().SetBool("cutmpreset", true);
    // The index in the manager's list is used later as the entry number in the preset drop lists.
    // GetPreset ends the walk by giving null past the last preset. If "Felt" isn't found,
    // feltEntry keeps the caller's value, which is -1 in both tests.
    for (int i = 0; manager->GetPreset(i) != nullptr; ++i)
      if (manager->GetPreset(i)->m_strName.IsEqualCString("Felt", 1))
        feltEntry = i;
    return card;
  }
  // Joins the workspace's messages in order, with a semicolon after each. An empty string
  // therefore means that nothing was reported, and a repeated message shows up as often as it was
  // raised.
  std::string Messages() const
  {
    std::string all;
    for (const std::string& m : m_Workspace.m_vMessages)
      all += m + ";";
    return all;
  }
};

// ---------------------------------------------------------------------------------------------
// The tabs and the special views
// ---------------------------------------------------------------------------------------------

TEST_F(CutPanes, WindowShowsFiveTabsInOrderWithTheirTitles)
{
  // The pattern of the tests here: the lambda given to Run works on the open window, copies what
  // it sees into locals and closes the window by a button; the expectations follow once Run has
  // returned the closing code.
  AddDesign(1, 1);
  auto window = MakeWindow(m_Cutter);
  std::vector<std::string> titles;
  std::vector<CDV_Dialog*> panes;
  const int64_t code = Run(*window, [&] {
    // If the tab widget isn't found, titles stays empty and the comparison below fails with a
    // readable difference instead of a crash.
    auto* tabs = qobject_cast<QTabWidget*>(Tagged("tbCt"));
    if (tabs != nullptr)
      for (int i = 0; i < tabs->count(); ++i)
        titles.push_back(tabs->tabText(i).toStdString());
    panes = window->GetPanes();
    Button("not!")->click();
  });
  EXPECT_EQ(Code(code), "not!");
  EXPECT_EQ(titles, (std::vector<std::string>{"General", "Layers", "Cut by Color", "Tiles", "Extras"}));
  // This check is fatal because the lines below index the vector up to 4. Their order ties each
  // tab's position to the accessor that returns its pane.
  ASSERT_EQ(panes.size(), 5u);
  EXPECT_EQ(panes[1], window->GetLayersPane());
  EXPECT_EQ(panes[2], window->GetColorsPane());
  EXPECT_EQ(panes[3], window->GetTilesPane());
  EXPECT_EQ(panes[4], window->GetExtrasPane());
}

// Asks each pane's controller for its special views by tag, first by object name and then by
// class, so a view of the right name but the wrong type is caught too.
TEST_F(CutPanes, PaneControllersAnswerTheSpecialTagsWithTheirViews)
{
  AddDesign(1, 1);
  auto window = MakeWindow(m_Cutter);
  std::vector<std::string> names;
  bool layersList = false, colorsList = false, tilesList = false, tilePreview = false;
  Run(*window, [&] {
    const struct
    {
      // The rows stand in the same order as the expected names after the run, so a new row needs
      // its name at the same position there.
      CDV_Dialog* pane;
      const char* tag;
    } asked[] = {{window->GetLayersPane(), "uLls"}, {window->GetLayersPane(), "uLlv"},
                 {window->GetColorsPane(), "uCls"}, {window->GetColorsPane(), "uClv"},
                 {window->GetTilesPane(), "uTlp"},  {window->GetTilesPane(), "uTls"},
                 {window->GetTilesPane(), "uTlv"}};
    for (const auto& a : asked)
    {
      QWidget* view = a.pane->GetNativeControllerOf()->GetNativeControl(uitest::TagOf(a.tag));
      // A missing view is recorded as "-", which keeps the later names at their positions in the
      // comparison.
      names.push_back(view ? view->objectName().toStdString() : "-");
    }
    // The cast gives null for a view of another class as well as for no view, so the flag proves
    // the type. The same holds for the three casts after it.
    layersList = qobject_cast<CDVNS_VrimCutLayersNSView*>(
                     window->GetLayersPane()->GetNativeControllerOf()->GetNativeControl(uitest::TagOf("uLlv"))) != nullptr;
    colorsList = qobject_cast<CDVNS_VrimCutColorsNSView*>(
                     window->GetColorsPane()->GetNativeControllerOf()->GetNativeControl(uitest::TagOf("uClv"))) != nullptr;
    tilesList = qobject_cast<CDVNS_VrimCutTilesNSView*>(
                    window->GetTilesPane()->GetNativeControllerOf()->GetNativeControl(uitest::TagOf("uTlv"))) != nullptr;
    tilePreview = qobject_cast<CDVNS_VrimCutTilesPreviewNSView*>(window->GetTilesPane()->GetNativeControllerOf()->GetNativeControl(
                      uitest::TagOf("uTlp"))) != nullptr;
    Button("not!")->click();
  });
  EXPECT_EQ(names, (std::vector<std::string>{"m_controlCutLayersScrollView", "m_controlCutLayersView",
                                             "m_controlCutColorsScrollView", "m_controlCutColorsView",
                                             "m_controlCutTilesPreview", "m_controlCutTilesScrollView",
                                             "m_controlCutTilesView"}));
  EXPECT_TRUE(layersList);
  EXPECT_TRUE(colorsList);
  EXPECT_TRUE(tilesList);
  EXPECT_TRUE(tilePreview);
  // The lists are bound to their views.
  EXPECT_NE(window->GetLayersPane()->m_controlCutLayersView.GetNativePeer(), nullptr);
  // The native peer is asked for after the window has closed but while the window object still
  // lives, so the binding has to outlast Run.
  EXPECT_NE(window->GetColorsPane()->m_controlCutColorsView.GetNativePeer(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Layers
// ---------------------------------------------------------------------------------------------

TEST_F(CutPanes, WithoutSingleJobSupportTheLayersPaneStoresJobsPerGroup)
{
  // The stored mode starts at 0, the value for a single job. The window is then cancelled and 1 is
  // still expected, so the pane must correct the setting itself without waiting for the cut to be
  // confirmed.
  AddDesign(1, 1);
  m_Cutter.m_Settings.m_bOneJobPerTool = false;
  ApplicationSettings().SetCode("cutmpreset_j", 0);
  auto window = MakeWindow(m_Cutter);
  int entries = -1, selected = -1;
  Run(*window, [&] {
    entries = Combo("mLlv")->count();
    selected = Combo("mLlv")->currentIndex();
    Button("not!")->click();
  });
  // With one entry in the list there is nothing to choose, and its index 0 corresponds to the
  // stored value 1.
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(ApplicationSettings().GetCode("cutmpreset_j"), 1);
}

// List entries and stored modes run in opposite directions: stored 0 shows entry 1, and entry 0
// stores 1. The order list isn't reversed: stored 1 shows entry 1.
TEST_F(CutPanes, SingleJobSupportOffersBothModesAndShowsTheStoredOne)
{
  AddDesign(1, 1);
  m_Cutter.m_Settings.m_bOneJobPerTool = true;
  ApplicationSettings().SetBool("cutmpreset", true);
  ApplicationSettings().SetCode("cutmpreset_j", 0);
  ApplicationSettings().SetCode("cutmpreset_jo", 1);
  auto window = MakeWindow(m_Cutter);
  int entries = -1, selected = -1, order = -1;
  bool orderShown = false;
  Run(*window, [&] {
    entries = Combo("mLlv")->count();
    selected = Combo("mLlv")->currentIndex();
    order = Combo("mLlo")->currentIndex();
    // isHidden tells whether the widget itself was hidden. isVisible would also be false when the
    // pane's tab isn't the current one, which isn't the question here.
    orderShown = !InPane(window->GetLayersPane(), "mLlo")->isHidden();
    // Entry 0 (a job per group) stores order 0 whatever the order list shows.
    Choose("mLlv", 0);
    Button("bCut")->click();
  });
  EXPECT_EQ(entries, 2);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(order, 1);
  EXPECT_TRUE(orderShown);
  // Entry 0 was chosen, so the mode goes from 0 to 1. The order goes from 1 to 0 although its list
  // still had entry 1 selected when last read.
  EXPECT_EQ(ApplicationSettings().GetCode("cutmpreset_j"), 1);
  EXPECT_EQ(ApplicationSettings().GetCode("cutmpreset_jo"), 0);
}

// The fixture leaves "cutmpreset" false, so the window opens with these controls disabled. One
// click on the box has to enable them at once, and confirming has to store the new state.
TEST_F(CutPanes, UsePresetsOffDisablesTheLayersControls)
{
  AddDesign(1, 1);
  m_Cutter.m_Settings.m_bOneJobPerTool = true;
  auto window = MakeWindow(m_Cutter);
  bool modeOff = false, orderOff = false, listOff = false, presetOff = false, modeOn = false, listOn = false;
  const int64_t code = Run(*window, [&] {
    CDV_Dialog* pane = window->GetLayersPane();
    modeOff = !InPane(pane, "mLlv")->isEnabled();
    orderOff = !InPane(pane, "mLlo")->isEnabled();
    // The list is asked through the pane's own control object, not through a Qt widget, so this
    // checks the state the pane works with.
    listOff = !window->GetLayersPane()->m_controlCutLayersView.IsEnabled();
    // Both the preset list and its edit button must be disabled; one of them still enabled makes
    // the flag false.
    presetOff = !InPane(pane, "mLps")->isEnabled() && !InPane(pane, "bLps")->isEnabled();
    PaneButton(pane, "cLps")->click();
    modeOn = InPane(pane, "mLlv")->isEnabled();
    listOn = window->GetLayersPane()->m_controlCutLayersView.IsEnabled();
    Button("bCut")->click();
  });
  EXPECT_TRUE(modeOff);
  EXPECT_TRUE(orderOff);
  EXPECT_TRUE(listOff);
  EXPECT_TRUE(presetOff);
  EXPECT_TRUE(modeOn);
  EXPECT_TRUE(listOn);
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_TRUE(ApplicationSettings().GetBool("cutmpreset"));
}

// Two groups, Card and Felt, become one when Card's group is given Felt: groups with the same
// preset can't stay apart, and the selection has to follow the shapes into the merged row.
TEST_F(CutPanes, GivingAGroupThePresetOfAnotherMergesTheRows)
{
  int feltEntry = -1;
  CDV_VrimObject* card = AddPresetShapes(feltEntry);
  auto window = MakeWindow(m_Cutter);
  size_t groupsBefore = 0, groupsAfter = 0;
  bool presetEnabled = false;
  std::string selectedName;
  Run(*window, [&] {
    CDV_VrimCutSettings2Pane_Layers* pane = window->GetLayersPane();
    // A reference, not a copy, so that size() after the choice gives the regrouped list.
    auto& groups = m_Jobs.m_materialGroups.m_vecGroups;
    groupsBefore = groups.size();
    CDV_VrimCutMaterialPresetGroup* cardGroup = nullptr;
    for (auto* group : groups)
      if (group->m_Preset.m_strName.IsEqualCString("Card", 1))
        cardGroup = group;
    ASSERT_NE(cardGroup, nullptr);
    // The row is selected and its preset shown by two separate calls, in this order, so that the
    // drop list and the selection refer to the same group before an entry is chosen.
    pane->m_controlCutLayersView.SelectRow(cardGroup);
    pane->ShowGroupPreset(cardGroup);
    presetEnabled = InPane(pane, "mLps")->isEnabled();
    Choose("mLps", feltEntry);
    // From here on cardGroup isn't used, since the regrouping may have removed it. The selected
    // row is asked for anew below.
    groupsAfter = groups.size();
    if (CDV_VrimCutMaterialPresetGroup* selected = pane->m_controlCutLayersView.GetSelectedRow())
      selectedName = selected->m_Preset.GetName();
    Button("not!")->click();
  });
  EXPECT_EQ(groupsBefore, 2u);
  EXPECT_TRUE(presetEnabled);
  EXPECT_EQ(groupsAfter, 1u);
  EXPECT_EQ(selectedName, "Felt");
  // The shape itself must carry the new preset, not just the row in the list. The group count
  // alone wouldn't show that.
  EXPECT_STREQ(card->GetCutMaterialPreset()->GetName(), "Felt");
}

// Reaches the same merged result as the drop list does, but through the preset editor opened from
// the pane's button.
TEST_F(CutPanes, EditingTheSelectedGroupsPresetRegroupsTheRows)
{
  int feltEntry = -1;
  CDV_VrimObject* card = AddPresetShapes(feltEntry);
  auto window = MakeWindow(m_Cutter);
  size_t groupsAfter = 0;
  std::string editorShowed, selectedName;
  Run(*window, [&] {
    CDV_VrimCutSettings2Pane_Layers* pane = window->GetLayersPane();
    for (auto* group : m_Jobs.m_materialGroups.m_vecGroups)
      if (group->m_Preset.m_strName.IsEqualCString("Card", 1))
      {
        // The editor works on the selected row, so Card has to be selected and shown before the
        // button is clicked.
        pane->m_controlCutLayersView.SelectRow(group);
        pane->ShowGroupPreset(group);
      }
    // The editor opens over the selected group; there the user picks Felt and confirms.
    WhenShown(kVrimEditMaterialPresetClass, [&] {
      auto* list = Combo("mMat");
      // Read before the list is changed: it proves that the editor opened on the selected group's
      // preset and not on a default one.
      editorShowed = list->currentText().toStdString();
      list->setCurrentIndex(feltEntry);
      emit list->activated(feltEntry);
      Button("ok  ")->click();
    });
    // The handler above must be registered before this click, because the editor is answered while
    // the click is being handled. The group count and the selection on the next lines then already
    // show the confirmed change.
    PaneButton(pane, "bLps")->click();
    groupsAfter = m_Jobs.m_materialGroups.m_vecGroups.size();
    if (CDV_VrimCutMaterialPresetGroup* selected = pane->m_controlCutLayersView.GetSelectedRow())
      selectedName = selected->m_Preset.GetName();
    Button("not!")->click();
  });
  EXPECT_EQ(editorShowed, "Card");
  EXPECT_EQ(groupsAfter, 1u);
  EXPECT_EQ(selectedName, "Felt");
  EXPECT_STREQ(card->GetCutMaterialPreset()->GetName(), "Felt");
}

// ---------------------------------------------------------------------------------------------
// Cut by colour
// ---------------------------------------------------------------------------------------------

TEST_F(CutPanes, AllColoursUnmarkedRefusesTheCutAndTheWindowStays)
{
  // Red and blue give two groups, both marked at the start, so a single click on the box has two
  // marks to clear.
  AddShape(1, 1, 1, 1, Rgb(1, 0, 0), Rgb(1, 0, 0));
  AddShape(3, 1, 1, 1, Rgb(0, 0, 1), Rgb(0, 0, 1));
  auto window = MakeWindow(m_Cutter);
  bool openAfterCut = false, allChecked = false;
  int64_t builds = -1;
  const int64_t code = Run(*window, [&] {
    // The box starts checked with every colour marked: one click unmarks them all.
    QAbstractButton* all = PaneButton(window->GetColorsPane(), "cCha");
    allChecked = all->isChecked();
    all->click();
    Button("bCut")->click();
    // The refused cut must leave the window running. It is then closed by the cancel button, which
    // is why the final code is "not!" and not "ok  ".
    openAfterCut = !window->IsEnded();
    builds = window->GetJobBuildCount();
    Button("not!")->click();
  });
  EXPECT_TRUE(allChecked);
  EXPECT_TRUE(openAfterCut);
  // No job was built: the refusal comes before the job list is worked out. The single message
  // below shows that it was reported once.
  EXPECT_EQ(builds, 0);
  EXPECT_EQ(Code(code), "not!");
  EXPECT_EQ(Messages(), "10000/3093 257;");
  EXPECT_EQ(m_Jobs.m_colorGroups.CountEnabledGroups(), 0);
}

// A switch of source rebuilds the groups, and a colour found on both sides keeps its mark. Entry 0
// of the list groups by fill, entry 1 by line.
TEST_F(CutPanes, MarksSurviveASwitchOfTheColourSource)
{
  // Fill colours red and blue; both line colours red: under the line colour there is one group.
  AddShape(1, 1, 1, 1, Rgb(1, 0, 0), Rgb(1, 0, 0));
  AddShape(3, 1, 1, 1, Rgb(0, 0, 1), Rgb(1, 0, 0));
  auto window = MakeWindow(m_Cutter);
  int64_t groupsByFill = -1, groupsByLine = -1, markedByLine = -1, groupsBack = -1, markedBack = -1;
  // Starts as true, so that the test also fails if no red group is found after the switch back.
  bool redMarkedBack = true;
  Run(*window, [&] {
    // The reference to the job list's group set stays in use across the switches, while each loop
    // walks the groups afresh because a switch may replace them.
    CDV_VrimCutByColor::CUT_COLOR_GROUPS& groups = m_Jobs.m_colorGroups;
    groupsByFill = groups.GetGroupCount();
    // Unmark blue (fill), then look at the line colours and come back.
    for (auto* group : groups.m_vGroups)
    {
      CDV_Color c = group->m_Color;
      if (c.ToARGB() == CDV_Color(0, 0, 1).ToARGB())
        group->m_bEnabled = 0;
    }
    Choose("mCtU", 1);
    groupsByLine = groups.GetGroupCount();
    // The line colours give one red group, and red was still marked under the fill, so one mark is
    // expected. Blue's cleared mark has no colour here to attach to.
    markedByLine = groups.CountEnabledGroups();
    // Unmark red, which exists under both sources.
    for (auto* group : groups.m_vGroups)
      group->m_bEnabled = 0;
    Choose("mCtU", 0);
    groupsBack = groups.GetGroupCount();
    markedBack = groups.CountEnabledGroups();
    for (auto* group : groups.m_vGroups)
    {
      CDV_Color c = group->m_Color;
      if (c.ToARGB() == CDV_Color(1, 0, 0).ToARGB())
        redMarkedBack = group->m_bEnabled != 0;
    }
    Button("not!")->click();
  });
  EXPECT_EQ(groupsByFill, 2);
  EXPECT_EQ(groupsByLine, 1);
  EXPECT_EQ(markedByLine, 1);
  EXPECT_EQ(groupsBack, 2);
  // Red stays unmarked; blue did not exist under the line colour and comes back marked.
  EXPECT_EQ(markedBack, 1);
  EXPECT_FALSE(redMarkedBack);
  // The last choice was entry 0, so the stored source is 0 again even though the window was
  // cancelled.
  EXPECT_EQ(ApplicationSettings().GetCode("cutcolor_c"), 0);
}

// The fills differ and the lines match, so the group count tells the sources apart: by fill there
// would be two groups, by line there is one.
TEST_F(CutPanes, TheColourSourceOfAnEarlierCutCarriesOver)
{
  AddShape(1, 1, 1, 1, Rgb(1, 0, 0), Rgb(0, 1, 0));
  AddShape(3, 1, 1, 1, Rgb(0, 0, 1), Rgb(0, 1, 0));
  ApplicationSettings().SetCode("cutcolor_c", 1);
  auto window = MakeWindow(m_Cutter);
  int shown = -1;
  int64_t groups = -1;
  Run(*window, [&] {
    shown = Combo("mCtU")->currentIndex();
    groups = m_Jobs.m_colorGroups.GetGroupCount();
    Button("not!")->click();
  });
  EXPECT_EQ(shown, 1);
  // Both line colours are green: one group.
  EXPECT_EQ(groups, 1);
  EXPECT_TRUE(m_Jobs.m_colorGroups.IsByLineColor());
}

// As on the layers pane, the stored mode and the list entry are reversed: stored 0 shows entry 1,
// and stored 1 shows entry 0.
TEST_F(CutPanes, StoredColourJobModeSelectsItsEntry)
{
  AddDesign(1, 1);
  for (const auto& [stored, entry] : std::vector<std::pair<int64_t, int>>{{0, 1}, {1, 0}})
  {
    ApplicationSettings().SetCode("cutcolor_j", stored);
    // A new window is made for each value, because the setting has to be in place before the
    // window reads it.
    auto window = MakeWindow(m_Cutter);
    int shown = -1;
    Run(*window, [&] {
      shown = Combo("mCtC")->currentIndex();
      Button("not!")->click();
    });
    EXPECT_EQ(shown, entry) << "cutcolor_j " << stored;
  }
  // Entry 0 stores one job per colour when the cut goes on.
  ApplicationSettings().SetCode("cutcolor_j", 0);
  // Stored 0 opens this window at entry 1, so choosing entry 0 is a real change, and confirming it
  // turns the stored value into 1.
  auto window = MakeWindow(m_Cutter);
  const int64_t code = Run(*window, [&] {
    Choose("mCtC", 0);
    Button("bCut")->click();
  });
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_EQ(ApplicationSettings().GetCode("cutcolor_j"), 1);
}

// ---------------------------------------------------------------------------------------------
// Extras
// ---------------------------------------------------------------------------------------------

TEST_F(CutPanes, CopiesShowUncheckedOnOpen)
{
  // The copies flag is set both before the window is made and again after, so clearing it only on
  // construction wouldn't pass: the flag has to be cleared when the window opens.
  AddDesign(2, 1);
  m_Jobs.m_bCopies = 1;
  m_Jobs.m_bCopiesFit = 1;
  auto window = MakeWindow(m_Cutter);
  m_Jobs.m_bCopies = 1;  // as the previous cut left it
  bool checked = true, widthEnabled = true;
  std::string design;
  Run(*window, [&] {
    // The flags start out as true, so a box or field left in its old state fails the expectations
    // below.
    checked = qobject_cast<QAbstractButton*>(Tagged("cCop"))->isChecked();
    widthEnabled = Field("eMtw")->isEnabled();
    design = qobject_cast<QLabel*>(Tagged("sSz1"))->text().toStdString();
    Button("not!")->click();
  });
  EXPECT_FALSE(checked);
  EXPECT_FALSE(widthEnabled);
  EXPECT_EQ(m_Jobs.m_bCopies, 0);
  EXPECT_EQ(m_Jobs.m_bCopiesFit, 0);
  EXPECT_EQ(design, "2.00 x 1.00 inch");
}

// A material width below the field's range (from 1 to 1000 inches) is refused with that range,
// the width stays and the field shows it again.
TEST_F(CutPanes, MaterialWidthBelowOneInchIsRefusedAndTheFieldReturns)
{
  AddDesign(1, 1);
  auto window = MakeWindow(m_Cutter);
  std::string shown;
  double before = 0.0;
  CDV_HeadlessDesktopServices alerts;
  // The alert goes to the desktop services and not to the workspace's messages, so a recording
  // object takes their place for the run. It is a local, so the previous services must be put back
  // before it goes out of scope.
  CDV_DesktopServices* previous = &GetDesktopServices();
  SetDesktopServices(&alerts);
  Run(*window, [&] {
    qobject_cast<QAbstractButton*>(Tagged("cCop"))->click();
    // Taken after copies are switched on and before the refused entry. The material width is kept
    // in m_dCopiesAreaHeight, since the width on screen runs along the job's height.
    before = m_Jobs.m_dCopiesAreaHeight;
    Type("eMtw", "0.5");
    shown = Field("eMtw")->text().toStdString();
    Button("not!")->click();
  });
  SetDesktopServices(previous);
  // Fatal, because the next line reads the first alert. The empty Messages() below confirms that
  // the refusal wasn't reported a second time through the workspace.
  ASSERT_EQ(alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(alerts.GetAlerts()[0].message, "Material width: 0.5 is out of range. Enter a number from 1 to 1000 in.");
  EXPECT_EQ(Messages(), "");
  EXPECT_DOUBLE_EQ(m_Jobs.m_dCopiesAreaHeight, before);
  EXPECT_EQ(shown, "12.00");
}

// Each column takes the design's width plus one gap, the last column included: without the last
// gap, 3 x 4 + 2 x 0.25 = 12.5 would be the width.
TEST_F(CutPanes, CopiesWiderThanTheMaterialAreReported)
{
  AddDesign(4, 1);
  auto window = MakeWindow(m_Cutter);
  bool openAfterCut = false;
  Run(*window, [&] {
    qobject_cast<QAbstractButton*>(Tagged("cCop"))->click();
    Type("eMtw", "12");
    Type("eHsp", "0.25");
    Type("eCol", "3");
    // 3 x (4 + 0.25) = 12.75 > 12.
    Button("bCut")->click();
    openAfterCut = !window->IsEnded();
    Button("not!")->click();
  });
  // The same message is expected twice over the whole run, so a change in how often the fit is
  // checked will show here.
  EXPECT_EQ(Messages(), "10001/3167 257;10001/3167 257;");
  EXPECT_TRUE(openAfterCut);
  // The entered values are kept although they don't fit: the check reports the grid, it doesn't
  // reduce it. Columns are stored along the height.
  EXPECT_EQ(m_Jobs.m_nCopiesAlongHeight, 3);
  EXPECT_DOUBLE_EQ(m_Jobs.m_dCopiesGapAlongHeight, 0.25);
}

// Each copy needs its size plus one gap. Across 12 inches, 3 x (3.5 + 0.25) = 11.25 fits and a
// fourth column would need 15; down 12 inches, 5 x (2 + 0.25) = 11.25 fits and a sixth row would
// need 13.5.
TEST_F(CutPanes, AutoFitGivesThreeColumnsAndFiveRows)
{
  AddDesign(3.5, 2);
  // Mat sizes are in thousandths of an inch, so 12000 is 12 inches. They are set before the window
  // is made, so that it opens with them.
  m_Workspace.m_Document.m_nMatWidth = 12000;
  m_Workspace.m_Document.m_nMatHeight = 12000;
  auto window = MakeWindow(m_Cutter);
  std::string columns, rows, total, all;
  const int64_t code = Run(*window, [&] {
    qobject_cast<QAbstractButton*>(Tagged("cCop"))->click();
    Type("eHsp", "0.25");
    Type("eVsp", "0.25");
    // Auto fit is switched on after both gaps have been typed, so the counts read next must rest
    // on 0.25 and not on the gaps the window opened with.
    qobject_cast<QAbstractButton*>(Tagged("cFit"))->click();
    columns = Field("eCol")->text().toStdString();
    rows = Field("eRow")->text().toStdString();
    total = qobject_cast<QLabel*>(Tagged("sTot"))->text().toStdString();
    all = qobject_cast<QLabel*>(Tagged("sSz2"))->text().toStdString();
    Button("bCut")->click();
  });
  EXPECT_EQ(columns, "3");
  EXPECT_EQ(rows, "5");
  EXPECT_EQ(total, "15");
  // The total size includes the gap after the last column and row; without those two it would be
  // 11.00 by 11.00.
  EXPECT_EQ(all, "11.25 x 11.25 inch");
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_EQ(m_Jobs.m_bCopies, 1);
  // Columns go to the count along the height and rows to the count along the width, so swapping
  // the two would give 5 and 3 here.
  EXPECT_EQ(m_Jobs.m_nCopiesAlongHeight, 3);
  EXPECT_EQ(m_Jobs.m_nCopiesAlongWidth, 5);
}

TEST_F(CutPanes, SpacingInMillimetresIsStoredInInches)
{
  AddDesign(1, 1);
  m_Workspace.m_Document.m_nMatUnits = kVrimUnitsMillimetres;
  auto window = MakeWindow(m_Cutter);
  std::string shown;
  Run(*window, [&] {
    qobject_cast<QAbstractButton*>(Tagged("cCop"))->click();
    Type("eHsp", "2.54");
    shown = Field("eHsp")->text().toStdString();
    Button("not!")->click();
  });
  EXPECT_DOUBLE_EQ(m_Jobs.m_dCopiesGapAlongHeight, 0.1);
  EXPECT_EQ(shown, "2.54");
  EXPECT_DOUBLE_EQ(window->GetExtrasPane()->GetDisplayFactor(), 25.4);
}

// The mat is 12 inches wide and 24 high, yet the material fields read 24 by 12: its height becomes
// the material width, because the material is measured across the upright mat.
TEST_F(CutPanes, MaterialOfTheMatLaysTheMatAcross)
{
  AddDesign(1, 1);
  m_Workspace.m_Document.m_nMatWidth = 12000;
  m_Workspace.m_Document.m_nMatHeight = 24000;
  auto window = MakeWindow(m_Cutter);
  std::string width, height;
  bool widthEnabled = true;
  Run(*window, [&] {
    qobject_cast<QAbstractButton*>(Tagged("cCop"))->click();
    // Both fields get 5 first, so that the 24 and 12 read later can only have come from the mat.
    Type("eMtw", "5");
    Type("eMth", "5");
    qobject_cast<QAbstractButton*>(Tagged("cMch"))->click();
    width = Field("eMtw")->text().toStdString();
    height = Field("eMth")->text().toStdString();
    widthEnabled = Field("eMtw")->isEnabled();
    Button("not!")->click();
  });
  EXPECT_EQ(width, "24.00");
  EXPECT_EQ(height, "12.00");
  // While the material follows the mat, the width can't be typed.
  EXPECT_FALSE(widthEnabled);
  EXPECT_DOUBLE_EQ(m_Jobs.m_dCopiesAreaHeight, 24.0);
  EXPECT_DOUBLE_EQ(m_Jobs.m_dCopiesAreaWidth, 12.0);
}

// Covers both sides of the length check: a leftover grid is ignored while copies are off, and the
// grid counts once they are on.
TEST_F(CutPanes, WithCopiesOffTheLengthCheckUsesTheDesign)
{
  AddDesign(2, 1);
  auto window = MakeWindow(m_Cutter);
  // A grid left from an earlier cut that would be far too long.
  m_Jobs.m_nCopiesAlongHeight = 1000;
  m_Jobs.m_nCopiesAlongWidth = 1000;
  const int64_t code = Run(*window, [&] { Button("bCut")->click(); });
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_EQ(Messages(), "");
  // With copies on, a grid that fits its material (one 2000 inches wide, beyond what the field
  // takes typed, shown by the program) but not the cutter is refused by the length.
  m_Workspace.m_vMessages.clear();
  // A second window is needed because the first one has ended; it opens over the same design and
  // job list.
  auto again = MakeWindow(m_Cutter);
  bool openAfterCut = false;
  Run(*again, [&] {
    qobject_cast<QAbstractButton*>(Tagged("cCop"))->click();
    // Setting the text directly avoids the range check made on a typed value, which would refuse
    // 2000. At that width the 1050 inch grid fits the material, so the material check doesn't hide
    // the length check.
    again->GetExtrasPane()->m_editMaterialWidth.SetText("2000", false);
    Type("eRow", "1");
    Type("eCol", "500");
    m_Workspace.m_vMessages.clear();
    // (2 + 0.1) x 500 = 1050 inches along the feed.
    Button("bCut")->click();
    openAfterCut = !again->IsEnded();
    Button("not!")->click();
  });
  EXPECT_TRUE(openAfterCut);
  // The code differs from the one for copies wider than the material, which shows that it was the
  // length that refused the cut. Messages raised while typing were cleared before the click.
  EXPECT_EQ(Messages(), "10001/3231 257;");
}

// ---------------------------------------------------------------------------------------------
// Tiles
// ---------------------------------------------------------------------------------------------

TEST_F(CutPanes, TilesSwitchedOffClearTheJobListsTilesFlag)
{
  // The document's tile switch and the job list's flag are both on at the start, and both must be
  // off after the cut.
  AddDesign(1, 1);
  m_Workspace.m_Document.m_bCutByTiles = 1;
  m_Jobs.SetTilesEnabled(true);
  auto window = MakeWindow(m_Cutter);
  bool listShownBefore = false, listShownAfter = true, checkedBefore = false;
  int64_t previewWidth = 0, viewWidth = -1;
  const int64_t code = Run(*window, [&] {
    CDV_VrimCutSettings2Pane_Tiles* pane = window->GetTilesPane();
    // Shown, the tile preview draws at the size of its view.
    qobject_cast<QTabWidget*>(Tagged("tbCt"))->setCurrentIndex(3);
    // The tiles tab, index 3, has to be current before the sizes are compared, so that its view
    // has been laid out.
    previewWidth = pane->m_controlCutTilesPreview.GetViewWidth();
    viewWidth = InPane(pane, "uTlp")->width();
    checkedBefore = PaneButton(pane, "cTil")->isChecked();
    listShownBefore = !InPane(pane, "uTlv")->isHidden() && !InPane(pane, "bEdt")->isHidden();
    PaneButton(pane, "cTil")->click();
    // Joined by "or", so the flag stays true if just one of the two views is left showing.
    listShownAfter = !InPane(pane, "uTlv")->isHidden() || !InPane(pane, "uTlp")->isHidden();
    Button("bCut")->click();
  });
  EXPECT_TRUE(checkedBefore);
  // Guards the comparison on the next line: two widths that were both 0 or 1 would be equal
  // without proving anything.
  EXPECT_GT(viewWidth, 1);
  EXPECT_EQ(previewWidth, viewWidth);
  EXPECT_TRUE(listShownBefore);
  EXPECT_FALSE(listShownAfter);
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_EQ(m_Jobs.m_bTilesEnabled, 0);
  EXPECT_EQ(m_Workspace.m_Document.m_bCutByTiles, 0);
}

}  // namespace

namespace {

// Qt counts 120 units of angle for one notch of the wheel. Positive steps turn it away from the
// user and scroll up, negative ones scroll down.
void Wheel(QWidget* view, int steps)
{
  QWheelEvent event(QPointF(10, 10), view->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120 * steps),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  // sendEvent delivers the event before it returns, so the caller can read the first visible row
  // straight away.
  QApplication::sendEvent(view, &event);
}

// One wheel step moves the list by one row, and the first row stays between 0 and the last tile's
// index, 5 for six tiles.
TEST_F(CutPanes, TheWheelScrollsTheTileListByRows)
{
  AddDesign(6, 4);
  CDV_VrimTileSet& tiles = m_Workspace.m_Document.GetCurrentPage()->m_tiles;
  // Six tiles over the design, as the tiling window leaves them.
  tiles.FitToPage(m_Workspace.m_Document.GetCurrentPage());
  // Three columns by two rows make the six tiles that the scroll limits below depend on.
  tiles.SetColEven(3);
  tiles.SetRowEven(2);
  m_Workspace.m_Document.m_bCutByTiles = 1;
  auto window = MakeWindow(m_Cutter);
  std::vector<int64_t> firstRows;
  int64_t count = 0;
  Run(*window, [&] {
    CDV_VrimCutSettings2Pane_Tiles* pane = window->GetTilesPane();
    qobject_cast<QTabWidget*>(Tagged("tbCt"))->setCurrentIndex(3);
    QWidget* view = InPane(pane, "uTlv");
    count = tiles.GetCount();
    // From row 0 the steps lead to 1, then 2, then 12 cut back to 5, then 4, and at last -6 cut
    // back to 0. The large steps test the two limits.
    for (int steps : {-1, -1, -10, 1, 10})
    {
      Wheel(view, steps);
      firstRows.push_back(pane->m_controlCutTilesView.GetFirstRow());
    }
    Button("not!")->click();
  });
  EXPECT_EQ(count, 6);
  // Down one row, another, to the last row at most; up one, then back to the top.
  EXPECT_EQ(firstRows, (std::vector<int64_t>{1, 2, 5, 4, 0}));
}

}  // namespace

namespace {

// The moves of an HP-GL stream between its header and its footer.
std::vector<std::string> Moves(const std::string& stream)
{
  // Splits on white space only, so a word keeps its letter and both coordinates together, as in
  // "U0,0". Extraction doesn't yield empty words, so the caller may read the first character of
  // each.
  std::vector<std::string> moves;
  std::istringstream in(stream);
  std::string word;
  while (in >> word)
    moves.push_back(word);
  return moves;
}

// A user's first cut with the panes: two colours, one left out, two by two copies.
TEST_F(CutPanes, UntickedColourAndTwoByTwoCopiesReachTheCutter)
{
  // The squares share their left edge and lie four inches apart downwards, so the vertical
  // coordinate alone tells the red outlines from the blue one.
  AddShape(1, 1, 1, 1, Rgb(1, 0, 0), Rgb(1, 0, 0));
  AddShape(1, 5, 1, 1, Rgb(0, 0, 1), Rgb(0, 0, 1));
  CDV_VrimCutUI runner(&m_Workspace);
  WhenShown(kVrimCutSettingsWindowClass, [this] {
    // The runner makes the settings window itself, so the test gets at it through the modal
    // controller on top. The handler is registered before the command starts, because the window
    // is answered while the command runs.
    auto* window = dynamic_cast<CDV_VrimCutSettings2Dialog*>(GetInnermostModalController()->m_pCPPDlg);
    // The blue row's tick: rows of 32 pixels, the tick box at the left.
    CDV_VrimCutByColor::CUT_COLOR_GROUPS& groups = window->GetJobList()->m_colorGroups;
    // The group's index is also its row in the list. The click falls in the middle of the row: y
    // is 16 for row 0 and 48 for row 1.
    for (int64_t i = 0; i < groups.GetGroupCount(); ++i)
    {
      CDV_Color c = groups.GetGroup(i)->m_Color;
      if (c.ToARGB() == CDV_Color(0, 0, 1).ToARGB())
      {
        window->GetColorsPane()->m_controlCutColorsView.OnMouseDown(10, i * 32 + 16, 0);
        window->GetColorsPane()->m_controlCutColorsView.OnMouseUp(10, i * 32 + 16, 0);
      }
    }
    // Copies are switched on before the counts are typed, since the window opens with them off.
    qobject_cast<QAbstractButton*>(Tagged("cCop"))->click();
    Type("eCol", "2");
    Type("eRow", "2");
    Button("bCut")->click();
  });
  EXPECT_TRUE(runner.StartCutCommand(&m_Cutter, 0));
  const std::string stream = m_Cutter.Taken();
  // Searching backwards from position 0 tests for a prefix. It is fatal because the next step cuts
  // off exactly these nine characters.
  ASSERT_EQ(stream.rfind("IN;PA;PU;", 0), 0u) << stream;
  int outlines = 0;
  // A word starting with U moves the pen while raised, which happens once before each outline;
  // "U0,0" goes to the origin and begins none.
  for (const std::string& move : Moves(stream.substr(9)))
    if (move[0] == 'U' && move != "U0,0")
    {
      ++outlines;
      // Only the red square's copies: none lies as far down as the blue square (five inches).
      const long y = std::stol(move.substr(move.find(',') + 1));
      // The stream counts 1016 units to the inch, so five inches are 5080.
      EXPECT_LT(y, 5 * 1016) << move;
    }
  // One square left in the job times two columns and two rows gives four outlines. With the blue
  // one still marked there would be eight.
  EXPECT_EQ(outlines, 4) << stream;
  EXPECT_EQ(Messages(), "");
}

}  // namespace

}  // namespace cut_panes_test
