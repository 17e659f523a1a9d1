/*
 * Keeps a list of borrowed item pointers and tells where the fields of those items disagree. Add
 * compares a new item with the first one and raises flags, and the Is...Mixed queries read those
 * flags without looking at the items again. The setters go the other way and write one value
 * through to the items in the list. The flags describe the items as they were when added, so after
 * outside changes to the items the selection has to be cleared and filled again.
 */
#include "online/CDV_VrimPublishItemSelection.h"

#include <algorithm>

#include "online/CDV_VrimPublishItem.h"

namespace
{
bool SameText(const CDV_String& a, const CDV_String& b) { return a.IsEqual(b, 1); }
}  // namespace

CDV_VrimPublishItemSelection::~CDV_VrimPublishItemSelection()
{
    // The items are not deleted here or in Clear: the vector holds plain pointers that belong to
    // someone else, so the items must outlive their use through this selection.
    Clear();
    // Clear leaves the vector's capacity allocated; swapping with an empty temporary gives that
    // memory back too.
    std::vector<CDV_VrimPublishItem*>().swap(m_vecItems);
}

void CDV_VrimPublishItemSelection::Clear()
{
    // List and flags are reset together, because a flag left set would report a disagreement among
    // items that are no longer in the list.
    m_vecItems.clear();
    m_bCategoryMixed = m_bSkuMixed = m_bDescriptionMixed = false;
    m_bIndividualPurchaseMixed = m_bPriceMixed = false;
    for (bool& flag : m_bKeywordMixed)
        flag = false;
}

void CDV_VrimPublishItemSelection::CopyFrom(const CDV_VrimPublishItemSelection& other)
{
    // Without this test a copy onto itself would empty the source in Clear before its list is
    // read.
    if (&other == this)
        return;
    Clear();
    m_vecItems = other.m_vecItems;
    m_bCategoryMixed = other.m_bCategoryMixed;
    m_bSkuMixed = other.m_bSkuMixed;
    std::copy(std::begin(other.m_bKeywordMixed), std::end(other.m_bKeywordMixed), m_bKeywordMixed);
    m_bDescriptionMixed = other.m_bDescriptionMixed;
    m_bIndividualPurchaseMixed = other.m_bIndividualPurchaseMixed;
    m_bPriceMixed = other.m_bPriceMixed;
}

// Comparing with the first item alone is enough: if the others all equal it, they equal one
// another. The flags are or-ed, so a difference once found stays. With the categories "Cards",
// "Love", "Cards" the second item sets the flag and the third, equal to the first, does not take
// it back. An item added twice is stored twice.
void CDV_VrimPublishItemSelection::Add(CDV_VrimPublishItem* item)
{
    if (!item)
        return;
    // Fetched before the push: afterwards an empty list would already hold the new item, and it
    // would be compared with itself.
    CDV_VrimPublishItem* first = GetFirst();
    m_vecItems.push_back(item);
    if (!first)
        return;
    m_bCategoryMixed |= !SameText(first->m_strCategory, item->m_strCategory);
    m_bSkuMixed |= !SameText(first->m_strSku, item->m_strSku);
    for (int i = 0; i < 4; ++i)
        m_bKeywordMixed[i] |= !SameText(first->m_strKeyword[i], item->m_strKeyword[i]);
    m_bDescriptionMixed |= !SameText(first->m_strDescription, item->m_strDescription);
    m_bIndividualPurchaseMixed |= first->m_bIndividualPurchase != item->m_bIndividualPurchase;
    m_bPriceMixed |= first->m_nPrice != item->m_nPrice;
}

CDV_VrimPublishItem* CDV_VrimPublishItemSelection::GetSingleIndividual() const
{
    if (m_vecItems.size() == 1)
        return m_vecItems[0]->m_nItemType == kPublishItemIndividual ? m_vecItems[0] : nullptr;
    // Two entries count as a single individual item only when the other one is the collection, in
    // either order. Two individual items, or three entries of whatever type, give null.
    if (m_vecItems.size() == 2)
    {
        CDV_VrimPublishItem* a = m_vecItems[0];
        CDV_VrimPublishItem* b = m_vecItems[1];
        if (a->m_nItemType == kPublishItemIndividual && b->m_nItemType == kPublishItemCollection)
            return a;
        if (b->m_nItemType == kPublishItemIndividual && a->m_nItemType == kPublishItemCollection)
            return b;
    }
    return nullptr;
}

bool CDV_VrimPublishItemSelection::IsKeywordMixed(int number) const
{
    // The number counts from 1 and the array from 0, so keyword 4 reads element 3. The range test
    // comes first and keeps 0 and 5 from reading outside the array.
    return number >= 1 && number <= 4 && m_bKeywordMixed[number - 1];
}

bool CDV_VrimPublishItemSelection::SetTitle(const CDV_String& title)
{
    if (m_vecItems.size() != 1)
        return false;
    m_vecItems[0]->SetTitle(title);
    return true;
}

bool CDV_VrimPublishItemSelection::SetCutType(int32_t cutType)
{
    for (CDV_VrimPublishItem* item : m_vecItems)
        item->SetCutType(cutType);
    return true;
}

bool CDV_VrimPublishItemSelection::SetCategory(const CDV_String& text)
{
    for (CDV_VrimPublishItem* item : m_vecItems)
        item->SetCategory(text);
    // All items now hold the same text, so the category can no longer be mixed.
    m_bCategoryMixed = false;
    return true;
}

bool CDV_VrimPublishItemSelection::SetSku(const CDV_String& text)
{
    for (CDV_VrimPublishItem* item : m_vecItems)
        item->SetSku(text);
    return true;
}

bool CDV_VrimPublishItemSelection::SetKeyword(int index, const CDV_String& text)
{
    // The index runs from 0 to 3 and is not checked here; SetKeyword1 to SetKeyword4 are the
    // callers and pass constants.
    for (CDV_VrimPublishItem* item : m_vecItems)
        item->m_strKeyword[index] = text;
    return true;
}

bool CDV_VrimPublishItemSelection::SetKeyword1(const CDV_String& text) { return SetKeyword(0, text); }
bool CDV_VrimPublishItemSelection::SetKeyword2(const CDV_String& text) { return SetKeyword(1, text); }
bool CDV_VrimPublishItemSelection::SetKeyword3(const CDV_String& text) { return SetKeyword(2, text); }
bool CDV_VrimPublishItemSelection::SetKeyword4(const CDV_String& text) { return SetKeyword(3, text); }

bool CDV_VrimPublishItemSelection::SetDescription(const CDV_String& text)
{
    for (CDV_VrimPublishItem* item : m_vecItems)
        item->SetDescription(text);
    return true;
}

bool CDV_VrimPublishItemSelection::SetIndividualPurchase(bool value)
{
    for (CDV_VrimPublishItem* item : m_vecItems)
        item->SetIndividualPurchase(value);
    return true;
}

bool CDV_VrimPublishItemSelection::SetPrice(int64_t cents)
{
    for (CDV_VrimPublishItem* item : m_vecItems)
        item->SetPrice(cents);
    return true;
}

bool CDV_VrimPublishItemSelection::SetPriceCommercial(int64_t cents)
{
    for (CDV_VrimPublishItem* item : m_vecItems)
        item->SetPriceCommercial(cents);
    return true;
}

bool CDV_VrimPublishItemSelection::SetPriceCommercialPlus(int64_t cents)
{
    for (CDV_VrimPublishItem* item : m_vecItems)
        item->SetPriceCommercialPlus(cents);
    return true;
}

bool CDV_VrimPublishItemSelection::SetPriceCommercialUnlimited(int64_t cents)
{
    for (CDV_VrimPublishItem* item : m_vecItems)
        item->SetPriceCommercialUnlimited(cents);
    return true;
}

bool CDV_VrimPublishItemSelection::MoveEntryToFront(std::vector<CDV_VrimPublishItem*>& items,
                                                    CDV_VrimPublishItem* item)
{
    if (!item)
        return false;
    auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end())
        return false;
    // Rotating moves one entry and keeps the order of the others: moving c in a, b, c, d gives c,
    // a, b, d. An item already in front leaves the list as it is, and the result is still true.
    std::rotate(items.begin(), found, found + 1);
    return true;
}
