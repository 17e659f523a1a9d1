// What the export option windows need of the workspace: the open document, its current page
// and the application settings record holding the remembered export values. The workspace
// implements it; tests use fakes.
#pragma once

class CDV_VrimApplicationSettings;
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
};
