/*
 * Runs the options window: RunOptionsDialog puts the project's units into the settings record and
 * shows a dialog with one pane per tab. FillPanes carries the record into the controls, and the
 * edited values go back only on OK, when ControlsToData checks what can be refused before the
 * panes write. The Edit and Grid panes show lengths in the project's units while the record holds
 * inches, so each remembers its units or scale between filling and storing. The update and account
 * panes also act at once on their own buttons.
 */
#include "app/internal/CDV_VrimOptionsDialog.h"

#include <QtCore/QObject>

#include <cmath>

#include "app/internal/CDV_VrimSettingsSaver.h"
#include "app/CDV_VrimUpdateCheck.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimOnlineSettings.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/CDV_VrimWorkspaceOnline.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The message of an angle step below the smallest one.
constexpr int kAngleStepMessage = 11167;

// Text ids of the tab titles, which AddPane hands to the tab control.
constexpr int kTitleGeneral = 1192;
constexpr int kTitleEdit = 1193;
constexpr int kTitleUpdates = 11160;
constexpr int kTitlePrintCut = 11161;
constexpr int kTitleGrid = 11162;
constexpr int kTitleCutter = 11163;
constexpr int kTitleWarnings = 11164;
constexpr int kTitleStore = 11165;

// The unit of a measure field for a units code.
int64_t MeasureUnitOf(int64_t code)
{
  // Code 1 is millimetres, 2 centimetres, and everything else inches. SetUnits, UnitName and
  // UnitFactor make the same choice, so a new unit has to be added to all of them.
  return code == 1 ? kDV_MeasureMillimetres : code == 2 ? kDV_MeasureCentimetres : kDV_MeasureInches;
}

void SetBox(CDV_ControlCheckBox& box, bool on)
{
  box.SetCheck(on, true);
}

bool IsOn(CDV_ControlCheckBox& box)
{
  // Only the state 1 counts as ticked; a box in any other state is stored as off.
  return box.GetCheck() == 1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// General pane
// ---------------------------------------------------------------------------------------------

CDV_VrimOptionsGeneralPane::CDV_VrimOptionsGeneralPane(CDV_VrimOptionsDialog* owner) : m_pOwner(owner) {}

CDV_VrimOptionsGeneralPane::~CDV_VrimOptionsGeneralPane() = default;

bool CDV_VrimOptionsGeneralPane::OnInitDialog()
{
  AttachControls();
  InitControls();
  return true;
}

bool CDV_VrimOptionsGeneralPane::AttachControls()
{
  // The code cFnt is used again by the Warnings pane for a box of its own, so one setting is
  // edited in two places; StoreSettings there settles which one counts.
  AttachControl(DV_FourCC("mDpi"), &m_comboSvgDpi);
  AttachControl(DV_FourCC("cMsz"), &m_checkRememberLastMatSize);
  AttachControl(DV_FourCC("cAft"), &m_checkAutoScaleMatToWindow);
  AttachControl(DV_FourCC("cMvs"), &m_checkKeepMatVisible);
  AttachControl(DV_FourCC("cAsw"), &m_checkAutoSwitchPropTabs);
  AttachControl(DV_FourCC("cFnt"), &m_checkTooManyFonts);
  AttachControl(DV_FourCC("cEmI"), &m_checkEmbedImagesInJurn);
  AttachControl(DV_FourCC("cSfs"), &m_checkShowFontMenuSample);
  return true;
}

bool CDV_VrimOptionsGeneralPane::InitControls()
{
  // The setting svg_dpi holds the position in this list and not the resolution: 2 means the entry
  // that starts with 96. Inserting or reordering entries would change the meaning of settings
  // already saved. The list is emptied first so that a second call does not double it.
  m_comboSvgDpi.ResetContent();
  for (const char* item :
       {"72 (Adobe Illustrator)", "90 (Inkscape)", "96 (Corel Draw/ScanNCut)", "100", "300 (Corel Draw)"})
    m_comboSvgDpi.AddString(item);
  return true;
}

void CDV_VrimOptionsGeneralPane::DataToControls(const CDV_VrimApplicationSettings& settings)
{
  SetBox(m_checkRememberLastMatSize, settings.GetBool("remember_last_mat_size"));
  SetBox(m_checkAutoScaleMatToWindow, settings.GetBool("auto_scale_mat_to_fit_window"));
  SetBox(m_checkKeepMatVisible, settings.GetBool("keep_mat_visible"));
  SetBox(m_checkAutoSwitchPropTabs, settings.GetBool("auto_prop_tabs"));
  SetBox(m_checkTooManyFonts, settings.GetBool("warn_too_many_fonts"));
  SetBox(m_checkEmbedImagesInJurn, settings.GetBool("embed_image_jurn"));
  SetBox(m_checkShowFontMenuSample, settings.GetBool("show_font_menu_sample"));
  m_comboSvgDpi.SetCurSel(settings.GetInt("svg_dpi"));
}

// Nothing here can be refused, so the answer is true each time and the dialog does not look at it.
bool CDV_VrimOptionsGeneralPane::ControlsToData()
{
  CDV_VrimApplicationSettings& settings = m_pOwner->GetSettings();
  settings.SetBool("remember_last_mat_size", IsOn(m_checkRememberLastMatSize));
  settings.SetBool("auto_scale_mat_to_fit_window", IsOn(m_checkAutoScaleMatToWindow));
  settings.SetBool("keep_mat_visible", IsOn(m_checkKeepMatVisible));
  settings.SetBool("auto_prop_tabs", IsOn(m_checkAutoSwitchPropTabs));
  settings.SetBool("warn_too_many_fonts", IsOn(m_checkTooManyFonts));
  settings.SetBool("embed_image_jurn", IsOn(m_checkEmbedImagesInJurn));
  settings.SetBool("show_font_menu_sample", IsOn(m_checkShowFontMenuSample));
  const int64_t dpi = m_comboSvgDpi.GetCurSel();
  // With no entry chosen the position is negative, and the stored one is kept.
  if (dpi >= 0)
    settings.SetInt("svg_dpi", dpi);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Edit pane
// ---------------------------------------------------------------------------------------------

CDV_VrimOptionsEditPane::CDV_VrimOptionsEditPane(CDV_VrimOptionsDialog* owner) : m_pOwner(owner), m_fScale(1.0) {}

CDV_VrimOptionsEditPane::~CDV_VrimOptionsEditPane() = default;

bool CDV_VrimOptionsEditPane::OnInitDialog()
{
  AttachControls();
  InitControls();
  return true;
}

bool CDV_VrimOptionsEditPane::AttachControls()
{
  AttachControl(DV_FourCC("cDrg"), &m_checkKeepDragObjectsOnMat);
  AttachControl(DV_FourCC("cKpr"), &m_checkKeepProportions);
  AttachControl(DV_FourCC("cFpr"), &m_checkKeepProportionsFreeTransform);
  AttachControl(DV_FourCC("eAng"), &m_editAngleConstrain);
  AttachControl(DV_FourCC("eNud"), &m_editNudge);
  AttachControl(DV_FourCC("eArr"), &m_editArrowKeyIncrement);
  AttachControl(DV_FourCC("eShz"), &m_editDefaultShadowSize);
  AttachControl(DV_FourCC("cSmp"), &m_checkAutoSimplify);
  AttachControl(DV_FourCC("eSmp"), &m_editAutoSimplify);
  AttachControl(DV_FourCC("cFop"), &m_checkNeverFillOpenPaths);
  AttachControl(DV_FourCC("cFsh"), &m_checkFillShapes);
  return true;
}

bool CDV_VrimOptionsEditPane::InitControls()
{
  // The casts give the braces one element type, which the loop over them needs.
  for (CDV_ControlEditBox* field : {static_cast<CDV_ControlEditBox*>(&m_editAngleConstrain),
                                    static_cast<CDV_ControlEditBox*>(&m_editNudge),
                                    static_cast<CDV_ControlEditBox*>(&m_editArrowKeyIncrement),
                                    static_cast<CDV_ControlEditBox*>(&m_editDefaultShadowSize)})
    field->SetDisplayOption(6);
  m_editAngleConstrain.AttachSpinArrows(0, 360, 5);
  for (CDV_ControlEditBoxMeasure* field : {&m_editNudge, &m_editArrowKeyIncrement, &m_editDefaultShadowSize})
  {
    // These are the limits for inches; SetUnits replaces them as soon as the pane is filled.
    field->AttachSpinArrows(0, 20, 0.1);
    field->SetUnit(kDV_MeasureInches, false);
  }
  // The box stays attached but hidden, and ControlsToData stores its setting as off.
  m_checkFillShapes.Show(false);
  return true;
}

// Switches the three length fields to another unit and converts what they show. m_fScale is the
// number of shown units in an inch, so dividing by the old scale gives inches and multiplying by
// the new one gives the new unit: 2.54 shown in centimetres becomes 2.54 / 2.54 * 25.4 = 25.4 in
// millimetres.
void CDV_VrimOptionsEditPane::SetUnits(int64_t code)
{
  double scale = 1.0, maximum = 20.0, step = 0.1;
  if (code == 1)
    scale = 25.4, maximum = 200.0, step = 1.0;
  else if (code == 2)
    scale = 2.54, maximum = 200.0, step = 0.1;
  else
    code = 0;
  for (CDV_ControlEditBoxMeasure* field : {&m_editNudge, &m_editArrowKeyIncrement, &m_editDefaultShadowSize})
  {
    double value = 0.0;
    // The value is read before the range and unit change, and a field that holds no number is not
    // given one.
    const bool shown = field->GetDouble(value);
    field->SetRange(0, maximum, step);
    field->SetUnit(MeasureUnitOf(code), false);
    if (shown)
      field->SetDouble(0, 3, value / m_fScale * scale);
  }
  // Set only after the loop, because each field still needs the old scale for its conversion.
  m_fScale = scale;
}

// SetUnits has to run before the lengths are filled, since they are multiplied by the m_fScale it
// sets. A stored 0.5 inch is shown as 12.7 in a millimetre project.
void CDV_VrimOptionsEditPane::DataToControls(const CDV_VrimApplicationSettings& settings)
{
  // The opener put the open project's units into the record.
  SetUnits(settings.m_nUnits);
  SetBox(m_checkKeepDragObjectsOnMat, settings.GetBool("keep_drag_objects_on_mat"));
  SetBox(m_checkKeepProportions, settings.GetBool("keep_proportions_by_default"));
  // This box shows the opposite of its setting, and ControlsToData turns it round again. Both
  // negations have to stay together, or each OK would flip the setting.
  SetBox(m_checkKeepProportionsFreeTransform, !settings.GetBool("keep_proportions_free_transform"));
  SetBox(m_checkAutoSimplify, settings.GetBool("auto_simplify"));
  SetBox(m_checkNeverFillOpenPaths, settings.GetBool("fill_closed_only"));
  SetBox(m_checkFillShapes, settings.m_bFillShapes);
  m_editDefaultShadowSize.SetDouble(0, 3, settings.GetDouble("default_shadow_size") * m_fScale);
  m_editNudge.SetDouble(0, 3, settings.GetDouble("nudge_increment") * m_fScale);
  m_editArrowKeyIncrement.SetDouble(0, 3, settings.GetDouble("arrow_key_increment") * m_fScale);
  m_editAngleConstrain.SetDouble(0, 3, false, settings.GetDouble("angle_constrain"));
  m_editAutoSimplify.SetInt(settings.GetInt("auto_simplify_thresh"), false);
}

// Only reads the field, so the dialog can call it before anything is stored. A step equal to the
// minimum passes, and so does a field without a number, for which ControlsToData keeps the old
// setting.
bool CDV_VrimOptionsEditPane::CheckValues()
{
  double angle = 0.0;
  if (m_editAngleConstrain.GetDouble(angle) && angle < kVrimMinimumAngleStep)
  {
    ShowMessageBoxId(GetOwner(), 10000, kAngleStepMessage, kVrimMinimumAngleStep);
    return false;
  }
  return true;
}

// Repeats the check for callers that did not make it, and writes nothing when it fails.
bool CDV_VrimOptionsEditPane::ControlsToData()
{
  if (!CheckValues())
    return false;
  double angle = 0.0;
  const bool hasAngle = m_editAngleConstrain.GetDouble(angle);
  CDV_VrimApplicationSettings& settings = m_pOwner->GetSettings();
  settings.SetBool("keep_drag_objects_on_mat", IsOn(m_checkKeepDragObjectsOnMat));
  settings.SetBool("keep_proportions_by_default", IsOn(m_checkKeepProportions));
  settings.SetBool("keep_proportions_free_transform", !IsOn(m_checkKeepProportionsFreeTransform));
  settings.SetBool("auto_simplify", IsOn(m_checkAutoSimplify));
  settings.SetBool("fill_closed_only", IsOn(m_checkNeverFillOpenPaths));
  settings.m_bFillShapes = false;
  // Each field is paired with the key it is stored under; all three are turned back into inches
  // with the scale that SetUnits left.
  const std::pair<CDV_ControlEditBoxMeasure*, const char*> lengths[] = {
      {&m_editDefaultShadowSize, "default_shadow_size"},
      {&m_editNudge, "nudge_increment"},
      {&m_editArrowKeyIncrement, "arrow_key_increment"}};
  for (const auto& [field, key] : lengths)
  {
    // A field that holds no number leaves its setting as it was.
    double value = 0.0;
    if (field->GetDouble(value))
      settings.SetDouble(key, value / m_fScale);
  }
  if (hasAngle)
    settings.SetDouble("angle_constrain", angle);
  // Unlike the lengths, a threshold that cannot be read is stored as 0.
  int64_t threshold = 0;
  if (!m_editAutoSimplify.GetInt(threshold))
    threshold = 0;
  settings.SetInt("auto_simplify_thresh", threshold);
  return true;
}

// Finds the length field whose native control has just been left. A null control matches none, and
// the angle and threshold fields are not handled here.
int64_t CDV_VrimOptionsEditPane::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
  for (CDV_ControlEditBoxMeasure* field : {&m_editNudge, &m_editArrowKeyIncrement, &m_editDefaultShadowSize})
    if (edited && field->GetNativePeer() == edited)
      OnEditEnd(*field);
  return 0;
}

// Reads the typed number and sets it again, so that it takes the same format as a value filled in
// by the program. No unit conversion happens, and text that is not a number stays as typed.
void CDV_VrimOptionsEditPane::OnEditEnd(CDV_ControlEditBox& field)
{
  if (&field != &m_editNudge && &field != &m_editArrowKeyIncrement && &field != &m_editDefaultShadowSize)
    return;
  double value = 0.0;
  if (field.GetDouble(value))
    field.SetDouble(0, 3, false, value);
}

// ---------------------------------------------------------------------------------------------
// Update pane
// ---------------------------------------------------------------------------------------------

CDV_VrimOptionsUpdatePane::CDV_VrimOptionsUpdatePane(CDV_VrimOptionsDialog* owner)
    : m_pOwner(owner), m_pAlive(std::make_unique<QObject>())
{
}

CDV_VrimOptionsUpdatePane::~CDV_VrimOptionsUpdatePane() = default;

bool CDV_VrimOptionsUpdatePane::OnInitDialog()
{
  AttachControl(DV_FourCC("cUpd"), &m_checkUpdates);
  AttachControl(DV_FourCC("bUpd"), &m_buttonCheck);
  return true;
}

void CDV_VrimOptionsUpdatePane::DataToControls(const CDV_VrimApplicationSettings& settings)
{
  SetBox(m_checkUpdates, settings.GetBool("check_software_updates"));
}

bool CDV_VrimOptionsUpdatePane::ControlsToData()
{
  m_pOwner->GetSettings().SetBool("check_software_updates", IsOn(m_checkUpdates));
  return true;
}

// Starts one check at a time: m_bChecking and the disabled button hold off a second until the
// answer arrives. The call returns 1 for any id, including those it does nothing for.
int64_t CDV_VrimOptionsUpdatePane::OnCommand(int64_t id, int64_t*)
{
  if (id == DV_FourCC("bUpd") && !m_bChecking)
  {
    m_bChecking = true;
    m_buttonCheck.Enable(false);
    // Taken now and captured by value, so the answer's message does not have to ask the dialog for
    // its parent later.
    void* owner = m_pOwner->GetParentHandle();
    // The callback uses this pane, so it is passed together with m_pAlive, an object the pane owns
    // and which is destroyed with it.
    StartUpdateCheck(m_pAlive.get(), [this, owner](EDV_UpdateAnswer answer, const CDV_VrimVersionQuery&) {
      m_bChecking = false;
      m_buttonCheck.Enable(true);
      ShowUpdateAnswer(answer, owner);
    });
  }
  return 1;
}

// ---------------------------------------------------------------------------------------------
// Print-and-cut pane
// ---------------------------------------------------------------------------------------------

CDV_VrimOptionsPrintCutPane::CDV_VrimOptionsPrintCutPane(CDV_VrimOptionsDialog* owner) : m_pOwner(owner) {}

CDV_VrimOptionsPrintCutPane::~CDV_VrimOptionsPrintCutPane() = default;

bool CDV_VrimOptionsPrintCutPane::OnInitDialog()
{
  // A code's place in this list is the index of its field in m_editEdge and of its value in the
  // record's m_fPrintCutEdge. Changing the order would show stored values in the wrong fields.
  const int64_t edges[] = {DV_FourCC("eSmL"), DV_FourCC("eSmR"), DV_FourCC("eSmT"), DV_FourCC("eSmB")};
  for (int i = 0; i < 4; ++i)
  {
    AttachControl(edges[i], &m_editEdge[i]);
    m_editEdge[i].SetDisplayOption(6);
    // The arrows' limits here and below are the same numbers StoreSettings checks, because a typed
    // value can lie outside them. Change both together.
    m_editEdge[i].AttachSpinArrows(0, 10, 1);
  }
  AttachControl(DV_FourCC("eSgS"), &m_editSize);
  m_editSize.SetDisplayOption(6);
  m_editSize.AttachSpinArrows(10, 100, 1);
  AttachControl(DV_FourCC("eSgT"), &m_editThickness);
  m_editThickness.SetDisplayOption(6);
  m_editThickness.AttachSpinArrows(0.1, 5, 0.1);
  return true;
}

int64_t CDV_VrimOptionsPrintCutPane::OnCommand(int64_t id, int64_t*)
{
  if (id == DV_FourCC("bSdf"))
  {
    SetDefaults();
    return 1;
  }
  return id == DV_FourCC("bRdf") ? 1 : 0;
}

void CDV_VrimOptionsPrintCutPane::LoadSettings(const CDV_VrimApplicationSettings& settings)
{
  for (int i = 0; i < 4; ++i)
    m_editEdge[i].SetDouble(0, 3, false, settings.m_fPrintCutEdge[i]);
  m_editSize.SetDouble(0, 2, false, settings.m_fPrintCutFifth);
  m_editThickness.SetDouble(0, 2, false, settings.m_fPrintCutSixth);
}

// Reads and checks all six values before it writes the first, so a refusal leaves the record
// untouched. The dialog relies on this when it calls the method ahead of the other panes. The
// first value out of range shows its message and ends the check.
bool CDV_VrimOptionsPrintCutPane::StoreSettings(CDV_VrimApplicationSettings& settings)
{
  // An empty field reads as 0.
  auto read = [](CDV_ControlEditBox& field) {
    double value = 0.0;
    return field.GetDouble(value) ? value : 0.0;
  };
  double edges[4];
  for (int i = 0; i < 4; ++i)
  {
    // An empty edge field is accepted as 0, since 0 is within the range.
    edges[i] = read(m_editEdge[i]);
    if (edges[i] < 0.0 || edges[i] > 10.0)
    {
      ShowMessageBoxId(GetOwner(), 10000, 3134, 0.0, 10.0);
      return false;
    }
  }
  const double size = read(m_editSize);
  // An empty field is refused here, as its 0 lies below 10; the thickness below refuses one in the
  // same way, with 0.1 as its minimum.
  if (size < 10.0 || size > 100.0)
  {
    ShowMessageBoxId(GetOwner(), 10000, 3135, 10.0, 100.0);
    return false;
  }
  const double thickness = read(m_editThickness);
  if (thickness < 0.1 || thickness > 5.0)
  {
    ShowMessageBoxId(GetOwner(), 10000, 3136, 0.1, 5.0);
    return false;
  }
  for (int i = 0; i < 4; ++i)
    settings.m_fPrintCutEdge[i] = edges[i];
  settings.m_fPrintCutFifth = size;
  settings.m_fPrintCutSixth = thickness;
  return true;
}

// Changes the fields only. The record gets these numbers when the user confirms the window, and
// Cancel drops them.
void CDV_VrimOptionsPrintCutPane::SetDefaults()
{
  for (CDV_ControlEditBox& edge : m_editEdge)
    edge.SetDouble(0, 3, false, 0.625);
  m_editSize.SetDouble(0, 2, false, 20.0);
  m_editThickness.SetDouble(0, 2, false, 0.5);
}

// ---------------------------------------------------------------------------------------------
// Grid pane
// ---------------------------------------------------------------------------------------------

CDV_VrimOptionsGridPane::CDV_VrimOptionsGridPane(CDV_VrimOptionsDialog* owner) : m_pOwner(owner) {}

CDV_VrimOptionsGridPane::~CDV_VrimOptionsGridPane() = default;

const char* CDV_VrimOptionsGridPane::UnitName(int64_t units)
{
  return units == 1 ? "mm" : units == 2 ? "cm" : "inch";
}

// The number of shown units in an inch: LoadSettings multiplies by it and StoreSettings divides.
// It has to agree with UnitName, or the label beside a field would name another unit than its
// number.
double CDV_VrimOptionsGridPane::UnitFactor(int64_t units)
{
  return units == 1 ? 25.4 : units == 2 ? 2.54 : 1.0;
}

bool CDV_VrimOptionsGridPane::OnInitDialog()
{
  AttachControl(DV_FourCC("eGhs"), &m_editHDistance);
  AttachControl(DV_FourCC("eGvs"), &m_editVDistance);
  AttachControl(DV_FourCC("eGhv"), &m_editHCount);
  AttachControl(DV_FourCC("eGvv"), &m_editVCount);
  AttachControl(DV_FourCC("sGhs"), &m_textHUnit);
  AttachControl(DV_FourCC("sGvs"), &m_textVUnit);
  m_editHDistance.SetDisplayOption(6);
  m_editVDistance.SetDisplayOption(6);
  m_editHCount.SetDisplayOption(4);
  m_editVCount.SetDisplayOption(4);
  return true;
}

void CDV_VrimOptionsGridPane::LoadSettings(const CDV_VrimApplicationSettings& settings)
{
  // Remembered for StoreSettings, which must divide by the factor the fields were filled with.
  m_nUnits = settings.m_nUnits;
  const double factor = UnitFactor(m_nUnits);
  m_textHUnit.SetNativeText(UnitName(m_nUnits), true);
  m_textVUnit.SetNativeText(UnitName(m_nUnits), true);
  m_editHDistance.SetDouble(0, 2, false, settings.GetDouble("user_grid_hdistance") * factor);
  m_editVDistance.SetDouble(0, 2, false, settings.m_fGridVDistance * factor);
  m_editHCount.SetInt(settings.GetInt("user_grid_hsubdivisions"), false);
  m_editVCount.SetInt(settings.m_nGridVSubdivisions, false);
}

// Turns the shown distance back into inches, so 25.4 in a millimetre project is stored as 1. A
// distance or count that cannot be read leaves its settings alone.
void CDV_VrimOptionsGridPane::StoreSettings(CDV_VrimApplicationSettings& settings)
{
  const double factor = UnitFactor(m_nUnits);
  double distance = 0.0;
  if (m_editHDistance.GetDouble(distance))
  {
    settings.SetDouble("user_grid_hdistance", distance / factor);
    settings.m_fGridVDistance = distance / factor;
  }
  int64_t count = 0;
  if (m_editHCount.GetInt(count))
  {
    settings.SetInt("user_grid_hsubdivisions", count);
    settings.m_nGridVSubdivisions = count;
  }
}

// ---------------------------------------------------------------------------------------------
// Cutter, warnings, store account and machine-family panes
// ---------------------------------------------------------------------------------------------

CDV_VrimOptionsCutterPane::CDV_VrimOptionsCutterPane(CDV_VrimOptionsDialog* owner) : m_pOwner(owner) {}

CDV_VrimOptionsCutterPane::~CDV_VrimOptionsCutterPane() = default;

bool CDV_VrimOptionsCutterPane::OnInitDialog()
{
  AttachControl(DV_FourCC("mCev"), &m_comboVersion);
  m_comboVersion.ResetContent();
  m_comboVersion.AddString("1.x");
  m_comboVersion.AddString("2.x");
  m_comboVersion.SetCurSel(-1);  // nothing chosen
  return true;
}

CDV_VrimOptionsWarningsPane::CDV_VrimOptionsWarningsPane(CDV_VrimOptionsDialog* owner) : m_pOwner(owner) {}

CDV_VrimOptionsWarningsPane::~CDV_VrimOptionsWarningsPane() = default;

bool CDV_VrimOptionsWarningsPane::OnInitDialog()
{
  AttachControl(DV_FourCC("cFnt"), &m_checkTooManyFonts);
  return true;
}

// m_bShown keeps the state as filled in, which StoreSettings needs to tell whether the user
// touched this box.
void CDV_VrimOptionsWarningsPane::LoadSettings(const CDV_VrimApplicationSettings& settings)
{
  m_bShown = settings.GetBool("warn_too_many_fonts");
  SetBox(m_checkTooManyFonts, m_bShown);
}

// Has to run after the General pane has stored. If the setting was on and only the General box was
// cleared, that pane writes off, and this box, still on as shown, writes nothing.
void CDV_VrimOptionsWarningsPane::StoreSettings(CDV_VrimApplicationSettings& settings)
{
  // The General pane edits the same setting: a box left as it was shown does not undo a change
  // made there.
  if (IsOn(m_checkTooManyFonts) != m_bShown)
    settings.SetBool("warn_too_many_fonts", IsOn(m_checkTooManyFonts));
}

CDV_VrimOptionsPemblePane::CDV_VrimOptionsPemblePane(CDV_VrimOptionsDialog* owner) : m_pOwner(owner) {}

CDV_VrimOptionsPemblePane::~CDV_VrimOptionsPemblePane() = default;

bool CDV_VrimOptionsPemblePane::AttachControls()
{
  AttachControl(DV_FourCC("sUsr"), &m_textUser);
  AttachControl(DV_FourCC("bLgi"), &m_buttonLogin);
  AttachControl(DV_FourCC("bSyn"), &m_buttonSync);
  AttachControl(DV_FourCC("bDwn"), &m_buttonDownloads);
  return true;
}

// Shows the account's present state when the window opens. A loaded key set counts as signed in;
// no workspace, no account or no keys gives the signed-out look.
bool CDV_VrimOptionsPemblePane::InitControls()
{
  CDV_VrimWorkspaceUI* workspace = m_pOwner->GetWorkspace();
  CDV_VrimOnlineAccount* account = workspace ? workspace->GetOnline().GetOnlineAccount(0) : nullptr;
  if (account && account->IsKeySetLoaded())
  {
    m_bSignedIn = false;
    // Code 0 is the result of a successful sign-in, so the pane takes the same path as after the
    // sign-in window and ends with m_bSignedIn set.
    OnLoginResult(0);
  }
  else
    ShowSignedOut();
  return true;
}

bool CDV_VrimOptionsPemblePane::OnInitDialog()
{
  AttachControls();
  InitControls();
  return true;
}

// These buttons work at once and do not wait for OK; Cancel does not take them back. Other ids
// return 0 as not handled.
int64_t CDV_VrimOptionsPemblePane::OnCommand(int64_t id, int64_t*)
{
  if (id == DV_FourCC("bLgi"))
    ToggleLogin();
  else if (id == DV_FourCC("bSyn"))
    ShowMissingDesigns();
  else if (id == DV_FourCC("bDwn"))
  {
    if (CDV_VrimWorkspaceUI* workspace = m_pOwner->GetWorkspace())
      workspace->GetOnline().ShowDownloadWindow(0, 0);
  }
  else
    return 0;
  return 1;
}

// Puts the button, the user name and m_bSignedIn back together, because ToggleLogin decides by
// that flag what the next press does.
void CDV_VrimOptionsPemblePane::ShowSignedOut()
{
  m_buttonLogin.SetText("Login", true);
  m_buttonSync.Enable(false);
  m_buttonDownloads.Enable(false);
  m_textUser.SetNativeText("", true);
  m_bSignedIn = false;
}

void CDV_VrimOptionsPemblePane::ToggleLogin()
{
  CDV_VrimWorkspaceUI* workspace = m_pOwner->GetWorkspace();
  if (!workspace)
    return;
  if (m_bSignedIn)
  {
    // Even when there is no account to log out, the pane goes to its signed-out state.
    if (CDV_VrimOnlineAccount* account = workspace->GetOnline().GetOnlineAccount(0))
      account->Logout();
    ShowSignedOut();
    return;
  }
  // The sign-in window runs modally and hands its result back when it ends: no handler of this
  // pane stays with the account or the window.
  OnLoginResult(workspace->GetOnline().RunLoginDialog(0));
}

// Any code but 0 means that no sign-in took place, and the pane keeps what it shows.
void CDV_VrimOptionsPemblePane::OnLoginResult(int64_t code)
{
  if (code != 0)
    return;
  CDV_VrimWorkspaceUI* workspace = m_pOwner->GetWorkspace();
  CDV_VrimOnlineAccount* account = workspace ? workspace->GetOnline().GetOnlineAccount(0) : nullptr;
  m_buttonLogin.SetText("Logout", true);
  m_buttonSync.Enable(true);
  m_buttonDownloads.Enable(true);
  // The name's buffer is used within this one statement, so it stays valid even if GetUserName
  // returns a temporary string.
  m_textUser.SetNativeText(account ? account->GetUserName().GetBuffer() : "", true);
  m_bSignedIn = true;
}

void CDV_VrimOptionsPemblePane::ShowMissingDesigns()
{
  if (CDV_VrimWorkspaceUI* workspace = m_pOwner->GetWorkspace())
    workspace->GetOnline().ShowMissingDesigns(15);
}

CDV_VrimOptionsVantorPane::CDV_VrimOptionsVantorPane(CDV_VrimOptionsDialog* owner) : m_pOwner(owner) {}

CDV_VrimOptionsVantorPane::~CDV_VrimOptionsVantorPane() = default;

// The group is shown or hidden control by control, so a control added to it has to join this list
// or it will not follow the others.
void CDV_VrimOptionsVantorPane::ShowGroup(bool show)
{
  CDV_Control* group[] = {&m_group,     &m_label1,    &m_edit1,  &m_label2[0], &m_label2[1],
                          &m_label2[2], &m_edit2,     &m_label3, &m_edit3,     &m_label4,
                          &m_combo4,    &m_label5,    &m_combo5};
  for (CDV_Control* control : group)
    control->Show(show);
}

// ---------------------------------------------------------------------------------------------
// The dialog
// ---------------------------------------------------------------------------------------------

CDV_VrimOptionsDialog::CDV_VrimOptionsDialog(CDV_VrimWorkspaceUI* workspace, CDV_VrimApplicationSettings& settings,
                                             int64_t firstTab)
    : m_pWorkspace(workspace), m_Settings(settings), m_nFirstTab(firstTab)
{
  // The panes keep a plain pointer to this dialog, which owns them, and reach the settings and the
  // workspace through it.
  m_pGeneral = std::make_unique<CDV_VrimOptionsGeneralPane>(this);
  m_pEdit = std::make_unique<CDV_VrimOptionsEditPane>(this);
  // With no update address the pane is not made; m_pUpdate then stays null and is tested before
  // each direct use.
  if (!GetOnlineServerAddress(EDV_OnlineServer::Update).empty())
    m_pUpdate = std::make_unique<CDV_VrimOptionsUpdatePane>(this);
  m_pPrintCut = std::make_unique<CDV_VrimOptionsPrintCutPane>(this);
  m_pGrid = std::make_unique<CDV_VrimOptionsGridPane>(this);
  m_pCutter = std::make_unique<CDV_VrimOptionsCutterPane>(this);
  m_pWarnings = std::make_unique<CDV_VrimOptionsWarningsPane>(this);
  // The account pane needs both a workspace and a server address, otherwise its tab is left out.
  if (workspace && !CDV_VrimOnlineAccount::GetServerBaseOfKind(0).empty())
    m_pPemble = std::make_unique<CDV_VrimOptionsPemblePane>(this);
}

CDV_VrimOptionsDialog::~CDV_VrimOptionsDialog() = default;

// Creates the pane as a child of the dialog and adds its tab. A null pane is skipped, so the tabs
// after it move up by one place. m_vPanes only borrows the pointer; the dialog's own members keep
// the pane alive.
void CDV_VrimOptionsDialog::AddPane(CDV_Dialog* pane, const char* controller, int64_t viewId, int64_t dialogId,
                                    int titleId)
{
  if (!pane)
    return;
  pane->CreateChildFromNib(GetAppInstance(), controller, viewId, nullptr, this, dialogId, true);
  m_controlTab.AddPageId(pane, controller, titleId);
  m_vPanes.push_back(pane);
}

bool CDV_VrimOptionsDialog::OnInitDialog()
{
  AttachControl(DV_FourCC("tbPf"), &m_controlTab);
  AddPane(m_pGeneral.get(), kVrimOptionsGeneralView, DV_FourCC("vGen"), 4000, kTitleGeneral);
  AddPane(m_pEdit.get(), kVrimOptionsEditView, DV_FourCC("vEdt"), 4002, kTitleEdit);
  AddPane(m_pUpdate.get(), kVrimOptionsUpdateView, DV_FourCC("vUpd"), 4004, kTitleUpdates);
  AddPane(m_pPrintCut.get(), kVrimOptionsPrintCutView, DV_FourCC("vPrc"), 4006, kTitlePrintCut);
  AddPane(m_pGrid.get(), kVrimOptionsGridView, DV_FourCC("vGrd"), 4008, kTitleGrid);
  AddPane(m_pCutter.get(), kVrimOptionsCutterView, DV_FourCC("vCut"), 4010, kTitleCutter);
  AddPane(m_pWarnings.get(), kVrimOptionsWarningsView, DV_FourCC("vWrn"), 4012, kTitleWarnings);
  AddPane(m_pPemble.get(), kVrimOptionsPembleView, DV_FourCC("vPmb"), 4014, kTitleStore);
  // The pages are added before one is selected, and the panes' controls exist before FillPanes
  // gives them values.
  m_controlTab.SetCurSel(m_nFirstTab);
  FillPanes(m_Settings);
  return true;
}

// Also used to show the defaults, so it takes the record to show as an argument and does not read
// m_Settings. The cutter and account panes take nothing from the record.
void CDV_VrimOptionsDialog::FillPanes(const CDV_VrimApplicationSettings& settings)
{
  m_pGeneral->DataToControls(settings);
  m_pEdit->DataToControls(settings);
  if (m_pUpdate)
    m_pUpdate->DataToControls(settings);
  m_pPrintCut->LoadSettings(settings);
  m_pGrid->LoadSettings(settings);
  m_pWarnings->LoadSettings(settings);
}

void CDV_VrimOptionsDialog::DataToControls()
{
  FillPanes(m_Settings);
}

// Gathers all panes into the record, or none of them. CheckValues writes nothing, and the
// print-and-cut pane writes only once its own values have passed, so it has to come second; a
// further check that could fail belongs before it.
bool CDV_VrimOptionsDialog::ControlsToData()
{
  // The values that are checked go first: a refusal leaves the whole record as it was.
  if (!m_pEdit->CheckValues() || !m_pPrintCut->StoreSettings(m_Settings))
    return false;
  m_pGeneral->ControlsToData();
  // Its answer can be ignored, because the same fields passed CheckValues just above.
  m_pEdit->ControlsToData();
  if (m_pUpdate)
    m_pUpdate->ControlsToData();
  m_pGrid->StoreSettings(m_Settings);
  m_pWarnings->StoreSettings(m_Settings);
  return true;
}

// Handles the three buttons of the window itself: defaults, Cancel and OK. Other ids return 0.
int64_t CDV_VrimOptionsDialog::OnCommand(int64_t id, int64_t*)
{
  if (id == DV_FourCC("bDef"))
  {
    CDV_MessageBox question(GetParentHandle(), 0x208, nullptr, nullptr);
    question.ShowId(1019, 1020);
    if (question.m_nAnswer == kDV_EndOK)
    {
      // The defaults go into the controls and not into the record, so Cancel still drops them. The
      // units are carried over, as they belong to the open project: in a centimetre project a
      // default length of 1 inch has to appear as 2.54.
      CDV_VrimApplicationSettings defaults;
      defaults.m_nUnits = m_Settings.m_nUnits;
      FillPanes(defaults);
    }
    return 1;
  }
  if (id == kDV_EndCancel)
  {
    EndDialog(kDV_EndCancel);
    return 1;
  }
  if (id == kDV_EndOK)
  {
    if (!ControlsToData())
      return 1;  // stays open
    if (m_pWorkspace)
    {
      // The settings are applied before the mat is redrawn, so that the drawing already follows
      // them. A workspace without a mat view skips the redraw.
      m_pWorkspace->ApplySettings(true);
      if (CDV_VrimControlMatUI* mat = m_pWorkspace->GetMatView())
        mat->Redraw(0);
    }
    EndDialog(kDV_EndOK);
    return 1;
  }
  return 0;
}

// Shows the window modally and returns the code it ended with. The units are set before the dialog
// is built, because the Edit and Grid panes scale their lengths by them; a project's code outside
// 0 to 2 is taken as 0, inches.
int64_t RunOptionsDialog(CDV_VrimWorkspaceUI& workspace, int64_t firstTab)
{
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  // The open project's units; inches without one.
  CDV_VrimDocument* project = workspace.GetDocument();
  settings.m_nUnits = project && project->m_nMatUnits >= 0 && project->m_nMatUnits <= 2 ? project->m_nMatUnits : 0;
  CDV_VrimOptionsDialog dialog(&workspace, settings, firstTab);
  // Returns only when the window has ended, and the saving below follows Cancel as well as OK.
  const int64_t code = dialog.DoModal(GetAppInstance(), kVrimOptionsController, workspace.GetParentHandle(),
                                      kVrimOptionsDialogId, nullptr);
  // What the window changed is written as it closes.
  SaveChangedSettingsNow();
  return code;
}

// Declares the window and its panes under the names that RunOptionsDialog and OnInitDialog pass
// when they create them. The update and account panes are declared even when the dialog leaves
// them out, so a new pane needs its name here and an AddPane call there.
void DeclareOptionsWindows()
{
  DeclareNativeControllerClass(kVrimOptionsController, CDV_ControllerKind::Window);
  for (const char* pane : {kVrimOptionsGeneralView, kVrimOptionsEditView, kVrimOptionsUpdateView,
                           kVrimOptionsPrintCutView, kVrimOptionsGridView, kVrimOptionsCutterView,
                           kVrimOptionsWarningsView, kVrimOptionsPembleView})
    DeclareNativeControllerClass(pane, CDV_ControllerKind::Pane);
}
