// The EPS writer: the page (or the selection) as vector Encapsulated PostScript through cairo's
// PostScript surface. Every printable object's outline is filled and stroked with its own
// colours; one PostScript point is 1/72 inch, so the page is its size in inches times 72. A
// clipped or masked group, and the children after a clipping group (the cut-outs of a mask read
// from a file), are drawn inside PostScript clips ("gsave <path> clip newpath ... grestore",
// "eoclip" for an even-odd clip path; cairo writes a clip path of axis-parallel edges as the
// boxes it covers), nested clips intersecting.
#pragma once

#include <string>
#include <vector>

#include "export/CDV_VrimObjectExporter.h"
#include "export/internal/CDV_VrimExportClipArea.h"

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
  // The printable objects of a subtree, as the page's are collected.
  void DrawTree(_cairo* cr, CDV_VrimObject* object);
  // The subtrees within the area, once for each of its terms.
  void DrawWithin(_cairo* cr, const TDV_VrimClipArea& area, const std::vector<CDV_VrimObject*>& content);

  std::string m_text;
};
