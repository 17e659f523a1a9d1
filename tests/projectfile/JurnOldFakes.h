// Fake text, glyph and image classes of other libraries for the element tests of the project
// versions 2 to 4, with the hooks that reach them, and small helpers to parse and write elements.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimTextHooks.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "projectfile/CDV_VrimJurnV4.h"
#include "support/TestSupport.h"
#include "image/CDV_ImagePng.h"
#include "JurnTestSupport.h"

namespace jurnold
{
inline CDV_Path P(const std::string& s)
{
    CDV_Path p;
    p.SetPath(s);
    return p;
}

// Stands in for a text group. Staged glyphs belong to it until rebuildOnPath makes them children,
// and the mode given here is what the getTextMode hook reports.
struct FakeText : CDV_VrimObjectGroup
{
    explicit FakeText(int mode) : m_nMode(mode) { m_nKind = kVrimKindText; }
    CDV_VrimJurnTextValues values;
    std::vector<CDV_VrimObject*> staged;
    int m_nMode;
    // Deletes the glyphs still staged. Those moved to the children have left this list, so they
    // are not deleted here as well.
    ~FakeText() override
    {
        for (CDV_VrimObject* g : staged)
            delete g;
    }
};
using jurntest::FakeGlyph;
using jurntest::FakeImage;

// A parsed element that stays valid for the test.
struct Element
{
    // Declared before node and so destroyed after it: the node does not outlive the reader that
    // filled it.
    CDV_XmlReader reader;
    CDV_XmlNode node;
    explicit Element(const std::string& xml)
    {
        // The ASSERT macros cannot be used in a constructor, so a text that does not parse is
        // reported here and the test still goes on.
        EXPECT_TRUE(reader.OpenMemory(xml.data(), xml.size())) << xml;
        EXPECT_TRUE(reader.GetRootElement(node));
    }
};

// What a writer function writes.
template <class F>
std::string Written(F&& write)
{
    vrimtest::TempDir dir;
    const std::string path = dir.File("out.xml");
    CDV_FileTypeInfo info;
    InitFileTypeInfo(info);
    CDV_XmlWriter w;
    EXPECT_TRUE(w.Open(path.c_str(), info, true));
    write(w);
    // Closed before the file is read back, so that its last line is there to be found.
    EXPECT_TRUE(w.Close());
    // Only what the function wrote, without the writer's enclosing "xml" element.
    const std::string all = vrimtest::ReadBytes(path);
    // With "<xml>\n<a/>\n</xml>" start is 6 and end is 10, which gives "<a/>" without its line
    // break. Without a line break, find gives npos and start wraps to 0. With nothing between the
    // first and last lines, end is one less than start and the whole text comes back.
    const size_t start = all.find('\n') + 1;
    const size_t end = all.rfind("\n</xml>");
    return start <= end && end != std::string::npos ? all.substr(start, end - start) : all;
}

inline std::vector<uint8_t> PngBytes(int64_t w, int64_t h)
{
    vrimtest::TempDir dir;
    CDV_ImagePng png;
    EXPECT_TRUE(png.Create(w, h, 32, nullptr, false));
    const std::string file = dir.File("p.png");
    EXPECT_TRUE(png.SaveFile(P(file)));
    const std::string bytes = vrimtest::ReadBytes(file);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Turns three bytes into four characters at a time and pads the last group with "=". Empty input
// gives an empty string.
inline std::string Base64(const std::vector<uint8_t>& bytes)
{
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for fewer than two bytes.
    for (; i + 2 < bytes.size(); i += 3)
    {
        // Three bytes fill 24 bits, so the top six need no mask after the shift by 18.
        const uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += t[v >> 18];
        out += t[(v >> 12) & 63];
        out += t[(v >> 6) & 63];
        out += t[v & 63];
    }
    if (i + 1 == bytes.size())
    {
        // One byte left: 0x4D gives the indexes 19 and 16, so "TQ==".
        const uint32_t v = bytes[i] << 16;
        out += std::string{t[v >> 18], t[(v >> 12) & 63], '=', '='};
    }
    else if (i + 2 == bytes.size())
    {
        // Two bytes left: 0x4D 0x61 gives 19, 22 and 4, so "TWE=".
        const uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += std::string{t[v >> 18], t[(v >> 12) & 63], t[(v >> 6) & 63], '='};
    }
    return out;
}

// Version 4 whose object list knows texts on a path and shapes (an element named "broken" fails).
struct V4WithMembers : CDV_VrimJurnV4
{
    CDV_VrimObject* ReadObjectElement(const CDV_String& name, const CDV_XmlNode& node) override
    {
        const std::string n = name.GetBuffer();
        if (n == "group_text_path")
        {
            auto* text = new FakeText(2);
            // On failure the new text is deleted here, and the glyphs staged in it go with it.
            if (!ReadTextGroup(text, node))
            {
                delete text;
                return nullptr;
            }
            return text;
        }
        if (n == "shape")
        {
            auto* shape = new CDV_VrimObjectShape();
            CDV_XmlAttributeList list;
            CDV_XmlNode v;
            // A shape without the "subpaths" attribute gets one rectangle. The rectangles are 5
            // wide and start 10 apart, so they do not touch: the third runs from x 20 to 25.
            int64_t count = 1;
            if (node.GetAttributes(list) && list.GetAttribute("subpaths", v))
                count = v.GetIntValue(1);
            for (int64_t i = 0; i < count; ++i)
                shape->GetOwnPathList().AddRectangle(CDV_Box2d{10.0 * i, 0.0, 10.0 * i + 5.0, 5.0});
            return shape;
        }
        return nullptr;
    }
};

// Installs the fakes for a test and puts the hooks back afterwards.
class JurnOldTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The getters give references to shared tables, so the copies must be taken before the
        // first assignment below. Hooks not assigned here keep their earlier functions.
        m_savedObjectHooks = GetObjectHooks();
        m_savedTextHooks = GetTextHooks();
        m_savedJurnHooks = GetJurnObjectHooks();
        CDV_VrimJurnObjectHooks& h = GetJurnObjectHooks();
        h.newObjectForElement = [](const char* element) -> CDV_VrimObject* {
            const std::string name(element);
            if (name == "glyph")
                return new FakeGlyph();
            if (name == "image")
                return new FakeImage();
            return nullptr;
        };
        // The casts in these hooks are unchecked: a glyph must be a FakeGlyph, an image a
        // FakeImage and a text a FakeText.
        h.getGlyph = [](CDV_VrimObject* glyph, CDV_VrimJurnGlyphValues& v) {
            v = static_cast<FakeGlyph*>(glyph)->values;
        };
        h.setGlyph = [](CDV_VrimObject* glyph, const CDV_VrimJurnGlyphValues& v) {
            static_cast<FakeGlyph*>(glyph)->values = v;
        };
        h.getFont = [](CDV_VrimObject* glyph, CDV_VrimJurnFontValues& v) { v = static_cast<FakeGlyph*>(glyph)->font; };
        h.setFont = [](CDV_VrimObject* glyph, const CDV_VrimJurnFontValues& v) {
            static_cast<FakeGlyph*>(glyph)->font = v;
        };
        h.getText = [](CDV_VrimObject* text, CDV_VrimJurnTextValues& v) { v = static_cast<FakeText*>(text)->values; };
        h.setText = [](CDV_VrimObject* text, const CDV_VrimJurnTextValues& v) {
            static_cast<FakeText*>(text)->values = v;
        };
        h.setGlyphLine = [](CDV_VrimObject* glyph, int64_t line) { static_cast<FakeGlyph*>(glyph)->m_nLine = line; };
        h.getImage = [](CDV_VrimObject* image, CDV_VrimJurnImageValues& v) { v = static_cast<FakeImage*>(image)->values; };
        h.setImage = [](CDV_VrimObject* image, const CDV_VrimJurnImageValues& v) {
            static_cast<FakeImage*>(image)->values = v;
        };
        // Decodes nothing. It records the place, the path and the bytes for the test to compare,
        // and reports success.
        h.loadImage = [](CDV_VrimObject* image, const CDV_VrimJurnImageValues& v, int place, const CDV_Path& file) {
            auto* fake = static_cast<FakeImage*>(image);
            fake->place = place;
            fake->file = file.GetPathString();
            fake->bytes.assign(v.data.begin(), v.data.end());
            return true;
        };
        h.makePlaceholder = [](CDV_VrimObject* image, const CDV_VrimJurnImageValues&) {
            static_cast<FakeImage*>(image)->placeholder = true;
        };
        // Unlike the other hooks this one checks the type, so an object that is not a FakeText
        // gets mode 0.
        GetObjectHooks().getTextMode = [](const CDV_VrimObject* text) {
            auto* t = dynamic_cast<const FakeText*>(text);
            return t ? t->m_nMode : 0;
        };
        CDV_VrimTextHooks& th = GetTextHooks();
        th.getGlyphCharacter = [](const CDV_VrimObject* glyph) {
            return static_cast<uint32_t>(static_cast<const FakeGlyph*>(glyph)->values.character);
        };
        // From here on the text owns the glyph.
        th.stageGlyph = [](CDV_VrimObject* text, CDV_VrimObject* glyph) {
            static_cast<FakeText*>(text)->staged.push_back(glyph);
            return true;
        };
        // Copies the pointers; the glyphs still belong to the text.
        th.getStagedGlyphs = [](CDV_VrimObject* text, std::vector<CDV_VrimObject*>& out) {
            out = static_cast<FakeText*>(text)->staged;
        };
        // Hands the staged glyphs over as children in their order, then empties the list so that
        // the destructor does not delete them too.
        th.rebuildOnPath = [this](CDV_VrimObject* text) {
            auto* t = static_cast<FakeText*>(text);
            for (CDV_VrimObject* g : t->staged)
                t->AddChild(g);
            t->staged.clear();
            ++m_rebuilds;
        };
        th.setPathObject = [this](CDV_VrimObject*, CDV_VrimObject* path) {
            m_bound = path != nullptr;
            return path != nullptr;
        };
        // Records the offset before judging it, so a refused one such as -1 is in m_offsets as
        // well.
        th.setPathOffset = [this](CDV_VrimObject*, double offset) {
            m_offsets.push_back(offset);
            return offset >= 0;
        };
    }

    void TearDown() override
    {
        // Three of the text hooks hold a pointer to this fixture, so they must be gone before it
        // is destroyed.
        GetObjectHooks() = m_savedObjectHooks;
        GetTextHooks() = m_savedTextHooks;
        GetJurnObjectHooks() = m_savedJurnHooks;
    }

    int m_rebuilds = 0;
    // Whether the latest setPathObject call passed a path.
    bool m_bound = false;
    std::vector<double> m_offsets;
    CDV_VrimObjectHooks m_savedObjectHooks;
    CDV_VrimTextHooks m_savedTextHooks;
    CDV_VrimJurnObjectHooks m_savedJurnHooks;
};

}  // namespace jurnold
