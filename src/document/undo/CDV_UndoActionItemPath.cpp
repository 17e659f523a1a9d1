// Kinds 16 to 19: steps of drawing a path, recorded as the first subpath before and after.
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoActionItem.h"
#include "document/undo/CDV_UndoFile.h"
#include "document/internal/undo/CDV_UndoItemXml.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

using namespace vrim_undoxml;

namespace {

// Node type letters, by node type 0 to 3.
const char kNodeLetters[4] = {'p', 'c', 's', 'y'};

// The number text as the XML writer writes doubles.
std::string NumberText(double value)
{
    return DoubleToText(value);
}

// Appends one command: its letter, the node type letter of the end point, a colon and the
// coordinates. An anchor of node type 0 at (10, 20) gives "Mp:10,20". A space separates it from an
// earlier command.
void AppendCommand(std::string& out, char command, const CDV_VrimPathPoint* end,
                   std::initializer_list<const CDV_VrimPathPoint*> points)
{
    if (!out.empty())
        out += ' ';
    out += command;
    // The test keeps the index within the four letters of the table.
    if (end->m_nNodeType < 4)
        out += kNodeLetters[end->m_nNodeType];
    out += ':';
    bool first = true;
    for (const CDV_VrimPathPoint* p : points) {
        if (!first)
            out += ',';
        // Base coordinates are written, matching the CloneAtBase copy taken by the constructor.
        out += NumberText(p->m_dBaseX);
        out += ',';
        out += NumberText(p->m_dBaseY);
        first = false;
    }
}

// A coarse filter that finds where a number stops. It accepts malformed runs such as "1-2", which
// ReadPathNumber rejects when it converts them.
bool IsNumberChar(char c)
{
    // The cast matters because isdigit is undefined for negative char values.
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

void SkipSpace(const char*& p)
{
    while (*p && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
}

// One number ending at "," or white space.
bool ReadPathNumber(const char*& p, double& out)
{
    SkipSpace(p);
    const char* start = p;
    while (*p && IsNumberChar(*p))
        ++p;
    // The number needs a terminator right behind it, so one that ends the string is refused.
    // FormatPath meets this with the space in " Z;" or " ;" after the last coordinate.
    if (p == start || !*p || (*p != ',' && !std::isspace(static_cast<unsigned char>(*p))))
        return false;
    const std::string text(start, p);
    const char* end = nullptr;
    out = CStringToDouble(text.c_str(), &end);
    // The whole run must convert. For "1-2" the conversion stops at the minus sign, so the text is
    // refused.
    if (!end || *end != '\0')
        return false;
    // Steps over the one terminator. White space after it is skipped by the next call, but in "1
    // ,2" the space is taken as the terminator and the comma then fails as a number.
    ++p;
    return true;
}

bool ReadPair(const char*& p, double& x, double& y)
{
    return ReadPathNumber(p, x) && ReadPathNumber(p, y);
}

}  // namespace

// Copies the first subpath as it stands before the drawing step. If there is none, the "before"
// side stays unset and is written as an empty string.
CDV_UndoActionItem_Vrim_DrawBezierPath::CDV_UndoActionItem_Vrim_DrawBezierPath(CDV_VrimObject* object, int32_t kind)
    : CDV_UndoActionItem_Vrim(kind), m_pObject(object)
{
    if (!object)
        return;
    m_nPageId = object->m_pPage ? object->m_pPage->GetId() : -1;
    m_nObjectId = object->m_nId;
    if (CDV_VrimSubpath* first = object->GetOwnPathList().GetSubpath(0))
        m_pBefore = first->CloneAtBase();
}

// Frees the sides still held; one that Restore has handed to a path list is null by then.
CDV_UndoActionItem_Vrim_DrawBezierPath::~CDV_UndoActionItem_Vrim_DrawBezierPath()
{
    delete m_pBefore;
    delete m_pAfter;
}

// Turns a subpath into the text that ParsePath reads: M for the first point, L for an anchor, C
// for two control points and their end anchor. A null or empty subpath gives an empty string.
std::string CDV_UndoActionItem_Vrim_DrawBezierPath::FormatPath(const CDV_VrimSubpath* subpath)
{
    std::string out;
    if (!subpath || subpath->m_vecPoints.empty())
        return out;
    const std::vector<CDV_VrimPathPoint*>& points = subpath->m_vecPoints;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const CDV_VrimPathPoint* p = points[i];
        if (i == 0) {
            AppendCommand(out, 'M', p, {p});
        } else if (p->m_nType == CDV_VrimPathPoint::kControl) {
            // A curve needs three points from i on. With 4 points and i = 1, 3 remain and the
            // curve is written; with 3 points, 2 remain, so the incomplete segment is dropped.
            if (n - i < 3)
                break;
            // The node type letter comes from the end anchor, since the two control points have no
            // letter in the text.
            AppendCommand(out, 'C', points[i + 2], {p, points[i + 1], points[i + 2]});
            // Skips the other two points of the curve, and the loop's own increment moves past the
            // end anchor.
            i += 2;
        } else {
            AppendCommand(out, 'L', p, {p});
        }
    }
    out += subpath->m_bClosed ? " Z;" : " ;";
    return out;
}

// Builds a new subpath that the caller owns. Null text or a malformed command gives null, and what
// was built so far is freed first. An empty string gives a subpath with no points.
CDV_VrimSubpath* CDV_UndoActionItem_Vrim_DrawBezierPath::ParsePath(const char* text)
{
    if (!text)
        return nullptr;
    auto* subpath = new CDV_VrimSubpath();
    const char* p = text;
    while (true) {
        SkipSpace(p);
        const char c = *p;
        if (c == '\0' || c == ';')
            return subpath;
        ++p;
        // Z ends the parse at once, so the semicolon behind it is not looked at.
        if (c == 'Z') {
            subpath->CloseIfEndsMeet();
            return subpath;
        }
        // Characters that start no known command are passed over one at a time.
        if (c != 'M' && c != 'L' && c != 'C')
            continue;
        // p now stands on the node type letter, which is required: "M:1,2" is refused because a
        // colon follows the command directly.
        uint32_t nodeType = 0;
        switch (*p) {
        case 'p': nodeType = 0; break;
        case 'c': nodeType = 1; break;
        case 's': nodeType = 2; break;
        case 'y': nodeType = 3; break;
        default:
            delete subpath;
            return nullptr;
        }
        while (*p && *p != ':')
            ++p;
        if (*p != ':') {
            delete subpath;
            return nullptr;
        }
        ++p;
        // Holds up to three x, y pairs. M and L fill just the first two entries, and C fills all
        // six.
        double v[6];
        const int pairs = c == 'C' ? 3 : 1;
        bool ok = true;
        for (int k = 0; k < pairs && ok; ++k)
            ok = ReadPair(p, v[2 * k], v[2 * k + 1]);
        if (!ok) {
            delete subpath;
            return nullptr;
        }
        if (c == 'C') {
            auto* c1 = new CDV_VrimPathPoint(v[0], v[1], CDV_VrimPathPoint::kControl);
            auto* c2 = new CDV_VrimPathPoint(v[2], v[3], CDV_VrimPathPoint::kControl);
            auto* end = new CDV_VrimPathPoint(v[4], v[5], CDV_VrimPathPoint::kAnchor, nodeType);
            // On refusal the three points still belong to this function and are freed along with
            // the subpath. On success they belong to the subpath.
            if (!subpath->AppendCurvePoints(c1, c2, end)) {
                delete c1;
                delete c2;
                delete end;
                delete subpath;
                return nullptr;
            }
        } else {
            // M and L build the same kind of anchor; the first point needs no special handling.
            subpath->AppendPoint(new CDV_VrimPathPoint(v[0], v[1], CDV_VrimPathPoint::kAnchor, nodeType));
        }
    }
}

CDV_VrimSubpath* CDV_UndoActionItem_Vrim_DrawBezierPath::ReadPath(const CDV_XmlNode& element)
{
    CDV_XmlAttributeList attributes;
    CDV_XmlNode pts;
    if (!element.GetAttributes(attributes) || !attributes.GetAttribute("pts", pts))
        return nullptr;
    const std::string text = pts.GetStdStringValue();
    CDV_VrimSubpath* subpath = ParsePath(text.c_str());
    // An empty string stands for no subpath (the step that placed the first point).
    if (subpath && subpath->m_vecPoints.empty()) {
        delete subpath;
        return nullptr;
    }
    return subpath;
}

// Replaces the target's whole path list with the recorded subpath. The side is passed by reference
// because ownership moves to the list and the member must be cleared. A second call for the same
// side therefore does nothing until ReadXml has filled it again.
void CDV_UndoActionItem_Vrim_DrawBezierPath::Restore(CDV_VrimDocument* document, CDV_VrimSubpath*& side, bool undoing)
{
    CDV_VrimObject* target = FindUndoTarget(document, m_nPageId, m_nObjectId);
    if (!target || !side)
        return;
    CDV_VrimPathList& list = target->GetOwnPathList();
    list.Clear();
    CDV_VrimSubpath* subpath = side;
    // Cleared so that the destructor does not delete a subpath the list now holds.
    side = nullptr;
    list.AddSubpath(subpath);
    // Undoing a smooth step also collapses the handle that leads out of the last anchor. With the
    // anchor at (5, 5) and the handle at (8, 9), the handle ends up at (5, 5).
    if (undoing && (m_nKind == kUndoItemDrawBezierSmoothPath || m_nKind == kUndoItemDrawBezierSmoothPathEdit)) {
        // The control point that follows the last anchor goes onto it.
        CDV_VrimPathPoint* last = subpath->GetLastPoint();
        CDV_VrimPathPoint* anchor = last ? CDV_VrimPathPoint::AnchorAtOrBefore(last) : nullptr;
        if (anchor && anchor->m_pNext && anchor->m_pNext->IsControlPoint()) {
            CDV_VrimPathPoint* handle = anchor->m_pNext;
            // Both the current and the base coordinates are set, so the two stay equal to the
            // anchor's base position.
            handle->m_dX = handle->m_dBaseX = anchor->m_dBaseX;
            handle->m_dY = handle->m_dBaseY = anchor->m_dBaseY;
        }
    }
    // Comes last, so that the transform takes in the new points and the moved handle.
    target->ReapplyTransform(0);
}

void CDV_UndoActionItem_Vrim_DrawBezierPath::Undo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
    Restore(document, m_pBefore, true);
}

void CDV_UndoActionItem_Vrim_DrawBezierPath::Redo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
    Restore(document, m_pAfter, false);
}

// Writes both sides as point strings, with no need for io. The second side is the live object's
// first subpath, so the call belongs after the drawing step.
bool CDV_UndoActionItem_Vrim_DrawBezierPath::WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO*)
{
    if (!m_pObject)
        return true;
    WriteStart(writer);
    WriteIntAttr(writer, "pg", m_nPageId);
    WriteIntAttr(writer, "oid", m_nObjectId);
    writer.WriteString(">\n<path0 pts=\"").WriteString(FormatPath(m_pBefore).c_str()).WriteString("\" />\n");
    const CDV_VrimSubpath* now = m_pObject->GetOwnPathList().GetSubpath(0);
    writer.WriteString("<path1 pts=\"").WriteString(FormatPath(now).c_str()).WriteString("\" />\n");
    writer.WriteString("</item>\n");
    return true;
}

// Reads the strings back into subpaths owned by the item. The object id is stored under "oid" and
// defaults to 0, while the page id defaults to -1.
bool CDV_UndoActionItem_Vrim_DrawBezierPath::ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes,
                                                     CDV_UndoElementIO*)
{
    m_nPageId = IntAttr(attributes, "pg", -1);
    m_nObjectId = IntAttr(attributes, "oid", 0);
    return ReadSides(element, "path", [this](int which, const CDV_XmlNode& child, const CDV_XmlAttributeList&) {
        CDV_VrimSubpath* read = ReadPath(child);
        // The step recorded while drawing carries the segment that follows the pointer.
        if (read)
            read->RemoveLastSegment();
        // The previous subpath of that side is freed before it is replaced. A null result is
        // stored too, and Restore then leaves the document's path as it is.
        CDV_VrimSubpath*& side = which == 0 ? m_pBefore : m_pAfter;
        delete side;
        side = read;
    });
}
