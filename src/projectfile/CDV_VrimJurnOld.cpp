// The common ground of versions 2 to 4: the extra element slots, the checksum helpers and the
// registration of the three version classes.

#include <cstring>

#include "foundation/CDV_Zip.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnOld.h"
#include "projectfile/CDV_VrimJurnV2.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/CDV_VrimJurnV4.h"

void InitLayerAttributes(CDV_VrimLayerAttributes& attributes)
{
    attributes.name.Assign("");
    attributes.color.SetFromRgbValue(0);
    attributes.selected = false;
    attributes.visible = true;
    attributes.locked = false;
    attributes.expanded = false;
}

bool CRC32OfBlock(const void* bytes, size_t length, uint32_t* value)
{
    if (!bytes || !value)
        return false;
    if (length == 0) {
        *value = 0;
        return true;
    }
    return ComputeCrc32(bytes, length, value);
}

bool CRC32OfString(const char* text, uint32_t* value)
{
    if (!text)
        return false;
    return CRC32OfBlock(text, std::strlen(text), value);
}

void InstallJurnVersions2To4()
{
    RegisterJurnVersion(2, &MakeJurnV2);
    RegisterJurnVersion(3, &MakeJurnV3);
    RegisterJurnVersion(4, &MakeJurnV4);
}

CDV_VrimJurnOld::CDV_VrimJurnOld(int64_t mode) : m_nMode(mode < 0 ? 1 : mode) {}
CDV_VrimJurnOld::~CDV_VrimJurnOld() = default;

bool CDV_VrimJurnOld::ReadLayers(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnOld::WriteObjectGroup(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnOld::ReadObjectGroup(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnOld::ReadGroupMemberRef(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnOld::ReadGlyphBaseTransform(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnOld::WriteTextGroup(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnOld::ReadTextGroup(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnOld::WritePathGroup(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnOld::ReadPathGroup(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnOld::WriteGroupAttributes(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnOld::ReadGroupAttributes(CDV_VrimObject*, const CDV_XmlNode&, const CDV_XmlAttributeList&)
{
    return false;
}
CDV_VrimPathPoint* CDV_VrimJurnOld::ReadPoint(CDV_VrimObject*, const CDV_XmlNode&, uint32_t, uint32_t, uint32_t,
                                              double, double)
{
    return nullptr;
}
CDV_VrimObject* CDV_VrimJurnOld::ReadPathGroupRefs(std::vector<int64_t>&, const CDV_XmlNode&) { return nullptr; }

bool CDV_VrimJurnOld::ReadLayerList(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnOld::ReadLayerFolder(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnOld::ReadLayerAttributes(CDV_VrimLayerAttributes&, const CDV_XmlAttributeList&) {}
bool CDV_VrimJurnOld::ReadLayer(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnOld::ReadLayerObjects(CDV_VrimObject*, const CDV_XmlNode&, const CDV_VrimLayerAttributes&)
{
    return false;
}
CDV_VrimObject* CDV_VrimJurnOld::ReadFirstGroup(std::vector<int64_t>&, const CDV_XmlNode&) { return nullptr; }
CDV_VrimObject* CDV_VrimJurnOld::ReadReferenceGroup(std::vector<int64_t>&, const CDV_XmlNode&) { return nullptr; }
