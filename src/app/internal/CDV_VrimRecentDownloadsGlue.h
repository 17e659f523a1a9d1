// The recent downloads of the design library: the design, project and pattern collections get
// their "Recent Downloads" folders at start-up, and a file that the download manager puts into
// one of their download folders joins the recent downloads of its collection.
#pragma once

class CDV_Path;
class CDV_VrimLibraryCollections;
class CDV_VrimMyLibraryCollection;

// Gives the design, project and pattern collections their recent-downloads folders (a collection
// that has one keeps it) and hands the download manager's finished files to AddRecentDownload,
// on the main thread.
void StartRecentDownloads(CDV_VrimLibraryCollections& collections);
// The collection whose recent downloads take the files of a download folder (a member of the
// folder set): designs for "Design Downloads", projects for "Project Downloads", patterns for
// "Pattern Downloads"; null for any other folder.
CDV_VrimMyLibraryCollection* RecentDownloadsCollection(CDV_VrimLibraryCollections& collections,
                                                       int folder);
// Records the file's entry (the one the collection holds, or one it makes and indexes) in the
// collection's recent-downloads database and lists the folder anew. False when the folder has no
// such collection, the collection no recent-downloads folder, the file gives no entry or its row
// cannot be written.
bool AddRecentDownload(CDV_VrimLibraryCollections& collections, const CDV_Path& file, int folder);
