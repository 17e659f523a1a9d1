// The shape copy: turns its input objects into plain shapes, each with a copy of its geometry and
// its fill and stroke. Containers are walked (their copies optionally in folders), text becomes
// one shape per glyph, and the copies are collected under a new group. The object-on-path and
// stencil-bridge utilities run it to get plain, independent geometry to work on.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/CDV_VrimObjectUtilsBase.h"

class CDV_ShapeCopyOptions
{
public:
    CDV_ShapeCopyOptions() = default;

    double m_dFirstTolerance = 5.0;   // the flattening's step
    double m_dSecondTolerance = 1.0;  // the flattening's scale
    uint8_t m_bFlattenMode = 1;       // the flattening's mode flag (straight segments too)
    uint8_t m_bFlatten = 0;           // flatten the curves of every copied shape
    uint8_t m_bFolders = 1;           // a container's copies go into a new folder
    uint8_t m_bKeepGroup = 0;         // hand back the result group even with a single object
};

// The same record under the name the generator utilities use.
using CDV_VrimShapeCopyOptions = CDV_ShapeCopyOptions;

class CDV_VrimObjectUtilsShapeCopy : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsShapeCopy() = default;
    ~CDV_VrimObjectUtilsShapeCopy() override;

    // Copies every input, in input order, into a new group and hands it to the caller: the
    // group's only child alone unless the keep-group flag is set; null when nothing was copied.
    // A text bound to a path is replaced in the document by a group of its glyph shapes instead
    // (recorded in m_Replacements) and adds nothing to the result.
    CDV_VrimObject* Run(const CDV_ShapeCopyOptions& options);
    // Run under the name the object utilities call it by.
    CDV_VrimObject* CopyAsShapes(const CDV_ShapeCopyOptions& options) { return Run(options); }

    // One object into the parent (see Run); false when nothing was added for it.
    bool CopyObject(CDV_VrimObject* object, CDV_VrimObject* parent);
    // A new shape with the object's geometry, id lists, fill, stroke, names and states (flattened
    // when asked); null for an object without subpaths.
    CDV_VrimObject* CopyShape(CDV_VrimObject* object);
    // A new group of one shape per glyph, each with the text's fill and stroke; never flattened.
    CDV_VrimObject* CopyText(CDV_VrimObject* text);

    CDV_ShapeCopyOptions m_Options;
    CDV_VrimObject* m_pResult = nullptr;  // the group under construction; handed to the caller
    std::vector<CDV_VrimObject*> m_Replacements;  // groups put in place of bound text; the document's
};
