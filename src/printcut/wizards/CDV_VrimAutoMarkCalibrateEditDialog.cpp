/*
 * Edits the offset between blade and mark sensor as two numbers, and holds the table that picks
 * the editor for a cutter family. Opening the dialog binds the controls, fills the unit list and
 * shows the stored values; OK reads the fields, converts them to device units, checks the range
 * and only then stores. The current unit in m_nUnit decides how the field text is read, so it must
 * change together with the text. Galdro replaces loading and storing with reads from, and
 * differences sent to, the machine.
 */
#include "printcut/wizards/CDV_VrimAutoMarkCalibrateEditDialog.h"

#include <cmath>

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/core/CDV_VrimDevice.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Resources.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"

namespace {

// Half away from zero, as the values are shown and stored.
int64_t RoundAway(double value)
{
  // std::round takes halves away from zero whatever the sign: 2.5 gives 3 and -2.5 gives -3, so an
  // offset and its mirror image keep the same magnitude.
  return static_cast<int64_t>(std::round(value));
}

constexpr uint64_t kGaldroPauseMs = 1500;

}  // namespace

// The settings record is looked up once here. Without a cutter it stays null: nothing is shown or
// stored, and the conversions fall back to 1016 units per inch.
CDV_VrimAutoMarkCalibrateEditDialog::CDV_VrimAutoMarkCalibrateEditDialog(CDV_VrimCutter* cutter, CDV_VrimDevice* device)
    : m_pCutter(cutter), m_pSettings(cutter ? cutter->GetCurrentSettings() : nullptr), m_pDevice(device)
{
}

CDV_VrimAutoMarkCalibrateEditDialog::~CDV_VrimAutoMarkCalibrateEditDialog() = default;

bool CDV_VrimAutoMarkCalibrateEditDialog::AttachControls()
{
  AttachControl(kVrimTagUnitsCaption, &m_staticUnits);
  AttachControl(kVrimTagUnits, &m_listUnits);
  AttachControl(kVrimTagDefaults, &m_buttonDefaults);
  AttachControl(kVrimTagOffsetX, &m_editX);
  AttachControl(kVrimTagOffsetY, &m_editY);
  AttachControl(DV_FourCC("uHlp"), &m_controlHelp);
  return true;
}

bool CDV_VrimAutoMarkCalibrateEditDialog::InitControls()
{
  m_listUnits.ResetContent();
  FillUnits();
  // The list index is the unit number used by the conversions, so the list must already be filled
  // when the selection is set.
  m_listUnits.SetCurSel(m_nUnit);
  m_editX.SetDisplayOption(5);
  m_editY.SetDisplayOption(5);
  return true;
}

void CDV_VrimAutoMarkCalibrateEditDialog::DataToControls()
{
  if (m_pSettings != nullptr)
    ShowValues(m_pSettings->m_nBoxOffsetX, m_pSettings->m_nBoxOffsetY);
}

bool CDV_VrimAutoMarkCalibrateEditDialog::ReadFields(double& x, double& y)
{
  // The && stops at the first failure: when X is not a number, Y is not read and keeps the value
  // the caller gave it.
  return m_editX.GetDouble(x) && m_editY.GetDouble(y);
}

bool CDV_VrimAutoMarkCalibrateEditDialog::ReadDeviceValues(int64_t& x, int64_t& y)
{
  double fx = 0.0, fy = 0.0;
  if (!ReadFields(fx, fy))
  {
    ShowMessage(kVrimStringTitleEditor, kVrimStringOffsetXRange);
    return false;
  }
  // Conversion comes before the range check because the limit is in device units. With 1016 units
  // per inch, 100 mm gives 4000 and passes, while 100.1 mm gives 4004 and is refused.
  x = ToDeviceX(m_nUnit, fx);
  y = ToDeviceY(m_nUnit, fy);
  const int64_t range = GetRange();
  if (x < -range || x > range)
  {
    ShowMessage(kVrimStringTitleEditor, kVrimStringOffsetXRange);
    return false;
  }
  if (y < -range || y > range)
  {
    ShowMessage(kVrimStringTitleEditor, kVrimStringOffsetYRange);
    return false;
  }
  return true;
}

bool CDV_VrimAutoMarkCalibrateEditDialog::ControlsToData()
{
  int64_t x = 0, y = 0;
  // Both values are checked before either is stored, so a refused Y never leaves a new X behind in
  // the settings.
  if (!ReadDeviceValues(x, y))
    return false;
  StoreValues(x, y);
  return true;
}

bool CDV_VrimAutoMarkCalibrateEditDialog::OnInitDialog()
{
  // The order matters: the controls must be bound before they are filled, and the hint needs the
  // help view bound here. The calls are virtual, so for Galdro the DataToControls step already
  // contacts the machine while the window opens.
  AttachControls();
  InitControls();
  m_nUnit = 0;
  DataToControls();
  ShowHint();
  return true;
}

int64_t CDV_VrimAutoMarkCalibrateEditDialog::OnCommand(int64_t id, int64_t*)
{
  if (id == kVrimTagDefaults)
    OnDefaults();
  else if (id == kVrimTagUnits)
    OnUnitChange();
  else if (id == kDV_EndCancel)
    EndDialog(kDV_EndCancel);
  else if (id == kDV_EndOK)
  {
    // A refused value leaves the window open with the text as typed; the command still counts as
    // handled and returns 1.
    if (ControlsToData())
      EndDialog(kDV_EndOK);
  }
  else
    return 0;
  return 1;
}

void CDV_VrimAutoMarkCalibrateEditDialog::FillUnits()
{
  // The order is fixed: index 0 is inch, 1 is mm and 2 is device units in UnitsToDevice,
  // DeviceToUnits and ShowValues.
  m_listUnits.AddString("inch");
  m_listUnits.AddString("mm");
  m_listUnits.AddString("HP-GL");
}

void CDV_VrimAutoMarkCalibrateEditDialog::ShowHintPage(const char* first, const char* second, const char* page)
{
  m_hintFolder.SetPath(GetResourceFolderPath() + "/Hints/" + first + "/" + second);
  m_strHintPage = page;
  // A language without hint pages falls back to "en". If no file is found, the help view is not
  // touched, although the folder and page name have already changed.
  const std::string language = GetInterfaceLanguage();
  if (ResolveLocalizedHtmlFile(page, m_hintFolder, m_HintFile,
                               IsHintLanguageCode(language.c_str()) ? language.c_str() : "en"))
    ShowHintFileIn(m_controlHelp, m_HintFile);
}

void CDV_VrimAutoMarkCalibrateEditDialog::ShowPlainHintPage(const char* first, const char* second, const char* page)
{
  m_hintFolder.SetPath(GetResourceFolderPath() + "/Hints/" + first + "/" + second);
  m_strHintPage = page;
  m_HintFile.SetChildPath((std::string(page) + ".html").c_str(), m_hintFolder);
  ShowHintFileIn(m_controlHelp, m_HintFile);
}

void CDV_VrimAutoMarkCalibrateEditDialog::ShowHint()
{
  ShowHintPage("silhouette", "CalibrateEdit", "intro");
}

void CDV_VrimAutoMarkCalibrateEditDialog::StoreValues(int64_t x, int64_t y)
{
  if (m_pSettings != nullptr)
  {
    m_pSettings->m_nBoxOffsetX = x;
    m_pSettings->m_nBoxOffsetY = y;
  }
}

void CDV_VrimAutoMarkCalibrateEditDialog::ShowValues(int64_t x, int64_t y)
{
  // Device units are whole numbers and are shown without decimals; inches and millimetres get
  // three. With 1016 units per inch, 100 units show as 0.098 inch, which reads back as 99.568 and
  // rounds to 100 again.
  if (m_nUnit == 2)
  {
    m_editX.SetText(FormatCLocale("%lld", static_cast<long long>(RoundAway(FromDeviceX(2, static_cast<double>(x))))).c_str(), false);
    m_editY.SetText(FormatCLocale("%lld", static_cast<long long>(RoundAway(FromDeviceY(2, static_cast<double>(y))))).c_str(), false);
    return;
  }
  m_editX.SetText(FormatCLocale("%.3f", FromDeviceX(m_nUnit, static_cast<double>(x))).c_str(), false);
  m_editY.SetText(FormatCLocale("%.3f", FromDeviceY(m_nUnit, static_cast<double>(y))).c_str(), false);
}

void CDV_VrimAutoMarkCalibrateEditDialog::OnUnitChange()
{
  double fx = 0.0, fy = 0.0;
  ReadFields(fx, fy);
  // The fields still hold numbers in the old unit, so they are converted to device units before
  // m_nUnit changes. Going from mm to inch, 25.4 becomes 1016 units and is then shown as 1.000.
  const int64_t x = ToDeviceX(m_nUnit, fx);
  const int64_t y = ToDeviceY(m_nUnit, fy);
  const int64_t selected = m_listUnits.GetCurSel();
  // No selection, or an index beyond the three units, counts as inch.
  m_nUnit = selected >= 0 && selected <= 2 ? selected : 0;
  ShowValues(x, y);
}

namespace {

// Unit 0 inch, 1 mm, 2 device units; `units` device units per inch.
double UnitsToDevice(int64_t unit, double value, double units)
{
  // With 1016 units per inch, 0.5 inch gives 508, and 1 mm gives 1 / 25.4 * 1016 = 40. Any unit
  // other than 0 and 1 passes through unchanged. DeviceToUnits is the exact reverse and must
  // change along with this.
  if (unit == 0)
    return value * units;
  if (unit == 1)
    return value / 25.4 * units;
  return value;
}

double DeviceToUnits(int64_t unit, double value, double units)
{
  if (unit == 0)
    return value / units;
  if (unit == 1)
    return value / units * 25.4;
  return value;
}

}  // namespace

int64_t CDV_VrimAutoMarkCalibrateEditDialog::ToDeviceX(int64_t unit, double value)
{
  // X and Y each use their own resolution from the record, since a cutter may have different units
  // per inch on its two axes.
  return RoundAway(UnitsToDevice(unit, value, m_pSettings ? static_cast<double>(m_pSettings->m_nUnitsPerInchX) : 1016.0));
}

int64_t CDV_VrimAutoMarkCalibrateEditDialog::ToDeviceY(int64_t unit, double value)
{
  return RoundAway(UnitsToDevice(unit, value, m_pSettings ? static_cast<double>(m_pSettings->m_nUnitsPerInchY) : 1016.0));
}

double CDV_VrimAutoMarkCalibrateEditDialog::FromDeviceX(int64_t unit, double value)
{
  return DeviceToUnits(unit, value, m_pSettings ? static_cast<double>(m_pSettings->m_nUnitsPerInchX) : 1016.0);
}

double CDV_VrimAutoMarkCalibrateEditDialog::FromDeviceY(int64_t unit, double value)
{
  return DeviceToUnits(unit, value, m_pSettings ? static_cast<double>(m_pSettings->m_nUnitsPerInchY) : 1016.0);
}

// Only the fields change here. The defaults reach the settings when OK stores them, so Cancel
// still keeps the old offsets.
void CDV_VrimAutoMarkCalibrateEditDialog::OnDefaults()
{
  if (m_pSettings != nullptr)
    ShowValues(m_pSettings->m_nDefaultBoxOffsetX, m_pSettings->m_nDefaultBoxOffsetY);
}

void CDV_VrimAutoMarkCalibrateEditDialog::ShowMessage(int titleId, int textId)
{
  // A workspace set directly wins over the one of the cut runner. With neither, no message
  // appears, but the caller's refusal stands.
  CDV_VrimCutWorkspace* workspace = m_pWorkspace ? m_pWorkspace : (m_pCutUI ? m_pCutUI->GetWorkspace() : nullptr);
  if (workspace != nullptr)
    workspace->ShowMessage(titleId, textId, kVrimStyleError);
}

CDV_VrimDocument* CDV_VrimAutoMarkCalibrateEditDialog::GetRunDocument() const
{
  CDV_VrimCutWorkspace* workspace = m_pWorkspace ? m_pWorkspace : (m_pCutUI ? m_pCutUI->GetWorkspace() : nullptr);
  return workspace ? workspace->GetDocument() : nullptr;
}

// ---- Galdro

bool CDV_VrimAutoMarkCalibrateEditDialogGaldro::InitControls()
{
  // The base fills the controls first, then the unit caption and list are hidden because this
  // editor shows the machine's numbers without conversion. The defaults button reads the machine
  // again, hence its new text.
  CDV_VrimAutoMarkCalibrateEditDialog::InitControls();
  m_staticUnits.Show(false);
  m_listUnits.Show(false);
  m_buttonDefaults.SetText("Get Current Values", true);
  return true;
}

void CDV_VrimAutoMarkCalibrateEditDialogGaldro::ShowHint()
{
  ShowHintPage("hpgl", "AutoMarkCalibrateEdit", "intro");
}

void CDV_VrimAutoMarkCalibrateEditDialogGaldro::DataToControls()
{
  double x = 0.0, y = 0.0;
  CDV_VrimDevice* device = m_pDevice;
  // The && chain asks for the offsets only once the connection stands; a missing device counts as
  // a failed read.
  const bool read = device != nullptr && device->Connect(GetRunDocument(), nullptr) && device->GetLaserOffsets(x, y);
  if (!read)
  {
    ShowMessage(kVrimStringMachineTitle, kVrimStringMachineNoAnswer);
    x = y = 0.0;
  }
  // The values read are kept as the base for the differences that ControlsToData sends, and
  // m_bRead says whether that base is real. Another read through the button replaces both.
  m_bRead = read;
  m_fLaserX = x;
  m_fLaserY = y;
  m_editX.SetText(FormatCLocale("%.1f", x).c_str(), false);
  m_editY.SetText(FormatCLocale("%.1f", y).c_str(), false);
}

bool CDV_VrimAutoMarkCalibrateEditDialogGaldro::ControlsToData()
{
  double x = 0.0, y = 0.0;
  CDV_VrimDevice* device = m_pDevice;
  // Differences against values that were never read would move the machine's offset blindly.
  if (!m_bRead || !ReadFields(x, y) || device == nullptr || !device->Connect(GetRunDocument(), nullptr))
  {
    ShowMessage(kVrimStringMachineTitle, kVrimStringMachineNoAnswer);
    return false;
  }
  // The machine receives changes, not absolute values: with 1.5 read and 2.0 in the field, 0.5 is
  // sent. The base class's range check is not part of this path.
  device->SetLaserOffsetY(y - m_fLaserY);
  CDV_VrimDevice::SleepMs(kGaldroPauseMs);
  device->SetLaserOffsetX(x - m_fLaserX);
  device->Close();
  return true;
}

// ---- the registry

TDV_VrimAutoMarkCalibrations& AutoMarkCalibrations()
{
  // A static inside the function is built on first use, so a brand can register its editor from
  // another file's start-up code whatever the initialisation order.
  static TDV_VrimAutoMarkCalibrations registry;
  return registry;
}

CDV_VrimAutoMarkCalibrateEditDialog* CreateAutoMarkCalibrateDialog(int32_t family, CDV_VrimCutter* cutter,
                                                                   CDV_VrimDevice* device)
{
  return AutoMarkCalibrations().Make(VrimFamilyAutoMarkCalibration(family), cutter, device);
}
