// What the font and monogram windows need from the workspace and from the object utilities,
// filled by the program at start-up (tests fill fakes). An empty entry means the service is not
// there; the callers then do without it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class CDV_ContentKey;
class CDV_Image;
class CDV_String;
class CDV_VrimFont;
class CDV_VrimFontList;
class CDV_VrimMonogramFolder;
class CDV_VrimObject;

struct CDV_VrimTextServices
{
    // Replaces the object in its parent by the filled outline of its stroke; false when nothing
    // was replaced.
    std::function<bool(CDV_VrimObject* object)> outlineStroke;
    // The workspace's font lists (the all-fonts vector is kind 0); null when there are none.
    std::function<CDV_VrimFontList*()> getFontLists;
    // The workspace's key for digital content fonts; null when there is none.
    std::function<const CDV_ContentKey*()> getContentKey;
    // True while the desktop shows its dark appearance.
    std::function<bool()> isDarkMode;
    // The setting "show_font_menu_sample".
    std::function<bool()> showFontMenuSample;
    // The unit index of the current document: 0 inches, 1 millimetres, 2 centimetres.
    std::function<int()> getDocumentUnits;
    // Adds a new object (taken over) to the current page at its own position, selects it and
    // records one undo step; false when there is no page (the object then stays the caller's).
    std::function<bool(CDV_VrimObject* object)> addNewObject;
    // Applies the font (at that index of the all-fonts vector) to the selected text with the
    // flags (8 with undo, 16 with the font drop list updated) and redraws; false when nothing
    // was applied.
    std::function<bool(const CDV_VrimFont& font, int64_t index, uint32_t flags)> applyFontToSelection;
    // The selection's single text object (not owned), or null.
    std::function<CDV_VrimObject*()> getSelectedText;
    // The current text font of the application, or null.
    std::function<const CDV_VrimFont*()> getCurrentTextFont;
    // The stored preview picture of a digital content font (a new image owned by the caller), or
    // null when the file has none or cannot be read.
    std::function<CDV_Image*(const CDV_VrimFont& font, const CDV_ContentKey* key)> loadContentFontPreview;
    // The category folders of the monogram-frame (kind 13) or monogram-text (kind 14) library, in
    // list order (not owned).
    std::function<std::vector<CDV_VrimMonogramFolder*>(int kind)> getMonogramFolders;
};

// The one record of the process.
CDV_VrimTextServices& GetTextServices();
