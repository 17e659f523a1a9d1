// The publish job of the online services as the item collection of the library import windows
// (pattern images, shapes): items made from files, edited one or several at a time, checked and
// written into a library folder. Titles become file names, so a title that would leave the folder
// or hide in it is refused; every file is written under a temporary name beside its final one
// and renamed into place, a file the user did not agree to replace is never overwritten, and the
// writing stops between items when the progress window's Stop is pressed.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "import/library/CDV_VrimImportShapesServices.h"
#include "online/CDV_VrimPublishData.h"
#include "online/CDV_VrimPublishItemSelection.h"

class CDV_VrimPublishItem;
class CDV_VrimPublishProgress;

// The publish job and its selection under the names the library windows use.
using CDV_VrimPublishBatch = CDV_VrimPublishData;
using CDV_VrimPublishSelection = CDV_VrimPublishItemSelection;

// Where the library write reports to, over the publish progress window: its status and end, and
// its Stop button.
class CDV_VrimPublishProgressSinkAdapter : public CDV_VrimPublishProgressSink
{
public:
  explicit CDV_VrimPublishProgressSinkAdapter(CDV_VrimPublishProgress* progress) : m_pProgress(progress) {}
  void SetStatusId(int stringId) override;
  void SetFinished() override;
  bool IsCancelled() const;

private:
  CDV_VrimPublishProgress* m_pProgress;  // not owned
};

class CDV_VrimPublishDataItems : public CDV_VrimPublishItems
{
public:
  CDV_VrimPublishDataItems() = default;

  int64_t GetMode() const override;
  SDV_PublishItemFields GetBundleFields() const override;
  int64_t GetItemCount() const override;
  bool GetItemFields(int64_t index, SDV_PublishItemFields& out) const override;
  // A new item carries the price 0 (free in the user's own library).
  int64_t MakeItemFromFile(const std::string& path) override;
  void ClearItemFlags(int64_t index) override;
  void SelectItems(const std::vector<int64_t>& indices) override;
  void SetTitle(const std::string& title) override;
  // The placeholder "<Select a Category>" is no category; an empty text leaves items whose
  // categories differ as they are (the field showed nothing for them).
  void SetCategory(const std::string& category) override;
  // An empty text leaves the field of selected items that differ in it as it was.
  void SetKeyword(int number, const std::string& keyword) override;
  void SetDescription(const std::string& description) override;
  void RemoveItems(const std::vector<int64_t>& indices) override;
  void RemoveAllItems() override;
  // Marks every item for writing.
  void Finish(int64_t option) override;
  // The job's checks (1 title missing, 2 title too long, 3 category missing, 4 negative price,
  // 5 titles alike), then 2 for a title that is no file name of its own ("", ".", "..", "/",
  // control characters, a leading dot).
  int64_t Check() override;
  std::string GetTargetFile(int64_t index, const std::string& folder) override;
  void SetAuthor(const std::string& author) override;
  // Writes every item marked for writing. An existing file is replaced only for an index listed
  // in `replace`; other items whose file exists are left out. False with problem 0 when a file
  // cannot be written; stops (true) when the progress was cancelled.
  bool Write(const std::string& folder, int64_t mode, const std::vector<int64_t>& replace,
             CDV_VrimPublishProgressSink* progress, int64_t& problem) override;

  // A title usable as one file name inside the library folder.
  static bool IsSafeTitle(const std::string& title);

  CDV_VrimPublishData& GetJob() { return m_Job; }
  CDV_VrimPublishItem* GetItem(int64_t index) const;
  // Where each written item went (final names), in order.
  const std::vector<std::string>& GetWrittenFiles() const { return m_vWritten; }

private:
  std::vector<CDV_VrimPublishItem*> Items() const;

  CDV_VrimPublishData m_Job;
  CDV_VrimPublishItemSelection m_Selection;
  std::vector<std::string> m_vWritten;
};
