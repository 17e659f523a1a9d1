// Building a cartridge outline segment by segment, the "outlines" element and the attributes
// every cartridge element carries.
#include <cmath>
#include <string>

#include "CDV_DuvuviObject.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

namespace {

// Indexed by style code: the writer looks the word up by m_nStyle, and the reader takes the index
// of the matching word as the code. The order must therefore follow the style constants, with the
// entry for kDV_DuvuviStyleMixed last.
const char* const kStyleNames[] = {"normal", "shadow", "blackout", "shadow_blackout", "mixed"};

// An unknown code gives an empty string, which ReadOutlines takes back as an unclassified contour.
const char* ContourTypeName(int64_t type)
{
    switch (type)
    {
    case kDV_DuvuviContourUnclassified: return "u";
    case kDV_DuvuviContourExterior: return "e";
    case kDV_DuvuviContourInterior: return "i";
    default: return "";
    }
}

// An unknown code gives an empty string, which ReadOutlines takes back as a line point.
const char* PointTypeName(int64_t type)
{
    switch (type)
    {
    case kDV_DuvuviPointLine: return "l";
    case kDV_DuvuviPointCurve: return "c";
    case kDV_DuvuviPointControl: return "co";
    default: return "";
    }
}

// A node without a name gives an empty string, so comparing it with an expected element name fails
// and the caller skips the node.
std::string ElementName(const CDV_XmlNode& node)
{
    CDV_String name;
    if (!node.GetName(name))
        return std::string();
    return name.GetBuffer();
}

// A missing attribute and an empty one both give an empty string; pass `present` to tell them
// apart.
std::string AttributeText(const CDV_XmlAttributeList& attrs, const char* name, bool* present = nullptr)
{
    CDV_XmlNode value;
    const bool has = attrs.GetAttribute(name, value);
    if (present)
        *present = has;
    return has ? value.GetStdStringValue() : std::string();
}

// A float attribute into `out` when present.
void ReadFloat(const CDV_XmlAttributeList& attrs, const char* name, float& out)
{
    // `out` is left untouched when the attribute is missing, so the value the caller put there
    // serves as the default.
    CDV_XmlNode value;
    if (attrs.GetAttribute(name, value))
        out = static_cast<float>(value.GetDoubleValue(0.0));
}

}  // namespace

// Appends to the contour under construction and remembers the point, so that the next segment can
// retype it. Returns null and adds nothing when no contour is open.
CDV_DuvuviPoint* CDV_DuvuviObject::AddPoint(float x, float y, int64_t type)
{
    if (!m_pCurrentContour)
        return nullptr;
    auto* p = new CDV_DuvuviPoint;
    p->Init(x, y, type);
    m_pCurrentContour->AddPoint(p);
    m_pLastPoint = p;
    return p;
}

void CDV_DuvuviObject::MoveTo(float x, float y)
{
    // A contour left open is kept as it is.
    if (m_pCurrentContour)
        m_vecContours.push_back(m_pCurrentContour);
    // Only the start position is stored here. The start point itself is added by the first LineTo
    // or CurveTo, because its type depends on which of the two comes first.
    m_fStartX = m_fLastX = x;
    m_fStartY = m_fLastY = y;
    AddToBounds(x, y);
    m_pCurrentContour = new CDV_DuvuviContour;
    m_bStartPending = 1;
    m_pLastPoint = nullptr;
}

// An on-curve point carries the type of the segment that leaves it, so the previous end point is
// retyped before the new one is added. MoveTo(0,0), LineTo(10,0), CurveTo(12,0, 15,3, 15,5) gives
// (0,0) line, (10,0) curve, two control points and (15,5) curve.
void CDV_DuvuviObject::LineTo(float x, float y)
{
    m_fLastX = x;
    m_fLastY = y;
    if (m_bStartPending)
    {
        m_bStartPending = 0;
        AddPoint(m_fStartX, m_fStartY, kDV_DuvuviPointLine);
    }
    else if (m_pLastPoint)
    {
        m_pLastPoint->type = kDV_DuvuviPointLine;
    }
    // The type is provisional: a CurveTo that follows changes it to curve.
    AddPoint(x, y, kDV_DuvuviPointLine);
    AddToBounds(x, y);
}

void CDV_DuvuviObject::CurveTo(float x1, float y1, float x2, float y2, float x3, float y3)
{
    // The control points count towards the bounds too, so the box can be larger than the curve
    // drawn.
    AddToBounds(x1, y1);
    AddToBounds(x2, y2);
    AddToBounds(x3, y3);
    m_fLastX = x3;
    m_fLastY = y3;
    if (m_bStartPending)
    {
        m_bStartPending = 0;
        AddPoint(m_fStartX, m_fStartY, kDV_DuvuviPointCurve);
    }
    else if (m_pLastPoint)
    {
        // The point that ended the previous segment now starts a curve, even if a LineTo made it.
        m_pLastPoint->type = kDV_DuvuviPointCurve;
    }
    AddPoint(x1, y1, kDV_DuvuviPointControl);
    AddPoint(x2, y2, kDV_DuvuviPointControl);
    AddPoint(x3, y3, kDV_DuvuviPointCurve);
}

// Moves the contour under construction into m_vecContours; without one, nothing happens.
void CDV_DuvuviObject::ClosePath()
{
    if (!m_pCurrentContour)
        return;
    // The comparison is exact. When the ends differ, the closing line repeats the start point:
    // MoveTo(0,0), LineTo(10,0), LineTo(10,10) and a close store four points, the last one again
    // (0,0).
    if (m_fLastX != m_fStartX || m_fLastY != m_fStartY)
        LineTo(m_fStartX, m_fStartY);
    m_vecContours.push_back(m_pCurrentContour);
    m_pCurrentContour = nullptr;
}

// Appends the contours of the element to those already in m_vecContours. Point types are taken as
// written, without the retyping that LineTo and CurveTo do.
void CDV_DuvuviObject::ReadOutlines(const CDV_XmlNode& node)
{
    m_bStartPending = 0;
    m_pLastPoint = nullptr;
    if (m_pCurrentContour)
    {
        // A contour under construction is not in m_vecContours yet, so this pointer is the one to
        // delete it through.
        delete m_pCurrentContour;
        m_pCurrentContour = nullptr;
    }
    CDV_XmlAttributeList attrs;
    if (node.GetAttributes(attrs))
    {
        CDV_XmlNode value;
        // A missing "emw" or "emh" keeps the em size the object already has.
        if (attrs.GetAttribute("emw", value))
            m_dEmWidth = value.GetDoubleValue(0.0);
        if (attrs.GetAttribute("emh", value))
            m_dEmHeight = value.GetDoubleValue(0.0);
    }
    CDV_XmlNodeList paths;
    node.GetChildren(paths);
    for (int i = 0; i < paths.GetCount(); ++i)
    {
        CDV_XmlNode path;
        if (!paths.GetItem(i, path) || ElementName(path) != "path")
            continue;
        auto* contour = new CDV_DuvuviContour;
        m_vecContours.push_back(contour);
        CDV_XmlAttributeList pathAttrs;
        path.GetAttributes(pathAttrs);
        const std::string t = AttributeText(pathAttrs, "t");
        // Any other word, or no attribute at all, counts as unclassified.
        contour->type = t == "e" ? kDV_DuvuviContourExterior
                        : t == "i" ? kDV_DuvuviContourInterior
                                   : kDV_DuvuviContourUnclassified;
        ReadFloat(pathAttrs, "xmin", contour->xmin);
        ReadFloat(pathAttrs, "xmax", contour->xmax);
        ReadFloat(pathAttrs, "ymin", contour->ymin);
        ReadFloat(pathAttrs, "ymax", contour->ymax);
        CDV_XmlNodeList pts;
        path.GetChildren(pts);
        for (int j = 0; j < pts.GetCount(); ++j)
        {
            CDV_XmlNode pt;
            if (!pts.GetItem(j, pt) || ElementName(pt) != "pt")
                continue;
            CDV_XmlAttributeList ptAttrs;
            pt.GetAttributes(ptAttrs);
            const std::string pointType = AttributeText(ptAttrs, "t");
            auto* p = new CDV_DuvuviPoint;
            p->type = pointType == "c"    ? kDV_DuvuviPointCurve
                      : pointType == "co" ? kDV_DuvuviPointControl
                                          : kDV_DuvuviPointLine;
            // A missing coordinate reads as 0.
            float x = 0.0f;
            float y = 0.0f;
            ReadFloat(ptAttrs, "x", x);
            ReadFloat(ptAttrs, "y", y);
            // Both coordinate pairs start out equal; WriteOutlines saves ox and oy, not x and y.
            p->x = p->ox = x;
            p->y = p->oy = y;
            contour->AddPoint(p);
            m_pLastPoint = p;
            AddToBounds(x, y);
        }
    }
    // The contours read are complete: none stays under construction.
    m_pCurrentContour = nullptr;
}

void CDV_DuvuviObject::WriteOutlines(CDV_XmlWriter& writer)
{
    writer.WriteString("<outlines emw=\"").WriteDouble(m_dEmWidth);
    writer.WriteString("\" emh=\"").WriteDouble(m_dEmHeight).WriteString("\" >\n");
    for (const CDV_DuvuviContour* c : m_vecContours)
    {
        writer.WriteString("<path t=\"").WriteString(ContourTypeName(c->type));
        writer.WriteString("\" xmin=\"").WriteFloat(c->xmin);
        writer.WriteString("\" xmax=\"").WriteFloat(c->xmax);
        writer.WriteString("\" ymin=\"").WriteFloat(c->ymin);
        writer.WriteString("\" ymax=\"").WriteFloat(c->ymax).WriteString("\" >\n");
        for (const CDV_DuvuviPoint* p : c->points)
        {
            // The ox/oy pair is written, so changes made only to x and y do not reach the file.
            writer.WriteString("<pt x=\"").WriteFloat(p->ox);
            writer.WriteString("\" y=\"").WriteFloat(p->oy);
            writer.WriteString("\" t=\"").WriteString(PointTypeName(p->type)).WriteString("\" />\n");
        }
        writer.WriteString("</path>\n");
    }
    writer.WriteString("</outlines>\n");
}

// The text begins with the quote that ends the caller's last attribute value and stops inside the
// value of shadow_size. The caller must have a value open beforehand and has to write the closing
// quote afterwards.
void CDV_DuvuviObject::WriteCommonAttributes(CDV_XmlWriter& writer)
{
    writer.WriteString("\" x=\"").WriteDouble(GetX());
    writer.WriteString("\" y=\"").WriteDouble(GetY());
    writer.WriteString("\" w=\"").WriteDouble(GetWidth());
    writer.WriteString("\" h=\"").WriteDouble(GetHeight());
    writer.WriteString("\" slant=\"").WriteDouble(m_dSlant);
    writer.WriteString("\" angle=\"").WriteDouble(m_dAngle);
    writer.WriteString("\" skew=\"").WriteDouble(m_dSkew);
    writer.WriteString("\" flip=\"").WriteBool(m_bFlip != 0);
    writer.WriteString("\" weld=\"").WriteBool(m_bWeld != 0);
    writer.WriteString("\" keep_aspect_ratio=\"").WriteBool(m_bKeepAspectRatio != 0);
    // Guards the table index. A style outside the range is written as an empty word, which matches
    // no name on reading.
    const bool known = m_nStyle >= 0 && m_nStyle <= kDV_DuvuviStyleMixed;
    writer.WriteString("\" style=\"").WriteString(known ? kStyleNames[m_nStyle] : "");
    writer.WriteString("\" shadow_size=\"").WriteDouble(m_dShadowSize);
}

// Picks up four of the written attributes: keep_aspect_ratio, style, shadow_size and weld. Each is
// stored straight into its field, and a missing one leaves that field as it was.
void CDV_DuvuviObject::ReadCommonAttributes(const CDV_XmlNode& node)
{
    CDV_XmlAttributeList attrs;
    if (!node.GetAttributes(attrs))
        return;
    CDV_XmlNode value;
    if (attrs.GetAttribute("keep_aspect_ratio", value))
        m_bKeepAspectRatio = value.GetBoolValue(false) ? 1 : 0;
    if (attrs.GetAttribute("style", value))
    {
        const std::string word = value.GetStdStringValue();
        // A word that matches no name leaves m_nStyle unchanged.
        for (int32_t i = 0; i <= kDV_DuvuviStyleMixed; ++i)
            if (word == kStyleNames[i])
                m_nStyle = i;
    }
    if (attrs.GetAttribute("shadow_size", value))
    {
        // Outside input: the same 0..10 range the setter keeps.
        const double s = value.GetDoubleValue(m_dShadowSize);
        // The negated test also sends NaN to 0, since every comparison with NaN is false. So -1
        // becomes 0, 12.5 becomes 10 and 3 stays 3.
        m_dShadowSize = !(s > 0.0) ? 0.0 : (s > 10.0 ? 10.0 : s);
    }
    if (attrs.GetAttribute("weld", value))
        m_bWeld = value.GetBoolValue(false) ? 1 : 0;
}
