// Path lists of the project-file versions 2 to 4: the "outlines" form (one "pt" element per
// point) and the "path_list" form (the points of a subpath packed into one "pts" text), both
// with the coordinate offsets of the file and path seeds. The version classes' members hand
// their work to these functions.
#pragma once

#include <cstddef>
#include <cstdint>

#include "projectfile/CDV_VrimJurnV6.h"

class CDV_VrimJurn;
class CDV_VrimJurnOld;
class CDV_VrimObject;
class CDV_VrimPathPoint;
class CDV_VrimSubpath;
class CDV_XmlAttributeList;
class CDV_XmlNode;
class CDV_XmlWriter;

// The element's attributes; false for an element that has none.
bool VrimJurnOldGetAttributes(const CDV_XmlNode& node, CDV_XmlAttributeList& list);

// The offsets of versions 2 to 4, on the constants of VrimJurnScramble. The base offsets shift
// by the 1-based subpath index modulo 32; point offsets follow the 1-based point index k.
namespace VrimJurnOldScramble
{
// The file seed from one random value, and a path seed from another.
uint32_t FileSeed(uint32_t random);
uint32_t PathSeed(uint32_t random);
void BaseOffsets(uint32_t fileSeed, uint32_t pathSeed, uint32_t pathIndex, double* baseX, double* baseY);
void PointOffsets(uint32_t fileSeed, uint32_t pathSeed, uint32_t k, double* offsetX, double* offsetY);
}  // namespace VrimJurnOldScramble

// Writes the object's own path list from the points' base positions: the "path_list" form when
// pathListForm is set, else the "outlines" form.
void VrimJurnOldWritePathList(CDV_VrimObject* object, CDV_XmlWriter& writer, bool pathListForm);

// "emw", "emh" and "emx" of either form into the object; each child named "path" goes to
// readPath(child, file seed) (the version's ReadPath or ReadPathV3).
template <class ReadPathFn>
void VrimJurnOldReadPathListElement(CDV_VrimObject* object, const CDV_XmlNode& node, ReadPathFn&& readPath);
uint32_t VrimJurnOldReadEmValues(CDV_VrimObject* object, const CDV_XmlNode& node);
// Ends a subpath that a "pts" text left under construction (kept as an open subpath).
void VrimJurnOldEndOpenSubpath(CDV_VrimObject* object);

// One "path" of the outlines form: its "pt" children through jurn.ReadPoint, assembled into a
// new subpath (closed when its ends meet within 0.5).
bool VrimJurnOldReadOutlinePath(CDV_VrimJurnOld& jurn, CDV_VrimObject* object, const CDV_XmlNode& node,
                                uint32_t fileSeed);
// One "pt": a new point, or null when the element has no attributes.
CDV_VrimPathPoint* VrimJurnOldReadOutlinePoint(const CDV_XmlNode& node, uint32_t fileSeed, uint32_t pathSeed,
                                               double baseX, double baseY);

// The reading state of a "pts" text, held by the version object: the scanner and the base
// offsets of the path being read.
struct CDV_VrimJurnOldPathText
{
    CDV_VrimJurnPathScanner scan;
    double& baseX;
    double& baseY;
};

// One "path" of the path-list form: "i", "t" and "s", the base offsets into the state, and "pts"
// through parse(text, file seed, path seed). Null without "pts" or when parsing fails.
template <class ParseFn>
CDV_VrimSubpath* VrimJurnOldReadPackedPath(const CDV_XmlNode& node, uint32_t fileSeed,
                                           CDV_VrimJurnOldPathText state, ParseFn&& parse);
// The subpath index, contour role and path seed of a "path" element.
void VrimJurnOldReadPathHeader(const CDV_XmlNode& node, uint32_t* pathIndex, int64_t* role, uint32_t* pathSeed);

// The "pts" parser: the version's SkipSpaces, ReadNodeKind and ReadPointPair walk the state,
// which this sets to the text. Returns the subpath it began, or null (failure 1) for a malformed
// text.
CDV_VrimSubpath* VrimJurnOldParsePackedPoints(CDV_VrimJurn& jurn, CDV_VrimObject* object, const char* text,
                                              uint32_t fileSeed, uint32_t pathSeed, CDV_VrimJurnOldPathText state);

// ---- Template definitions ----

#include "foundation/CDV_XmlReader.h"
#include "geometry/CDV_VrimSubpath.h"

template <class ReadPathFn>
void VrimJurnOldReadPathListElement(CDV_VrimObject* object, const CDV_XmlNode& node, ReadPathFn&& readPath)
{
    const uint32_t fileSeed = VrimJurnOldReadEmValues(object, node);
    CDV_XmlNodeList children;
    node.GetChildren(children);
    CDV_XmlNode child;
    for (int i = 0; children.GetItem(i, child); ++i)
    {
        std::string name;
        child.GetName(name);
        if (name == "path")
            readPath(child, fileSeed);
    }
}

template <class ParseFn>
CDV_VrimSubpath* VrimJurnOldReadPackedPath(const CDV_XmlNode& node, uint32_t fileSeed, CDV_VrimJurnOldPathText state,
                                           ParseFn&& parse)
{
    uint32_t pathIndex = 0, pathSeed = 0;
    int64_t role = 0;
    VrimJurnOldReadPathHeader(node, &pathIndex, &role, &pathSeed);
    VrimJurnOldScramble::BaseOffsets(fileSeed, pathSeed, pathIndex, &state.baseX, &state.baseY);
    CDV_XmlAttributeList list;
    CDV_XmlNode pts;
    if (!node.GetAttributes(list) || !list.GetAttribute("pts", pts))
        return nullptr;
    // The text where the parsed file keeps it; a copy only when it keeps none.
    const char* chars = pts.GetValueChars();
    std::string copy;
    if (!chars)
    {
        copy = pts.GetStdStringValue();
        chars = copy.c_str();
    }
    CDV_VrimSubpath* subpath = parse(chars, fileSeed, pathSeed);
    if (subpath)
        subpath->m_nContainment = role;
    return subpath;
}
