// What the publish and share windows ask of the workspace that owns them: the editing services
// give the current document and page; the extras the first online account, the installation
// id, a modal run of the sign-in dialog and the project file writer. The workspace fills it;
// tests use fakes.
#pragma once

#include <cstdint>
#include <string>

#include "document/CDV_VrimEditingHost.h"

class CDV_Path;
class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimOnlineAccount;
class CDV_VrimPage;
class CDV_VrimProjectNotes;
class CDV_VrimPublishLoginDialog;

class CDV_VrimPublishWindowHost : public virtual CDV_VrimEditingHost
{
public:
  // The project notes of the current document (the share window edits them directly).
  virtual CDV_VrimProjectNotes* GetProjectNotes() { return nullptr; }
  virtual CDV_VrimOnlineAccount* GetFirstAccount() { return nullptr; }
  virtual std::string GetInstallationId() { return std::string(); }
  virtual void* GetMainWindow() { return nullptr; }
  // Runs the sign-in dialog modally (the caller deletes it afterwards). The default runs its
  // window by class name.
  virtual void RunLoginDialog(CDV_VrimPublishLoginDialog* dialog);
  // Writes the document into a project file of the current format; false when it cannot.
  virtual bool WriteProjectFile(CDV_VrimDocument* document, const CDV_Path& path)
  {
    (void)document;
    (void)path;
    return false;
  }
  // Reads the instructions kept in the document's file into the folder and the notes.
  virtual bool ReadProjectHelp(CDV_VrimDocument* document, const CDV_Path& folder, CDV_VrimProjectNotes& notes)
  {
    (void)document;
    (void)folder;
    (void)notes;
    return false;
  }
};

// Copies the page's selection for a publish item: one selected object is copied, several are
// copied in page order into a new group named "<Group>". The copy is passed through the identity
// transform and handed over detached (the caller owns it). Null when nothing is selected.
CDV_VrimObject* CopyPageSelectionForPublish(CDV_VrimPage* page);
