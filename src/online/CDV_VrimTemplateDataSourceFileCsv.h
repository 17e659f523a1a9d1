// CSV data files of the template data sources: the separator record, the table one file is read
// into (a short preview and the whole file), and the file entry that CSV sources share.
//
// Lines end at any run of carriage returns and line feeds; every character of the separator
// text splits fields, runs of separators count as one and no field is ever empty. There is no
// quoting. Files are outside input: a line, a field count, a row count and the file size are
// bounded, and a file beyond the bounds fails to load.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/CDV_VrimDataSourceFileList.h"
#include "foundation/CDV_DateTime.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

// Bounds of the CSV reader.
constexpr size_t kVrimCsvMaxFileBytes = 256u * 1024u * 1024u;
constexpr size_t kVrimCsvMaxLineBytes = 1024u * 1024u;
constexpr size_t kVrimCsvMaxFields = 16384;
constexpr size_t kVrimCsvMaxRows = 4u * 1024u * 1024u;

struct CDV_VrimCsvSeparator
{
    CDV_String m_text = ",";
    uint8_t m_bTrim = 1;
};

// Splits one line at the separators (each a UTF-8 character of the separator text). Answers
// false when the line has more fields than the bound.
bool VrimCsvSplitLine(const std::string& line, const std::vector<std::string>& separators,
                      std::vector<std::string>& fields);
// The characters of a separator text, invalid UTF-8 sequences replaced by U+FFFD.
std::vector<std::string> VrimCsvSeparatorChars(const char* text);
// Reads the lines of a byte buffer (no empty lines). False when a bound is passed.
bool VrimCsvReadLines(const unsigned char* bytes, size_t length, std::vector<std::string>& lines);

class CDV_VrimCsvTable
{
public:
    CDV_VrimCsvTable() = default;
    ~CDV_VrimCsvTable() = default;

    // Reads the first three rows and the first three fields of every row.
    bool LoadPreview(const CDV_Path& location, const CDV_VrimCsvSeparator& separator);
    // Reads the whole file from the location LoadPreview stored, unless the rows held are not
    // older than the file.
    bool LoadAll(const CDV_VrimCsvSeparator& separator);
    // Both readers on bytes already in memory (the file readers and the fuzz targets use them).
    bool ParsePreview(const unsigned char* bytes, size_t length, const CDV_VrimCsvSeparator& separator);
    bool ParseAll(const unsigned char* bytes, size_t length, const CDV_VrimCsvSeparator& separator);
    // The cell of the whole table, or null.
    const std::string* GetCell(int64_t row, int64_t column) const;

    CDV_String m_separator = ",";
    std::vector<std::string> m_previewRows[3];
    std::vector<std::string> m_previewColumns[3];
    std::vector<std::vector<std::string>> m_rows;
    int64_t m_nRowCount = 0;
    int64_t m_nColumnCount = 0;
    CDV_Path m_location;
    CDV_DateTime m_modified;
    bool m_bHasModified = false;
};

class CDV_VrimTemplateDataSourceFileCsv : public CDV_VrimTemplateDataSourceFile
{
public:
    CDV_VrimTemplateDataSourceFileCsv() = default;
    ~CDV_VrimTemplateDataSourceFileCsv() override;

    void GetPreviewText(CDV_String& text, CDV_VrimTemplateDataSource* source) override;
    void GetCellValue(CDV_String& text, CDV_VrimTemplateDataSource* source) override;

    // Reads the preview (and with `whole` the whole file) into a new table; on success the entry
    // takes it and the location. On failure the entry keeps its old table.
    bool Load(const CDV_Path& location, const CDV_VrimCsvSeparator& separator, bool whole);
    bool LoadFromOwnLocation(const CDV_VrimCsvSeparator& separator);
    int64_t GetRowCount() const;
    int64_t GetColumnCount() const;
    bool GetCellText(int64_t row, int64_t column, CDV_String& text) const;
    int64_t FindColumn(const char* name) const;
    int64_t FindRow(const char* name) const;
    CDV_VrimCsvTable* GetTable() const { return m_pTable; }

private:
    CDV_VrimCsvTable* m_pTable = nullptr;  // owned
};
