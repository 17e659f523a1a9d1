// The EPS writer: the page (or the selection) as vector Encapsulated PostScript through cairo's
// PostScript surface. Every printable object's outline is filled and stroked with its own
// colours; one PostScript point is 1/72 inch, so the page is its size in inches times 72.
#pragma once

#include <string>

#include "export/CDV_VrimObjectExporter.h"

class CDV_VrimObject;
struct _cairo;

class CDV_VrimObjectExporterEps : public CDV_VrimObjectExporter
{
public:
  // Writes the file (replacing one that is there only when every byte was written). False for
  // a null document or page, a selection-only export without a selection, and a file that
  // cannot be written. The page size in inches goes into the options record.
  bool Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
              CDV_VrimExportOptions* options) override;

  // The EPS text of the last export (kept for callers that hand it on).
  const std::string& GetText() const { return m_text; }

private:
  void DrawObject(_cairo* cr, CDV_VrimObject* object);

  std::string m_text;
};
