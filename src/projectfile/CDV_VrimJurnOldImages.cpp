// Versions 2 to 4: the "image" element with its picture inline, the fall-backs to the files it
// names, and the oldest form with raw pixel rows. The image class belongs to the object model;
// its values and pictures go through the project-file hooks, as in version 6.

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectImageHooks.h"
#include "foundation/CDV_Path.h"
#include "projectfile/CDV_VrimJurnOld.h"
#include "projectfile/internal/CDV_VrimJurnOldForms.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"
#include "projectfile/internal/CDV_VrimJurnV6ObjectsInternal.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"

using namespace VrimJurnObj;

namespace
{
// The largest picture the oldest form may describe (4096 x 4096 pixels); larger sizes are refused
// before anything is allocated.
constexpr int64_t kRawImageMaxPixels = int64_t(1) << 24;

std::string LowerExtension(const std::string& location)
{
    std::string extension = std::filesystem::path(location).extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

bool ExistingFile(const std::string& location)
{
    return !location.empty() && CDV_Path(location.c_str()).FileExists();
}

// The locations an element names: the source as given, the working copy and thumbnail only when
// they are the program's own temporary files (a project never names a file the program would
// later register, overwrite or delete).
void ReadLocations(const CDV_XmlAttributeList& list, const char* sourceName, CDV_VrimJurnImageValues& v)
{
    std::string text;
    if (GetText(list, sourceName, text))
        v.source = v.stored = text;
    if (GetText(list, "thumb_src", text) && IsProgramTempFile(CDV_Path(text.c_str())))
        v.thumbnail = text;
    if (GetText(list, "img_src_tmp", text) && IsProgramTempFile(CDV_Path(text.c_str())))
        v.workingCopy = text;
}

// The kind of the inline bytes: 1 JPEG, 2 PNG, 0 when they decode as neither. JPEG is tried only
// when the element says so.
int DecodableKind(const std::vector<uint8_t>& bytes, int dataType)
{
    if (bytes.empty())
        return 0;
    if (dataType == 1)
    {
        CDV_ImageJpg jpeg;
        if (jpeg.LoadFromMemory(bytes.data(), bytes.size()))
            return 1;
    }
    CDV_ImagePng png;
    if (png.LoadFromMemory(bytes.data(), bytes.size()))
        return 2;
    return 0;
}

// The bitmap as PNG bytes, through a file of this process's own in the temporary folder.
bool EncodePng(const CDV_ImagePng& png, std::vector<uint8_t>& out)
{
    static std::atomic<unsigned> counter{0};
    CDV_Path file;
    const std::string name =
        "jurnraw-" + std::to_string(static_cast<long>(getpid())) + "-" + std::to_string(counter++) + ".png";
    if (!file.SetInTempFolder(name.c_str(), 1))
        return false;
    if (!png.SaveFile(file))
    {
        file.DeleteFile();
        return false;
    }
    size_t size = 0;
    uint8_t* bytes = file.ReadFile(&size);
    file.DeleteFile();
    if (!bytes)
        return false;
    out.assign(bytes, bytes + size);
    delete[] bytes;
    return !out.empty();
}

// The picture of the oldest form: the rows as stored when they fill a bitmap of the size and
// depth exactly, else a new 32-bit bitmap of the size. False for sizes that are not positive or
// exceed the cap.
bool RawPicture(int64_t width, int64_t height, int64_t depth, const std::vector<uint8_t>& rows, CDV_Image& out)
{
    if (width <= 0 || height <= 0 || width > kRawImageMaxPixels || height > kRawImageMaxPixels ||
        width * height > kRawImageMaxPixels)
        return false;
    const int64_t bytesPerPixel = depth / 8;
    const bool depthKnown = depth == 8 || depth == 24 || depth == 32;
    if (depthKnown && static_cast<int64_t>(rows.size()) == width * height * bytesPerPixel)
    {
        std::vector<uint8_t> copy(rows);
        if (out.Create(width, height, static_cast<uint16_t>(depth), copy.data(), true))
            return true;
    }
    return out.Create(width, height, 32, nullptr, false);
}

void CopyMatrix(const double* from, double* to)
{
    std::memcpy(to, from, sizeof(double) * 9);
}

// The end of every image reader: the common attributes, the outline and transform children, the
// matrix applied and kept as the image's own.
void FinishImage(CDV_VrimJurnOld& jurn, CDV_VrimObject* image, const CDV_XmlNode& node,
                 const CDV_XmlAttributeList& list, const char* outline)
{
    jurn.ReadObjectAttributes(image, node, list);
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == outline)
            jurn.ReadPathList(image, child);
        else if (name == "transform")
            jurn.ReadTransform(image, child);
    });
    image->SetMatrix(image->GetMatrix(), 0);
    CopyMatrix(image->m_mtxTransform, image->m_mtxSaved.Edit());
    image->SetStyle(image->m_nStyle, true);
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    if (hooks.image.finishRead)
        hooks.image.finishRead(jurn, image);
}
}  // namespace

bool VrimJurnGetWholeNumber(const CDV_XmlAttributeList& list, const char* name, int64_t& out)
{
    std::string text;
    if (!GetText(list, name, text))
        return false;
    // Any number form reads: "%g" output such as 1.23457e+06 comes back as 1234570.
    CDV_XmlNode node;
    list.GetAttribute(name, node);
    const double value = node.GetDoubleValue(std::nan(""));
    if (!std::isfinite(value) || value >= 9.2e18 || value <= -9.2e18)
        return false;
    out = static_cast<int64_t>(value);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The shared element code

void VrimJurnOldIO::WriteImage(CDV_VrimObject* image, CDV_XmlWriter& w) const
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnImageValues v;
    if (hooks.getImage)
        hooks.getImage(image, v);
    w.WriteString("<image");
    AttrText(w, "img_src2", v.source.c_str());
    AttrText(w, "thumb_src", v.thumbnail.c_str());
    AttrText(w, "img_src_tmp", v.workingCopy.c_str());
    AttrDouble(w, "img_w", v.width);
    AttrDouble(w, "img_h", v.height);
    AttrInt(w, "img_dpix", v.dpiX);
    AttrInt(w, "img_dpiy", v.dpiY);
    AttrWord(w, "img_data_type", v.dataType == 1 ? "jpg" : "png");
    // The picture travels inline: the whole working copy. A stand-in picture has none, so the
    // file keeps only its reference to the missing original.
    size_t length = 0;
    uint8_t* bytes = v.workingCopy.empty() ? nullptr : CDV_Path(v.workingCopy.c_str()).ReadFile(&length);
    AttrUInt(w, "img_data_sz", bytes ? length : 0);
    if (bytes && length > 0)
    {
        Attr(w, "img_data");
        w.WriteBase64(bytes, length);
        AttrEnd(w);
    }
    delete[] bytes;
    jurn.WriteObjectAttributes(image, w);
    CloseStartTag(w);
    jurn.WriteTransform(image, w);
    jurn.WritePathList(image, w);
    w.WriteString("</image>\n");
}

bool VrimJurnOldIO::ReadImage(CDV_VrimObject* image, const CDV_XmlNode& node) const
{
    if (!image)
        return false;
    CDV_XmlAttributeList list;
    node.GetAttributes(list);
    CDV_XmlNode probe;
    if (list.GetAttribute("img_src", probe))
        return jurn.ReadRawImage(image, node);
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnImageValues v;
    if (hooks.getImage)
        hooks.getImage(image, v);
    ReadLocations(list, "img_src2", v);
    int64_t number = 0;
    if (VrimJurnGetWholeNumber(list, "img_w", number))
        v.width = static_cast<double>(number);
    if (VrimJurnGetWholeNumber(list, "img_h", number))
        v.height = static_cast<double>(number);
    VrimJurnGetWholeNumber(list, "img_dpix", v.dpiX);
    VrimJurnGetWholeNumber(list, "img_dpiy", v.dpiY);
    // "jpg" exactly says JPEG; any other value defers to the source's extension, in any case.
    v.dataType = 2;
    std::string type;
    if (GetText(list, "img_data_type", type) && (type == "jpg" || LowerExtension(v.source) == ".jpg"))
        v.dataType = 1;
    GetStoredData(list, v);
    v.hasCrop = false;
    v.mayReferTo = false;
    v.checkPng = false;

    auto load = [&](int place, const CDV_Path& file) {
        return hooks.loadImage && hooks.loadImage(image, v, place, file);
    };
    bool loaded = false;
    GetBytes(list, "img_data", v.data);
    const int kind = DecodableKind(v.data, v.dataType);
    if (kind != 0)
    {
        // JPEG bytes labelled so stay JPEG; anything else that decodes is a PNG picture.
        v.dataType = kind;
        if (hooks.setImage)
            hooks.setImage(image, v);
        loaded = load(1, CDV_Path());
    }
    else
    {
        v.data.clear();
        if (hooks.setImage)
            hooks.setImage(image, v);
    }
    if (!loaded && ExistingFile(v.workingCopy))
        loaded = load(4, CDV_Path(v.workingCopy.c_str()));
    if (!loaded && ExistingFile(v.source))
        loaded = load(3, CDV_Path(v.source.c_str()));
    if (!loaded)
    {
        // The picture is missing: the image keeps its reference, a stand-in shows meanwhile and
        // the user is asked for the file after opening.
        const std::string missing = CDV_Path(v.source.c_str()).GetFileName();
        context.AddMissingImage(missing.c_str(), image);
        if (hooks.makePlaceholder)
            hooks.makePlaceholder(image, v);
    }

    FinishImage(jurn, image, node, list, form == kVrimJurnForm2 ? "outlines" : "path_list");
    return true;
}

bool VrimJurnOldIO::ReadRawImage(CDV_VrimObject* image, const CDV_XmlNode& node) const
{
    if (!image)
        return false;
    CDV_XmlAttributeList list;
    node.GetAttributes(list);
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnImageValues v;
    if (hooks.getImage)
        hooks.getImage(image, v);
    ReadLocations(list, "img_src", v);
    int64_t width = 1, height = 1, depth = 1;
    VrimJurnGetWholeNumber(list, "img_w", width);
    VrimJurnGetWholeNumber(list, "img_h", height);
    VrimJurnGetWholeNumber(list, "img_d", depth);
    v.width = static_cast<double>(width);
    v.height = static_cast<double>(height);
    v.dpiX = v.dpiY = 72;
    v.dataType = 2;
    v.hasCrop = false;
    v.checkPng = false;

    bool loaded = false;
    std::vector<uint8_t> rows;
    if (GetBytes(list, "img_data", rows))
    {
        CDV_ImagePng picture;
        if (RawPicture(width, height, depth, rows, picture) && EncodePng(picture, v.data))
        {
            if (hooks.setImage)
                hooks.setImage(image, v);
            loaded = hooks.loadImage && hooks.loadImage(image, v, 1, CDV_Path());
        }
    }
    if (!loaded)
    {
        v.data.clear();
        if (hooks.setImage)
            hooks.setImage(image, v);
        if (!v.source.empty())
            context.AddMissingImage(CDV_Path(v.source.c_str()).GetFileName().c_str(), image);
        if (hooks.makePlaceholder)
            hooks.makePlaceholder(image, v);
    }
    // The oldest form always has its outline as "outlines".
    FinishImage(jurn, image, node, list, "outlines");
    return true;
}

// ---------------------------------------------------------------------------------------------
// The version classes

void CDV_VrimJurnOld::WriteImage(CDV_VrimObject* image, CDV_XmlWriter& w)
{
    Io().WriteImage(image, w);
}
bool CDV_VrimJurnOld::ReadImage(CDV_VrimObject* image, const CDV_XmlNode& node)
{
    return Io().ReadImage(image, node);
}
bool CDV_VrimJurnOld::ReadRawImage(CDV_VrimObject* image, const CDV_XmlNode& node)
{
    return Io().ReadRawImage(image, node);
}

// Version 3: the version-2 form in mode 0, its own form in mode 1.
void CDV_VrimJurnV3::WriteImage(CDV_VrimObject* image, CDV_XmlWriter& w)
{
    if (m_nMode == 1)
        WriteImage3(image, w);
    else
        Io(kVrimJurnForm2).WriteImage(image, w);
}
bool CDV_VrimJurnV3::ReadImage(CDV_VrimObject* image, const CDV_XmlNode& node)
{
    return m_nMode == 1 ? ReadImage3(image, node) : Io(kVrimJurnForm2).ReadImage(image, node);
}
void CDV_VrimJurnV3::WriteImage3(CDV_VrimObject* image, CDV_XmlWriter& w)
{
    CDV_VrimJurnOld::WriteImage(image, w);
}
bool CDV_VrimJurnV3::ReadImage3(CDV_VrimObject* image, const CDV_XmlNode& node)
{
    return CDV_VrimJurnOld::ReadImage(image, node);
}
