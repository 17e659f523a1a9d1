/*
 * Moves values between the publish items and the controls of the info, images and instructions
 * panes. DataToControls fills a pane from the dialog's current selection, and ControlsToData
 * writes the user's entries back, so pending edits have to be stored before the selection changes.
 * The info pane works on one or several items, while the images and instructions panes need
 * exactly one and otherwise hold no item. OnCommand applies button and combo choices at once. The
 * shared functions at the top translate between combo rows and prices, links and file lists.
 */
#include "online/CDV_VrimPublishPanes.h"

#include <algorithm>
#include <iterator>
#include <cctype>
#include <memory>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "online/CDV_VrimPublishDialog.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishItemSelection.h"
#include "projectfile/CDV_VrimProjectNotes.h"
#include "image/CDV_Image.h"
#include "ui/CDV_FileDialogPanels.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiTypes.h"

namespace
{
// Prices in cents, in the order of the combo rows. Row 0 of a price combo is "Free" or "<NA>", so
// step i stands in row i + 1. The two conversions and the row texts are all derived from this
// table, so a new step shifts them together.
const int64_t kPublishPriceSteps[] = {50,   100,  150,  200,  250,  300,  400,  500,  600,  700,  800,  900,
                                      1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000};
constexpr int64_t kPublishPriceStepCount = sizeof kPublishPriceSteps / sizeof kPublishPriceSteps[0];

// The position in this list is the cut type stored in the item. A new text also needs the range
// tests against 5 in the info pane raised, or its type would be shown as row 0.
const char* const kPublishCutTypeTexts[] = {"Regular Cut", "Print+Cut", "Pattern", "Font", "Draw"};

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    // An empty prefix matches every text, so callers have to rule it out themselves.
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

std::string EmbedPrefix()
{
    std::string prefix = GetVideoEmbedAddress();
    // Dropping one closing slash lets a link match whether or not it has the slash after the embed
    // address.
    if (!prefix.empty() && prefix.back() == '/')
        prefix.pop_back();
    return prefix;
}

// A null buffer becomes an empty text, because a std::string must not be built from null.
std::string PublishPaneString(const CDV_String& text) { return text.GetBuffer() ? text.GetBuffer() : ""; }

void SetPublishEdit(CDV_ControlEditBox& box, const std::string& text) { box.SetText(text.c_str(), false); }

std::string FileExtensionInCapitals(const std::string& path)
{
    CDV_Path file(path);
    std::string extension = file.GetExtension();
    if (!extension.empty() && extension[0] == '.')
        extension.erase(0, 1);
    // Used for the type column: "page.html" is listed as "HTML". The dot has been removed before,
    // and a file without an extension gives an empty text.
    for (char& c : extension)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension;
}

// Appends a row that carries only the pointer; the text follows through SetPublishListCell with
// the returned row. The list borrows the pointer, so the rows must be rebuilt when the objects
// behind them go.
int64_t AddListRow(CDV_ControlListView& list, void* value)
{
    CDV_ListViewItem row;
    row.m_nMask = kDV_ListItemUserValue;
    row.m_nRow = list.GetItemCount();
    row.m_pUserValue = value;
    return list.InsertItem(row);
}

int64_t FirstSelectedRow(const CDV_ControlListView& list)
{
    const std::vector<int64_t>& rows = list.GetSelectedRows();
    return rows.empty() ? -1 : rows.front();
}
}  // namespace

// ============================== Shared rules ==============================

int64_t PublishThumbnailIndex(const CDV_ControlImage (&thumbnails)[4], const CDV_ControlImage* image)
{
    // Compares addresses, not pictures: the click handler passes the control itself. A control
    // that is not one of the four gives -1.
    for (int64_t i = 0; i < 4; ++i)
        if (&thumbnails[i] == image)
            return i;
    return -1;
}

void SetPublishListCell(CDV_ControlListView& list, int64_t row, int64_t column, const std::string& text)
{
    CDV_ListViewItem cell;
    cell.m_nMask = kDV_ListItemText;
    cell.m_nRow = row;
    cell.m_nColumn = column;
    cell.m_strText = text;
    list.SetItem(cell);
}

int64_t PublishPriceOfIndex(int64_t index)
{
    // Row 1 gives 50 cents, row 7 gives 400 and row 23, the last, gives 2000. Row 0, -1 for no
    // selection and rows past the end give 0.
    return index >= 1 && index <= kPublishPriceStepCount ? kPublishPriceSteps[index - 1] : 0;
}

int64_t PublishIndexOfPrice(int64_t cents)
{
    // A price that is not a step gives row 0: 400 gives 7, but 350 gives 0. ControlsToData leaves
    // row 0 unwritten, so such a price survives being shown and stored.
    for (int64_t i = 0; i < kPublishPriceStepCount; ++i)
        if (kPublishPriceSteps[i] == cents)
            return i + 1;
    return 0;
}

std::vector<std::string> PublishPriceStepTexts()
{
    std::vector<std::string> out;
    for (int64_t cents : kPublishPriceSteps)
    {
        char text[32];
        // Whole dollars and cents are split with integer arithmetic: 50 becomes "$ 0.50" and 1250
        // would become "$ 12.50". Two digits are forced for the cents, so 1000 reads "$ 10.00".
        std::snprintf(text, sizeof text, "$ %lld.%02lld", static_cast<long long>(cents / 100),
                      static_cast<long long>(cents % 100));
        out.push_back(text);
    }
    return out;
}

void FillCategoryList(std::vector<std::string>& names)
{
    // The first entry is a prompt and not a category, which is why callers treat row 0 as no
    // choice. The position in the list is also the combo row. Items are matched by the text
    // itself, so renaming an entry makes items with the old name fall back to the prompt.
    static const char* const kNames[] = {
        "<Select a Category>", "Alphabets", "Anatomy", "Animals", "Architecture", "Arts & Crafts", "Astronomy",
        "Baby", "Birthday", "Boxes & Bags", "Borders & Frames", "Cards", "Celebration", "Christmas", "Clothing",
        "Computer", "Easter", "Electronics", "Fabric", "Family", "Fantasy", "Flowers", "Food", "Games", "Garden",
        "Geography", "Graduation", "Halloween", "History", "Holidays", "Household", "Kids", "Kitchen", "Love",
        "Medical", "Miscellaneous", "Money", "Music", "Nature", "Objects", "Office", "Party", "People",
        "Photography", "Phrases", "Places", "Plants", "Religion", "Reptiles & Bugs", "Seasons", "School", "Sci Fi",
        "Science", "Shapes", "Signs", "Sports", "Stencils", "Swirls & Flourishes", "Symbols", "Tools",
        "Transportation", "Valentine", "Wearables", "Weather", "Wedding", "Work"};
    names.assign(std::begin(kNames), std::end(kNames));
}

std::string PublishLinkForVideoKind(const std::string& before, int32_t kind)
{
    const std::string prefix = EmbedPrefix();
    // The test for an empty prefix is needed because StartsWithNoCase accepts one for every text,
    // and every link would then pass as an embed link.
    const bool embed = !prefix.empty() && StartsWithNoCase(before, prefix);
    // For kind 1 a link already under the embed address is kept, and everything else is replaced
    // by that address for the user to complete.
    if (kind == 1)
        return embed ? before : std::string(GetVideoEmbedAddress());
    if (before.empty() || embed || (!StartsWithNoCase(before, "http://") && !StartsWithNoCase(before, "https://")))
        return "http://";
    return before;
}

std::string TrimPublishText(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    // The cast is needed because isspace is undefined for negative char values, as bytes above 127
    // can be. For a text of spaces alone, begin reaches end, the second loop does not run and the
    // result is empty.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

std::string PublishEditText(CDV_ControlEditBox& box)
{
    CDV_String text;
    box.GetTextString(text);
    return PublishPaneString(text);
}

std::string PublishTextViewText(CDV_ControlTextViewBox& view)
{
    CDV_String text;
    if (!view.GetText(text))
        return std::string();
    return PublishPaneString(text);
}

bool ShowPublishImageFile(CDV_ControlImage& control, const CDV_Path& file)
{
    std::unique_ptr<CDV_Image> image(LoadPublishImage(file));
    // If the file cannot be loaded, SetImage is not called and the control keeps its present
    // picture.
    return image && control.SetImage(*image);
}

// An empty result covers a panel that cannot be made, a failed run and a cancel alike, so callers
// need one test only. A format with an empty extension list admits files of any type. The paths
// come back sorted, and at most one is returned unless several were allowed.
std::vector<std::string> ChoosePublishFiles(const std::string& title, bool multiple,
                                            const std::vector<std::pair<std::string, std::vector<std::string>>>& formats)
{
    std::vector<std::string> out;
    std::unique_ptr<CDV_FilePanel> panel = CreateFilePanel();
    if (!panel)
        return out;
    CDV_FilePanelRequest request;
    request.m_Kind = CDV_FilePanelKind::Open;
    request.m_bHasTitle = !title.empty();
    request.m_strTitle = title;
    request.m_bMultipleSelection = multiple;
    for (const auto& format : formats)
    {
        CDV_FilePanelFormat entry;
        entry.m_strDescription = format.first;
        entry.m_vExtensions = format.second;
        entry.m_bAnyType = format.second.empty();
        request.m_vFormats.push_back(entry);
    }
    CDV_FilePanelAnswer answer;
    if (!panel->Run(request, answer) || !answer.m_bConfirmed)
        return out;
    out = answer.m_vPaths;
    if (!multiple && out.size() > 1)
        out.resize(1);
    std::sort(out.begin(), out.end());
    return out;
}

bool ConfirmPublishAction(const char* title, const std::string& text)
{
    constexpr uint64_t kStyle = 528;
    CDV_MessageBox box(nullptr, kStyle, nullptr, nullptr);
    // The text is passed as an argument of "%s", so a percent sign in it, such as one in a title,
    // is not taken as a format.
    box.Show(title, "%s", text.c_str());
    // The answer code depends on the style, so the box and this lookup must be given the same one.
    // The action counts as confirmed only for the button at position 0.
    return box.m_nAnswer == GetAlertAnswerCode(kStyle, 0);
}

// ============================== Info pane ==============================

bool CDV_VrimPublishInfoPane::OnInitDialog()
{
    // The names must be there before the combo is filled below; DataToControls later searches the
    // same vector and uses the position found as the combo row.
    FillCategoryList(m_vCategories);
    AttachControl(DV_FourCC("sSrc"), &m_staticSource);
    AttachControl(DV_FourCC("bRep"), &m_buttonReplaceFile);
    AttachControl(DV_FourCC("bRps"), &m_buttonReplaceSelection);
    AttachControl(DV_FourCC("zUvo"), &m_comboCutType);
    AttachControl(DV_FourCC("mCat"), &m_comboCategory);
    AttachControl(DV_FourCC("eTit"), &m_editTitle);
    AttachControl(DV_FourCC("eSku"), &m_editSku);
    AttachControl(DV_FourCC("eKy1"), &m_editKeyword[0]);
    AttachControl(DV_FourCC("eKy2"), &m_editKeyword[1]);
    AttachControl(DV_FourCC("eKy3"), &m_editKeyword[2]);
    AttachControl(DV_FourCC("eKy4"), &m_editKeyword[3]);
    AttachControl(DV_FourCC("eDes"), &m_editDescription);
    AttachControl(DV_FourCC("cInd"), &m_checkIndividual);
    AttachControl(DV_FourCC("mPrc"), &m_comboPrice[0]);
    AttachControl(DV_FourCC("mPC1"), &m_comboPrice[1]);
    AttachControl(DV_FourCC("mPC2"), &m_comboPrice[2]);
    AttachControl(DV_FourCC("mPC3"), &m_comboPrice[3]);
    AttachControl(DV_FourCC("sPrc"), &m_staticPrice);
    AttachControl(DV_FourCC("sUsd"), &m_staticUsd);
    AttachControl(DV_FourCC("uPrv"), &m_imagePreview);
    m_staticSource.ClearText();
    for (const char* text : kPublishCutTypeTexts)
        m_comboCutType.AddString(text);
    m_comboCutType.SetCurSel(0);
    for (const std::string& name : m_vCategories)
        m_comboCategory.AddString(name.c_str());
    m_comboCategory.SetCurSel(0);
    const std::vector<std::string> steps = PublishPriceStepTexts();
    for (int i = 0; i < 4; ++i)
    {
        // Row 0 comes first and the price steps follow, which gives the row numbers that
        // PublishPriceOfIndex and PublishIndexOfPrice expect.
        m_comboPrice[i].AddString(i == 0 ? "Free" : "<NA>");
        for (const std::string& step : steps)
            m_comboPrice[i].AddString(step.c_str());
        m_comboPrice[i].SetCurSel(0);
    }
    // Until this is set, DataToControls and ControlsToData do nothing, so the dialog may call them
    // before the pane has its controls.
    m_bAttached = true;
    return true;
}

void CDV_VrimPublishInfoPane::EnableAll(bool enable)
{
    CDV_Control* controls[] = {&m_staticSource,      &m_editTitle,        &m_comboCutType,     &m_comboCategory,
                               &m_editKeyword[0],    &m_editKeyword[1],   &m_editKeyword[2],   &m_editKeyword[3],
                               &m_editDescription,   &m_checkIndividual,  &m_comboPrice[0],    &m_comboPrice[1],
                               &m_comboPrice[2],     &m_comboPrice[3],    &m_editSku,          &m_buttonReplaceFile,
                               &m_buttonReplaceSelection, &m_imagePreview};
    for (CDV_Control* control : controls)
        control->Enable(enable);
}

void CDV_VrimPublishInfoPane::RememberShownTexts()
{
    // Takes the texts back from the controls and not from the items, so a change made by a control
    // itself does not pass for an edit. ControlsToData compares with these copies. Two items with
    // the keywords "cat" and "dog" show the mixed marker, the copy holds the marker too, and both
    // keywords stay untouched until the user types.
    m_shownSku = PublishEditText(m_editSku);
    for (int i = 0; i < 4; ++i)
        m_shownKeyword[i] = PublishEditText(m_editKeyword[i]);
    m_shownDescription = PublishTextViewText(m_editDescription);
    m_nShownIndividual = m_checkIndividual.GetCheck();
    m_bDescriptionChanged = false;
}

bool CDV_VrimPublishInfoPane::FieldChanged(CDV_ControlEditBox& box, const std::string& shown)
{
    return PublishEditText(box) != shown;
}

void CDV_VrimPublishInfoPane::DataToControls()
{
    if (!m_bAttached)
        return;
    CDV_VrimPublishItemSelection& selection = m_pDialog->GetSelection();
    CDV_VrimPublishItem* first = selection.GetFirst();
    // With nothing selected the pane is disabled and shows markers. The shown texts are remembered
    // here as well, so that the markers do not look like edits later.
    if (!first)
    {
        EnableAll(false);
        SetPublishEdit(m_editTitle, kPublishMixedMarker);
        SetPublishEdit(m_editSku, kPublishMixedMarker);
        for (auto& box : m_editKeyword)
            SetPublishEdit(box, kPublishMixedMarker);
        m_editDescription.ClearText();
        RememberShownTexts();
        return;
    }
    EnableAll(true);
    // EnableAll has just enabled everything, so the branches below only switch off what does not
    // apply. This order matters: called later, EnableAll would undo them.
    if (selection.GetCount() == 1)
    {
        m_comboCutType.SetCurSel(first->m_nCutType >= 0 && first->m_nCutType < 5 ? first->m_nCutType : 0);
        SetPublishEdit(m_editTitle, first->m_strTitle.GetBuffer());
        // The collection is tested first because it has no design source of its own to name; after
        // it come page objects and then files.
        if (first->IsCollection())
            m_staticSource.SetNativeText("<collection>", true);
        else if (first->m_nSourceType == kPublishSourceObject)
            m_staticSource.SetNativeText("<selection>", true);
        else
            m_staticSource.SetNativeText(first->m_sourceFile.GetFileName().c_str(), true);
        ShowPublishImageFile(m_imagePreview, first->GetPreviewFile());
        // A collection's design cannot be replaced at all, and one that came from an image cannot
        // be replaced by the page selection.
        m_buttonReplaceFile.Enable(!first->IsCollection());
        m_buttonReplaceSelection.Enable(!first->IsCollection() && !first->IsImageSource());
    }
    else
    {
        m_staticSource.SetNativeText("<Multiple Items>", true);
        SetPublishEdit(m_editTitle, kPublishMixedMarker);
        m_editTitle.Enable(false);
        m_buttonReplaceFile.Enable(false);
        m_buttonReplaceSelection.Enable(false);
    }
    // Row 0, the prompt, is shown when the items disagree or when the category is not in the list.
    // ControlsToData does not write row 0, so the stored categories are kept.
    int64_t category = 0;
    if (!selection.IsCategoryMixed())
        for (size_t i = 0; i < m_vCategories.size(); ++i)
            if (m_vCategories[i] == first->m_strCategory.GetBuffer())
            {
                category = static_cast<int64_t>(i);
                break;
            }
    m_comboCategory.SetCurSel(category);
    SetPublishEdit(m_editSku, selection.IsSkuMixed() ? kPublishMixedMarker : first->m_strSku.GetBuffer());
    for (int i = 0; i < 4; ++i)
        SetPublishEdit(m_editKeyword[i],
                       selection.IsKeywordMixed(i + 1) ? kPublishMixedMarker : first->m_strKeyword[i].GetBuffer());
    if (selection.IsDescriptionMixed())
        m_editDescription.ClearText();
    else
        m_editDescription.SetText(first->m_strDescription.GetBuffer(), false);
    // State 2 is the third, undecided state of the check box. ControlsToData passes over it, so
    // differing values stay as they are.
    if (selection.IsIndividualPurchaseMixed())
        m_checkIndividual.SetCheckState(2);
    else
        m_checkIndividual.SetCheck(first->m_bIndividualPurchase);
    const int64_t prices[4] = {first->m_nPrice, first->m_nPriceCommercial, first->m_nPriceCommercialPlus,
                               first->m_nPriceCommercialUnlimited};
    // Row 0 stands for a mixed price as well as for one that is not in the table; either way
    // ControlsToData leaves the items' prices alone.
    for (int i = 0; i < 4; ++i)
        m_comboPrice[i].SetCurSel(selection.IsPriceMixed() ? 0 : PublishIndexOfPrice(prices[i]));
    // The box for individual purchase has a meaning only when there is a collection that an item
    // could be bought apart from, so it is hidden without one and for the collection item itself.
    const bool collectionMode = m_pDialog->GetData().m_pCollectionItem != nullptr;
    const bool onlyCollection = selection.GetCount() == 1 && first->IsCollection();
    m_checkIndividual.Show(collectionMode && !onlyCollection);
    RememberShownTexts();
}

// Returns false only when a single item's title is empty or too long, and tests this before
// writing anything, so a refusal leaves the item unchanged. With showMessages false the refusal is
// silent. No controls or no selection counts as success, as there is nothing to store.
bool CDV_VrimPublishInfoPane::ControlsToData(bool showMessages)
{
    if (!m_bAttached)
        return true;
    CDV_VrimPublishItemSelection& selection = m_pDialog->GetSelection();
    const int64_t count = selection.GetCount();
    if (count == 0)
        return true;
    if (count == 1)
    {
        const std::string title = PublishEditText(m_editTitle);
        if (title.empty())
        {
            if (showMessages)
                ShowMessageBoxId(nullptr, 10001, 3100);
            return false;
        }
        // The limit counts bytes and not characters, so a title with multi-byte characters reaches
        // it sooner.
        if (title.size() > kPublishMaxTitleBytes)
        {
            if (showMessages)
                ShowMessageBoxId(nullptr, 10001, 3158);
            return false;
        }
        selection.SetTitle(CDV_String(title.c_str()));
    }
    const int64_t cutType = m_comboCutType.GetCurSel();
    if (cutType > 0)
        selection.SetCutType(static_cast<int32_t>(cutType));
    CDV_String categoryText;
    const int64_t category = m_comboCategory.GetCurSel(&categoryText);
    // The prompt in row 0 must not become a category; skipping it also protects mixed and unlisted
    // ones.
    if (category > 0)
        selection.SetCategory(categoryText);
    // Several items: a field is written only when the user changed it, so that a mixed marker or
    // an emptied description never overwrites the items' own differing values.
    const bool all = count == 1;
    if (all || FieldChanged(m_editSku, m_shownSku))
        selection.SetSku(CDV_String(PublishEditText(m_editSku).c_str()));
    for (int i = 0; i < 4; ++i)
    {
        if (!all && !FieldChanged(m_editKeyword[i], m_shownKeyword[i]))
            continue;
        CDV_String text(PublishEditText(m_editKeyword[i]).c_str());
        // The selection's indexed SetKeyword is private, so the index is mapped onto its four
        // public setters.
        switch (i)
        {
        case 0: selection.SetKeyword1(text); break;
        case 1: selection.SetKeyword2(text); break;
        case 2: selection.SetKeyword3(text); break;
        default: selection.SetKeyword4(text); break;
        }
    }
    const std::string description = PublishTextViewText(m_editDescription);
    // With several items, clearing a common description still counts as a change and empties it in
    // all of them, whereas the blank box shown for mixed descriptions equals its remembered text
    // and is skipped.
    if (all || description != m_shownDescription)
        selection.SetDescription(CDV_String(description.c_str()));
    const int64_t individual = m_checkIndividual.GetCheck();
    if (all || individual != m_nShownIndividual)
        if (individual != 2)
            selection.SetIndividualPurchase(individual == 1);
    for (int i = 0; i < 4; ++i)
    {
        const int64_t index = m_comboPrice[i].GetCurSel();
        // Row 0 may stand for a mixed or unlisted price and is not written here. A deliberate
        // choice of "Free" has already been stored by OnCommand.
        if (index <= 0)
            continue;
        const int64_t cents = PublishPriceOfIndex(index);
        switch (i)
        {
        case 0: selection.SetPrice(cents); break;
        case 1: selection.SetPriceCommercial(cents); break;
        case 2: selection.SetPriceCommercialPlus(cents); break;
        default: selection.SetPriceCommercialUnlimited(cents); break;
        }
    }
    // The stored texts become the new reference, so a second call writes for several items only
    // what was edited in between.
    RememberShownTexts();
    return true;
}

// Choices take effect here without waiting for ControlsToData, and after a category, cut type or
// first price change the dialog's list is rebuilt too. The result is 1 for a command of this pane
// and 0 for others.
int64_t CDV_VrimPublishInfoPane::OnCommand(int64_t id, int64_t*)
{
    CDV_VrimPublishItemSelection& selection = m_pDialog->GetSelection();
    if (id == DV_FourCC("bRep"))
        m_pDialog->ReplaceDesignFromFile();
    else if (id == DV_FourCC("bRps"))
        m_pDialog->ReplaceDesignFromSelection();
    else if (id == DV_FourCC("cInd"))
    {
        const int64_t state = m_checkIndividual.GetCheck();
        selection.SetIndividualPurchase(state == 1);
        // Remembered so that ControlsToData does not see this choice as a fresh change when
        // several items are selected.
        m_nShownIndividual = state;
    }
    else if (id == DV_FourCC("mCat"))
    {
        CDV_String text;
        if (m_comboCategory.GetCurSel(&text) > 0)
        {
            selection.SetCategory(text);
            m_pDialog->RebuildListKeepSelection();
        }
    }
    else if (id == DV_FourCC("zUvo"))
    {
        const int64_t index = m_comboCutType.GetCurSel();
        if (index > 0)
        {
            selection.SetCutType(static_cast<int32_t>(index));
            // Shows the cut type the first item holds after the call, which need not be the row
            // picked if the item did not take it.
            if (CDV_VrimPublishItem* first = selection.GetFirst())
                m_comboCutType.SetCurSel(first->m_nCutType >= 0 && first->m_nCutType < 5 ? first->m_nCutType : 0);
            m_pDialog->RebuildListKeepSelection();
        }
    }
    else if (id == DV_FourCC("mPrc"))
    {
        // Unlike in ControlsToData, row 0 is written: the user has just picked it, and it gives a
        // price of 0.
        selection.SetPrice(PublishPriceOfIndex(m_comboPrice[0].GetCurSel()));
        m_pDialog->RebuildListKeepSelection();
    }
    else if (id == DV_FourCC("mPC1"))
        selection.SetPriceCommercial(PublishPriceOfIndex(m_comboPrice[1].GetCurSel()));
    else if (id == DV_FourCC("mPC2"))
        selection.SetPriceCommercialPlus(PublishPriceOfIndex(m_comboPrice[2].GetCurSel()));
    else if (id == DV_FourCC("mPC3"))
        selection.SetPriceCommercialUnlimited(PublishPriceOfIndex(m_comboPrice[3].GetCurSel()));
    else
        return 0;
    return 1;
}

int64_t CDV_VrimPublishInfoPane::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    // The peer or its control can be missing, so both are tested before the id is read; such an
    // event is left unhandled.
    if (edited && edited->GetControl())
        return OnEditEnd(edited->GetControl()->GetId()) ? 1 : 0;
    return 0;
}

bool CDV_VrimPublishInfoPane::OnEditEnd(int64_t id)
{
    if (id != DV_FourCC("eTit"))
        return false;
    // SetTitle refuses anything but a single item, so a marker in the box never becomes the title
    // of several. The tests for an empty or overlong title are made in ControlsToData.
    m_pDialog->GetSelection().SetTitle(CDV_String(PublishEditText(m_editTitle).c_str()));
    m_pDialog->RebuildListKeepSelection();
    return true;
}

// ============================== Images pane ==============================

CDV_VrimPublishImagesPane::CDV_VrimPublishImagesPane(CDV_VrimPublishDialog* dialog) : m_pDialog(dialog)
{
    // The pane owns these bitmaps and deletes them in its destructor. They are made once and drawn
    // into again by each RenderThumbnails.
    for (CDV_Image*& bitmap : m_pBitmaps)
        bitmap = new CDV_Image();
}

CDV_VrimPublishImagesPane::~CDV_VrimPublishImagesPane()
{
    for (CDV_Image*& bitmap : m_pBitmaps)
    {
        delete bitmap;
        bitmap = nullptr;
    }
}

bool CDV_VrimPublishImagesPane::OnInitDialog()
{
    AttachControl(DV_FourCC("lvIm"), &m_listImages);
    AttachControl(DV_FourCC("bAdd"), &m_buttonAdd);
    AttachControl(DV_FourCC("bRem"), &m_buttonRemove);
    AttachControl(DV_FourCC("bRma"), &m_buttonRemoveAll);
    AttachControl(DV_FourCC("bUpp"), &m_buttonUp);
    AttachControl(DV_FourCC("bDwn"), &m_buttonDown);
    AttachControl(DV_FourCC("uImg"), &m_imageLarge);
    AttachControl(DV_FourCC("uIm1"), &m_imageThumb[0]);
    AttachControl(DV_FourCC("uIm2"), &m_imageThumb[1]);
    AttachControl(DV_FourCC("uIm3"), &m_imageThumb[2]);
    AttachControl(DV_FourCC("uIm4"), &m_imageThumb[3]);
    // The pane is handed over as the handler's context, and OnThumbnailClick casts it back to this
    // class, so no other dialog may be registered with that handler.
    for (CDV_ControlImage& thumbnail : m_imageThumb)
        thumbnail.SetClickHandler(&CDV_VrimPublishImagesPane::OnThumbnailClick, this);
    AttachControl(DV_FourCC("mClk"), &m_comboClick);
    AttachControl(DV_FourCC("sUrl"), &m_staticUrl);
    AttachControl(DV_FourCC("eUrl"), &m_editUrl);
    AttachControl(DV_FourCC("mVid"), &m_comboVideo);
    AttachControl(DV_FourCC("sVdw"), &m_staticWidth);
    AttachControl(DV_FourCC("sVdh"), &m_staticHeight);
    AttachControl(DV_FourCC("eVdw"), &m_editWidth);
    AttachControl(DV_FourCC("eVdh"), &m_editHeight);
    CDV_String header(1223);
    m_listImages.InsertColumn(0, header.GetBuffer(), 320, 0);
    // A row picked by the user goes through SelectEntry, which stores the fields of the entry
    // being left before it loads the new one.
    m_listImages.SetSelectionHandler([this] { SelectEntry(FirstSelectedRow(m_listImages)); });
    // The row order matters: row 1 is read as video in ControlsToData and OnClickKindChanged, and
    // row 1 of the second combo as a YouTube video.
    m_comboClick.AddString("Show Image");
    m_comboClick.AddString("Show Video");
    m_comboVideo.AddString("Direct Video Link");
    m_comboVideo.AddString("YouTube Video");
    m_bAttached = true;
    return true;
}

void CDV_VrimPublishImagesPane::OnThumbnailClick(CDV_Dialog* pane, CDV_ControlImage* thumbnail)
{
    auto* self = static_cast<CDV_VrimPublishImagesPane*>(pane);
    const int64_t index = PublishThumbnailIndex(self->m_imageThumb, thumbnail);
    if (index >= 0)
        self->SelectEntry(index);
}

int64_t CDV_VrimPublishImagesPane::SelectedRow() const { return FirstSelectedRow(m_listImages); }

void CDV_VrimPublishImagesPane::SelectRow(int64_t row)
{
    // A negative row clears the selection, which lets callers pass -1 for an empty list.
    m_listImages.SetSelectedRows(row >= 0 ? std::vector<int64_t>{row} : std::vector<int64_t>{});
}

void CDV_VrimPublishImagesPane::RebuildList()
{
    m_listImages.DeleteAllItems();
    if (!m_pItem)
        return;
    // Row i shows preview image i, and the commands use the row as the image's index. The rows
    // also keep pointers to the entries, so the list has to be rebuilt after each add, remove or
    // move.
    for (int64_t i = 0; i < m_pItem->GetPreviewImageCount(); ++i)
    {
        CDV_VrimPublishPreviewImage* entry = m_pItem->GetPreviewImage(i);
        const int64_t row = AddListRow(m_listImages, entry);
        SetPublishListCell(m_listImages, row, 0, entry->m_strName.GetBuffer() ? entry->m_strName.GetBuffer() : "");
    }
}

void CDV_VrimPublishImagesPane::RenderThumbnails()
{
    const int64_t count = m_pItem ? m_pItem->GetPreviewImageCount() : 0;
    for (int i = 0; i < 4; ++i)
    {
        const bool exists = i < count;
        // The existence test comes first, so no entry is asked for past the end. If drawing fails,
        // the thumbnail is still shown but keeps its earlier picture.
        if (exists && m_pItem->GetPreviewImage(i)->RenderThumbnail(*m_pBitmaps[i]))
        {
            m_imageThumb[i].SetImage(*m_pBitmaps[i]);
            if (i == 0)
                m_imageLarge.SetImage(*m_pBitmaps[0]);
        }
        m_imageThumb[i].Show(exists);
    }
}

void CDV_VrimPublishImagesPane::ShowVideoFields(int32_t clickKind, int32_t videoKind)
{
    const bool video = clickKind == kPublishClickVideo;
    m_staticUrl.Show(video);
    m_editUrl.Show(video);
    m_comboVideo.Show(video);
    // Width and height apply to a direct video alone; a YouTube link needs just the address, and
    // an image needs none of these fields.
    const bool frame = video && videoKind == kPublishVideoDirect;
    m_staticWidth.Show(frame);
    m_editWidth.Show(frame);
    m_staticHeight.Show(frame);
    m_editHeight.Show(frame);
}

// Sets the controls from the number of rows, the selected row and m_pEntry, so it is called after
// these are up to date. With two rows the second thumbnail is shown, the third and fourth are
// hidden, and adding is still possible; with four rows it is not.
void CDV_VrimPublishImagesPane::EnableControls(bool enable, bool clear)
{
    // Clearing precedes the count below, so that the buttons see an empty list.
    if (clear)
        m_listImages.DeleteAllItems();
    const int64_t rows = m_listImages.GetItemCount();
    const int64_t row = SelectedRow();
    CDV_VrimPublishPreviewImage* selected = m_pItem && row >= 0 ? m_pItem->GetPreviewImage(row) : nullptr;
    m_listImages.Enable(enable);
    m_buttonRemove.Enable(enable && m_pEntry && selected && !selected->m_bLock);
    m_buttonRemoveAll.Enable(enable && rows > 0);
    m_buttonUp.Enable(enable);
    m_buttonDown.Enable(enable);
    m_imageLarge.Enable(enable);
    m_buttonAdd.Enable(enable && rows < 4);
    m_comboClick.Enable(selected ? !selected->m_bLock : enable && rows > 0);
    m_editUrl.Enable(enable);
    m_comboVideo.Enable(enable && rows > 0);
    m_editWidth.Enable(enable && rows > 0);
    m_editHeight.Enable(enable && rows > 0);
    m_imageThumb[1].Show(rows > 1);
    m_imageThumb[2].Show(rows > 2);
    m_imageThumb[3].Show(rows > 3);
}

void CDV_VrimPublishImagesPane::DataToControls()
{
    if (!m_bAttached)
        return;
    // Dropped first because the old entry may belong to another item or be gone, and SelectEntry
    // would otherwise write the present fields into it. Edits worth keeping have to be stored
    // before this call.
    m_pEntry = nullptr;
    CDV_VrimPublishItemSelection& selection = m_pDialog->GetSelection();
    if (selection.GetCount() != 1)
    {
        m_pItem = nullptr;
        EnableControls(false, true);
        ShowVideoFields(kPublishClickImage, kPublishVideoDirect);
        return;
    }
    m_pItem = selection.GetFirst();
    if (m_pItem->GetPreviewImageCount() == 0)
    {
        m_imageThumb[0].Show(false);
        m_comboClick.SetCurSel(0);
        m_comboVideo.SetCurSel(0);
        m_editWidth.SetInt(320, false);
        m_editHeight.SetInt(240, false);
    }
    else
        RenderThumbnails();
    RebuildList();
    // The row is selected before SelectEntry runs, which then finds it in place. EnableControls
    // comes last, as it reads both the selected row and the entry.
    SelectRow(m_listImages.GetItemCount() > 0 ? 0 : -1);
    SelectEntry(m_listImages.GetItemCount() > 0 ? 0 : -1);
    EnableControls(true, false);
}

void CDV_VrimPublishImagesPane::SelectEntry(int64_t index)
{
    // The fields belong to the entry being left, so they are stored before another one is loaded.
    // Callers that have removed or moved entries set m_pEntry to null beforehand to skip this.
    if (m_pEntry && !ControlsToData(true))
    {
        // A refusal keeps the current entry: its row is selected again.
        int64_t keep = -1;
        for (int64_t i = 0; m_pItem && i < m_pItem->GetPreviewImageCount(); ++i)
            if (m_pItem->GetPreviewImage(i) == m_pEntry)
                keep = i;
        SelectRow(keep);
        return;
    }
    m_buttonRemove.Enable(index >= 0);
    m_buttonUp.Enable(index >= 0);
    m_buttonDown.Enable(index >= 0);
    m_pEntry = m_pItem ? m_pItem->GetPreviewImage(index) : nullptr;
    // No entry, for instance after the last picture was removed: the large image falls back to the
    // first bitmap and the video fields are hidden.
    if (!m_pEntry)
    {
        if (m_pBitmaps[0])
            m_imageLarge.SetImage(*m_pBitmaps[0]);
        m_buttonRemove.Enable(false);
        m_comboClick.Enable(false);
        m_comboVideo.Enable(false);
        ShowVideoFields(kPublishClickImage, kPublishVideoDirect);
        return;
    }
    // Thumbnail clicks arrive with another row selected and need the list to follow; when the list
    // itself reported the row, there is nothing to set.
    if (SelectedRow() != index)
        SelectRow(index);
    ShowPublishImageFile(m_imageLarge, m_pEntry->m_file);
    const bool locked = m_pEntry->m_bLock;
    m_buttonRemove.Enable(!locked);
    m_comboClick.Enable(!locked);
    m_comboClick.SetCurSel(m_pEntry->m_nClickKind);
    m_editUrl.SetText(m_pEntry->m_strClickLink.GetBuffer() ? m_pEntry->m_strClickLink.GetBuffer() : "", false);
    m_lastLink = PublishEditText(m_editUrl);
    m_comboVideo.SetCurSel(m_pEntry->m_nVideoKind);
    m_editWidth.SetInt(m_pEntry->m_nWidth, false);
    m_editHeight.SetInt(m_pEntry->m_nHeight, false);
    ShowVideoFields(m_pEntry->m_nClickKind, m_pEntry->m_nVideoKind);
    m_editUrl.Enable(!locked);
    m_comboVideo.Enable(!locked);
    m_editWidth.Enable(!locked);
    m_editHeight.Enable(!locked);
}

// Returns false only for a video link that is not valid for its kind; SelectEntry and the move
// commands then stay where they are. No entry, a locked entry and a plain image count as success,
// and for an image the stored link and size are left alone.
bool CDV_VrimPublishImagesPane::ControlsToData(bool showMessages)
{
    if (!m_bAttached || !m_pEntry)
        return true;
    const int64_t click = m_comboClick.GetCurSel();
    if (m_pEntry->m_bLock)
        return true;
    m_pEntry->m_nClickKind = click == 1 ? kPublishClickVideo : kPublishClickImage;
    if (m_pEntry->m_nClickKind != kPublishClickVideo)
        return true;
    const int32_t kind = m_comboVideo.GetCurSel() == 1 ? kPublishVideoYoutube : kPublishVideoDirect;
    const std::string link = TrimPublishText(PublishEditText(m_editUrl));
    // The link is trimmed before the test, so spaces from pasting do not make it invalid, and the
    // trimmed text is what gets stored.
    if (!CDV_VrimPublishPreviewImage::IsValidVideoLink(CDV_String(link.c_str()), kind))
    {
        if (showMessages)
            ShowMessageBoxId(nullptr, 10001, kind == kPublishVideoYoutube ? 3132 : 3131);
        return false;
    }
    m_pEntry->m_nVideoKind = kind;
    m_pEntry->m_strClickLink = CDV_String(link.c_str());
    int64_t value = 0;
    // A field that does not hold a number is stored as 0.
    m_pEntry->m_nWidth = m_editWidth.GetInt(value) ? value : 0;
    value = 0;
    m_pEntry->m_nHeight = m_editHeight.GetInt(value) ? value : 0;
    return true;
}

void CDV_VrimPublishImagesPane::OnClickKindChanged()
{
    const int64_t index = m_comboClick.GetCurSel();
    if (m_pEntry && !m_pEntry->m_bLock)
        m_pEntry->m_nClickKind = index == 1 ? kPublishClickVideo : kPublishClickImage;
    // Switching to video goes through the video kind, so that the link is fitted to it before the
    // field appears.
    if (index == 1)
        OnVideoKindChanged();
    else
        ShowVideoFields(kPublishClickImage, kPublishVideoDirect);
    RenderThumbnails();
}

void CDV_VrimPublishImagesPane::OnVideoKindChanged()
{
    const int32_t kind = m_comboVideo.GetCurSel() == 1 ? kPublishVideoYoutube : kPublishVideoDirect;
    const std::string before = PublishEditText(m_editUrl);
    // Only the edit box is changed here; the entry receives kind and link through ControlsToData
    // once the link is valid. The box is left alone if the text already fits.
    const std::string after = PublishLinkForVideoKind(before, kind);
    if (after != before)
        m_editUrl.SetText(after.c_str(), false);
    ShowVideoFields(kPublishClickVideo, kind);
}

// There are four thumbnails, so a fifth picture is refused. A refusal here or by the item returns
// false before the list or the thumbnails are touched.
bool CDV_VrimPublishImagesPane::AddPicture(const CDV_Path& path)
{
    if (!m_pItem || m_pItem->GetPreviewImageCount() >= 4)
        return false;
    if (!m_pItem->AddPreviewImage(path, true))
        return false;
    RebuildList();
    RenderThumbnails();
    // The new picture is placed first and is the one selected.
    m_pEntry = nullptr;
    SelectRow(0);
    SelectEntry(0);
    EnableControls(true, false);
    return true;
}

int64_t CDV_VrimPublishImagesPane::OnCommand(int64_t id, int64_t*)
{
    // Read before the commands run, since RebuildList empties the list and the selected row with
    // it.
    const int64_t row = SelectedRow();
    if (id == DV_FourCC("bAdd"))
    {
        CDV_String prompt(2172);
        const std::vector<std::string> files =
            ChoosePublishFiles(PublishPaneString(prompt), false,
                               {{"All Images", {"bmp", "gif", "jpg", "png"}},
                                {"", {"bmp"}},
                                {"", {"gif"}},
                                {"", {"jpg"}},
                                {"", {"png"}}});
        if (!files.empty())
            AddPicture(CDV_Path(files.front()));
    }
    else if (id == DV_FourCC("bRem"))
    {
        if (m_pItem && row >= 0 && m_pItem->RemovePreviewImage(row))
        {
            // The entry may have been the removed one, so SelectEntry must not store the fields
            // into it.
            m_pEntry = nullptr;
            RebuildList();
            RenderThumbnails();
            // The row above is selected next: removing row 2 selects row 1. Removing row 0 selects
            // the new row 0, or nothing if the list is empty.
            const int64_t next = row > 0 ? row - 1 : (m_listImages.GetItemCount() > 0 ? 0 : -1);
            SelectRow(next);
            SelectEntry(next);
            if (row == 0 && m_pBitmaps[0])
                m_imageLarge.SetImage(*m_pBitmaps[0]);
            EnableControls(true, false);
        }
    }
    else if (id == DV_FourCC("bRma"))
    {
        if (m_pItem)
        {
            m_pItem->ClearOptionalPreviews();
            m_pEntry = nullptr;
            RenderThumbnails();
            RebuildList();
            // Pictures that are not optional may remain, so the list is not taken to be empty.
            SelectRow(m_listImages.GetItemCount() > 0 ? 0 : -1);
            SelectEntry(m_listImages.GetItemCount() > 0 ? 0 : -1);
            EnableControls(true, false);
            m_buttonRemove.Enable(false);
        }
    }
    else if (id == DV_FourCC("bUpp") || id == DV_FourCC("bDwn"))
    {
        const bool up = id == DV_FourCC("bUpp");
        // The edits are stored before the move because m_pEntry is dropped afterwards, and an
        // invalid link therefore stops the move. The item refuses a move past either end by
        // returning false.
        if (m_pItem && row >= 0 && ControlsToData(true) &&
            (up ? m_pItem->MovePreviewImageUp(row) : m_pItem->MovePreviewImageDown(row)))
        {
            m_pEntry = nullptr;
            RebuildList();
            RenderThumbnails();
            // The selection follows the moved picture: row 2 moved up is row 1.
            const int64_t moved = up ? row - 1 : row + 1;
            SelectRow(moved);
            SelectEntry(moved);
        }
    }
    else if (id == DV_FourCC("lvIm"))
        SelectEntry(row);
    else if (id == DV_FourCC("mClk"))
        OnClickKindChanged();
    else if (id == DV_FourCC("mVid"))
        OnVideoKindChanged();
    else
        return 0;
    return 1;
}

// ============================== Instructions pages ==============================

bool CDV_VrimInstructionsPaneBase::AttachControls()
{
    AttachControl(DV_FourCC("mHlp"), &m_comboHelpType);
    AttachControl(DV_FourCC("eHlp"), &m_editHelp);
    AttachControl(DV_FourCC("bHlp"), &m_buttonPreview);
    AttachControl(DV_FourCC("lvHp"), &m_listFiles);
    AttachControl(DV_FourCC("bAdd"), &m_buttonAdd);
    AttachControl(DV_FourCC("bRem"), &m_buttonRemove);
    AttachControl(DV_FourCC("bRma"), &m_buttonRemoveAll);
    return true;
}

bool CDV_VrimInstructionsPaneBase::InitControls()
{
    // The rows stand in the order of the help kinds, since the selected row is passed to
    // ShowForKind and stored as the type without translation.
    m_comboHelpType.AddString("None");
    m_comboHelpType.AddString("Text");
    m_comboHelpType.AddString("HTML");
    m_comboHelpType.SetCurSel(0);
    m_editHelp.ClearText();
    if (!m_bPreviewShownAtStart)
        m_buttonPreview.Show(false);
    CDV_String fileHeader(1223);
    CDV_String typeHeader(1221);
    m_listFiles.InsertColumn(0, fileHeader.GetBuffer(), 280, 0);
    m_listFiles.InsertColumn(1, typeHeader.GetBuffer(), 200, 0);
    // Removing needs a row, so the button follows the selection.
    m_listFiles.SetSelectionHandler([this] { m_buttonRemove.Enable(FirstSelectedRow(m_listFiles) >= 0); });
    m_editHelp.Show(true);
    m_listFiles.Show(false);
    m_buttonAdd.Show(false);
    m_buttonRemove.Show(false);
    m_buttonRemoveAll.Show(false);
    return true;
}

bool CDV_VrimInstructionsPaneBase::OnInitDialog()
{
    // The controls have to be attached before they are filled. The publish pane calls this first
    // and marks itself attached afterwards.
    AttachControls();
    InitControls();
    return true;
}

void CDV_VrimInstructionsPaneBase::ShowForKind(int64_t kind)
{
    // A combo without a selection may give -1; then the controls stay as they are.
    if (kind < 0 || kind > 2)
        return;
    // Text shows the editor, HTML the file list with its buttons, and None neither. The preview
    // button goes with both kinds that produce a page.
    m_editHelp.Show(kind == kPublishHelpText);
    const bool html = kind == kPublishHelpHtml;
    m_listFiles.Show(html);
    m_buttonAdd.Show(html);
    m_buttonRemove.Show(html);
    m_buttonRemoveAll.Show(html);
    m_buttonPreview.Show(kind != kPublishHelpNone);
}

void CDV_VrimInstructionsPaneBase::FillFiles()
{
    m_listFiles.DeleteAllItems();
    // HelpFilePaths uses the record without testing it, so HasRecord must come first. The rows
    // carry no pointer: the row number is the file's index and is what RemoveHelpFileAt receives.
    if (HasRecord())
        for (const std::string& file : HelpFilePaths())
        {
            const int64_t row = AddListRow(m_listFiles, nullptr);
            SetPublishListCell(m_listFiles, row, 0, CDV_Path(file).GetFileName());
            SetPublishListCell(m_listFiles, row, 1, FileExtensionInCapitals(file));
        }
    m_buttonRemoveAll.Enable(m_listFiles.GetItemCount() > 0);
}

void CDV_VrimInstructionsPaneBase::EnableAll(bool enable)
{
    CDV_Control* controls[] = {&m_comboHelpType, &m_editHelp,     &m_buttonPreview,  &m_listFiles,
                               &m_buttonAdd,     &m_buttonRemove, &m_buttonRemoveAll};
    for (CDV_Control* control : controls)
        control->Enable(enable);
}

void CDV_VrimInstructionsPaneBase::ShowRecord(int64_t kind, const std::string& text)
{
    // EnableAll has to come before FillFiles, which disables the button for removing all files
    // again when the list is empty.
    EnableAll(true);
    FillFiles();
    m_comboHelpType.SetCurSel(kind);
    m_editHelp.SetText(text.c_str(), false);
    ShowForKind(kind);
}

bool CDV_VrimInstructionsPaneBase::AfterHelpWritten(bool written)
{
    // Hands the result through, so a caller can report a failure and test for it in one
    // expression.
    if (!written)
        ShowMessageBoxId(nullptr, 10000, 3105);
    return written;
}

void CDV_VrimInstructionsPaneBase::AddHelpFiles(std::vector<std::string> paths)
{
    if (!HasRecord())
        return;
    // The paths are taken by value so they can be sorted here, and files are added in the same
    // order however the caller collected them.
    std::sort(paths.begin(), paths.end());
    // FillFiles rebuilds the list and loses the selection, so the row number is kept and set again
    // afterwards.
    const int64_t selected = FirstSelectedRow(m_listFiles);
    for (const std::string& path : paths)
        AddHelpFilePath(path);
    FillFiles();
    if (selected >= 0)
        m_listFiles.SetSelectedRows({selected});
}

int64_t CDV_VrimInstructionsPaneBase::OnCommand(int64_t id, int64_t*)
{
    // Without a record the four button commands are claimed but do nothing, which also keeps the
    // code below from using a missing item. The help type combo still works, as it merely switches
    // the visible controls.
    if (!HasRecord() && id != DV_FourCC("mHlp"))
        return id == DV_FourCC("bHlp") || id == DV_FourCC("bAdd") || id == DV_FourCC("bRem") || id == DV_FourCC("bRma");
    const int64_t row = FirstSelectedRow(m_listFiles);
    if (id == DV_FourCC("mHlp"))
        ShowForKind(m_comboHelpType.GetCurSel());
    else if (id == DV_FourCC("bHlp"))
        PreviewHelp();
    else if (id == DV_FourCC("bAdd"))
        AddHelpFiles(ChoosePublishFiles("", true,
                                        {{"Web Files (*.html, *.css, *.jpg, *.gif, *.png)",
                                          {"html", "css", "jpg", "gif", "png"}},
                                         {"", {"html"}},
                                         {"", {"css"}},
                                         {"", {"jpg"}},
                                         {"", {"gif"}},
                                         {"", {"png"}},
                                         {"All Files", {}}}));
    else if (id == DV_FourCC("bRem"))
    {
        if (row >= 0 && RemoveHelpFileAt(row))
        {
            FillFiles();
            // The row above the removed file is selected: after row 2 comes row 1. After row 0
            // nothing is selected, even if files remain, and the button goes off with it.
            m_listFiles.SetSelectedRows(row - 1 >= 0 ? std::vector<int64_t>{row - 1} : std::vector<int64_t>{});
            m_buttonRemove.Enable(row - 1 >= 0);
        }
    }
    else if (id == DV_FourCC("bRma"))
    {
        ClearHelpFileList();
        FillFiles();
        m_buttonRemove.Enable(false);
    }
    else
        return 0;
    return 1;
}

bool CDV_VrimPublishInstructionsPane::OnInitDialog()
{
    CDV_VrimInstructionsPaneBase::OnInitDialog();
    m_bAttached = true;
    return true;
}

std::vector<std::string> CDV_VrimPublishInstructionsPane::HelpFilePaths() const
{
    std::vector<std::string> out;
    // Needs an item, like the three operations below; the base class asks HasRecord before it
    // calls them.
    for (const auto& file : m_pItem->m_vecHelpFiles)
        out.push_back(file->GetPathString());
    return out;
}

void CDV_VrimPublishInstructionsPane::AddHelpFilePath(const std::string& path) { m_pItem->AddHelpFile(CDV_Path(path)); }

bool CDV_VrimPublishInstructionsPane::RemoveHelpFileAt(int64_t index) { return m_pItem->RemoveHelpFile(index); }

void CDV_VrimPublishInstructionsPane::ClearHelpFileList() { m_pItem->ClearHelpFiles(); }

void CDV_VrimPublishInstructionsPane::DataToControls()
{
    if (!m_bAttached)
        return;
    CDV_VrimPublishItemSelection& selection = m_pDialog->GetSelection();
    if (selection.GetCount() != 1)
    {
        // With no item or several, the pane lets go of its item, so that ControlsToData and
        // PreviewHelp cannot change one that is no longer shown.
        m_pItem = nullptr;
        m_listFiles.DeleteAllItems();
        EnableAll(false);
        return;
    }
    m_pItem = selection.GetFirst();
    ShowRecord(m_pItem->m_nHelpType, m_pItem->m_strHelpText.GetBuffer() ? m_pItem->m_strHelpText.GetBuffer() : "");
}

bool CDV_VrimPublishInstructionsPane::ControlsToData()
{
    if (!m_bAttached || !m_pItem)
        return true;
    const int64_t type = m_comboHelpType.GetCurSel();
    // No selection in the combo leaves the item's type unchanged. The text is stored for every
    // type, so what was typed is not lost when the user switches to HTML or None.
    if (type >= 0)
        m_pItem->SetHelpType(static_cast<int32_t>(type));
    m_pItem->SetHelpText(CDV_String(PublishTextViewText(m_editHelp).c_str()));
    return true;
}

bool CDV_VrimPublishInstructionsPane::PreviewHelp()
{
    if (!m_pItem)
        return false;
    // The help is written from the item and not from the controls, so the present edits have to be
    // stored first or the preview would show the old text.
    ControlsToData();
    const CDV_Path& folder = m_pDialog->GetInstructionsPreviewFolder();
    // The folder must exist before WriteHelp puts its files there.
    CDV_Path(folder).CreateFolderIfMissing();
    if (!AfterHelpWritten(m_pItem->WriteHelp(folder)))
        return false;
    CDV_Path page;
    // The preview opens "index.html" in that folder, so this name has to match the page that
    // WriteHelp produces.
    page.SetChildPath("index.html", folder);
    m_pDialog->GetHelpWindow().Open(page);
    m_pDialog->GetHelpWindow().Activate();
    return true;
}
