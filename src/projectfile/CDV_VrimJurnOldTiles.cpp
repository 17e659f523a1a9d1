// Page tiles of versions 3 and 4: the "tiles" element of version 6, except that a "tile" without
// attributes adds no tile.

#include "document/CDV_VrimPage.h"
#include "foundation/CDV_XmlReader.h"
#include "projectfile/CDV_VrimJurnOld.h"
#include "projectfile/internal/CDV_VrimJurnOldPaths.h"
#include "projectfile/CDV_VrimJurnV6.h"

namespace
{
bool ReadOldTile(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    CDV_XmlAttributeList list;
    if (!VrimJurnOldGetAttributes(node, list))
        return true;
    return VrimJurnReadTileElement(page, node);
}
}  // namespace

bool CDV_VrimJurnOld::ReadTiles(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return GetForm().laterElements && VrimJurnReadTilesElement(*this, page, node);
}

void CDV_VrimJurnOld::WriteTiles(CDV_VrimPage* page, CDV_XmlWriter& w)
{
    if (GetForm().laterElements)
        VrimJurnWriteTilesElement(page, w);
}

bool CDV_VrimJurnOld::ReadTile(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return GetForm().laterElements && ReadOldTile(page, node);
}
