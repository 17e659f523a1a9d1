/*
 * Moves pattern-fill data between the live CDV_VrimPatternFill record and the plain value struct
 * that the project-file hooks exchange. Writing copies the fields out and fetches the picture
 * bytes only on request. Reading releases the record's old files, copies the fields in and then
 * takes the picture from the one source that fits the element. InstallJurnPatternHooks puts both
 * directions into the shared hook table, so it has to run before a pattern fill is read or written
 * through that table.
 */
#include "projectfile/CDV_VrimJurnPatternHooks.h"

#include <memory>

#include "document/fills/CDV_VrimPatternFill.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"

namespace
{
// The caller sets v.withData beforehand; it is the one member read here rather than written.
void PatternValuesFromRecord(const CDV_VrimPatternFill& record, CDV_VrimJurnPatternValues& v)
{
    v.source = record.m_pathSource.GetPathString();
    v.imported = record.m_pathImport.GetPathString();
    v.thumbnail = record.m_pathThumbnail.GetPathString();
    v.imageFile = record.m_pathStored.GetPathString();
    v.sourceType = record.m_nSourceType;
    v.panX = record.m_dPanX;
    v.panY = record.m_dPanY;
    v.originX = record.m_dOriginX;
    v.originY = record.m_dOriginY;
    v.width = record.m_dWidth;
    v.height = record.m_dHeight;
    v.offsetType = record.m_nOffsetType;
    v.offset = record.m_dOffset;
    v.rotate = record.m_dRotate;
    v.skew = record.m_dSkew;
    v.transformSync = record.m_bTransformSync != 0;
    v.mirrorH = record.m_bMirrorH != 0;
    v.mirrorV = record.m_bMirrorV != 0;
    v.imageWidth = record.m_dImageWidth;
    v.imageHeight = record.m_dImageHeight;
    v.dpiX = record.m_nDpiX;
    v.dpiY = record.m_nDpiY;
    v.dataId = static_cast<uint64_t>(record.m_nFileNumber);
    v.dataId2 = static_cast<uint64_t>(record.m_nFileRandom);
    v.thumbWidth = record.m_nThumbWidth;
    v.thumbHeight = record.m_nThumbHeight;
    // This value stands only when no data is asked for: 1 stays 1 and every other stored type
    // becomes 2. With data, the type is set again below from the bytes really delivered.
    v.dataType = record.m_nStoredType == 1 ? 1 : 2;
    v.data.clear();
    if (!v.withData)
        return;
    // The picture goes into the file as the stored JPEG bytes, or else as PNG.
    size_t size = 0;
    bool jpeg = false;
    // The cast is needed because GetElementData is not const. The returned array belongs to this
    // function and goes when it returns, so the bytes are copied into v.data.
    std::unique_ptr<uint8_t[]> bytes(const_cast<CDV_VrimPatternFill&>(record).GetElementData(size, jpeg));
    v.dataType = jpeg ? 1 : 2;
    if (bytes && size > 0)
        v.data.assign(bytes.get(), bytes.get() + size);
}

// Each path returns true, so a picture that cannot be taken is not reported through the result.
bool RecordFromPatternValues(const CDV_VrimJurnPatternValues& v, CDV_VrimPatternFill& record)
{
    // Runs while the record still holds its old paths; clearing them first would hide from the
    // release which files the record had.
    CDV_VrimPatternFill::ReleasePatternFile(record);
    record.m_pathStored = CDV_Path();
    record.m_pathThumbnail = CDV_Path();
    record.m_pathSource.SetPath(v.source);
    record.m_pathImport.SetPath(v.imported);
    record.m_nSourceType = v.sourceType;
    record.m_dPanX = v.panX;
    record.m_dPanY = v.panY;
    record.m_dOriginX = v.originX;
    record.m_dOriginY = v.originY;
    record.m_dWidth = v.width;
    record.m_dHeight = v.height;
    record.m_nOffsetType = v.offsetType;
    record.m_dOffset = v.offset;
    record.m_dRotate = v.rotate;
    record.m_dSkew = v.skew;
    record.m_bTransformSync = v.transformSync ? 1 : 0;
    record.m_bMirrorH = v.mirrorH ? 1 : 0;
    record.m_bMirrorV = v.mirrorV ? 1 : 0;
    // The test is "greater than 0", so zero, negative and NaN sizes all become 1.0.
    record.m_dImageWidth = v.imageWidth > 0 ? v.imageWidth : 1.0;
    record.m_dImageHeight = v.imageHeight > 0 ? v.imageHeight : 1.0;
    // A resolution of 0 or less would divide by zero later; it reads as 72.
    record.m_nDpiX = v.dpiX > 0 ? v.dpiX : 72;
    record.m_nDpiY = v.dpiY > 0 ? v.dpiY : 72;
    record.m_nThumbWidth = v.thumbWidth;
    record.m_nThumbHeight = v.thumbHeight;
    record.m_nImageDataType = v.dataType;
    // Goes up on each read, even when the new values equal the old ones.
    ++record.m_nChangeCount;
    const uint8_t* data = v.data.empty() ? nullptr : v.data.data();
    if (v.olderForm)
    {
        // An older element without embedded bytes gives only a file name, so the picture is taken
        // from that file under new numbers.
        if (!data)
        {
            record.NewFileNumbers();
            record.TakePicture(nullptr, 0, false, CDV_Path(v.imageFile.c_str()));
            return true;
        }
        record.NewFileNumbers();
        // The embedded data of an older element is raw pixels, so size and depth must come with
        // it. The sizes are the element's own, not the corrected ones in the record, and lose
        // their fraction: 99.9 becomes 99.
        record.TakeRawPicture(static_cast<int64_t>(v.imageWidth), static_cast<int64_t>(v.imageHeight), v.bitsPerPixel,
                              data, v.data.size());
        return true;
    }
    // An element of this program's own undo steps names files a live record holds: they are
    // shared, numbers and all.
    if (!data && record.TakeRegisteredPicture(CDV_Path(v.imageFile.c_str()), CDV_Path(v.thumbnail.c_str()),
                                              static_cast<int64_t>(v.dataId), static_cast<int64_t>(v.dataId2)))
        return true;
    // Reached when bytes are embedded or no registered picture was taken. The element's numbers
    // are set before TakePicture, which gets a null pointer and size 0 when only the file name is
    // there.
    record.UseFileNumbers(static_cast<int64_t>(v.dataId), static_cast<int64_t>(v.dataId2));
    record.TakePicture(data, v.data.size(), v.dataType == 1, CDV_Path(v.imageFile.c_str()));
    return true;
}
}  // namespace

void InstallJurnPatternHooks()
{
    // The lambdas capture nothing, and creating and deleting stay paired here: a record made by
    // the first is freed by the second.
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    hooks.newPatternFill = [] { return new CDV_VrimPatternFill(); };
    hooks.deletePatternFill = [](CDV_VrimPatternFill* record) { delete record; };
    hooks.getPattern = &PatternValuesFromRecord;
    hooks.setPattern = &RecordFromPatternValues;
}
