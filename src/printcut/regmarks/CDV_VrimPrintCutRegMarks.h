// Start-up of the print-and-cut mark sets.
#pragma once

// Registers the mark-set classes of this library by class name (replacing any earlier factory
// of the same name) and answers the mark sets' questions about the cutter (units per inch,
// selection-only cutting, family code) from the cutter catalogue.
void InstallPrintCutRegMarks();
