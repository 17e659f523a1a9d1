// Splits objects into their parts: every subpath of a shape becomes a shape of its own, named
// "<name> (n)", collected in a folder "<name> <break>" that takes the object's place
// (BreakApart), or flattened into one detached folder (BreakApartToFolder). A rhinestone layout
// becomes one single-stone object per stone; a text on a path breaks into its text and path.
#pragma once

#include <cstdint>

#include "effects/CDV_VrimObjectUtilsBase.h"

class CDV_VrimObjectUtilsBreakApart : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsBreakApart() = default;
    ~CDV_VrimObjectUtilsBreakApart() override = default;

    // Non-zero flags: every input is broken in place; 0: each input's pieces go into a folder
    // on top of its page. True (for flags 0: when there were inputs).
    bool BreakApart(uint8_t flags);
    // The pieces of the only input in a new folder without parent (or the only piece itself);
    // the input is deleted. Null, changing nothing, unless there is exactly one input.
    CDV_VrimObject* BreakApartToFolder(uint8_t flags);

    void BreakObjectInPlace(CDV_VrimObject* object, CDV_VrimObject* container);
    void BreakText(CDV_VrimObject* text, CDV_VrimObject* container);
    void CollectPieces(CDV_VrimObject* object, CDV_VrimObject* folder);

    uint8_t m_nBreakFlags = 0;

private:
    // The piece made of subpath `index` of the source, or null when the copy holds nothing.
    CDV_VrimObject* MakePiece(CDV_VrimObject* source, CDV_VrimObject* attributes, int64_t index, bool skipInner,
                              bool mergeIds);
    void PlaceFolder(CDV_VrimObject* folder, CDV_VrimObject* object, CDV_VrimObject* container);
    // The containers of single stones of the object's rhinestone layout, outline stones first,
    // appended to `target` (plain groups with break flag 4, else folders). False when the object
    // carries no layout.
    bool AddStoneContainers(CDV_VrimObject* object, CDV_VrimObject* target);
};
