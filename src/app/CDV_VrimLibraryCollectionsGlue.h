// Start-up of the design library's collections: the database set opened in the library's "Data"
// folder, the seven collection managers made and loaded, and the missing-designs window told
// which content the library holds.
#pragma once

class CDV_VrimWorkspaceUI;
class CDV_VrimMissingDesignsOnline;
class LibraryDatabaseSet;

// Makes and loads the program's collections once (a second call does nothing) and hands the
// set's content ids to the workspace's missing-designs window.
void StartLibraryCollections(CDV_VrimWorkspaceUI& workspace);
// The missing-designs window's source of ids: after the rows of vanished files are purged, the
// content ids of the asked kinds and those of every project the set holds.
void InstallMissingIdsSource(CDV_VrimMissingDesignsOnline& missing, LibraryDatabaseSet* set);
