// The design library's entry of a file, asked for by the lists that keep files by location (the
// recent downloads): the entry a collection's tree already holds, or one the collection makes.
#pragma once

#include <cstdint>

class CDV_Path;
class CDV_VrimFileEntry;
class CDV_VrimMyLibraryManager;

// Create flag of FindOrMakeFileEntry: bit 0 makes a missing entry.
constexpr unsigned kDV_MakeFileEntry = 1;

// Null when no file exists at `location`. Otherwise the item of the library's tree that holds the
// location (with a title the bundle folder of the location itself, else the folder of the
// location's directory; the favourites and recent-downloads folders never count), and in it the
// entry captioned `title` (when one is given), else the entry of that location. When neither is
// found and bit 0 of `create` is set, the library makes the entry, which goes into that item
// (or, for a bundle made anew, into the folder of its directory) when the tree has one; for a
// bundle file with a title the member of that caption is the answer. Otherwise null.
// `folder` is the folder entry that asks (the recent-downloads folder); it is never the item.
CDV_VrimFileEntry* FindOrMakeFileEntry(CDV_VrimMyLibraryManager* library, const CDV_Path& location,
                                       const char* title, CDV_VrimFileEntry* folder,
                                       unsigned create);
