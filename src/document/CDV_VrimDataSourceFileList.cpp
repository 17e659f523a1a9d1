#include "document/CDV_VrimDataSourceFileList.h"

#include <strings.h>

#include <cmath>

#include "foundation/CDV_DateTime.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

namespace
{

std::vector<CDV_VrimDataSourceFileList*>& DataSourceFileLists()
{
    static std::vector<CDV_VrimDataSourceFileList*> lists;
    return lists;
}

}  // namespace

uint64_t VrimTemplateNewIdentifier()
{
    const double now = std::floor(CFAbsoluteTimeGetCurrent());
    return now > 0 ? static_cast<uint64_t>(now) : 0;
}

// ---------------------------------------------------------------------------------------------
// The data file

CDV_VrimTemplateDataSourceFile::CDV_VrimTemplateDataSourceFile() : m_nIdentifier(VrimTemplateNewIdentifier()) {}

CDV_VrimTemplateDataSourceFile::~CDV_VrimTemplateDataSourceFile() = default;

bool CDV_VrimTemplateDataSourceFile::IsSameFile(const CDV_VrimTemplateDataSourceFile* other) const
{
    if (!other || other->m_nKind != m_nKind)
        return false;
    if (m_nKind != 0)
        return true;
    return m_location.CompareNoCase(other->m_location) == 0;
}

void CDV_VrimTemplateDataSourceFile::GetPreviewText(CDV_String&, CDV_VrimTemplateDataSource*) {}

void CDV_VrimTemplateDataSourceFile::GetCellValue(CDV_String&, CDV_VrimTemplateDataSource*) {}

bool CDV_VrimTemplateDataSourceFile::WriteXml(CDV_XmlWriter& writer)
{
    writer.WriteString("<template_dsrc_file i=\"").WriteUInt64(m_nIdentifier).WriteString("\" n=\"");
    writer.WriteEscapedString(m_name).WriteString("\" p=\"");
    writer.WriteEscapedText(m_location.GetPathString().c_str(), true).WriteString("\" />\n");
    return !writer.HasFailed();
}

bool CDV_VrimTemplateDataSourceFile::ReadXml(const CDV_XmlNode& element)
{
    CDV_XmlAttributeList attributes;
    if (!element.GetAttributes(attributes))
        return false;
    CDV_XmlNode value;
    if (attributes.GetAttribute("i", value))
    {
        uint64_t id = 0;
        if (ParseUInt64Text(value.GetStdStringValue().c_str(), 0, id))
            m_nIdentifier = id;
    }
    if (attributes.GetAttribute("n", value))
        value.GetValue(m_name);
    if (attributes.GetAttribute("p", value))
        m_location.SetPath(value.GetStdStringValue());
    return true;
}

// ---------------------------------------------------------------------------------------------
// The file lists

CDV_VrimDataSourceFileList::~CDV_VrimDataSourceFileList()
{
    for (CDV_VrimTemplateDataSourceFile* file : m_vecFiles)
        delete file;
    m_vecFiles.clear();
}

CDV_VrimDataSourceFileList* RegisterDataSourceFileList(int64_t documentNumber)
{
    if (FindDataSourceFileList(documentNumber))
        return nullptr;
    auto* list = new CDV_VrimDataSourceFileList;
    list->m_nDocumentNumber = documentNumber;
    DataSourceFileLists().push_back(list);
    return list;
}

CDV_VrimDataSourceFileList* FindDataSourceFileList(int64_t documentNumber)
{
    for (CDV_VrimDataSourceFileList* list : DataSourceFileLists())
        if (list->m_nDocumentNumber == documentNumber)
            return list;
    return nullptr;
}

bool UnregisterDataSourceFileList(CDV_VrimDataSourceFileList* list)
{
    return list && RemoveDataSourceFileList(list->m_nDocumentNumber);
}

bool RemoveDataSourceFileList(int64_t documentNumber)
{
    auto& lists = DataSourceFileLists();
    for (auto it = lists.begin(); it != lists.end(); ++it)
        if ((*it)->m_nDocumentNumber == documentNumber)
        {
            CDV_VrimDataSourceFileList* list = *it;
            lists.erase(it);
            delete list;
            return true;
        }
    return false;
}

void ClearDataSourceFileLists()
{
    auto& lists = DataSourceFileLists();
    for (CDV_VrimDataSourceFileList* list : lists)
        delete list;
    lists.clear();
}

const std::vector<CDV_VrimDataSourceFileList*>& GetDataSourceFileLists()
{
    return DataSourceFileLists();
}

CDV_VrimTemplateDataSourceFile* FindMatchingDataSourceFile(CDV_VrimDataSourceFileList* list,
                                                           const CDV_VrimTemplateDataSourceFile* file)
{
    if (!list || !file)
        return nullptr;
    for (CDV_VrimTemplateDataSourceFile* existing : list->m_vecFiles)
        if (existing->Matches(file))
            return existing;
    return nullptr;
}

CDV_VrimTemplateDataSourceFile* AddDataSourceFile(CDV_VrimDataSourceFileList* list,
                                                  CDV_VrimTemplateDataSourceFile* file)
{
    if (!file || !list)
        return nullptr;
    if (CDV_VrimTemplateDataSourceFile* existing = FindMatchingDataSourceFile(list, file))
        return existing;
    file->SetOwnerList(list);
    const std::string name = file->m_location.GetFileName();
    auto it = list->m_vecFiles.begin();
    for (; it != list->m_vecFiles.end(); ++it)
        if (strcasecmp((*it)->m_location.GetFileName().c_str(), name.c_str()) > 0)
            break;
    list->m_vecFiles.insert(it, file);
    return file;
}
