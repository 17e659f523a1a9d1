// The interface of every file exporter: one object writes one page of a document into one file,
// steered by one options record. An exporter is short-lived: the caller makes it, fills the
// options, calls `Export` once and destroys it; nothing is shared between two exports.
#pragma once

class CDV_Path;
class CDV_VrimDocument;
class CDV_VrimPage;
struct CDV_VrimExportOptions;

class CDV_VrimObjectExporter
{
public:
  virtual ~CDV_VrimObjectExporter();
  // Writes `page` of `document` to `path`. True when the file was written; false for a null
  // page, a file that cannot be made, and in this base (which writes nothing).
  virtual bool Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
                      CDV_VrimExportOptions* options);
};
