#include <cstdint>
#include <vector>

#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnV3.h"

CDV_VrimJurnV3::CDV_VrimJurnV3(int64_t mode) : CDV_VrimJurnOld(mode) {}
CDV_VrimJurnV3::~CDV_VrimJurnV3() = default;

CDV_VrimJurn* MakeJurnV3()
{
    return new CDV_VrimJurnV3();
}

bool CDV_VrimJurnV3::Read(const CDV_Path&, CDV_VrimDocument*, uint64_t) { return false; }
bool CDV_VrimJurnV3::Write(const CDV_Path&, CDV_VrimDocument*, uint64_t) { return false; }
void CDV_VrimJurnV3::WriteFont(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadFont(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WriteProjectNotes(const CDV_VrimProjectNotes&, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadProjectNotes(CDV_VrimProjectNotes&, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WriteProjectHelpElement(CDV_VrimDocument*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadProjectHelpElement(CDV_VrimDocument*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WriteBody(CDV_VrimDocument*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadBody(CDV_VrimDocument*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV3::ReadPages(CDV_VrimDocument*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WritePage(CDV_VrimPage*, CDV_XmlWriter&) {}
void CDV_VrimJurnV3::WriteSelection(CDV_VrimPage*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadPage(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV3::ReadSelection(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV3::ReadLayers(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV3::ReadObjects(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
CDV_VrimObject* CDV_VrimJurnV3::ReadObjectElement(const CDV_String&, const CDV_XmlNode&) { return nullptr; }
void CDV_VrimJurnV3::WriteObject(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadObject(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WriteObjectGroup(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadObjectGroup(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WriteGroup(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadGroup(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV3::ReadGroupMemberRef(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WritePlainShape(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadPlainShape(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WriteObjectAttributes(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadObjectAttributes(CDV_VrimObject*, const CDV_XmlNode&, const CDV_XmlAttributeList&) { return false; }
void CDV_VrimJurnV3::WriteGroupAttributes(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadGroupAttributes(CDV_VrimObject*, const CDV_XmlNode&, const CDV_XmlAttributeList&) { return false; }
void CDV_VrimJurnV3::WriteTransform(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadTransform(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WriteBody3(CDV_VrimDocument*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadBody3(CDV_VrimDocument*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV3::ReadPages3(CDV_VrimDocument*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WritePage3(CDV_VrimPage*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadPage3(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV3::ReadObjects3(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WriteObject3(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadObject3(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WriteObjectGroup3(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadObjectGroup3(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WriteRoot(CDV_VrimObject*, CDV_XmlWriter&) {}
void CDV_VrimJurnV3::WriteGroup3(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadGroup3(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WriteGroupFolder(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadGroupFolder(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WritePlainShape3(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadPlainShape3(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
