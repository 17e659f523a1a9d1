// Helpers shared by the element readers and writers of versions 2 to 4.
#pragma once

#include <cstdint>
#include <vector>

#include "document/objects/CDV_VrimObject.h"

class CDV_XmlAttributeList;

// The plain object (kind 0) an element of an old layer list without an object class of its own
// becomes; it owns the children its "object" and "object_group" elements give it.
class CDV_VrimJurnPlainObject : public CDV_VrimObject
{
public:
    CDV_VrimJurnPlainObject() = default;
    ~CDV_VrimJurnPlainObject() override
    {
        std::vector<CDV_VrimObject*> children;
        children.swap(m_vecChildren);
        for (CDV_VrimObject* child : children) {
            child->m_pParent = nullptr;
            delete child;
        }
        SetRare(&CDV_VrimObjectRareFields::m_pClippingChild, nullptr);
    }
};

// VrimJurnOldIntValue of an attribute, when present.
bool VrimJurnOldGetInt(const CDV_XmlAttributeList& list, const char* name, int64_t& out);
