// What the connection test tells the user: before it runs, which connection it will try; after
// it ran, what happened on it, from the port object's report (TDV_PortReport): nothing found,
// the port refused (permission, missing, another reason), the machine took no data within the
// time-out, the bytes went out, or the machine answered. A family whose test waits for the
// machine at each step (TestWaitsForAnswers) is told apart: its test stopped at a step, naming
// what it asked and waited for, or worked, with every step answered.
//
// The test runs in a progress window with Cancel (CDV_VrimConnectionTestProgress), on a worker
// of its own; the window ends as soon as the test has returned.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "cutjob/runner/CDV_VrimProgressDialog.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/ports/CDV_VrimUsb_Base.h"

// What one test tried: the cutter's name, the connection type of the settings record, the path
// or address of its saved port ("" when the cutter is searched for) and the line's baud rate.
struct CDV_VrimConnectionTestSubject
{
  std::string m_strCutter;
  int64_t m_nConnectionType = 0;
  std::string m_strPort;
  int64_t m_nBaudRate = 0;
  // What the family's test has the machine do (the device's answer).
  TDV_ConnectionTestMotion m_Motion;
};

// How a test ended.
enum class EDV_ConnectionTestOutcome
{
  NothingFound,      // no saved port and the cutter's search found nothing
  NotFound,          // the port does not exist (or went away)
  PermissionDenied,  // the system refused the port to this user
  OpenFailed,        // the port refused for another reason
  NoAnswer,          // the port opened but the machine took no data within the time-out
  SendFailed,        // the port opened but a write failed otherwise
  Sent,              // the test's bytes went out; the machine sent nothing back
  Answered,          // the machine sent bytes back
};

// What the device said of a test that waits for the machine's answers.
struct CDV_VrimConnectionTestAnswers
{
  bool m_bWaits = false;              // the family's test waits for the machine at each step
  bool m_bCancelled = false;          // the user cancelled the test
  std::string m_strFailure;           // the step the machine did not complete, in the device's words
  std::vector<std::string> m_vSteps;  // the steps it answered, as the messages name them
};

// The outcome of a test from the port object's report.
EDV_ConnectionTestOutcome ClassifyConnectionTest(const TDV_PortReport& report);

// The connection the test will try, as the confirmation window names it: the connection type
// and the port ("Serial (COM) /dev/ttyUSB0"), or the type alone when the cutter is searched for.
std::string DescribeConnectionTarget(const CDV_VrimConnectionTestSubject& subject);
// What the test has the cutter do, as the confirmation window says it ("move its head 1.97 in
// (50 mm) and back"); the distance in inches with two decimals and in whole millimetres.
std::string DescribeConnectionTestMotion(const TDV_ConnectionTestMotion& motion);
// The confirmation window's text.
std::string FormatConnectionTestQuestion(const CDV_VrimConnectionTestSubject& subject);
// The message after the test: what it tried and what happened (with the group and udev hint
// for a refused port).
std::string FormatConnectionTestReport(const CDV_VrimConnectionTestSubject& subject, const TDV_PortReport& report,
                                       const CDV_VrimConnectionTestAnswers& answers = {});
// Whether the report tells of a failure (the warning look of its message).
bool IsConnectionTestFailure(const TDV_PortReport& report, const CDV_VrimConnectionTestAnswers& answers);

// The progress window of a connection test: the cut's progress window with Cancel live from its
// first moment and no Pause. Its worker runs the device's test (RunConnectionTest, so that every
// wait ends on Cancel) and the window ends as soon as the test has returned; Result joins the
// worker.
class CDV_VrimConnectionTestProgress : public CDV_VrimProgressDialog
{
public:
  CDV_VrimConnectionTestProgress(CDV_VrimDevice* device, CDV_VrimDocument* document);
  // Joins the worker.
  ~CDV_VrimConnectionTestProgress() override;
  CDV_VrimConnectionTestProgress(const CDV_VrimConnectionTestProgress&) = delete;
  CDV_VrimConnectionTestProgress& operator=(const CDV_VrimConnectionTestProgress&) = delete;

  bool OnInitDialog() override;
  bool StartWork() override;
  // Once the window has ended: joins the worker; the test's result (false when it never ran).
  bool Result();
  bool HasStarted() const { return m_Worker.joinable() || m_bStarted; }

private:
  CDV_VrimDevice* m_pDevice;
  CDV_VrimDocument* m_pDocument;
  std::thread m_Worker;
  std::atomic<bool> m_bResult{false};
  bool m_bStarted = false;
};

// String ids of the texts.
inline constexpr int kVrimStringTestConnectionTitle = 3700;
inline constexpr int kVrimStringTestConnectionQuestion = 3701;
inline constexpr int kVrimStringTestSearch = 3702;
inline constexpr int kVrimStringTestNothingFound = 3703;
inline constexpr int kVrimStringTestNotFound = 3704;
inline constexpr int kVrimStringTestPermission = 3705;
inline constexpr int kVrimStringTestOpenFailed = 3706;
inline constexpr int kVrimStringTestNoAnswer = 3707;
inline constexpr int kVrimStringTestSendFailed = 3708;
inline constexpr int kVrimStringTestSent = 3709;
inline constexpr int kVrimStringTestAnswered = 3710;
// The motions of the tests (with the distance) and a test that says nothing of its motion.
inline constexpr int kVrimStringTestMotionOutAndBack = 3720;
inline constexpr int kVrimStringTestMotionOutAndStays = 3721;
inline constexpr int kVrimStringTestMotionTouching = 3722;
inline constexpr int kVrimStringTestMotionShortLine = 3723;
inline constexpr int kVrimStringTestMotionRectangle = 3724;
inline constexpr int kVrimStringTestMotionHoming = 3725;
inline constexpr int kVrimStringTestMotionUnknown = 3726;
inline constexpr int kVrimStringTestDistance = 3727;
// The tests that wait for the machine: stopped at a step (the port, the device's words), worked
// (the port, the steps answered), cancelled; two steps of a list, and the window's status.
inline constexpr int kVrimStringTestStopped = 3786;
inline constexpr int kVrimStringTestWorks = 3787;
inline constexpr int kVrimStringTestCancelled = 3788;
inline constexpr int kVrimStringTestStepsAnd = 3796;
inline constexpr int kVrimStringTestRunning = 3797;
