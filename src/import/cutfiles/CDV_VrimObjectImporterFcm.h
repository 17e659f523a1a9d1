// The FCM importer (ScanNCut cut files): the FCM file class reads the file and calls these
// handlers; every piece becomes one shape whose path list holds the piece's contours (lines and
// cubic curves) and punched circles. FCM coordinates are hundredths of a millimetre.
#pragma once

#include <cstdint>
#include <vector>

#include "import/CDV_VrimObjectImporter.h"

class CDV_VrimObjectGroup;

class CDV_VrimObjectImporterFcm : public CDV_VrimObjectImporter
{
public:
  CDV_VrimObjectImporterFcm();
  ~CDV_VrimObjectImporterFcm() override;

  // The group of the pieces read (empty for a file of no pieces, a wrong signature or a
  // missing marker); null only when the file cannot be opened. The flags are not used.
  CDV_VrimObject* ImportFile(const CDV_Path& path, uint64_t flags) override;

  // The FCM file's handlers; coordinates carry the piece offsets, s = m_dScale.
  virtual void AddCircle(double radius, double cx, double cy);
  virtual void MoveTo(double x, double y);
  virtual void LineTo(double x, double y);
  virtual void CurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  virtual void BeginPiece();
  virtual void EndPiece();

  std::vector<CDV_VrimObjectGroup*> m_Groups;  // the root groups made (owned by the results)
  CDV_VrimObjectGroup* m_pGroup = nullptr;     // where the pieces go
  CDV_VrimObject* m_pShape = nullptr;          // the shape of the piece being read
};
