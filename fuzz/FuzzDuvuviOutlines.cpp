// Cartridge designs carry their outlines as an "outlines" element of "path" and "pt" elements.
// The root element's attributes are read as the common attributes of the object, its first
// "outlines" element (the root itself or one of its descendants) as the outline; the object is
// then laid out, styled and exported the way a design placed on the mat is. A "group_data" root
// is read as a cartridge group instead. Shadow outlines are the polygon kernel's.
#include <algorithm>
#include <string>

#include "FuzzInputFile.h"
#include "document/objects/CDV_DuvuviObject.h"
#include "document/objects/CDV_DuvuviObjectGroup.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "foundation/CDV_XmlReader.h"

namespace {

std::string NameOf(const CDV_XmlNode& node)
{
    CDV_String name;
    if (!node.GetName(name) || !name.GetBuffer())
        return std::string();
    return name.GetBuffer();
}

bool FindOutlines(const CDV_XmlNode& node, int depth, CDV_XmlNode& out)
{
    if (NameOf(node) == "outlines") {
        out = node;
        return true;
    }
    if (depth > 32)
        return false;
    CDV_XmlNodeList children;
    if (!node.GetChildren(children))
        return false;
    for (int i = 0; i < children.GetCount(); ++i) {
        CDV_XmlNode child;
        if (children.GetItem(i, child) && FindOutlines(child, depth + 1, out))
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallDuvuviShadowOutline();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInputFile file(data, size);
    CDV_XmlReader reader;
    CDV_XmlNode root;
    if (file.Path().empty() || !reader.OpenFile(file.Path().c_str()) || !reader.GetRootElement(root))
        return 0;
    // A "group_data" element: the group with its letters and shapes, as an old project holds it.
    if (NameOf(root) == "group_data") {
        CDV_DuvuviObjectGroup group;
        if (group.ReadXml(root)) {
            group.SetStyle(kDV_DuvuviStyleShadow);
            group.GrowWidth(1.0);
            group.SetAngle(15.0);
            group.HitTest(10.0, 10.0);
            group.ContainsPoint(1.0, 1.0);
            CDV_VrimObjectGroup container;
            group.ExportToDocument(&container, 1);
            delete group.Clone();
        }
        return 0;
    }
    CDV_XmlNode outlines;
    if (!FindOutlines(root, 0, outlines))
        return 0;

    // The library object as read, and the object placed from it.
    CDV_DuvuviObject design;
    design.ReadOutlines(outlines);
    CDV_DuvuviObject placed;
    placed.CopyFrom(design);
    placed.ReadCommonAttributes(root);
    placed.SetPosition(1.0, 1.0);
    placed.SetAngle(30.0);
    placed.SetSkew(10.0);
    for (int32_t style : {kDV_DuvuviStyleShadow, kDV_DuvuviStyleShadowBlackout, kDV_DuvuviStyleBlackout,
                          kDV_DuvuviStyleNormal})
        placed.SetStyle(style);
    placed.ClassifyContours(false);
    int64_t rect[4];
    placed.GetRect(rect);
    placed.GetAbsoluteRect(rect);
    double minx = 1e30, miny = 1e30, maxx = -1e30, maxy = -1e30;
    placed.AccumulateBounds(&minx, &miny, &maxx, &maxy);
    placed.IsHit(10.0, 10.0);
    std::vector<CDV_DuvuviObject*> outside;
    placed.CheckOutsideMat(outside, 0.0, 1.0, 0.0, 1.0);
    CDV_VrimObjectGroup container;
    placed.ExportToDocument(&container, 1);
    delete placed.Clone();
    return 0;
}
