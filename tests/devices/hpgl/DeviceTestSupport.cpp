#include "DeviceTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "devices/core/CDV_VrimDevice.h"

namespace devtest {

bool CapturePort::FindDevice(CDV_VrimCutter*)
{
  ++m_nFinds;
  return m_bFind;
}

bool CapturePort::Open(const TDV_LineSettings&)
{
  DropKeptReply();
  ++m_nOpens;
  m_bOpen = m_bOpenOk;
  return m_bOpenOk;
}

bool CapturePort::Reopen(const TDV_LineSettings&)
{
  ++m_nReopens;
  return true;
}

bool CapturePort::Close()
{
  DropKeptReply();
  ++m_nCloses;
  m_bOpen = false;
  return true;
}

bool CapturePort::Write(const void* data, uint64_t length, uint64_t& written)
{
  m_vWrites.emplace_back(static_cast<const char*>(data), length);
  uint64_t take = length;
  if (m_bHalf)
    take = length / 2;
  else if (m_nTakeMax >= 0)
    take = std::min<uint64_t>(length, static_cast<uint64_t>(m_nTakeMax));
  m_vTaken.push_back(take);
  written = take;
  return true;
}

bool CapturePort::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  received = 0;
  if (m_Reads.empty())
  {
    if (m_OnScriptEnd)
      m_OnScriptEnd();
    return m_bLine;
  }
  auto [ok, bytes] = m_Reads.front();
  m_Reads.pop_front();
  const uint64_t n = std::min<uint64_t>(capacity, bytes.size());
  std::copy(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(n), static_cast<char*>(buffer));
  received = n;
  if (m_bLine && n < bytes.size())
    m_Reads.push_front({ok, bytes.substr(n)});
  return ok;
}

void CapturePort::ScriptLine(const std::vector<std::string>& reads)
{
  m_bLine = true;
  for (const std::string& read : reads)
    ScriptRead(read);
}

std::string AnswerDelivery::Name() const
{
  switch (m_nKind)
  {
    case kSplit: return "answer " + std::to_string(m_nAnswer) + " split before byte " + std::to_string(m_nAt);
    case kJoined: return "answers " + std::to_string(m_nAnswer) + " and " + std::to_string(m_nAnswer + 1) + " joined";
    default: return "one answer a read";
  }
}

std::vector<std::string> DeliverAnswers(const std::vector<std::string>& answers, const AnswerDelivery& delivery,
                                        bool quietAfterEach)
{
  std::vector<std::string> reads;
  for (size_t i = 0; i < answers.size(); ++i)
  {
    const std::string& answer = answers[i];
    if (delivery.m_nKind == AnswerDelivery::kSplit && i == delivery.m_nAnswer)
    {
      reads.push_back(answer.substr(0, delivery.m_nAt));
      reads.push_back("");
      reads.push_back(answer.substr(delivery.m_nAt));
    }
    else if (delivery.m_nKind == AnswerDelivery::kJoined && i == delivery.m_nAnswer && i + 1 < answers.size())
      reads.push_back(answer + answers[++i]);
    else
      reads.push_back(answer);
    if (quietAfterEach)
      reads.push_back("");
  }
  return reads;
}

std::vector<AnswerDelivery> EveryDelivery(const std::vector<std::string>& answers)
{
  std::vector<AnswerDelivery> all;
  for (size_t i = 0; i < answers.size(); ++i)
    for (size_t at = 1; at < answers[i].size(); ++at)
      all.push_back({AnswerDelivery::kSplit, i, at});
  for (size_t i = 0; i + 1 < answers.size(); ++i)
    all.push_back({AnswerDelivery::kJoined, i, 0});
  return all;
}

std::string Printable(const std::string& bytes)
{
  std::string text;
  for (const char c : bytes)
  {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F && c != '\\')
      text += c;
    else
    {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", u);
      text += hex;
    }
  }
  return text;
}

std::string CapturePort::Taken() const
{
  std::string all;
  for (size_t i = 0; i < m_vWrites.size(); ++i)
    all += m_vWrites[i].substr(0, m_vTaken[i]);
  return all;
}

std::vector<int64_t> RecordingProgress::Statuses() const
{
  std::vector<int64_t> ids;
  for (const std::string& e : m_vEvents)
    if (e.rfind("status ", 0) == 0)
      ids.push_back(std::stoll(e.substr(7)));
  return ids;
}

CDV_VrimHpglCommandCutPath* MakePath(const std::vector<std::pair<double, double>>& points)
{
  auto* path = new CDV_VrimHpglCommandCutPath;
  for (const auto& [x, y] : points)
  {
    CDV_VrimCommandPoint p;
    p.x = x;
    p.y = y;
    path->m_vOutput.push_back(p);
  }
  return path;
}

RunFixture::RunFixture()
{
  SetSleeper(&m_Clock);
  CDV_Path folder(m_Dir.Str());
  SetDeviceLogFolder(folder);
  m_Cutter.m_Settings.m_pRunDocument = &m_Document;
  m_Cutter.m_Settings.m_pRunJob = &m_Job;
  m_Cutter.m_Settings.m_pRunJobList = &m_JobList;
}

RunFixture::~RunFixture()
{
  // The tests' objects went with the tests before the fixture: the jobs, which let go of their
  // objects when they go, no longer name them.
  for (CDV_VrimCutJob* job : m_JobList.m_vJobs)
    job->m_vObjects.clear();
  m_Job.m_vObjects.clear();
  SetSleeper(nullptr);
  SetDeviceLogFolder(CDV_Path());
}

std::vector<std::string> RunFixture::LogLines() const
{
  std::vector<std::string> lines;
  std::istringstream in(vrimtest::ReadBytes(m_Log.GetPathString()));
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

}  // namespace devtest
