#include "import/dxf/CDV_VrimObjectImporterDxf.h"

#include "import/dxfrw/CDV_DxfEntities.h"

struct CDV_VrimObjectImporterDxf::BlockInfo
{
};

CDV_VrimObjectImporterDxf::CDV_VrimObjectImporterDxf() : m_pDefaultDimStyle(std::make_unique<CDV_DxfDimStyle>()) {}

CDV_VrimObjectImporterDxf::~CDV_VrimObjectImporterDxf() = default;

CDV_VrimObject* CDV_VrimObjectImporterDxf::ImportFile(const CDV_Path& path, uint64_t flags)
{
  (void)path, (void)flags;
  m_nError = kDxfErrorUnreadable;
  return nullptr;
}

bool CDV_VrimObjectImporterDxf::CanImportFile(const CDV_Path& path) { (void)path; return false; }
CDV_VrimObject* CDV_VrimObjectImporterDxf::ImportDwg(const CDV_Path& path, uint64_t flags)
{
  (void)path, (void)flags;
  return nullptr;
}
void CDV_VrimObjectImporterDxf::OnHeader(const CDV_DxfHeader&) {}
void CDV_VrimObjectImporterDxf::OnBeginBlock(const CDV_DxfBlock&) {}
void CDV_VrimObjectImporterDxf::OnEndBlock() {}
void CDV_VrimObjectImporterDxf::OnInsert(const CDV_DxfInsert&) {}
void CDV_VrimObjectImporterDxf::OnText(const CDV_DxfText&) {}
void CDV_VrimObjectImporterDxf::OnMText(const CDV_DxfMText&) {}
void CDV_VrimObjectImporterDxf::OnLeader(const CDV_DxfLeader&) {}
void CDV_VrimObjectImporterDxf::OnDimStyle(const CDV_DxfDimStyle&) {}
void CDV_VrimObjectImporterDxf::OnBeginPolyline(const CDV_DxfEntity&) {}
void CDV_VrimObjectImporterDxf::OnEndPolyline(int) {}
void CDV_VrimObjectImporterDxf::OnMoveTo(double, double) {}
void CDV_VrimObjectImporterDxf::OnLineTo(double, double) {}
void CDV_VrimObjectImporterDxf::OnCurveTo(double, double, double, double, double, double) {}
void CDV_VrimObjectImporterDxf::OnCircle(double, double, double) {}
void CDV_VrimObjectImporterDxf::OnEllipse(const CDV_DxfEllipse&) {}
void CDV_VrimObjectImporterDxf::SetUnits(int code, bool locked)
{
  m_nUnits = code;
  m_bUnitsLocked = locked;
}
CDV_VrimObjectShape* CDV_VrimObjectImporterDxf::NewShape() { return nullptr; }
void CDV_VrimObjectImporterDxf::AddArc(bool, bool, double, double, double, double, double) {}
void CDV_VrimObjectImporterDxf::AddArcSegment(double, double, double, double, double) {}
const CDV_DxfDimStyle* CDV_VrimObjectImporterDxf::FindDimStyle(const std::string&) const
{
  return m_pDefaultDimStyle.get();
}
double CDV_VrimObjectImporterDxf::UnitFactor(int, double resolution) { return resolution; }
bool InstallDxfImporter() { return true; }
