#include "DeviceTestSupport.h"

#include <algorithm>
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
    return false;
  }
  auto [ok, bytes] = m_Reads.front();
  m_Reads.pop_front();
  const uint64_t n = std::min<uint64_t>(capacity, bytes.size());
  std::copy(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(n), static_cast<char*>(buffer));
  received = n;
  return ok;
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
