#include <cstdint>
#include <vector>

#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnV2.h"

CDV_VrimJurnV2::CDV_VrimJurnV2(int64_t mode) : CDV_VrimJurnOld(mode) {}
CDV_VrimJurnV2::~CDV_VrimJurnV2() = default;

CDV_VrimJurn* MakeJurnV2()
{
    return new CDV_VrimJurnV2();
}

bool CDV_VrimJurnV2::Read(const CDV_Path&, CDV_VrimDocument*, uint64_t) { return false; }
bool CDV_VrimJurnV2::Write(const CDV_Path&, CDV_VrimDocument*, uint64_t) { return false; }
void CDV_VrimJurnV2::WriteFont(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV2::ReadFont(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV2::WriteProjectNotes(const CDV_VrimProjectNotes&, CDV_XmlWriter&) {}
bool CDV_VrimJurnV2::ReadProjectNotes(CDV_VrimProjectNotes&, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV2::WriteBody(CDV_VrimDocument*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV2::ReadBody(CDV_VrimDocument*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV2::ReadPages(CDV_VrimDocument*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV2::WritePage(CDV_VrimPage*, CDV_XmlWriter&) {}
void CDV_VrimJurnV2::WriteSelection(CDV_VrimPage*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV2::ReadPage(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV2::ReadSelection(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV2::ReadLayers(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV2::WriteObject(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV2::ReadObject(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV2::WriteObjectGroup(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV2::ReadObjectGroup(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV2::WriteGroup(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV2::ReadGroup(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV2::ReadGroupMemberRef(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV2::WritePlainShape(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV2::ReadPlainShape(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV2::WriteObjectAttributes(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV2::ReadObjectAttributes(CDV_VrimObject*, const CDV_XmlNode&, const CDV_XmlAttributeList&) { return false; }
void CDV_VrimJurnV2::WriteTransform(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV2::ReadTransform(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV2::ReadBody2(CDV_VrimDocument*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV2::ReadPages2(CDV_VrimDocument*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV2::ReadPage2(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV2::ReadPageGroups(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
CDV_VrimObject* CDV_VrimJurnV2::ReadFolderObjects(std::vector<int64_t>&, const CDV_XmlNode&) { return nullptr; }
