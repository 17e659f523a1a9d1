// The version-2 project writer of the hand-over to a running version-2 program: the page's
// cuttable outlines as one layer and one shape per object, in the "vrim2.jurn2" form that
// program imports. The layer list travels in the "layers_data" element as the Base64 form of
// its text.
#pragma once

#include <cstdint>
#include <string>

#include "export/CDV_VrimObjectExporter.h"

class CDV_VrimExportProcessor;
class CDV_VrimObject;
class CDV_XmlWriter;

class CDV_VrimObjectExporterVrim2 : public CDV_VrimObjectExporter
{
public:
  // False for a null document or page and when the file cannot be written. The page size in
  // inches (the mat, exchanged for the vertical orientation) goes into the options record.
  bool Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
              CDV_VrimExportOptions* options) override;

  // The "page_data" element and the layer block of the processor's output.
  void WritePageData(CDV_VrimPage* page, CDV_VrimExportProcessor& processor, CDV_XmlWriter& writer);
  // One layer with one shape for an object with outlines; a text passes its glyphs on; images
  // and patterns are skipped.
  void WriteLayer(CDV_VrimObject* object, CDV_XmlWriter& writer);

  // The layer text of the last export (before encoding).
  const std::string& GetLayerText() const { return m_strLayerText; }

private:
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
  CDV_VrimExportOptions* m_pOptions = nullptr;
  int64_t m_nNextLayer = 1;
  int64_t m_nNextShape = 1;
  int64_t m_nMatF = 0;  // the two random mat values of the file
  int64_t m_nMatC = 0;
  std::string m_strLayerText;
};
