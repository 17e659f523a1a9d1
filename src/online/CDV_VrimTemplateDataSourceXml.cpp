// The data-sources file (".datasource") and the source elements it shares with project files.
#include <strings.h>

#include <cstring>
#include <memory>
#include <string>

#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "online/CDV_VrimTemplateDataSourceXml.h"
#include "projectfile/CDV_VrimJurnContext.h"

namespace
{

// ---- writing ----

void WriteTextAttribute(CDV_XmlWriter& writer, const char* name, const char* value)
{
    // A null value is written as empty text, so the attribute is present in the file either way.
    writer.WriteString(" ").WriteString(name).WriteString("=\"");
    writer.WriteEscapedText(value ? value : "", true).WriteString("\"");
}

void WriteUnsignedAttribute(CDV_XmlWriter& writer, const char* name, uint64_t value)
{
    writer.WriteString(" ").WriteString(name).WriteString("=\"").WriteUInt64(value).WriteString("\"");
}

void WriteFlagAttribute(CDV_XmlWriter& writer, const char* name, bool value)
{
    WriteTextAttribute(writer, name, value ? "true" : "false");
}

// A keyword of a table by number; an unknown number writes the empty text.
void WriteKeywordAttribute(CDV_XmlWriter& writer, const char* name, int32_t value,
                           std::initializer_list<const char*> keywords)
{
    const char* text = "";
    // With kSeparators, 2 writes "s" and 4 writes the empty text. On reading, Keyword() finds no
    // match for the empty text and leaves the field with the value it had.
    if (value >= 0 && static_cast<size_t>(value) < keywords.size())
        text = keywords.begin()[value];
    WriteTextAttribute(writer, name, text);
}

// Leaves the start tag open so that the caller can add its own attributes. The caller has to end
// it, with " />" for an element without children or " >" before a child element.
void WriteStartOfSource(CDV_XmlWriter& writer, const char* element, const CDV_VrimTemplateDataSource& source)
{
    writer.WriteString("<").WriteString(element);
    WriteUnsignedAttribute(writer, "i", source.m_nIdentifier);
    WriteTextAttribute(writer, "n", source.m_name.GetBuffer());
}

// ---- reading ----

class AttributeReader
{
public:
    // Fetches the attribute list once; the getters then search it by name. A getter whose
    // attribute is missing leaves its output untouched, so whatever the source held before reading
    // acts as the default.
    explicit AttributeReader(const CDV_XmlNode& element) { element.GetAttributes(m_list); }

    bool Text(const char* name, CDV_String& out) const
    {
        CDV_XmlNode value;
        if (!m_list.GetAttribute(name, value))
            return false;
        value.GetValue(out);
        return true;
    }
    void Flag(const char* name, bool& out) const
    {
        CDV_String text;
        // The letter case of "true" does not matter, but any other text that is present, such as
        // "1" or the empty text, sets the flag to false.
        if (Text(name, text))
            out = strcasecmp(text.GetBuffer(), "true") == 0;
    }
    template <typename T>
    void Unsigned(const char* name, T& out) const
    {
        CDV_String text;
        uint64_t value = 0;
        // The text is parsed at 64 bits whatever T is and then cast to the field's type. Text that
        // does not parse counts as a missing attribute.
        if (Text(name, text) && ParseUInt64Text(text.GetBuffer(), 0, value))
            out = static_cast<T>(value);
    }
    void Signed(const char* name, int64_t& out) const
    {
        CDV_String text;
        int64_t value = 0;
        if (Text(name, text) && ParseInt64Text(text.GetBuffer(), 0, value))
            out = value;
    }
    // Gives the position of the matching keyword in the table, the reverse of
    // WriteKeywordAttribute: "s" in kSeparators gives 2. The comparison respects letter case,
    // unlike Flag(), and an unknown word leaves the output as it was.
    void Keyword(const char* name, int32_t& out, std::initializer_list<const char*> keywords) const
    {
        CDV_String text;
        if (!Text(name, text))
            return;
        int32_t index = 0;
        for (const char* keyword : keywords)
        {
            if (strcmp(keyword, text.GetBuffer()) == 0)
            {
                out = index;
                return;
            }
            ++index;
        }
    }

private:
    CDV_XmlAttributeList m_list;
};

void ReadCommon(const AttributeReader& read, CDV_VrimTemplateDataSource& source)
{
    read.Unsigned("i", source.m_nIdentifier);
    read.Text("n", source.m_name);
}

void ReadAutoIncrement(const AttributeReader& read, CDV_VrimTemplateDataSource& source)
{
    // Both locals start from the source's present values, so a missing attribute stores back what
    // was already there. SetAutoIncrement is called in either case.
    bool on = source.GetAutoIncrement();
    read.Flag("auto_inc", on);
    source.SetAutoIncrement(on);
    int64_t step = static_cast<int64_t>(source.m_nStep);
    read.Signed("auto_inc_num", step);
    source.m_nStep = static_cast<uint64_t>(step);
}

// Returns the name as a std::string so that callers can compare its text with == and pass it on as
// a C string.
std::string ElementName(const CDV_XmlNode& node)
{
    std::string name;
    node.GetName(name);
    return name;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Elements of the kinds

bool CDV_VrimTemplateDataSourceCode::WriteXml(CDV_XmlWriter& writer)
{
    WriteStartOfSource(writer, "template_dsrc_code", *this);
    WriteTextAttribute(writer, "c", m_code.GetBuffer());
    WriteFlagAttribute(writer, "auto_inc", GetAutoIncrement());
    WriteUnsignedAttribute(writer, "auto_inc_num", m_nStep);
    writer.WriteString(" />\n");
    // The single writes above are not checked; the writer's failure state is asked once, after the
    // last of them.
    return !writer.HasFailed();
}

// Attributes that are missing keep the source's present values, so the read has no way to fail.
// The context is unused because this kind loads no file of its own.
bool CDV_VrimTemplateDataSourceCode::ReadXml(const CDV_XmlNode& element, CDV_VrimJurnContext&)
{
    const AttributeReader read(element);
    ReadCommon(read, *this);
    read.Text("c", m_code);
    ReadAutoIncrement(read, *this);
    return true;
}

bool CDV_VrimTemplateDataSourceText::WriteXml(CDV_XmlWriter& writer)
{
    WriteStartOfSource(writer, "template_dsrc_text", *this);
    WriteTextAttribute(writer, "s", m_pattern.GetBuffer());
    writer.WriteString(" />\n");
    return !writer.HasFailed();
}

bool CDV_VrimTemplateDataSourceText::ReadXml(const CDV_XmlNode& element, CDV_VrimJurnContext&)
{
    const AttributeReader read(element);
    ReadCommon(read, *this);
    // The pattern is stored as it stands. The sources it names are not looked up here, so they may
    // come later in the file.
    read.Text("s", m_pattern);
    return true;
}

namespace
{
// In these tables the position of a keyword is the number held in the source's field, and the
// keyword is what the file holds. Reordering a table, or inserting into its middle, would change
// what the numbers in memory stand for; renaming a keyword would make files already saved fall
// back to the default for it.
const std::initializer_list<const char*> kDateFormats = {"c",         "YYYY_MM_DD", "MM_DD_YYYY",
                                                         "MMslDDslYYYY", "MM_DD_YY", "MM_YYYY",
                                                         "mm_DD_YYYY"};
const std::initializer_list<const char*> kSeparators = {"custom", "c", "s", "t"};
const std::initializer_list<const char*> kDataTypes = {"c", "i", "t"};
const std::initializer_list<const char*> kNumOrName = {"num", "name"};
const std::initializer_list<const char*> kRowsColumns = {"r", "c"};
const std::initializer_list<const char*> kCases = {"n", "u", "l"};
const std::initializer_list<const char*> kStarts = {"c", "n"};
const std::initializer_list<const char*> kUnits = {"y", "m", "d"};
}  // namespace

bool CDV_VrimTemplateDataSourceDate::WriteXml(CDV_XmlWriter& writer)
{
    WriteStartOfSource(writer, "template_dsrc_date", *this);
    WriteKeywordAttribute(writer, "fmt", m_nFormat, kDateFormats);
    WriteTextAttribute(writer, "fmt_s", m_customFormat.GetBuffer());
    WriteKeywordAttribute(writer, "start_type", m_nStart, kStarts);
    // The fixed date goes out as three plain numbers whichever start type is set, so a date that
    // is not in use at the moment is still kept in the file.
    WriteUnsignedAttribute(writer, "date_m", static_cast<uint64_t>(m_fixedDate.m_month));
    WriteUnsignedAttribute(writer, "date_d", static_cast<uint64_t>(m_fixedDate.m_day));
    WriteUnsignedAttribute(writer, "date_y", static_cast<uint64_t>(m_fixedDate.m_year));
    WriteFlagAttribute(writer, "auto_inc", GetAutoIncrement());
    WriteKeywordAttribute(writer, "auto_inc_type", m_nAdvanceUnit, kUnits);
    WriteUnsignedAttribute(writer, "auto_inc_num", m_nStep);
    writer.WriteString(" />\n");
    return !writer.HasFailed();
}

bool CDV_VrimTemplateDataSourceDate::ReadXml(const CDV_XmlNode& element, CDV_VrimJurnContext&)
{
    const AttributeReader read(element);
    ReadCommon(read, *this);
    read.Keyword("fmt", m_nFormat, kDateFormats);
    read.Text("fmt_s", m_customFormat);
    read.Keyword("start_type", m_nStart, kStarts);
    // These defaults stand for missing attributes: an element without any date part gets day 1 of
    // month 1 of year 1, not the date the source had before.
    uint64_t month = 1, day = 1, year = 1;
    read.Unsigned("date_m", month);
    read.Unsigned("date_d", day);
    read.Unsigned("date_y", year);
    // Out-of-range parts of outside files are brought into the calendar.
    if (month < 1 || month > 12)
        month = 1;
    // The bound is applied while the value is still unsigned, so a huge number becomes 9999 here
    // and cannot turn negative in the casts below.
    if (year > 9999)
        year = 9999;
    // Month and year must be settled before the days are counted, since the length of February
    // depends on both. Day 31 with month 4 becomes day 1, not 30, while month 13 first becomes 1
    // and then day 31 stays.
    const uint64_t days = static_cast<uint64_t>(CDV_DateTime::DaysInMonth(static_cast<int64_t>(year),
                                                                         static_cast<int64_t>(month)));
    if (day < 1 || day > days)
        day = 1;
    m_fixedDate.SetDate(static_cast<int64_t>(month), static_cast<int64_t>(day), static_cast<int64_t>(year));
    ReadAutoIncrement(read, *this);
    read.Keyword("auto_inc_type", m_nAdvanceUnit, kUnits);
    return true;
}

bool CDV_VrimTemplateDataSourceCsv::WriteXml(CDV_XmlWriter& writer)
{
    WriteStartOfSource(writer, "template_dsrc_csv", *this);
    WriteKeywordAttribute(writer, "sep", m_nSeparatorKind, kSeparators);
    WriteTextAttribute(writer, "ssep", m_customSeparator.GetBuffer());
    WriteFlagAttribute(writer, "trim", m_bTrim != 0);
    WriteKeywordAttribute(writer, "dt", m_nDataType, kDataTypes);
    WriteFlagAttribute(writer, "colh", m_bColumnHeaders != 0);
    WriteFlagAttribute(writer, "rowh", m_bRowHeaders != 0);
    // Name and number of the start column are both written, and this keyword tells which of the
    // two applies. The start row below works the same way.
    WriteKeywordAttribute(writer, "start_colt", m_nStartColumnBy, kNumOrName);
    WriteTextAttribute(writer, "start_col_name", m_startColumnName.GetBuffer());
    WriteUnsignedAttribute(writer, "start_col_num", m_nStartColumnNumber);
    WriteKeywordAttribute(writer, "start_rowt", m_nStartRowBy, kNumOrName);
    WriteTextAttribute(writer, "start_row_name", m_startRowName.GetBuffer());
    WriteUnsignedAttribute(writer, "start_row_num", m_nStartRowNumber);
    WriteFlagAttribute(writer, "auto_inc", GetAutoIncrement());
    WriteKeywordAttribute(writer, "auto_inc_type", m_nAdvanceAlong, kRowsColumns);
    WriteUnsignedAttribute(writer, "auto_inc_num", m_nStep);
    WriteKeywordAttribute(writer, "case_type", m_nCase, kCases);
    // The tag ends with " >" because the CSV file follows as a child element. Without a file the
    // element stays empty, and ReadXml then finds no child to load.
    writer.WriteString(" >");
    if (m_pCsvFile)
        m_pCsvFile->WriteXml(writer);
    writer.WriteString("</template_dsrc_csv>\n");
    return !writer.HasFailed();
}

bool CDV_VrimTemplateDataSourceCsv::ReadXml(const CDV_XmlNode& element, CDV_VrimJurnContext& context)
{
    const AttributeReader read(element);
    ReadCommon(read, *this);
    read.Keyword("sep", m_nSeparatorKind, kSeparators);
    read.Text("ssep", m_customSeparator);
    // The source holds its flags as 0 or 1 while Flag() fills a bool, so the value passes through
    // this local. Reloading it from the field before each read keeps the field's value when the
    // attribute is missing.
    bool flag = m_bTrim != 0;
    read.Flag("trim", flag);
    m_bTrim = flag ? 1 : 0;
    read.Keyword("dt", m_nDataType, kDataTypes);
    flag = m_bColumnHeaders != 0;
    read.Flag("colh", flag);
    m_bColumnHeaders = flag ? 1 : 0;
    flag = m_bRowHeaders != 0;
    read.Flag("rowh", flag);
    m_bRowHeaders = flag ? 1 : 0;
    read.Keyword("start_colt", m_nStartColumnBy, kNumOrName);
    read.Text("start_col_name", m_startColumnName);
    read.Unsigned("start_col_num", m_nStartColumnNumber);
    read.Keyword("start_rowt", m_nStartRowBy, kNumOrName);
    read.Text("start_row_name", m_startRowName);
    read.Unsigned("start_row_num", m_nStartRowNumber);
    ReadAutoIncrement(read, *this);
    read.Keyword("auto_inc_type", m_nAdvanceAlong, kRowsColumns);
    read.Keyword("case_type", m_nCase, kCases);

    // The children come after the attributes because loading a CSV file needs the separator, which
    // "sep" and "ssep" have just set.
    CDV_XmlNodeList children;
    element.GetChildren(children);
    for (int i = 0; i < children.GetCount(); ++i)
    {
        CDV_XmlNode child;
        if (!children.GetItem(i, child) || ElementName(child) != "template_dsrc_file")
            continue;
        auto* file = new CDV_VrimTemplateDataSourceFileCsv;
        file->ReadXml(child);
        // A file that belongs to a list is left to that list; one without an owner would be lost
        // here and is deleted. With several file elements the last one stays.
        if (m_pCsvFile && !m_pCsvFile->GetOwnerList())
            delete m_pCsvFile;
        // The file is attached before any attempt to load it, so the source keeps the entry and
        // its location even when the loading fails.
        m_pCsvFile = file;
        CDV_VrimCsvSeparator separator;
        GetSeparator(separator);
        // The stored location is tried first; the folder of the project is searched when that
        // fails.
        if (file->LoadFromOwnLocation(separator))
            continue;
        // A CSV file that moved together with the project keeps its name beside it.
        if (!context.m_file.IsEmpty())
        {
            CDV_Path folder;
            CDV_Path beside;
            // For a stored location "a/list.csv" and a project in folder "b", this tries
            // "b/list.csv". The existence test comes before Load(), and any step that fails leads
            // on to the report below.
            if (context.m_file.GetFolder(folder) &&
                beside.SetChildPath(file->m_location.GetFileName().c_str(), folder) && beside.FileExists() &&
                file->Load(beside, separator, false))
                continue;
            context.AddMissingCsvFile(file->m_location.GetPathString().c_str(), this);
        }
    }
    // A CSV file that could not be loaded is no failure of the read: the source is still complete
    // apart from its data.
    return true;
}

// ---------------------------------------------------------------------------------------------
// The file

bool CDV_VrimTemplateDataSourceList::WriteFile(const CDV_Path& path)
{
    CDV_FileTypeInfo options;
    InitFileTypeInfo(options);
    CDV_XmlWriter writer;
    if (!writer.Open(path, options, true))
        return false;
    VrimWriteTemplateDataSources(*this, writer);
    // The results of the single sources are not passed on, so what Close() returns decides whether
    // the file counts as written.
    return writer.Close();
}

void VrimWriteTemplateDataSources(CDV_VrimTemplateDataSourceList& list, CDV_XmlWriter& writer)
{
    writer.WriteString("<vrim_template_data_sources version_major=\"6\" version_minor=\"1\" >\n");
    // Sources go out in list order, and ReadSourcesOf adds them in the order of the elements, so
    // the order survives saving and loading.
    for (CDV_VrimTemplateDataSource* source : list.m_vecSources)
        source->WriteXml(writer);
    writer.WriteString("</vrim_template_data_sources>\n");
}

// Adds the sources found under the element to those already in the list; nothing is cleared first.
void CDV_VrimTemplateDataSourceList::ReadSourcesOf(const CDV_XmlNode& root, CDV_VrimJurnContext& context)
{
    CDV_XmlNodeList children;
    root.GetChildren(children);
    for (int i = 0; i < children.GetCount(); ++i)
    {
        CDV_XmlNode child;
        if (!children.GetItem(i, child))
            continue;
        CDV_VrimTemplateDataSource* source = NewTemplateDataSourceFor(ElementName(child).c_str());
        // An element whose name belongs to no known kind is skipped, and the ones after it are
        // still read.
        if (!source)
            continue;
        source->ReadXml(child, context);
        // The list takes over the source when Add() accepts it. A refused source still belongs to
        // this method and has to be deleted here.
        if (!Add(source, true))
            delete source;
    }
}

bool CDV_VrimTemplateDataSourceList::ReadBytes(const char* bytes, size_t length)
{
    // The bound is tested here as well as in ReadFile, because this method can be handed bytes
    // directly. A length equal to the bound is accepted.
    if (!bytes || length > kVrimTemplateSourcesMaxFileBytes)
        return false;
    CDV_XmlReader reader;
    CDV_XmlNode root;
    if (!reader.OpenMemory(bytes, length) || !reader.GetRootElement(root))
        return false;
    // The sources element is looked for among the children of the node that GetRootElement gives.
    // Finding it is what counts as success, so an element without any source still returns true.
    // When the result is false, nothing has been added to the list.
    bool found = false;
    CDV_XmlNodeList children;
    root.GetChildren(children);
    for (int i = 0; i < children.GetCount(); ++i)
    {
        CDV_XmlNode child;
        if (!children.GetItem(i, child) || ElementName(child) != "vrim_template_data_sources")
            continue;
        found = true;
        // A context of this read alone, without a project location: missing files are not
        // reported, the sources keep their entries until a file is chosen for them.
        CDV_VrimJurnContext context;
        ReadSourcesOf(child, context);
    }
    return found;
}

bool CDV_VrimTemplateDataSourceList::ReadFile(const CDV_Path& path)
{
    FILE* file = path.OpenFile("rb");
    if (!file)
        return false;
    std::string data;
    char buffer[65536];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0)
    {
        data.append(buffer, got);
        // Stops soon after the bound is passed, so a huge file is not read whole. The bound is 128
        // full buffers: after those, one more byte ends the loop, and ReadBytes then refuses the
        // data because of its size.
        if (data.size() > kVrimTemplateSourcesMaxFileBytes)
            break;
    }
    fclose(file);
    return ReadBytes(data.data(), data.size());
}
