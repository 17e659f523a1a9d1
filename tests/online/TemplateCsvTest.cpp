// CSV data files: lines and fields, the preview, the whole table and reloading by time.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <string>
#include <vector>

#include "online/CDV_VrimTemplateDataSourceFileCsv.h"
#include "support/TestSupport.h"

namespace template_csv_test {

namespace template_csv_test
{

using Fields = std::vector<std::string>;

// Splits one line and records a failure if the splitter refuses it; the separator text is first
// broken into its single characters.
Fields Split(const std::string& line, const char* separator = ",")
{
    Fields fields;
    EXPECT_TRUE(VrimCsvSplitLine(line, VrimCsvSeparatorChars(separator), fields));
    return fields;
}

struct SplitCase
{
    const char* line;
    const char* separator;
    Fields fields;
};

TEST(TemplateCsv, SplitsLinesAtEverySeparatorCharacter)
{
    // Empty fields are dropped, so "a,,b" gives two and ",,," none. Quotes have no special meaning
    // and spaces are kept. With ";|" either character separates, and a character of two bytes
    // counts as one separator.
    const SplitCase cases[] = {
        {"a,,b", ",", {"a", "b"}},
        {",a,", ",", {"a"}},
        {"x, y", ",", {"x", " y"}},
        {"\"a,b\",c", ",", {"\"a", "b\"", "c"}},
        {"1;2|3", ";|", {"1", "2", "3"}},
        {"a\tb", "\t", {"a", "b"}},
        {",,,", ",", {}},
        {"a\xC3\xA9" "b", "\xC3\xA9", {"a", "b"}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(Split(c.line, c.separator), c.fields) << c.line;
}

TEST(TemplateCsv, AnInvalidSeparatorByteBecomesTheReplacementCharacter)
{
    // The byte 0xFF is not valid UTF-8 and turns into U+FFFD, while the semicolon after it is
    // still read as its own separator.
    EXPECT_EQ(VrimCsvSeparatorChars("\xFF;"), (Fields{"\xEF\xBF\xBD", ";"}));
}

TEST(TemplateCsv, LineBreaksOfAnyKindMakeNoEmptyRows)
{
    // Mixes CR LF, empty lines, a lone LF and a lone CR, and ends without a break. Three rows
    // remain, and the last one is kept although nothing ends it.
    const std::string bytes = "a,b\r\n\r\n\nc,d\re,f";
    CDV_VrimCsvTable table;
    CDV_VrimCsvSeparator separator;
    ASSERT_TRUE(table.ParseAll(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), separator));
    ASSERT_EQ(table.m_rows.size(), 3u);
    EXPECT_EQ(table.m_rows[2], (Fields{"e", "f"}));
    EXPECT_EQ(table.m_nColumnCount, 2);
}

TEST(TemplateCsv, ASeparatorsOnlyLineCountsInThePreviewOnly)
{
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("t.csv"), "one\n,,\nx,y,z\np,q,r\n"));
    CDV_VrimTemplateDataSourceFileCsv file;
    ASSERT_TRUE(file.Load(CDV_Path(dir.File("t.csv")), CDV_VrimCsvSeparator(), true));
    CDV_VrimCsvTable* table = file.GetTable();
    // The file has four lines. The preview counts them all, but the full read drops the line of
    // separators and then sets the count to 3.
    EXPECT_EQ(table->m_nRowCount, 3);  // the whole table is read last
    EXPECT_EQ(table->m_rows.size(), 3u);
    EXPECT_EQ(table->m_previewRows[0], (Fields{"one"}));
    EXPECT_EQ(table->m_previewRows[1], (Fields{}));
    EXPECT_EQ(table->m_previewRows[2], (Fields{"x", "y", "z"}));
    // A row without a field in a column adds nothing to it, so the preview columns are packed: "p"
    // is third here though it stands on the fourth line.
    EXPECT_EQ(table->m_previewColumns[0], (Fields{"one", "x", "p"}));
    EXPECT_EQ(table->m_previewColumns[2], (Fields{"z", "r"}));

    CDV_VrimTemplateDataSourceFileCsv preview;
    ASSERT_TRUE(preview.Load(CDV_Path(dir.File("t.csv")), CDV_VrimCsvSeparator(), false));
    EXPECT_EQ(preview.GetRowCount(), 4);
    // The count of 1 agrees with the first line, "one", even though later lines have three fields.
    EXPECT_EQ(preview.GetColumnCount(), 1);
    EXPECT_EQ(preview.FindColumn("one"), 0);
    // The index is the place in the packed first column (one, x, p), not the line in the file. The
    // match is case-sensitive, as the next check shows.
    EXPECT_EQ(preview.FindRow("p"), 2);
    EXPECT_EQ(preview.FindRow("P"), -1);
}

TEST(TemplateCsv, AMissingFileLeavesTheEntryAsItWas)
{
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("a.csv"), "k\n"));
    CDV_VrimTemplateDataSourceFileCsv file;
    ASSERT_TRUE(file.Load(CDV_Path(dir.File("a.csv")), CDV_VrimCsvSeparator(), true));
    CDV_VrimCsvTable* table = file.GetTable();
    EXPECT_FALSE(file.Load(CDV_Path(dir.File("gone.csv")), CDV_VrimCsvSeparator(), true));
    // A failed load must keep the old table object, its location and its cells, so a pointer taken
    // earlier remains usable.
    EXPECT_EQ(file.GetTable(), table);
    EXPECT_EQ(file.m_location.GetFileName(), "a.csv");
    CDV_String cell;
    EXPECT_TRUE(file.GetCellText(0, 0, cell));
    EXPECT_STREQ(cell.GetBuffer(), "k");
    // The file has a single row, so row 1 is past the end; like row -1 it gives false.
    EXPECT_FALSE(file.GetCellText(1, 0, cell));
    EXPECT_FALSE(file.GetCellText(-1, 0, cell));
}

// Sets access and modification time together. The assertion ends only this helper, so the calling
// test goes on after a failure.
void SetTime(const std::string& path, time_t when)
{
    struct utimbuf times{when, when};
    ASSERT_EQ(utime(path.c_str(), &times), 0);
}

TEST(TemplateCsv, ANewerFileReloadsAnEqualTimeDoesNot)
{
    vrimtest::TempDir dir;
    const std::string path = dir.File("r.csv");
    ASSERT_TRUE(vrimtest::WriteBytes(path, "old\n"));
    // A fixed time makes the comparison independent of the clock and of how finely the file system
    // stores times.
    SetTime(path, 1700000000);
    CDV_VrimCsvTable table;
    CDV_VrimCsvSeparator separator;
    ASSERT_TRUE(table.LoadPreview(CDV_Path(path), separator));
    ASSERT_TRUE(table.LoadAll(separator));
    ASSERT_EQ(*table.GetCell(0, 0), "old");

    ASSERT_TRUE(vrimtest::WriteBytes(path, "same\n"));
    // The content has changed but the time is the same as at the first load, so the table keeps
    // "old".
    SetTime(path, 1700000000);
    ASSERT_TRUE(table.LoadAll(separator));
    EXPECT_EQ(*table.GetCell(0, 0), "old");

    // Sixty seconds later counts as newer, and the text already in the file is now read.
    SetTime(path, 1700000060);
    ASSERT_TRUE(table.LoadAll(separator));
    EXPECT_EQ(*table.GetCell(0, 0), "same");
    EXPECT_EQ(table.GetCell(0, 1), nullptr);
}

TEST(TemplateCsv, OverlongLinesAreRefused)
{
    // One byte over the limit, on a single line without a break.
    std::string bytes(kVrimCsvMaxLineBytes + 1, 'a');
    CDV_VrimCsvTable table;
    EXPECT_FALSE(table.ParseAll(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                CDV_VrimCsvSeparator()));
    EXPECT_TRUE(table.m_rows.empty());
    std::string fields;
    // The loop includes its upper bound and so makes one field more than the limit.
    for (size_t i = 0; i <= kVrimCsvMaxFields; ++i)
        fields += "a,";
    EXPECT_FALSE(table.ParsePreview(reinterpret_cast<const unsigned char*>(fields.data()), fields.size(),
                                    CDV_VrimCsvSeparator()));
}

}  // namespace template_csv_test

}  // namespace template_csv_test
