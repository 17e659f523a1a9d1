// Start-up of the importers' own windows and tools: the tracer of the PNG cut outlines and the
// DXF import window that the workspace opens for ".dxf" files.
#pragma once

// Hands the file tracer to the importers, registers the DXF importer under "dxf" and lets the workspace's DXF entry open the DXF import
// window over the workspace that asks. True.
bool InstallImportWindows();
