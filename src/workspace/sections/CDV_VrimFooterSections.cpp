/*
 * Runs the per-tool sections of the footer: controls are bound to four-character ids, lists and
 * ranges are set up, stored values are shown, and what the user picks or types is taken back. Tool
 * options go to the application settings or to settings objects shared with the tools, while edits
 * of selected text go to the page's selection as undo steps. Zoom buttons and node conversions act
 * through the workspace or the mat view. Lengths are stored in inches and multiplied by the unit
 * factor for display, so a section refreshes that factor before it shows or converts a length. The
 * offset of text on a path differs: it is held in object units, 96 to the inch.
 */
#include "workspace/sections/CDV_VrimFooterSections.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_MessageBox.h"
#include "text/CDV_VrimObjectGroupTextArch.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/tools/CDV_VrimShapeOutlines.h"
#include "workspace/tools/CDV_VrimToolUI_Draw.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"
#include "workspace/sections/CDV_VrimWorkspaceUndoStep.h"

namespace {

// Object units per inch of the document's geometry.
constexpr double kUnitsPerInch = 96.0;

// Null when there is no workspace, no current page or no selection object, so callers can pass
// GetWorkspace() straight in and test one result.
CDV_VrimSelection* PageSelection(CDV_VrimSectionsHost* workspace)
{
  CDV_VrimPage* page = workspace != nullptr ? workspace->GetCurrentPage() : nullptr;
  return page != nullptr ? page->GetSelection() : nullptr;
}

// A typed number of a field; false when the text does not begin with a number.
bool TypedNumber(CDV_ControlEditBox& field, double& value)
{
  // The finite test matters because callers pass the number to std::clamp, which hands a NaN back
  // unchanged; without it such a value could reach the settings.
  return field.GetDouble(value) && std::isfinite(value);
}

// Sets no limits of its own: the freehand, star and polygon sections each clamp the number before
// they store it.
bool TypedWhole(CDV_ControlEditBox& field, int64_t& value)
{
  return field.GetInt(value);
}

// One edit of the selected texts as one undo step: redraws and refreshes the layers when
// something changed; whether the edit was taken (false: nothing recorded).
template <class Edit>
bool EditSelectedTexts(CDV_VrimSectionsHost* workspace, int descriptionId, Edit edit)
{
  CDV_VrimSelection* selection = PageSelection(workspace);
  if (workspace == nullptr || selection == nullptr)
    return false;
  // Opened before the edit runs, because the edit records into this step's action.
  CDV_VrimWorkspaceUndoStep step(*workspace, descriptionId, kDV_CommandItemMode);
  // Kept apart from the result of Close: that one decides on the redraw, this one tells the caller
  // whether the selection accepted the edit. The text path section shows a message on false, which
  // it also gets when there is no page.
  const bool taken = edit(*selection, step.GetAction());
  if (step.Close())
  {
    workspace->RedrawMat(0);
    workspace->RefreshLayers(0);
  }
  return taken;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Select
// ---------------------------------------------------------------------------------------------

bool CDV_VrimFooterSectionUI4_ToolArrow::AttachControls()
{
  AttachControl(DV_FourCC("mHnd"), &m_comboHandles);
  return true;
}

// The order of the entries is the stored value: position 0 or 1 is what grip_mode holds, so
// swapping them would change the meaning of settings already saved.
bool CDV_VrimFooterSectionUI4_ToolArrow::InitControls()
{
  m_comboHandles.ResetContent();
  m_comboHandles.AddStringId(1301);
  m_comboHandles.AddStringId(1302);
  return true;
}

void CDV_VrimFooterSectionUI4_ToolArrow::DataToControls()
{
  m_comboHandles.SetCurSel(ApplicationSettings().GetInt("grip_mode"));
}

bool CDV_VrimFooterSectionUI4_ToolArrow::OnControl(int64_t id)
{
  // False means the id is not this section's. Once the id matches the result is true, even if
  // nothing is chosen and nothing is stored.
  if (id != DV_FourCC("mHnd"))
    return false;
  const int64_t index = m_comboHandles.GetCurSel();
  if (index < 0)
    return true;
  // The mat view draws the handles of the style the setting names.
  ApplicationSettings().SetInt("grip_mode", index == 1 ? 1 : 0);
  // Redrawn at once so that the handles on the mat follow the new setting without waiting for
  // another change.
  if (CDV_VrimSectionsHost* workspace = GetWorkspace())
    workspace->RedrawMat(0);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Node and Bezier draw
// ---------------------------------------------------------------------------------------------

namespace {

// The ids differ from those of kDrawButtons, while pictures, types and commands are the same. The
// arrow section acts on the command column and the pen section on the type column, so both columns
// of a row must describe the same node type.
const CDV_VrimFooterNodeButtonsSection::Row kNodeButtons[4] = {
    {DV_FourCC("bFEc"), "nodeconvert_corner.icns", 1, DV_FourCC("mN2C")},
    {DV_FourCC("bFEu"), "nodeconvert_cusp.icns", 0, DV_FourCC("mN2P")},
    {DV_FourCC("bFEs"), "nodeconvert_smooth.icns", 2, DV_FourCC("mN2S")},
    {DV_FourCC("bFEy"), "nodeconvert_symmetric.icns", 3, DV_FourCC("mN2E")},
};
const CDV_VrimFooterNodeButtonsSection::Row kDrawButtons[4] = {
    {DV_FourCC("bFDc"), "nodeconvert_corner.icns", 1, DV_FourCC("mN2C")},
    {DV_FourCC("bFDu"), "nodeconvert_cusp.icns", 0, DV_FourCC("mN2P")},
    {DV_FourCC("bFDs"), "nodeconvert_smooth.icns", 2, DV_FourCC("mN2S")},
    {DV_FourCC("bFDy"), "nodeconvert_symmetric.icns", 3, DV_FourCC("mN2E")},
};

// The zoom section's buttons and the commands they send.
struct SDV_ZoomButton
{
  int64_t id;
  int64_t command;
};
// OnControl looks a pressed button up here, so a zoom button attached to the section but absent
// from this table would do nothing. The ids must match those in AttachControls.
const SDV_ZoomButton kZoomButtons[] = {
    {DV_FourCC("bFZi"), DV_FourCC("mZmi")},
    {DV_FourCC("bFZo"), DV_FourCC("mZmo")},
    {DV_FourCC("bFZp"), DV_FourCC("mZmf")},
    {DV_FourCC("bFZs"), DV_FourCC("mZms")},
};

}  // namespace

// Gathers the commands from the same tables the buttons use, so a new row is picked up here by
// itself. The two node tables share their commands: the list has 12 entries but 8 different codes,
// and a caller that needs each code once must drop the repeats.
std::vector<int64_t> GetFooterCommandCodes()
{
  std::vector<int64_t> codes;
  for (const CDV_VrimFooterNodeButtonsSection::Row& row : kNodeButtons)
    codes.push_back(row.command);
  for (const CDV_VrimFooterNodeButtonsSection::Row& row : kDrawButtons)
    codes.push_back(row.command);
  for (const SDV_ZoomButton& button : kZoomButtons)
    codes.push_back(button.command);
  return codes;
}

// Taking the table as a reference to an array of four makes the compiler refuse any other length,
// which the fixed loop over the buttons relies on. Both tables passed in are constants at
// namespace scope and so outlive the sections.
CDV_VrimFooterNodeButtonsSection::CDV_VrimFooterNodeButtonsSection(CDV_VrimFooterUI* footer, const Row (&rows)[4])
    : CDV_VrimFooterSectionUI(footer), m_Rows(rows)
{
}

bool CDV_VrimFooterNodeButtonsSection::AttachControls()
{
  // Row i belongs to button i, so the order of the table decides which button object gets which id
  // and picture.
  for (int i = 0; i < 4; ++i)
  {
    AttachControl(m_Rows[i].id, &m_Buttons[i]);
    m_Buttons[i].SetImageName(m_Rows[i].picture);
  }
  return true;
}

// Finds the row by id and leaves the action to OnNodeButton, which the arrow and pen sections
// define differently.
bool CDV_VrimFooterNodeButtonsSection::OnControl(int64_t id)
{
  for (const Row& row : m_Rows)
    if (row.id == id)
    {
      OnNodeButton(row);
      return true;
    }
  return false;
}

CDV_VrimFooterSectionUI_ToolArrowNode::CDV_VrimFooterSectionUI_ToolArrowNode(CDV_VrimFooterUI* footer)
    : CDV_VrimFooterNodeButtonsSection(footer, kNodeButtons)
{
}

// Sends the row's command through the workspace, the same route the zoom buttons take; the row's
// type is not read here.
void CDV_VrimFooterSectionUI_ToolArrowNode::OnNodeButton(const Row& row)
{
  if (CDV_VrimSectionsHost* workspace = GetWorkspace())
    workspace->OnCommand(row.command);
}

CDV_VrimFooterSectionUI_ToolDraw::CDV_VrimFooterSectionUI_ToolDraw(CDV_VrimFooterUI* footer)
    : CDV_VrimFooterNodeButtonsSection(footer, kDrawButtons)
{
}

// Sets the type directly instead of sending the row's command, because the node to change may
// belong to a path still being drawn rather than to the selection.
void CDV_VrimFooterSectionUI_ToolDraw::OnNodeButton(const Row& row)
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  CDV_VrimControlMatUI* view = GetMatView();
  if (workspace == nullptr || view == nullptr)
    return;
  // The node the pen is drawing takes the type, as one undo step with a redraw; else the
  // selected nodes do.
  auto* pen = dynamic_cast<CDV_VrimToolUI_Draw*>(view->GetTool(kDV_ToolDraw));
  CDV_VrimObject* drawn = pen != nullptr ? pen->GetDrawnPath() : nullptr;
  CDV_VrimPathList* list = drawn != nullptr ? &drawn->GetOwnPathList() : nullptr;
  CDV_VrimPathPoint* active = list != nullptr ? list->GetActivePoint(nullptr, nullptr) : nullptr;
  if (active != nullptr)
  {
    // The step must be open before the type is set so that it covers the change. Its Close result
    // then decides on the redraw.
    CDV_VrimWorkspaceUndoStep step(*workspace, 4046, kDV_CommandPageMode);
    // Pressing the button of the type the node already has sets nothing and counts no object
    // change.
    if (active->m_nNodeType != row.type)
    {
      list->SetActiveNodeType(row.type);
      AddObjectChanges(1);
    }
    if (step.Close())
      workspace->RedrawMat(0);
    // Returns even when the type was already right; otherwise the press would go on to convert the
    // selected nodes too.
    return;
  }
  view->ConvertSelectedNodes(row.type);
}

// ---------------------------------------------------------------------------------------------
// Zoom
// ---------------------------------------------------------------------------------------------

bool CDV_VrimFooterSectionUI_ToolZoom::AttachControls()
{
  AttachControl(DV_FourCC("bFZi"), &m_buttonZoomIn);
  AttachControl(DV_FourCC("bFZo"), &m_buttonZoomOut);
  AttachControl(DV_FourCC("bFZs"), &m_buttonZoomSelection);
  AttachControl(DV_FourCC("bFZp"), &m_buttonZoomPage);
  AttachControl(DV_FourCC("slZm"), &m_sliderZoom);
  AttachControl(DV_FourCC("eZmm"), &m_editZoom);
  m_buttonZoomIn.SetImageName("footer_zoomin.icns");
  m_buttonZoomOut.SetImageName("footer_zoomout.icns");
  m_buttonZoomPage.SetImageName("footer_zoompage.icns");
  m_buttonZoomSelection.SetImageName("footer_zoomselect.icns");
  return true;
}

bool CDV_VrimFooterSectionUI_ToolZoom::InitControls()
{
  // Slider and field share the range 10 to 1000 percent. Whether a percent is accepted is decided
  // in SetZoomPercent, not by these limits.
  m_sliderZoom.SetRange(10, 1000, false);
  SetUpField(m_editZoom, 4, 10, 1000, 10);
  return true;
}

// Only writes the text and leaves the zoom alone. The doubled percent sign prints one, so 150
// shows as "150 %", and the longest 64-bit number still fits the 32 characters.
void CDV_VrimFooterSectionUI_ToolZoom::ShowPercent(int64_t percent)
{
  char text[32];
  std::snprintf(text, sizeof(text), "%lld %%", static_cast<long long>(percent));
  m_editZoom.SetText(text, false);
}

// Brings slider and field in line with the document's zoom; without a document they show 100.
void CDV_VrimFooterSectionUI_ToolZoom::OnZoomChanged()
{
  const CDV_VrimDocument* document = GetDocument();
  // The cast cuts off decimals, so the tiny addition is needed for products that land just below a
  // whole number: 0.29 * 100.0 comes out as 28.999999999999996 and would show as 28 instead of 29.
  // A real fraction is still cut, 0.666 giving 66.
  const int64_t percent = static_cast<int64_t>((document != nullptr ? document->m_dZoom : 1.0) * 100.0 + 1e-9);
  m_sliderZoom.SetPos(percent, true);
  ShowPercent(percent);
}

bool CDV_VrimFooterSectionUI_ToolZoom::OnControl(int64_t id)
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  // Zero stands for "no zoom button has this id", so no command in the table may be 0.
  int64_t command = 0;
  for (const SDV_ZoomButton& button : kZoomButtons)
    if (button.id == id)
      command = button.command;
  if (command != 0)
  {
    if (workspace != nullptr)
      workspace->OnCommand(command);
    // Follows the command so that the controls read the zoom it left behind. It also runs without
    // a workspace.
    OnZoomChanged();
    return true;
  }
  if (id == DV_FourCC("slZm"))
  {
    const int64_t percent = m_sliderZoom.GetPos();
    // Shows the slider's own number first; SetZoomPercent then ends by showing the zoom in force,
    // which replaces it if the new zoom was refused.
    ShowPercent(percent);
    SetZoomPercent(percent);
    return true;
  }
  return false;
}

bool CDV_VrimFooterSectionUI_ToolZoom::OnEditEnd(CDV_Control* field)
{
  if (field != &m_editZoom)
    return false;
  // Passed on without a range check, since SetZoomPercent refuses what the document cannot take
  // and then rewrites the field.
  const int64_t percent = m_editZoom.GetIntValue();
  SetZoomPercent(percent);
  return false;
}

// Shared by slider and field. A percent becomes a factor, 150 giving 1.5, and must pass
// ClampMatZoom unchanged: a value beyond the limits is refused outright, not pulled to the nearest
// limit.
void CDV_VrimFooterSectionUI_ToolZoom::SetZoomPercent(int64_t percent)
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  const double zoom = static_cast<double>(percent) / 100.0;
  // A zoom the document does not accept leaves the zoom as it is; the field and the slider show
  // the zoom in force again.
  if (workspace != nullptr && ClampMatZoom(zoom) == zoom)
  {
    // The centre of the view goes along with the new zoom; without a mat view the point stays 0,
    // 0.
    double x = 0.0, y = 0.0;
    if (CDV_VrimControlMatUI* view = GetMatView())
      view->GetViewCenter(x, y);
    workspace->SetZoom(zoom, x, y);
  }
  // Runs after acceptance and refusal alike, so typed text never stays in the field when it
  // differs from the real zoom.
  OnZoomChanged();
}

// ---------------------------------------------------------------------------------------------
// Ruler
// ---------------------------------------------------------------------------------------------

bool CDV_VrimFooterSectionUI_ToolRuler::AttachControls()
{
  AttachControl(DV_FourCC("sPos"), &m_staticPosition);
  AttachControl(DV_FourCC("sSiz"), &m_staticSize);
  AttachControl(DV_FourCC("sDis"), &m_staticDistance);
  AttachControl(DV_FourCC("sAng"), &m_staticAngle);
  return true;
}

// There is no stored measurement to show, so the four texts are blanked until ShowMeasurement
// fills them.
void CDV_VrimFooterSectionUI_ToolRuler::DataToControls()
{
  for (CDV_ControlStaticText* text : {&m_staticPosition, &m_staticSize, &m_staticDistance, &m_staticAngle})
    text->SetText("", false);
}

// Takes two points in inches and scales them to the document's unit. From 0, 0 to 3, 4 in
// millimetres the factor 25.4 gives position "0.00, 0.00 mm", size "76.20 x 101.60 mm" and
// distance "127.00 mm"; the angle is 53.13 in any unit.
void CDV_VrimFooterSectionUI_ToolRuler::ShowMeasurement(double x1, double y1, double x2, double y2)
{
  const char* suffix = "";
  double factor = 1.0;
  if (const CDV_VrimDocument* document = GetDocument())
  {
    // A unit without a case of its own, like a missing document, leaves factor 1 and no suffix, so
    // the figures are plain inches.
    switch (document->m_nMatUnits)
    {
      case kVrimUnitsInches: suffix = "in."; break;
      case kVrimUnitsMillimetres: suffix = "mm", factor = 25.4; break;
      case kVrimUnitsCentimetres: suffix = "cm", factor = 2.54; break;
      default: break;
    }
  }
  // Formatted whole: the texts are never cut inside a character.
  char text[512];
  std::snprintf(text, sizeof(text), "%.2f, %.2f %s", x1 * factor, y1 * factor, suffix);
  m_staticPosition.SetText(text, false);
  // Width and height lose their sign, so the order in which the points were set does not matter
  // here. It does matter for the angle below.
  std::snprintf(text, sizeof(text), "%.2f x %.2f %s", std::fabs(x2 - x1) * factor, std::fabs(y2 - y1) * factor, suffix);
  m_staticSize.SetText(text, false);
  std::snprintf(text, sizeof(text), "%.2f %s", std::hypot(x2 - x1, y2 - y1) * factor, suffix);
  m_staticDistance.SetText(text, false);
  // The constant turns radians into degrees. Using atan2 keeps the quadrant, so the result runs
  // from -180 to 180, a vertical line needs no special case, and two equal points give 0.
  std::snprintf(text, sizeof(text), "%.2f", std::atan2(y2 - y1, x2 - x1) * 57.29577951308232);
  m_staticAngle.SetText(text, false);
}

// ---------------------------------------------------------------------------------------------
// Eyedropper
// ---------------------------------------------------------------------------------------------

bool CDV_VrimFooterSectionUI_ToolEyeDropper::AttachControls()
{
  AttachControl(DV_FourCC("mSmp"), &m_comboSample);
  return true;
}

// The position in the list is what dropper_sample stores: 0 for both, 1 for fill, 2 for stroke.
// The entries must keep this order.
bool CDV_VrimFooterSectionUI_ToolEyeDropper::InitControls()
{
  m_comboSample.ResetContent();
  m_comboSample.AddString("Fill and Stroke");
  m_comboSample.AddString("Fill");
  m_comboSample.AddString("Stroke");
  return true;
}

void CDV_VrimFooterSectionUI_ToolEyeDropper::DataToControls()
{
  m_comboSample.SetCurSel(ApplicationSettings().GetInt("dropper_sample"));
}

bool CDV_VrimFooterSectionUI_ToolEyeDropper::OnControl(int64_t id)
{
  if (id != DV_FourCC("mSmp"))
    return false;
  // With nothing chosen the index is negative and the setting keeps its value, though the event
  // still counts as handled.
  if (const int64_t index = m_comboSample.GetCurSel(); index >= 0)
    ApplicationSettings().SetInt("dropper_sample", index);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Text on a path
// ---------------------------------------------------------------------------------------------

bool CDV_VrimFooterSectionUI_ToolTextPath::AttachControls()
{
  AttachControl(DV_FourCC("eOff"), &m_editStartOffset);
  return true;
}

bool CDV_VrimFooterSectionUI_ToolTextPath::InitControls()
{
  SetUpField(m_editStartOffset, 5, 0, 99999, 0.25);
  return true;
}

// The unit is set first, because the offset shown next is converted with the factor refreshed
// here.
void CDV_VrimFooterSectionUI_ToolTextPath::DataToControls()
{
  m_editStartOffset.SetUnit(UpdateUnitFactor(), false);
  OnSelectionChanged(PageSelection(GetWorkspace()));
}

// Turns object units into the inches ShowLength expects: an offset of 48 is passed on as 0.5. No
// selection shows 0.
void CDV_VrimFooterSectionUI_ToolTextPath::OnSelectionChanged(CDV_VrimSelection* selection)
{
  const double offset = selection != nullptr ? selection->GetTextPathOffset() : 0.0;
  ShowLength(m_editStartOffset, offset / kUnitsPerInch);
}

bool CDV_VrimFooterSectionUI_ToolTextPath::OnEditEnd(CDV_Control* field)
{
  double typed = 0.0;
  if (field != &m_editStartOffset || !TypedNumber(m_editStartOffset, typed))
    return false;
  // The way back from the shown unit to object units: with a factor of 2.54, a typed 5.08 is 2
  // inches and becomes 192. No limit is applied here; the selection receives the number as typed
  // and decides whether to take it.
  const double offset = typed / m_dUnitFactor * kUnitsPerInch;
  const bool taken = EditSelectedTexts(GetWorkspace(), 4073, [&](CDV_VrimSelection& selection, CDV_UndoAction* action) {
    return selection.SetTextPathOffset(action, offset);
  });
  if (!taken)
    ShowInfoMessageBoxId(nullptr, 10001, 3032);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Freehand, brush, eraser
// ---------------------------------------------------------------------------------------------

bool CDV_VrimFooterSectionUI_ToolFreehand::AttachControls()
{
  AttachControl(DV_FourCC("eSmt"), &m_editSmooth);
  return true;
}

bool CDV_VrimFooterSectionUI_ToolFreehand::InitControls()
{
  SetUpField(m_editSmooth, 4, 0, 100, 1);
  return true;
}

void CDV_VrimFooterSectionUI_ToolFreehand::DataToControls()
{
  // The setting is a double but the field shows whole numbers, so the decimals are cut: 12.7 shows
  // as 12.
  m_editSmooth.SetInt(static_cast<int64_t>(ApplicationSettings().GetDouble("freehand_smooth")), false);
}

bool CDV_VrimFooterSectionUI_ToolFreehand::OnEditEnd(CDV_Control* field)
{
  int64_t typed = 0;
  if (field != &m_editSmooth || !TypedWhole(m_editSmooth, typed))
    return false;
  // Kept to the arrows' range.
  typed = std::clamp<int64_t>(typed, 0, 100);
  ApplicationSettings().SetDouble("freehand_smooth", static_cast<double>(typed));
  // Writes the stored number back so that the field agrees with it: 150 typed is stored and shown
  // as 100.
  m_editSmooth.SetInt(typed, false);
  return true;
}

namespace {

// A size field in the document's unit whose value must be above 0: a refused value shows the
// stored one again. Whether the text parsed.
bool EditPositiveLength(CDV_VrimFooterSectionUI& section, CDV_ControlEditBoxMeasure& field, const char* key)
{
  double typed = 0.0;
  if (!TypedNumber(field, typed))
    return false;
  // Settings keep inches, whatever the document's unit: with a factor of 25.4, a typed 12.7 is
  // stored as 0.5. Zero or less skips the write.
  const double inches = typed / section.GetUnitFactor();
  if (inches > 0.0)
    ApplicationSettings().SetDouble(key, inches);
  // Reads the setting back instead of reusing the typed number, so one line serves both outcomes.
  // A refused value still returns true, as the text did parse.
  field.SetDouble(0, 3, false, ApplicationSettings().GetDouble(key) * section.GetUnitFactor());
  return true;
}

}  // namespace

bool CDV_VrimFooterSectionUI_ToolBrush::AttachControls()
{
  AttachControl(DV_FourCC("eRad"), &m_editRadius);
  return true;
}

bool CDV_VrimFooterSectionUI_ToolBrush::InitControls()
{
  SetUpField(m_editRadius, 5, 0.1, 99999, 0.25);
  return true;
}

// The factor is refreshed before the length is shown and stays in the section, where
// EditPositiveLength uses it to convert what is typed later.
void CDV_VrimFooterSectionUI_ToolBrush::DataToControls()
{
  m_editRadius.SetUnit(UpdateUnitFactor(), false);
  ShowLength(m_editRadius, ApplicationSettings().GetDouble("brush_thick"));
}

bool CDV_VrimFooterSectionUI_ToolBrush::OnEditEnd(CDV_Control* field)
{
  // The field is compared first, so the end of an edit elsewhere never parses or stores the
  // radius.
  return field == &m_editRadius && EditPositiveLength(*this, m_editRadius, "brush_thick");
}

bool CDV_VrimFooterSectionUI_ToolErase::AttachControls()
{
  // The brush, rounded rectangle, stencil bridge and arched text sections use this id too, so an
  // id identifies a control only within its own section.
  AttachControl(DV_FourCC("eRad"), &m_editRadius);
  AttachControl(DV_FourCC("mShp"), &m_comboShape);
  AttachControl(DV_FourCC("cCls"), &m_checkKeepClosedPaths);
  AttachControl(DV_FourCC("cInv"), &m_checkInverse);
  return true;
}

bool CDV_VrimFooterSectionUI_ToolErase::InitControls()
{
  m_comboShape.ResetContent();
  m_comboShape.AddStringId(1299);
  m_comboShape.AddStringId(1300);
  SetUpField(m_editRadius, 5, 0.1, 99999, 0.25);
  return true;
}

// Shape, width and the closed path option come from the application settings, but the inverse flag
// comes from EraseToolInverse(), so the two sources must be kept apart here and in OnControl.
void CDV_VrimFooterSectionUI_ToolErase::DataToControls()
{
  m_comboShape.SetCurSel(ApplicationSettings().GetInt("erase_shape"));
  m_editRadius.SetUnit(UpdateUnitFactor(), false);
  ShowLength(m_editRadius, ApplicationSettings().GetDouble("erase_thick"));
  m_checkKeepClosedPaths.SetCheck(ApplicationSettings().GetBool("erase_keep_closed"));
  m_checkInverse.SetCheck(EraseToolInverse());
}

// The inverse flag is assigned through the reference EraseToolInverse() returns and is not written
// to the application settings here, unlike the other two options.
bool CDV_VrimFooterSectionUI_ToolErase::OnControl(int64_t id)
{
  if (id == DV_FourCC("cCls"))
    ApplicationSettings().SetBool("erase_keep_closed", m_checkKeepClosedPaths.GetCheck() != 0);
  else if (id == DV_FourCC("cInv"))
    EraseToolInverse() = m_checkInverse.GetCheck() != 0;
  else if (id == DV_FourCC("mShp"))
  {
    if (const int64_t index = m_comboShape.GetCurSel(); index >= 0)
      ApplicationSettings().SetInt("erase_shape", index);
  }
  else
    return false;
  return true;
}

bool CDV_VrimFooterSectionUI_ToolErase::OnEditEnd(CDV_Control* field)
{
  return field == &m_editRadius && EditPositiveLength(*this, m_editRadius, "erase_thick");
}

// ---------------------------------------------------------------------------------------------
// Star, polygon, rounded rectangle
// ---------------------------------------------------------------------------------------------

bool CDV_VrimFooterSectionUI_ToolShapeStar::AttachControls()
{
  AttachControl(DV_FourCC("eCrn"), &m_editPoints);
  AttachControl(DV_FourCC("eIrd"), &m_editInnerRadius);
  AttachControl(DV_FourCC("slIr"), &m_sliderInnerRadius);
  return true;
}

bool CDV_VrimFooterSectionUI_ToolShapeStar::InitControls()
{
  SetUpField(m_editPoints, 4, 1, 50, 1);
  SetUpField(m_editInnerRadius, 6, 1, 100, 1);
  m_sliderInnerRadius.SetRange(0, 100, false);
  return true;
}

// The radius is stored as a fraction and shown as a percentage: 0.5 puts 50 in the field and the
// slider. The percent unit makes the field independent of the document's unit.
void CDV_VrimFooterSectionUI_ToolShapeStar::DataToControls()
{
  m_editPoints.SetInt(ApplicationSettings().GetInt("shape_star_pts"), false);
  const double radius = ApplicationSettings().GetDouble("shape_star_radius");
  m_editInnerRadius.SetUnit(kDV_MeasurePercent, false);
  m_editInnerRadius.SetDouble(0, 2, false, radius * 100.0);
  m_sliderInnerRadius.SetPos(static_cast<int64_t>(radius * 100.0), true);
}

// The slider updates the field and the setting itself, dividing by 100 for storage. NotifyTool
// comes after the write, so a tool that reads the setting then finds the new value.
bool CDV_VrimFooterSectionUI_ToolShapeStar::OnControl(int64_t id)
{
  if (id != DV_FourCC("slIr"))
    return false;
  const int64_t percent = m_sliderInnerRadius.GetPos();
  m_editInnerRadius.SetDouble(0, 2, false, static_cast<double>(percent));
  ApplicationSettings().SetDouble("shape_star_radius", static_cast<double>(percent) / 100.0);
  NotifyTool();
  return true;
}

bool CDV_VrimFooterSectionUI_ToolShapeStar::OnEditEnd(CDV_Control* field)
{
  if (field == &m_editPoints)
  {
    int64_t points = 0;
    // Text that is not a number changes neither the setting nor the field, and the tool is not
    // notified; the edit still counts as handled.
    if (TypedWhole(m_editPoints, points))
    {
      // Kept to the arrows' range: a star has 1 to 50 points.
      points = std::clamp<int64_t>(points, 1, 50);
      ApplicationSettings().SetInt("shape_star_pts", points);
      m_editPoints.SetInt(points, false);
      NotifyTool();
    }
    return true;
  }
  if (field == &m_editInnerRadius)
  {
    double percent = 0.0;
    if (TypedNumber(m_editInnerRadius, percent))
    {
      percent = std::clamp(percent, 1.0, 100.0);
      ApplicationSettings().SetDouble("shape_star_radius", percent / 100.0);
      m_editInnerRadius.SetDouble(0, 2, false, percent);
      // The slider holds whole positions only: a typed 37.5 is stored as 0.375 and stays 37.5 in
      // the field while the slider goes to 37. The setting is written from the typed number, so it
      // loses nothing.
      m_sliderInnerRadius.SetPos(static_cast<int64_t>(percent), true);
      NotifyTool();
    }
    return true;
  }
  return false;
}

bool CDV_VrimFooterSectionUI_ToolShapePolygon::AttachControls()
{
  AttachControl(DV_FourCC("eCrn"), &m_editCorners);
  return true;
}

bool CDV_VrimFooterSectionUI_ToolShapePolygon::InitControls()
{
  SetUpField(m_editCorners, 4, 1, 50, 1);
  return true;
}

void CDV_VrimFooterSectionUI_ToolShapePolygon::DataToControls()
{
  m_editCorners.SetInt(ApplicationSettings().GetInt("shape_poly_corners"), false);
}

bool CDV_VrimFooterSectionUI_ToolShapePolygon::OnEditEnd(CDV_Control* field)
{
  if (field != &m_editCorners)
    return false;
  int64_t corners = 0;
  if (TypedWhole(m_editCorners, corners))
  {
    // Limits the typed number to the range set up for the field: 0 becomes 1 and 80 becomes 50.
    corners = std::clamp<int64_t>(corners, 1, 50);
    ApplicationSettings().SetInt("shape_poly_corners", corners);
    m_editCorners.SetInt(corners, false);
    NotifyTool();
  }
  return true;
}

bool CDV_VrimFooterSectionUI_ToolShapeRoundRect::AttachControls()
{
  AttachControl(DV_FourCC("eRad"), &m_editRadius);
  return true;
}

bool CDV_VrimFooterSectionUI_ToolShapeRoundRect::InitControls()
{
  SetUpField(m_editRadius, 6, 0.01, 100, 0.1);
  return true;
}

void CDV_VrimFooterSectionUI_ToolShapeRoundRect::DataToControls()
{
  m_editRadius.SetUnit(UpdateUnitFactor(), false);
  ShowLength(m_editRadius, ApplicationSettings().GetDouble("shape_rrect_radius"));
}

// The limit applies before the conversion to inches, so it depends on the unit in force: 500 typed
// in inches is stored as 100, but in millimetres as 100 / 25.4, about 3.94. The field is then
// refilled from the setting and shows the limited value.
bool CDV_VrimFooterSectionUI_ToolShapeRoundRect::OnEditEnd(CDV_Control* field)
{
  double typed = 0.0;
  if (field != &m_editRadius || !TypedNumber(m_editRadius, typed))
    return false;
  // Kept to the field's range, 0.01 to 100 of the shown unit: never 0 or less.
  ApplicationSettings().SetDouble("shape_rrect_radius", std::clamp(typed, 0.01, 100.0) / m_dUnitFactor);
  NotifyTool();
  ShowLength(m_editRadius, ApplicationSettings().GetDouble("shape_rrect_radius"));
  return true;
}

// ---------------------------------------------------------------------------------------------
// Arrow shape
// ---------------------------------------------------------------------------------------------

bool CDV_VrimFooterSectionUI_ToolShapeArrow::AttachControls()
{
  AttachControl(DV_FourCC("cAhw"), &m_checkHeadWidth);
  AttachControl(DV_FourCC("eAhw"), &m_editHeadWidth);
  AttachControl(DV_FourCC("mAhl"), &m_comboHeadLength);
  AttachControl(DV_FourCC("eAhl"), &m_editHeadLength);
  AttachControl(DV_FourCC("mAtw"), &m_comboTailWidth);
  AttachControl(DV_FourCC("eAtw"), &m_editTailWidth);
  return true;
}

bool CDV_VrimFooterSectionUI_ToolShapeArrow::InitControls()
{
  // Both lists get the same two entries, and their order is the mode: index 0 is a length, index 1
  // a percentage. The code below compares the modes with 1 on that basis.
  for (CDV_ControlDropList* list : {&m_comboHeadLength, &m_comboTailWidth})
  {
    list->ResetContent();
    list->AddStringId(1188);
    list->AddStringId(1189);
  }
  for (CDV_ControlEditBoxMeasure* field : {&m_editHeadWidth, &m_editHeadLength, &m_editTailWidth})
    SetUpField(*field, 6, 1, 100, 1);
  return true;
}

// Shows one field in either of its two modes and sets the unit before the number. The percentage
// is shown as stored; the length arrives in inches and is multiplied by the factor that
// UpdateUnitFactor has just refreshed.
void CDV_VrimFooterSectionUI_ToolShapeArrow::ShowModeField(CDV_ControlEditBoxMeasure& field, bool percent,
                                                         double percentValue, double inches)
{
  if (percent)
  {
    field.SetUnit(kDV_MeasurePercent, false);
    field.SetDouble(0, 2, false, percentValue);
  }
  else
  {
    field.SetUnit(UpdateUnitFactor(), false);
    field.SetDouble(0, 2, false, inches * m_dUnitFactor);
  }
}

void CDV_VrimFooterSectionUI_ToolShapeArrow::DataToControls()
{
  const SDV_ArrowShapeSettings& arrow = ArrowShapeSettings();
  m_editHeadWidth.SetUnit(UpdateUnitFactor(), false);
  m_checkHeadWidth.SetCheck(arrow.fixedHeadWidth);
  // The field is shown only while the head width is fixed, but its number is filled in either way,
  // so it is already there when the check box reveals it.
  m_editHeadWidth.Show(arrow.fixedHeadWidth);
  m_editHeadWidth.SetDouble(0, 2, false, arrow.headWidth * m_dUnitFactor);
  ShowModeField(m_editHeadLength, arrow.headLengthMode == 1, arrow.headLengthPercent, arrow.headLength);
  ShowModeField(m_editTailWidth, arrow.tailWidthMode == 1, arrow.tailWidthPercent, arrow.tailWidth);
  m_comboHeadLength.SetCurSel(arrow.headLengthMode == 1 ? 1 : 0);
  m_comboTailWidth.SetCurSel(arrow.tailWidthMode == 1 ? 1 : 0);
}

bool CDV_VrimFooterSectionUI_ToolShapeArrow::OnControl(int64_t id)
{
  SDV_ArrowShapeSettings& arrow = ArrowShapeSettings();
  if (id == DV_FourCC("cAhw"))
  {
    arrow.fixedHeadWidth = m_checkHeadWidth.GetCheck() != 0;
    m_editHeadWidth.Show(arrow.fixedHeadWidth);
    NotifyTool();
    return true;
  }
  const bool head = id == DV_FourCC("mAhl");
  if (!head && id != DV_FourCC("mAtw"))
    return false;
  const int64_t index = (head ? m_comboHeadLength : m_comboTailWidth).GetCurSel();
  // A reference to the chosen mode, so the assignment below changes the shared arrow settings
  // directly and serves head and tail alike.
  int64_t& mode = head ? arrow.headLengthMode : arrow.tailWidthMode;
  // Any stored mode other than 1 counts as 0. Picking the entry already in force returns here,
  // without rewriting the field or notifying the tool.
  if (index < 0 || index == (mode == 1 ? 1 : 0))
    return true;
  mode = index == 1 ? 1 : 0;
  // Length and percentage are stored separately, so switching modes converts nothing: the field
  // shows the number last kept for the new mode, and switching back brings the earlier one up
  // again.
  if (head)
    ShowModeField(m_editHeadLength, mode == 1, arrow.headLengthPercent, arrow.headLength);
  else
    ShowModeField(m_editTailWidth, mode == 1, arrow.tailWidthPercent, arrow.tailWidth);
  NotifyTool();
  return true;
}

bool CDV_VrimFooterSectionUI_ToolShapeArrow::OnEditEnd(CDV_Control* field)
{
  SDV_ArrowShapeSettings& arrow = ArrowShapeSettings();
  // The cast gives null for a null field or a control of another class, and the line below turns
  // both away before any comparison with the section's own fields.
  auto* measure = dynamic_cast<CDV_ControlEditBoxMeasure*>(field);
  double typed = 0.0;
  if (measure == nullptr || !TypedNumber(*measure, typed))
    return false;
  // Every value is kept to its field's range: 1 to 100 units or percent, and never 0 or less.
  if (field == &m_editHeadWidth)
    arrow.headWidth = std::clamp(typed, 0.01, 100.0) / m_dUnitFactor;
  else if (field == &m_editHeadLength || field == &m_editTailWidth)
  {
    const bool head = field == &m_editHeadLength;
    const bool percent = (head ? arrow.headLengthMode : arrow.tailWidthMode) == 1;
    const double value = std::clamp(typed, 0.01, 100.0);
    // Mode and field together pick one of four stored numbers, so typing in one mode leaves the
    // other mode's value alone. A percentage is stored as typed, 150 being limited to 100; a
    // length is divided by the factor, so 5.08 at 2.54 is stored as 2 inches.
    double& target = percent ? (head ? arrow.headLengthPercent : arrow.tailWidthPercent)
                             : (head ? arrow.headLength : arrow.tailWidth);
    target = percent ? value : value / m_dUnitFactor;
  }
  else
    return false;
  NotifyTool();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Spiral
// ---------------------------------------------------------------------------------------------

bool CDV_VrimFooterSectionUI_ToolShapeSpiral::AttachControls()
{
  AttachControl(DV_FourCC("eTrn"), &m_editTurns);
  AttachControl(DV_FourCC("eDiv"), &m_editDivergence);
  AttachControl(DV_FourCC("eIrd"), &m_editInnerRadius);
  AttachControl(DV_FourCC("cClk"), &m_checkClockwise);
  return true;
}

bool CDV_VrimFooterSectionUI_ToolShapeSpiral::InitControls()
{
  SetUpField(m_editTurns, 6, 1, 50, 1);
  SetUpField(m_editDivergence, 6, 0.1, 100, 0.1);
  SetUpField(m_editInnerRadius, 6, 0, 100, 0.1);
  // The fields are filled as part of the setup, after their ranges are set. DataToControls returns
  // early when there is no document yet.
  DataToControls();
  return true;
}

void CDV_VrimFooterSectionUI_ToolShapeSpiral::SetUnitIndex(int64_t unitIndex)
{
  (void)unitIndex;
  m_editInnerRadius.SetUnit(UpdateUnitFactor(), false);
}

void CDV_VrimFooterSectionUI_ToolShapeSpiral::DataToControls()
{
  // Without a document there is no unit to show the inner radius in, so the controls are left
  // untouched.
  const CDV_VrimDocument* document = GetDocument();
  if (document == nullptr)
    return;
  // Must come before ShowLength below, because it refreshes the factor and the unit of the inner
  // radius field.
  SetUnitIndex(document->m_nMatUnits);
  const SDV_SpiralSettings& spiral = SpiralSettings();
  m_editTurns.SetDouble(0, 2, false, spiral.turns);
  m_editDivergence.SetDouble(0, 3, false, spiral.divergence);
  ShowLength(m_editInnerRadius, spiral.innerRadius);
  m_checkClockwise.SetCheck(spiral.clockwise);
}

bool CDV_VrimFooterSectionUI_ToolShapeSpiral::OnControl(int64_t id)
{
  if (id != DV_FourCC("cClk"))
    return false;
  SpiralSettings().clockwise = m_checkClockwise.GetCheck() != 0;
  NotifyTool();
  return true;
}

bool CDV_VrimFooterSectionUI_ToolShapeSpiral::OnEditEnd(CDV_Control* field)
{
  SDV_SpiralSettings& spiral = SpiralSettings();
  auto* box = dynamic_cast<CDV_ControlEditBox*>(field);
  double typed = 0.0;
  if (box == nullptr || (field != &m_editTurns && field != &m_editDivergence && field != &m_editInnerRadius))
    return false;
  // The result is kept instead of returning on failure, because text that is not a number must
  // still reach the line that shows the stored value again. The typed number is used only where
  // parsed is true.
  const bool parsed = TypedNumber(*box, typed);
  if (field == &m_editTurns)
  {
    // Turns above 0, kept to the arrows' 50 at most; a refused value shows the stored one.
    if (parsed && typed > 0.0)
      spiral.turns = std::min(typed, 50.0);
    // Runs for accepted and refused input: 80 is stored and shown as 50, while -3 brings the old
    // number back. The early return after it keeps the tool from being notified when nothing was
    // stored.
    m_editTurns.SetDouble(0, 2, false, spiral.turns);
    if (!parsed || typed <= 0.0)
      return true;
  }
  else if (field == &m_editDivergence)
  {
    if (parsed && typed > 0.0)
      spiral.divergence = std::min(typed, 100.0);
    m_editDivergence.SetDouble(0, 3, false, spiral.divergence);
    if (!parsed || typed <= 0.0)
      return true;
  }
  else
  {
    // Zero is allowed here, unlike for turns and divergence. The limit of 100 applies in the shown
    // unit, before the division turns the value into inches.
    if (parsed && typed >= 0.0)
      spiral.innerRadius = std::min(typed, 100.0) / m_dUnitFactor;
    ShowLength(m_editInnerRadius, spiral.innerRadius);
    if (!parsed || typed < 0.0)
      return true;
  }
  NotifyTool();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Stencil bridge
// ---------------------------------------------------------------------------------------------

bool CDV_VrimFooterSectionUI_ToolStencilBridge::AttachControls()
{
  AttachControl(DV_FourCC("eRad"), &m_editRadius);
  AttachControl(DV_FourCC("cNeg"), &m_checkNegative);
  m_checkNegative.Show(false);
  return true;
}

bool CDV_VrimFooterSectionUI_ToolStencilBridge::InitControls()
{
  SetUpField(m_editRadius, 5, 0.1, 99999, 0.25);
  return true;
}

void CDV_VrimFooterSectionUI_ToolStencilBridge::DataToControls()
{
  m_editRadius.SetUnit(UpdateUnitFactor(), false);
  ShowLength(m_editRadius, ApplicationSettings().GetDouble("stencil_width"));
  m_checkNegative.SetCheck(ApplicationSettings().GetBool("stencil_neg"));
}

bool CDV_VrimFooterSectionUI_ToolStencilBridge::OnControl(int64_t id)
{
  if (id != DV_FourCC("cNeg"))
    return false;
  ApplicationSettings().SetBool("stencil_neg", m_checkNegative.GetCheck() != 0);
  return true;
}

// The lower limit holds in the shown unit: at a factor of 25.4, a typed 0 becomes 0.1 and is
// stored as about 0.0039 inches. The field is refilled from the setting, so the limited value
// appears in it.
bool CDV_VrimFooterSectionUI_ToolStencilBridge::OnEditEnd(CDV_Control* field)
{
  double typed = 0.0;
  if (field != &m_editRadius || !TypedNumber(m_editRadius, typed))
    return false;
  // A bridge of 0.1 unit at least: a bar of no width is no bridge.
  ApplicationSettings().SetDouble("stencil_width", std::clamp(typed, 0.1, 99999.0) / m_dUnitFactor);
  ShowLength(m_editRadius, ApplicationSettings().GetDouble("stencil_width"));
  return true;
}

// ---------------------------------------------------------------------------------------------
// Arched text
// ---------------------------------------------------------------------------------------------

bool CDV_VrimFooterSectionUI_ToolTextArch::AttachControls()
{
  AttachControl(DV_FourCC("eRad"), &m_editRadius);
  AttachControl(DV_FourCC("eAng"), &m_editStartAngle);
  AttachControl(DV_FourCC("mPos"), &m_comboTextPosition);
  return true;
}

bool CDV_VrimFooterSectionUI_ToolTextArch::InitControls()
{
  SetUpField(m_editRadius, 5, 0.1, 99999, 0.25);
  // Digits, minus and point: negative angles can be typed too.
  SetUpField(m_editStartAngle, 5, -360, 360, 5);
  m_comboTextPosition.ResetContent();
  m_comboTextPosition.AddStringId(1264);
  m_comboTextPosition.AddStringId(1265);
  return true;
}

void CDV_VrimFooterSectionUI_ToolTextArch::DataToControls()
{
  m_editRadius.SetUnit(UpdateUnitFactor(), false);
  // Takes the same path as a change of selection, so both fill the fields by one rule; the unit
  // has to be set before it.
  OnSelectionChanged(PageSelection(GetWorkspace()));
}

void CDV_VrimFooterSectionUI_ToolTextArch::OnSelectionChanged(CDV_VrimSelection* selection)
{
  // Without arched text the radius shown is the one new arched text gets.
  const bool any = selection != nullptr && !selection->IsEmpty();
  ShowLength(m_editRadius, any ? selection->GetArchRadius() : CDV_VrimObjectGroupTextArch::GetToolRadius());
  m_editStartAngle.SetDouble(0, 2, false, any ? selection->GetArchAngle() : 0.0);
  // The list position is the arch type itself, so the two entries must stay in the order of the
  // type numbers. Without a selection the first entry is shown, and the angle is 0.
  m_comboTextPosition.SetCurSel(any ? selection->GetArchType() : 0);
}

bool CDV_VrimFooterSectionUI_ToolTextArch::OnControl(int64_t id)
{
  if (id != DV_FourCC("mPos"))
    return false;
  const int64_t index = m_comboTextPosition.GetCurSel();
  if (index < 0)
    return true;
  // Set before the edit and whatever its outcome, so the chosen position is also kept for the tool
  // when no text is selected or the selection does not take it.
  CDV_VrimObjectGroupTextArch::SetToolArchType(static_cast<int32_t>(index));
  EditSelectedTexts(GetWorkspace(), 4085, [&](CDV_VrimSelection& selection, CDV_UndoAction* action) {
    return selection.SetArchType(static_cast<int>(index), action);
  });
  return true;
}

bool CDV_VrimFooterSectionUI_ToolTextArch::OnEditEnd(CDV_Control* field)
{
  double typed = 0.0;
  if (field == &m_editRadius && TypedNumber(m_editRadius, typed))
  {
    // The arch radius is passed on in inches, without the factor of 96 that the offset of text on
    // a path needs.
    const double radius = std::clamp(typed, 0.1, 99999.0) / m_dUnitFactor;
    // Without arched text selected only the radius of new arched text changes.
    if (EditSelectedTexts(GetWorkspace(), 4083, [&](CDV_VrimSelection& selection, CDV_UndoAction* action) {
          // The edit runs first, and the page is examined only if it was not taken. The tool's
          // radius therefore follows an accepted edit or an empty selection, but stays as it was
          // when selected objects refuse the radius. The null test has to precede IsEmpty.
          return selection.SetArchRadius(action, radius);
        }) || PageSelection(GetWorkspace()) == nullptr || PageSelection(GetWorkspace())->IsEmpty())
      CDV_VrimObjectGroupTextArch::SetToolRadius(radius);
    return true;
  }
  if (field == &m_editStartAngle && TypedNumber(m_editStartAngle, typed))
  {
    // Degrees need no unit factor. The sign is kept and only the size is limited: -400 becomes
    // -360, while -90 passes unchanged.
    const double angle = std::clamp(typed, -360.0, 360.0);
    EditSelectedTexts(GetWorkspace(), 4084, [&](CDV_VrimSelection& selection, CDV_UndoAction* action) {
      return selection.SetArchAngle(action, angle);
    });
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Crop
// ---------------------------------------------------------------------------------------------

bool CDV_VrimFooterSectionUI_ToolCrop::AttachControls()
{
  AttachControl(DV_FourCC("cSel"), &m_checkSelectionOnly);
  return true;
}

void CDV_VrimFooterSectionUI_ToolCrop::DataToControls()
{
  m_checkSelectionOnly.SetCheck(ApplicationSettings().GetBool("crop_selection"));
}

// Only stores the choice: no redraw, undo step or notice to the tool follows, so the crop tool has
// to read the setting when it needs it.
bool CDV_VrimFooterSectionUI_ToolCrop::OnControl(int64_t id)
{
  if (id != DV_FourCC("cSel"))
    return false;
  ApplicationSettings().SetBool("crop_selection", m_checkSelectionOnly.GetCheck() != 0);
  return true;
}
