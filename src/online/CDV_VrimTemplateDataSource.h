// Template data sources: named sources of changing values (running codes, dates, texts made
// of other sources, cells of CSV files) that fill the bound objects of a template page, and the
// per-document list that holds them.
#pragma once

#include <cstdint>
#include <vector>

#include "document/CDV_VrimTemplateDataSourceRegistry.h"
#include "foundation/CDV_DateTime.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "online/CDV_VrimTemplateDataSourceFileCsv.h"

class CDV_VrimDataSourceFileList;
class CDV_VrimJurnContext;
class CDV_VrimObject;
class CDV_VrimTemplateDataSourceList;
class CDV_XmlNode;
class CDV_XmlWriter;

enum EVrimTemplateSourceKind : int32_t
{
    kVrimSourceCode = 1,
    kVrimSourceCsv = 2,
    kVrimSourceDate = 3,
    kVrimSourceText = 4,
};

// Width and height modes of a binding.
enum EVrimTemplateFitMode : int32_t
{
    kVrimFitNone = 0,
    kVrimFitKeep = 1,
    kVrimFitShrinkToMax = 2,
    kVrimFitGrowToMax = 3,
};

class CDV_VrimTemplateDataSource
{
public:
    CDV_VrimTemplateDataSource();
    virtual ~CDV_VrimTemplateDataSource();
    CDV_VrimTemplateDataSource(const CDV_VrimTemplateDataSource&) = delete;
    CDV_VrimTemplateDataSource& operator=(const CDV_VrimTemplateDataSource&) = delete;

    virtual void CopySettings(const CDV_VrimTemplateDataSource* other);
    virtual void MarkRemoved() { m_bRemoved = 1; }
    virtual bool IsRemoved() const { return m_bRemoved != 0; }
    virtual bool CanApplyTo(CDV_VrimObject* object);
    virtual bool ApplyTo(CDV_VrimObject* object);
    virtual bool GetAutoIncrement() const { return (m_nAutoIncrement & 0xFF) != 0; }
    virtual void SetAutoIncrement(bool on) { m_nAutoIncrement = on ? 1 : 0; }
    virtual uint64_t GetStep() const { return m_nStep; }
    virtual void SetStep(uint64_t n) { m_nStep = n; }
    virtual uint64_t Advance();
    virtual int64_t GetPosition() const { return m_nPosition; }
    virtual void SetPosition(int64_t n) { m_nPosition = n; }
    virtual void SetPageStart(int64_t page);
    virtual void Skip(int64_t n) { m_nPosition += n; }
    virtual void GetDescription(CDV_String& text);
    virtual void GetSample(CDV_String& text);
    virtual void GetValue(CDV_String& text);
    virtual void SetObjectText(CDV_VrimObject* object, const CDV_String& text);
    virtual void FitObject(CDV_VrimObject* object);
    virtual bool WriteXml(CDV_XmlWriter& writer);
    virtual bool ReadXml(const CDV_XmlNode& element, CDV_VrimJurnContext& context);
    virtual void SetUsesPerPage(uint64_t n) { m_nUsesPerPage = n; }
    virtual uint64_t GetUsesPerPage() const { return m_nUsesPerPage; }
    virtual int64_t GetReferencedSources(std::vector<CDV_VrimTemplateDataSource*>& list);

    int32_t GetKind() const { return m_nKind; }
    uint64_t GetIdentifier() const { return m_nIdentifier; }
    void SetIdentifier(uint64_t id) { m_nIdentifier = id; }
    const CDV_String& GetName() const { return m_name; }
    void SetName(const char* name) { m_name = name; }
    CDV_VrimTemplateDataSourceList* GetOwner() const { return m_pOwner; }
    // Records the object's box (and a text's first-line length) before a value goes in.
    void RecordBoxBeforeUse(CDV_VrimObject* object);

    uint64_t m_nIdentifier;
    CDV_String m_name;
    int32_t m_nKind = 0;
    int32_t m_nAutoIncrement = 0;
    uint64_t m_nStep = 1;
    int64_t m_nPosition = 0;
    CDV_VrimTemplateDataSourceFileCsv* m_pCsvFile = nullptr;  // not owned
    CDV_VrimTemplateDataSourceList* m_pOwner = nullptr;
    uint64_t m_nUsesPerPage = 0;
    double m_dBoxX = 0, m_dBoxY = 0, m_dBoxWidth = 0, m_dBoxHeight = 0;
    double m_dReferenceLength = 0;
    uint8_t m_bRemoved = 0;
};

class CDV_VrimTemplateDataSourceCode : public CDV_VrimTemplateDataSource
{
public:
    CDV_VrimTemplateDataSourceCode();
    void CopySettings(const CDV_VrimTemplateDataSource* other) override;
    bool CanApplyTo(CDV_VrimObject* object) override;
    bool ApplyTo(CDV_VrimObject* object) override;
    void GetDescription(CDV_String& text) override { text = m_code; }
    void GetSample(CDV_String& text) override;
    bool WriteXml(CDV_XmlWriter& writer) override;
    bool ReadXml(const CDV_XmlNode& element, CDV_VrimJurnContext& context) override;

    void SetCode(const char* code) { m_code = code; }
    CDV_String m_code;
};

class CDV_VrimTemplateDataSourceCsv : public CDV_VrimTemplateDataSource
{
public:
    CDV_VrimTemplateDataSourceCsv();
    void CopySettings(const CDV_VrimTemplateDataSource* other) override;
    bool CanApplyTo(CDV_VrimObject* object) override;
    bool ApplyTo(CDV_VrimObject* object) override;
    void GetDescription(CDV_String& text) override;
    void GetSample(CDV_String& text) override;
    void GetValue(CDV_String& text) override;
    bool WriteXml(CDV_XmlWriter& writer) override;
    bool ReadXml(const CDV_XmlNode& element, CDV_VrimJurnContext& context) override;
    virtual void GetSeparator(CDV_VrimCsvSeparator& separator) const;

    void SetFile(CDV_VrimTemplateDataSourceFileCsv* file) { m_pCsvFile = file; }
    // The table row and column of the current position, or -1 when a name is not found.
    bool GetCellIndex(int64_t& row, int64_t& column) const;

    int32_t m_nSeparatorKind = 1;  // 0 custom, 1 ",", 2 ";", 3 tab
    CDV_String m_customSeparator;
    int32_t m_nStartColumnBy = 0;  // 0 number, 1 name
    uint64_t m_nStartColumnNumber = 1;
    CDV_String m_startColumnName;
    int32_t m_nStartRowBy = 0;
    uint64_t m_nStartRowNumber = 1;
    CDV_String m_startRowName;
    uint8_t m_bColumnHeaders = 0;
    uint8_t m_bRowHeaders = 0;
    uint8_t m_bTrim = 1;
    int32_t m_nDataType = 2;  // 0 colour, 1 image file, 2 text
    int32_t m_nCase = 0;      // 0 unchanged, 1 upper, 2 lower
    int32_t m_nAdvanceAlong = 0;  // 0 rows, 1 columns
};

class CDV_VrimTemplateDataSourceDate : public CDV_VrimTemplateDataSource
{
public:
    CDV_VrimTemplateDataSourceDate();
    void CopySettings(const CDV_VrimTemplateDataSource* other) override;
    bool CanApplyTo(CDV_VrimObject* object) override;
    bool ApplyTo(CDV_VrimObject* object) override;
    void GetDescription(CDV_String& text) override;
    void GetSample(CDV_String& text) override;
    bool WriteXml(CDV_XmlWriter& writer) override;
    bool ReadXml(const CDV_XmlNode& element, CDV_VrimJurnContext& context) override;

    // The built-in format of a choice 1 to 6 (empty for others).
    static const char* GetBuiltInFormat(int32_t choice);
    // Replaces the date tokens of the format.
    static void FormatDate(const CDV_DateTime& date, const char* format, CDV_String& out);

    int32_t m_nFormat = 1;  // 0 custom, 1 to 6 built in
    CDV_String m_customFormat;
    int32_t m_nStart = 1;   // 0 the fixed date, 1 the current date
    CDV_DateTime m_fixedDate;
    int32_t m_nAdvanceUnit = 2;  // 0 years, 1 months, 2 days
};

class CDV_VrimTemplateDataSourceText : public CDV_VrimTemplateDataSource
{
public:
    CDV_VrimTemplateDataSourceText();
    void CopySettings(const CDV_VrimTemplateDataSource* other) override;
    bool CanApplyTo(CDV_VrimObject* object) override;
    bool ApplyTo(CDV_VrimObject* object) override;
    void GetDescription(CDV_String& text) override { text = m_pattern; }
    void GetSample(CDV_String& text) override;
    bool WriteXml(CDV_XmlWriter& writer) override;
    bool ReadXml(const CDV_XmlNode& element, CDV_VrimJurnContext& context) override;
    int64_t GetReferencedSources(std::vector<CDV_VrimTemplateDataSource*>& list) override;

    void SetPattern(const char* pattern) { m_pattern = pattern; }
    CDV_String m_pattern;
    bool m_bEvaluating = false;  // set while the pattern is expanded (a self-reference stays text)
};

// The data sources of one document, sorted by name without regard to case.
class CDV_VrimTemplateDataSourceList : public CDV_VrimTemplateDataSourceRegistry
{
public:
    CDV_VrimTemplateDataSourceList() = default;
    ~CDV_VrimTemplateDataSourceList() override;

    // Adds a source (the list owns it when it answers true). A used name is refused unless
    // `makeUnique`, which gives it the first free "%s_%d". A taken identifier becomes the
    // largest identifier of the list + 1.
    bool Add(CDV_VrimTemplateDataSource* source, bool makeUnique);
    // Deletes the first source with the identifier.
    bool Remove(uint64_t identifier);
    // Deletes exactly this source.
    bool RemoveSource(CDV_VrimTemplateDataSource* source);
    CDV_VrimTemplateDataSource* FindById(uint64_t identifier, int64_t* index = nullptr) const;
    CDV_VrimTemplateDataSource* FindByName(const char* name, int64_t* index = nullptr) const;
    bool IsNameFree(const char* name) const;
    void RemoveAll();
    void ResetUsesPerPage();
    void SkipAll(int64_t n);
    void SetPageStartAll(int64_t page);
    bool WriteFile(const CDV_Path& path);
    bool ReadFile(const CDV_Path& path);
    // The reader behind ReadFile, on text in memory (the fuzz target uses it).
    bool ReadBytes(const char* bytes, size_t length);
    // Reads the children of a root element into the list; the context gives the project
    // location for CSV files that moved with it.
    void ReadSourcesOf(const CDV_XmlNode& root, CDV_VrimJurnContext& context);

    std::vector<CDV_VrimTemplateDataSource*> m_vecSources;  // owned
    int64_t m_nDocumentNumber = 0;
    CDV_VrimDataSourceFileList* m_pCsvFiles = nullptr;       // the registry owns it
    CDV_Path m_location;
};

// The list of a document number, made and registered with its CSV file list; null when the
// number has one. Releasing unregisters both and deletes the sources.
CDV_VrimTemplateDataSourceList* CreateTemplateDataSourceList(int64_t documentNumber);
void ReleaseTemplateDataSourceList(CDV_VrimTemplateDataSourceList* list);
// A source of the element name ("template_dsrc_code", ...), or null.
CDV_VrimTemplateDataSource* NewTemplateDataSourceFor(const char* elementName);
