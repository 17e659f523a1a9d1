// The state the SVG importer's jobs share: lengths in user units, the stacks of matrices and
// styles, the open groups and where open objects go.
#include "internal/CDV_SvgImportContext.h"

#include "document/CDV_ImportPictureFolder.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"

#include <cmath>

using namespace svgimport;

namespace {

// The font size of the root's parent, what rem and em on the root refer to.
constexpr double kInitialFontSize = 12.0;

// A length by its unit code: physical units at `r` units an inch, em and ex from the font size,
// percentages and plain numbers as their numbers.
double UnitLength(const CDV_SvgLength& length, double r, double em)
{
  const double v = length.m_dValue;
  switch (length.m_nUnit)
  {
    case kDV_SvgUnitCm: return v / 2.54 * r;
    case kDV_SvgUnitEm: return v * em;
    case kDV_SvgUnitEx: return v * em / 2;
    case kDV_SvgUnitIn: return v * r;
    case kDV_SvgUnitMm: return v / 25.4 * r;
    case kDV_SvgUnitPc: return v / 6 * r;
    case kDV_SvgUnitPt: return v / 72 * r;
    default: return v;
  }
}

}  // namespace

SDV_SvgImportContext::SDV_SvgImportContext() = default;

SDV_SvgImportContext::~SDV_SvgImportContext() = default;

double SDV_SvgImportContext::LengthToUserUnits(const CDV_SvgLength& length, double unitsPerInch) const
{
  const SDV_SvgImportStyle* top = TopStyle();
  if (length.m_nUnit == kDV_SvgUnitPercent)
    return length.m_dValue / 100;
  return UnitLength(length, unitsPerInch, top ? top->m_dFontSize : kInitialFontSize);
}

double SDV_SvgImportContext::ToUserUnits(const CDV_SvgLength& length) const
{
  if (length.m_nUnit == kDV_SvgUnitPercent)
  {
    const bool nested = !m_nestedViewports.empty();
    const double w = nested ? m_nestedViewports.back().width : m_viewportWidth;
    const double h = nested ? m_nestedViewports.back().height : m_viewportHeight;
    const double extent = length.m_nAxis == kDV_SvgAxisHorizontal ? w
                          : length.m_nAxis == kDV_SvgAxisVertical ? h
                                                                  : std::sqrt((w * w + h * h) / 2);
    return length.m_dValue * extent / 100;
  }
  const SDV_SvgImportStyle* top = TopStyle();
  return UnitLength(length, m_dParseUnitsPerInch, top ? top->m_dFontSize : kInitialFontSize);
}

double SDV_SvgImportContext::DocumentScale() const
{
  static const Matrix kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};
  const Matrix& m = m_matrixStack.empty() ? kIdentity : m_matrixStack.back();
  const double determinant = std::fabs(m[0] * m[4] - m[1] * m[3]) * (96.0 / m_unitsPerInchX) * (96.0 / m_unitsPerInchY);
  const double k = std::sqrt(determinant);
  return std::isfinite(k) && k > 0.0 ? k : 1.0;
}

void SDV_SvgImportContext::PushMatrix(const Matrix& local)
{
  const Matrix parent = m_matrixStack.empty() ? Identity() : m_matrixStack.back();
  Matrix composed = Multiply(local, parent);
  if (!IsFiniteMatrix(composed))
    composed = parent;
  m_matrixStack.push_back(composed);
}

void SDV_SvgImportContext::PopMatrix()
{
  if (!m_matrixStack.empty())
    m_matrixStack.pop_back();
}

void SDV_SvgImportContext::PushStyleCopy()
{
  m_styleStack.push_back(m_styleStack.empty() ? SDV_SvgImportStyle() : m_styleStack.back());
}

void SDV_SvgImportContext::PopStyle()
{
  if (!m_styleStack.empty())
    m_styleStack.pop_back();
}

void SDV_SvgImportContext::CloseGroup()
{
  if (m_groupStack.empty())
    return;
  m_groupStack.pop_back();
  m_pCurrentGroup = m_groupStack.empty() ? nullptr : m_groupStack.back();
}

void SDV_SvgImportContext::AttachDefinition(const char* id, const char* suffix)
{
  PushStyleCopy();
  CDV_VrimObject* d = new CDV_VrimObjectGroup();
  d->SetName((std::string(id ? id : "") + suffix).c_str());
  if (m_pCurrentClipGroup)
    m_pCurrentClipGroup->AddChild(d);
  else
    m_definitionGroups.push_back(d);  // attached nowhere: released with the importer
  m_groupStack.push_back(d);
  m_pCurrentGroup = d;
}

void SDV_SvgImportContext::EndDefinition()
{
  PopStyle();
  CloseGroup();
  m_pCurrentClipGroup = nullptr;
}

void SDV_SvgImportContext::PushMode(int mode)
{
  m_modeStack.push_back(mode);
}

void SDV_SvgImportContext::PopMode()
{
  if (!m_modeStack.empty())
    m_modeStack.pop_back();
}

int SDV_SvgImportContext::CurrentMode() const
{
  return m_modeStack.empty() ? 0 : m_modeStack.back();
}

SDV_SvgImportContext::PendingParent* SDV_SvgImportContext::FindPendingParent(CDV_VrimObject* object)
{
  for (size_t i = m_pendingParents.size(); i-- > 0;)
    if (m_pendingParents[i].first == object)
      return &m_pendingParents[i];
  return nullptr;
}

void SDV_SvgImportContext::SetPendingParent(CDV_VrimObject* object, CDV_VrimObject* parent)
{
  if (PendingParent* found = FindPendingParent(object))
    found->second = parent;
  else
    m_pendingParents.emplace_back(object, parent);
}

CDV_VrimObject* SDV_SvgImportContext::TakePendingParent(CDV_VrimObject* object)
{
  PendingParent* found = FindPendingParent(object);
  if (!found)
    return nullptr;
  CDV_VrimObject* parent = found->second;
  m_pendingParents.erase(m_pendingParents.begin() + (found - m_pendingParents.data()));
  return parent;
}

CDV_VrimObject* SDV_SvgImportContext::FindDefinitionGroup(const std::string& name, bool takeOut)
{
  for (size_t i = 0; i < m_definitionGroups.size(); ++i)
  {
    CDV_VrimObject* g = m_definitionGroups[i];
    const char* n = g->m_strName.GetBuffer();
    if (!n || name != n)
      continue;
    if (takeOut)
      m_definitionGroups.erase(m_definitionGroups.begin() + static_cast<std::ptrdiff_t>(i));
    return g;
  }
  return nullptr;
}
