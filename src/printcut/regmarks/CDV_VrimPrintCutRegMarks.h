// Start-up of the print-and-cut mark sets.
#pragma once

// Fills the registration of every constant of EDV_VrimRegMarksClass with a factory of the class
// of this library it names (replacing any earlier factory) and answers the mark sets' questions
// about the cutter (units per inch, selection-only cutting, family code) from the cutter
// catalogue.
void InstallPrintCutRegMarks();
