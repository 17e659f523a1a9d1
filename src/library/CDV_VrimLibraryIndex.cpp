/*
 * Keeps a table of library files in a SQLite database "<name>.dat" and turns its rows back into
 * entries of the library tree. Open has to succeed first; the finders read the matching rows whole
 * and pass them to RowToEntry, which resolves the stored folder text and looks up or makes the
 * entry. A second table holds file sizes and modification times, by which IsFileUnchanged and
 * FindUnchangedDesign recognise a file that is still as it was indexed. FindUnchangedDesign
 * answers from m_FolderFiles, a copy of one folder's rows that lives within a batch and that
 * writing methods have to invalidate.
 */
#include "library/CDV_VrimLibraryIndex.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>

#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "library/internal/CDV_VrimLibraryFolders.h"
#include "library/CDV_VrimMatsDatabase.h"
#include "library/LibraryFavoritesDatabase.h"
#include "library/CDV_VrimLibraryTreeSearch.h"
#include "library/CDV_VrimMyLibraryManager.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"

// The database file's Check compares this text with the one SQLite stored, so any change to it,
// even a blank, makes existing files count as damaged and be set aside. "IF NOT EXISTS" cannot be
// added either, since SQLite does not store those words.
const char kDV_LibraryIndexCreateTable[] =
    "CREATE TABLE files ('fname' VARCHAR(255) NOT NULL, 'path' VARCHAR(255) NOT NULL, 'flags' "
    "INTEGER NOT NULL, 'file_id' INTEGER, 'title' VARCHAR(64), 'category' VARCHAR(64), "
    "'keywords' VARCHAR(255), 'type' CHAR(8), PRIMARY KEY(fname, path,title))";

namespace {

// The index and the stamp table stand apart from the checked CREATE text, so a file without them
// is still accepted and gains them when it is next opened.
const char kCreateIdIndex[] = "CREATE INDEX IF NOT EXISTS files_file_id ON files(file_id)";
const char kCreateStamps[] =
    "CREATE TABLE IF NOT EXISTS file_stamps (file TEXT PRIMARY KEY NOT NULL, size INTEGER NOT "
    "NULL, mtime INTEGER NOT NULL)";
// A row with the same fname, path and title is replaced as a whole, so indexing an entry again
// leaves one row.
const char kInsert[] =
    "INSERT OR REPLACE INTO files (fname, path, flags, file_id, title, category, keywords, type) "
    "VALUES (?,?,?,?,?,?,?,?)";

std::string Text(const CDV_String& text)
{
  return text.GetBuffer() != nullptr ? text.GetBuffer() : std::string();
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
  return CDV_VrimLibraryDatabaseFile::ColumnText(statement, column);
}

// An empty string is bound as empty text, not as NULL; a NULL title would never match "title=?",
// nor count as a duplicate in the primary key.
void BindText(sqlite3_stmt* statement, int index, const std::string& text)
{
  sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()),
                    SQLITE_TRANSIENT);
}

// The (fname, path, title) key of an entry's row, as InsertEntry stores it: a font row is
// keyed by its caption with an empty folder, a built-in row by its placeholder.
struct RowKey
{
  std::string fileName;
  std::string path;
  std::string title;
};

bool IsFontEntry(CDV_VrimFileEntry* entry)
{
  return entry->m_nKind == kDV_EntryFolder && entry->m_nFolderKind == kDV_FolderFont;
}

RowKey KeyOf(CDV_VrimFileEntry* entry)
{
  RowKey key;
  key.title = Text(entry->m_strTitle);
  if (IsFontEntry(entry))
  {
    char* valid = entry->m_strTitle.CreateValidUtf8Copy();
    key.fileName = valid != nullptr ? valid : "";
    delete[] valid;
    return key;
  }
  key.fileName = entry->m_Path.GetFileName();
  // The same folder key the favourites store.
  key.path = GetFolderKey(entry);
  return key;
}

// Size and modification time (nanoseconds) of a file; false when it cannot be read.
bool FileStamp(const CDV_Path& file, int64_t& size, int64_t& mtime)
{
  struct stat info;
  // Only regular files have a stamp: a folder or a missing file fails here and so cannot count as
  // unchanged.
  if (stat(file.GetPathString().c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    return false;
  size = static_cast<int64_t>(info.st_size);
  // 1700000000 seconds and 250 nanoseconds give 1700000000000000250, well within 64 bits. The
  // fraction lets two writes within one second differ.
  mtime = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
  return true;
}

// A row of (fname, path, title, flags).
struct EntryRow
{
  std::string fileName;
  std::string path;
  std::string title;
  int64_t flags;
};

std::vector<EntryRow> ReadEntryRows(sqlite3_stmt* statement)
{
  std::vector<EntryRow> rows;
  while (sqlite3_step(statement) == SQLITE_ROW)
    rows.push_back({ColumnText(statement, 0), ColumnText(statement, 1), ColumnText(statement, 2),
                    sqlite3_column_int64(statement, 3)});
  return rows;
}

// "%text%" where the text's own "%", "_" and "\" match only themselves (ESCAPE '\').
std::string LikePattern(const char* text)
{
  // The text 50%_a becomes %50\%\_a%. An empty text gives "%%", which matches any value but NULL.
  std::string pattern = "%";
  for (const char* c = text; *c != 0; ++c)
  {
    if (*c == '%' || *c == '_' || *c == '\\')
      pattern += '\\';
    pattern += *c;
  }
  pattern += '%';
  return pattern;
}

}  // namespace

CDV_VrimLibraryIndex::CDV_VrimLibraryIndex(const char* name) : m_name(name != nullptr ? name : "") {}

CDV_VrimLibraryIndex::~CDV_VrimLibraryIndex()
{
  Close();
}

// The order matters: sqlite3_close refuses a connection that still has prepared statements, so the
// kept ones are finalized first, and an open batch is committed before its connection goes. Nested
// batches share one transaction, so a single COMMIT ends them at any depth.
void CDV_VrimLibraryIndex::Close()
{
  for (auto& [sql, statement] : m_Statements)
    sqlite3_finalize(statement);
  m_Statements.clear();
  ForgetFolderFiles();
  if (m_pDatabase != nullptr)
  {
    if (m_nBatchDepth > 0)
      Run("COMMIT");
    m_Connection.Close();
    m_pDatabase = nullptr;
  }
  m_nBatchDepth = 0;
}

bool CDV_VrimLibraryIndex::Open()
{
  if (m_pDatabase != nullptr)
    return true;
  CDV_Path folder;
  if (!GetLibraryDataFolder(nullptr, folder))
    return false;
  return OpenInFolder(folder);
}

bool CDV_VrimLibraryIndex::OpenInFolder(const CDV_Path& folder)
{
  if (m_pDatabase != nullptr)
    return true;
  CDV_Path file;
  if (!file.SetChildPath((m_name + ".dat").c_str(), folder))
    return false;
  m_File = file;
  // Asked before the connection opens, since opening makes a missing file. A file that is set
  // aside below counts as newly created after all, though it existed here.
  if (file.FileExists())
    m_bCreated = false;
  // A damaged or foreign file is kept aside there and the user told; the new file is ours.
  if (!m_Connection.Open(file, "files", kDV_LibraryIndexCreateTable))
    return false;
  if (!m_Connection.GetKeptAsidePath().empty())
    m_bCreated = true;
  m_pDatabase = m_Connection.GetConnection();
  // "Mats.dat" is shared with the canvas template tables: both connections wait alike.
  SetMatsDatabaseBusyTimeout(m_pDatabase);
  // The results are not needed: a missing index costs only speed, and without the stamp table the
  // queries on it fail to prepare, so the unchanged checks answer false.
  Run(kCreateIdIndex);
  Run(kCreateStamps);
  return true;
}

void CDV_VrimLibraryIndex::NoteError(const char* what)
{
  if (m_pDatabase == nullptr)
    return;
  WriteProgramLog(GetProgramLog(), "Library index %s: %s failed: %s", m_name.c_str(), what,
                  sqlite3_errmsg(m_pDatabase));
}

bool CDV_VrimLibraryIndex::Run(const char* sql)
{
  return m_Connection.Run(sql);
}

sqlite3_stmt* CDV_VrimLibraryIndex::Prepare(const char* sql)
{
  return m_Connection.Prepare(sql);
}

// Answers a statement kept in m_Statements, prepared on its first use. It belongs to the index
// until Close: callers give it back through Release and must not finalize it. A failed prepare is
// not kept, so the next call tries again.
sqlite3_stmt* CDV_VrimLibraryIndex::Reuse(const char* sql)
{
  if (m_pDatabase == nullptr)
    return nullptr;
  auto found = m_Statements.find(sql);
  if (found != m_Statements.end())
    return found->second;
  sqlite3_stmt* statement = Prepare(sql);
  if (statement != nullptr)
    m_Statements.emplace(sql, statement);
  return statement;
}

// Resetting makes the statement ready to run again and ends its read of the database; it leaves
// the bound values in place, so these are cleared separately.
void CDV_VrimLibraryIndex::Release(sqlite3_stmt* statement)
{
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

// The stamps stay behind, but a stamp alone never makes a file count as unchanged: both checks
// also ask for a row in files.
bool CDV_VrimLibraryIndex::DeleteAll()
{
  ForgetFolderFiles();
  return Run("DELETE FROM files");
}

// The words have to match those TypeClause searches for. "bin" and "svg" have no type bit there,
// so plain folders and SVG files are passed over by the filtered listings and by PurgeMissing.
const char* CDV_VrimLibraryIndex::TypeWordOf(CDV_VrimFileEntry* entry)
{
  switch (entry->m_nKind)
  {
    case kDV_EntryFolder:
      if (entry->m_nFolderKind == kDV_FolderVrimBundle)
        return "vrim";
      if (entry->m_nFolderKind == kDV_FolderFont)
        return "vrimfont";
      return "bin";
    case kDV_EntrySvg: return "svg";
    case kDV_EntryJurn: return "jurn";
    case kDV_EntryVrim:
    {
      auto* design = dynamic_cast<CDV_VrimFileEntryVrim*>(entry);
      if (design != nullptr && design->IsSecondFormat())
        return "vrim2";
      return "vrim";
    }
    case kDV_EntryPattern:
    case kDV_EntryVrimPattern: return "vrimpat";
    case kDV_EntryVrimCanvas: return "vrimmat";
    default: return "bin";
  }
}

bool CDV_VrimLibraryIndex::InsertEntry(CDV_VrimFileEntry* entry, int64_t flags)
{
  if (entry == nullptr || m_pDatabase == nullptr)
    return false;
  // A row carries the file's own texts: an entry made from the index reads its file first.
  entry->EnsureContentRead();
  // The member flag matters on the way back: it makes RowToEntry look for the title inside the
  // bundle instead of for the file alone.
  if (entry->m_pParent != nullptr && entry->m_pParent->IsBundleFolder())
    flags |= kDV_IndexBundleMember | kDV_IndexDesignBundle;
  if ((flags & kDV_IndexBuiltInMask) != 0 && !IsFontEntry(entry))
    entry->m_bInLibrary = 1;
  sqlite3_stmt* statement = Reuse(kInsert);
  if (statement == nullptr)
    return false;
  const RowKey key = KeyOf(entry);
  ForgetFolderFile(key.fileName);
  CDV_String keywords;
  entry->GetKeywordsString(keywords);
  BindText(statement, 1, key.fileName);
  BindText(statement, 2, key.path);
  sqlite3_bind_int64(statement, 3, flags);
  sqlite3_bind_int64(statement, 4, entry->GetFileId());
  BindText(statement, 5, key.title);
  BindText(statement, 6, Text(entry->m_strCategory));
  BindText(statement, 7, Text(keywords));
  BindText(statement, 8, TypeWordOf(entry));
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  if (!done)
    NoteError("insert");
  Release(statement);
  return done;
}

bool CDV_VrimLibraryIndex::UpdateMetadata(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr)
    return false;
  // An entry made from the index has not read its keywords: the row keeps its own.
  const bool keywordsKnown = !entry->IsContentDeferred();
  // The row is sought by name and folder only, because its title is one of the values being
  // written. The answer is also true when no row matched, since the statement still runs to its
  // end.
  sqlite3_stmt* statement =
      Prepare(keywordsKnown
                  ? "UPDATE files SET title=?, category=?, keywords=? WHERE fname=? AND path=?"
                  : "UPDATE files SET title=?, category=? WHERE fname=? AND path=?");
  if (statement == nullptr)
    return false;
  const RowKey key = KeyOf(entry);
  ForgetFolderFile(key.fileName);
  // Counts the parameters as they are bound: with keywords fname is the fourth, without them the
  // third.
  int at = 1;
  BindText(statement, at++, key.title);
  BindText(statement, at++, Text(entry->m_strCategory));
  if (keywordsKnown)
  {
    CDV_String keywords;
    entry->GetKeywordsString(keywords);
    BindText(statement, at++, Text(keywords));
  }
  BindText(statement, at++, key.fileName);
  BindText(statement, at++, key.path);
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  if (!done)
    NoteError("update");
  sqlite3_finalize(statement);
  return done;
}

bool CDV_VrimLibraryIndex::RemoveEntry(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr)
    return false;
  sqlite3_stmt* statement = Reuse("DELETE FROM files WHERE fname=? AND path=? AND title=?");
  if (statement == nullptr)
    return false;
  const RowKey key = KeyOf(entry);
  ForgetFolderFile(key.fileName);
  BindText(statement, 1, key.fileName);
  BindText(statement, 2, key.path);
  BindText(statement, 3, key.title);
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  Release(statement);
  return done;
}

// The inverse of FolderTextOfFile. The placeholders are resolved against the present resource
// folder, so built-in rows stay valid when that folder moves. An empty text, as font rows have,
// names no folder and gives false.
bool CDV_VrimLibraryIndex::FolderOfText(const std::string& text, CDV_Path& folder)
{
  if (text == "<lib>")
    return GetBuiltInLibraryFolder(nullptr, folder);
  if (text == "<pat>")
    return GetBuiltInPatternsFolder(nullptr, folder);
  if (text == "<mat>")
    return GetBuiltInMatsFolder(nullptr, folder);
  if (text.empty())
    return false;
  folder.SetPath(text.c_str());
  return true;
}

std::string CDV_VrimLibraryIndex::FolderTextOfFile(const CDV_Path& file)
{
  std::string directory = file.GetDirectoryString(0);
  // Trailing slashes are cut on both sides of the comparison, but a lone "/" is kept. With the
  // patterns folder at "/app/Patterns/", a file in "/app/Patterns" gets "<pat>", while one in a
  // folder below it keeps its full directory.
  while (directory.size() > 1 && directory.back() == '/')
    directory.pop_back();
  const std::pair<const char*, bool (*)(const CDV_VrimAppFolders*, CDV_Path&)> builtIn[] = {
      {"<lib>", GetBuiltInLibraryFolder},
      {"<pat>", GetBuiltInPatternsFolder},
      {"<mat>", GetBuiltInMatsFolder}};
  for (const auto& [text, get] : builtIn)
  {
    CDV_Path folder;
    if (!get(nullptr, folder))
      continue;
    std::string folderText = folder.GetPathString();
    while (folderText.size() > 1 && folderText.back() == '/')
      folderText.pop_back();
    if (folderText == directory)
      return text;
  }
  return directory;
}

// Font rows give null, as their empty path names no folder. For a bundle member the title is
// passed on as the part to find; other rows are sought by location alone.
CDV_VrimFileEntry* CDV_VrimLibraryIndex::RowToEntry(const char* fileName, const char* path,
                                                    const char* title, int64_t flags,
                                                    CDV_VrimMyLibraryManager* manager,
                                                    bool create)
{
  if (manager == nullptr || manager->GetRoot() == nullptr || fileName == nullptr)
    return nullptr;
  CDV_Path folder;
  if (!FolderOfText(path != nullptr ? path : "", folder))
    return nullptr;
  CDV_Path file;
  if (!file.SetChildPath(fileName, folder))
    return nullptr;
  const char* part = (flags & kDV_IndexBundleMember) != 0 ? title : nullptr;
  return FindOrAddEntry(manager->GetRoot(), file, part, manager,
                        create ? kDV_FindOrAddCreate : 0);
}

// Turns the rows (fname, path, title, flags) into entries: the first that gives one, or the
// last row's result. The rows are read first: making an entry may ask the index again. An entry
// made for an earlier row and placed in no folder of the tree belongs to nobody: it is freed.
CDV_VrimFileEntry* CDV_VrimLibraryIndex::RowsToEntry(sqlite3_stmt* statement,
                                                     CDV_VrimMyLibraryManager* manager,
                                                     bool create, bool firstHit, bool reused)
{
  const std::vector<EntryRow> rows = ReadEntryRows(statement);
  // A kept statement has to be given back before any entry is made, because a nested lookup may
  // run the same one.
  if (reused)
    Release(statement);
  else
    sqlite3_finalize(statement);
  CDV_VrimFileEntry* result = nullptr;
  for (const EntryRow& row : rows)
  {
    CDV_VrimFileEntry* next = RowToEntry(row.fileName.c_str(), row.path.c_str(),
                                         row.title.c_str(), row.flags, manager, create);
    // Two rows may lead to the same entry, hence the comparison; an entry with a parent belongs to
    // the tree and is left alone.
    if (result != nullptr && result != next && result->m_pParent == nullptr)
      delete result;
    result = next;
    if (firstHit && result != nullptr)
      break;
  }
  return result;
}

// Each row found is resolved and the last one's result is the answer; FindByTitle instead stops at
// the first row that gives an entry.
CDV_VrimFileEntry* CDV_VrimLibraryIndex::FindByFileId(int64_t fileId,
                                                      CDV_VrimMyLibraryManager* manager,
                                                      bool create)
{
  if (fileId == 0)
    return nullptr;
  sqlite3_stmt* statement = Reuse("SELECT fname,path,title,flags FROM files WHERE file_id=?");
  if (statement == nullptr)
    return nullptr;
  sqlite3_bind_int64(statement, 1, fileId);
  return RowsToEntry(statement, manager, create, false, true);
}

CDV_VrimFileEntry* CDV_VrimLibraryIndex::FindByTitle(const char* title, const char* fileName,
                                                     CDV_VrimMyLibraryManager* manager,
                                                     bool create)
{
  if (title == nullptr)
    return nullptr;
  sqlite3_stmt* statement =
      Prepare(fileName != nullptr
                  ? "SELECT fname,path,title,flags FROM files WHERE title=? AND fname=?"
                  : "SELECT fname,path,title,flags FROM files WHERE title=?");
  if (statement == nullptr)
    return nullptr;
  BindText(statement, 1, title);
  if (fileName != nullptr)
    BindText(statement, 2, fileName);
  return RowsToEntry(statement, manager, create, true, false);
}

CDV_VrimFileEntry* CDV_VrimLibraryIndex::FindByPath(const CDV_Path& file, const char* title,
                                                    CDV_VrimMyLibraryManager* manager,
                                                    bool create)
{
  if (!file.Exists())
    return nullptr;
  sqlite3_stmt* statement = Prepare(
      title != nullptr
          ? "SELECT fname,path,title,flags FROM files WHERE path=? AND fname=? AND title=?"
          : "SELECT fname,path,title,flags FROM files WHERE path=? AND fname=?");
  if (statement == nullptr)
    return nullptr;
  BindText(statement, 1, FolderTextOfFile(file));
  BindText(statement, 2, file.GetFileName());
  if (title != nullptr)
    BindText(statement, 3, title);
  return RowsToEntry(statement, manager, create, false, false);
}

CDV_VrimFileEntry* CDV_VrimLibraryIndex::Search(const char* text,
                                                CDV_VrimMyLibraryManager* manager)
{
  // The title, the keywords and the file's name: a titled design is found by the name the list
  // shows for it too. Title matches come first, then keyword matches, then the rest.
  sqlite3_stmt* statement = Prepare(
      "SELECT fname,path,title,flags FROM files WHERE title LIKE ?1 ESCAPE '\\' OR keywords "
      "LIKE ?1 ESCAPE '\\' OR fname LIKE ?1 ESCAPE '\\' ORDER BY ((title LIKE ?1 ESCAPE '\\')) DESC, "
      "((keywords LIKE ?1 ESCAPE '\\')) DESC ");
  if (statement == nullptr)
    return nullptr;
  // All conditions share the parameter ?1, so one bind serves them. A null text searches for "%%",
  // which every row matches through its fname, a column that cannot be NULL.
  BindText(statement, 1, LikePattern(text != nullptr ? text : ""));
  // The rows are read first: making an entry may write to the index.
  const std::vector<EntryRow> rows = ReadEntryRows(statement);
  sqlite3_finalize(statement);
  // The folder is new and the caller's to free. Without matches it comes back empty, while null
  // means that the statement could not be prepared.
  auto* folder = new CDV_VrimFileEntryFolder("");
  for (const EntryRow& row : rows)
  {
    CDV_VrimFileEntry* entry = RowToEntry(row.fileName.c_str(), row.path.c_str(),
                                          row.title.c_str(), row.flags, manager, true);
    if (entry == nullptr)
      continue;
    // An entry made without a folder in the tree belongs to nobody: the result keeps it as its
    // own child so that it is freed with the result.
    if (entry->m_pParent == nullptr)
      folder->AddChild(entry, 0);
    else
      folder->AddChild(entry, kDV_EntryKeepParent);
  }
  return folder;
}

// Builds an OR chain with a leading blank, ready to follow WHERE: the vrim2 and jurn bits give "
// type='vrim2' OR type='jurn'". Without a known bit the text is empty, which the callers answer
// with false instead of taking it as all types.
std::string CDV_VrimLibraryIndex::TypeClause(unsigned typeBits)
{
  static const std::pair<unsigned, const char*> kTypes[] = {
      {kDV_IndexTypeVrim2, "vrim2"},   {kDV_IndexTypeVrim, "vrim"},
      {kDV_IndexTypeFont, "vrimfont"}, {kDV_IndexTypePattern, "vrimpat"},
      {kDV_IndexTypeMat, "vrimmat"},   {kDV_IndexTypeJurn, "jurn"}};
  std::string clause;
  for (const auto& [bit, word] : kTypes)
  {
    if ((typeBits & bit) == 0)
      continue;
    if (!clause.empty())
      clause += " OR";
    clause += " type='";
    clause += word;
    clause += "'";
  }
  return clause;
}

bool CDV_VrimLibraryIndex::ListFileIds(std::vector<int64_t>& ids, unsigned typeBits)
{
  const std::string clause = TypeClause(typeBits);
  if (clause.empty())
    return false;
  sqlite3_stmt* statement = Prepare(("SELECT file_id FROM files WHERE" + clause).c_str());
  if (statement == nullptr)
    return false;
  while (sqlite3_step(statement) == SQLITE_ROW)
  {
    const int64_t id = sqlite3_column_int64(statement, 0);
    if (id > 0)
      ids.push_back(id);
  }
  sqlite3_finalize(statement);
  return true;
}

// Leaves in ids those that no row of the asked types holds, in their old order. On false the list
// is untouched, because the result is gathered in kept and swapped in at the end.
bool CDV_VrimLibraryIndex::FilterUnindexedIds(std::vector<int64_t>& ids, unsigned typeBits)
{
  if (ids.empty())
    return true;
  const std::string clause = TypeClause(typeBits);
  if (clause.empty())
    return false;
  std::vector<int64_t> kept;
  kept.reserve(ids.size());
  // A long list is answered from one pass over the held ids; a short one id by id.
  constexpr size_t kLookupsWorthAScan = 256;
  // From 256 ids on, the held ids are read once into a hash set; 255 ids still mean 255 lookups
  // through one prepared statement.
  if (ids.size() >= kLookupsWorthAScan)
  {
    std::vector<int64_t> held;
    if (!ListFileIds(held, typeBits))
      return false;
    const std::unordered_set<int64_t> known(held.begin(), held.end());
    for (int64_t id : ids)
      if (known.count(id) == 0)
        kept.push_back(id);
    ids.swap(kept);
    return true;
  }
  // The brackets around the OR chain keep AND from binding to its last term alone.
  sqlite3_stmt* statement = Prepare(
      ("SELECT file_id FROM files WHERE (" + clause + ") AND (file_id=?) LIMIT 1").c_str());
  if (statement == nullptr)
    return false;
  for (int64_t id : ids)
  {
    sqlite3_bind_int64(statement, 1, id);
    const bool held = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_reset(statement);
    if (!held)
      kept.push_back(id);
  }
  sqlite3_finalize(statement);
  ids.swap(kept);
  return true;
}

// Works in two passes: the rows whose file is gone are gathered first and then deleted in one
// batch, so the table does not change while it is being read. Rows with an id below 1 are passed
// over and stay.
bool CDV_VrimLibraryIndex::PurgeMissing(unsigned typeBits)
{
  ForgetFolderFiles();
  const std::string clause = TypeClause(typeBits);
  if (clause.empty())
    return false;
  sqlite3_stmt* statement =
      Prepare(("SELECT file_id,fname,path,title FROM files WHERE" + clause).c_str());
  if (statement == nullptr)
    return false;
  std::vector<RowKey> gone;
  while (sqlite3_step(statement) == SQLITE_ROW)
  {
    if (sqlite3_column_int64(statement, 0) < 1)
      continue;
    RowKey key{ColumnText(statement, 1), ColumnText(statement, 2), ColumnText(statement, 3)};
    // Font rows keep no folder: they are not files to look for.
    CDV_Path folder;
    if (!FolderOfText(key.path, folder))
      continue;
    CDV_Path file;
    if (file.SetChildPath(key.fileName.c_str(), folder) && file.Exists())
      continue;
    gone.push_back(std::move(key));
  }
  sqlite3_finalize(statement);
  if (gone.empty())
    return true;
  statement = Prepare("DELETE FROM files WHERE fname=? AND path=? AND title=?");
  if (statement == nullptr)
    return false;
  // One transaction spares a commit for each row; inside a caller's batch this only raises the
  // depth.
  BeginBatch();
  bool done = true;
  for (const RowKey& key : gone)
  {
    BindText(statement, 1, key.fileName);
    BindText(statement, 2, key.path);
    BindText(statement, 3, key.title);
    // The step stands first in the expression, so that one failed row does not keep the later ones
    // from being deleted.
    done = sqlite3_step(statement) == SQLITE_DONE && done;
    sqlite3_reset(statement);
  }
  sqlite3_finalize(statement);
  EndBatch();
  return done;
}

bool CDV_VrimLibraryIndex::DeleteByFileIds(const std::vector<int64_t>& ids)
{
  ForgetFolderFiles();
  sqlite3_stmt* statement = Prepare("DELETE FROM files WHERE file_id=?");
  if (statement == nullptr)
    return false;
  bool done = true;
  for (int64_t id : ids)
  {
    sqlite3_bind_int64(statement, 1, id);
    done = sqlite3_step(statement) == SQLITE_DONE && done;
    sqlite3_reset(statement);
  }
  sqlite3_finalize(statement);
  return done;
}

// SQLite does not nest BEGIN, so only the outermost call starts a transaction. Two calls raise the
// depth to 2; the first EndBatch lowers it to 1 and the second commits.
bool CDV_VrimLibraryIndex::BeginBatch()
{
  if (m_pDatabase == nullptr)
    return false;
  if (m_nBatchDepth++ > 0)
    return true;
  if (Run("BEGIN"))
    return true;
  // Back to 0, so that a later EndBatch does not try to commit a transaction that never began.
  m_nBatchDepth = 0;
  return false;
}

bool CDV_VrimLibraryIndex::EndBatch()
{
  if (m_pDatabase == nullptr || m_nBatchDepth == 0)
    return false;
  if (--m_nBatchDepth > 0)
    return true;
  // The folder copy serves only within the batch: afterwards other connections can change the
  // database without the copy noticing.
  ForgetFolderFiles();
  return Run("COMMIT");
}

// Any difference in size or time counts as a change, even a time that went back. False may also
// mean that the file could not be read or the statement not prepared.
bool CDV_VrimLibraryIndex::IsFileUnchanged(const CDV_Path& file)
{
  int64_t size = 0;
  int64_t mtime = 0;
  if (!FileStamp(file, size, mtime))
    return false;
  sqlite3_stmt* statement = Reuse(
      "SELECT 1 FROM file_stamps WHERE file=? AND size=? AND mtime=? AND EXISTS (SELECT 1 FROM "
      "files WHERE fname=? AND path=?)");
  if (statement == nullptr)
    return false;
  BindText(statement, 1, file.GetPathString());
  sqlite3_bind_int64(statement, 2, size);
  sqlite3_bind_int64(statement, 3, mtime);
  BindText(statement, 4, file.GetFileName());
  BindText(statement, 5, FolderTextOfFile(file));
  const bool same = sqlite3_step(statement) == SQLITE_ROW;
  Release(statement);
  return same;
}

// One stamp is kept per full path, and noting it again replaces the old one. The row in files is
// not written here; that is InsertEntry's part.
bool CDV_VrimLibraryIndex::NoteFileStamp(const CDV_Path& file)
{
  int64_t size = 0;
  int64_t mtime = 0;
  if (!FileStamp(file, size, mtime))
    return false;
  ForgetFolderFile(file.GetFileName());
  sqlite3_stmt* statement =
      Reuse("INSERT OR REPLACE INTO file_stamps (file, size, mtime) VALUES (?,?,?)");
  if (statement == nullptr)
    return false;
  BindText(statement, 1, file.GetPathString());
  sqlite3_bind_int64(statement, 2, size);
  sqlite3_bind_int64(statement, 3, mtime);
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  Release(statement);
  return done;
}

// Loads one folder in two queries: the stamps make the entries of m_FolderFiles, then the rows of
// files fill them in. A row without a stamp is skipped, as there is nothing to compare its file
// with.
bool CDV_VrimLibraryIndex::ReadFolderFiles(const std::string& directory,
                                           const std::string& folderText)
{
  ForgetFolderFiles();
  // The stamps of the folder's own files: the paths "<directory>/<name>" without a further "/".
  sqlite3_stmt* statement =
      Reuse("SELECT file, size, mtime FROM file_stamps WHERE file > ? AND file < ?");
  if (statement == nullptr)
    return false;
  const std::string first = directory + "/";
  BindText(statement, 1, first);
  // "0" is the character right after "/", so for "/a/b" the range lies between "/a/b/" and "/a/b0"
  // and takes in the paths that begin with "/a/b/". Those of deeper folders fall into it too and
  // are skipped below.
  BindText(statement, 2, directory + "0");
  while (sqlite3_step(statement) == SQLITE_ROW)
  {
    const std::string file = ColumnText(statement, 0);
    if (file.size() <= first.size() || file.find('/', first.size()) != std::string::npos)
      continue;
    FolderFile& entry = m_FolderFiles[file.substr(first.size())];
    entry.size = sqlite3_column_int64(statement, 1);
    entry.mtime = sqlite3_column_int64(statement, 2);
  }
  Release(statement);
  statement = Reuse("SELECT fname, flags, file_id, title, category, type FROM files WHERE path=?");
  if (statement == nullptr)
    return false;
  BindText(statement, 1, folderText);
  while (sqlite3_step(statement) == SQLITE_ROW)
  {
    auto found = m_FolderFiles.find(ColumnText(statement, 0));
    if (found == m_FolderFiles.end())
      continue;
    FolderFile& entry = found->second;
    // Later rows overwrite the values of earlier ones; the count lets FindUnchangedDesign refuse a
    // file with several rows, whose values would be ambiguous.
    ++entry.rows;
    entry.flags = sqlite3_column_int64(statement, 1);
    entry.row.fileId = sqlite3_column_int64(statement, 2);
    entry.row.title = ColumnText(statement, 3);
    entry.row.category = ColumnText(statement, 4);
    entry.type = ColumnText(statement, 5);
  }
  Release(statement);
  return true;
}

// Answers only inside a batch, the time for which the folder copy is meant. A scan that goes
// folder by folder queries the database once per folder; jumping between folders loads the copy
// anew each time.
bool CDV_VrimLibraryIndex::FindUnchangedDesign(const CDV_Path& file, UnchangedFile& found)
{
  if (m_pDatabase == nullptr || m_nBatchDepth == 0)
    return false;
  int64_t size = 0;
  int64_t mtime = 0;
  if (!FileStamp(file, size, mtime))
    return false;
  const std::string path = file.GetPathString();
  // For "/a/b/x.vrim" the slash is at 4, so the directory is "/a/b" and the name starts at 5. The
  // held directory is compared in place, without making a string for each file.
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return false;
  // The folder's rows are read once; its folder text is worked out once as well.
  if (m_FolderFilesDirectory.size() != slash || path.compare(0, slash, m_FolderFilesDirectory) != 0)
  {
    const std::string directory = path.substr(0, slash);
    const std::string folderText = FolderTextOfFile(file);
    if (!ReadFolderFiles(directory, folderText))
      return false;
    m_FolderFilesDirectory = directory;
    // The entries' dates are made from the stamps: the time zone is looked up once per folder.
    tzset();
  }
  auto at = m_FolderFiles.find(path.substr(slash + 1));
  if (at == m_FolderFiles.end())
    return false;
  const FolderFile& entry = at->second;
  // The copied row may stand in for reading the file only if it is the file's single row, with no
  // flags and a design type; bundle members, whose flags are never 0, are refused.
  if (entry.size != size || entry.mtime != mtime || entry.rows != 1 || entry.flags != 0 ||
      (entry.type != "vrim" && entry.type != "vrim2"))
    return false;
  found = entry.row;
  found.secondFormat = entry.type == "vrim2";
  // Back to whole seconds: 1700000000000000250 gives 1700000000.
  found.modified = mtime / 1000000000LL;
  return true;
}
