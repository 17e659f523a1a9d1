/*
 * Holds a project's notes, checks its preview images and moves its help files between the disk and
 * one packed byte block. AddImage and SetRequiredImage both load through LoadFromFile, which asks
 * the probe installed with SetProjectImageProbe or, without one, looks at the first bytes of the
 * file. WriteHelpFiles packs the files at a list of paths into a block; ExtractHelpFiles takes a
 * block apart with ParseHelpFiles, writes its entries into a folder and lists the new paths in
 * helpFiles. The embed address and the probe are process-wide, so a change to either affects all
 * later checks.
 */
#include "projectfile/CDV_VrimProjectNotes.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "document/CDV_VrimPagePreview.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_String.h"
#include "projectfile/CDV_VrimHelpHtml.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"
#include "ui/CDV_DrawContext.h"

namespace
{
std::string g_videoEmbedAddress = "http://www.youtube.com/embed/";
FDV_ProjectImageProbe g_imageProbe = nullptr;

bool StartsWithIgnoringCase(const char* text, const char* prefix)
{
    // Text that ends before the prefix does is no match; an empty prefix matches any text.
    for (; *prefix; ++text, ++prefix)
        if (!*text || AsciiToLower(*text) != AsciiToLower(*prefix))
            return false;
    return true;
}

bool EqualsIgnoringCase(const char* a, const char* b)
{
    return std::strlen(a) == std::strlen(b) && StartsWithIgnoringCase(a, b);
}

// The picture signatures the default probe accepts.
bool HasImageSignature(const CDV_Path& path)
{
    unsigned char head[8] = {0};
    FILE* file = path.OpenFile("rb");
    if (!file)
        return false;
    size_t got = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    // The longest comparisons below need four bytes, so a shorter file is no image.
    if (got < 4)
        return false;
    static const unsigned char kPng[4] = {0x89, 'P', 'N', 'G'};
    // memcmp with a fixed length is needed because both TIFF signatures contain a zero byte, at
    // which a string comparison would stop.
    return std::memcmp(head, kPng, 4) == 0 || (head[0] == 0xFF && head[1] == 0xD8) ||
           std::memcmp(head, "GIF8", 4) == 0 || (head[0] == 'B' && head[1] == 'M') ||
           std::memcmp(head, "II*\0", 4) == 0 || std::memcmp(head, "MM\0*", 4) == 0;
}

// Appends the lowest byte first, whatever the processor's own order: 13 in 4 bytes becomes 0D 00
// 00 00.
void PutLittle(std::vector<uint8_t>& out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Precondition: at + bytes must lie within the vector, which ParseHelpFiles checks before its
// calls.
uint64_t GetLittle(const std::vector<uint8_t>& in, size_t at, int bytes)
{
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<uint64_t>(in[at + i]) << (8 * i);
    return value;
}
}  // namespace

// Null is stored as an empty address; IsValidVideoLinkForKind then rejects every link of kind 1.
void SetVideoEmbedAddress(const char* address) { g_videoEmbedAddress = address ? address : ""; }
// The pointer refers to the global string and holds only until the next SetVideoEmbedAddress.
const char* GetVideoEmbedAddress() { return g_videoEmbedAddress.c_str(); }

bool IsValidVideoLinkForKind(const char* link, int32_t linkKind)
{
    if (!link)
        return false;
    if (linkKind == 1)
    {
        std::string prefix = g_videoEmbedAddress;
        if (!prefix.empty() && prefix.back() == '/')
            prefix.pop_back();
        return !prefix.empty() && StartsWithIgnoringCase(link, prefix.c_str());
    }
    if (linkKind != 0)
        return false;
    if (!StartsWithIgnoringCase(link, "http://") && !StartsWithIgnoringCase(link, "https://"))
        return false;
    const char* dot = std::strrchr(link, '.');
    if (!dot)
        return false;
    for (const char* extension : {".mp4", ".mov", ".mpg", ".mpeg4", ".mpg4", ".avi"})
        if (EqualsIgnoringCase(dot, extension))
            return true;
    return false;
}

void SetProjectImageProbe(FDV_ProjectImageProbe probe) { g_imageProbe = probe; }

// Both checks come before the first assignment, so a refused file leaves the entry as it was.
bool CDV_VrimProjectImage::LoadFromFile(const CDV_Path& path)
{
    if (!path.FileExists())
        return false;
    if (!(g_imageProbe ? g_imageProbe(path) : HasImageSignature(path)))
        return false;
    SetPath(path.GetPathString());
    m_strListText = path.GetFileName();
    return true;
}

// The entries are built first because the block's head states their total length. One file "a.txt"
// of 3 bytes makes an entry of 1 + 5 + 4 + 3 = 13 bytes, and with the 6-byte head a block of 19.
void WriteHelpFiles(const std::vector<std::string>& files, std::vector<uint8_t>& out)
{
    std::vector<uint8_t> entries;
    for (const std::string& file : files)
    {
        CDV_Path path(file);
        std::string name = MakeValidUtf8(path.GetFileName().data(), path.GetFileName().size());
        std::string cut;
        // The limit of 255 bytes is what lets the name length fit into the single byte written
        // next.
        SanitizeFileNameComponent(name.c_str(), kHelpFilesMaxNameBytes, cut);
        entries.push_back(static_cast<uint8_t>(cut.size()));
        entries.insert(entries.end(), cut.begin(), cut.end());
        size_t size = 0;
        std::unique_ptr<unsigned char[]> bytes(path.FileExists() ? path.ReadFile(&size) : nullptr);
        // Without bytes the stored size must be 0, or a reader would take the following entry for
        // this file's data.
        if (!bytes)
            size = 0;
        PutLittle(entries, size, 4);
        if (size)
            entries.insert(entries.end(), bytes.get(), bytes.get() + size);
    }
    out.clear();
    PutLittle(out, files.size(), 2);
    PutLittle(out, entries.size(), 4);
    out.insert(out.end(), entries.begin(), entries.end());
}

// On a false answer, files still holds the entries completed before the cut; ExtractHelpFiles
// makes use of them.
bool ParseHelpFiles(const std::vector<uint8_t>& block, std::vector<CDV_VrimHelpFileEntry>& files)
{
    files.clear();
    if (block.size() < 6)
        return false;
    uint64_t count = GetLittle(block, 0, 2);
    // Starts behind the 2-byte count and the 4-byte length; the length itself is not consulted.
    size_t at = 6;
    for (uint64_t i = 0; i < count; ++i)
    {
        if (at + 1 > block.size())
            return false;
        size_t nameLength = block[at++];
        // Covers the name and the 4 size bytes together, so &block[at] is a valid element even for
        // an empty name.
        if (at + nameLength + 4 > block.size())
            return false;
        CDV_VrimHelpFileEntry entry;
        entry.name.assign(reinterpret_cast<const char*>(&block[at]), nameLength);
        at += nameLength;
        uint64_t size = GetLittle(block, at, 4);
        at += 4;
        // Comparing with the bytes left, rather than adding size to at, cannot overflow; at is at
        // most block.size() here.
        if (size > block.size() - at)
            return false;
        entry.data.assign(block.begin() + static_cast<std::ptrdiff_t>(at),
                          block.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += static_cast<size_t>(size);
        files.push_back(std::move(entry));
    }
    return true;
}

// Resets field by field, because assigning a fresh object, as Clear does, would also drop the
// required image.
void CDV_VrimProjectNotes::ClearPublishInfo()
{
    cutType = 0;
    title.clear();
    author.clear();
    category.clear();
    for (std::string& keyword : keywords)
        keyword.clear();
    description.clear();
    email.clear();
    website.clear();
    notes.clear();
    projectId = 0;
    for (int64_t& price : prices)
        price = 0;
    RemoveOptionalImages();
    helpKind = 0;
    helpText.clear();
    helpPackage.clear();
    ClearHelpFiles();
    projectFile = CDV_Path();
}

bool CDV_VrimProjectNotes::HasContent() const
{
    return !title.empty() || !notes.empty() || !email.empty() || !website.empty() || !author.empty();
}

CDV_VrimProjectImage* CDV_VrimProjectNotes::GetImage(int64_t index)
{
    // The pointer goes into the vector, so adding or removing images may invalidate it.
    return index >= 0 && index < GetImageCount() ? &images[static_cast<size_t>(index)] : nullptr;
}

bool CDV_VrimProjectNotes::AddImage(const CDV_Path& path)
{
    CDV_VrimProjectImage image;
    if (!image.LoadFromFile(path))
        return false;
    images.push_back(std::move(image));
    return true;
}

// The new image is loaded before the list is touched, so a bad file keeps the old required image.
// The first required entry is replaced in its place; without one the image is appended.
bool CDV_VrimProjectNotes::SetRequiredImage(const CDV_Path& path)
{
    CDV_VrimProjectImage image;
    if (!image.LoadFromFile(path))
        return false;
    image.m_strListText = "<Required>";
    image.m_nRequired = 1;
    for (CDV_VrimProjectImage& entry : images)
        if (entry.m_nRequired)
        {
            entry = std::move(image);
            return true;
        }
    images.push_back(std::move(image));
    return true;
}

bool CDV_VrimProjectNotes::RemoveImage(int64_t index)
{
    CDV_VrimProjectImage* image = GetImage(index);
    // The required image can be replaced through SetRequiredImage but not removed here.
    if (!image || image->m_nRequired)
        return false;
    images.erase(images.begin() + index);
    return true;
}

bool CDV_VrimProjectNotes::MoveImageUp(int64_t index)
{
    if (index <= 0 || index >= GetImageCount())
        return false;
    std::swap(images[static_cast<size_t>(index)], images[static_cast<size_t>(index - 1)]);
    return true;
}

bool CDV_VrimProjectNotes::MoveImageDown(int64_t index)
{
    // The count is signed, so an empty list gives the limit -1 and index 0 is refused.
    if (index < 0 || index >= GetImageCount() - 1)
        return false;
    std::swap(images[static_cast<size_t>(index)], images[static_cast<size_t>(index + 1)]);
    return true;
}

// Clearing kept at each required entry leaves the last one: optional A, required B, optional C,
// required D ends as D alone.
void CDV_VrimProjectNotes::RemoveOptionalImages()
{
    std::vector<CDV_VrimProjectImage> kept;
    for (CDV_VrimProjectImage& image : images)
        if (image.m_nRequired)
        {
            kept.clear();
            kept.push_back(std::move(image));
        }
    images = std::move(kept);
}

bool CDV_VrimProjectNotes::RemoveHelpFile(int64_t index)
{
    if (index < 0 || index >= static_cast<int64_t>(helpFiles.size()))
        return false;
    helpFiles.erase(helpFiles.begin() + index);
    return true;
}

bool CDV_VrimProjectNotes::RenderPreview(CDV_VrimDocument* document, const CDV_Path& png) const
{
    constexpr int64_t kNotesPreviewSize = 240;
    if (!document || png.IsEmpty())
        return false;
    CDV_DrawContext context;
    if (!context.Create(kNotesPreviewSize, kNotesPreviewSize, 1) || !RenderProjectPagePreview(document, 0, context))
        return false;
    std::unique_ptr<CDV_Image> image(context.CreateImage());
    CDV_ImagePng out;
    return image && out.CopyFrom(*image) && out.SaveFile(png);
}

bool CDV_VrimProjectNotes::WriteHelpPage(const CDV_Path& folder) const
{
    if (helpKind == 2)
    {
        for (const std::string& file : helpFiles)
            CDV_Path(file).CopyTo(folder, nullptr, 1);
        return true;
    }
    if (helpKind != 1)
        return false;
    // Title and help text are passed through EscapeHelpHtml, so characters such as "<" in them do
    // not act as markup.
    std::string html =
        "<html><head><style>"
        "body,html {color: #000;font-family: Verdana, Arial, Tahoma, sans-serif;background-color: #dad8c5;"
        "font-size:10px;}"
        "#hint_header {}"
        "#hint_header h3 {margin-bottom:0px}"
        "#hint_header hr {margin-top:2px;margin-bottom:6px;color:#960;}"
        "</style></head><body><div id=\"hint_header\"><h3>" +
        EscapeHelpHtml(title.c_str()) + "</h3><hr/></div>" + EscapeHelpHtml(helpText.c_str()) + "</body></html>";
    CDV_Path page;
    page.SetChildPath("index.html", folder);
    CDV_FileReplacement out;
    return out.Begin(page.GetPathString()) && out.Write(html.data(), html.size()) && out.Commit(true);
}

// A block that is cut short still yields its leading entries: they are written and listed, and
// only the answer tells of the damage. An entry whose name cannot be used or whose file cannot be
// written is left out without changing the answer.
bool CDV_VrimProjectNotes::ExtractHelpFiles(const std::vector<uint8_t>& block, const CDV_Path& folder)
{
    ClearHelpFiles();
    std::vector<CDV_VrimHelpFileEntry> files;
    bool whole = ParseHelpFiles(block, files);
    for (const CDV_VrimHelpFileEntry& file : files)
    {
        std::string name;
        if (!SanitizeFileNameComponent(file.name.c_str(), kHelpFilesMaxNameBytes, name))
            continue;
        CDV_Path target;
        target.SetChildPath(name.c_str(), folder);
        CDV_FileReplacement out;
        if (out.Begin(target.GetPathString()) && (file.data.empty() || out.Write(file.data.data(), file.data.size())) &&
            out.Commit(true))
            helpFiles.push_back(target.GetPathString());
    }
    return whole;
}

// The first failing test decides the code, so a missing title hides a missing category. A title of
// 30 bytes passes and one of 31 gives 2; bytes count, not characters.
bool CDV_VrimProjectNotes::Validate()
{
    if (title.empty())
        validationCode = 1;
    else if (title.size() > kProjectNotesMaxTitleBytes)
        validationCode = 2;
    else if (category.empty())
        validationCode = 3;
    else
        validationCode = 0;
    return validationCode == 0;
}
