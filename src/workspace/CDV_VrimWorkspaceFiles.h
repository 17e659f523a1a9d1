// Project files of the workspace: the save format of the edition and the remembered mat.
#pragma once

#include <cstdint>

class CDV_VrimDocument;

// The save format of an edition: the extension, its panel filter and the default name of Save
// As. The three always belong together, so that the panel never forces another extension.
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

// The document's mat in the settings ("last_mat_xu", "last_mat_yu" in hundredths of the mat
// unit, "last_material_wu", "last_material_hu", "last_mat_orientation", "last_mat_units").
void StoreRememberedMat(const CDV_VrimDocument& document);
// The remembered mat size, orientation and units given to a document.
void ApplyRememberedMat(CDV_VrimDocument& document);
