// The base of the devices that save a cut job as a file (as FCM or as SVG).
//
// With an output file (file mode) the job becomes document objects collected in an output group,
// which the registered export hook turns into the file "<name>_<job>.<ext>" beside the output
// file. Without one (port mode) only the command stream reaches the machine: header, speed and
// pressure, action commands, after-cut moves and footer, with no output group.
#pragma once

#include <memory>
#include <string>

#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "devices/ports/CDV_VrimUsb_Brands.h"
#include "foundation/CDV_Path.h"

class CDV_VrimObjectGroup;

class CDV_VrimExportJobDevice : public CDV_VrimDeviceHpgl
{
public:
  // logName: the device-log file; extension: of the exported file, with its dot.
  CDV_VrimExportJobDevice(const char* logName, const char* extension);
  ~CDV_VrimExportJobDevice() override;
  // The job's paths go into an exported file, never as commands over a line: no line is offered
  // for them, whatever the port object would find.
  bool ReachesSerialLine() override { return false; }

  bool HasStatusChannel() override { return true; }
  bool SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress) override;
  bool SendCommands(CDV_VrimProgress* progress) override;
  CDV_VrimCommandBuilderBase* CreateCommandBuilder() override;
  void AdjustRegMarksOrigin() override;
  void AppendFooter() override;

  // The file the run exports to: the output file's name without its extension, "_", the job's
  // name, and the extension, in the output file's folder.
  CDV_Path GetExportFile() const;
  CDV_VrimObjectGroup* GetOutputGroup() const { return m_pGroup.get(); }

  CDV_VrimUsb_Galdor m_Port;

protected:
  // One copy of the job at the current copy offsets (row and copy count from 0).
  virtual void SendCopy(CDV_VrimProgress* progress, int64_t row, int64_t copy) = 0;
  // The file's bytes from the export hook; false when there is no hook or it fails.
  virtual bool ExportBytes(std::string& bytes) = 0;
  // Exports the group and writes the file under a temporary name, renamed into place.
  bool WriteExportFile();

  const char* m_pszLogName;
  const char* m_pszExtension;
  std::unique_ptr<CDV_VrimObjectGroup> m_pGroup;  // file mode only
  std::unique_ptr<CDV_Path> m_pOutputLocation;
};
