// The design library's thumbnail grids in the program.

#include "app/CDV_VrimLibraryGridGlue.h"

#include "library/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "library/CDV_VrimLibraryDragTable.h"
#include "library/CDV_VrimMyLibraryThumbView_Projects.h"
#include "library/LibraryShapeFile.h"
#include "projectfile/library/CDV_VrimFileEntryFolder.h"
#include "text/CDV_VrimFont.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/CDV_VrimWorkspaceImport.h"

#include <map>
#include <memory>

namespace {
// The glyph tables of the fonts the fonts view shows, made when a font folder loads its shapes
// and dropped when it unloads them.
std::map<CDV_VrimFont*, std::unique_ptr<LibraryShapeFile>>& GlyphTables()
{
  static std::map<CDV_VrimFont*, std::unique_ptr<LibraryShapeFile>> tables;
  return tables;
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
      items.push_back({item.kind, item.path});
    return true;
  };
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
