// The layout of the laser offset editor and its dialog id: the HP-GL cutters' editor shows in it,
// and so do the editors of the automatic mark reading, which take its name from here.
#pragma once

#include <cstdint>

inline constexpr const char* kVrimHpglCalibrateEditControllerClass = "CDVNS_VrimHpglCalibrateEditWindowController";
inline constexpr int64_t kVrimHpglCalibrateEditDialogId = 2175;
