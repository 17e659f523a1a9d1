// The controllers of the generator and style windows whose layouts the window layer loads with
// its base behaviour: lattice, line fill, pen colour, line style editor, QR code and bar code.
#pragma once

// Declares the six window controllers by the names their dialogs give; the window layer adds the
// lattice window's peer and the previews' views (`InstallStyleWindowControllers`).
void DeclareStyleWindowControllers();
