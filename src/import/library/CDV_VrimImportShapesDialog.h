// The import shapes window: the user adds design files, gives each a title, a category, up to
// four keywords and a description, and confirms; the files are then written into the design
// library's folder on a worker thread while the progress window shows. The library's "My
// Library" view opens it modally; the items live in the publish item collection
// (CDV_VrimImportShapesServices.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "import/library/CDV_VrimImportShapesServices.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlImage.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_FileDialog;
class CDV_FileDialogParams;
class CDV_VrimImportShapesDialog;

inline constexpr const char* kDV_ImportShapesLayout = "IDD_IMPORT_SHAPES";
constexpr int64_t kDV_ImportShapesDialogId = 2932;

// Controls of the layout.
constexpr int64_t kDV_ImportShapesListTag = DV_FourCC("lvFl");         // the items (m_FileList)
constexpr int64_t kDV_ImportShapesAddTag = DV_FourCC("bAdf");          // add files
constexpr int64_t kDV_ImportShapesRemoveTag = DV_FourCC("bRem");       // remove the selected items
constexpr int64_t kDV_ImportShapesRemoveAllTag = DV_FourCC("bRma");    // remove every item
constexpr int64_t kDV_ImportShapesSourceTag = DV_FourCC("sSrc");       // where the selection comes from
constexpr int64_t kDV_ImportShapesCategoryTag = DV_FourCC("mCat");     // category list
constexpr int64_t kDV_ImportShapesTitleTag = DV_FourCC("eTit");        // title (255 characters)
constexpr int64_t kDV_ImportShapesKeywordTags[4] = {DV_FourCC("eKy1"), DV_FourCC("eKy2"), DV_FourCC("eKy3"),
                                                    DV_FourCC("eKy4")};
constexpr int64_t kDV_ImportShapesDescriptionTag = DV_FourCC("eDes");  // description
constexpr int64_t kDV_ImportShapesPreviewTag = DV_FourCC("uPrv");      // preview picture

// String ids of the window's texts.
constexpr int kDV_ImportShapesStatusWriting = 1083;
constexpr int kDV_ImportShapesColumnTitle = 1216;
constexpr int kDV_ImportShapesColumnCategory = 1219;
constexpr int kDV_ImportShapesColumnType = 1221;

// The write of the confirmed items: filled on the main thread before the worker starts; the
// main thread reads it again only after the progress window has closed.
struct SDV_ImportShapesWorker
{
  CDV_VrimPublishItems* m_pItems = nullptr;   // not owned
  int64_t m_nMode = 0;
  std::vector<int64_t> m_vReplace;            // indices of the items to replace
  CDV_VrimImportShapesProgressDialog* m_pProgress = nullptr;  // not owned
  std::string m_strFolder;                    // the library folder
  int64_t m_nResultState = 0;                 // 0 written, 1 a collection problem
  int64_t m_nResultValue = 0;
  std::thread m_Thread;
};

// The progress window of the write, from this window's side: it holds its owner and, once its
// window is initialised, starts the owner's worker thread.
class CDV_VrimImportShapesProgressDialog
{
public:
  explicit CDV_VrimImportShapesProgressDialog(CDV_VrimImportShapesDialog* owner) : m_pOwner(owner) {}
  virtual ~CDV_VrimImportShapesProgressDialog() = default;

  // Called by the progress window once it is initialised, with itself as the progress sink.
  virtual void OnWindowInitialised(CDV_VrimPublishProgressSink* sink);

  CDV_VrimImportShapesDialog* m_pOwner;  // not owned
};

class CDV_VrimImportShapesDialog : public CDV_Dialog
{
public:
  // `owner`: the library view's manager (not owned). The collection comes from the services.
  explicit CDV_VrimImportShapesDialog(void* owner);
  ~CDV_VrimImportShapesDialog() override;

  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // The end of editing of "eTit" gives the single selected item the typed title.
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

  // Runs the file panel; the chosen files are added through AddPaths.
  void AddFiles();
  // The file panel's answer.
  void OnFilesChosen(CDV_FileDialog* dialog);
  // Stores the fields of the selection (no messages), then makes an item of each path in name
  // order; the items made become the selection and the last one's row is selected and shown.
  void AddPaths(std::vector<std::string> paths);
  // The rows again from the collection; "bRma" enabled when it holds items.
  void RebuildList();
  // Shows the selection's fields (see the window's description above the layout).
  void ShowFields();
  // Stores the fields into the selected items; false when the single selected item's title is
  // empty (with `messages`: after the box 10001 / 3100).
  bool StoreFields(bool messages);
  // The list's selection changed: the old selection's fields are stored (no messages), then the
  // new one is taken and shown.
  void OnSelectionChanged();
  // Confirmation: checks, asks before replacing, writes on the worker. True when written.
  bool Confirm();
  // Starts the worker thread of the write, reporting to the sink.
  using CDV_Dialog::StartWorker;
  void StartWorker(CDV_VrimPublishProgressSink* sink);
  void DoWrite(CDV_VrimPublishProgressSink* sink);

  // The file panel's parameters: the file types and flags 0x180.
  static void FillPanelParams(CDV_FileDialogParams& params);
  // The word of a cut type: "Cut", "Print2Cut", "Pattern", "Font", "Unknown".
  static const char* CutTypeWord(int64_t type);
  // "Free" for 0, "%0.2f" of the hundredths for a positive price, empty for a negative one.
  static std::string PriceText(int64_t hundredths);
  // The message id of a collection problem number.
  static int ProblemMessageId(int64_t problem);

  const std::vector<int64_t>& GetSelection() const { return m_Selection; }
  CDV_VrimPublishItems* GetItems() const { return m_Items.get(); }

  void* m_pOwner;
  CDV_ControlListView m_FileList;
  CDV_ControlButton m_AddButton;
  CDV_ControlButton m_RemoveButton;
  CDV_ControlButton m_RemoveAllButton;
  CDV_ControlStaticText m_SourceText;
  CDV_ControlDropList m_CategoryList;
  CDV_ControlEditBox m_TitleEdit;
  CDV_ControlEditBox m_KeywordEdit[4];
  CDV_ControlEditBox m_DescriptionEdit;
  CDV_ControlImage m_PreviewImage;
  std::vector<std::string> m_Categories;
  std::unique_ptr<CDV_VrimPublishItems> m_Items;
  std::vector<int64_t> m_Selection;  // item indices, ascending
  std::string m_strTempFolder;       // this window's own folder in the program's temporary folder
  std::string m_PreviewPath;         // "pubpreview.png" inside it
  std::string m_TestFolder;          // "_test_publish" inside it
  SDV_ImportShapesWorker m_Worker;

private:
  // Row of an item and item of a row (the bundle row has none: -1).
  int64_t RowOfItem(int64_t index) const;
  int64_t ItemOfRow(int64_t row) const;
  void ShowPreview(const std::string& file);
  void Refresh();
  void ShowProblem(int64_t problem);
};

// Declares the window's layout as a window controller.
bool DeclareImportShapesWindow();
// Runs the window for the owner; its end code.
int64_t RunImportShapesDialog(void* owner, void* parent);
