/*
 * Runs the scanner over texts held in memory and checks the tokens it gives, why it stops, and how
 * it reads a document header. A scanner is set up with Init, then Attach, and NextToken is called
 * until it returns null; ScanAll does this for most tests and has Describe turn each token into a
 * short string to compare. The caller owns each token and must release it. Null stands for end of
 * input, malformed text and a reached limit alike, so AtEndOfFile and LimitReached are needed to
 * tell them apart.
 */
#include "PostscriptTestRecord.h"

#include "foundation/CDV_NumberText.h"
#include "import/postscript/CDV_PostscriptVM_Array.h"
#include "import/postscript/CDV_PostscriptVM_Scanner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace postscript_scanner_test {

namespace
{
// A memory stream over a copy of the text.
class MemoryStream
{
public:
    explicit MemoryStream(const std::string& text) : m_Text(text)
    {
        // Some C libraries refuse fmemopen with a size of zero, so an empty text gets an empty
        // temporary file.
        m_pFile = m_Text.empty() ? std::tmpfile() : fmemopen(m_Text.data(), m_Text.size(), "rb");
    }
    ~MemoryStream()
    {
        // Closed in the destructor body, before the members are destroyed, because the open stream
        // reads straight from m_Text.
        if (m_pFile)
            std::fclose(m_pFile);
    }
    // The stream stays owned by this object; callers must not close it or use it after the object
    // is gone.
    FILE* File() const { return m_pFile; }

private:
    std::string m_Text;
    FILE* m_pFile = nullptr;
};

// One token as text: its kind and its value.
std::string Describe(CDV_PostscriptVM_Object* object)
{
    // Nested arrays and comment arguments are described by recursion, so one expected string
    // covers a whole token with its contents.
    switch (object->m_nKind)
    {
    case kPostscriptKindInteger:
        return "int:" + std::to_string(object->GetInt());
    case kPostscriptKindReal:
        // %g keeps six significant digits and drops trailing zeros, so 1e3 is written as
        // "real:1000".
        return "real:" + FormatCLocale("%g", object->GetReal());
    case kPostscriptKindName:
        return (object->IsExecutable() ? "exec:" : "name:") + object->GetText();
    case kPostscriptKindMark:
        return "mark:" + object->GetText();
    case kPostscriptKindString:
        // Hex, ASCII85 and binary strings share the string kind, so only their class tells them
        // apart. Hex and ASCII85 are shown as the characters held, not decoded: <48 65> gives
        // "hex:4865".
        if (dynamic_cast<CDV_PostscriptVM_Object_StringHexData*>(object))
            return "hex:" + object->GetText();
        if (dynamic_cast<CDV_PostscriptVM_Object_StringAscii85*>(object))
            return "a85:" + object->GetText();
        if (auto* binary = dynamic_cast<CDV_PostscriptVM_Object_StringBinaryData*>(object))
            return "binary:" + binary->m_LeadingText + "|" + object->GetText();
        return "string:" + object->GetText();
    case kPostscriptKindArray:
    {
        // Braces mark an executable array, that is a procedure; square brackets mark a literal
        // one. The scanner itself returns "[" and "]" as marks and builds no literal array.
        std::string text = object->IsExecutable() ? "{" : "[";
        auto* array = static_cast<CDV_PostscriptVM_Object_Array*>(object);
        for (int64_t i = 0; i < array->GetLength(); ++i)
            text += (i ? " " : "") + Describe(array->GetElement(i));
        return text + (object->IsExecutable() ? "}" : "]");
    }
    case kPostscriptKindComment:
        return "comment:" + object->GetText();
    case kPostscriptKindCommentStructured:
    {
        auto* comment = static_cast<CDV_PostscriptVM_Object_CommentStructured*>(object);
        // The parentheses are written even when there are no arguments, so
        // "dsc21:%AI5_BeginLayer()" states that none were read.
        std::string text = "dsc" + std::to_string(comment->m_nCommentKind) + ":" + comment->GetText() + "(";
        for (int64_t i = 0; i < comment->GetArgumentCount(); ++i)
            text += (i ? " " : "") + Describe(comment->GetArgument(i));
        return text + ")";
    }
    default:
        return "kind" + std::to_string(object->m_nKind);
    }
}

struct ScanResult
{
    std::vector<std::string> tokens;
    bool endOfFile = false;
    // Name of the limit that ended the scan, or empty when none did.
    std::string limit;
};

ScanResult ScanAll(const std::string& text, const CDV_PostscriptVM_Limits& limits = CDV_PostscriptVM_Limits(),
                   CDV_PostscriptVM* owner = nullptr, bool* running = nullptr)
{
    // Declared before the scanner, so the scanner is destroyed first and never outlives the file
    // it reads.
    MemoryStream stream(text);
    CDV_PostscriptVM_Scanner scanner;
    scanner.Init(owner, running);
    scanner.SetLimits(limits);
    EXPECT_TRUE(scanner.Attach(stream.File()));
    ScanResult result;
    while (CDV_PostscriptVM_Object* token = scanner.NextToken(0))
    {
        // The description is taken before Release, which may destroy the token.
        result.tokens.push_back(Describe(token));
        token->Release();
        // Keeps a scanner that never returns null from looping for ever; the largest test here
        // expects 30002 tokens.
        if (result.tokens.size() > 100000)
            break;
    }
    result.endOfFile = scanner.AtEndOfFile();
    // LimitReached returns null when no limit was hit, and a std::string must not be built from
    // null.
    result.limit = scanner.LimitReached() ? scanner.LimitReached() : "";
    return result;
}

using Tokens = std::vector<std::string>;

// A literal string's escapes give the bytes they stand for.
TEST(PostscriptScanner, StringEscapesGiveTheirBytes)
{
    // An octal escape takes at most three digits, so \0053 is byte 5 followed by the character 3,
    // while \53x stops at the x and gives 5*8+3 = 43, a plus sign. An unknown escape loses only
    // its backslash. A backslash before a line end removes both, with CR LF counted as one end. An
    // escaped parenthesis does not count towards nesting, so (\(()) closes at its last character.
    const struct
    {
        const char* text;
        std::string bytes;
    } cases[] = {
        {"(a\\nb\\tc)", "a\nb\tc"},
        {"(\\r\\b\\f)", "\r\b\f"},
        {"(\\(\\)\\\\)", "()\\"},
        {"(\\\\)", "\\"},
        {"(\\351t\\351)", "\351t\351"},
        {"(\\0053)", std::string("\005") + "3"},
        {"(\\53x)", "+x"},
        {"(\\7)", "\7"},
        {"(\\q)", "q"},
        {"(ab\\\ncd)", "abcd"},
        {"(ab\\\r\ncd)", "abcd"},
        {"(\\(())", "(()"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const ScanResult result = ScanAll(c.text);
        ASSERT_EQ(result.tokens.size(), 1u);
        EXPECT_EQ(result.tokens[0], "string:" + c.bytes);
    }
}

TEST(PostscriptScanner, TokenTable)
{
    struct Case
    {
        const char* text;
        Tokens tokens;
    };
    // Delimiters end a token without a space, as in "1>>", but a closing parenthesis inside a name
    // does not: x)y stays one name. Balanced parentheses belong to a string's text. Blanks and
    // line ends are dropped inside hex strings yet kept in ASCII85 ones. A slash followed by a
    // blank gives an empty literal name.
    const Case cases[] = {
        {"/a 1>>", {"name:a", "int:1", "mark:>>"}},
        {"16#ff 1e3 1.5.2 12abc", {"int:255", "real:1000", "exec:1.5.2", "exec:12abc"}},
        {"[1 2]", {"mark:[", "int:1", "int:2", "mark:]"}},
        {"<<\n/a 1\r\n>>", {"mark:<<", "name:a", "int:1", "mark:>>"}},
        {"(a(b)c)", {"string:a(b)c"}},
        {"(a\\)b)", {"string:a)b"}},
        {"(ab\ncd) x", {"string:ab\ncd", "exec:x"}},
        {"<48 65>", {"hex:4865"}},
        {"<4\n1 4\t2>", {"hex:4142"}},
        {"<~87cUR~>", {"a85:87cUR~"}},
        {"<~87\ncUR~>x", {"a85:87\ncUR~", "exec:x"}},
        {"{1 {2} /x}", {"{int:1 {int:2} name:x}"}},
        {"{}", {"{}"}},
        {"a%comment\nb", {"exec:a", "comment:comment", "exec:b"}},
        {"/ x", {"name:", "exec:x"}},
        {"x)y", {"exec:x)y"}},
        {"-.5 +3", {"real:-0.5", "int:3"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const ScanResult result = ScanAll(c.text);
        EXPECT_EQ(result.tokens, c.tokens);
        EXPECT_TRUE(result.endOfFile);
    }
    const ScanResult nan = ScanAll("nan");
    ASSERT_EQ(nan.tokens.size(), 1u);
    // Only the prefix is checked, since C libraries may print NaN with a sign or extra text.
    EXPECT_EQ(nan.tokens[0].rfind("real:", 0), 0u);
}

TEST(PostscriptScanner, MalformedTextGivesNoTokenWithoutEndOfFile)
{
    struct Case
    {
        const char* text;
        Tokens tokens;
        bool endOfFile;
    };
    // A bad hex digit or a stray closing bracket stops the scan on the spot, with input still
    // left. An unclosed string, procedure or hex string reads on to the end, so the flag is true,
    // and its partial contents are discarded: "1 {2 3" gives only the 1.
    const Case cases[] = {
        {"1 <4G> 2", {"int:1"}, false},
        {"1 > 2", {"int:1"}, false},
        {"1 } 2", {"int:1"}, false},
        {"1 (abc", {"int:1"}, true},
        {"1 {2 3", {"int:1"}, true},
        {"1 <41", {"int:1"}, true},
        {"1 <~abc", {"int:1"}, true},
        {"", {}, true},
        {"\n\r\n  \n", {}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const ScanResult result = ScanAll(c.text);
        EXPECT_EQ(result.tokens, c.tokens);
        EXPECT_EQ(result.endOfFile, c.endOfFile);
    }
}

TEST(PostscriptScanner, CommentsStructuredAndIllustrator)
{
    struct Case
    {
        const char* text;
        Tokens tokens;
    };
    const Case cases[] = {
        {"%%BoundingBox: 0 0 612 792\nx", {"dsc1:%%BoundingBox:(int:0 int:0 int:612 int:792)", "exec:x"}},
        {"%%Page: 1 1\n", {"dsc9:%%Page:(int:1 int:1)"}},
        {"%%PageBoundingBox: 1\n", {"dsc1:%%PageBoundingBox:(int:1)"}},
        {"%%Title: (a\nb)\n1", {"dsc1:%%Title:(string:a\nb)", "int:1"}},
        {"%%Copyright: (c) 2020 Someone\n1", {"dsc1:%%Copyright:(string:(c) 2020 Someone\n)", "int:1"}},
        {"%AI5_BeginLayer\n", {"dsc21:%AI5_BeginLayer()"}},
        {"%AI8_EndLayer-- x\n", {"dsc22:%AI8_EndLayer--(exec:x)"}},
        {"%AI5BeginLayer\n", {"comment:AI5BeginLayer"}},
        {"%AI\n", {"comment:AI"}},
        {"1 %ADOBeginClientInjection: DocumentSetup Start\n2\n3\n%ADOEndClientInjection: x\n4",
         {"int:1", "comment:ADOBeginClientInjection: DocumentSetup Start", "int:4"}},
        {"{1 %%Note }\n}", {"{int:1 dsc1:%%Note()}"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ScanAll(c.text).tokens, c.tokens);
    }
    // The injected block without its end: no token, end of file.
    const ScanResult open = ScanAll("%ADOBeginClientInjection: x\n1\n2\n");
    EXPECT_TRUE(open.tokens.empty());
    EXPECT_TRUE(open.endOfFile);
}

TEST(PostscriptScanner, EofCommentStopsTheRun)
{
    bool running = true;
    // %%EOF clears the caller's flag but does not stop the scanner, which still returns the 2
    // behind it. Whoever runs the program has to watch the flag.
    const ScanResult result = ScanAll("1 %%EOF\n2", CDV_PostscriptVM_Limits(), nullptr, &running);
    EXPECT_FALSE(running);
    EXPECT_EQ(result.tokens, (Tokens{"int:1", "dsc19:%%EOF()", "int:2"}));
}

TEST(PostscriptScanner, LinesOfAnyLengthAreReadWhole)
{
    // Lengths just below, at and just above 1024, and one several times as long, so that neither a
    // name nor its CR LF may be cut where a buffer of that size would end.
    for (size_t length : {1023u, 1024u, 1025u, 5000u})
    {
        const std::string name(length, 'n');
        const ScanResult result = ScanAll(name + "\r\n" + name);
        ASSERT_EQ(result.tokens.size(), 2u) << length;
        EXPECT_EQ(result.tokens[0], "exec:" + name);
        EXPECT_EQ(result.tokens[1], "exec:" + name);
    }
}

TEST(PostscriptScanner, LinesAcrossReadBlocks)
{
    // Enough lines, with every kind of line end, to cross several read blocks; one line is
    // longer than a block.
    std::string text;
    // The double line feed adds a blank line, which must give no token, and the lone CR must end a
    // line by itself.
    const char* endings[] = {"\n", "\r\n", "\r", "\n\n"};
    for (int i = 0; i < 30000; ++i)
        text += "n" + std::to_string(i) + endings[i % 4];
    text += std::string(100000, 'L') + "\r\nlast";
    const ScanResult result = ScanAll(text);
    // 30000 numbered names, the long one and "last", which has no line end after it.
    ASSERT_EQ(result.tokens.size(), 30002u);
    EXPECT_EQ(result.tokens[0], "exec:n0");
    EXPECT_EQ(result.tokens[12345], "exec:n12345");
    EXPECT_EQ(result.tokens[29999], "exec:n29999");
    EXPECT_EQ(result.tokens[30000], "exec:" + std::string(100000, 'L'));
    EXPECT_EQ(result.tokens[30001], "exec:last");
}

TEST(PostscriptScanner, XmpPacketAndBinarySection)
{
    // The rest of the opening packet line is dropped, leaving "<?", and the following lines are
    // kept up to and including the one with the end marker.
    EXPECT_EQ(ScanAll("<?xpacket begin?>\n<x/>\n<?xpacket end='w'?>\n1").tokens,
              (Tokens{"string:<?<x/>\n<?xpacket end='w'?>\n", "int:1"}));
    // Any other text after "<?" is read like a string, up to a closing parenthesis.
    EXPECT_EQ(ScanAll("<?abc) 1").tokens, (Tokens{"string:abc", "int:1"}));

    // The section's first line becomes the leading text. In the data, CR LF becomes a single line
    // feed and the blank line disappears, leaving "ab\ncd\n". The announced 8 does not cut the
    // data off: the %%EndBinary line ends it and is itself consumed, so the next token is 7.
    MemoryStream stream("%%BeginBinary: 8\nhead\nab\r\n\ncd\n%%EndBinary\n7\n");
    CDV_PostscriptVM_Scanner scanner;
    scanner.Init(nullptr);
    scanner.Attach(stream.File());
    CDV_PostscriptVM_Object* comment = scanner.NextToken(0);
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(Describe(comment), "dsc17:%%BeginBinary:(int:8)");
    comment->Release();
    // The caller has to ask for the binary section right after its opening comment; a plain call
    // would scan the data as program text.
    CDV_PostscriptVM_Object* binary = scanner.NextToken(kScanBinarySection);
    ASSERT_NE(binary, nullptr);
    EXPECT_EQ(Describe(binary), "binary:head|ab\ncd\n");
    binary->Release();
    CDV_PostscriptVM_Object* after = scanner.NextToken(0);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(Describe(after), "int:7");
    after->Release();
}

TEST(PostscriptScanner, ImmediateNamesAreLookedUp)
{
    PostscriptTestRecord record;
    // Must come first: the user dictionary filled below is reached through the dictionary stack.
    record.m_Vm.m_DictStack.InitDictStack(nullptr);
    record.m_Vm.m_DictStack.m_pUserDict->Put("x", new CDV_PostscriptVM_Object_Int(42));
    record.m_Vm.m_DictStack.m_pUserDict->Put("DeviceRGB", new CDV_PostscriptVM_Object_Int(1));
    // A double slash puts the value in place of the name while scanning. An undefined name stays
    // an executable name, and so does DeviceRGB even though it is defined here. A single slash is
    // not looked up.
    const ScanResult result = ScanAll("//x //y //DeviceRGB /x", CDV_PostscriptVM_Limits(), record.Vm());
    EXPECT_EQ(result.tokens, (Tokens{"int:42", "exec:y", "exec:DeviceRGB", "name:x"}));
}

TEST(PostscriptScanner, LimitsEndTheScan)
{
    CDV_PostscriptVM_Limits limits;
    limits.m_nMaxProcedureDepth = 50;
    limits.m_nMaxLineLength = 4096;
    limits.m_nMaxStringLength = 10000;

    PostscriptTestRecord record;
    CDV_PostscriptVM_Limits deep = limits;
    // All the braces stand on one line, so the line limit is raised above a million; otherwise it
    // would end the scan before the nesting limit could.
    deep.m_nMaxLineLength = 2000000;
    const ScanResult braces = ScanAll(std::string(1000000, '{'), deep, record.Vm());
    EXPECT_TRUE(braces.tokens.empty());
    EXPECT_FALSE(braces.endOfFile);
    EXPECT_EQ(braces.limit, "procedure nesting");
    // The limit is also recorded in the interpreter that owns the scanner, as an error code and a
    // name.
    EXPECT_EQ(record.m_Vm.m_nErrorCode, kPostscriptErrorLimit);
    EXPECT_EQ(record.m_Vm.m_LimitName, "procedure nesting");

    // 49 levels are just under the limit of 50 and give two tokens, the procedure and the 1.
    const ScanResult nested = ScanAll(std::string(49, '{') + std::string(49, '}') + " 1", limits);
    EXPECT_EQ(nested.tokens.size(), 2u);
    EXPECT_EQ(nested.limit, "");

    // The 5000 characters exceed the limit of 4096. The token from the line before is still
    // delivered, and the 2 after it is never reached.
    const ScanResult line = ScanAll("1\n" + std::string(5000, 'x') + "\n2", limits);
    EXPECT_EQ(line.tokens, (Tokens{"int:1"}));
    EXPECT_EQ(line.limit, "line length");
    EXPECT_FALSE(line.endOfFile);

    std::string longString = "(";
    // Each line is well within the line limit, but together they make 20*1001 = 20020 characters,
    // so only the string limit of 10000 can stop this.
    for (int i = 0; i < 20; ++i)
        longString += std::string(1000, 'a') + "\n";
    const ScanResult string = ScanAll(longString + ") 1", limits);
    EXPECT_TRUE(string.tokens.empty());
    EXPECT_EQ(string.limit, "string length");

    // Objects held inside one procedure or one comment line count against the object cap.
    CDV_PostscriptVM_Limits few;
    few.m_nMaxLiveObjects = 5000;
    std::string manyElements = "{";
    for (int i = 0; i < 20000; ++i)
        manyElements += " 1";
    const ScanResult elements = ScanAll(manyElements + " }", few);
    EXPECT_TRUE(elements.tokens.empty());
    EXPECT_EQ(elements.limit, "live objects");
    // The leading brace is cut off, so the same 20000 numbers become arguments of a comment.
    const ScanResult arguments = ScanAll("%%Pages:" + manyElements.substr(1) + "\n", few);
    EXPECT_EQ(arguments.limit, "live objects");
    const ScanResult fewElements = ScanAll("{ 1 1 1 }", few);
    EXPECT_EQ(fewElements.tokens, (Tokens{"{int:1 int:1 int:1}"}));

    // Strings past the thread's live-byte cap end the scan.
    const int64_t cap = CDV_PostscriptVM_Object::MaxLiveBytes();
    // The cap is set relative to what is in use now, so objects left alive elsewhere do not shift
    // the result. The short string fits into the 100 spare bytes, the 400 hex digits do not.
    CDV_PostscriptVM_Object::SetMaxLiveBytes(CDV_PostscriptVM_Object::LiveByteCount() + 100);
    const ScanResult bytes = ScanAll("(short) <" + std::string(400, 'A') + "> 1");
    // Restored before the checks, since the cap would otherwise stay in force for later tests on
    // this thread.
    CDV_PostscriptVM_Object::SetMaxLiveBytes(cap);
    EXPECT_EQ(bytes.tokens, (Tokens{"string:short"}));
    EXPECT_EQ(bytes.limit, "live bytes");

    // The digits are counted, not the bytes they stand for: 30000 digits exceed 20000, though they
    // would decode to only 15000 bytes.
    const ScanResult hex = ScanAll("<" + std::string(30000, 'A') + ">", CDV_PostscriptVM_Limits{.m_nMaxStringLength = 20000});
    EXPECT_EQ(hex.limit, "string length");
}

struct HeaderCase
{
    std::string text;
    bool result;
    int64_t errorCode;
    int64_t level;
    int64_t box[4];
    double hiRes[4];
    // The token expected right after the header; when empty, nothing further is read.
    std::string nextToken;
};

TEST(PostscriptScanner, EpsHeader)
{
    // Text before the signature is skipped, and a broken signature does not hide a whole one that
    // starts inside it. Box values are cut towards zero, 1.9 and -2.9 giving 1 and -2, while a box
    // with too few numbers or (atend) leaves the stored values unchanged. Input that runs out
    // before the header has ended fails without an error code; a PDF signature gives 12, and no
    // signature at all gives 11.
    const HeaderCase cases[] = {
        {"%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 612 792\n%%HiResBoundingBox: 0 0 612.5 792.25\n"
         "%%LanguageLevel: 2\n%%EndComments\n1 2 add\n",
         true, 0, 2, {0, 0, 612, 792}, {0, 0, 612.5, 792.25}, "int:1"},
        {"%%!PS-Adobe-3.0\n%%BoundingBox: (atend)\n%%LanguageLevel: 5\nnewpath\n",
         true, 0, 5, {0, 0, 0, 0}, {0, 0, 0, 0}, "exec:newpath"},
        {"junk\n%!PS-Adobe-2.0\r\n%%BoundingBox: 1.9 -2.9 3 4\n%%BoundingBox: 5 6\n%%EndComments\n",
         true, 0, 0, {1, -2, 3, 4}, {0, 0, 0, 0}, ""},
        {"%!PS-Adobe-3.0\n%%Creator: x\n", false, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, ""},
        {"%!PS-Adobe-3.0\n%%Title: x\n%%BoundingBox: 1 2 3 4\n%%EndComments\n",
         true, 0, 0, {1, 2, 3, 4}, {0, 0, 0, 0}, ""},
        {"%!PS-Adob%!PS-Adobe\n%%LanguageLevel: 1\nx\n", true, 0, 1, {0, 0, 0, 0}, {0, 0, 0, 0}, "exec:x"},
        {"%PDF-1.4\n%%EOF\n", false, 12, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, ""},
        {"just text\n", false, 11, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, ""},
        {"", false, 11, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, ""},
    };
    for (const HeaderCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        // A fresh record for each case, so an error code cannot carry over from the one before.
        PostscriptTestRecord record;
        MemoryStream stream(c.text);
        CDV_PostscriptVM_Scanner scanner;
        scanner.Init(record.Vm());
        scanner.Attach(stream.File());
        CDV_PostscriptVM_DocumentHeader header;
        EXPECT_EQ(scanner.ReadEpsHeader(&header, record.Vm()), c.result);
        EXPECT_EQ(record.m_Vm.m_nErrorCode, c.errorCode);
        EXPECT_EQ(header.m_nLanguageLevel, c.level);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(header.m_nBoundingBox[i], c.box[i]) << i;
            EXPECT_DOUBLE_EQ(header.m_dHiResBoundingBox[i], c.hiRes[i]) << i;
        }
        if (!c.nextToken.empty())
        {
            // The token that ended the header has to come back here; losing it would drop the
            // program's first instruction or operand.
            CDV_PostscriptVM_Object* token = scanner.NextToken(0);
            ASSERT_NE(token, nullptr);
            EXPECT_EQ(Describe(token), c.nextToken);
            token->Release();
        }
    }
}

// "%!" at the start marks a program; the header ends at the first token that is no comment,
// which the run begins with.
TEST(PostscriptScanner, ProgramHeaderEndsAtItsFirstToken)
{
    const struct
    {
        std::string text;
        std::string nextToken;
    } cases[] = {
        {"%!\n100 100 moveto\n", "int:100"},
        {"%!PS\n% note\n(text) show\n", "string:text"},
        {"%!PS-Adobe-3.0\n%%Title: t\n[1 2] pop\n", "mark:["},
        {"%!PS-Adobe-2.0\n%%BoundingBox: 0 0 1 1\n3 4 add\n", "int:3"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        PostscriptTestRecord record;
        MemoryStream stream(c.text);
        CDV_PostscriptVM_Scanner scanner;
        scanner.Init(record.Vm());
        scanner.Attach(stream.File());
        CDV_PostscriptVM_DocumentHeader header;
        EXPECT_TRUE(scanner.ReadEpsHeader(&header, record.Vm()));
        EXPECT_EQ(record.m_Vm.m_nErrorCode, 0);
        CDV_PostscriptVM_Object* token = scanner.NextToken(0);
        ASSERT_NE(token, nullptr);
        EXPECT_EQ(Describe(token), c.nextToken);
        token->Release();
    }
    // Unlike the longer signature, a bare "%!" counts only at the very start, as those two
    // characters can easily occur inside other data.
    MemoryStream later("x %!\n1 2 add\n");
    EXPECT_FALSE(CDV_PostscriptVM_Scanner::FindProgramHeader(later.File()));
}

TEST(PostscriptScanner, SignatureSearchPositionsAfterItsLine)
{
    // A lone CR ends the signature's line here, so reading must resume exactly at "next".
    MemoryStream stream("xx%!PS-Adobe-3.0 tail\rnext");
    EXPECT_TRUE(CDV_PostscriptVM_Scanner::FindPostScriptHeader(stream.File()));
    // Zeroed and longer than the four bytes read, so it stays a terminated string.
    char rest[8] = {};
    EXPECT_EQ(std::fread(rest, 1, 4, stream.File()), 4u);
    EXPECT_STREQ(rest, "next");
    EXPECT_FALSE(CDV_PostscriptVM_Scanner::FindPdfHeader(stream.File()));
    EXPECT_FALSE(CDV_PostscriptVM_Scanner::FindPdfHeader(nullptr));
    // The match has to begin at the second percent sign, so the search must not skip it after
    // failing at the first.
    MemoryStream pdf("%%PDF-1.7");
    EXPECT_TRUE(CDV_PostscriptVM_Scanner::FindPdfHeader(pdf.File()));
}

TEST(PostscriptScanner, PushBackAndAdvance)
{
    MemoryStream stream("1 2 3\n4");
    CDV_PostscriptVM_Scanner scanner;
    scanner.Init(nullptr);
    scanner.Attach(stream.File());
    CDV_PostscriptVM_Object* one = scanner.NextToken(0);
    // PushBack takes the caller's reference and the next call hands the same object back, so one
    // Release covers both.
    scanner.PushBack(one);
    CDV_PostscriptVM_Object* again = scanner.NextToken(0);
    EXPECT_EQ(again, one);
    again->Release();
    // The count is far larger than the rest of the line, and the skip ends with that line: 2 and 3
    // are gone, but the 4 on the next line is not.
    scanner.Advance(0xFFFF);
    // This flag returns the token as a name even though it reads as a number, so 4 comes back as
    // "exec:4".
    CDV_PostscriptVM_Object* four = scanner.NextToken(kScanAsName);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(Describe(four), "exec:4");
    four->Release();
    EXPECT_EQ(scanner.LineCount(), 2);
    EXPECT_EQ(scanner.NextToken(0), nullptr);
    EXPECT_TRUE(scanner.AtEndOfFile());
    EXPECT_FALSE(scanner.Attach(nullptr));
}
}  // namespace

}  // namespace postscript_scanner_test
