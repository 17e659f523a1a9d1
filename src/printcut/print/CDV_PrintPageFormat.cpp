#include "printcut/print/internal/CDV_PrintPageFormat.h"

#include <cmath>

#include "foundation/CDV_PrefsManager.h"

namespace {

constexpr const char* kPrinterKey = "print_printer";
constexpr const char* kPaperKey = "print_paper";

bool Finite(double value)
{
  return std::isfinite(value);
}

std::string ReadString(const char* key)
{
  CDV_PrefsManager prefs;
  std::string value;
  if (!prefs.GetString(key, value))
    value.clear();
  return value;
}

}  // namespace

CDV_PrintPageFormat CDV_PrintPageFormat::For(const std::string& queue, const TDV_PrintMedia& media, int orientation)
{
  CDV_PrintPageFormat format;
  format.m_strPrinterId = queue;
  format.m_Media = media;
  format.m_nOrientation = orientation;
  return format;
}

bool CDV_PrintPageFormat::IsValid() const
{
  const TDV_PrintMedia& m = m_Media;
  for (double value : {m.m_dWidth, m.m_dHeight, m.m_dMarginLeft, m.m_dMarginTop, m.m_dMarginRight, m.m_dMarginBottom,
                       m_dScale, m_dResolution})
    if (!Finite(value))
      return false;
  if (!(m.m_dWidth > 0.0) || !(m.m_dHeight > 0.0) || !(m_dScale > 0.0) || !(m_dResolution > 0.0))
    return false;
  if (m.m_dMarginLeft < 0.0 || m.m_dMarginTop < 0.0 || m.m_dMarginRight < 0.0 || m.m_dMarginBottom < 0.0)
    return false;
  if (m.m_dMarginLeft + m.m_dMarginRight >= m.m_dWidth || m.m_dMarginTop + m.m_dMarginBottom >= m.m_dHeight)
    return false;
  return m_nOrientation >= kDV_PrintPortrait && m_nOrientation <= kDV_PrintReverseLandscape;
}

void CDV_PrintPageFormat::GetOrientedPaper(double& width, double& height) const
{
  width = IsLandscape() ? m_Media.m_dHeight : m_Media.m_dWidth;
  height = IsLandscape() ? m_Media.m_dWidth : m_Media.m_dHeight;
}

void CDV_PrintPageFormat::GetOrientedMargins(double& left, double& top, double& right, double& bottom) const
{
  const TDV_PrintMedia& m = m_Media;
  switch (m_nOrientation) {
    case kDV_PrintLandscape:  // the content turned a quarter counter-clockwise: its top on the paper's left
      left = m.m_dMarginBottom, top = m.m_dMarginLeft, right = m.m_dMarginTop, bottom = m.m_dMarginRight;
      break;
    case kDV_PrintReverseLandscape:
      left = m.m_dMarginTop, top = m.m_dMarginRight, right = m.m_dMarginBottom, bottom = m.m_dMarginLeft;
      break;
    case kDV_PrintReversePortrait:
      left = m.m_dMarginRight, top = m.m_dMarginBottom, right = m.m_dMarginLeft, bottom = m.m_dMarginTop;
      break;
    default:
      left = m.m_dMarginLeft, top = m.m_dMarginTop, right = m.m_dMarginRight, bottom = m.m_dMarginBottom;
      break;
  }
}

TDV_PrintRect CDV_PrintPageFormat::GetUnadjustedPaperRect() const
{
  double width = 0, height = 0, left = 0, top = 0, right = 0, bottom = 0;
  GetOrientedPaper(width, height);
  GetOrientedMargins(left, top, right, bottom);
  return TDV_PrintRect{-top, -left, height - top, width - left};
}

TDV_PrintRect CDV_PrintPageFormat::GetUnadjustedPageRect() const
{
  double width = 0, height = 0, left = 0, top = 0, right = 0, bottom = 0;
  GetOrientedPaper(width, height);
  GetOrientedMargins(left, top, right, bottom);
  return TDV_PrintRect{0.0, 0.0, height - top - bottom, width - left - right};
}

TDV_PrintRect CDV_PrintPageFormat::GetAdjustedPaperRect() const
{
  const double factor = m_dResolution / kDV_PointsPerInch * 100.0 / m_dScale;
  TDV_PrintRect r = GetUnadjustedPaperRect();
  return TDV_PrintRect{r.top * factor, r.left * factor, r.bottom * factor, r.right * factor};
}

TDV_PrintRect CDV_PrintPageFormat::GetAdjustedPageRect() const
{
  const double factor = m_dResolution / kDV_PointsPerInch * 100.0 / m_dScale;
  TDV_PrintRect r = GetUnadjustedPageRect();
  return TDV_PrintRect{r.top * factor, r.left * factor, r.bottom * factor, r.right * factor};
}

std::string CDV_PrintSession::CurrentPrinter()
{
  if (!m_pSystem)
    return std::string();
  std::string remembered = GetRememberedPrinter();
  if (!remembered.empty() && m_pSystem->IsKnownQueue(remembered))
    return remembered;
  std::string queue;
  if (m_pSystem->GetDefaultQueue(queue) && m_pSystem->IsKnownQueue(queue))
    return queue;
  return std::string();
}

bool CDV_PrintSession::DefaultPageFormat(const std::string& queue, CDV_PrintPageFormat& format)
{
  if (!m_pSystem || queue.empty())
    return false;
  TDV_PrintMedia media;
  std::string paper = GetRememberedPaper();
  if (!(!paper.empty() && m_pSystem->GetMediaByName(queue, paper, media)) && !m_pSystem->GetDefaultMedia(queue, media))
    return false;
  format = CDV_PrintPageFormat::For(queue, media);
  return format.IsValid();
}

std::string GetRememberedPrinter()
{
  return ReadString(kPrinterKey);
}

void RememberPrinter(const std::string& queue)
{
  CDV_PrefsManager prefs;
  prefs.SetString(kPrinterKey, queue.c_str());
}

std::string GetRememberedPaper()
{
  return ReadString(kPaperKey);
}

void RememberPaper(const std::string& paper)
{
  CDV_PrefsManager prefs;
  prefs.SetString(kPaperKey, paper.c_str());
}
