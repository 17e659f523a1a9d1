// Template data sources: values of each kind, the list's names and identifiers, and the
// data-sources file.
#include <gtest/gtest.h>

#include <string>

#include "document/CDV_VrimDataSourceFileList.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "online/CDV_VrimDataSourceCsvMissingDialog.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "online/CDV_VrimTemplateDataSourceXml.h"
#include "projectfile/CDV_VrimJurnContext.h"
#include "support/TestSupport.h"

namespace template_sources_test {

namespace template_sources_test
{

// Reads the current value without moving the source on; only a text pattern advances other sources
// while being read. The result is copied into a std::string because the buffer belongs to the
// local text.
std::string Sample(CDV_VrimTemplateDataSource& source)
{
    CDV_String text;
    source.GetValue(text);
    return text.GetBuffer();
}

// Every test works on a list of its own, registered under a document number that no earlier test
// has used. TearDown releases the list so that nothing stays registered.
class TemplateSources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The counter is raised first, so the first test gets 1001 and the next 1002. Reusing a
        // number whose list still exists would return null.
        m_list = CreateTemplateDataSourceList(++s_nNumber + 1000);
        ASSERT_NE(m_list, nullptr);
    }
    void TearDown() override { ReleaseTemplateDataSourceList(m_list); }

    template <typename T>
    T* Make(const char* name)
    {
        auto* source = new T;
        // Add judges the name, so it must be set by then. Passing false refuses a clash, which the
        // expectation reports, and the list keeps the source after a successful Add.
        source->SetName(name);
        EXPECT_TRUE(m_list->Add(source, false));
        return source;
    }

    // Static because the test framework creates a new fixture object for each test, and a plain
    // member would start over every time.
    static int64_t s_nNumber;
    CDV_VrimTemplateDataSourceList* m_list = nullptr;
};
int64_t TemplateSources::s_nNumber = 0;

TEST_F(TemplateSources, ASecondListForANumberIsRefused)
{
    EXPECT_EQ(CreateTemplateDataSourceList(m_list->m_nDocumentNumber), nullptr);
    // The CSV files are registered under the same number as the list, so both lookups lead to one
    // file list.
    EXPECT_EQ(FindDataSourceFileList(m_list->m_nDocumentNumber), m_list->m_pCsvFiles);
}

// One row of the table below: the code as set, the position to read it at and the value expected
// there.
struct CodeCase
{
    const char* code;
    int64_t position;
    const char* value;
};

TEST_F(TemplateSources, CodeValues)
{
    // The position is added to the trailing digits. "ABC" has none and never changes, 99 grows to
    // 100, and A007 at 3 becomes A10 because leading zeros are lost. The last row exceeds a signed
    // 64-bit integer, so the addition must not go through one.
    const CodeCase cases[] = {
        {"ABC", 5, "ABC"},     {"99", 1, "100"},   {"TAG100", 0, "TAG100"}, {"TAG100", 1, "TAG101"},
        {"TAG100", 2, "TAG102"}, {"A007", 3, "A10"}, {"", 4, ""},
        {"N99999999999999999999", 1, "N100000000000000000000"},
    };
    auto* code = Make<CDV_VrimTemplateDataSourceCode>("c");
    for (const CodeCase& c : cases)
    {
        code->SetCode(c.code);
        // Set after the code, so each row fixes its own position whatever the row before it left
        // behind.
        code->SetPosition(c.position);
        EXPECT_EQ(Sample(*code), c.value) << c.code << " at " << c.position;
    }
    // With auto-increment off the code is returned exactly as it was set.
    code->SetAutoIncrement(false);
    code->SetCode("99");
    EXPECT_EQ(Sample(*code), "99");
}

TEST_F(TemplateSources, DateFormatSixAdvancesByMonths)
{
    auto* date = Make<CDV_VrimTemplateDataSourceDate>("d");
    // Start 0 counts from m_fixedDate, and unit 1 advances by months. SetDate takes month, day and
    // year in that order.
    date->m_nStart = 0;
    date->m_nFormat = 6;
    date->m_nAdvanceUnit = 1;
    date->SetAutoIncrement(true);
    date->m_fixedDate.SetDate(3, 5, 2026);
    EXPECT_EQ(Sample(*date), "March 05, 2026");
    date->Advance();
    EXPECT_EQ(Sample(*date), "April 05, 2026");

    date->m_fixedDate.SetDate(1, 31, 2024);
    // One month after January 31 has no 31st, so the day is cut back to the end of February: the
    // 29th in 2024 and the 28th in 2026.
    date->SetPosition(1);
    date->m_nFormat = 1;
    EXPECT_EQ(Sample(*date), "2024-02-29");
    date->m_fixedDate.SetDate(1, 31, 2026);
    EXPECT_EQ(Sample(*date), "2026-02-28");

    // Format 0 switches to the custom pattern. {YY} gives 2005 as a bare 5 without padding, {m}
    // and {d} give short names, {dd} gives the full weekday, and an unknown token such as {x}
    // stays as text.
    date->m_nFormat = 0;
    date->m_customFormat = "{YY}|{M}/{D}|{m}|{dd}|{d}|{x}";
    date->m_fixedDate.SetDate(3, 5, 2005);
    date->SetPosition(0);
    EXPECT_EQ(Sample(*date), "5|3/5|Mar|Saturday|Sat|{x}");
}

TEST_F(TemplateSources, TextPatternsAdvanceTheSourcesTheyName)
{
    auto* first = Make<CDV_VrimTemplateDataSourceCode>("First");
    first->SetCode("F1");
    auto* last = Make<CDV_VrimTemplateDataSourceCode>("Last");
    last->SetCode("L7");
    auto* text = Make<CDV_VrimTemplateDataSourceText>("Both");
    // {first} differs in case from the source name and stays as text. In {{Last} the first brace
    // is literal and the rest names the source, whose second use gives L8.
    text->SetPattern("{First}-{Last} {first} {{Last}");
    EXPECT_EQ(Sample(*text), "F1-L7 {first} {L8");
    // Each use advances the named source once, so First ends at 1 and Last at 2, while the text
    // source itself does not move.
    EXPECT_EQ(first->GetPosition(), 1);
    EXPECT_EQ(last->GetPosition(), 2);
    EXPECT_EQ(text->GetPosition(), 0);
    std::vector<CDV_VrimTemplateDataSource*> named;
    // References are counted per use and not per source, so Last appears twice.
    EXPECT_EQ(text->GetReferencedSources(named), 3);
    EXPECT_EQ(named, (std::vector<CDV_VrimTemplateDataSource*>{first, last, last}));
}

TEST_F(TemplateSources, APatternNamingItselfOrACycleStaysText)
{
    auto* a = Make<CDV_VrimTemplateDataSourceText>("A");
    auto* b = Make<CDV_VrimTemplateDataSourceText>("B");
    // A name that is already being expanded is left as text, which ends the recursion. Reading A
    // keeps its own {A} and expands {B} to <{A}>; reading B expands A once and leaves both names
    // inside it.
    a->SetPattern("x{A}y{B}");
    b->SetPattern("<{A}>");
    EXPECT_EQ(Sample(*a), "x{A}y<{A}>");
    EXPECT_EQ(Sample(*b), "<x{A}y{B}>");
}

TEST_F(TemplateSources, NamesAreUniqueWithoutRegardToCase)
{
    Make<CDV_VrimTemplateDataSourceCode>("addr");
    auto* refused = new CDV_VrimTemplateDataSourceCode;
    refused->SetName("Addr");
    // A refused source is not taken over by the list, so the same object can be offered again.
    EXPECT_FALSE(m_list->Add(refused, false));
    // With true the list resolves the clash by appending a number to the name as it was spelled.
    EXPECT_TRUE(m_list->Add(refused, true));
    EXPECT_STREQ(refused->GetName().GetBuffer(), "Addr_1");
    auto* again = new CDV_VrimTemplateDataSourceCode;
    again->SetName("ADDR");
    EXPECT_TRUE(m_list->Add(again, true));
    // ADDR_1 would clash with Addr_1 once case is ignored, so the number goes on to 2.
    EXPECT_STREQ(again->GetName().GetBuffer(), "ADDR_2");
    // Lookup respects case although uniqueness does not: "addr_1" finds nothing, yet "ADDR_1" does
    // not count as free.
    EXPECT_EQ(m_list->FindByName("addr_1"), nullptr);
    EXPECT_EQ(m_list->FindByName("Addr_1"), refused);
    EXPECT_FALSE(m_list->IsNameFree("ADDR_1"));
    EXPECT_TRUE(CDV_VrimTemplateDataSourceList().IsNameFree("x"));
}

TEST_F(TemplateSources, SourcesOfOneSecondGetTheirOwnIdentifiers)
{
    auto* one = new CDV_VrimTemplateDataSourceCode;
    auto* two = new CDV_VrimTemplateDataSourceCode;
    one->SetName("b");
    two->SetName("a");
    // Both sources claim 500. The one added first keeps it, and the second moves to the next free
    // number, 501.
    one->SetIdentifier(500);
    two->SetIdentifier(500);
    ASSERT_TRUE(m_list->Add(one, false));
    ASSERT_TRUE(m_list->Add(two, false));
    EXPECT_EQ(two->GetIdentifier(), 501u);
    // The list is sorted by name: "a" first.
    ASSERT_EQ(m_list->m_vecSources.size(), 2u);
    EXPECT_EQ(m_list->m_vecSources[0], two);
    // Removing the chosen one removes exactly that one.
    EXPECT_TRUE(m_list->RemoveSource(two));
    ASSERT_EQ(m_list->m_vecSources.size(), 1u);
    EXPECT_EQ(m_list->m_vecSources[0], one);
    // Remove works by identifier. 501 went with the source removed above, so it reports false,
    // while 500 is still there.
    EXPECT_FALSE(m_list->Remove(501));
    EXPECT_TRUE(m_list->Remove(500));
    EXPECT_TRUE(m_list->m_vecSources.empty());
}

TEST_F(TemplateSources, CsvValuesByNumberNameAndPosition)
{
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("p.csv"), "id,Name,City\nr1, Ann ,Oslo\nr2,bob,Rome\n"));
    auto* file = new CDV_VrimTemplateDataSourceFileCsv;
    ASSERT_TRUE(file->Load(CDV_Path(dir.File("p.csv")), CDV_VrimCsvSeparator(), false));
    auto* csv = new CDV_VrimTemplateDataSourceCsv;
    csv->SetName("people");
    csv->SetFile(file);
    csv->SetAutoIncrement(true);
    // The first row supplies the column names, so position 0 is the row after it. The start column
    // is then looked up by name instead of number.
    csv->m_bColumnHeaders = 1;
    csv->m_nStartColumnBy = 1;
    csv->m_startColumnName = "Name";
    ASSERT_TRUE(m_list->Add(csv, false));
    // Adding the source also places its file in the list's own file list.
    EXPECT_EQ(file->GetOwnerList(), m_list->m_pCsvFiles);
    // The cell holds " Ann " with spaces, which trimming removes by default. It is switched off
    // further down to show the raw cell.
    EXPECT_EQ(Sample(*csv), "Ann");
    csv->m_nCase = 1;
    csv->Advance();
    EXPECT_EQ(Sample(*csv), "BOB");
    csv->Advance();
    // Only two data rows exist, so position 2 is past the end and gives an empty value.
    EXPECT_EQ(Sample(*csv), "");
    csv->m_nCase = 0;
    csv->SetPosition(0);
    csv->m_bTrim = 0;
    EXPECT_EQ(Sample(*csv), " Ann ");
    // Now the position counts columns from the start column: one to the right of Name is City.
    csv->m_nAdvanceAlong = 1;
    csv->SetPosition(1);
    EXPECT_EQ(Sample(*csv), "Oslo");
    CDV_String description;
    csv->GetDescription(description);
    EXPECT_STREQ(description.GetBuffer(), "p.csv");
    CDV_String preview;
    csv->m_nAdvanceAlong = 0;
    // The preview joins the values along the advance direction with commas. It begins at the first
    // record although the position is 1, and the untrimmed spaces show through.
    csv->GetSample(preview);
    EXPECT_STREQ(preview.GetBuffer(), " Ann ,bob");
}

TEST_F(TemplateSources, PageStartAndSkip)
{
    auto* code = Make<CDV_VrimTemplateDataSourceCode>("n");
    code->SetStep(2);
    code->SetUsesPerPage(3);
    m_list->SetPageStartAll(2);
    // A page start is page times uses per page times step: 2 * 3 * 2 = 12.
    EXPECT_EQ(code->GetPosition(), 12);
    m_list->SkipAll(2);
    // Skipping adds its argument as it stands, without multiplying by the step: 12 + 2 = 14.
    EXPECT_EQ(code->GetPosition(), 14);
    code->SetAutoIncrement(false);
    m_list->SetPageStartAll(2);
    // With auto-increment off the step drops out of the product, leaving 2 * 3 = 6.
    EXPECT_EQ(code->GetPosition(), 6);
    m_list->ResetUsesPerPage();
    EXPECT_EQ(code->GetUsesPerPage(), 0u);
}

// ---- the data-sources file ----

TEST_F(TemplateSources, AnEmptyListWritesTheRootAlone)
{
    vrimtest::TempDir dir;
    const std::string path = dir.File("Untitled.datasource");
    ASSERT_TRUE(m_list->WriteFile(CDV_Path(path)));
    // The whole file is compared byte by byte. The opening xml tag is an ordinary element here,
    // with no question mark, and is closed at the end; the reader expects this wrapper.
    EXPECT_EQ(vrimtest::ReadBytes(path),
              "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
              "<vrim_template_data_sources version_major=\"6\" version_minor=\"1\" >\n"
              "</vrim_template_data_sources>\n"
              "\n</xml>\n");
    EXPECT_TRUE(m_list->ReadFile(CDV_Path(path)));
    EXPECT_TRUE(m_list->m_vecSources.empty());
    // A missing folder is not created, so writing into one fails.
    EXPECT_FALSE(m_list->WriteFile(CDV_Path(dir.File("missing/x.datasource"))));
}

TEST_F(TemplateSources, ElementsAsWritten)
{
    auto* code = Make<CDV_VrimTemplateDataSourceCode>("a");
    // Identifiers are fixed by hand throughout this test because the expected text contains them.
    code->SetIdentifier(7);
    code->SetCode("N1");
    auto* csv = Make<CDV_VrimTemplateDataSourceCsv>("b");
    csv->SetIdentifier(8);
    auto* text = Make<CDV_VrimTemplateDataSourceText>("c");
    text->SetIdentifier(9);
    text->SetPattern("{a}");
    auto* date = Make<CDV_VrimTemplateDataSourceDate>("d");
    date->SetIdentifier(10);
    date->m_fixedDate.SetDate(3, 5, 2026);
    CDV_FileTypeInfo options;
    InitFileTypeInfo(options);
    // Without the header the output starts at the sources element and lacks the xml wrapper that
    // WriteFile puts around it.
    options.m_bHeader = false;
    CDV_XmlWriterMemory writer;
    ASSERT_TRUE(writer.Open(options));
    VrimWriteTemplateDataSources(*m_list, writer);
    // Elements appear in the list's name order, a to d. The csv source has no file, so its element
    // is empty, and the fixed date is written even though the start type is not the fixed one.
    EXPECT_EQ(writer.GetText(),
              "<vrim_template_data_sources version_major=\"6\" version_minor=\"1\" >\n"
              "<template_dsrc_code i=\"7\" n=\"a\" c=\"N1\" auto_inc=\"true\" auto_inc_num=\"1\" />\n"
              "<template_dsrc_csv i=\"8\" n=\"b\" sep=\"c\" ssep=\"\" trim=\"true\" dt=\"t\" colh=\"false\" "
              "rowh=\"false\" start_colt=\"num\" start_col_name=\"\" start_col_num=\"1\" start_rowt=\"num\" "
              "start_row_name=\"\" start_row_num=\"1\" auto_inc=\"false\" auto_inc_type=\"r\" auto_inc_num=\"1\" "
              "case_type=\"n\" ></template_dsrc_csv>\n"
              "<template_dsrc_text i=\"9\" n=\"c\" s=\"{a}\" />\n"
              "<template_dsrc_date i=\"10\" n=\"d\" fmt=\"YYYY_MM_DD\" fmt_s=\"\" start_type=\"n\" date_m=\"3\" "
              "date_d=\"5\" date_y=\"2026\" auto_inc=\"false\" auto_inc_type=\"d\" auto_inc_num=\"1\" />\n"
              "</vrim_template_data_sources>\n");
}

TEST_F(TemplateSources, TheFileRoundTripsAndMakesLoadedNamesUnique)
{
    // The name and the code hold quotes, markup characters and a line break, which survive only if
    // attributes are escaped on writing and restored on reading.
    auto* code = Make<CDV_VrimTemplateDataSourceCode>("q&<\"'\n");
    code->SetCode("a&b<c\"d\ne");
    code->SetStep(5);
    auto* csv = Make<CDV_VrimTemplateDataSourceCsv>("csv");
    csv->m_nSeparatorKind = 0;
    csv->m_customSeparator = ";|";
    csv->m_nDataType = 0;
    csv->m_nCase = 2;
    csv->m_nStartColumnNumber = 3;
    vrimtest::TempDir dir;
    const std::string path = dir.File("s.datasource");
    ASSERT_TRUE(m_list->WriteFile(CDV_Path(path)));
    // Reading adds to the list and does not replace it, so two sources become four. The loaded
    // ones clash with the originals and get the suffix _1.
    ASSERT_TRUE(m_list->ReadFile(CDV_Path(path)));
    ASSERT_EQ(m_list->m_vecSources.size(), 4u);
    auto* copy = dynamic_cast<CDV_VrimTemplateDataSourceCode*>(m_list->FindByName("q&<\"'\n_1"));
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->m_code.GetBuffer(), "a&b<c\"d\ne");
    EXPECT_EQ(copy->GetStep(), 5u);
    // The original still holds the stored identifier, so the copy has to receive another.
    EXPECT_NE(copy->GetIdentifier(), code->GetIdentifier());
    auto* csvCopy = dynamic_cast<CDV_VrimTemplateDataSourceCsv*>(m_list->FindByName("csv_1"));
    ASSERT_NE(csvCopy, nullptr);
    EXPECT_STREQ(csvCopy->m_customSeparator.GetBuffer(), ";|");
    EXPECT_EQ(csvCopy->m_nSeparatorKind, 0);
    EXPECT_EQ(csvCopy->m_nDataType, 0);
    EXPECT_EQ(csvCopy->m_nCase, 2);
    EXPECT_EQ(csvCopy->m_nStartColumnNumber, 3u);
    ASSERT_TRUE(m_list->ReadFile(CDV_Path(path)));
    // csv and csv_1 are both taken by now, so the second load moves on to csv_2.
    EXPECT_NE(m_list->FindByName("csv_2"), nullptr);
}

TEST_F(TemplateSources, ReadingRules)
{
    const std::string bare = "<vrim_template_data_sources><template_dsrc_code n=\"x\" /></vrim_template_data_sources>";
    // The sources element alone is refused, because it must sit inside an xml element.
    EXPECT_FALSE(m_list->ReadBytes(bare.data(), bare.size()));
    // The unknown element is skipped and does not stop the read. Numbers follow C prefixes, so
    // "010" is octal 8 and "0x10" is 16. An unknown format name falls back to format 1, and absent
    // date parts become 1.
    const std::string text =
        "<xml><vrim_template_data_sources><other /><template_dsrc_date n=\"d\" auto_inc_num=\"010\" "
        "fmt=\"zz\" /><template_dsrc_code auto_inc=\"TRUE\" c=\"7\" n=\"c\" i=\"0x10\" />"
        "</vrim_template_data_sources></xml>";
    ASSERT_TRUE(m_list->ReadBytes(text.data(), text.size()));
    ASSERT_EQ(m_list->m_vecSources.size(), 2u);
    auto* date = dynamic_cast<CDV_VrimTemplateDataSourceDate*>(m_list->FindByName("d"));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->m_fixedDate.m_year, 1);
    EXPECT_EQ(date->m_fixedDate.m_month, 1);
    EXPECT_EQ(date->m_fixedDate.m_day, 1);
    EXPECT_EQ(date->GetStep(), 8u);
    EXPECT_EQ(date->m_nFormat, 1);
    EXPECT_EQ(m_list->FindByName("c")->GetIdentifier(), 16u);
    const std::string broken = "<xml><vrim_template_data_sources>";
    EXPECT_FALSE(m_list->ReadBytes(broken.data(), broken.size()));
}

TEST_F(TemplateSources, ACsvFileThatMovedWithTheProjectIsFoundBesideIt)
{
    vrimtest::TempDir dir;
    // The file lies beside the project file, while the stored path names a folder that does not
    // exist.
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("project/data.csv"), "v\n"));
    const std::string element = "<template_dsrc_csv n=\"s\" ><template_dsrc_file i=\"3\" n=\"\" p=\"/nowhere/old/data.csv\" />"
                                "</template_dsrc_csv>";
    const std::string missing = "<template_dsrc_csv n=\"m\" ><template_dsrc_file p=\"/nowhere/gone.csv\" /></template_dsrc_csv>";
    for (const std::string* text : {&element, &missing})
    {
        const std::string doc = "<xml><vrim_template_data_sources>" + *text + "</vrim_template_data_sources></xml>";
        CDV_XmlReader reader;
        ASSERT_TRUE(reader.OpenMemory(doc.data(), doc.size()));
        CDV_XmlNode root;
        ASSERT_TRUE(reader.GetRootElement(root));
        CDV_XmlNodeList children;
        root.GetChildren(children);
        CDV_XmlNode sources;
        ASSERT_TRUE(children.GetItem(0, sources));
        CDV_VrimJurnContext context;
        // The project's location tells the reader where to look for a file of the same name once
        // the stored path fails.
        context.m_file.SetPath(dir.File("project/p.vrim"));
        m_list->ReadSourcesOf(sources, context);
        // Compares addresses to tell which of the two documents this pass is reading.
        if (text == &element)
        {
            auto* csv = dynamic_cast<CDV_VrimTemplateDataSourceCsv*>(m_list->FindByName("s"));
            ASSERT_NE(csv, nullptr);
            ASSERT_NE(csv->m_pCsvFile, nullptr);
            EXPECT_EQ(csv->m_pCsvFile->m_location.GetPathString(), dir.File("project/data.csv"));
            EXPECT_EQ(csv->m_pCsvFile->m_nIdentifier, 3u);
            EXPECT_TRUE(context.m_mapMissingCsvFiles.empty());
        }
        else
        {
            // A file found in neither place is recorded under its stored path, so it can be asked
            // for later.
            ASSERT_EQ(context.m_mapMissingCsvFiles.size(), 1u);
            EXPECT_EQ(context.m_mapMissingCsvFiles.begin()->first, "/nowhere/gone.csv");
        }
    }
}

TEST_F(TemplateSources, TheFuzzSeedReadsEveryKind)
{
    ASSERT_TRUE(m_list->ReadFile(CDV_Path(VRIM_FUZZ_CORPUS_DIR "/fuzz_template_sources/all_kinds.datasource")));
    ASSERT_EQ(m_list->m_vecSources.size(), 4u);
    // The {c} is the text source's own name, which stays as text.
    EXPECT_EQ(Sample(*m_list->FindByName("c")), "N1-{c}");
    auto* date = dynamic_cast<CDV_VrimTemplateDataSourceDate*>(m_list->FindByName("d"));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(Sample(*date), "March 05, 2026");
    auto* csv = dynamic_cast<CDV_VrimTemplateDataSourceCsv*>(m_list->FindByName("b"));
    ASSERT_NE(csv, nullptr);
    ASSERT_NE(csv->m_pCsvFile, nullptr);
    // A file that cannot be read still leaves a file object with its location but no table, so the
    // path is not lost and the value is merely empty.
    EXPECT_EQ(csv->m_pCsvFile->GetTable(), nullptr);
    EXPECT_EQ(csv->m_pCsvFile->m_location.GetPathString(), "/nowhere/data.csv");
    EXPECT_EQ(Sample(*csv), "");
    CDV_VrimCsvSeparator separator;
    csv->GetSeparator(separator);
    EXPECT_STREQ(separator.m_text.GetBuffer(), ";|");
}

TEST_F(TemplateSources, ATabSeparatorSplitsAtTabs)
{
    auto* csv = Make<CDV_VrimTemplateDataSourceCsv>("t");
    // Kind 3 is the built-in tab and needs no custom separator text.
    csv->m_nSeparatorKind = 3;
    CDV_VrimCsvSeparator separator;
    csv->GetSeparator(separator);
    EXPECT_STREQ(separator.m_text.GetBuffer(), "\t");
}

TEST_F(TemplateSources, TwoSourcesOfOneMissingFileAreAskedOnceAndBothReload)
{
    vrimtest::TempDir dir;
    const std::string doc =
        "<xml><template_dsrc_csv n=\"a\" ><template_dsrc_file p=\"/gone/list.csv\" /></template_dsrc_csv>"
        "<template_dsrc_csv n=\"b\" ><template_dsrc_file p=\"/gone/list.csv\" /></template_dsrc_csv></xml>";
    CDV_XmlReader reader;
    ASSERT_TRUE(reader.OpenMemory(doc.data(), doc.size()));
    CDV_XmlNode root;
    ASSERT_TRUE(reader.GetRootElement(root));
    CDV_VrimJurnContext context;
    context.m_file.SetPath(dir.File("p.vrim"));
    // The sources sit directly under the xml element here, so the root itself is passed as their
    // parent.
    m_list->ReadSourcesOf(root, context);
    ASSERT_EQ(context.m_mapMissingCsvFiles.size(), 1u);
    // Held by reference, so the new location set below goes into the context's own entry.
    CDV_VrimJurnMissingCsv& missing = context.m_mapMissingCsvFiles["/gone/list.csv"];
    ASSERT_EQ(missing.sources.size(), 2u);
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("found.csv"), "v1\nv2\n"));
    // Nothing is reloaded while no new location is known. Once it is set, the return value counts
    // the sources that were reloaded, here both.
    EXPECT_EQ(VrimReloadMissingCsvSources(missing), 0);
    missing.newLocation.SetPath(dir.File("found.csv"));
    EXPECT_EQ(VrimReloadMissingCsvSources(missing), 2);
    for (const char* name : {"a", "b"})
    {
        auto* csv = dynamic_cast<CDV_VrimTemplateDataSourceCsv*>(m_list->FindByName(name));
        ASSERT_NE(csv, nullptr);
        EXPECT_EQ(Sample(*csv), "v1") << name;
    }
}

}  // namespace template_sources_test

}  // namespace template_sources_test
