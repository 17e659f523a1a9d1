/*
 * Resets, copies, compares and range-checks the rhinestone settings record. Copying and comparing
 * take the fields as they are, while ClampRhinestoneSettings is the one step that changes values
 * to make them usable. The default-constructed record serves twice, as the reset state and as the
 * source of replacements for values that are not finite.
 */
#include "document/fills/CDV_VrimFillSettings.h"

#include <cmath>

namespace {

constexpr double kMaxLengthMm = 254.0;    // ten inches
constexpr double kMaxLengthInch = 100.0;  // for the inch values of fades and rings

// A double into [lo, hi]; a non-finite value becomes the fallback.
bool ClampDouble(double& value, double lo, double hi, double fallback)
{
    // The fallback passes through the same limits as any other value, so the result lies in [lo,
    // hi] even when the default does not. Infinity counts as non-finite and takes the fallback,
    // not the nearer limit.
    double v = value;
    if (!std::isfinite(v))
        v = fallback;
    if (v < lo)
        v = lo;
    if (v > hi)
        v = hi;
    // NaN equals nothing, itself included, so a replaced NaN is always reported as a change.
    if (v == value)
        return false;
    value = v;
    return true;
}

// Callers name T explicitly: the literal limits then convert to it, and the reference binds only
// to a field of exactly that width.
template <typename T>
bool ClampInt(T& value, T lo, T hi)
{
    const T v = value < lo ? lo : (value > hi ? hi : value);
    if (v == value)
        return false;
    value = v;
    return true;
}

}  // namespace

void InitRhinestoneSettings(CDV_VrimRhinestoneSettings& settings)
{
    CopyRhinestoneSettings(settings, CDV_VrimRhinestoneSettings());
}

void CopyRhinestoneSettings(CDV_VrimRhinestoneSettings& target, const CDV_VrimRhinestoneSettings& source)
{
    if (&target != &source)
        static_cast<CDV_VrimRhinestoneSettings&>(target) = source;
}

bool RhinestoneSettingsEqual(const CDV_VrimRhinestoneSettings& a, const CDV_VrimRhinestoneSettings& b)
{
    // Doubles are compared exactly, without a tolerance, and a record holding NaN differs even
    // from itself. The stone template counts by pointer, so two templates with the same drawing
    // are still different. A field added to the record needs a line here, or
    // RhinestoneSettingsDiffer will miss edits to it.
    return a.m_dStoneSize == b.m_dStoneSize && a.m_dSpacing == b.m_dSpacing && a.m_nAdjustPercent == b.m_nAdjustPercent &&
           a.m_nAdjustMode == b.m_nAdjustMode && a.m_bFill == b.m_bFill && a.m_bAdjustSpacing == b.m_bAdjustSpacing &&
           a.m_pStoneTemplate == b.m_pStoneTemplate && a.m_bOutline == b.m_bOutline && a.m_nFillMode == b.m_nFillMode &&
           a.m_dFillStoneSize == b.m_dFillStoneSize && a.m_dFillSpacing == b.m_dFillSpacing &&
           a.m_nOutlineRows == b.m_nOutlineRows && a.m_dRowSpacing == b.m_dRowSpacing &&
           a.m_dFadeLength == b.m_dFadeLength && a.m_dFadeGap == b.m_dFadeGap && a.m_nFadePercent == b.m_nFadePercent &&
           a.m_bStagger == b.m_bStagger && a.m_dOuterWidth == b.m_dOuterWidth && a.m_dOuterHeight == b.m_dOuterHeight &&
           a.m_nOuterFrame == b.m_nOuterFrame && a.m_nOuterScatter == b.m_nOuterScatter &&
           a.m_dOuterExtent == b.m_dOuterExtent && a.m_dOuterStart == b.m_dOuterStart &&
           a.m_dOuterGrowth == b.m_dOuterGrowth && a.m_nOuterPercent == b.m_nOuterPercent &&
           a.m_nOuterStep == b.m_nOuterStep && a.m_dOuterRowGap == b.m_dOuterRowGap &&
           a.m_nCentreMode == b.m_nCentreMode && a.m_dCentreX == b.m_dCentreX && a.m_dCentreY == b.m_dCentreY &&
           a.m_nAngle == b.m_nAngle && a.m_bCornerStones == b.m_bCornerStones &&
           a.m_bFillCornerStones == b.m_bFillCornerStones && a.m_bFillAdjustSpacing == b.m_bFillAdjustSpacing &&
           a.m_nFillAdjustPercent == b.m_nFillAdjustPercent && a.m_nFillAdjustMode == b.m_nFillAdjustMode;
}

bool RhinestoneSettingsDiffer(const CDV_VrimRhinestoneSettings& a, const CDV_VrimRhinestoneSettings& b)
{
    return !RhinestoneSettingsEqual(a, b);
}

bool ClampRhinestoneSettings(CDV_VrimRhinestoneSettings& s)
{
    const CDV_VrimRhinestoneSettings d;
    // The flag is gathered with |=, which does not short-circuit, so later fields are still
    // clamped after an earlier one has changed.
    bool changed = false;
    // One stone pitch of at least kVrimMinStonePitch path units (96 per inch, 25.4 mm per inch).
    const double minPitchMm = kVrimMinStonePitch / 96.0 * 25.4;
    changed |= ClampDouble(s.m_dStoneSize, kVrimMinStoneSizeMm, kMaxLengthMm, d.m_dStoneSize);
    changed |= ClampDouble(s.m_dFillStoneSize, kVrimMinStoneSizeMm, kMaxLengthMm, d.m_dFillStoneSize);
    changed |= ClampDouble(s.m_dSpacing, 0.0, kMaxLengthMm, d.m_dSpacing);
    changed |= ClampDouble(s.m_dFillSpacing, 0.0, kMaxLengthMm, d.m_dFillSpacing);
    // Size and spacing are finite and within their own limits by now, which this sum relies on.
    // Only the spacing grows and the stone keeps its size: were the least pitch 1 mm, a 0.6 mm
    // stone spaced 0.1 mm would get a spacing of 0.4 mm.
    if (s.m_dStoneSize + s.m_dSpacing < minPitchMm)
        changed |= ClampDouble(s.m_dSpacing, minPitchMm - s.m_dStoneSize, kMaxLengthMm, d.m_dSpacing);
    if (s.m_dFillStoneSize + s.m_dFillSpacing < minPitchMm)
        changed |= ClampDouble(s.m_dFillSpacing, minPitchMm - s.m_dFillStoneSize, kMaxLengthMm, d.m_dFillSpacing);
    changed |= ClampInt<int64_t>(s.m_nAdjustPercent, 0, 100);
    changed |= ClampInt<int64_t>(s.m_nFillAdjustPercent, 0, 100);
    changed |= ClampInt<int32_t>(s.m_nAdjustMode, 0, 2);
    changed |= ClampInt<int32_t>(s.m_nFillAdjustMode, 0, 2);
    changed |= ClampInt<int32_t>(s.m_nFillMode, 0, 7);
    changed |= ClampInt<int64_t>(s.m_nOutlineRows, 1, 100);
    // Unlike the stone spacings, the row spacing may be negative.
    changed |= ClampDouble(s.m_dRowSpacing, -kMaxLengthMm, kMaxLengthMm, d.m_dRowSpacing);
    changed |= ClampDouble(s.m_dFadeLength, 0.0, kMaxLengthInch, d.m_dFadeLength);
    changed |= ClampDouble(s.m_dFadeGap, 0.0, kMaxLengthInch, d.m_dFadeGap);
    changed |= ClampInt<int64_t>(s.m_nFadePercent, 1, 100);
    changed |= ClampDouble(s.m_dOuterWidth, 0.0, kMaxLengthInch, d.m_dOuterWidth);
    changed |= ClampDouble(s.m_dOuterHeight, 0.0, kMaxLengthInch, d.m_dOuterHeight);
    changed |= ClampInt<int32_t>(s.m_nOuterFrame, 0, 2);
    changed |= ClampInt<int32_t>(s.m_nOuterScatter, 0, 1);
    changed |= ClampDouble(s.m_dOuterExtent, 0.0, kMaxLengthInch, d.m_dOuterExtent);
    changed |= ClampDouble(s.m_dOuterStart, 0.0, kMaxLengthInch, d.m_dOuterStart);
    changed |= ClampDouble(s.m_dOuterGrowth, 0.0, kMaxLengthInch, d.m_dOuterGrowth);
    changed |= ClampInt<int64_t>(s.m_nOuterPercent, 0, 1000);
    changed |= ClampInt<int64_t>(s.m_nOuterStep, 0, 1000);
    changed |= ClampDouble(s.m_dOuterRowGap, 0.0, kMaxLengthInch, d.m_dOuterRowGap);
    changed |= ClampDouble(s.m_dCentreX, -kMaxLengthInch, kMaxLengthInch, d.m_dCentreX);
    changed |= ClampDouble(s.m_dCentreY, -kMaxLengthInch, kMaxLengthInch, d.m_dCentreY);
    // The remainder of a negative number is negative or zero in C++, hence the added 360 and the
    // second remainder: -30 becomes 330, 725 becomes 5 and 360 becomes 0.
    const int64_t angle = ((s.m_nAngle % 360) + 360) % 360;
    if (angle != s.m_nAngle)
    {
        s.m_nAngle = angle;
        changed = true;
    }
    return changed;
}
