// A client of the SVG reader that logs every callback as one short line.
#pragma once

#include "import/svg/CDV_SvgParser.h"

#include <cstdio>
#include <string>
#include <vector>

// Each override turns its arguments into text and hands it to Add, so m_calls keeps the calls in
// the order the parser made them. An entry is the callback's name, followed by one space and the
// logged arguments if there are any; Only depends on that shape. Unnamed parameters, such as the
// style records, leave no trace in the log.
class SvgRecorder : public CDV_SvgCallbacks
{
public:
    std::vector<std::string> m_calls;

    // All calls joined with "|".
    std::string Joined() const
    {
        std::string out;
        // The separator goes in only once out holds something, so there is no leading bar, and no
        // calls give an empty string.
        for (const std::string& c : m_calls)
            out += (out.empty() ? "" : "|") + c;
        return out;
    }
    // Only the calls whose name starts with one of `names` (comma separated).
    std::string Only(const std::string& names) const
    {
        std::string out;
        for (const std::string& c : m_calls)
        {
            size_t start = 0;
            // With <= the last name is handled too: it has no comma after it, so comma becomes
            // names.size() and the next start lies past the end. Spaces are not trimmed, so in
            // "MoveTo, LineTo" the second name would be " LineTo" and match nothing.
            while (start <= names.size())
            {
                size_t comma = names.find(',', start);
                if (comma == std::string::npos)
                    comma = names.size();
                const std::string name = names.substr(start, comma - start);
                // The name must be the entry's whole first word. "SetViewport" takes "SetViewport
                // ..." but not "SetViewportSize ...", where an S follows instead of a space.
                if (c.compare(0, name.size(), name) == 0 &&
                    (c.size() == name.size() || c[name.size()] == ' '))
                {
                    out += (out.empty() ? "" : "|") + c;
                    // One match is enough; going on would add the call again if its name were
                    // listed twice.
                    break;
                }
                start = comma + 1;
            }
        }
        return out;
    }

    // %g keeps six significant digits and drops trailing zeros: 30.0 gives "30" and 1.0/3 gives
    // "0.333333". Values that differ only beyond the sixth digit therefore log alike.
    static std::string N(double v)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%g", v);
        return b;
    }
    // The unit is logged as its enum number, so 2 mm reads "2u4". The axis is left out.
    static std::string L(const CDV_SvgLength& l) { return N(l.m_dValue) + "u" + std::to_string(l.m_nUnit); }
    // A null string logs as "-", which keeps it apart from an empty one.
    static std::string S(const char* s) { return s ? s : "-"; }
    // The kind in decimal, then the colour as at least six hex digits, such as "1:C00000". The
    // colour is written whatever the kind is.
    static std::string Paint(const SvgPaint& p)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%d:%06X", p.m_nKind, static_cast<unsigned>(p.m_color.m_nValue));
        return b;
    }
    void Add(std::string s) { m_calls.push_back(std::move(s)); }

    void BeginGroup(const char* name, const SvgStyleRecord&, double) override { Add("BeginGroup " + S(name)); }
    void EndGroup(double) override { Add("EndGroup"); }
    void BeginShape(const char* id, const SvgStyleRecord&) override { Add("BeginShape " + S(id)); }
    void EndShape() override { Add("EndShape"); }
    void BeginPatternDef(const char* id, const SvgStyleRecord&, double) override { Add("BeginPatternDef " + S(id)); }
    void EndPatternDef(double) override { Add("EndPatternDef"); }
    void MoveTo(double x, double y) override { Add("MoveTo " + N(x) + "," + N(y)); }
    void LineTo(double x, double y) override { Add("LineTo " + N(x) + "," + N(y)); }
    // Only the end point is logged, so curves that differ just in their control points look the
    // same.
    void CurveTo(double, double, double, double, double x, double y) override { Add("CurveTo " + N(x) + "," + N(y)); }
    void ClosePath() override { Add("ClosePath"); }
    void SetColor(const CDV_SvgPaint& c) override
    {
        char b[16];
        std::snprintf(b, sizeof b, "%06X", static_cast<unsigned>(c.m_nValue));
        Add(std::string("SetColor ") + b);
    }
    void SetFill(const SvgPaint& p) override { Add("SetFill " + Paint(p)); }
    void SetStroke(const SvgPaint& p) override { Add("SetStroke " + Paint(p)); }
    void SetFontWeight(int w) override { Add("SetFontWeight " + std::to_string(w)); }
    void SetOpacity(double v) override { Add("SetOpacity " + N(v)); }
    // With n at 0 the entry is the bare name and d is not read.
    void SetDashArray(const double* d, int n) override
    {
        std::string s = "SetDashArray";
        for (int i = 0; i < n; ++i)
            s += " " + N(d[i]);
        Add(s);
    }
    void SetStrokeWidth(const CDV_SvgLength& w) override { Add("SetStrokeWidth " + L(w)); }
    void SetVisibility(int v) override { Add("SetVisibility " + std::to_string(v)); }
    void PushTransform(double a, double b, double c, double d, double e, double f) override
    {
        Add("PushTransform " + N(a) + "," + N(b) + "," + N(c) + "," + N(d) + "," + N(e) + "," + N(f));
    }
    // The first two lengths are not logged. std::to_string prints align as a number although
    // uint8_t is a character type. vb is a plain pointer in spite of its [4], and four numbers are
    // read from it.
    void SetViewport(const CDV_SvgLength&, const CDV_SvgLength&, const CDV_SvgLength& w, const CDV_SvgLength& h,
                     uint8_t align, const double vb[4]) override
    {
        Add("SetViewport " + L(w) + "," + L(h) + " " + std::to_string(align) + " " + N(vb[0]) + "," + N(vb[1]) +
            "," + N(vb[2]) + "," + N(vb[3]));
    }
    void SetViewportSize(const CDV_SvgLength& w, const CDV_SvgLength& h) override
    {
        Add("SetViewportSize " + L(w) + "," + L(h));
    }
    void Line(const CDV_SvgLength& a, const CDV_SvgLength& b, const CDV_SvgLength& c, const CDV_SvgLength& d) override
    {
        Add("Line " + L(a) + "," + L(b) + "," + L(c) + "," + L(d));
    }
    void EndPath() override { Add("EndPath"); }
    void Ellipse(const CDV_SvgLength& cx, const CDV_SvgLength& cy, const CDV_SvgLength& rx,
                 const CDV_SvgLength& ry) override
    {
        Add("Ellipse " + L(cx) + "," + L(cy) + "," + L(rx) + "," + L(ry));
    }
    void Rect(const CDV_SvgLength& x, const CDV_SvgLength& y, const CDV_SvgLength& w, const CDV_SvgLength& h,
              const CDV_SvgLength& rx, const CDV_SvgLength& ry) override
    {
        Add("Rect " + L(x) + "," + L(y) + "," + L(w) + "," + L(h) + "," + L(rx) + "," + L(ry));
    }
    // The units of x and y are dropped. The text is appended as it stands, without S, so it must
    // not be null.
    void Text(const CDV_SvgLength& x, const CDV_SvgLength& y, const char* text) override
    {
        Add("Text " + N(x.m_dValue) + "," + N(y.m_dValue) + " " + text);
    }
    // Logs the pixel size, the placement and the first four bytes of the buffer, which must hold
    // at least that many. A change further into the pixels does not show.
    void Image(const uint8_t* pixels, uint32_t pw, uint32_t ph, const CDV_SvgLength& x, const CDV_SvgLength& y,
               const CDV_SvgLength& w, const CDV_SvgLength& h) override
    {
        char b[16];
        std::snprintf(b, sizeof b, "%02X%02X%02X%02X", pixels[0], pixels[1], pixels[2], pixels[3]);
        Add("Image " + std::to_string(pw) + "x" + std::to_string(ph) + " " + L(x) + "," + L(y) + "," + L(w) + "," +
            L(h) + " " + b);
    }
    void BeginClipped(const char* id) override { Add("BeginClipped " + S(id)); }
    void EndClipped() override { Add("EndClipped"); }
    void BeginClipPathDef(const char* id) override { Add("BeginClipPathDef " + S(id)); }
    void EndClipPathDef() override { Add("EndClipPathDef"); }
    void BeginMasked(const char* id) override { Add("BeginMasked " + S(id)); }
    void EndMasked() override { Add("EndMasked"); }
    void BeginMaskDef(const char* id) override { Add("BeginMaskDef " + S(id)); }
    void EndMaskDef() override { Add("EndMaskDef"); }
};

// Parses a text and returns what the walk reported.
inline SvgRecorder WalkSvgText(const std::string& text)
{
    // The parser is given the recorder's address, so the recorder is declared first and outlives
    // it. The callbacks must be set before ParseMemory, which makes the calls while it runs.
    SvgRecorder recorder;
    CDV_SvgParser parser;
    parser.SetCallbacks(&recorder);
    parser.ParseMemory(text.data(), text.size());
    return recorder;
}
