// The design library's thumbnail grids in the program.

#include "app/internal/CDV_VrimLibraryGridGlue.h"

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "library/CDV_VrimLibraryDragTable.h"
#include "library/CDV_VrimMyLibraryThumbView_Projects.h"
#include "library/LibraryShapeFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "library/entries/CDV_VrimFileEntrySvg.h"
#include "text/CDV_VrimFont.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/CDV_VrimWorkspaceImport.h"

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {
// The glyph tables of the fonts the fonts view shows, made when a font folder loads its shapes
// and dropped when it unloads them.
std::map<CDV_VrimFont*, std::unique_ptr<LibraryShapeFile>>& GlyphTables()
{
  static std::map<CDV_VrimFont*, std::unique_ptr<LibraryShapeFile>> tables;
  return tables;
}

// The design of a library file as the library places it on a double click: a design file
// (".vrim", ".vrim2") or a member of a bundle file read from its content tag, an SVG file through
// the SVG importer. The caller owns the object; null when nothing loads.
CDV_VrimObject* LoadLibraryDesign(const CDV_Path& path, int64_t memberOffset, int64_t memberLength)
{
  std::string extension = path.GetExtension();
  for (char& c : extension)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "svg" || extension == "svgz")
  {
    CDV_VrimFileEntrySvg entry;
    if (!entry.SetFromFile(path, 0) || !entry.LoadPreview())
      return nullptr;
    return std::exchange(entry.m_pPreviewObject, nullptr);
  }
  if (extension != "vrim" && extension != "vrim2")
    return nullptr;
  CDV_VrimDigiFile_TagContents contents;
  if (memberLength > 0)
    return contents.LoadObjectAt(path, memberOffset, memberLength);
  return contents.LoadObject(path);
}

}  // namespace

void InstallLibraryGridGlue()
{
  RegisterLibraryThumbViews();
  DeclareNativeControllerClass(kDV_LibraryProjectsPane, CDV_ControllerKind::Pane);
  GetWorkspaceImportHooks().takeLibraryDrag = [](uint64_t token, std::vector<SDV_LibraryDropItem>& items) {
    std::unique_ptr<LibraryDragRecord> record = CDV_VrimLibraryDragTable::Get().Take(token);
    if (!record || record->m_nKind != kDV_LibraryDragItems)
      return false;
    items.clear();
    for (const SDV_LibraryDragItem& item : record->m_Items)
      items.push_back({item.kind, item.path, item.memberOffset, item.memberLength});
    return true;
  };
  GetWorkspaceImportHooks().loadDesignGroup = &LoadLibraryDesign;
  CDV_VrimFontShapeHooks& fonts = GetFontShapeHooks();
  fonts.loadShapeFile = [](CDV_VrimFont* font, int64_t, int64_t) {
    std::unique_ptr<LibraryShapeFile>& table = GlyphTables()[font];
    if (!table)
    {
      table = std::make_unique<LibraryShapeFile>();
      table->InitFromFont(*font, true, nullptr);
    }
  };
  fonts.getShapeFile = [](CDV_VrimFont* font) -> void* {
    auto found = GlyphTables().find(font);
    return found == GlyphTables().end() ? nullptr : found->second.get();
  };
  fonts.dropShapeFile = [](CDV_VrimFont* font) { GlyphTables().erase(font); };
}
