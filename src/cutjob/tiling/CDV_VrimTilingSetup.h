// Start-up of tiling: the tiling window's class and the job list's tile hook.
#pragma once

// Declares the tiling window's controller class with the window layer and fills the job list's
// tile hook; true when the window layer took the class.
bool InstallTiling();
