#include "export/internal/CDV_DxfWriter.h"

#include "foundation/CDV_Path.h"

CDV_DxfWriter::CDV_DxfWriter() = default;
CDV_DxfWriter::~CDV_DxfWriter() = default;

bool CDV_DxfWriter::Open(const CDV_Path& path)
{
  m_pFile = std::make_unique<CDV_DxfFileWriter>(path.GetPathString());
  return true;
}

void CDV_DxfWriter::MoveTo(double x, double y)
{
  m_dCurrentX = x;
  m_dCurrentY = y;
}

void CDV_DxfWriter::LineTo(double x, double y)
{
  auto line = std::make_unique<CDV_DxfLine>();
  line->m_Start.x = m_dCurrentX;
  line->m_Start.y = m_dCurrentY;
  line->m_End.x = x;
  line->m_End.y = y;
  m_vEntities.push_back(std::move(line));
  m_dCurrentX = x;
  m_dCurrentY = y;
}

bool CDV_DxfWriter::Write()
{
  if (!m_pFile)
    return false;
  return m_pFile->Write(this, kDxfVersionAC1027, false);
}

void CDV_DxfWriter::WriteEntities()
{
  if (!m_pFile)
    return;
  for (const std::unique_ptr<CDV_DxfEntity>& entity : m_vEntities)
    m_pFile->WriteEntity(*entity);
}
