/*
 * Carries out the design library's requests on the workspace: opening projects, placing objects,
 * and applying and listing fonts. Most calls are passed on with a check of their input or result.
 * The undo step is the state that joins calls together: between BeginUndoStep and EndUndoStep,
 * AddObjectsToPage places without undo records of its own and reports its changes to the open
 * step.
 */
#include "app/internal/CDV_VrimWorkspaceLibraryHost.h"

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimTextServices.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/sections/CDV_VrimWorkspaceFontLists.h"
#include "workspace/CDV_VrimWorkspaceImport.h"
#include "workspace/CDV_VrimWorkspaceUI.h"
#include "workspace/sections/CDV_VrimWorkspaceUndoStep.h"

namespace {

// "Add Object"
constexpr int kAddObjectUndoName = 4009;
// A placed glyph keeps every attribute of the font's.
constexpr int kGlyphCopyAttributes = 0xFFFF;
constexpr uint64_t kPlaceAsNewObject = 0x40;

// Null while no font list function is installed in the text services, so callers must check the
// result.
CDV_VrimFontList* ProgramFonts()
{
  const auto& lists = GetTextServices().getFontLists;
  return lists ? lists() : nullptr;
}

}  // namespace

CDV_VrimWorkspaceLibraryHost::CDV_VrimWorkspaceLibraryHost(CDV_VrimWorkspaceUI& workspace)
    : CDV_VrimWorkspaceEditing(workspace), m_Workspace(workspace)
{
}

CDV_VrimWorkspaceLibraryHost::~CDV_VrimWorkspaceLibraryHost() = default;

bool CDV_VrimWorkspaceLibraryHost::OpenLibraryProject(const CDV_Path& path)
{
  return m_Workspace.OpenProjectPath(path, 0);
}

bool CDV_VrimWorkspaceLibraryHost::OpenProjectFile(const CDV_Path& path, int64_t flags)
{
  return m_Workspace.OpenProjectPath(path, flags);
}

void CDV_VrimWorkspaceLibraryHost::FinishToolEdits()
{
  if (CDV_VrimControlMatUI* mat = m_Workspace.GetMatView())
    mat->FinishTools();
}

// Takes over the objects: each one either stays on the page or is deleted here, so the caller must
// not use a pointer the page did not keep. A refusal does not stop the loop: if the second of
// three is refused, the first and third are still placed and the answer is false. An empty list
// also answers false.
bool CDV_VrimWorkspaceLibraryHost::AddObjectsToPage(const std::vector<CDV_VrimObject*>& objects, uint64_t flags)
{
  bool placed = !objects.empty();
  // Inside the library's step the page's before and after make the one undo step.
  const int64_t placing = static_cast<int64_t>(flags) | (m_pStep ? kDV_PlaceNoUndo : 0);
  for (CDV_VrimObject* object : objects) {
    const bool added = m_Workspace.AddGroupToPage(object, placing);
    // The placing's own frame took the page's change count: the step is told itself.
    if (added && m_pStep) {
      AddObjectChanges(1);
      m_pStep->ReadChanged();
    }
    // The page keeps the object itself unless it was asked to place a copy; what the page did
    // not keep goes here.
    if (!added || (flags & static_cast<uint64_t>(kDV_PlaceCopy)) != 0)
      delete object;
    placed = added && placed;
  }
  return placed;
}

bool CDV_VrimWorkspaceLibraryHost::ApplyFont(CDV_VrimFont* font, uint64_t flags)
{
  if (font == nullptr || font->GetName().GetBuffer() == nullptr)
    return false;
  // The font is passed on by name, not by pointer; a negative result means failure and zero counts
  // as success.
  return m_Workspace.ApplyFont(font->GetName().GetBuffer(), 0, static_cast<int64_t>(flags)) >= 0;
}

void CDV_VrimWorkspaceLibraryHost::BeginUndoStep()
{
  // Begins are not counted: after two of them a single EndUndoStep closes the step.
  if (!m_pStep)
    m_pStep = std::make_unique<CDV_VrimWorkspaceUndoStep>(m_Workspace, kAddObjectUndoName, kDV_CommandPageMode);
}

void CDV_VrimWorkspaceLibraryHost::EndUndoStep()
{
  if (!m_pStep)
    return;
  // Closed before it is released; once the pointer is null, AddObjectsToPage leaves undo to the
  // workspace again.
  m_pStep->Close();
  m_pStep.reset();
}

std::vector<CDV_VrimFont*> CDV_VrimWorkspaceLibraryHost::GetFontList(int kind)
{
  CDV_VrimFontList* fonts = ProgramFonts();
  if (fonts == nullptr)
    return {};
  if (kind == kVrimFontListAll)
    return fonts->GetList(kVrimFontListAll);
  // The other kinds are kept by the workspace as names and are looked up in the program's list
  // below. An unknown kind leaves this empty and gives an empty result.
  std::vector<std::string> names;
  const CDV_VrimWorkspaceFontLists& lists = m_Workspace.GetFontLists();
  if (kind == kVrimFontListFavourites)
    names = lists.GetFavorites();
  else if (kind == kVrimFontListDocument)
    for (const CDV_VrimWorkspaceFontLists::InUse& used : lists.GetInUse())
      names.push_back(used.name);
  else if (kind == kVrimFontListRecent)
    names = lists.GetRecent();
  std::vector<CDV_VrimFont*> found;
  // Keeps the order of the names and drops those the program has no font for, so the result can be
  // shorter than the workspace's list.
  for (const std::string& name : names)
    if (CDV_VrimFont* font = fonts->FindFont(CDV_String(name.c_str()), kVrimFontListAll))
      found.push_back(font);
  return found;
}

bool CDV_VrimWorkspaceLibraryHost::AddFavoriteFont(const char* name)
{
  if (name == nullptr || name[0] == 0)
    return false;
  // The change is judged by the number of favourites before and after, so a call that leaves that
  // number as it was answers false.
  const size_t before = m_Workspace.GetFontLists().GetFavorites().size();
  m_Workspace.AddFavoriteFont(name);
  return m_Workspace.GetFontLists().GetFavorites().size() != before;
}

bool CDV_VrimWorkspaceLibraryHost::RemoveFavoriteFont(const char* name)
{
  if (name == nullptr || name[0] == 0)
    return false;
  const size_t before = m_Workspace.GetFontLists().GetFavorites().size();
  m_Workspace.RemoveFavoriteFont(name);
  return m_Workspace.GetFontLists().GetFavorites().size() != before;
}

bool CDV_VrimWorkspaceLibraryHost::LoadFontFile()
{
  return m_Workspace.OpenFontDialog();
}

bool CDV_VrimWorkspaceLibraryHost::InsertGlyph(CDV_VrimObject* glyph)
{
  // A copy is placed because AddObjectsToPage takes over what it is given and may delete it; the
  // glyph passed in stays with its owner.
  CDV_VrimObject* copy = glyph != nullptr ? glyph->Clone(kVrimCloneGeometry, kGlyphCopyAttributes) : nullptr;
  return copy != nullptr && AddObjectsToPage({copy}, kPlaceAsNewObject);
}
