/*
 * Keeps a recovery copy of each open document and brings copies left by ended processes back as
 * projects. WriteAutoSaveIndex saves the whole document as a project file in the undo manager's
 * document folder, then a small index naming it. At start-up CheckForRecoveryCopies searches the
 * temporary folders for such indexes, asks the user, and either restores the copies or deletes
 * them. A restored project gets a companion ".origin" file with the name and path it had before.
 * The folder for restored projects and the process check are shared by all records, and the folder
 * has to be set before a restore can succeed.
 */
#include "projectfile/CDV_VrimAutoSave.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "document/CDV_VrimDataList.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_DateTime.h"
#include "foundation/CDV_FileInfo.h"
#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_VrimProcess.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnV6.h"

namespace {

// A recovered project named in a recovery question: its name, folder and the time of its last
// copy; one never saved: its name and the time.
constexpr int kRecoveredInFolder = 3798;
constexpr int kRecoveredNeverSaved = 3799;

// The end code of a confirmed message box.
constexpr int64_t kAutoSaveConfirmed = 0x6F6B2020;
// The write value undo snapshots use: the page refers to its data instead of copying it.
constexpr uint64_t kAutoSaveWriteFlags = 3;
// The highest numbered name tried for a restored project before giving up.
constexpr int kMaxRestoredNameSuffix = 9999;

// Held inside a function so that it exists at its first use, whatever the start-up order of other
// static objects.
CDV_Path& RecoveryFolder()
{
  static CDV_Path folder;
  return folder;
}

std::function<bool(int64_t)>& ProcessCheck()
{
  static std::function<bool(int64_t)> check;
  return check;
}

// A format with one conversion is fine too, since printf functions ignore surplus arguments; Init
// relies on that. Text beyond 63 characters is cut off.
std::string NumberedName(const char* format, int64_t a, int64_t b)
{
  char text[64];
  std::snprintf(text, sizeof(text), format, static_cast<long long>(a), static_cast<long long>(b));
  return text;
}

std::string ElementName(const CDV_XmlNode& node)
{
  std::string name;
  node.GetName(name);
  return name;
}

// The first child element of `parent` with the name; false when there is none.
bool FindChildElement(const CDV_XmlNode& parent, const char* name, CDV_XmlNode& found)
{
  CDV_XmlNodeList children;
  if (!parent.GetChildren(children))
    return false;
  for (int i = 0; i < children.GetCount(); ++i)
  {
    CDV_XmlNode child;
    if (children.GetItem(i, child) && ElementName(child) == name)
    {
      found = child;
      return true;
    }
  }
  return false;
}

void FreePaths(std::vector<CDV_Path*>& paths)
{
  for (CDV_Path* path : paths)
    delete path;
  paths.clear();
}

// Deletes the files of a folder (never its sub-folders) and then the folder when it is empty.
void DeleteFilesAndEmptyFolder(CDV_Path& folder)
{
  if (folder.IsEmpty() || !folder.FolderExists())
    return;
  folder.DeleteFolderContents(false);
  folder.DeleteFolder(false);
}

// Deletes a copy: its document folder and, when that leaves it empty, its process folder.
void DeleteCopyFolders(const CDV_Path& indexPath)
{
  CDV_Path documentFolder;
  if (!indexPath.GetParentFolder(documentFolder))
    return;
  CDV_Path processFolder;
  const bool haveProcess = documentFolder.GetParentFolder(processFolder);
  DeleteFilesAndEmptyFolder(documentFolder);
  if (haveProcess)
    DeleteFilesAndEmptyFolder(processFolder);
}

// A process folder's name read as a number: decimal, "0x" hexadecimal or leading-0 octal; 0 for
// a name that is not wholly a number.
uint64_t ProcessNumberOf(const std::string& name)
{
  // strtoull accepts a sign and would turn "-1" into a huge number, so signed names are refused
  // first.
  if (name.empty() || name[0] == '-' || name[0] == '+')
    return 0;
  // strtoull reports overflow through errno but does not clear it, so an old value would be taken
  // for a failure. "0x1F" gives 31, "017" gives 15 and "12ab" gives 0.
  errno = 0;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(name.c_str(), &end, 0);
  if (errno != 0 || !end || *end != '\0')
    return 0;
  return value;
}

bool WriteAutoSaveHeader(CDV_XmlWriter& writer, const CDV_Path& path)
{
  CDV_FileTypeInfo options;
  InitFileTypeInfo(options);
  return writer.Open(path, options, true);
}

int64_t IndexOfPage(const CDV_VrimDocument* document, const CDV_VrimPage* page)
{
  for (size_t i = 0; i < document->m_vecPages.size(); ++i)
    if (document->m_vecPages[i] == page)
      return static_cast<int64_t>(i);
  return -1;
}

// The restored project's path: the name with ".jurn6" in the folder, "_2", "_3" … added when a
// file of that name exists already. Empty when every name is taken.
CDV_Path FreeRestoredPath(const CDV_Path& folder, const std::string& stem)
{
  // For the stem "a" the names tried are "a.jurn6", "a_2.jurn6", "a_3.jurn6" and so on, so an
  // existing project is not overwritten.
  for (int n = 1; n <= kMaxRestoredNameSuffix; ++n)
  {
    std::string name = stem;
    if (n > 1)
      name += "_" + std::to_string(n);
    name += ".jurn6";
    CDV_Path path;
    path.SetChildPath(name.c_str(), folder);
    if (!path.Exists())
      return path;
  }
  return CDV_Path();
}

}  // namespace

// ---------------------------------------------------------------------------------------------

CDV_VrimAutoSave::CDV_VrimAutoSave() = default;

// Frees the path objects in memory; the copy on disk is left for DeleteCopy or a later recovery.
CDV_VrimAutoSave::~CDV_VrimAutoSave()
{
  DeletePagePaths();
}

void CDV_VrimAutoSave::DeletePagePaths()
{
  FreePaths(m_vecPagePaths);
}

// The index name has to begin with the ten characters "_vrimauto_", by which FindRecoveryCopies
// knows it. Without an owner or a document folder the path stays empty, and WriteAutoSaveIndex
// then refuses to write.
bool CDV_VrimAutoSave::Init(CDV_UndoManager_Vrim* owner)
{
  m_pOwner = owner;
  m_pathIndex = CDV_Path();
  if (owner && !owner->GetDocumentFolder().IsEmpty())
    m_pathIndex.SetChildPath(NumberedName("_vrimauto_%lld", kDV_AutoSaveSerial, 0).c_str(), owner->GetDocumentFolder());
  return true;
}

bool CDV_VrimAutoSave::WriteAutoSaveIndex(CDV_VrimDocument* document, int flags)
{
  (void)flags;
  if (!document || !m_pOwner || m_pathIndex.IsEmpty())
    return false;
  m_bCopyDue = false;
  // Written as the program saves a project (the pictures in it), so that it comes back whole:
  // the pages, every object with its generated results, the document's settings. No preview:
  // drawing the whole mat every time the timer fires would hold up the window, and the project
  // a copy is restored into gets its own.
  CDV_Path copy;
  copy.SetChildPath(kDV_AutoSaveDocumentName, m_pOwner->GetDocumentFolder());
  CDV_VrimJurnWriter project;
  // The project goes first and the index after it, so a failure here does not produce a new index
  // for a copy that was not completed.
  if (!project.Write(copy, document, kVrimJurnWriteNoPreview))
    return false;
  const int64_t n = document->GetPageCount();
  CDV_XmlWriter writer;
  if (!WriteAutoSaveHeader(writer, m_pathIndex))
    return false;
  // The index holds the page count, the project's file name beside it, and the document's own name
  // and path. The texts are escaped because a name may hold quotes or ampersands, which would
  // break the attribute.
  writer.WriteString("<vrim_auto p=\"").WriteUInt64(static_cast<uint64_t>(n)).WriteString("\" f=\"");
  writer.WriteEscapedText(kDV_AutoSaveDocumentName, true).WriteString("\" name=\"");
  writer.WriteEscapedText(document->m_strName.GetBuffer(), true).WriteString("\" path=\"");
  writer.WriteEscapedText(document->m_pathFile.GetPathString().c_str(), true).WriteString("\" >\n");
  writer.WriteString("</vrim_auto>\n");
  if (!writer.Close())
    return false;
  // The state changes only after the index closed without error, so a failed write does not claim
  // a new copy.
  DeletePagePaths();
  m_nWrittenPageCount = n;
  m_bOutOfDate = false;
  m_bHaveCopy = true;
  return true;
}

void CDV_VrimAutoSave::DeleteCopy()
{
  if (m_pOwner && !m_pathIndex.IsEmpty())
  {
    // The index first: a copy without its index is never offered.
    if (m_pathIndex.FileExists())
      m_pathIndex.DeleteFile();
    CDV_Path copy;
    copy.SetChildPath(kDV_AutoSaveDocumentName, m_pOwner->GetDocumentFolder());
    if (copy.FileExists())
      copy.DeleteFile();
  }
  // Reset even when there is no index path and no file was touched, so that the record reports no
  // copy.
  m_nWrittenPageCount = 0;
  m_bHaveCopy = false;
  m_bCopyDue = true;
}

// Writes the older form, one file per page, which ReadPageFile reads back. A page that is not in
// the document, or a null document, is written with index 0.
bool CDV_VrimAutoSave::WritePageFile(CDV_VrimPage* page, CDV_VrimDocument* document, const CDV_Path& path)
{
  if (!page)
    return false;
  CDV_XmlWriter writer;
  if (!WriteAutoSaveHeader(writer, path))
    return false;
  const int64_t index = document ? IndexOfPage(document, page) : -1;
  writer.WriteString("<vrim_auto_page p=\"")
      .WriteUInt64(static_cast<uint64_t>(index < 0 ? 0 : index))
      .WriteString("\" >\n");
  CDV_VrimJurnV6 jurn;
  jurn.GetContext().m_pDocument = document;
  jurn.GetContext().m_nWriteFlags = kAutoSaveWriteFlags;
  jurn.WritePage(page, writer);
  writer.WriteString("</vrim_auto_page>\n");
  return writer.Close();
}

// Walks process folders, document folders and their files, and appends the path of each index
// found. The caller owns the new paths and frees them. Process folders that hold no copy are
// cleared on the way.
bool CDV_VrimAutoSave::FindRecoveryCopies(std::vector<CDV_Path*>& list)
{
  m_nCopiesFound = 0;
  bool result = false;
  CDV_Path base;
  if (!base.SetInTempFolder("ru", 0))
    return false;
  std::vector<CDV_Path*> processFolders;
  base.GetChildPaths(processFolders);
  for (CDV_Path* process : processFolders)
  {
    if (!process->FolderExists())
      continue;
    // The folder name is the process number. Folders with other names are left alone, and so are
    // those of processes still running this program, whose documents are open. A number now used
    // by a different program does not hide the copies.
    const uint64_t number = ProcessNumberOf(process->GetFileName());
    if (number == 0 || IsProcessOfThisProgram(static_cast<int64_t>(number)))
      continue;
    std::vector<CDV_Path*> documentFolders;
    process->GetChildPaths(documentFolders);
    bool noneFound = true;
    for (CDV_Path* folder : documentFolders)
    {
      if (!folder->FolderExists())
        continue;
      std::vector<CDV_Path*> files;
      folder->GetChildPaths(files);
      CDV_Path* index = nullptr;
      for (CDV_Path* file : files)
      {
        // The first match is enough, since a document folder stands for one copy.
        if (file->GetFileName().compare(0, 10, "_vrimauto_") == 0 && file->FileExists())
        {
          index = file;
          break;
        }
      }
      if (index)
      {
        // A fresh path is needed, because FreePaths deletes the entries of `files` at the end of
        // this pass.
        list.push_back(new CDV_Path(*index));
        ++m_nCopiesFound;
        result = true;
        noneFound = false;
      }
      else if (noneFound)
      {
        DeleteFilesAndEmptyFolder(*folder);
      }
      FreePaths(files);
    }
    FreePaths(documentFolders);
    if (noneFound)
      DeleteFilesAndEmptyFolder(*process);
  }
  FreePaths(processFolders);
  return result;
}

// A copy that cannot be restored does not stop the ones after it, and the answer is true all the
// same.
bool CDV_VrimAutoSave::RestoreAll(const std::vector<CDV_Path*>& list)
{
  for (CDV_Path* path : list)
    if (path)
      RestoreCopy(*path);
  return true;
}

// Reads the copy into a temporary document, writes that as a new project in the recovery folder,
// and removes the copy once the project is written. If any step before that fails, the copy stays
// on disk and can be found by a later search.
bool CDV_VrimAutoSave::RestoreCopy(const CDV_Path& indexPath)
{
  m_pathLastRestored = CDV_Path();
  CDV_DateTime date;
  // A starting value, replaced by the index file's creation time or, failing that, its
  // modification time. The project is named after that moment.
  date.SetToCurrentTime();
  CDVNS_File info;
  info.SetPath(indexPath);
  if (!info.GetCreateDate(date))
    info.GetModifiedDate(date);
  char stem[64];
  std::snprintf(stem, sizeof(stem), "%04d_%02d_%02d_%02d_%02d_%02d", static_cast<int>(date.GetYear()),
                static_cast<int>(date.GetMonth()), static_cast<int>(date.GetDay()), static_cast<int>(date.GetHour()),
                static_cast<int>(date.GetMinute()), static_cast<int>(date.GetSecond()));

  CDV_Path folder = GetRecoveryFolder();
  if (folder.IsEmpty())
    return false;
  auto* document = new CDV_VrimDocument(nullptr);
  // Both ways out after this point have to call it. The undo files go first, while the document
  // and its manager still exist.
  auto release = [document]() {
    if (CDV_UndoManager_Vrim* manager = document->m_pUndoManager)
      manager->DeleteUndoFiles(true);
    delete document;
  };
  if (!ReadIndexFile(indexPath, document))
  {
    release();
    return false;
  }
  folder.CreateFolderIfMissing();
  const CDV_Path target = FreeRestoredPath(folder, stem);
  bool written = false;
  if (!target.IsEmpty())
  {
    CDV_VrimJurnWriter writer;
    written = writer.Write(target, document, 1);
  }
  if (written)
  {
    m_pathLastRestored = target;
    // The name and path go beside it; a project that lost them still opens, as untitled.
    if (!m_strOriginName.empty() || !m_strOriginPath.empty())
      WriteRecoveredOrigin(target, m_strOriginName, m_strOriginPath);
    // Done last, because it deletes the files the document was read from.
    DeleteCopyFolders(indexPath);
  }
  release();
  return written;
}

bool CDV_VrimAutoSave::ReadIndexFile(const CDV_Path& indexPath, CDV_VrimDocument* document)
{
  CDV_XmlReader reader;
  if (!document || !reader.OpenFile(indexPath))
    return false;
  // ReadIndexElement looks for the named files in this folder, so it has to be set before that
  // call.
  indexPath.GetFolder(m_pathIndexFolder);
  CDV_XmlNode root, element;
  if (!reader.GetRootElement(root) || !FindChildElement(root, "vrim_auto", element))
    return false;
  return ReadIndexElement(element, document);
}

bool CDV_VrimAutoSave::ReadIndexElement(const CDV_XmlNode& element, CDV_VrimDocument* document)
{
  // Cleared first, so a copy without a name or path does not inherit those of the one restored
  // before it.
  m_strOriginName.clear();
  m_strOriginPath.clear();
  CDV_XmlAttributeList own;
  CDV_XmlNode value;
  if (element.GetAttributes(own) && own.GetAttribute("f", value))
  {
    // The whole document in one project file beside the index.
    const std::string name = value.GetStdStringValue();
    // The name comes from a file, so one that would lead out of the index's folder is refused and
    // the whole restore fails.
    if (!IsPlainFileName(name.c_str()))
      return false;
    CDV_Path path;
    path.SetChildPath(name.c_str(), m_pathIndexFolder);
    if (!ReadDocumentFile(path, document))
      return false;
    if (own.GetAttribute("name", value))
      m_strOriginName = value.GetStdStringValue();
    if (own.GetAttribute("path", value))
      m_strOriginPath = value.GetStdStringValue();
    return true;
  }
  // The older form: one page file per page.
  CDV_XmlNodeList children;
  if (!element.GetChildren(children))
    return false;
  // The new document's own pages go first, so that it ends up with just the pages from the copy.
  while (document->GetPageCount() > 0)
    document->DeletePageAt(document->GetPageCount() - 1);
  for (int i = 0; i < children.GetCount(); ++i)
  {
    CDV_XmlNode child;
    if (!children.GetItem(i, child) || ElementName(child) != "page")
      continue;
    CDV_XmlAttributeList attributes;
    CDV_XmlNode f;
    if (!child.GetAttributes(attributes) || !attributes.GetAttribute("f", f))
      continue;
    const std::string name = f.GetStdStringValue();
    // Page files lie beside the index; a name that leads elsewhere is not followed.
    if (!IsPlainFileName(name.c_str()))
      continue;
    CDV_Path path;
    path.SetChildPath(name.c_str(), m_pathIndexFolder);
    // A page that cannot be read is left out, and the others are still brought back.
    ReadPageFile(path, document);
  }
  return true;
}

bool CDV_VrimAutoSave::ReadDocumentFile(const CDV_Path& path, CDV_VrimDocument* document)
{
  CDV_VrimJurnReader reader;
  reader.SetReadsIntoNewDocument(true);
  return reader.Read(path, document, 0);
}

bool CDV_VrimAutoSave::ReadPageFile(const CDV_Path& path, CDV_VrimDocument* document)
{
  CDV_XmlReader parser;
  if (!parser.OpenFile(path))
    return false;
  CDV_VrimJurnV6 reader;
  reader.GetContext().m_pDocument = document;
  CDV_XmlNode root, element;
  if (!parser.GetRootElement(root) || !FindChildElement(root, "vrim_auto_page", element))
    return false;
  return ReadPageElement(element, document, reader);
}

// Takes the first "page" element that can be read and ignores those after it, as a page file holds
// one page.
bool CDV_VrimAutoSave::ReadPageElement(const CDV_XmlNode& element, CDV_VrimDocument* document, CDV_VrimJurnV6& reader)
{
  CDV_XmlNodeList children;
  if (!element.GetChildren(children))
    return false;
  for (int i = 0; i < children.GetCount(); ++i)
  {
    CDV_XmlNode child;
    if (!children.GetItem(i, child) || ElementName(child) != "page")
      continue;
    auto* page = new CDV_VrimPage(document);
    if (!reader.ReadPage(page, child))
    {
      delete page;
      continue;
    }
    page->UpdateRoot();
    // Keeps later page numbers unique: with a next number of 5 and a page numbered 7, the next
    // becomes 8.
    if (page->GetId() >= document->m_nNextPageId)
      document->m_nNextPageId = page->GetId() + 1;
    // The page now belongs to the document, so it is not deleted here as a failed one is.
    document->AddPage(page);
    return true;
  }
  return false;
}

void CDV_VrimAutoSave::SetRecoveryFolder(const CDV_Path& folder)
{
  RecoveryFolder() = folder;
}

// Empty until SetRecoveryFolder has been called; RestoreCopy then gives up before it creates a
// document.
CDV_Path CDV_VrimAutoSave::GetRecoveryFolder()
{
  return RecoveryFolder();
}

void CDV_VrimAutoSave::SetProcessCheck(std::function<bool(int64_t)> check)
{
  ProcessCheck() = std::move(check);
}

// An installed check replaces the default entirely. The default asks for the process's product
// code, where any value but 0 means the program is running under that number.
bool CDV_VrimAutoSave::IsProcessOfThisProgram(int64_t processId)
{
  if (ProcessCheck())
    return ProcessCheck()(processId);
  return GetProcessProductCode(processId, GetOwnProductKind()) != 0;
}

// ---------------------------------------------------------------------------------------------

CDV_Path GetRecoveredOriginPath(const CDV_Path& project)
{
  if (project.IsEmpty())
    return CDV_Path();
  return CDV_Path(project.GetPathString() + ".origin");
}

bool WriteRecoveredOrigin(const CDV_Path& project, const std::string& name, const std::string& path)
{
  const CDV_Path origin = GetRecoveredOriginPath(project);
  CDV_XmlWriter writer;
  if (origin.IsEmpty() || !WriteAutoSaveHeader(writer, origin))
    return false;
  writer.WriteString("<vrim_recovered name=\"").WriteEscapedText(name.c_str(), true);
  writer.WriteString("\" path=\"").WriteEscapedText(path.c_str(), true).WriteString("\" />\n");
  return writer.Close();
}

// Both texts are changed only on success. An attribute that is absent gives an empty text, not a
// failure.
bool ReadRecoveredOrigin(const CDV_Path& project, std::string& name, std::string& path)
{
  const CDV_Path origin = GetRecoveredOriginPath(project);
  CDV_XmlReader reader;
  if (origin.IsEmpty() || !origin.FileExists() || !reader.OpenFile(origin))
    return false;
  CDV_XmlNode root, element;
  CDV_XmlAttributeList attributes;
  if (!reader.GetRootElement(root) || !FindChildElement(root, "vrim_recovered", element) ||
      !element.GetAttributes(attributes))
    return false;
  CDV_XmlNode value;
  name = attributes.GetAttribute("name", value) ? value.GetStdStringValue() : std::string();
  path = attributes.GetAttribute("path", value) ? value.GetStdStringValue() : std::string();
  return true;
}

// Stricter than ReadRecoveredOrigin: a path is enough by itself, but without one the name must be
// present and not an untitled one. On false the caller's texts are unchanged.
bool ReadRecoveredIdentity(const CDV_Path& project, std::string& name, std::string& path)
{
  std::string keptName, keptPath;
  if (!ReadRecoveredOrigin(project, keptName, keptPath) ||
      (keptPath.empty() && (keptName.empty() || CDV_VrimDataList::IsUntitledName(keptName.c_str()))))
    return false;
  name = keptName;
  path = keptPath;
  return true;
}

// ---------------------------------------------------------------------------------------------

CDV_VrimAutoSave* GetDocumentAutoSave(CDV_VrimDocument* document)
{
  if (!document || !document->m_pUndoManager)
    return nullptr;
  // The cast gives null for a record of another class as well as for none, so callers need a
  // single check.
  return dynamic_cast<CDV_VrimAutoSave*>(document->m_pUndoManager->GetRecoveryRecord());
}

bool WriteAutoSaveIndex(CDV_VrimDocument* document, int flags)
{
  CDV_VrimAutoSave* record = GetDocumentAutoSave(document);
  return record && record->WriteAutoSaveIndex(document, flags);
}

// Connects this code to the undo managers through two hooks: one makes the record, the other
// writes the copy. The saver drops the result, so a failed write is not reported through it.
void InstallAutoSave()
{
  SetUndoRecoveryRecordFactory([]() -> CDV_UndoRecoveryRecord* { return new CDV_VrimAutoSave(); });
  SetUndoRecoverySaver([](CDV_VrimDocument* document, int flags) { WriteAutoSaveIndex(document, flags); });
}

// An empty name is replaced by the last part of the path. For "/home/a/b.jurn6" that shows
// "b.jurn6" in the folder "/home/a", and for "/b.jurn6" the folder is "/". A path without a slash
// gives the wording for a project never saved. A time of 0 leaves the time text empty.
std::string DescribeRecoveredProject(const std::string& name, const std::string& path, int64_t copiedAt)
{
  char when[32] = "";
  const time_t at = static_cast<time_t>(copiedAt);
  struct tm local = {};
  if (copiedAt > 0 && localtime_r(&at, &local))
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &local);
  std::string shown = name;
  const size_t slash = path.find_last_of('/');
  if (shown.empty())
    shown = slash == std::string::npos ? path : path.substr(slash + 1);
  if (path.empty() || slash == std::string::npos)
    return FillLocalizedString(kRecoveredNeverSaved, {shown, when});
  return FillLocalizedString(kRecoveredInFolder, {shown, slash == 0 ? "/" : path.substr(0, slash), when});
}

std::string DescribeRecoveryCopies(const std::vector<CDV_Path*>& indexes)
{
  std::string list;
  for (const CDV_Path* index : indexes)
  {
    if (!index)
      continue;
    std::string name, path;
    CDV_XmlReader reader;
    CDV_XmlNode root, element;
    CDV_XmlAttributeList attributes;
    if (reader.OpenFile(*index) && reader.GetRootElement(root) && FindChildElement(root, "vrim_auto", element) &&
        element.GetAttributes(attributes))
    {
      CDV_XmlNode value;
      name = attributes.GetAttribute("name", value) ? value.GetStdStringValue() : std::string();
      path = attributes.GetAttribute("path", value) ? value.GetStdStringValue() : std::string();
    }
    struct stat info = {};
    // The index is written last, so its modification time is that of the copy. An index that
    // cannot be read is still listed, with an empty name.
    const int64_t copiedAt = stat(index->GetPathString().c_str(), &info) == 0 ? info.st_mtime : 0;
    list += (list.empty() ? "" : ", ") + DescribeRecoveredProject(name, path, copiedAt);
  }
  return list;
}

int64_t CheckForRecoveryCopies(const std::function<int64_t(const std::string& projects)>& ask)
{
  // A manager without a document, made for its recovery record. If it has none of this class, a
  // local record tied to it is used; that one is declared later and so destroyed before the
  // manager it points to.
  CDV_UndoManager_Vrim search(nullptr, -1);
  CDV_VrimAutoSave* record = dynamic_cast<CDV_VrimAutoSave*>(search.GetRecoveryRecord());
  CDV_VrimAutoSave own;
  if (!record)
  {
    own.Init(&search);
    record = &own;
  }
  std::vector<CDV_Path*> list;
  const bool found = record->FindRecoveryCopies(list);
  WriteProgramLog(GetProgramLog(), "Check Has Rec %d", found ? 1 : 0);
  int64_t restored = 0;
  if (found)
  {
    // Only the confirming code restores. Any other answer, and also a call without `ask`, deletes
    // the copies found, so they are not offered again.
    const int64_t answer = ask ? ask(DescribeRecoveryCopies(list)) : 0;
    if (answer == kAutoSaveConfirmed)
    {
      record->RestoreAll(list);
      WriteProgramLog(GetProgramLog(), "Build Rec");
      restored = static_cast<int64_t>(list.size());
    }
    else
    {
      for (CDV_Path* index : list)
        DeleteCopyFolders(*index);
    }
  }
  // FindRecoveryCopies allocated these paths for the list, so they are freed whichever answer was
  // given.
  FreePaths(list);
  return restored;
}
