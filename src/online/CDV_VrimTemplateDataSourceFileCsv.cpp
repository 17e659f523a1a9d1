/*
 * Reads CSV files into tables and answers lookups on them for template data sources. Bytes go
 * through VrimCsvReadLines and VrimCsvSplitLine into one of two shapes: a preview for names and
 * sample text, or the whole set of rows for cell access. CDV_VrimTemplateDataSourceFileCsv holds
 * the current table and replaces it when a new load succeeds. LoadPreview has to come before
 * LoadAll, because LoadAll takes its path from the location the preview stored. GetCellValue fills
 * in the whole rows on demand, so an entry loaded as a preview can still serve cells.
 */
#include "online/CDV_VrimTemplateDataSourceFileCsv.h"

#include <sys/stat.h>

#include <cstring>
#include <memory>

#include "online/CDV_VrimTemplateDataSource.h"

namespace
{

// Length of the valid UTF-8 sequence at the text, or 0 when it is not valid.
size_t Utf8SequenceLength(const unsigned char* s, size_t left)
{
    // The caller passes at least one byte, since the first is read before any length check.
    const unsigned char c = s[0];
    size_t n = 0;
    if (c < 0x80)
        return 1;
    // C0 and C1 could only start overlong forms of ASCII characters, so the two-byte range begins
    // at C2.
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4;
    else
        return 0;
    // This has to come before the reads of s[1] and later bytes, so that a sequence cut off by the
    // end of the text is rejected instead of read past.
    if (n > left)
        return 0;
    for (size_t i = 1; i < n; ++i)
        if ((s[i] & 0xC0) != 0x80)
            return 0;
    // The second byte carries limits that depend on the first. After E0 a value below A0 would be
    // an overlong form, after ED a value from A0 up would be a surrogate, after F0 a value below
    // 90 would be overlong, and after F4 a value from 90 up would pass U+10FFFF.
    if (n == 3 && c == 0xE0 && s[1] < 0xA0)
        return 0;
    if (n == 3 && c == 0xED && s[1] >= 0xA0)
        return 0;
    if (n == 4 && c == 0xF0 && s[1] < 0x90)
        return 0;
    if (n == 4 && c == 0xF4 && s[1] >= 0x90)
        return 0;
    return n;
}

bool ReadWholeFile(const CDV_Path& location, std::unique_ptr<unsigned char[]>& bytes, size_t& length)
{
    // Only regular files are read: a path from a data-sources file may name a device or a pipe.
    struct stat info{};
    if (stat(location.GetPathString().c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    FILE* file = location.OpenFile("rb");
    if (!file)
        return false;
    std::string data;
    char buffer[65536];
    size_t got = 0;
    bool ok = true;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0)
    {
        // Checked while reading, so the memory used stays bounded even if the file grows after
        // stat. A file of exactly kVrimCsvMaxFileBytes still passes.
        if (data.size() + got > kVrimCsvMaxFileBytes)
        {
            ok = false;
            break;
        }
        data.append(buffer, got);
    }
    // fread returns 0 both at the end of the file and on an error; ferror tells them apart, so a
    // partly read file is not taken as complete.
    if (ferror(file))
        ok = false;
    fclose(file);
    if (!ok)
        return false;
    length = data.size();
    // The extra byte is not written and not counted in length, so readers must go by length and
    // not look for a terminator.
    bytes.reset(new unsigned char[length + 1]);
    memcpy(bytes.get(), data.data(), length);
    return true;
}

}  // namespace

std::vector<std::string> VrimCsvSeparatorChars(const char* text)
{
    std::vector<std::string> out;
    if (!text)
        return out;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    size_t left = strlen(text);
    while (left > 0)
    {
        size_t n = Utf8SequenceLength(s, left);
        if (n == 0)
        {
            // One bad byte is consumed per replacement, so the scan moves on and picks up again at
            // the next valid character. The bytes E0 80 at the end of the text give two entries.
            out.emplace_back("\xEF\xBF\xBD");
            n = 1;
        }
        else
            out.emplace_back(reinterpret_cast<const char*>(s), n);
        s += n;
        left -= n;
    }
    return out;
}

// Compares bytes at each position and collects what lies between matches. With the separators ","
// and ";" the line ",a,;b;" gives "a" and "b". With no separators the whole line is one field.
bool VrimCsvSplitLine(const std::string& line, const std::vector<std::string>& separators,
                      std::vector<std::string>& fields)
{
    fields.clear();
    std::string field;
    size_t i = 0;
    while (i < line.size())
    {
        size_t matched = 0;
        for (const std::string& sep : separators)
            if (!sep.empty() && line.compare(i, sep.size(), sep) == 0)
            {
                matched = sep.size();
                break;
            }
        if (matched)
        {
            if (!field.empty())
            {
                // The bound is tested when a further field is about to be stored, so exactly
                // kVrimCsvMaxFields fields pass, even with separators after the last one.
                if (fields.size() >= kVrimCsvMaxFields)
                    return false;
                fields.push_back(std::move(field));
                // A moved-from string has an unspecified value; clearing it gives the next field a
                // known empty start.
                field.clear();
            }
            i += matched;
        }
        else
            field.push_back(line[i++]);
    }
    if (!field.empty())
    {
        if (fields.size() >= kVrimCsvMaxFields)
            return false;
        fields.push_back(std::move(field));
    }
    return true;
}

bool VrimCsvReadLines(const unsigned char* bytes, size_t length, std::vector<std::string>& lines)
{
    lines.clear();
    size_t i = 0;
    while (i < length)
    {
        size_t start = i;
        while (i < length && bytes[i] != '\r' && bytes[i] != '\n')
            ++i;
        if (i - start > kVrimCsvMaxLineBytes)
            return false;
        if (i > start)
        {
            if (lines.size() >= kVrimCsvMaxRows)
                return false;
            lines.emplace_back(reinterpret_cast<const char*>(bytes + start), i - start);
        }
        // Swallows the whole run of line ends, so "a\r\n\r\nb" gives two lines and row indexes do
        // not count blank lines.
        while (i < length && (bytes[i] == '\r' || bytes[i] == '\n'))
            ++i;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The table

bool CDV_VrimCsvTable::ParsePreview(const unsigned char* bytes, size_t length, const CDV_VrimCsvSeparator& separator)
{
    // The old lists go first, so after a failure they hold nothing from an earlier file, though
    // they may hold the rows handled before the failing line.
    for (auto& list : m_previewRows)
        list.clear();
    for (auto& list : m_previewColumns)
        list.clear();
    m_separator = separator.m_text;
    std::vector<std::string> lines;
    if (!VrimCsvReadLines(bytes, length, lines))
        return false;
    const std::vector<std::string> seps = VrimCsvSeparatorChars(m_separator.GetBuffer());
    std::vector<std::string> fields;
    int64_t firstCount = 0;
    for (size_t row = 0; row < lines.size(); ++row)
    {
        // Lines past the third are split as well, because the column lists cover the full length
        // of the file; a line with too many fields anywhere fails the preview.
        if (!VrimCsvSplitLine(lines[row], seps, fields))
            return false;
        // The column count is that of the first line alone. If it has five fields and the next has
        // two, the count is five.
        if (row == 0)
            firstCount = static_cast<int64_t>(fields.size());
        if (row < 3)
            m_previewRows[row] = fields;
        for (size_t c = 0; c < 3 && c < fields.size(); ++c)
            m_previewColumns[c].push_back(fields[c]);
    }
    m_nRowCount = static_cast<int64_t>(lines.size());
    m_nColumnCount = firstCount;
    return true;
}

bool CDV_VrimCsvTable::ParseAll(const unsigned char* bytes, size_t length, const CDV_VrimCsvSeparator& separator)
{
    m_rows.clear();
    std::vector<std::string> lines;
    if (!VrimCsvReadLines(bytes, length, lines))
        return false;
    const std::vector<std::string> seps = VrimCsvSeparatorChars(separator.m_text.GetBuffer());
    std::vector<std::string> fields;
    for (const std::string& line : lines)
    {
        if (!VrimCsvSplitLine(line, seps, fields))
        {
            m_rows.clear();
            return false;
        }
        // A line of nothing but separators has no fields and is dropped. It adds nothing to
        // m_previewColumns[0] either, so an index found there names the same row here when both
        // parses use the same bytes and separators.
        if (!fields.empty())
            m_rows.push_back(fields);
    }
    m_nRowCount = static_cast<int64_t>(m_rows.size());
    m_nColumnCount = m_rows.empty() ? 0 : static_cast<int64_t>(m_rows[0].size());
    return true;
}

bool CDV_VrimCsvTable::LoadPreview(const CDV_Path& location, const CDV_VrimCsvSeparator& separator)
{
    // Emptied first and set again on success, so a failed load leaves no location behind. The
    // argument must therefore not be a reference to this table's own m_location.
    m_location = CDV_Path();
    std::unique_ptr<unsigned char[]> bytes;
    size_t length = 0;
    if (!ReadWholeFile(location, bytes, length) || !ParsePreview(bytes.get(), length, separator))
        return false;
    m_location = location;
    return true;
}

bool CDV_VrimCsvTable::LoadAll(const CDV_VrimCsvSeparator& separator)
{
    CDV_DateTime modified;
    const bool hasTime = m_location.GetModifiedDate(modified);
    // Reuse needs rows in memory and a date for both the file and the rows, so a file that gave no
    // rows, or whose date can't be had, is read on each call.
    if (!m_rows.empty() && hasTime && m_bHasModified && !modified.IsEarlier(m_modified))
        return true;
    m_rows.clear();
    std::unique_ptr<unsigned char[]> bytes;
    size_t length = 0;
    if (!ReadWholeFile(m_location, bytes, length) || !ParseAll(bytes.get(), length, separator))
        return false;
    // Stored after a successful parse. A failed one leaves m_rows empty, which forces a new read
    // whatever date is still held.
    m_modified = modified;
    m_bHasModified = hasTime;
    return true;
}

// Rows may differ in length, so the column is checked against its own row and not against
// m_nColumnCount. The pointer goes into m_rows and is valid until the rows are read again or the
// table is deleted. After a preview alone the answer is null.
const std::string* CDV_VrimCsvTable::GetCell(int64_t row, int64_t column) const
{
    if (row < 0 || column < 0 || row >= static_cast<int64_t>(m_rows.size()))
        return nullptr;
    const auto& cells = m_rows[static_cast<size_t>(row)];
    if (column >= static_cast<int64_t>(cells.size()))
        return nullptr;
    return &cells[static_cast<size_t>(column)];
}

// ---------------------------------------------------------------------------------------------
// The file entry

CDV_VrimTemplateDataSourceFileCsv::~CDV_VrimTemplateDataSourceFileCsv()
{
    delete m_pTable;
}

bool CDV_VrimTemplateDataSourceFileCsv::Load(const CDV_Path& location, const CDV_VrimCsvSeparator& separator,
                                             bool whole)
{
    auto* table = new CDV_VrimCsvTable;
    if (!table->LoadPreview(location, separator) || (whole && !table->LoadAll(separator)))
    {
        delete table;
        return false;
    }
    // Pointers obtained earlier from GetTable, and cells reached through them, are invalid from
    // here on.
    delete m_pTable;
    m_pTable = table;
    m_location = location;
    return true;
}

bool CDV_VrimTemplateDataSourceFileCsv::LoadFromOwnLocation(const CDV_VrimCsvSeparator& separator)
{
    // A copy, because Load assigns m_location from its argument and would otherwise be handed a
    // reference to that same member.
    const CDV_Path location = m_location;
    return Load(location, separator, false);
}

int64_t CDV_VrimTemplateDataSourceFileCsv::GetRowCount() const
{
    return m_pTable ? m_pTable->m_nRowCount : 0;
}

int64_t CDV_VrimTemplateDataSourceFileCsv::GetColumnCount() const
{
    return m_pTable ? m_pTable->m_nColumnCount : 0;
}

bool CDV_VrimTemplateDataSourceFileCsv::GetCellText(int64_t row, int64_t column, CDV_String& text) const
{
    const std::string* cell = m_pTable ? m_pTable->GetCell(row, column) : nullptr;
    if (!cell)
        return false;
    text.Assign(cell->data(), cell->size());
    return true;
}

// Looks in the first row of the file for an exact match and gives a zero-based index, or -1.
// Spaces count: "id, name" holds " name", which "name" does not match. With duplicates the first
// wins.
int64_t CDV_VrimTemplateDataSourceFileCsv::FindColumn(const char* name) const
{
    if (!m_pTable || !name)
        return -1;
    const auto& first = m_pTable->m_previewRows[0];
    for (size_t i = 0; i < first.size(); ++i)
        if (first[i] == name)
            return static_cast<int64_t>(i);
    return -1;
}

// Searches the first field of all rows, not just the three preview rows, since m_previewColumns
// runs the length of the file. A header row is included and has index 0.
int64_t CDV_VrimTemplateDataSourceFileCsv::FindRow(const char* name) const
{
    if (!m_pTable || !name)
        return -1;
    const auto& first = m_pTable->m_previewColumns[0];
    for (size_t i = 0; i < first.size(); ++i)
        if (first[i] == name)
            return static_cast<int64_t>(i);
    return -1;
}

void CDV_VrimTemplateDataSourceFileCsv::GetCellValue(CDV_String& text, CDV_VrimTemplateDataSource* source)
{
    text.Empty();
    // The cast gives null for a null source as well as for one of another type, and the text then
    // stays empty.
    auto* csv = dynamic_cast<CDV_VrimTemplateDataSourceCsv*>(source);
    if (!m_pTable || !csv)
        return;
    CDV_VrimCsvSeparator separator;
    csv->GetSeparator(separator);
    if (!m_pTable->LoadAll(separator))
        return;
    int64_t row = -1, column = -1;
    if (csv->GetCellIndex(row, column))
        GetCellText(row, column, text);
}

void CDV_VrimTemplateDataSourceFileCsv::GetPreviewText(CDV_String& text, CDV_VrimTemplateDataSource* source)
{
    text.Empty();
    auto* csv = dynamic_cast<CDV_VrimTemplateDataSourceCsv*>(source);
    if (!m_pTable || !csv)
        return;
    std::string out;
    // Ignores an index outside the list, so a -1 from FindColumn or FindRow, or a short row, adds
    // nothing. Fields are never empty, so a non-empty out means a value came before and a comma is
    // due.
    auto add = [&out](const std::vector<std::string>& list, int64_t index) {
        if (index < 0 || index >= static_cast<int64_t>(list.size()))
            return;
        if (!out.empty())
            out += ",";
        out += list[static_cast<size_t>(index)];
    };
    if (csv->m_nAdvanceAlong == 0)
    {
        // Start numbers count from 1 and leave out the header column. Number 2 with row headers
        // gives index 2 - 1 + 1 = 2, the third field. An index found by name already counts the
        // header column and is not shifted.
        int64_t column = csv->m_nStartColumnBy == 1 ? FindColumn(csv->m_startColumnName.GetBuffer())
                                                    : static_cast<int64_t>(csv->m_nStartColumnNumber) - 1 +
                                                          (csv->m_bRowHeaders ? 1 : 0);
        // Reads down the three preview rows; with column headers the first is skipped, leaving at
        // most two values.
        for (int r = csv->m_bColumnHeaders ? 1 : 0; r < 3; ++r)
            add(m_pTable->m_previewRows[r], column);
    }
    else
    {
        int64_t row = csv->m_nStartRowBy == 1 ? FindRow(csv->m_startRowName.GetBuffer())
                                              : static_cast<int64_t>(csv->m_nStartRowNumber) - 1 +
                                                    (csv->m_bColumnHeaders ? 1 : 0);
        for (int c = csv->m_bRowHeaders ? 1 : 0; c < 3; ++c)
            add(m_pTable->m_previewColumns[c], row);
    }
    text = out.c_str();
}
