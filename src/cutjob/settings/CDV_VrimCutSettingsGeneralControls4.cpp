// The general control group: binding, showing and storing the sub-model, cut mode, end action,
// software speed, selection, mirrors, the "cCar" flag and "ePag" number, and the connection test
// on the group's own worker. The connection list and ports are in
// CDV_VrimCutSettingsConnection.cpp.
#include "cutjob/settings/CDV_VrimCutSettingsGeneralControls4.h"
#include "cutjob/settings/internal/CDV_VrimConnectionTest.h"
#include "cutjob/settings/internal/CDV_VrimTestConnectionDialog.h"
#include "ui/CDV_MessageBox.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/core/CDV_VrimDevice.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_Dialog.h"

namespace {

// Binds the layout's controls of a row that the cutter does not offer and hides them, so that no
// such row stands in the window empty or without an answer. A tag the layout lacks is passed over.
void HideRow(CDV_Dialog* dialog, std::initializer_list<std::pair<int64_t, CDV_Control*>> row)
{
  for (const auto& [tag, control] : row)
    if (dialog->AttachControl(tag, control))
      control->Show(false);
}

// Resource ids for AddStringId. The position of an entry in a list comes from the order of the Add
// calls, not from these numbers.
constexpr int kStringCutModeWysiwyg = 1107;
constexpr int kStringCutModeOrigin = 1108;
constexpr int kStringCutModeCenter = 1114;
constexpr int kStringEndNothing = 1117;
constexpr int kStringEndRewind = 1115;
constexpr int kStringEndAdvance = 1116;
constexpr int kStringEndAdvanceRewind = 1510;
constexpr int kStringEndAdvanceCutoff = 1506;

// Values kept in m_nAfterCut. They are not list positions, because two entries are optional:
// IndexOfEndAction and m_vecEndActions translate between the two. OnEndActionChanged relies on the
// advancing actions being the unbroken range 2 to 4, so a new value has to respect that range.
constexpr int64_t kEndNothing = 0;
constexpr int64_t kEndRewind = 1;
constexpr int64_t kEndAdvance = 2;
constexpr int64_t kEndAdvanceRewind = 3;
constexpr int64_t kEndAdvanceCutoff = 4;

// Lets the constructor pass a cutter to the base class while the device may be null; a null device
// gives a null cutter, which the methods below check for.
CDV_VrimCutter* CutterOf(CDV_VrimDevice* device) { return device ? device->m_pCutter : nullptr; }

// The confirmation before a connection test: OK or Cancel.
}  // namespace

// The base class receives the cutter, and this class adds the device and a shared alive flag.
// Whoever holds a copy of that shared pointer can still read the flag after this object is gone.
CDV_VrimCutSettingsGeneralControls4::CDV_VrimCutSettingsGeneralControls4(CDV_Dialog* dialog,
                                                                         CDV_VrimDocument* document,
                                                                         CDV_VrimDevice* device)
    : CDV_VrimCutSettingsMaterialControls4(dialog, document, CutterOf(device)),
      m_pDevice(device),
      m_pOwnerDialog(dialog),
      m_pAlive(std::make_shared<std::atomic<bool>>(true))
{
  // These are the limits of the model selected at this moment. UpdateSpeedPressureRanges reads
  // them again after a model change.
  if (m_pCutter) {
    m_pCutter->GetSpeedRange(m_nSpeedMin, m_nSpeedMax);
    m_pCutter->GetPressureRange(m_nPressureMin, m_nPressureMax);
  }
  if (CDV_VrimCutMaterialPresetManager* manager = GetMaterialManager())
    manager->SetListKind(0);
}

// Clears the alive flag before anything else, so a holder of the flag sees the end before the
// scans are stopped. Only the scan type recorded in m_nScanType is stopped; a scan of the other
// kind is left alone.
CDV_VrimCutSettingsGeneralControls4::~CDV_VrimCutSettingsGeneralControls4()
{
  m_pAlive->store(false);
  CDV_VrimPortDiscoveryServices& services = GetPortDiscoveryServices();
  if (services.m_pBluetooth && m_nScanType == kVrimConnTypeBluetooth)
    services.m_pBluetooth->StopScan();
  if (services.m_pBluetoothLE && m_nScanType == kVrimConnTypeBluetoothLE)
    services.m_pBluetoothLE->StopScan();
}

// ---------------------------------------------------------------- attach

bool CDV_VrimCutSettingsGeneralControls4::AttachControls()
{
  // Binds the rows the cutter can use and hides the others. A control has to be bound before it
  // can be hidden, which is why the unused rows go through HideRow instead of being skipped.
  CDV_Dialog* d = m_pDialog;
  if (m_pCutter) {
    m_nCapA = m_pCutter->GetCapabilities();
    m_nCapB = m_pCutter->GetCapabilities2();
  }
  // Two sets of bits decide here: m_nCapA and m_nCapB describe the current model, allA and allB
  // the whole family. Rows tested against the family bits are bound even when the current model
  // lacks them, because OnModelChanged later shows and hides them without binding anything.
  const uint64_t allA = m_pCutter ? m_pCutter->GetAllCapabilities() : m_nCapA;
  const uint64_t allB = m_pCutter ? m_pCutter->GetAllCapabilityBits2() : m_nCapB;

  CDV_String name;
  if (m_pCutter)
    m_pCutter->GetDisplayName(name);
  d->AttachControl(kVrimTagCutterBox, &m_staticBoxCutter);
  m_staticBoxCutter.SetTitle(name.GetBuffer());

  // The base class must bind its controls before InitControls can set them up. Later calls into
  // the base class repeat this capability test for the same reason.
  if (m_nCapA & kVrimCapA_Material) {
    CDV_VrimCutSettingsMaterialControls4::AttachControls();
    CDV_VrimCutSettingsMaterialControls4::InitControls();
  }
  // The box is there when a model of the family offers it, and shows for the models that do.
  if (allA & kVrimCapA_SoftwareSpeed)
    d->AttachControl(kVrimTagSoftwareSpeed, &m_checkUseSoftwareSpeedPressure);
  else
    HideRow(d, {{kVrimTagSoftwareSpeed, &m_checkUseSoftwareSpeedPressure}});
  if (m_nCapA & kVrimCapA_SubModel)
    AttachModelList();
  if (m_nCapA & kVrimCapA_Connection)
    AttachConnectionList();
  if (m_nCapA & kVrimCapA_Port)
    AttachPortControls();
  AttachTestCutButton();
  if (m_nCapA & kVrimCapA_CutMode)
    AttachCutModeList();
  if (m_nCapA & kVrimCapA_Holder)
    AttachHolderControls();

  if (allA & kVrimCapA_Quality)
    AttachQualityList();
  else
    HideRow(d, {{kVrimTagQualityCaption, &m_staticQuality}, {kVrimTagQuality, &m_comboQuality}});
  if (allA & kVrimCapA_OffsetField)
    AttachBladeOffsetField();
  if (allA & kVrimCapA_OffsetList)
    AttachBladeOffsetList();
  // The field and the list share one caption, so the row is hidden only when the family offers
  // neither form. Testing each form separately would hide the caption of a row that has the other
  // form.
  if (!(allA & (kVrimCapA_OffsetField | kVrimCapA_OffsetList)))
    HideRow(d, {{kVrimTagOffsetCaption, &m_staticBladeOffset},
                {kVrimTagOffsetField, &m_editBladeOffset},
                {kVrimTagOffsetList, &m_comboBladeOffset}});
  if (allA & kVrimCapA_OvercutField)
    AttachOvercutField();
  if (allA & kVrimCapA_OvercutList)
    AttachOvercutList();
  if (!(allA & (kVrimCapA_OvercutField | kVrimCapA_OvercutList)))
    HideRow(d, {{kVrimTagOvercutCaption, &m_staticOvercut},
                {kVrimTagOvercutField, &m_editOvercut},
                {kVrimTagOvercutList, &m_comboOvercut}});
  if (allB & kVrimCapB_BladeDepth)
    AttachBladeDepthList();
  else
    HideRow(d, {{kVrimTagBladeDepthCaption, &m_staticBladeDepth}, {kVrimTagBladeDepth, &m_dropBladeDepth}});
  if (m_nCapA & kVrimCapA_Passes)
    AttachPassesList();
  else
    HideRow(d, {{kVrimTagPassesCaption, &m_staticMultiCut}, {kVrimTagPasses, &m_comboMultiCut}});

  if (m_nCapA & kVrimCapA_EndAction)
    AttachEndAction();
  else
    HideRow(d, {{kVrimTagEndActionCaption, &m_staticEndAction},
                {kVrimTagEndAction, &m_comboEndAction},
                {kVrimTagAdvance, &m_editAdvance}});
  if (m_nCapA & kVrimCapA_Selection)
    AttachCutSelection();
  else
    HideRow(d, {{kVrimTagSelectionOnly, &m_checkCutSelection}});
  if (m_nCapA & kVrimCapA_Mirror)
    AttachMirrorBoxes();
  else
    HideRow(d, {{kVrimTagMirrorH, &m_checkMirrorH}, {kVrimTagMirrorV, &m_checkMirrorV}});

  // Binding followed the family bits above; visibility follows the current model. A family where
  // only some models have the box therefore has it bound but hidden for the rest.
  m_checkUseSoftwareSpeedPressure.Show((m_nCapA & kVrimCapA_SoftwareSpeed) != 0);
  if (m_nCapB & kVrimCapB_Carriage) {
    d->AttachControl(kVrimTagCarriage, &m_checkUseCuttingMat);
    m_checkUseCuttingMat.Show(true);
    m_checkUseCuttingMat.Enable(true);
  }
  if (m_nCapB & kVrimCapB_PageField)
    AttachPassesField();

  // The test button exists for every cutter except those that cannot be tested.
  if ((m_nCapB & kVrimCapB_NoTestConnection) || name.IsEqualCString("Duvuvi", 1)) {
    // Bound here only so that it can be hidden; without the binding the layout's button would stay
    // visible.
    d->AttachControl(kVrimTagTestConnection, &m_buttonTestConnection);
    m_buttonTestConnection.Show(false);
  } else {
    d->AttachControl(kVrimTagTestConnection, &m_buttonTestConnection);
  }
  // The local network cut service window, where the main window has it.
  if (d->AttachControl(kVrimTagNetworkService, &m_buttonNetworkService))
    m_buttonNetworkService.Show(CanShowNetworkService());
  return true;
}

void CDV_VrimCutSettingsGeneralControls4::AttachModelList()
{
  // Fills the list but selects nothing. The selection is made when DataToControls calls ShowModel.
  m_pDialog->AttachControl(kVrimTagModel, &m_comboModel);
  m_pDialog->AttachControl(kVrimTagModelSettings, &m_buttonSettings);
  m_buttonSettings.Show((m_nCapA & kVrimCapA_ModelSettings) != 0);
  if (m_pCutter)
    m_pCutter->FillSubModelList(&m_comboModel);
}

void CDV_VrimCutSettingsGeneralControls4::AttachTestCutButton()
{
  // The button is bound for every cutter, and the capability only decides whether it is seen.
  m_pDialog->AttachControl(kVrimTagTestCut, &m_buttonTestCut);
  m_buttonTestCut.Show((m_nCapA & kVrimCapA_TestCut) != 0);
}

void CDV_VrimCutSettingsGeneralControls4::AttachCutModeList()
{
  // The order of the entries is the meaning of the mode: position 0 is the first entry, 1 is
  // origin or "Scrap", 2 is center. m_nCutMode stores this position directly and OnCutModeChanged
  // compares it with 1, so an entry inserted in the middle would change the meaning of stored
  // settings.
  m_pDialog->AttachControl(kVrimTagCutMode, &m_comboCutMode);
  m_comboCutMode.ResetContent();
  m_comboCutMode.AddStringId(kStringCutModeWysiwyg);
  const int32_t company = m_pCutter ? m_pCutter->GetCompanyId() : 0;
  if (GetCutterFamilyTraits(company).m_bScrapCutMode)
    m_comboCutMode.AddString("Scrap");
  else
    m_comboCutMode.AddStringId(kStringCutModeOrigin);
  if (m_nCapA & kVrimCapA_CenterMode)
    m_comboCutMode.AddStringId(kStringCutModeCenter);
}

void CDV_VrimCutSettingsGeneralControls4::AttachEndAction()
{
  // The controls are bound before FillEndActionList runs, since that call empties and fills the
  // combo box.
  m_pDialog->AttachControl(kVrimTagEndActionCaption, &m_staticEndAction);
  m_pDialog->AttachControl(kVrimTagEndAction, &m_comboEndAction);
  m_pDialog->AttachControl(kVrimTagAdvance, &m_editAdvance);
  m_editAdvance.SetDisplayOption(6);
  FillEndActionList();
  m_staticEndAction.Show(true);
  m_comboEndAction.Show(true);
  m_editAdvance.Show(true);
}

void CDV_VrimCutSettingsGeneralControls4::AttachCutSelection()
{
  m_pDialog->AttachControl(kVrimTagSelectionOnly, &m_checkCutSelection);
}

void CDV_VrimCutSettingsGeneralControls4::AttachMirrorBoxes()
{
  m_pDialog->AttachControl(kVrimTagMirrorH, &m_checkMirrorH);
  m_pDialog->AttachControl(kVrimTagMirrorV, &m_checkMirrorV);
}

void CDV_VrimCutSettingsGeneralControls4::AttachPassesField()
{
  m_pDialog->AttachControl(kVrimTagPageCaption, &m_staticPages);
  m_pDialog->AttachControl(kVrimTagPage, &m_editPages);
  m_editPages.SetDisplayOption(4);
  // The arrows keep to 0 to 100, but a typed number can lie outside. ControlsToData and OnEditEnd
  // therefore clamp to the same limits; change all three together.
  m_editPages.AttachSpinArrows(0.0, 100.0, 1.0);
}

// ---------------------------------------------------------------- end action

void CDV_VrimCutSettingsGeneralControls4::FillEndActionList()
{
  // The vector and the combo box are emptied together, because entry i of one must always describe
  // entry i of the other.
  m_vecEndActions.clear();
  m_comboEndAction.ResetContent();
  // Adding only through this helper keeps both lists in step. With cutoff offered but
  // advance-and-rewind not, the vector is 0, 1, 2, 4, so list position 3 stands for value 4.
  auto add = [this](int64_t value, int stringId) {
    m_vecEndActions.push_back(value);
    m_comboEndAction.AddStringId(stringId);
  };
  add(kEndNothing, kStringEndNothing);
  add(kEndRewind, kStringEndRewind);
  add(kEndAdvance, kStringEndAdvance);
  CDV_VrimCutterSettings* settings = GetSettings();
  if (settings && settings->m_bAdvanceRewind)
    add(kEndAdvanceRewind, kStringEndAdvanceRewind);
  if (CanAdvanceCutoff())
    add(kEndAdvanceCutoff, kStringEndAdvanceCutoff);
}

// Turns a stored value into a list position. A value that is not offered gives position 0, which
// is the "nothing" entry because FillEndActionList always adds it first. For example, a stored 3
// is shown as "nothing" when the settings do not allow advance-and-rewind, and the next
// ControlsToData then stores 0.
int64_t CDV_VrimCutSettingsGeneralControls4::IndexOfEndAction(int64_t value)
{
  for (size_t i = 0; i < m_vecEndActions.size(); ++i)
    if (m_vecEndActions[i] == value)
      return static_cast<int64_t>(i);
  return 0;
}

void CDV_VrimCutSettingsGeneralControls4::OnEndActionChanged()
{
  // No selection, or a position beyond the vector, counts as "nothing" and disables the advance
  // field. The distance can be edited only for values 2 to 4.
  const int64_t entry = m_comboEndAction.GetCurSel();
  const int64_t value =
      entry >= 0 && entry < static_cast<int64_t>(m_vecEndActions.size()) ? m_vecEndActions[entry] : kEndNothing;
  m_editAdvance.Enable(value >= kEndAdvance && value <= kEndAdvanceCutoff);
}

int64_t CDV_VrimCutSettingsGeneralControls4::SetUnits(int64_t unit)
{
  // The old factor must be read before the base class replaces it, since both are needed to
  // convert the text in the advance field. With a factor going from 1 to 25.4, a shown 2.00
  // becomes 50.80.
  const double before = m_dDisplayFactor;
  const int64_t code = CDV_VrimCutSettingsMaterialControls4::SetUnits(unit);
  double shown = 0.0;
  // Converts the text on screen and not the stored setting, so a distance typed but not yet stored
  // survives the change of units. Text that does not read as a number is left as it is.
  if (m_editAdvance.IsAttached() && before != m_dDisplayFactor && m_editAdvance.GetDouble(shown))
    m_editAdvance.SetText(FormatCLocale("%.2f", shown / before * m_dDisplayFactor).c_str(), false);
  return code;
}

// ---------------------------------------------------------------- showing and storing

void CDV_VrimCutSettingsGeneralControls4::DataToControls()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  // Units come first, because the advance distance below is written with m_dDisplayFactor. Without
  // a document, unit 0 is used.
  SetUnits(m_pDocument ? m_pDocument->m_nMatUnits : 0);
  if (m_pCutter) {
    m_nCapA = m_pCutter->GetCapabilities();
    m_nCapB = m_pCutter->GetCapabilities2();
  }
  if (m_nCapA & kVrimCapA_SubModel)
    ShowModel();
  if (m_nCapA & kVrimCapA_Material)
    CDV_VrimCutSettingsMaterialControls4::DataToControls();
  // Without settings, only the units, the model and the material controls have been refreshed;
  // everything below reads from the settings.
  if (!settings)
    return;
  if (m_nCapA & kVrimCapA_Connection) {
    m_comboConnection.SetCurSel(IndexOfConnectionType(settings->m_nLastConnection));
    ShowPortEditor(settings->m_nLastConnection);
  } else {
    // A cutter without a connection list has no type to choose, so the port editor takes its USB
    // form whatever m_nLastConnection holds.
    ShowPortEditor(kVrimConnTypeUsb);
  }
  if (m_nCapA & kVrimCapA_Port) {
    RefreshPorts();
    ShowPortText(settings->m_nLastConnection);
  }
  if (m_nCapA & kVrimCapA_CutMode)
    ShowCutMode();
  if (m_nCapA & kVrimCapA_Selection)
    m_checkCutSelection.SetCheck(settings->m_bSelectionOnly);
  if (m_nCapA & kVrimCapA_Mirror) {
    m_checkMirrorH.SetCheck(settings->m_bMirrorH);
    m_checkMirrorV.SetCheck(settings->m_bMirrorV);
  }
  // Runs after the base class has loaded its controls, so that the speed text and m_nSoftwareSpeed
  // are worked out from the slider's present position.
  if (m_nCapA & kVrimCapA_Material)
    OnSoftwareSpeedSlider();
  ShowSoftwareSpeedBox();
  if (m_nCapB & kVrimCapB_Carriage)
    m_checkUseCuttingMat.SetCheck(settings->m_bUseCuttingMat);
  if (m_nCapA & kVrimCapA_EndAction) {
    // The setting holds the action's value and a distance free of the display factor; both are
    // converted for showing, and ControlsToData reverses it. The direct call to OnEndActionChanged
    // brings the enabled state of the advance field in line with the selection just made.
    m_comboEndAction.SetCurSel(IndexOfEndAction(settings->m_nAfterCut));
    m_editAdvance.SetText(FormatCLocale("%.2f", settings->m_dAfterCutAdvance * m_dDisplayFactor).c_str(), false);
    OnEndActionChanged();
  }
  if (m_nCapB & kVrimCapB_PageField)
    m_editPages.SetInt(settings->m_nModelOption, false);
}

void CDV_VrimCutSettingsGeneralControls4::ShowCutMode()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings)
    return;
  // The mode is copied first because the setting is set to 0 further down. OnCutModeChanged then
  // applies the mode from the list's selection through CanSetCutMode. If the list reports no
  // selection, that method returns early and the setting stays 0.
  const int64_t mode = settings->m_nCutMode;
  m_comboCutMode.SetCurSel(mode);
  if (m_nCapA & kVrimCapA_PreviewCutMode)
    if (CDV_VrimCutModeTarget* preview = GetPreviewData())
      preview->SetPreviewCutMode(mode);
  settings->m_nCutMode = 0;
  OnCutModeChanged();
}

bool CDV_VrimCutSettingsGeneralControls4::ControlsToData()
{
  // Having no settings counts as success, since there is nothing to store.
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings)
    return true;
  // This is the only step that can refuse. When the base class returns false, none of the group's
  // own values below have been written.
  if (m_nCapA & kVrimCapA_Material) {
    if (!CDV_VrimCutSettingsMaterialControls4::ControlsToData())
      return false;
    if (m_nCapA & kVrimCapA_SoftwareSpeed)
      settings->m_bUseSoftwareSpeed = m_checkUseSoftwareSpeedPressure.GetCheck() != 0;
  }
  if (m_nCapA & kVrimCapA_SubModel)
    ApplyModel();
  // A list without a selection gives a negative position; the stored mode is then kept and not
  // overwritten with it.
  if ((m_nCapA & kVrimCapA_CutMode) && m_comboCutMode.GetCurSel() >= 0)
    settings->m_nCutMode = static_cast<int32_t>(m_comboCutMode.GetCurSel());
  if (m_nCapA & kVrimCapA_Selection)
    settings->m_bSelectionOnly = m_checkCutSelection.GetCheck() != 0;
  if (m_nCapA & kVrimCapA_Mirror) {
    settings->m_bMirrorH = m_checkMirrorH.GetCheck() != 0;
    settings->m_bMirrorV = m_checkMirrorV.GetCheck() != 0;
  }
  if (m_nCapA & kVrimCapA_Connection) {
    // The setting stores the connection type, not the list position, so the position is looked up
    // in m_vecConnectionTypes. A position outside the vector keeps the old type.
    const int64_t entry = m_comboConnection.GetCurSel();
    if (entry >= 0 && entry < static_cast<int64_t>(m_vecConnectionTypes.size()))
      settings->m_nLastConnection = static_cast<int32_t>(m_vecConnectionTypes[entry]);
  }
  if (m_nCapA & kVrimCapA_Port)
    ApplyPort();
  if (m_nCapA & kVrimCapA_EndAction) {
    const int64_t entry = m_comboEndAction.GetCurSel();
    if (entry >= 0 && entry < static_cast<int64_t>(m_vecEndActions.size()))
      settings->m_nAfterCut = static_cast<int32_t>(m_vecEndActions[entry]);
    double advance = 0.0;
    // Undoes the factor applied in DataToControls. Unreadable text or a factor of zero leaves the
    // stored distance unchanged, which also avoids a division by zero.
    if (m_editAdvance.GetDouble(advance) && m_dDisplayFactor != 0.0)
      settings->m_dAfterCutAdvance = advance / m_dDisplayFactor;
  } else {
    // A cutter without the end action row always gets rewind, replacing whatever value was stored
    // before.
    settings->m_nAfterCut = static_cast<int32_t>(kEndRewind);
  }
  if (m_nCapB & kVrimCapB_Carriage)
    settings->m_bUseCuttingMat = m_checkUseCuttingMat.GetCheck() != 0;
  int64_t page = 0;
  // The text may hold a number the arrows would not reach, so it is clamped: 250 is stored as 100
  // and -5 as 0.
  if ((m_nCapB & kVrimCapB_PageField) && m_editPages.GetInt(page))
    settings->m_nModelOption = static_cast<int32_t>(std::clamp<int64_t>(page, 0, 100));
  return true;
}

// ---------------------------------------------------------------- events

bool CDV_VrimCutSettingsGeneralControls4::OnCommand(int64_t id)
{
  // The material controls are asked first, and a true answer ends the handling. The switch sees
  // only the ids they did not take.
  if ((m_nCapA & kVrimCapA_Material) && CDV_VrimCutSettingsMaterialControls4::OnCommand(id))
    return true;
  switch (id) {
  case kVrimTagRefreshPorts: RefreshPorts(); return true;
  case kVrimTagModelSettings: OnModelSettings(); return true;
  case kVrimTagTestCut: OnTestCut(); return true;
  case kVrimTagNetworkService: OnNetworkService(); return true;
  case kVrimTagTestConnection: {
    // The command is reported as handled but does nothing while a test runs, so a second
    // confirmation cannot open on top of it.
    if (m_bTestRunning)
      return true;
    CDV_VrimTestConnectionDialog confirm(FormatConnectionTestQuestion(GetTestSubject()));
    const int64_t code = confirm.DoModal(GetAppInstance(), kVrimTestConnectionConfirmClass,
                                         m_pDialog ? m_pDialog->GetParentHandle() : nullptr,
                                         kVrimTestConnectionConfirmDialogId, nullptr);
    // Any other way of closing the confirmation skips the test. The command counts as handled in
    // both cases.
    if (code == kDV_EndOK)
      TestConnection();
    return true;
  }
  case kVrimTagCarriage: OnCarriageBox(); return true;
  case kVrimTagSoftwareSpeed: OnSoftwareSpeedPressure(); return true;
  case kVrimTagMirrorH: OnMirrorH(); return true;
  case kVrimTagMirrorV: OnMirrorV(); return true;
  case kVrimTagSelectionOnly: OnCutSelection(); return true;
  case kVrimTagEndAction: OnEndActionChanged(); return true;
  case kVrimTagCutMode: OnCutModeChanged(); return true;
  case kVrimTagConnection: OnConnectionChanged(); return true;
  case kVrimTagModel: OnModelChanged(); return true;
  case kVrimTagPort: OnPortChanged(); return true;
  default: return false;
  }
}

bool CDV_VrimCutSettingsGeneralControls4::OnStepperNotify(int64_t id)
{
  // The base class handler is asked only when the material controls were bound, which
  // AttachControls ties to the same bit.
  return (m_nCapA & kVrimCapA_Material) ? CDV_VrimCutSettingsMaterialControls4::OnStepperNotify(id) : false;
}

bool CDV_VrimCutSettingsGeneralControls4::OnIdleQuery()
{
  return (m_nCapA & kVrimCapA_Material) ? CDV_VrimCutSettingsMaterialControls4::OnIdleQuery() : false;
}

bool CDV_VrimCutSettingsGeneralControls4::OnEditEnd(CDVNS_Control_Impl* field)
{
  if (!field)
    return false;
  // A true result comes only from the base class. The group's own fields are dealt with below and
  // still return false, so false does not mean that nothing was done.
  if (CDV_VrimCutSettingsMaterialControls4::OnEditEnd(field))
    return true;
  double value = 0.0;
  if (field == m_editAdvance.GetNativePeer()) {
    // Only tidies the text, for example 2.5 to 2.500. The distance reaches the settings in
    // ControlsToData.
    if (m_editAdvance.GetDouble(value))
      m_editAdvance.SetText(FormatCLocale("%.3f", value).c_str(), false);
  } else if (field == m_editPort.GetNativePeer()) {
    ApplyPort();
  } else if (field == m_editPages.GetNativePeer()) {
    int64_t page = 0;
    CDV_VrimCutterSettings* settings = GetSettings();
    // Unlike the advance distance, this number is stored as soon as editing ends, with the same
    // clamp as in ControlsToData. The text in the field is not rewritten.
    if (settings && m_editPages.GetInt(page))
      settings->m_nModelOption = static_cast<int32_t>(std::clamp<int64_t>(page, 0, 100));
  }
  return false;
}

void CDV_VrimCutSettingsGeneralControls4::OnEditEndEvent(CDV_Control* control)
{
  if (control)
    OnEditEnd(control->GetNativePeer());
}

// ---------------------------------------------------------------- sub-model

void CDV_VrimCutSettingsGeneralControls4::ApplyModel()
{
  // A list with fewer than two entries offers no choice, so the current model is left alone. The
  // same test covers a list that was never filled.
  if (m_comboModel.GetCount() >= 2 && m_comboModel.GetCurSel() >= 0)
    SelectModel(m_comboModel.GetCurSel());
}

void CDV_VrimCutSettingsGeneralControls4::OnModelChanged()
{
  const int64_t entry = m_comboModel.GetCurSel();
  // The model must be selected before the capabilities are read again, because every later step
  // decides by the new model's bits. Reading them earlier would arrange the window for the
  // previous model.
  SelectModel(entry);
  m_nLastModel = entry;
  if (m_pCutter) {
    m_nCapA = m_pCutter->GetCapabilities();
    m_nCapB = m_pCutter->GetCapabilities2();
  }
  const uint64_t allA = m_pCutter ? m_pCutter->GetAllCapabilities() : m_nCapA;
  CDV_VrimCutSettingsMaterialControls4::InitControls();
  // Refilling the list can move or remove entries, so the position of the stored type is looked up
  // again before OnConnectionChanged reacts to it.
  FillConnectionList();
  if (CDV_VrimCutterSettings* settings = GetSettings())
    m_comboConnection.SetCurSel(IndexOfConnectionType(settings->m_nLastConnection));
  OnConnectionChanged();
  if ((m_nCapA & kVrimCapA_Holder) && m_pCutter)
    m_pCutter->FillHolderList(&m_comboHolder);
  CDV_VrimCutterSettings* settings = GetSettings();
  const bool quality = (m_nCapA & kVrimCapA_Quality) != 0;
  if (quality && settings)
    settings->FillQualityList(&m_comboQuality);
  m_staticQuality.Show(quality);
  m_comboQuality.Show(quality);

  // The offset and overcut rows: the list form, else the field form, else neither.
  auto showRow = [&](uint64_t fieldBit, uint64_t listBit, CDV_ControlStaticText& caption, CDV_ControlEditBox& field,
                     CDV_ControlDropList& list, void (CDV_VrimCutterSettings::*fill)(CDV_ControlDropList*)) {
    // A row that no model of the family offers was hidden in AttachControls and stays that way.
    if (!(allA & (fieldBit | listBit)))
      return;
    // The list wins when a model reports both bits. With only the field bit the field is shown,
    // and with neither the caption goes too. The list is filled before it is shown, so it does not
    // appear with the previous model's entries.
    const bool listForm = (m_nCapA & listBit) != 0;
    const bool fieldForm = !listForm && (m_nCapA & fieldBit) != 0;
    if (listForm && settings)
      (settings->*fill)(&list);
    caption.Show(listForm || fieldForm);
    list.Show(listForm);
    field.Show(fieldForm);
  };
  showRow(kVrimCapA_OffsetField, kVrimCapA_OffsetList, m_staticBladeOffset, m_editBladeOffset, m_comboBladeOffset,
          &CDV_VrimCutterSettings::FillBladeOffsetList);
  showRow(kVrimCapA_OvercutField, kVrimCapA_OvercutList, m_staticOvercut, m_editOvercut, m_comboOvercut,
          &CDV_VrimCutterSettings::FillOvercutList);
  if ((m_nCapB & kVrimCapB_BladeDepth) && settings)
    settings->FillBladeDepthList(&m_dropBladeDepth);
  // The new limits are set before the base class loads the stored values, so the sliders already
  // have the new model's range when they are positioned.
  UpdateSpeedPressureRanges();
  CDV_VrimCutSettingsMaterialControls4::DataToControls();
  ShowSoftwareSpeedBox();
  OnModelShown();
  OnCutModeChanged();
  OnModelHook();
}

// ---------------------------------------------------------------- cut mode

bool CDV_VrimCutSettingsGeneralControls4::CanSetCutMode(int64_t mode)
{
  // Despite its name this method applies the mode: through the device when there is one, otherwise
  // straight into the settings. It always returns true here, yet callers test the result and stop
  // when it is false.
  if (m_pDevice)
    m_pDevice->SetCutMode(mode);
  else if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->m_nCutMode = static_cast<int32_t>(mode);
  return true;
}

void CDV_VrimCutSettingsGeneralControls4::OnCutModeChanged()
{
  // A missing selection ends the handling before the device, the preview or the colour groups are
  // touched.
  const int64_t mode = m_comboCutMode.GetCurSel();
  if (mode < 0 || !CanSetCutMode(mode))
    return;
  if (CDV_VrimCutModeTarget* preview = GetPreviewData())
    preview->SetPreviewCutMode(mode);
  // The colour groups cut from the origin only in the origin mode.
  if (CDV_VrimCutJobList* jobs = GetJobList())
    if (mode <= 2)
      jobs->m_colorGroups.SetCutByValue(mode == 1 ? 1 : 0);
  OnValuesShown();
}

void CDV_VrimCutSettingsGeneralControls4::SetCutMode(int64_t mode)
{
  // Sets a mode from code and not from the user's choice. It writes the setting itself even when
  // the device has been given the mode, and it does not touch the cut-by value of the colour
  // groups, which only OnCutModeChanged sets.
  m_comboCutMode.SetCurSel(mode);
  if (!CanSetCutMode(mode))
    return;
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->m_nCutMode = static_cast<int32_t>(mode);
  if (CDV_VrimCutModeTarget* preview = GetPreviewData())
    preview->SetPreviewCutMode(mode);
  OnValuesShown();
}

void CDV_VrimCutSettingsGeneralControls4::ResetCutMode()
{
  // Goes through OnCutModeChanged, so the preview follows and the cut-by value of the colour
  // groups returns to 0 as well.
  m_comboCutMode.SetCurSel(0);
  OnCutModeChanged();
}

// ---------------------------------------------------------------- speeds

void CDV_VrimCutSettingsGeneralControls4::UpdateSpeedPressureRanges()
{
  if (!m_pCutter)
    return;
  // The limits are refreshed even for a cutter without material controls; only the slider work
  // below depends on those controls.
  m_pCutter->GetSpeedRange(m_nSpeedMin, m_nSpeedMax);
  m_pCutter->GetPressureRange(m_nPressureMin, m_nPressureMax);
  if (!(m_nCapA & kVrimCapA_Material))
    return;
  CDV_String text;
  m_Speed.m_slider.SetRange(m_nSpeedMin, m_nSpeedMax, true);
  // Pulls the position down to the new maximum: a slider at 60 moves to 40 when the limit is now
  // 40. The text is then formatted from the position read back from the slider, so it matches what
  // is shown.
  m_Speed.m_slider.SetPos(std::min(m_Speed.m_slider.GetPos(), m_nSpeedMax), true);
  m_pCutter->FormatSpeed(m_Speed.m_slider.GetPos(), text);
  m_Speed.m_staticValue.SetTextString(text);
  if (m_pCutter->GetCapabilities2() & kVrimCapB_UpSpeed) {
    m_pCutter->FormatSpeed(m_UpSpeed.m_slider.GetPos(), text);
    m_UpSpeed.m_staticValue.SetTextString(text);
  }
  m_Pressure.m_slider.SetRange(m_nPressureMin, m_nPressureMax, true);
  m_Pressure.m_slider.SetPos(std::min(m_Pressure.m_slider.GetPos(), m_nPressureMax), true);
  m_pCutter->FormatPressure(m_Pressure.m_slider.GetPos(), text);
  m_Pressure.m_staticValue.SetTextString(text);
  // The position may just have been lowered, so m_nSoftwareSpeed has to be worked out again from
  // it.
  OnSoftwareSpeedSlider();
}

void CDV_VrimCutSettingsGeneralControls4::OnSoftwareSpeedSlider()
{
  if (!(m_nCapA & kVrimCapA_Material) || !m_pCutter)
    return;
  CDV_String text;
  m_pCutter->FormatSpeed(m_Speed.m_slider.GetPos(), text);
  m_Speed.m_staticValue.SetTextString(text);
  // m_nSoftwareSpeed holds the result of SpeedToDevice, not the slider position, and is correct
  // only as long as this runs after each change to the slider.
  m_nSoftwareSpeed = m_pCutter->SpeedToDevice(m_Speed.m_slider.GetPos());
}

void CDV_VrimCutSettingsGeneralControls4::ShowSoftwareSpeedBox()
{
  const bool box = (m_nCapA & kVrimCapA_SoftwareSpeed) != 0;
  m_checkUseSoftwareSpeedPressure.Show(box);
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings || !(m_nCapA & kVrimCapA_Material))
    return;
  // A model without the box sends what its stream carries of speed and force always.
  if (box)
    m_checkUseSoftwareSpeedPressure.SetCheck(settings->m_bUseSoftwareSpeed);
  else
    settings->m_bUseSoftwareSpeed = true;
  // For a model without the box the setting was just forced to true, which replaces any earlier
  // choice in these settings and keeps the speed and pressure controls enabled.
  EnableSpeedPressure(settings->m_bUseSoftwareSpeed);
}

void CDV_VrimCutSettingsGeneralControls4::OnSoftwareSpeedPressure()
{
  // The choice takes effect and is stored at once, without waiting for ControlsToData.
  const bool on = m_checkUseSoftwareSpeedPressure.GetCheck() != 0;
  EnableSpeedPressure(on);
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->m_bUseSoftwareSpeed = on;
}

void CDV_VrimCutSettingsGeneralControls4::OnCarriageBox()
{
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->m_bUseCuttingMat = m_checkUseCuttingMat.GetCheck() != 0;
}

int64_t CDV_VrimCutSettingsGeneralControls4::ShowBaudRate(int64_t baud)
{
  // Only translates a rate into a position and changes no control. Every rate without a case of
  // its own gives 1, so 9600 and 115200 both return 1.
  switch (baud) {
  case 4800: return 0;
  case 14400: return 2;
  case 19200: return 3;
  case 28800: return 4;
  case 38400: return 5;
  case 57600: return 6;
  default: return 1;
  }
}

double CDV_VrimCutSettingsGeneralControls4::ToMillimetres(double value, double unitsPerInch)
{
  // Goes by way of inches: 508 units at 1016 units per inch are 0.5 inch, or 12.7 mm. A resolution
  // of zero returns 0 and avoids the division.
  return unitsPerInch != 0.0 ? value / unitsPerInch * 25.4 : 0.0;
}

double CDV_VrimCutSettingsGeneralControls4::FromMillimetres(double value, double unitsPerInch)
{
  // The reverse of ToMillimetres: 12.7 mm at 1016 units per inch gives 508. The divisor is
  // constant, so a resolution of zero needs no check and simply gives 0.
  return value / 25.4 * unitsPerInch;
}

// ---------------------------------------------------------------- connection test

bool CDV_VrimCutSettingsGeneralControls4::TestConnection()
{
  // False means that no test was started, because one is running or there is no device. True means
  // that a test was run, not that it succeeded; the outcome goes to FinishTestConnection.
  if (m_bTestRunning || !m_pDevice)
    return false;
  // Stores the model and port shown in the window first, so that the test and the subject of its
  // report use the present choice.
  if (m_nCapA & kVrimCapA_SubModel)
    ApplyModel();
  if (m_nCapA & kVrimCapA_Port)
    ApplyPort();
  // Set before the progress window opens, since that window runs modally and commands may arrive
  // meanwhile. The flag turns away a second test and holds WaitForTestConnection until
  // FinishTestConnection clears it.
  m_bTestRunning = true;
  m_buttonTestConnection.Enable(false);
  OnTestConnectionRunning(true);
  // What the test will have tried is read from the port object afterwards.
  m_TestSubject = GetTestSubject();
  // Clears what earlier use left in the port's report, so that the text built afterwards describes
  // this test alone.
  if (m_pDevice->m_pPort)
    m_pDevice->m_pPort->ResetReport();
  // The test runs in its progress window, which ends once the test has returned.
  CDV_VrimConnectionTestProgress window(m_pDevice, m_pDocument);
  // Returns only when the progress window has ended. The device's failure text and answered steps
  // are read after this call, when the test no longer changes them.
  window.DoModal(GetAppInstance(), kVrimProgressWindowClass, m_pDialog ? m_pDialog->GetParentHandle() : nullptr,
                 kVrimProgressDialogId, nullptr);
  const bool result = window.Result();
  CDV_VrimConnectionTestAnswers answers;
  answers.m_bWaits = m_pDevice->TestWaitsForAnswers();
  answers.m_bCancelled = window.IsCancelled();
  // The failure text is taken over only for a failed run; otherwise the field in the answers keeps
  // its initial value.
  if (m_pDevice->HasRunFailed())
    answers.m_strFailure = m_pDevice->m_strFailure;
  answers.m_vSteps = m_pDevice->m_vStepsAnswered;
  FinishTestConnection(result, answers);
  return true;
}

void CDV_VrimCutSettingsGeneralControls4::FinishTestConnection(bool result,
                                                               const CDV_VrimConnectionTestAnswers& answers)
{
  // The flag and the button are restored before the message box opens, so the group is already out
  // of its testing state while the user reads the report.
  m_bTestRunning = false;
  m_buttonTestConnection.Enable(true);
  OnTestConnectionRunning(false);
  // Without a port object a default report is used, so the text can be built in every case.
  const TDV_PortReport report = m_pDevice && m_pDevice->m_pPort ? m_pDevice->m_pPort->GetReport() : TDV_PortReport();
  m_strTestReport = FormatConnectionTestReport(m_TestSubject, report, answers);
  OnTestConnectionDone(result);
  CDV_String title(kVrimStringTestConnectionTitle);
  // The icon is chosen from the report and the answers. The result flag plays no part in it and
  // goes only to OnTestConnectionDone.
  const uint64_t look = IsConnectionTestFailure(report, answers) ? kDV_MessageBoxWarning : kDV_MessageBoxInformational;
  CDV_MessageBox box(m_pDialog ? m_pDialog->GetParentHandle() : nullptr, kDV_MessageBoxOK | look, nullptr, nullptr);
  // The report is passed as an argument and not as the format, so a percent sign in a port name or
  // failure text is printed as it stands.
  box.Show(title.GetBuffer(), "%s", m_strTestReport.c_str());
}

CDV_VrimConnectionTestSubject CDV_VrimCutSettingsGeneralControls4::GetTestSubject()
{
  // Each part is filled only if its source exists; without a cutter, settings or device the
  // matching fields keep their initial values.
  CDV_VrimConnectionTestSubject subject;
  if (m_pCutter) {
    CDV_String name;
    m_pCutter->GetDisplayName(name);
    subject.m_strCutter = name.GetBuffer() ? name.GetBuffer() : "";
  }
  if (CDV_VrimCutterSettings* settings = GetSettings()) {
    subject.m_nConnectionType = settings->m_nLastConnection;
    const CDV_VrimDevicePort& port = settings->GetCurrentPort();
    // The path is preferred and the name stands in when the path is empty. An incomplete port
    // leaves the text untouched.
    if (port.IsComplete())
      subject.m_strPort = port.m_Path.GetLength() > 0 ? port.m_Path.GetBuffer() : port.m_Name.GetBuffer();
    subject.m_nBaudRate = settings->m_SerialLine.m_nBaudRate;
  }
  if (m_pDevice)
    subject.m_Motion = m_pDevice->GetConnectionTestMotion();
  return subject;
}

void CDV_VrimCutSettingsGeneralControls4::WaitForTestConnection()
{
  if (!m_bTestRunning)
    return;
  // Keeps working through the main queue while it waits, so the events that let the test finish
  // are still handled. The wait ends when FinishTestConnection clears the flag.
  GetMainQueue().RunUntil([this]() { return !m_bTestRunning; });
}
