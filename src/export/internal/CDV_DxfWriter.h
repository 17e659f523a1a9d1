// The program's side of a DXF drawing being written: collects LINE entities drawn with MoveTo
// and LineTo (millimetres) and hands them to the file writer when it asks for the entities
// section. Everything else in the file is the writer's default content.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "formats/dxfrw/CDV_DxfEntities.h"
#include "formats/dxfrw/CDV_DxfFileWriter.h"
#include "formats/dxfrw/CDV_DxfInterface.h"

class CDV_Path;

class CDV_DxfWriter : public CDV_DxfInterface
{
public:
  CDV_DxfWriter();
  ~CDV_DxfWriter() override;
  CDV_DxfWriter(const CDV_DxfWriter&) = delete;
  CDV_DxfWriter& operator=(const CDV_DxfWriter&) = delete;

  // Makes the file writer for the location's POSIX path; true.
  bool Open(const CDV_Path& path);
  // Sets the current point; writes nothing.
  void MoveTo(double x, double y);
  // A LINE from the current point to (x, y) with the default layer, colour and line type; (x, y)
  // becomes the current point.
  void LineTo(double x, double y);
  // Writes the drawing as ASCII "AC1027". False when nothing was opened or the file could not be
  // written.
  bool Write();

  // Writes the collected entities in their order.
  void WriteEntities() override;

  const std::vector<std::unique_ptr<CDV_DxfEntity>>& GetEntities() const { return m_vEntities; }

private:
  std::vector<std::unique_ptr<CDV_DxfEntity>> m_vEntities;
  double m_dCurrentX = 0.0;  // millimetres
  double m_dCurrentY = 0.0;
  std::unique_ptr<CDV_DxfFileWriter> m_pFile;
};
