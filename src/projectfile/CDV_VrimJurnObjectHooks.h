// Services that the version-6 object elements need from object classes that live above the
// project-file library (texts and glyphs, images, pattern fills, the rhinestone, lattice and pierce
// generators, template data sources). The libraries that own those classes fill this registry at
// start-up; tests fill it with fakes. An empty entry means "not available": the element writers
// then write only the parts they know themselves, and the readers keep what the element carries
// that they know (so an element is never dropped because a service is missing).
//
// Attribute writers append attributes in the chained form of the object elements: each attribute
// is a closing quote, a blank, the name, an equals sign and an opening quote, then the value; the
// last value's quote stays open (see CDV_VrimJurnChainAttribute).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CDV_Path;
class CDV_String;
class CDV_VrimCutMaterialPreset;
class CDV_VrimDocument;
class CDV_VrimJurn;
class CDV_VrimObject;
class CDV_VrimPatternFill;
class CDV_VrimTemplateDataSource;
class CDV_XmlAttributeList;
class CDV_XmlNode;
class CDV_XmlWriter;
struct CDV_VrimLatticeSettings;
struct CDV_VrimPierceSettings;
struct CDV_VrimRhinestoneSettings;

// Writes the attribute separator and name: `" name="`.
void CDV_VrimJurnChainAttribute(CDV_XmlWriter& writer, const char* name);

// The part of an object element that belongs to the object's own class.
struct CDV_VrimJurnElementPart
{
    // Appends the class's attributes in the chained form.
    std::function<void(CDV_VrimJurn& jurn, CDV_VrimObject* object, CDV_XmlWriter& writer)> writeAttributes;
    // Writes the class's child elements (at the place the element writer gives them).
    std::function<void(CDV_VrimJurn& jurn, CDV_VrimObject* object, CDV_XmlWriter& writer)> writeChildren;
    // Reads the class's attributes; false makes the element fail.
    std::function<bool(CDV_VrimJurn& jurn, CDV_VrimObject* object, const CDV_XmlNode& element,
                       const CDV_XmlAttributeList& attributes)>
        readAttributes;
    // Reads one child element the generic reader does not know; true when it took it.
    std::function<bool(CDV_VrimJurn& jurn, CDV_VrimObject* object, const CDV_String& name, const CDV_XmlNode& child)>
        readChild;
    // Called at the end of a successful read (layout, thumbnails ...).
    std::function<void(CDV_VrimJurn& jurn, CDV_VrimObject* object)> finishRead;
};

// A settings record that the project file carries as one empty element.
template <class Record>
struct CDV_VrimJurnRecordPart
{
    // A new record with its defaults (the caller deletes it); null when the kind is not known.
    std::function<Record*()> newRecord;
    // Appends the record's attributes, each as a blank, the name, an equals sign and the quoted value.
    std::function<void(const Record& record, CDV_XmlWriter& writer)> writeAttributes;
    // Fills the record from the element; the answer is the reader's result.
    std::function<bool(Record& record, const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes)>
        readAttributes;
};

// The values a project file stores for the records of the generators, with the defaults of a new
// record. The hooks convert between these and the generators' own records.
struct CDV_VrimJurnRhinestoneValues
{
    std::string name;  // stone shape; empty when the record has none
    bool outline = true;
    double sizeMm = 3.2;
    double spacingMm = 2.0;
    bool autoAdjust = false;
    bool corner = false;
    int autoAdjustType = 0;  // "mp" 0, "m" 1, "p" 2
    int64_t autoAdjustThreshold = 50;
    int64_t outlineSize = 1;
    double outlineSizeMm = 2.0;
    bool fill = false;
    double fillSizeMm = 3.2;
    double fillSpacingMm = 2.0;
    bool fillAutoAdjust = true;
    bool fillCorner = false;
    int fillAutoAdjustType = 0;
    int64_t fillAutoAdjustThreshold = 30;
    int fillPattern = 3;  // "cn" 0, "fdl" 1, "fdr" 2, "gr" 3, "ln" 4, "ry" 5
    bool staggered = false;
    int64_t fillAngle = 0;
    double fadeLength = 0.0;
    double fadeGap = 0.15748031496062992;  // 4 mm in inches
    int64_t fadeAngle = 30;
    int origin = 1;  // "tl" 1, "tr" 2, "bl" 3, "br" 4
    double originX = 0.0;
    double originY = 0.0;
};

struct CDV_VrimJurnLatticeValues
{
    int lines = 3;  // bit 1 horizontal bars, bit 2 vertical bars
    double width = 0.1;
    double gap = 0.3;
    double angle = 30.0;
    double rotation = 0.0;
    bool invert = false;
};

struct CDV_VrimJurnPierceValues
{
    double step = 0.05;
};

// The values of a "font" element.
struct CDV_VrimJurnFontValues
{
    int source = 1;  // "sys" 1, "file" 2, "digi" 3
    std::string name;
    bool bold = false;
    bool italic = false;
};

// The values of the text elements after the common set.
struct CDV_VrimJurnTextValues
{
    int justify = 0;  // "l" 0, "c" 1, "r" 2
    double lineSpacing = 1.0;
    int archDirection = 0;  // arched texts: "ob" 0, "ib" 1, 2 (version 7 "c")
    double archRadius = 2.0;
    double archAngle = 0.0;
};

// The values of a "glyph" element after the common set, and its two matrices.
struct CDV_VrimJurnGlyphValues
{
    uint16_t character = 0;  // "glyph_id"
    int64_t line = 0;
    double ascent = 0, descent = 0, leading = 0, leftBearing = 0, rightBearing = 0, advanceWidth = 0;
    double fontSize = 0, tracking = 0, verticalOffset = 0, widthFactor = 1, rotate = 0, skew = 0;
    double em = 1024;
    double emXMin = 0, emXMax = 0, emYMin = 0, emYMax = 0;
    bool emBoxRead = false;  // set by the reader when "em_ymax" was present
    double justX = 0, justY = 0;
    int fixedMode = 0;  // "n" 0, "f" 1, "p" 2
    int fixedState = 0;  // the reader sets 4 once "fixsm" was seen
    double fixedScaleX = 1, fixedScaleY = 1, fixedShiftY = 0;
    int glyphType = 0;  // "h" 0, "v" 1, "p" 2, "a" 3
    double glyphMatrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // "transform_glypho"
    double arcMatrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};    // "transform_pathr"
};

// The values of a "pattern_fill" element.
struct CDV_VrimJurnPatternValues
{
    std::string source;        // "img_src2" (or "img_src" of the older form)
    std::string imported;      // "img_srci"
    std::string thumbnail;     // "thumb_src": only a file in the program's temporary folder is read
    std::string imageFile;     // "img_src_tmp": likewise
    int sourceType = 0;        // "library" 0, "file" 1, "vrimpat" 2
    double panX = 0, panY = 0, originX = 0, originY = 0, width = 1, height = 1;
    int offsetType = 0;        // "none" 0, "row" 1, "column" 2
    double offset = 0, rotate = 0, skew = 0;
    bool transformSync = false, mirrorH = false, mirrorV = false;
    double imageWidth = 1, imageHeight = 1;  // pixels; read as integers
    int64_t dpiX = 72, dpiY = 72;
    uint64_t dataId = 0, dataId2 = 0;
    int64_t thumbWidth = 1, thumbHeight = 1;
    int dataType = 0;          // 1 jpg, 2 png
    bool olderForm = false;    // read from an element with "img_src"
    int64_t bitsPerPixel = 1;  // "img_d" of the older form
    std::vector<uint8_t> data; // bytes to embed (writing) or as read (reading)
    bool withData = false;     // asks getPattern for the bytes to embed (the writer sets it)
};

// The values of an "image" element.
struct CDV_VrimJurnImageValues
{
    std::string source;       // "img_src2" as written (the source or the stored image file)
    std::string stored;       // the stored image file
    std::string thumbnail;    // "thumb_src": only a file in the program's temporary folder is read
    std::string workingCopy;  // "img_src_tmp": likewise
    double width = 1.0, height = 1.0;  // pixels; read as integers
    int64_t dpiX = 72, dpiY = 72;
    bool hasCrop = false;
    int64_t cropLeft = 0, cropTop = 0, cropRight = 0, cropBottom = 0;
    int dataType = 2;  // 1 JPEG, 2 PNG
    uint64_t dataId = 0, dataId2 = 0;
    int64_t thumbWidth = 1, thumbHeight = 1;
    bool mayReferTo = true;  // the writer may use "rel"
    std::vector<uint8_t> data;  // the bytes of "img_data" as read (place 1 of loadImage)
    // Reading: an inline PNG picture gives its resolution to dpiX and dpiY and is rescaled to
    // width by height when its pixel size differs; false (version 5) stores the bytes as they are.
    bool checkPng = true;
};

struct CDV_VrimJurnObjectHooks
{
    // A new object for an element name that needs a class of another library ("group_text",
    // "group_text_vert", "group_text_path", "group_text_arch", "glyph", "image",
    // "shape_rhinestone"); null when not known there. Without it the object model's
    // newObjectOfKind is asked for the kind.
    std::function<CDV_VrimObject*(const char* element)> newObjectForElement;
    // The highlight box a glyph owns (kind 6); null when it has none.
    std::function<CDV_VrimObject*(CDV_VrimObject* glyph)> getHiliteBox;

    // ---- Texts (kind 8), glyphs (kind 5) and highlight boxes ----
    // The text and glyph values; without the entries the defaults are written and what is read
    // is dropped.
    std::function<void(CDV_VrimObject* text, CDV_VrimJurnTextValues& values)> getText;
    std::function<void(CDV_VrimObject* text, const CDV_VrimJurnTextValues& values)> setText;
    std::function<void(CDV_VrimObject* glyph, CDV_VrimJurnGlyphValues& values)> getGlyph;
    std::function<void(CDV_VrimObject* glyph, const CDV_VrimJurnGlyphValues& values)> setGlyph;
    // The text's own attributes after the common set ("justify", "lspace", the arch values).
    CDV_VrimJurnElementPart text;
    // The glyph's own attributes and its children before "transform" ("font", "transform_glypho",
    // "transform_pathr"); readChild also receives "transform_glypho" and "transform_pathr".
    CDV_VrimJurnElementPart glyph;
    // The line number a text reader gives a glyph (horizontal texts).
    std::function<void(CDV_VrimObject* glyph, int64_t line)> setGlyphLine;
    // The glyph's font record ("font" element). setFont receives the name of an installed font:
    // the name read when installed, else "Arial", else "Helvetica", else the default sans-serif
    // font that defaultFontName gives (never empty: "DejaVu Sans" without the entry).
    std::function<void(CDV_VrimObject* glyph, CDV_VrimJurnFontValues& values)> getFont;
    std::function<void(CDV_VrimObject* glyph, const CDV_VrimJurnFontValues& values)> setFont;
    std::function<bool(const std::string& name)> isFontInstalled;
    std::function<std::string()> defaultFontName;

    // ---- Images (kind 13) ----
    // The values of the "image" element. Without getImage an image is written with the defaults;
    // without setImage the values read are dropped (the object keeps its common attributes).
    std::function<void(CDV_VrimObject* image, CDV_VrimJurnImageValues& values)> getImage;
    std::function<void(CDV_VrimObject* image, const CDV_VrimJurnImageValues& values)> setImage;
    // Takes the picture from one place: 1 the embedded bytes (values.data), 2 the "rel" file, 3
    // the stored image file, 4 the working copy (file is the location for 2 to 4); true when the
    // picture could be had.
    std::function<bool(CDV_VrimObject* image, const CDV_VrimJurnImageValues& values, int place, const CDV_Path& file)>
        loadImage;
    // Gives the image its stand-in picture when no place had one (a 1 x 1 picture).
    std::function<void(CDV_VrimObject* image, const CDV_VrimJurnImageValues& values)> makePlaceholder;
    // Further children and the end of the read (thumbnails ...).
    CDV_VrimJurnElementPart image;

    // ---- Rhinestone objects (kind 11): the single-stone flag ----
    std::function<bool(CDV_VrimObject* object)> getSingleStone;
    std::function<void(CDV_VrimObject* object, bool single)> setSingleStone;
    // The stone-path-fill mark of the first subpath of the object's own outline.
    std::function<bool(CDV_VrimObject* object)> getStonePathFill;
    std::function<void(CDV_VrimObject* object)> setStonePathFill;

    // ---- Records ----
    // Each record kind: a new record with its defaults, and the conversion to and from the
    // values the file stores. Without newRecord a base record is made; without the conversions
    // the file carries the defaults and a read record is left as made.
    std::function<CDV_VrimRhinestoneSettings*()> newRhinestone;
    std::function<void(const CDV_VrimRhinestoneSettings& record, CDV_VrimJurnRhinestoneValues& values)> getRhinestone;
    std::function<void(const CDV_VrimJurnRhinestoneValues& values, CDV_VrimRhinestoneSettings& record)> setRhinestone;
    std::function<CDV_VrimLatticeSettings*()> newLattice;
    std::function<void(const CDV_VrimLatticeSettings& record, CDV_VrimJurnLatticeValues& values)> getLattice;
    std::function<void(const CDV_VrimJurnLatticeValues& values, CDV_VrimLatticeSettings& record)> setLattice;
    std::function<CDV_VrimPierceSettings*()> newPierce;
    std::function<void(const CDV_VrimPierceSettings& record, CDV_VrimJurnPierceValues& values)> getPierce;
    std::function<void(const CDV_VrimJurnPierceValues& values, CDV_VrimPierceSettings& record)> setPierce;
    // The stone shapes of the stone-shape list: 0 when the list is empty, 1 with the name of the
    // shape called so (letter case aside), 2 with the name of the list's default shape when none is.
    std::function<int(const std::string& name, std::string& shape)> findStone;
    // Pattern fills: a new record (null when patterns are not available), its deletion, and the
    // conversion to and from the values the file stores. setPattern also takes the picture: the
    // embedded bytes when values.data holds some, else the files the values name.
    std::function<CDV_VrimPatternFill*()> newPatternFill;
    std::function<void(CDV_VrimPatternFill* record)> deletePatternFill;
    std::function<void(const CDV_VrimPatternFill& record, CDV_VrimJurnPatternValues& values)> getPattern;
    std::function<bool(const CDV_VrimJurnPatternValues& values, CDV_VrimPatternFill& record)> setPattern;
    // Sets the outline and fill flags of a rhinestone record (the "shape_rhinestone" writer).
    std::function<void(CDV_VrimRhinestoneSettings& record, bool outline, bool fill)> setRhinestoneOutlineFill;

    // ---- Template data sources ----
    // The id and name of a bound source.
    std::function<void(CDV_VrimTemplateDataSource* source, int64_t& id, CDV_String& name)> getSourceIdAndName;
    // Whether the document has a data-source set.
    std::function<bool(CDV_VrimDocument* document)> hasSourceSet;
    // The source with the id whose name contains the text (an empty text always matches); null
    // when there is none.
    std::function<CDV_VrimTemplateDataSource*(CDV_VrimDocument* document, int64_t id, const char* name)> findSource;
    // Writes the "template_dsrc_list" element; reads its children into the document's set.
    std::function<void(CDV_VrimJurn& jurn, CDV_VrimDocument* document, CDV_XmlWriter& writer)> writeSourceList;
    std::function<bool(CDV_VrimJurn& jurn, CDV_VrimDocument* document, const CDV_XmlNode& node)> readSourceList;

    // ---- The current cutter's registration-mark set ("regmark" of the project body) ----
    // Whether the current cutter has a mark set; its own attributes, the last value's closing
    // quote left to the caller; a read element handed to the set.
    std::function<bool()> hasRegMarkSet;
    std::function<void(CDV_XmlWriter& writer)> writeRegMarkAttributes;
    std::function<void(const CDV_XmlNode& element)> readRegMarkElement;
};

// The one registry of the process.
CDV_VrimJurnObjectHooks& GetJurnObjectHooks();
