// Path lists of versions 2 to 4 ("outlines" and "path_list") and the version members that use
// them.

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "projectfile/internal/CDV_VrimJurnOldPaths.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/CDV_VrimJurnV6.h"

namespace
{
// The position in a table is the number kept in memory, and the letter is what the file holds.
// Reading and writing share the tables, so reordering them would change the meaning of existing
// files.
const char* const kNodeLetters[4] = {"p", "c", "s", "y"};
const char* const kRoleLetters[3] = {"u", "e", "i"};

// A value outside the table is written as an empty word, which IndexOf reads back as its fallback.
// A containment of 5, for instance, is written as t="" and read as 0.
const char* LetterOf(const char* const* table, int count, int64_t value)
{
    return (value >= 0 && value < count) ? table[value] : "";
}

int IndexOf(const char* const* table, int count, const std::string& word, int otherwise)
{
    for (int i = 0; i < count; ++i)
        if (word == table[i])
            return i;
    return otherwise;
}

// False means the attribute is absent and out is untouched; an attribute with empty text still
// gives true.
bool AttributeText(const CDV_XmlAttributeList& list, const char* name, std::string& out)
{
    CDV_XmlNode node;
    if (!list.GetAttribute(name, node))
        return false;
    out = node.GetStdStringValue();
    return true;
}

// An unsigned attribute; 0 when absent.
uint32_t AttributeUInt32(const CDV_XmlAttributeList& list, const char* name)
{
    CDV_XmlNode node;
    if (!list.GetAttribute(name, node))
        return 0;
    return static_cast<uint32_t>(node.GetUIntValue(0));
}

double AttributeDouble(const CDV_XmlAttributeList& list, const char* name)
{
    CDV_XmlNode node;
    if (!list.GetAttribute(name, node))
        return 0.0;
    return node.GetDoubleValue(0.0);
}

// Adds the base offset shared by the path and the offset of point k. The parser subtracts the same
// sum, so k has to match its count, which starts at 1.
void WriteStoredPoint(CDV_XmlWriter& w, double x, double y, uint32_t fileSeed, uint32_t pathSeed, double baseX,
                      double baseY, uint32_t k)
{
    double ox = 0.0, oy = 0.0;
    VrimJurnOldScramble::PointOffsets(fileSeed, pathSeed, k, &ox, &oy);
    w.WriteDouble((x + baseX) + ox);
    w.WriteString(",");
    w.WriteDouble((y + baseY) + oy);
}

void WriteOutlinePoints(CDV_XmlWriter& w, const CDV_VrimSubpath* sub, uint32_t fileSeed, uint32_t pathSeed,
                        double baseX, double baseY)
{
    // k is also written as "i", and the reader takes it from there, so the offsets do not depend
    // on where the element stands.
    uint32_t k = 1;
    for (const CDV_VrimPathPoint* p : sub->m_vecPoints)
    {
        w.WriteString("<pt i=\"").WriteInt64(k).WriteString("\" x=\"");
        const double x = p->m_dBaseX;
        const double y = p->m_dBaseY;
        double ox = 0.0, oy = 0.0;
        VrimJurnOldScramble::PointOffsets(fileSeed, pathSeed, k, &ox, &oy);
        w.WriteDouble((x + baseX) + ox).WriteString("\" y=\"").WriteDouble((y + baseY) + oy);
        w.WriteString("\" t=\"").WriteString(p->IsControlPoint() ? "co" : "l");
        w.WriteString("\" a=\"").WriteString(LetterOf(kNodeLetters, 4, p->m_nNodeType)).WriteString("\" />\n");
        ++k;
    }
}
}  // namespace

// An element without attributes counts as a failure, so a bare "pt" is dropped and not read as a
// point at 0,0.
bool VrimJurnOldGetAttributes(const CDV_XmlNode& node, CDV_XmlAttributeList& list)
{
    return node.GetAttributes(list) && list.GetCount() > 0;
}

// ---- The offsets ----

uint32_t VrimJurnOldScramble::FileSeed(uint32_t random)
{
    // Sixteen bits of the random value plus a fixed addend. The finished seed is written as "emx",
    // so the reader needs neither the random value nor this step.
    return (random & 0xFFFFu) + VrimJurnScramble::kEmxAddend;
}

uint32_t VrimJurnOldScramble::PathSeed(uint32_t random)
{
    // The seed of one path, written as its "s" attribute in the same finished form.
    return (random & VrimJurnScramble::kSubpathMask) + VrimJurnScramble::kSubpathAddend;
}

void VrimJurnOldScramble::BaseOffsets(uint32_t fileSeed, uint32_t pathSeed, uint32_t pathIndex, double* baseX,
                                      double* baseY)
{
    using namespace VrimJurnScramble;
    // Shifting a 32-bit value by 32 or more is undefined, so the index wraps: path 33 shifts by 1,
    // like path 1. The arithmetic is unsigned, so overflow wraps the same way for writer and
    // reader, and the masks leave whole offsets that are not negative.
    const uint32_t shift = pathIndex % 32u;
    *baseX = static_cast<double>(((fileSeed << shift) + pathSeed * kMultiplier) & kMaskX);
    *baseY = static_cast<double>(((pathSeed << shift) + fileSeed * kMultiplier) & kMaskY);
}

void VrimJurnOldScramble::PointOffsets(uint32_t fileSeed, uint32_t pathSeed, uint32_t k, double* offsetX,
                                       double* offsetY)
{
    using namespace VrimJurnScramble;
    // The x offset depends on the point number and the file seed, the y offset on both seeds with
    // the point number as the shift. With a pointShift of 3, point 5 gives 5 << 3 = 40 before the
    // mask. A change here would misplace the points of files already written.
    const uint32_t total = pathSeed + fileSeed;
    const uint32_t pointShift = fileSeed & kShiftMask;
    *offsetX = static_cast<double>((k << (pointShift % 32u)) & kPointMask);
    *offsetY = static_cast<double>((total >> ((k & kShiftMask) % 32u)) & kPointMask);
}

// ---- Writing ----

void VrimJurnOldWritePathList(CDV_VrimObject* object, CDV_XmlWriter& w, bool pathListForm)
{
    CDV_VrimPathList& list = object->GetOwnPathList();
    // Seeds are drawn anew on each call, so the same object can give different numbers in the text
    // that still read back to the same points.
    const uint32_t fileSeed = VrimJurnOldScramble::FileSeed(VrimJurnScramble::NextValue());
    const char* element = pathListForm ? "path_list" : "outlines";
    w.WriteString("<").WriteString(element).WriteString(" emw=\"").WriteDouble(object->Rare().m_dEmWidth);
    w.WriteString("\" emh=\"").WriteDouble(object->Rare().m_dEmHeight);
    w.WriteString("\" emx=\"").WriteUInt32(fileSeed).WriteString("\" >\n");
    for (int64_t n = 0; n < list.GetSubpathCount(); ++n)
    {
        const CDV_VrimSubpath* sub = list.GetSubpath(n);
        if (!sub)
            continue;
        // Numbered by position in the list, so a null entry leaves a gap: if the second of three
        // is null, the paths are 1 and 3. The base offsets are built from this number, so it has
        // to be the one written as "i".
        const uint32_t pathIndex = static_cast<uint32_t>(n + 1);
        const uint32_t pathSeed = VrimJurnOldScramble::PathSeed(VrimJurnScramble::NextValue());
        double baseX = 0.0, baseY = 0.0;
        VrimJurnOldScramble::BaseOffsets(fileSeed, pathSeed, pathIndex, &baseX, &baseY);
        w.WriteString("<path i=\"").WriteInt64(pathIndex);
        w.WriteString("\" t=\"").WriteString(LetterOf(kRoleLetters, 3, sub->m_nContainment));
        w.WriteString("\" s=\"").WriteUInt32(pathSeed).WriteString("\"");
        if (pathListForm)
        {
            // The packed form stores no point numbers, so k follows the order in which the points
            // are visited, and the parser has to count the same way.
            uint32_t k = 1;
            VrimJurnWritePackedPoints(w, sub, [&](const CDV_VrimPathPoint* p) {
                WriteStoredPoint(w, p->m_dBaseX, p->m_dBaseY, fileSeed, pathSeed, baseX, baseY, k);
                ++k;
            });
            w.WriteString("/>\n");
            continue;
        }
        w.WriteString(" >\n");
        WriteOutlinePoints(w, sub, fileSeed, pathSeed, baseX, baseY);
        w.WriteString("</path>\n");
    }
    w.WriteString("</").WriteString(element).WriteString(">\n");
}

// ---- Reading ----

uint32_t VrimJurnOldReadEmValues(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    // Em sizes missing from the file leave the object as it was. A missing "emx" gives 0, which
    // VrimJurnOldReadOutlinePoint takes to mean coordinates without offsets.
    CDV_XmlAttributeList list;
    if (!node.GetAttributes(list))
        return 0;
    CDV_XmlNode value;
    if (list.GetAttribute("emw", value))
        object->SetRare(&CDV_VrimObjectRareFields::m_dEmWidth, value.GetDoubleValue(0.0));
    if (list.GetAttribute("emh", value))
        object->SetRare(&CDV_VrimObjectRareFields::m_dEmHeight, value.GetDoubleValue(0.0));
    return AttributeUInt32(list, "emx");
}

void VrimJurnOldEndOpenSubpath(CDV_VrimObject* object)
{
    // Ends a subpath left open when the packed text ran out without "Z" or ";". The 0 is the value
    // the parser passes for ";".
    object->GetOwnPathList().EndSubpath(0);
}

void VrimJurnOldReadPathHeader(const CDV_XmlNode& node, uint32_t* pathIndex, int64_t* role, uint32_t* pathSeed)
{
    // The results are set to 0 before the attributes are read, so the caller can use them even
    // when there are none. An unknown "t" letter also gives role 0.
    CDV_XmlAttributeList list;
    *pathIndex = 0;
    *role = 0;
    *pathSeed = 0;
    if (!node.GetAttributes(list))
        return;
    *pathIndex = AttributeUInt32(list, "i");
    std::string letter;
    if (AttributeText(list, "t", letter))
        *role = IndexOf(kRoleLetters, 3, letter, 0);
    *pathSeed = AttributeUInt32(list, "s");
}

CDV_VrimPathPoint* VrimJurnOldReadOutlinePoint(const CDV_XmlNode& node, uint32_t fileSeed, uint32_t pathSeed,
                                               double baseX, double baseY)
{
    CDV_XmlAttributeList list;
    if (!VrimJurnOldGetAttributes(node, list))
        return nullptr;
    const uint32_t k = AttributeUInt32(list, "i");
    std::string word;
    const bool control = AttributeText(list, "t", word) && word == "co";
    int kind = 0;
    if (AttributeText(list, "a", word))
        kind = IndexOf(kNodeLetters, 4, word, 0);
    double x = AttributeDouble(list, "x");
    double y = AttributeDouble(list, "y");
    // Seeds of 0 mark coordinates stored as they are.
    if (fileSeed != 0 && pathSeed != 0)
    {
        // Undoes the sum made by the writer. With a base of 100 and an offset of 8, a coordinate
        // of 12.5 is stored as 120.5 and comes back as 120.5 - 108 = 12.5.
        double ox = 0.0, oy = 0.0;
        VrimJurnOldScramble::PointOffsets(fileSeed, pathSeed, k, &ox, &oy);
        x -= ox + baseX;
        y -= oy + baseY;
    }
    // The caller owns the new point until a path list accepts it.
    auto* point = new CDV_VrimPathPoint();
    point->Init(x, y, control ? CDV_VrimPathPoint::kControl : CDV_VrimPathPoint::kAnchor,
                static_cast<uint32_t>(kind));
    return point;
}

bool VrimJurnOldReadOutlinePath(CDV_VrimJurnOld& jurn, CDV_VrimObject* object, const CDV_XmlNode& node,
                                uint32_t fileSeed)
{
    uint32_t pathIndex = 0, pathSeed = 0;
    int64_t role = 0;
    VrimJurnOldReadPathHeader(node, &pathIndex, &role, &pathSeed);
    double baseX = 0.0, baseY = 0.0;
    VrimJurnOldScramble::BaseOffsets(fileSeed, pathSeed, pathIndex, &baseX, &baseY);
    CDV_VrimPathList& list = object->GetOwnPathList();
    // Control points wait here until the next anchor shows what they belong to: none before it
    // makes a line, two make a curve, and another number is dropped together with the anchor.
    std::vector<CDV_VrimPathPoint*> pending;
    auto dropPending = [&] {
        for (CDV_VrimPathPoint* p : pending)
            delete p;
        pending.clear();
    };
    bool first = true;
    CDV_XmlNodeList children;
    node.GetChildren(children);
    CDV_XmlNode child;
    for (int n = 0; children.GetItem(n, child); ++n)
    {
        std::string name;
        child.GetName(name);
        if (name != "pt")
            continue;
        CDV_VrimPathPoint* point = jurn.ReadPoint(object, child, fileSeed, pathSeed, pathIndex, baseX, baseY);
        if (!point)
            continue;
        // The first point opens the subpath whatever its type, and the role from the header goes
        // on that subpath. If no point is read, nothing is opened and the closing call at the end
        // is left out.
        if (first)
        {
            CDV_VrimSubpath* sub = list.BeginSubpathAt(point, 2);
            sub->m_nContainment = role;
            first = false;
            continue;
        }
        if (point->IsControlPoint())
        {
            pending.push_back(point);
            continue;
        }
        if (pending.empty())
        {
            list.AddPoint(point);
        }
        else if (pending.size() == 2 && list.AddCurvePoints(pending[0], pending[1], point))
        {
            // The list now owns the three points, so they are forgotten here and not deleted.
            pending.clear();
        }
        else
        {
            // Reached with one control point, with three or more, or when the curve was refused.
            // The anchor goes as well, so the next point continues from the last accepted one.
            delete point;
            dropPending();
        }
        pending.clear();
    }
    // Control points after the last anchor belong to no curve and would leak.
    dropPending();
    if (!first)
        list.EndSubpath(2);
    return true;
}

// ---- The "pts" text ----

CDV_VrimSubpath* VrimJurnOldParsePackedPoints(CDV_VrimJurn& jurn, CDV_VrimObject* object, const char* text,
                                              uint32_t fileSeed, uint32_t pathSeed, CDV_VrimJurnOldPathText state)
{
    if (!text)
        return nullptr;
    // The cursor is shared with the reader: SkipSpaces, ReadNodeKind and ReadPointPair move it
    // through the reader's own members. Text and length must therefore be set before the first of
    // those calls.
    state.scan.cursor = text;
    state.scan.left = std::strlen(text);
    CDV_VrimPathList& list = object->GetOwnPathList();
    uint32_t k = 1;
    CDV_VrimSubpath* subpath = nullptr;
    // Takes off the base and point offsets that WriteStoredPoint added. The index is a parameter
    // because a curve builds three points before k moves on.
    auto make = [&](double x, double y, int64_t type, int kind, uint32_t index) {
        double ox = 0.0, oy = 0.0;
        VrimJurnOldScramble::PointOffsets(fileSeed, pathSeed, index, &ox, &oy);
        auto* point = new CDV_VrimPathPoint();
        point->Init(x - (ox + state.baseX), y - (oy + state.baseY), type, static_cast<uint32_t>(kind));
        return point;
    };
    // Each turn handles one command letter; a character that is none of the known letters is
    // passed over.
    while (state.scan.left > 0)
    {
        jurn.SkipSpaces();
        // Trailing spaces can use up the text, and fetching a letter then would read past its
        // counted length.
        if (state.scan.left == 0)
            break;
        const char c = *state.scan.cursor++;
        --state.scan.left;
        if (c == 'Z' || c == ';')
        {
            // Text after "Z" or ";" is not read, so one "pts" text ends at most one subpath.
            list.EndSubpath(c == 'Z' ? 1 : 0);
            return subpath;
        }
        if (c == 'M' || c == 'L')
        {
            int kind = 0;
            double x = 0.0, y = 0.0;
            if (!jurn.ReadNodeKind(&kind) || !jurn.ReadPointPair(&x, &y))
            {
                // The failure mark and the null result report broken text, but points added before
                // it stay in the path list of the object.
                state.scan.failure = 1;
                return nullptr;
            }
            CDV_VrimPathPoint* point = make(x, y, CDV_VrimPathPoint::kAnchor, kind, k);
            if (c == 'M')
                subpath = list.BeginSubpathAt(point, 2);
            else
                list.AddPoint(point);
            ++k;
        }
        else if (c == 'C')
        {
            // The node kind stands once, ahead of the three pairs, and belongs to the end point;
            // the control points get 0.
            int kind = 0;
            double xy[6] = {};
            if (!jurn.ReadNodeKind(&kind) || !jurn.ReadPointPair(&xy[0], &xy[1]) ||
                !jurn.ReadPointPair(&xy[2], &xy[3]) || !jurn.ReadPointPair(&xy[4], &xy[5]))
            {
                state.scan.failure = 1;
                return nullptr;
            }
            // A curve uses up three numbers. After an "M" with number 1 it takes 2, 3 and 4, and
            // the next point is 5.
            CDV_VrimPathPoint* c1 = make(xy[0], xy[1], CDV_VrimPathPoint::kControl, 0, k);
            CDV_VrimPathPoint* c2 = make(xy[2], xy[3], CDV_VrimPathPoint::kControl, 0, k + 1);
            CDV_VrimPathPoint* end = make(xy[4], xy[5], CDV_VrimPathPoint::kAnchor, kind, k + 2);
            if (!list.AddCurvePoints(c1, c2, end))
            {
                // A curve with no point to start from.
                delete c1;
                delete c2;
                delete end;
                state.scan.failure = 1;
                return nullptr;
            }
            k += 3;
        }
    }
    // The text ran out without an end mark, so a subpath begun here is still open; the path list
    // readers end it with VrimJurnOldEndOpenSubpath.
    return subpath;
}

// Numbers of up to 127 characters.
#define VRIM_OLD_PATH_STATE                                                                                    \
    CDV_VrimJurnOldPathText                                                                                    \
    {                                                                                                          \
        {m_pPathText, m_nPathTextLeft, m_szPathNumber, 128, m_nReadFailure}, m_dPathBaseX, m_dPathBaseY        \
    }

// ---- The three versions: "outlines" of "pt" points, or "path_list" with packed "pts" ----

// The base positions go with the object's "transform", as in every other form: positions after
// the matrix would take the matrix a second time when the file is read.
void CDV_VrimJurnOld::WritePathList(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    VrimJurnOldWritePathList(object, w, GetForm().pathListForm);
}

bool CDV_VrimJurnOld::ReadPathList(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    // The result of ReadPath is dropped, so the callback does not report a failed path.
    VrimJurnOldReadPathListElement(object, node,
                                   [&](const CDV_XmlNode& child, uint32_t seed) { ReadPath(object, child, seed); });
    if (GetForm().pathListForm)
        VrimJurnOldEndOpenSubpath(object);
    return true;
}

bool CDV_VrimJurnOld::ReadPath(CDV_VrimObject* object, const CDV_XmlNode& node, uint32_t emx)
{
    // The outlines form reports true even for a path without points, while the packed form reports
    // true only when its text gave a subpath.
    if (!GetForm().pathListForm)
        return VrimJurnOldReadOutlinePath(*this, object, node, emx);
    return VrimJurnOldReadPackedPath(node, emx, VRIM_OLD_PATH_STATE, [&](const char* text, uint32_t e, uint32_t s) {
               return ParsePathPoints(object, text, e, s);
           }) != nullptr;
}

CDV_VrimPathPoint* CDV_VrimJurnOld::ReadPoint(CDV_VrimObject*, const CDV_XmlNode& node, uint32_t emx, uint32_t s,
                                              uint32_t, double baseX, double baseY)
{
    // Separate "pt" elements belong to the outlines form. The null returned for the other form
    // makes VrimJurnOldReadOutlinePath skip the point.
    if (GetForm().pathListForm)
        return nullptr;
    return VrimJurnOldReadOutlinePoint(node, emx, s, baseX, baseY);
}

CDV_VrimSubpath* CDV_VrimJurnOld::ParsePathPoints(CDV_VrimObject* object, const char* text, uint32_t emx, uint32_t s)
{
    // The counterpart of the check in ReadPoint: packed text is parsed only in the path-list form.
    if (!GetForm().pathListForm)
        return nullptr;
    return VrimJurnOldParsePackedPoints(*this, object, text, emx, s, VRIM_OLD_PATH_STATE);
}

void CDV_VrimJurnOld::SkipSpaces()
{
    // Without laterElements this does nothing, and ReadNodeKind and ReadPointPair return false, so
    // packed text fails at its first point.
    if (GetForm().laterElements)
        VrimJurnScanSpaces(VRIM_OLD_PATH_STATE.scan);
}

bool CDV_VrimJurnOld::ReadNodeKind(int* kind)
{
    return GetForm().laterElements && VrimJurnScanNodeKind(VRIM_OLD_PATH_STATE.scan, kind);
}

bool CDV_VrimJurnOld::ReadPointPair(double* x, double* y)
{
    return GetForm().laterElements && VrimJurnScanPointPair(VRIM_OLD_PATH_STATE.scan, x, y);
}

// ---- Version 3: the outlines form in mode 0, the path-list form in mode 1 ----

void CDV_VrimJurnV3::WritePathList(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    // Mode 1 goes straight to the packed form without asking GetForm; other modes leave the choice
    // to the base class.
    if (m_nMode == 1)
        WritePathListV3(object, w);
    else
        CDV_VrimJurnOld::WritePathList(object, w);
}

void CDV_VrimJurnV3::WritePathListV3(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    VrimJurnOldWritePathList(object, w, true);
}

bool CDV_VrimJurnV3::ReadPathListV3(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    // Follows the steps of ReadPathList but does not ask GetForm, so the paths are read as packed
    // text and an open subpath is ended in any case.
    VrimJurnOldReadPathListElement(object, node,
                                   [&](const CDV_XmlNode& child, uint32_t seed) { ReadPathV3(object, child, seed); });
    VrimJurnOldEndOpenSubpath(object);
    return true;
}

bool CDV_VrimJurnV3::ReadPathV3(CDV_VrimObject* object, const CDV_XmlNode& node, uint32_t emx)
{
    return VrimJurnOldReadPackedPath(node, emx, VRIM_OLD_PATH_STATE, [&](const char* text, uint32_t e, uint32_t s) {
               return ParsePathPointsV3(object, text, e, s);
           }) != nullptr;
}

CDV_VrimSubpath* CDV_VrimJurnV3::ParsePathPointsV3(CDV_VrimObject* object, const char* text, uint32_t emx,
                                                   uint32_t s)
{
    // Uses the same parser as ParsePathPoints without its check of the form. The scanning calls
    // inside still go through this reader and its shared cursor.
    return VrimJurnOldParsePackedPoints(*this, object, text, emx, s, VRIM_OLD_PATH_STATE);
}

#undef VRIM_OLD_PATH_STATE
