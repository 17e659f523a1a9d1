// The hand-over of the current page to a running version-2 program: the page is written as
// "vrim2.jurn2" into the import folder both programs know, and the other program is told to
// import it. Without a running version-2 program the user is told so (message 10000/3154) and
// nothing is written.
#pragma once

#include "foundation/CDV_Path.h"

class CDV_VrimWorkspaceUI;

class CDV_Vrim2Sender
{
public:
  CDV_Vrim2Sender() = default;
  virtual ~CDV_Vrim2Sender() = default;

  // Finds the running version-2 program; without one shows the message and answers false.
  // Otherwise the import folder (Application Support, "Vandrel", "Import") is made when missing.
  bool PrepareImportFolder();
  // Writes the workspace's current page into the import folder and tells the other program.
  // False when it is not running, the file could not be written, or the other program could
  // not be told (the file then stays in the folder).
  bool Send(CDV_VrimWorkspaceUI* workspace);

  const CDV_Path& GetImportFolder() const { return m_ImportFolder; }

protected:
  // Whether a process of the version-2 program runs (the system's process list).
  virtual bool IsVersion2Running();
  // Tells the other program that a file is waiting. This system has no service that carries the
  // notice, so nothing is told and the answer is false.
  virtual bool PostImportNotice();

private:
  CDV_Path m_Scratch;
  CDV_Path m_ImportFolder;
};
