// The project file's bridge to the lattice record of the object model.
#pragma once

// Fills newLattice, getLattice and setLattice of the project-file object hooks. Values read from
// a file are brought into the record's usable range.
void InstallJurnLatticeHooks();
