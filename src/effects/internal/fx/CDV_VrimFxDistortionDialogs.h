// The dialogs of the distortion effects (arch, barrel distortion, bridge warp, bulge, random
// edge, spherical map and wave) in the effect kind table.
#pragma once

// Registers their factories; the effect dialogs' installer calls it.
void RegisterFxDistortionDialogs();
