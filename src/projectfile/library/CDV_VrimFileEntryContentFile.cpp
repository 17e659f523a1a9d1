/*
 * Fills a library entry with the texts of a content file, reads the file's id and mark, and paints
 * the images and icon shown for it. The drawing helpers resize the caller's image in place, so it
 * can come back with other dimensions. Icon building leaves the painting to a callback and turns a
 * white square surface into the icon.
 */
#include "projectfile/library/CDV_VrimFileEntryContentFile.h"

#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/library/CDV_VrimFileEntry.h"
#include "trace/image/CDV_Image.h"
#include "ui/CDV_CGContext.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Icon.h"

bool TakeContentFileTexts(CDV_VrimFileEntry& entry, CDV_VrimDigiFile& file)
{
    CDV_VrimDigiFile_TagHeader* header = file.GetHeader();
    if (!header)
        return false;
    entry.m_strTitle = header->m_strTitle;
    entry.m_strArtist = header->m_strArtist;
    entry.m_strCategory = header->m_strCategory;
    entry.m_strDescription = header->m_strDescription;
    for (int64_t i = 0; i < header->GetKeywordCount(); ++i)
        if (const CDV_String* keyword = header->GetKeyword(i)) {
            // The entry keeps this copy only when AddKeyword accepts it; a refused copy is still
            // owned here and must be freed.
            auto* copy = new CDV_String(*keyword);
            if (!entry.AddKeyword(copy))
                delete copy;
        }
    return true;
}

int64_t ContentFileId(CDV_VrimDigiFile* file)
{
    return file ? static_cast<int64_t>(file->GetContext().m_nContentId) : 0;
}

bool IsContentFileMarked(CDV_VrimDigiFile& file) { return (file.m_nContentFlags & kDigiFlagMarked) != 0; }

void DrawImageCentred(CDV_DrawContext& context, CDV_Image& image, const DV_RECT& rect, unsigned flags)
{
    const int64_t w = rect.right - rect.left;
    const int64_t h = rect.bottom - rect.top;
    if (image.GetWidth() > w || image.GetHeight() > h)
        image.Resize(w, h, true);
    // The image size is read again because the resize may have changed it. A rect 100 wide at left
    // 10 with an image 40 wide gives x = 10 + 50 - 20 = 40.
    const int64_t x = rect.left + w / 2 - image.GetWidth() / 2;
    const int64_t y = rect.top + h / 2 - image.GetHeight() / 2;
    context.DrawImage(image, x, y, (flags & 1) != 0);
}

void DrawImageScaled(CDV_DrawContext& context, CDV_Image& image, const DV_RECT& rect, int64_t x, int64_t y)
{
    image.Resize(rect.right - rect.left, rect.bottom - rect.top, true);
    // The rect gives only the size; the position comes from x and y.
    context.DrawImage(image, x, y, false);
}

CDV_Icon* CreateEntryIcon(int64_t size, bool oneSurface,
                          const std::function<void(CDV_DrawContext&, const DV_RECT&)>& draw)
{
    const uint32_t white = 0x00FFFFFF;
    const DV_RECT rect{0, 0, size, size};
    CDV_DrawContext view;
    if (!view.Create(size, size, 2))
        return nullptr;
    view.FillAll(white);
    if (oneSurface) {
        draw(view, rect);
    } else {
        CDV_DrawContext surface;
        if (!surface.Create(size, size, 1))
            return nullptr;
        surface.FillAll(white);
        draw(surface, rect);
        // Pending drawing must reach the surface before its image is copied.
        surface.Flush();
        CDV_CGImageRef drawn = CDV_CGImage::CopyFromSurface(surface.GetSurface());
        // Without a copied image the view keeps its white fill and still becomes the icon.
        if (drawn && view.GetCGContext())
            view.GetCGContext()->DrawImage(*drawn, 0.0, 0.0, static_cast<double>(size), static_cast<double>(size));
    }
    CDV_CGImageRef image = view.CreateCGImage();
    if (!image)
        return nullptr;
    auto* icon = new CDV_Icon(CDV_VrimFileEntry::IconSizeClass(size));
    icon->SetCGImage(std::move(image));
    return icon;
}
