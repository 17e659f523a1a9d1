#include <cstdint>
#include <vector>

#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnV4.h"

CDV_VrimJurnV4::CDV_VrimJurnV4(int64_t mode) : CDV_VrimJurnOld(mode) {}
CDV_VrimJurnV4::~CDV_VrimJurnV4() = default;

CDV_VrimJurn* MakeJurnV4()
{
    return new CDV_VrimJurnV4();
}

bool CDV_VrimJurnV4::Read(const CDV_Path&, CDV_VrimDocument*, uint64_t) { return false; }
bool CDV_VrimJurnV4::Write(const CDV_Path&, CDV_VrimDocument*, uint64_t) { return false; }
void CDV_VrimJurnV4::WriteFont(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadFont(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV4::WriteProjectNotes(const CDV_VrimProjectNotes&, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadProjectNotes(CDV_VrimProjectNotes&, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV4::WriteProjectHelpElement(CDV_VrimDocument*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadProjectHelpElement(CDV_VrimDocument*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV4::WriteBody(CDV_VrimDocument*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadBody(CDV_VrimDocument*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV4::ReadPages(CDV_VrimDocument*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV4::WritePage(CDV_VrimPage*, CDV_XmlWriter&) {}
void CDV_VrimJurnV4::WriteSelection(CDV_VrimPage*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadPage(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV4::ReadSelection(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV4::ReadLayers(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV4::ReadObjects(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
CDV_VrimObject* CDV_VrimJurnV4::ReadObjectElement(const CDV_String&, const CDV_XmlNode&) { return nullptr; }
void CDV_VrimJurnV4::WriteObject(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadObject(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV4::WriteObjectGroup(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadObjectGroup(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV4::WriteGroup(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadGroup(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV4::ReadGroupMemberRef(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV4::WritePlainShape(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadPlainShape(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV4::WriteObjectAttributes(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadObjectAttributes(CDV_VrimObject*, const CDV_XmlNode&, const CDV_XmlAttributeList&) { return false; }
void CDV_VrimJurnV4::WriteGroupAttributes(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadGroupAttributes(CDV_VrimObject*, const CDV_XmlNode&, const CDV_XmlAttributeList&) { return false; }
void CDV_VrimJurnV4::WriteTransform(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadTransform(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV4::WriteRoot(CDV_VrimObject*, CDV_XmlWriter&) {}
void CDV_VrimJurnV4::WriteGroupFolder(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadGroupFolder(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV4::ReadMatrix(double*, const CDV_XmlNode&) { return false; }
