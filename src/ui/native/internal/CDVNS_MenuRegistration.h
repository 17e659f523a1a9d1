// One start-up call for the window layer's menus, cursors, trees and split bars.
#pragma once

// Installs the menu peer factories, the cursor functions, and the peers and layout view classes
// of the tree control and the split bar.
void RegisterMenuCursorTreeAndSplitBarPeers();
