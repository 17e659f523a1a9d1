/*
 * Supplies the pictures objects can be filled with, read from plain image files or from pattern
 * files with embedded image data. LoadImage and CreateImage are two ways to the same picture. The
 * base class builds CreateImage on LoadImage, while the digi kind builds LoadImage on CreateImage
 * through CopyCreated, so a subclass must supply at least one of them itself or the two call each
 * other without end. DrawThumbnail keeps a scaled copy until ResetCache drops it.
 * LoadPatternFolder turns a folder into patterns that the caller then owns.
 */
#include "workspace/internal/CDV_VrimFillPattern.h"

#include <memory>

#include "foundation/CDV_FileTypeRegistration.h"
#include "foundation/CDV_String.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentPattern.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "image/CDV_Image.h"

namespace {

// Content files are read with their header and with the pattern's picture data, which the
// record's image is decoded from.
constexpr uint32_t kPatternReadOptions = 3 | kDigiLoadObjects;

// A 32-bit image of a file through the program's file-type registration; false when no
// importer takes it.
bool ReadImageFile(const CDV_Path& path, CDV_Image& image)
{
    CDV_FileTypeRegistration* registration = FindFileTypeRegistration(nullptr);
    if (!registration || path.IsEmpty())
        return false;
    std::unique_ptr<CDV_FileImporter> importer(
        registration->FindImporterForFile(path, CDV_ImportMode::Mode1, CDV_ImporterInstance::Fresh));
    // The steps run in order and stop at the first failure, so the image is not written unless an
    // importer was found and has loaded the file.
    return importer && importer->LoadFile(path) && importer->CopyToImage(&image, nullptr, 32);
}

bool CopyCreated(CDV_VrimFillPattern& pattern, CDV_Image& image)
{
    // CreateImage hands over ownership. The base version returns an object even when loading
    // failed, so a non-null pointer does not prove there is a picture and the width is tested too.
    std::unique_ptr<CDV_Image> made(pattern.CreateImage());
    return made && made->GetWidth() > 0 && image.CopyFrom(*made);
}

}  // namespace

CDV_VrimFillPattern::~CDV_VrimFillPattern() = default;

bool CDV_VrimFillPattern::SetFile(const CDV_Path& path)
{
    m_pathFile = path;
    return true;
}

bool CDV_VrimFillPattern::LoadImage(CDV_Image& image)
{
    return ReadImageFile(m_pathFile, image);
}

// The caller owns the result. The outcome of LoadImage is not reported, so callers have to look at
// the image's size.
CDV_Image* CDV_VrimFillPattern::CreateImage()
{
    CDV_Image* image = new CDV_Image();
    LoadImage(*image);
    return image;
}

void CDV_VrimFillPattern::ResetCache()
{
    m_dcThumbnail.ReleaseSurface();
    m_bThumbnailValid = 0;
}

// The cached thumbnail is built on the first draw that succeeds and is then reused as it is,
// whatever box later calls pass; only its centring follows the box. A failed load leaves the flag
// at 0, so the next draw tries again.
void CDV_VrimFillPattern::DrawThumbnail(CDV_DrawContext& dc, int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    int64_t x = left + 2, y = top + 2;
    const int64_t W = right - left - 4, H = bottom - top - 4;
    if (!m_bThumbnailValid && W > 0 && H > 0) {
        CDV_Image image;
        if (LoadImage(image) && image.GetWidth() > 0 && image.GetHeight() > 0) {
            const int64_t w = image.GetWidth(), h = image.GetHeight();
            // Fits the width first, then the height if that is too tall. In a 100 by 100 area a
            // 400 by 200 image becomes 100 by 50; a 200 by 400 one would be 200 high, so it
            // becomes 50 by 100.
            int64_t thumbH = h * W / w, thumbW = W;
            if (H < thumbH) {
                thumbH = H;
                thumbW = w * H / h;
            }
            // Integer division can bring a side to 0: a 1 by 1000 image in a 100 by 100 area gets
            // width 1 * 100 / 1000 = 0, and nothing is drawn.
            if (thumbW > 0 && thumbH > 0) {
                image.Resize(thumbW, thumbH, false);
                if (m_dcThumbnail.Create(thumbW, thumbH, 1)) {
                    m_dcThumbnail.FillAll(0xFFFFFFu);
                    m_dcThumbnail.DrawImage(image, 0, 0, false);
                    m_bThumbnailValid = 1;
                }
            }
        }
    }
    if (!m_bThumbnailValid)
        return;
    x += (W - m_dcThumbnail.GetWidth()) / 2;
    y += (H - m_dcThumbnail.GetHeight()) / 2;
    dc.Save();
    dc.Translate(static_cast<double>(x), static_cast<double>(y));
    m_dcThumbnail.DrawInto(dc, 0.0, 0.0);
    dc.Restore();
}

CDV_VrimFillPattern_Digi::~CDV_VrimFillPattern_Digi()
{
    delete m_pTag;
}

// Everything is checked before a member changes, so a failed call leaves the pattern as it was.
// The fields go into a tag of its own because the file belongs to the caller, and
// LoadPatternFolder destroys it right after this call.
bool CDV_VrimFillPattern_Digi::Init(const CDV_Path& path, CDV_VrimDigiFile* file)
{
    if (!file)
        return false;
    auto* pattern = dynamic_cast<CDV_VrimDigiFile_TagContentPattern*>(file->GetPattern());
    CDV_VrimDigiFile_TagHeader* header = file->GetHeader();
    if (!pattern || !header)
        return false;
    m_strName = header->m_strTitle;
    m_pathFile = path;
    delete m_pTag;
    m_pTag = new CDV_VrimDigiFile_TagContentPattern();
    CDV_VrimDigiFile_TagContentPattern& t = *m_pTag;
    t.m_nRead = pattern->m_nRead;
    t.m_nValue = pattern->m_nValue;
    t.m_source = pattern->m_source;
    t.m_nThumbnailType = pattern->m_nThumbnailType;
    t.m_nThumbnailWidth = pattern->m_nThumbnailWidth;
    t.m_nThumbnailHeight = pattern->m_nThumbnailHeight;
    t.m_nThumbnailPosition = pattern->m_nThumbnailPosition;
    t.m_nThumbnailSize = pattern->m_nThumbnailSize;
    t.m_nPictureWidth = pattern->m_nPictureWidth;
    t.m_nPictureHeight = pattern->m_nPictureHeight;
    t.m_nBitsPerPixel = pattern->m_nBitsPerPixel;
    t.m_nResolutionX = pattern->m_nResolutionX;
    t.m_nResolutionY = pattern->m_nResolutionY;
    t.m_nImageType = pattern->m_nImageType;
    t.m_nImageDataPosition = pattern->m_nImageDataPosition;
    t.m_nImageDataLength = pattern->m_nImageDataLength;
    t.m_imageData = pattern->m_imageData;
    return true;
}

bool CDV_VrimFillPattern_Digi::LoadImage(CDV_Image& image)
{
    return CopyCreated(*this, image);
}

CDV_Image* CDV_VrimFillPattern_Digi::CreateImage()
{
    return m_pTag ? m_pTag->DecodeImageData() : nullptr;
}

bool CDV_VrimFillPattern2::LoadImage(CDV_Image& image)
{
    return CopyCreated(*this, image);
}

bool LoadPatternFolder(std::vector<CDV_VrimFillPattern*>& patterns, const CDV_Path& folder)
{
    std::vector<CDV_Path*> children;
    folder.GetChildPaths(children);
    std::vector<CDV_Path*> jpegs;
    // Pattern files are added during this pass and JPEGs are put aside, so patterns come first in
    // the result. Each path is deleted once: here, or in the second loop for a JPEG.
    for (CDV_Path* child : children) {
        const std::string extension = child->GetExtension();
        if (AsciiEqualNoCase(extension, "jpg")) {
            jpegs.push_back(child);
            continue;
        }
        if (AsciiEqualNoCase(extension, "vrimpat")) {
            // A pattern file carries its own signature, which only the pattern kind accepts.
            std::unique_ptr<CDV_VrimDigiFile> file(new CDV_VrimDigiPattern());
            if (file->LoadFile(*child, kPatternReadOptions)) {
                auto* pattern = new CDV_VrimFillPattern_Digi();
                if (pattern->Init(*child, file.get()))
                    patterns.push_back(pattern);
                else
                    delete pattern;
            }
        }
        delete child;
    }
    CDV_FileTypeRegistration* registration = FindFileTypeRegistration(nullptr);
    for (CDV_Path* jpeg : jpegs) {
        std::unique_ptr<CDV_FileImporter> importer(
            registration ? registration->FindImporterForFile(*jpeg, CDV_ImportMode::Mode1, CDV_ImporterInstance::Fresh)
                         : nullptr);
        // The importer only proves that the file can be read; the pattern stores the path and
        // loads the picture again when it is needed.
        if (importer && importer->LoadFile(*jpeg)) {
            auto* pattern = new CDV_VrimFillPattern();
            pattern->SetFile(*jpeg);
            patterns.push_back(pattern);
        }
        delete jpeg;
    }
    return true;
}
