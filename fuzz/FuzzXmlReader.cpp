// Project, preset and settings files reach the DOM reader: every node getter must cope.
#include "FuzzInputFile.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_XmlReader.h"


namespace {

void Walk(const CDV_XmlNode& node, int depth)
{
    if (depth > 64)
        return;
    node.GetStdStringValue();
    node.GetIntValue(0);
    node.GetUIntValue(0);
    node.GetDoubleValue(0.0);
    CDV_Color color;
    node.GetColorValue(color);
    CDV_XmlAttributeList attributes;
    if (node.GetAttributes(attributes)) {
        CDV_XmlNode value;
        attributes.GetAttribute("version_major", value);
        value.GetIntValue(0);
    }
    CDV_XmlNodeList children;
    if (node.GetChildren(children))
        for (int i = 0; i < children.GetCount(); ++i) {
            CDV_XmlNode child;
            if (children.GetItem(i, child))
                Walk(child, depth + 1);
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInputFile file(data, size);
    CDV_XmlReader reader;
    if (!file.Path().empty() && reader.OpenFile(file.Path().c_str())) {
        CDV_XmlNode root;
        if (reader.GetRootElement(root))
            Walk(root, 0);
    }
    return 0;
}
