// The content scanner hands out the tokens the PDF library's own content tokenizer hands out:
// the same kinds, keywords and values, and an error where the library raises one.
#include <gtest/gtest.h>

#include <podofo/podofo.h>

#include <random>
#include <string>
#include <vector>

#include "import/pdf/internal/CDV_PdfContentScanner.h"

namespace pdf_content_scanner_test {

using namespace PoDoFo;

// Every token as text: its kind, then the keyword or the value's type and its written form.
template <typename Reader>
std::vector<std::string> Tokens(Reader& reader, bool& failed)
{
    std::vector<std::string> out;
    failed = false;
    try {
        EPdfContentsType type;
        const char* keyword = nullptr;
        PdfVariant variant;
        while (reader.ReadNext(type, keyword, variant)) {
            if (type == ePdfContentsType_Keyword) {
                out.push_back(std::string("K ") + keyword);
            } else if (type == ePdfContentsType_ImageData) {
                out.push_back("I");
            } else {
                std::string text;
                variant.ToString(text);
                out.push_back("V" + std::to_string(static_cast<int>(variant.GetDataType())) + " " + text);
            }
            if (out.size() > 100000)
                break;
        }
    } catch (const PdfError&) {
        failed = true;
    }
    return out;
}

// Operands after the last operator reach no operator: the library's tokenizer sometimes loses
// the last of them at the end of the bytes (its look-ahead for "n m R"), the scanner keeps them.
// Neither changes what a page draws, so they are left out of the comparison.
void DropTrailingOperands(std::vector<std::string>& tokens)
{
    while (!tokens.empty() && tokens.back()[0] == 'V')
        tokens.pop_back();
}

void ExpectSameTokens(const std::string& content)
{
    PdfContentsTokenizer library(content.data(), static_cast<long>(content.size()));
    CDV_PdfContentScanner scanner(content.data(), content.size());
    bool libraryFailed = false;
    bool scannerFailed = false;
    std::vector<std::string> expected = Tokens(library, libraryFailed);
    std::vector<std::string> got = Tokens(scanner, scannerFailed);
    if (!libraryFailed && !scannerFailed) {
        DropTrailingOperands(expected);
        DropTrailingOperands(got);
    }
    EXPECT_EQ(got, expected) << content;
    EXPECT_EQ(scannerFailed, libraryFailed) << content;
}

TEST(PdfContentScanner, ReadsWhatTheLibraryTokenizerReads)
{
    const char* cases[] = {
        "",
        "   \n\r\t\f",
        "10 20 m 30.5 -40 l S",
        "q 1 0 0 1 72 72 cm 0 0 100 50 re f Q",
        "+3 -2 4. .5 -.5 +.25 007 1-2 12345678901234 0.000001",
        "/Name /A#20B /#41 / /a/b/c",
        "(plain) (nested (parens) here) (esc \\n\\r\\t\\b\\f\\(\\)\\\\ \\q end)",
        "(oct \\101\\1012\\7\\78\\8 x) (cont\\\nline) (crlf\\\r\nline) (\\",
        "(unterminated (string",
        "<48656C6C6F> <4 8 6> <zz41> <>",
        "[1 2.5 (a) /N [3 [4]] <41>] TJ",
        "<< /Type /XObject /Sub << /A 1 /B [true false null] >> /S (x) >> BDC EMC",
        "true false null T* ' \" d0 d1",
        "% a comment\n1 0 0 rg % another\r0 g",
        "BI /W 2 /H 1 /BPC 8 /CS /G ID \x01\x02 EI Q",
        "BI /W 1 ID xEIy EI\n1 g",
        "BI /W 1 ID abc",
        ") ] > { } >> 1 2 {add} x",
        "[1 2",
        "<< /A 1",
        "<< /A",
        "<< 1 2 >>",
        "[1 foo]",
        "<414",
        ".",
        "-.",
        "1.2.3 --5 +-1.0",
    };
    for (const char* content : cases)
        ExpectSameTokens(content);
}

// Seeded token soups from the pieces content streams are made of.
TEST(PdfContentScanner, SeededSoupsReadAlike)
{
    const std::vector<std::string> pieces = {
        "1", "-2", "3.25", ".5", "-0.75", "100000", "/F1", "/A#42", "(t)", "(a (b) c)", "(\\050x\\051)",
        "<4142>", "<abc>", "[", "]", "<<", ">>", "m", "l", "c", "re", "f", "S", "q", "Q", "cm", "Tf",
        "Tj", "TJ", "BT", "ET", "true", "false", "null", "%c\n", "\n", " ", "\t", "gs", "Do", "sh",
    };
    std::mt19937 random(20261217u);
    std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 60);
    for (int round = 0; round < 2000; ++round) {
        std::string content;
        const int count = length(random);
        for (int i = 0; i < count; ++i) {
            content += pieces[pick(random)];
            content += ' ';
        }
        ExpectSameTokens(content);
        if (HasFailure())
            break;
    }
}

TEST(PdfContentScanner, NestingBeyondTheLimitIsAnError)
{
    const std::string deep = std::string(CDV_PdfContentScanner::kMaxNesting + 1, '[') +
                             std::string(CDV_PdfContentScanner::kMaxNesting + 1, ']');
    CDV_PdfContentScanner scanner(deep.data(), deep.size());
    bool failed = false;
    Tokens(scanner, failed);
    EXPECT_TRUE(failed);
    const std::string allowed = std::string(CDV_PdfContentScanner::kMaxNesting, '[') +
                                std::string(CDV_PdfContentScanner::kMaxNesting, ']') + " x";
    CDV_PdfContentScanner within(allowed.data(), allowed.size());
    const std::vector<std::string> tokens = Tokens(within, failed);
    EXPECT_FALSE(failed);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[1], "K x");
}

}  // namespace pdf_content_scanner_test
