// Project files of the workspace: the save format of the edition and the remembered mat.
#pragma once

#include <cstdint>
#include <string>

class CDV_Path;
class CDV_VrimDocument;
struct CDV_VrimJurnFailure;

// The save format of an edition: the extension, its panel filter and the name Save As proposes
// when the project's own is too long. The three always belong together, so that the panel never
// forces another extension.
struct SDV_ProjectSaveFormat
{
  int64_t edition;
  const char* extension;
  const char* filter;
  const char* untitledName;
};

// The format of the edition; the default row for an edition without its own.
const SDV_ProjectSaveFormat& GetProjectSaveFormat(int64_t edition);

// Whether a saved file keeps its place on Save: the extensions of the current format.
bool IsCurrentProjectExtension(const char* extension);

// The folder of the document's file, where the file panels start; empty for a document that was
// never saved (or lies on a cloud drive) and for none.
std::string GetProjectFolder(const CDV_VrimDocument* document);
// The name the save and export panels propose: the document's name ("Untitled" for none) with
// the extension.
std::string GetProjectPanelName(const CDV_VrimDocument* document, const char* extension);
// Makes every file panel start in the folder of the project current in the workspace in force
// (GetWorkspace), when it has one.
void InstallFilePanelProjectFolder();

// The document's mat in the settings ("last_mat_xu", "last_mat_yu" in hundredths of an inch,
// whatever unit the mat is shown in, "last_material_wu", "last_material_hu", "last_mat_orientation", "last_mat_units") and
// its zoom ("last_mat_zoom").
void StoreRememberedMat(const CDV_VrimDocument& document);
// The remembered mat size, orientation, units and zoom given to a document.
void ApplyRememberedMat(CDV_VrimDocument& document);

// Tells the user that a project file was not opened and why (the reader's failure: not XML, not
// a project, damaged at a line and column, saved by a newer version, refused by the system).
void ReportProjectReadFailure(void* owner, const CDV_Path& path, const CDV_VrimJurnFailure& failure);
