/*
 * Puts a connection test into words and runs it behind a progress window. A port report is first
 * reduced to one outcome; the failure check and the final sentence both start from it, then look
 * at the steps the machine answered. The window hands the device's test to a thread of its own,
 * which reports back through the window, and `Result` waits for that thread before it gives the
 * answer.
 */
#include "cutjob/settings/internal/CDV_VrimConnectionTest.h"

#include <algorithm>
#include <cinttypes>
#include <cstdarg>

#include "cutjob/settings/CDV_VrimCutSettingsGeneralControls4.h"
#include "foundation/CDV_Platform.h"
#include "ui/CDV_MessageBox.h"

namespace {

// The text of a string id filled with the arguments its base text expects.
std::string Text(int stringId, ...)
{
  std::string format;
  // An id without a text gives an empty string before any argument is touched. Callers pass
  // strings as `c_str()` and integers in the exact type the format names, since nothing checks
  // types behind the ellipsis.
  if (!LoadMessageFormat(stringId, format))
    return std::string();
  va_list args;
  va_start(args, stringId);
  std::string text;
  FormatMessageText(text, format.c_str(), args);
  va_end(args);
  return text;
}

}  // namespace

EDV_ConnectionTestOutcome ClassifyConnectionTest(const TDV_PortReport& report)
{
  // The stages are tested in the order they happen, so the first that failed names the outcome: a
  // write error wins even when bytes were read. With no error, 0 bytes read gives Sent and 3 bytes
  // give Answered.
  if (!report.m_bFound)
    return EDV_ConnectionTestOutcome::NothingFound;
  if (!report.m_bOpened) {
    switch (ClassifyTransportError(report.m_nOpenError)) {
    case EDV_TransportErrorKind::Missing: return EDV_ConnectionTestOutcome::NotFound;
    case EDV_TransportErrorKind::Denied: return EDV_ConnectionTestOutcome::PermissionDenied;
    // A timeout while opening also lands here; only a timeout while writing counts as no answer.
    default: return EDV_ConnectionTestOutcome::OpenFailed;
    }
  }
  if (report.m_nWriteError != 0)
    return ClassifyTransportError(report.m_nWriteError) == EDV_TransportErrorKind::TimedOut
               ? EDV_ConnectionTestOutcome::NoAnswer
               : EDV_ConnectionTestOutcome::SendFailed;
  return report.m_nBytesRead > 0 ? EDV_ConnectionTestOutcome::Answered : EDV_ConnectionTestOutcome::Sent;
}

std::string DescribeConnectionTarget(const CDV_VrimConnectionTestSubject& subject)
{
  const char* type = GetConnectionTypeText(subject.m_nConnectionType);
  std::string text = type ? type : "";
  if (!subject.m_strPort.empty())
    return text + " " + subject.m_strPort;
  return Text(kVrimStringTestSearch, text.c_str());
}

std::string DescribeConnectionTestMotion(const TDV_ConnectionTestMotion& motion)
{
  int phrase = kVrimStringTestMotionUnknown;
  switch (motion.m_nKind)
  {
    case EDV_ConnectionTestMotion::OutAndBack: phrase = kVrimStringTestMotionOutAndBack; break;
    case EDV_ConnectionTestMotion::OutAndStays: phrase = kVrimStringTestMotionOutAndStays; break;
    case EDV_ConnectionTestMotion::OutAndBackTouching: phrase = kVrimStringTestMotionTouching; break;
    case EDV_ConnectionTestMotion::OutAndBackShortLine: phrase = kVrimStringTestMotionShortLine; break;
    case EDV_ConnectionTestMotion::RectangleThenPark: phrase = kVrimStringTestMotionRectangle; break;
    case EDV_ConnectionTestMotion::HomeOutAndBackThenPark: phrase = kVrimStringTestMotionHoming; break;
    case EDV_ConnectionTestMotion::Unknown: return Text(kVrimStringTestMotionUnknown);
  }
  // Both units go into the text: 0.5 inches is passed as 0.5 and as 12.7 millimetres.
  const std::string distance = Text(kVrimStringTestDistance, motion.m_dInches, motion.m_dInches * 25.4);
  return Text(phrase, distance.c_str());
}

std::string FormatConnectionTestQuestion(const CDV_VrimConnectionTestSubject& subject)
{
  // The temporary strings live until the whole call has returned, so their `c_str()` pointers hold
  // while the text is filled.
  return Text(kVrimStringTestConnectionQuestion, DescribeConnectionTarget(subject).c_str(), subject.m_strCutter.c_str(),
              DescribeConnectionTestMotion(subject.m_Motion).c_str());
}

namespace {

// The steps answered as a list: "a", "a and b", "a, b and c" (a step asked twice is named once).
std::string JoinSteps(const std::vector<std::string>& steps)
{
  // Keeps the first appearance of each step, in order: home, move, home, park becomes home, move,
  // park. The head is then "home, move" and the last step goes in separately, so the word between
  // them comes from the loaded text.
  std::vector<std::string> unique;
  for (const std::string& step : steps)
    if (std::find(unique.begin(), unique.end(), step) == unique.end())
      unique.push_back(step);
  if (unique.empty())
    return {};
  std::string list = unique.back();
  if (unique.size() >= 2)
  {
    std::string head = unique[0];
    for (size_t i = 1; i + 1 < unique.size(); ++i)
      head += ", " + unique[i];
    list = Text(kVrimStringTestStepsAnd, head.c_str(), unique.back().c_str());
  }
  return list;
}

}  // namespace

bool IsConnectionTestFailure(const TDV_PortReport& report, const CDV_VrimConnectionTestAnswers& answers)
{
  if (answers.m_bCancelled)
    return false;
  // Compares by position in the enum, so the failing outcomes must stay declared ahead of Sent and
  // Answered.
  if (ClassifyConnectionTest(report) < EDV_ConnectionTestOutcome::Sent)
    return true;
  return answers.m_bWaits && !answers.m_strFailure.empty();
}

std::string FormatConnectionTestReport(const CDV_VrimConnectionTestSubject& subject, const TDV_PortReport& report,
                                       const CDV_VrimConnectionTestAnswers& answers)
{
  if (answers.m_bCancelled)
    return Text(kVrimStringTestCancelled);
  // The port the transport was given names the line best; the settings' one stands in before
  // anything was found.
  const std::string port = !report.m_strTarget.empty() ? report.m_strTarget
                           : !subject.m_strPort.empty() ? subject.m_strPort
                                                        : DescribeConnectionTarget(subject);
  const unsigned long long written = report.m_nBytesWritten;
  switch (ClassifyConnectionTest(report)) {
  case EDV_ConnectionTestOutcome::NothingFound:
    if (!subject.m_strPort.empty())
      return Text(kVrimStringTestNotFound, subject.m_strPort.c_str());
    return Text(kVrimStringTestNothingFound, subject.m_strCutter.c_str(), DescribeConnectionTarget(subject).c_str());
  case EDV_ConnectionTestOutcome::NotFound: return Text(kVrimStringTestNotFound, port.c_str());
  case EDV_ConnectionTestOutcome::PermissionDenied: return Text(kVrimStringTestPermission, port.c_str());
  case EDV_ConnectionTestOutcome::OpenFailed:
    return Text(kVrimStringTestOpenFailed, port.c_str(), TransportErrorText(report.m_nOpenError).c_str());
  case EDV_ConnectionTestOutcome::NoAnswer:
    return Text(kVrimStringTestNoAnswer, port.c_str(), written, static_cast<long long>(subject.m_nBaudRate));
  case EDV_ConnectionTestOutcome::SendFailed:
    return Text(kVrimStringTestSendFailed, port.c_str(), TransportErrorText(report.m_nWriteError).c_str());
  case EDV_ConnectionTestOutcome::Sent:
  case EDV_ConnectionTestOutcome::Answered: break;
  }
  // A test that waits for the machine worked only when every step was answered; it stopped at
  // the first that was not, in the device's words (silence, or what came instead).
  if (answers.m_bWaits && !answers.m_strFailure.empty())
    return Text(kVrimStringTestStopped, port.c_str(), answers.m_strFailure.c_str());
  // A waiting test with neither a failure nor an answered step falls through to the plain byte
  // counts below.
  if (answers.m_bWaits && !answers.m_vSteps.empty())
    return Text(kVrimStringTestWorks, port.c_str(), JoinSteps(answers.m_vSteps).c_str());
  if (ClassifyConnectionTest(report) == EDV_ConnectionTestOutcome::Answered)
    return Text(kVrimStringTestAnswered, port.c_str(), written, static_cast<unsigned long long>(report.m_nBytesRead));
  return Text(kVrimStringTestSent, port.c_str(), written);
}

// ---------------------------------------------------------------- progress window

CDV_VrimConnectionTestProgress::CDV_VrimConnectionTestProgress(CDV_VrimDevice* device, CDV_VrimDocument* document)
    : CDV_VrimProgressDialog(nullptr, nullptr), m_pDevice(device), m_pDocument(document)
{
  SetEndsWithWork(true);
  SetPauseUnsupported();
}

// Joins because the thread uses this object, and because destroying a `std::thread` that is still
// joinable ends the program.
CDV_VrimConnectionTestProgress::~CDV_VrimConnectionTestProgress()
{
  if (m_Worker.joinable())
    m_Worker.join();
}

bool CDV_VrimConnectionTestProgress::OnInitDialog()
{
  // Cancel is live from the first moment of the test.
  SetCanCancel(true);
  // The base call reaches the `StartWork` override, so the test thread may already be running when
  // it returns.
  CDV_VrimProgressDialog::OnInitDialog();
  SetStatusId(kVrimStringTestRunning);
  return true;
}

bool CDV_VrimConnectionTestProgress::StartWork()
{
  // One window runs one test. Without the flag a second call would assign to a thread that is
  // still joinable, which ends the program.
  if (!m_pDevice || m_bStarted)
    return false;
  m_bStarted = true;
  m_Worker = std::thread([this] {
    // The result is stored before the finish is reported, because the window may end as soon as it
    // sees the flag.
    m_bResult = m_pDevice->RunConnectionTest(m_pDocument, this);
    SetFinished(true);
    GetMainQueue().Wake();
  });
  return true;
}

bool CDV_VrimConnectionTestProgress::Result()
{
  // Blocks until the device's test has returned; the join also makes the worker's write to the
  // result visible here. A second call skips the join and gives the same value.
  if (m_Worker.joinable())
    m_Worker.join();
  return m_bResult;
}
