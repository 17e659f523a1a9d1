// What the entries of content files share: taking the texts of a file's header tag, and placing
// a decoded picture into a thumbnail rectangle.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/CDV_UiTypes.h"

class CDV_DrawContext;
class CDV_Icon;
class CDV_Image;
class CDV_Path;
class CDV_String;
class CDV_VrimDigiFile;
class CDV_VrimDigiFile_TagContents;
struct CDV_VrimFileEntryCanvasItem;
class CDV_VrimFileEntry;

// Title, artist, category and description of the file's header tag (as they are, without the
// setters' limits), and its keywords appended in order; false when the file has no header tag.
bool TakeContentFileTexts(CDV_VrimFileEntry& entry, CDV_VrimDigiFile& file);
// The content id of the file; 0 for null.
int64_t ContentFileId(CDV_VrimDigiFile* file);
// True when the content file carries the marked flag.
bool IsContentFileMarked(CDV_VrimDigiFile& file);
// Copies the picture's pixels to (x, y) of the surface in surface pixels (the drawing matrix
// left aside), bottom-up when asked, whatever the surface's kind: an image surface takes them
// straight, a view bitmap through an image surface of the picture's own.
void CopyImageToContext(CDV_DrawContext& context, const CDV_Image& image, int64_t x, int64_t y, bool bottomUp);
// Shrinks a picture larger than the rectangle to fit it (proportions kept) and copies it centred
// into the rectangle; flag bit 0 draws bottom-up.
void DrawImageCentred(CDV_DrawContext& context, CDV_Image& image, const DV_RECT& rect, unsigned flags);
// Resizes the picture to fit the rectangle (also enlarging, proportions kept) and copies it at
// (x, y).
void DrawImageScaled(CDV_DrawContext& context, CDV_Image& image, const DV_RECT& rect, int64_t x, int64_t y);
// The entries' icon routine with a drawing of their own: `draw` paints into a white size x size
// surface (with `oneSurface` straight into the view surface), whose image becomes an icon of the
// matching size class; null when no image comes.
CDV_Icon* CreateEntryIcon(int64_t size, bool oneSurface,
                          const std::function<void(CDV_DrawContext&, const DV_RECT&)>& draw);
// The thumbnail stored in the tag of the content file that starts at `start` in the file:
// shrunk to fit and centred in the rectangle. Nothing is drawn without one.
void DrawStoredThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned flags,
                         CDV_VrimDigiFile_TagContents* tag, const CDV_Path& path, int64_t start);
// The same picture fitted to the rectangle at its corner; false without one.
bool DrawStoredPreview(CDV_DrawContext& context, const DV_RECT& rect, CDV_VrimDigiFile_TagContents* tag,
                       const CDV_Path& path, int64_t start);
// Appends the items of each extra-contents tag of the file (numbered from 0 in each tag), or
// one item named like the tag when the file has none.
void AppendContentItems(std::vector<std::unique_ptr<CDV_VrimFileEntryCanvasItem>>& items, CDV_VrimDigiFile& file,
                        CDV_VrimDigiFile_TagContents* tag);
// The first item named exactly so; else the first; null for an empty list.
CDV_VrimFileEntryCanvasItem* FindContentItem(const std::vector<std::unique_ptr<CDV_VrimFileEntryCanvasItem>>& items,
                                             const CDV_String& name);
