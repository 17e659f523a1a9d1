/*
 * Imports a zipped project in two stages: the XML document is first read into a tree of project,
 * categories, pages and page objects, then each page object is asked for a document object to put
 * in one group. ImportFile unpacks the archive, has ReadProjectFile build the tree, fills in the
 * search folders and only then calls CreateObject, since the pictures are found through those
 * folders. The unpacked files must last until the final CreateObject, and a guard object removes
 * them on return. The content folder is a setting shared by all imports and protected by a mutex.
 */
#include "import/CDV_VrimObjectImporterPfx.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "document/CDV_ImportPictureFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_Zip.h"
#include "import/CDV_VrimObjectImporterPngCut.h"

namespace {

// Page-object places and sizes are in 1/50 inch, background sizes in 1/300 inch.
constexpr double kPlacementUnitsPerInch = 50.0;
// A background 2400 units wide is 8 inches here; the same number in a placement would be 48
// inches.
constexpr double kOutputUnitsPerInch = 300.0;
// ImportFile flags: the black stamp outline, and the print-and-cut pair.
constexpr uint64_t kStampFlags = 8;
constexpr uint64_t kEmbellishmentFlags = 0x1008;
constexpr uint64_t kPunchFlags = 8;

// Guards g_ContentFolder. The getter returns a copy, so no caller holds a reference to the string
// after the lock is released.
std::mutex g_ContentMutex;
std::string g_ContentFolder;

// A node whose name cannot be read gives an empty string, which matches none of the element names
// compared below.
std::string NameOf(const CDV_XmlNode& node)
{
  std::string name;
  return node.GetName(name) ? name : std::string();
}

// Letter case is ignored for element names, type names and flag values alike, so "pageObject" and
// "PAGEOBJECT" are the same.
bool Is(const std::string& name, const char* word)
{
  return strcasecmp(name.c_str(), word) == 0;
}

// A missing attribute and an empty one give the same result, so callers cannot tell them apart.
std::string AttributeText(const CDV_XmlNode& element, const char* name)
{
  CDV_XmlAttributeList attrs;
  CDV_XmlNode value;
  if (!element.GetAttributes(attrs) || !attrs.GetAttribute(name, value))
    return std::string();
  return value.GetStdStringValue();
}

// The "name", "enabled" and "overlay" attributes of a category or a page.
template <class T>
void ReadNameAndFlags(const CDV_XmlNode& element, T& record)
{
  // Categories and pages share no base class, hence the template. Only the word "true", in any
  // letter case, sets a flag: "1", "yes" or a missing attribute leaves it false.
  record.m_strName = CDV_String(AttributeText(element, "name").c_str());
  record.m_bEnabled = Is(AttributeText(element, "enabled"), "true");
  record.m_bOverlay = Is(AttributeText(element, "overlay"), "true");
}

CDV_String Text(const CDV_XmlNode& element)
{
  return CDV_String(element.GetStdStringValue().c_str());
}

bool IsFile(const std::string& path)
{
  struct stat info = {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsFolder(const std::string& path)
{
  struct stat info = {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The last part of a name written with "/" or "\" separators, when it is a plain file name.
std::string BaseName(const CDV_String& text)
{
  // The buffer may be null, and a std::string must not be built from a null pointer.
  // "C:\art\leaf.png" and "art/leaf.png" both give "leaf.png", while "art/" leaves nothing and
  // gives an empty string, which the lookup skips.
  const std::string name = text.GetBuffer() ? text.GetBuffer() : "";
  const size_t slash = name.find_last_of("/\\");
  const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  return IsPlainFileName(base.c_str()) ? base : std::string();
}

// Places a made object: the turn first, then the size and the place (1/50 inch; the object
// takes inches).
void Place(CDV_VrimObject& object, const CDV_VrimPfx_Placement& at, double turn)
{
  // The order matters: the stored size and place apply to the object as already turned, and a
  // later turn could change the extent just set. A width of 75 becomes 1.5 inches and a startX of
  // 100 becomes 2 inches.
  if (turn != 0.0)
    object.RotateAboutCenter(turn);
  const double unit = 1.0 / kPlacementUnitsPerInch;
  object.SetSize(static_cast<double>(at.m_nWidth) * unit, static_cast<double>(at.m_nHeight) * unit);
  object.SetPosition(static_cast<double>(at.m_nStartX) * unit, static_cast<double>(at.m_nStartY) * unit);
}

CDV_VrimObject* TracePicture(const std::string& picture, uint64_t flags)
{
  // FindPfxPicture reports a missing picture as an empty path, so the object is skipped without
  // running the tracer. The result belongs to the caller.
  if (picture.empty())
    return nullptr;
  CDV_VrimObjectImporterPngCut importer;
  return importer.ImportFile(CDV_Path(picture), flags);
}

// A fresh folder of one import inside the program's private temporary folder.
std::string MakeUnpackFolder()
{
  std::string program;
  if (!GetProgramTempFolder(program))
    return std::string();
  // mkdtemp writes the final name over the six X characters, so it needs the string's own writable
  // buffer. It creates a new folder each time, which keeps two imports running at once apart.
  std::string pattern = program + "/pfx-XXXXXX";
  if (!::mkdtemp(pattern.data()))
    return std::string();
  return pattern;
}

// Removes the folder of an import (links inside are removed, never followed).
struct SDV_UnpackFolder
{
  std::string path;
  ~SDV_UnpackFolder()
  {
    // The path is empty when no folder could be made. The error_code form of remove_all reports a
    // failed removal without throwing, which matters because an exception leaving a destructor
    // ends the program.
    if (path.empty())
      return;
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
};

}  // namespace

void SetPfxContentFolder(const std::string& folder)
{
  std::lock_guard<std::mutex> lock(g_ContentMutex);
  g_ContentFolder = folder;
}

std::string GetPfxContentFolder()
{
  std::lock_guard<std::mutex> lock(g_ContentMutex);
  return g_ContentFolder;
}

// ---------------------------------------------------------------------------------------------
// Project record
// ---------------------------------------------------------------------------------------------

CDV_VrimPfx_Project::CDV_VrimPfx_Project() = default;

CDV_VrimPfx_Project::~CDV_VrimPfx_Project() = default;

void CDV_VrimPfx_Project::SetSourceFolder(const CDV_Path& path)
{
  path.GetFolder(m_SourceFolder);
  const std::string source = m_SourceFolder.GetPathString();
  // Without the test an empty source folder would turn into "/objects" at the root of the disk.
  m_ObjectsFolder = CDV_Path(source.empty() ? std::string() : source + "/objects");
}

// Only an absolute path to an existing folder is accepted. The sub-folders are not checked here; a
// missing one shows up later, when a file in it is not found. On false the four paths keep their
// empty defaults, and punch shapes are then skipped.
bool CDV_VrimPfx_Project::FindContentFolders()
{
  const std::string folder = GetPfxContentFolder();
  if (folder.empty() || folder.front() != '/' || !IsFolder(folder))
    return false;
  const std::string components = folder + "/Components";
  m_BackgroundsFolder = CDV_Path(components + "/Backgrounds");
  m_EmbellishmentsFolder = CDV_Path(components + "/Embellishments");
  m_PunchesFolder = CDV_Path(components + "/Punches");
  m_StampsFolder = CDV_Path(components + "/Stamps");
  return true;
}

std::string FindPfxPicture(const CDV_VrimPfx_Project& project, const CDV_String& fileName,
                           const CDV_String& originalFile)
{
  const std::string folders[] = {project.m_ObjectsFolder.GetPathString(), project.m_strUnpackFolder};
  // The name is the outer loop, so fileName is tried in both folders before originalFile is tried
  // at all. If fileName exists only in the unpacked archive and originalFile in the objects
  // folder, the unpacked one is taken. Within one name the objects folder comes first.
  for (const std::string& name : {BaseName(fileName), BaseName(originalFile)}) {
    if (name.empty())
      continue;
    for (const std::string& folder : folders)
      if (!folder.empty() && IsFile(folder + "/" + name))
        return folder + "/" + name;
  }
  return std::string();
}

// ---------------------------------------------------------------------------------------------
// Page objects
// ---------------------------------------------------------------------------------------------

namespace {

// Reads a placement field; false for another name.
bool ReadPlacementField(CDV_VrimPfx_Placement& at, const std::string& name, const CDV_XmlNode& element)
{
  // The conditional chain maps the name to the member to fill, so the value is read in one place.
  // Placed kinds call this first and try their own names only when it returns false.
  int64_t* field = Is(name, "startX")   ? &at.m_nStartX
                   : Is(name, "startY") ? &at.m_nStartY
                   : Is(name, "width")  ? &at.m_nWidth
                   : Is(name, "height") ? &at.m_nHeight
                                        : nullptr;
  if (!field)
    return false;
  *field = element.GetIntValue(0);
  return true;
}

}  // namespace

// A background has no placement fields, because CreateObject stretches it over the whole output
// area.
bool CDV_VrimPfx_PageObject_Background::ReadField(const std::string& name, const CDV_XmlNode& element)
{
  if (Is(name, "fileName"))
    m_strFileName = Text(element);
  else if (Is(name, "hiresFileName"))
    m_strHiresFileName = Text(element);
  else if (Is(name, "originalFile"))
    m_strOriginalFile = Text(element);
  else if (Is(name, "type"))
    m_nType = element.GetIntValue(0);
  else
    return false;
  return true;
}

CDV_VrimObject* CDV_VrimPfx_PageObject_Background::CreateObject(const CDV_VrimPfx_Project& project)
{
  const std::string picture = FindPfxPicture(project, m_strFileName, m_strOriginalFile);
  if (picture.empty())
    return nullptr;
  auto image = std::make_unique<CDV_VrimObjectImage>();
  // On a failed load the unique_ptr frees the image, and the null makes ImportFile go on with the
  // next object.
  if (!image->LoadFromFile(CDV_Path(picture), nullptr))
    return nullptr;
  // The size comes from the project, not from the picture: a maxOutputWidth of 3600 gives 12
  // inches, whatever the picture's proportions.
  const double unit = 1.0 / kOutputUnitsPerInch;
  image->SetSize(static_cast<double>(project.m_nMaxOutputWidth) * unit,
                 static_cast<double>(project.m_nMaxOutputHeight) * unit);
  image->SetPosition(0.0, 0.0);
  return image.release();
}

bool CDV_VrimPfx_PageObject_Text::ReadField(const std::string& name, const CDV_XmlNode& element)
{
  if (ReadPlacementField(*this, name, element))
    return true;
  if (!Is(name, "fileName"))
    return false;
  m_strFileName = Text(element);
  return true;
}

CDV_VrimObject* CDV_VrimPfx_PageObject_Text::CreateObject(const CDV_VrimPfx_Project&)
{
  return nullptr;
}

bool CDV_VrimPfx_PageObject_Stamp::ReadField(const std::string& name, const CDV_XmlNode& element)
{
  // Placement names are taken first; the rest belong to the stamp alone. The numbers are kept as
  // stored, and units and signs are applied in CreateObject.
  if (ReadPlacementField(*this, name, element))
    return true;
  if (Is(name, "rotation"))
    m_nRotation = element.GetIntValue(0);
  else if (Is(name, "fillColor"))
    m_nFillColor = element.GetIntValue(0);
  else if (Is(name, "fileName"))
    m_strFileName = Text(element);
  else if (Is(name, "originalFile"))
    m_strOriginalFile = Text(element);
  else
    return false;
  return true;
}

CDV_VrimObject* CDV_VrimPfx_PageObject_Stamp::CreateObject(const CDV_VrimPfx_Project& project)
{
  CDV_VrimObject* stamp = TracePicture(FindPfxPicture(project, m_strFileName, m_strOriginalFile), kStampFlags);
  // The sign is reversed: a stored rotation of 30 turns the stamp by -30, whereas a punch shape is
  // turned by the stored value.
  if (stamp)
    Place(*stamp, *this, -static_cast<double>(m_nRotation));
  return stamp;
}

bool CDV_VrimPfx_PageObject_Shape::ReadField(const std::string& name, const CDV_XmlNode& element)
{
  if (ReadPlacementField(*this, name, element))
    return true;
  if (Is(name, "customShapeName")) {
    m_strCustomShapeName = Text(element);
    return true;
  }
  // The remaining fields are all integers, so a name only has to select a member. customShapeName
  // is the one text field and is handled before them.
  int64_t* field = Is(name, "rotation")           ? &m_nRotation
                   : Is(name, "type")             ? &m_nType
                   : Is(name, "fillColor")        ? &m_nFillColor
                   : Is(name, "outlineThickness") ? &m_nOutlineThickness
                   : Is(name, "outlineColor")     ? &m_nOutlineColor
                   : Is(name, "fillType")         ? &m_nFillType
                   : Is(name, "sides")            ? &m_nSides
                                                  : nullptr;
  if (!field)
    return false;
  *field = element.GetIntValue(0);
  return true;
}

CDV_VrimObject* CDV_VrimPfx_PageObject_Shape::CreateObject(const CDV_VrimPfx_Project& project)
{
  // Only a plain name inside the punches folder of the content folder the user set.
  const std::string folder = project.m_PunchesFolder.GetPathString();
  // Unlike picture names, this one is not cut down to its last part: a name with a separator is
  // refused outright. The folder is empty when no content folder is set, which ends the attempt
  // here too.
  const char* name = m_strCustomShapeName.GetBuffer();
  if (folder.empty() || !name || !IsPlainFileName(name) || std::strchr(name, '\\'))
    return nullptr;
  const std::string file = folder + "/" + name;
  if (!IsFile(file))
    return nullptr;
  // The error code stays local, so a punch that fails to load costs only this shape and leaves the
  // importer's m_nError alone.
  int64_t error = 0;
  CDV_VrimObject* shape = RunObjectImporter("svg", CDV_Path(file), kPunchFlags, 0, error);
  if (shape)
    Place(*shape, *this, static_cast<double>(m_nRotation));
  return shape;
}

bool CDV_VrimPfx_PageObject_Embellishment::ReadField(const std::string& name, const CDV_XmlNode& element)
{
  if (ReadPlacementField(*this, name, element))
    return true;
  if (Is(name, "fileName"))
    m_strFileName = Text(element);
  else if (Is(name, "hiresFileName"))
    m_strHiresFileName = Text(element);
  else if (Is(name, "originalFile"))
    m_strOriginalFile = Text(element);
  else
    return false;
  return true;
}

CDV_VrimObject* CDV_VrimPfx_PageObject_Embellishment::CreateObject(const CDV_VrimPfx_Project& project)
{
  CDV_VrimObject* pair =
      TracePicture(FindPfxPicture(project, m_strFileName, m_strOriginalFile), kEmbellishmentFlags);
  // Embellishments have no rotation field; a turn of 0.0 makes Place skip the rotation call.
  if (pair)
    Place(*pair, *this, 0.0);
  return pair;
}

// ---------------------------------------------------------------------------------------------
// Importer
// ---------------------------------------------------------------------------------------------

CDV_VrimObjectImporterPfx::CDV_VrimObjectImporterPfx() = default;

CDV_VrimObjectImporterPfx::~CDV_VrimObjectImporterPfx() = default;

bool CDV_VrimObjectImporterPfx::ReadProjectFile(const CDV_Path& document)
{
  struct stat info = {};
  const std::string name = document.GetPathString();
  // Checked before the document is opened, so an oversized file never reaches the XML reader. A
  // document of exactly 64 MiB still passes, and anything that is not a regular file is refused.
  if (::stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kDV_PfxMaxDocumentBytes)
    return false;
  CDV_XmlReader reader;
  CDV_XmlNode root;
  if (!reader.OpenFile(document) || !reader.GetRootElement(root))
    return false;
  return Is(NameOf(root), "project") && ReadProject(root);
}

bool CDV_VrimObjectImporterPfx::ReadProject(const CDV_XmlNode& root)
{
  CDV_XmlNodeList children;
  if (!root.GetChildren(children))
    return false;
  // A fresh record replaces the one from an earlier import, along with its whole tree. If a
  // category fails further on, the half-filled record stays in m_pProject, but the false result
  // makes ImportFile stop before using it.
  m_pProject = std::make_unique<CDV_VrimPfx_Project>();
  CDV_VrimPfx_Project& project = *m_pProject;
  for (int i = 0; i < children.GetCount(); ++i) {
    CDV_XmlNode child;
    if (!children.GetItem(i, child) || !child.IsElement())
      continue;
    // Elements may come in any order and unknown ones are passed over. When a single-value element
    // is repeated, the last one wins, while each category is added to the list.
    const std::string name = NameOf(child);
    if (Is(name, "canvasWidth"))
      project.m_nCanvasWidth = child.GetIntValue(0);
    else if (Is(name, "version"))
      project.m_strVersion = Text(child);
    else if (Is(name, "projectType"))
      project.m_strProjectType = Text(child);
    else if (Is(name, "maxOutputWidth"))
      project.m_nMaxOutputWidth = child.GetIntValue(0);
    else if (Is(name, "maxOutputHeight"))
      project.m_nMaxOutputHeight = child.GetIntValue(0);
    else if (Is(name, "title"))
      project.m_strTitle = Text(child);
    else if (Is(name, "category") && !ReadCategory(child, project))
      return false;
  }
  return true;
}

bool CDV_VrimObjectImporterPfx::ReadCategory(const CDV_XmlNode& element, CDV_VrimPfx_Project& project)
{
  CDV_XmlNodeList children;
  if (!element.GetChildren(children))
    return false;
  // Categories are held by pointer, so the reference taken here and the back pointers in the pages
  // stay valid when the vector grows. The back pointers own nothing; the tree is owned from the
  // project downwards.
  project.m_vCategories.push_back(std::make_unique<CDV_VrimPfx_Category>());
  CDV_VrimPfx_Category& category = *project.m_vCategories.back();
  category.m_pProject = &project;
  ReadNameAndFlags(element, category);
  for (int i = 0; i < children.GetCount(); ++i) {
    CDV_XmlNode child;
    // Elements other than pages are ignored, but a page that fails ends the whole import, since
    // the false is passed up through ReadProject.
    if (children.GetItem(i, child) && child.IsElement() && Is(NameOf(child), "page") && !ReadPage(child, category))
      return false;
  }
  return true;
}

bool CDV_VrimObjectImporterPfx::ReadPage(const CDV_XmlNode& element, CDV_VrimPfx_Category& category)
{
  CDV_XmlNodeList children;
  if (!element.GetChildren(children))
    return false;
  // The page is added before its objects are read, so they are collected in document order
  // directly in the tree.
  category.m_vPages.push_back(std::make_unique<CDV_VrimPfx_Page>());
  CDV_VrimPfx_Page& page = *category.m_vPages.back();
  page.m_pCategory = &category;
  ReadNameAndFlags(element, page);
  for (int i = 0; i < children.GetCount(); ++i) {
    CDV_XmlNode child;
    if (!children.GetItem(i, child) || !child.IsElement() || !Is(NameOf(child), "pageObject"))
      continue;
    // The type attribute decides the class. An unknown type is skipped and does not fail the page,
    // so the other objects are still imported.
    const std::string type = AttributeText(child, "type");
    std::unique_ptr<CDV_VrimPfx_PageObject> object;
    if (Is(type, "background"))
      object = std::make_unique<CDV_VrimPfx_PageObject_Background>();
    else if (Is(type, "text"))
      object = std::make_unique<CDV_VrimPfx_PageObject_Text>();
    else if (Is(type, "stamp"))
      object = std::make_unique<CDV_VrimPfx_PageObject_Stamp>();
    else if (Is(type, "shape"))
      object = std::make_unique<CDV_VrimPfx_PageObject_Shape>();
    else if (Is(type, "embellishment"))
      object = std::make_unique<CDV_VrimPfx_PageObject_Embellishment>();
    else
      continue;
    CDV_XmlNodeList fields;
    child.GetChildren(fields);
    for (int k = 0; k < fields.GetCount(); ++k) {
      CDV_XmlNode field;
      // The result is ignored on purpose: false only means that this kind does not use the field.
      // An object with no field elements is still added, with its members at their defaults.
      if (fields.GetItem(k, field) && field.IsElement())
        object->ReadField(NameOf(field), field);
    }
    page.m_vObjects.push_back(std::move(object));
  }
  return true;
}

CDV_VrimObject* CDV_VrimObjectImporterPfx::ImportFile(const CDV_Path& path, uint64_t flags)
{
  m_nImportFlags = flags;
  m_nError = 0;
  CDV_ZipFileList members;
  // Tested before anything is written to disk. An archive of 4096 members is accepted, one of 4097
  // refused.
  if (!ZipListFiles(path, members) || members.GetNameCount() == 0 || members.GetCount() > kDV_PfxMaxMembers)
    return nullptr;
  // Declared ahead of the other import objects so that it is destroyed after them, and it covers
  // each return below. If unpacking fails halfway, the members already written are removed as
  // well.
  SDV_UnpackFolder unpack{MakeUnpackFolder()};
  if (unpack.path.empty() || !ZipExtractAll(path, CDV_Path(unpack.path), 0, kDV_PfxMaxUnpackedBytes))
    return nullptr;
  // The first member, by its plain name only (ZipExtractAll put it there).
  const CDV_String* first = members.GetName(0);
  const char* firstName = first ? first->GetBuffer() : nullptr;
  // The name is joined to the unpack folder, so it must not contain a path. Backslashes get a test
  // of their own.
  if (!firstName || !IsPlainFileName(firstName) || std::strchr(firstName, '\\'))
    return nullptr;
  if (!ReadProjectFile(CDV_Path(unpack.path + "/" + firstName)) || !m_pProject)
    return nullptr;
  CDV_VrimPfx_Project& project = *m_pProject;
  // These steps must follow ReadProjectFile, which makes a new record, and come before
  // CreateObject, which searches the folders. The result of FindContentFolders is not needed:
  // without a content folder only the punch shapes are left out.
  project.m_strUnpackFolder = unpack.path;
  project.SetSourceFolder(path);
  project.FindContentFolders();

  // Pictures the objects keep are stored in a folder of this import, not in the unpacked one.
  CDV_ImportPictureFolder pictures;
  auto group = std::make_unique<CDV_VrimObjectGroup>();
  // A null object is simply left out, so one missing picture does not stop the import. When
  // AddChild refuses an object, ownership is still here and it has to be deleted.
  for (const auto& category : project.m_vCategories)
    for (const auto& page : category->m_vPages)
      for (const auto& object : page->m_vObjects)
        if (CDV_VrimObject* made = object->CreateObject(project))
          if (!group->AddChild(made))
            delete made;
  group->SetName(project.m_strTitle.GetBuffer() ? project.m_strTitle.GetBuffer() : "");
  // m_pProject outlives this call but the unpacked folder does not, so the path is cleared;
  // FindPfxPicture skips an empty folder.
  project.m_strUnpackFolder.clear();
  // The group is returned even when no page object could be made, so an empty group is a valid
  // result and null means failure.
  return group.release();
}
