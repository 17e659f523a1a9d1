// Shared pieces of the version-6 object element readers and writers.
#pragma once

#include <string>

class CDV_VrimJurn;
class CDV_VrimJurnV6;
class CDV_VrimObject;
class CDV_XmlAttributeList;
class CDV_XmlNode;
class CDV_XmlWriter;
struct CDV_VrimLineFillSettings;
class CDV_VrimGradient;
class CDV_VrimPatternFill;
struct CDV_VrimLatticeSettings;
struct CDV_VrimPierceSettings;

// A new object for an element name (Part of the element-to-class table): groups, folders,
// text-on-path groups and canvases here, texts, glyphs, images and rhinestone shapes through the
// hooks, "object_group" as a clipping group (so the children are kept), a shape for any other
// name. Never null.
CDV_VrimObject* VrimJurnNewObjectForElement(const std::string& name);

// "rhinestone", "lattice", "linefill", "pierce" and, with fills, "pattern_fill" and
// "gradient_fill" of the object, each when the object has the record.
void VrimJurnWriteEffects(CDV_VrimJurn& jurn, CDV_VrimObject* object, CDV_XmlWriter& writer, bool withFills);

// "objects" with the element of each child of the parent, in order.
void VrimJurnWriteChildObjects(CDV_VrimJurnV6& jurn, CDV_VrimObject* parent, CDV_XmlWriter& writer);

// Reads an effect, preset, binding or "gleamrun_file" child into the object; false when the
// name is none of these.
bool VrimJurnReadEffectChild(CDV_VrimJurn& jurn, CDV_VrimObject* object, const std::string& name,
                             const CDV_XmlNode& child);

// "s", "a", "h", "k" and "d" of a "linefill" element: the values versions 5 and 6 both store.
void VrimJurnWriteLineFillBasics(CDV_XmlWriter& writer, const CDV_VrimLineFillSettings& settings);
void VrimJurnReadLineFillBasics(const CDV_XmlAttributeList& list, CDV_VrimLineFillSettings& settings);

class CDV_Path;

// The location a "rel" value names, resolved against the folder of the project file: false (and
// an empty location) for an empty, absolute or ".."-holding value, or one that leaves that folder.
bool VrimJurnResolveProjectRelative(const CDV_Path& projectFile, const char* relative, CDV_Path& out);

// Whether the location is a file inside the program's own temporary folder (the only files a
// project file may name as working copies, thumbnails or extracted pattern images).
bool VrimJurnIsProgramTempFile(const char* location);

// The file an image element may name by "rel" instead of carrying its picture; empty when the
// picture must be embedded. A picture kept only in the program's temporary folder (an import's
// own pictures, the working copies) is never referred to there, since that folder goes when the
// program ends: the image's source file stands in when it exists outside it.
struct CDV_VrimJurnImageValues;
std::string VrimJurnImageReferenceFile(const CDV_VrimJurnImageValues& values);

// The common attribute set as the version writes and reads it (5, 6 or 7): version 5 has no word
// for cut action 9, drops a custom stroke without lengths and looks up a stroke pen whatever the
// stroke type.
void VrimJurnWriteObjectAttributes(CDV_VrimJurn& jurn, CDV_VrimObject* object, CDV_XmlWriter& writer, int version);
bool VrimJurnReadObjectAttributes(CDV_VrimJurn& jurn, CDV_VrimObject* object, const CDV_XmlNode& element,
                                  const CDV_XmlAttributeList& attributes, int version);

// A child that only some versions know ("rotate_origin" of version 7) for the shape, group,
// generic object, text and image readers; false when the version does not take it.
bool VrimJurnReadVersionChild(CDV_VrimJurn& jurn, CDV_VrimObject* object, const std::string& name,
                              const CDV_XmlNode& child);

// The arc direction of an arched text ("arch_tp"): the word every version writes ("ob" 0, "ib" 1,
// "c" 2, empty for anything else), and the direction a word gives when read (exactly those three
// words); -1 when the word leaves the direction as it was.
const char* VrimJurnArchDirectionWord(int direction);
int VrimJurnParseArchDirection(const CDV_VrimJurn& jurn, const std::string& word);

// The "font" element of a glyph (src, name, bold, italic), as every version writes it.
void VrimJurnWriteFontElement(CDV_VrimObject* glyph, CDV_XmlWriter& writer);
// "stroke_pen_color", "stroke_pen_name" and "stroke_pen_set_name" (chained) when the object has a
// stroke pen.
void VrimJurnWriteStrokePen(CDV_VrimObject* object, CDV_XmlWriter& writer);
// "src" of a "font" element ("sys" 1, "file" 2, "digi" 3; another word keeps the source).
void VrimJurnReadFontSource(const CDV_XmlAttributeList& list, int& source);
// The stroke pen the three "stroke_pen_*" attributes name (nothing unless all three are there).
void VrimJurnReadStrokePen(CDV_VrimObject* object, const CDV_XmlAttributeList& list);
// The line dash of "stroke_sz", "stroke_custom" and the lengths; false when "stroke_sz" is absent.
bool VrimJurnReadLineDash(CDV_VrimObject* object, const CDV_XmlAttributeList& list);

// Record elements the versions share. "gradient_fill" with its "stop" children (the radius
// handles' base and shown copies only with handleCopies); "pattern_fill" (with "pan_x" and "pan_y"
// when pan is set; the file locations only when refer is set) and its reader, false without
// attributes; the older "pattern_fill" form with "img_src". sizesThroughDouble takes the picture
// sizes in any number form through a double.
void VrimJurnWriteGradientElement(CDV_VrimObject* object, CDV_XmlWriter& writer, bool handleCopies);
bool VrimJurnReadGradientElement(CDV_VrimGradient* gradient, const CDV_XmlNode& node, bool handleCopies);
void VrimJurnWritePatternElement(CDV_VrimObject* object, CDV_XmlWriter& writer, bool pan, bool refer);
bool VrimJurnReadPatternElement(CDV_VrimPatternFill* fill, const CDV_XmlNode& node, bool pan, bool sizesThroughDouble);
bool VrimJurnReadPatternRawElement(CDV_VrimPatternFill* fill, const CDV_XmlNode& node, bool sizesThroughDouble);
// "lattice" (anyCase also takes the capital line letters) and "pierce".
void VrimJurnWriteLatticeElement(CDV_VrimObject* object, CDV_XmlWriter& writer);
bool VrimJurnReadLatticeElement(CDV_VrimLatticeSettings* settings, const CDV_XmlNode& node, bool anyCase);
// One "lattice" element of the record, and the record from one (line read in any case).
void WriteLatticeSettings(const CDV_VrimLatticeSettings& settings, CDV_XmlWriter& writer);
bool ReadLatticeSettings(CDV_VrimLatticeSettings& settings, const CDV_XmlNode& node);
void VrimJurnWritePierceElement(CDV_VrimObject* object, CDV_XmlWriter& writer);
bool VrimJurnReadPierceElement(CDV_VrimPierceSettings* settings, const CDV_XmlNode& node);
