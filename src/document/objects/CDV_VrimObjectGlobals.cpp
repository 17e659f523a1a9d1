/*
 * Holds the settings that the object code shares, such as the unit scale, the change counter, the
 * next object id and the default colours, behind small get and set functions. Some are global
 * variables that other code reads directly, as the geometry code does with g_dUnitsPerInch; the
 * rest are local and reached through the functions. SaveEditingGlobals copies a chosen part of
 * them into a single slot and RestoreEditingGlobals copies it back, so saves do not nest. Access
 * is not locked.
 */
#include "document/objects/CDV_VrimObjectGlobals.h"

#include <cmath>

namespace {

CDV_Color MakePackedColor(uint32_t packed)
{
    CDV_Color c;
    c.SetFromRgbValue(packed);
    return c;
}

}  // namespace

// Internal units per document unit: at 96, a stored width of 48 is reported as 0.5. The geometry
// code divides by it, so it must never be zero.
double g_dUnitsPerInch = 96.0;
int64_t g_nChangeCount = 0;
int64_t g_nNextObjectId = 1;
CDV_Color g_clrDefaultObject = MakePackedColor(0x888888);
CDV_Color g_clrDefaultObject2 = MakePackedColor(0xDDDDDD);
uint8_t g_bDefaultKeepAspect = 0;
double g_dDefaultShadowSize = 0.05;
double g_dPickTolerance = 1.0;

// Not-a-number, infinite, zero and negative values are refused and the old scale stays. Stored
// coordinates are not rescaled: 96 internal units read as 1 at a scale of 96 and as 2 at 48.
bool SetUnitsPerInch(double unitsPerInch)
{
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

// Hands back the count from before the reset, so a caller can read and clear it in one call.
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
    // Zero is accepted here, unlike in SetUnitsPerInch, as a tolerance may be nil.
    if (!std::isfinite(tolerance) || tolerance < 0.0)
        return false;
    g_dPickTolerance = tolerance;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Editing globals

namespace {

// The values that SaveEditingGlobals keeps aside.
struct SDV_EditingGlobals
{
    // The numbers here repeat the starting values of the live variables, so a restore without an
    // earlier save puts those back to their start-up state. Change both places together.
    double unitsPerInch = 96.0;
    double viewZoom = 1.0;
    double shadowSize = 0.05;
    uint8_t keepAspect = 0;
    double resolution[2] = {96.0, 96.0};
    double clamp[4] = {0.286, 1.0, 0.25, 1.0};
    int64_t offset[2] = {0, 0};
    double textClick[2] = {0.0, 0.0};
    CDV_Color currentColor;
    int64_t nextObjectId = 1;
};

double s_dViewZoom = 1.0;
double s_dHandleScale = 1.0;
double s_dFillAlpha = 0.8;
double s_dClampLimits[4] = {0.286, 1.0, 0.25, 1.0};
int64_t s_nSelectionOffset[2] = {0, 0};
double s_dTextClick[2] = {0.0, 0.0};
bool s_bAutoSimplify = false;
double s_dAutoSimplifyThreshold = 1.0;
bool s_bOptionFlag = false;
SDV_EditingGlobals s_Saved;

// The colour is built on the first call, so it is ready even for code that runs while other
// globals are still being initialised.
CDV_Color& CurrentObjectColor()
{
    static CDV_Color color = [] {
        CDV_Color c;
        c.SetFromRgbValue(0);
        return c;
    }();
    return color;
}

}  // namespace

void SetViewZoom(double zoom) { s_dViewZoom = zoom; }
double GetViewZoom() { return s_dViewZoom; }
void SetHandleScale(double scale) { s_dHandleScale = scale; }
double GetHandleScale() { return s_dHandleScale; }

double SetFillAlpha(double alpha)
{
    // Written as a negated comparison because every comparison with not-a-number is false; alpha
    // <= 0.0 would let it through. So -0.5 gives 0 and 1.7 gives 1, and the caller gets the value
    // really stored.
    if (!(alpha > 0.0))
        alpha = 0.0;  // below 0, or not a number
    else if (alpha > 1.0)
        alpha = 1.0;
    s_dFillAlpha = alpha;
    return alpha;
}

double GetFillAlpha() { return s_dFillAlpha; }
void SetDefaultShadowSize(double size) { g_dDefaultShadowSize = size; }
double GetDefaultShadowSize() { return g_dDefaultShadowSize; }
void SetKeepProportionsDefault(bool keep) { g_bDefaultKeepAspect = keep ? 1 : 0; }
bool GetKeepProportionsDefault() { return g_bDefaultKeepAspect != 0; }

void SetCalibrateClampMinX(double value) { s_dClampLimits[0] = value; }
void SetCalibrateClampMaxX(double value) { s_dClampLimits[1] = value; }
void SetCalibrateClampMinY(double value) { s_dClampLimits[2] = value; }
void SetCalibrateClampMaxY(double value) { s_dClampLimits[3] = value; }

void SetCalibrateClampLimits(double minX, double maxX, double minY, double maxY)
{
    SetCalibrateClampMinX(minX);
    SetCalibrateClampMaxX(maxX);
    SetCalibrateClampMinY(minY);
    SetCalibrateClampMaxY(maxY);
}

// The array must have room for four values, in the order min x, max x, min y, max y.
void GetCalibrateClampLimits(double limits[4])
{
    for (int i = 0; i < 4; ++i)
        limits[i] = s_dClampLimits[i];
}

void SetSelectionOffset(int64_t x, int64_t y)
{
    s_nSelectionOffset[0] = x;
    s_nSelectionOffset[1] = y;
}

void GetSelectionOffset(int64_t& x, int64_t& y)
{
    x = s_nSelectionOffset[0];
    y = s_nSelectionOffset[1];
}

void SetTextClickPoint(double x, double y)
{
    s_dTextClick[0] = x;
    s_dTextClick[1] = y;
}

void GetTextClickPoint(double& x, double& y)
{
    x = s_dTextClick[0];
    y = s_dTextClick[1];
}

void SetCurrentObjectColor(const CDV_Color& color) { CurrentObjectColor() = color; }
// Returns a reference to the live colour, so a caller that keeps it sees later changes.
const CDV_Color& GetCurrentObjectColor() { return CurrentObjectColor(); }
void SetAutoSimplify(bool on) { s_bAutoSimplify = on; }
bool GetAutoSimplify() { return s_bAutoSimplify; }
void SetAutoSimplifyThreshold(double threshold) { s_dAutoSimplifyThreshold = threshold; }
double GetAutoSimplifyThreshold() { return s_dAutoSimplifyThreshold; }
void SetOptionFlag(bool on) { s_bOptionFlag = on; }
bool GetOptionFlag() { return s_bOptionFlag; }

namespace {

// Copies one value into the saved set (save) or back from it.
template <class T>
void Transfer(bool save, T& saved, T& live)
{
    if (save)
        saved = live;
    else
        live = saved;
}

// One list serves both directions, so a setting added here is both saved and restored. Handle
// scale, fill alpha, pick tolerance, the simplify settings, the option flag and the change count
// are not part of it.
void TransferEditingGlobals(bool save)
{
    SDV_EditingGlobals& s = s_Saved;
    Transfer(save, s.unitsPerInch, g_dUnitsPerInch);
    Transfer(save, s.viewZoom, s_dViewZoom);
    Transfer(save, s.shadowSize, g_dDefaultShadowSize);
    Transfer(save, s.keepAspect, g_bDefaultKeepAspect);
    for (int i = 0; i < 4; ++i)
        Transfer(save, s.clamp[i], s_dClampLimits[i]);
    for (int i = 0; i < 2; ++i) {
        Transfer(save, s.offset[i], s_nSelectionOffset[i]);
        Transfer(save, s.textClick[i], s_dTextClick[i]);
    }
    Transfer(save, s.currentColor, CurrentObjectColor());
    Transfer(save, s.nextObjectId, g_nNextObjectId);
    // The render resolution is reached only through its own functions here, so it cannot go
    // through Transfer.
    if (save)
        GetRenderResolution(s.resolution[0], s.resolution[1]);
    else
        SetRenderResolution(s.resolution[0], s.resolution[1]);
}

}  // namespace

// A second save overwrites the first, as there is one slot.
void SaveEditingGlobals()
{
    TransferEditingGlobals(true);
}

// The slot is not cleared, so the same state can be restored repeatedly.
void RestoreEditingGlobals()
{
    TransferEditingGlobals(false);
}
