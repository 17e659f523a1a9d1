/*
 * Shows the box of the selected objects in the document's units and turns typed numbers, arrows,
 * buttons and lists into edits of the selection. Lengths pass to and from the selection in inches;
 * the unit factor and unit id matter only where text is written or read, so the units must be set
 * before anything is shown. DataToControls fills the section and decides what is enabled. Direct
 * edits run inside RunObjectCommand to give an undo step, and the number fields are then filled
 * from the selection again, so they show what the objects became. Aligning and flipping are left
 * to the workspace.
 */
#include "workspace/sections/CDV_VrimPropertiesSectionUI4PosSize.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_VrimPropViewPeers.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"

namespace {

// These are string ids: CDV_String turns each into the text that names the undo step.
constexpr int kMoveUndoName = 4057;
constexpr int kScaleUndoName = 4059;
constexpr int kRotateUndoName = 4060;
// The keep-proportions flag and the size rules are recorded under these names.
constexpr int kKeepProportionsUndoName = 2114;
constexpr int kSizeRulesUndoName = 1234;
// Not a rule but a temporary fifth item, index 4, which ShowRule adds and removes.
constexpr const char* kMixedRule = "-- mixed --";
// The fields as a refused number's message names them, and that message's title.
constexpr int kXPositionName = 3802;
constexpr int kYPositionName = 3803;
constexpr int kWidthName = 3804;
constexpr int kHeightName = 3805;
constexpr int kWidthLimitName = 3808;
constexpr int kHeightLimitName = 3809;
constexpr int kMessageTitle = 10000;

// The position in the array carries the meaning: OnCommand reads 0 as left, 1 as right, 2 as up
// and 3 as down. The tips below follow the same order.
const int64_t kNudgeIds[4] = {DV_FourCC("bNdl"), DV_FourCC("bNdr"), DV_FourCC("bNdu"), DV_FourCC("bNdd")};
const int kNudgeTips[4] = {2110, 2111, 2112, 2113};
// OnCommand switches on the index, so the order left, centre, right, top, middle, bottom must
// match its cases and the tips.
const int64_t kAlignIds[6] = {DV_FourCC("sHLf"), DV_FourCC("sHCn"), DV_FourCC("sHRt"),
                              DV_FourCC("sVTp"), DV_FourCC("sVCn"), DV_FourCC("sVBt")};
const int kAlignTips[6] = {2158, 2159, 2160, 2161, 2162, 2163};
const int64_t kRotateIds[2] = {DV_FourCC("bRcw"), DV_FourCC("bRcc")};
const int kRotateTips[2] = {2135, 2136};
const int64_t kFlipIds[2] = {DV_FourCC("bFlh"), DV_FourCC("bFlv")};
const int kFlipTips[2] = {2119, 2120};
// The index is the rule number given to the objects, so entries can't be reordered freely.
// ShowRule shows a limit field for rules 2 and 3 only.
const char* const kWidthRules[4] = {"Standard", "Keep Width", "Max Width", "Stretch Width"};
const char* const kHeightRules[4] = {"Standard", "Keep Height", "Max Height", "Stretch Height"};

void SetToolTipId(CDV_Control& control, int stringId)
{
  control.SetToolTip(CDV_String(stringId).GetBuffer());
}

}  // namespace

CDV_VrimPropertiesSectionUI4PosSize::CDV_VrimPropertiesSectionUI4PosSize(CDV_VrimPropertiesUI4* owner)
    : CDV_VrimPropertiesSectionUI4(owner, kVrimPropPosSize)
{
}

CDV_VrimPropertiesSectionUI4PosSize::~CDV_VrimPropertiesSectionUI4PosSize() = default;

// ---------------------------------------------------------------------------------------------
// Reference points and numbers
// ---------------------------------------------------------------------------------------------

double CDV_VrimPropertiesSectionUI4PosSize::ReferenceX(const CDV_Box2d& bounds, int point)
{
  // Points are numbered row by row in a 3 x 3 grid, so the remainder is the column: point 5 is
  // column 2, the right edge.
  switch (point % 3)
  {
    case 0: return bounds.minX;
    case 1: return bounds.minX + (bounds.maxX - bounds.minX) / 2.0;
    default: return bounds.maxX;
  }
}

// The quotient is the row: point 5 is row 1, halfway down. With minY 1 and maxY 4 that gives 2.5.
double CDV_VrimPropertiesSectionUI4PosSize::ReferenceY(const CDV_Box2d& bounds, int point)
{
  switch (point / 3)
  {
    case 0: return bounds.minY;
    case 1: return bounds.minY + (bounds.maxY - bounds.minY) / 2.0;
    default: return bounds.maxY;
  }
}

// Undoes ReferenceX for a known width: at point 4 an x of 5 with width 2 gives a left edge of 4.
double CDV_VrimPropertiesSectionUI4PosSize::LeftFromReference(double x, double width, int point)
{
  switch (point % 3)
  {
    case 0: return x;
    case 1: return x - width / 2.0;
    default: return x - width;
  }
}

// Undoes ReferenceY in the same way: at point 7, in the bottom row, a y of 5 with height 2 gives a
// top of 3.
double CDV_VrimPropertiesSectionUI4PosSize::TopFromReference(double y, double height, int point)
{
  switch (point / 3)
  {
    case 0: return y;
    case 1: return y - height / 2.0;
    default: return y - height;
  }
}

// The result stays in the given unit, not inches, and infinite or NaN numbers are refused. On
// false the caller's value is untouched.
bool CDV_VrimPropertiesSectionUI4PosSize::ParseMeasure(const char* text, int64_t unit, double& value)
{
  double number = 0.0;
  if (!CDV_ControlEditBoxMeasure::ReadMeasure(text, unit, number) || !std::isfinite(number))
    return false;
  value = number;
  return true;
}

// Takes inches and writes three decimals with the unit name: 2 inches in centimetres is written as
// 5.080. What is read back from the field later is therefore rounded to those decimals.
void CDV_VrimPropertiesSectionUI4PosSize::ShowMeasure(CDV_ControlEditBoxMeasure& field, double inches)
{
  char text[64];
  std::snprintf(text, sizeof(text), "%.3f %s", inches * m_dUnitFactor, CDV_ControlEditBoxMeasure::UnitName(m_nUnit));
  field.SetText(text, false);
}

// Gives inches from what was typed, or shows the field's own refusal in a message and returns
// false with the output untouched. Callers then put the present value back in the field.
bool CDV_VrimPropertiesSectionUI4PosSize::ReadMeasure(CDV_ControlEditBoxMeasure& field, double& inches)
{
  CDV_String text;
  field.GetTextString(text);
  double value = 0.0;
  // An empty answer means the text was accepted and value is filled, in the unit shown. A null
  // buffer is read as empty text.
  const std::string refused =
      field.RefuseTyped(text.GetBuffer() ? text.GetBuffer() : "", field.GetNumberName(), &value);
  if (!refused.empty())
  {
    CDV_VrimSectionsHost* workspace = GetWorkspace();
    ShowMessageBox(workspace != nullptr ? workspace->GetHostWindow() : nullptr, CDV_String(kMessageTitle).GetBuffer(),
                   "%s", refused.c_str());
    return false;
  }
  // The opposite of the scaling in ShowMeasure: 50.8 in millimetres becomes 2 inches.
  inches = value / m_dUnitFactor;
  return true;
}

// Null both when there is no selection and when it holds no leaf objects, so callers need only one
// test before they show or edit.
CDV_VrimSelection* CDV_VrimPropertiesSectionUI4PosSize::GetUsableSelection() const
{
  CDV_VrimSelection* selection = GetSelection();
  return selection != nullptr && selection->HasLeafObjects() ? selection : nullptr;
}

void CDV_VrimPropertiesSectionUI4PosSize::ShowPositionX(const CDV_Box2d& bounds)
{
  ShowMeasure(m_editX, ReferenceX(bounds, PropReferencePoint()));
}

void CDV_VrimPropertiesSectionUI4PosSize::ShowPositionY(const CDV_Box2d& bounds)
{
  ShowMeasure(m_editY, ReferenceY(bounds, PropReferencePoint()));
}

// Gives the left edge, not the number typed: the typed x belongs to the chosen reference point and
// is shifted by the selection's width.
bool CDV_VrimPropertiesSectionUI4PosSize::ReadPositionX(double& left)
{
  CDV_VrimSelection* selection = GetSelection();
  double x = 0.0;
  // The selection is tested first, so without one the field is not read and no message can appear.
  if (selection == nullptr || !ReadMeasure(m_editX, x))
    return false;
  left = LeftFromReference(x, selection->GetWidth(), PropReferencePoint());
  return true;
}

bool CDV_VrimPropertiesSectionUI4PosSize::ReadPositionY(double& top)
{
  CDV_VrimSelection* selection = GetSelection();
  double y = 0.0;
  if (selection == nullptr || !ReadMeasure(m_editY, y))
    return false;
  top = TopFromReference(y, selection->GetHeight(), PropReferencePoint());
  return true;
}

bool CDV_VrimPropertiesSectionUI4PosSize::ReadWidth(double& width)
{
  return ReadMeasure(m_editW, width);
}

bool CDV_VrimPropertiesSectionUI4PosSize::ReadHeight(double& height)
{
  return ReadMeasure(m_editH, height);
}

// ---------------------------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------------------------

bool CDV_VrimPropertiesSectionUI4PosSize::AttachSectionControls()
{
  AttachControl(DV_FourCC("ePsx"), &m_editX);
  AttachControl(DV_FourCC("ePsy"), &m_editY);
  AttachControl(DV_FourCC("ePsw"), &m_editW);
  AttachControl(DV_FourCC("ePsh"), &m_editH);
  AttachControl(DV_FourCC("cRat"), &m_checkKeepProportions);
  AttachControl(DV_FourCC("uPsa"), &m_controlPosition);
  for (int i = 0; i < 4; ++i)
    AttachControl(kNudgeIds[i], &m_buttonNudge[i]);
  for (int i = 0; i < 6; ++i)
    AttachControl(kAlignIds[i], &m_buttonAlign[i]);
  AttachControl(DV_FourCC("mAlp"), &m_comboAlign);
  for (int i = 0; i < 2; ++i)
  {
    AttachControl(kRotateIds[i], &m_buttonRotate[i]);
    AttachControl(kFlipIds[i], &m_buttonFlip[i]);
  }
  AttachControl(DV_FourCC("cPDz"), &m_checkRules);
  AttachControl(DV_FourCC("cPDW"), &m_checkRulesOption);
  AttachControl(DV_FourCC("sPDw"), &m_labelWidthRule);
  AttachControl(DV_FourCC("sPDh"), &m_labelHeightRule);
  AttachControl(DV_FourCC("mPDw"), &m_comboWidthRule);
  AttachControl(DV_FourCC("ePDw"), &m_editWidthLimit);
  AttachControl(DV_FourCC("mPDh"), &m_comboHeightRule);
  AttachControl(DV_FourCC("ePDh"), &m_editHeightLimit);
  return true;
}

bool CDV_VrimPropertiesSectionUI4PosSize::InitSectionControls()
{
  // Positions may be negative, sizes start at 0.1 and limits at 0. The last argument is the arrow
  // step.
  for (CDV_ControlEditBoxMeasure* field : {&m_editX, &m_editY})
  {
    field->SetDisplayOption(5);
    field->AttachSpinArrows(-99999.0, 99999.0, 0.25);
  }
  for (CDV_ControlEditBoxMeasure* field : {&m_editW, &m_editH})
  {
    field->SetDisplayOption(5);
    field->AttachSpinArrows(0.1, 99999.0, 0.25);
  }
  for (CDV_ControlEditBoxMeasure* field : {&m_editWidthLimit, &m_editHeightLimit})
  {
    field->SetDisplayOption(6);
    field->AttachSpinArrows(0.0, 99999.0, 0.1);
  }
  // The name goes to RefuseTyped, so a refused number's message can say which field it came from.
  const std::pair<CDV_ControlEditBoxMeasure*, int> names[] = {
      {&m_editX, kXPositionName}, {&m_editY, kYPositionName},           {&m_editW, kWidthName},
      {&m_editH, kHeightName},    {&m_editWidthLimit, kWidthLimitName}, {&m_editHeightLimit, kHeightLimitName}};
  for (const auto& [field, name] : names)
    field->SetNumberName(CDV_String(name).GetBuffer());
  SetToolTipId(m_editX, 2106);
  SetToolTipId(m_editY, 2107);
  SetToolTipId(m_editW, 2108);
  SetToolTipId(m_editH, 2109);
  SetToolTipId(m_checkKeepProportions, 2114);
  SetToolTipId(m_controlPosition, 2198);
  for (int i = 0; i < 4; ++i)
    SetToolTipId(m_buttonNudge[i], kNudgeTips[i]);
  for (int i = 0; i < 6; ++i)
    SetToolTipId(m_buttonAlign[i], kAlignTips[i]);
  for (int i = 0; i < 2; ++i)
  {
    SetToolTipId(m_buttonRotate[i], kRotateTips[i]);
    SetToolTipId(m_buttonFlip[i], kFlipTips[i]);
  }
  // The order matters: item 0 means the page and item 1 the selection, both in DataToControls and
  // in OnCommand.
  m_comboAlign.ResetContent();
  m_comboAlign.AddStringId(1304);
  m_comboAlign.AddStringId(1305);
  m_comboWidthRule.ResetContent();
  m_comboHeightRule.ResetContent();
  for (int i = 0; i < 4; ++i)
  {
    m_comboWidthRule.AddString(kWidthRules[i]);
    m_comboHeightRule.AddString(kHeightRules[i]);
  }
  // The lists were just emptied and refilled with four rules, so no mixed item is left in them. A
  // stale flag would make ShowRule delete an item that isn't there or leave the mixed one out.
  m_bMixedWidth = m_bMixedHeight = false;
  // Choosing another reference point changes only the numbers shown, not the objects. For a box
  // from x 0 to 4, going from point 0 to point 1 turns the shown x from 0 into 2.
  m_controlPosition.SetListener([this](int) {
    if (CDV_VrimSelection* selection = GetUsableSelection())
    {
      CDV_Box2d bounds;
      selection->GetBoundingBox(bounds, 0);
      ShowPositionX(bounds);
      ShowPositionY(bounds);
    }
  });
  // Tab and Back-tab go round X, Y, width and height.
  InstallFocusCycle({&m_editX, &m_editY, &m_editW, &m_editH});
  return true;
}

// Sets the factor from inches and the unit id that ShowMeasure and ReadMeasure work with, and
// passes the unit to all six fields. It doesn't rewrite the numbers, so a caller follows it with a
// refresh.
void CDV_VrimPropertiesSectionUI4PosSize::SetSectionUnits(int32_t units)
{
  switch (units)
  {
    case kVrimUnitsInches: m_dUnitFactor = 1.0, m_nUnit = kDV_MeasureInches; break;
    case kVrimUnitsMillimetres: m_dUnitFactor = 25.4, m_nUnit = kDV_MeasureMillimetres; break;
    case kVrimUnitsCentimetres: m_dUnitFactor = 2.54, m_nUnit = kDV_MeasureCentimetres; break;
    default: m_nUnit = kDV_MeasureInches; break;
  }
  for (CDV_ControlEditBoxMeasure* field : {&m_editX, &m_editY, &m_editW, &m_editH, &m_editWidthLimit, &m_editHeightLimit})
    field->SetUnit(m_nUnit, false);
}

void CDV_VrimPropertiesSectionUI4PosSize::OnSectionUnitsChanged()
{
  if (GetDocument() != nullptr)
  {
    // The unit comes first, because RefreshSize writes each number with the unit name set here.
    SetSectionUnits(GetDocument()->m_nMatUnits);
    RefreshSize();
  }
}

// Rewrites position and size from the objects. Without a usable selection the fields keep their
// text, and the limit fields are not touched at all.
void CDV_VrimPropertiesSectionUI4PosSize::RefreshSize()
{
  CDV_VrimDocument* document = GetDocument();
  if (document == nullptr)
    return;
  const int32_t units = document->m_nMatUnits;
  m_dUnitFactor = units == kVrimUnitsMillimetres ? 25.4 : units == kVrimUnitsCentimetres ? 2.54 : 1.0;
  if (CDV_VrimSelection* selection = GetUsableSelection())
  {
    // One look at the objects: the size is the box's (as GetSize gives it).
    CDV_Box2d bounds;
    selection->GetBoundingBox(bounds, 0);
    ShowPositionX(bounds);
    ShowPositionY(bounds);
    ShowMeasure(m_editW, bounds.maxX - bounds.minX);
    ShowMeasure(m_editH, bounds.maxY - bounds.minY);
  }
}

// The reference-point control is in none of these lists, so it stays usable with nothing selected;
// its listener then finds no selection and does nothing.
void CDV_VrimPropertiesSectionUI4PosSize::EnableControls(bool enable)
{
  // The element type is spelled out because the controls have different classes, from which a
  // braced list can't deduce a common base pointer.
  for (CDV_Control* control : std::initializer_list<CDV_Control*>{
           &m_editX, &m_editY, &m_editW, &m_editH, &m_checkKeepProportions, &m_comboAlign, &m_checkRules})
    control->Enable(enable);
  for (CDV_ControlButton& button : m_buttonNudge)
    button.Enable(enable);
  for (CDV_ControlButton& button : m_buttonAlign)
    button.Enable(enable);
  for (int i = 0; i < 2; ++i)
  {
    m_buttonRotate[i].Enable(enable);
    m_buttonFlip[i].Enable(enable);
  }
  // The rule controls need both a selection and the ticked box, so this must run again whenever
  // the box changes. It enables both limit fields whatever their rule; those without a limit are
  // hidden by ShowRule.
  const bool rules = enable && m_checkRules.GetCheck() == 1;
  for (CDV_Control* control : std::initializer_list<CDV_Control*>{
           &m_checkRulesOption, &m_comboWidthRule, &m_comboHeightRule, &m_editWidthLimit, &m_editHeightLimit})
    control->Enable(rules);
}

void CDV_VrimPropertiesSectionUI4PosSize::DataToControls()
{
  // Comes before the document test because the choice is an application setting and holds without
  // a document.
  m_comboAlign.SetCurSel(ApplicationSettings().GetBool("align_obj_page") ? 0 : 1);
  CDV_VrimDocument* document = GetDocument();
  if (document == nullptr)
    return;
  SetSectionUnits(document->m_nMatUnits);
  CDV_VrimSelection* selection = GetUsableSelection();
  if (selection == nullptr)
  {
    // The greyed fields keep the numbers last shown in this document; another document (a new
    // project, one opened or switched to) does not show them: they were not its objects.
    if (document->m_nNumber != m_nShownDocument)
      ClearMeasures();
    m_nShownDocument = document->m_nNumber;
    // The rules are hidden rather than greyed, unlike the position and size fields.
    HideSizeRules();
    EnableControls(false);
    return;
  }
  // Remembered here too, so that clearing the selection later in the same document keeps the last
  // numbers.
  m_nShownDocument = document->m_nNumber;
  RefreshSize();
  m_checkKeepProportions.SetCheck(selection->GetCommonKeepAspectRatio());
  ShowSizeRules(selection);
  // Comes after ShowSizeRules, which sets the box that EnableControls reads.
  EnableControls(true);
}

// Empties only position and size; the limit fields are hidden whenever this is called.
void CDV_VrimPropertiesSectionUI4PosSize::ClearMeasures()
{
  for (CDV_ControlEditBoxMeasure* field : {&m_editX, &m_editY, &m_editW, &m_editH})
    field->SetText("", false);
}

void CDV_VrimPropertiesSectionUI4PosSize::HideSizeRules()
{
  for (CDV_Control* control : std::initializer_list<CDV_Control*>{&m_checkRules, &m_checkRulesOption, &m_labelWidthRule,
                                                                 &m_labelHeightRule, &m_comboWidthRule, &m_comboHeightRule,
                                                                 &m_editWidthLimit, &m_editHeightLimit})
    control->Show(false);
}

// Shows one rule list with its limit field. A status of 2 means the objects have different rules,
// and a limit status of 0 means they share one limit; otherwise the limit's old text stays.
void CDV_VrimPropertiesSectionUI4PosSize::ShowRule(CDV_ControlDropList& list, CDV_ControlEditBoxMeasure& limit,
                                                   int status, int rule, int limitStatus, double limitValue)
{
  // A reference, so the assignments below change the member that belongs to this list. The list is
  // recognised by its address.
  bool& mixed = &list == &m_comboWidthRule ? m_bMixedWidth : m_bMixedHeight;
  // Going from mixed to rule 2 traces as: delete item 4, clear the flag, select item 2, show the
  // limit. Two mixed refreshes in a row add the item only once.
  if (status == 2)
  {
    // The objects disagree: a fifth item, once, and no limit.
    if (!mixed)
      list.AddString(kMixedRule);
    mixed = true;
    list.SetCurSel(4);
    limit.Show(false);
    return;
  }
  if (mixed)
    list.DeleteString(4);
  mixed = false;
  // A rule outside 0 to 3 is brought to the nearest item, so the selection stays on a real entry.
  list.SetCurSel(std::clamp(rule, 0, 3));
  limit.Show(rule >= 2);
  limit.Enable(rule >= 2 && m_checkRules.GetCheck() == 1);
  if (limitStatus == 0)
    ShowMeasure(limit, limitValue);
}

// Fills the rule controls from the values the objects have in common. A status other than 0 means
// there is no common value, and the check boxes then show as clear.
void CDV_VrimPropertiesSectionUI4PosSize::ShowSizeRules(CDV_VrimSelection* selection)
{
  uint8_t on = 0;
  const int onStatus = selection->GetCommonTemplateUseSize(on);
  m_checkRules.Show(true);
  // Set before the ShowRule calls, which read this box to decide whether a limit field is enabled.
  m_checkRules.SetCheck(onStatus == 0 && on != 0);
  int widthRule = 0, heightRule = 0;
  double widthLimit = 0.0, heightLimit = 0.0;
  const int widthStatus = selection->GetCommonTemplateWidthType(widthRule);
  const int widthLimitStatus = selection->GetCommonTemplateWidth(widthLimit);
  const int heightStatus = selection->GetCommonTemplateHeightType(heightRule);
  const int heightLimitStatus = selection->GetCommonTemplateHeight(heightLimit);
  ShowRule(m_comboWidthRule, m_editWidthLimit, widthStatus, widthRule, widthLimitStatus, widthLimit);
  ShowRule(m_comboHeightRule, m_editHeightLimit, heightStatus, heightRule, heightLimitStatus, heightLimit);
  uint8_t option = 0;
  m_checkRulesOption.SetCheck(selection->GetCommonTemplateWrapText(option) == 0 && option != 0);
  // The two limit fields are left out, because ShowRule has already decided whether each is shown.
  for (CDV_Control* control : std::initializer_list<CDV_Control*>{&m_checkRulesOption, &m_labelWidthRule,
                                                                 &m_labelHeightRule, &m_comboWidthRule, &m_comboHeightRule})
    control->Show(true);
}

void CDV_VrimPropertiesSectionUI4PosSize::EnableRuleControls()
{
  EnableControls(GetUsableSelection() != nullptr);
}

// ---------------------------------------------------------------------------------------------
// Edits
// ---------------------------------------------------------------------------------------------

bool CDV_VrimPropertiesSectionUI4PosSize::ApplyPosition(bool horizontal)
{
  // Moves the selection along one axis to the typed position. Returns whether an undo step was
  // recorded, and false when something is missing or the number is refused.
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  CDV_VrimSelection* selection = GetUsableSelection();
  if (GetDocument() == nullptr || workspace == nullptr || selection == nullptr)
    return false;
  double edge = 0.0;
  if (!(horizontal ? ReadPositionX(edge) : ReadPositionY(edge)))
  {
    // Not a number: the field shows the present value again.
    RefreshSize();
    return false;
  }
  // The other axis keeps its present coordinate, since MoveTo needs both: with the selection at
  // (1, 3) and a new left edge of 4, it goes to (4, 3).
  double left = 0.0, top = 0.0;
  selection->GetPosition(left, top);
  // Held in a named local so that the buffer stays valid for the whole command.
  const CDV_String name(kMoveUndoName);
  const bool recorded =
      RunObjectCommand(*workspace, name.GetBuffer(), kDV_CommandItemMode, kDV_CommandTransforms, selection,
                       [&](CDV_UndoAction*) {
                         selection->MoveTo(horizontal ? edge : left, horizontal ? top : edge);
                         // The objects are updated only when the change counter is not 0, so a
                         // move that changed nothing does no further work.
                         if (ReadObjectChangeCounter(false) != 0)
                           selection->ApplyToObjects(1);
                       });
  // Also needed after a good edit: it writes the typed number back in full form, with three
  // decimals and the unit.
  RefreshSize();
  return recorded;
}

// Changes width or height. With proportions kept, the selection is told so and may change the
// other side too, which is why both fields are refreshed afterwards.
bool CDV_VrimPropertiesSectionUI4PosSize::ApplySize(bool horizontal)
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  CDV_VrimSelection* selection = GetUsableSelection();
  if (GetDocument() == nullptr || workspace == nullptr || selection == nullptr)
    return false;
  double size = 0.0;
  if (!(horizontal ? ReadWidth(size) : ReadHeight(size)))
  {
    RefreshSize();
    return false;
  }
  // The corner has to be read before the resize, as the command moves the selection back to it.
  double left = 0.0, top = 0.0, width = 0.0, height = 0.0;
  selection->GetPosition(left, top);
  selection->GetSize(width, height);
  const bool keep = m_checkKeepProportions.GetCheck() == 1;
  // Read from the settings on each edit, so a changed setting applies from the next one.
  const bool stroke = ApplicationSettings().GetBool("scale_stroke");
  const CDV_String name(kScaleUndoName);
  const bool recorded =
      RunObjectCommand(*workspace, name.GetBuffer(), kDV_CommandItemMode, kDV_CommandTransforms, selection,
                       [&](CDV_UndoAction*) {
                         if (horizontal)
                           selection->SetWidth(keep, stroke, size);
                         else
                           selection->SetHeight(keep, stroke, size);
                         // A size change keeps the top-left corner whatever the reference point.
                         selection->MoveTo(left, top);
                         if (ReadObjectChangeCounter(false) != 0)
                           selection->ApplyToObjects(1);
                       });
  RefreshSize();
  return recorded;
}

bool CDV_VrimPropertiesSectionUI4PosSize::ApplyX()
{
  return ApplyPosition(true);
}

bool CDV_VrimPropertiesSectionUI4PosSize::ApplyY()
{
  return ApplyPosition(false);
}

bool CDV_VrimPropertiesSectionUI4PosSize::ApplyWidth()
{
  return ApplySize(true);
}

bool CDV_VrimPropertiesSectionUI4PosSize::ApplyHeight()
{
  return ApplySize(false);
}

// Moves the selection one step in one direction. A non-zero dx wins over dy, so a call moves along
// a single axis; (0, 0) would count as down.
bool CDV_VrimPropertiesSectionUI4PosSize::Nudge(int dx, int dy)
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  CDV_VrimSelection* selection = GetUsableSelection();
  if (GetDocument() == nullptr || workspace == nullptr || selection == nullptr)
    return false;
  // Taken from the settings at each press and passed to the selection without unit conversion.
  const double step = ApplicationSettings().GetDouble("nudge_increment");
  const CDV_String name(kMoveUndoName);
  const bool recorded =
      RunObjectCommand(*workspace, name.GetBuffer(), kDV_CommandItemMode, kDV_CommandTransforms, selection,
                       [&](CDV_UndoAction*) {
                         if (dx < 0)
                           selection->MoveLeftBy(step);
                         else if (dx > 0)
                           selection->MoveRightBy(step);
                         else if (dy < 0)
                           selection->MoveUpBy(step);
                         else
                           selection->MoveDownBy(step);
                       });
  // Only the moved axis is written again, because a nudge leaves the other position and the size
  // alone.
  CDV_Box2d bounds;
  selection->GetBoundingBox(bounds, 0);
  if (dx != 0)
    ShowPositionX(bounds);
  else
    ShowPositionY(bounds);
  return recorded;
}

bool CDV_VrimPropertiesSectionUI4PosSize::Rotate(double degrees)
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  CDV_VrimSelection* selection = GetUsableSelection();
  if (GetDocument() == nullptr || workspace == nullptr || selection == nullptr)
    return false;
  // The centre is read once before the command and set as the origin, so the selection turns in
  // place.
  double cx = 0.0, cy = 0.0;
  selection->GetCenter(cx, cy);
  const CDV_String name(kRotateUndoName);
  const bool recorded =
      RunObjectCommand(*workspace, name.GetBuffer(), kDV_CommandItemMode, kDV_CommandTransforms, selection,
                       [&](CDV_UndoAction*) {
                         selection->SetRotateOrigin(cx, cy);
                         selection->Rotate(degrees);
                         if (ReadObjectChangeCounter(false) != 0)
                           selection->ApplyToObjects(1);
                       });
  // A turn can change both the position and the size of the box, so all four fields are rewritten.
  RefreshSize();
  return recorded;
}

// Common path for the keep-proportions flag and the size rules. The edit returns how many objects
// it changed; that number goes to the change counter, and 0 means there is nothing to record.
bool CDV_VrimPropertiesSectionUI4PosSize::EditObjects(int descriptionId,
                                                       const std::function<int64_t(CDV_VrimSelection&)>& edit)
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  CDV_VrimSelection* selection = GetUsableSelection();
  if (workspace == nullptr || selection == nullptr)
    return false;
  // The objects' states before and after make the undo step; one is recorded only when an object
  // changed.
  const CDV_String name(descriptionId);
  return RunObjectCommand(*workspace, name.GetBuffer(), kDV_CommandItemMode, kDV_CommandAppearance | kDV_CommandNoRefresh,
                          selection, [&](CDV_UndoAction*) { AddObjectChanges(edit(*selection)); });
}

// Answers 1 for an id that belongs to this section, even if there was nothing to act on, and 0 for
// others so the caller can try elsewhere.
int64_t CDV_VrimPropertiesSectionUI4PosSize::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  for (int i = 0; i < 4; ++i)
    if (id == kNudgeIds[i])
    {
      // Turns the index into a direction: 0 gives (-1, 0), 1 gives (1, 0), 2 gives (0, -1) and 3
      // gives (0, 1).
      Nudge(i == 0 ? -1 : i == 1 ? 1 : 0, i == 2 ? -1 : i == 3 ? 1 : 0);
      return 1;
    }
  if (id == kRotateIds[0] || id == kRotateIds[1])
  {
    Rotate(id == kRotateIds[0] ? -45.0 : 45.0);
    return 1;
  }
  for (int i = 0; i < 6; ++i)
    if (id == kAlignIds[i])
    {
      if (workspace != nullptr)
      {
        switch (i)
        {
          case 0: workspace->OnAlignLeft(); break;
          case 1: workspace->OnAlignCenterHorizontal(); break;
          case 2: workspace->OnAlignRight(); break;
          case 3: workspace->OnAlignTop(); break;
          case 4: workspace->OnAlignCenterVertical(); break;
          default: workspace->OnAlignBottom(); break;
        }
      }
      // Aligning moves objects outside this section's own edit path, so the fields are refreshed
      // here.
      RefreshSize();
      return 1;
    }
  if (id == kFlipIds[0] || id == kFlipIds[1])
  {
    if (workspace != nullptr)
    {
      if (id == kFlipIds[0])
        workspace->OnFlipHorizontal();
      else
        workspace->OnFlipVertical();
    }
    return 1;
  }
  if (id == DV_FourCC("mAlp"))
  {
    if (workspace != nullptr)
    {
      if (m_comboAlign.GetCurSel() == 0)
        workspace->OnAlignToPage();
      else
        workspace->OnAlignToSelection();
    }
    return 1;
  }
  if (id == DV_FourCC("cRat"))
  {
    const bool keep = m_checkKeepProportions.GetCheck() == 1;
    // The value is captured by copy, and the old state is read before it is overwritten.
    EditObjects(kKeepProportionsUndoName, [keep](CDV_VrimSelection& selection) {
      const bool before = selection.GetCommonKeepAspectRatio();
      // The common flag is a plain yes or no and can't report that objects differ, so with several
      // objects the edit counts as a change even when it matches. One object already at the chosen
      // value counts as 0.
      const bool mixed = selection.GetCount() > 1;
      selection.SetKeepAspectRatio(keep);
      return before != keep || mixed ? selection.GetCount() : 0;
    });
    return 1;
  }
  if (id == DV_FourCC("cPDz") || id == DV_FourCC("cPDW"))
  {
    // Both check boxes share this branch; the id decides which box is read and which property is
    // set.
    const bool rules = id == DV_FourCC("cPDz");
    const uint8_t on = (rules ? m_checkRules : m_checkRulesOption).GetCheck() == 1 ? 1 : 0;
    EditObjects(kSizeRulesUndoName, [on, rules](CDV_VrimSelection& selection) {
      uint8_t before = 0;
      const int status = rules ? selection.GetCommonTemplateUseSize(before) : selection.GetCommonTemplateWrapText(before);
      if (rules)
        selection.SetTemplateUseSize(on);
      else
        selection.SetTemplateWrapText(on);
      // No common value beforehand, or a different one, counts as a change. If all objects already
      // had 1 and the box gives 1, the result is 0 and no step is recorded.
      return status != 0 || before != on ? selection.GetCount() : 0;
    });
    // The five rule controls depend on the box that may just have changed.
    EnableRuleControls();
    return 1;
  }
  if (id == DV_FourCC("mPDw") || id == DV_FourCC("mPDh"))
  {
    const bool width = id == DV_FourCC("mPDw");
    // Gives -1 when nothing is selected and 4 for the mixed item, so the test below lets only real
    // rules through.
    const int rule = static_cast<int>((width ? m_comboWidthRule : m_comboHeightRule).GetCurSel());
    if (rule < 0 || rule > 3)
      return 1;  // "-- mixed --" changes nothing
    EditObjects(kSizeRulesUndoName, [rule, width](CDV_VrimSelection& selection) {
      int before = 0;
      const int status = width ? selection.GetCommonTemplateWidthType(before) : selection.GetCommonTemplateHeightType(before);
      if (width)
        selection.SetTemplateWidthType(rule);
      else
        selection.SetTemplateHeightType(rule);
      // Rule 1, the keep rule, counts as a change even when chosen again; the other rules count
      // only when the objects differed or had another rule.
      return status != 0 || before != rule || rule == 1 ? selection.GetCount() : 0;
    });
    // The objects now agree, so this takes the mixed item out of the list and shows or hides the
    // limit field for the new rule.
    if (CDV_VrimSelection* selection = GetUsableSelection())
      ShowSizeRules(selection);
    EnableRuleControls();
    return 1;
  }
  return 0;
}

// Routes a finished edit to the action for its field. True means an undo step was recorded; a
// refused number, an unchanged value or an unknown field gives false.
bool CDV_VrimPropertiesSectionUI4PosSize::OnFieldEdited(CDV_Control* field)
{
  if (field == &m_editX)
    return ApplyX();
  if (field == &m_editY)
    return ApplyY();
  if (field == &m_editW)
    return ApplyWidth();
  if (field == &m_editH)
    return ApplyHeight();
  if (field == &m_editWidthLimit || field == &m_editHeightLimit)
  {
    const bool width = field == &m_editWidthLimit;
    double limit = 0.0;
    if (!ReadMeasure(width ? m_editWidthLimit : m_editHeightLimit, limit))
    {
      // Puts the stored limit back in place of the refused text, if the objects share one.
      if (CDV_VrimSelection* selection = GetUsableSelection())
        ShowSizeRules(selection);
      return false;
    }
    const bool recorded = EditObjects(kSizeRulesUndoName, [limit, width](CDV_VrimSelection& selection) {
      double before = 0.0;
      const int status = width ? selection.GetCommonTemplateWidth(before) : selection.GetCommonTemplateHeight(before);
      if (width)
        selection.SetTemplateWidth(limit);
      else
        selection.SetTemplateHeight(limit);
      // The limit is read back rather than compared as typed, so what counts is whether the stored
      // value changed.
      double after = 0.0;
      (width ? selection.GetCommonTemplateWidth(after) : selection.GetCommonTemplateHeight(after));
      return status != 0 || after != before ? selection.GetCount() : 0;
    });
    if (CDV_VrimSelection* selection = GetUsableSelection())
      ShowSizeRules(selection);
    return recorded;
  }
  return false;
}

// Steps the number in the field whose id matches and applies it as if it had been typed. Returns 1
// once a field is found, whether or not the edit was recorded, and 0 for a foreign id.
int64_t CDV_VrimPropertiesSectionUI4PosSize::OnStepper(int64_t id, int64_t step)
{
  for (CDV_ControlEditBoxMeasure* field :
       {&m_editX, &m_editY, &m_editW, &m_editH, &m_editWidthLimit, &m_editHeightLimit})
  {
    if (field->GetId() != id)
      continue;
    // The shown number (with its unit) steps within the field's range, then applies.
    double value = 0.0;
    CDV_String text;
    field->GetTextString(text);
    // Unreadable or empty text counts as 0, so the first step starts from there and is then held
    // to the range.
    if (!ParseMeasure(text.GetBuffer(), m_nUnit, value))
      value = 0.0;
    // Only the sign of step is used, and fabs keeps a negative field step from reversing the
    // arrows. In millimetres, 25.400 with a field step of 0.25 goes up to 25.650.
    const double stepped = value + (step > 0 ? 1.0 : -1.0) * std::fabs(field->GetStep());
    // The limits are sorted first because std::clamp is undefined when the low bound is above the
    // high one.
    const double low = std::min(field->GetMinimum(), field->GetMaximum());
    const double high = std::max(field->GetMinimum(), field->GetMaximum());
    // Stepping and clamping work in the shown unit, while ShowMeasure expects inches, hence the
    // division: 25.65 / 25.4 is about 1.0098, which is written as 25.650 again.
    ShowMeasure(*field, std::clamp(stepped, low, high) / m_dUnitFactor);
    // Reads the number back from the field's text, so the text must be written before this call.
    OnFieldEdited(field);
    return 1;
  }
  return 0;
}
