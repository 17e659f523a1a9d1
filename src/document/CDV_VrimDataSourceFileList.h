// The data files that the template data sources of a document read (CSV files), held once per
// document in a file list, and the program-wide registry of those lists keyed by document
// number. The document model only stores and orders the files; reading them is the online
// services' work (CDV_VrimTemplateDataSourceFileCsv).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

class CDV_VrimDataSourceFileList;
class CDV_VrimTemplateDataSource;
class CDV_XmlNode;
class CDV_XmlWriter;
class CDV_String;

// The whole seconds of the absolute time (since 1 January 2001 UTC): the identifier a new data
// source or data file takes.
uint64_t VrimTemplateNewIdentifier();

// A data file of the template data sources. Kind 0 is a CSV file.
class CDV_VrimTemplateDataSourceFile
{
public:
    CDV_VrimTemplateDataSourceFile();
    virtual ~CDV_VrimTemplateDataSourceFile();
    CDV_VrimTemplateDataSourceFile(const CDV_VrimTemplateDataSourceFile&) = delete;
    CDV_VrimTemplateDataSourceFile& operator=(const CDV_VrimTemplateDataSourceFile&) = delete;

    virtual int64_t GetQueryA() const { return 0; }
    virtual int64_t GetQueryB() const { return 0; }
    // True when both are of the same kind and, for kind 0, name the same file (paths compared
    // exactly: the file system tells letter cases apart).
    virtual bool IsSameFile(const CDV_VrimTemplateDataSourceFile* other) const;
    virtual void Reserved() {}
    // The sample text of a source that reads this file; the base leaves the text alone.
    virtual void GetPreviewText(CDV_String& text, CDV_VrimTemplateDataSource* source);
    // The value of the source's current position; the base leaves the text alone.
    virtual void GetCellValue(CDV_String& text, CDV_VrimTemplateDataSource* source);
    // The "template_dsrc_file" element.
    virtual bool WriteXml(CDV_XmlWriter& writer);
    virtual bool ReadXml(const CDV_XmlNode& element);

    // The same operation as IsSameFile under the registry's name.
    bool Matches(const CDV_VrimTemplateDataSourceFile* other) const { return IsSameFile(other); }
    void SetOwnerList(CDV_VrimDataSourceFileList* list) { m_pOwnerList = list; }
    CDV_VrimDataSourceFileList* GetOwnerList() const { return m_pOwnerList; }
    int32_t GetKind() const { return m_nKind; }
    const CDV_Path& GetLocation() const { return m_location; }
    void SetLocation(const CDV_Path& location) { m_location = location; }

    uint64_t m_nIdentifier;
    CDV_String m_name;
    int32_t m_nKind = 0;
    CDV_Path m_location;
    CDV_VrimDataSourceFileList* m_pOwnerList = nullptr;  // not owned
};

// The data files of one document, sorted by file name without regard to case.
class CDV_VrimDataSourceFileList
{
public:
    CDV_VrimDataSourceFileList() = default;
    ~CDV_VrimDataSourceFileList();
    CDV_VrimDataSourceFileList(const CDV_VrimDataSourceFileList&) = delete;
    CDV_VrimDataSourceFileList& operator=(const CDV_VrimDataSourceFileList&) = delete;

    std::vector<CDV_VrimTemplateDataSourceFile*> m_vecFiles;  // owned
    int64_t m_nDocumentNumber = 0;
};

// A new empty list for the document number (the registry owns it); null when that number has
// one already.
CDV_VrimDataSourceFileList* RegisterDataSourceFileList(int64_t documentNumber);
// The first registered list of the number, or null.
CDV_VrimDataSourceFileList* FindDataSourceFileList(int64_t documentNumber);
// RemoveDataSourceFileList with the list's number; false for null.
bool UnregisterDataSourceFileList(CDV_VrimDataSourceFileList* list);
// Deletes the first list of the number with its files; the other lists keep their order.
// False when there is none.
bool RemoveDataSourceFileList(int64_t documentNumber);
// Deletes every list with its files.
void ClearDataSourceFileLists();
// The registered lists in the order of registration.
const std::vector<CDV_VrimDataSourceFileList*>& GetDataSourceFileLists();
// Answers the list's file that matches the given one (the given file stays the caller's), or
// inserts the given file by name and answers it (the list owns it then). Null for a null file.
CDV_VrimTemplateDataSourceFile* AddDataSourceFile(CDV_VrimDataSourceFileList* list,
                                                  CDV_VrimTemplateDataSourceFile* file);
// The first file of the list that matches the given one, or null.
CDV_VrimTemplateDataSourceFile* FindMatchingDataSourceFile(CDV_VrimDataSourceFileList* list,
                                                           const CDV_VrimTemplateDataSourceFile* file);
