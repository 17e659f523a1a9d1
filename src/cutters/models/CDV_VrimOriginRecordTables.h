// The model tables of the plain "origin" records several brands' machines take: a brand record on
// the "origin" brand row (VrimHpglOriginRow) and a sub-model record over such a brand record.
#pragma once

#include <cstdint>

#include "cutters/CDV_VrimModelSettings.h"

// The brand record: the "origin" brand row with the features given, word 1 0x100f2d7f, the laser
// given, flow control 1, the connections and line speed given, and, where asked, the curve
// resolution 1 and the "Blade" preset's values (-1: the base's).
CDV_VrimModelTable VrimOriginBrandTable(uint64_t features, int64_t laser, uint64_t kinds, int64_t baud,
                                        bool curveResolution, int64_t bladeDefaults = -1);
// The sub-model record: the base's SetDefaults, then the laser cleared, the printer added where
// asked and the line speed written again where given (-1: kept), with the "Blade" preset's values
// (-1: the base's).
CDV_VrimModelTable VrimOriginSubModelTable(bool printer, int64_t baud = -1, int64_t bladeDefaults = -1);
