// The element forms of the project-file versions 2 to 4 and the shared readers and writers of
// the glyph, text, path-group and image elements behind the version classes' operations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CDV_VrimJurnContext;
class CDV_VrimJurnOld;
class CDV_VrimObject;
class CDV_VrimObjectHiliteBox;
class CDV_XmlAttributeList;
class CDV_XmlNode;
class CDV_XmlWriter;

// The version-2 form (read by version 2 and version 3 in mode 0), the version-3 form (version 3
// in mode 1) and the version-4 form.
constexpr int kVrimJurnForm2 = 2;
constexpr int kVrimJurnForm3 = 3;
constexpr int kVrimJurnForm4 = 4;

// A whole number in any number form ("12", "0x0C", "12.5", "1.23457e+06"), cut towards zero;
// false when the attribute is missing or holds no number in the 64-bit range.
bool VrimJurnGetWholeNumber(const CDV_XmlAttributeList& list, const char* name, int64_t& out);

// The member of a two-member group that is not a text (the first such), else null.
CDV_VrimObject* VrimJurnPathMember(CDV_VrimObject* group);

struct VrimJurnOldIO
{
    CDV_VrimJurnOld& jurn;
    int form;
    CDV_VrimJurnContext& context;
    int64_t& readFailure;

    // A child object through the form's object writer.
    void WriteChild(CDV_VrimObject* child, CDV_XmlWriter& writer) const;
    // The decorations of the object (and with fills its pattern and gradient) the form carries.
    void WriteEffects(CDV_VrimObject* object, CDV_XmlWriter& writer, bool withFills) const;
    // A decoration or fill child the form knows; false for any other name.
    bool ReadEffect(CDV_VrimObject* object, const std::string& name, const CDV_XmlNode& child) const;

    void WriteGlyph(CDV_VrimObject* glyph, CDV_XmlWriter& writer) const;
    bool ReadGlyph(CDV_VrimObject* glyph, const CDV_XmlNode& node) const;
    // "transform_glypho" (base matrix) or, with arc, "transform_pathr".
    bool ReadGlyphMatrix(CDV_VrimObject* glyph, const CDV_XmlNode& node, bool arc) const;
    bool ReadHiliteBox(CDV_VrimObjectHiliteBox* box, const CDV_XmlNode& node) const;
    void WriteTextGroup(CDV_VrimObject* text, CDV_XmlWriter& writer) const;
    bool ReadTextGroup(CDV_VrimObject* text, const CDV_XmlNode& node) const;
    void WritePathGroup(CDV_VrimObject* group, CDV_XmlWriter& writer) const;
    bool ReadPathGroup(CDV_VrimObject* group, const CDV_XmlNode& node) const;
    CDV_VrimObject* ReadPathGroupRefs(std::vector<int64_t>& ids, const CDV_XmlNode& node) const;

    void WriteImage(CDV_VrimObject* image, CDV_XmlWriter& writer) const;
    bool ReadImage(CDV_VrimObject* image, const CDV_XmlNode& node) const;
    bool ReadRawImage(CDV_VrimObject* image, const CDV_XmlNode& node) const;
};
