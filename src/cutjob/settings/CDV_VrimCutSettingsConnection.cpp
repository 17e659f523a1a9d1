// The connection list and the port lists of the general control group: which connection types a
// sub-model offers, how each port list is filled, and how the choice reaches the settings record.
#include <strings.h>

#include <cstring>
#include <string>

#include "cutjob/settings/CDV_VrimCutSettingsGeneralControls4.h"
#include "devices/core/CDV_VrimDevice.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "foundation/CDV_ConfigFile.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_Dialog.h"

namespace {

constexpr int kStringNoPort = 1106;
constexpr int kStringPortCaption = 1358;
// The longest address the TCP/IP field hands on, in bytes.
constexpr size_t kMaxAddressLength = 512;

struct ConnectionType
{
  const char* text;
  uint64_t bit;
};

constexpr ConnectionType kTypes[kVrimConnTypeCount] = {
    {"USB", 0x1},
    {"Serial (COM)", 0x2},
    {"Bluetooth", 0x8},
    {"Parallel (LPT)", 0x4},
    {"Printer", 0x40},
    {"Local Network", 0x10},
    {"Air Print", 0x80},
    {"TCP/IP (Wi-Fi)", 0x20},
    {"Bluetooth LE", 0x100},
    {"File", 0x200},
    {"Rido RIVA Server", 0x400},
    {"USB Real", 0x800},
};

// The order of the connection list.
constexpr int64_t kListOrder[] = {
    kVrimConnTypeAirPrint,  kVrimConnTypeBluetooth,  kVrimConnTypeBluetoothLE, kVrimConnTypeFile,
    kVrimConnTypeLocalNetwork, kVrimConnTypeParallel, kVrimConnTypePrinter,     kVrimConnTypeLocalServer,
    kVrimConnTypeSerial,    kVrimConnTypeTcp,        kVrimConnTypeUsb,         kVrimConnTypeUsbReal,
};

bool IsBluetoothType(int64_t type) { return type == kVrimConnTypeBluetooth || type == kVrimConnTypeBluetoothLE; }

// A serial line is chosen from the list or named by its device path, typed into the field below
// the list (a pseudo-terminal, a link the list does not show). The field shows the saved line's
// path; the list selects its entry only when the enumeration found that line.
bool TakesTypedPath(int64_t type) { return type == kVrimConnTypeSerial; }

std::string FieldText(CDV_ControlEditBox& field)
{
  CDV_String text;
  field.GetTextString(text);
  std::string value = text.GetBuffer() ? text.GetBuffer() : "";
  if (value.size() > kMaxAddressLength)
    value.resize(kMaxAddressLength);
  // Blanks around a pasted path or address belong to neither.
  const size_t first = value.find_first_not_of(" \t");
  const size_t last = value.find_last_not_of(" \t");
  return first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
}

}  // namespace

const char* GetConnectionTypeText(int64_t type)
{
  return type >= 0 && type < kVrimConnTypeCount ? kTypes[type].text : nullptr;
}

uint64_t GetConnectionTypeMaskBit(int64_t type)
{
  return type >= 0 && type < kVrimConnTypeCount ? kTypes[type].bit : 0;
}

CDV_VrimDevicePortList* CDV_VrimCutSettingsGeneralControls4::GetPortList(int64_t type)
{
  if (type < 0 || type >= kVrimConnTypeCount)
    return nullptr;
  // A file has no port of its own: the USB list is shown.
  if (type == kVrimConnTypeFile)
    type = kVrimConnTypeUsb;
  return &m_PortLists[type];
}

// ---------------------------------------------------------------- connection list

void CDV_VrimCutSettingsGeneralControls4::AttachConnectionList()
{
  m_pDialog->AttachControl(kVrimTagConnection, &m_comboConnection);
  FillConnectionList();
}

void CDV_VrimCutSettingsGeneralControls4::FillConnectionList()
{
  m_comboConnection.ResetContent();
  m_vecConnectionTypes.clear();
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings)
    return;
  for (int64_t type : kListOrder) {
    if (type == kVrimConnTypeTcp && IsSer2NetEnabled())
      settings->m_nConnectionKinds |= kTypes[kVrimConnTypeTcp].bit;
    // A machine that sits behind a USB-serial adapter, or whose search has a branch for serial
    // lines, is offered on a line the user names too (an adapter of other ids, a link, a line the
    // search does not find): the serial port record it is saved in is kept with the others.
    if (type == kVrimConnTypeSerial && m_pDevice && m_pDevice->ReachesSerialLine())
      settings->m_nConnectionKinds |= kTypes[kVrimConnTypeSerial].bit;
    if (!(settings->m_nConnectionKinds & kTypes[type].bit))
      continue;
    m_comboConnection.AddString(kTypes[type].text);
    m_vecConnectionTypes.push_back(type);
  }
}

int64_t CDV_VrimCutSettingsGeneralControls4::IndexOfConnectionType(int64_t type)
{
  for (size_t i = 0; i < m_vecConnectionTypes.size(); ++i)
    if (m_vecConnectionTypes[i] == type)
      return static_cast<int64_t>(i);
  return 0;
}

void CDV_VrimCutSettingsGeneralControls4::OnConnectionChanged()
{
  const int64_t entry = m_comboConnection.GetCurSel();
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings || entry < 0 || entry >= static_cast<int64_t>(m_vecConnectionTypes.size()))
    return;
  const int64_t type = m_vecConnectionTypes[entry];
  settings->m_nLastConnection = static_cast<int32_t>(type);
  ShowPortEditor(type);
  RescanPorts(type, false);
  RepaintPortList();
  OnConnectionHook();
}

// ---------------------------------------------------------------- port controls

void CDV_VrimCutSettingsGeneralControls4::AttachPortControls()
{
  m_pDialog->AttachControl(kVrimTagPort, &m_comboPort);
  m_pDialog->AttachControl(kVrimTagPortCaption, &m_staticPort);
  m_pDialog->AttachControl(kVrimTagPortAddress, &m_editPort);
  m_editPort.Show(false);
  m_pDialog->AttachControl(kVrimTagRefreshPorts, &m_buttonPortReload);
  m_buttonPortReload.SetImageName("reload.icns");
}

void CDV_VrimCutSettingsGeneralControls4::ShowPortEditor(int64_t type)
{
  if (type == kVrimConnTypeTcp) {
    m_staticPort.SetText("IP:", true);
    m_editPort.Show(true);
    m_comboPort.Show(false);
  } else {
    m_staticPort.SetTextFromStringId(kStringPortCaption);
    m_editPort.Show(TakesTypedPath(type));
    m_comboPort.Show(true);
  }
  m_pCurrentList = GetPortList(type);
  if (!m_pCurrentList)
    m_pCurrentList = &m_PortLists[kVrimConnTypeUsb];
  ShowPortText(type);
}

void CDV_VrimCutSettingsGeneralControls4::ShowPortText(int64_t type)
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings)
    return;
  const CDV_VrimDevicePort& record =
      TakesTypedPath(type) ? settings->m_Ports[kVrimPortSlotSerial] : settings->m_Ports[kVrimPortSlotTcp];
  m_editPort.SetText(record.m_Path.GetBuffer() ? record.m_Path.GetBuffer() : "", false);
}

void CDV_VrimCutSettingsGeneralControls4::RefreshPorts()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings)
    return;
  RescanPorts(settings->m_nLastConnection, true);
  RepaintPortList();
  OnRefreshHook();
}

void CDV_VrimCutSettingsGeneralControls4::RescanPorts(int64_t type, bool force)
{
  CDV_VrimDevicePortList* list = GetPortList(type);
  if (!list || type == kVrimConnTypeTcp || type == kVrimConnTypeFile)
    return;
  if (!force && list->GetCount() > 0)
    return;
  CDV_VrimPortDiscoveryServices& services = GetPortDiscoveryServices();
  switch (type) {
  case kVrimConnTypeUsb:
  case kVrimConnTypeUsbReal:
    list->Clear();
    list->SetIdFilter(m_pCutter ? m_pCutter->GetUsbPortFilter() : nullptr);
    GetPortEnumerator().ListPorts(*list, type == kVrimConnTypeUsb ? kVrimPortUsb : kVrimPortUsbLocation);
    break;
  case kVrimConnTypeSerial:
  case kVrimConnTypeParallel:
    list->Clear();
    GetPortEnumerator().ListPorts(*list, kVrimPortSerial);
    // The enumerator leaves the type to the list the records are made for.
    for (size_t i = 0; i < list->GetCount(); ++i)
      list->GetItem(i)->m_nType = static_cast<uint32_t>(type);
    break;
  case kVrimConnTypePrinter:
    list->Clear();
    GetPortEnumerator().ListPorts(*list, kVrimPortPrinter);
    break;
  case kVrimConnTypeBluetooth:
  case kVrimConnTypeBluetoothLE: {
    list->Clear();
    CDV_VrimBluetoothScanner* scanner =
        type == kVrimConnTypeBluetooth ? services.m_pBluetooth : services.m_pBluetoothLE;
    if (!scanner || !scanner->IsAvailable())
      break;
    m_nScanType = type;
    OnScanStart();
    RunPortScan();
    break;
  }
  case kVrimConnTypeLocalNetwork:
  case kVrimConnTypeAirPrint: {
    list->Clear();
    CDV_VrimServiceBrowser* browser =
        type == kVrimConnTypeLocalNetwork ? services.m_pLocalNetwork : services.m_pAirPrint;
    if (!browser)
      break;
    if (!browser->IsRunning())
      browser->Start(type == kVrimConnTypeLocalNetwork ? 2 : 1);
    int64_t position = 0;
    for (const std::string& name : browser->GetServiceNames()) {
      auto* record = new CDV_VrimDevicePort(static_cast<uint32_t>(type));
      record->m_Path.Assign(name.c_str());
      record->m_nPort = position++;
      list->Add(record);
    }
    break;
  }
  case kVrimConnTypeLocalServer: {
    list->Clear();
    auto* record = new CDV_VrimDevicePort(kVrimPortLocalServer);
    record->m_nPort = kVrimLocalServerPort;
    record->m_Path.Assign(kVrimLocalServerAddress);
    record->m_Name.Assign(kVrimLocalServerName);
    list->Add(record);
    break;
  }
  default:
    break;
  }
}

void CDV_VrimCutSettingsGeneralControls4::RunPortScan()
{
  CDV_VrimPortDiscoveryServices& services = GetPortDiscoveryServices();
  const int64_t type = m_nScanType;
  CDV_VrimBluetoothScanner* scanner = type == kVrimConnTypeBluetooth ? services.m_pBluetooth
                                      : type == kVrimConnTypeBluetoothLE ? services.m_pBluetoothLE
                                                                         : nullptr;
  if (!scanner)
    return;
  std::shared_ptr<std::atomic<bool>> alive = m_pAlive;
  scanner->StartScan([this, alive, type](const CDV_VrimBluetoothDevice& device) {
    if (!alive->load())
      return;
    AddBluetoothRecord(type, device);
  });
}

void CDV_VrimCutSettingsGeneralControls4::OnScanDone() { RepaintPortList(); }

bool CDV_VrimCutSettingsGeneralControls4::AcceptsBluetoothDevice(int64_t type, const CDV_VrimBluetoothDevice& device)
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings || !settings->AcceptsDeviceId(device.m_strName.c_str()))
    return false;
  if (type != kVrimConnTypeBluetoothLE)
    return true;
  // The name check decides; where the sub-model names the services its machines offer, a
  // device advertising none of them is not listed either.
  const std::vector<std::string> services = GetBluetoothServiceUuids();
  if (services.empty())
    return true;
  for (const std::string& wanted : services)
    for (const std::string& offered : device.m_vecServiceUuids)
      if (strcasecmp(wanted.c_str(), offered.c_str()) == 0)
        return true;
  return false;
}

void CDV_VrimCutSettingsGeneralControls4::AddBluetoothRecord(int64_t type, const CDV_VrimBluetoothDevice& device)
{
  CDV_VrimDevicePortList* list = GetPortList(type);
  if (!list || !AcceptsBluetoothDevice(type, device))
    return;
  auto* record = new CDV_VrimDevicePort(static_cast<uint32_t>(type));
  record->m_Name.Assign(device.m_strName.c_str());
  record->m_Path.Assign(device.m_strAddress.c_str());
  record->m_nPort = device.m_nChannel;
  // A device is only listed; it becomes the saved port when the user picks it and confirms.
  list->Add(record);
  if (list == m_pCurrentList)
    RepaintPortList();
}

// ---------------------------------------------------------------- the port list

CDV_VrimDevicePort* CDV_VrimCutSettingsGeneralControls4::GetSavedPort()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  return settings ? &settings->GetCurrentPort() : nullptr;
}

void CDV_VrimCutSettingsGeneralControls4::RepaintPortList()
{
  if (!m_pCurrentList)
    return;
  m_comboPort.ResetContent();
  CDV_VrimCutterSettings* settings = GetSettings();
  const int64_t type = settings ? settings->m_nLastConnection : kVrimConnTypeUsb;
  if (IsBluetoothType(type)) {
    CDV_VrimPortDiscoveryServices& services = GetPortDiscoveryServices();
    CDV_VrimBluetoothScanner* scanner =
        type == kVrimConnTypeBluetooth ? services.m_pBluetooth : services.m_pBluetoothLE;
    if (!scanner || !scanner->IsAvailable()) {
      m_comboPort.AddString(kVrimBluetoothUnavailableText);
      m_comboPort.SetCurSel(0);
      return;
    }
  }
  m_comboPort.AddStringId(kStringNoPort);
  int64_t selected = 0;
  CDV_VrimDevicePort* saved = GetSavedPort();
  // The saved record stands for the chosen connection only when it is of that type.
  CDV_VrimDevicePort probe(static_cast<uint32_t>(type));
  if (saved) {
    probe.Copy(*saved);
    probe.m_nType = saved->m_nType;
  }
  for (size_t i = 0; i < m_pCurrentList->GetCount(); ++i) {
    const CDV_VrimDevicePort* record = m_pCurrentList->GetItem(i);
    m_comboPort.AddString(record->GetDisplayText().c_str());
    if (selected == 0 && saved && record->IsEqual(probe))
      selected = static_cast<int64_t>(i) + 1;
  }
  // A typed line that no enumeration lists is the one the cut uses: the list shows it, chosen,
  // rather than "Automatic".
  if (selected == 0 && TakesTypedPath(type) && saved && saved->m_nType == static_cast<uint32_t>(type) &&
      PortText(saved->m_Path)[0] != 0)
  {
    m_comboPort.AddString(PortText(saved->m_Path));
    selected = static_cast<int64_t>(m_pCurrentList->GetCount()) + 1;
  }
  m_comboPort.SetCurSel(selected);
  OnPortListHook();
}

void CDV_VrimCutSettingsGeneralControls4::OnPortChanged()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  // The field below the list shows the path of the entry chosen in it.
  if (settings && TakesTypedPath(settings->m_nLastConnection)) {
    const int64_t entry = m_comboPort.GetCurSel();
    const size_t listed = m_pCurrentList ? m_pCurrentList->GetCount() : 0;
    const CDV_VrimDevicePort* record =
        m_pCurrentList && entry >= 1 ? m_pCurrentList->GetItem(static_cast<size_t>(entry - 1)) : nullptr;
    // The entry after the listed ones is the typed line itself, the saved one.
    if (entry < 1 || static_cast<size_t>(entry) <= listed)
      m_editPort.SetText(record ? record->m_Path.GetBuffer() : "", false);
    else if (CDV_VrimDevicePort* saved = GetSavedPort())
      m_editPort.SetText(PortText(saved->m_Path), false);
    ApplyPort();
    // Once another entry is chosen, the typed line's own entry goes.
    RepaintPortList();
    OnPortHook();
    return;
  }
  ApplyPort();
  OnPortHook();
}

bool CDV_VrimCutSettingsGeneralControls4::ApplyPort()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings)
    return false;
  const int64_t type = settings->m_nLastConnection;
  if (type == kVrimConnTypeTcp) {
    const std::string address = FieldText(m_editPort);
    if (address.empty())
      return false;
    CDV_VrimDevicePort record = settings->m_Ports[kVrimPortSlotTcp];
    record.m_nType = kVrimPortTcp;
    record.m_Path.Assign(address.c_str());
    settings->SetCurrentPort(&record);
    return true;
  }
  if (TakesTypedPath(type)) {
    // A typed path names the line unless it is the path of the listed entry chosen: then the
    // entry, with its name, is kept.
    const std::string path = FieldText(m_editPort);
    const int64_t entry = m_comboPort.GetCurSel();
    const CDV_VrimDevicePort* listed =
        m_pCurrentList && entry >= 1 ? m_pCurrentList->GetItem(static_cast<size_t>(entry - 1)) : nullptr;
    if (!path.empty() && !(listed && path == PortText(listed->m_Path))) {
      CDV_VrimDevicePort record(static_cast<uint32_t>(type));
      record.m_Path.Assign(path.c_str());
      settings->SetCurrentPort(&record);
      RepaintPortList();
      return true;
    }
  }
  if (IsBluetoothType(type)) {
    CDV_VrimPortDiscoveryServices& services = GetPortDiscoveryServices();
    CDV_VrimBluetoothScanner* scanner =
        type == kVrimConnTypeBluetooth ? services.m_pBluetooth : services.m_pBluetoothLE;
    // Nothing to choose from: the stored record stays.
    if (!scanner || !scanner->IsAvailable())
      return true;
  }
  const int64_t entry = m_comboPort.GetCurSel();
  const CDV_VrimDevicePort* record =
      m_pCurrentList && entry >= 1 ? m_pCurrentList->GetItem(static_cast<size_t>(entry - 1)) : nullptr;
  settings->SetCurrentPort(record);
  return true;
}
