// The design library's thumbnail grids in the program: their native views, and the mat's drop of
// a library drag, which takes the drag's record out of the library's drag table by its token and
// loads the dragged designs (also those of design files imported or dropped on the window); and
// the glyph tables the font folders of the fonts view load.
#pragma once

// Registers the grid views, fills the workspace's library-drag and design-loading hooks and the
// font folders' shape hooks.
void InstallLibraryGridGlue();
