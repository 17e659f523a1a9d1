// File locations.
//
// A `CDV_Path` holds a POSIX path text and, for files of the online services, what a location
// on a cloud drive carries: the drive's file data (opaque here, filled by the cloud services),
// the path inside the cloud, and a document block. File and folder operations work on the path
// text with POSIX calls; letter case counts, as it does on Linux file systems.
//
// Every operation that touches the file system records the errno value of its last failure
// (`GetLastError`); the status of the alias test and of the folder lookups is a separate
// record (`GetLastStatus`). Nothing here throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_String.h"

class CDV_DateTime;

// Path styles of `GetPathString`; Linux has only the POSIX style.
constexpr int kDV_PosixPathStyle = 0;

// Flags of `GetFileName` / `CopyFileName`: without the extension.
constexpr int kDV_FileNameNoExtension = 2;
// Flag of `GetExtension` / `CopyExtension`: keep the dot.
constexpr int kDV_ExtensionWithDot = 4;
// Flag of `GetDirectoryString`: end with "/".
constexpr int kDV_DirectoryTrailingSlash = 1;

// Special folder kinds of `SetInSpecialFolder` / `SetToSpecialFolder`.
constexpr int kDV_FolderApplications = 1;
constexpr int kDV_FolderApplicationSupport = 2;
constexpr int kDV_FolderDesktop = 3;
constexpr int kDV_FolderDocuments = 4;
constexpr int kDV_FolderSharedUsers = 5;
constexpr int kDV_FolderFonts = 6;
constexpr int kDV_FolderPreferences = 11;
constexpr int kDV_FolderTemporary = 15;
constexpr int kDV_FolderHome = 17;
// Domains of the special folders.
constexpr int kDV_SystemDomain = 0;
constexpr int kDV_LocalDomain = 1;
constexpr int kDV_UserDomain = 2;

// The folder of a special folder kind in a domain (0 system, 1 local, any other value the
// user's), without a trailing "/":
//   1 applications      $HOME/Applications | /opt | /usr/share
//   2 application data  $XDG_DATA_HOME | /usr/local/share | /usr/share
//   3 desktop           XDG_DESKTOP_DIR of user-dirs.dirs, else $HOME/Desktop (every domain)
//   4 documents         XDG_DOCUMENTS_DIR of user-dirs.dirs, else $HOME/Documents
//   5 shared            the shared-folder setting (every domain)
//   6 fonts             $XDG_DATA_HOME/fonts | /usr/local/share/fonts | /usr/share/fonts
//   11 preferences      $XDG_CONFIG_HOME | /etc/xdg | /etc
//   15 temporary        the private temporary root (every domain)
//   17 home             $HOME (user domain only)
// False (and `out` emptied) for another kind or when the folder cannot be named.
bool GetSpecialFolderPath(int kind, int domain, std::string& out);

// The folder that kind 5 ("shared") names. Nothing is shared between users: the default is the
// user's own "$XDG_DATA_HOME/vrim/Shared"; an installation may set another folder (an empty
// text returns to the default).
void SetSharedUsersFolder(const std::string& folder);
std::string GetSharedUsersFolder();

// Kinds of `CDV_Path::GetCloudKind`.
constexpr int kDV_CloudLocal = 0;
constexpr int kDV_CloudDropbox = 1;
constexpr int kDV_CloudGoogleDrive = 2;
constexpr int kDV_CloudOneDrive = 4;
constexpr int kDV_CloudDocumentLink = 6;

// File data of a location on a cloud drive. The cloud services derive their records from it;
// a location only carries, copies and deletes it.
class CDV_CloudFileData
{
public:
  virtual ~CDV_CloudFileData();
  // A new copy of the same kind, owned by the caller.
  virtual CDV_CloudFileData* Clone() const;
};

class CDV_Path
{
public:
  // An empty location.
  CDV_Path();
  // A location on a path text; null or "" gives an empty location.
  explicit CDV_Path(const char* path);
  explicit CDV_Path(const std::string& path);
  // Copies the location with everything it carries (cloud data, cloud path, document block).
  CDV_Path(const CDV_Path& other);
  CDV_Path& operator=(const CDV_Path& other);
  ~CDV_Path();

  // ------------------------------------------------------------------ setting the location

  // Stores the text as the path; null or "" empties it.
  void SetPath(const char* path);
  void SetPath(const std::string& path) { SetPath(path.c_str()); }
  // The path from a system string holding a POSIX path; a null string empties it. Answers
  // whether a string was given.
  bool SetPathFromCFString(const CDV_SystemString* text);
  bool SetPathFromCFString(const CDV_SystemString& text) { return SetPathFromCFString(&text); }

  // Points the location at a named resource (file or folder) of the program's resources
  // folder; false when it is missing (the location still names it).
  bool SetToBundleResource(const char* name);
  // Points the location at the resources folder itself; false when none is found.
  bool SetToResourceFolder();

  // Points the location at `name` inside the private temporary root, or inside the running
  // program's own sub-folder of it when `inProgramFolder` is non-zero; that folder is made when
  // missing. The name must be one plain file name: a name with "/" or "..", or an empty one,
  // is refused. False (and the location emptied) when the name is refused or the folder cannot
  // be had.
  bool SetInTempFolder(const char* name, int inProgramFolder);

  // Points the location at `name` inside the folder `folder`, with exactly one "/" between
  // them; an empty folder gives the name alone. The name may hold sub-folders ("a/b.png"). The
  // flags are kept for callers that pass them (0).
  bool SetChildPath(const char* name, const CDV_Path& folder, int flags = 0);
  // Replaces the extension of the last component (its last dot and what follows) by
  // `extension`, whose leading dot is optional; a name without a dot gains one. An empty or
  // null extension removes it. False when the location has no last component.
  bool SetExtension(const char* extension);
  // Keeps the folder part and puts `name` as the last component.
  bool ReplaceFileName(const char* name);

  // Points the location at `name` inside a special folder (see GetSpecialFolderPath), with
  // exactly one "/" between them; a null name points it at the folder itself. The user's own data, fonts, preferences and shared folders
  // are made when missing. False (the location unchanged, the status recorded) when the kind
  // names no folder.
  bool SetInSpecialFolder(const char* name, int kind, int domain);
  // Points the location at the special folder itself; false when the kind names none.
  bool SetToSpecialFolder(int kind, int domain);
  // The user's desktop folder, and a name on it.
  bool SetToDesktop() { return SetToSpecialFolder(kDV_FolderDesktop, kDV_UserDomain); }
  bool SetToDesktopFolder() { return SetToDesktop(); }
  bool SetOnDesktop(const char* name)
  {
    return SetInSpecialFolder(name, kDV_FolderDesktop, kDV_UserDomain);
  }
  // Points the location at `name` inside the folder that holds the running program (read-only
  // when installed: nothing may be written there). False when that folder cannot be found.
  bool SetInAppFolder(const char* name);

  // Copies this location (path, cloud kind and data, cloud path, document block) into
  // `destination`.
  void CopyLocationTo(CDV_Path& destination) const { destination = *this; }

  // Points `folder` at the folder part of this location (an empty location when there is
  // none); answers whether there is one. Nothing is asked of the file system.
  bool GetFolder(CDV_Path& folder) const;

  // Points `folder` at the folder that holds this location (an empty location when there is
  // none); answers whether that folder exists.
  bool GetParentFolder(CDV_Path& folder) const;
  bool ForEachChild(CDV_Path& folder) const { return GetParentFolder(folder); }

  // ------------------------------------------------------------------ reading the location

  // The path text in the POSIX style; with `trailingSeparator` non-zero it ends with "/".
  std::string GetPathString(int pathStyle = kDV_PosixPathStyle, int trailingSeparator = 0) const;
  // The path without its last component ("/a/b" gives "/a", "/b" gives "/"); with flag 1 it
  // ends with "/". Empty when there is no folder part.
  std::string GetDirectoryString(int flags = 0) const;
  // The last path component; flag 2 drops its extension. A location that links to a cloud
  // document takes the name of its cloud path. Empty when there is none.
  std::string GetFileName(int flags = 0) const;
  // The same into a string; false when there is no last component.
  bool CopyFileName(CDV_String& out, int flags = 0) const;
  // The text after the last dot of the last component, with the dot when flag 4 is given;
  // empty when the name has no dot.
  std::string GetExtension(int flags = 0) const;
  // The same into a string; false (and `out` emptied) when the name has no dot.
  bool CopyExtension(CDV_String& out, int flags = 0) const;
  bool IsEmpty() const { return m_path.empty(); }

  // The location as a "file://" URL with the path percent-encoded (a relative path is taken
  // from the current folder). Empty for an empty location.
  CDV_SystemString CreateCFURL() const;
  // There are no file-system references on Linux: always false.
  bool GetFSRef(void* ref) const;

  // True when both path texts are exactly equal (letter case counts).
  bool IsEqual(const CDV_Path& other) const;
  // 0 when both path texts are exactly equal, non-zero otherwise (letter case counts: the file
  // system tells "a" and "A" apart).
  int CompareNoCase(const CDV_Path& other) const;
  // Copies the path text into the string; false (and the string emptied) for an empty location.
  bool CopyPathString(CDV_String& out) const;

  // ------------------------------------------------------------------ file system queries

  // True when an entry that is not a folder exists at the location (links are followed).
  bool FileExists() const;
  // True when a folder exists at the location (links are followed).
  bool FolderExists() const;
  // True when anything exists at the location.
  bool Exists() const;
  // True when a folder exists at the location (links are followed).
  bool IsDirectory() const { return FolderExists(); }
  // True when the location is a symbolic link (the program's shortcuts); the status records
  // the outcome.
  bool IsShortcut() const;
  // Makes a symbolic link at `shortcut` to the absolute path of `target`. False when something
  // is at `shortcut` already or the link cannot be made.
  static bool CreateShortcut(const CDV_Path& target, const CDV_Path& shortcut);

  // ------------------------------------------------------------------ files

  // Creates an empty file (never through a link of the same name). An existing file stays as
  // it is unless `replace` is set, when it is replaced by an empty one in one step. Missing
  // folders are not made. False when the file cannot be created or a folder is in the way.
  bool CreateFile(bool replace = false);
  // Writes the bytes as the whole file. The data goes to a temporary file in the same folder
  // that replaces the old file only once it is completely on the disk, so a failure leaves the
  // old file as it was. With `replace` false an existing entry makes it fail. Without
  // `flushToDisk` the file replaces the old one whole as soon as it is written, without waiting
  // for the disk: for a scratch file of this session (a picture a document keeps in the program's
  // temporary folder), which a crash of the machine loses with the session anyway.
  bool WriteFile(const void* bytes, size_t length, bool replace, bool flushToDisk = true);
  // The whole file in a new[] array that the caller frees with delete[], its size in `size`.
  // Null when the file cannot be read (size untouched) and for an empty file (size 0).
  unsigned char* ReadFile(size_t* size) const;
  // fopen of the location with a C-library mode ("rb", "wb", "a", ...); the stream is not
  // inherited by child processes. Null when it cannot be opened.
  FILE* OpenFile(const char* mode) const;
  // Removes the entry at the location when it is not a folder (a link is removed, not its
  // target). True when something was removed; false when nothing is there, it is a folder,
  // or the removal fails. The flags are kept for callers that pass them (0).
  bool DeleteFile(int flags = 0);

  // Opens a C++ stream for writing on the location with the classic ("C") locale imbued. The
  // file is written in place; writers that must keep the old file on failure use
  // CDV_FileWriter. False when it cannot be opened.
  bool OpenOutputStream(std::ofstream& stream,
                        std::ios_base::openmode mode = std::ios_base::out) const;

  // Copies the file into `folder` under `newName` (null or "": its own name), a plain name
  // without "/". The copy is swapped in whole when complete. With `overwrite` 0 an existing
  // entry of that name makes it fail and stay as it was. `newPath` (when given) receives the
  // copy's location. False when the source is no file or anything fails.
  bool CopyTo(const CDV_Path& folder, const char* newName, int overwrite,
              CDV_Path* newPath = nullptr) const;
  // Moves the file or folder to `target`: into it when it is an existing folder, else to that
  // path. With `overwrite` 0 an existing entry there makes it fail; with it set an existing
  // file is replaced. Between file systems the item is copied and then removed. On success the
  // location follows the item.
  bool MoveTo(const CDV_Path& target, int overwrite);
  // Renames the file or folder within its folder; `newName` is one plain name. An existing
  // entry of that name makes it fail. On success the location follows the new name.
  bool Rename(const char* newName);
  // Moves the file or folder into the user's trash as the freedesktop.org trash rules say:
  // into "$XDG_DATA_HOME/Trash/files" with a ".trashinfo" record in "Trash/info" holding the
  // original path and the deletion time. False when nothing is there or the move fails.
  bool MoveToTrash();

  // ------------------------------------------------------------------ folders

  // Makes the folder at the location (its parent must exist); true when it was made or a
  // folder is there already.
  bool CreateFolder();

  // True when something exists at the location; otherwise makes the folder with its missing
  // parents and answers whether that worked.
  bool CreateFolderIfMissing();
  // Removes the folder: without `force` only when it is empty, with it together with its
  // contents (links inside are removed, never followed). False when the location is not a
  // folder (a link to one is not removed) or the removal fails.
  bool DeleteFolder(bool force);
  // Deletes every entry directly inside the folder that is not a folder (links are removed,
  // never followed) and, with `recursive`, every sub-folder with its contents; without it
  // sub-folders stay. A link given as the folder is followed. False when the location is not a
  // folder or any deletion failed.
  bool DeleteFolderContents(bool recursive);
  // Appends a new location for every entry of the folder (a link given as the folder is
  // resolved first), sorted by name. False, with nothing appended, when there is no folder.
  bool GetChildPaths(std::vector<CDV_Path*>& children) const;
  // When the location is a symbolic link whose target exists, points `target` at the target
  // (links in a chain followed, relative ones taken from the link's folder) and answers true.
  bool ResolveShortcut(CDV_Path& target) const;

  // ------------------------------------------------------------------ cloud locations

  // 6 when the location carries a document block, else 1, 2 or 4 when it carries Dropbox,
  // Google Drive or OneDrive file data, else 0 (a local file).
  int GetCloudKind() const;
  // True when the location carries cloud-drive file data and no document block.
  bool IsCloudDrivePath() const;
  // Gives the location file data of kind 1, 2 or 4 (made when it has none of that kind,
  // replacing data of another kind); any other kind drops the file data. Kind 0 also drops the
  // cloud path; for the other kinds a text sets the cloud path and null drops it. The document
  // block is left alone.
  void SetCloudKind(int kind, const char* cloudPath);
  // The file data the location carries, or null.
  CDV_CloudFileData* GetCloudFileData() const { return m_cloudData.get(); }
  // Gives the location its file data (taken over) of kind 1, 2 or 4; null or another kind
  // drops it.
  void SetCloudFileData(int kind, CDV_CloudFileData* data);
  // The path inside the cloud ("" when none).
  const std::string& GetCloudPath() const;
  bool HasDocumentBlock() const { return m_documentBlock != nullptr; }
  // The document block the location carries; with `create` an empty one is made when there is
  // none, otherwise null is answered.
  std::vector<unsigned char>* GetDocumentBlock(bool create);

  // ------------------------------------------------------------------ folders and drive data of the online services

  // Sets the location to the mount point of the mounted volume named `name` (the last
  // component of the mount point), or to "/" for null, and answers true. When no mounted volume
  // has that name the location becomes "/media/<user>/<name>" (where the desktop mounts the
  // user's removable volumes) and the answer is false. A name that is not one plain component
  // is refused (false, location unchanged).
  bool SetToVolume(const char* name);
  // Sets the location to its folder part; false (location unchanged) when there is none.
  bool GoToParent();
  // Appends `component` with exactly one "/" between it and a non-empty path; an empty path
  // takes the component alone. Null or "" appends nothing.
  void AppendComponent(const char* component);
  // Sets `other` to the folder that holds this location (a plain local location; empty when
  // there is no folder part); answers whether there is one.
  bool SetToDirectoryOf(CDV_Path& other) const;
  // The file's modification time in whole seconds into `date`; false (date unchanged) when the
  // file has none or cannot be read.
  bool GetModifiedDate(CDV_DateTime& date) const;
  // The file data of one drive (1 Dropbox, 2 Google Drive, 4 OneDrive): with `create` it is
  // made when missing (dropping the data of the other drives, keeping the cloud path),
  // otherwise null when the location carries none of that drive.
  CDV_CloudFileData* GetDropBoxFileData(bool create) { return GetDriveFileData(kDV_CloudDropbox, create); }
  CDV_CloudFileData* GetGoogleDriveFileData(bool create) { return GetDriveFileData(kDV_CloudGoogleDrive, create); }
  CDV_CloudFileData* GetSkyDriveFileData(bool create) { return GetDriveFileData(kDV_CloudOneDrive, create); }
  CDV_CloudFileData* GetDriveFileData(int kind, bool create);

  // ------------------------------------------------------------------ status

  // The errno value of the last file operation (0 when it succeeded).
  int GetLastError() const { return m_lastError; }
  // The status of the last alias test or folder lookup (0 for success).
  int GetLastStatus() const { return m_lastStatus; }

  // Makes a factory of file data for `SetCloudKind` (the cloud services install theirs); null
  // returns to plain `CDV_CloudFileData` records.
  using CloudFileDataFactory = CDV_CloudFileData* (*)(int kind);
  static void SetCloudFileDataFactory(CloudFileDataFactory factory);

private:
  bool Fail(int error) const;

  std::string m_path;
  int m_cloudKind = kDV_CloudLocal;  // 1, 2, 4 with m_cloudData, else 0
  std::unique_ptr<CDV_CloudFileData> m_cloudData;
  std::unique_ptr<std::string> m_cloudPath;
  std::unique_ptr<std::vector<unsigned char>> m_documentBlock;
  mutable int m_lastError = 0;
  mutable int m_lastStatus = 0;
};

// ------------------------------------------------------------------ vectors of locations

// Deletes every location of the vector and empties it.
void ClearPathVector(std::vector<CDV_Path*>& paths);
// Appends a new copy of `path`.
void AppendPathCopy(std::vector<CDV_Path*>& paths, const CDV_Path& path);
// Deletes every location of the vector, empties it and frees its storage.
void DestroyPathVector(std::vector<CDV_Path*>& paths);
// For every location of the vector: deletes the folder with its contents when it is a folder,
// else the file. False when any deletion failed.
bool DeletePathVectorFiles(const std::vector<CDV_Path*>& paths);
// Sorts the vector by path text (byte order).
void SortPathVector(std::vector<CDV_Path*>& paths);

// Deletes every element of a vector of owned heap records and empties it.
template <class T>
void ClearPointerVector(std::vector<T*>& items)
{
  for (T* item : items)
    delete item;
  items.clear();
}

// The element at an index of a pointer vector, or null when the index is negative or out of
// range.
template <class T>
T* GetPointerAt(const std::vector<T*>& items, int64_t index)
{
  if (index < 0 || index >= static_cast<int64_t>(items.size()))
    return nullptr;
  return items[static_cast<size_t>(index)];
}

// Text made fit to stand inside one file name: "/", "\" and control characters become "_",
// leading dots are dropped, so the result never names another folder.
std::string MakeFileNamePart(const char* text);
