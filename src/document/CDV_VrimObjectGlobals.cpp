/*
 * Defines the object model's shared settings with their start values and plain accessors; the two
 * setters that check their input leave the old value in place when they refuse.
 */
#include "document/CDV_VrimObjectGlobals.h"

#include <cmath>

namespace {

CDV_Color MakePackedColor(uint32_t packed)
{
    CDV_Color c;
    c.SetFromRgbValue(packed);
    return c;
}

}  // namespace

double g_dUnitsPerInch = 96.0;
int64_t g_nChangeCount = 0;
int64_t g_nNextObjectId = 1;
CDV_Color g_clrDefaultObject = MakePackedColor(0x888888);
CDV_Color g_clrDefaultObject2 = MakePackedColor(0xDDDDDD);
uint8_t g_bDefaultKeepAspect = 0;
double g_dDefaultShadowSize = 0.05;
double g_dPickTolerance = 1.0;

bool SetUnitsPerInch(double unitsPerInch)
{
    // NaN needs the isfinite test, because NaN <= 0.0 is false and would pass the second one.
    if (!std::isfinite(unitsPerInch) || unitsPerInch <= 0.0)
        return false;
    g_dUnitsPerInch = unitsPerInch;
    return true;
}

double GetUnitsPerInch()
{
    return g_dUnitsPerInch;
}

void ResetChangeCount()
{
    g_nChangeCount = 0;
}

int64_t GetChangeCount(bool reset)
{
    const int64_t n = g_nChangeCount;
    if (reset)
        g_nChangeCount = 0;
    return n;
}

void AddChangeCount(int64_t n)
{
    g_nChangeCount += n;
}

double GetPickTolerance()
{
    return g_dPickTolerance;
}

bool SetPickTolerance(double tolerance)
{
    // Zero is accepted here, unlike for the unit factor.
    if (!std::isfinite(tolerance) || tolerance < 0.0)
        return false;
    g_dPickTolerance = tolerance;
    return true;
}
