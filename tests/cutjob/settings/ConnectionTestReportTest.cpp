// What the connection test tells the user, from the port object's report: each outcome with the
// port it tried, the group and udev hint for a refused port, the bytes that went out.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "cutjob/settings/internal/CDV_VrimConnectionTest.h"
#include "cutjob/settings/CDV_VrimCutSettingsGeneralControls4.h"

namespace connection_test_report_test {

namespace {

TDV_PortReport Report(bool found, bool opened, int64_t openError, int64_t writeError, uint64_t written, uint64_t read)
{
  TDV_PortReport report;
  report.m_bFound = found;
  report.m_bOpened = opened;
  report.m_strTarget = found ? "/dev/ttyUSB0" : "";
  report.m_nOpenError = openError;
  report.m_nWriteError = writeError;
  report.m_nBytesWritten = written;
  report.m_nBytesRead = read;
  return report;
}

}  // namespace

TEST(ConnectionTestReport, EachOutcomeSaysWhatWasTriedAndWhatHappened)
{
  CDV_VrimConnectionTestSubject subject;
  subject.m_strCutter = "AM.CO.ZA";
  subject.m_nConnectionType = kVrimConnTypeSerial;
  subject.m_strPort = "/dev/ttyUSB0";
  subject.m_nBaudRate = 9600;
  struct Case
  {
    TDV_PortReport report;
    EDV_ConnectionTestOutcome outcome;
    std::vector<std::string> says;
  };
  const Case cases[] = {
      {Report(true, true, 0, 0, 31, 0), EDV_ConnectionTestOutcome::Sent, {"/dev/ttyUSB0 opened", "(31 bytes)"}},
      {Report(true, true, 0, 0, 31, 12), EDV_ConnectionTestOutcome::Answered, {"answered (12 bytes)"}},
      {Report(true, true, 0, ETIMEDOUT, 8, 0), EDV_ConnectionTestOutcome::NoAnswer,
       {"took no data within the time-out (8 bytes sent)", "(9600 baud)"}},
      {Report(true, true, 0, EIO, 0, 0), EDV_ConnectionTestOutcome::SendFailed, {"sending failed: Input/output error"}},
      {Report(true, false, EACCES, 0, 0, 0), EDV_ConnectionTestOutcome::PermissionDenied,
       {"permission denied", "dialout", "usermod -aG dialout", "udev rules"}},
      {Report(true, false, -3, 0, 0, 0), EDV_ConnectionTestOutcome::PermissionDenied, {"permission denied"}},
      {Report(true, false, ENOENT, 0, 0, 0), EDV_ConnectionTestOutcome::NotFound, {"/dev/ttyUSB0 was not found"}},
      {Report(true, false, EBUSY, 0, 0, 0), EDV_ConnectionTestOutcome::OpenFailed,
       {"could not be opened: Device or resource busy"}},
      {Report(false, false, 0, 0, 0, 0), EDV_ConnectionTestOutcome::NothingFound, {"/dev/ttyUSB0 was not found"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassifyConnectionTest(c.report), c.outcome);
    const std::string text = FormatConnectionTestReport(subject, c.report);
    for (const std::string& part : c.says)
      EXPECT_NE(text.find(part), std::string::npos) << text << " / " << part;
  }
  // Without a saved port the cutter is searched for, and the texts say so.
  subject.m_strPort.clear();
  subject.m_nConnectionType = kVrimConnTypeUsb;
  EXPECT_EQ(DescribeConnectionTarget(subject), "USB (the cutter is searched for)");
  EXPECT_EQ(FormatConnectionTestReport(subject, Report(false, false, 0, 0, 0, 0)).rfind("No AM.CO.ZA was found over USB", 0), 0u);
  EXPECT_NE(FormatConnectionTestQuestion(subject).find("opens USB (the cutter is searched for)"), std::string::npos);
}

// The question before the test says what the family's test has the machine do: how far the head
// goes (inches with two decimals and whole millimetres) and, by the kind of test, whether it comes
// back, cuts a mark or homes first; a device that says nothing of its test gets a general text.
TEST(ConnectionTestReport, TheQuestionSaysWhatTheFamilysTestDoes)
{
  struct Case
  {
    EDV_ConnectionTestMotion kind;
    double inches;
    const char* says;
  } cases[] = {
      {EDV_ConnectionTestMotion::OutAndBack, 2000.0 / 1016, "move its head 1.97 in (50 mm) and back"},
      {EDV_ConnectionTestMotion::OutAndStays, 9327.0 / (31.64 * 25.4),
       "move its head 11.61 in (295 mm), where it stays"},
      {EDV_ConnectionTestMotion::OutAndBackTouching, 500.0 / 508,
       "move its head 0.98 in (25 mm) and back, then put its blade down lightly where it started"},
      {EDV_ConnectionTestMotion::OutAndBackShortLine, 0.101,
       "move its head 0.10 in (3 mm) and back, cutting a line of one machine step on the way"},
      {EDV_ConnectionTestMotion::RectangleThenPark, 3485.0 / 360,
       "cut a small rectangle up to 9.68 in (246 mm) from where it starts, then park its head"},
      {EDV_ConnectionTestMotion::HomeOutAndBackThenPark, 30.0 / 25.4,
       "find its home position, move its head 1.18 in (30 mm) and back, then park it"},
      {EDV_ConnectionTestMotion::Unknown, 0, "run its short test, which moves the head"},
  };
  CDV_VrimConnectionTestSubject subject;
  subject.m_strCutter = "Roland";
  subject.m_nConnectionType = kVrimConnTypeSerial;
  subject.m_strPort = "/dev/ttyUSB0";
  for (const Case& c : cases)
  {
    TDV_ConnectionTestMotion motion;
    motion.m_nKind = c.kind;
    motion.m_dInches = c.inches;
    EXPECT_EQ(DescribeConnectionTestMotion(motion), c.says);
    subject.m_Motion = motion;
    EXPECT_EQ(FormatConnectionTestQuestion(subject),
              std::string("The test opens Serial (COM) /dev/ttyUSB0 and has the Roland cutter ") + c.says +
                  ". Load nothing that must not be touched.");
  }
}

}  // namespace connection_test_report_test
