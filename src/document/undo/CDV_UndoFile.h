// Reading and writing the elements of the undo files.
//
// The undo files hold the same page and object elements as project files. The project-file
// library sits above the document model, so the document model reaches its element writers and
// readers through this interface: one `CDV_UndoElementIO` object stands for the version-6
// project-file object of one undo file (write flags 3 when writing, read value 16 when
// reading). The project-file library installs the factory at start-up; tests install fakes.
//
// The frame of the undo files ("vrim_undo_page", "vrim_undo", "select0", "select1", "item") is
// written and read by the undo classes themselves.
#pragma once

#include <cstdint>
#include <functional>

class CDV_UndoAction;
class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_XmlAttributeList;
class CDV_XmlNode;
class CDV_XmlWriter;

// Write flags of the project-file object that writes undo files.
constexpr uint32_t kUndoFileWriteFlags = 3;
// Read value set while undo files are read.
constexpr uint32_t kUndoFileReadValue = 16;

class CDV_UndoElementIO
{
public:
    virtual ~CDV_UndoElementIO() = default;

    // The page element of the page (start tag, contents, end tag and a line feed).
    virtual bool WritePage(CDV_XmlWriter& writer, CDV_VrimPage* page) = 0;
    // Reads a page element into the page (id, settings and objects); false when it cannot.
    virtual bool ReadPage(const CDV_XmlNode& element, CDV_VrimPage* page) = 0;
    // The object element of the object with its children, keeping its unique id.
    virtual bool WriteObject(CDV_XmlWriter& writer, CDV_VrimObject* object) = 0;
    // A new object of the class the element's name gives, read from the element with its
    // children and its unique id; null for an unknown name or a failed read.
    virtual CDV_VrimObject* ReadObjectElement(const CDV_XmlNode& element, CDV_VrimPage* page) = 0;
    // The layer attributes of the object ("name", "library", "layer_color", "visible",
    // "locked", "expanded"), each written as a blank, the name, "=" and the quoted value.
    virtual void WriteLayerAttributes(CDV_XmlWriter& writer, CDV_VrimObject* object) = 0;
    // Reads the layer attributes present in the list into the object.
    virtual void ReadLayerAttributes(const CDV_XmlAttributeList& attributes, CDV_VrimObject* object) = 0;
    // Reads an object element (attributes, transform, paths and children) into an existing
    // object of the element's class; false when it cannot.
    virtual bool ReadObject(const CDV_XmlNode& element, CDV_VrimObject* object) = 0;
    // The common object attributes of the object, written like the layer attributes.
    virtual void WriteObjectAttributes(CDV_XmlWriter& writer, CDV_VrimObject* object) = 0;
    // Reads the common object attributes present in the list into the object.
    virtual void ReadObjectAttributes(const CDV_XmlAttributeList& attributes, CDV_VrimObject* object) = 0;
    // The object's "pattern_fill", "gradient_fill" and "cmpreset" elements, each only when the
    // object has that record.
    virtual void WriteFillElements(CDV_XmlWriter& writer, CDV_VrimObject* object) = 0;
    // Reads one "pattern_fill", "gradient_fill" or "cmpreset" element into the object's pattern
    // fill, gradient or cut material preset; other elements are skipped.
    virtual void ReadFillElement(const CDV_XmlNode& element, CDV_VrimObject* object) = 0;
    // The "glyph" element of a glyph.
    virtual bool WriteGlyph(CDV_XmlWriter& writer, CDV_VrimObject* glyph) = 0;
    // A new glyph read from a "glyph" element; null when it cannot be read.
    virtual CDV_VrimObject* ReadGlyph(const CDV_XmlNode& element) = 0;

    // The state of the project-file object that the items may ask for.
    CDV_VrimDocument* m_pDocument = nullptr;  // not owned
    CDV_UndoAction* m_pUndoAction = nullptr;  // the action being replayed; not owned
    uint32_t m_nWriteFlags = 0;
    uint32_t m_nReadFlags = 0;
};

// Makes the element reader and writer of one undo file of the document (`forWriting` true for
// a file being written); the caller owns it. Null when no project-file library is installed:
// the undo files cannot then be written and actions fail to commit.
using UndoElementIOFactory = std::function<CDV_UndoElementIO*(CDV_VrimDocument* document, bool forWriting)>;
void SetUndoElementIOFactory(UndoElementIOFactory factory);
CDV_UndoElementIO* NewUndoElementIO(CDV_VrimDocument* document, bool forWriting);

// The text operations the glyph and text items replay through (the text library fills them;
// without them those items change nothing).
struct CDV_UndoTextOperations
{
    // Cursor and selected range to the index, clamped to 0 and the number of glyphs.
    std::function<void(CDV_VrimObject* text, int64_t index)> setCursor;
    // Deletes the selected glyphs, or with an empty range the glyph after the cursor for flag 2;
    // no undo item is made and the glyphs are destroyed.
    std::function<void(CDV_VrimObject* text, int flags)> deleteAtCursor;
    // The text takes the glyph at the cursor.
    std::function<void(CDV_VrimObject* text, CDV_VrimObject* glyph)> addGlyph;
    std::function<void(CDV_VrimObject* text)> selectAllGlyphs;
    std::function<void(CDV_VrimObject* text)> relayoutGlyphs;
    // The text's layout mode (2: along a path or arch).
    std::function<int(CDV_VrimObject* text)> getLayoutMode;
};
CDV_UndoTextOperations& GetUndoTextOperations();

// The recovery save of the design-files library: writes the document's recovery copy (the whole
// document, whatever the autosave flags). Without it the recovery trigger only resets its counter.
using UndoRecoverySaver = std::function<void(CDV_VrimDocument* document, int flags)>;
void SetUndoRecoverySaver(UndoRecoverySaver saver);
const UndoRecoverySaver& GetUndoRecoverySaver();

// The recovery-copy record each document's undo manager owns; the design-files library makes
// it through the factory (none when no factory is set).
class CDV_UndoManager_Vrim;
class CDV_UndoRecoveryRecord
{
public:
    virtual ~CDV_UndoRecoveryRecord() = default;
    // Called once at the end of the manager's construction.
    virtual bool Init(CDV_UndoManager_Vrim* owner) = 0;
    // The next copy rewrites the index (the manager's history was cleared).
    virtual void ResetPageCount() = 0;
    // The document changed (an action was recorded, undone or redone): the copy is out of date
    // until it is written again.
    virtual void MarkChanged() {}
    // The copy went because the document held nothing unsaved (it was saved): the next change
    // is copied at once, as a new document's first one is.
    virtual bool IsCopyDue() const { return false; }
};
using UndoRecoveryRecordFactory = std::function<CDV_UndoRecoveryRecord*()>;
void SetUndoRecoveryRecordFactory(UndoRecoveryRecordFactory factory);
CDV_UndoRecoveryRecord* NewUndoRecoveryRecord();
