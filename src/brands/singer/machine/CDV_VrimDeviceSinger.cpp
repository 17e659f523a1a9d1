/*
 * Writes the Singer command text by overriding steps of the SkyCut device, and asks the machine
 * for pairs of numbers over the same port. The tool index and type code that ApplyToolData stores
 * are read later by SetSpeedPressure, so the tool has to be applied first. QueryValuePair leaves
 * the raw reply and an answered flag in members, and both BeginJob and TestConnection read them to
 * tell a refusal from silence. The origin that AdjustRegMarksOrigin saves is used again by
 * AppendFooter.
 */
#include "brands/singer/machine/CDV_VrimDeviceSinger.h"

#include <cstdlib>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/handshake/CDV_VrimReplyReader.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Resources.h"

// Puts tool, type code, cut speed and pressure into one command. Tool index 0 goes out as T1 with
// its type code and any other index as T0 with code 0: index 0, code 40, speed 400 and pressure
// 100 give "T1,40,400,100;".
void CDV_VrimDeviceSinger::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags)
{
  (void)upSpeed, (void)flags;
  const bool firstTool = m_nLastTool == 0;
  m_strCommands.AppendFormat("T%d,%lld,%lld,%lld;", firstTool ? 1 : 0,
                             static_cast<long long>(firstTool ? m_nToolTypeCode : 0), static_cast<long long>(cutSpeed),
                             static_cast<long long>(pressure));
  Flush();
}

// With registration marks the buffer stays as it is, because FormatMarkSearch writes "BD:37,1" and
// "IN" itself. Without marks the assignment replaces whatever the buffer held.
bool CDV_VrimDeviceSinger::BuildHeader()
{
  if (m_bUseRegMarks)
    return true;
  m_strCommands = ";BD:37,1;";
  m_strCommands += ";IN;";
  return true;
}

// Coordinates end with a space here, while the SkyCut device ends them with a semicolon.
void CDV_VrimDeviceSinger::FormatMove(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat("U%lld,%lld ", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceSinger::FormatDraw(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat("D%lld,%lld ", static_cast<long long>(x), static_cast<long long>(y));
}

bool CDV_VrimDeviceSinger::BeginJob()
{
  // The order of the test matters: with m_pPlotFile set, no query is sent. Otherwise IsMatLoaded
  // also refreshes m_bQueryAnswered and m_strReply, which the code below reads.
  if (m_pPlotFile || IsMatLoaded())
    return true;
  // A machine that answered without a mat has none; one that gave no answer was not asked
  // anything it heard.
  if (m_bQueryAnswered || IsCancelled())
    m_nLastError = kVrimDeviceNoMat;
  else
    FailNoAnswer(FillLocalizedString(kVrimStringAskMat, {";BD:36;"}), kVrimReplyIdleMs,
                 FillLocalizedString(kVrimStringExpectMatValues, {"RCMD=36,"}), m_strReply);
  return false;
}

int64_t CDV_VrimDeviceSinger::ComputeOrigin()
{
  // The offsets are cleared in the settings object itself, before the base computes the origin,
  // and they stay zero afterwards.
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->m_nOriginOffsetX = settings->m_nOriginOffsetY = 0;
  return CDV_VrimDeviceSkyCut::ComputeOrigin();
}

void CDV_VrimDeviceSinger::AdjustRegMarksOrigin()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
  if (!m_bUseRegMarks || !marks || !m_pCutter)
    return;
  double left = 0, top = 0, right = 0, bottom = 0;
  marks->GetMarkedArea(left, top, right, bottom);
  const double u = 96.0;
  double x = u * left, y = u * top;
  // A missing document takes this branch too, with a mat height of 0. With a height of 12, bottom
  // 10 and left 1, the point is x = 96 x 2 = 192 and y = 96.
  if (!m_pDocument || m_pDocument->m_nOrientation != kVrimOrientationVertical)
  {
    double w = 0, h = 0;
    if (m_pDocument)
      m_pDocument->GetOrientedMatSize(&w, &h);
    x = u * (h - bottom);
    y = u * left;
  }
  double px = 0, py = 0;
  m_pCutter->MatToDevice(px, py, x, y);
  // The device axes are swapped and negated, and the cast drops the fraction toward zero: py =
  // 12.7 gives an X origin of -12.
  m_nOriginX = m_nSavedOriginX = static_cast<int64_t>(-py);
  m_nOriginY = m_nSavedOriginY = static_cast<int64_t>(-px);
}

void CDV_VrimDeviceSinger::FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width,
                                            int64_t height)
{
  (void)marks;
  m_strCommands += ";BD:37,1;";
  // Both pairs go out in reverse order, y before x and height before width. With x 10, y 20, width
  // 300 and height 200 the text holds "U20,10;INPG;TB26,200,300;".
  m_strCommands.AppendFormat("IN;T1,0,400,100;U%lld,%lld;INPG;TB26,%lld,%lld;CT1;", static_cast<long long>(y),
                             static_cast<long long>(x), static_cast<long long>(height), static_cast<long long>(width));
}

// Sends nothing; the stored values go out with the next SetSpeedPressure. A null tool changes
// nothing. An index other than 0 leaves the old type code in place, which has no effect because
// SetSpeedPressure sends 0 for such a tool.
void CDV_VrimDeviceSinger::ApplyToolData(CDV_VrimCutterSettingsToolData* tool)
{
  if (!tool)
    return;
  m_nLastTool = tool->m_nToolIndex;
  if (tool->m_nToolIndex != 0)
    return;
  switch (tool->m_nBladeKind)
  {
  case 1: m_nToolTypeCode = 1; break;
  case 2: m_nToolTypeCode = 40; break;
  case 3: m_nToolTypeCode = 30; break;
  default: m_nToolTypeCode = 0; break;
  }
}

void CDV_VrimDeviceSinger::AppendFooter()
{
  if (m_bUseRegMarks)
  {
    // After a job with marks the head goes to 0,0 and then to the saved origin before the closing
    // "@;".
    m_strCommands += "!PG;U0,0 ";
    m_strCommands.AppendFormat("U%lld,%lld;", static_cast<long long>(m_nSavedOriginX),
                               static_cast<long long>(m_nSavedOriginY));
    m_strCommands += "INPG;";
  }
  m_strCommands += "@;";
}

std::string CDV_VrimDeviceSinger::ReadAnswer()
{
  CDV_VrimReplyReader reader(*this, 96);
  reader.ReadComplete(';', kVrimReplyPollMs);
  return reader.m_strText;
}

bool CDV_VrimDeviceSinger::QueryValuePair(int n)
{
  m_strCommands.Format(";BD:%d;", n);
  Flush();
  const std::string reply = ReadAnswer();
  m_strReply = reply;
  const std::string key = "RCMD=" + std::to_string(n) + ",";
  const size_t at = reply.find(key);
  // Set before the values are looked at, so "RCMD=36,0,0;" counts as answered although the method
  // returns false.
  m_bQueryAnswered = at != std::string::npos;
  if (at == std::string::npos || reply.size() < at + key.size() + 4)
    return false;
  // For "RCMD=36,300,200;" the key is 8 characters long, so the first number starts at 8, the
  // comma is at 11, and a = 300, b = 200. Text that is no number reads as 0 and fails the final
  // test. Without a semicolon the second number is read from the rest of the reply.
  const size_t first = at + key.size();
  const size_t comma = reply.find(',', first);
  if (comma == std::string::npos)
    return false;
  const size_t semicolon = reply.find(';', comma + 1);
  const long a = std::strtol(reply.substr(first, comma - first).c_str(), nullptr, 10);
  const long b = std::strtol(
      reply.substr(comma + 1, semicolon == std::string::npos ? std::string::npos : semicolon - comma - 1).c_str(),
      nullptr, 10);
  return a > 0 && b > 0;
}

bool CDV_VrimDeviceSinger::TestConnection(CDV_VrimDocument* document)
{
  m_pCutter = FindCurrentCutter();
  if (!m_pCutter || !GetSettings())
    return false;
  m_nPacketSize = 5000;
  if (!OpenForTest(document))
    return false;
  CopyTransports();
  // Each part is flushed on its own, so the pattern leaves as three separate writes.
  for (const char* command : {";BD:37,1;IN;T1,0,400,100;", "U0,500 ", "U0,0 @;"})
  {
    m_strCommands += command;
    Flush();
  }
  // The machine answers its value queries once it has taken the test: the test has worked only
  // when both answers came (their values are not used).
  m_strCommands = ";BD:10;";
  Flush();
  m_strReply = ReadAnswer();
  bool worked = CheckAnswer(m_strReply.find("RCMD=10,") != std::string::npos,
                            FillLocalizedString(kVrimStringAskValues, {";BD:10;"}), kVrimReplyIdleMs,
                            FillLocalizedString(kVrimStringExpectReplyStart, {"RCMD=10,"}), m_strReply);
  if (worked)
  {
    // The returned value is ignored on purpose: zeros are still an answer, and only
    // m_bQueryAnswered decides.
    QueryValuePair(13);
    worked = CheckAnswer(m_bQueryAnswered, FillLocalizedString(kVrimStringAskValues, {";BD:13;"}), kVrimReplyIdleMs,
                         FillLocalizedString(kVrimStringExpectReplyStart, {"RCMD=13,"}), m_strReply);
  }
  if (worked)
    SleepMs(1000);
  Close();
  return worked;
}
