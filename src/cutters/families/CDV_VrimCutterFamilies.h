// The supported cutter families, in the order the list of every supported family constructs
// them.
#pragma once

// Registers the constructor of every supported family (`RegisterCutterFamily`).
void InstallCutterFamilies();
// `InstallCutterFamilyTraits` (CDV_VrimFamilyTraits.h) registers their traits records.
