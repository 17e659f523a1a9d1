/*
 * Builds a group of shapes while the FCM file class reads. ImportFile connects the file's
 * callbacks to the handlers, and Open then drives them: BeginPiece makes the current shape, the
 * drawing handlers extend it and EndPiece ends its subpath. The group and shape pointers are valid
 * only during that read.
 */
#include "import/cutfiles/CDV_VrimObjectImporterFcm.h"

#include "import/cutfiles/internal/CDV_CutFileDrawing.h"

#include <memory>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "formats/fcm/CDV_VrimFcmFile.h"
#include "geometry/CDV_Point.h"

namespace {

constexpr double kFcmUnitsPerInch = 2540.0;

CDV_VrimObjectImporterFcm* Self(void* user)
{
  return static_cast<CDV_VrimObjectImporterFcm*>(user);
}

}  // namespace

CDV_VrimObjectImporterFcm::CDV_VrimObjectImporterFcm() = default;
CDV_VrimObjectImporterFcm::~CDV_VrimObjectImporterFcm() = default;

// The path list takes an ellipse by its bounding box: at scale 1, centre (10, 20) and radius 5
// give x 5 to 15 and y 15 to 25.
void CDV_VrimObjectImporterFcm::AddCircle(double radius, double cx, double cy)
{
  if (!m_pShape)
    return;
  const double s = m_dScale;
  CDV_Box2d rect;
  rect.minX = cx * s - radius * s;
  rect.minY = cy * s - radius * s;
  rect.maxX = cx * s + radius * s;
  rect.maxY = cy * s + radius * s;
  m_pShape->GetOwnPathList().AddEllipse(rect);
}

void CDV_VrimObjectImporterFcm::MoveTo(double x, double y)
{
  CutFileMoveTo(m_pShape, m_dScale, x, y);
}

void CDV_VrimObjectImporterFcm::LineTo(double x, double y)
{
  CutFileLineTo(m_pShape, m_dScale, x, y);
}

void CDV_VrimObjectImporterFcm::CurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
  CutFileCurveTo(m_pShape, m_dScale, c1x, c1y, c2x, c2y, x, y);
}

void CDV_VrimObjectImporterFcm::BeginPiece()
{
  // The shape joins the group while still empty, so m_pShape is only a borrowed pointer. It stays
  // current after EndPiece, until the next BeginPiece replaces it.
  m_pShape = CDV_VrimObjectShape::Create();
  m_pGroup->AddChild(m_pShape);
}

void CDV_VrimObjectImporterFcm::EndPiece()
{
  if (m_pShape)
    m_pShape->GetOwnPathList().EndSubpath(2);
}

CDV_VrimObject* CDV_VrimObjectImporterFcm::ImportFile(const CDV_Path& path, uint64_t flags)
{
  m_nImportFlags = flags;
  m_nError = 0;
  SetSourcePath(path);
  // Drawing units per file unit: 2540 file units make one inch, so 1270 become half of
  // g_dUnitsPerInch.
  m_dScale = g_dUnitsPerInch / kFcmUnitsPerInch;
  CDV_VrimFcmFile file;
  CDV_VrimFcmCallbacks& calls = file.m_Callbacks;
  calls.m_pUserData = this;
  calls.BeginPiece = [](void* u) { Self(u)->BeginPiece(); };
  calls.EndPiece = [](void* u) { Self(u)->EndPiece(); };
  calls.MoveTo = [](void* u, double x, double y) { Self(u)->MoveTo(x, y); };
  calls.LineTo = [](void* u, double x, double y) { Self(u)->LineTo(x, y); };
  calls.CurveTo = [](void* u, double a, double b, double c, double d, double e, double f) {
    Self(u)->CurveTo(a, b, c, d, e, f);
  };
  calls.AddCircle = [](void* u, double r, double x, double y) { Self(u)->AddCircle(r, x, y); };
  auto group = std::make_unique<CDV_VrimObjectGroup>();
  // Must be set before Open, because BeginPiece adds to this group during the read.
  m_pGroup = group.get();
  m_pShape = nullptr;
  const bool opened = file.Open(path);
  // Cleared on success and failure alike, so no member keeps pointing into a group that is about
  // to be destroyed or handed to the caller.
  m_pGroup = nullptr;
  m_pShape = nullptr;
  if (!opened)
  {
    m_nError = file.m_nStatus;
    return nullptr;
  }
  // Every point stays where the file places it; the group's bounds follow its shapes.
  group->RefreshBounds();
  group->m_pathSource = path;
  m_Groups.push_back(group.get());
  return group.release();
}
