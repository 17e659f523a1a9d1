// File dialogs: Show with a scripted panel (save, open, several files, folder, cancel), the
// result records, the folder chooser, the replace prompt, the cloud-drive hooks, the preview
// hook, and one run of the real QFileDialog offscreen.
#include <gtest/gtest.h>

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QFileSystemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_FileTypeRegistration.h"
#include "foundation/CDV_FileTypes.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_FileDialogCloud.h"
#include "ui/CDV_FileDialogPanels.h"
#include "ui/internal/CDV_VrimChooseFolderUI.h"
#include "ui/native/CDVNS_FileDialog.h"

namespace file_dialog_test {

namespace {

// A panel that answers from a script and keeps the requests it was shown.
struct PanelScript
{
  // Used from the front, one for each Run, so a test queues them in the order of its Show calls.
  std::deque<CDV_FilePanelAnswer> answers;
  // Kept here and not in the panel, because the factory makes a new panel each time it is called.
  std::vector<CDV_FilePanelRequest> requests;
};

class ScriptedPanel : public CDV_FilePanel
{
public:
  // The script is borrowed: it belongs to the fixture and has to outlive the panel.
  explicit ScriptedPanel(PanelScript* script) : m_pScript(script) {}
  bool Run(const CDV_FilePanelRequest& request, CDV_FilePanelAnswer& answer) override
  {
    m_pScript->requests.push_back(request);
    if (m_pScript->answers.empty()) {
      // A script that has run out acts like a cancel. The answer is reset first, so no path from
      // the caller's object is left in it.
      answer = CDV_FilePanelAnswer();
      return false;
    }
    answer = m_pScript->answers.front();
    m_pScript->answers.pop_front();
    // Reads the copy, since the queue's front element is gone after the pop.
    return answer.m_bConfirmed;
  }

private:
  PanelScript* m_pScript;
};

// The format index stays 0 unless a test plays a user who picks another type.
CDV_FilePanelAnswer Confirmed(std::vector<std::string> paths, int64_t formatIndex = 0)
{
  CDV_FilePanelAnswer answer;
  answer.m_bConfirmed = true;
  answer.m_vPaths = std::move(paths);
  answer.m_nFormatIndex = formatIndex;
  return answer;
}

// What a result handler saw.
struct Seen
{
  // A counter and not a flag, because the tests require exactly one event for each Show.
  int calls = 0;
  bool accepted = false;
  // Starts at -1, which no test expects, so a handler that did not run cannot pass for a cancelled
  // result with 0 paths.
  int64_t count = -1;
  std::vector<std::string> paths;
  int64_t formatIndex = -1;
  void* format = nullptr;
  int64_t userValue = 0;
};

class RecordingHandler : public CDV_FileDialog::ResultHandler
{
public:
  RecordingHandler(Seen* seen, bool destroy) : m_pSeen(seen), m_bDestroy(destroy) {}
  void Invoke(CDV_FileDialog* dialog) override
  {
    // Both members are copied to locals first, so the code up to Destroy does not depend on the
    // handler still being there.
    Seen* seen = m_pSeen;
    const bool destroy = m_bDestroy;
    ++seen->calls;
    const CDV_FileDialogResult* result = dialog->GetResult();
    seen->accepted = result->m_bAccepted != 0;
    seen->count = result->m_nPathCount;
    seen->formatIndex = result->m_nFormatIndex;
    seen->format = result->m_pFormat;
    seen->userValue = result->m_nUserValue;
    std::vector<CDV_Path*> paths;
    // The vector is filled with pointers that the caller has to release, which is why
    // ClearPathVector follows once the texts are copied.
    result->GetPaths(paths);
    seen->paths.clear();
    for (CDV_Path* path : paths)
      seen->paths.push_back(path->GetPathString());
    ClearPathVector(paths);
    // The usual handler: the dialog goes away from inside its own event (and this handler with
    // it: nothing of it is touched afterwards).
    if (destroy)
      dialog->Destroy();
  }

private:
  Seen* m_pSeen;
  bool m_bDestroy;
};

class FileDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Puts the scripted panel in place of the usual one and keeps the factory that was there. The
    // lambda holds this fixture's address, so TearDown must put the old factory back before the
    // fixture is gone.
    m_previous = SetFilePanelFactory([this]() -> std::unique_ptr<CDV_FilePanel> {
      return std::make_unique<ScriptedPanel>(&m_script);
    });
  }
  void TearDown() override { SetFilePanelFactory(m_previous); }

  // Runs Show on a new dialog of the mode; the handler destroys it.
  Seen ShowWith(int32_t mode, CDV_FileDialogParams* params, const std::vector<void*>& formats = {})
  {
    Seen seen;
    // Not deleted here: the handler destroys the dialog during Show, so the pointer must not be
    // used after that call. The params are handed over too; callers make them with new and do not
    // delete them.
    auto* dialog = new CDV_FileDialog(mode);
    // Set before Show, because the result's format object is picked from this list while Show
    // runs.
    dialog->GetFormatObjects() = formats;
    // True is expected for a cancelled panel as well; whether the user accepted is told by the
    // result alone. Returning seen straight afterwards relies on the handler having run before
    // Show returns.
    EXPECT_TRUE(dialog->Show(params, nullptr, new RecordingHandler(&seen, true)));
    return seen;
  }

  PanelScript m_script;
  CDV_FilePanelFactory m_previous;
};

TEST_F(FileDialogTest, CancelFiresTheResultOnceNotAccepted)
{
  for (int32_t mode : {kDV_FileDialogModeSave, kDV_FileDialogModeOpen, kDV_FileDialogModeChooseFile,
                       kDV_FileDialogModeChooseFolder}) {
    m_script.answers.push_back(CDV_FilePanelAnswer());  // the user cancels
    auto* params = new CDV_FileDialogParams;
    // An arbitrary value that has to come back in the result, which shows that it is carried over
    // even when the user cancels.
    params->m_nUserValue = 77;
    const Seen seen = ShowWith(mode, params);
    EXPECT_EQ(seen.calls, 1) << "mode " << mode;
    EXPECT_FALSE(seen.accepted);
    EXPECT_EQ(seen.count, 0);
    EXPECT_TRUE(seen.paths.empty());
    EXPECT_EQ(seen.userValue, 77);
  }
  // One request for each mode in loop order, so index 2 belongs to ChooseFile and index 3 to
  // ChooseFolder.
  EXPECT_EQ(m_script.requests.size(), 4u);
  // Modes 2 and 3 both run the folder panel.
  EXPECT_EQ(m_script.requests[2].m_Kind, CDV_FilePanelKind::Folder);
  EXPECT_EQ(m_script.requests[3].m_Kind, CDV_FilePanelKind::Folder);
}

TEST_F(FileDialogTest, NoPanelStillFiresACancelledResult)
{
  // The saved factory is the fixture's scripted one; it is put back right after the call, so that
  // only this Show goes without a panel.
  const CDV_FilePanelFactory saved = SetFilePanelFactory(nullptr);
  // Null params are allowed as well.
  const Seen seen = ShowWith(kDV_FileDialogModeOpen, nullptr);
  SetFilePanelFactory(saved);
  // The event has to come even without a panel, since it is the handler that destroys the dialog
  // here.
  EXPECT_EQ(seen.calls, 1);
  EXPECT_FALSE(seen.accepted);
  EXPECT_EQ(seen.count, 0);
}

TEST_F(FileDialogTest, OpenWithSeveralFiles)
{
  m_script.answers.push_back(Confirmed({"/data/a.svg", "/data/b.svg", "/data/c.pdf"}));
  auto* params = new CDV_FileDialogParams;
  params->m_nFlags = kDV_FileDialogMultiple;
  Seen seen;
  auto* dialog = new CDV_FileOpenDialog;
  // This handler does not destroy the dialog, so its result can be examined after Show; the test
  // calls Destroy itself.
  dialog->Show(params, nullptr, new RecordingHandler(&seen, false));
  EXPECT_EQ(seen.calls, 1);
  EXPECT_TRUE(seen.accepted);
  // The count includes the first path: one in m_FirstPath and two in m_vFurtherPaths.
  EXPECT_EQ(seen.count, 3);
  const CDV_FileDialogResult* result = dialog->GetResult();
  EXPECT_EQ(result->m_FirstPath.GetPathString(), "/data/a.svg");
  ASSERT_EQ(result->m_vFurtherPaths.size(), 2u);
  EXPECT_EQ(result->m_vFurtherPaths[1].GetPathString(), "/data/c.pdf");
  EXPECT_EQ(seen.paths, (std::vector<std::string>{"/data/a.svg", "/data/b.svg", "/data/c.pdf"}));
  ASSERT_EQ(m_script.requests.size(), 1u);
  EXPECT_TRUE(m_script.requests[0].m_bMultipleSelection);
  EXPECT_FALSE(m_script.requests[0].m_bCanCreateFolders);
  dialog->Destroy();

  // Without the flag one file is taken, whatever the panel answered.
  m_script.answers.push_back(Confirmed({"/data/a.svg", "/data/b.svg"}));
  const Seen single = ShowWith(kDV_FileDialogModeOpen, new CDV_FileDialogParams);
  // The panel answered two paths, but the second is dropped because the request did not allow
  // several.
  EXPECT_EQ(single.count, 1);
  EXPECT_FALSE(m_script.requests[1].m_bMultipleSelection);
}

TEST_F(FileDialogTest, SaveFormatObjectOfThePickedIndex)
{
  // Stand for format objects. Only their addresses are compared, so their values do not matter.
  int pdf = 0;
  int svg = 0;
  struct Case
  {
    int64_t index;
    uint64_t flags;
    void* expected;
  };
  // Three types are listed below but just two format objects exist. Index 2 is therefore a valid
  // type without an object and gives null, whereas index 1 gives &svg.
  const Case cases[] = {
      {1, kDV_FileDialogFileTypes, &svg},
      {0, kDV_FileDialogFileTypes, &pdf},
      {2, kDV_FileDialogFileTypes, nullptr},  // past the format objects
      {1, 0, &pdf},                           // no type list: the index stays 0
  };
  for (const Case& c : cases) {
    m_script.answers.push_back(Confirmed({"/out/drawing.svg"}, c.index));
    auto* params = new CDV_FileDialogParams;
    params->m_nFlags = c.flags;
    params->m_FileTypes.AddFilterSpec("*.pdf", false, 0, kDV_FileTypeAppend);
    params->m_FileTypes.AddFilterSpec("*.svg", false, 0, kDV_FileTypeAppend);
    params->m_FileTypes.AddFilterSpec("*.jpg", false, 0, kDV_FileTypeAppend);
    const Seen seen = ShowWith(kDV_FileDialogModeSave, params, {&pdf, &svg});
    EXPECT_TRUE(seen.accepted);
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.format, c.expected) << "index " << c.index;
  }
  // The first request came from a case with the type-list flag, the last one from the case without
  // it.
  const CDV_FilePanelRequest& request = m_script.requests.front();
  EXPECT_EQ(request.m_Kind, CDV_FilePanelKind::Save);
  EXPECT_TRUE(request.m_bCanCreateFolders);
  ASSERT_EQ(request.m_vFormats.size(), 3u);
  // The pattern "*.jpg" reaches the panel as the bare extension.
  EXPECT_EQ(request.m_vFormats[2].m_vExtensions, std::vector<std::string>{"jpg"});
  // The params held three types here too; without the flag none of them is passed on.
  EXPECT_TRUE(m_script.requests.back().m_vFormats.empty());
}

TEST_F(FileDialogTest, FolderPanelIgnoresSeveralFilesAndTakesThePrompt)
{
  m_script.answers.push_back(Confirmed({"/work/a", "/work/b", "/work/c"}));
  auto* params = new CDV_FileDialogParams;
  // The flag for several files is set on purpose: a folder request must ignore it, and of the
  // three answered folders only "/work/a" may remain.
  params->m_nFlags = kDV_FileDialogMultiple | kDV_FileDialogPrompt | kDV_FileDialogTitle | kDV_FileDialogDefaultName;
  params->m_strPrompt = "Use Folder";
  params->m_strTitle = "Where to";
  params->m_strDefaultName = "/home/someone/Designs/";
  const Seen seen = ShowWith(kDV_FileDialogModeChooseFolder, params);
  EXPECT_TRUE(seen.accepted);
  EXPECT_EQ(seen.count, 1);
  EXPECT_EQ(seen.paths, std::vector<std::string>{"/work/a"});
  const CDV_FilePanelRequest& request = m_script.requests.at(0);
  EXPECT_FALSE(request.m_bMultipleSelection);
  EXPECT_TRUE(request.m_bCanCreateFolders);
  EXPECT_EQ(request.m_strPrompt, "Use Folder");
  EXPECT_TRUE(request.m_bHasTitle);
  EXPECT_EQ(request.m_strTitle, "Where to");
  EXPECT_FALSE(request.m_bShowsHiddenFiles);

  // Without the flags the texts are not read.
  m_script.answers.push_back(Confirmed({"/work/a"}));
  // The same fields are filled but no flag is set, so the request must carry empty texts.
  auto* plain = new CDV_FileDialogParams;
  plain->m_strPrompt = "Ignored";
  plain->m_strTitle = "Ignored";
  plain->m_strDefaultName = "/x/ignored.svg";
  ShowWith(kDV_FileDialogModeChooseFolder, plain);
  EXPECT_EQ(m_script.requests.at(1).m_strPrompt, "");
  EXPECT_FALSE(m_script.requests.at(1).m_bHasTitle);
  EXPECT_EQ(m_script.requests.at(1).m_strName, "");
}

TEST_F(FileDialogTest, DefaultNameFillsTheNameFieldWithItsLastComponent)
{
  // A cancel is enough, as only the request is examined.
  m_script.answers.push_back(CDV_FilePanelAnswer());
  auto* params = new CDV_FileDialogParams;
  params->m_nFlags = kDV_FileDialogDefaultName;
  params->m_strDefaultName = "/home/someone/drawing.svg";
  ShowWith(kDV_FileDialogModeSave, params);
  // The folder part is cut off: "/home/someone/drawing.svg" leaves "drawing.svg".
  EXPECT_EQ(m_script.requests.at(0).m_strName, "drawing.svg");
}

TEST_F(FileDialogTest, DestroyWithoutShowAndRecords)
{
  auto* dialog = new CDV_FileSaveDialog;
  EXPECT_EQ(dialog->GetMode(), kDV_FileDialogModeSave);
  // Params and result are null until Show has run, so code that reads them earlier has to check.
  EXPECT_EQ(dialog->GetParams(), nullptr);
  EXPECT_EQ(dialog->GetResult(), nullptr);
  dialog->Destroy();

  CDV_FileDialogParams params;
  // The length is given, so the comparison does not depend on a terminating zero.
  EXPECT_EQ(std::string(params.m_szMask, 8), "********");
  EXPECT_EQ(params.m_nFlags, 0u);

  CDV_FileDialogResult result;
  std::vector<CDV_Path*> paths;
  // An old entry put in first shows that GetPaths empties the vector even when it has nothing to
  // add.
  AppendPathCopy(paths, CDV_Path("/stale"));
  // Stored at once, but held back by GetPaths until the result is marked as accepted.
  result.AddPath(CDV_Path("/a"));
  result.GetPaths(paths);
  EXPECT_TRUE(paths.empty());  // not accepted: nothing, and the old paths are gone
  result.m_bAccepted = 1;
  result.GetPaths(paths);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0]->GetPathString(), "/a");
  ClearPathVector(paths);
}

TEST_F(FileDialogTest, SetResultPathAndTypeQueries)
{
  Seen seen;
  auto* dialog = new CDV_FileOpenDialog;
  m_script.answers.push_back(CDV_FilePanelAnswer());
  auto* params = new CDV_FileDialogParams;
  params->m_FileTypes.AddFilterSpec("*.jpg", false, 0, kDV_FileTypeAppend);
  params->m_FileTypes.AddAllFiles(kDV_FileTypeAppend);
  // The panel is cancelled and the dialog is kept, so the calls below start from a result that was
  // not accepted.
  dialog->Show(params, nullptr, new RecordingHandler(&seen, false));
  EXPECT_EQ(seen.calls, 1);

  // A null path is refused and fires no event; the count of calls stays 1.
  EXPECT_FALSE(dialog->SetResultPath(nullptr));
  EXPECT_EQ(seen.calls, 1);
  const CDV_Path chosen("/pick/me.svg");
  // Turns the cancelled result into an accepted one with this path and fires the same handler a
  // second time. Handlers must therefore cope with more than one event if they keep the dialog.
  EXPECT_TRUE(dialog->SetResultPath(&chosen));
  EXPECT_EQ(seen.calls, 2);
  EXPECT_TRUE(seen.accepted);
  EXPECT_EQ(seen.paths, std::vector<std::string>{"/pick/me.svg"});

  // "JPEG" matches the "*.jpg" type, so neither letter case nor the other spelling of the
  // extension matters.
  EXPECT_TRUE(dialog->TypeMatches(0, "JPEG"));
  EXPECT_FALSE(dialog->TypeMatches(0, "png"));
  EXPECT_TRUE(dialog->TypeMatches(1, "png"));
  // Only indexes 0 and 1 exist. An index past the end matches nothing, even though the type before
  // it takes every file.
  EXPECT_FALSE(dialog->TypeMatches(2, "png"));
  CDV_String extension;
  EXPECT_TRUE(dialog->GetTypeExtension(0, extension));
  EXPECT_STREQ(extension.GetBuffer(), "jpg");
  EXPECT_FALSE(dialog->GetTypeExtension(5, extension));
  EXPECT_EQ(dialog->GetSelectedTypeIndex(), -1);
  dialog->Destroy();
}

TEST_F(FileDialogTest, ReplacePromptOnlyForExistingFiles)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("there.svg"), "x"));
  // Static, so that the lambda can reach it without a capture. It is cleared because it would keep
  // its entries if the test ran again in the same process.
  static std::vector<std::string> asked;
  asked.clear();
  SetFileReplacePrompt([](const CDV_Path& path, int64_t value, void*) -> int64_t {
    asked.push_back(path.GetFileName());
    // The answer depends on the value, so the OK expected below also proves that the 5 given to
    // AskReplaceIfExists arrives here.
    return value == 5 ? kDV_EndOK : kDV_EndCancel;
  });
  auto* dialog = new CDV_FileSaveDialog;
  // No prompt is shown for a missing file; the list of asked names checked below holds just
  // "there.svg".
  EXPECT_EQ(dialog->AskReplaceIfExists(CDV_Path(dir.File("missing.svg")), 5), -1);
  EXPECT_EQ(dialog->AskReplaceIfExists(CDV_Path(dir.File("there.svg")), 5), kDV_EndOK);
  EXPECT_EQ(asked, std::vector<std::string>{"there.svg"});
  SetFileReplacePrompt(nullptr);
  // The file exists, yet the answer is -1 because no prompt is set. So -1 means that nobody was
  // asked, not that the name is free; IsFreeName tells that.
  EXPECT_EQ(dialog->AskReplaceIfExists(CDV_Path(dir.File("there.svg")), 5), -1);
  EXPECT_TRUE(CDV_FileDialog::IsFreeName(CDV_Path(dir.File("missing.svg"))));
  EXPECT_FALSE(CDV_FileDialog::IsFreeName(CDV_Path(dir.File("there.svg"))));
  dialog->Destroy();
}

// ---------------------------------------------------------------------------------------------
// Folder chooser
// ---------------------------------------------------------------------------------------------

class FolderListener : public CDV_VrimChooseFolderUI::Listener
{
public:
  FolderListener(Seen* seen, std::unique_ptr<CDV_VrimChooseFolderUI>* owner) : m_pSeen(seen), m_pOwner(owner) {}
  void Invoke(CDV_FileDialogResult* result) override
  {
    // Copied to locals because owner->reset() destroys the chooser and, with it, the listener that
    // is running. No member may be read after that.
    Seen* seen = m_pSeen;
    std::unique_ptr<CDV_VrimChooseFolderUI>* owner = m_pOwner;
    ++seen->calls;
    seen->accepted = result->m_bAccepted != 0;
    seen->count = result->m_nPathCount;
    seen->paths = {result->m_FirstPath.GetPathString()};
    // The field is borrowed to carry the number of further paths, which the test expects to be 0.
    seen->formatIndex = static_cast<int64_t>(result->m_vFurtherPaths.size());
    if (owner != nullptr)
      owner->reset();  // the workspace drops the chooser from inside its event
  }

private:
  Seen* m_pSeen;
  // Address of the test's own pointer, so the listener can drop the chooser; null means leave it
  // alone.
  std::unique_ptr<CDV_VrimChooseFolderUI>* m_pOwner;
};

TEST(ChooseFolderUI, ReportFolderTellsTheListeners)
{
  CDV_VrimChooseFolderUI lonely(nullptr);
  lonely.ReportFolder(CDV_Path("/nobody/listens"));  // tells nobody

  Seen seen;
  auto chooser = std::make_unique<CDV_VrimChooseFolderUI>(nullptr);
  EXPECT_EQ(chooser->GetParams().m_nFlags, 0u);
  // The listener is made with new and handed over to the chooser's list; nothing here deletes it.
  chooser->GetListeners().AddHandler(new FolderListener(&seen, &chooser));
  // No panel is involved: the call itself builds an accepted result with this one folder and
  // passes it to the listeners.
  chooser->ReportFolder(CDV_Path("/home/someone/Cuts"));
  EXPECT_EQ(seen.calls, 1);
  EXPECT_TRUE(seen.accepted);
  EXPECT_EQ(seen.count, 1);
  EXPECT_EQ(seen.paths, std::vector<std::string>{"/home/someone/Cuts"});
  EXPECT_EQ(seen.formatIndex, 0);  // no further paths
  // Empty because the listener dropped the chooser inside its own event, and ReportFolder still
  // returned normally.
  EXPECT_EQ(chooser, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Cloud drives
// ---------------------------------------------------------------------------------------------

class FakeDrive : public CDV_CloudDriveBase
{
public:
  // Signed in or not is a plain flag that the test sets, so both ways through OpenGoogleDrive can
  // be taken without a network.
  bool IsSignedIn() override { return m_bSignedIn; }
  int64_t SignIn(void* owner, Handler* completion) override
  {
    m_pSignInOwner = owner;
    ++m_nSignIns;
    // Notes the call and then passes it on, so the base class still gets the completion handler.
    return CDV_CloudDriveBase::SignIn(owner, completion);
  }
  bool m_bSignedIn = false;
  void* m_pSignInOwner = nullptr;
  int m_nSignIns = 0;
};

class HookDialog : public CDV_FileDialog
{
public:
  // Each hook notes its own number, so the vector shows both which hook ran and in what order. The
  // sign-in hook uses 100 to stand apart from the event numbers.
  HookDialog() : CDV_FileDialog(kDV_FileDialogModeOpen) {}
  void OnCloudEvent1(void*) override { m_hooks.push_back(1); }
  void OnCloudEvent2(void*) override { m_hooks.push_back(2); }
  void OnCloudEvent3(void*) override { m_hooks.push_back(3); }
  void OnCloudEvent7(void*) override { m_hooks.push_back(7); }
  void OnGoogleDriveSignIn(void*) override { m_hooks.push_back(100); }
  std::vector<int> m_hooks;
};

size_t HandlerCount(CDV_CloudDriveBase& drive)
{
  size_t count = 0;
  // Event numbers start at 1. The sign-in event is not among them and has to be checked
  // separately.
  for (int number = 1; number <= CDV_CloudDriveBase::kEventCount; ++number)
    count += drive.GetEvent(number)->GetHandlerCount();
  return count;
}

TEST(FileDialogCloud, OpenGoogleDriveConnectsTheHooks)
{
  auto* first = new HookDialog;
  // With no service registered the answer is 0, the same as when a sign-in has just been started,
  // while OpenOneDrive answers true in that situation.
  EXPECT_EQ(first->OpenGoogleDrive(), 0);  // no service registered
  EXPECT_TRUE(first->OpenOneDrive());
  first->Destroy();

  FakeDrive google;
  FakeDrive dropbox;
  CDV_CloudServiceRecord record;
  record.m_pGoogleDrive = &google;
  record.m_pDropbox = &dropbox;
  // The record points at two drives on this function's stack, so it has to be unregistered before
  // the function ends.
  RegisterOwnerHandlerRecord(record);

  auto* dialog = new HookDialog;
  EXPECT_EQ(dialog->OpenGoogleDrive(), 0);  // not signed in: sign-in started
  EXPECT_EQ(google.m_nSignIns, 1);
  // The dialog names itself as the owner of the sign-in.
  EXPECT_EQ(google.m_pSignInOwner, dialog);
  EXPECT_EQ(google.GetUserValue(), 1);
  EXPECT_EQ(HandlerCount(google), 7u);
  google.GetEvent(2)->Fire(nullptr);
  google.GetEvent(3)->Fire(nullptr);
  google.GetEvent(1)->Fire(nullptr);
  google.GetEvent(7)->Fire(nullptr);
  google.GetSignInEvent().Fire(nullptr);
  // Events 2 and 3 arrive crossed over: firing 2 runs OnCloudEvent3 and firing 3 runs
  // OnCloudEvent2. Firing 2, 3, 1, 7 and then the sign-in event thus gives 3, 2, 1, 7, 100.
  EXPECT_EQ(dialog->m_hooks, (std::vector<int>{3, 2, 1, 7, 100}));

  google.m_bSignedIn = true;
  EXPECT_EQ(dialog->OpenGoogleDrive(), 1);
  // Still 1: a drive that is already signed in is used directly, without another sign-in.
  EXPECT_EQ(google.m_nSignIns, 1);
  EXPECT_TRUE(dialog->OpenOneDrive());  // no OneDrive service: the hooks are cleared
  EXPECT_EQ(HandlerCount(google), 0u);

  const CDV_Path local("/a.svg");
  CDV_Path onGoogle("/b.svg");
  // The service is chosen by the kind set on the path, not by its text; the local path has no kind
  // set and gets null.
  onGoogle.SetCloudKind(kDV_CloudGoogleDrive, "drive/b.svg");
  CDV_Path onDropbox("/c.svg");
  onDropbox.SetCloudKind(kDV_CloudDropbox, "c.svg");
  EXPECT_EQ(CDV_FileDialog::GetCloudServiceForPath(&onGoogle), &google);
  EXPECT_EQ(CDV_FileDialog::GetCloudServiceForPath(&onDropbox), &dropbox);
  EXPECT_EQ(CDV_FileDialog::GetCloudServiceForPath(&local), nullptr);
  EXPECT_EQ(CDV_FileDialog::GetCloudServiceForPath(nullptr), nullptr);

  // A dialog that goes away leaves no handler of its own behind.
  google.m_bSignedIn = false;
  // Connects the seven handlers again, so that Destroy has something to remove. Handlers left
  // behind would point to a dialog that is gone.
  dialog->OpenGoogleDrive();
  EXPECT_EQ(HandlerCount(google), 7u);
  dialog->Destroy();
  EXPECT_EQ(HandlerCount(google), 0u);
  EXPECT_EQ(google.GetSignInEvent().GetHandlerCount(), 0u);

  EXPECT_TRUE(UnregisterOwnerHandlerRecord(nullptr));
  EXPECT_EQ(FindOwnerHandlerRecord(nullptr), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Preview hook
// ---------------------------------------------------------------------------------------------

// Reads files named "*.vrimpreviewtest" as a 4 x 2 red picture.
class PreviewImporter : public CDV_FileImporter
{
public:
  // Decides by the extension alone and LoadFile opens nothing, so the path given to the preview
  // does not have to exist.
  bool CanLoadFile(const CDV_Path& path) override { return path.GetExtension() == "vrimpreviewtest"; }
  CDV_FileImporter* NewInstance() const override { return new PreviewImporter; }
  bool LoadFile(const CDV_Path& path) override { return CanLoadFile(path); }
  bool CopyToImage(CDV_Image* image, const CDV_PixelRect*, int bitsPerPixel) override
  {
    // Accepts 24 bits only. The null test stands first because Create is called through the
    // pointer in the same condition.
    if (image == nullptr || bitsPerPixel != 24 || !image->Create(4, 2, 24, nullptr, false))
      return false;
    image->Fill(0x0000FF);
    return true;
  }
};

TEST(FileDialogPreview, DrawsTheFittedPicture)
{
  // The made-up extension keeps this importer from answering for the files of other tests.
  FindOrCreateFileTypeRegistration(nullptr)->RegisterImporter(new PreviewImporter, "vrimpreviewtest");
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(8, 8, 1));
  // Starts from transparent pixels, so a place that the preview left alone reads as 0.
  context.Clear();
  auto* dialog = new CDV_FileOpenDialog;
  // A null path draws nothing and answers false.
  EXPECT_FALSE(dialog->DrawPreview(nullptr, &context));
  const CDV_Path path("/nowhere/picture.vrimpreviewtest");
  // The picture is 4 x 2 and the context 8 x 8, so the scale is the smaller of 8 / 4 and 8 / 2,
  // which is 2. It fills 8 x 4 pixels, rows 0 to 3.
  EXPECT_TRUE(dialog->DrawPreview(&path, &context));
  dialog->Destroy();
  DV_SURFACEPIXELS pixels;
  ASSERT_TRUE(context.GetSurfacePixels(pixels));
  auto at = [&](int x, int y) {
    // A pixel is read as one 32-bit number with alpha in the top byte, then red, green and blue.
    return *reinterpret_cast<const uint32_t*>(pixels.data + y * pixels.stride + x * 4);
  };
  EXPECT_EQ(at(0, 0), 0xFFFF0000u);  // red, opaque
  // The last column and row of the picture; together with 0, 0 this pins two opposite corners.
  EXPECT_EQ(at(7, 3), 0xFFFF0000u);
  EXPECT_EQ(at(3, 6), 0x00000000u);  // below the fitted 8 x 4 picture
}

// ---------------------------------------------------------------------------------------------
// The real panel
// ---------------------------------------------------------------------------------------------

TEST(FileDialogQt, SavePanelRunsOffscreen)
{
  vrimtest::TempDir target;
  vrimtest::TempDir pictures;
  ASSERT_TRUE(vrimtest::WriteBytes(target.File("existing.svg"), "<svg/>"));
  ASSERT_TRUE(vrimtest::WriteBytes(target.File("notes.txt"), "x"));
  ASSERT_TRUE(vrimtest::WriteBytes(target.File("earlier.pdf"), "%PDF-1.4"));
  const std::string pictureFolder = uitest::PictureFolder(pictures);

  auto* params = new CDV_FileDialogParams;
  params->m_nFlags = kDV_FileDialogFileTypes | kDV_FileDialogTitle | kDV_FileDialogDefaultName;
  params->m_strTitle = "Export Drawing";
  params->m_strDefaultName = "/somewhere/drawing.svg";
  params->m_FileTypes.AddFilterSpec("*.svg", false, 0, kDV_FileTypeAppend);
  params->m_FileTypes.AddFilterSpec("*.pdf", false, 0, kDV_FileTypeAppend);
  params->m_FileTypes.AddAllFiles(kDV_FileTypeAppend);

  QString title;
  QString nameBefore;
  QString nameAfter;
  QStringList filters;
  QStringList typeTitles;
  bool shown = false;
  std::string svgDescription;
  std::string pdfDescription;
  // The descriptions are looked up and not written out, so the check on the type titles follows
  // whatever the registration says.
  ASSERT_TRUE(GetFileTypeDescription("*.svg", svgDescription));
  ASSERT_TRUE(GetFileTypeDescription("*.pdf", pdfDescription));
  QTimer timer;
  timer.setInterval(5);
  int tries = 0;
  // Show blocks until the dialog closes, so the user's part is played from a timer that runs in
  // the dialog's own event loop and looks for it every 5 ms.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      // Gives up after 2000 tries, about 10 seconds at 5 ms each, and closes any other modal
      // window so that Show can return.
      if (++tries > 2000) {
        timer.stop();
        if (QWidget* other = QApplication::activeModalWidget())
          other->close();
      }
      return;
    }
    // Must stop before the event loops below: loaded.exec() and processEvents() would otherwise
    // let the timer run this code again inside itself.
    timer.stop();
    shown = true;
    title = dialog->windowTitle();
    filters = dialog->nameFilters();
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (field == nullptr || types == nullptr) {
      // Without these two widgets the dialog is closed, so that Show returns and the checks below
      // fail instead of the test hanging.
      dialog->reject();
      return;
    }
    nameBefore = field->text();
    for (int i = 0; i < types->count(); ++i)
      typeTitles << types->itemText(i);
    // Show the target folder once its listing has loaded (the guard only bounds the wait).
    if (auto* files = dialog->findChild<QFileSystemModel*>()) {
      QEventLoop loaded;
      // The folder is read in the background. The connection is made before setDirectory, so the
      // signal cannot be sent while nobody listens.
      QObject::connect(files, &QFileSystemModel::directoryLoaded, &loaded, &QEventLoop::quit);
      QTimer::singleShot(10000, &loaded, &QEventLoop::quit);
      dialog->setDirectory(QString::fromStdString(target.Str()));
      loaded.exec();
    } else {
      dialog->setDirectory(QString::fromStdString(target.Str()));
    }
    // The user picks the second format.
    types->setCurrentIndex(1);
    // Changing the index from code does not emit activated, so the signal is sent by hand. It is
    // what makes the name change from "drawing.svg" to "drawing.pdf".
    emit types->activated(1);
    nameAfter = field->text();
    // Lets pending events run before the picture is taken.
    QApplication::processEvents();
    dialog->resize(640, 420);
    dialog->grab().toImage().save(QString::fromStdString(pictureFolder + "/file-dialog.png"));
    // QFileDialog makes accept protected, while QDialog has it public. The call through the base
    // is virtual, so the file dialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();  // the user confirms
  });
  timer.start();

  Seen seen;
  auto* fileDialog = new CDV_FileSaveDialog;
  fileDialog->Show(params, nullptr, new RecordingHandler(&seen, true));
  // Needed if Show returned without the dialog having been seen: the timer would otherwise still
  // be running.
  timer.stop();

  ASSERT_TRUE(shown);
  EXPECT_EQ(title, QStringLiteral("Export Drawing"));
  ASSERT_EQ(filters.size(), 3);
  // The filter holds both the description and the pattern, whereas the box, checked below, shows
  // the description alone.
  EXPECT_TRUE(filters[1].endsWith(QStringLiteral("(*.pdf)"))) << filters[1].toStdString();
  EXPECT_EQ(filters[2], QStringLiteral("All Files (*)"));
  EXPECT_EQ(typeTitles, (QStringList{QString::fromStdString(svgDescription), QString::fromStdString(pdfDescription),
                                     QStringLiteral("All Files")}));
  EXPECT_EQ(nameBefore, QStringLiteral("drawing.svg"));
  EXPECT_EQ(nameAfter, QStringLiteral("drawing.pdf"));
  EXPECT_EQ(seen.calls, 1);
  EXPECT_TRUE(seen.accepted);
  EXPECT_EQ(seen.formatIndex, 1);
  ASSERT_EQ(seen.paths.size(), 1u);
  const std::filesystem::path chosen(seen.paths[0]);
  EXPECT_EQ(chosen.filename(), "drawing.pdf");
  // Compares the folders themselves and not their spelling, so a temporary folder reached through
  // a link still matches.
  EXPECT_TRUE(std::filesystem::equivalent(chosen.parent_path(), target.Path()));
  EXPECT_TRUE(std::filesystem::exists(pictureFolder + "/file-dialog.png"));
}

}  // namespace

}  // namespace file_dialog_test
