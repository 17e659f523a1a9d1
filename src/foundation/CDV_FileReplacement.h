// Writing a file so that a failure or a crash never loses the old one.
//
// The bytes go to a new temporary file in the target's folder (created exclusively); `Commit`
// flushes it to the disk and renames it over the target in one step. Until then the target is
// untouched; a write error or `Abort` removes the temporary file and leaves the target as it
// was. Nothing here follows a symbolic link at the target's name: a link there is replaced,
// never written through.
#pragma once

#include <cstddef>
#include <string>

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
  // Flushes the data to the disk and renames the temporary file to the target. With `replace`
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
};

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
