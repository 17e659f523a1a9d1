// CDV_VrimDigiFile: one digital content file, the little-endian tagged container in which
// designs, fill patterns, fonts, canvases, monogram frames and texts and boxes are delivered.
//
// Layout: a five-byte signature (kind letter and "VRIM"), the fixed header fields, an optional
// check block (a check value and the SHA-256 of "%d%d%d" over content id, check value and
// category), an optional random block, then a directory of (type, data offset, data length)
// entries and the tag data one block after another. Positions count from the content file's
// first byte, which may lie inside a larger file (a bundle).
//
// The file object owns every tag it holds (one slot per tag type, plus the list of
// extra-contents tags); getters hand out borrowed pointers; a setter deletes the tag it
// replaces. A tag is never held twice.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

class CDV_BitReader;
class CDV_BitStream;
class CDV_VrimObject;
class CDV_VrimDigiFile_Tag;
class CDV_VrimDigiFile_TagHeader;
class CDV_VrimDigiFile_TagKeywords;
class CDV_VrimDigiFile_TagPreview;
class CDV_VrimDigiFile_TagInstructions;
class CDV_VrimDigiFile_TagContents;
class CDV_VrimDigiFile_TagContentsExtra;

// Tag types of the directory.
enum : int
{
    kDigiTagHeader = 1,
    kDigiTagKeywords = 2,
    kDigiTagPreview = 3,
    kDigiTagInstructions = 4,
    kDigiTagContents = 5,
    kDigiTagContentsExtra = 6,
    kDigiTagPattern = 7,
    kDigiTagProject = 8,
    kDigiTagFont = 9,
    kDigiTagCanvas = 10,
    kDigiTagContentsExtraCanvas = 11,
    kDigiTagMonogramFrame = 12,
    kDigiTagMonogramText = 13,
    kDigiTagSpareContents = 14,
};

// Kind codes of the header.
enum : int
{
    kDigiKindCut = 0,
    kDigiKindPrintAndCut = 1,
    kDigiKindPattern = 2,
    kDigiKindFont = 3,
    kDigiKindDraw = 4,
    kDigiKindCanvas = 5,
    kDigiKindMonogramFrame = 6,
    kDigiKindMonogramText = 7,
    kDigiKindBox = 8,
};

// Load options.
constexpr uint32_t kDigiLoadObjects = 0x04;       // read objects and bulky data
constexpr uint32_t kDigiLoadContentsOnly = 0x10;  // only types 1, 5, 7, 8, 9, 10, 12, 13, 14
constexpr uint32_t kDigiLoadFirstEntry = 0x20;    // only the first entry, of type 1, 6 or 11
constexpr uint32_t kDigiLoadPreload = 0x40;       // kept in the context only

// Write options: bit 2 sets the marked flag.
constexpr uint32_t kDigiWriteMarked = 0x04;

// Content flags.
constexpr uint32_t kDigiFlagCheckBlock = 0x40;
constexpr uint32_t kDigiFlagMarked = 0x80;

// Item flags.
constexpr uint32_t kDigiItemNoIndividual = 0x01;
constexpr uint32_t kDigiItemSku = 0x04;
constexpr uint32_t kDigiItemPrices = 0x08;

// Failure codes of the last error.
enum : int
{
    kDigiErrorNone = 0,
    kDigiErrorSignature = 1,
    kDigiErrorDigestFailed = 2,
    kDigiErrorDigestDiffers = 3,
    kDigiErrorCheckShort = 4,
    kDigiErrorRandomShort = 5,
};

// The check value this writer stores beside the digest.
constexpr uint16_t kDigiCheckValue = 0x5A17;

// Bytes of the random block for a size code (0 for codes without a block).
int64_t DigiRandomBlockSize(int sizeCode);
// The check digest: SHA-256 of the three values printed "%d%d%d" as signed 32-bit numbers.
bool DigiCheckDigest(uint32_t contentId, uint16_t checkValue, uint32_t category, uint8_t digest[32]);

// The reading context shared by the tags of one file.
struct CDV_VrimDigiContext
{
    CDV_Path m_sourcePath;          // the content file being read
    uint32_t m_nContentId = 0;
    uint32_t m_nSecondId = 0;
    uint32_t m_nSeed = 0;           // key of the object records, from the header tag
    uint16_t m_nHeaderValue = 96;
    uint32_t m_nRandomStamp = 0;
    uint32_t m_nContentFlags = 0;
    uint8_t m_nCollection = 0;
    uint8_t m_nReadObjects = 1;     // 0: tags keep only positions and sizes of bulky data
    uint8_t m_nSizeCode = 2;
    uint32_t m_nLoadOptions = 0;
    uint32_t m_nWriteOptions = 0;
    int m_nLastError = kDigiErrorNone;
};

// One directory entry; the tag is borrowed from the file's slots (null when the type has no
// tag class, or when a later entry of the same type took the slot).
struct CDV_VrimDigiEntry
{
    uint8_t m_nType = 0;
    uint32_t m_nOffset = 0;
    uint32_t m_nLength = 0;
    CDV_VrimDigiFile_Tag* m_pTag = nullptr;
};

class CDV_VrimDigiFile
{
public:
    // An empty file: version 1.0, a random stamp, read-objects flag 1, size code 2.
    CDV_VrimDigiFile();
    CDV_VrimDigiFile(const CDV_VrimDigiFile&) = delete;
    CDV_VrimDigiFile& operator=(const CDV_VrimDigiFile&) = delete;

    // ================= Virtual operations, in table order =================

    // Deletes the extras (in list order), then the tags of the slots.
    virtual ~CDV_VrimDigiFile();
    // Setters take the tag (null empties the slot) and delete the one they replace; a tag the
    // file already holds in another place is refused.
    virtual void SetKeywords(CDV_VrimDigiFile_TagKeywords* tag);
    virtual void SetPreview(CDV_VrimDigiFile_TagPreview* tag);
    virtual void SetInstructions(CDV_VrimDigiFile_TagInstructions* tag);
    // The object-carrying tag of the file's kind (the contents slot here).
    virtual void SetContents(CDV_VrimDigiFile_TagContents* tag);
    virtual void SetPattern(CDV_VrimDigiFile_Tag* tag);
    virtual void SetProject(CDV_VrimDigiFile_Tag* tag);
    virtual void SetFont(CDV_VrimDigiFile_Tag* tag);
    virtual void SetCanvas(CDV_VrimDigiFile_TagContents* tag);
    virtual void SetMonogramFrame(CDV_VrimDigiFile_TagContents* tag);
    virtual void SetMonogramText(CDV_VrimDigiFile_TagContents* tag);
    virtual void SetSpareContents(CDV_VrimDigiFile_TagContents* tag);
    virtual CDV_VrimDigiFile_TagContents* GetContents();
    virtual CDV_VrimDigiFile_Tag* GetPattern();
    virtual CDV_VrimDigiFile_TagContents* GetCanvas();
    virtual CDV_VrimDigiFile_TagContents* GetMonogramFrame();
    virtual CDV_VrimDigiFile_TagContents* GetMonogramText();
    virtual CDV_VrimDigiFile_TagContents* GetSpareContents();
    virtual CDV_VrimDigiFile_Tag* GetFont();
    virtual CDV_VrimDigiFile_TagInstructions* GetInstructions();
    virtual CDV_VrimDigiFile_TagPreview* GetPreview();
    // Reads the signature of the object's kind: "DVRIM", also after one leading byte that is
    // not "D".
    virtual bool CheckSignature(CDV_BitReader& reader);
    // Writes the five signature bytes of the object's kind.
    virtual void WriteSignature(CDV_BitStream& stream);

    // ================= Reading =================

    // Reads the file through a window; false when it cannot be opened (the last error is then
    // unchanged) or when Load fails.
    bool LoadFile(const CDV_Path& path, uint32_t options);
    // Reads `length` bytes of an open file from its current position; positions count from
    // that start.
    bool LoadFromOpenFile(FILE* file, int64_t length, uint32_t options);
    // Reads the header and the tags the options select. After a failed header the header tag is
    // still read when the directory was reached; the last error tells why.
    bool Load(CDV_BitReader& reader, uint32_t options);
    // Signature, fixed fields, check block, random block and directory; creates the tags.
    bool ReadHeader(CDV_BitReader& reader, uint32_t options);
    // The entry's tag reads its data; true for an entry without tag.
    bool ReadTag(CDV_BitReader& reader, const CDV_VrimDigiEntry& entry);
    // Reads the first 256 bytes: true when the signature of the object's kind matched; fills
    // the fixed header fields.
    bool ProbeFile(const CDV_Path& path);
    // The object of the N-th item over all extra-contents tags of the content file that starts
    // at `start` in the file (owned by the caller), or null. With `placeholder` a named empty
    // object comes back instead.
    CDV_VrimObject* ReadExtraItem(int64_t item, const CDV_Path& path, int64_t start, bool placeholder);

    // ================= Writing =================

    // Writes the file at the stream's end (header, check block, random block, directory, tags);
    // `outBytes` gets the number of bytes written. False when the directory cannot hold the
    // tags.
    bool WriteToStream(CDV_BitStream& stream, uint32_t options, int64_t* outBytes);
    // The same into an open file at its position; false without a file or on a write error.
    bool Write(FILE* file, uint32_t options, int64_t* outBytes);
    // Writes the file under a temporary name beside the path and renames it into place; false
    // (and nothing changed) when it cannot be created or written.
    bool SaveToFile(const CDV_Path& path, uint32_t options, int64_t* outBytes);

    // ================= Header fields =================

    void SetKind(int kind) { m_nKind = kind; }
    int GetKind() const { return m_nKind; }
    void SetCollection(uint8_t collection) { m_ctx.m_nCollection = collection; }
    uint8_t GetCollection() const { return m_ctx.m_nCollection; }
    void SetPrice(uint16_t v) { m_nPrice = v; }
    void SetPriceCommercial(uint16_t v) { m_nPriceCommercial = v; }
    void SetPriceCommercialPlus(uint16_t v) { m_nPriceCommercialPlus = v; }
    void SetPriceCommercialUnlimited(uint16_t v) { m_nPriceCommercialUnlimited = v; }
    void SetFlags(uint32_t flags) { m_nItemFlags = flags; }
    void SetSku(const CDV_String& sku) { m_strSku = sku; }

    // The header tag has no setter slot: it is stored directly (the old one is deleted).
    void SetHeader(CDV_VrimDigiFile_TagHeader* tag);
    CDV_VrimDigiFile_TagHeader* GetHeader() { return m_pHeader; }
    CDV_VrimDigiFile_TagKeywords* GetKeywords() { return m_pKeywords; }
    CDV_VrimDigiFile_Tag* GetProject() { return m_pProject; }

    // Appends an extra-contents tag (null, or one already held, is ignored); the file owns it.
    void AddExtra(CDV_VrimDigiFile_TagContentsExtra* tag);
    // The extras tag at the index; null out of range.
    CDV_VrimDigiFile_TagContentsExtra* GetExtra(int64_t index);
    int64_t GetExtraCount() const { return static_cast<int64_t>(m_vecExtras.size()); }

    CDV_VrimDigiContext& GetContext() { return m_ctx; }
    int GetLastError() const { return m_ctx.m_nLastError; }
    const std::vector<CDV_VrimDigiEntry>& GetEntries() const { return m_vecEntries; }
    int64_t GetDirectoryPosition() const { return m_nDirectoryPosition; }
    uint16_t GetDirectoryLength() const { return m_nDirectoryLength; }

    // Header fields (header field numbers of the format in brackets).
    uint16_t m_nVersionMajor = 1;            // [2]
    uint16_t m_nVersionMinor = 0;            // [3]
    uint32_t m_nCategory = 0;                // [6]
    uint32_t m_nContentFlags = 0;            // [17]
    uint32_t m_nRandomStamp = 0;             // [18]
    uint16_t m_nPrice = 0;                   // [7]
    uint16_t m_nPriceCommercial = 0;         // [12]
    uint16_t m_nPriceCommercialPlus = 0;     // [13]
    uint16_t m_nPriceCommercialUnlimited = 0;  // [14]
    uint32_t m_nItemFlags = 0;               // [8]
    CDV_String m_strSku;                     // [11]
    int m_nKind = kDigiKindCut;              // [10]

protected:
    // A new tag object for a directory type (types 1 to 13); null for types without a class.
    virtual CDV_VrimDigiFile_Tag* NewTagForType(int type);
    // Header fields 2 to 14 (content id, second id and collection go to the context only with
    // `keepIds`).
    void ReadFixedFields(CDV_BitReader& reader, bool keepIds);
    // Puts a tag read from the directory into its slot (or the extras list).
    void StoreReadTag(int type, CDV_VrimDigiFile_Tag* tag);
    // Replaces a slot: the old tag is forgotten by the directory and deleted.
    template <class T>
    void ReplaceSlot(T*& slot, T* tag);
    // The kind classes' SetContents: the general contents slot is emptied (a tag held there moves
    // instead of being deleted) and the tag goes into the kind's own slot.
    void SetKindContents(CDV_VrimDigiFile_TagContents*& slot, CDV_VrimDigiFile_TagContents* tag);
    // True when the tag is held in a slot or in the extras list.
    bool Holds(const CDV_VrimDigiFile_Tag* tag) const;
    // Removes the tag from the directory entries that point at it.
    void ForgetTag(const CDV_VrimDigiFile_Tag* tag);

    CDV_VrimDigiFile_TagHeader* m_pHeader = nullptr;
    CDV_VrimDigiFile_TagKeywords* m_pKeywords = nullptr;
    CDV_VrimDigiFile_TagPreview* m_pPreview = nullptr;
    CDV_VrimDigiFile_TagInstructions* m_pInstructions = nullptr;
    CDV_VrimDigiFile_TagContents* m_pContents = nullptr;
    CDV_VrimDigiFile_Tag* m_pPattern = nullptr;
    CDV_VrimDigiFile_TagContents* m_pCanvas = nullptr;
    CDV_VrimDigiFile_TagContents* m_pMonogramFrame = nullptr;
    CDV_VrimDigiFile_TagContents* m_pMonogramText = nullptr;
    CDV_VrimDigiFile_TagContents* m_pSpareContents = nullptr;
    CDV_VrimDigiFile_Tag* m_pFont = nullptr;
    CDV_VrimDigiFile_Tag* m_pProject = nullptr;
    std::vector<CDV_VrimDigiFile_TagContentsExtra*> m_vecExtras;

    int64_t m_nDirectoryPosition = 0;        // P: the position of the directory length
    uint16_t m_nDirectoryLength = 0;         // L
    std::vector<CDV_VrimDigiEntry> m_vecEntries;
    int64_t m_nHeaderEntry = -1;             // index of the header tag's entry, -1 when none
    CDV_VrimDigiContext m_ctx;
};
