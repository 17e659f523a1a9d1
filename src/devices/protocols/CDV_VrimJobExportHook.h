// The export of a cut job as a file, for the devices that save jobs instead of streaming them
// (as FCM shapes or as SVG).
//
// The exporters live above the devices: at start-up they register one hook object here. The
// hook turns the job's object group into the file's bytes; the device writes them to a temporary
// file and renames it into place, so a failed export leaves no half-written file.
#pragma once

#include <string>

class CDV_VrimDocument;
class CDV_VrimObjectGroup;

class CDV_VrimJobExportHook
{
public:
  virtual ~CDV_VrimJobExportHook();
  // The FCM file of the group; false when it cannot be made.
  virtual bool ExportFcm(CDV_VrimObjectGroup& group, std::string& bytes) = 0;
  // The SVG file of the group (the document gives the page values; machineSvg asks for the
  // cutting machines' form); false when it cannot be made.
  virtual bool ExportSvg(CDV_VrimDocument* document, CDV_VrimObjectGroup& group, bool machineSvg,
                         std::string& bytes) = 0;
};

// Registers the hook (not owned; null removes it).
void RegisterJobExportHook(CDV_VrimJobExportHook* hook);
CDV_VrimJobExportHook* GetJobExportHook();
