// The pattern and canvas library windows in the program: the appearance section's pattern fill
// and the replace-colour tool's replacement pattern are chosen in the pattern window; the
// document section's canvas button opens the canvas window.
#pragma once

// Declares the windows' layouts and fills the appearance section's and the replace-colour
// footer's pattern hooks and the document section's canvas hook.
void InstallPatternWindowGlue();
