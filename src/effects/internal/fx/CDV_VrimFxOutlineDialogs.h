// The dialogs of the outline effects (round corners, wrap, shadows, rays, tuna can) in the
// effect kind table.
#pragma once

// Registers their factories; the effect dialogs' installer calls it.
void RegisterFxOutlineDialogs();
