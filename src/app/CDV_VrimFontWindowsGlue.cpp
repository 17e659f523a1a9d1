/*
 * Connects the font and monogram windows to the workspace, the settings and the installed fonts.
 * InstallFontWindows fills the text services with small functions, declares the window controller
 * classes and adds the font preview to the workspace's window hooks. The functions look up the
 * workspace when they are called, not when they are installed, so they can be installed before it
 * exists and then answer with false, 0 or null.
 */
#include "app/internal/CDV_VrimFontWindowsGlue.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

#include <memory>

#include "settings/CDV_VrimApplicationSettings.h"
#include "workspace/CDV_VrimWorkspaceImport.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimObjectUtilsStrokePath.h"
#include "text/CDV_VrimControlFontPreview.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimFontMissingDialog.h"
#include "text/CDV_VrimMonogramDialog.h"
#include "text/CDV_VrimMonogramRegistry.h"
#include "text/CDV_VrimTextServices.h"
#include "text/CDV_VrimTextStyle.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/commands/CDV_VrimWorkspaceTextCommands.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The installed fonts, listed once on first use.
CDV_VrimFontList* InstalledFonts()
{
  // The list is kept for the rest of the run, so fonts installed later do not show up in it.
  // GetInstalledFontList and the getFontLists service hand out this same object, which callers
  // must not delete.
  static std::unique_ptr<CDV_VrimFontList> list;
  if (!list) {
    list = std::make_unique<CDV_VrimFontList>();
    list->LoadSystemFonts(false);
    list->SortAndRemoveDuplicates();
  }
  return list.get();
}

CDV_VrimPage* CurrentPage()
{
  CDV_VrimWorkspaceUI* workspace = GetWorkspace();
  return workspace ? workspace->GetCurrentPage() : nullptr;
}

}  // namespace

CDV_VrimFontList* GetInstalledFontList()
{
  return InstalledFonts();
}

void InstallFontWindows()
{
  CDV_VrimTextServices& services = GetTextServices();
  services.outlineStroke = [](CDV_VrimObject* object) {
    CDV_VrimObjectUtilsStrokePath stroke;
    return stroke.StrokeObject(object);
  };
  services.getFontLists = InstalledFonts;
  services.isDarkMode = [] {
    // Qt's lightness runs from 0 to 255, so a window colour below the middle counts as dark: 50 is
    // dark, 128 is not. The palette is read at each call, so a change of theme is noticed.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
  };
  services.showFontMenuSample = [] {
    return ApplicationSettings().GetBool("show_font_menu_sample");
  };
  services.getDocumentUnits = [] {
    CDV_VrimWorkspaceUI* workspace = GetWorkspace();
    CDV_VrimDocument* document = workspace ? workspace->GetDocument() : nullptr;
    // Without a workspace or a document the answer is 0, which callers cannot tell from a document
    // whose units are 0.
    return document ? static_cast<int>(document->m_nMatUnits) : 0;
  };
  services.addNewObject = [](CDV_VrimObject* object) {
    CDV_VrimWorkspaceUI* workspace = GetWorkspace();
    // A glyph or text from the font windows comes where new objects go in the view.
    return workspace != nullptr && workspace->AddGroupToPage(object, kDV_PlaceAtPlacementPoint);
  };
  services.applyFontToSelection = [](const CDV_VrimFont& font, int64_t index, uint32_t flags) {
    CDV_VrimWorkspaceUI* workspace = GetWorkspace();
    return workspace != nullptr && workspace->ApplyFont(font.GetName().GetBuffer(), index, flags) != 0;
  };
  services.getSelectedText = []() -> CDV_VrimObject* {
    CDV_VrimPage* page = CurrentPage();
    CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
    // A text is reported only when it is the sole selected object; with two texts selected the
    // answer is null.
    if (!selection || selection->GetCount() != 1)
      return nullptr;
    CDV_VrimObject* object = selection->GetObject(0);
    return object && object->IsText() ? object : nullptr;
  };
  services.getCurrentTextFont = []() -> const CDV_VrimFont* { return &CDV_VrimCurrentTextStyle().GetFont(); };

  DeclareNativeControllerClass(kVrimFontMissingWindow, CDV_ControllerKind::Window);
  DeclareNativeControllerClass(kVrimFontPreviewWindow, CDV_ControllerKind::Window);
  DeclareNativeControllerClass(kVrimMonogramWindow, CDV_ControllerKind::Window);
  DeclareNativeControllerClass(kVrimMonogramFrameView, CDV_ControllerKind::Pane);
  DeclareNativeControllerClass(kVrimMonogramTextView, CDV_ControllerKind::Pane);

  InstallMonogramRegistries();

  // The font preview window of the text commands; the other windows stay with whoever made them.
  SDV_WorkspaceTextWindowHooks hooks = GetWorkspaceTextWindowHooks();
  // The earlier function is copied by value because the new one outlives this call and passes on
  // the kinds it does not handle. It must be taken before createWindow is replaced, or the new
  // function would end up without the earlier windows.
  auto previous = hooks.createWindow;
  hooks.createWindow = [previous](CDV_VrimWorkspaceUI& workspace, EDV_WorkspaceTextWindow kind,
                                  CDV_VrimObject* object) -> CDV_Dialog* {
    if (kind == EDV_WorkspaceTextWindow::FontPreview)
      return new CDV_VrimFontPreviewDialog(&workspace);
    return previous ? previous(workspace, kind, object) : nullptr;
  };
  SetWorkspaceTextWindowHooks(hooks);
}
