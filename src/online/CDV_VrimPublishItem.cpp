/*
 * Holds one entry of a publishing job and turns it into a content file. A source file, object or
 * font sets the item's source type, cut type and title and then has the locked preview rendered.
 * CreateContentFile first runs Validate, which may correct the cut type, and then packs header,
 * help, contents, extras and previews; WriteContentFile names and saves the result. WriteXml and
 * ReadXml carry the same state to and from a saved job. Items, previews and data items share the
 * process-wide hooks and the temp folder of the publish data.
 */
#include "online/CDV_VrimPublishItem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "online/CDV_VrimOnlineNames.h"
#include "online/CDV_VrimPublishData.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/CDV_VrimHelpHtml.h"
#include "projectfile/CDV_VrimProjectNotes.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentFont.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentPattern.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "online/CDV_VrimPublishObjectPreview.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImageBmp.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"
#include "image/CDV_ImageTiff.h"

namespace
{
// The position of a word in these tables is the numeric value it stands for, and the words go into
// the saved XML. Reordering a table or respelling a word therefore changes how saved jobs read
// back; new words belong at the end.
const char* const kItemTypeNames[] = {"collection", "individual"};
const char* const kCutTypeNames[] = {"cut",    "print2cut",     "pattern",        "font", "draw",
                                     "canvas", "monogram_text", "monogram_frame", "box"};
const char* const kSourceTypeNames[] = {"none", "obj", "svg", "image", "font"};
const char* const kHelpTypeNames[] = {"none", "text", "html"};

// Taking the table by reference lets the compiler supply N, so the bound follows the table when
// words are added. With the nine cut names, 8 gives "box" while 9 and -1 give null.
template <size_t N>
const char* NameOf(const char* const (&names)[N], int32_t value)
{
    return value >= 0 && static_cast<size_t>(value) < N ? names[value] : nullptr;
}

// The match is exact and case-sensitive. Null and unknown words both give -1, which
// ReadNamedAttribute takes as a sign to leave the field alone.
template <size_t N>
int32_t ValueOf(const char* const (&names)[N], const char* name)
{
    if (!name)
        return -1;
    for (size_t i = 0; i < N; ++i)
        if (std::strcmp(names[i], name) == 0)
            return static_cast<int32_t>(i);
    return -1;
}

// Callbacks supplied from outside, shared by the whole process. Each use in this code tests its
// hook for null first, so an unset hook means a fallback or a plain failure: without importVector
// a data item cannot load a file, and without copyObject a plain Clone is taken.
CDV_VrimPublishHooks g_hooks;

// Copies any 8-, 24- or 32-bit image into a new 24-bit one.
bool ConvertTo24(const CDV_Image& source, CDV_Image& out)
{
    int64_t w = source.GetWidth(), h = source.GetHeight();
    uint16_t bpp = source.GetBitsPerPixel();
    if (w <= 0 || h <= 0 || !source.GetPixels())
        return false;
    if (bpp == 24)
        return out.CopyFrom(source);
    // The new image is made without initial pixels, which is fine because the loops below write
    // each pixel.
    if (!out.Create(w, h, 24, nullptr, false))
        return false;
    // Bytes per source pixel: 1, 3 or 4. Offsets come from the width alone, so rows must follow
    // each other without padding. For a 32-bit image 10 wide, pixel (2, 1) is read at (2 + 10) * 4
    // = 48 and written at 12 * 3 = 36.
    int step = bpp / 8;
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x)
        {
            const uint8_t* s = source.GetPixels() + (x + y * w) * step;
            uint8_t* d = out.GetPixels() + (x + y * w) * 3;
            // A 32-bit pixel loses its fourth byte and keeps the order of the first three; an
            // 8-bit pixel is repeated in all three channels, which gives grey.
            if (step >= 3)
            {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            }
            else
                d[0] = d[1] = d[2] = s[0];
        }
    return true;
}

// Leaves the quote open. The caller has to write the value and then the closing quote, or the rest
// of the element becomes part of the value.
void WriteAttribute(CDV_XmlWriter& writer, const char* name)
{
    writer.WriteString(" ").WriteString(name).WriteString("=\"");
}

// For text that users can type: the value is escaped, so quotes and angle brackets in a title
// cannot end the attribute early.
void WriteTextAttribute(CDV_XmlWriter& writer, const char* name, const CDV_String& text)
{
    WriteAttribute(writer, name);
    writer.WriteEscapedString(text).WriteString("\"");
}

// Writes the text without escaping, so it is only for fixed words. A null name, as NameOf returns
// for a number outside its table, becomes an empty value; on reading, that matches no word and the
// field keeps its default.
void WritePlainAttribute(CDV_XmlWriter& writer, const char* name, const char* text)
{
    WriteAttribute(writer, name);
    writer.WriteString(text ? text : "").WriteString("\"");
}

void WriteIntAttribute(CDV_XmlWriter& writer, const char* name, int64_t value)
{
    WriteAttribute(writer, name);
    writer.WriteInt64(value).WriteString("\"");
}

void WriteBoolAttribute(CDV_XmlWriter& writer, const char* name, bool value)
{
    WriteAttribute(writer, name);
    writer.WriteBool(value).WriteString("\"");
}

void WritePathAttribute(CDV_XmlWriter& writer, const char* name, const CDV_Path& path)
{
    WriteAttribute(writer, name);
    writer.WritePath(path).WriteString("\"");
}

bool ReadAttribute(const CDV_XmlAttributeList& list, const char* name, CDV_XmlNode& value)
{
    return list.GetAttribute(name, value);
}

// Like the other readers below, this changes the field only when the attribute exists. An absent
// attribute keeps whatever the object held before, which for a new object is its default.
void ReadTextAttribute(const CDV_XmlAttributeList& list, const char* name, CDV_String& text)
{
    CDV_XmlNode value;
    if (ReadAttribute(list, name, value))
        value.GetValue(text);
}

void ReadPathAttribute(const CDV_XmlAttributeList& list, const char* name, CDV_Path& path)
{
    CDV_XmlNode value;
    if (ReadAttribute(list, name, value))
        path.SetPath(value.GetStdStringValue());
}

// The field's present value doubles as the fallback passed to GetIntValue, and the result is cast
// to the field's own type.
template <class T>
void ReadIntAttribute(const CDV_XmlAttributeList& list, const char* name, T& field)
{
    CDV_XmlNode value;
    if (ReadAttribute(list, name, value))
        field = static_cast<T>(value.GetIntValue(field));
}

void ReadBoolAttribute(const CDV_XmlAttributeList& list, const char* name, bool& field)
{
    CDV_XmlNode value;
    if (ReadAttribute(list, name, value))
        field = value.GetBoolValue(field);
}

// An unknown word is treated like an absent attribute: the field keeps its value instead of
// turning into -1, which would index no table.
void ReadNamedAttribute(const CDV_XmlAttributeList& list, const char* name, int32_t& field,
                        int32_t (*lookup)(const char*))
{
    CDV_XmlNode value;
    if (!ReadAttribute(list, name, value))
        return;
    int32_t found = lookup(value.GetStdStringValue().c_str());
    if (found >= 0)
        field = found;
}

// The process-wide number of "preview_%d.png" files made while reading.
int64_t g_nReadPreviewCounter = 0;

// The counter is raised before use, so the first file is preview_1.png and no name repeats within
// one run of the program. Previews read from different items can therefore lie side by side in the
// temp folder.
CDV_Path NextReadPreviewFile()
{
    CDV_Path path;
    std::string name = "preview_" + std::to_string(++g_nReadPreviewCounter) + ".png";
    path.SetChildPath(name.c_str(), CDV_VrimPublishData::GetTempFolder());
    return path;
}

// Compares the eight-byte PNG signature. The length must exceed 8, so a buffer holding nothing but
// the signature is refused.
bool IsPngBytes(const uint8_t* bytes, size_t length)
{
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return length > 8 && std::memcmp(bytes, kSignature, 8) == 0;
}

// Files a saved job may name for packing: regular files with the help filter's extensions.
bool IsAcceptableNamedFile(const CDV_Path& path)
{
    // Passing an error_code selects the overload that reports failure through it instead of
    // throwing, so an unreadable path simply counts as not regular.
    std::error_code error;
    if (path.IsEmpty() || !std::filesystem::is_regular_file(path.GetPathString(), error))
        return false;
    // The extension is lowered and stripped of a leading dot before comparing, so ".PNG" and "png"
    // both pass. The list is literal: "jpg" is accepted but "jpeg" is not.
    std::string extension = path.GetExtension();
    for (char& c : extension)
        c = AsciiToLower(c);
    if (!extension.empty() && extension[0] == '.')
        extension.erase(0, 1);
    return extension == "html" || extension == "css" || extension == "jpg" || extension == "gif" ||
           extension == "png";
}

// Content files get their own copy of an object because the item goes on owning the original. The
// caller receives the copy and must hand it on; null in gives null out.
CDV_VrimObject* CopyForContent(CDV_VrimObject* object)
{
    if (!object)
        return nullptr;
    if (g_hooks.copyObject)
        return g_hooks.copyObject(object);
    return object->Clone(1, 0xFFFF);
}

// Objects inside items are kept in the element form of the version-3 project file.
void WritePublishObjectElement(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    if (!object)
        return;
    // Writes in mode 1, the same mode the readers below fall back on when an item has no owning
    // publish data to ask.
    CDV_VrimJurnV3 jurn(1);
    jurn.WriteObject(object, writer);
}

// The element names accepted as an object child. Both ReadXml methods that hold an object use this
// test to tell it from other children, so a new element form has to be added here to be read at
// all.
bool IsPublishObjectElement(const std::string& name)
{
    return name == "shape" || name == "object" || name == "group" || name == "object_group" || name == "group_folder";
}

// Reads an object element in the mode given; null when it does not read.
CDV_VrimObject* ReadPublishObjectElement(const std::string& name, const CDV_XmlNode& node, int mode)
{
    CDV_VrimJurnV3 jurn(mode);
    return jurn.ReadObjectElement(CDV_String(name.c_str()), node);
}
}  // namespace

const char* PublishItemTypeName(int32_t type) { return NameOf(kItemTypeNames, type); }
const char* PublishCutTypeName(int32_t type) { return NameOf(kCutTypeNames, type); }
const char* PublishSourceTypeName(int32_t type) { return NameOf(kSourceTypeNames, type); }
const char* PublishHelpTypeName(int32_t type) { return NameOf(kHelpTypeNames, type); }
int32_t PublishItemTypeFromName(const char* name) { return ValueOf(kItemTypeNames, name); }
int32_t PublishCutTypeFromName(const char* name) { return ValueOf(kCutTypeNames, name); }
int32_t PublishSourceTypeFromName(const char* name) { return ValueOf(kSourceTypeNames, name); }
int32_t PublishHelpTypeFromName(const char* name) { return ValueOf(kHelpTypeNames, name); }

// Replaces the whole set. To change a single hook, start from a copy of GetPublishHooks, or the
// others are lost.
void SetPublishHooks(const CDV_VrimPublishHooks& hooks) { g_hooks = hooks; }
const CDV_VrimPublishHooks& GetPublishHooks() { return g_hooks; }

// Returns a new 24-bit image that the caller owns, or null when the file does not exist or no
// decoder accepts it. Later code can thus count on three bytes per pixel whatever the file held.
CDV_Image* LoadPublishImage(const CDV_Path& path)
{
    if (!path.FileExists())
        return nullptr;
    // The format is found by trying each decoder in turn; the file's extension plays no part, so a
    // PNG named .jpg still loads. If a decoded image cannot be converted, the next decoder gets
    // its chance.
    std::unique_ptr<CDV_Image> candidates[] = {
        std::make_unique<CDV_ImagePng>(), std::make_unique<CDV_ImageJpg>(),
        std::make_unique<CDV_ImageBmp>(), std::make_unique<CDV_ImageTiff>()};
    for (auto& image : candidates)
    {
        if (!image->LoadFile(path))
            continue;
        auto out = std::make_unique<CDV_Image>();
        if (ConvertTo24(*image, *out))
            return out.release();
    }
    return nullptr;
}

// ============================== Preview image ==============================

bool CDV_VrimPublishPreviewImage::LoadFromFile(const CDV_Path& path)
{
    // The image is decoded only to prove that the file is a readable picture, and then dropped.
    // The entry keeps just the path, so the file must stay in place until the preview is rendered
    // or packed. On failure, path and name stay as they were.
    std::unique_ptr<CDV_Image> image(LoadPublishImage(path));
    if (!image)
        return false;
    m_file = path;
    m_strName = path.GetFileName().c_str();
    return true;
}

bool CDV_VrimPublishPreviewImage::IsValidVideoLink(const CDV_String& link, int32_t videoKind)
{
    return IsValidVideoLinkForKind(link.GetBuffer(), videoKind);
}

// Gives the picture as it is saved in a job: the plain image for a picture preview, a still with a
// play button for a video. The pixels move into the caller's image, whose class decides how they
// can be encoded; WriteXml passes a PNG image.
bool CDV_VrimPublishPreviewImage::RenderThumbnail(CDV_Image& out) const
{
    if (m_nClickKind != kPublishClickVideo)
    {
        std::unique_ptr<CDV_Image> image(LoadPublishImage(m_file));
        return image && image->MovePixelsTo(out);
    }
    // A video still is darkened with the play button over it, as the content file shows it.
    CDV_VrimDigiFile_TagPreview tag;
    CDV_VrimDigiPreviewItem entry;
    entry.m_source = m_file;
    // Kind 1 marks a video entry, the same value CreateContentFile gives to videos.
    entry.m_nKind = 1;
    CDV_Path still;
    still.SetChildPath("video_still.png", CDV_VrimPublishData::GetTempFolder());
    if (!tag.RenderPreviewPicture(entry, still))
        return false;
    // The still has a fixed name that each video preview reuses. It is loaded before the file is
    // deleted, so nothing is left behind for the next call.
    std::unique_ptr<CDV_Image> image(LoadPublishImage(still));
    still.DeleteFile();
    return image && image->MovePixelsTo(out);
}

void CDV_VrimPublishPreviewImage::WriteXml(CDV_XmlWriter& writer) const
{
    writer.WriteString("<preview_image");
    WritePlainAttribute(writer, "click_type", m_nClickKind == kPublishClickVideo ? "video" : "image");
    WritePlainAttribute(writer, "video_type", m_nVideoKind == kPublishVideoDirect ? "direct" : "youtube");
    WriteTextAttribute(writer, "click_url", m_strClickLink);
    WriteBoolAttribute(writer, "lock", m_bLock);
    WriteIntAttribute(writer, "w", m_nWidth);
    WriteIntAttribute(writer, "h", m_nHeight);
    // A locked preview stores no pixels. It shows the item's own rendered preview, and when a job
    // is read the item points the entry back at its preview file.
    if (!m_bLock)
    {
        CDV_ImagePng thumbnail;
        size_t size = 0;
        if (RenderThumbnail(thumbnail))
        {
            std::unique_ptr<uint8_t[]> png(thumbnail.SaveToMemory(&size));
            // The attribute is opened before the encoded bytes are tested, so the closing quote
            // below is written in either case. Without bytes the value stays empty and the
            // reader's signature test turns it down.
            WriteAttribute(writer, "png");
            if (png)
                writer.WriteBase64(png.get(), size);
            writer.WriteString("\"");
        }
    }
    WriteTextAttribute(writer, "name", m_strName);
    writer.WriteString(" />\n");
}

// Fails only when the element's attributes cannot be read. The lock must be read before the
// picture, because the branch for a named file depends on it.
bool CDV_VrimPublishPreviewImage::ReadXml(const CDV_XmlNode& node)
{
    CDV_XmlAttributeList list;
    if (!node.GetAttributes(list))
        return false;
    CDV_XmlNode value;
    if (list.GetAttribute("click_type", value))
    {
        std::string text = value.GetStdStringValue();
        // Any other word leaves the click kind as it was; the video type below works the same way.
        if (text == "image")
            m_nClickKind = kPublishClickImage;
        else if (text == "video")
            m_nClickKind = kPublishClickVideo;
    }
    if (list.GetAttribute("video_type", value))
    {
        std::string text = value.GetStdStringValue();
        if (text == "direct")
            m_nVideoKind = kPublishVideoDirect;
        else if (text == "youtube")
            m_nVideoKind = kPublishVideoYoutube;
    }
    ReadTextAttribute(list, "click_url", m_strClickLink);
    ReadBoolAttribute(list, "lock", m_bLock);
    if (list.GetAttribute("w", value))
        m_nWidth = static_cast<int64_t>(value.GetUIntValue(m_nWidth));
    if (list.GetAttribute("h", value))
        m_nHeight = static_cast<int64_t>(value.GetUIntValue(m_nHeight));
    // Embedded pixels win over a named file. The choice rests on the attribute being present, so a
    // "png" value that is empty or not a PNG does not fall back to "src"; the entry then keeps its
    // former file.
    if (list.GetAttribute("png", value))
    {
        size_t length = 0;
        std::unique_ptr<uint8_t[]> bytes(value.GetBinaryValue(&length));
        if (bytes && IsPngBytes(bytes.get(), length))
        {
            CDV_Path file = NextReadPreviewFile();
            if (file.WriteFile(bytes.get(), length, true))
                m_file = file;
        }
    }
    else if (!m_bLock && list.GetAttribute("src", value))
    {
        // The named file has to pass the extension and regular-file test before any decoder opens
        // it. Its picture is then saved again as a PNG in the temp folder, so the entry no longer
        // depends on the original file.
        CDV_Path source(value.GetStdStringValue());
        std::unique_ptr<CDV_Image> image(IsAcceptableNamedFile(source) ? LoadPublishImage(source) : nullptr);
        if (image)
        {
            CDV_Path file = NextReadPreviewFile();
            CDV_ImagePng png;
            if (image->MovePixelsTo(png) && png.SaveFile(file))
                m_file = file;
        }
    }
    ReadTextAttribute(list, "name", m_strName);
    return true;
}

// ============================== Data item ==============================

CDV_VrimPublishDataItem::~CDV_VrimPublishDataItem() { delete m_pObject; }

// The import runs before the current object is touched, so a failed import leaves the item
// unchanged. On success the item owns the imported object and records that it came from a file.
bool CDV_VrimPublishDataItem::LoadFromFile(const CDV_Path& path)
{
    CDV_VrimObject* object = g_hooks.importVector ? g_hooks.importVector(path) : nullptr;
    if (!object)
        return false;
    bool hadObject = m_pObject != nullptr;
    delete m_pObject;
    m_pObject = object;
    m_file = path;
    m_nFileSource = 1;
    // Only the first object gives the item its title; loading another file keeps the present one.
    if (!hadObject)
    {
        std::string name = path.GetFileName();
        size_t dot = name.rfind('.');
        // Cuts the name at its last dot: "leaf.v2.svg" becomes "leaf.v2". A name with no dot, or
        // with its only dot in front, such as ".svg", is kept whole.
        m_strTitle = name.substr(0, dot == std::string::npos || dot == 0 ? name.size() : dot).c_str();
    }
    return true;
}

// Takes ownership of the object, which the destructor later deletes. A null object is refused and
// changes nothing.
bool CDV_VrimPublishDataItem::SetObject(CDV_VrimObject* object)
{
    if (!object)
        return false;
    bool hadObject = m_pObject != nullptr;
    // Setting the same object again must not delete it, since the pointer is stored just below.
    if (object != m_pObject)
        delete m_pObject;
    m_pObject = object;
    m_nFileSource = 0;
    if (!hadObject)
        m_strTitle = object->m_strName;
    return true;
}

void CDV_VrimPublishDataItem::WriteXml(CDV_XmlWriter& writer) const
{
    writer.WriteString("<data_item");
    WriteTextAttribute(writer, "title", m_strTitle);
    WriteBoolAttribute(writer, "file_src", m_nFileSource != 0);
    WritePathAttribute(writer, "src", m_file);
    if (!m_pObject)
    {
        writer.WriteString(" />\n");
        return;
    }
    writer.WriteString(" >\n");
    WritePublishObjectElement(m_pObject, writer);
    writer.WriteString("</data_item>\n");
}

bool CDV_VrimPublishDataItem::ReadXml(const CDV_XmlNode& node)
{
    CDV_XmlAttributeList list;
    if (!node.GetAttributes(list))
        return false;
    ReadTextAttribute(list, "title", m_strTitle);
    bool fileSource = m_nFileSource != 0;
    ReadBoolAttribute(list, "file_src", fileSource);
    m_nFileSource = fileSource ? 1 : 0;
    ReadPathAttribute(list, "src", m_file);
    // Objects are read in the mode the publish data gives, reached through the item that holds
    // this entry. If either link is null, mode 1 is used.
    const int mode = m_pOwnerItem && m_pOwnerItem->m_pOwner ? m_pOwnerItem->m_pOwner->GetObjectReadMode() : 1;
    CDV_XmlNodeList children;
    node.GetChildren(children);
    for (int i = 0; i < children.GetCount(); ++i)
    {
        CDV_XmlNode child;
        std::string name;
        if (!children.GetItem(i, child) || !child.GetName(name) || !IsPublishObjectElement(name))
            continue;
        // "object" and "object_group" are the older element forms.
        const int childMode = name == "object" || name == "object_group" ? 0 : mode;
        // An element that does not parse is passed over and the present object stays. If several
        // parse, each replaces the one before, so the last one remains.
        if (CDV_VrimObject* object = ReadPublishObjectElement(name, child, childMode))
        {
            if (object != m_pObject)
                delete m_pObject;
            m_pObject = object;
        }
    }
    return true;
}

// ============================== Extra category ==============================

CDV_VrimPublishDataItem* CDV_VrimPublishExtraCategory::AddDataItemFromFile(const CDV_Path& path)
{
    auto item = std::make_unique<CDV_VrimPublishDataItem>(m_pOwnerItem);
    if (!item->LoadFromFile(path))
        return nullptr;
    // The list holds pointers, so the address returned here stays valid while the list grows. It
    // ends when the entry is removed or the category is destroyed.
    m_vecItems.push_back(std::move(item));
    return m_vecItems.back().get();
}

// The new entry owns the object from here on, so the caller must not delete it. It gets its title
// from the object's name because the entry is new.
CDV_VrimPublishDataItem* CDV_VrimPublishExtraCategory::AddDataItemFromObject(CDV_VrimObject* object)
{
    if (!object)
        return nullptr;
    auto item = std::make_unique<CDV_VrimPublishDataItem>(m_pOwnerItem);
    item->SetObject(object);
    m_vecItems.push_back(std::move(item));
    return m_vecItems.back().get();
}

CDV_VrimPublishDataItem* CDV_VrimPublishExtraCategory::GetEntryAt(int64_t index) const
{
    return index >= 0 && index < GetCount() ? m_vecItems[static_cast<size_t>(index)].get() : nullptr;
}

// Compares addresses, not contents, so two entries with equal titles are still told apart; -1
// means the entry is not in this category.
int64_t CDV_VrimPublishExtraCategory::IndexOfEntry(const CDV_VrimPublishDataItem* item) const
{
    for (size_t i = 0; i < m_vecItems.size(); ++i)
        if (m_vecItems[i].get() == item)
            return static_cast<int64_t>(i);
    return -1;
}

bool CDV_VrimPublishExtraCategory::RemoveDataItem(int64_t index)
{
    if (index < 0 || index >= GetCount())
        return false;
    // Erasing destroys the entry together with the object it owns, so pointers to either are
    // invalid afterwards.
    m_vecItems.erase(m_vecItems.begin() + index);
    return true;
}

void CDV_VrimPublishExtraCategory::WriteXml(CDV_XmlWriter& writer) const
{
    writer.WriteString("<extra_category");
    WriteTextAttribute(writer, "name", m_strName);
    if (m_vecItems.empty())
    {
        writer.WriteString(" />\n");
        return;
    }
    writer.WriteString(" >\n");
    for (const auto& item : m_vecItems)
        item->WriteXml(writer);
    writer.WriteString("</extra_category>\n");
}

// Entries are added after those already present; nothing is cleared first. A child that fails to
// read is dropped without failing the category.
bool CDV_VrimPublishExtraCategory::ReadXml(const CDV_XmlNode& node)
{
    CDV_XmlAttributeList list;
    if (!node.GetAttributes(list))
        return false;
    ReadTextAttribute(list, "name", m_strName);
    CDV_XmlNodeList children;
    node.GetChildren(children);
    for (int i = 0; i < children.GetCount(); ++i)
    {
        CDV_XmlNode child;
        std::string name;
        if (!children.GetItem(i, child) || !child.GetName(name) || name != "data_item")
            continue;
        auto item = std::make_unique<CDV_VrimPublishDataItem>(m_pOwnerItem);
        if (item->ReadXml(child))
            m_vecItems.push_back(std::move(item));
    }
    return true;
}

// ============================== Item ==============================

CDV_VrimPublishItem::CDV_VrimPublishItem(int32_t itemType, CDV_VrimPublishData* owner)
    : m_nItemType(itemType), m_pOwner(owner)
{
    // The id names the preview file in the shared temp folder, so items need different ids. The
    // publish data hands them out in turn.
    if (owner)
        m_nDataItemId = owner->TakeNextItemId();
    else
    {
        // With no owner to count ids, a random one is taken. The mask keeps the lower 31 bits, so
        // 0x80000005 becomes 5 and the id is never negative.
        std::random_device device;
        m_nDataItemId = static_cast<int64_t>(device() & 0x7FFFFFFF);
    }
    // Called even though the id is already stored, because it also derives the path of the preview
    // file.
    SetDataItemId(m_nDataItemId);
}

CDV_VrimPublishItem::~CDV_VrimPublishItem()
{
    // The rendered preview belongs to this item and goes with it. The locked preview entry refers
    // to this same file, so its path must not be used after the item is gone.
    if (!m_previewFile.IsEmpty() && m_previewFile.FileExists())
        m_previewFile.DeleteFile();
    delete m_pSourceObject;
}

// Id 7 gives pubpreview_7.png. A file already rendered under the former id is not moved, so the id
// has to be set before the preview is rendered, as ReadXml does.
void CDV_VrimPublishItem::SetDataItemId(int64_t id)
{
    m_nDataItemId = id;
    std::string name = "pubpreview_" + std::to_string(id) + ".png";
    m_previewFile.SetChildPath(name.c_str(), CDV_VrimPublishData::GetTempFolder());
}

// Takes ownership of the new object and deletes the old one, unless both are the same. Null
// empties the slot, which is how an image source drops an earlier object.
void CDV_VrimPublishItem::ReplaceSourceObject(CDV_VrimObject* object)
{
    if (object != m_pSourceObject)
        delete m_pSourceObject;
    m_pSourceObject = object;
}

// Chooses the source by extension: "ttf" goes to SetSourceFont, the vector formats go to the
// import hook, and the rest are tried as images. On failure false is returned before the item's
// source, title or preview changes.
bool CDV_VrimPublishItem::SetSourceFile(const CDV_Path& path)
{
    std::string extension = path.GetExtension();
    for (char& c : extension)
        c = AsciiToLower(c);
    if (!extension.empty() && extension[0] == '.')
        extension.erase(0, 1);
    if (extension == "ttf")
        return SetSourceFont(path);
    CDV_VrimObject* group = nullptr;
    if ((extension == "svg" || extension == "pdf" || extension == "ai" || extension == "eps" ||
         extension == "mtc") &&
        g_hooks.importVector)
        group = g_hooks.importVector(path);
    // Has to be noted before ReplaceSourceObject below, which changes the pointer. It decides
    // whether the title is taken from the file name.
    bool hadObject = m_pSourceObject != nullptr;
    if (group)
    {
        m_nSourceType = kPublishSourceVector;
        // A box stays a box when its drawing is replaced; any other cut type becomes a plain cut.
        if (m_nCutType != kPublishCutBox)
            m_nCutType = kPublishCutCut;
    }
    else
    {
        // Reached for other extensions and also when a vector import gave nothing. The decoded
        // image only proves that the file is a picture; the item keeps the path and reads it again
        // when rendering.
        std::unique_ptr<CDV_Image> image(LoadPublishImage(path));
        if (!image)
            return false;
        m_nSourceType = kPublishSourceImage;
        m_nCutType = kPublishCutPattern;
    }
    // For an image this passes null, so an object from an earlier source is deleted. The item then
    // counts as having no object, and the next source names it again.
    ReplaceSourceObject(group);
    m_sourceFile = path;
    if (!hadObject)
    {
        std::string name = path.GetFileName();
        size_t dot = name.rfind('.');
        m_strTitle = name.substr(0, dot == std::string::npos || dot == 0 ? name.size() : dot).c_str();
    }
    // Comes last because the rendering reads the source type, cut type, file and object set above.
    MakeRequiredPreview();
    return true;
}

// Takes ownership of the object on success. The title follows the object's name only if the item
// had no object before.
bool CDV_VrimPublishItem::SetSourceObject(CDV_VrimObject* object)
{
    if (!object)
        return false;
    bool hadObject = m_pSourceObject != nullptr;
    ReplaceSourceObject(object);
    m_nSourceType = kPublishSourceObject;
    m_nCutType = kPublishCutCut;
    if (!hadObject)
        m_strTitle = object->m_strName;
    MakeRequiredPreview();
    return true;
}

bool CDV_VrimPublishItem::SetSourceFont(const CDV_Path& path)
{
    m_pFont = std::make_unique<CDV_VrimFont>();
    if (!m_pFont->LoadFromFile(path))
    {
        // Drops the font that would not load, so m_pFont is either null or usable. RenderPreview
        // relies on that, taking any non-null font as the thing to draw.
        m_pFont.reset();
        return false;
    }
    m_nSourceType = kPublishSourceFont;
    m_sourceFile = path;
    m_nCutType = kPublishCutFont;
    std::string name = path.GetFileName();
    size_t dot = name.rfind('.');
    // A font always renames the item after its file, whereas the other two setters keep a title
    // once there is an object.
    m_strTitle = name.substr(0, dot == std::string::npos || dot == 0 ? name.size() : dot).c_str();
    MakeRequiredPreview();
    return true;
}

// An image can only be a pattern and a font file only a font, whatever is asked for. Other sources
// take any cut type except those two; such a request is ignored and the present type stays.
void CDV_VrimPublishItem::SetCutType(int32_t cutType)
{
    if (IsImageSource())
        m_nCutType = kPublishCutPattern;
    else if (IsFontSource())
        m_nCutType = kPublishCutFont;
    else if (cutType != kPublishCutPattern && cutType != kPublishCutFont)
        m_nCutType = cutType;
}

// Stores a copy of the path without checking it. ReadXml filters the paths of a saved job before
// it calls this.
void CDV_VrimPublishItem::AddHelpFile(const CDV_Path& path)
{
    m_vecHelpFiles.push_back(std::make_unique<CDV_Path>(path));
}

bool CDV_VrimPublishItem::RemoveHelpFile(int64_t index)
{
    if (index < 0 || index >= static_cast<int64_t>(m_vecHelpFiles.size()))
        return false;
    m_vecHelpFiles.erase(m_vecHelpFiles.begin() + index);
    return true;
}

bool CDV_VrimPublishItem::ClearHelpFiles()
{
    m_vecHelpFiles.clear();
    return true;
}

CDV_VrimPublishPreviewImage* CDV_VrimPublishItem::GetPreviewImage(int64_t index) const
{
    return index >= 0 && index < GetPreviewImageCount() ? m_vecPreviews[static_cast<size_t>(index)].get()
                                                        : nullptr;
}

bool CDV_VrimPublishItem::AddPreviewImage(const CDV_Path& path, bool atFront)
{
    auto preview = std::make_unique<CDV_VrimPublishPreviewImage>();
    if (!preview->LoadFromFile(path))
        return false;
    if (atFront)
        m_vecPreviews.insert(m_vecPreviews.begin(), std::move(preview));
    else
        m_vecPreviews.push_back(std::move(preview));
    return true;
}

bool CDV_VrimPublishItem::RemovePreviewImage(int64_t index)
{
    CDV_VrimPublishPreviewImage* preview = GetPreviewImage(index);
    // The locked preview is the one the item renders itself and cannot be removed by hand.
    if (!preview || preview->m_bLock)
        return false;
    m_vecPreviews.erase(m_vecPreviews.begin() + index);
    return true;
}

bool CDV_VrimPublishItem::ClearOptionalPreviews()
{
    // remove_if shifts the locked entries to the front in their old order and erase then cuts off
    // the rest, so only optional previews go.
    m_vecPreviews.erase(std::remove_if(m_vecPreviews.begin(), m_vecPreviews.end(),
                                       [](const auto& preview) { return !preview->m_bLock; }),
                        m_vecPreviews.end());
    return true;
}

bool CDV_VrimPublishItem::MovePreviewImageUp(int64_t index)
{
    // The first entry has none above it, so moving starts at index 1. Locked entries can be moved
    // too; the lock only bars removal.
    if (index < 1 || index >= GetPreviewImageCount())
        return false;
    std::swap(m_vecPreviews[static_cast<size_t>(index)], m_vecPreviews[static_cast<size_t>(index - 1)]);
    return true;
}

bool CDV_VrimPublishItem::MovePreviewImageDown(int64_t index)
{
    // The last entry cannot go further down: with three previews, indexes 0 and 1 are accepted and
    // 2 is refused.
    if (index < 0 || index > GetPreviewImageCount() - 2)
        return false;
    std::swap(m_vecPreviews[static_cast<size_t>(index)], m_vecPreviews[static_cast<size_t>(index + 1)]);
    return true;
}

// Renders the item's picture into its preview file and keeps one locked entry for it in the list.
// Each source setter ends with this call, so the entry follows the current source.
void CDV_VrimPublishItem::MakeRequiredPreview()
{
    RenderPreview(m_previewFile);
    auto preview = std::make_unique<CDV_VrimPublishPreviewImage>();
    if (!preview->LoadFromFile(m_previewFile))
        return;
    // LoadFromFile has just set the name to that of the file, so this must come after it.
    preview->m_strName = "<Required>";
    preview->m_bLock = true;
    // An existing locked entry is replaced where it stands, which keeps any order the user chose.
    // The return is needed because the new entry has been moved away by then.
    for (auto& entry : m_vecPreviews)
        if (entry->m_bLock)
        {
            entry = std::move(preview);
            return;
        }
    m_vecPreviews.push_back(std::move(preview));
}

namespace
{
constexpr int64_t kPreviewPixels = 240;

// Makes a white square of 240 by 240 pixels in memory, since 0xFF in all three channels is white.
// Nothing is written to disk here; the callers draw on the surface and save it themselves.
bool SaveWhite(CDV_ImagePng& image, const CDV_Path& target)
{
    if (!image.Create(kPreviewPixels, kPreviewPixels, 24, nullptr, false))
        return false;
    std::memset(image.GetPixels(), 0xFF, static_cast<size_t>(image.GetRowBytes() * image.GetHeight()));
    return true;
    (void)target;
}

// Copies an image scaled to fit the cell, centred.
void PlaceInCell(CDV_Image& picture, CDV_Image& surface, int64_t x, int64_t y, int64_t x2, int64_t y2)
{
    int64_t w = 0, h = 0;
    CDV_Image::FitSize(picture.GetWidth(), picture.GetHeight(), x2 - x, y2 - y, w, h);
    // A picture or cell without area leaves nothing to draw, and the cell stays white.
    if (w <= 0 || h <= 0)
        return;
    CDV_Image scaled;
    // A picture that already fits exactly is copied, which spares it a needless resampling.
    bool sized = w == picture.GetWidth() && h == picture.GetHeight() ? scaled.CopyFrom(picture)
                                                                     : picture.ResizeInto(scaled, w, h, true);
    if (!sized)
        return;
    // Half of the unused space goes to each side. In a cell from 120 to 240, a picture 100 wide
    // starts at 120 + (120 - 100) / 2 = 130.
    scaled.BlitRgb(surface, x + (x2 - x - scaled.GetWidth()) / 2, y + (y2 - y - scaled.GetHeight()) / 2);
}

// The font sample: the glyphs of "abcdefABCDEF1234" that the font has, in a square grid sized by
// their number, black on white; a font without a face leaves the picture white.
bool RenderFontSampleFile(CDV_VrimFont* font, const CDV_Path& target)
{
    CDV_ImagePng surface;
    SaveWhite(surface, target);
    if (font && font->GetFace(nullptr))
    {
        // The face was fetched only to see whether the font has one, so it is released at once;
        // the glyphs below work from the font itself.
        font->ReleaseFace();
        std::vector<std::unique_ptr<CDV_VrimObjectGlyph>> glyphs;
        CDV_Color black;
        black.SetFromRgbValue(0x000000);
        for (const char* c = "abcdefABCDEF1234"; *c; ++c)
        {
            auto glyph = std::make_unique<CDV_VrimObjectGlyph>();
            CDV_VrimGlyphParams params;
            params.m_nCharacter = static_cast<uint16_t>(*c);
            params.m_pFont = font;
            // A character the font cannot supply is skipped and takes no cell, so the grid is
            // sized by the glyphs that remain.
            if (!glyph->SetGlyph(params))
                continue;
            glyph->SetFillColor(black);
            glyphs.push_back(std::move(glyph));
        }
        const int64_t d = static_cast<int64_t>(glyphs.size());
        if (d > 0)
        {
            // The grid is the smallest square that holds all glyphs. All 16 give 4 columns of 60
            // pixels; 10 also need 4, since the root is about 3.16, and the fourth row stays
            // white.
            const int64_t columns = static_cast<int64_t>(std::ceil(std::sqrt(static_cast<double>(d))));
            const double s = static_cast<double>(kPreviewPixels) / static_cast<double>(columns);
            double y = 0;
            for (int64_t row = 0, index = 0; row < columns && index < d; ++row)
            {
                double x = 0;
                for (int64_t column = 0; column < columns && index < d; ++column, ++index)
                {
                    DrawPublishObjectInto(glyphs[static_cast<size_t>(index)].get(), surface, static_cast<int64_t>(x),
                                          static_cast<int64_t>(y), static_cast<int64_t>(x + s),
                                          static_cast<int64_t>(y + s));
                    x = std::floor(x + s);
                }
                y = std::floor(y + s);
            }
        }
    }
    return surface.SaveFile(target);
}
}  // namespace

// Draws the job's other items as a grid of small pictures, for a collection's preview. An item
// that cannot be drawn leaves its cell white, and the rest keep their places.
bool CDV_VrimPublishItem::RenderMosaic(const CDV_Path& target)
{
    CDV_ImagePng surface;
    SaveWhite(surface, target);
    // Index 0 is left out: the loop runs from 1 to n, so five entries give four pictures in a 2 by
    // 2 grid of 120 pixels each. Without an owner n is 0 and the surface is saved white.
    int64_t n = m_pOwner ? m_pOwner->GetItemCount() - 1 : 0;
    if (n > 0)
    {
        int64_t c = static_cast<int64_t>(std::ceil(std::sqrt(static_cast<double>(n))));
        double s = static_cast<double>(kPreviewPixels) / static_cast<double>(c);
        double x = 0, y = 0;
        for (int64_t row = 0, index = 1; row < c && index <= n; ++row)
        {
            x = 0;
            for (int64_t column = 0; column < c && index <= n; ++column, ++index)
            {
                CDV_VrimPublishItem* item = m_pOwner->GetEntryAt(index);
                // Edges are cut to whole pixels, and x is floored the same way for the next
                // column, so neighbouring cells meet without gap or overlap. For 40 pictures there
                // are 7 columns of about 34.29 pixels: the first cell runs from 0 to 34 and the
                // second from 34 to 68.
                int64_t left = static_cast<int64_t>(x), top = static_cast<int64_t>(y);
                int64_t right = static_cast<int64_t>(x + s), bottom = static_cast<int64_t>(y + s);
                // Images and patterns are drawn straight from their source file, as they have no
                // object to draw.
                if (item && (item->m_nSourceType == kPublishSourceImage || item->m_nCutType == kPublishCutPattern))
                {
                    std::unique_ptr<CDV_Image> picture(LoadPublishImage(item->m_sourceFile));
                    if (picture)
                        PlaceInCell(*picture, surface, left, top, right, bottom);
                }
                else if (item && (item->IsFontSource() || item->m_nCutType == kPublishCutFont) && item->m_pFont)
                {
                    // Each font item uses this one file name, so the sample is drawn, read back
                    // and deleted before the next item comes up.
                    CDV_Path sample;
                    sample.SetChildPath("font.png", CDV_VrimPublishData::GetTempFolder());
                    if (RenderFontSampleFile(item->m_pFont.get(), sample))
                    {
                        std::unique_ptr<CDV_Image> picture(LoadPublishImage(sample));
                        if (picture)
                            PlaceInCell(*picture, surface, left, top, right, bottom);
                    }
                    sample.DeleteFile();
                }
                else if (item && item->m_pSourceObject && g_hooks.drawObjectInto)
                    g_hooks.drawObjectInto(item->m_pSourceObject, surface, left, top, right, bottom);
                x = std::floor(x + s);
            }
            y = std::floor(y + s);
        }
    }
    return surface.SaveFile(target);
}

// Tries the possible sources in a fixed order: collection, font, image file, then object through
// the hook. False means no picture was made, as for an item that has no source yet.
bool CDV_VrimPublishItem::RenderPreview(const CDV_Path& target)
{
    if (IsCollection())
        return RenderMosaic(target);
    if (m_pFont)
        return RenderFontSampleFile(m_pFont.get(), target);
    if (!m_pSourceObject)
    {
        if (!IsImageSource())
            return false;
        std::unique_ptr<CDV_Image> image(LoadPublishImage(m_sourceFile));
        // Moving the pixels into a PNG image makes the saved preview a PNG whatever format the
        // source had.
        CDV_ImagePng png;
        return image && image->MovePixelsTo(png) && png.SaveFile(target);
    }
    return g_hooks.renderObjectPreview && g_hooks.renderObjectPreview(m_pSourceObject, m_nCutType, target);
}

// A name already in use gives null instead of the existing category, so names stay unique among
// categories added this way. The item owns the new category.
CDV_VrimPublishExtraCategory* CDV_VrimPublishItem::AddExtraCategory(const CDV_String& name)
{
    for (const auto& category : m_vecCategories)
        if (category->m_strName.IsEqual(name, 0))
            return nullptr;
    auto category = std::make_unique<CDV_VrimPublishExtraCategory>(this);
    category->m_strName = name;
    m_vecCategories.push_back(std::move(category));
    return m_vecCategories.back().get();
}

bool CDV_VrimPublishItem::RemoveExtraCategory(int64_t index)
{
    if (index < 0 || index >= GetExtraCategoryCount())
        return false;
    m_vecCategories.erase(m_vecCategories.begin() + index);
    return true;
}

CDV_VrimPublishExtraCategory* CDV_VrimPublishItem::GetExtraCategory(int64_t index) const
{
    return index >= 0 && index < GetExtraCategoryCount() ? m_vecCategories[static_cast<size_t>(index)].get()
                                                          : nullptr;
}

bool CDV_VrimPublishItem::ClearExtraCategories()
{
    m_vecCategories.clear();
    return true;
}

// Stores one code in m_nError, that of the first rule broken in the order below, so a second
// problem shows only once the first is solved. Success also changes the item: the cut type is
// matched to the source and the source object takes the item's title.
bool CDV_VrimPublishItem::Validate()
{
    int64_t code = kPublishItemValid;
    if (m_strTitle.IsEmpty())
        code = kPublishItemTitleEmpty;
    else if (m_strTitle.GetLength() > kPublishMaxTitleBytes && m_nCutType != kPublishCutCanvas)
        code = kPublishItemTitleTooLong;
    else if (m_strCategory.IsEmpty())
        code = kPublishItemCategoryEmpty;
    else if (m_nPrice < 0)
        code = kPublishItemPriceNegative;
    m_nError = code;
    if (code != kPublishItemValid)
        return false;
    // The content file is built by cut type but filled by source type, so the two have to agree.
    // An item that is neither image nor font cannot be a pattern and becomes a plain cut.
    if (IsImageSource())
        m_nCutType = kPublishCutPattern;
    else if (IsFontSource())
        m_nCutType = kPublishCutFont;
    else if (m_nCutType == kPublishCutPattern)
        m_nCutType = kPublishCutCut;
    if (m_pSourceObject)
        m_pSourceObject->SetName(m_strTitle.GetBuffer());
    return true;
}

// HTML help copies the chosen files into the folder, while text help becomes a page named
// index.html. An item without help returns false, so that result does not by itself mean a write
// error.
bool CDV_VrimPublishItem::WriteHelp(const CDV_Path& folder)
{
    if (m_nHelpType == kPublishHelpHtml)
    {
        for (const auto& file : m_vecHelpFiles)
            file->CopyTo(folder, nullptr, 1);
        return true;
    }
    if (m_nHelpType != kPublishHelpText)
        return false;
    CDV_Path page;
    page.SetChildPath("index.html", folder);
    // The text is escaped before it goes between the tags, so characters such as "<" show up as
    // typed.
    std::string html = "<html><body>\n" + EscapeHelpHtml(m_strHelpText.GetBuffer()) + "</body></html>";
    CDV_FileReplacement out;
    if (!out.Begin(page.GetPathString()) || !out.Write(html.data(), html.size()))
        return false;
    return out.Commit(true);
}

// Returns a new file that the caller owns, or null when Validate fails, with the reason left in
// m_nError. The raw pointers made below are handed to the file or to a tag; one is deleted here
// only when its source file was refused.
CDV_VrimDigiFile* CDV_VrimPublishItem::CreateContentFile(uint32_t options)
{
    if (!Validate())
        return nullptr;
    std::unique_ptr<CDV_VrimDigiFile> file;
    switch (m_nCutType)
    {
    case kPublishCutPattern: file = std::make_unique<CDV_VrimDigiPattern>(); break;
    case kPublishCutFont: file = std::make_unique<CDV_VrimDigiFont>(); break;
    case kPublishCutCanvas: file = std::make_unique<CDV_VrimDigiCanvas>(); break;
    case kPublishCutMonogramText: file = std::make_unique<CDV_VrimDigiMonogramText>(); break;
    case kPublishCutMonogramFrame: file = std::make_unique<CDV_VrimDigiMonogramFrame>(); break;
    // Cut, print2cut, draw and box share the plain class; the kind set below tells them apart.
    default: file = std::make_unique<CDV_VrimDigiFile>(); break;
    }
    // Cut type numbers serve as file kinds unchanged, except for the two monogram types, which
    // have kinds of their own.
    int kind = m_nCutType;
    if (kind == kPublishCutMonogramText)
        kind = kDigiKindMonogramText;
    else if (kind == kPublishCutMonogramFrame)
        kind = kDigiKindMonogramFrame;
    file->SetKind(kind);
    file->SetCollection(IsCollection() ? 1 : 0);
    file->SetPrice(static_cast<uint16_t>(m_nPrice < 0 ? 0 : m_nPrice));
    file->SetPriceCommercial(static_cast<uint16_t>(m_nPriceCommercial));
    file->SetPriceCommercialPlus(static_cast<uint16_t>(m_nPriceCommercialPlus));
    file->SetPriceCommercialUnlimited(static_cast<uint16_t>(m_nPriceCommercialUnlimited));
    uint32_t flags = 0;
    // The flag has the opposite sense of the member: it is set when the item may not be bought
    // alone.
    if (!m_bIndividualPurchase)
        flags |= kDigiItemNoIndividual;
    if (!m_strSku.IsEmpty())
        flags |= kDigiItemSku;
    // One commercial price above zero is enough to mark the file as carrying prices.
    if (m_nPriceCommercial > 0 || m_nPriceCommercialPlus > 0 || m_nPriceCommercialUnlimited > 0)
        flags |= kDigiItemPrices;
    file->SetFlags(flags);
    file->SetSku(m_strSku);

    auto header = new CDV_VrimDigiFile_TagHeader();
    header->SetTitle(m_strTitle);
    header->SetArtist(m_strArtist);
    header->SetCategory(m_strCategory);
    header->SetDescription(m_strDescription);
    for (const CDV_String& keyword : m_strKeyword)
        if (!keyword.IsEmpty())
            header->AddKeyword(new CDV_String(keyword));
    file->SetHeader(header);

    if (m_nHelpType == kPublishHelpText && !m_strHelpText.IsEmpty())
    {
        const CDV_Path& folder = CDV_VrimPublishData::GetTempFolder();
        // The page has to be written before its path is given to the tag below.
        WriteHelp(folder);
        CDV_Path page;
        page.SetChildPath("index.html", folder);
        auto tag = new CDV_VrimDigiFile_TagInstructions();
        tag->AddFile(page);
        file->SetInstructions(tag);
    }
    else if (m_nHelpType == kPublishHelpHtml && !m_vecHelpFiles.empty())
    {
        auto tag = new CDV_VrimDigiFile_TagInstructions();
        for (const auto& helpFile : m_vecHelpFiles)
            tag->AddFile(*helpFile);
        file->SetInstructions(tag);
    }

    // The source type decides here, not the cut type. Validate has already matched the two, so a
    // font file object from the switch above gets a font tag and a pattern gets an image.
    if (IsFontSource())
    {
        auto tag = new CDV_VrimDigiFile_TagContentFont();
        if (tag->SetFontFile(m_sourceFile))
            file->SetFont(tag);
        else
            delete tag;
    }
    else if (IsImageSource())
    {
        auto tag = new CDV_VrimDigiFile_TagContentPattern();
        if (tag->SetImageFile(m_sourceFile))
            file->SetPattern(tag);
        else
            delete tag;
    }
    else
    {
        CDV_VrimDigiFile_TagContents* tag = nullptr;
        switch (m_nCutType)
        {
        case kPublishCutCanvas: tag = new CDV_VrimDigiFile_TagContentsCanvas(); break;
        case kPublishCutMonogramText: tag = new CDV_VrimDigiFile_TagContentsMonogramText(); break;
        case kPublishCutMonogramFrame: tag = new CDV_VrimDigiFile_TagContentsMonogramFrame(); break;
        default: tag = new CDV_VrimDigiFile_TagContents(); break;
        }
        // An item without an object, such as an empty collection, still gets a contents tag, only
        // with nothing in it.
        if (CDV_VrimObject* copy = CopyForContent(m_pSourceObject))
            tag->SetObject(copy);
        file->SetContents(tag);
        // Extra categories are packed only on this path; font and image items leave them out.
        for (const auto& category : m_vecCategories)
        {
            CDV_VrimDigiFile_TagContentsExtra* extra =
                m_nCutType == kPublishCutCanvas ? new CDV_VrimDigiFile_TagContentsExtraCanvas()
                                                : new CDV_VrimDigiFile_TagContentsExtra();
            extra->SetTitle(category->m_strName);
            for (const auto& item : category->m_vecItems)
                if (CDV_VrimObject* copy = CopyForContent(item->GetObject()))
                {
                    // The copy is renamed to the entry's title, so the name of the object kept in
                    // the item does not change. Entries without an object are skipped.
                    copy->SetName(item->m_strTitle.GetBuffer());
                    extra->AddObject(copy);
                }
            file->AddExtra(extra);
        }
    }

    if (!(options & kPublishOptionNoPreviews))
    {
        auto tag = new CDV_VrimDigiFile_TagPreview();
        for (const auto& preview : m_vecPreviews)
        {
            auto entry = new CDV_VrimDigiPreviewItem();
            entry->m_source = preview->m_file;
            // The flags are bits: 1 for the locked preview and 2, added below, for a YouTube
            // video, so an entry that is both carries 3.
            entry->m_nFlags = preview->m_bLock ? 1 : 0;
            if (preview->m_nClickKind == kPublishClickVideo)
            {
                // Link and frame size are filled in for videos only; picture entries keep the
                // defaults of a new preview item.
                entry->m_nKind = 1;
                entry->m_strLink = preview->m_strClickLink;
                entry->m_nVideoWidth = static_cast<uint16_t>(preview->m_nWidth);
                entry->m_nVideoHeight = static_cast<uint16_t>(preview->m_nHeight);
                if (preview->m_nVideoKind == kPublishVideoYoutube)
                    entry->m_nFlags |= 2;
            }
            tag->AddItem(entry);
        }
        file->SetPreview(tag);
    }
    return file.release();
}

// Builds the name from the cleaned title and an extension for the cut type. If cleaning leaves
// "Leaf" as it is, a canvas becomes "Leaf.vrimmat", or "test_Leaf.vrim" as a test file. Patterns
// and fonts keep their own extension even in a test. An empty result means the title cannot be
// made into a file name.
CDV_String CDV_VrimPublishItem::GetContentFileName(uint32_t options) const
{
    std::string title;
    if (!SanitizeOnlineFileName(m_strTitle.GetBuffer(), title))
        return CDV_String();
    bool test = (options & kPublishOptionTestFile) != 0;
    const char* extension = ".vrim";
    switch (m_nCutType)
    {
    case kPublishCutPattern: extension = ".vrimpat"; break;
    case kPublishCutFont: extension = ".vrimfont"; break;
    case kPublishCutCanvas: extension = test ? ".vrim" : ".vrimmat"; break;
    case kPublishCutMonogramText: extension = test ? ".vrim" : ".vrimmgt"; break;
    case kPublishCutMonogramFrame: extension = test ? ".vrim" : ".vrimmgf"; break;
    case kPublishCutBox: extension = test ? ".vrim" : ".vrimbox"; break;
    default: break;
    }
    std::string name = (test ? "test_" : "") + title + extension;
    return CDV_String(name.c_str());
}

bool CDV_VrimPublishItem::WriteContentFile(const CDV_Path& folder, uint32_t options)
{
    // Has to run before the name is built, since Validate inside it may change the cut type that
    // picks the extension: an image item still marked as a cut is saved as ".vrimpat".
    std::unique_ptr<CDV_VrimDigiFile> file(CreateContentFile(options));
    if (!file)
        return false;
    CDV_String name = GetContentFileName(options);
    if (name.IsEmpty())
        return false;
    // The path is kept in the item, so it can be asked for after the file is written.
    m_outputFile.SetChildPath(name.GetBuffer(), folder);
    file->SaveToFile(m_outputFile, 0, nullptr);
    return true;
}

void CDV_VrimPublishItem::WriteXml(CDV_XmlWriter& writer) const
{
    writer.WriteString("<publish_item");
    WritePlainAttribute(writer, "item_type", PublishItemTypeName(m_nItemType));
    WritePlainAttribute(writer, "cut_type", PublishCutTypeName(m_nCutType));
    WriteIntAttribute(writer, "data_item_id", m_nDataItemId);
    WritePlainAttribute(writer, "source_type", PublishSourceTypeName(m_nSourceType));
    WritePathAttribute(writer, "src", m_sourceFile);
    WriteTextAttribute(writer, "title", m_strTitle);
    WriteTextAttribute(writer, "artist", m_strArtist);
    WriteTextAttribute(writer, "category", m_strCategory);
    WriteTextAttribute(writer, "sku", m_strSku);
    WriteTextAttribute(writer, "keyword1", m_strKeyword[0]);
    WriteTextAttribute(writer, "keyword2", m_strKeyword[1]);
    WriteTextAttribute(writer, "keyword3", m_strKeyword[2]);
    WriteTextAttribute(writer, "keyword4", m_strKeyword[3]);
    WriteTextAttribute(writer, "description", m_strDescription);
    WriteBoolAttribute(writer, "individual_purchase", m_bIndividualPurchase);
    WriteIntAttribute(writer, "price", m_nPrice);
    WriteIntAttribute(writer, "price_commercial", m_nPriceCommercial);
    WriteIntAttribute(writer, "price_commercial_plus", m_nPriceCommercialPlus);
    WriteIntAttribute(writer, "price_commercial_unlimited", m_nPriceCommercialUnlimited);
    WritePlainAttribute(writer, "help_type", PublishHelpTypeName(m_nHelpType));
    WriteTextAttribute(writer, "help_text", m_strHelpText);
    // With no children the element closes itself; otherwise it needs the closing tag at the end. A
    // new kind of child has to be added to this test, or it is lost when it is the only one.
    if (!m_pSourceObject && m_vecPreviews.empty() && m_vecHelpFiles.empty() && m_vecCategories.empty())
    {
        writer.WriteString(" />\n");
        return;
    }
    writer.WriteString(" >\n");
    WritePublishObjectElement(m_pSourceObject, writer);
    for (const auto& preview : m_vecPreviews)
        preview->WriteXml(writer);
    // Only the path of a help page is saved, not its contents, so the files must still exist when
    // the job is read again.
    for (const auto& file : m_vecHelpFiles)
    {
        writer.WriteString("<help_html");
        WritePathAttribute(writer, "src", *file);
        writer.WriteString(" />\n");
    }
    for (const auto& category : m_vecCategories)
        category->WriteXml(writer);
    writer.WriteString("</publish_item>\n");
}

// Fails only when the element has no readable attributes; children that cannot be read are
// skipped. Attributes come first because the children depend on them. Previews, help files and
// categories are added to what the item already holds, so it should be a fresh one.
bool CDV_VrimPublishItem::ReadXml(const CDV_XmlNode& node)
{
    CDV_XmlAttributeList list;
    if (!node.GetAttributes(list))
        return false;
    ReadNamedAttribute(list, "item_type", m_nItemType, PublishItemTypeFromName);
    ReadNamedAttribute(list, "cut_type", m_nCutType, PublishCutTypeFromName);
    CDV_XmlNode value;
    // Sets the path of the preview file, which both the rendering and the locked preview use
    // below. The present id is kept if the value does not parse.
    if (list.GetAttribute("data_item_id", value))
        SetDataItemId(static_cast<int64_t>(value.GetUIntValue(static_cast<uint64_t>(m_nDataItemId))));
    ReadNamedAttribute(list, "source_type", m_nSourceType, PublishSourceTypeFromName);
    ReadPathAttribute(list, "src", m_sourceFile);
    ReadTextAttribute(list, "title", m_strTitle);
    ReadTextAttribute(list, "artist", m_strArtist);
    ReadTextAttribute(list, "category", m_strCategory);
    ReadTextAttribute(list, "sku", m_strSku);
    ReadTextAttribute(list, "keyword1", m_strKeyword[0]);
    ReadTextAttribute(list, "keyword2", m_strKeyword[1]);
    ReadTextAttribute(list, "keyword3", m_strKeyword[2]);
    ReadTextAttribute(list, "keyword4", m_strKeyword[3]);
    ReadTextAttribute(list, "description", m_strDescription);
    ReadBoolAttribute(list, "individual_purchase", m_bIndividualPurchase);
    ReadIntAttribute(list, "price", m_nPrice);
    ReadIntAttribute(list, "price_commercial", m_nPriceCommercial);
    ReadIntAttribute(list, "price_commercial_plus", m_nPriceCommercialPlus);
    ReadIntAttribute(list, "price_commercial_unlimited", m_nPriceCommercialUnlimited);
    ReadNamedAttribute(list, "help_type", m_nHelpType, PublishHelpTypeFromName);
    ReadTextAttribute(list, "help_text", m_strHelpText);

    CDV_XmlNodeList children;
    node.GetChildren(children);
    for (int i = 0; i < children.GetCount(); ++i)
    {
        CDV_XmlNode child;
        std::string name;
        if (!children.GetItem(i, child) || !child.GetName(name))
            continue;
        if (IsPublishObjectElement(name))
        {
            const int mode = m_pOwner ? m_pOwner->GetObjectReadMode() : 1;
            if (CDV_VrimObject* object = ReadPublishObjectElement(name, child, mode))
            {
                ReplaceSourceObject(object);
                // The preview file is not part of the saved job, so it is drawn again from the
                // object. This uses the cut type already read from the attributes.
                RenderPreview(m_previewFile);
            }
        }
        else if (name == "preview_image")
        {
            auto preview = std::make_unique<CDV_VrimPublishPreviewImage>();
            preview->ReadXml(child);
            // A locked entry was saved without pixels, so it is pointed at the item's own preview
            // file. It only needs the path, so it does not matter whether the object element comes
            // before or after it.
            if (preview->m_bLock)
                preview->m_file = m_previewFile;
            m_vecPreviews.push_back(std::move(preview));
        }
        else if (name == "help_html")
        {
            CDV_XmlAttributeList attributes;
            CDV_Path path;
            if (child.GetAttributes(attributes))
                ReadPathAttribute(attributes, "src", path);
            // A saved job is outside input: it may only bring in help pages and their pictures.
            if (IsAcceptableNamedFile(path))
                AddHelpFile(path);
        }
        else if (name == "extra_category")
        {
            // The category gets this item as its owner, so its entries can find the read mode
            // through it.
            auto category = std::make_unique<CDV_VrimPublishExtraCategory>(this);
            if (category->ReadXml(child))
                m_vecCategories.push_back(std::move(category));
        }
    }
    return true;
}
