/*
 * Runs an SVG push-parse context through Begin, Feed and Finish and checks the status codes and
 * fields it leaves behind. The fixture calls Init on the context before a test and Release after
 * it, and its Parse helper sends a whole document through in chunks. CDATA tests look at the style
 * sheets the context holds to see when and how the text was parsed. Hooks are taken up by Init, so
 * a test that needs its own handler or sheet releases the fixture's context, installs the hooks
 * and calls Init again.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/CDV_SvgPushParser.h"

namespace svg_push_parser_test {

namespace {

class SvgPushParserTest : public ::testing::Test
{
protected:
    void SetUp() override { m_ctx.Init(&m_owner); }
    void TearDown() override { m_ctx.Release(); }

    // Begin, the text in chunks of `chunk` bytes, Finish; the first non-zero result.
    int Parse(const std::string& text, size_t chunk = kDV_SvgSaxChunkSize)
    {
        int status = m_ctx.Begin();
        for (size_t at = 0; status == 0 && at < text.size(); at += chunk)
        {
            // The last piece may be short: 10 bytes in chunks of 7 go in as 7 and then 3. An empty
            // text feeds nothing and goes straight to Finish.
            const size_t n = std::min(chunk, text.size() - at);
            status = m_ctx.Feed(text.data() + at, static_cast<int32_t>(n));
        }
        // A refused parse returns without Finish, so the parser is still open and a further Begin
        // on the same context would be out of sequence until Release.
        if (status != 0)
            return status;
        return m_ctx.Finish();
    }

    CDV_SvgSaxTextStyleSheet* CdataSheet()
    {
        // The cast is unchecked: a hook that supplies another CDATA sheet has to derive it from
        // CDV_SvgSaxTextStyleSheet, as Capture does.
        return static_cast<CDV_SvgSaxTextStyleSheet*>(m_ctx.m_pCdataStyleSheet);
    }

    int m_owner = 0;
    CDV_SvgSaxContext m_ctx;
};

TEST_F(SvgPushParserTest, InitSetsTheFields)
{
    EXPECT_EQ(&m_owner, m_ctx.m_pOwner);
    EXPECT_EQ(nullptr, m_ctx.m_pParser);
    EXPECT_EQ(nullptr, m_ctx.m_pCdataStyleSheet);
    EXPECT_NE(nullptr, m_ctx.m_pElementStyleSheet);
    EXPECT_EQ(0, m_ctx.m_nStatus);
    EXPECT_EQ(0, m_ctx.m_nStyleTextMode);
    EXPECT_STREQ("", m_ctx.m_szElementName);
}

TEST_F(SvgPushParserTest, FeedAndFinishBeforeBeginAreOutOfSequence)
{
    EXPECT_EQ(kDV_SvgSaxOutOfSequence, m_ctx.Feed("<svg/>", 6));
    EXPECT_EQ(kDV_SvgSaxOutOfSequence, m_ctx.Finish());
    // Calls made before Begin report the error in their result alone; nothing sticks in the
    // context.
    EXPECT_EQ(0, m_ctx.m_nStatus);
}

TEST_F(SvgPushParserTest, EmptyInputIsNotWellFormed)
{
    EXPECT_EQ(0, m_ctx.Begin());
    EXPECT_EQ(kDV_SvgSaxNotWellFormed, m_ctx.Finish());
    EXPECT_EQ(nullptr, m_ctx.m_pParser);
}

TEST_F(SvgPushParserTest, BeginWhileOpenReportsOutOfSequence)
{
    EXPECT_EQ(0, m_ctx.Begin());
    EXPECT_EQ(kDV_SvgSaxOutOfSequence, m_ctx.Begin());
    EXPECT_NE(nullptr, m_ctx.m_pParser);
    // The refused second Begin keeps the first parser but its error sticks, so even a well-formed
    // chunk is now turned away.
    EXPECT_EQ(kDV_SvgSaxOutOfSequence, m_ctx.Feed("<svg/>", 6));
}

TEST_F(SvgPushParserTest, RefusedChunkStopsLaterFeeds)
{
    EXPECT_EQ(0, m_ctx.Begin());
    EXPECT_EQ(kDV_SvgSaxNotWellFormed, m_ctx.Feed("<svg><a></b>", 12));
    // This chunk would be fine on its own; the result is the status kept from the mismatched end
    // tag before it.
    EXPECT_EQ(kDV_SvgSaxNotWellFormed, m_ctx.Feed("<svg/>", 6));
    m_ctx.Release();
    EXPECT_EQ(nullptr, m_ctx.m_pParser);
    EXPECT_EQ(0, m_ctx.m_nStatus);
    m_ctx.Release();  // a second release finds nothing
}

TEST_F(SvgPushParserTest, CdataInUpperCaseStyleIsParsedAtItsEnd)
{
    // Fed in small chunks so that the section arrives split.
    const std::string svg = "<svg><STYLE><![CDATA[.a{fill:red}]]></STYLE><rect class=\"a\"/></svg>";
    // Cuts of 7 bytes fall inside the opening marker, between "fill" and ":red", and before the
    // last character of the closing marker.
    EXPECT_EQ(0, Parse(svg, 7));
    ASSERT_NE(nullptr, CdataSheet());
    // One parse although the rule came in two pieces: text is gathered until the section ends,
    // then parsed and its buffer dropped.
    EXPECT_EQ(1, CdataSheet()->m_nParsedTexts);
    EXPECT_EQ(nullptr, CdataSheet()->m_pText);
    EXPECT_EQ(0, m_ctx.m_nStyleTextMode);
    EXPECT_EQ(0, static_cast<CDV_SvgSaxTextStyleSheet*>(m_ctx.m_pElementStyleSheet)->m_nParsedTexts);
}

TEST_F(SvgPushParserTest, CdataOutsideStyleMakesNoSheet)
{
    EXPECT_EQ(0, Parse("<svg><text><![CDATA[a < b]]></text></svg>"));
    // The CDATA sheet is made on demand, for a section inside a style element, and not by Init.
    EXPECT_EQ(nullptr, m_ctx.m_pCdataStyleSheet);
    EXPECT_EQ(0, m_ctx.m_nStyleTextMode);
    // A later section in a text element finds the existing sheet empty: nothing more is parsed.
    EXPECT_EQ(0, Parse("<svg><style><![CDATA[.b{}]]></style><text><![CDATA[x]]></text></svg>"));
    ASSERT_NE(nullptr, CdataSheet());
    EXPECT_EQ(1, CdataSheet()->m_nParsedTexts);
    EXPECT_EQ(0, m_ctx.m_nStyleTextMode);
}

std::string g_capturedText;

struct Capture : CDV_SvgSaxTextStyleSheet
{
    void ParseText() override
    {
        // The copy has to come before the base call, which leaves m_pText null. The test reads the
        // global after the sheet has dropped its text.
        if (m_pText)
            g_capturedText = m_pText;
        CDV_SvgSaxTextStyleSheet::ParseText();
    }
};

TEST_F(SvgPushParserTest, CdataTextIsGatheredWhole)
{
    m_ctx.Release();
    CDV_SvgSaxHooks hooks;
    hooks.m_pNewCdataStyleSheet = []() -> CDV_SvgSaxStyleSheet* { return new Capture; };
    SetSvgSaxHooks(&hooks);
    m_ctx.Init(&m_owner);
    // Cleared straight after Init so that no later context picks up a pointer to this local. Parse
    // still gets a Capture, so the hooks matter at Init and not when the sheet is made.
    SetSvgSaxHooks(nullptr);
    const std::string rules(20000, 'x');
    EXPECT_EQ(0, Parse("<svg><style><![CDATA[" + rules + "]]></style></svg>"));
    EXPECT_EQ(rules, g_capturedText);
}

TEST_F(SvgPushParserTest, HandlerStatusStopsFeeding)
{
    m_ctx.Release();
    CDV_SvgSaxHooks hooks;
    hooks.m_pStartElement = [](void* user, const char* name, const char**) {
        auto* r = static_cast<CDV_SvgSaxContext*>(user);
        // The handler stores the name itself because the test reads m_szElementName afterwards.
        r->SetElementName(name);
        if (std::string(name) == "bad")
            r->m_nStatus = 9;
    };
    SetSvgSaxHooks(&hooks);
    m_ctx.Init(&m_owner);
    SetSvgSaxHooks(nullptr);
    EXPECT_EQ(0, m_ctx.Begin());
    EXPECT_EQ(9, m_ctx.Feed("<svg><bad/>", 11));
    EXPECT_STREQ("bad", m_ctx.m_szElementName);
    EXPECT_EQ(9, m_ctx.Feed("<ok/>", 5));
    // The final call is made whatever the status: the document was left open.
    EXPECT_EQ(kDV_SvgSaxNotWellFormed, m_ctx.Finish());
    EXPECT_EQ(nullptr, m_ctx.m_pParser);
}

TEST_F(SvgPushParserTest, LongElementNamesAreCut)
{
    const std::string name(300, 'n');
    EXPECT_EQ(0, Parse("<" + name + "/>"));
    EXPECT_EQ(std::string(255, 'n'), m_ctx.m_szElementName);
    // A two-byte character straddling the limit is left out whole.
    std::string utf8(254, 'a');
    // 254 bytes plus 2 make 256, one over the 255 that fit. Keeping the first byte alone would
    // leave broken UTF-8, so the result stays at 254.
    utf8 += "\xC3\xA9";
    m_ctx.SetElementName(utf8.c_str());
    EXPECT_EQ(std::string(254, 'a'), m_ctx.m_szElementName);
}

TEST_F(SvgPushParserTest, DeepNestingIsRefused)
{
    std::string deep;
    for (int i = 0; i < kDV_SvgSaxMaxDepth + 1; ++i)
        deep += "<g>";
    EXPECT_EQ(kDV_SvgSaxNotWellFormed, Parse(deep));
    // The refused parse stays open until the record is released.
    m_ctx.Release();
    m_ctx.Init(&m_owner);
    std::string fine;
    for (int i = 0; i < 100; ++i)
        fine += "<g>";
    for (int i = 0; i < 100; ++i)
        fine += "</g>";
    EXPECT_EQ(0, Parse(fine));
}

}  // namespace

}  // namespace svg_push_parser_test
