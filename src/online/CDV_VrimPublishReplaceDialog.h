// The replace window: before an upload it lists the items the store already holds, each with a
// check box; the checked ones are uploaded again (replacing the store's copy), the unchecked
// ones are left out.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimPublishData;
class CDV_VrimPublishItem;

inline constexpr const char* kVrimPublishReplaceWindowClass = "CDVNS_VrimPublishReplaceWindowController";
inline constexpr int64_t kVrimPublishReplaceDialogId = 2191;
inline constexpr int64_t kVrimPublishReplaceListTag = DV_FourCC("lvFl");
inline constexpr int64_t kVrimPublishReplaceButtonTag = DV_FourCC("bRep");

class CDV_VrimPublishReplaceDialog : public CDV_Dialog
{
public:
    // `existing` holds the indexes (into `items`, or into the job's list when `items` is null)
    // of the items the store already holds, as the upload title check reported them.
    CDV_VrimPublishReplaceDialog(CDV_VrimPublishData* job, const std::vector<CDV_VrimPublishItem*>* items,
                                 std::vector<int64_t> existing);

    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    // Every listed item takes its upload flag from its row's check box.
    bool ControlsToData() override;

    CDV_ControlListView& GetList() { return m_lvFiles; }

private:
    void FillRows();

    CDV_VrimPublishData* m_pJob;
    const std::vector<CDV_VrimPublishItem*>* m_pItems;
    std::vector<int64_t> m_vExisting;
    CDV_ControlListView m_lvFiles;
    CDV_ControlButton m_buttonReplace;
    CDV_ControlButton m_buttonCancel;
};
