// Placeholders of the glyph, text-group, path-group and image elements of versions 2 to 4
// until their readers and writers are in: nothing is written and every reader answers false.

#include <cstdint>
#include <vector>

#include "projectfile/CDV_VrimJurnV2.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/CDV_VrimJurnV4.h"

// ---- CDV_VrimJurnV2 ----
void CDV_VrimJurnV2::WriteGlyph(CDV_VrimObject*, CDV_XmlWriter&) {}
// VrimJurnOldIO::ReadTextGroup deletes a new glyph when ReadGlyph answers false, so a glyph that
// gets this answer does not enter its text.
bool CDV_VrimJurnV2::ReadGlyph(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV2::ReadGlyphBaseTransform(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
// The box keeps its corners and matrix, since neither the attributes nor the child elements are
// visited.
bool CDV_VrimJurnV2::ReadHiliteBox(CDV_VrimObjectHiliteBox*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV2::WriteTextGroup(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV2::ReadTextGroup(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
// The id list is left as it came in, neither cleared nor extended, and no group is created. A
// caller must test for null before using the group.
CDV_VrimObject* CDV_VrimJurnV2::ReadPathGroupRefs(std::vector<int64_t>&, const CDV_XmlNode&) { return nullptr; }
void CDV_VrimJurnV2::WriteImage(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV2::ReadImage(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV2::ReadRawImage(CDV_VrimObject*, const CDV_XmlNode&) { return false; }

// ---- CDV_VrimJurnV3 ----
void CDV_VrimJurnV3::WriteGlyph(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadGlyph(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
// The glyph's base matrix is unchanged after this call.
bool CDV_VrimJurnV3::ReadGlyphBaseTransform(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV3::ReadHiliteBox(CDV_VrimObjectHiliteBox*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WriteTextGroup(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadTextGroup(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WritePathGroup(CDV_VrimObject*, CDV_XmlWriter&) {}
// No member objects are created, so the group keeps the children it had.
bool CDV_VrimJurnV3::ReadPathGroup(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WriteImage(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadImage(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV3::ReadRawImage(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
// As in version 2, the ids are untouched and the result is null.
CDV_VrimObject* CDV_VrimJurnV3::ReadPathGroupRefs(std::vector<int64_t>&, const CDV_XmlNode&) { return nullptr; }
void CDV_VrimJurnV3::WriteGlyph3(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadGlyph3(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
// The glyph's arc matrix stays as it was.
bool CDV_VrimJurnV3::ReadGlyphTransform(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV3::ReadHiliteBox3(CDV_VrimObjectHiliteBox*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WriteTextGroup3(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadTextGroup3(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV3::WritePathGroup3(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadPathGroup3(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
// Nothing reaches the writer, not even an empty element, so a reader would find no trace of the
// image in the output.
void CDV_VrimJurnV3::WriteImage3(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV3::ReadImage3(CDV_VrimObject*, const CDV_XmlNode&) { return false; }

// ---- CDV_VrimJurnV4 ----
void CDV_VrimJurnV4::WriteGlyph(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadGlyph(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV4::ReadGlyphBaseTransform(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV4::ReadHiliteBox(CDV_VrimObjectHiliteBox*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV4::WriteTextGroup(CDV_VrimObject*, CDV_XmlWriter&) {}
// The text receives neither attributes nor glyphs, and false is all the caller learns.
bool CDV_VrimJurnV4::ReadTextGroup(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV4::WritePathGroup(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadPathGroup(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurnV4::WriteImage(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurnV4::ReadImage(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurnV4::ReadRawImage(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
// No group is allocated here, so there is nothing to delete after this call.
CDV_VrimObject* CDV_VrimJurnV4::ReadPathGroupRefs(std::vector<int64_t>&, const CDV_XmlNode&) { return nullptr; }
// Neither the glyph nor the node is used; the answer does not depend on the element's contents.
bool CDV_VrimJurnV4::ReadGlyphTransform(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
