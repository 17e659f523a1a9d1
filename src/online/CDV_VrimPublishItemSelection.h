// Several publish items worked on at once: the selected rows of the publish dialog or the items
// about to be uploaded, with per-field flags telling where the items disagree.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_String.h"

class CDV_VrimPublishItem;

class CDV_VrimPublishItemSelection
{
public:
    CDV_VrimPublishItemSelection() = default;
    ~CDV_VrimPublishItemSelection();

    void Clear();
    void CopyFrom(const CDV_VrimPublishItemSelection& other);
    // Appends the item (null ignored) and sets the flag of every field where it differs from the
    // first item.
    void Add(CDV_VrimPublishItem* item);
    CDV_VrimPublishItem* GetFirst() const { return m_vecItems.empty() ? nullptr : m_vecItems.front(); }
    // The one individual item, also when the collection item is selected beside it; else null.
    CDV_VrimPublishItem* GetSingleIndividual() const;
    int64_t GetCount() const { return static_cast<int64_t>(m_vecItems.size()); }

    bool IsCategoryMixed() const { return m_bCategoryMixed; }
    bool IsSkuMixed() const { return m_bSkuMixed; }
    // Keyword 1 to 4; false for other numbers.
    bool IsKeywordMixed(int number) const;
    bool IsDescriptionMixed() const { return m_bDescriptionMixed; }
    bool IsIndividualPurchaseMixed() const { return m_bIndividualPurchaseMixed; }
    bool IsPriceMixed() const { return m_bPriceMixed; }

    // Only with exactly one item.
    bool SetTitle(const CDV_String& title);
    bool SetCutType(int32_t cutType);
    bool SetCategory(const CDV_String& text);
    bool SetSku(const CDV_String& text);
    bool SetKeyword1(const CDV_String& text);
    bool SetKeyword2(const CDV_String& text);
    bool SetKeyword3(const CDV_String& text);
    bool SetKeyword4(const CDV_String& text);
    bool SetDescription(const CDV_String& text);
    bool SetIndividualPurchase(bool value);
    bool SetPrice(int64_t cents);
    bool SetPriceCommercial(int64_t cents);
    bool SetPriceCommercialPlus(int64_t cents);
    bool SetPriceCommercialUnlimited(int64_t cents);

    // Moves the item to the front of the list; false for null or an item not in it.
    static bool MoveEntryToFront(std::vector<CDV_VrimPublishItem*>& items, CDV_VrimPublishItem* item);

    std::vector<CDV_VrimPublishItem*> m_vecItems;
    bool m_bCategoryMixed = false;
    bool m_bSkuMixed = false;
    bool m_bKeywordMixed[4] = {false, false, false, false};
    bool m_bDescriptionMixed = false;
    bool m_bIndividualPurchaseMixed = false;
    bool m_bPriceMixed = false;

private:
    bool SetKeyword(int index, const CDV_String& text);
};
