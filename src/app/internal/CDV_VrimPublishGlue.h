// Glue of the publish and share windows: the publish hooks (vector import through the object
// importers, object previews and mosaic cells drawn through the document's drawing, the object
// copy), the image probe of the project notes (the raster importers of the file-type
// registration), the window classes, and the File menu's ways in: the publish window, kept
// (hidden when closed) for the main window's workspace, and the share window, run modally for
// the current project.
#pragma once

class CDV_Dialog;
class CDV_VrimWorkspaceUI;

void InstallPublishGlue();
// Deletes the publish window of the workspace, before the workspace goes.
void StopPublishWindow(CDV_VrimWorkspaceUI& workspace);
// The publish window made by File > Publish Content Online..., or null before.
CDV_Dialog* GetPublishWindow();
