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
