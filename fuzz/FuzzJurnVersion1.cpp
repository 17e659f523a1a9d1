// Version-1 projects come from anywhere the user picks: the reader and its cartridge data block
// must refuse what they cannot read and keep within the data. Each "group_data" element becomes
// a stand-in group that reads the common cartridge attributes and the first "outlines" child,
// then exports its outline the way a cartridge design reaches the document.
#include <string>

#include "FuzzInputFile.h"
#include "document/objects/CDV_DuvuviObject.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "projectfile/CDV_DuvuviMatData.h"
#include "projectfile/CDV_VrimJurnV1.h"
#include "projectfile/CDV_VrimJurnV6.h"

namespace {

class FuzzGroup : public CDV_DuvuviObject
{
public:
    bool ReadXml(const CDV_XmlNode& node) override
    {
        ReadCommonAttributes(node);
        CDV_XmlNodeList children;
        if (!node.GetChildren(children))
            return false;
        for (int i = 0; i < children.GetCount(); ++i) {
            CDV_XmlNode child;
            std::string name;
            if (children.GetItem(i, child) && child.GetName(name) && name == "outlines") {
                ReadOutlines(child);
                return true;
            }
        }
        return false;
    }
};

CDV_DuvuviObject* MakeFuzzGroup()
{
    return new FuzzGroup();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetDuvuviGroupMaker(&MakeFuzzGroup);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInputFile file(data, size);
    if (file.Path().empty())
        return 0;
    CDV_Path path;
    path.SetPath(file.Path());
    CDV_VrimDocument document(nullptr);
    document.AddPage(new CDV_VrimPage(&document));
    CDV_VrimJurnV1 jurn(-1);
    jurn.Read(path, &document, (size & 1) ? kVrimJurnReadFlagMerge : 0);
    return 0;
}
