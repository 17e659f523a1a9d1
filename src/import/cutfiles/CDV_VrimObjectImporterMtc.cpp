/*
 * Turns the callbacks of an MTC reader into a tree of groups and shapes. ImportPage resets the
 * state, gives the reader a callback table with the importer as user pointer and starts the read;
 * each callback then lands in the method of the same name. These methods share a stack of open
 * groups, the current group and the current shape. A shape stays outside its group while it is
 * drawn and joins it through SettleCurrent, so whatever changes the current group or shape has to
 * call that first. The stack owns nothing and is emptied before ImportPage returns.
 */
#include "import/cutfiles/CDV_VrimObjectImporterMtc.h"

#include "import/cutfiles/internal/CDV_CutFileDrawing.h"
#include "import/cutfiles/internal/CDV_CutFilePatternFill.h"

#include <algorithm>
#include <memory>

#include "document/CDV_ImportPictureFolder.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "import/CDV_VrimMtcReadContext.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelectionInternal.h"
#include "foundation/CDV_Color.h"
#include "geometry/CDV_Point.h"

namespace {

CDV_VrimObjectImporterMtc* MtcSelf(void* user)
{
  // The cast is valid because ImportPage stores a pointer of exactly this class in m_pUser; a base
  // class pointer stored there might not convert back correctly.
  return static_cast<CDV_VrimObjectImporterMtc*>(user);
}

CDV_MtcCallbacks MakeMtcCallbacks()
{
  // The lambdas capture nothing: the importer is reached through u alone, and since the methods
  // are virtual, an override in a derived class is called.
  CDV_MtcCallbacks c;
  c.BeginLayer = [](void* u, const char* name, int flags) { MtcSelf(u)->BeginLayer(name, flags); };
  c.EndLayer = [](void* u) { MtcSelf(u)->EndLayer(); };
  c.BeginShape = [](void* u, const char* name) { MtcSelf(u)->BeginShape(name); };
  c.EndSubpath = [](void* u, int closed) { MtcSelf(u)->EndSubpath(closed); };
  c.SetSize = [](void* u, double w, double h) { MtcSelf(u)->SetSize(w, h); };
  c.SetPosition = [](void* u, double x, double y) { MtcSelf(u)->SetPosition(x, y); };
  c.Rotate = [](void* u, double angle) { MtcSelf(u)->Rotate(angle); };
  c.MoveTo = [](void* u, double x, double y) { MtcSelf(u)->MoveTo(x, y); };
  c.LineTo = [](void* u, double x, double y) { MtcSelf(u)->LineTo(x, y); };
  c.CurveTo = [](void* u, double a, double b, double cc, double d, double e, double f) {
    MtcSelf(u)->CurveTo(a, b, cc, d, e, f);
  };
  c.AddCircle = [](void* u, double r, double x, double y) { MtcSelf(u)->AddCircle(r, x, y); };
  c.SetFillRgb = [](void* u, int64_t zero, int64_t color) { MtcSelf(u)->SetFillRgb(zero, color); };
  c.SetDash = [](void* u, const double* lengths, int n) { MtcSelf(u)->SetDash(lengths, n); };
  c.SetTextureFill = [](void* u, const SDV_MtcTexture& texture) { MtcSelf(u)->SetTextureFill(texture); };
  return c;
}

}  // namespace

CDV_VrimObjectImporterMtc::CDV_VrimObjectImporterMtc() = default;
CDV_VrimObjectImporterMtc::~CDV_VrimObjectImporterMtc() = default;

CDV_VrimObject* CDV_VrimObjectImporterMtc::ImportFile(const CDV_Path& path, uint64_t flags)
{
  return ImportPage(path, 0, flags);
}

int CDV_VrimObjectImporterMtc::GetPageCount(const CDV_Path& path)
{
  CDV_VrimMtcReadContext context(this);
  return context.GetPageCount(path);
}

void CDV_VrimObjectImporterMtc::SettleCurrent()
{
  // Without the flag a shape already in the group would be inserted again by the next BeginLayer,
  // EndLayer or BeginShape. m_pCurrent stays set, so later fill or size calls still reach the
  // shape.
  if (m_pCurrent && !m_bCurrentInGroup)
    m_pGroup->InsertChild(m_pCurrent, 0);
  m_bCurrentInGroup = true;
}

void CDV_VrimObjectImporterMtc::AddCircle(double radius, double x, double y)
{
  if (!m_pCurrent)
    return;
  const double r = m_dScale;
  // Centre and radius become a box: radius 0.5 at (2, 1) spans 1.5 to 2.5 in x and 0.5 to 1.5 in
  // y, times the scale.
  m_pCurrent->GetOwnPathList().AddEllipse(
      CDV_Box2d{x * r - radius * r, y * r - radius * r, x * r + radius * r, y * r + radius * r});
}

void CDV_VrimObjectImporterMtc::MoveTo(double x, double y)
{
  CutFileMoveTo(m_pCurrent, m_dScale, x, y);
}

void CDV_VrimObjectImporterMtc::LineTo(double x, double y)
{
  CutFileLineTo(m_pCurrent, m_dScale, x, y);
}

void CDV_VrimObjectImporterMtc::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
  CutFileCurveTo(m_pCurrent, m_dScale, x1, y1, x2, y2, x3, y3);
}

void CDV_VrimObjectImporterMtc::SetPosition(double x, double y)
{
  if (m_pCurrent)
    m_pCurrent->SetPosition(x, y);  // inches, as object positions are
}

void CDV_VrimObjectImporterMtc::SetSize(double w, double h)
{
  if (m_pCurrent)
    m_pCurrent->SetSize(w, h);
}

void CDV_VrimObjectImporterMtc::Rotate(double angle)
{
  if (m_pCurrent)
    m_pCurrent->RotateAboutCenter(angle);
}

void CDV_VrimObjectImporterMtc::BeginLayer(const char* name, int flags)
{
  // The pending shape must go into the old group before m_pGroup changes, or it would end up
  // inside the new layer.
  SettleCurrent();
  auto* group = new CDV_VrimObjectGroup();
  if (name)
    group->SetName(name);
  if (flags & 1)
    group->SetVisible(false);
  if (flags & 2)
    group->SetLocked(true);
  m_pGroup->InsertChild(group, 0);
  m_Groups.push_back(group);
  m_pGroup = group;
}

void CDV_VrimObjectImporterMtc::EndLayer()
{
  SettleCurrent();
  // The bottom entry is the result group and is not popped, so a surplus EndLayer leaves it
  // current and back() has an element to return.
  if (m_Groups.size() <= 1)
    return;
  m_Groups.pop_back();
  m_pGroup = m_Groups.back();
}

void CDV_VrimObjectImporterMtc::BeginShape(const char* name)
{
  SettleCurrent();
  m_pCurrent = CDV_VrimObjectShape::Create();
  m_bCurrentInGroup = false;
  if (name && *name)
    m_pCurrent->SetName(name);
}

void CDV_VrimObjectImporterMtc::EndSubpath(int closed)
{
  if (m_pCurrent)
    m_pCurrent->GetOwnPathList().EndSubpath(closed == 1 ? 1 : 0);
}

void CDV_VrimObjectImporterMtc::SetFillRgb(int64_t zero, int64_t color)
{
  (void)zero;
  if (!m_pCurrent)
    return;
  CDV_Color fill;
  fill.SetFromRgbValue(static_cast<uint32_t>(color));
  m_pCurrent->SetFillColor(fill);
  m_pCurrent->SetFillType(1);
}

void CDV_VrimObjectImporterMtc::SetDash(const double* lengths, int count)
{
  CDV_VrimLineStyleList* list = FindLineStyleList(nullptr);
  if (!m_pCurrent || !list || count <= 0)
    return;
  // Entries past count stay 0 and lengths past the array's size are dropped. A given length of 0
  // becomes 1.0 through the clamp, so it differs from an unused entry.
  double values[kVrimDashLengthCount] = {};
  for (int i = 0; i < std::min(count, kVrimDashLengthCount); ++i)
    values[i] = std::max(1.0, lengths[i] * m_dScale);
  auto style = std::make_unique<CDV_VrimLineStyle>();
  style->SetLineDashPattern(values);
  // An equal style already in the list is reused and the new one is freed by the unique_ptr;
  // release happens only when the list takes the style over.
  CDV_VrimLineStyle* registered = list->FindEqual(*style);
  if (!registered)
  {
    registered = style.release();
    list->Add(registered);
  }
  m_pCurrent->SetCustomStroke(registered, true);
}

void CDV_VrimObjectImporterMtc::SetTextureFill(const SDV_MtcTexture& texture)
{
  SetCutFileTextureFill(m_pCurrent, texture);
}

CDV_VrimObject* CDV_VrimObjectImporterMtc::ImportPage(const CDV_Path& path, int64_t page, uint64_t flags)
{
  m_nImportFlags = flags;
  m_nError = 0;
  SetSourcePath(path);
  m_nImageCounter = 0;
  m_BaseName = path.GetFileName(2);
  m_dScale = g_dUnitsPerInch;
  CDV_ImportPictureFolder pictures;  // textures of this import go to a fresh private folder
  CDV_VrimMtcReadContext reader(this);
  reader.m_pUser = this;
  reader.m_Callbacks = MakeMtcCallbacks();
  auto top = std::make_unique<CDV_VrimObjectGroup>();
  m_Groups.assign(1, top.get());
  m_pGroup = top.get();
  m_pCurrent = nullptr;
  m_bCurrentInGroup = true;
  const bool read = reader.ReadPages(path, page);
  if (read)
    SettleCurrent();
  // These pointers refer into the tree that either passes to the caller or is deleted with top, so
  // none may outlive this call.
  m_Groups.clear();
  m_pGroup = nullptr;
  m_pCurrent = nullptr;
  if (!read)
  {
    m_nError = reader.m_nError;
    return nullptr;
  }
  // The design keeps the places the file gives; the group's geometry is brought up to date.
  vrim_selection::ApplyIdentityTransform(top.get(), 0);
  vrim_selection::ApplyIdentityTransform(top.get(), 2);
  top->m_pathSource = path;
  top->SetName(m_BaseName.c_str());
  return top.release();
}
