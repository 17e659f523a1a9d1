// Writes design objects as an FCM cut file for the ScanNCut cutters: one page of a document, or
// one free-standing group (the batch converter's case). Every file carries a 92 x 100 one-bit
// preview of what it holds.
#pragma once

#include "export/CDV_VrimObjectExporter.h"

class CDV_Path;
class CDV_VrimDocument;
class CDV_VrimFcmDocument;
class CDV_VrimFcmPiece;
class CDV_VrimObject;
class CDV_VrimPage;
struct CDV_VrimExportOptions;

class CDV_VrimObjectExporterFcm : public CDV_VrimObjectExporter
{
public:
  CDV_VrimObjectExporterFcm() = default;
  ~CDV_VrimObjectExporterFcm() override;

  // Writes the cuttable objects of `page`, prepared for export (weld, crop, dashes), to `path`.
  bool Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
              CDV_VrimExportOptions* options) override;
  // Writes `group` (not in any document) as it stands, its top-left corner at the origin. The
  // caller keeps the group; it is detached again before this returns. False for a null group
  // and for one that has a parent.
  virtual bool ExportGroup(CDV_VrimObject* group, const CDV_Path& path,
                           CDV_VrimExportOptions* options);

  // Adds the records of `object` to `fcm`: a new piece for a top-level object when `piece` is
  // null, else into `piece`. False for a null or hidden object.
  bool AddObjectPieces(CDV_VrimObject* object, CDV_VrimFcmPiece* piece, CDV_VrimFcmDocument* fcm);
  // Renders page 0 of the current document as a 92 x 100 one-bit BMP at `path`. False when the
  // file cannot be written.
  bool WritePreview(const CDV_Path& path);

private:
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
  CDV_VrimExportOptions* m_pOptions = nullptr;
};
