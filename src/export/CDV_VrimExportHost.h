// What the export option windows need of the workspace: the open document, its current page
// and the application settings record holding the remembered export values. The workspace
// implements it; tests use fakes.
#pragma once

class CDV_VrimApplicationSettings;
class CDV_VrimRenderExport;
struct CDV_VrimRenderExportOptions;
class CDV_VrimDocument;
class CDV_VrimPage;
class CDV_VrimSelection;

class CDV_VrimExportHost
{
public:
  virtual ~CDV_VrimExportHost();
  // The workspace's current document, or null.
  virtual CDV_VrimDocument* GetExportDocument() = 0;
  // The document's current page, or null.
  virtual CDV_VrimPage* GetExportPage() = 0;
  // The record of remembered values the windows read and write.
  virtual CDV_VrimApplicationSettings* GetExportSettings() = 0;
  // The current page's selection, or null.
  virtual CDV_VrimSelection* GetExportSelection();
  // Whether the SVG/PDF window shows its units controls: the flag of the current folder-paths
  // record.
  virtual bool ShowsExportUnits();
  // Asked before a file with registration marks is written: true when the marks fit the page or
  // the user wants the file anyway (marks past the page's edge are cut off). True here.
  virtual bool ConfirmRegMarksFit();
};

// Sets the render export up with the host's document and current page; false without them.
bool SetupRenderExportFromHost(CDV_VrimExportHost* host, CDV_VrimRenderExport& render,
                               const CDV_VrimRenderExportOptions& options);
