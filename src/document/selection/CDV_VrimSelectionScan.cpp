// The shared scan: the common values a refresh of the properties asks for, taken for all listed
// objects in one walk. Each query alone reads one field of every object (a group's getter one
// field of each of its children); a refresh asks some thirty of them in a row, and at a hundred
// thousand objects each walk would fetch the objects from memory again.
#include "document/selection/CDV_VrimSelectionScan.h"

#include <typeinfo>

#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"

#include "document/selection/CDV_VrimSelection.h"

namespace vrim_selection {

namespace {

// The objects of a list lie apart in memory (between their paths and their points), each over
// several cache lines: the fields the walk reads (the pass fields and the line after them) are
// fetched a few objects ahead of it. The walk does much for each object: eight ahead is enough.
constexpr size_t kFetchAhead = 8;
constexpr size_t kFetchBytes = kVrimObjectPassBytes + 64;

// Every value of two walks side by side with the getter its query asks: one list for every walk.
template <bool a, bool b, class Visit>
void EachValue(SDV_ScanFields<a>& x, SDV_ScanFields<b>& y, Visit visit)
{
  visit(x.style, y.style, GetStyleOf);
  visit(x.cutDrawType, y.cutDrawType, GetCutDrawTypeOf);
  visit(x.fillType, y.fillType, GetFillTypeOf);
  visit(x.strokeType, y.strokeType, GetStrokeTypeOf);
  visit(x.fill, y.fill, GetFillColorOf);
  visit(x.strokeColor, y.strokeColor, GetStrokeColorOf);
  visit(x.strokeCap, y.strokeCap, GetStrokeCapOf);
  visit(x.strokeJoin, y.strokeJoin, GetStrokeJoinOf);
  visit(x.strokeWidth, y.strokeWidth, GetStrokeWidthOf);
  visit(x.strokeAlpha, y.strokeAlpha, GetStrokeAlphaOf);
  visit(x.fillAlpha, y.fillAlpha, GetFillAlphaOf);
  visit(x.strokeMiter, y.strokeMiter, GetStrokeMiterOf);
  visit(x.shadowType, y.shadowType, GetShadowTypeOf);
  visit(x.shadowSize, y.shadowSize, GetShadowSizeOf);
  visit(x.shadowMiterLimit, y.shadowMiterLimit, GetShadowMiterLimitOf);
  visit(x.weld, y.weld, GetWeldOf);
  visit(x.tool, y.tool, GetToolOf);
  visit(x.templateSource, y.templateSource, GetDataSourceOf);
  visit(x.templateUse, y.templateUse, GetDataSourceUseOf);
  visit(x.templateUseSize, y.templateUseSize, GetDataSourceUseSizeOf);
  visit(x.templateWrapText, y.templateWrapText, GetDataSourceWrapTextOf);
  visit(x.templateWidthType, y.templateWidthType, GetDataSourceWidthTypeOf);
  visit(x.templateWidth, y.templateWidth, GetDataSourceWidthOf);
  visit(x.templateHeightType, y.templateHeightType, GetDataSourceHeightTypeOf);
  visit(x.templateHeight, y.templateHeight, GetDataSourceHeightOf);
}

// A plain group or a folder, with children: each getter of theirs for these values takes the
// children by one rule (other kinds of container may answer otherwise).
bool IsPlainGroup(CDV_VrimObject* o)
{
  if (o->GetChildCount() == 0)
    return false;
  const std::type_info& type = typeid(*o);
  return type == typeid(CDV_VrimObjectGroup) || type == typeid(CDV_VrimObjectGroupFolder);
}

}  // namespace

template <bool top>
void SDV_ScanFields<top>::TakeList(const std::vector<CDV_VrimObject*>& objects)
{
  for (size_t i = 0; i < objects.size(); ++i)
  {
    if (i + kFetchAhead < objects.size())
      VrimFetchObject(objects[i + kFetchAhead], kFetchBytes);
    CDV_VrimObject* o = objects[i];
    if constexpr (top)
    {
      if (i == 0)
      {
        keepAspectRatio = o->GetKeepAspectRatio();
        customStroke = o->GetCustomStroke();
      }
      else
      {
        keepAspectRatioMixed = keepAspectRatioMixed || o->GetKeepAspectRatio() != keepAspectRatio;
        if (customStroke && o->GetCustomStroke() != customStroke)
          customStroke = nullptr;
      }
    }
    if (IsPlainGroup(o))
    {
      SDV_ScanFields<false> children;
      children.TakeList(o->m_vecChildren);
      if (children.opaque)
      {
        opaque = true;
        return;
      }
      EachValue(*this, children, [i](auto& value, auto& taken, auto) { value.TakeGroup(i, taken); });
      continue;
    }
    if (o->IsGroup() || o->GetChildCount() > 0)
    {
      opaque = true;
      return;
    }
    EachValue(*this, *this, [i, o](auto& value, auto&, auto get) { value.Take(i, o, get); });
  }
}

void SDV_SelectionScan::Take(const std::vector<CDV_VrimObject*>& objects)
{
  *this = SDV_SelectionScan{};
  data = objects.data();
  count = objects.size();
  front = objects.front();
  back = objects.back();
  TakeList(objects);
}

}  // namespace vrim_selection

using vrim_selection::SDV_SelectionScan;

CDV_VrimSelection::SharedScan::SharedScan(CDV_VrimSelection* selection) : m_pSelection(selection)
{
  if (m_pSelection)
    ++m_pSelection->m_nScanDepth;
}

CDV_VrimSelection::SharedScan::~SharedScan()
{
  if (m_pSelection && --m_pSelection->m_nScanDepth == 0)
    m_pSelection->DropScan();
}

const SDV_SelectionScan* CDV_VrimSelection::CurrentScan()
{
  if (m_nScanDepth == 0 || m_vecObjects.empty())
    return nullptr;
  if (!m_pScan)
    m_pScan = new SDV_SelectionScan;
  if (!m_pScan->Fits(m_vecObjects))
    m_pScan->Take(m_vecObjects);
  return m_pScan->opaque ? nullptr : m_pScan;
}

void CDV_VrimSelection::DropScan()
{
  delete m_pScan;
  m_pScan = nullptr;
}
