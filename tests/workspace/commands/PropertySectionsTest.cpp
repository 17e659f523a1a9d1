// The Appearance, Style and Hints sections of the property panel, driven on the real workspace
// with their layouts loaded offscreen: what they show for the selection and the default style,
// which edits become one undo step, and which hint page shows.
#include <QtGui/QImage>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextBrowser>

#include <cmath>
#include <string>

#include "CommandTestSupport.h"
#include "SectionTestSupport.h"
#include "UiTestSupport.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimCurrentStyle.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectStyleRecord.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/ObjectTestShapes.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Menu.h"
#include "ui/native/CDVNS_MenuActionRelay.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/sections/CDV_VrimAppearanceEdit.h"
#include "workspace/sections/CDV_VrimAppearanceMenus.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Appearance.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Hints.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Style.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/tools/CDV_VrimToolUI.h"

namespace property_sections_test {

namespace {

using namespace cmdtest;

// Loads a section's layout, which binds and fills its controls.
template <class Section>
Section* Loaded(Section* section)
{
  // The pointer comes back unchanged so that a fixture can load and store in one line; the section
  // still belongs to the properties panel.
  section->CreateChildFromNib(GetAppInstance(), section->GetLayoutName(), 0, nullptr, nullptr, 0, false);
  // The returned view is not used. The call is there for its effect, and the fixtures check it
  // with IsViewLoaded() straight afterwards.
  section->GetNativeController()->GetRootView();
  return section;
}

std::string Text(CDV_ControlEditBox& field)
{
  // An empty field may leave the string without a buffer, and building a std::string from a null
  // pointer is undefined, so null becomes "".
  CDV_String text;
  field.GetTextString(text);
  return text.GetBuffer() != nullptr ? text.GetBuffer() : "";
}

// Reads the title of an entry by selecting it for a moment, as the list is only asked for the
// title of its current entry.
std::string Title(CDV_ControlDropList& list, int64_t index)
{
  const int64_t before = list.GetCurSel();
  list.SetCurSel(index);
  CDV_String title;
  list.GetCurSel(&title);
  // The former selection is put back so that a test can still check GetCurSel() after reading
  // titles.
  list.SetCurSel(before);
  return title.GetBuffer() != nullptr ? title.GetBuffer() : "";
}

// Common ground for the three sections: one document whose page holds two equal square shapes, and
// the workspace's own properties panel. A test selects shapes, calls DataToControls() to bring the
// section up to date, sets a control and then sends the command or field notice a user's action
// would cause. UndoSteps() shows how many edits were recorded.
class PropertySections : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    sectiontest::InstallPropertySections();
    // The current style outlives a test and several tests edit it, so it is reset on both sides of
    // each one.
    ResetObjectStyle(GetCurrentStyle());
    m_pDocument = AddDocument(1);
    m_pPage = m_pDocument->GetCurrentPage();
    const double inch = GetUnitsPerInch();
    for (int i = 0; i < 2; ++i) {
      // One-inch squares at x = 0 and x = 2 inches, so a gap of one inch lies between them.
      m_pShapes[i] = vrimtest::NewRectShape(i * 2 * inch, 0, inch, inch);
      // The shapes go to the page's root here. The tests delete the samples they make themselves
      // but never these two.
      m_pPage->GetRoot()->AddChild(m_pShapes[i]);
    }
    m_pProperties = m_Workspace.GetProperties();
  }
  void TearDown() override
  {
    CloseDocuments();
    sectiontest::RemoveSectionMenuRelays();
    ResetObjectStyle(GetCurrentStyle());
    CommandTest::TearDown();
  }

  // Replaces the selection; an empty list leaves nothing selected. The section is not refreshed by
  // this, so tests call DataToControls() afterwards.
  void Select(std::initializer_list<int> which)
  {
    CDV_VrimSelection* selection = m_pPage->GetSelection();
    selection->DeselectAll();
    for (int i : which)
      selection->AddObject(m_pShapes[i], false, false);
  }
  // Changes made straight on the shapes record nothing, so the count moves only with edits made
  // through a section.
  int64_t UndoSteps() const { return m_pDocument->m_pUndoManager->GetCount(); }

  ScopedUndoFiles m_UndoFiles;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
  CDV_VrimObject* m_pShapes[2] = {nullptr, nullptr};
  CDV_VrimPropertiesUI4* m_pProperties = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Appearance

class AppearanceSection : public PropertySections
{
protected:
  void SetUp() override
  {
    PropertySections::SetUp();
    m_pSection = Loaded(m_pProperties->GetAppearanceSection());
    // A fatal failure in SetUp keeps the test body from running, so no test works with controls
    // that were never bound.
    ASSERT_TRUE(m_pSection->IsViewLoaded());
  }
  CDV_VrimPropertiesSectionUI4Appearance* m_pSection = nullptr;
};

TEST_F(AppearanceSection, DifferingFillKindsShowTheMarkerAndHideTheButton)
{
  // Kinds 0 and 1 have no common entry, which is what brings up the marker.
  m_pShapes[0]->SetFillType(0);
  m_pShapes[1]->SetFillType(1);
  Select({0, 1});
  m_pSection->DataToControls();
  // Four real entries, whose index is the fill type, and the marker behind them at index 4.
  EXPECT_EQ(m_pSection->m_comboFill.GetCount(), 5);
  EXPECT_EQ(m_pSection->m_comboFill.GetCurSel(), 4);
  EXPECT_EQ(Title(m_pSection->m_comboFill, 4), "---------");
  EXPECT_FALSE(m_pSection->m_buttonFill.IsVisible());
  // A second refresh with the same selection must not append a second marker.
  m_pSection->DataToControls();
  EXPECT_EQ(m_pSection->m_comboFill.GetCount(), 5);

  Select({1});
  m_pSection->DataToControls();
  // With a single kind the marker is taken out again, and entry 1 stands for fill type 1.
  EXPECT_EQ(m_pSection->m_comboFill.GetCount(), 4);
  EXPECT_EQ(m_pSection->m_comboFill.GetCurSel(), 1);
  EXPECT_TRUE(m_pSection->m_buttonFill.IsVisible());
}

TEST_F(AppearanceSection, ColourEntryFillsUnfilledObjectsKeepingTheirColoursInOneStep)
{
  CDV_Color red(1, 0, 0), blue(0, 0, 1);
  // The colours are set before the fill is switched off: an unfilled object still carries its
  // colour, and that is what the edit must bring back.
  m_pShapes[0]->SetFillColor(red);
  m_pShapes[1]->SetFillColor(blue);
  m_pShapes[0]->SetFillType(0);
  m_pShapes[1]->SetFillType(0);
  Select({0, 1});
  m_pSection->DataToControls();
  const int64_t before = UndoSteps();
  // Setting the selection by code applies nothing; the command on the next line does, as it would
  // after a user's choice.
  m_pSection->m_comboFill.SetCurSel(1);
  m_pSection->OnCommand(DV_FourCC("mFil"), nullptr);
  // Two objects changed, but one choice gives one step.
  EXPECT_EQ(UndoSteps(), before + 1);
  for (int i = 0; i < 2; ++i) {
    int type = -1;
    m_pShapes[i]->GetFillType(type);
    EXPECT_EQ(type, 1);
  }
  CDV_Color color;
  m_pShapes[0]->GetFillColor(color);
  // ToARGB() puts blue above red: alpha FF, blue 00, green 00, red FF is 0xFF0000FF for red, and
  // blue gives 0xFFFF0000.
  EXPECT_EQ(color.ToARGB(), 0xFF0000FFu);
  m_pShapes[1]->GetFillColor(color);
  EXPECT_EQ(color.ToARGB(), 0xFFFF0000u);
  // Choosing it again changes nothing and records nothing.
  m_pSection->OnCommand(DV_FourCC("mFil"), nullptr);
  EXPECT_EQ(UndoSteps(), before + 1);
}

TEST_F(AppearanceSection, FirstPaletteItemOfTheMenuFillsWhite)
{
  // One unfilled shape beside a filled one brings up the marker, so its removal can be checked
  // after the edit.
  m_pShapes[0]->SetFillType(0);
  Select({0, 1});
  m_pSection->DataToControls();
  ASSERT_EQ(m_pSection->m_comboFill.GetCount(), 5);
  // The fill menu button's menu: its palette submenu holds 51 items tagged 1000 + i, the custom
  // colours 16 tagged 2000 + j.
  QMenu* palette = AsQMenu(m_pSection->GetFillPaletteMenu().GetNativeMenu());
  QMenu* custom = AsQMenu(m_pSection->GetFillCustomMenu().GetNativeMenu());
  ASSERT_NE(palette, nullptr);
  ASSERT_NE(custom, nullptr);
  // The exact sizes are asserted because value(50) and value(15) below are the last items only if
  // they hold.
  ASSERT_EQ(palette->actions().size(), 51);
  ASSERT_EQ(custom->actions().size(), 16);
  EXPECT_EQ(uitest::FindMenuItem(palette, 1000), palette->actions().value(0));
  EXPECT_EQ(uitest::FindMenuItem(palette, 1050), palette->actions().value(50));
  EXPECT_EQ(uitest::FindMenuItem(custom, 2015), custom->actions().value(15));
  const int64_t before = UndoSteps();
  // Triggering the Qt action takes the whole way from the menu to the section, not only the
  // section's handler.
  palette->actions().value(0)->trigger();
  uitest::Flush();
  EXPECT_EQ(UndoSteps(), before + 1);
  // Choosing a colour also sets fill type 1, so the shape that was unfilled becomes visible too.
  for (CDV_VrimObject* shape : m_pShapes) {
    CDV_Color color;
    int type = -1;
    shape->GetFillColor(color);
    shape->GetFillType(type);
    EXPECT_EQ(color.ToARGB(), 0xFFFFFFFFu);
    EXPECT_EQ(type, 1);
  }
  EXPECT_EQ(m_pSection->m_comboFill.GetCurSel(), 1);
  EXPECT_EQ(m_pSection->m_comboFill.GetCount(), 4);
  // The default style follows the edit, so the next drawn object would be white as well.
  EXPECT_EQ(GetDefaultObjectStyle().m_clrFill.ToARGB(), 0xFFFFFFFFu);
  // The stroke menu's palette reaches the stroke.
  QMenu* strokes = AsQMenu(m_pSection->GetStrokePaletteMenu().GetNativeMenu());
  ASSERT_NE(strokes, nullptr);
  // Tag 1002 is the third palette item, 1000 + 2, which is red.
  uitest::FindMenuItem(strokes, 1002)->trigger();
  uitest::Flush();
  CDV_Color stroke;
  m_pShapes[1]->GetStrokeColor(stroke);
  EXPECT_EQ(stroke.ToARGB(), 0xFF0000FFu);
  // The stroke is a step of its own after the fill: before + 2.
  EXPECT_EQ(UndoSteps(), before + 2);
}

TEST_F(AppearanceSection, UndoGivesTheColourCapAndDashBack)
{
  CDV_Color blue(0, 0, 1);
  m_pShapes[0]->SetFillColor(blue);
  m_pShapes[0]->SetFillType(1);
  Select({0});
  m_pSection->DataToControls();
  // Three edits of different kinds follow, each its own step: fill colour, square cap, dashed
  // line. The undo calls below take them back from the last to the first.
  m_pSection->OnFillMenuItem(1002);
  m_pSection->OnCommand(DV_FourCC("bEns"), nullptr);
  m_pSection->m_comboLineStyle.SetCurSel(2);
  m_pSection->OnCommand(DV_FourCC("mLns"), nullptr);
  // The count starts at 0 because SetUp records nothing. It is asserted, as each Undo() below is
  // matched to one particular edit.
  ASSERT_EQ(UndoSteps(), 3);
  ASSERT_NE(m_pShapes[0]->GetCustomStroke(), nullptr);
  m_pDocument->m_pUndoManager->Undo();
  // Only the line style is gone after the first undo; cap and colour are checked after their own.
  EXPECT_EQ(m_pShapes[0]->GetCustomStroke(), nullptr);
  m_pDocument->m_pUndoManager->Undo();
  int cap = -1;
  m_pShapes[0]->GetStrokeCap(cap);
  EXPECT_EQ(cap, 0);
  m_pDocument->m_pUndoManager->Undo();
  CDV_Color color;
  m_pShapes[0]->GetFillColor(color);
  // Blue is back, written as 0xFFFF0000 in this byte order.
  EXPECT_EQ(color.ToARGB(), 0xFFFF0000u);
}

TEST_F(AppearanceSection, ThreeLineStylesListTwoOneZeroAndTheSameStyleMakesNoStep)
{
  // The list without an owner is shared, so one left from earlier is removed to make the count of
  // three exact.
  DestroyLineStyleList(nullptr);
  CDV_VrimLineStyleList* styles = CreateLineStyleList(nullptr);
  // A list with its folder is taken as the program prepared it: no built-ins are put in front.
  vrimtest::TempDir folder;
  styles->SetFolder(CDV_Path(folder.Str()));
  // Only the first two lengths are given; the language fills the rest of each row with zeros.
  const double dashes[2][kVrimDashLengthCount] = {{6, 6}, {2, 2}};
  // The plain style and the two dashed ones are handed to the list and not deleted here.
  styles->Add(new CDV_VrimLineStyle());
  for (const auto& lengths : dashes) {
    auto* style = new CDV_VrimLineStyle();
    style->SetLineDashPattern(lengths);
    styles->Add(style);
  }
  Select({0, 1});
  m_pSection->DataToControls();
  ASSERT_EQ(m_pSection->m_comboLineStyle.GetCount(), 3);
  // A title is the number followed by 25 blanks. The numbers count down while the index counts up,
  // so entry 2 reads "0".
  const std::string blanks(25, ' ');
  EXPECT_EQ(Title(m_pSection->m_comboLineStyle, 0), "2" + blanks);
  EXPECT_EQ(Title(m_pSection->m_comboLineStyle, 1), "1" + blanks);
  EXPECT_EQ(Title(m_pSection->m_comboLineStyle, 2), "0" + blanks);

  const int64_t before = UndoSteps();
  m_pSection->m_comboLineStyle.SetCurSel(2);
  m_pSection->OnCommand(DV_FourCC("mLns"), nullptr);
  EXPECT_EQ(UndoSteps(), before + 1);
  // The list index picks the style, not the number in the title: entry 2, titled "0", gives
  // GetStyle(2).
  EXPECT_EQ(m_pShapes[0]->GetCustomStroke(), styles->GetStyle(2));
  m_pSection->DataToControls();
  EXPECT_EQ(m_pSection->m_comboLineStyle.GetCurSel(), 2);
  // The refresh has selected the style the shapes already have, so the same command finds nothing
  // to change.
  m_pSection->OnCommand(DV_FourCC("mLns"), nullptr);
  EXPECT_EQ(UndoSteps(), before + 1);
  DestroyLineStyleList(nullptr);
}

TEST_F(AppearanceSection, PressingThePressedCapMakesNoStep)
{
  // Cap 1 is the round one; butt is 0 and square is 2.
  for (CDV_VrimObject* shape : m_pShapes)
    shape->SetStrokeCap(1);
  Select({0, 1});
  m_pSection->DataToControls();
  EXPECT_TRUE(m_pSection->m_buttonLineCapRound.IsPressed());
  EXPECT_FALSE(m_pSection->m_buttonLineCapButt.IsPressed());
  const int64_t before = UndoSteps();
  m_pSection->OnCommand(DV_FourCC("bEnr"), nullptr);
  EXPECT_EQ(UndoSteps(), before);
  // The button does not toggle: pressing the pressed cap leaves it down, as one of the three has
  // to be in force.
  EXPECT_TRUE(m_pSection->m_buttonLineCapRound.IsPressed());
  m_pSection->OnCommand(DV_FourCC("bEns"), nullptr);
  EXPECT_EQ(UndoSteps(), before + 1);
  int cap = -1;
  m_pShapes[1]->GetStrokeCap(cap);
  EXPECT_EQ(cap, 2);
  EXPECT_TRUE(m_pSection->m_buttonLineCapSquare.IsPressed());
  // Pressing one cap releases the one that was pressed before.
  EXPECT_FALSE(m_pSection->m_buttonLineCapRound.IsPressed());
}

TEST_F(AppearanceSection, WidthWithNothingSelectedChangesOnlyTheDefaultStyle)
{
  // Without a selection the fields show and edit the default style.
  Select({});
  m_pSection->DataToControls();
  EXPECT_EQ(Text(m_pSection->m_editStrokeWidth), "1.00");
  EXPECT_EQ(Text(m_pSection->m_editStrokeMiter), "10.00");
  // SetText() only fills the field; the value is taken when OnFieldEdited() reports the edit.
  m_pSection->m_editStrokeWidth.SetText("3.5", false);
  m_pSection->OnFieldEdited(&m_pSection->m_editStrokeWidth);
  EXPECT_EQ(GetDefaultObjectStyle().m_dStrokeWidth, 3.5);
  // No object of the document changed, so there is nothing to undo.
  EXPECT_EQ(UndoSteps(), 0);
  double width = 0;
  m_pShapes[0]->GetStrokeWidth(width);
  // Shapes that already exist keep their width although the default is now 3.5.
  EXPECT_EQ(width, 1.0);
  // A new shape takes the default style's width.
  CDV_VrimObject* drawn = vrimtest::NewRectShape(0, 0, 10, 10);
  ApplyObjectStyleTo(GetCurrentStyle(), drawn);
  drawn->GetStrokeWidth(width);
  EXPECT_EQ(width, 3.5);
  // This shape was never put on a page, so the test frees it.
  delete drawn;
  // With a selection the miter shows one decimal.
  Select({0});
  m_pSection->DataToControls();
  EXPECT_EQ(Text(m_pSection->m_editStrokeMiter), "10.0");
}

TEST_F(AppearanceSection, WidthOrMiterThatIsNotANumberShowsTheOldValueAndAppliesNothing)
{
  struct Case
  {
    const char* typed;
    bool selected;
  };
  // With widths that differ the field keeps what it showed before.
  m_pShapes[1]->SetStrokeWidth(2.0);
  // The cases cover text, an empty field, a negative number and text ending in a digit. "-3" does
  // parse as a number, but it is refused like the rest.
  const Case cases[] = {{"abc", false}, {"", false}, {"-3", false}, {"abc", true}, {"x1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.selected ? " selected" : ""));
    if (c.selected)
      Select({0, 1});
    else
      Select({});
    m_pSection->DataToControls();
    // What the fields show before the edit is the reference, as a refused entry must be replaced
    // by just that text.
    const std::string width = Text(m_pSection->m_editStrokeWidth);
    const std::string miter = Text(m_pSection->m_editStrokeMiter);
    const int64_t before = UndoSteps();
    m_pSection->m_editStrokeWidth.SetText(c.typed, false);
    m_pSection->OnFieldEdited(&m_pSection->m_editStrokeWidth);
    m_pSection->m_editStrokeMiter.SetText(c.typed, false);
    m_pSection->OnFieldEdited(&m_pSection->m_editStrokeMiter);
    EXPECT_EQ(Text(m_pSection->m_editStrokeWidth), width);
    EXPECT_EQ(Text(m_pSection->m_editStrokeMiter), miter);
    EXPECT_EQ(GetDefaultObjectStyle().m_dStrokeWidth, 1.0);
    EXPECT_EQ(GetDefaultObjectStyle().m_dStrokeMiter, 10.0);
    EXPECT_EQ(UndoSteps(), before);
    double value = 0;
    // Both shapes are read, because writing the shown value to the selection would turn the second
    // width from 2.0 into 1.0.
    m_pShapes[0]->GetStrokeWidth(value);
    EXPECT_EQ(value, 1.0);
    m_pShapes[1]->GetStrokeWidth(value);
    EXPECT_EQ(value, 2.0);
  }
  // The differing widths left the field showing the default style's width.
  EXPECT_EQ(Text(m_pSection->m_editStrokeWidth), "1.00");
}

TEST_F(AppearanceSection, TypedOpacityGoesThroughTheSlider)
{
  Select({0, 1});
  m_pSection->DataToControls();
  struct Case
  {
    const char* typed;
    int64_t slider;
    double alpha;
  };
  // The slider sets the limit: 150 becomes position 100 and alpha 1.0, while 40 gives 0.4.
  for (const Case& c : {Case{"40", 40, 0.4}, Case{"150", 100, 1.0}, Case{"7", 7, 0.07}}) {
    m_pSection->m_editFillOpacity.SetText(c.typed, false);
    m_pSection->OnFieldEdited(&m_pSection->m_editFillOpacity);
    EXPECT_EQ(m_pSection->m_sliderFillOpacity.GetPos(), c.slider) << c.typed;
    // The field is written again from the slider, so the typed "150" reads "100" afterwards.
    EXPECT_EQ(Text(m_pSection->m_editFillOpacity), std::to_string(c.slider)) << c.typed;
    double alpha = 0;
    // The second shape is read to show that the whole selection takes the value.
    m_pShapes[1]->GetFillAlpha(alpha);
    EXPECT_DOUBLE_EQ(alpha, c.alpha) << c.typed;
  }
}

TEST_F(AppearanceSection, SampledFillGoesToTheSelectionAsOneStep)
{
  CDV_VrimObject* sample = vrimtest::NewRectShape(0, 0, 10, 10);
  CDV_Color green(0, 1, 0);
  sample->SetFillColor(green);
  sample->SetFillType(1);
  m_pShapes[0]->SetFillType(0);
  Select({0, 1});
  const int64_t before = UndoSteps();
  // The result tells whether anything changed: true here, false for the same sample below, when
  // both shapes already match it.
  EXPECT_TRUE(ApplySampledAppearance(m_Workspace, sample, true, false));
  EXPECT_EQ(UndoSteps(), before + 1);
  for (CDV_VrimObject* shape : m_pShapes) {
    CDV_Color color;
    shape->GetFillColor(color);
    EXPECT_EQ(color.ToARGB(), 0xFF00FF00u);
  }
  EXPECT_FALSE(ApplySampledAppearance(m_Workspace, sample, true, false));
  EXPECT_EQ(UndoSteps(), before + 1);
  // The sample is never added to the page and stays the test's own.
  delete sample;
}

TEST_F(AppearanceSection, EyedropperShowsAndAppliesThePickedStroke)
{
  CDV_VrimObject* sample = vrimtest::NewRectShape(0, 0, 10, 10);
  CDV_Color orange(1, 0.5, 0);
  sample->SetStrokeColor(orange);
  sample->SetStrokeType(1);
  sample->SetStrokeWidth(4.0);
  Select({0, 1});
  m_pSection->DataToControls();
  // Flag 0 only shows the picked stroke.
  EXPECT_TRUE(m_pSection->ApplyStrokeFromObject(sample, 0, nullptr));
  // The controls show the sample although the selection still has its own stroke, as the unchanged
  // width of 1.0 proves.
  EXPECT_EQ(m_pSection->m_comboStroke.GetCurSel(), 1);
  CDV_Color shown;
  shown.Assign(m_pSection->m_buttonStroke.GetColor());
  EXPECT_EQ(shown.ToARGB(), orange.ToARGB());
  double width = 0;
  m_pShapes[0]->GetStrokeWidth(width);
  EXPECT_EQ(width, 1.0);
  // Flag 1 applies it, its undo items going into the tool's action.
  CDV_UndoAction_Vrim* action = m_Workspace.NewUndoAction("Eyedropper", 0);
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(m_pSection->ApplyStrokeFromObject(sample, 1, action));
  // Colour and width of a shape share one item, so two shapes give two items.
  EXPECT_EQ(action->GetItems().size(), 2u);
  for (CDV_VrimObject* shape : m_pShapes) {
    CDV_Color color;
    shape->GetStrokeColor(color);
    shape->GetStrokeWidth(width);
    EXPECT_EQ(color.ToARGB(), orange.ToARGB());
    EXPECT_EQ(width, 4.0);
  }
  EXPECT_EQ(GetDefaultObjectStyle().m_dStrokeWidth, 4.0);
  // The action was never handed to the undo manager, so the test has to delete it.
  delete action;
  // Without an object to sample, flag 1 has nothing to apply and fails, while flag 2 succeeds.
  EXPECT_FALSE(m_pSection->ApplyFillFromObject(nullptr, 1, nullptr));
  EXPECT_TRUE(m_pSection->ApplyFillFromObject(nullptr, 2, nullptr));
  delete sample;
}

TEST_F(AppearanceSection, PatternChoiceCancelledPutsTheDisplayBackAndOkIsOneStep)
{
  m_pShapes[0]->SetFillType(0);
  Select({0, 1});
  m_pSection->DataToControls();
  ASSERT_EQ(m_pSection->m_comboFill.GetCount(), 5);
  // The pattern records as the program keeps them.
  const CDV_VrimObjectHooks saved = GetObjectHooks();
  InstallPatternObjectHooks();
  vrimtest::TempDir stored;
  ASSERT_TRUE(vrimtest::WriteBytes(stored.File("dots.jpg"), "jpeg"));
  int asked = 0;
  bool choose = false;
  // Stands in for the dialog that picks a pattern. It counts its calls and answers as the test
  // wants, and only a confirmed choice fills in the stored path.
  SetAppearancePatternHook([&](CDV_VrimSectionsHost& workspace, CDV_VrimPatternFill& chosen) {
    EXPECT_EQ(&workspace, static_cast<CDV_VrimWorkspaceUI*>(&m_Workspace));
    ++asked;
    if (choose)
      chosen.m_pathStored = CDV_Path(stored.File("dots.jpg"));
    return choose;
  });
  const int64_t before = UndoSteps();
  m_pSection->m_comboFill.SetCurSel(2);
  m_pSection->OnCommand(DV_FourCC("mFil"), nullptr);
  EXPECT_EQ(asked, 1);
  // A cancelled choice leaves no step behind, and the list returns from entry 2 to the marker at
  // index 4.
  EXPECT_EQ(UndoSteps(), before);
  EXPECT_EQ(m_pSection->m_comboFill.GetCount(), 5);
  EXPECT_EQ(m_pSection->m_comboFill.GetCurSel(), 4);
  EXPECT_FALSE(m_pSection->m_buttonFill.IsVisible());
  int type = -1;
  m_pShapes[0]->GetFillType(type);
  EXPECT_EQ(type, 0);

  choose = true;
  m_pSection->m_comboFill.SetCurSel(2);
  m_pSection->OnCommand(DV_FourCC("mFil"), nullptr);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(UndoSteps(), before + 1);
  for (CDV_VrimObject* shape : m_pShapes) {
    // The second round is confirmed: both shapes take type 2 together with a pattern, and the
    // marker goes.
    shape->GetFillType(type);
    EXPECT_EQ(type, 2);
    const CDV_VrimPatternFill* pattern = nullptr;
    shape->GetPatternFillInto(pattern);
    EXPECT_NE(pattern, nullptr);
  }
  EXPECT_EQ(m_pSection->m_comboFill.GetCount(), 4);
  EXPECT_EQ(m_pSection->m_comboFill.GetCurSel(), 2);
  EXPECT_TRUE(m_pSection->m_buttonFill.IsVisible());
  EXPECT_NE(GetDefaultObjectStyle().m_pPatternFill, nullptr);
  // The hook refers to locals of this test and must go before they do.
  SetAppearancePatternHook({});
  // The default style and the document let go of their patterns while the pattern hooks are still
  // installed; the old hooks come back only after that.
  ResetObjectStyle(GetCurrentStyle());
  CloseDocuments();
  GetObjectHooks() = saved;
}

TEST_F(AppearanceSection, PenStrokeTakesTheNearestPenWhenTheObjectsShareNone)
{
  // The set made below has to be the only one, or the nearest pen could come from another.
  ASSERT_EQ(FindPenSetByOwner(nullptr), nullptr);
  CDV_VrimPenSetList* sets = CreatePenSetList(nullptr);
  auto* set = new CDV_VrimPenSet();
  for (const auto& [name, color] : {std::pair<const char*, CDV_Color>{"Red", CDV_Color(1, 0, 0)},
                                    std::pair<const char*, CDV_Color>{"Blue", CDV_Color(0, 0, 1)}}) {
    auto* pen = new CDV_VrimPen();
    pen->Set(color, name);
    // The set takes the pens and the list takes the set; the test deletes none of them itself.
    set->m_vecPens.push_back(pen);
  }
  sets->AddSet(set);
  // Navy matches neither pen. It is 0.4 of blue away from the blue pen, but a full red and 0.6 of
  // blue away from the red one.
  CDV_Color navy(0, 0, 0.6);
  for (CDV_VrimObject* shape : m_pShapes) {
    shape->SetStrokeColor(navy);
    shape->SetStrokeType(1);
  }
  Select({0, 1});
  m_pSection->DataToControls();
  const int64_t before = UndoSteps();
  // Entry 2 is the pen stroke, matching stroke type 2.
  m_pSection->m_comboStroke.SetCurSel(2);
  m_pSection->OnCommand(DV_FourCC("mSil"), nullptr);
  EXPECT_EQ(UndoSteps(), before + 1);
  for (CDV_VrimObject* shape : m_pShapes) {
    int type = -1;
    CDV_VrimPen* pen = nullptr;
    shape->GetStrokeType(type);
    shape->GetStrokePen(pen);
    EXPECT_EQ(type, 2);
    ASSERT_NE(pen, nullptr);
    EXPECT_STREQ(pen->m_strName.GetBuffer(), "Blue");
  }
  EXPECT_TRUE(m_pSection->m_buttonStroke.ShowsPen());
  // The shapes point to a pen inside the list, so the document is closed before the list is
  // destroyed.
  CloseDocuments();
  DestroyPenSetList(nullptr);
}

TEST_F(AppearanceSection, ConfirmedGradientFillsTheSelectionInOneStep)
{
  Select({0, 1});
  m_pSection->DataToControls();
  // The test keeps this gradient and frees it when the function ends, so the shapes are checked
  // for gradients of their own.
  std::unique_ptr<CDV_VrimGradient> radial(CDV_VrimGradient::Create(1));
  const int64_t before = UndoSteps();
  m_pSection->OnGradientConfirmed(*radial);
  EXPECT_EQ(UndoSteps(), before + 1);
  for (CDV_VrimObject* shape : m_pShapes) {
    int type = -1;
    CDV_VrimGradient* gradient = nullptr;
    shape->GetFillType(type);
    shape->GetGradient(gradient);
    EXPECT_EQ(type, 3);
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->m_nKind, 1);
  }
  // Both the button and the default style move to fill type 3 along with the shapes.
  EXPECT_EQ(m_pSection->m_buttonFill.GetKind(), 3);
  EXPECT_EQ(GetDefaultObjectStyle().m_nFillType, 3);
}

TEST_F(AppearanceSection, GrabOfTheSection)
{
  Select({0, 1});
  m_pSection->DataToControls();
  QWidget* view = m_pSection->GetNativeController()->GetRootView();
  view->resize(256, 218);
  // grab() draws the widget into a pixmap without a window on screen. The picture counts device
  // pixels, so 256 holds for a pixel ratio of 1.
  const QImage picture = view->grab().toImage();
  EXPECT_EQ(picture.width(), 256);
  // The picture is saved only when the variable names a folder, so an ordinary run leaves no
  // files.
  if (const char* folder = std::getenv("VRIM_GRAB_FOLDER"))
    picture.save(QString::fromUtf8(folder) + "/appearance.png");
}

// ---------------------------------------------------------------------------------------------
// Style

class StyleSection : public PropertySections
{
protected:
  void SetUp() override
  {
    PropertySections::SetUp();
    m_pSection = Loaded(m_pProperties->GetStyleSection());
    ASSERT_TRUE(m_pSection->IsViewLoaded());
    // The lists that depend on the cutter are brought up to date before the test body reads them.
    m_pSection->OnSectionCutterChanged();
  }
  CDV_VrimPropertiesSectionUI4Style* m_pSection = nullptr;
};

TEST_F(StyleSection, DifferingCornersShowTheMarkerAndEntryTwoGivesKindOneCornerOne)
{
  for (CDV_VrimObject* shape : m_pShapes)
    shape->SetStyle(1, false);
  // The same kind with different corners is enough to count as differing.
  m_pShapes[0]->SetShadowType(2, false);
  m_pShapes[1]->SetShadowType(0, false);
  Select({0, 1});
  m_pSection->DataToControls();
  // Eight real entries and the marker behind them at index 8.
  EXPECT_EQ(m_pSection->m_comboStyle.GetCount(), 9);
  EXPECT_EQ(m_pSection->m_comboStyle.GetCurSel(), 8);
  const int64_t before = UndoSteps();
  m_pSection->m_comboStyle.SetCurSel(2);
  // One entry carries two values: entry 2 means kind 1 together with corner 1.
  m_pSection->OnCommand(DV_FourCC("mSty"), nullptr);
  EXPECT_EQ(UndoSteps(), before + 1);
  for (CDV_VrimObject* shape : m_pShapes) {
    int kind = -1, corner = -1;
    shape->GetStyle(kind);
    shape->GetShadowType(corner);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(corner, 1);
  }
  EXPECT_EQ(m_pSection->m_comboStyle.GetCount(), 8);
  // The size applies to this corner but the miter does not; the miter fields appear with corner 2.
  EXPECT_TRUE(m_pSection->m_editShadowSize.IsVisible());
  EXPECT_FALSE(m_pSection->m_editShadowMiter.IsVisible());
  EXPECT_FALSE(m_pSection->m_staticShadowMiter.IsVisible());
}

TEST_F(StyleSection, OnlyOneMarkerEverForDifferingCutLineTypes)
{
  // The list holds types in an order of its own, so an entry's index differs from its type: type 9
  // is entry 0 and type 2 is entry 3.
  ASSERT_EQ(m_pSection->GetCutLineTypes(), (std::vector<int64_t>{9, 0, 1, 2, 3, 4, 5}));
  m_pShapes[0]->SetCutDrawType(0);
  m_pShapes[1]->SetCutDrawType(2);
  Select({0, 1});
  // Repeated refreshes must keep seven entries and one marker, 8 in all, and not grow the list.
  for (int i = 0; i < 3; ++i) {
    m_pSection->DataToControls();
    EXPECT_EQ(m_pSection->m_comboCutLineType.GetCount(), 8);
    EXPECT_EQ(m_pSection->m_comboCutLineType.GetCurSel(), 7);
  }
  Select({1});
  m_pSection->DataToControls();
  EXPECT_EQ(m_pSection->m_comboCutLineType.GetCount(), 7);
  EXPECT_EQ(m_pSection->m_comboCutLineType.GetCurSel(), 3);
}

// A cutter whose settings offer the FlexCut line type of one maker last.
class FlexCutSettings : public FakeSettings
{
public:
  using FakeSettings::FakeSettings;
  // Type 7 sits at index 3, so the index and the type cannot be mistaken for each other.
  void GetLineStyles(std::vector<int64_t>& styles) override { styles.assign({9, 0, 1, 7}); }
};
// Hands out its own settings object in place of the base's, which is how the section comes to see
// the shorter list.
class FlexCutCutter : public FakeCutter
{
public:
  FlexCutCutter() : FakeCutter(40), m_FlexSettings(this) {}
  CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_FlexSettings; }
  FlexCutSettings m_FlexSettings;
};

TEST_F(StyleSection, ListEndingWithFlexCutShowsItsLastRealEntry)
{
  FlexCutCutter cutter;
  // The cutter is a local, so it has to stop being current before the function ends.
  SetCurrent(&cutter);
  m_pSection->OnSectionCutterChanged();
  // Four entries and no marker, as nothing in the selection differs.
  ASSERT_EQ(m_pSection->m_comboCutLineType.GetCount(), 4);
  EXPECT_EQ(Title(m_pSection->m_comboCutLineType, 3), "FlexCut (VZK)");
  m_pShapes[0]->SetCutDrawType(7);
  Select({0});
  m_pSection->DataToControls();
  EXPECT_EQ(m_pSection->m_comboCutLineType.GetCurSel(), 3);
  // A type the cutter does not offer shows the last real entry as well.
  m_pShapes[0]->SetCutDrawType(8);
  m_pSection->DataToControls();
  // Type 8 is not among 9, 0, 1 and 7, so the selection stays at index 3 and no extra entry is
  // added.
  EXPECT_EQ(m_pSection->m_comboCutLineType.GetCurSel(), 3);
  EXPECT_EQ(m_pSection->m_comboCutLineType.GetCount(), 4);
  SetCurrent(nullptr);
}

TEST_F(StyleSection, WeldIsOneStepAndOnlyWhenItChanges)
{
  Select({0, 1});
  m_pSection->DataToControls();
  EXPECT_EQ(m_pSection->m_checkWeld.GetCheck(), 0);
  const int64_t before = UndoSteps();
  // The box is set by code and the command then applies it. Sent again, the command finds the
  // welds equal and records nothing.
  m_pSection->m_checkWeld.SetCheck(true);
  m_pSection->OnCommand(DV_FourCC("cWld"), nullptr);
  EXPECT_EQ(UndoSteps(), before + 1);
  m_pSection->OnCommand(DV_FourCC("cWld"), nullptr);
  EXPECT_EQ(UndoSteps(), before + 1);
  for (CDV_VrimObject* shape : m_pShapes) {
    uint8_t weld = 0;
    shape->GetWeld(weld);
    EXPECT_EQ(weld, 1);
  }
  // Differing welds show the mixed state.
  m_pShapes[0]->SetWeld(0);
  m_pSection->DataToControls();
  // 2 is the mixed state, shown for one shape with 0 and the other with 1.
  EXPECT_EQ(m_pSection->m_checkWeld.GetCheck(), 2);
}

TEST_F(StyleSection, DrawingTypeAlsoGivesThePenStroke)
{
  Select({0, 1});
  m_pSection->DataToControls();
  const int64_t before = UndoSteps();
  m_pSection->m_comboCutLineType.SetCurSel(2);  // type 1
  m_pSection->OnCommand(DV_FourCC("mEcd"), nullptr);
  // The line type and the stroke change together in one step, so one undo takes back both.
  EXPECT_EQ(UndoSteps(), before + 1);
  for (CDV_VrimObject* shape : m_pShapes) {
    int type = -1, stroke = -1;
    shape->GetCutDrawType(type);
    shape->GetStrokeType(stroke);
    EXPECT_EQ(type, 1);
    // Stroke type 2 is the pen stroke, which the shapes get without the stroke list being touched.
    EXPECT_EQ(stroke, 2);
  }
}

TEST_F(StyleSection, ShadowSizeFollowsTheDocumentUnits)
{
  for (CDV_VrimObject* shape : m_pShapes) {
    shape->SetStyle(1, false);
    // The size is kept in inches whatever the document shows.
    shape->SetShadowSize(0.1);
  }
  Select({0, 1});
  m_pSection->DataToControls();
  EXPECT_EQ(Text(m_pSection->m_editShadowSize), "0.100 in");
  EXPECT_EQ(m_pSection->m_editShadowSize.GetStep(), 0.05);
  m_pDocument->SetMatUnits(kVrimUnitsMillimetres);
  // The section has to be told of the change of units, as the field's step and limit depend on
  // them.
  m_pSection->OnSectionUnitsChanged();
  m_pSection->DataToControls();
  // 0.1 inch times 25.4 is 2.540 mm; the stored size has not changed.
  EXPECT_EQ(Text(m_pSection->m_editShadowSize), "2.540 mm");
  EXPECT_EQ(m_pSection->m_editShadowSize.GetStep(), 5.0);
  EXPECT_EQ(m_pSection->m_editShadowSize.GetMaximum(), 200.0);
  // A typed size is taken in millimetres.
  m_pSection->m_editShadowSize.SetText("12.7", false);
  m_pSection->OnFieldEdited(&m_pSection->m_editShadowSize);
  double size = 0;
  m_pShapes[0]->GetShadowSize(size);
  // 12.7 mm divided by 25.4 is 0.5 inch.
  EXPECT_DOUBLE_EQ(size, 0.5);
}

TEST_F(StyleSection, ShadowMiterIsAppliedAsOneStep)
{
  for (CDV_VrimObject* shape : m_pShapes) {
    shape->SetStyle(1, false);
    // Corner 2 is the one that shows the miter field.
    shape->SetShadowType(2, false);
  }
  Select({0, 1});
  m_pSection->DataToControls();
  EXPECT_TRUE(m_pSection->m_editShadowMiter.IsVisible());
  const int64_t before = UndoSteps();
  m_pSection->m_editShadowMiter.SetText("2.5", false);
  m_pSection->OnFieldEdited(&m_pSection->m_editShadowMiter);
  EXPECT_EQ(UndoSteps(), before + 1);
  // The step's name is compared with the string resource, so the check holds in whichever language
  // is loaded.
  EXPECT_STREQ(m_pDocument->m_pUndoManager->GetUndoAction()->GetDescription().GetBuffer(),
               CDV_String(4026).GetBuffer());
  for (CDV_VrimObject* shape : m_pShapes) {
    double miter = 0;
    shape->GetShadowMiterLimit(miter);
    EXPECT_EQ(miter, 2.5);
  }
  // Text that is not a number is refused and adds no step.
  m_pSection->m_editShadowMiter.SetText("?", false);
  m_pSection->OnFieldEdited(&m_pSection->m_editShadowMiter);
  EXPECT_EQ(UndoSteps(), before + 1);
}

// The Cut menu offers the sheet scan a family registered, with the registration's text, for the
// registered sub-model only; without a registration no cutter has it.
TEST_F(StyleSection, SheetScanItemOnlyForTheRegisteredFamilysSubModel)
{
  constexpr int32_t kScanFamily = 9102;
  CDV_Menu* cut = m_Workspace.GetMenuById(1006);
  ASSERT_NE(cut, nullptr);
  BoundMenu bound(cut, {"zUvo"});
  struct Case
  {
    int32_t family;
    int64_t subModel;
    bool listed;
  };
  // Makes a cutter current, lets the section rebuild the menu and reads it. The cutter is a local
  // of the lambda, so it is withdrawn before returning. The checks are EXPECT, as ASSERT cannot be
  // used in a function that returns a value.
  const auto listedFor = [&](const Case& c) {
    FakeCutter cutter(c.family);
    cutter.m_nSubModelIndex = c.subModel;
    SetCurrent(&cutter);
    m_pSection->OnSectionCutterChanged();
    const bool listed = cut->IndexOfCommand(DV_FourCC("mISn")) >= 0;
    CDV_String text;
    if (listed)
      EXPECT_TRUE(cut->GetItemText(text, DV_FourCC("mISn"), false));
    if (listed)
      EXPECT_STREQ(text.GetBuffer(), "Sample Scanner") << c.family << " " << c.subModel;
    SetCurrent(nullptr);
    return listed;
  };
  const Case unregistered[] = {{kScanFamily, 4, false}, {kScanFamily, 3, false}};
  for (const Case& c : unregistered)
    EXPECT_EQ(listedFor(c), c.listed) << c.family << " " << c.subModel;
  // The opener gives no dialog, since only the menu entry is tested. The final 4 is the sub-model
  // the entry is limited to.
  RegisterFamilyCutWindow(kScanFamily, CDV_VrimCutDialogKind::SheetScan,
                          {[](const CDV_VrimCutDialogRequest&) -> CDV_Dialog* { return nullptr; }, "SampleScanLayout",
                           1, "Sample Scanner", 4});
  // A match, the wrong sub-model, another family with the right sub-model, then the first case
  // again to show that the entry returns after it was gone.
  const Case registered[] = {{kScanFamily, 4, true}, {kScanFamily, 3, false}, {39, 4, false}, {kScanFamily, 4, true}};
  for (const Case& c : registered)
    EXPECT_EQ(listedFor(c), c.listed) << c.family << " " << c.subModel;
  // The same cutter again once the registration is gone: the entry goes.
  FakeCutter cutter(kScanFamily);
  cutter.m_nSubModelIndex = 4;
  SetCurrent(&cutter);
  m_pSection->OnSectionCutterChanged();
  EXPECT_GE(cut->IndexOfCommand(DV_FourCC("mISn")), 0);
  // Empty data takes the registration away. The section notices at the next cutter notice, even
  // though the cutter is the same.
  RegisterFamilyCutWindow(kScanFamily, CDV_VrimCutDialogKind::SheetScan, {});
  m_pSection->OnSectionCutterChanged();
  EXPECT_LT(cut->IndexOfCommand(DV_FourCC("mISn")), 0);
  // Only the scan entry was removed; the other item of the menu stays.
  EXPECT_EQ(cut->GetItemCount(), 1);
  SetCurrent(nullptr);
}

TEST_F(StyleSection, NoneUnbindsTheSelectionFromItsDataSource)
{
  CDV_VrimTemplateDataSourceList sources;
  auto* names = new CDV_VrimTemplateDataSource();
  names->SetName("Names");
  ASSERT_TRUE(sources.Add(names, false));
  // The document now points to a list on this function's stack. The list ends before TearDown
  // closes the document, so the pointer is cleared in the last line.
  m_pDocument->m_pTemplateSources = &sources;
  for (CDV_VrimObject* shape : m_pShapes) {
    shape->SetDataSource(names);
    shape->SetDataSourceUse(1);
  }
  Select({0, 1});
  m_pSection->DataToControls();
  // The "<None>" entry comes first, so the only source stands at index 1.
  ASSERT_EQ(m_pSection->m_comboTemplate.GetCount(), 2);
  EXPECT_EQ(Title(m_pSection->m_comboTemplate, 0), "<None>");
  EXPECT_EQ(Title(m_pSection->m_comboTemplate, 1), "Names");
  EXPECT_EQ(m_pSection->m_comboTemplate.GetCurSel(), 1);
  EXPECT_EQ(m_pSection->m_checkTemplate.GetCheck(), 1);
  const int64_t before = UndoSteps();
  m_pSection->m_comboTemplate.SetCurSel(0);
  m_pSection->OnCommand(DV_FourCC("mTpl"), nullptr);
  // Unlike the other edits of this section, unbinding records no undo step.
  EXPECT_EQ(UndoSteps(), before);
  for (CDV_VrimObject* shape : m_pShapes) {
    // Starts as the old source, so a getter that wrote nothing would fail the check.
    CDV_VrimTemplateDataSource* bound = names;
    shape->GetDataSource(bound);
    EXPECT_EQ(bound, nullptr);
  }
  m_pSection->DataToControls();
  EXPECT_EQ(m_pSection->m_comboTemplate.GetCurSel(), 0);
  m_pDocument->m_pTemplateSources = nullptr;
}

TEST_F(StyleSection, GrabOfTheSection)
{
  for (CDV_VrimObject* shape : m_pShapes) {
    shape->SetStyle(1, false);
    // Corner 2 brings up the miter field, so the picture shows every shadow field.
    shape->SetShadowType(2, false);
  }
  Select({0, 1});
  m_pSection->DataToControls();
  EXPECT_TRUE(m_pSection->m_editShadowSize.IsVisible());
  QWidget* view = m_pSection->GetNativeController()->GetRootView();
  view->resize(256, 218);
  const QImage picture = view->grab().toImage();
  EXPECT_EQ(picture.height(), 218);
  if (const char* folder = std::getenv("VRIM_GRAB_FOLDER"))
    picture.save(QString::fromUtf8(folder) + "/style.png");
}

// ---------------------------------------------------------------------------------------------
// Hints

class HintsSection : public PropertySections
{
protected:
  void SetUp() override
  {
    PropertySections::SetUp();
    // The pages are written before the layout is loaded, because loading already shows the index.
    // Each has a "tools" anchor for the test that jumps to a place on the page.
    for (const char* name : {"index.html", "weld.html", "drawing.html", "drawing_advanced.html", "select_objects.html"})
      ASSERT_TRUE(vrimtest::WriteBytes(m_Folder.File(name), std::string("<p>") + name + "</p><a name=\"tools\">t</a>"));
    m_pSection = m_pProperties->GetHintsSection();
    // Folder and language are set before Loaded() for the same reason: the first page is looked up
    // while loading.
    m_pSection->SetHintsFolder(CDV_Path(m_Folder.Str()));
    m_pSection->SetLanguageCode("EN");
    Loaded(m_pSection);
    ASSERT_TRUE(m_pSection->IsViewLoaded());
  }
  // Only the file name is compared, as the temporary folder differs from run to run.
  std::string Shown() { return CDV_Path(m_pSection->GetShownFile().c_str()).GetFileName(); }
  QTextBrowser* Browser()
  {
    // Gives null when the tagged widget is missing or is not a text browser, so the tests assert
    // it before use.
    return qobject_cast<QTextBrowser*>(
        FindWidgetByTag(m_pSection->GetNativeController()->GetRootView(), DV_FourCC("uHlp")));
  }

  vrimtest::TempDir m_Folder;
  CDV_VrimPropertiesSectionUI4Hints* m_pSection = nullptr;
};

TEST_F(HintsSection, EnglishShowsTheIndexAndHomeReturnsToIt)
{
  EXPECT_EQ(Shown(), "index.html");
  // Topic 9 is the weld page.
  EXPECT_TRUE(m_pSection->ShowHint(9));
  EXPECT_EQ(Shown(), "weld.html");
  m_pSection->OnCommand(DV_FourCC("bHom"), nullptr);
  EXPECT_EQ(Shown(), "index.html");
  // Home counts as a visit of its own: the history is index, weld, index, so back leads to weld
  // and forward to the index again.
  m_pSection->OnCommand(DV_FourCC("bBak"), nullptr);
  EXPECT_EQ(Shown(), "weld.html");
  m_pSection->OnCommand(DV_FourCC("bFor"), nullptr);
  EXPECT_EQ(Shown(), "index.html");
}

TEST_F(HintsSection, FrenchWithOnlyTheEnglishPageShowsIt)
{
  m_pSection->SetLanguageCode("FR");
  // There is no weld_FR.html yet, so the page without a language code is shown, and that still
  // counts as success.
  EXPECT_TRUE(m_pSection->ShowHint(9));
  EXPECT_EQ(Shown(), "weld.html");
  ASSERT_TRUE(vrimtest::WriteBytes(m_Folder.File("weld_FR.html"), "<p>fr</p>"));
  // The same call finds the French page now, so the folder is looked at anew for each hint.
  EXPECT_TRUE(m_pSection->ShowHint(9));
  EXPECT_EQ(Shown(), "weld_FR.html");
}

TEST_F(HintsSection, UnknownTopicsAnswerFalseAndKeepThePage)
{
  m_pSection->ShowHint(9);
  // These values lie outside the known topics, on both sides.
  for (int64_t topic : {22, -1, 100}) {
    EXPECT_FALSE(m_pSection->ShowHint(topic)) << topic;
    EXPECT_EQ(Shown(), "weld.html") << topic;
  }
  // A topic whose page is missing answers true and keeps the page too.
  EXPECT_TRUE(m_pSection->ShowHint(4));
  EXPECT_EQ(Shown(), "weld.html");
}

TEST_F(HintsSection, AdvancedVariantPrefersTheLanguagePage)
{
  m_pSection->SetLanguageCode("DE");
  // An anchor of "_advanced" is part of the file name, not a place on the page. The German variant
  // is missing, so the plain one is taken.
  EXPECT_TRUE(m_pSection->ShowHint(3, "_advanced"));
  EXPECT_EQ(Shown(), "drawing_advanced.html");
  // The language code stands before the suffix in the name.
  ASSERT_TRUE(vrimtest::WriteBytes(m_Folder.File("drawing_DE_advanced.html"), "<p>de</p>"));
  EXPECT_TRUE(m_pSection->ShowHint(3, "_advanced"));
  EXPECT_EQ(Shown(), "drawing_DE_advanced.html");
  // Any other anchor is the place on the page.
  m_pSection->SetLanguageCode("EN");
  EXPECT_TRUE(m_pSection->ShowHint(3, "tools"));
  ASSERT_NE(Browser(), nullptr);
  // The anchor ends up as the fragment of the address, while the file stays drawing.html.
  EXPECT_EQ(Browser()->source().fragment(), QStringLiteral("tools"));
  EXPECT_EQ(Shown(), "drawing.html");
}

TEST_F(HintsSection, ChoosingTheSelectToolShowsItsTopic)
{
  m_Workspace.SetTool(kDV_ToolZoom, 0);  // no page for zoom in: the page stays
  EXPECT_EQ(Shown(), "index.html");
  m_Workspace.SetTool(kDV_ToolArrow, 0);
  EXPECT_EQ(Shown(), "select_objects.html");
  // The rectangle tool leaves the page as it is here.
  m_Workspace.SetTool(kDV_ToolShapeRect, 0);
  EXPECT_EQ(Shown(), "select_objects.html");
}

TEST_F(HintsSection, GrabOfTheSection)
{
  QWidget* view = m_pSection->GetNativeController()->GetRootView();
  view->resize(256, 300);
  // The section's size handler is called directly with the view's new size, as the view is never
  // shown.
  m_pSection->OnSize(256, 300);
  ASSERT_NE(Browser(), nullptr);
  // 30 of the 300 units of height are left to the rest of the pane: 300 - 30 = 270.
  EXPECT_EQ(Browser()->height(), 270);
  const QImage picture = view->grab().toImage();
  if (const char* folder = std::getenv("VRIM_GRAB_FOLDER"))
    picture.save(QString::fromUtf8(folder) + "/hints.png");
}

TEST_F(HintsSection, LinksLeavingTheFolderGoToTheDesktop)
{
  ASSERT_NE(Browser(), nullptr);
  vrimtest::TempDir outside;
  ASSERT_TRUE(vrimtest::WriteBytes(outside.File("other.html"), "<p>other</p>"));
  // The signal is emitted directly, which stands for a click on the link. The first address is a
  // local file outside the hints folder, the second a web address.
  emit Browser()->anchorClicked(QUrl::fromLocalFile(QString::fromStdString(outside.File("other.html"))));
  emit Browser()->anchorClicked(QUrl(QStringLiteral("https://example.com/help")));
  // Neither link may replace the page in the pane.
  EXPECT_EQ(Shown(), "index.html");
  // The test's alerts object records what would be opened: the web address as a URL and the local
  // file separately as a file.
  EXPECT_EQ(m_Alerts.GetOpenedUrls(), std::vector<std::string>{"https://example.com/help"});
  EXPECT_EQ(m_Alerts.GetOpenedFiles().size(), 1u);
  // A link inside the folder stays in the pane.
  emit Browser()->anchorClicked(QUrl(QStringLiteral("weld.html")));
  EXPECT_EQ(Shown(), "weld.html");
  // Still the one URL from before, so the inner link was not passed on.
  EXPECT_EQ(m_Alerts.GetOpenedUrls().size(), 1u);
}

}  // namespace

}  // namespace property_sections_test
