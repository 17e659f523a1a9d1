#include "export/CDV_VrimJobExportService.h"

#include <memory>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectOutput.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/internal/CDV_VrimExportTemp.h"
#include "export/internal/CDV_VrimObjectExporterFcm.h"
#include "export/CDV_VrimObjectExporterSvg.h"
#include "formats/svgtk/CDV_SvgObject.h"
#include "formats/svgtk/CDV_SvgPath.h"
#include "formats/svgtk/CDV_SvgWriter.h"

bool CDV_VrimJobExportService::ExportFcm(CDV_VrimObjectGroup& group, std::string& bytes)
{
  bytes.clear();
  CDV_Path file;
  if (!CreateExportTempFile("fcm-job-", ".fcm", file))
    return false;
  CDV_VrimExportOptions options;
  InitExporterOptions(&options);
  CDV_VrimObjectExporterFcm exporter;
  bool ok = exporter.ExportGroup(&group, file, &options);
  size_t size = 0;
  std::unique_ptr<unsigned char[]> data(ok ? file.ReadFile(&size) : nullptr);
  ok = ok && data != nullptr;
  if (ok)
    bytes.assign(reinterpret_cast<const char*>(data.get()), size);
  file.DeleteFile();
  return ok;
}

bool CDV_VrimJobExportService::ExportSvg(CDV_VrimDocument* document, CDV_VrimObjectGroup& group,
                                         bool machineSvg, std::string& bytes)
{
  CDV_VrimExportOptions options;
  InitExporterOptions(&options);
  options.m_bMachineSvg = machineSvg ? 1 : 0;
  CDV_VrimPage* page = document ? document->GetCurrentPage() : nullptr;
  CDV_VrimObjectExporterSvg exporter;
  return exporter.ExportObjectsToText(document, page, &group, &options, bytes);
}

void InstallSvgOutputHooks()
{
  CDV_VrimObjectHooks& hooks = GetObjectHooks();
  if (!hooks.newSvgPath)
    hooks.newSvgPath = [](uint32_t strokeArgb,
                          const std::vector<CDV_VrimSvgPathStep>& steps) -> CDV_SvgObject* {
      auto* path = new svgtk::CDV_SvgPath();
      auto* style = new svgtk::CDV_SvgStyle();
      style->SetStrokeColorOnly(strokeArgb & 0xFFFFFFu);
      path->SetStyle(style);
      for (const CDV_VrimSvgPathStep& step : steps) {
        if (step.op == 'M')
          path->AddCommand(new svgtk::CDV_SvgPathCommandMoveTo(true, step.x[0], step.y[0]));
        else if (step.op == 'L')
          path->AddCommand(new svgtk::CDV_SvgPathCommandLineTo(true, step.x[0], step.y[0]));
        else if (step.op == 'C')
          path->AddCommand(new svgtk::CDV_SvgPathCommandCubicCurve(
              true, step.x[0], step.y[0], step.x[1], step.y[1], step.x[2], step.y[2]));
      }
      return new CDV_SvgObject(path);
    };
  if (!hooks.getSvgWriteMode)
    hooks.getSvgWriteMode = [](const CDV_SvgWriteOptions* options) {
      return options ? options->m_nMode : 0;
    };
  if (!hooks.emitSvgObject)
    hooks.emitSvgObject = [](CDV_SvgWriter* writer, CDV_SvgObject* object) {
      if (!object)
        return;
      EmitSvgObject(writer, object->Release());
      delete object;
    };
  if (!hooks.sinkSvgObject)
    hooks.sinkSvgObject = [](CDV_SvgSink* sink, CDV_SvgObject* object) {
      if (!object)
        return;
      svgtk::CDV_SvgObj* element = object->Release();
      delete object;
      if (sink)
        sink->Take(element);
      else
        delete element;
    };
}

void InstallExportServices()
{
  static CDV_VrimJobExportService service;
  RegisterJobExportHook(&service);
  InstallSvgOutputHooks();
}
