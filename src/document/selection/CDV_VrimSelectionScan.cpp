// The shared scan: the common values a refresh of the properties asks for, taken for all listed
// objects in one walk. Each query alone reads one field of every object; a refresh asks some
// thirty of them in a row, and at a hundred thousand objects each walk would fetch the objects
// from memory again.
#include "document/selection/CDV_VrimSelectionScan.h"

#include <functional>

#include "document/selection/CDV_VrimSelection.h"

namespace vrim_selection {

void SDV_SelectionScan::Take(const std::vector<CDV_VrimObject*>& objects)
{
  *this = SDV_SelectionScan{};
  data = objects.data();
  count = objects.size();
  front = objects.front();
  back = objects.back();
  keepAspectRatio = objects.front()->GetKeepAspectRatio();
  customStroke = objects.front()->GetCustomStroke();
  const auto binding = [](auto member) {
    return [member](CDV_VrimObject* o, auto& v) { return std::invoke(member, o, v); };
  };
  for (size_t i = 0; i < objects.size(); ++i)
  {
    CDV_VrimObject* o = objects[i];
    if (o->IsGroup() || o->GetChildCount() > 0)
      return;
    style.Take(i, o, GetStyleOf);
    cutDrawType.Take(i, o, GetCutDrawTypeOf);
    fillType.Take(i, o, GetFillTypeOf);
    strokeType.Take(i, o, GetStrokeTypeOf);
    fill.Take(i, o, GetFillColorOf);
    strokeColor.Take(i, o, GetStrokeColorOf);
    strokeCap.Take(i, o, GetStrokeCapOf);
    strokeJoin.Take(i, o, GetStrokeJoinOf);
    strokeWidth.Take(i, o, GetStrokeWidthOf);
    strokeAlpha.Take(i, o, GetStrokeAlphaOf);
    fillAlpha.Take(i, o, GetFillAlphaOf);
    strokeMiter.Take(i, o, GetStrokeMiterOf);
    shadowType.Take(i, o, GetShadowTypeOf);
    shadowSize.Take(i, o, GetShadowSizeOf);
    shadowMiterLimit.Take(i, o, GetShadowMiterLimitOf);
    weld.Take(i, o, GetWeldOf);
    tool.Take(i, o, GetToolOf);
    templateSource.Take(i, o, binding(&CDV_VrimObject::GetDataSource));
    templateUse.Take(i, o, binding(&CDV_VrimObject::GetDataSourceUse));
    templateUseSize.Take(i, o, binding(&CDV_VrimObject::GetDataSourceUseSize));
    templateWrapText.Take(i, o, binding(&CDV_VrimObject::GetDataSourceWrapText));
    templateWidthType.Take(i, o, binding(&CDV_VrimObject::GetDataSourceWidthType));
    templateWidth.Take(i, o, binding(&CDV_VrimObject::GetDataSourceWidth));
    templateHeightType.Take(i, o, binding(&CDV_VrimObject::GetDataSourceHeightType));
    templateHeight.Take(i, o, binding(&CDV_VrimObject::GetDataSourceHeight));
    if (i == 0)
      continue;
    if (!keepAspectRatioMixed && o->GetKeepAspectRatio() != keepAspectRatio)
      keepAspectRatioMixed = true;
    if (customStroke && o->GetCustomStroke() != customStroke)
      customStroke = nullptr;
  }
  usable = true;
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
  return m_pScan->usable ? m_pScan : nullptr;
}

void CDV_VrimSelection::DropScan()
{
  delete m_pScan;
  m_pScan = nullptr;
}
