// Fakes of the text objects (a text container of kind 8 with a layout mode and glyphs of kind 5
// with a character and an advance) and of the text services, for the tests of grouping,
// conversion, text-on-path groups and breaking text into words; and a rectangle shape in inches.
#pragma once

#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimTextHooks.h"

namespace vrimtest {

// A shape holding one rectangle at (left, top) of the size, in inches.
inline CDV_VrimObject* Rect(double left, double top, double w, double h)
{
    CDV_VrimObjectShape* o = new CDV_VrimObjectShape();
    const double k = g_dUnitsPerInch;
    o->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, top * k, (left + w) * k, (top + h) * k});
    return o;
}

// A glyph: a rectangle one advance wide and one unit tall at its x position (document units).
class FakeGlyph : public CDV_VrimObject
{
public:
    FakeGlyph() { m_nKind = kVrimKindGlyph; }
    FakeGlyph(char c, double x, double advance) : m_cChar(c), m_dAdvance(advance)
    {
        m_nKind = kVrimKindGlyph;
        const double k = g_dUnitsPerInch;
        GetOwnPathList().AddRectangle(CDV_Box2d{x * k, 0.0, (x + advance) * k, k});
    }
    CDV_VrimObject* NewInstance() override { return new FakeGlyph(); }
    CDV_VrimObject* Clone(int cloneFlags, int attributeFlags) override
    {
        FakeGlyph* copy = static_cast<FakeGlyph*>(CDV_VrimObject::Clone(cloneFlags, attributeFlags));
        copy->m_cChar = m_cChar;
        copy->m_dAdvance = m_dAdvance;
        copy->m_dArcAngle = m_dArcAngle;
        return copy;
    }
    char m_cChar = 'x';
    double m_dAdvance = 1.0;
    double m_dArcAngle = 0.0;
};

// A text: its glyphs are its children. Path texts keep their binding and start offset here.
class FakeText : public CDV_VrimObjectGroup
{
public:
    explicit FakeText(int mode = 0) : m_nMode(mode) { m_nKind = kVrimKindText; }
    CDV_VrimObject* NewInstance() override { return new FakeText(m_nMode); }
    CDV_VrimObject* Clone(int cloneFlags, int attributeFlags) override
    {
        FakeText* copy = static_cast<FakeText*>(CDV_VrimObjectGroup::Clone(cloneFlags, attributeFlags));
        copy->m_nLeading = m_nLeading;
        copy->m_dRadius = m_dRadius;
        return copy;
    }
    int m_nMode;
    int m_nLeading = 0;  // stands for the two leading fields a piece copies
    int m_nEditing = 7;  // stands for the editing fields a piece clears
    int m_nLayoutValue = -1;
    double m_dRadius = 0.0;
    double m_dStartAngle = 0.0;
    int m_nArcLayouts = 0;
    int m_nRebuilds = 0;
    int m_nRelayouts = 0;
    CDV_VrimObject* m_pPathObject = nullptr;  // the path object it follows (not owned)
};

// A text of the mode whose glyphs spell the string, each one unit wide, side by side from 0.
inline FakeText* MakeText(const std::string& chars, int mode = 0, double advance = 1.0)
{
    FakeText* text = new FakeText(mode);
    double x = 0.0;
    for (char c : chars) {
        text->AddChild(new FakeGlyph(c, x, advance));
        x += advance;
    }
    return text;
}

inline FakeText* AsText(CDV_VrimObject* o)
{
    return dynamic_cast<FakeText*>(o);
}

inline FakeGlyph* AsGlyph(CDV_VrimObject* o)
{
    return dynamic_cast<FakeGlyph*>(o);
}

// The characters of a text's glyphs.
inline std::string TextOf(CDV_VrimObject* text)
{
    std::string s;
    for (CDV_VrimObject* g : text->m_vecChildren)
        if (FakeGlyph* glyph = AsGlyph(g))
            s += glyph->m_cChar;
    return s;
}

// Installs the text services for its lifetime: layout modes, glyph measures, path binding (the
// start offset lives in the path object), range removal and the arched-text settings.
class ScopedTextFakes
{
public:
    ScopedTextFakes() : m_savedObject(GetObjectHooks()), m_savedText(GetTextHooks())
    {
        CDV_VrimObjectHooks& o = GetObjectHooks();
        o.getTextMode = [](const CDV_VrimObject* t) {
            const FakeText* text = dynamic_cast<const FakeText*>(t);
            return text ? text->m_nMode : 0;
        };
        o.newPathObject = [](CDV_VrimObject* source) -> CDV_VrimObject* {
            CDV_VrimObjectPath* path = new CDV_VrimObjectPath();
            if (!path->SetSourceObject(source)) {
                delete path;
                return nullptr;
            }
            return path;
        };
        CDV_VrimTextHooks& t = GetTextHooks();
        t = CDV_VrimTextHooks();
        t.getGlyphAdvance = [](const CDV_VrimObject* g) {
            const FakeGlyph* glyph = dynamic_cast<const FakeGlyph*>(g);
            return glyph ? glyph->m_dAdvance : 0.0;
        };
        t.getGlyphCharacter = [](const CDV_VrimObject* g) -> uint32_t {
            const FakeGlyph* glyph = dynamic_cast<const FakeGlyph*>(g);
            return glyph ? static_cast<unsigned char>(glyph->m_cChar) : 0;
        };
        t.getGlyphArcAngle = [](const CDV_VrimObject* g) {
            const FakeGlyph* glyph = dynamic_cast<const FakeGlyph*>(g);
            return glyph ? glyph->m_dArcAngle : 0.0;
        };
        t.preparePiece = [](CDV_VrimObject* source, CDV_VrimObject* piece) {
            AsText(piece)->m_nLeading = AsText(source)->m_nLeading;
            AsText(piece)->m_nEditing = 0;
        };
        t.setLayoutValue = [](CDV_VrimObject* text, int value) { AsText(text)->m_nLayoutValue = value; };
        t.relayout = [](CDV_VrimObject* text) { ++AsText(text)->m_nRelayouts; };
        t.setPathObject = [](CDV_VrimObject* text, CDV_VrimObject* pathObject) {
            if (!pathObject)
                return false;
            AsText(text)->m_pPathObject = pathObject;
            static_cast<CDV_VrimObjectPath*>(pathObject)->SetTextGroup(text);
            return true;
        };
        t.setPathOffset = [](CDV_VrimObject* text, double offset) {
            FakeText* f = AsText(text);
            if (offset < 0.0)
                return false;
            if (f->m_pPathObject)
                static_cast<CDV_VrimObjectPath*>(f->m_pPathObject)->SetTextOffset(offset);
            ++f->m_nRelayouts;
            return true;
        };
        t.getPathOffset = [](CDV_VrimObject* text) {
            FakeText* f = AsText(text);
            return f->m_pPathObject ? static_cast<CDV_VrimObjectPath*>(f->m_pPathObject)->m_dTextOffset : 0.0;
        };
        // Glyph i sits at the sum of the advances before it (internal units) past the start.
        t.getGlyphPathOffset = [](CDV_VrimObject* text, int64_t index) {
            double along = 0.0;
            for (int64_t i = 0; i < index && i < text->GetChildCount(); ++i)
                along += AsGlyph(text->GetChild(i))->m_dAdvance * g_dUnitsPerInch;
            return along;
        };
        t.rebuildOnPath = [](CDV_VrimObject* text) { ++AsText(text)->m_nRebuilds; };
        t.getArchRadius = [](CDV_VrimObject* text) { return AsText(text)->m_dRadius; };
        t.setArchStartAngle = [](CDV_VrimObject* text, double degrees, bool) {
            AsText(text)->m_dStartAngle = degrees;
        };
        t.layoutAlongArc = [](CDV_VrimObject* text) { ++AsText(text)->m_nArcLayouts; };
    }
    ~ScopedTextFakes()
    {
        GetObjectHooks() = m_savedObject;
        GetTextHooks() = m_savedText;
    }
    ScopedTextFakes(const ScopedTextFakes&) = delete;
    ScopedTextFakes& operator=(const ScopedTextFakes&) = delete;

private:
    CDV_VrimObjectHooks m_savedObject;
    CDV_VrimTextHooks m_savedText;
};

}  // namespace vrimtest
