// The project file's bridge to the pattern-fill record of the object model.
#pragma once

// Fills newPatternFill, deletePatternFill, getPattern and setPattern of the project-file object
// hooks: the element's values are the record's, and a read element gives the record its own
// copies of the picture (embedded bytes, else the files the element names).
void InstallJurnPatternHooks();
