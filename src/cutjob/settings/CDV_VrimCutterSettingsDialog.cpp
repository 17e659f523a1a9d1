/*
 * Runs the modal settings window of a cutter, editing the cutter's current settings record and its
 * registration mark set in place. Two feature words choose which controls are visible.
 * OnInitDialog attaches the controls, fills their lists and ranges, then copies the record into
 * them. Some edits go into the record at once through the command and end-of-edit handlers, while
 * the rest wait until ControlsToData runs on OK. A snapshot taken in the constructor makes both
 * kinds reversible: OK discards it and saves the preferences, while cancel and closing the window
 * restore it.
 */
#include "cutjob/settings/CDV_VrimCutterSettingsDialog.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_String.h"

namespace {

// The array bound of five means four letters plus the terminating zero, so a tag of another length
// does not compile. Being constexpr, the result can serve as a case label in OnCommand.
constexpr int64_t T(const char (&letters)[5])
{
  return DV_FourCC(letters);
}

constexpr uint64_t kDefaultsFlags = 0xB48EF;
constexpr int kTitleApp = 10000;
constexpr int kTitleValue = 10001;
constexpr int kNoMarksString = 10021;

// Input kinds of the edit fields.
constexpr int64_t kSignedDigits = 3;
constexpr int64_t kDigitsOnly = 4;
constexpr int64_t kSignedDecimal = 5;
constexpr int64_t kDigitsAndPoint = 6;

// The position here is also the entry number in the baud rate list: InitControls adds the rates in
// this order, and ControlsToData indexes the table with the selection. A rate inserted before 9600
// would also move the fallback entry 1 used in DataToControls.
const int64_t kBauds[] = {4800, 9600, 14400, 19200, 28800, 38400, 57600, 115200};

// The layout table: the mask bit, the entry's text, the mark type (-1: none), in list order.
struct LayoutEntry
{
  // Tested against m_nLayoutMask; an entry whose bit is clear is left out of the list.
  uint64_t bit;
  const char* text;
  // A negative type can be listed and selected, but ControlsToData and OnMarkLayoutChanged skip
  // it, so the stored type stays as it was.
  int32_t type;
};
// List order differs from type order, so a list position must be translated through
// m_vLayoutTypes. With a mask of 0x9 the list holds "2 (TL,BR)" and "4 (TL,TR,BL,BR)",
// m_vLayoutTypes holds 0 and 3, and selecting entry 1 stores type 3.
const LayoutEntry kLayouts[] = {
    {0x1, "2 (TL,BR)", 0},
    {0x400, "2 (TL,TR)", 9},
    {0x800, "2 (BL,BR)", 10},
    {0x2, "3 (TL,TR,BR)", 1},
    {0x4, "3 (TL,BL,BR)", 2},
    {0x200, "3 (TL,BL,TR)", -1},
    {0x4000, "3 (BR,TR,TL)", 13},
    {0x8000, "3 (BR,BL,TL)", 14},
    {0x8, "4 (TL,TR,BL,BR)", 3},
    {0x10000, "4 (TL,TR,BL,BR) Circles", 15},
    {0x2000, "4 (OPOS XY)", 12},
    {0x10, "1 (TL)", 4},
    {0x20, "1 (TR)", 5},
    {0x40, "1 (BL)", 6},
    {0x80, "1 (BR)", 7},
    {0x100, "Paper Edge", 8},
    {0x1000, "3 Auto PNC (TL,TR,BR)", 11},
};
// The position is stored directly as the offset type, 0 to 2. Reordering these texts would change
// the meaning of stored settings, and a fourth one would need the range checks on the placement
// widened too.
const char* const kPlacements[] = {"Mark offset around design", "Mark inset from print bounds",
                                   "Mark inset from page bounds"};

// Editable-settings bits of a mark set.
constexpr int64_t kMarkSizeEditable = 0x2;
// These bits are tested against the mark set's m_nFieldVisibility, separately from the feature
// words of the dialog.
constexpr int64_t kMarkThickEditable = 0x4;
constexpr int64_t kMarkOffsetEditable = 0x8;

// One matching bit is enough, so passing two flags joined with | asks whether either is set.
bool Has(uint64_t word, uint64_t bits)
{
  return (word & bits) != 0;
}

}  // namespace

// The workspace and the cutter may both be null. Without a cutter there is no settings record, and
// the methods that use m_pSettings check for that.
CDV_VrimCutterSettingsDialog::CDV_VrimCutterSettingsDialog(CDV_VrimCutWorkspace* workspace, CDV_VrimCutter* cutter,
                                                           uint64_t word1, uint64_t word2)
    : m_pWorkspace(workspace),
      m_pCutter(cutter),
      m_pSettings(cutter ? cutter->GetCurrentSettings() : nullptr),
      m_nWord1(word1),
      m_nWord2(word2)
{
  CDV_VrimDocument* document = workspace ? workspace->GetDocument() : nullptr;
  // Without a document, or with a unit other than millimetres or centimetres, lengths are shown in
  // inches.
  const int32_t units = document ? document->m_nMatUnits : kVrimUnitsInches;
  m_nDocumentUnits = (units == kVrimUnitsMillimetres || units == kVrimUnitsCentimetres) ? units : kVrimUnitsInches;
  // This is an entry number of the scale unit list: 0 inch, 1 mm, 2 HP-GL. The list has no
  // centimetres, so a centimetre document starts with millimetres.
  m_nScaleUnits = m_nDocumentUnits == kVrimUnitsInches ? 0 : 1;
  // The record and its mark set are edited in place: the snapshot puts them back on cancel.
  m_bSnapshot = m_pSettings != nullptr && m_pSettings->SaveState();
}

// OnEndDialog and OnClose clear m_bSnapshot once they have dealt with the snapshot, so this
// releases one that is still pending and does not release it twice.
CDV_VrimCutterSettingsDialog::~CDV_VrimCutterSettingsDialog()
{
  if (m_bSnapshot && m_pSettings != nullptr)
    m_pSettings->DiscardState();
}

// Null when there is no settings record, and callers also allow for a record that has no mark set.
CDV_VrimRegMarksBase* CDV_VrimCutterSettingsDialog::GetMarks() const
{
  return m_pSettings ? m_pSettings->GetRegMarks() : nullptr;
}

// Without a workspace the message is dropped, but callers still return false for the refused
// value.
void CDV_VrimCutterSettingsDialog::Message(int titleId, int textId)
{
  if (m_pWorkspace)
    m_pWorkspace->ShowMessage(titleId, textId, kVrimStyleError);
}

// ---------------------------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------------------------

bool CDV_VrimCutterSettingsDialog::AttachControls()
{
  // Ties a control tag to the member that handles it and to its initial visibility.
  struct Binding
  {
    int64_t tag;
    CDV_Control* control;
    bool shown;
  };
  // The first feature word decides nearly all rows; the job code text and the segment sections box
  // depend on the second word.
  const uint64_t w = m_nWord1;
  const bool marks = Has(w, kVrimOldMarks);
  const Binding bindings[] = {
      {T("mUni"), &m_comboUnits, Has(w, kVrimOldScale)},
      {T("eRsx"), &m_editX, Has(w, kVrimOldScale)},
      {T("eRsy"), &m_editY, Has(w, kVrimOldScale)},
      {T("mBrt"), &m_comboBaudrate, Has(w, kVrimOldBaud)},
      {T("sBrt"), &m_staticBaudrate, Has(w, kVrimOldBaud)},
      {T("sMkx"), &m_boxRegMarks, marks},
      {T("mP2m"), &m_comboMarkType, marks},
      {T("mP2o"), &m_comboMarkOffsetType, marks},
      {T("eMko"), &m_editMarkOffset, marks},
      {T("eMks"), &m_editMarkSize, marks},
      {T("eMkt"), &m_editMarkThickness, marks},
      {T("sMky"), &m_staticMarkY, marks},
      {T("sMko"), &m_staticMarkOffset, marks},
      {T("sMks"), &m_staticMarkSize, marks},
      {T("sMkt"), &m_staticMarkThickness, marks},
      {T("mLng"), &m_comboLanguage, Has(w, kVrimOldLanguage)},
      {T("sLng"), &m_staticLanguage, Has(w, kVrimOldLanguage)},
      {T("eBlW"), &m_editBladeWidth, Has(w, kVrimOldBladeWidth)},
      {T("sBlW"), &m_staticBladeWidth, Has(w, kVrimOldBladeWidth)},
      {T("eOvr"), &m_editOvercut, Has(w, kVrimOldOvercut)},
      {T("sOvr"), &m_staticOvercut, Has(w, kVrimOldOvercut)},
      {T("cOvr"), &m_checkOvercut, Has(w, kVrimOldOvercut)},
      {T("eBlX"), &m_editBladeOriginOffsetX, Has(w, kVrimOldBladeOffset)},
      {T("eBlY"), &m_editBladeOriginOffsetY, Has(w, kVrimOldBladeOffset)},
      {T("mCrv"), &m_comboCurveResolution, Has(w, kVrimOldCurveResolution)},
      {T("sCrv"), &m_staticCurve, Has(w, kVrimOldCurveResolution)},
      {T("mSpd"), &m_comboCommSpeed, Has(w, kVrimOldCommSpeed)},
      {T("lScr"), &m_sliderScoring, Has(w, kVrimOldScoring)},
      {T("sScr"), &m_staticScoring, Has(w, kVrimOldScoring)},
      {T("lLzs"), &m_sliderLaserPreviewSpeed, Has(w, kVrimOldPreviewSpeed)},
      {T("sLzs"), &m_staticLaserPreviewSpeed, Has(w, kVrimOldPreviewSpeed)},
      {T("cSPs"), &m_checkUseSimpleSpeedPressure, Has(w, kVrimOldSimpleSpeed)},
      {T("sJog"), &m_boxJogSpeed, Has(w, kVrimOldJogSteps)},
      {T("eJg1"), &m_editJogSpeedNormal, Has(w, kVrimOldJogSteps)},
      {T("sJg1"), &m_staticJogSpeedNormal, Has(w, kVrimOldJogSteps)},
      {T("eJg2"), &m_editJogSpeedFast, Has(w, kVrimOldJogSteps)},
      {T("sJg2"), &m_staticJogSpeedFast, Has(w, kVrimOldJogSteps)},
      {T("cMVs"), &m_checkConstantMoveSpeed, Has(w, kVrimOldMoveSpeed)},
      {T("lMVs"), &m_sliderMoveSpeed, Has(w, kVrimOldMoveSpeed)},
      {T("sMVs"), &m_staticMoveSpeed, Has(w, kVrimOldMoveSpeed)},
      {T("cSgx"), &m_checkSegmentX, Has(w, kVrimOldSegmentX | kVrimOldSegmentSwitch)},
      {T("eSgx"), &m_editSegmentXStep, Has(w, kVrimOldSegmentX | kVrimOldSegmentSwitch)},
      {T("sSgx"), &m_staticSegmentXStep, Has(w, kVrimOldSegmentX | kVrimOldSegmentSwitch)},
      {T("mStp"), &m_comboStepSize, Has(w, kVrimOldBaseResolution)},
      {T("sStp"), &m_staticStepSize, Has(w, kVrimOldBaseResolution)},
      {T("eTox"), &m_editToolOffsetX, Has(w, kVrimOldToolOffset)},
      {T("eToy"), &m_editToolOffsetY, Has(w, kVrimOldToolOffset)},
      {T("sTox"), &m_staticToolOffsetX, Has(w, kVrimOldToolOffset)},
      {T("sToy"), &m_staticToolOffsetY, Has(w, kVrimOldToolOffset)},
      {T("bFrw"), &m_buttonFirmware, Has(w, kVrimOldFirmware)},
      {T("eMka"), &m_editMarkSensitivity, Has(w, kVrimOldSensitivity)},
      {T("sMka"), &m_staticMarkSensitivity, Has(w, kVrimOldSensitivity)},
      // With the one switch the Y box stays hidden.
      {T("cSgy"), &m_checkSegmentY, Has(w, kVrimOldSegmentY) && !Has(w, kVrimOldSegmentSwitch)},
      {T("eSgy"), &m_editSegmentYStep, Has(w, kVrimOldSegmentY | kVrimOldSegmentSwitch)},
      {T("sSgy"), &m_staticSegmentYStep, Has(w, kVrimOldSegmentY | kVrimOldSegmentSwitch)},
      {T("sMkL"), &m_staticMarginLeft, Has(w, kVrimOldMargins)},
      {T("sMkR"), &m_staticMarginRight, Has(w, kVrimOldMargins)},
      {T("sMkT"), &m_staticMarginTop, Has(w, kVrimOldMargins)},
      {T("sMkB"), &m_staticMarginBottom, Has(w, kVrimOldMargins)},
      {T("eMkL"), &m_editMarginLeft, Has(w, kVrimOldMargins)},
      {T("eMkT"), &m_editMarginTop, Has(w, kVrimOldMargins)},
      {T("eMkB"), &m_editMarginBottom, Has(w, kVrimOldMargins)},
      {T("eSfh"), &m_editToolSurfaceHeight, Has(w, kVrimOldSurfaceHeight)},
      {T("sSfh"), &m_staticToolSurfaceHeight, Has(w, kVrimOldSurfaceHeight)},
      {T("cMbc"), &m_checkJobCode, Has(w, kVrimOldJobCode)},
      {T("eMbc"), &m_editJobCode, Has(m_nWord2, kVrimOld2JobCodeText)},
      {T("cSst"), &m_checkSegmentSections, Has(m_nWord2, kVrimOld2SegmentSections)},
      {T("sUni"), &m_captionScale, Has(w, kVrimOldScale)},
      {T("sBlO"), &m_captionBladeOffset, Has(w, kVrimOldBladeOffset)},
      {T("sCms"), &m_captionCommSpeed, Has(w, kVrimOldCommSpeed)},
      {T("sScL"), &m_captionScoring, Has(w, kVrimOldScoring)},
      {T("sLzL"), &m_captionPreview, Has(w, kVrimOldPreviewSpeed)},
      {T("bDef"), &m_buttonSetDefaults, true},
  };
  // Hidden controls are attached as well, because DataToControls fills fields without testing
  // their feature bits. The later Show calls in InitControls and DataToControls refine the
  // visibility set here.
  for (const Binding& b : bindings)
  {
    AttachControl(b.tag, b.control);
    b.control->Show(b.shown);
  }
  return true;
}

// Runs after AttachControls, since it fills attached controls, and before DataToControls, which
// needs the lists, m_vLayoutTypes and the unit factors prepared here.
bool CDV_VrimCutterSettingsDialog::InitControls()
{
  // The order defines the values of m_nScaleUnits, which ShowScale and ReadScale test as 0, 1 and
  // 2.
  for (const char* text : {"inch", "mm", "HP-GL"})
    m_comboUnits.AddString(text);
  for (int64_t baud : kBauds)
    m_comboBaudrate.AddString(std::to_string(baud).c_str());
  CDV_VrimRegMarksBase* marks = GetMarks();
  // Kept parallel to the entries of m_comboMarkType: each text added to that list is matched by
  // one type pushed here.
  m_vLayoutTypes.clear();
  if (marks == nullptr)
  {
    // A record without a mark set gets a single placeholder entry. Its type of -1 keeps the two
    // lists equally long and cannot be stored.
    m_comboMarkType.AddStringId(kNoMarksString);
    m_vLayoutTypes.push_back(-1);
    for (CDV_Control* c : std::initializer_list<CDV_Control*>{&m_comboMarkOffsetType, &m_editMarkOffset, &m_editMarkSize,
                                                             &m_editMarkThickness, &m_staticMarkOffset, &m_staticMarkSize,
                                                             &m_staticMarkThickness, &m_staticMarkY})
      c->Show(false);
  }
  else
  {
    for (const LayoutEntry& e : kLayouts)
      if (m_nLayoutMask & e.bit)
      {
        m_comboMarkType.AddString(e.text);
        m_vLayoutTypes.push_back(e.type);
      }
    for (const char* text : kPlacements)
      m_comboMarkOffsetType.AddString(text);
    // Without this test, the Show calls below could bring back mark fields that AttachControls has
    // hidden because the cutter lacks the feature.
    if (Has(m_nWord1, kVrimOldMarks))
    {
      // Offset, size and thickness can be switched separately, and each caption follows its field.
      // The offset bit also covers the placement list.
      const int64_t editable = marks->m_nFieldVisibility;
      const bool offset = (editable & kMarkOffsetEditable) != 0;
      for (CDV_Control* c : std::initializer_list<CDV_Control*>{&m_comboMarkOffsetType, &m_editMarkOffset, &m_staticMarkOffset})
        c->Show(offset);
      m_editMarkSize.Show((editable & kMarkSizeEditable) != 0);
      m_staticMarkSize.Show((editable & kMarkSizeEditable) != 0);
      m_editMarkThickness.Show((editable & kMarkThickEditable) != 0);
      m_staticMarkThickness.Show((editable & kMarkThickEditable) != 0);
    }
  }
  if (m_pSettings)
  {
    m_pSettings->FillCommandLanguageList(&m_comboLanguage);
    m_pSettings->FillStepSizeList(&m_comboStepSize);
  }
  // The entry order is the stored value: DataToControls selects by m_nCurveResolution and
  // ControlsToData writes the selection back. The communication speed list below works the same
  // way with m_nCommSpeed.
  for (int id : {1017, 1009, 1015})
    m_comboCurveResolution.AddStringId(id);
  for (int id : {1197, 1009, 1198})
    m_comboCommSpeed.AddStringId(id);
  // With no cutter to ask, the sliders keep the one-value range 1 to 1.
  int64_t low = 1, high = 1;
  if (m_pCutter)
    m_pCutter->GetForceRange(low, high);
  m_sliderScoring.SetRange(low, high, false);
  low = high = 1;
  // The laser preview slider and the move speed slider share the cutter's speed range.
  if (m_pCutter)
    m_pCutter->GetSpeedRange(low, high);
  m_sliderLaserPreviewSpeed.SetRange(low, high, false);
  m_sliderMoveSpeed.SetRange(low, high, false);
  // What typing accepts: digits and a point; with a minus; digits and a minus; digits only.
  for (CDV_ControlEditBox* field : {&m_editX, &m_editY, &m_editMarkOffset, &m_editMarkSize, &m_editMarkThickness,
                                    &m_editJogSpeedNormal, &m_editJogSpeedFast, &m_editSegmentXStep, &m_editSegmentYStep,
                                    &m_editMarginLeft, &m_editMarginTop, &m_editMarginBottom})
    field->SetDisplayOption(kDigitsAndPoint);
  for (CDV_ControlEditBox* field : {&m_editBladeOriginOffsetX, &m_editBladeOriginOffsetY, &m_editToolOffsetX, &m_editToolOffsetY})
    field->SetDisplayOption(kSignedDecimal);
  m_editMarkSensitivity.SetDisplayOption(kSignedDigits);
  m_editToolSurfaceHeight.SetDisplayOption(kDigitsOnly);
  // The surface height range on the next line is repeated as a clamp in ControlsToData, so the two
  // must be changed together.
  m_editMarkSensitivity.SetRange(-24, 24, 1);
  m_editToolSurfaceHeight.SetRange(1, 670, 1);
  // The display unit of the length fields follows the document.
  m_dFactor = m_nDocumentUnits == kVrimUnitsMillimetres ? 25.4 : m_nDocumentUnits == kVrimUnitsCentimetres ? 2.54 : 1.0;
  // Segment steps are held in millimetres, so they are divided by 25.4 before this factor is
  // applied. A step of 12.7 shows as 0.5 in an inch document and as 1.27 in a centimetre document.
  m_dSegmentFactor = m_dFactor;
  if (marks)
  {
    // The mark set holds offset limits in inches, so the display factor alone converts them.
    m_editMarkOffset.SetRange(marks->m_dOffsetMin * m_dFactor, marks->m_dOffsetMax * m_dFactor, 0.5);
    // Size limits are held in millimetres and go through inches first. A limit of 5 becomes 5 /
    // 25.4 * 2.54 = 0.5 in a centimetre document.
    m_editMarkSize.SetRange(marks->m_dSizeMin / 25.4 * m_dFactor, marks->m_dSizeMax / 25.4 * m_dFactor, 0.5);
    // Thickness is shown and stored without conversion, whatever the document unit, so its limits
    // are not scaled either.
    m_editMarkThickness.SetRange(marks->m_dThickMin, marks->m_dThickMax, 0.05);
  }
  return true;
}

// Takes steps per inch and shows them relative to the record's default resolution, or to 1016 if
// that is not positive. With a base of 1016, a value of 1016 appears as 1 in inches, 25.4 in
// millimetres and 1016 in HP-GL units.
void CDV_VrimCutterSettingsDialog::ShowScale(double x, double y)
{
  const double base = m_pSettings && m_pSettings->m_nUnitsPerInchDefault > 0 ? double(m_pSettings->m_nUnitsPerInchDefault)
                                                                             : 1016.0;
  auto show = [&](CDV_ControlEditBox& field, double value) {
    if (m_nScaleUnits == 2)
      field.SetInt(std::llround(value), false);
    else if (m_nScaleUnits == 1)
      field.SetDouble(0, 3, false, value * 25.4 / base);
    else
      field.SetDouble(0, 3, false, value / base);
  };
  show(m_editX, x);
  show(m_editY, y);
}

// The inverse of ShowScale, giving steps per inch. The unit is passed in because the field may
// still show the old one. With a base of 1016, typing 12.7 in millimetres gives 12.7 / 25.4 * 1016
// = 508. If the field cannot be read, value is left untouched.
bool CDV_VrimCutterSettingsDialog::ReadScale(CDV_ControlEditBox& field, int64_t units, double& value)
{
  const double base = m_pSettings && m_pSettings->m_nUnitsPerInchDefault > 0 ? double(m_pSettings->m_nUnitsPerInchDefault)
                                                                             : 1016.0;
  double typed = 0;
  if (!field.GetDouble(typed))
    return false;
  value = units == 2 ? typed : units == 1 ? typed / 25.4 * base : typed * base;
  return true;
}

// Rereads the three values from the mark set, converting offset from inches and size from
// millimetres and leaving thickness as it is. OnMarkLayoutChanged uses it so the fields match the
// mark set after a new type is stored.
void CDV_VrimCutterSettingsDialog::ShowMarkValues()
{
  CDV_VrimRegMarksBase* marks = GetMarks();
  if (marks == nullptr)
    return;
  m_editMarkOffset.SetDouble(0, 3, false, marks->GetOffset() * m_dFactor);
  m_editMarkSize.SetDouble(0, 3, false, marks->GetSize() / 25.4 * m_dFactor);
  m_editMarkThickness.SetDouble(0, 3, false, marks->GetThick());
}

// Copies the record and the mark set into the controls, both at start and after the defaults are
// restored. It overwrites typed text that has not been stored yet.
void CDV_VrimCutterSettingsDialog::DataToControls()
{
  CDV_VrimCutterSettings* s = m_pSettings;
  if (s == nullptr)
    return;
  m_comboUnits.SetCurSel(m_nScaleUnits);
  ShowScale(double(s->m_nUnitsPerInchX), double(s->m_nUnitsPerInchY));
  // An unlisted rate selects 9600.
  const int64_t* baud = std::find(std::begin(kBauds), std::end(kBauds), s->m_SerialLine.m_nBaudRate);
  // Entry 1 is 9600 in kBauds. The pointer difference otherwise gives the entry number, so 19200
  // selects entry 3.
  m_comboBaudrate.SetCurSel(baud == std::end(kBauds) ? 1 : baud - std::begin(kBauds));
  if (CDV_VrimRegMarksBase* marks = GetMarks())
  {
    const auto type = std::find(m_vLayoutTypes.begin(), m_vLayoutTypes.end(), s->m_nRegMarkType);
    // A stored type that the layout mask leaves out of the list selects the first entry.
    m_comboMarkType.SetCurSel(type == m_vLayoutTypes.end() ? 0 : type - m_vLayoutTypes.begin());
    const int32_t placement = marks->GetOffsetType();
    m_comboMarkOffsetType.SetCurSel(placement >= 0 && placement <= 2 ? placement : 0);
    ShowMarkValues();
    m_editSegmentXStep.SetDouble(0, 3, false, marks->GetSegmentX() / 25.4 * m_dSegmentFactor);
    m_editSegmentYStep.SetDouble(0, 3, false, marks->GetSegmentY() / 25.4 * m_dSegmentFactor);
    if (IsSegmentSwitch())
    {
      // One switch: the box shows either flag; the Y step follows the X flag.
      const bool on = marks->UsesSegmentsX() || marks->UsesSegmentsY();
      // UsesSegmentsX and UsesSegmentsY are separate flags in the mark set even when one box
      // stands for both, so a set with just the Y flag still shows the box ticked.
      m_checkSegmentX.SetCheck(on);
      m_editSegmentXStep.Enable(on);
      m_editSegmentYStep.Enable(marks->UsesSegmentsX());
      m_checkSegmentSections.Enable(on);
    }
    else
    {
      m_checkSegmentX.SetCheck(marks->UsesSegmentsX());
      m_checkSegmentY.SetCheck(marks->UsesSegmentsY());
      m_editSegmentXStep.Enable(marks->UsesSegmentsX());
      m_editSegmentYStep.Enable(marks->UsesSegmentsY());
    }
    m_editMarginLeft.SetDouble(0, 3, false, marks->GetMarginLeft() * m_dFactor);
    m_editMarginTop.SetDouble(0, 3, false, marks->GetMarginTop() * m_dFactor);
    m_editMarginBottom.SetDouble(0, 3, false, marks->GetMarginBottom() * m_dFactor);
    m_editMarkSensitivity.SetInt(marks->GetSensitivity(), false);
    m_checkJobCode.SetCheck(marks->UsesBarcode());
    m_editJobCode.SetTextString(marks->GetBarcodeText(), false);
    // The text field needs both the feature bit of the second word and a ticked job code box.
    // OnJobCodeCheck applies the same rule when the box is clicked.
    if (m_checkJobCode.IsAttached() && Has(m_nWord1, kVrimOldJobCode))
      m_editJobCode.Show(Has(m_nWord2, kVrimOld2JobCodeText) && marks->UsesBarcode());
    m_checkSegmentSections.SetCheck(marks->GetSegmentSections());
  }
  else
    m_comboMarkType.SetCurSel(0);
  s->ShowCommandLanguage(&m_comboLanguage);
  s->ShowStepSize(&m_comboStepSize);
  double bx = 0, by = 0;
  // The blade origin offsets are shown as the record returns them, to two decimals and without the
  // document unit factor.
  s->GetOriginOffset(bx, by, 1);
  m_editBladeOriginOffsetX.SetDouble(0, 2, false, bx);
  m_editBladeOriginOffsetY.SetDouble(0, 2, false, by);
  m_comboCurveResolution.SetCurSel(s->m_nCurveResolution);
  m_comboCommSpeed.SetCurSel(s->m_nCommSpeed);
  m_sliderScoring.SetPos(s->m_nScoringPressure, false);
  m_sliderLaserPreviewSpeed.SetPos(s->m_nPreviewSpeed, false);
  m_sliderMoveSpeed.SetPos(s->m_nMoveSpeed, false);
  CDV_String label;
  // The slider labels come from the cutter, which formats pressure and speed as text, so without a
  // cutter they are not updated.
  if (m_pCutter)
  {
    m_pCutter->FormatPressure(s->m_nScoringPressure, label);
    m_staticScoring.SetTextString(label, false);
    m_pCutter->FormatSpeed(s->m_nPreviewSpeed, label);
    m_staticLaserPreviewSpeed.SetTextString(label, false);
    m_pCutter->FormatSpeed(s->m_nMoveSpeed, label);
    m_staticMoveSpeed.SetTextString(label, false);
  }
  m_checkUseSimpleSpeedPressure.SetCheck(s->m_bUseSimpleSpeed);
  m_checkConstantMoveSpeed.SetCheck(s->m_bUseMoveSpeed);
  m_sliderMoveSpeed.Enable(s->m_bUseMoveSpeed);
  // Jog steps and tool offsets are stored in device steps and shown in inches, even in a metric
  // document.
  const double base = s->m_nUnitsPerInchDefault > 0 ? double(s->m_nUnitsPerInchDefault) : 1016.0;
  m_editJogSpeedNormal.SetDouble(0, 3, false, double(s->m_nJogNormal) / base);
  m_editJogSpeedFast.SetDouble(0, 3, false, double(s->m_nJogFast) / base);
  // Four decimals are enough to get the whole step back at a base of 1016: 100 steps show as
  // 0.0984, and 0.0984 * 1016 = 99.97 rounds to 100 in ControlsToData.
  m_editToolOffsetX.SetDouble(0, 4, false, double(s->m_nRotaryToolOffsetX) / base);
  m_editToolOffsetY.SetDouble(0, 4, false, double(s->m_nRotaryToolOffsetY) / base);
  m_editToolSurfaceHeight.SetInt(s->m_nToolSurfaceHeight, false);
}

// Returns false when the mark set refuses the value, which stops ControlsToData and keeps the
// window open. An unreadable, zero or negative entry counts as nothing to store and returns true.
// After a refusal the field shows the stored offset again.
bool CDV_VrimCutterSettingsDialog::ApplyMarkOffset()
{
  CDV_VrimRegMarksBase* marks = GetMarks();
  double value = 0;
  if (marks == nullptr || !m_editMarkOffset.GetDouble(value) || value <= 0)
    return true;  // nothing to store
  if (marks->SetOffset(value / m_dFactor))
    return true;
  Message(kTitleValue, 3134);
  m_editMarkOffset.SetDouble(0, 3, false, marks->GetOffset() * m_dFactor);
  return false;
}

// Chooses the margin by the address of the field, and a field that is neither left nor top is
// taken as the bottom one. Callers must therefore pass one of the three margin fields.
bool CDV_VrimCutterSettingsDialog::ApplyMargin(CDV_ControlEditBox& field)
{
  CDV_VrimRegMarksBase* marks = GetMarks();
  double value = 0;
  if (marks == nullptr || !field.GetDouble(value) || value <= 0)
    return true;
  const double inches = value / m_dFactor;
  bool stored = false;
  double current = 0;
  if (&field == &m_editMarginLeft)
  {
    stored = marks->SetMarginLeft(inches);
    // Read after the setter, so that a refused entry is replaced in the field by what the mark set
    // really holds.
    current = marks->GetMarginLeft();
  }
  else if (&field == &m_editMarginTop)
  {
    stored = marks->SetMarginTop(inches);
    current = marks->GetMarginTop();
  }
  else
  {
    stored = marks->SetMarginBottom(inches);
    current = marks->GetMarginBottom();
  }
  if (stored)
    return true;
  Message(kTitleValue, 3134);
  field.SetDouble(0, 3, false, current * m_dFactor);
  return false;
}

// Follows the rules of ApplyMarkOffset, but the mark set takes millimetres: 0.5 typed in a
// centimetre document is stored as 0.5 / 2.54 * 25.4 = 5.
bool CDV_VrimCutterSettingsDialog::ApplyMarkSize()
{
  CDV_VrimRegMarksBase* marks = GetMarks();
  double value = 0;
  if (marks == nullptr || !m_editMarkSize.GetDouble(value) || value <= 0)
    return true;
  if (marks->SetSize(value / m_dFactor * 25.4))
    return true;
  Message(kTitleValue, 3135);
  m_editMarkSize.SetDouble(0, 3, false, marks->GetSize() / 25.4 * m_dFactor);
  return false;
}

// The typed number goes to the mark set unconverted, matching ShowMarkValues.
bool CDV_VrimCutterSettingsDialog::ApplyMarkThick()
{
  CDV_VrimRegMarksBase* marks = GetMarks();
  double value = 0;
  if (marks == nullptr || !m_editMarkThickness.GetDouble(value) || value <= 0)
    return true;
  if (marks->SetThick(value))
    return true;
  // The thickness field keeps the typed text.
  Message(kTitleValue, 3136);
  return false;
}

// Stores fields in sequence and stops at the first refused one, with a message and false. Fields
// handled before that point are already in the record; they stay there while the window remains
// open, and the snapshot can still undo them. Groups whose feature bit is clear are skipped, so
// hidden controls do not overwrite settings. Without a record it returns true, which lets OK close
// the window.
bool CDV_VrimCutterSettingsDialog::ControlsToData()
{
  CDV_VrimCutterSettings* s = m_pSettings;
  if (s == nullptr)
    return true;
  const uint64_t w = m_nWord1;
  if (Has(w, kVrimOldBaseResolution))
    s->ReadStepSize(&m_comboStepSize);
  if (Has(w, kVrimOldScale))
  {
    double x = 0, y = 0;
    const bool readX = ReadScale(m_editX, m_nScaleUnits, x);
    // The limits apply to steps per inch after conversion, whatever unit was typed. With a base of
    // 1016, 2 inches gives 2032 and is accepted, while 3 inches gives 3048 and is refused. A
    // failed read leaves x at 0, so the rounding still has a defined input.
    const int64_t ix = std::llround(x);
    if (!readX || ix < 10 || ix > 3000)
    {
      Message(kTitleValue, 3116);
      return false;
    }
    const bool readY = ReadScale(m_editY, m_nScaleUnits, y);
    const int64_t iy = std::llround(y);
    if (!readY || iy < 10 || iy > 3000)
    {
      Message(kTitleValue, 3117);
      return false;
    }
    // Stored once both axes have passed, so a refused Y does not leave a new X beside an old Y.
    s->m_nUnitsPerInchX = ix;
    s->m_nUnitsPerInchY = iy;
  }
  CDV_VrimRegMarksBase* marks = GetMarks();
  if (Has(w, kVrimOldMarks) && marks != nullptr)
  {
    const int64_t entry = m_comboMarkType.GetCurSel();
    // Covers an empty selection, an entry beyond the list and the entries of type -1; in these
    // cases the stored layout is kept.
    if (entry >= 0 && entry < int64_t(m_vLayoutTypes.size()) && m_vLayoutTypes[entry] >= 0)
      s->SetRegMarkType(m_vLayoutTypes[entry]);
    const int64_t placement = m_comboMarkOffsetType.GetCurSel();
    if (placement >= 0 && placement <= 2)
      marks->SetOffsetType(int32_t(placement));
    if (!ApplyMarkOffset())
      return false;
    // The || operators stop at the first refused margin, so one message appears rather than up to
    // three.
    if (Has(w, kVrimOldMargins) &&
        (!ApplyMargin(m_editMarginLeft) || !ApplyMargin(m_editMarginTop) || !ApplyMargin(m_editMarginBottom)))
      return false;
    if (!ApplyMarkSize() || !ApplyMarkThick())
      return false;
  }
  if (Has(w, kVrimOldBaud))
  {
    // A negative entry means nothing is selected, and the stored rate is then kept.
    const int64_t entry = m_comboBaudrate.GetCurSel();
    if (entry >= 0 && entry < int64_t(std::size(kBauds)))
      s->m_SerialLine.m_nBaudRate = kBauds[entry];
  }
  if (Has(w, kVrimOldBladeOffset))
  {
    double bx = 0, by = 0, storedX = 0, storedY = 0;
    // Read before the checks so that a refused entry can be replaced by the stored offset. Both
    // axes must lie within -40 to 40, limits included, before either is written.
    s->GetOriginOffset(storedX, storedY, 1);
    if (!m_editBladeOriginOffsetX.GetDouble(bx) || bx < -40 || bx > 40)
    {
      Message(kTitleApp, 3125);
      m_editBladeOriginOffsetX.SetDouble(0, 2, false, storedX);
      return false;
    }
    if (!m_editBladeOriginOffsetY.GetDouble(by) || by < -40 || by > 40)
    {
      Message(kTitleApp, 3126);
      m_editBladeOriginOffsetY.SetDouble(0, 2, false, storedY);
      return false;
    }
    s->SetOriginOffset(1, bx, by);
  }
  if (Has(w, kVrimOldLanguage))
    s->ReadCommandLanguage(&m_comboLanguage);
  // No selection gives a negative entry number, which must not reach the record as a resolution.
  // The communication speed below has the same guard.
  if (Has(w, kVrimOldCurveResolution) && m_comboCurveResolution.GetCurSel() >= 0)
    s->m_nCurveResolution = m_comboCurveResolution.GetCurSel();
  if (Has(w, kVrimOldCommSpeed) && m_comboCommSpeed.GetCurSel() >= 0)
    s->m_nCommSpeed = m_comboCommSpeed.GetCurSel();
  if (Has(w, kVrimOldScoring))
    s->m_nScoringPressure = m_sliderScoring.GetPos();
  if (Has(w, kVrimOldPreviewSpeed))
    s->m_nPreviewSpeed = m_sliderLaserPreviewSpeed.GetPos();
  if (Has(w, kVrimOldSimpleSpeed))
    s->m_bUseSimpleSpeed = m_checkUseSimpleSpeedPressure.GetCheck() != 0;
  if (Has(w, kVrimOldMoveSpeed))
  {
    s->m_bUseMoveSpeed = m_checkConstantMoveSpeed.GetCheck() != 0;
    s->m_nMoveSpeed = m_sliderMoveSpeed.GetPos();
  }
  const double base = s->m_nUnitsPerInchDefault > 0 ? double(s->m_nUnitsPerInchDefault) : 1016.0;
  double value = 0;
  if (Has(w, kVrimOldJogSteps))
  {
    if (m_editJogSpeedNormal.GetDouble(value))
      s->m_nJogNormal = int64_t(value * base);
    if (m_editJogSpeedFast.GetDouble(value))
      s->m_nJogFast = int64_t(value * base);
  }
  if (Has(w, kVrimOldToolOffset))
  {
    if (m_editToolOffsetX.GetDouble(value))
      s->m_nRotaryToolOffsetX = std::llround(value * base);
    if (m_editToolOffsetY.GetDouble(value))
      s->m_nRotaryToolOffsetY = std::llround(value * base);
  }
  int64_t number = 0;
  // An entry outside the range is moved to the nearest limit without a message: 0 becomes 1 and
  // 900 becomes 670. An unreadable field leaves the stored height alone.
  if (Has(w, kVrimOldSurfaceHeight) && m_editToolSurfaceHeight.GetInt(number))
    s->m_nToolSurfaceHeight = std::clamp<int64_t>(number, 1, 670);
  if (marks != nullptr)
  {
    if (Has(w, kVrimOldSensitivity) && m_editMarkSensitivity.GetInt(number))
      marks->SetSensitivity(number);
    // Stores one step in millimetres while its segments are on; while they are off the stored step
    // is left alone. In an inch document 0.5 becomes 12.7. An unreadable field stores 1 mm.
    auto storeSegment = [&](bool on, CDV_ControlEditBox& field, bool x) {
      if (!on)
        return;
      double step = 0;
      const double mm = field.GetDouble(step) ? step / m_dSegmentFactor * 25.4 : 1.0;
      if (x)
        marks->SetSegmentX(mm);
      else
        marks->SetSegmentY(mm);
    };
    // The three segment arrangements are a single switch for both axes, X alone and Y alone. The
    // last two can apply together, but the switch excludes both of them.
    if (IsSegmentSwitch())
    {
      // The one box sets the X flag; either flag on stores both steps.
      marks->SetUseSegmentsX(m_checkSegmentX.GetCheck() != 0);
      const bool any = marks->UsesSegmentsX() || marks->UsesSegmentsY();
      storeSegment(any, m_editSegmentXStep, true);
      storeSegment(any, m_editSegmentYStep, false);
    }
    else if (Has(w, kVrimOldSegmentX))
    {
      marks->SetUseSegmentsX(m_checkSegmentX.GetCheck() != 0);
      storeSegment(marks->UsesSegmentsX(), m_editSegmentXStep, true);
    }
    if (Has(w, kVrimOldSegmentY) && !IsSegmentSwitch())
    {
      marks->SetUseSegmentsY(m_checkSegmentY.GetCheck() != 0);
      storeSegment(marks->UsesSegmentsY(), m_editSegmentYStep, false);
    }
    if (Has(w, kVrimOldJobCode))
      marks->SetUseBarcode(m_checkJobCode.GetCheck() != 0);
  }
  return true;
}

// The order matters: lists and ranges need attached controls, and copying the record needs the
// filled lists and the unit factors.
bool CDV_VrimCutterSettingsDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Commands and edits
// ---------------------------------------------------------------------------------------------

void CDV_VrimCutterSettingsDialog::OnUnitsChanged()
{
  // Both fields are read in the old unit before m_nScaleUnits changes, because their text still
  // belongs to it. With a base of 1016, 1 inch reads as 1016 steps and reappears as 25.4 after
  // switching to millimetres.
  double x = 0, y = 0;
  const bool readX = ReadScale(m_editX, m_nScaleUnits, x);
  const bool readY = ReadScale(m_editY, m_nScaleUnits, y);
  const int64_t units = m_comboUnits.GetCurSel();
  if (units < 0 || units > 2)
    return;
  m_nScaleUnits = units;
  // A field that could not be read falls back to the stored scale. The converted values are
  // display only; the record changes in ControlsToData.
  if (m_pSettings)
    ShowScale(readX ? x : double(m_pSettings->m_nUnitsPerInchX), readY ? y : double(m_pSettings->m_nUnitsPerInchY));
}

// Stores the type at once instead of waiting for OK, then refreshes the size, offset and thickness
// fields from the mark set. Cancel undoes it through the snapshot.
void CDV_VrimCutterSettingsDialog::OnMarkLayoutChanged()
{
  const int64_t entry = m_comboMarkType.GetCurSel();
  if (m_pSettings == nullptr || entry < 0 || entry >= int64_t(m_vLayoutTypes.size()) || m_vLayoutTypes[entry] < 0)
    return;
  m_pSettings->SetRegMarkType(m_vLayoutTypes[entry]);
  ShowMarkValues();
}

// Stored at once, after which the offset is read back so that the field matches the mark set under
// the new placement.
void CDV_VrimCutterSettingsDialog::OnMarkPlacementChanged()
{
  CDV_VrimRegMarksBase* marks = GetMarks();
  const int64_t entry = m_comboMarkOffsetType.GetCurSel();
  if (marks == nullptr || entry < 0 || entry > 2)
    return;
  marks->SetOffsetType(int32_t(entry));
  m_editMarkOffset.SetDouble(0, 3, false, marks->GetOffset() * m_dFactor);
}

// Changes the slider's state alone; the flag and the speed are stored when ControlsToData runs.
void CDV_VrimCutterSettingsDialog::OnMoveSpeedCheck()
{
  m_sliderMoveSpeed.Enable(m_checkConstantMoveSpeed.GetCheck() != 0);
}

// Enables or disables fields without storing anything. In single-switch mode this box also governs
// the Y step and the segment sections box, because the Y box is hidden.
void CDV_VrimCutterSettingsDialog::OnSegmentXCheck()
{
  const bool on = m_checkSegmentX.GetCheck() != 0;
  m_editSegmentXStep.Enable(on);
  if (IsSegmentSwitch())
  {
    m_editSegmentYStep.Enable(on);
    m_checkSegmentSections.Enable(on);
  }
}

void CDV_VrimCutterSettingsDialog::OnSegmentYCheck()
{
  m_editSegmentYStep.Enable(m_checkSegmentY.GetCheck() != 0);
}

// The flag is stored at once, and ControlsToData stores it again on OK if the feature bit is set.
// The text field follows the box if the second feature word offers it.
void CDV_VrimCutterSettingsDialog::OnJobCodeCheck()
{
  CDV_VrimRegMarksBase* marks = GetMarks();
  const bool on = m_checkJobCode.GetCheck() != 0;
  if (marks)
    marks->SetUseBarcode(on);
  if (Has(m_nWord2, kVrimOld2JobCodeText))
    m_editJobCode.Show(on);
}

// This is where the sections flag gets stored, since ControlsToData does not write it.
void CDV_VrimCutterSettingsDialog::OnSegmentSectionsCheck()
{
  if (CDV_VrimRegMarksBase* marks = GetMarks())
    marks->SetSegmentSections(m_checkSegmentSections.GetCheck() != 0);
}

// OK keeps the edits by discarding the snapshot, then has the cutter save its preferences. Another
// code puts the record back as it was when the window opened. Clearing m_bSnapshot in both
// branches keeps the destructor from handling the same snapshot again.
void CDV_VrimCutterSettingsDialog::OnEndDialog(int64_t code)
{
  if (code == kDV_EndOK)
  {
    if (m_bSnapshot && m_pSettings)
      m_pSettings->DiscardState();
    m_bSnapshot = false;
    if (m_pCutter)
      m_pCutter->SavePrefs();
  }
  else if (m_bSnapshot && m_pSettings)
  {
    m_pSettings->RestoreState();
    m_bSnapshot = false;
  }
  EndDialog(code);
}

// Closing the window counts as a cancel, so the snapshot is restored before the base class takes
// over.
bool CDV_VrimCutterSettingsDialog::OnClose()
{
  if (m_bSnapshot && m_pSettings)
    m_pSettings->RestoreState();
  m_bSnapshot = false;
  return CDV_Dialog::OnClose();
}

// Returns 1 for a command handled here and 0 for an unknown one. Clicks, list selections and
// slider moves all arrive through this switch, keyed by control tag.
int64_t CDV_VrimCutterSettingsDialog::OnCommand(int64_t id, int64_t* result)
{
  CDV_String label;
  switch (id)
  {
    case T("bDef"):
      if (m_pSettings)
        m_pSettings->SetDefaults(kDefaultsFlags);
      if (CDV_VrimRegMarksBase* marks = GetMarks())
        marks->SetDefaults();
      // The scale unit must be reset before DataToControls, which selects the list entry and
      // formats both scale fields from it. The defaults are already in the record at this point,
      // yet cancel still brings the earlier values back.
      m_nScaleUnits = 0;
      DataToControls();
      return 1;
    case T("bFrw"):
    {
      // The firmware window checks the model and the file before anything is sent.
      CDV_VrimHpglFirmwareUpdateDialog window(m_pWorkspace, m_pCutter, m_pFirmwareDevice, m_pFirmwareArgument);
      window.DoModal(GetAppInstance(), kDV_FirmwareUpdateController, GetOwner(), kDV_FirmwareUpdateDialogId, nullptr);
      return 1;
    }
    case T("mUni"): OnUnitsChanged(); return 1;
    case T("mP2m"): OnMarkLayoutChanged(); return 1;
    case T("mP2o"): OnMarkPlacementChanged(); return 1;
    case T("cMVs"): OnMoveSpeedCheck(); return 1;
    case T("cMbc"): OnJobCodeCheck(); return 1;
    case T("cSgx"): OnSegmentXCheck(); return 1;
    case T("cSgy"): OnSegmentYCheck(); return 1;
    case T("cSst"): OnSegmentSectionsCheck(); return 1;
    // The simple speed box needs no work here, because ControlsToData reads its state on OK.
    case T("cSPs"):
    case T("cOvr"): return 1;
    // Moving a slider updates just the text beside it. The value reaches the record when
    // ControlsToData reads the position.
    case T("lScr"):
      if (m_pCutter)
      {
        m_pCutter->FormatPressure(m_sliderScoring.GetPos(), label);
        m_staticScoring.SetTextString(label, false);
      }
      return 1;
    case T("lLzs"):
    case T("lMVs"):
    {
      // Both speed sliders use the same formatting, so the tag picks first the slider and then the
      // matching label.
      CDV_ControlSlider& slider = id == T("lLzs") ? m_sliderLaserPreviewSpeed : m_sliderMoveSpeed;
      if (m_pCutter)
      {
        m_pCutter->FormatSpeed(slider.GetPos(), label);
        (id == T("lLzs") ? m_staticLaserPreviewSpeed : m_staticMoveSpeed).SetTextString(label, false);
      }
      return 1;
    }
    // A refused field makes ControlsToData return false, and the window then stays open for a
    // correction.
    case kDV_EndOK:
      if (ControlsToData())
        OnEndDialog(kDV_EndOK);
      return 1;
    case kDV_EndCancel: OnEndDialog(kDV_EndCancel); return 1;
    default: break;
  }
  return 0;
}

// Finds the dialog field whose native control has just finished editing and passes it to
// OnEditEnd. The null test keeps a field without a native control from matching a null edited
// pointer. Fields outside this list, such as the scale and the blade offsets, are left for
// ControlsToData.
int64_t CDV_VrimCutterSettingsDialog::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  for (CDV_Control* field : std::initializer_list<CDV_Control*>{
           &m_editMarkOffset, &m_editMarkSize, &m_editMarkThickness, &m_editMarkSensitivity, &m_editSegmentXStep, &m_editSegmentYStep,
           &m_editMarginLeft, &m_editMarginTop, &m_editMarginBottom, &m_editJobCode})
    if (edited != nullptr && field->GetNativePeer() == edited)
      return OnEditEnd(field) ? 1 : 0;
  return 0;
}

// Stores a mark field as soon as its editing ends. False means that the value was refused, the
// text could not be read where a number is needed, or the field has no handling here. The offset,
// size, thickness and margin helpers are the ones ControlsToData uses, so both paths apply the
// same checks.
bool CDV_VrimCutterSettingsDialog::OnEditEnd(CDV_Control* field)
{
  CDV_VrimRegMarksBase* marks = GetMarks();
  if (marks == nullptr)
    return false;
  if (field == &m_editMarkOffset)
    return ApplyMarkOffset();
  if (field == &m_editMarkSize)
    return ApplyMarkSize();
  if (field == &m_editMarkThickness)
    return ApplyMarkThick();
  // The cast is valid because the comparison has just shown that the pointer is one of three edit
  // box members.
  if (field == &m_editMarginLeft || field == &m_editMarginTop || field == &m_editMarginBottom)
    return ApplyMargin(*static_cast<CDV_ControlEditBox*>(field));
  int64_t number = 0;
  if (field == &m_editMarkSensitivity && m_editMarkSensitivity.GetInt(number))
    return marks->SetSensitivity(number);
  double step = 0;
  if (field == &m_editSegmentXStep && m_editSegmentXStep.GetDouble(step))
  {
    marks->SetSegmentX(step / m_dSegmentFactor * 25.4);
    // Shows the step that the mark set holds after the call, which need not equal the typed text.
    m_editSegmentXStep.SetDouble(0, 3, false, marks->GetSegmentX() / 25.4 * m_dSegmentFactor);
    return true;
  }
  if (field == &m_editSegmentYStep && m_editSegmentYStep.GetDouble(step))
  {
    marks->SetSegmentY(step / m_dSegmentFactor * 25.4);
    m_editSegmentYStep.SetDouble(0, 3, false, marks->GetSegmentY() / 25.4 * m_dSegmentFactor);
    return true;
  }
  return false;
}

// A family whose record names a settings window of its own shows the window its brand registers.
void RegisterCutterSettingsDialog()
{
  // Registers a factory under the CutterSettings kind together with its window class and dialog
  // id, so callers can ask for the window by kind.
  RegisterCutWindow(CDV_VrimCutDialogKind::CutterSettings,
                    {[](const CDV_VrimCutDialogRequest& request) -> CDV_Dialog* {
                       // A request without a cutter, or a cutter without settings, gives two zero
                       // feature words. The window then opens with its feature-dependent controls
                       // hidden, and of the controls bound in AttachControls the defaults button
                       // remains.
                       CDV_VrimCutterSettings* settings =
                           request.m_pCutter ? request.m_pCutter->GetCurrentSettings() : nullptr;
                       const uint64_t word1 = settings ? settings->m_nDialogFeatures : 0;
                       const uint64_t word2 = settings ? settings->m_nDialogFeaturesEx : 0;
                       // The dialog is handed out as a raw pointer and no copy of it is kept here.
                       return new CDV_VrimCutterSettingsDialog(request.m_pWorkspace, request.m_pCutter, word1, word2);
                     },
                     kVrimCutterSettingsWindowClass, kVrimCutterSettingsDialogId});
}
