/*
 * Moves data from a content file into a library entry and its pictures onto the screen. The texts,
 * id and list of named items come from the loaded file, while thumbnails are decoded on request
 * from a path and start offset. Drawing runs from the stored-picture functions through the
 * centring or scaling step, which may resize the image it is given, and ends in one copy routine
 * that chooses the method by the kind of context. Icons are painted by a callback into a temporary
 * context and then wrapped.
 */
#include "library/entries/internal/CDV_VrimFileEntryContentFile.h"

#include <cstring>

#include <cairo.h>

#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "library/entries/CDV_VrimFileEntryVrimCanvas.h"
#include "image/CDV_Image.h"
#include "ui/CDV_CGContext.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Icon.h"

// Without a header the entry is left untouched. Otherwise the four texts are overwritten, while
// keywords are added to those the entry already has.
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
            // AddKeyword takes over the copy when it answers true; a refused copy still belongs to
            // this loop and must be deleted here.
            auto* copy = new CDV_String(*keyword);
            if (!entry.AddKeyword(copy))
                delete copy;
        }
    return true;
}

// A null file and a file whose content id is 0 give the same answer.
int64_t ContentFileId(CDV_VrimDigiFile* file)
{
    return file ? static_cast<int64_t>(file->GetContext().m_nContentId) : 0;
}

bool IsContentFileMarked(CDV_VrimDigiFile& file) { return (file.m_nContentFlags & kDigiFlagMarked) != 0; }

void CopyImageToContext(CDV_DrawContext& context, const CDV_Image& image, int64_t x, int64_t y, bool bottomUp)
{
    const int32_t kind = context.GetKind();
    if (kind == 1 || kind == 8) {
        context.DrawImage(image, x, y, bottomUp);
        return;
    }
    // The view bitmaps keep their pixels from direct copies: the picture is painted in.
    cairo_t* cr = context.GetCairo();
    // The picture is first drawn into a temporary kind 1 context, whose surface then serves as the
    // cairo source. If any of this cannot be set up, nothing is painted and the caller is not
    // told.
    CDV_DrawContext picture;
    if (!cr || image.GetWidth() <= 0 || image.GetHeight() <= 0 ||
        !picture.Create(image.GetWidth(), image.GetHeight(), 1) || !picture.GetSurface())
        return;
    picture.DrawImage(image, 0, 0, bottomUp);
    // Drawing still pending on the temporary surface has to be finished before cairo reads it as a
    // source.
    cairo_surface_flush(picture.GetSurface());
    cairo_save(cr);
    // With the identity matrix x and y count in device units, whatever translation or scale the
    // caller has set; the restore below brings that matrix back.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, picture.GetSurface(), static_cast<double>(x), static_cast<double>(y));
    cairo_paint(cr);
    cairo_restore(cr);
}

// An image that fits keeps its size; one too large in either direction is resized in place, so the
// caller's image changes.
void DrawImageCentred(CDV_DrawContext& context, CDV_Image& image, const DV_RECT& rect, unsigned flags)
{
    const int64_t w = rect.right - rect.left;
    const int64_t h = rect.bottom - rect.top;
    if (image.GetWidth() > w || image.GetHeight() > h)
        image.Resize(w, h, true);
    // The position uses the size after the resize. A 60 x 40 image in a rect from 0,0 to 100,80
    // lands at x = 50 - 30 = 20 and y = 40 - 20 = 20.
    const int64_t x = rect.left + w / 2 - image.GetWidth() / 2;
    const int64_t y = rect.top + h / 2 - image.GetHeight() / 2;
    CopyImageToContext(context, image, x, y, (flags & 1) != 0);
}

// The rect gives only the size here; the position comes from x and y alone.
void DrawImageScaled(CDV_DrawContext& context, CDV_Image& image, const DV_RECT& rect, int64_t x, int64_t y)
{
    image.Resize(rect.right - rect.left, rect.bottom - rect.top, true);
    CopyImageToContext(context, image, x, y, false);
}

// The callback runs at most once, before this function returns. The caller owns the icon, and gets
// null when a context or the final image cannot be made.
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
        surface.Flush();
        CDV_CGImageRef drawn = CDV_CGImage::CopyFromSurface(surface.GetSurface());
        // If the surface could not be copied, the view stays white and an icon is still made from
        // it.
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

void DrawStoredThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned flags,
                         CDV_VrimDigiFile_TagContents* tag, const CDV_Path& path, int64_t start)
{
    std::unique_ptr<CDV_Image> picture(tag ? tag->LoadThumbnailAt(path, start) : nullptr);
    if (picture)
        DrawImageCentred(context, *picture, rect, flags);
}

// The answer tells the caller whether a picture was drawn, so that it can show something else when
// the tag or thumbnail is missing.
bool DrawStoredPreview(CDV_DrawContext& context, const DV_RECT& rect, CDV_VrimDigiFile_TagContents* tag,
                       const CDV_Path& path, int64_t start)
{
    std::unique_ptr<CDV_Image> picture(tag ? tag->LoadThumbnailAt(path, start) : nullptr);
    if (!picture)
        return false;
    DrawImageScaled(context, *picture, rect, rect.left, rect.top);
    return true;
}

void AppendContentItems(std::vector<std::unique_ptr<CDV_VrimFileEntryCanvasItem>>& items, CDV_VrimDigiFile& file,
                        CDV_VrimDigiFile_TagContents* tag)
{
    // A file without extras still gets one item, unnamed if there is no tag.
    if (file.GetExtraCount() == 0) {
        auto item = std::make_unique<CDV_VrimFileEntryCanvasItem>();
        if (tag)
            item->m_strName = tag->m_strName;
        items.push_back(std::move(item));
        return;
    }
    for (int64_t t = 0; t < file.GetExtraCount(); ++t) {
        CDV_VrimDigiFile_TagContentsExtra* extra = file.GetExtra(t);
        for (int64_t i = 0; extra && i < extra->GetItemCount(); ++i) {
            auto item = std::make_unique<CDV_VrimFileEntryCanvasItem>();
            if (CDV_VrimDigiFile_TagContents* contents = extra->GetItem(i))
                item->m_strName = contents->m_strName;
            // The index restarts with each extra: extras of two and three items give 0, 1, 0, 1,
            // 2. Missing contents still yield an unnamed item, so the numbering has no gaps.
            item->m_nItem = i;
            items.push_back(std::move(item));
        }
    }
}

CDV_VrimFileEntryCanvasItem* FindContentItem(const std::vector<std::unique_ptr<CDV_VrimFileEntryCanvasItem>>& items,
                                             const CDV_String& name)
{
    // Null is returned for an empty list only. An unknown name falls back to the first item, and
    // of equal names the earliest wins. The pointer stays owned by the list.
    if (items.empty())
        return nullptr;
    const char* wanted = name.GetBuffer() ? name.GetBuffer() : "";
    for (const auto& item : items) {
        const char* have = item->m_strName.GetBuffer() ? item->m_strName.GetBuffer() : "";
        if (std::strcmp(have, wanted) == 0)
            return item.get();
    }
    return items.front().get();
}
