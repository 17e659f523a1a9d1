// One library collection's index: an SQLite file "<name>.dat" in the library's "Data" folder
// with the table "files", one row per file entry (or per member of a bundle file). The
// collection managers register their files here; the panes search it; the workspace asks it
// which content ids the user owns.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "library/internal/CDV_VrimLibraryDatabaseFile.h"

struct sqlite3;
struct sqlite3_stmt;
class CDV_VrimFileEntry;
class CDV_VrimMyLibraryManager;

// Type selection bits of PurgeMissing, ListFileIds and FilterUnindexedIds.
enum : unsigned
{
  kDV_IndexTypeVrim = 0x01,
  kDV_IndexTypeFont = 0x02,
  kDV_IndexTypePattern = 0x04,
  kDV_IndexTypeMat = 0x08,
  kDV_IndexTypeVrim2 = 0x10,
  kDV_IndexTypeJurn = 0x20,
};

// Flags of InsertEntry.
enum : int64_t
{
  kDV_IndexBundleMember = 0x01,
  kDV_IndexDesignBundle = 0x02,
  kDV_IndexBuiltInPattern = 0x04,
  kDV_IndexCanvasBundle = 0x08,
  kDV_IndexFrameBundle = 0x10,
  kDV_IndexTextBundle = 0x20,
  kDV_IndexBuiltInMask = 0x7e,
};

// The table, word for word.
extern const char kDV_LibraryIndexCreateTable[];

class CDV_VrimLibraryIndex
{
public:
  explicit CDV_VrimLibraryIndex(const char* name);
  ~CDV_VrimLibraryIndex();
  CDV_VrimLibraryIndex(const CDV_VrimLibraryIndex&) = delete;
  CDV_VrimLibraryIndex& operator=(const CDV_VrimLibraryIndex&) = delete;

  // Opens "<name>.dat" in the first folder set's "Data" folder (creating it and the table when
  // missing). A file that is not a sound database or whose "files" table was made otherwise is
  // renamed aside ("<name>.dat.damaged", numbered when taken), the user is told through the
  // library's notice hook and a new file is made.
  bool Open();
  bool OpenInFolder(const CDV_Path& folder);
  void Close();
  bool IsOpen() const { return m_pDatabase != nullptr; }
  // True when Open made a new file (also after a damaged one was put aside).
  bool WasCreated() const { return m_bCreated; }
  const std::string& GetName() const { return m_name; }
  // The database file of the last open.
  const CDV_Path& GetFile() const { return m_File; }

  bool DeleteAll();
  // Registers the entry; bundle members (parent a bundle folder) get 3 added to the flags.
  // True only when the row was written.
  bool InsertEntry(CDV_VrimFileEntry* entry, int64_t flags);
  // Writes title, category and keywords into the entry's row; true when the statement ran.
  bool UpdateMetadata(CDV_VrimFileEntry* entry);
  bool RemoveEntry(CDV_VrimFileEntry* entry);

  CDV_VrimFileEntry* FindByFileId(int64_t fileId, CDV_VrimMyLibraryManager* manager, bool create);
  CDV_VrimFileEntry* FindByTitle(const char* title, const char* fileName,
                                 CDV_VrimMyLibraryManager* manager, bool create);
  CDV_VrimFileEntry* FindByPath(const CDV_Path& file, const char* title,
                                CDV_VrimMyLibraryManager* manager, bool create);
  // A new folder (owned by the caller) holding the entries whose title or keywords contain the
  // text as it is typed ("%" and "_" are plain characters); title hits first. Null when the
  // query fails. The entries stay the tree's.
  CDV_VrimFileEntry* Search(const char* text, CDV_VrimMyLibraryManager* manager);

  // Appends the positive content ids of the selected types in row order.
  bool ListFileIds(std::vector<int64_t>& ids, unsigned typeBits);
  // Keeps in the list only the ids the index does not hold under the selected types.
  bool FilterUnindexedIds(std::vector<int64_t>& ids, unsigned typeBits);
  // Removes the rows of the selected types (with a content id) whose file is gone; built-in
  // rows are checked in the built-in folders, font rows are never removed.
  bool PurgeMissing(unsigned typeBits);
  bool DeleteByFileIds(const std::vector<int64_t>& ids);
  CDV_VrimFileEntry* RowToEntry(const char* fileName, const char* path, const char* title,
                                int64_t flags, CDV_VrimMyLibraryManager* manager, bool create);

  // A folder scan: the rows written between BeginBatch and EndBatch go in one transaction.
  // Calls nest; the outermost EndBatch commits.
  bool BeginBatch();
  bool EndBatch();
  // Whether the file's size and modification time are those noted by NoteFileStamp and the
  // index still has a row for it: such a file need not be read again.
  bool IsFileUnchanged(const CDV_Path& file);
  bool NoteFileStamp(const CDV_Path& file);

  // What the index holds for one design file that need not be read again.
  struct UnchangedFile
  {
    std::string title;
    std::string category;
    int64_t fileId = 0;
    bool secondFormat = false;
    // The file's modification time, whole seconds.
    int64_t modified = 0;
  };
  // Inside a batch: true when the file's size and modification time are those noted for it and
  // the index has exactly one row for it, a single design's (flags 0, type "vrim" or "vrim2");
  // the row's texts and content id are given. The stamps and rows of the file's folder are read
  // once per batch; every change of the index drops what was read.
  bool FindUnchangedDesign(const CDV_Path& file, UnchangedFile& found);

  // The stored folder text of a file: "<lib>", "<pat>" or "<mat>" for the built-in folders,
  // else its directory.
  static std::string FolderTextOfFile(const CDV_Path& file);
  // The folder a stored folder text stands for (the built-in folders for the placeholders).
  static bool FolderOfText(const std::string& text, CDV_Path& folder);
  static const char* TypeWordOf(CDV_VrimFileEntry* entry);
  // " type='vrim2' OR type='vrim' ..." for the bits; empty when no known bit is set.
  static std::string TypeClause(unsigned typeBits);

  // The same operations under the names other parts of the library use.
  bool CollectIds(std::vector<int64_t>& ids, unsigned typeBits) { return ListFileIds(ids, typeBits); }
  bool DeleteEntry(CDV_VrimFileEntry* entry) { return RemoveEntry(entry); }
  bool UpdateInfo(CDV_VrimFileEntry* entry) { return UpdateMetadata(entry); }
  CDV_VrimFileEntry* SearchEntries(const char* text, CDV_VrimMyLibraryManager* manager)
  {
    return Search(text, manager);
  }
  CDV_VrimFileEntry* ResolveRow(const char* fileName, const char* path, const char* title,
                                int64_t flags, CDV_VrimMyLibraryManager* manager, bool create)
  {
    return RowToEntry(fileName, path, title, flags, manager, create);
  }

  sqlite3* GetConnection() const { return m_pDatabase; }

private:
  bool Run(const char* sql);
  sqlite3_stmt* Prepare(const char* sql);
  // A statement kept for the life of the connection (for the calls a folder scan makes per
  // file); Release resets it for the next use.
  sqlite3_stmt* Reuse(const char* sql);
  static void Release(sqlite3_stmt* statement);
  void NoteError(const char* what);
  CDV_VrimFileEntry* RowsToEntry(sqlite3_stmt* statement, CDV_VrimMyLibraryManager* manager,
                                 bool create, bool firstHit, bool reused);

  std::string m_name;
  CDV_Path m_File;
  CDV_VrimLibraryDatabaseFile m_Connection;
  sqlite3* m_pDatabase = nullptr;
  std::map<std::string, sqlite3_stmt*> m_Statements;
  // The rows and stamps of one folder read for FindUnchangedDesign, by file name.
  struct FolderFile
  {
    int64_t size = -1;
    int64_t mtime = -1;
    int rows = 0;
    int64_t flags = 0;
    std::string type;
    UnchangedFile row;
  };
  bool ReadFolderFiles(const std::string& directory, const std::string& folderText);
  void ForgetFolderFiles()
  {
    m_FolderFilesDirectory.clear();
    m_FolderFiles.clear();
  }
  void ForgetFolderFile(const std::string& fileName) { m_FolderFiles.erase(fileName); }
  std::string m_FolderFilesDirectory;
  std::map<std::string, FolderFile> m_FolderFiles;
  int m_nBatchDepth = 0;
  bool m_bCreated = true;
};

using LibraryFilesDatabase = CDV_VrimLibraryIndex;
