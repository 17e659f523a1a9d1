// The common ground of the project-file versions 2, 3 and 4: every element operation of the
// three, carried once here and written in each version's form (SDV_VrimJurnOldForm, given once
// by each version class), the reading state they share, the element slots their layout has
// beyond the version-6 base (object groups, member references, text and path groups, group
// attributes, path points, the layer list of a page) and the layer readers. A version class
// keeps only what differs: its body elements and its own element forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_String.h"
#include "projectfile/CDV_VrimJurn.h"

class CDV_VrimPathPoint;

// The element sets of these versions: version 2 in its "vrim2_data" and "vrim_data" bodies,
// version 3 in its version-2 style and its own set, version 4.
enum EDV_VrimJurnElementSet
{
    kVrimJurnSet2o = 0,
    kVrimJurnSet2 = 1,
    kVrimJurnSet3a = 2,
    kVrimJurnSet3b = 3,
    kVrimJurnSet4 = 4,
};

// Write flag of the element writers: the version-2 style group writer writes its members.
constexpr uint64_t kVrimJurnWriteGroupMembers = 0x20;

// The leading number of an attribute value as an integer: decimal, "0x" hexadecimal or leading-0
// octal; a number with a fraction or an exponent ("1.23457e+06") is taken through a double.
int64_t VrimJurnOldIntValue(const CDV_XmlNode& node);

// What a "layer" or "layer_folder" element gives to the objects it holds.
struct CDV_VrimLayerAttributes
{
    CDV_String name;
    CDV_Color color;
    bool selected = false;
    bool visible = true;
    bool locked = false;
    bool expanded = false;
};

// Empty name, colour from the packed value 0 (opaque black), visible, the other flags off.
void InitLayerAttributes(CDV_VrimLayerAttributes& attributes);

// The standard CRC-32 (as zlib computes it) of a NUL-terminated text or a block; false, with the
// value untouched, for a null pointer. An empty text or block gives 0.
bool CRC32OfString(const char* text, uint32_t* value);
bool CRC32OfBlock(const void* bytes, size_t length, uint32_t* value);

// Registers the makers of versions 2, 3 and 4 with the front ends.
void InstallJurnVersions2To4();
// Where the body writers take the maker and model names of the current cutter from (set at
// start-up by the cutter side); without a source, or when it answers false, none are written.
void SetJurnCutterNames(std::function<bool(std::string& maker, std::string& model)> source);

struct VrimJurnOldIO;

// What sets one version apart in the element operations the three share. Each version class
// gives its record once, to the constructor; the shared operations read it.
struct SDV_VrimJurnOldForm
{
    // The number in the body element names (2, 3 or 4).
    int fileVersion = 2;
    // The body element WriteBody writes ("vrim2_data", "vrim4_data").
    const char* bodyElement = "";
    // The form of the glyph, text, path-group and image elements (kVrimJurnForm2 to 4).
    int elementForm = 2;
    // Versions 3 and 4: project help, object lists by element name, the page root, group
    // folders and group attributes, path groups, the arc transform of glyphs, gradients, tiles
    // and the reader of packed "pts" strings. Without them those operations write nothing and
    // their readers answer false.
    bool laterElements = false;
    // The path lists are "path_list" elements with packed "pts" strings, else "outlines" of "pt"
    // points.
    bool pathListForm = false;
    // A body read without pages gets one empty page.
    bool bodyHoldsPage = false;
    // A pattern fill without attributes leaves the read failure 1.
    bool patternFailures = false;
    // Gradients take the copies of their colour stops along.
    bool gradientCopies = false;
};

class CDV_VrimJurnOld : public CDV_VrimJurn
{
public:
    // A negative mode becomes 1.
    CDV_VrimJurnOld(int64_t mode, const SDV_VrimJurnOldForm& form);
    ~CDV_VrimJurnOld() override;

    // The number in the body element name this class writes (2, 3 or 4).
    int GetFileVersion() const { return m_form.fileVersion; }
    const SDV_VrimJurnOldForm& GetForm() const { return m_form; }

    // ---- The operations of the base order, once for the three versions ----
    bool Read(const CDV_Path& path, CDV_VrimDocument* document, uint64_t readFlags) override;
    bool Write(const CDV_Path& path, CDV_VrimDocument* document, uint64_t writeFlags) override;

    // Document level.
    void WriteFont(CDV_VrimObject* glyph, CDV_XmlWriter& writer) override;
    bool ReadFont(CDV_VrimObject* glyph, const CDV_XmlNode& node) override;
    void WriteProjectNotes(const CDV_VrimProjectNotes& notes, CDV_XmlWriter& writer) override;
    bool ReadProjectNotes(CDV_VrimProjectNotes& notes, const CDV_XmlNode& node) override;
    void WriteProjectHelpElement(CDV_VrimDocument* document, CDV_XmlWriter& writer) override;
    bool ReadProjectHelpElement(CDV_VrimDocument* document, const CDV_XmlNode& node) override;
    void WriteBody(CDV_VrimDocument* document, CDV_XmlWriter& writer) override;
    bool ReadBody(CDV_VrimDocument* document, const CDV_XmlNode& node) override;

    // Pages and selection.
    bool ReadPages(CDV_VrimDocument* document, const CDV_XmlNode& node) override;
    void WritePage(CDV_VrimPage* page, CDV_XmlWriter& writer) override;
    void WriteSelection(CDV_VrimPage* page, CDV_XmlWriter& writer) override;
    bool ReadPage(CDV_VrimPage* page, const CDV_XmlNode& node) override;
    bool ReadSelection(CDV_VrimPage* page, const CDV_XmlNode& node) override;
    bool ReadTiles(CDV_VrimPage* page, const CDV_XmlNode& node) override;
    void WriteTiles(CDV_VrimPage* page, CDV_XmlWriter& writer) override;
    bool ReadTile(CDV_VrimPage* page, const CDV_XmlNode& node) override;

    // Objects and groups.
    bool ReadObjects(CDV_VrimObject* parent, const CDV_XmlNode& node) override;
    CDV_VrimObject* ReadObjectElement(const CDV_String& name, const CDV_XmlNode& node) override;
    void WriteObject(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadObject(CDV_VrimObject* object, const CDV_XmlNode& node) override;
    void WriteGroup(CDV_VrimObject* group, CDV_XmlWriter& writer) override;
    bool ReadGroup(CDV_VrimObject* group, const CDV_XmlNode& node) override;
    void WritePlainShape(CDV_VrimObject* shape, CDV_XmlWriter& writer) override;
    bool ReadPlainShape(CDV_VrimObject* shape, const CDV_XmlNode& node) override;

    // Glyphs, text groups and images in the version's element form.
    void WriteGlyph(CDV_VrimObject* glyph, CDV_XmlWriter& writer) override;
    bool ReadGlyph(CDV_VrimObject* glyph, const CDV_XmlNode& node) override;
    bool ReadGlyphTransform(CDV_VrimObject* glyph, const CDV_XmlNode& node) override;
    bool ReadHiliteBox(CDV_VrimObjectHiliteBox* box, const CDV_XmlNode& node) override;
    void WriteImage(CDV_VrimObject* image, CDV_XmlWriter& writer) override;
    bool ReadImage(CDV_VrimObject* image, const CDV_XmlNode& node) override;
    bool ReadRawImage(CDV_VrimObject* image, const CDV_XmlNode& node) override;

    // Attributes and transforms.
    void WriteObjectAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadObjectAttributes(CDV_VrimObject* object, const CDV_XmlNode& element,
                              const CDV_XmlAttributeList& attributes) override;
    void WriteTransform(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadTransform(CDV_VrimObject* object, const CDV_XmlNode& node) override;

    // Path lists in the version's form, and the packed "pts" reader.
    void WritePathList(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadPathList(CDV_VrimObject* object, const CDV_XmlNode& node) override;
    bool ReadPath(CDV_VrimObject* object, const CDV_XmlNode& node, uint32_t emx) override;
    CDV_VrimSubpath* ParsePathPoints(CDV_VrimObject* object, const char* text, uint32_t emx, uint32_t s) override;
    void SkipSpaces() override;
    bool ReadNodeKind(int* kind) override;
    bool ReadPointPair(double* x, double* y) override;

    // Decorations and fills.
    void WriteObjectRhinestone(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadRhinestone(CDV_VrimRhinestoneSettings* settings, const CDV_XmlNode& node) override;
    void WriteLattice(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadLattice(CDV_VrimLatticeSettings* settings, const CDV_XmlNode& node) override;
    void WritePatternFill(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadPatternFill(CDV_VrimPatternFill* fill, const CDV_XmlNode& node) override;
    bool ReadPatternFillRaw(CDV_VrimPatternFill* fill, const CDV_XmlNode& node) override;
    void WriteGradientFill(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadGradientFill(CDV_VrimGradient* gradient, const CDV_XmlNode& node) override;

    int64_t GetMode() const { return m_nMode; }
    void SetMode(int64_t mode) { m_nMode = mode; }
    int64_t GetReadFailure() const { return m_nReadFailure; }
    int64_t GetProjectId() const { return m_nProjectId; }
    // The element set the current mode selects.
    EDV_VrimJurnElementSet GetElementSet() const;
    // The score option: 1 turns score objects of versions 3 and 4 into dashed cut objects on
    // reading (version 2 always does). The front ends keep 0, so score lines survive.
    void SetScoreOption(int option) { m_nScoreOption = option; }
    int GetScoreOption() const { return m_nScoreOption; }
    // "project_help" of the notes' help (nothing for help kind 0); versions 3 and 4 write it.
    void WriteProjectHelp(const CDV_VrimProjectNotes& notes, CDV_XmlWriter& writer);
    // The help read by the last ReadProjectHelpElement.
    const CDV_VrimProjectNotes& GetReadHelp() const { return m_readHelp; }

    // Offers an object read from a layer list to the reference group that waits for its id (or,
    // for a folder, its first child's id): true when a group took it. A group is never put under
    // itself or under one of its own descendants.
    bool ClaimObject(CDV_VrimObject* object);
    // Makes a reference group wait for the object with the id (a later group replaces it).
    void WaitForMember(int64_t id, CDV_VrimObject* group);
    // Drops the waits of the object and of the groups inside it (before it is deleted).
    void ForgetWaitingGroups(CDV_VrimObject* removed);
    // Deletes an object read from the file that found no place, with its waits.
    void DeleteReadObject(CDV_VrimObject* object);

    // ---- Element slots of these versions beyond the base order ----
    virtual bool ReadLayers(CDV_VrimPage* page, const CDV_XmlNode& node);
    virtual void WriteObjectGroup(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadObjectGroup(CDV_VrimObject* object, const CDV_XmlNode& node);
    // An "obj" or "obj_group" child of a group: the member it names by id.
    virtual bool ReadGroupMemberRef(CDV_VrimObject* group, const CDV_XmlNode& node);
    virtual bool ReadGlyphBaseTransform(CDV_VrimObject* glyph, const CDV_XmlNode& node);
    virtual void WriteTextGroup(CDV_VrimObject* text, CDV_XmlWriter& writer);
    virtual bool ReadTextGroup(CDV_VrimObject* text, const CDV_XmlNode& node);
    virtual void WritePathGroup(CDV_VrimObject* group, CDV_XmlWriter& writer);
    virtual bool ReadPathGroup(CDV_VrimObject* group, const CDV_XmlNode& node);
    virtual void WriteGroupAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadGroupAttributes(CDV_VrimObject* object, const CDV_XmlNode& element,
                                     const CDV_XmlAttributeList& attributes);
    // A "pt" element: a new point (type, node kind, position), or null without attributes.
    virtual CDV_VrimPathPoint* ReadPoint(CDV_VrimObject* object, const CDV_XmlNode& node, uint32_t emx, uint32_t s,
                                         uint32_t pathIndex, double baseX, double baseY);
    // A "path_group" made of the members named by id; null when none could be made.
    virtual CDV_VrimObject* ReadPathGroupRefs(std::vector<int64_t>& ids, const CDV_XmlNode& node);
    // "root" (the page's root object and its children), "group_folder".
    virtual void WriteRoot(CDV_VrimObject* root, CDV_XmlWriter& writer);
    virtual void WriteGroupFolder(CDV_VrimObject* folder, CDV_XmlWriter& writer);
    virtual bool ReadGroupFolder(CDV_VrimObject* folder, const CDV_XmlNode& node);
    // The path-list element of the element set in use (whatever its name).
    virtual bool ReadOwnPathList(CDV_VrimObject* object, const CDV_XmlNode& node);

    // ---- Layers of the older element sets (shared by the three versions) ----
    using CDV_VrimJurn::ReadLayerAttributes;
    virtual bool ReadLayerList(CDV_VrimObject* parent, const CDV_XmlNode& node);
    virtual bool ReadLayerFolder(CDV_VrimObject* parent, const CDV_XmlNode& node);
    virtual void ReadLayerAttributes(CDV_VrimLayerAttributes& attributes, const CDV_XmlAttributeList& list);
    virtual bool ReadLayer(CDV_VrimObject* parent, const CDV_XmlNode& node);
    virtual bool ReadLayerObjects(CDV_VrimObject* parent, const CDV_XmlNode& node,
                                  const CDV_VrimLayerAttributes& attributes);
    // The first object of a folder's "objects" list, or a new empty folder.
    virtual CDV_VrimObject* ReadFirstGroup(std::vector<int64_t>& ids, const CDV_XmlNode& node);
    // A "group" of a layer folder naming its members by id: a new group.
    virtual CDV_VrimObject* ReadReferenceGroup(std::vector<int64_t>& ids, const CDV_XmlNode& node);

protected:
    // ---- The shared work of the three versions ----
    // The walk of Read; ReadBodyElement reads a body element of the version (false in
    // *isBody for any other element).
    bool ReadProject(const CDV_Path& path, CDV_VrimDocument* document, uint64_t readFlags);
    virtual bool ReadBodyElement(CDV_VrimDocument* document, const std::string& name, const CDV_XmlNode& node,
                                 bool* isBody) = 0;
    // The shared readers and writers of the glyph, text, path-group and image elements in a form
    // (the version's own unless given).
    VrimJurnOldIO Io(int form);
    VrimJurnOldIO Io();
    bool WriteProject(const CDV_Path& path, CDV_VrimDocument* document, uint64_t writeFlags);
    // A body element with the version's tool names; the pages through WritePage (or WritePage3's
    // writer when threeForm is set).
    void WriteBodyElement(CDV_VrimDocument* document, CDV_XmlWriter& writer, const char* element, bool threeForm);
    // "vrim_data", "vrim2_data" (version 3), "vrim3_data" and "vrim4_data".
    bool ReadBodyCommon(CDV_VrimDocument* document, const CDV_XmlNode& node, bool threeForm, bool emptyPage);
    bool ReadPagesCommon(CDV_VrimDocument* document, const CDV_XmlNode& node, bool threeForm);
    bool ReadPageCommon(CDV_VrimPage* page, const CDV_XmlNode& node);
    void WritePageCommon(CDV_VrimPage* page, CDV_XmlWriter& writer);
    void WriteSelectionCommon(CDV_VrimPage* page, CDV_XmlWriter& writer);
    bool ReadSelectionCommon(CDV_VrimPage* page, const CDV_XmlNode& node);
    bool ReadLayersCommon(CDV_VrimPage* page, const CDV_XmlNode& node);
    void WriteProjectNotesCommon(const CDV_VrimProjectNotes& notes, CDV_XmlWriter& writer);
    bool ReadProjectNotesCommon(CDV_VrimProjectNotes& notes, const CDV_XmlNode& node);
    bool ReadFontCommon(CDV_VrimObject* glyph, const CDV_XmlNode& node);
    bool ReadProjectHelpCommon(const CDV_XmlNode& node);
    // Object elements by element set.
    void WriteObjectCommon(CDV_VrimObject* object, CDV_XmlWriter& writer);
    bool ReadObjectCommon(CDV_VrimObject* object, const CDV_XmlNode& node);
    bool ReadObjectsCommon(CDV_VrimObject* parent, const CDV_XmlNode& node);
    CDV_VrimObject* CreateObjectCommon(const std::string& name, const CDV_XmlNode& node);
    void WriteObjectGroupCommon(CDV_VrimObject* object, CDV_XmlWriter& writer);
    bool ReadObjectGroupCommon(CDV_VrimObject* object, const CDV_XmlNode& node);
    void WriteGroupCommon(CDV_VrimObject* group, CDV_XmlWriter& writer);
    bool ReadGroupCommon(CDV_VrimObject* group, const CDV_XmlNode& node);
    bool ReadGroupMemberRefCommon(CDV_VrimObject* group, const CDV_XmlNode& node);
    void WritePlainShapeCommon(CDV_VrimObject* shape, CDV_XmlWriter& writer);
    bool ReadPlainShapeCommon(CDV_VrimObject* shape, const CDV_XmlNode& node);
    void WriteGroupFolderCommon(CDV_VrimObject* folder, CDV_XmlWriter& writer);
    bool ReadGroupFolderCommon(CDV_VrimObject* folder, const CDV_XmlNode& node);
    void WriteRootCommon(CDV_VrimObject* root, CDV_XmlWriter& writer);
    // The common attribute set and the transform.
    void WriteObjectAttributesCommon(CDV_VrimObject* object, CDV_XmlWriter& writer);
    bool ReadObjectAttributesCommon(CDV_VrimObject* object, const CDV_XmlNode& element,
                                    const CDV_XmlAttributeList& attributes);
    void WriteGroupAttributesCommon(CDV_VrimObject* object, CDV_XmlWriter& writer);
    bool ReadGroupAttributesCommon(CDV_VrimObject* object, const CDV_XmlAttributeList& attributes);
    void WriteTransformCommon(CDV_VrimObject* object, CDV_XmlWriter& writer);
    bool ReadTransformCommon(CDV_VrimObject* object, const CDV_XmlNode& node);
    // Version 2's page form: the objects as layers of the forms its reader takes.
    void WriteLayersOfPage(CDV_VrimPage* page, CDV_XmlWriter& writer);
    void WriteLayerObject(CDV_VrimObject* object, CDV_XmlWriter& writer, int depth);

    // 1 selects a version's own element set, 0 the version-2 style set.
    int64_t m_nMode = 1;
    // Left by element readers: 1 for a malformed path string, empty text or empty pattern.
    int64_t m_nReadFailure = 0;
    // The project information's id, once "project_notes" was read.
    uint64_t m_nProjectId = 0;
    int m_nScoreOption = 0;
    // Nesting of the object element being read (deeper files are refused).
    int m_nObjectDepth = 0;
    CDV_VrimProjectNotes m_readHelp;
    // The import-name suffix " (name)" of the file being read.
    std::string m_strImportSuffix;

    // State of the "pts" path-string reader.
    const char* m_pPathText = nullptr;
    size_t m_nPathTextLeft = 0;
    char m_szPathNumber[144] = {};
    double m_dPathBaseX = 0.0;
    double m_dPathBaseY = 0.0;

private:
    const SDV_VrimJurnOldForm& m_form;
};
