// The records of one product offered in the online store: the publish item with its preview
// images, extra categories and their data items; validation, the content file it becomes, its
// help page and its XML form.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

class CDV_Image;
class CDV_VrimDigiFile;
class CDV_VrimFont;
class CDV_VrimObject;
class CDV_VrimPublishData;
class CDV_VrimPublishItem;
class CDV_XmlNode;
class CDV_XmlWriter;

// Item types.
enum : int32_t
{
    kPublishItemCollection = 0,
    kPublishItemIndividual = 1,
};

// Cut types.
enum : int32_t
{
    kPublishCutCut = 0,
    kPublishCutPrintToCut = 1,
    kPublishCutPattern = 2,
    kPublishCutFont = 3,
    kPublishCutDraw = 4,
    kPublishCutCanvas = 5,
    kPublishCutMonogramText = 6,
    kPublishCutMonogramFrame = 7,
    kPublishCutBox = 8,
};

// Source types.
enum : int32_t
{
    kPublishSourceNone = 0,
    kPublishSourceObject = 1,
    kPublishSourceVector = 2,
    kPublishSourceImage = 3,
    kPublishSourceFont = 4,
};

// Help types.
enum : int32_t
{
    kPublishHelpNone = 0,
    kPublishHelpText = 1,
    kPublishHelpHtml = 2,
};

// Click and video kinds of a preview.
enum : int32_t
{
    kPublishClickImage = 0,
    kPublishClickVideo = 1,
    kPublishVideoDirect = 0,
    kPublishVideoYoutube = 1,
};

// Error codes of validation (5 comes from the publish job).
enum : int64_t
{
    kPublishItemValid = 0,
    kPublishItemTitleEmpty = 1,
    kPublishItemTitleTooLong = 2,
    kPublishItemCategoryEmpty = 3,
    kPublishItemPriceNegative = 4,
    kPublishItemTitleDuplicate = 5,
};

// Longest title of a store item in bytes (canvases are exempt).
constexpr size_t kPublishMaxTitleBytes = 30;

// Option bits of the content file builders.
constexpr uint32_t kPublishOptionTestFile = 0x01;   // "test_" names
constexpr uint32_t kPublishOptionNoPreviews = 0x02; // no preview tag

// The names the XML form uses for the enumerations (null for values outside them).
const char* PublishItemTypeName(int32_t type);
const char* PublishCutTypeName(int32_t type);
const char* PublishSourceTypeName(int32_t type);
const char* PublishHelpTypeName(int32_t type);
// The value of a name; -1 when it is none of them (compared exactly).
int32_t PublishItemTypeFromName(const char* name);
int32_t PublishCutTypeFromName(const char* name);
int32_t PublishSourceTypeFromName(const char* name);
int32_t PublishHelpTypeFromName(const char* name);

// Hooks filled at start-up by the libraries that draw and import (tests fill fakes).
struct CDV_VrimPublishHooks
{
    // Imports a vector file (svg, pdf, ai, eps, mtc) into a new group owned by the caller; null
    // when the file does not import.
    CDV_VrimObject* (*importVector)(const CDV_Path& path) = nullptr;
    // Draws an object's 240 x 240 preview into a PNG file; false when nothing was drawn.
    bool (*renderObjectPreview)(CDV_VrimObject* object, int32_t cutType, const CDV_Path& png) = nullptr;
    // Draws an object into a cell of a 24-bit image (black fill and stroke).
    void (*drawObjectInto)(CDV_VrimObject* object, CDV_Image& image, int64_t left, int64_t top,
                           int64_t right, int64_t bottom) = nullptr;
    // Deep copy of an object passed through the identity transform (caller owns it).
    CDV_VrimObject* (*copyObject)(CDV_VrimObject* object) = nullptr;
};
void SetPublishHooks(const CDV_VrimPublishHooks& hooks);
const CDV_VrimPublishHooks& GetPublishHooks();

// Loads an image file (PNG, JPEG, BMP or TIFF) into a new 24-bit image owned by the caller; null
// when no image class reads it.
CDV_Image* LoadPublishImage(const CDV_Path& path);

// One preview picture or video of an item.
class CDV_VrimPublishPreviewImage
{
public:
    CDV_VrimPublishPreviewImage() = default;
    virtual ~CDV_VrimPublishPreviewImage() = default;

    // True when the file opens as an image; the file becomes the preview's file and its name
    // the file name with extension.
    bool LoadFromFile(const CDV_Path& path);
    // Whether a link is acceptable for the video kind.
    static bool IsValidVideoLink(const CDV_String& link, int32_t videoKind);
    // The preview's picture at 24 bits per pixel (a video darkened with the play button over
    // it); false when the file does not load.
    bool RenderThumbnail(CDV_Image& out) const;
    void WriteXml(CDV_XmlWriter& writer) const;
    bool ReadXml(const CDV_XmlNode& node);

    CDV_Path m_file;
    CDV_String m_strName;
    bool m_bLock = false;
    int32_t m_nClickKind = kPublishClickImage;
    int32_t m_nVideoKind = kPublishVideoYoutube;
    CDV_String m_strClickLink;
    int64_t m_nWidth = 320;
    int64_t m_nHeight = 240;
};

// One design inside an extra category.
class CDV_VrimPublishDataItem
{
public:
    explicit CDV_VrimPublishDataItem(CDV_VrimPublishItem* owner) : m_pOwnerItem(owner) {}
    virtual ~CDV_VrimPublishDataItem();
    CDV_VrimPublishDataItem(const CDV_VrimPublishDataItem&) = delete;
    CDV_VrimPublishDataItem& operator=(const CDV_VrimPublishDataItem&) = delete;

    // Imports the vector file; on success takes the object, the path, file source 1 and (when it
    // had no object) the file name without extension as title.
    bool LoadFromFile(const CDV_Path& path);
    // Takes the object (false for null), file source 0, and its name as title when it had none.
    bool SetObject(CDV_VrimObject* object);
    CDV_VrimObject* GetObject() const { return m_pObject; }
    void WriteXml(CDV_XmlWriter& writer) const;
    bool ReadXml(const CDV_XmlNode& node);

    CDV_String m_strTitle;
    CDV_Path m_file;
    CDV_VrimObject* m_pObject = nullptr;
    CDV_VrimPublishItem* m_pOwnerItem = nullptr;
    int32_t m_nFileSource = 0;
};

// A named list of further designs that travel with an item.
class CDV_VrimPublishExtraCategory
{
public:
    explicit CDV_VrimPublishExtraCategory(CDV_VrimPublishItem* owner) : m_pOwnerItem(owner) {}
    virtual ~CDV_VrimPublishExtraCategory() = default;

    CDV_VrimPublishDataItem* AddDataItemFromFile(const CDV_Path& path);
    CDV_VrimPublishDataItem* AddDataItemFromObject(CDV_VrimObject* object);
    CDV_VrimPublishDataItem* GetEntryAt(int64_t index) const;
    int64_t IndexOfEntry(const CDV_VrimPublishDataItem* item) const;
    bool RemoveDataItem(int64_t index);
    int64_t GetCount() const { return static_cast<int64_t>(m_vecItems.size()); }
    void Clear() { m_vecItems.clear(); }
    void WriteXml(CDV_XmlWriter& writer) const;
    bool ReadXml(const CDV_XmlNode& node);

    CDV_VrimPublishItem* m_pOwnerItem = nullptr;
    CDV_String m_strName;
    std::vector<std::unique_ptr<CDV_VrimPublishDataItem>> m_vecItems;
};

class CDV_VrimPublishItem
{
public:
    // Takes the owner's next id (a random one without owner) and names the preview file after
    // it in the publish temporary folder.
    CDV_VrimPublishItem(int32_t itemType, CDV_VrimPublishData* owner);
    // Deletes the preview file when it exists.
    ~CDV_VrimPublishItem();
    CDV_VrimPublishItem(const CDV_VrimPublishItem&) = delete;
    CDV_VrimPublishItem& operator=(const CDV_VrimPublishItem&) = delete;

    // ---- Sources ----
    bool SetSourceFile(const CDV_Path& path);
    bool SetSourceObject(CDV_VrimObject* object);
    bool SetSourceFont(const CDV_Path& path);
    bool IsCollection() const { return m_nItemType == kPublishItemCollection; }
    bool IsImageSource() const { return m_nSourceType == kPublishSourceImage; }
    bool IsFontSource() const { return m_nSourceType == kPublishSourceFont; }
    void SetCutType(int32_t cutType);

    // ---- Texts and prices ----
    void SetTitle(const CDV_String& text) { m_strTitle = text; }
    void SetArtist(const CDV_String& text) { m_strArtist = text; }
    void SetCategory(const CDV_String& text) { m_strCategory = text; }
    void SetSku(const CDV_String& text) { m_strSku = text; }
    void SetKeyword1(const CDV_String& text) { m_strKeyword[0] = text; }
    void SetKeyword2(const CDV_String& text) { m_strKeyword[1] = text; }
    void SetKeyword3(const CDV_String& text) { m_strKeyword[2] = text; }
    void SetKeyword4(const CDV_String& text) { m_strKeyword[3] = text; }
    void SetDescription(const CDV_String& text) { m_strDescription = text; }
    void SetHelpText(const CDV_String& text) { m_strHelpText = text; }
    void SetIndividualPurchase(bool value) { m_bIndividualPurchase = value; }
    bool SetPrice(int64_t value) { m_nPrice = value; return true; }
    bool SetPriceCommercial(int64_t value) { m_nPriceCommercial = value; return true; }
    bool SetPriceCommercialPlus(int64_t value) { m_nPriceCommercialPlus = value; return true; }
    bool SetPriceCommercialUnlimited(int64_t value) { m_nPriceCommercialUnlimited = value; return true; }
    void SetHelpType(int32_t type) { m_nHelpType = type; }

    // ---- Help files ----
    void AddHelpFile(const CDV_Path& path);
    bool RemoveHelpFile(int64_t index);
    bool ClearHelpFiles();

    // ---- Previews ----
    CDV_VrimPublishPreviewImage* GetPreviewImage(int64_t index) const;
    int64_t GetPreviewImageCount() const { return static_cast<int64_t>(m_vecPreviews.size()); }
    bool AddPreviewImage(const CDV_Path& path, bool atFront);
    bool RemovePreviewImage(int64_t index);
    bool ClearOptionalPreviews();
    bool MovePreviewImageUp(int64_t index);
    bool MovePreviewImageDown(int64_t index);
    void MakeRequiredPreview();
    bool RenderPreview(const CDV_Path& target);

    // ---- Extra categories ----
    CDV_VrimPublishExtraCategory* AddExtraCategory(const CDV_String& name);
    bool RemoveExtraCategory(int64_t index);
    CDV_VrimPublishExtraCategory* GetExtraCategory(int64_t index) const;
    int64_t GetExtraCategoryCount() const { return static_cast<int64_t>(m_vecCategories.size()); }
    bool ClearExtraCategories();

    // ---- Checking and building ----
    bool Validate();
    bool WriteHelp(const CDV_Path& folder);
    // The content file of the item (owned by the caller); null when validation fails.
    CDV_VrimDigiFile* CreateContentFile(uint32_t options);
    // The content file's name from the title (one safe file name; empty when the title gives
    // none).
    CDV_String GetContentFileName(uint32_t options) const;
    bool WriteContentFile(const CDV_Path& folder, uint32_t options);

    // ---- XML ----
    void WriteXml(CDV_XmlWriter& writer) const;
    bool ReadXml(const CDV_XmlNode& node);

    // Changes the id and renames the preview file after it.
    void SetDataItemId(int64_t id);
    int64_t GetDataItemId() const { return m_nDataItemId; }
    const CDV_Path& GetPreviewFile() const { return m_previewFile; }
    CDV_VrimObject* GetSourceObject() const { return m_pSourceObject; }

    int64_t m_nError = kPublishItemValid;
    CDV_Path m_sourceFile;
    CDV_Path m_outputFile;
    CDV_VrimObject* m_pSourceObject = nullptr;
    std::unique_ptr<CDV_VrimFont> m_pFont;
    int32_t m_nSourceType = kPublishSourceNone;
    int32_t m_nItemType = kPublishItemIndividual;
    int32_t m_nCutType = kPublishCutCut;
    CDV_String m_strTitle, m_strArtist, m_strCategory;
    CDV_String m_strKeyword[4];
    CDV_String m_strDescription, m_strSku;
    bool m_bIndividualPurchase = true;
    int64_t m_nPrice = 0;
    int64_t m_nPriceCommercial = 0;
    int64_t m_nPriceCommercialPlus = 0;
    int64_t m_nPriceCommercialUnlimited = 0;
    CDV_Path m_previewFile;
    std::vector<std::unique_ptr<CDV_VrimPublishPreviewImage>> m_vecPreviews;
    int32_t m_nHelpType = kPublishHelpNone;
    CDV_String m_strHelpText;
    std::vector<std::unique_ptr<CDV_Path>> m_vecHelpFiles;
    std::vector<std::unique_ptr<CDV_VrimPublishExtraCategory>> m_vecCategories;
    CDV_VrimPublishData* m_pOwner = nullptr;
    bool m_bUpload = true;
    int64_t m_nDataItemId = 0;

private:
    bool RenderMosaic(const CDV_Path& target);
    void ReplaceSourceObject(CDV_VrimObject* object);
};
