// The pattern library window in the program: the appearance section's pattern fill and the
// replace-colour tool's replacement pattern are chosen in it.
#pragma once

// Declares the window's layouts and fills the appearance section's and the replace-colour
// footer's pattern hooks.
void InstallPatternWindowGlue();
