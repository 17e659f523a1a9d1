/*
 * Keeps the values of one canvas record and counts how often they really changed. Most setters
 * pass their value to StoreDouble or StoreBool, which compare, store and count in m_nChanges; the
 * owner reads that counter with GetChanges. Input that is refused returns false before a field is
 * touched. CopyFrom and operator== go through the same list of fields, so a new setting belongs in
 * both as well as in a setter.
 */
#include "document/CDV_VrimCanvasSettings.h"

#include <cmath>

CDV_VrimCanvasSettings::CDV_VrimCanvasSettings()
    : m_FillColor(0.9, 0.9, 0.9)
{
}

// The comparison is exact, without a tolerance. 0.0 and -0.0 compare equal, so going from one to
// the other neither stores nor counts.
void CDV_VrimCanvasSettings::StoreDouble(double& field, double value)
{
  if (!(field == value))
  {
    field = value;
    ++m_nChanges;
  }
}

void CDV_VrimCanvasSettings::StoreBool(bool& field, bool value)
{
  if (field != value)
  {
    field = value;
    ++m_nChanges;
  }
}

bool CDV_VrimCanvasSettings::SetX(double x)
{
  if (!std::isfinite(x))
    return false;
  StoreDouble(m_dX, x);
  return true;
}

bool CDV_VrimCanvasSettings::SetY(double y)
{
  if (!std::isfinite(y))
    return false;
  StoreDouble(m_dY, y);
  return true;
}

bool CDV_VrimCanvasSettings::SetWidth(double width)
{
  // A NaN would fail every comparison and slip past the limit test, so finiteness is tested first.
  if (!std::isfinite(width) || width < kMinTypedSize)
    return false;
  // The same width again is a success without a change, and the height is left alone.
  if (width == m_dWidth)
    return true;
  // The old width can be anything SetSize took; only a usable one gives a ratio.
  if (m_bKeepRatio && std::isfinite(m_dWidth) && m_dWidth > 0.0)
    m_dHeight = m_dHeight * (width / m_dWidth);
  // Stored only after the height was scaled, since the ratio needs the old width. With keep-ratio,
  // 4 x 2 set to width 6 gives height 2 * (6 / 4) = 3 and counts once.
  m_dWidth = width;
  ++m_nChanges;
  return true;
}

bool CDV_VrimCanvasSettings::SetHeight(double height)
{
  if (!std::isfinite(height) || height < kMinTypedSize)
    return false;
  if (height == m_dHeight)
    return true;
  // The mirror of SetWidth: the width is scaled while m_dHeight still holds the old height.
  if (m_bKeepRatio && std::isfinite(m_dHeight) && m_dHeight > 0.0)
    m_dWidth = m_dWidth * (height / m_dHeight);
  m_dHeight = height;
  ++m_nChanges;
  return true;
}

bool CDV_VrimCanvasSettings::SetSize(double width, double height)
{
  if (!std::isfinite(width) || !std::isfinite(height) || width <= 0.0 || height <= 0.0)
    return false;
  StoreDouble(m_dWidth, width);
  StoreDouble(m_dHeight, height);
  m_bFlipHorizontal = false;
  m_bFlipVertical = false;
  return true;
}

void CDV_VrimCanvasSettings::SetKeepRatio(bool on)
{
  StoreBool(m_bKeepRatio, on);
}

void CDV_VrimCanvasSettings::SetFlipHorizontal(bool on)
{
  StoreBool(m_bFlipHorizontal, on);
}

void CDV_VrimCanvasSettings::SetFlipVertical(bool on)
{
  StoreBool(m_bFlipVertical, on);
}

void CDV_VrimCanvasSettings::SetUseFillColor(bool on)
{
  StoreBool(m_bUseFillColor, on);
}

// Takes any number; it is not checked against EDV_CanvasSource.
void CDV_VrimCanvasSettings::SetSource(int32_t source)
{
  if (m_nSource != source)
  {
    m_nSource = source;
    ++m_nChanges;
  }
}

bool CDV_VrimCanvasSettings::NormalizeAngle(double degrees, double& out)
{
  // More than a million turns is no angle anybody gave: it comes from a damaged file.
  if (!std::isfinite(degrees) || std::fabs(degrees) > kMaxAngleMagnitude)
    return false;
  // fmod keeps the sign of its first operand, so -750 gives -30 here and the next step turns it
  // into 330.
  double angle = std::fmod(degrees, 360.0);
  if (angle < 0.0)
    angle += 360.0;
  // A tiny negative angle rounds up to exactly 360 when added.
  if (angle >= 360.0)
    angle = 0.0;
  out = angle;
  return true;
}

bool CDV_VrimCanvasSettings::SetAngle(double degrees)
{
  double angle = 0.0;
  if (!NormalizeAngle(degrees, angle))
    return false;
  // The normalized angle is what gets compared, so 370 on a canvas already at 10 counts no change.
  StoreDouble(m_dAngle, angle);
  return true;
}

void CDV_VrimCanvasSettings::SetFillColor(const CDV_Color& color)
{
  if (m_FillColor != color)
  {
    m_FillColor.Assign(color);
    ++m_nChanges;
  }
}

uint64_t CDV_VrimCanvasSettings::GetChanges(bool reset)
{
  // Read before the reset, so the caller still gets the count that is being cleared.
  const uint64_t changes = m_nChanges;
  if (reset)
    m_nChanges = 0;
  return changes;
}

// Writes the fields directly, without the setters' checks or comparisons, so it counts one change
// even when both records were equal.
void CDV_VrimCanvasSettings::CopyFrom(const CDV_VrimCanvasSettings& other)
{
  m_nId = other.m_nId;
  m_strViewName = other.m_strViewName;
  m_strSizeName = other.m_strSizeName;
  m_dX = other.m_dX;
  m_dY = other.m_dY;
  m_dWidth = other.m_dWidth;
  m_dHeight = other.m_dHeight;
  m_dAngle = other.m_dAngle;
  m_nSource = other.m_nSource;
  m_bFlipHorizontal = other.m_bFlipHorizontal;
  m_bFlipVertical = other.m_bFlipVertical;
  m_FillColor.Assign(other.m_FillColor);
  m_bUseFillColor = other.m_bUseFillColor;
  ++m_nChanges;
}

bool CDV_VrimCanvasSettings::operator==(const CDV_VrimCanvasSettings& other) const
{
  // Doubles are compared exactly, so a record holding a NaN differs even from itself.
  return m_nId == other.m_nId && m_strViewName.IsEqual(other.m_strViewName, 1) &&
         m_strSizeName.IsEqual(other.m_strSizeName, 1) && m_dX == other.m_dX &&
         m_dY == other.m_dY && m_dWidth == other.m_dWidth && m_dHeight == other.m_dHeight &&
         m_dAngle == other.m_dAngle && m_nSource == other.m_nSource &&
         m_bFlipHorizontal == other.m_bFlipHorizontal &&
         m_bFlipVertical == other.m_bFlipVertical && m_FillColor == other.m_FillColor &&
         m_bUseFillColor == other.m_bUseFillColor;
}
