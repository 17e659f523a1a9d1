// What the export option windows need of the workspace: the editing services give the open
// document, its current page and that page's selection; the extras the application settings
// record holding the remembered export values, the units flag and the marks question. The
// workspace implements it; tests use fakes.
#pragma once

#include <memory>

#include "document/CDV_VrimEditingHost.h"

class CDV_VrimApplicationSettings;
class CDV_VrimExportWrite;
class CDV_VrimRenderExport;
struct CDV_VrimRenderExportOptions;

class CDV_VrimExportHost : public virtual CDV_VrimEditingHost
{
public:
  ~CDV_VrimExportHost() override;
  // The record of remembered values the windows read and write.
  virtual CDV_VrimApplicationSettings* GetExportSettings() = 0;
  // Whether the SVG/PDF window shows its units controls: the flag of the current folder-paths
  // record.
  virtual bool ShowsExportUnits();
  // Asked before a file with registration marks is written: true when the marks fit the page or
  // the user wants the file anyway (marks past the page's edge are cut off). True here.
  virtual bool ConfirmRegMarksFit();
  // Takes a confirmed window's write of the file. Here it is prepared and written at once and
  // the answer is whether the file was written; a host may keep it to write it once the window
  // has gone (then true: the host tells of a file it could not write).
  virtual bool RunExportWrite(std::unique_ptr<CDV_VrimExportWrite> write);
};

// Sets the render export up with the host's document and current page; false without them.
bool SetupRenderExportFromHost(CDV_VrimExportHost* host, CDV_VrimRenderExport& render,
                               const CDV_VrimRenderExportOptions& options);
