// What the import shapes window needs of the online services' publish code and of the design
// library: the item collection that holds the chosen files, the library's categories and folder,
// the replace question and the progress window of the write. Those live above the importers;
// the application fills this record at start-up and tests fill it with fakes. Without a
// collection factory the window has nothing to work on and its confirmation fails.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The fields of one item that the window shows and edits.
struct SDV_PublishItemFields
{
  std::string m_strTitle;
  int64_t m_nCutType = 0;  // 0 "Cut", 1 "Print2Cut", 2 "Pattern", 3 "Font"
  std::string m_strCategory;
  std::string m_strKeywords[4];
  std::string m_strDescription;
  int64_t m_nSourceKind = 0;  // 1: made from a selection of a document; otherwise a file
  std::string m_strSourceFile;  // the file it was made from
  bool m_bCollection = false;
  std::string m_strPreviewImage;  // the item's preview picture file
  int64_t m_nPrice = -1;          // hundredths; negative: none
  int64_t m_nFileCount = 0;
};

// Where the write reports its progress: a status text by string id, and the end of the work
// (which closes the progress window). Called on the writing thread.
class CDV_VrimPublishProgressSink
{
public:
  virtual ~CDV_VrimPublishProgressSink() = default;
  virtual void SetStatusId(int stringId) = 0;
  virtual void SetFinished() = 0;
};

// The publish item collection as the window uses it.
class CDV_VrimPublishItems
{
public:
  virtual ~CDV_VrimPublishItems() = default;

  // 1 when the collection is a bundle (shown as a first row of its own).
  virtual int64_t GetMode() const = 0;
  // The bundle's own fields (title, type, category).
  virtual SDV_PublishItemFields GetBundleFields() const = 0;
  virtual int64_t GetItemCount() const = 0;
  virtual bool GetItemFields(int64_t index, SDV_PublishItemFields& out) const = 0;
  // Makes an item from a file (imported by its extension); its index, or -1 when the file
  // cannot be made into an item.
  virtual int64_t MakeItemFromFile(const std::string& path) = 0;
  // Clears the two flags a new item carries.
  virtual void ClearItemFlags(int64_t index) = 0;
  // The items the setters below change.
  virtual void SelectItems(const std::vector<int64_t>& indices) = 0;
  // Only with a single selected item.
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetCategory(const std::string& category) = 0;
  // number: 1 to 4.
  virtual void SetKeyword(int number, const std::string& keyword) = 0;
  virtual void SetDescription(const std::string& description) = 0;
  virtual void RemoveItems(const std::vector<int64_t>& indices) = 0;
  virtual void RemoveAllItems() = 0;
  virtual void Finish(int64_t option) = 0;
  // 0 when the collection can be written, else a problem number (1 to 4).
  virtual int64_t Check() = 0;
  // The file an item is written to inside a folder.
  virtual std::string GetTargetFile(int64_t index, const std::string& folder) = 0;
  virtual void SetAuthor(const std::string& author) = 0;
  // Writes the items into the folder with a mode (16 new, 48 replacing the listed items);
  // false on failure with the problem number set.
  virtual bool Write(const std::string& folder, int64_t mode, const std::vector<int64_t>& replace,
                     CDV_VrimPublishProgressSink* progress, int64_t& problem) = 0;
};

class CDV_VrimImportShapesProgressDialog;

struct CDV_VrimImportShapesServices
{
  // A new, empty collection.
  std::function<std::unique_ptr<CDV_VrimPublishItems>()> makeCollection;
  // The library's category names.
  std::function<std::vector<std::string>()> getCategories;
  // The design library's folder.
  std::function<std::string()> getLibraryFolder;
  // The replace window ("CDVNS_VrimPublishReplaceWindowController", 2191) listing the items
  // whose files exist; true when it ends with OK.
  std::function<bool(void* parent, CDV_VrimPublishItems& items, const std::vector<int64_t>& existing)>
      runReplaceWindow;
  // Shows the progress window ("CDVNS_VrimPublishProgressWindowController", 2176) modally. Once
  // its window is initialised it calls progress.OnWindowInitialised with itself as the sink; it
  // closes when the sink is told that the work is finished, and returns then.
  std::function<void(void* parent, CDV_VrimImportShapesProgressDialog& progress)> runProgressWindow;
};

// The one record of the process.
CDV_VrimImportShapesServices& GetImportShapesServices();
