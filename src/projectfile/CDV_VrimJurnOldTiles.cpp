// Page tiles of versions 3 and 4: the "tiles" element of version 6, except that a "tile" without
// attributes adds no tile.

#include "document/CDV_VrimPage.h"
#include "foundation/CDV_XmlReader.h"
#include "projectfile/CDV_VrimJurnOldPaths.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/CDV_VrimJurnV4.h"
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

bool CDV_VrimJurnV3::ReadTiles(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return VrimJurnReadTilesElement(*this, page, node);
}

void CDV_VrimJurnV3::WriteTiles(CDV_VrimPage* page, CDV_XmlWriter& w)
{
    VrimJurnWriteTilesElement(page, w);
}

bool CDV_VrimJurnV3::ReadTile(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return ReadOldTile(page, node);
}

bool CDV_VrimJurnV4::ReadTiles(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return VrimJurnReadTilesElement(*this, page, node);
}

void CDV_VrimJurnV4::WriteTiles(CDV_VrimPage* page, CDV_XmlWriter& w)
{
    VrimJurnWriteTilesElement(page, w);
}

bool CDV_VrimJurnV4::ReadTile(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return ReadOldTile(page, node);
}
