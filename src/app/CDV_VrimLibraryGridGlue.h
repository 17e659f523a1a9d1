// The design library's thumbnail grids in the program: their native views, and the mat's drop of
// a library drag, which takes the drag's record out of the library's drag table by its token.
#pragma once

// Registers the grid views and fills the workspace's library-drag hook.
void InstallLibraryGridGlue();
