#include "app/CDV_VrimWorkspaceLibraryHost.h"

#include "text/CDV_VrimFont.h"
#include "document/CDV_VrimObject.h"
#include "document/CDV_VrimObjectGlobals.h"
#include "workspace/CDV_VrimControlMatUI.h"
#include "workspace/CDV_VrimWorkspaceImport.h"
#include "workspace/CDV_VrimWorkspaceUI.h"
#include "workspace/CDV_VrimWorkspaceUndoStep.h"

namespace {

// "Add Object"
constexpr int kAddObjectUndoName = 4009;

}  // namespace

CDV_VrimWorkspaceLibraryHost::CDV_VrimWorkspaceLibraryHost(CDV_VrimWorkspaceUI& workspace) : m_Workspace(workspace) {}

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
  return m_Workspace.ApplyFont(font->GetName().GetBuffer(), 0, static_cast<int64_t>(flags)) >= 0;
}

void CDV_VrimWorkspaceLibraryHost::BeginUndoStep()
{
  if (!m_pStep)
    m_pStep = std::make_unique<CDV_VrimWorkspaceUndoStep>(m_Workspace, kAddObjectUndoName, kDV_CommandPageMode);
}

void CDV_VrimWorkspaceLibraryHost::EndUndoStep()
{
  if (!m_pStep)
    return;
  m_pStep->Close();
  m_pStep.reset();
}

void CDV_VrimWorkspaceLibraryHost::Redraw()
{
  m_Workspace.RedrawMat(0);
}

