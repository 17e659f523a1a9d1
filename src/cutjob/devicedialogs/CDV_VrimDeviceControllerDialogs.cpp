/*
 * Holds the shared half of the dialogs that drive a connected cutter by hand. OnInitDialog binds
 * the jog pad and the readout, then leaves the rest to the subclass's OnInitControls, which sets a
 * hint folder, shows a page and calls ConnectDevice. A successful connection starts the device job
 * and only then switches the pad on, so m_bDeviceJob records whether a header was sent that has to
 * be finished later. Pad reports come back through OnBladePosition, and cancelling goes through
 * the virtual EndDeviceJob. Hint pages pass a check of the language code, the folder and the size
 * before their HTML is shown.
 */
#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutjob/runner/CDV_VrimCutterNotFoundDialog.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "foundation/CDV_Resources.h"

// Shifting by 16 brings the third byte down, so the bit tested is 0x00800000 of the flags. Null
// settings answer false, so callers need no check of their own.
bool HasOriginResetFlag(const CDV_VrimCutterSettings* settings)
{
  return settings != nullptr && ((settings->m_nModelFlags >> 16) & 0x80) != 0;
}

// The whole top byte has to equal 1: 0x01000000 answers true, while 0x03000000 answers false
// although its lowest bit is set too.
bool HasLaserOriginFlag(const CDV_VrimCutterSettings* settings)
{
  return settings != nullptr && ((settings->m_nModelFlags >> 24) & 0xFF) == 1;
}

// ---- hint pages

bool IsHintLanguageCode(const char* code)
{
  if (code == nullptr)
    return false;
  // The cast matters because isalpha is undefined for negative values, which a plain char holds
  // for non-ASCII bytes on platforms where it is signed.
  auto letters = [](const char* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
      if (!std::isalpha(static_cast<unsigned char>(p[i])))
        return false;
    return true;
  };
  const size_t length = std::strlen(code);
  const char* underscore = std::strchr(code, '_');
  // The head is the part before the first underscore, or the whole code without one. "_US" has a
  // head of 0 and fails the length test below.
  const size_t head = underscore ? static_cast<size_t>(underscore - code) : length;
  if (head < 2 || head > 3 || !letters(code, head))
    return false;
  if (underscore == nullptr)
    return true;
  // The tail must be exactly two letters: "pt_BR" gives 5 - 2 - 1 = 2 and passes, "zh_Hans" gives
  // 4 and fails. As only letters and one underscore get through, a code cannot bring a slash or a
  // dot into a file name.
  return length - head - 1 == 2 && letters(underscore + 1, 2);
}

bool IsInsideHintsFolder(const CDV_Path& file)
{
  std::error_code error;
  // Both paths are made canonical before they are compared, since ".." or a link could otherwise
  // make a file elsewhere look as if it lay in the folder. The weak form also accepts a path whose
  // last parts do not exist.
  const std::filesystem::path root =
      std::filesystem::weakly_canonical(std::filesystem::path(GetResourceFolderPath()) / "Hints", error);
  if (error)
    return false;
  const std::filesystem::path target = std::filesystem::weakly_canonical(file.GetPathString(), error);
  if (error)
    return false;
  // The comparison goes by path component and not by characters, so a sibling folder such as
  // "Hints2" does not count as "Hints".
  auto r = root.begin();
  auto t = target.begin();
  for (; r != root.end(); ++r, ++t)
    if (t == target.end() || *r != *t)
      return false;
  // Something must remain after the root's components; the "Hints" folder itself is therefore not
  // inside.
  return t != target.end();
}

bool ShowHintFileIn(CDV_ControlTextViewBox& view, const CDV_Path& file)
{
  // 1048576 bytes; a file of exactly this size is still accepted. The size is checked before
  // reading, so a huge file is never pulled into memory.
  constexpr std::uintmax_t kMaxHintBytes = 1 << 20;
  if (!IsInsideHintsFolder(file))
    return false;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file.GetPathString(), error);
  if (error || size > kMaxHintBytes)
    return false;
  std::ifstream in(file.GetPathString(), std::ios::binary);
  if (!in)
    return false;
  std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  view.SetHtml(html.c_str());
  return true;
}

// ---- HP-GL

CDV_VrimHpglControllerDialogBase::CDV_VrimHpglControllerDialogBase(CDV_VrimCutWorkspace* workspace,
                                                                   CDV_VrimDevice* device)
    : m_pWorkspace(workspace), m_pDevice(device), m_controlBladeMover(this, device, 160)
{
}

// A virtual call made from a destructor reaches this class's StopKeepAlive, not a subclass's
// override, so a subclass with more to stop must do it in its own destructor.
CDV_VrimHpglControllerDialogBase::~CDV_VrimHpglControllerDialogBase()
{
  if (m_bTimerRunning)
    StopKeepAlive();
}

bool CDV_VrimHpglControllerDialogBase::OnInitDialog()
{
  AttachControl(kVrimTagJogPad, &m_controlBladeMover);
  // The callback is a plain function without captures, so the dialog travels in the user pointer.
  // The call to OnBladePosition is virtual, and a subclass's override receives the reports.
  m_controlBladeMover.SetPositionCallback(
      [](int64_t* x, int64_t* y, uint64_t flags, void* user) {
        static_cast<CDV_VrimHpglControllerDialogBase*>(user)->OnBladePosition(*x, *y, flags);
      },
      this);
  AttachControl(kVrimTagPosition, &m_staticPosition);
  m_staticPosition.SetTextId(kVrimStringToolPosition);
  return OnInitControls();
}

int64_t CDV_VrimHpglControllerDialogBase::OnCommand(int64_t id, int64_t*)
{
  // 1 means handled and 0 not handled, so an OnOK that answers false leaves the command open. The
  // cancel branch counts as handled whatever OnCancel returns.
  if (id == kDV_EndOK)
    return OnOK() ? 1 : 0;
  if (id == kDV_EndCancel)
  {
    OnCancel();
    return 1;
  }
  return 0;
}

void CDV_VrimHpglControllerDialogBase::OnTimer(int64_t timerId)
{
  if (timerId == kVrimKeepAliveTimerId)
    OnKeepAliveTick();
}

double CDV_VrimHpglControllerDialogBase::GetDeviceUnitsPerInch() const
{
  // The cast also gives null for a null device, so the fallback covers both cases. 1016 units an
  // inch are 40 units a millimetre (1016 / 25.4).
  auto* hpgl = dynamic_cast<CDV_VrimDeviceHpgl*>(m_pDevice);
  return hpgl ? hpgl->GetUnitsPerInch() : 1016.0;
}

void CDV_VrimHpglControllerDialogBase::OnBladePosition(int64_t x, int64_t y, uint64_t)
{
  // At 1016 units an inch, x = 2032 and y = 508 read "(2.00, 0.50)".
  const double perInch = GetDeviceUnitsPerInch();
  m_staticPosition.SetFormat("(%.2f, %.2f)", static_cast<double>(x) / perInch, static_cast<double>(y) / perInch);
}

void CDV_VrimHpglControllerDialogBase::StartKeepAlive()
{
  if (m_bTimerRunning)
    return;
  SetTimerIntervalMs(kVrimKeepAliveTimerId, kVrimKeepAliveIntervalMs);
  StartTimer(kVrimKeepAliveTimerId);
  m_bTimerRunning = true;
}

void CDV_VrimHpglControllerDialogBase::StopKeepAlive()
{
  KillTimer(kVrimKeepAliveTimerId);
}

bool CDV_VrimHpglControllerDialogBase::OnOK()
{
  EndDialog(kDV_EndOK);
  return true;
}

bool CDV_VrimHpglControllerDialogBase::OnCancel()
{
  // Cancelling takes the virtual EndDeviceJob, so a subclass can finish the job and close the port
  // before the dialog ends.
  EndDeviceJob(kDV_EndCancel);
  return true;
}

bool CDV_VrimHpglControllerDialogBase::AttachHintView()
{
  return AttachControl(kVrimTagHelp, &m_controlHelp);
}

bool CDV_VrimHpglControllerDialogBase::ShowHintPage(const char* name)
{
  m_strHelpPage = name != nullptr ? name : "";
  const std::string language = GetInterfaceLanguage();
  // A language code that is not a plain code never reaches the file name.
  const bool found = ResolveLocalizedHtmlFile(m_strHelpPage.c_str(), m_HelpFolder, m_HelpFile,
                                              IsHintLanguageCode(language.c_str()) ? language.c_str() : "en");
  return found && LoadHintFile(m_HelpFile);
}

bool CDV_VrimHpglControllerDialogBase::LoadHintFile(const CDV_Path& location)
{
  if (!ShowHintFileIn(m_controlHelp, location))
    return false;
  m_HelpFile = location;
  return true;
}

// The header goes out once per job. True comes back without a device as well, so m_bDeviceJob, not
// the result, tells whether there is a job to finish.
bool CDV_VrimHpglControllerDialogBase::BeginDeviceJob()
{
  if (m_bDeviceJob || m_pDevice == nullptr)
    return true;
  m_pDevice->SendHeader();
  m_bDeviceJob = 1;
  return true;
}

void CDV_VrimHpglControllerDialogBase::EndDeviceJob(int64_t code)
{
  EndDialog(code);
}

bool CDV_VrimHpglControllerDialogBase::ConnectDevice(CDV_Control* okButton)
{
  CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
  if (m_pDevice != nullptr && m_pDevice->Connect(document, nullptr))
  {
    // The job begins before the pad is enabled, so the header precedes the first jog. The call is
    // virtual: a subclass can add its own opening commands here.
    BeginDeviceJob();
    m_controlBladeMover.EnablePad(true);
    m_controlBladeMover.SetPadMode(2);
    return true;
  }
  m_controlBladeMover.EnablePad(false);
  ShowCutterConnected(false);
  ShowCutterNotFound(okButton);
  return false;
}

void CDV_VrimHpglControllerDialogBase::ShowCutterConnected(bool connected)
{
  if (connected)
    m_staticPosition.SetTextId(kVrimStringToolPosition);
  else
    m_staticPosition.SetNativeText(kVrimTextNoCutterConnected, true);
}

void CDV_VrimHpglControllerDialogBase::SetHelpFolder(const char* first, const char* second)
{
  // SetHelpFolder("hpgl", "SetOrigin") gives "<resources>/Hints/hpgl/SetOrigin". It only stores
  // the path, so it has to run before ShowHintPage, which looks the page up there.
  const std::string folder = GetResourceFolderPath() + "/Hints/" + first + "/" + second;
  m_HelpFolder.SetPath(folder);
}

CDV_VrimCutterSettings* CDV_VrimHpglControllerDialogBase::GetCurrentSettings() const
{
  // Null without a device or a cutter; callers have to test the result.
  if (m_pDevice == nullptr || m_pDevice->m_pCutter == nullptr)
    return nullptr;
  return m_pDevice->m_pCutter->GetCurrentSettings();
}

void CDV_VrimHpglControllerDialogBase::ShowCutterNotFound(CDV_Control* okButton)
{
  auto* window = new CDV_VrimCutterNotFoundDialog(107);
  window->DoModal(GetAppInstance(), kDV_CutterNotFoundController, GetOwner(), kVrimCutterNotFoundDialogId, nullptr);
  delete window;
  if (okButton != nullptr)
    okButton->Enable(false);
}

void CDV_VrimHpglControllerDialogBase::PauseBeforeClose(uint64_t milliseconds)
{
  CDV_VrimDevice::SleepMs(milliseconds);
}
