/*
 * Loads a cartridge design from a version-1 file into a new page. Read parses the XML and looks
 * inside the "quorvane" elements for the first "duvuvi_data" block; ReadBody then changes the
 * document, exporting the block's groups into the page's root and scaling them. The front ends
 * reach this reader through the factory registered under version number 1.
 */
#include "projectfile/CDV_VrimJurnV1.h"

#include <string>

#include "document/objects/CDV_DuvuviObject.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "projectfile/CDV_DuvuviMatData.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnV6.h"

namespace
{
// The result of GetName may be ignored: without a name the string stays empty and matches neither
// element name looked for.
std::string V1ElementName(const CDV_XmlNode& node)
{
    std::string name;
    node.GetName(name);
    return name;
}

CDV_VrimJurn* MakeVersion1()
{
    return new CDV_VrimJurnV1(-1);
}
}  // namespace

CDV_VrimJurnV1::CDV_VrimJurnV1(int64_t mode) : m_nMode(mode < 0 ? 1 : mode) {}

CDV_VrimJurnV1::~CDV_VrimJurnV1() = default;

bool CDV_VrimJurnV1::Write(const CDV_Path&, CDV_VrimDocument*, uint64_t)
{
    m_nLastError = kVrimJurnErrorNoVersion;
    return false;
}

bool CDV_VrimJurnV1::Read(const CDV_Path& path, CDV_VrimDocument* document, uint64_t readFlags)
{
    m_context.m_file = path;
    m_context.m_pDocument = document;
    m_nLastError = kVrimJurnErrorNone;
    m_context.m_nReadFlags = VrimJurnReadContextFlags(readFlags);
    if (!document)
        return false;

    // The whole file is parsed before the document changes.
    CDV_XmlReader reader;
    CDV_XmlNodeList children;
    if (!OpenRootChildren(path, reader, children))
        return false;

    bool result = false;
    CDV_XmlNode child;
    for (int i = 0; i < children.GetCount(); ++i)
    {
        if (!children.GetItem(i, child) || V1ElementName(child) != "quorvane")
            continue;
        // Cleared for each "quorvane" element, so a missing version attribute reads as 0 and not
        // as the number of an earlier element or file.
        m_context.m_nVersionMajor = 0;
        m_context.m_nVersionMinor = 0;
        CDV_XmlAttributeList attributes;
        CDV_XmlNode value;
        if (child.GetAttributes(attributes))
        {
            if (attributes.GetAttribute("version_major", value))
                m_context.m_nVersionMajor = value.GetIntValue(0);
            if (attributes.GetAttribute("version_minor", value))
                m_context.m_nVersionMinor = value.GetIntValue(0);
        }
        // The element alone counts as success: without a "duvuvi_data" block inside, Read returns
        // true and the document stays unchanged.
        result = true;
        CDV_XmlNodeList inner;
        if (!child.GetChildren(inner))
            continue;
        CDV_XmlNode element;
        for (int j = 0; j < inner.GetCount(); ++j)
        {
            if (!inner.GetItem(j, element) || V1ElementName(element) != "duvuvi_data")
                continue;
            // The first block found decides the result, and later blocks are not read. On failure
            // the body's own error replaces the "none" set at the start.
            m_nMode = 0;
            const bool ok = ReadBody(document, element);
            if (!ok)
                m_nLastError = m_context.m_nBodyError;
            return ok;
        }
    }
    return result;
}

bool CDV_VrimJurnV1::ReadBody(CDV_VrimDocument* document, const CDV_XmlNode& node)
{
    if (!document)
        return false;
    // A merge keeps the document's pages and settings and adds the new page to them; any other
    // read starts from the defaults.
    if (!(m_context.m_nReadFlags & kVrimJurnReadMerge))
        document->ResetToDefaults();
    m_context.m_nHighestPageId = 0;
    m_context.m_nHighestObjectId = 0;
    auto* page = new CDV_VrimPage(document);
    document->AddPage(page);

    CDV_DuvuviMatData data;
    const bool ok = data.Read(node);
    if (!ok)
        return false;
    CDV_VrimObjectRoot* root = page->GetRoot();
    if (root)
    {
        for (CDV_DuvuviObject* group : data.m_vecGroups)
            group->ExportToDocument(root, 0);
        // Scaling the root once, after the last export, takes in every group and its position
        // together. Both axes use the same factor, so shapes keep their proportions: a length of
        // 10 becomes about 17.15.
        root->Scale(4, kVrimJurnV1Scale, kVrimJurnV1Scale);
    }
    return ok;
}

void InstallJurnVersion1()
{
    RegisterJurnVersion(1, &MakeVersion1);
}
