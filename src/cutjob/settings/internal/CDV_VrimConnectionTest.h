// What the connection test tells the user: before it runs, which connection it will try; after
// it ran, what happened on it, from the port object's report (TDV_PortReport): nothing found,
// the port refused (permission, missing, another reason), the machine took no data within the
// time-out, the bytes went out, or the machine answered.
#pragma once

#include <cstdint>
#include <string>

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
std::string FormatConnectionTestReport(const CDV_VrimConnectionTestSubject& subject, const TDV_PortReport& report);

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
