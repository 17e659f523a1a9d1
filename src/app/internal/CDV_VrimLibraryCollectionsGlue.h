// Start-up of the design library's collections: the database set opened in the library's "Data"
// folder, the seven collection managers made and loaded, and the missing-designs window told
// which content the library holds; the monogram window lists the monogram collections and the
// design, project and pattern collections show their recent downloads.
#pragma once

#include <vector>

class CDV_VrimWorkspaceUI;
class CDV_VrimMissingDesignsOnline;
class CDV_VrimMonogramFolder;
class LibraryDatabaseSet;

// Makes and loads the program's collections once (a second call does nothing), hands the set's
// content ids to the workspace's missing-designs window and starts the recent downloads.
void StartLibraryCollections(CDV_VrimWorkspaceUI& workspace);
// The missing-designs window's source of ids: after the rows of vanished files are purged, the
// content ids of the asked kinds and those of every project the set holds.
void InstallMissingIdsSource(CDV_VrimMissingDesignsOnline& missing, LibraryDatabaseSet* set);
// The monogram window's category folders of the frame (13) or text (14) library: each built-in
// bundle, then the library's single files; valid until the next call.
std::vector<CDV_VrimMonogramFolder*> MonogramLibraryFolders(int kind);
