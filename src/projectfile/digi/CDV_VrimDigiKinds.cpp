/*
 * Gives the content kinds that are not designs their signature check, contents slot and
 * one-purpose readers. The static readers each load a path into a local file object, cast its tag
 * to the expected class and hand back a result that outlives that object. The font readers share
 * one helper for opening the file, and InstallDigiFontServices plugs them into the text library,
 * which then reaches content fonts through its hooks.
 */
#include "projectfile/digi/CDV_VrimDigiKinds.h"

#include "foundation/CDV_BitStream.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentFont.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentPattern.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontFaceCache.h"
#include "text/CDV_VrimFontHooks.h"
#include "text/CDV_VrimTextServices.h"
#include "image/CDV_Image.h"

// Stops at the first wrong byte, so a failed check leaves the reader partway: "PVRIM" tested
// against "MVRIM" consumes one byte, not five. The three "MVRIM" kinds accept the same bytes, so a
// match doesn't tell them apart.
bool CDV_VrimDigiFileExactSignature::CheckSignature(CDV_BitReader& reader)
{
    for (int i = 0; i < 5; ++i)
        if (reader.ReadByte() != static_cast<uint8_t>(m_pszSignature[i]))
            return false;
    return true;
}

void CDV_VrimDigiFileExactSignature::WriteSignature(CDV_BitStream& stream)
{
    stream.WriteBytes(m_pszSignature, 5);
}

void CDV_VrimDigiCanvas::SetContents(CDV_VrimDigiFile_TagContents* tag)
{
    SetKindContents(m_pCanvas, tag);
}

void CDV_VrimDigiMonogramFrame::SetContents(CDV_VrimDigiFile_TagContents* tag)
{
    SetKindContents(m_pMonogramFrame, tag);
}

void CDV_VrimDigiMonogramText::SetContents(CDV_VrimDigiFile_TagContents* tag)
{
    SetKindContents(m_pMonogramText, tag);
}

CDV_VrimDigiPattern::~CDV_VrimDigiPattern() = default;
CDV_VrimDigiFont::~CDV_VrimDigiFont() = default;
CDV_VrimDigiCanvas::~CDV_VrimDigiCanvas() = default;
CDV_VrimDigiMonogramFrame::~CDV_VrimDigiMonogramFrame() = default;
CDV_VrimDigiMonogramText::~CDV_VrimDigiMonogramText() = default;

CDV_Image* CDV_VrimDigiPattern::LoadPatternImage(const CDV_Path& path)
{
    CDV_VrimDigiPattern file;
    if (!file.LoadFile(path, kDigiLoadObjects | kDigiLoadContentsOnly))
        return nullptr;
    // The cast gives null both for a missing tag and for one of another class.
    auto* tag = dynamic_cast<CDV_VrimDigiFile_TagContentPattern*>(file.GetPattern());
    return tag ? tag->DecodeImageData() : nullptr;
}

CDV_VrimFont* CDV_VrimDigiFont::TakeFont()
{
    auto* tag = dynamic_cast<CDV_VrimDigiFile_TagContentFont*>(GetFont());
    if (!tag)
        return nullptr;
    CDV_VrimFont* font = tag->TakeFontRecord(true);
    // Without a header the font is still returned, but with neither content id nor labels set
    // here.
    if (font && m_pHeader) {
        font->SetContentId(m_ctx.m_nContentId);
        font->SetContentLabel1(m_pHeader->m_strArtist);
        font->SetContentLabel2(m_pHeader->m_strCategory);
    }
    return font;
}

namespace {

// The font tag of a content font file read with the options; null when the file cannot be read.
CDV_VrimDigiFile_TagContentFont* DigiFontTagOf(CDV_VrimDigiFont& file, const CDV_Path& path, const CDV_ContentKey* key,
                                               uint32_t options)
{
    // The key and path are tested first, so a null key or empty path fails before any file access.
    if (key == nullptr || path.IsEmpty() || !file.LoadFile(path, options))
        return nullptr;
    return dynamic_cast<CDV_VrimDigiFile_TagContentFont*>(file.GetFont());
}

}  // namespace

CDV_Image* CDV_VrimDigiFont::LoadPreviewImage(const CDV_Path& path, const CDV_ContentKey* key)
{
    CDV_VrimDigiFont file;
    CDV_VrimDigiFile_TagContentFont* tag = DigiFontTagOf(file, path, key, 1);
    return tag ? tag->LoadPreviewImage(path) : nullptr;
}

bool CDV_VrimDigiFont::LoadFontData(const CDV_Path& path, const CDV_ContentKey* key, std::vector<uint8_t>& data)
{
    // Cleared first so that no early return leaves the caller with old bytes.
    data.clear();
    CDV_VrimDigiFont file;
    CDV_VrimDigiFile_TagContentFont* tag = DigiFontTagOf(file, path, key, kDigiLoadObjects | kDigiLoadContentsOnly);
    // Checks the tag's stated length before taking the bytes; a length equal to the limit still
    // passes.
    if (tag == nullptr || tag->m_nFontDataLength == 0 || tag->m_nFontDataLength > kVrimFontFileMaxSize)
        return false;
    data = tag->TakeFontData(true);
    // A stated length above zero doesn't prove bytes were read, hence this second test.
    return !data.empty();
}

CDV_VrimFont* CDV_VrimDigiFont::LoadFontRecord(const CDV_Path& path, const CDV_ContentKey* key)
{
    CDV_VrimDigiFont file;
    // The tag serves only as a check here; CreateFontRecord finds it again through the file and
    // adds id and labels.
    return DigiFontTagOf(file, path, key, 1) ? file.CreateFontRecord() : nullptr;
}

void InstallDigiFontServices()
{
    CDV_VrimFontHooks& hooks = GetFontHooks();
    hooks.loadContentFontData = &CDV_VrimDigiFont::LoadFontData;
    hooks.createContentFontRecord = &CDV_VrimDigiFont::LoadFontRecord;
    // The service passes a font while the reader wants a path, so this lambda adapts one to the
    // other.
    GetTextServices().loadContentFontPreview = [](const CDV_VrimFont& font, const CDV_ContentKey* key) {
        return CDV_VrimDigiFont::LoadPreviewImage(font.GetPath(), key);
    };
}
