/*
 * Keeps a drawing object with its name and thumbnail in a content file, either alone or as one
 * entry of a list of extra items. SetObject takes an object over and draws its thumbnail, Write
 * serializes both, and Read rebuilds the object when the context asks for objects. The load
 * functions open a file through a temporary file object and pass the object's ownership to the
 * caller through TakeObject. Canvas and monogram variants reuse this code and change only the tag
 * type, the file class or the kind of entry created. Objects are held by raw pointer, so each
 * hand-over has to leave exactly one owner.
 */
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"

#include <memory>
#include <strings.h>

#include "document/objects/CDV_VrimGrouping.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRecord.h"
#include "foundation/CDV_BitStream.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_UiTypes.h"

namespace {

// Bytes of a contents payload after the thumbnail: flags, value, kind and object length.
const int64_t kObjectFieldBytes = 13;

// Opens a file and positions it at `offset`; null when either fails.
FILE* OpenAt(const CDV_Path& path, int64_t offset)
{
    // The caller must close the returned handle; a negative offset or a failed seek closes it here
    // instead.
    FILE* file = path.OpenFile("rb");
    if (file && (offset < 0 || std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0)) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

// Takes the object of the file's own contents slot, refreshed.
CDV_VrimObject* TakeLoadedObject(CDV_VrimDigiFile& file)
{
    CDV_VrimDigiFile_TagContents* tag = file.GetContents();
    // TakeObject detaches the object from the file's tag, so it survives when the caller's
    // temporary file object is destroyed.
    CDV_VrimObject* object = tag ? tag->TakeObject() : nullptr;
    if (object)
        object->ReapplyTransform(0);
    return object;
}

}  // namespace

// Hides the direct children whose name matches one of the listed names, ignoring case. Deeper
// levels are not searched, and a null object is ignored.
void HideKitParts(CDV_VrimObject* object)
{
    if (!object)
        return;
    static const char* const kNames[] = {"Pieces", "Piece", "Embellishments", "Embellishment"};
    for (CDV_VrimObject* child : object->m_vecChildren)
        for (const char* name : kNames)
            if (strcasecmp(child->m_strName.GetBuffer(), name) == 0) {
                child->SetVisible(false);
                break;
            }
}

// ---------------------------------------------------------------------------------------------
// Contents

CDV_VrimDigiFile_TagContents::CDV_VrimDigiFile_TagContents() = default;

CDV_VrimDigiFile_TagContents::~CDV_VrimDigiFile_TagContents()
{
    // Null after TakeObject, so an object that was handed out is not deleted here.
    delete m_pObject;
}

int CDV_VrimDigiFile_TagContents::GetType() { return kDigiTagContents; }

// Overridden by the canvas and monogram tags, so that LoadObject and LoadObjectAt parse with the
// file class that belongs to the tag.
CDV_VrimDigiFile* CDV_VrimDigiFile_TagContents::NewFileObject() { return new CDV_VrimDigiFile(); }

void CDV_VrimDigiFile_TagContents::Write(CDV_BitStream& stream, CDV_VrimDigiContext& ctx)
{
    m_nMarker = kDigiContentsMarker;
    // Built in a stream of its own because its size is stored in front of it.
    CDV_BitStreamLittleEndian preamble;
    preamble.WriteInt32(m_nMarker);
    preamble.WriteString8(m_strName);
    preamble.WriteByte(static_cast<uint32_t>(m_nThumbnailType));
    preamble.WriteInt16(m_nThumbnailWidth);
    preamble.WriteInt16(m_nThumbnailHeight);
    preamble.WriteInt32(static_cast<int64_t>(m_thumbnail.size()));
    if (!m_thumbnail.empty())
        preamble.WriteBytes(m_thumbnail.data(), m_thumbnail.size());
    stream.WriteInt32(static_cast<int64_t>(preamble.GetByteSize()));
    stream.AppendStream(preamble);

    // Bit 0 marks a group for Read, which uses it to decide whether a group with a single child is
    // unwrapped.
    if (m_pObject && m_pObject->m_nKind == kVrimKindGroup)
        m_nObjectFlags = 1;
    stream.WriteInt32(m_nObjectFlags);
    stream.WriteInt32(m_nValue);
    stream.WriteByte(m_pObject ? static_cast<uint32_t>(m_pObject->m_nKind) & 0xFFu : 0u);
    // Without an object the kind byte and the length are both 0, and Read stops successfully at
    // that length.
    if (!m_pObject) {
        m_nObjectLength = 0;
        stream.WriteInt32(0);
        return;
    }
    CDV_BitStreamLittleEndian object;
    WriteObjectRecord(m_pObject, object, ctx.m_nSeed);
    PadStream(object, kDigiObjectPadding);
    // Measured after padding, so the length covers all the bytes appended below and Read can fetch
    // the record as one block.
    m_nObjectLength = static_cast<uint32_t>(object.GetByteSize());
    stream.WriteInt32(m_nObjectLength);
    stream.AppendStream(object);
}

bool CDV_VrimDigiFile_TagContents::Read(CDV_BitReader& reader, CDV_VrimDigiContext& ctx)
{
    reader.ReadInt32();  // the preamble size
    m_nMarker = static_cast<uint32_t>(reader.ReadInt32());
    reader.ReadString8(m_strName);
    m_nThumbnailType = reader.ReadByte();
    m_nThumbnailWidth = reader.ReadInt16();
    m_nThumbnailHeight = reader.ReadInt16();
    m_nThumbnailSize = static_cast<uint32_t>(reader.ReadInt32());
    // Only the position is kept and the bytes are skipped; LoadThumbnailAt reads them from the
    // file when a thumbnail is wanted.
    m_nThumbnailPosition = reader.GetPosition();
    if (m_nThumbnailSize > reader.GetRemaining())
        return false;
    reader.Skip(m_nThumbnailSize);
    // Two 4-byte fields, one byte and another 4-byte field make the 13 bytes needed. With 12 left,
    // the read fails before any of them is touched.
    if (reader.GetRemaining() < kObjectFieldBytes)
        return false;
    m_nObjectFlags = static_cast<uint32_t>(reader.ReadInt32());
    m_nValue = static_cast<uint32_t>(reader.ReadInt32());
    m_nObjectKind = reader.ReadByte();
    m_nObjectLength = static_cast<uint32_t>(reader.ReadInt32());
    m_nRead = 1;
    // The header fields are enough for callers that do not want objects. The reader then still
    // stands before the object's bytes, and moving past them is left to the caller, as ReadOneItem
    // does with its Seek.
    if (ctx.m_nReadObjects != 1 || m_nObjectLength == 0)
        return true;
    if (m_nObjectLength > reader.GetRemaining())
        return false;

    // The object is read from its own bytes, so that a damaged record cannot reach past them.
    int64_t got = 0;
    std::unique_ptr<uint8_t[]> bytes(reader.ReadBlock(m_nObjectLength, &got, false));
    CDV_BitReaderLittleEndian data;
    if (!bytes || got != m_nObjectLength || !data.OpenMemory(bytes.get(), static_cast<size_t>(got), 0))
        return false;
    CDV_VrimObject* object = ReadObjectRecord(data, ctx.m_nSeed);
    if (!object)
        return false;
    // With bit 0 set, a group holding exactly one child is replaced by that child; a group with
    // two or more children stays as it is. The child is removed before the group is deleted,
    // because it lives on as the result.
    if ((m_nObjectFlags & 1) && object->IsGroup() && object->GetChildCount() == 1) {
        CDV_VrimObject* child = object->GetChild(0);
        object->RemoveChild(child, false, nullptr);
        delete object;
        object = child;
    }
    object->ReapplyTransform(0);
    object->SetName(m_strName.GetBuffer());
    // The previous object is deleted only now, when the new one is complete, so a failed read
    // leaves it in place.
    delete m_pObject;
    m_pObject = object;
    return true;
}

// Takes ownership of the object. From here on the return value is true even if no thumbnail could
// be drawn, since the thumbnail is optional. A null object is refused and the present one kept.
bool CDV_VrimDigiFile_TagContents::SetObject(CDV_VrimObject* object)
{
    if (!object)
        return false;
    // Setting the same object again must not delete it, as it is stored and drawn just below.
    if (object != m_pObject)
        delete m_pObject;
    m_pObject = object;
    m_strName = object->m_strName;
    m_nThumbnailType = 3;

    CDV_DrawContext ctx;
    if (!ctx.Create(kDigiThumbnailSize, kDigiThumbnailSize, 1))
        return true;
    ctx.FillAll(0x00FFFFFFu);
    ctx.SetLineWidth(0.5);
    DV_RECT rect;
    // Leaves a margin of two pixels on each side of the drawing.
    rect.left = 2;
    rect.top = 2;
    rect.right = kDigiThumbnailSize - 2;
    rect.bottom = kDigiThumbnailSize - 2;
    DrawObjectsFitted({object}, &ctx, rect);
    std::unique_ptr<CDV_Image> drawn(ctx.CreateImage());
    CDV_ImagePng png;
    if (!drawn || !png.CopyFrom(*drawn))
        return true;
    size_t size = 0;
    std::unique_ptr<uint8_t[]> bytes(png.SaveToMemory(&size));
    // Bytes and sizes change together, and only once the PNG is encoded.
    if (bytes && size > 0) {
        m_thumbnail.assign(bytes.get(), bytes.get() + size);
        m_nThumbnailSize = static_cast<uint32_t>(size);
        m_nThumbnailWidth = static_cast<uint16_t>(kDigiThumbnailSize);
        m_nThumbnailHeight = static_cast<uint16_t>(kDigiThumbnailSize);
    }
    return true;
}

// Passes ownership to the caller. A second call returns null, and a later Write stores the tag
// without an object.
CDV_VrimObject* CDV_VrimDigiFile_TagContents::TakeObject()
{
    CDV_VrimObject* object = m_pObject;
    m_pObject = nullptr;
    return object;
}

CDV_VrimObject* CDV_VrimDigiFile_TagContents::LoadObject(const CDV_Path& path)
{
    std::unique_ptr<CDV_VrimDigiFile> file(NewFileObject());
    if (!file->LoadFile(path, kDigiLoadContentsOnly | kDigiLoadObjects))
        return nullptr;
    CDV_VrimObject* object = TakeLoadedObject(*file);
    // The parts are hidden after loading, for this one category only; the file itself is not
    // changed.
    if (object && file->m_nCategory == 23)
        HideKitParts(object);
    return object;
}

CDV_VrimObject* CDV_VrimDigiFile_TagContents::LoadObjectAt(const CDV_Path& path, int64_t offset, int64_t length)
{
    // Serves a content file that lies inside a larger one: offset is where it begins and length is
    // passed on for the load.
    FILE* handle = OpenAt(path, offset);
    if (!handle)
        return nullptr;
    std::unique_ptr<CDV_VrimDigiFile> file(NewFileObject());
    CDV_VrimObject* object = nullptr;
    if (file->LoadFromOpenFile(handle, length, kDigiLoadContentsOnly | kDigiLoadObjects))
        object = TakeLoadedObject(*file);
    // The handle was opened here, so it is closed here whether or not the load succeeded.
    std::fclose(handle);
    return object;
}

CDV_VrimObject* CDV_VrimDigiFile_TagContents::LoadExtraItem(int64_t, const CDV_Path&, int64_t) { return nullptr; }

CDV_Image* CDV_VrimDigiFile_TagContents::LoadThumbnail(const CDV_Path& path) { return LoadThumbnailAt(path, 0); }

// Needs a tag that Read has already filled, since position, size and type come from its fields.
// The recorded position counts from the start of the content file: with an offset of 1000 and a
// position of 40, the bytes are read at 1040. Returns null for a tag without an object, even if it
// has a thumbnail.
CDV_Image* CDV_VrimDigiFile_TagContents::LoadThumbnailAt(const CDV_Path& path, int64_t offset)
{
    if (m_nObjectLength == 0 || m_nThumbnailSize == 0 || m_nThumbnailSize > kDigiMaxThumbnailBytes)
        return nullptr;
    if (m_nThumbnailType != 2 && m_nThumbnailType != 3)
        return nullptr;
    CDV_BitReaderLittleEndian reader;
    if (!reader.OpenFile(path, 0) || !reader.Seek(offset + m_nThumbnailPosition))
        return nullptr;
    int64_t got = 0;
    std::unique_ptr<uint8_t[]> bytes(reader.ReadBlock(m_nThumbnailSize, &got, false));
    // A short block is rejected rather than decoded in part.
    if (!bytes || got != m_nThumbnailSize)
        return nullptr;
    if (m_nThumbnailType == 2) {
        auto image = std::make_unique<CDV_ImageJpg>();
        return image->LoadFromMemory(bytes.get(), static_cast<size_t>(got)) ? image.release() : nullptr;
    }
    auto image = std::make_unique<CDV_ImagePng>();
    return image->LoadFromMemory(bytes.get(), static_cast<size_t>(got)) ? image.release() : nullptr;
}

void CDV_VrimDigiFile_TagContents::Preload(const CDV_Path& path)
{
    CDV_VrimDigiFile file;
    // The file object and all it holds are dropped on return, so nothing from this load reaches
    // the tag.
    file.LoadFile(path, kDigiLoadContentsOnly | kDigiLoadPreload);
}

bool CDV_VrimDigiFile_TagContents::SetThumbnailFile(const CDV_Path& path)
{
    size_t size = 0;
    std::unique_ptr<unsigned char[]> bytes(path.ReadFile(&size));
    // Decoded only to prove that the file is a PNG and to learn its size; the file's own bytes are
    // stored unchanged. On failure the present thumbnail stays.
    CDV_ImagePng png;
    if (!bytes || size == 0 || size > 0xFFFFFFFFu || !png.LoadFromMemory(bytes.get(), size))
        return false;
    m_thumbnail.assign(bytes.get(), bytes.get() + size);
    m_nThumbnailSize = static_cast<uint32_t>(size);
    m_nThumbnailWidth = static_cast<uint16_t>(png.GetWidth());
    m_nThumbnailHeight = static_cast<uint16_t>(png.GetHeight());
    m_nThumbnailType = 3;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Canvas and monogram contents

CDV_VrimDigiCanvasEntry::CDV_VrimDigiCanvasEntry(const char* name, double value1, double value2)
    : m_dValue1(value1), m_dValue2(value2)
{
    // A null name becomes an empty one.
    m_strName.Assign(name ? name : "");
}

CDV_VrimDigiCanvasEntry* CDV_VrimDigiFile_TagContentsCanvas::AddCanvasEntry(const char* name, double value1, double value2)
{
    m_vecEntries.push_back(std::make_unique<CDV_VrimDigiCanvasEntry>(name, value1, value2));
    // The tag keeps ownership. Each entry is allocated separately, so the pointer stays valid
    // while further entries are added.
    return m_vecEntries.back().get();
}

int CDV_VrimDigiFile_TagContentsCanvas::GetType() { return kDigiTagCanvas; }
CDV_VrimDigiFile* CDV_VrimDigiFile_TagContentsCanvas::NewFileObject() { return new CDV_VrimDigiCanvas(); }

CDV_VrimObject* CDV_VrimDigiFile_TagContentsCanvas::LoadExtraItem(int64_t item, const CDV_Path& path, int64_t offset)
{
    CDV_VrimDigiCanvas file;
    return file.ReadExtraItem(item, path, offset, false);
}

int CDV_VrimDigiFile_TagContentsMonogramFrame::GetType() { return kDigiTagMonogramFrame; }
CDV_VrimDigiFile* CDV_VrimDigiFile_TagContentsMonogramFrame::NewFileObject() { return new CDV_VrimDigiMonogramFrame(); }

int CDV_VrimDigiFile_TagContentsMonogramText::GetType() { return kDigiTagMonogramText; }
CDV_VrimDigiFile* CDV_VrimDigiFile_TagContentsMonogramText::NewFileObject() { return new CDV_VrimDigiMonogramText(); }

// ---------------------------------------------------------------------------------------------
// Extra contents

CDV_VrimDigiFile_TagContentsExtra::~CDV_VrimDigiFile_TagContentsExtra() { Clear(); }

// Deletes the entries along with any objects they still hold, so pointers from GetItem or
// AddObject must not be used afterwards.
void CDV_VrimDigiFile_TagContentsExtra::Clear()
{
    for (CDV_VrimDigiFile_TagContents* item : m_vecItems)
        delete item;
    m_vecItems.clear();
}

int CDV_VrimDigiFile_TagContentsExtra::GetType() { return kDigiTagContentsExtra; }

CDV_VrimDigiFile_TagContents* CDV_VrimDigiFile_TagContentsExtra::NewItem() { return new CDV_VrimDigiFile_TagContents(); }

// The entry stays owned by the list; an index outside 0 to count - 1 gives null.
CDV_VrimDigiFile_TagContents* CDV_VrimDigiFile_TagContentsExtra::GetItem(int64_t index) const
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return m_vecItems[static_cast<size_t>(index)];
}

// The object passes to the new entry and the entry to the list; the returned pointer is only
// borrowed. A null object adds nothing.
CDV_VrimDigiFile_TagContents* CDV_VrimDigiFile_TagContentsExtra::AddObject(CDV_VrimObject* object)
{
    if (!object)
        return nullptr;
    CDV_VrimDigiFile_TagContents* item = NewItem();
    item->SetObject(object);
    m_vecItems.push_back(item);
    return item;
}

void CDV_VrimDigiFile_TagContentsExtra::Write(CDV_BitStream& stream, CDV_VrimDigiContext& ctx)
{
    stream.WriteInt32(m_nValue);
    stream.WriteString8(m_strName);
    stream.WriteInt16(GetItemCount());
    // Each item goes to its own stream first, because the table of sizes precedes all item bytes.
    // Items of 100, 250 and 60 bytes give that table, followed by data starting at 0, 100 and 350
    // behind it.
    std::vector<CDV_BitStreamLittleEndian> items(m_vecItems.size());
    for (size_t i = 0; i < m_vecItems.size(); ++i)
        m_vecItems[i]->Write(items[i], ctx);
    for (const CDV_BitStreamLittleEndian& item : items)
        stream.WriteInt32(static_cast<int64_t>(item.GetByteSize()));
    for (const CDV_BitStreamLittleEndian& item : items)
        stream.AppendStream(item);
}

// Reads the part before the items and drops the present entries first. The table must fit before
// sizes is resized, so a count of 3 needs 12 bytes. The sum is kept in 64 bits so that large sizes
// cannot wrap round and pass the final test.
bool CDV_VrimDigiFile_TagContentsExtra::ReadListHead(CDV_BitReader& reader, std::vector<uint32_t>& sizes)
{
    Clear();
    m_nValue = static_cast<uint32_t>(reader.ReadInt32());
    reader.ReadString8(m_strName);
    const int64_t count = reader.ReadInt16();
    if (count * 4 > reader.GetRemaining())
        return false;
    sizes.resize(static_cast<size_t>(count));
    int64_t total = 0;
    for (uint32_t& size : sizes) {
        size = static_cast<uint32_t>(reader.ReadInt32());
        total += size;
    }
    return total <= reader.GetRemaining();
}

// Reads one entry and appends it to the list, then moves to the end of its recorded size however
// much Read consumed. This is what skips the object bytes when objects are not asked for: an entry
// starting at 500 with size 120 leaves the reader at 620. An entry that fails to read is deleted
// and not added.
CDV_VrimDigiFile_TagContents* CDV_VrimDigiFile_TagContentsExtra::ReadOneItem(CDV_BitReader& reader,
                                                                           CDV_VrimDigiContext& ctx, uint32_t size)
{
    const int64_t start = reader.GetPosition();
    CDV_VrimDigiFile_TagContents* item = NewItem();
    if (!item->Read(reader, ctx)) {
        delete item;
        return nullptr;
    }
    // The next item starts where this one's recorded size ends.
    reader.Seek(start + size);
    m_vecItems.push_back(item);
    return item;
}

bool CDV_VrimDigiFile_TagContentsExtra::Read(CDV_BitReader& reader, CDV_VrimDigiContext& ctx)
{
    std::vector<uint32_t> sizes;
    if (!ReadListHead(reader, sizes))
        return false;
    for (uint32_t size : sizes)
        if (!ReadOneItem(reader, ctx, size))
            return false;
    // Set only when the whole list was read; after a failure the entries read so far remain in it.
    m_nRead = 1;
    return true;
}

// Returns one object from the list, owned by the caller. Items before it are read through as well:
// for item 2 of 5, items 0 and 1 come first, then 2, while 3 and 4 are left unread. The list then
// holds three entries.
CDV_VrimObject* CDV_VrimDigiFile_TagContentsExtra::ReadItem(int64_t item, CDV_BitReader& reader,
                                                           CDV_VrimDigiContext& ctx, bool placeholder)
{
    std::vector<uint32_t> sizes;
    if (!ReadListHead(reader, sizes) || sizes.empty())
        return nullptr;
    const int64_t count = static_cast<int64_t>(sizes.size());
    // An index out of range still fills the list as far as it can be read, but returns no object.
    if (item < 0 || item >= count) {
        for (uint32_t size : sizes)
            if (!ReadOneItem(reader, ctx, size))
                break;
        return nullptr;
    }
    for (int64_t i = 0; i < item; ++i)
        if (!ReadOneItem(reader, ctx, sizes[static_cast<size_t>(i)]))
            return nullptr;
    // The wanted item overrides the caller's setting: its object is loaded, or skipped for a
    // placeholder. The setting is restored before the result is tested, so a failed read does not
    // leave the context changed.
    const uint8_t kept = ctx.m_nReadObjects;
    ctx.m_nReadObjects = placeholder ? 0 : 1;
    CDV_VrimDigiFile_TagContents* wanted = ReadOneItem(reader, ctx, sizes[static_cast<size_t>(item)]);
    ctx.m_nReadObjects = kept;
    if (!wanted)
        return nullptr;
    // The placeholder is a new plain object carrying only the stored name, so the object record is
    // never parsed.
    if (placeholder) {
        auto* object = new CDV_VrimObject();
        object->SetName(wanted->m_strName.GetBuffer());
        return object;
    }
    // May be null when the entry was stored without an object. The entry itself stays in the list,
    // now empty.
    return wanted->TakeObject();
}

int CDV_VrimDigiFile_TagContentsExtraCanvas::GetType() { return kDigiTagContentsExtraCanvas; }

// Through this override the shared list code in AddObject and ReadOneItem creates canvas entries.
CDV_VrimDigiFile_TagContents* CDV_VrimDigiFile_TagContentsExtraCanvas::NewItem()
{
    return new CDV_VrimDigiFile_TagContentsCanvas();
}
