// Start-up of the SVG importer: registers it under the importer kind "svg".
#pragma once

// Registers CDV_VrimObjectImporterSvg for the kind "svg" (files run through ImportFile). True.
bool InstallSvgImporter();
