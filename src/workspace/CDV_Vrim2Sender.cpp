/*
 * Exports the workspace's current page into a fixed file in an import folder for the version-2
 * program. Send checks that the program runs, prepares the folder, exports and then gives the
 * notice; the first step that fails ends it with false.
 */
#include "workspace/internal/CDV_Vrim2Sender.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "export/CDV_VrimExportOptions.h"
#include "foundation/CDV_VrimProcess.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/internal/CDV_VrimObjectExporterVrim2.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The version-2 program's kind in the process table.
constexpr int64_t kVersion2Kind = 2;
constexpr int kTitleString = 10000;
constexpr int kNotRunningString = 3154;
constexpr const char* kFileName = "vrim2.jurn2";

}  // namespace

bool CDV_Vrim2Sender::IsVersion2Running()
{
  // The listed process objects belong to the caller, so they are deleted here; only whether there
  // were any counts.
  std::vector<CDV_VrimProcess*> processes;
  ListRunningInstances(processes, kVersion2Kind);
  const bool running = !processes.empty();
  for (CDV_VrimProcess* process : processes)
    delete process;
  return running;
}

bool CDV_Vrim2Sender::PostImportNotice()
{
  return false;
}

bool CDV_Vrim2Sender::PrepareImportFolder()
{
  // Tested first, so that without the program the user gets a message and no folder is made.
  if (!IsVersion2Running()) {
    CDV_MessageBox box(nullptr, 0, nullptr, nullptr);
    box.ShowId(kTitleString, kNotRunningString);
    return false;
  }
  CDV_Path support;
  if (!support.SetToSpecialFolder(kDV_FolderApplicationSupport, kDV_UserDomain))
    return false;
  const std::filesystem::path folder = std::filesystem::path(support.GetPathString()) / "Vandrel" / "Import";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // This test decides, not the error of the creation, so a folder that already exists counts as
  // success. The error_code overloads report failures without throwing.
  if (!std::filesystem::is_directory(folder, error))
    return false;
  m_ImportFolder.SetPath(folder.string());
  return true;
}

bool CDV_Vrim2Sender::Send(CDV_VrimWorkspaceUI* workspace)
{
  if (workspace == nullptr || !PrepareImportFolder())
    return false;
  // The name is fixed, so each export is written to the same path.
  m_Scratch.SetPath((std::filesystem::path(m_ImportFolder.GetPathString()) / kFileName).string());
  CDV_VrimExportOptions options;
  InitExporterOptions(&options);
  CDV_VrimObjectExporterVrim2 exporter;
  if (!exporter.Export(workspace->GetDocument(), workspace->GetCurrentPage(), m_Scratch, &options))
    return false;
  // The file is complete and closed before the other program is told.
  return PostImportNotice();
}
