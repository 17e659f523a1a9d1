#include "import/postscript/internal/CDV_PostscriptVM_Path.h"

#include <atomic>
#include <cmath>

int64_t NextPostscriptPathSerial()
{
  // Imports run on worker threads: the counter is shared by all of them.
  static std::atomic<int64_t> s_counter{0};
  return ++s_counter;
}

CDV_PostscriptVM_Path::CDV_PostscriptVM_Path() : m_nSerial(NextPostscriptPathSerial()) {}

CDV_PostscriptVM_Path::~CDV_PostscriptVM_Path() = default;

void CDV_PostscriptVM_Path::MoveTo(double x, double y)
{
  m_SubPaths.push_back(std::make_unique<CDV_PostscriptVM_SubPath>());
  m_pCurrent = m_SubPaths.back().get();
  m_pCurrent->points.push_back({x, y, 0});
  ++m_nPoints;
}

void CDV_PostscriptVM_Path::LineTo(double x, double y)
{
  if (!m_pCurrent)
    return;
  m_pCurrent->points.push_back({x, y, 0});
  ++m_nPoints;
}

void CDV_PostscriptVM_Path::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
  if (!m_pCurrent)
    return;
  m_pCurrent->points.push_back({x1, y1, 1});
  m_pCurrent->points.push_back({x2, y2, 1});
  m_pCurrent->points.push_back({x3, y3, 0});
  m_nPoints += 3;
}

void CDV_PostscriptVM_Path::CloseSubPath()
{
  if (m_pCurrent)
    m_pCurrent->closed = 1;
}

bool CDV_PostscriptVM_Path::GetLastPoint(double& x, double& y) const
{
  if (!m_pCurrent || m_pCurrent->points.empty())
    return false;
  x = m_pCurrent->points.back().x;
  y = m_pCurrent->points.back().y;
  return true;
}

void CDV_PostscriptVM_Path::Clear()
{
  m_pCurrent = nullptr;
  m_SubPaths.clear();
  m_nPoints = 0;
  m_nSerial = NextPostscriptPathSerial();
}

void CDV_PostscriptVM_Path::CopyTo(CDV_PostscriptVM_Path& destination) const
{
  if (&destination == this)
    return;
  destination.Clear();
  destination.m_SubPaths.reserve(m_SubPaths.size());
  for (const auto& sub : m_SubPaths)
    destination.m_SubPaths.push_back(std::make_unique<CDV_PostscriptVM_SubPath>(*sub));
  destination.m_nPoints = m_nPoints;
  destination.m_nSerial = m_nSerial;
}

bool CDV_PostscriptVM_Path::IsFinite() const
{
  for (const auto& sub : m_SubPaths)
    for (const auto& point : sub->points)
      if (!std::isfinite(point.x) || !std::isfinite(point.y))
        return false;
  return true;
}
