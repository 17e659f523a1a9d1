// Placeholders of the path-list, tile, decoration and fill elements of versions 2 to 4 until
// their readers and writers are in: nothing is written and every reader answers false.

#include <cstdint>
#include <vector>

#include "projectfile/CDV_VrimJurnV2.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/CDV_VrimJurnV4.h"

// ---- CDV_VrimJurnV2 ----
void CDV_VrimJurnV2::WritePathList(CDV_VrimObject*, CDV_XmlWriter&) {}
// Neither argument is touched, so the object keeps whatever outline it had. Where VrimJurnOldIO
// reads a glyph or a highlight box, it drops the result of its ReadPathList call, so a false from
// a path list does not by itself fail the surrounding element.
bool CDV_VrimJurnV2::ReadPathList(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV2::ReadPath(CDV_VrimObject*, const CDV_XmlNode&, uint32_t) { return false; }
// The answer is null in place of a point: nothing is allocated and nothing is linked into the
// object, so a caller has to test the pointer before using it and has nothing to free.
CDV_VrimPathPoint* CDV_VrimJurnV2::ReadPoint(CDV_VrimObject*, const CDV_XmlNode&, uint32_t, uint32_t, uint32_t, double, double)
{
    return nullptr;
}
void CDV_VrimJurnV2::WriteObjectRhinestone(CDV_VrimObject*, CDV_XmlWriter&) {}
// The settings record is left exactly as the caller passed it, so values filled in beforehand
// survive a false answer.
bool CDV_VrimJurnV2::ReadRhinestone(CDV_VrimRhinestoneSettings*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV2::WriteLattice(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV2::ReadLattice(CDV_VrimLatticeSettings*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV2::WritePatternFill(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV2::ReadPatternFill(CDV_VrimPatternFill*, const CDV_XmlNode&) { return false; }
// The pattern fill is not modified here either; a caller that goes on after false works with the
// fill it handed in.
bool CDV_VrimJurnV2::ReadPatternFillRaw(CDV_VrimPatternFill*, const CDV_XmlNode&) { return false; }

// ---- CDV_VrimJurnV3 ----
void CDV_VrimJurnV3::WritePathList(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadPathList(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV3::ReadPath(CDV_VrimObject*, const CDV_XmlNode&, uint32_t) { return false; }
CDV_VrimPathPoint* CDV_VrimJurnV3::ReadPoint(CDV_VrimObject*, const CDV_XmlNode&, uint32_t, uint32_t, uint32_t, double, double)
{
    return nullptr;
}
// No reading position is moved. A loop that relied on this call alone to get past blanks would not
// advance.
void CDV_VrimJurnV3::SkipSpaces() {}
// The int behind the pointer is not assigned, so the result must be tested before the value is
// used; an uninitialised variable stays uninitialised.
bool CDV_VrimJurnV3::ReadNodeKind(int*) { return false; }
// Both doubles stay unassigned, under the same rule as for ReadNodeKind.
bool CDV_VrimJurnV3::ReadPointPair(double*, double*) { return false; }
void CDV_VrimJurnV3::WriteObjectRhinestone(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadRhinestone(CDV_VrimRhinestoneSettings*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WriteLattice(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadLattice(CDV_VrimLatticeSettings*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WritePatternFill(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadPatternFill(CDV_VrimPatternFill*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV3::ReadPatternFillRaw(CDV_VrimPatternFill*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WriteGradientFill(CDV_VrimObject*, CDV_XmlWriter&) {}
// The gradient keeps its former contents; false is the only sign that nothing was taken from the
// node.
bool CDV_VrimJurnV3::ReadGradientFill(CDV_VrimGradient*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV3::ReadTiles(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WriteTiles(CDV_VrimPage*, CDV_XmlWriter&) {}
// No tile is added to the page, and the page is not changed in any other way.
bool CDV_VrimJurnV3::ReadTile(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WritePathListV3(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadPathListV3(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV3::ReadPathV3(CDV_VrimObject*, const CDV_XmlNode&, uint32_t) { return false; }
// The text is not looked at, so null, empty and filled strings all give null and no subpath is
// created.
CDV_VrimSubpath* CDV_VrimJurnV3::ParsePathPointsV3(CDV_VrimObject*, const char*, uint32_t, uint32_t) { return nullptr; }

// ---- CDV_VrimJurnV4 ----
void CDV_VrimJurnV4::WritePathList(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadPathList(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV4::ReadPath(CDV_VrimObject*, const CDV_XmlNode&, uint32_t) { return false; }
void CDV_VrimJurnV4::SkipSpaces() {}
bool CDV_VrimJurnV4::ReadNodeKind(int*) { return false; }
bool CDV_VrimJurnV4::ReadPointPair(double*, double*) { return false; }
void CDV_VrimJurnV4::WriteObjectRhinestone(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadRhinestone(CDV_VrimRhinestoneSettings*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV4::WriteLattice(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadLattice(CDV_VrimLatticeSettings*, const CDV_XmlNode&) { return false; }
// VrimJurnOldIO::WriteEffects calls WriteLineFill and WritePierce between the lattice and the
// fills in the version-4 form. An empty body adds no characters, so the elements written before
// and after it stay well formed.
void CDV_VrimJurnV4::WriteLineFill(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadLineFill(CDV_VrimLineFillSettings*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV4::WritePierce(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadPierce(CDV_VrimPierceSettings*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV4::WritePatternFill(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadPatternFill(CDV_VrimPatternFill*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV4::ReadPatternFillRaw(CDV_VrimPatternFill*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV4::WriteGradientFill(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadGradientFill(CDV_VrimGradient*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV4::ReadTiles(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV4::WriteTiles(CDV_VrimPage*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadTile(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
// Null again means that no subpath was created, so nothing passes to the caller.
CDV_VrimSubpath* CDV_VrimJurnV4::ParsePathPoints(CDV_VrimObject*, const char*, uint32_t, uint32_t) { return nullptr; }
