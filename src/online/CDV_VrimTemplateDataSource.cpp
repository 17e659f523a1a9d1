/*
 * Produces the changing text that fills a template page: running codes, CSV cells, dates and
 * patterns that quote other sources. A source keeps a position and a step; GetValue reads at the
 * position, Advance moves it by the step, and SetPageStart computes it afresh from a page number.
 * Text sources look up the sources they quote through the owner that the list's Add sets, and
 * advance them while expanding. A list owns its sources, belongs to one document number and is
 * kept in a shared table from creation to release.
 */
#include "online/CDV_VrimTemplateDataSource.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "document/CDV_VrimDataSourceFileList.h"
#include "document/objects/CDV_VrimObject.h"

namespace
{

// Compared with an object's m_nKind in the CanApplyTo methods below.
constexpr int32_t kObjectKindText = 8;
constexpr int32_t kObjectKindImage = 13;

// The decimal digits plus a non-negative amount, without leading zeros.
std::string AddToDecimal(const std::string& digits, uint64_t amount)
{
    // Adds digit by digit on the string, so the length of the number is not bound by 64 bits.
    // Results are gathered lowest digit first: "199" plus 5 gives 4, 0, 2 and is reversed to
    // "204".
    std::string out;
    unsigned carry = 0;
    size_t i = digits.size();
    // The loop outlasts the digits while an amount or a carry remains, so "99" plus 1 grows to
    // "100".
    while (i > 0 || amount > 0 || carry)
    {
        unsigned d = carry + static_cast<unsigned>(amount % 10);
        amount /= 10;
        if (i > 0)
            d += static_cast<unsigned>(digits[--i] - '0');
        carry = d / 10;
        out.push_back(static_cast<char>('0' + d % 10));
    }
    // The text is still reversed here, so zeros at its back are the leading ones: "007" plus 1
    // stands as "800" and becomes "8". The size test keeps a single "0".
    while (out.size() > 1 && out.back() == '0')
        out.pop_back();
    // Reached with no digits and an amount of 0, when the loop never ran.
    if (out.empty())
        out = "0";
    std::reverse(out.begin(), out.end());
    return out;
}

// Walks a text pattern: calls `literal` with plain text and `placeholder` with each closed
// placeholder's inner text.
template <typename Literal, typename Placeholder>
void WalkPattern(const std::string& pattern, Literal literal, Placeholder placeholder)
{
    // Holds the open placeholder with its brace, so that it can be given back unchanged if it
    // never closes. For "a{b{c}d" the calls are literal "a", literal "{b", placeholder "c",
    // literal "d".
    std::string gathered;
    bool open = false;
    for (char c : pattern)
    {
        if (c == '{')
        {
            // A second opening brace ends the first attempt, which becomes plain text;
            // placeholders do not nest.
            if (open)
                literal(gathered);
            gathered = "{";
            open = true;
        }
        else if (c == '}' && open)
        {
            // The brace at the front is dropped, leaving the name alone. "{}" therefore calls
            // placeholder with empty text.
            placeholder(gathered.substr(1));
            gathered.clear();
            open = false;
        }
        else if (open)
            gathered.push_back(c);
        else
        {
            std::string one(1, c);
            literal(one);
        }
    }
    // A pattern that ends inside a placeholder keeps that tail as plain text, brace included.
    if (open)
        literal(gathered);
}

// The table is built on first use, so it does not depend on the order in which static objects are
// initialised. It holds plain pointers and does not delete the lists.
std::vector<CDV_VrimTemplateDataSourceList*>& TemplateSourceLists()
{
    static std::vector<CDV_VrimTemplateDataSourceList*> lists;
    return lists;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The base

CDV_VrimTemplateDataSource::CDV_VrimTemplateDataSource() : m_nIdentifier(VrimTemplateNewIdentifier()) {}

CDV_VrimTemplateDataSource::~CDV_VrimTemplateDataSource() = default;

void CDV_VrimTemplateDataSource::CopySettings(const CDV_VrimTemplateDataSource*) {}

bool CDV_VrimTemplateDataSource::CanApplyTo(CDV_VrimObject*)
{
    return false;
}

bool CDV_VrimTemplateDataSource::ApplyTo(CDV_VrimObject*)
{
    return false;
}

// Moves the position whether or not auto-increment is on; the code, CSV and date sources test that
// flag when they read the position.
uint64_t CDV_VrimTemplateDataSource::Advance()
{
    m_nPosition += static_cast<int64_t>(m_nStep);
    return m_nStep;
}

// Gives the position a page starts at without walking the pages before it. With auto-increment on,
// step 5 and 3 uses per page, page 2 starts at 2 * 5 * 3 = 30. Page 0, or a use count of 0, gives
// position 0.
void CDV_VrimTemplateDataSource::SetPageStart(int64_t page)
{
    const int64_t perUse = GetAutoIncrement() ? static_cast<int64_t>(m_nStep) : 1;
    m_nPosition = page * perUse * static_cast<int64_t>(m_nUsesPerPage);
}

void CDV_VrimTemplateDataSource::GetDescription(CDV_String&) {}

void CDV_VrimTemplateDataSource::GetSample(CDV_String&) {}

// The value equals the sample unless a kind overrides this, as the CSV source does because its
// sample is only a preview.
void CDV_VrimTemplateDataSource::GetValue(CDV_String& text)
{
    GetSample(text);
}

bool CDV_VrimTemplateDataSource::WriteXml(CDV_XmlWriter&)
{
    return true;
}

bool CDV_VrimTemplateDataSource::ReadXml(const CDV_XmlNode&, CDV_VrimJurnContext&)
{
    return true;
}

// Leaves the list as it was, whereas the text source clears it before filling it.
int64_t CDV_VrimTemplateDataSource::GetReferencedSources(std::vector<CDV_VrimTemplateDataSource*>&)
{
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Code

CDV_VrimTemplateDataSourceCode::CDV_VrimTemplateDataSourceCode()
{
    m_nKind = kVrimSourceCode;
    // A code counts by default; the other kinds start with auto-increment off.
    m_nAutoIncrement = 1;
}

void CDV_VrimTemplateDataSourceCode::CopySettings(const CDV_VrimTemplateDataSource* other)
{
    // The cast gives null for a null pointer as well as for a source of another kind, and both
    // leave this source unchanged. Name, identifier, position and owner are not copied.
    const auto* code = dynamic_cast<const CDV_VrimTemplateDataSourceCode*>(other);
    if (!code)
        return;
    m_code = code->m_code;
    m_nAutoIncrement = code->m_nAutoIncrement;
    m_nStep = code->m_nStep;
}

bool CDV_VrimTemplateDataSourceCode::CanApplyTo(CDV_VrimObject* object)
{
    return object && object->m_nKind == kObjectKindText;
}

void CDV_VrimTemplateDataSourceCode::GetSample(CDV_String& text)
{
    const std::string code = m_code.GetBuffer();
    // The unchanged code is the answer for the early returns below: auto-increment off, an empty
    // code, or no digits at the end.
    text = m_code;
    if (!GetAutoIncrement() || code.empty())
        return;
    // Finds where the trailing digits begin. In "A7-099" only "099" counts; "LOT-12A" ends in a
    // letter and has no number to move.
    size_t start = code.size();
    while (start > 0 && code[start - 1] >= '0' && code[start - 1] <= '9')
        --start;
    if (start == code.size())
        return;
    const std::string digits = code.substr(start);
    std::string number;
    // The position is the distance from the written number: "A099" at position 2 gives "A101".
    // Leading zeros are lost even at position 0, so "A007" then reads "A7". For negative positions
    // the +1 inside and outside the negation avoids overflow at the lowest 64-bit value.
    if (m_nPosition >= 0)
        number = AddToDecimal(digits, static_cast<uint64_t>(m_nPosition));
    else
    {
        // Moving back below the number's start: plain 64-bit arithmetic, clamped at 0.
        const uint64_t back = static_cast<uint64_t>(-(m_nPosition + 1)) + 1;
        // Nineteen decimal digits fit in 64 unsigned bits, so stoull cannot go out of range here.
        // "12" at position -5 gives 7, and at -20 it gives 0.
        const uint64_t value = digits.size() > 19 ? UINT64_MAX : std::stoull(digits);
        number = std::to_string(value > back ? value - back : 0);
    }
    text = (code.substr(0, start) + number).c_str();
}

// ---------------------------------------------------------------------------------------------
// CSV

CDV_VrimTemplateDataSourceCsv::CDV_VrimTemplateDataSourceCsv()
{
    m_nKind = kVrimSourceCsv;
}

void CDV_VrimTemplateDataSourceCsv::CopySettings(const CDV_VrimTemplateDataSource* other)
{
    const auto* csv = dynamic_cast<const CDV_VrimTemplateDataSourceCsv*>(other);
    if (!csv)
        return;
    m_nSeparatorKind = csv->m_nSeparatorKind;
    m_customSeparator = csv->m_customSeparator;
    m_nStartColumnBy = csv->m_nStartColumnBy;
    m_nStartColumnNumber = csv->m_nStartColumnNumber;
    m_startColumnName = csv->m_startColumnName;
    m_nStartRowBy = csv->m_nStartRowBy;
    m_nStartRowNumber = csv->m_nStartRowNumber;
    m_startRowName = csv->m_startRowName;
    m_bColumnHeaders = csv->m_bColumnHeaders;
    m_bRowHeaders = csv->m_bRowHeaders;
    m_bTrim = csv->m_bTrim;
    m_nDataType = csv->m_nDataType;
    m_nCase = csv->m_nCase;
    m_nAdvanceAlong = csv->m_nAdvanceAlong;
    m_nAutoIncrement = csv->m_nAutoIncrement;
    m_nStep = csv->m_nStep;
    // Both sources now point at the same file object; neither owns it.
    m_pCsvFile = csv->m_pCsvFile;
}

bool CDV_VrimTemplateDataSourceCsv::CanApplyTo(CDV_VrimObject* object)
{
    if (!object)
        return false;
    // A colour can go to an object of any kind, while image files and text need the matching kind.
    // An unknown data type fits nothing.
    switch (m_nDataType)
    {
    case 0:
        return true;
    case 1:
        return object->m_nKind == kObjectKindImage;
    case 2:
        return object->m_nKind == kObjectKindText;
    default:
        return false;
    }
}

void CDV_VrimTemplateDataSourceCsv::GetSeparator(CDV_VrimCsvSeparator& separator) const
{
    switch (m_nSeparatorKind)
    {
    case 0:
        separator.m_text = m_customSeparator;
        break;
    case 2:
        separator.m_text = ";";
        break;
    case 3:
        separator.m_text = "\t";
        break;
    // Covers kind 1 and also any unknown number, so a separator is still set.
    default:
        separator.m_text = ",";
        break;
    }
    separator.m_bTrim = m_bTrim;
}

void CDV_VrimTemplateDataSourceCsv::GetDescription(CDV_String& text)
{
    // Without a file the caller's text stays as it was; GetSample behaves the same way, but
    // GetValue empties it.
    if (m_pCsvFile)
        text = m_pCsvFile->m_location.GetFileName().c_str();
}

void CDV_VrimTemplateDataSourceCsv::GetSample(CDV_String& text)
{
    if (m_pCsvFile)
        m_pCsvFile->GetPreviewText(text, this);
}

bool CDV_VrimTemplateDataSourceCsv::GetCellIndex(int64_t& row, int64_t& column) const
{
    if (!m_pCsvFile)
        return false;
    // Numbers count from 1 and leave out the header, while the result counts from 0 and includes
    // it. Start column 2 is index 1, or index 2 when the first column holds row headers.
    column = m_nStartColumnBy == 1 ? m_pCsvFile->FindColumn(m_startColumnName.GetBuffer())
                                   : static_cast<int64_t>(m_nStartColumnNumber) - 1 + (m_bRowHeaders ? 1 : 0);
    // The header switches work crosswise: column headers take up a row, and so shift the row.
    // Names are looked up in the table and get no shift.
    row = m_nStartRowBy == 1 ? m_pCsvFile->FindRow(m_startRowName.GetBuffer())
                             : static_cast<int64_t>(m_nStartRowNumber) - 1 + (m_bColumnHeaders ? 1 : 0);
    // Tested before the position is added; otherwise a missing name at -1 would turn into row 0 at
    // position 1.
    if (row < 0 || column < 0)
        return false;
    if (GetAutoIncrement())
    {
        // Only one axis moves. Start row 1 under column headers is index 1, and position 3 along
        // the rows makes it 4.
        if (m_nAdvanceAlong == 0)
            row += m_nPosition;
        else
            column += m_nPosition;
    }
    // Tested again because a negative position can lead back before the first row or column.
    return row >= 0 && column >= 0;
}

void CDV_VrimTemplateDataSourceCsv::GetValue(CDV_String& text)
{
    // Cleared first, so a source without a file gives empty text rather than the caller's old
    // content.
    text.Empty();
    if (!m_pCsvFile)
        return;
    m_pCsvFile->GetCellValue(text, this);
    if (m_bTrim)
        text.Trim();
    if (m_nCase == 1)
        text.MakeUpper();
    else if (m_nCase == 2)
        text.MakeLower();
}

// ---------------------------------------------------------------------------------------------
// Date

CDV_VrimTemplateDataSourceDate::CDV_VrimTemplateDataSourceDate()
{
    m_nKind = kVrimSourceDate;
}

// Takes over the format, start and advance settings from another date source; a null or different
// kind changes nothing.
void CDV_VrimTemplateDataSourceDate::CopySettings(const CDV_VrimTemplateDataSource* other)
{
    const auto* date = dynamic_cast<const CDV_VrimTemplateDataSourceDate*>(other);
    if (!date)
        return;
    m_nFormat = date->m_nFormat;
    m_customFormat = date->m_customFormat;
    m_nStart = date->m_nStart;
    m_fixedDate = date->m_fixedDate;
    m_nAdvanceUnit = date->m_nAdvanceUnit;
    m_nAutoIncrement = date->m_nAutoIncrement;
    m_nStep = date->m_nStep;
}

bool CDV_VrimTemplateDataSourceDate::CanApplyTo(CDV_VrimObject* object)
{
    return object && object->m_nKind == kObjectKindText;
}

const char* CDV_VrimTemplateDataSourceDate::GetBuiltInFormat(int32_t choice)
{
    static const char* const formats[] = {"",
                                          "{YYYY}-{MM}-{DD}",
                                          "{MM}-{DD}-{YYYY}",
                                          "{MM}/{DD}/{YYYY}",
                                          "{MM}-{DD}-{YY}",
                                          "{MM}-{YYYY}",
                                          "{mm} {DD}, {YYYY}"};
    // Slot 0 of the table is a filler that lets the choice serve as the index. Choice 0 means a
    // custom format, which the callers handle before coming here.
    return choice >= 1 && choice <= 6 ? formats[choice] : "";
}

void CDV_VrimTemplateDataSourceDate::GetDescription(CDV_String& text)
{
    text = m_nFormat == 0 ? m_customFormat.GetBuffer() : GetBuiltInFormat(m_nFormat);
}

void CDV_VrimTemplateDataSourceDate::FormatDate(const CDV_DateTime& date, const char* format, CDV_String& out)
{
    std::string text = format ? format : "";
    // The search goes on behind the inserted value, so inserted text is not searched again for the
    // same token. The braces belong to the token: "{M}" does not match within "{MM}", and upper
    // and lower case are distinct, "{MM}" giving "03" where "{mm}" gives the month's name.
    auto replaceAll = [&text](const char* token, const std::string& value) {
        const size_t length = strlen(token);
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
            text.replace(at, length, value);
    };
    // One buffer serves all conversions; both helpers copy it into a string before the next one
    // overwrites it.
    char buffer[64];
    auto number = [&buffer](const char* fmt, long long value) {
        snprintf(buffer, sizeof buffer, fmt, value);
        return std::string(buffer);
    };
    // The date call in the argument fills the buffer before this body runs. When it reports
    // failure the token is replaced with nothing.
    auto name = [&buffer](bool ok) { return ok ? std::string(buffer) : std::string(); };
    replaceAll("{YYYY}", number("%lld", date.m_year));
    replaceAll("{YY}", number("%lld", date.m_year % 100));
    replaceAll("{MM}", number("%02lld", date.m_month));
    replaceAll("{M}", number("%lld", date.m_month));
    replaceAll("{mm}", name(date.GetMonthName(buffer, sizeof buffer)));
    replaceAll("{m}", name(date.GetMonthShortName(buffer, sizeof buffer)));
    replaceAll("{DD}", number("%02lld", date.m_day));
    replaceAll("{D}", number("%lld", date.m_day));
    replaceAll("{dd}", name(date.GetWeekdayName(buffer, sizeof buffer)));
    replaceAll("{d}", name(date.GetWeekdayShortName(buffer, sizeof buffer)));
    out = text.c_str();
}

void CDV_VrimTemplateDataSourceDate::GetSample(CDV_String& text)
{
    CDV_DateTime date;
    // A date object made without arguments stands for the current date, so only the fixed start
    // needs an assignment.
    if (m_nStart == 0)
        date = m_fixedDate;
    if (GetAutoIncrement() && m_nPosition != 0)
    {
        // The position counts whole units from the start date: 30 January at position 3 in days
        // gives 2 February. A unit other than 0 or 1 counts as days.
        if (m_nAdvanceUnit == 0)
            date.AddYears(m_nPosition);
        else if (m_nAdvanceUnit == 1)
            date.AddMonths(m_nPosition);
        else
            date.AddDays(m_nPosition);
    }
    const CDV_String format = m_nFormat == 0 ? m_customFormat.GetBuffer() : GetBuiltInFormat(m_nFormat);
    FormatDate(date, format.GetBuffer(), text);
}

// ---------------------------------------------------------------------------------------------
// Text

CDV_VrimTemplateDataSourceText::CDV_VrimTemplateDataSourceText()
{
    m_nKind = kVrimSourceText;
}

void CDV_VrimTemplateDataSourceText::CopySettings(const CDV_VrimTemplateDataSource* other)
{
    if (const auto* source = dynamic_cast<const CDV_VrimTemplateDataSourceText*>(other))
        m_pattern = source->m_pattern;
}

bool CDV_VrimTemplateDataSourceText::CanApplyTo(CDV_VrimObject* object)
{
    return object && object->m_nKind == kObjectKindText;
}

// Reading a text source has a side effect: the sources it quotes move on, so a second call can
// give a different text.
void CDV_VrimTemplateDataSourceText::GetSample(CDV_String& text)
{
    // A placeholder that names this source, or a text source whose pattern is being expanded
    // further up, stays text: a pattern never expands itself.
    const bool wasEvaluating = m_bEvaluating;
    // Set before the walk so that nested text sources can see it. If A quotes B and B quotes A,
    // expanding A expands B once and leaves "{A}" inside it, which ends the recursion.
    m_bEvaluating = true;
    std::string out;
    WalkPattern(
        m_pattern.GetBuffer(), [&out](const std::string& plain) { out += plain; },
        [&out, this](const std::string& inner) {
            CDV_VrimTemplateDataSource* named = m_pOwner ? m_pOwner->FindByName(inner.c_str()) : nullptr;
            auto* namedText = dynamic_cast<CDV_VrimTemplateDataSourceText*>(named);
            // Unknown names also stay as written, as do all placeholders of a source that has no
            // owner list. Only text sources can recurse, so the other kinds need no flag.
            if (!named || (namedText && namedText->m_bEvaluating))
            {
                out += "{" + inner + "}";
                return;
            }
            CDV_String value;
            named->GetValue(value);
            out += value.GetBuffer();
            // Advanced after each use, not once per pattern: with a counting code "1" named n,
            // step 1 and position 0, "{n}-{n}" gives "1-2".
            named->Advance();
        });
    // Puts back the earlier state instead of false, so that an inner call cannot clear a flag set
    // by an outer one.
    m_bEvaluating = wasEvaluating;
    text = out.c_str();
}

// Lists the quoted sources in pattern order without advancing them. A name quoted twice is listed
// twice, and names that are not found are left out.
int64_t CDV_VrimTemplateDataSourceText::GetReferencedSources(std::vector<CDV_VrimTemplateDataSource*>& list)
{
    list.clear();
    WalkPattern(
        m_pattern.GetBuffer(), [](const std::string&) {},
        [&list, this](const std::string& inner) {
            if (CDV_VrimTemplateDataSource* named = m_pOwner ? m_pOwner->FindByName(inner.c_str()) : nullptr)
                list.push_back(named);
        });
    return static_cast<int64_t>(list.size());
}

// ---------------------------------------------------------------------------------------------
// The list

CDV_VrimTemplateDataSourceList::~CDV_VrimTemplateDataSourceList()
{
    RemoveAll();
}

// A refusal happens before the source is changed, and the caller then still owns it.
bool CDV_VrimTemplateDataSourceList::Add(CDV_VrimTemplateDataSource* source, bool makeUnique)
{
    if (!source)
        return false;
    if (!IsNameFree(source->m_name.GetBuffer()))
    {
        if (!makeUnique)
            return false;
        const std::string base = source->m_name.GetBuffer();
        CDV_String candidate;
        // Tries suffixes from 1 upwards: with "Lot" and "Lot_1" taken, a new "Lot" becomes
        // "Lot_2". The list is finite, so a free name turns up.
        for (int n = 1;; ++n)
        {
            candidate.Format("%s_%d", base.c_str(), n);
            if (IsNameFree(candidate.GetBuffer()))
                break;
        }
        source->m_name = candidate;
    }
    // Identifiers have to be distinct for FindById to reach each source. If the list holds 3 and
    // 7, an arriving 3 becomes 8.
    if (FindById(source->m_nIdentifier))
    {
        uint64_t largest = 0;
        for (CDV_VrimTemplateDataSource* existing : m_vecSources)
            largest = std::max(largest, existing->m_nIdentifier);
        source->m_nIdentifier = largest + 1;
    }
    source->m_pOwner = this;
    // A CSV file that no file list holds yet is handed to this document's list; a file that has an
    // owner is left there.
    if (CDV_VrimTemplateDataSourceFileCsv* file = source->m_pCsvFile; file && m_pCsvFiles && !file->GetOwnerList())
    {
        CDV_VrimTemplateDataSourceFile* held = AddDataSourceFile(m_pCsvFiles, file);
        // The file list may answer with another object that it already holds. The one passed in is
        // then deleted and the source switched over, so pointers kept to the old file are no
        // longer valid.
        if (held != file)
        {
            delete file;
            source->m_pCsvFile = static_cast<CDV_VrimTemplateDataSourceFileCsv*>(held);
        }
    }
    // Inserting before the first greater name keeps the list sorted without regard to case. The
    // final name must be settled by now, since it decides the place.
    auto it = m_vecSources.begin();
    for (; it != m_vecSources.end(); ++it)
        if (strcasecmp((*it)->m_name.GetBuffer(), source->m_name.GetBuffer()) > 0)
            break;
    m_vecSources.insert(it, source);
    return true;
}

bool CDV_VrimTemplateDataSourceList::Remove(uint64_t identifier)
{
    // An unknown identifier gives null here, which RemoveSource answers with false.
    return RemoveSource(FindById(identifier));
}

bool CDV_VrimTemplateDataSourceList::RemoveSource(CDV_VrimTemplateDataSource* source)
{
    // Compares addresses only and does not look into the source, so a pointer that is not in the
    // list is refused without being read.
    auto it = std::find(m_vecSources.begin(), m_vecSources.end(), source);
    if (!source || it == m_vecSources.end())
        return false;
    m_vecSources.erase(it);
    delete source;
    return true;
}

// The index is written only on a match; otherwise the caller's variable keeps its value.
CDV_VrimTemplateDataSource* CDV_VrimTemplateDataSourceList::FindById(uint64_t identifier, int64_t* index) const
{
    for (size_t i = 0; i < m_vecSources.size(); ++i)
        if (m_vecSources[i]->m_nIdentifier == identifier)
        {
            if (index)
                *index = static_cast<int64_t>(i);
            return m_vecSources[i];
        }
    return nullptr;
}

CDV_VrimTemplateDataSource* CDV_VrimTemplateDataSourceList::FindByName(const char* name, int64_t* index) const
{
    if (!name)
        return nullptr;
    // Case matters in this lookup, unlike in IsNameFree: a source named "Lot" blocks a new "lot",
    // yet the placeholder "{lot}" does not find it.
    for (size_t i = 0; i < m_vecSources.size(); ++i)
        if (strcmp(m_vecSources[i]->m_name.GetBuffer(), name) == 0)
        {
            if (index)
                *index = static_cast<int64_t>(i);
            return m_vecSources[i];
        }
    return nullptr;
}

bool CDV_VrimTemplateDataSourceList::IsNameFree(const char* name) const
{
    // A null name is tested as the empty name.
    for (CDV_VrimTemplateDataSource* source : m_vecSources)
        if (strcasecmp(source->m_name.GetBuffer(), name ? name : "") == 0)
            return false;
    return true;
}

void CDV_VrimTemplateDataSourceList::RemoveAll()
{
    for (CDV_VrimTemplateDataSource* source : m_vecSources)
        delete source;
    // Emptied after the deletes so that no dangling pointers stay behind; the list can be filled
    // again or cleared a second time.
    m_vecSources.clear();
}

// With a count of 0, SetPageStart puts every page at position 0, so the counts have to be set
// again before page starts differ.
void CDV_VrimTemplateDataSourceList::ResetUsesPerPage()
{
    for (CDV_VrimTemplateDataSource* source : m_vecSources)
        source->SetUsesPerPage(0);
}

// Adds n to the positions as it is, without multiplying by the step: with step 5, skipping 2 moves
// a code by 2. A negative n moves back.
void CDV_VrimTemplateDataSourceList::SkipAll(int64_t n)
{
    for (CDV_VrimTemplateDataSource* source : m_vecSources)
        source->Skip(n);
}

// Relies on the uses per page already set in each source.
void CDV_VrimTemplateDataSourceList::SetPageStartAll(int64_t page)
{
    for (CDV_VrimTemplateDataSource* source : m_vecSources)
        source->SetPageStart(page);
}

CDV_VrimTemplateDataSourceList* CreateTemplateDataSourceList(int64_t documentNumber)
{
    // One list per document number: a second request gets null, not the existing list.
    for (CDV_VrimTemplateDataSourceList* list : TemplateSourceLists())
        if (list->m_nDocumentNumber == documentNumber)
            return nullptr;
    // The file list is registered first, so if that fails there is no source list to undo.
    CDV_VrimDataSourceFileList* files = RegisterDataSourceFileList(documentNumber);
    if (!files)
        return nullptr;
    auto* list = new CDV_VrimTemplateDataSourceList;
    list->m_nDocumentNumber = documentNumber;
    list->m_pCsvFiles = files;
    TemplateSourceLists().push_back(list);
    return list;
}

void ReleaseTemplateDataSourceList(CDV_VrimTemplateDataSourceList* list)
{
    if (!list)
        return;
    auto& lists = TemplateSourceLists();
    // Taken out of the table first, which frees the document number for a new list and keeps the
    // table from pointing at a deleted one.
    lists.erase(std::remove(lists.begin(), lists.end(), list), lists.end());
    // Sources go before the file list is unregistered, so none is left pointing at a CSV file of
    // that list. The destructor's own RemoveAll then finds an empty list.
    list->RemoveAll();
    UnregisterDataSourceFileList(list->m_pCsvFiles);
    delete list;
}

// Element names must match exactly, including case. The new source belongs to the caller until a
// list's Add accepts it.
CDV_VrimTemplateDataSource* NewTemplateDataSourceFor(const char* elementName)
{
    if (!elementName)
        return nullptr;
    if (strcmp(elementName, "template_dsrc_code") == 0)
        return new CDV_VrimTemplateDataSourceCode;
    if (strcmp(elementName, "template_dsrc_csv") == 0)
        return new CDV_VrimTemplateDataSourceCsv;
    if (strcmp(elementName, "template_dsrc_date") == 0)
        return new CDV_VrimTemplateDataSourceDate;
    if (strcmp(elementName, "template_dsrc_text") == 0)
        return new CDV_VrimTemplateDataSourceText;
    return nullptr;
}
