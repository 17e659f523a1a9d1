#include "cutjob/tiling/CDV_VrimTilingHost.h"

#include <vector>

#include "cutcommands/CDV_VrimCutJobHooks.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimTileSet.h"
#include "effects/CDV_VrimObjectUtilsCrop.h"

bool ChopPageToTile(CDV_VrimPage* page, double left, double top, double right, double bottom)
{
  if (!page || !page->GetRoot())
    return false;
  CDV_VrimObjectUtilsChop chop;
  chop.AddPageObjects(page, 0);
  if (chop.m_Inputs.empty() || ChopToRect(chop, left, top, right, bottom) == 0)
    return false;
  return !page->GetRoot()->m_vecChildren.empty();
}

namespace
{
void TilesOfPage(CDV_VrimPage* page, std::vector<CDV_VrimCutTile>& out)
{
  out.clear();
  if (!page)
    return;
  const CDV_VrimTileSet& set = page->m_tiles;
  for (const CDV_VrimTile* tile : set.m_vTiles)
  {
    int64_t r[4];
    set.GetTileRectWithOverlap(tile, r);
    CDV_VrimCutTile t;
    t.enabled = tile->m_bActive != 0;
    t.left = r[0];
    t.top = r[1];
    t.right = r[2];
    t.bottom = r[3];
    out.push_back(t);
  }
}
}  // namespace

void InstallTilingCutJobHooks()
{
  GetCutJobHooks().getTiles = &TilesOfPage;
}
