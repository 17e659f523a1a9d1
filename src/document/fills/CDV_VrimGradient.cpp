/*
 * Keeps a gradient's stops and its point sets in step while it is moved, previewed, saved and
 * drawn. Movement runs from origin to base to drawn points: previews start from the base points, a
 * commit moves the base points and the transform together, and baking makes the drawn points the
 * new origin. The rule behind this is that the transform maps the origin points to the base
 * points, which restoring relies on. Stop and point layout work goes to the shared Gradient
 * functions. Files hold just the name, kind and stops, and are parsed into a scratch gradient
 * before anything here changes.
 */
#include "document/fills/CDV_VrimGradient.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/internal/objects/CDV_VrimXmlChildren.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "ui/CDV_DrawContext.h"
#include "geometry/CDV_Matrix3x3.h"

namespace {

// Raised before use, so the first id is 1. A temporary gradient, such as the scratch one in
// LoadFile, also uses up an id, so ids can have gaps.
int64_t g_nLastGradientId = 0;

// Works on copies of the coordinates because TransformPoint changes its arguments in place; the
// point passed in stays as it was.
CDV_Point Mapped(const double M[9], const CDV_Point& p)
{
    double x = p.x, y = p.y;
    TransformPoint(M, x, y);
    return CDV_Point(x, y);
}

}  // namespace

CDV_VrimGradient::CDV_VrimGradient(bool builtIn) : m_nId(++g_nLastGradientId), m_bBuiltIn(builtIn ? 1 : 0)
{
    SetIdentityMatrix(m_matTransform);
    SetIdentityMatrix(m_matSavedTransform);
    SetIdentityMatrix(m_matGradient);
    CDV_Color black, white;
    black.SetStandardColor(kDV_StandardBlack);
    white.SetStandardColor(kDV_StandardWhite);
    InitTwoStops(black, white, 1.0f, 1.0f);
}

CDV_VrimGradient::~CDV_VrimGradient()
{
    ClearStops();
}

CDV_VrimGradient* CDV_VrimGradient::Create(bool builtIn)
{
    return new CDV_VrimGradient(builtIn);
}

// The kind is stored unchecked, and the points and the black and white stops stay as constructed,
// so the caller lays out the geometry afterwards.
CDV_VrimGradient* CDV_VrimGradient::Create(int kind)
{
    CDV_VrimGradient* g = new CDV_VrimGradient(false);
    g->m_nKind = kind;
    return g;
}

// Clearing comes first because SetStop replaces only a stop at the same offset; older stops
// between 0 and 1 would otherwise remain.
void CDV_VrimGradient::InitTwoStops(const CDV_Color& a, const CDV_Color& b, float opacityA, float opacityB)
{
    ClearStops();
    SetStop(a, 0.0f, opacityA);
    SetStop(b, 1.0f, opacityB);
}

void CDV_VrimGradient::ClearStops()
{
    GradientClearStops(m_vStops);
}

CDV_VrimGradientStop* CDV_VrimGradient::SetStop(const CDV_Color& color, float offset, float opacity)
{
    return GradientSetStop(m_vStops, color, offset, opacity);
}

void CDV_VrimGradient::SetLinearPoints(double x1, double y1, double x2, double y2)
{
    GradientSetLinearPoints(*this, x1, y1, x2, y2);
}

// For a radial gradient (a, b) is the common centre and (c, d) a point on the end circle. The
// start radius point equals the centre, so the start radius is 0. For example, 1, 1, 4, 5 gives an
// end radius of 5 inches, from the differences 3 and 4. Any other kind keeps its points and only
// has its transform reset.
void CDV_VrimGradient::SetPointsInches(double a, double b, double c, double d)
{
    const double s = g_dUnitsPerInch;
    if (m_nKind == 0) {
        SetLinearPoints(a * s, b * s, c * s, d * s);
    } else if (m_nKind == 1) {
        // All three point sets get the same values, which is what allows the transform to become
        // the identity below.
        for (int i = 0; i < 3; ++i) {
            CDV_Point* pts = i == 0 ? m_ptOrigin : i == 1 ? m_ptBase : m_ptDraw;
            CDV_Point* rad = i == 0 ? m_ptOriginRadius : i == 1 ? m_ptBaseRadius : m_ptDrawRadius;
            pts[0] = pts[1] = rad[0] = CDV_Point(a * s, b * s);
            rad[1] = CDV_Point(c * s, d * s);
        }
    }
    SetIdentityMatrix(m_matTransform);
}

void CDV_VrimGradient::FitToRect(double left, double top, double right, double bottom)
{
    GradientFitPoints(*this, left, top, right, bottom);
    SetIdentityMatrix(m_matTransform);
}

// Starts from the base points every time, so repeated previews replace each other instead of
// adding up. Moving by 10 and then by 15 without flag 4 leaves the drawn points 15 from the base,
// not 25.
void CDV_VrimGradient::Transform(const double M[9], int flags)
{
    for (int i = 0; i < 2; ++i) {
        m_ptDraw[i] = Mapped(M, m_ptBase[i]);
        m_ptDrawRadius[i] = Mapped(M, m_ptBaseRadius[i]);
    }
    // The base points and the matrix must change together, and the origin points stay put;
    // RestoreOriginal rebuilds the base points by mapping the origin points through the matrix.
    if (flags & 4) {
        for (int i = 0; i < 2; ++i) {
            m_ptBase[i] = m_ptDraw[i];
            m_ptBaseRadius[i] = m_ptDrawRadius[i];
        }
        PostMultiply(m_matTransform, M);
    }
}

// Takes the drawn points, so a preview that was never committed with flag 4 becomes permanent here
// too.
void CDV_VrimGradient::BakeTransform()
{
    for (int i = 0; i < 2; ++i) {
        m_ptOrigin[i] = m_ptBase[i] = m_ptDraw[i];
        m_ptOriginRadius[i] = m_ptBaseRadius[i] = m_ptDrawRadius[i];
    }
    SetIdentityMatrix(m_matTransform);
}

void CDV_VrimGradient::SaveOriginal()
{
    CopyMatrix(m_matTransform, m_matSavedTransform);
    // This order fixes the slots of m_ptSaved: base 0-1, drawn 2-3, base radius 4-5, drawn radius
    // 6-7, origin 8-9, origin radius 10-11. RestoreOriginal reads slots 8 to 11 by number, so a
    // change of order has to be made there as well.
    const CDV_Point* sets[6] = {m_ptBase, m_ptDraw, m_ptBaseRadius, m_ptDrawRadius, m_ptOrigin, m_ptOriginRadius};
    for (int s = 0; s < 6; ++s)
        for (int i = 0; i < 2; ++i)
            m_ptSaved[s * 2 + i] = sets[s][i];
}

// Needs an earlier SaveOriginal. The base and drawn points come out equal, which drops any preview
// in progress.
void CDV_VrimGradient::RestoreOriginal()
{
    CopyMatrix(m_matSavedTransform, m_matTransform);
    for (int i = 0; i < 2; ++i) {
        m_ptOrigin[i] = m_ptSaved[8 + i];
        m_ptOriginRadius[i] = m_ptSaved[10 + i];
        m_ptBase[i] = m_ptDraw[i] = Mapped(m_matTransform, m_ptOrigin[i]);
        m_ptBaseRadius[i] = m_ptDrawRadius[i] = Mapped(m_matTransform, m_ptOriginRadius[i]);
    }
}

// The name and file path are taken along with the id, so a later SaveFile without a path writes to
// the source's file. A caller that needs a separate record has to set its own id and path, as
// AddGradientPreset does.
void CDV_VrimGradient::CopyFrom(const CDV_VrimGradient& other)
{
    if (this == &other)
        return;
    GradientCopyShape(*this, other);
    m_nId = other.m_nId;
    m_strName = other.m_strName;
    m_pathFile = other.m_pathFile;
    m_bBuiltIn = other.m_bBuiltIn;
    CopyMatrix(other.m_matTransform, m_matTransform);
    CopyMatrix(other.m_matGradient, m_matGradient);
}

// FillGradient takes the gradient itself, so fitting changes this object for the length of the
// call and puts it back afterwards.
void CDV_VrimGradient::DrawInRect(CDV_DrawContext& dc, const DV_RECT& rect, bool fit)
{
    if (!fit) {
        dc.AddRect(rect);
        dc.FillGradient(*this, 0, 1.0);
        return;
    }
    // FitToRect overwrites points and transform, so all twelve points and both matrices are set
    // aside first. The set order here must match the one in the restoring loop.
    CDV_Point points[12];
    const CDV_Point* sets[6] = {m_ptBase, m_ptDraw, m_ptBaseRadius, m_ptDrawRadius, m_ptOrigin, m_ptOriginRadius};
    for (int s = 0; s < 6; ++s)
        for (int i = 0; i < 2; ++i)
            points[s * 2 + i] = sets[s][i];
    double gradient[9], transform[9];
    CopyMatrix(m_matGradient, gradient);
    CopyMatrix(m_matTransform, transform);

    // A gradient matrix left in place would act on top of the layout across the rectangle.
    SetIdentityMatrix(m_matGradient);
    FitToRect(rect);
    dc.AddRect(rect);
    dc.FillGradient(*this, 0, 1.0);

    CopyMatrix(gradient, m_matGradient);
    CopyMatrix(transform, m_matTransform);
    CDV_Point* targets[6] = {m_ptBase, m_ptDraw, m_ptBaseRadius, m_ptDrawRadius, m_ptOrigin, m_ptOriginRadius};
    for (int s = 0; s < 6; ++s)
        for (int i = 0; i < 2; ++i)
            targets[s][i] = points[s * 2 + i];
}

CDV_CGImageRef CDV_VrimGradient::CreatePreviewImage(int64_t width, int64_t height)
{
    CDV_DrawContext dc;
    // The size is tested first, so no context is requested for a zero or negative width or height.
    if (width <= 0 || height <= 0 || !dc.Create(width, height, 6))
        return nullptr;
    DV_RECT rect;
    rect.left = 0;
    rect.top = 0;
    rect.right = width;
    rect.bottom = height;
    DrawInRect(dc, rect, true);
    return dc.CreateCGImage();
}

namespace {

// Any other kind gives an empty type, which ReadGradientElement ignores, leaving the reader's kind
// unchanged.
const char* KindName(int32_t kind)
{
    return kind == 0 ? "linear" : kind == 1 ? "radial" : "";
}

// Missing attributes fall back to offset 0, colour value 0 and opacity 1. A stop without an offset
// therefore replaces one already read at 0.
void ReadStopElement(const CDV_XmlNode& element, CDV_GradientStopList& stops)
{
    CDV_XmlAttributeList attrs;
    element.GetAttributes(attrs);
    CDV_XmlNode value;
    const double offset = attrs.GetAttribute("offset", value) ? value.GetDoubleValue(0.0) : 0.0;
    const uint64_t packed = attrs.GetAttribute("color", value) ? value.GetUIntValue(0) : 0;
    const double opacity = attrs.GetAttribute("opacity", value) ? value.GetDoubleValue(1.0) : 1.0;
    CDV_Color color;
    // Keeps the low 32 bits of a larger number: 0x1FF000000 is read as 0xFF000000.
    color.SetFromRgbValue(static_cast<uint32_t>(packed & 0xFFFFFFFFu));
    GradientSetStop(stops, color, static_cast<float>(offset), static_cast<float>(opacity));
}

// Name, kind and stops of one "gradient" element; false when it holds too many stops.
bool ReadGradientElement(const CDV_XmlNode& element, CDV_VrimGradient& into)
{
    CDV_XmlAttributeList attrs;
    element.GetAttributes(attrs);
    CDV_XmlNode value;
    if (attrs.GetAttribute("name", value)) {
        CDV_String name;
        value.GetValue(name);
        into.SetName(name);
    }
    if (attrs.GetAttribute("type", value)) {
        const std::string type = value.GetStdStringValue();
        if (AsciiEqualNoCase(type, "linear"))
            into.m_nKind = 0;
        else if (AsciiEqualNoCase(type, "radial"))
            into.m_nKind = 1;
    }
    bool fits = true;
    ForEachXmlChildNamed(element, "stop", [&](const CDV_XmlNode& child) {
        // Tested before each stop, so 1024 stops are accepted and a further element refuses the
        // file, even one whose offset is already present.
        if (into.m_vStops.size() >= kDV_MaxGradientStops)
            fits = false;
        else
            ReadStopElement(child, into.m_vStops);
    });
    return fits;
}

}  // namespace

bool CDV_VrimGradient::LoadFile(const CDV_Path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path.GetPathString(), error);
    // Checked before parsing, so an oversized file is never handed to the reader. A file of
    // exactly the limit passes.
    if (error || size > kDV_MaxGradientFileBytes)
        return false;
    CDV_XmlReader reader;
    if (!reader.OpenFile(path))
        return false;
    CDV_XmlNode root;
    if (!reader.GetRootElement(root))
        return false;
    CDV_XmlNodeList children;
    if (!root.GetChildren(children) || children.GetCount() == 0)
        return false;

    // Read into a scratch record so that a refused file changes nothing.
    CDV_VrimGradient read(false);
    // Starting from the present kind and name means that a file lacking either attribute leaves it
    // as it was.
    read.m_nKind = m_nKind;
    read.m_strName = m_strName;
    // The constructor adds a black and a white stop; left in, they would mix with the file's stops
    // and satisfy the two-stop minimum by themselves.
    read.ClearStops();
    bool fits = true;
    ForEachXmlChildNamed(root, "gradient", [&](const CDV_XmlNode& child) {
        // Several gradient elements add up in one record: their stops merge and a later name or
        // type wins. After a refusal the remaining elements are not read.
        fits = fits && ReadGradientElement(child, read);
    });
    if (!fits || read.m_vStops.size() < 2)
        return false;

    GradientSetStopsFrom(m_vStops, read.m_vStops);
    m_nKind = read.m_nKind;
    m_strName = read.m_strName;
    // Set only after success, so that SaveFile without a path writes back to the file that was
    // loaded.
    m_pathFile = path;
    return true;
}

// Points, matrices, id and built-in flag are not written. The new path is stored before the file
// is opened, so it stays even when saving fails.
bool CDV_VrimGradient::SaveFile(const CDV_Path* path)
{
    if (path)
        m_pathFile = *path;
    CDV_FileTypeInfo options;
    InitFileTypeInfo(options);
    CDV_XmlWriter writer;
    if (!writer.Open(m_pathFile, options, true))
        return false;
    writer.WriteString("<gradient name=\"");
    // The name is free text inside a quoted attribute, so a quote or an angle bracket in it has to
    // be escaped.
    writer.WriteEscapedString(m_strName);
    writer.WriteString("\" type=\"");
    writer.WriteString(KindName(m_nKind));
    writer.WriteString("\" >\n");
    for (CDV_VrimGradientStop* stop : m_vStops) {
        writer.WriteString("<stop offset=\"");
        writer.WriteFloat(stop->m_fOffset);
        writer.WriteString("\" color=\"");
        writer.WriteUInt32(stop->m_color.ToARGB());
        writer.WriteString("\" opacity=\"");
        writer.WriteFloat(stop->m_fOpacity);
        writer.WriteString("\" />\n");
    }
    writer.WriteString("</gradient>\n");
    return writer.Close();
}
