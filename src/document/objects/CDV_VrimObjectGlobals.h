// Process-wide state of the object model: the unit factor, the change counter, the next object
// id and the defaults that new objects take. Main thread only; nothing here is locked.
#pragma once

#include <cstdint>

#include "foundation/CDV_Color.h"

// Internal units per document unit (an inch): 96.0 at start. Every operation that takes or gives
// document units converts with this one factor.
extern double g_dUnitsPerInch;
// Change counter of the open designs; every change of an object, the tree or the z-order adds 1.
extern int64_t g_nChangeCount;
// The id the next constructed object takes (the first object gets 1).
extern int64_t g_nNextObjectId;
// Default fill and stroke colour of new objects (0x888888) and the second default colour
// (0xDDDDDD).
extern CDV_Color g_clrDefaultObject;
extern CDV_Color g_clrDefaultObject2;
// Default keep-aspect-ratio flag and shadow size (document units) of new objects.
extern uint8_t g_bDefaultKeepAspect;
extern double g_dDefaultShadowSize;
// Pick tolerance of the editing tools in internal units (1.0 at start); the path list's hit tests
// add it to their radii.
extern double g_dPickTolerance;

// Replaces the unit factor; values that are not finite or not positive are refused (false).
bool SetUnitsPerInch(double unitsPerInch);
double GetUnitsPerInch();

// The change counter: reset to 0, read (optionally resetting it in the same call), add n.
void ResetChangeCount();
int64_t GetChangeCount(bool reset = false);
void AddChangeCount(int64_t n);

// Pick tolerance getter and setter (negative or non-finite values are refused).
double GetPickTolerance();
bool SetPickTolerance(double tolerance);

// ---- Editing globals: values the tools, the mat view and the drawing code read without a
// document at hand. Plain setters; main thread only.

// Pixels per document unit: the unit factor above under the editing name.
inline bool SetPixelsPerUnit(double pixels) { return SetUnitsPerInch(pixels); }
inline double GetPixelsPerUnit() { return GetUnitsPerInch(); }
// The zoom of the view being drawn (1.0 at start); set whenever a document's zoom changes.
void SetViewZoom(double zoom);
double GetViewZoom();
// Scale of the tools' handle squares (1.0; side = handle size x scale / zoom).
void SetHandleScale(double scale);
double GetHandleScale();
// Hit tolerance of outline and node hit tests in path units: the pick tolerance above.
inline bool SetHitTolerance(double tolerance) { return SetPickTolerance(tolerance); }
inline double GetHitTolerance() { return GetPickTolerance(); }
// Opacity of filled objects on the mat (0.8 at start); the value is clamped to [0, 1] (a value
// that is not a number counts as 0) and the stored value is answered.
double SetFillAlpha(double alpha);
double GetFillAlpha();
// Defaults that new objects take.
void SetDefaultShadowSize(double size);
double GetDefaultShadowSize();
void SetKeepProportionsDefault(bool keep);
bool GetKeepProportionsDefault();
// The resolution renderers draw at (96 x 96 at start; a renderer puts 96 x 96 back when done);
// kept with the pattern fills that read it (values that are not positive are refused).
void SetRenderResolution(double x, double y);
void GetRenderResolution(double& x, double& y);
inline void SetGlobalRenderResolution(double x, double y) { SetRenderResolution(x, y); }
// The opacity factor object drawing multiplies into fills and pictures (0.8 at start: the dimmed
// mat); the render export sets 1 while it renders. Clamped to 0..1 (NaN gives 0); the getter
// answers the fill factor.
void SetGlobalDrawOpacity(double opacity);
double GetGlobalDrawOpacity();
// Limits of calibration marks: x / 96 is kept in [minX, maxX], y / 96 in [minY, maxY]
// (0.286, 1.0, 0.25, 1.0 at start). One setter per limit, in that order, and all four at once.
void SetCalibrateClampMinX(double value);
void SetCalibrateClampMaxX(double value);
void SetCalibrateClampMinY(double value);
void SetCalibrateClampMaxY(double value);
void SetCalibrateClampLimits(double minX, double maxX, double minY, double maxY);
void GetCalibrateClampLimits(double limits[4]);
// The mat view's point (0, 0 at start) and the text tools' double-click point.
void SetSelectionOffset(int64_t x, int64_t y);
void GetSelectionOffset(int64_t& x, int64_t& y);
void SetTextClickPoint(double x, double y);
void GetTextClickPoint(double& x, double& y);
// The colour the reader of a layer record last set (all zero at start).
void SetCurrentObjectColor(const CDV_Color& color);
const CDV_Color& GetCurrentObjectColor();
// Options handed over when the application settings are applied; nothing reads them here.
void SetAutoSimplify(bool on);
bool GetAutoSimplify();
void SetAutoSimplifyThreshold(double threshold);
double GetAutoSimplifyThreshold();
void SetOptionFlag(bool on);
bool GetOptionFlag();

// The object change counter under its editing names: every undo commit resets it before the
// change and reads it (clearing) after; a read with clear set leaves 0 behind.
inline void ResetObjectChangeCounter() { ResetChangeCount(); }
inline void AddObjectChanges(int64_t n) { AddChangeCount(n); }
inline int64_t ReadObjectChangeCounter(bool clear) { return GetChangeCount(clear); }

// Copies every editing value except the hit tolerance, the fill alpha, the handle scale and the
// change counter (the object id counter included) aside, and back. Code that loads a project
// into a temporary document saves first and restores when done, on success and on failure.
void SaveEditingGlobals();
void RestoreEditingGlobals();
