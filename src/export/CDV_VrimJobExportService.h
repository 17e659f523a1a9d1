// The export services the lower libraries reach through their hooks:
// - the cut-job export hook of the devices that save their jobs as files (the SVG job of the
//   cutting machines that read SVG, the FCM job of the ScanNCut machines);
// - the document model's SVG output hooks, filled with the svgtk elements.
#pragma once

#include <string>

#include "devices/protocols/CDV_VrimJobExportHook.h"

class CDV_VrimJobExportService : public CDV_VrimJobExportHook
{
public:
  // The group as an FCM file (moved so that its top-left corner lies at the origin).
  bool ExportFcm(CDV_VrimObjectGroup& group, std::string& bytes) override;
  // The group's children as the machines' SVG form (or the normal form), page values from the
  // document's current page.
  bool ExportSvg(CDV_VrimDocument* document, CDV_VrimObjectGroup& group, bool machineSvg,
                 std::string& bytes) override;
};

// Fills the SVG output entries of the object hooks that are still empty.
void InstallSvgOutputHooks();
// Registers the one job export service and the SVG output hooks; called once at start-up.
void InstallExportServices();
