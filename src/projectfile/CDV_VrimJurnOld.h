// The common ground of the project-file versions 2, 3 and 4: the reading state they share, the
// element slots their layout has beyond the version-6 base (object groups, member references,
// text and path groups, group attributes, path points, the layer list of a page), and the layer
// readers, which the three versions share unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_String.h"
#include "projectfile/CDV_VrimJurn.h"

class CDV_VrimPathPoint;

// What a "layer" or "layer_folder" element gives to the objects it holds.
struct CDV_VrimLayerAttributes
{
    CDV_String name;
    CDV_Color color;
    bool selected = false;
    bool visible = true;
    bool locked = false;
    bool expanded = false;
};

// Empty name, colour from the packed value 0 (opaque black), visible, the other flags off.
void InitLayerAttributes(CDV_VrimLayerAttributes& attributes);

// The standard CRC-32 (as zlib computes it) of a NUL-terminated text or a block; false, with the
// value untouched, for a null pointer. An empty text or block gives 0.
bool CRC32OfString(const char* text, uint32_t* value);
bool CRC32OfBlock(const void* bytes, size_t length, uint32_t* value);

// Registers the makers of versions 2, 3 and 4 with the front ends.
void InstallJurnVersions2To4();

class CDV_VrimJurnOld : public CDV_VrimJurn
{
public:
    // A negative mode becomes 1.
    explicit CDV_VrimJurnOld(int64_t mode);
    ~CDV_VrimJurnOld() override;

    // The number in the body element name this class writes (2, 3 or 4).
    virtual int GetFileVersion() const = 0;

    int64_t GetMode() const { return m_nMode; }
    void SetMode(int64_t mode) { m_nMode = mode; }
    int64_t GetReadFailure() const { return m_nReadFailure; }
    int64_t GetProjectId() const { return m_nProjectId; }

    // ---- Element slots of these versions (write nothing, readers answer false) ----
    virtual bool ReadLayers(CDV_VrimPage* page, const CDV_XmlNode& node);
    virtual void WriteObjectGroup(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadObjectGroup(CDV_VrimObject* object, const CDV_XmlNode& node);
    // An "obj" or "obj_group" child of a group: the member it names by id.
    virtual bool ReadGroupMemberRef(CDV_VrimObject* group, const CDV_XmlNode& node);
    virtual bool ReadGlyphBaseTransform(CDV_VrimObject* glyph, const CDV_XmlNode& node);
    virtual void WriteTextGroup(CDV_VrimObject* text, CDV_XmlWriter& writer);
    virtual bool ReadTextGroup(CDV_VrimObject* text, const CDV_XmlNode& node);
    virtual void WritePathGroup(CDV_VrimObject* group, CDV_XmlWriter& writer);
    virtual bool ReadPathGroup(CDV_VrimObject* group, const CDV_XmlNode& node);
    virtual void WriteGroupAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadGroupAttributes(CDV_VrimObject* object, const CDV_XmlNode& element,
                                     const CDV_XmlAttributeList& attributes);
    // A "pt" element: a new point (type, node kind, position), or null without attributes.
    virtual CDV_VrimPathPoint* ReadPoint(CDV_VrimObject* object, const CDV_XmlNode& node, uint32_t emx, uint32_t s,
                                         uint32_t pathIndex, double baseX, double baseY);
    // A "path_group" made of the members named by id; null when none could be made.
    virtual CDV_VrimObject* ReadPathGroupRefs(std::vector<int64_t>& ids, const CDV_XmlNode& node);

    // ---- Layers of the older element sets (shared by the three versions) ----
    using CDV_VrimJurn::ReadLayerAttributes;
    virtual bool ReadLayerList(CDV_VrimObject* parent, const CDV_XmlNode& node);
    virtual bool ReadLayerFolder(CDV_VrimObject* parent, const CDV_XmlNode& node);
    virtual void ReadLayerAttributes(CDV_VrimLayerAttributes& attributes, const CDV_XmlAttributeList& list);
    virtual bool ReadLayer(CDV_VrimObject* parent, const CDV_XmlNode& node);
    virtual bool ReadLayerObjects(CDV_VrimObject* parent, const CDV_XmlNode& node,
                                  const CDV_VrimLayerAttributes& attributes);
    // The first object of a folder's "objects" list, or a new empty folder.
    virtual CDV_VrimObject* ReadFirstGroup(std::vector<int64_t>& ids, const CDV_XmlNode& node);
    // A "group" of a layer folder naming its members by id: a new group.
    virtual CDV_VrimObject* ReadReferenceGroup(std::vector<int64_t>& ids, const CDV_XmlNode& node);

protected:
    // 1 selects a version's own element set, 0 the version-2 style set.
    int64_t m_nMode = 1;
    // Left by element readers: 1 for a malformed path string, empty text or empty pattern.
    int64_t m_nReadFailure = 0;
    // The project information's id, once "project_notes" was read.
    uint64_t m_nProjectId = 0;
};
