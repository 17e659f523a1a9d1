// Version 5: the differences from version 6 in the object elements.

#include <string>

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/objects/CDV_VrimObject.h"
#include "projectfile/CDV_VrimJurnV5.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"
#include "projectfile/internal/CDV_VrimJurnV6ObjectsInternal.h"

using namespace VrimJurnObj;

CDV_VrimJurnV5::CDV_VrimJurnV5() = default;
CDV_VrimJurnV5::~CDV_VrimJurnV5() = default;

CDV_VrimJurn* MakeJurnV5()
{
    return new CDV_VrimJurnV5();
}

void CDV_VrimJurnV5::WriteObjectAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    // The shared writer gets the version number to decide which attributes to leave out, and this
    // object so that it can work through its methods. The reader below must pass the same number
    // to match.
    VrimJurnWriteObjectAttributes(*this, object, writer, 5);
}

bool CDV_VrimJurnV5::ReadObjectAttributes(CDV_VrimObject* object, const CDV_XmlNode& element,
                                          const CDV_XmlAttributeList& attributes)
{
    return VrimJurnReadObjectAttributes(*this, object, element, attributes, 5);
}

// A rhinestone object is a generic object in version 5, with its attached records.
void CDV_VrimJurnV5::WriteRhinestoneObject(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    // Writing and reading must both take the generic path: an object written as generic has no
    // rhinestone element of its own that a different reader could find.
    WriteGenericObject(object, writer);
}

bool CDV_VrimJurnV5::ReadRhinestoneObject(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return ReadGenericObject(object, node);
}

void CDV_VrimJurnV5::WriteRhinestone(const CDV_VrimRhinestoneSettings* settings, CDV_XmlWriter& w)
{
    const CDV_VrimJurnRhinestoneValues v = RhinestoneValuesOf(settings);
    w.WriteString("<rhinestone");
    AttrText(w, "name", v.name.c_str());
    AttrDouble(w, "sizemm", v.sizeMm);
    AttrDouble(w, "spacingmm", v.spacingMm);
    AttrBool(w, "aa", v.autoAdjust);
    AttrBool(w, "fill", v.fill);
    w.WriteString(" />\n");
}

bool CDV_VrimJurnV5::ReadRhinestone(CDV_VrimRhinestoneSettings* settings, const CDV_XmlNode& node)
{
    // The values start from the present settings, so an attribute the element lacks falls back to
    // them and not to zero.
    CDV_VrimJurnRhinestoneValues v = RhinestoneValuesOf(settings);
    CDV_XmlAttributeList list;
    node.GetAttributes(list);
    // The stone name decides about the rest: when GetStoneName reports false, sizes and switches
    // are not looked up.
    if (GetStoneName(list, v)) {
        GetDouble(list, "sizemm", v.sizeMm);
        GetDouble(list, "spacingmm", v.spacingMm);
        GetBool(list, "aa", v.autoAdjust);
        GetBool(list, "fill", v.fill);
    }
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    // Without settings or without an installed hook the values read are dropped, yet the element
    // still counts as read, so the object around it is kept.
    if (settings && hooks.setRhinestone)
        hooks.setRhinestone(v, *settings);
    return true;
}

void CDV_VrimJurnV5::WriteLineFill(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    // An object without line-fill settings gets no element at all, which differs from an element
    // holding default values.
    const CDV_VrimLineFillSettings* s = object->Rare().m_pLineFillSettings;
    if (!s)
        return;
    w.WriteString("<linefill");
    VrimJurnWriteLineFillBasics(w, *s);
    w.WriteString(" />\n");
}

bool CDV_VrimJurnV5::ReadLineFill(CDV_VrimLineFillSettings* s, const CDV_XmlNode& node)
{
    CDV_XmlAttributeList list;
    node.GetAttributes(list);
    // The settings are dereferenced without a test, so the caller must pass an existing record; it
    // is filled in place.
    VrimJurnReadLineFillBasics(list, *s);
    return true;
}

// Version 5 has no template data sources: nothing is written, and what a file holds is skipped.
void CDV_VrimJurnV5::WriteTemplateDataSourceList(CDV_VrimDocument*, CDV_XmlWriter&) {}

bool CDV_VrimJurnV5::ReadTemplateDataSourceList(CDV_VrimDocument*, const CDV_XmlNode&)
{
    // False says that nothing was taken. The inherited Read ignores this result, so a file holding
    // such a list still opens.
    return false;
}

void CDV_VrimJurnV5::WriteTemplateBinding(CDV_VrimObject*, CDV_XmlWriter&) {}

CDV_VrimTemplateDataSource* CDV_VrimJurnV5::ReadTemplateBinding(CDV_VrimObject*, const CDV_XmlNode&)
{
    // Null stands for an object bound to no data source.
    return nullptr;
}
