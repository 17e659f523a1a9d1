// The tags of a digital content file that carry the item: the contents tag (one design object
// in its binary record form, with its name and a thumbnail), its canvas and monogram
// subclasses, and the extra-contents lists of further named items.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"

class CDV_Image;
class CDV_VrimDigiFile;
class CDV_VrimObject;

// Random bytes PadStream appends after the object data.
constexpr int kDigiObjectPadding = 48;
// Side of the square thumbnail a contents tag draws.
constexpr int64_t kDigiThumbnailSize = 100;
// Largest thumbnail read back from a file.
constexpr int64_t kDigiMaxThumbnailBytes = int64_t(16) * 1024 * 1024;

// Hides the object's direct children named "Pieces", "Piece", "Embellishments" or
// "Embellishment" (in any case), with their own children.
void HideKitParts(CDV_VrimObject* object);

// Type 5.
class CDV_VrimDigiFile_TagContents : public CDV_VrimDigiFile_Tag
{
public:
    CDV_VrimDigiFile_TagContents();
    // Deletes a held object.
    ~CDV_VrimDigiFile_TagContents() override;
    int GetType() override;
    void Write(CDV_BitStream& stream, CDV_VrimDigiContext& ctx) override;
    // Name, thumbnail place and object fields; with the context's read-objects flag the object
    // too (a group of one child becomes that child).
    bool Read(CDV_BitReader& reader, CDV_VrimDigiContext& ctx) override;

    // Takes the object (null refused): its name becomes the tag's, and a 100 x 100 PNG
    // thumbnail of it is drawn.
    virtual bool SetObject(CDV_VrimObject* object);
    // The object of a content file of the tag's kind (owned by the caller), or null.
    virtual CDV_VrimObject* LoadObject(const CDV_Path& path);
    // The same for a content file inside a larger file.
    virtual CDV_VrimObject* LoadObjectAt(const CDV_Path& path, int64_t offset, int64_t length);
    // The N-th extra item (null for this class).
    virtual CDV_VrimObject* LoadExtraItem(int64_t item, const CDV_Path& path, int64_t offset);
    // The thumbnail this tag points at, decoded (owned by the caller), or null.
    virtual CDV_Image* LoadThumbnail(const CDV_Path& path);
    virtual CDV_Image* LoadThumbnailAt(const CDV_Path& path, int64_t offset);
    // Reads the file's header and contents tags without objects.
    virtual void Preload(const CDV_Path& path);
    // Hands the object to the caller.
    virtual CDV_VrimObject* TakeObject();
    // Takes a PNG file as the thumbnail; true when it decoded.
    virtual bool SetThumbnailFile(const CDV_Path& path);

    // An empty file object of the tag's kind.
    virtual CDV_VrimDigiFile* NewFileObject();

    CDV_VrimObject* GetObject() const { return m_pObject; }

    CDV_String m_strName;
    uint32_t m_nMarker = 0;
    uint32_t m_nObjectLength = 0;
    uint32_t m_nObjectFlags = 0;
    uint32_t m_nValue = 0;
    uint8_t m_nObjectKind = 0;
    int m_nThumbnailType = 2;          // 2 JPEG, 3 PNG
    uint16_t m_nThumbnailWidth = 1;
    uint16_t m_nThumbnailHeight = 1;
    int64_t m_nThumbnailPosition = 0;  // within the content file
    uint32_t m_nThumbnailSize = 0;
    std::vector<uint8_t> m_thumbnail;  // writer side

protected:
    CDV_VrimObject* m_pObject = nullptr;
};

// One entry of a canvas tag: two numbers and a name.
struct CDV_VrimDigiCanvasEntry
{
    // A null name gives an empty one.
    CDV_VrimDigiCanvasEntry(const char* name, double value1, double value2);

    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    CDV_String m_strName;
};

// Type 10.
class CDV_VrimDigiFile_TagContentsCanvas : public CDV_VrimDigiFile_TagContents
{
public:
    int GetType() override;
    CDV_VrimDigiFile* NewFileObject() override;
    // The N-th extra canvas item of the file.
    CDV_VrimObject* LoadExtraItem(int64_t item, const CDV_Path& path, int64_t offset) override;

    // Appends a new entry, owned by the tag from then on. Reading a file adds none.
    CDV_VrimDigiCanvasEntry* AddCanvasEntry(const char* name, double value1, double value2);
    const std::vector<std::unique_ptr<CDV_VrimDigiCanvasEntry>>& GetCanvasEntries() const { return m_vecEntries; }

private:
    std::vector<std::unique_ptr<CDV_VrimDigiCanvasEntry>> m_vecEntries;
};

// Type 12.
class CDV_VrimDigiFile_TagContentsMonogramFrame : public CDV_VrimDigiFile_TagContents
{
public:
    int GetType() override;
    CDV_VrimDigiFile* NewFileObject() override;
};

// Type 13.
class CDV_VrimDigiFile_TagContentsMonogramText : public CDV_VrimDigiFile_TagContents
{
public:
    int GetType() override;
    CDV_VrimDigiFile* NewFileObject() override;
};

// Type 6: a named list of items, each a complete contents payload.
class CDV_VrimDigiFile_TagContentsExtra : public CDV_VrimDigiFile_Tag
{
public:
    ~CDV_VrimDigiFile_TagContentsExtra() override;
    void Clear() override;
    int GetType() override;
    void Write(CDV_BitStream& stream, CDV_VrimDigiContext& ctx) override;
    // Every item (objects only with the context's read-objects flag).
    bool Read(CDV_BitReader& reader, CDV_VrimDigiContext& ctx) override;

    // A new item that takes the object (null: nothing, null back); owned by the list.
    virtual CDV_VrimDigiFile_TagContents* AddObject(CDV_VrimObject* object);
    // Reads the list up to item N and answers that item's object (owned by the caller), or with
    // `placeholder` an empty object named after the item; null when N is outside the list. The
    // context's read-objects flag is as before afterwards.
    virtual CDV_VrimObject* ReadItem(int64_t item, CDV_BitReader& reader, CDV_VrimDigiContext& ctx,
                                     bool placeholder);
    // An empty item of the list's item class.
    virtual CDV_VrimDigiFile_TagContents* NewItem();

    // The list's name.
    void SetTitle(const CDV_String& name) { m_strName = name; }
    int64_t GetItemCount() const { return static_cast<int64_t>(m_vecItems.size()); }
    CDV_VrimDigiFile_TagContents* GetItem(int64_t index) const;

    CDV_String m_strName;
    uint32_t m_nValue = 0;

private:
    // Value, name, count and sizes; false when the sizes cannot lie in the data.
    bool ReadListHead(CDV_BitReader& reader, std::vector<uint32_t>& sizes);
    // Reads one item at the reader, which then stands at the item's end; null on failure.
    CDV_VrimDigiFile_TagContents* ReadOneItem(CDV_BitReader& reader, CDV_VrimDigiContext& ctx, uint32_t size);

    std::vector<CDV_VrimDigiFile_TagContents*> m_vecItems;
};

// Type 11: a list of canvas items.
class CDV_VrimDigiFile_TagContentsExtraCanvas : public CDV_VrimDigiFile_TagContentsExtra
{
public:
    int GetType() override;
    CDV_VrimDigiFile_TagContents* NewItem() override;
};
