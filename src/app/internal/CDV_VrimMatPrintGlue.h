// Glue between the mat view and the page printer: the printable area the mat shows comes from
// the printer of the document's list.
#pragma once

// Fills the mat view's printable-area hook.
void InstallMatPrintArea();
