// Writing a file so that a failure or a crash never loses the old one.
//
// The bytes go to a new temporary file in the target's folder (created exclusively, named
// ".vrim-write-<process number>-XXXXXX" and locked while it is written); `Commit`
// flushes it to the disk and renames it over the target in one step. Until then the target is
// untouched; a write error or `Abort` removes the temporary file and leaves the target as it
// was. Nothing here follows a symbolic link at the target's name: a link there is replaced,
// never written through.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CDV_FileReplacement
{
public:
  CDV_FileReplacement();
  // Aborts when not committed.
  ~CDV_FileReplacement();
  CDV_FileReplacement(const CDV_FileReplacement&) = delete;
  CDV_FileReplacement& operator=(const CDV_FileReplacement&) = delete;

  // Starts writing a new version of `target`: makes the temporary file beside it. The final
  // file gets the permissions of the file it replaces, or 0666 less the umask for a new one.
  // False when the folder is missing or not writable.
  bool Begin(const std::string& target);
  // Appends bytes; false (and the write is spoilt) on any error.
  bool Write(const void* bytes, size_t length);
  // The open descriptor of the temporary file (-1 when none), for writers of their own.
  int GetDescriptor() const { return m_fd; }
  // The temporary file's path while it is written (empty when none), for writers that open it by
  // name; the lock stays with this object's descriptor.
  const std::string& GetTemporaryPath() const { return m_tempPath; }
  // Whether `Commit` waits until the bytes and the new name are on the disk (the default). A
  // scratch file that lives only as long as this process (an undo step) needs only the rename: a
  // crash of the machine loses it with the rest of the session anyway.
  void SetFlushToDisk(bool flush) { m_bFlushToDisk = flush; }
  // Flushes the data to the disk (see SetFlushToDisk) and renames the temporary file to the
  // target. With `replace`
  // false an existing entry at the target makes it fail (EEXIST) and stay as it was. False when
  // any write failed or the rename cannot be done; the temporary file is then removed.
  bool Commit(bool replace);
  // Drops the temporary file; the target is untouched.
  void Abort();
  // The errno value of the last failure (0 when none).
  int GetError() const { return m_error; }
  // Marks the write as failed (a writer of its own met an error); `Commit` then fails.
  void SetFailed(int error);

private:
  std::string m_target;
  std::string m_tempPath;
  int m_fd;
  int m_error;
  bool m_failed;
  bool m_bFlushToDisk;
};

// The file that lists the folders this program wrote files in lately (one absolute path a line,
// the most recent first, at most 32): read now, and written again whenever a file is begun in a
// folder the list does not hold yet, before the file is made. Empty: the list is kept in memory
// only.
void SetWriteFolderListFile(const std::string& path);
// The folders of the list, the most recent first.
std::vector<std::string> GetRecentWriteFolders();

// Removes, directly inside `folder`, the temporary files that writers of this program left when
// they were killed: files of this user named as CDV_FileReplacement names them (the writer's
// process number in the name) whose lock no running writer holds. A file of that name that
// another user owns, that is no plain file (a link is never followed), or that a writer still
// holds stays, and so does every other file. At most `maxEntries` entries of the folder are
// looked at. The number of files removed.
int RemoveWriteLeftovers(const std::string& folder, size_t maxEntries = 4096);

// While it lives, the first failure of a file written on this thread is kept here, as the failed
// call's errno: making the temporary file, a write, the flush to the disk or the rename into place
// of a CDV_FileReplacement, or what a writer found before it began (a folder at the file's name).
// A command that writes through several layers reads the cause once they answered false, so that
// nothing has to be guessed afterwards. Scopes nest: the innermost one keeps the failure.
class CDV_FileWriteFailure
{
public:
  CDV_FileWriteFailure();
  ~CDV_FileWriteFailure();
  CDV_FileWriteFailure(const CDV_FileWriteFailure&) = delete;
  CDV_FileWriteFailure& operator=(const CDV_FileWriteFailure&) = delete;

  // The errno of the first failure since the scope began; 0 when none.
  int GetError() const { return m_error; }
  // Keeps the failure in the thread's innermost scope when that has none yet (0 is no failure;
  // without a scope nothing is kept).
  static void Note(int error);

private:
  CDV_FileWriteFailure* m_pOuter;
  int m_error = 0;
};
