// The importer of Paperloft projects: a zip archive whose first member is an XML "project"
// document of categories, pages and page objects. Pictures become image objects or traced
// outlines (through the PNG cut-outline importer), punch shapes the SVG outlines of the other
// program's punches.
//
// Outside input: the archive is unpacked into a fresh folder of this import inside the private
// temporary folder (member count, name length and unpacked size capped, no member outside the
// folder) and that folder is removed afterwards. Pictures are looked up by their base name only,
// in the unpacked archive and in the "objects" folder beside the project file; punch shapes only
// by a plain name inside the content folder the user set (none by default).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "import/CDV_VrimObjectImporter.h"

class CDV_XmlNode;
class CDV_VrimPfx_Category;
class CDV_VrimPfx_Page;

// Limits on an archive.
constexpr uint64_t kDV_PfxMaxMembers = 4096;
constexpr uint64_t kDV_PfxMaxUnpackedBytes = 512ull * 1024 * 1024;
constexpr int64_t kDV_PfxMaxDocumentBytes = 64ll * 1024 * 1024;

// The folder of the other program ("Components" and its sub-folders inside); empty (the
// default) means none.
void SetPfxContentFolder(const std::string& folder);
std::string GetPfxContentFolder();

class CDV_VrimPfx_Project
{
public:
  CDV_VrimPfx_Project();
  ~CDV_VrimPfx_Project();

  // The source folder is the folder of `path`, the objects folder "objects" inside it.
  void SetSourceFolder(const CDV_Path& path);
  // The content folders inside the content folder setting; false when it is unset or missing.
  bool FindContentFolders();

  int64_t m_nCanvasWidth = 0;
  CDV_String m_strVersion;
  CDV_String m_strProjectType;
  int64_t m_nMaxOutputWidth = 0;   // 1/300 inch
  int64_t m_nMaxOutputHeight = 0;  // 1/300 inch
  CDV_String m_strTitle;
  CDV_Path m_SourceFolder;
  CDV_Path m_ObjectsFolder;
  CDV_Path m_BackgroundsFolder;
  CDV_Path m_EmbellishmentsFolder;
  CDV_Path m_PunchesFolder;
  CDV_Path m_StampsFolder;
  std::vector<std::unique_ptr<CDV_VrimPfx_Category>> m_vCategories;
  std::string m_strUnpackFolder;  // the archive's members during the import
};

class CDV_VrimPfx_PageObject
{
public:
  virtual ~CDV_VrimPfx_PageObject() = default;
  virtual int64_t GetType() const = 0;
  // A new document object (the caller owns it), or null.
  virtual CDV_VrimObject* CreateObject(const CDV_VrimPfx_Project& project) = 0;
  // Takes one child element of the page object; false when the kind does not read it.
  virtual bool ReadField(const std::string& name, const CDV_XmlNode& element) = 0;
};

class CDV_VrimPfx_Page
{
public:
  CDV_String m_strName;
  bool m_bEnabled = false;
  bool m_bOverlay = false;
  std::vector<std::unique_ptr<CDV_VrimPfx_PageObject>> m_vObjects;
  CDV_VrimPfx_Category* m_pCategory = nullptr;
};

class CDV_VrimPfx_Category
{
public:
  CDV_String m_strName;
  bool m_bEnabled = false;
  bool m_bOverlay = false;
  std::vector<std::unique_ptr<CDV_VrimPfx_Page>> m_vPages;
  CDV_VrimPfx_Project* m_pProject = nullptr;
};

// The placed page objects: position and size in 1/50 inch.
struct CDV_VrimPfx_Placement
{
  int64_t m_nStartX = 0, m_nStartY = 0, m_nWidth = 0, m_nHeight = 0;
};

class CDV_VrimPfx_PageObject_Background : public CDV_VrimPfx_PageObject
{
public:
  int64_t GetType() const override { return 0; }
  CDV_VrimObject* CreateObject(const CDV_VrimPfx_Project& project) override;
  bool ReadField(const std::string& name, const CDV_XmlNode& element) override;

  CDV_String m_strFileName, m_strHiresFileName;
  int64_t m_nType = 0;
  CDV_String m_strOriginalFile;
};

class CDV_VrimPfx_PageObject_Text : public CDV_VrimPfx_PageObject, public CDV_VrimPfx_Placement
{
public:
  int64_t GetType() const override { return 1; }
  CDV_VrimObject* CreateObject(const CDV_VrimPfx_Project& project) override;
  bool ReadField(const std::string& name, const CDV_XmlNode& element) override;

  CDV_String m_strFileName;
};

class CDV_VrimPfx_PageObject_Stamp : public CDV_VrimPfx_PageObject, public CDV_VrimPfx_Placement
{
public:
  int64_t GetType() const override { return 2; }
  CDV_VrimObject* CreateObject(const CDV_VrimPfx_Project& project) override;
  bool ReadField(const std::string& name, const CDV_XmlNode& element) override;

  int64_t m_nRotation = 0, m_nFillColor = 0;
  CDV_String m_strFileName, m_strOriginalFile;
};

class CDV_VrimPfx_PageObject_Shape : public CDV_VrimPfx_PageObject, public CDV_VrimPfx_Placement
{
public:
  int64_t GetType() const override { return 3; }
  CDV_VrimObject* CreateObject(const CDV_VrimPfx_Project& project) override;
  bool ReadField(const std::string& name, const CDV_XmlNode& element) override;

  int64_t m_nFillColor = 0, m_nRotation = 0;
  CDV_String m_strCustomShapeName;
  int64_t m_nOutlineThickness = 0, m_nOutlineColor = 0, m_nType = 0, m_nFillType = 0, m_nSides = 0;
};

class CDV_VrimPfx_PageObject_Embellishment : public CDV_VrimPfx_PageObject, public CDV_VrimPfx_Placement
{
public:
  int64_t GetType() const override { return 4; }
  CDV_VrimObject* CreateObject(const CDV_VrimPfx_Project& project) override;
  bool ReadField(const std::string& name, const CDV_XmlNode& element) override;

  CDV_String m_strFileName, m_strHiresFileName, m_strOriginalFile;
};

// The picture a page object names: the base name of `fileName`, then of `originalFile`, looked
// up in the project's objects folder and in the unpacked archive. Empty when none exists.
std::string FindPfxPicture(const CDV_VrimPfx_Project& project, const CDV_String& fileName,
                           const CDV_String& originalFile);

class CDV_VrimObjectImporterPfx : public CDV_VrimObjectImporter
{
public:
  CDV_VrimObjectImporterPfx();
  ~CDV_VrimObjectImporterPfx() override;

  // A group named after the project's title holding the page objects' document objects in
  // document order; null when the archive cannot be read or unpacked, is empty, or its first
  // member is not a "project" document.
  CDV_VrimObject* ImportFile(const CDV_Path& path, uint64_t flags) override;

  bool ReadProjectFile(const CDV_Path& document);
  bool ReadProject(const CDV_XmlNode& root);
  bool ReadCategory(const CDV_XmlNode& element, CDV_VrimPfx_Project& project);
  bool ReadPage(const CDV_XmlNode& element, CDV_VrimPfx_Category& category);

  std::unique_ptr<CDV_VrimPfx_Project> m_pProject;
};
