/*
 * Supplies what the control group tests need to run without a real cutter, port or user.
 * InstallHostLayout has to run before a HostDialog is created, since it both declares the window's
 * class and writes the widgets that the controls attach to. The dialog hands its commands to the
 * general group first, which works on the TestCutter's settings and on the device. A
 * FakeEnumerator answers port discovery for as long as it lives. The helpers at the end read the
 * Qt widgets back, so a test can check what is shown as well as what is stored.
 */
#include "GroupTestSupport.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QWidget>

#include <chrono>

#include "foundation/CDV_Sleeper.h"
#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace grouptest {

namespace {

// Every tag of the two groups; the widget class follows the tag's first letters.
const char* const kTags[] = {
    "sTol", "mTol", "sClt", "mClt", "mMat", "sSpL", "slSp", "sSpd", "aSpd", "sUpL", "slUp", "sUpd", "aUpd",
    "sPsL", "slPr", "sPrs", "aPrs", "sPSL", "slPC", "sPrS", "aPrS", "bAdd", "bRem", "sPd1", "mPd1", "sPd2",
    "mPd2", "mPls", "mLfs", "mSpd", "mSpu", "mHol", "mAut", "cPpx", "bAdH", "bRmH", "sBof", "eBof", "mBof",
    "sOvr", "eOvr", "mOvr", "sQul", "mQul", "sBlD", "mBlD", "sMul", "mMul", "xCut", "mMod", "bSet", "cFSp",
    "mCnT", "sPrt", "mPrt", "ePrt", "bRfh", "bTct", "bTst", "mCmd", "sAfL", "mAft", "eAft", "cSel", "cMrh",
    "cMrv", "cCar", "sPag", "ePag", "ok  ", "not!",
};

// The "sl" check has to come first: "slSp" is a slider, while "sSpL" goes on to the 's' case and
// becomes a label. Tags such as "bAdd", "ok  " and "not!" match no case and end as push buttons.
std::string ClassOf(const std::string& tag)
{
  if (tag.rfind("sl", 0) == 0)
    return "QSlider";
  switch (tag[0]) {
  case 'm': return "QComboBox";
  case 's': return "QLabel";
  case 'a': return "CDVNS_NSStepper";
  case 'c': return "QCheckBox";
  case 'e': return "QLineEdit";
  case 'x': return "QGroupBox";
  default: return "QPushButton";
  }
}

}  // namespace

void InstallHostLayout(uitest::LayoutFolder& folder)
{
  DeclareNativeControllerClass(kHostWindowClass, CDV_ControllerKind::Window);
  std::vector<uitest::WidgetSpec> widgets;
  int row = 0;
  for (const char* tag : kTags) {
    uitest::WidgetSpec spec;
    spec.className = ClassOf(tag);
    spec.name = "w" + std::to_string(row);
    spec.tag = tag;
    // Four widgets to a row. Index 5 lands in column 1 of row 1, at x = 160 and y = 38. The steps
    // of 150 and 28 exceed the widget size of 140 by 24, so no two overlap.
    spec.x = 10 + (row % 4) * 150;
    spec.y = 10 + (row / 4) * 28;
    spec.width = 140;
    spec.height = 24;
    widgets.push_back(spec);
    ++row;
  }
  folder.Write(kHostWindowClass, uitest::MakeLayout("QWidget", "Cut groups", 640, 720, widgets));
}

// ---------------------------------------------------------------- cutter

TestSettings::TestSettings(CDV_VrimCutter* cutter, const char* model) : CDV_VrimCutterSettings(cutter, model) {}

void TestSettings::FillQualityList(CDV_ControlDropList* list)
{
  list->ResetContent();
  for (const char* text : {"Low", "Normal", "High"})
    list->AddString(text);
}

TestCutter::TestCutter(const std::vector<std::string>& models)
{
  m_strDisplayName.Assign("Test Cutter");
  for (const std::string& model : models) {
    // m_vecOwned owns the settings and the cutter's own list is given the raw pointer, while the
    // name strings are plain allocations that the destructor deletes.
    m_vecOwned.push_back(std::make_unique<TestSettings>(this, model.c_str()));
    m_vecSubModelNames.push_back(new CDV_String(model.c_str()));
    AddSettings(m_vecOwned.back().get());
    m_vecOwned.back()->m_nConnectionKinds =
        kVrimConnUsb | kVrimConnSerial | kVrimConnFile | kVrimConnTcp | kVrimConnMarkServer;
  }
}

// This body runs before m_vecOwned and the base class are destroyed, so clearing both lists here
// keeps the base destructor from meeting deleted names or settings.
TestCutter::~TestCutter()
{
  for (CDV_String* name : m_vecSubModelNames)
    delete name;
  m_vecSubModelNames.clear();
  m_vecSettings.clear();
}

// Without ids the answer is null, not an empty list. Otherwise each call allocates a new list and
// keeps no pointer to it.
CDV_VrimUsbIdList* TestCutter::CreateUsbIdList()
{
  if (m_UsbIds.empty())
    return nullptr;
  auto* list = new CDV_VrimUsbIdList();
  for (const auto& id : m_UsbIds)
    list->Append(id.first, id.second);
  return list;
}

// ---------------------------------------------------------------- device

bool BlockingDevice::TestConnection(CDV_VrimDocument*)
{
  std::unique_lock<std::mutex> lock(m_Mutex);
  // Counted before the wait, so Calls can tell a test that the connection test has begun while it
  // still blocks.
  ++m_nCalls;
  // The test's Cancel ends the wait as it ends every wait of the test's thread.
  while (!m_bReleased && !IsWorkStopped())
    m_Wake.wait_for(lock, std::chrono::milliseconds(5));
  // Release wins if both happened. Since m_bReleased is never reset, later connection tests return
  // true at once.
  m_bSawCancel = !m_bReleased;
  return m_bReleased;
}

bool BlockingDevice::SawCancel()
{
  std::lock_guard<std::mutex> lock(m_Mutex);
  return m_bSawCancel;
}

void BlockingDevice::Release()
{
  {
    // Setting the flag under the lock keeps a waiter from checking it and then sleeping through
    // the notification.
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_bReleased = true;
  }
  m_Wake.notify_all();
}

int BlockingDevice::Calls()
{
  std::lock_guard<std::mutex> lock(m_Mutex);
  return m_nCalls;
}

// ---------------------------------------------------------------- enumerator

FakeEnumerator::FakeEnumerator() { GetPortDiscoveryServices().m_pEnumerator = this; }
// Sets null and does not restore an earlier enumerator, so keep only one alive at a time.
FakeEnumerator::~FakeEnumerator() { GetPortDiscoveryServices().m_pEnumerator = nullptr; }

bool FakeEnumerator::ListPorts(CDV_VrimDevicePortList& list, uint32_t kind)
{
  // Logged before anything is listed, so a query that finds no ports is recorded too.
  m_Kinds.push_back(kind);
  const std::vector<CDV_VrimDevicePort>& source = kind == kVrimPortPrinter ? m_Printers : m_Serial;
  for (const CDV_VrimDevicePort& record : source)
    list.Add(new CDV_VrimDevicePort(record));
  return true;
}

void FakeEnumerator::AddSerial(const char* path, const char* name)
{
  CDV_VrimDevicePort record;
  record.m_Path.Assign(path);
  record.m_Name.Assign(name);
  // The size is read before the push, so ports count from 1.
  record.m_nPort = int64_t(m_Serial.size()) + 1;
  m_Serial.push_back(record);
}

void FakeEnumerator::AddPrinter(const char* queue)
{
  CDV_VrimDevicePort record(kVrimPortPrinter);
  record.m_Path.Assign(queue);
  record.m_Name.Assign(queue);
  record.m_nPort = 999;
  m_Printers.push_back(record);
}

// ---------------------------------------------------------------- host

HostDialog::HostDialog(CDV_VrimDocument* document, CDV_VrimDevice* device)
    : CDV_VrimCutSettingsGeneralControls4(this, document, device)
{
}

bool HostDialog::OnInitDialog()
{
  CDV_VrimCutSettingsGeneralControls4::AttachControls();
  CDV_VrimCutSettingsGeneralControls4::DataToControls();
  return true;
}

int64_t HostDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  // The group gets the command first, and only what it does not handle can close the window.
  if (CDV_VrimCutSettingsGeneralControls4::OnCommand(id))
    return 1;
  return HandleOkCancel(id);
}

void HostDialog::SelectModel(int64_t index)
{
  if (m_pCutter && index >= 0)
    m_pCutter->SetSubModelIndex(index);
}

bool Shown(CDV_Control& control)
{
  // isHidden reports the widget's own hidden state, so a control counts as shown even if its
  // window is not on screen.
  QWidget* widget = AsWidget(control.GetNativeView());
  return widget && !widget->isHidden();
}

bool Enabled(CDV_Control& control)
{
  QWidget* widget = AsWidget(control.GetNativeView());
  return widget && widget->isEnabled();
}

std::string LabelText(CDV_Control& control)
{
  std::string text;
  if (control.GetNativePeer())
    control.GetNativePeer()->GetText(text);
  return text;
}

std::vector<std::string> Entries(CDV_ControlDropList& list)
{
  std::vector<std::string> entries;
  // The cast gives null for a missing view or another widget class, and the result is then empty.
  auto* combo = qobject_cast<QComboBox*>(AsWidget(list.GetNativeView()));
  if (!combo)
    return entries;
  for (int i = 0; i < combo->count(); ++i)
    entries.push_back(combo->itemText(i).toStdString());
  return entries;
}

}  // namespace grouptest
