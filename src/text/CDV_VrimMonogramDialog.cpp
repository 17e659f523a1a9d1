// The monogram dialog and its frame and text pages.

#include "text/CDV_VrimMonogramDialog.h"

#include <utf8.h>

#include <algorithm>
#include <cstring>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimTextServices.h"

namespace {

// Text of the first row of the category list. It stands before the folders, so folder i sits in
// row i + 1.
constexpr int64_t kFrameCategoryNone = 1131;
constexpr int kFramePageTitle = 1496;
constexpr int kTextPageTitle = 1497;
// These names are compared exactly, case included. If the library has no such category or entry,
// the frame page keeps its first row and the text page ends up with no layout.
constexpr const char* kDefaultCategory = "Classic";
constexpr const char* kDefaultFrame = "Square";
constexpr const char* kDefaultLayout = "HG3";

// The library's entries load their designs without a context of their own.
void* LoadContext()
{
    // This null goes wherever a load context is asked for: GetDesign, GetLetterSlotCount and the
    // settings handed to BuildMonogram.
    return nullptr;
}

std::vector<CDV_VrimMonogramFolder*> Folders(int kind)
{
    // The service may be unset. The pages then see an empty list and still open, just without a
    // library. The pointers in the list belong to the library, not to the caller.
    const auto& folders = GetTextServices().getMonogramFolders;
    return folders ? folders(kind) : std::vector<CDV_VrimMonogramFolder*>();
}

// The folder named so, with its index, or null.
CDV_VrimMonogramFolder* FindFolder(const std::vector<CDV_VrimMonogramFolder*>& folders, const char* name,
                                   int64_t* index)
{
    // Null folders are skipped but still counted, so the index is the position in the full list.
    // That keeps it in step with the category rows, where a null folder also takes a row.
    for (size_t i = 0; i < folders.size(); ++i)
        if (folders[i] && std::strcmp(folders[i]->GetFolderName().GetBuffer(), name) == 0) {
            if (index)
                *index = static_cast<int64_t>(i);
            return folders[i];
        }
    return nullptr;
}

CDV_VrimMonogramSource* FindEntry(CDV_VrimMonogramFolder* folder, const char* name)
{
    // Accepting null lets a caller pass the result of FindFolder straight in without testing it.
    if (!folder)
        return nullptr;
    for (int64_t i = 0; i < folder->GetEntryCount(); ++i) {
        CDV_VrimMonogramSource* entry = folder->GetEntry(i);
        if (entry && std::strcmp(entry->GetEntryName().GetBuffer(), name) == 0)
            return entry;
    }
    return nullptr;
}

// Display units per inch, since the settings hold inches: with code 1 a width of 5.0 is shown as
// 127. An unknown code keeps the factor already in use.
double UnitFactorOf(int units, double current)
{
    switch (units) {
    case 0:
        return 1.0;
    case 1:
        return 25.4;
    case 2:
        return 2.54;
    default:
        return current;
    }
}

int64_t MeasureUnitOf(int units)
{
    return units == 1 ? kDV_MeasureMillimetres : units == 2 ? kDV_MeasureCentimetres : kDV_MeasureInches;
}

double Clamp(double value, double low, double high)
{
    return std::min(std::max(value, low), high);
}

// The first character of UTF-8 text as a code point; 0 for empty or malformed text.
uint32_t FirstCharacter(const CDV_String& text)
{
    // The end pointer lets the decoder notice a sequence cut short, which it reports by throwing.
    // "Ab" gives 0x41 and the rest is ignored. The result 0 is also the settings' mark for "no
    // letter", so clearing a field removes its letter.
    const char* begin = text.GetBuffer();
    const char* end = begin + std::strlen(begin);
    if (begin == end)
        return 0;
    try {
        return utf8::next(begin, end);
    } catch (const utf8::exception&) {
        return 0;
    }
}

// The code point as UTF-8 text.
std::string CharacterText(uint32_t letter)
{
    std::string text;
    // The checked append throws on surrogates and on values above 0x10FFFF, so these are filtered
    // out first and give empty text, as 0 does.
    if (letter != 0 && utf8::internal::is_code_point_valid(letter))
        utf8::append(letter, std::back_inserter(text));
    return text;
}

void ShowPercent(CDV_ControlEditBoxMeasure& field, double factor)
{
    // Settings hold factors while the fields show percent: 1.3 appears as 130.
    field.SetDouble(0, 1, factor * 100.0);
}

}  // namespace

bool& MonogramFrameKeepRatio()
{
    // A function static lasts until the program ends, so the choice carries over from one run of
    // the dialog to the next. The reference lets OnCommand assign to it. The text page has a
    // separate flag.
    static bool keep = false;
    return keep;
}

bool& MonogramTextKeepRatio()
{
    static bool keep = false;
    return keep;
}

// ---- Frame page ----

CDV_VrimMonogramPane_Frame::CDV_VrimMonogramPane_Frame(CDV_VrimMonogramDialog* dialog) : m_pDialog(dialog)
{
    // The dialog creates its pages in its own initialiser list, so it is not fully constructed
    // here. Pass the pointer on, but do not reach for the settings yet.
    m_Thumbnails.SetDialog(dialog);
}

CDV_VrimMonogramPane_Frame::~CDV_VrimMonogramPane_Frame() = default;

CDV_VrimMonogramSettings& CDV_VrimMonogramPane_Frame::Settings()
{
    // Both pages edit the one settings object held by the dialog, so a change made on either page
    // shows in the next build.
    return m_pDialog->GetSettings();
}

void CDV_VrimMonogramPane_Frame::RefreshDialogPreview()
{
    // BuildPreview works from the settings alone. Callers must store their value first; the other
    // fields are not read again, unlike with the dialog's RefreshPreview.
    if (m_pDialog)
        m_pDialog->BuildPreview();
}

bool CDV_VrimMonogramPane_Frame::AttachControls()
{
    // The codes given here are the ids that OnCommand and OnEditEnd compare against, so a change
    // to one has to be made in both places.
    AttachControl(DV_FourCC("mFrm"), &m_Categories);
    AttachControl(DV_FourCC("slFs"), &m_Size);
    AttachControl(DV_FourCC("eFth"), &m_Thickness);
    AttachControl(DV_FourCC("eMgw"), &m_Width);
    AttachControl(DV_FourCC("eMgh"), &m_Height);
    AttachControl(DV_FourCC("uTsF"), &m_Thumbnails.GetScrollView());
    AttachControl(DV_FourCC("uThF"), &m_Thumbnails);
    m_Thumbnails.AttachScrollView(&m_Thumbnails.GetScrollView());
    AttachControl(DV_FourCC("cRat"), &m_KeepRatio);
    AttachControl(DV_FourCC("bFcl"), &m_Color);
    return true;
}

bool CDV_VrimMonogramPane_Frame::InitControls()
{
    // Positions are tenths of the thumbnail scale, so the range is 0.4 to 0.9. The start position
    // 5 must agree with the 0.5 set below it.
    m_Size.SetRange(int64_t{4}, int64_t{9}, true);
    m_Size.SetPos(5, true);
    m_Thumbnails.SetScale(0.5);
    m_Categories.ResetContent();
    m_Categories.AddStringId(static_cast<int>(kFrameCategoryNone));
    // A null folder still gets an empty row. Dropping it would shift the later rows against the
    // list that ShowCategory indexes.
    for (CDV_VrimMonogramFolder* folder : Folders(kVrimMonogramEntryFrame))
        m_Categories.AddString(folder ? folder->GetFolderName().GetBuffer() : "");
    m_Categories.SetCurSel(0);
    m_Width.AttachSpinArrows(0.1, 99999, 1);
    m_Height.AttachSpinArrows(0.1, 99999, 1);
    m_Thickness.SetUnit(kDV_MeasurePercent, false);
    m_Thickness.AttachSpinArrows(0.1, 1000, 5);
    return true;
}

void CDV_VrimMonogramPane_Frame::DataToControls()
{
    CDV_VrimMonogramSettings& s = Settings();
    // Start the ratio from the current size, so that keeping proportions has a base even before a
    // frame is chosen.
    m_dNaturalWidth = s.m_dWidth;
    m_dNaturalHeight = s.m_dHeight;
    const auto& unitsOf = GetTextServices().getDocumentUnits;
    const int units = unitsOf ? unitsOf() : 0;
    // The factor has to be known before the sizes are shown, because both fields are filled in
    // document units.
    m_dUnitFactor = UnitFactorOf(units, m_dUnitFactor);
    m_Width.SetUnit(MeasureUnitOf(units), false);
    m_Height.SetUnit(MeasureUnitOf(units), false);
    m_Width.SetDouble(0, 2, s.m_dWidth * m_dUnitFactor);
    m_Height.SetDouble(0, 2, s.m_dHeight * m_dUnitFactor);
    ShowPercent(m_Thickness, s.m_dFrameThickness);
    m_Color.SetColor(s.m_FrameColor);
    m_KeepRatio.SetCheck(MonogramFrameKeepRatio());
    const std::vector<CDV_VrimMonogramFolder*> folders = Folders(kVrimMonogramEntryFrame);
    int64_t index = -1;
    if (CDV_VrimMonogramFolder* classic = FindFolder(folders, kDefaultCategory, &index)) {
        // Adding 1 steps over the "none" row. ShowCategory expects the same row number and takes
        // the 1 off again.
        m_Categories.SetCurSel(index + 1);
        ShowCategory(index + 1);
        if (CDV_VrimMonogramSource* square = FindEntry(classic, kDefaultFrame))
            SelectEntry(square);
    }
}

void CDV_VrimMonogramPane_Frame::ShowCategory(int64_t item)
{
    const std::vector<CDV_VrimMonogramFolder*> folders = Folders(kVrimMonogramEntryFrame);
    // Row 0, a negative row and a row past the end all mean "no folder", as does a null folder in
    // the list.
    CDV_VrimMonogramFolder* folder =
        item >= 1 && item <= static_cast<int64_t>(folders.size()) ? folders[static_cast<size_t>(item - 1)] : nullptr;
    if (!folder) {
        m_pFolder = nullptr;
        m_Thumbnails.ShowFolder(nullptr);
        // Choosing no category also drops the frame, so the preview has to be rebuilt. Choosing a
        // real folder just swaps the thumbnails, and the current frame stays until another entry
        // is selected.
        Settings().m_pFrameEntry = nullptr;
        RefreshDialogPreview();
        return;
    }
    m_pFolder = folder;
    m_Thumbnails.ShowFolder(folder);
}

void CDV_VrimMonogramPane_Frame::SelectEntry(CDV_VrimMonogramSource* entry)
{
    Settings().m_pFrameEntry = entry;
    if (entry) {
        // The natural size becomes the new base for keeping proportions and is written to the
        // fields, not to the settings. RefreshPreview then reads the fields back and converts them
        // to inches. If the design cannot be had, the previous sizes stay.
        if (CDV_VrimObject* design = entry->GetDesign(LoadContext())) {
            m_dNaturalWidth = design->GetWidth();
            m_dNaturalHeight = design->GetHeight();
            m_Width.SetDouble(0, 2, m_dNaturalWidth * m_dUnitFactor);
            m_Height.SetDouble(0, 2, m_dNaturalHeight * m_dUnitFactor);
        }
    }
    if (m_pDialog)
        m_pDialog->RefreshPreview();
}

// Takes and returns document units; the return value is what the field should show. Example in
// millimetres with proportions kept and a natural size of 4 x 2: typing 254 for the width stores
// 10 inches, sets the height to 10 * 2 / 4 = 5 inches and shows 127 in the other field.
double CDV_VrimMonogramPane_Frame::EditSide(bool width, double typed)
{
    CDV_VrimMonogramSettings& s = Settings();
    double& edited = width ? s.m_dWidth : s.m_dHeight;
    double& other = width ? s.m_dHeight : s.m_dWidth;
    // Written as a negation so that NaN is refused along with zero and negative values. The stored
    // side is returned and nothing is rebuilt.
    if (!(typed > 0))
        return edited * m_dUnitFactor;
    edited = typed / m_dUnitFactor;
    const double naturalEdited = width ? m_dNaturalWidth : m_dNaturalHeight;
    const double naturalOther = width ? m_dNaturalHeight : m_dNaturalWidth;
    // The test for a positive natural side prevents a division by zero when the base has no
    // extent.
    if (MonogramFrameKeepRatio() && naturalEdited > 0) {
        other = edited * naturalOther / naturalEdited;
        (width ? m_Height : m_Width).SetDouble(0, 2, other * m_dUnitFactor);
    }
    // Without a frame, the last entered size is the base for proportions. This must follow the
    // scaling above: with the base updated first, the edited side would be divided by itself and
    // the other side would not move.
    if (!s.m_pFrameEntry) {
        m_dNaturalWidth = s.m_dWidth;
        m_dNaturalHeight = s.m_dHeight;
    }
    RefreshDialogPreview();
    return typed;
}

double CDV_VrimMonogramPane_Frame::EditThickness(double typedPercent)
{
    // The percent is limited before it is stored as a factor, and the limited value is returned so
    // that the field can show what was really taken. 50 is stored as 0.5.
    const double shown = Clamp(typedPercent, 0.1, 200.0);
    Settings().m_dFrameThickness = shown / 100.0;
    RefreshDialogPreview();
    return shown;
}

bool CDV_VrimMonogramPane_Frame::TakeValues(double width, double height, double thicknessPercent)
{
    // Both sides are checked before anything is written, so a refused size leaves the settings
    // exactly as they were.
    if (!(width > 0) || !(height > 0))
        return false;
    CDV_VrimMonogramSettings& s = Settings();
    s.m_dWidth = width / m_dUnitFactor;
    s.m_dHeight = height / m_dUnitFactor;
    s.m_dFrameThickness = Clamp(thicknessPercent, 0.1, 1000.0) / 100.0;
    return true;
}

bool CDV_VrimMonogramPane_Frame::ControlsToData()
{
    double width = 0, height = 0, thickness = 0;
    if (!m_Width.GetDouble(width) || !m_Height.GetDouble(height))
        return false;
    // An unreadable thickness is no reason to fail: the stored factor is turned back into percent
    // and passed through. An unreadable width or height does fail and keeps the preview from being
    // rebuilt.
    if (!m_Thickness.GetDouble(thickness))
        thickness = Settings().m_dFrameThickness * 100.0;
    return TakeValues(width, height, thickness);
}

bool CDV_VrimMonogramPane_Frame::OnInitDialog()
{
    AttachControls();
    InitControls();
    return true;
}

void CDV_VrimMonogramPane_Frame::OnEditEnd(int64_t id)
{
    double value = 0;
    // Whatever the edit function returns goes back into the field, so a refused or limited entry
    // is replaced by the value in force. A field that cannot be read is left alone.
    if (id == DV_FourCC("eMgw") && m_Width.GetDouble(value))
        m_Width.SetDouble(0, 2, EditWidth(value));
    else if (id == DV_FourCC("eMgh") && m_Height.GetDouble(value))
        m_Height.SetDouble(0, 2, EditHeight(value));
    else if (id == DV_FourCC("eFth") && m_Thickness.GetDouble(value))
        m_Thickness.SetDouble(0, 1, EditThickness(value));
}

void CDV_VrimMonogramPane_Frame::OnControlEvent(CDV_Control* control)
{
    if (control)
        OnEditEnd(control->GetId());
}

// Returns 1 when the command was handled here and 0 to let it pass on.
int64_t CDV_VrimMonogramPane_Frame::OnCommand(int64_t id, int64_t* result)
{
    (void)result;
    if (id == DV_FourCC("bFcl")) {
        m_Color.GetColor(Settings().m_FrameColor);
        RefreshDialogPreview();
    } else if (id == DV_FourCC("cRat")) {
        // Ticking the box changes no size by itself. The flag is looked at when the next side is
        // edited.
        MonogramFrameKeepRatio() = m_KeepRatio.GetCheck() != 0;
    } else if (id == DV_FourCC("mFrm")) {
        ShowCategory(m_Categories.GetCurSel());
    } else if (id == DV_FourCC("slFs")) {
        m_Thumbnails.SetScale(static_cast<double>(m_Size.GetPos()) / 10.0);
    } else {
        return 0;
    }
    return 1;
}

// ---- Text page ----

CDV_VrimMonogramPane_Text::CDV_VrimMonogramPane_Text(CDV_VrimMonogramDialog* dialog) : m_pDialog(dialog)
{
    m_Thumbnails.SetDialog(dialog);
}

CDV_VrimMonogramPane_Text::~CDV_VrimMonogramPane_Text()
{
    m_Previews.Clear();
}

CDV_VrimMonogramSettings& CDV_VrimMonogramPane_Text::Settings()
{
    return m_pDialog->GetSettings();
}

void CDV_VrimMonogramPane_Text::RefreshDialogPreview()
{
    if (m_pDialog)
        m_pDialog->BuildPreview();
}

bool CDV_VrimMonogramPane_Text::AttachControls()
{
    AttachControl(DV_FourCC("mFnt"), &m_Fonts);
    AttachControl(DV_FourCC("slTs"), &m_Size);
    AttachControl(DV_FourCC("uTsT"), &m_Thumbnails.GetScrollView());
    AttachControl(DV_FourCC("uThT"), &m_Thumbnails);
    m_Thumbnails.AttachScrollView(&m_Thumbnails.GetScrollView());
    // The order of the codes is the order of the letters: field i edits m_nLetters[i].
    const int64_t letters[4] = {DV_FourCC("eLt1"), DV_FourCC("eLt2"), DV_FourCC("eLt3"), DV_FourCC("eLt4")};
    for (int i = 0; i < 4; ++i)
        AttachControl(letters[i], &m_Letters[i]);
    AttachControl(DV_FourCC("eNam"), &m_Name);
    AttachControl(DV_FourCC("sLts"), &m_LettersLabel);
    AttachControl(DV_FourCC("sNam"), &m_NameLabel);
    AttachControl(DV_FourCC("eTtk"), &m_Tracking);
    AttachControl(DV_FourCC("eCwd"), &m_CharWidth);
    AttachControl(DV_FourCC("eCht"), &m_CharHeight);
    AttachControl(DV_FourCC("eTwd"), &m_TextWidth);
    AttachControl(DV_FourCC("eTht"), &m_TextHeight);
    AttachControl(DV_FourCC("cTrt"), &m_KeepRatio);
    AttachControl(DV_FourCC("sLms"), &m_MiddleLabel);
    AttachControl(DV_FourCC("eLms"), &m_Middle);
    AttachControl(DV_FourCC("bTcl"), &m_Color);
    return true;
}

bool CDV_VrimMonogramPane_Text::InitControls()
{
    m_Size.SetRange(int64_t{4}, int64_t{9}, true);
    m_Size.SetPos(5, true);
    m_Thumbnails.SetScale(0.5);
    const std::vector<CDV_VrimMonogramFolder*> folders = Folders(kVrimMonogramEntryText);
    // This page has no category list, so the thumbnails show the first folder.
    if (!folders.empty() && folders[0]) {
        m_pFolder = folders[0];
        m_Thumbnails.ShowFolder(folders[0]);
    }
    m_Fonts.ResetContent();
    const auto& listsOf = GetTextServices().getFontLists;
    CDV_VrimFontList* lists = listsOf ? listsOf() : nullptr;
    if (lists) {
        // The preview items, the rows and FindIndex all have to follow this one list, because
        // SelectFont uses a row number as an index into the previews.
        const std::vector<CDV_VrimFont*>& fonts = lists->GetList(kVrimFontListAll);
        m_Previews.Rebuild(fonts);
        // The lambda captures nothing and gets the page back through the pointer passed beside it,
        // so the page has to stay alive while the list can still draw its items.
        m_Fonts.AttachItemMenu(
            [](CDV_Menu::MENU_ITEM_DRAW_INFO* info, void* pane) {
                DrawFontListItem(static_cast<CDV_VrimMonogramPane_Text*>(pane)->GetPreviewList(), info);
            },
            this);
        // A null font keeps its place with an empty row, so row numbers and list positions stay
        // equal.
        for (const CDV_VrimFont* font : fonts)
            m_Fonts.AddString(font ? font->GetName().GetBuffer() : "", m_Fonts.HasItemMenu());
        const auto& currentOf = GetTextServices().getCurrentTextFont;
        const CDV_VrimFont* current = currentOf ? currentOf() : nullptr;
        const int64_t index = current ? lists->FindIndex(*current, kVrimFontListAll) : -1;
        // With no current font, or one that is not in the list, the index is -1 and the first row
        // is chosen instead.
        m_Fonts.SetCurSel(std::max<int64_t>(index, 0));
        SelectFont(std::max<int64_t>(index, 0));
    }
    CDV_ControlEditBoxMeasure* percents[] = {&m_Tracking, &m_CharWidth, &m_CharHeight, &m_TextWidth, &m_TextHeight,
                                             &m_Middle};
    for (CDV_ControlEditBoxMeasure* field : percents) {
        field->SetUnit(kDV_MeasurePercent, false);
        field->AttachSpinArrows(-99999, 99999, 5);
    }
    // The middle letter size is hidden, yet it still takes part: DataToControls fills the field
    // and ControlsToData reads it, so 1.3 goes out as 130 and comes back as 1.3.
    m_MiddleLabel.Show(false);
    m_Middle.Show(false);
    return true;
}

void CDV_VrimMonogramPane_Text::DataToControls()
{
    CDV_VrimMonogramSettings& s = Settings();
    m_Color.SetColor(s.m_TextColor);
    for (int i = 0; i < 4; ++i)
        m_Letters[i].SetTextString(CDV_String(CharacterText(s.m_nLetters[i]).c_str()), false);
    m_Name.SetTextString(s.m_strName, false);
    ShowPercent(m_Tracking, s.m_dTracking);
    ShowPercent(m_CharWidth, s.m_dCharWidth);
    ShowPercent(m_CharHeight, s.m_dCharHeight);
    ShowPercent(m_Middle, s.m_dMiddleLetterSize);
    ShowPercent(m_TextWidth, s.m_dTextWidth);
    ShowPercent(m_TextHeight, s.m_dTextHeight);
    m_KeepRatio.SetCheck(MonogramTextKeepRatio());
    // No index is needed, as there is no category row to select. A missing category gives null,
    // which FindEntry accepts.
    CDV_VrimMonogramFolder* classic = FindFolder(Folders(kVrimMonogramEntryText), kDefaultCategory, nullptr);
    // This has to come last. Selecting an entry refreshes the preview, which reads the fields back
    // into the settings, so they must already hold their values. A null entry is allowed and
    // brings up the name field.
    SelectEntry(FindEntry(classic, kDefaultLayout));
}

int64_t CDV_VrimMonogramPane_Text::GetVisibleLetterFields() const
{
    // Counts outside 1 to 4 give 0 here, which hides the letter fields and shows the name instead.
    return m_nSlots >= 1 && m_nSlots <= 4 ? m_nSlots : 0;
}

bool CDV_VrimMonogramPane_Text::IsNameShown() const
{
    return GetVisibleLetterFields() == 0;
}

void CDV_VrimMonogramPane_Text::ShowSlots()
{
    const int64_t shown = GetVisibleLetterFields();
    m_LettersLabel.Show(shown > 0);
    // The fields are used from the front: three slots show fields 0, 1 and 2 and hide the last.
    for (int i = 0; i < 4; ++i)
        m_Letters[i].Show(i < shown);
    m_NameLabel.Show(shown == 0);
    m_Name.Show(shown == 0);
}

void CDV_VrimMonogramPane_Text::SelectEntry(CDV_VrimMonogramSource* entry)
{
    Settings().m_pTextEntry = entry;
    // The slot count must be set before the two calls below: ShowSlots lays out the fields by it,
    // and the refresh uses it to decide which letters to take.
    m_nSlots = entry ? entry->GetLetterSlotCount(LoadContext()) : 0;
    ShowSlots();
    if (m_pDialog)
        m_pDialog->RefreshPreview();
}

void CDV_VrimMonogramPane_Text::SelectFont(int64_t index)
{
    CDV_VrimFontPreviewItem* item = m_Previews.GetPointerAt(index);
    // The settings borrow the font. If the row has no item or its item has no font, the previous
    // choice stands.
    if (item && item->GetFont())
        Settings().m_pFont = item->GetFont();
}

void CDV_VrimMonogramPane_Text::TakeLetters(const CDV_String fields[4], const CDV_String& name)
{
    CDV_VrimMonogramSettings& s = Settings();
    const int64_t shown = GetVisibleLetterFields();
    // Hidden letters keep their stored values: a layout with two slots updates letters 0 and 1 and
    // leaves 2 and 3 alone.
    for (int64_t i = 0; i < shown; ++i)
        s.m_nLetters[i] = FirstCharacter(fields[i]);
    if (m_nSlots == 0)
        s.m_strName.Assign(name);
}

// Stores a typed percent as a factor and returns the percent the field should show. Values are
// limited to 0.1 to 200, so 250 is stored as 2.0 and shown as 200. The other pointer may be null;
// it receives the partner's percent when width and height are tied.
double CDV_VrimMonogramPane_Text::EditPercent(int64_t id, double typed, double* other)
{
    CDV_VrimMonogramSettings& s = Settings();
    const double shown = Clamp(typed, 0.1, 200.0);
    const double value = shown / 100.0;
    if (id == DV_FourCC("eTtk"))
        s.m_dTracking = value;
    else if (id == DV_FourCC("eCwd"))
        s.m_dCharWidth = value;
    else if (id == DV_FourCC("eCht"))
        s.m_dCharHeight = value;
    else if (id == DV_FourCC("eLms"))
        s.m_dMiddleLetterSize = value;
    else if (id == DV_FourCC("eTwd") || id == DV_FourCC("eTht")) {
        const bool width = id == DV_FourCC("eTwd");
        (width ? s.m_dTextWidth : s.m_dTextHeight) = value;
        // Keeping proportions means giving both sides the same factor: 80 typed for the width
        // stores 0.8 twice and shows 80 in the height field too.
        if (MonogramTextKeepRatio()) {
            (width ? s.m_dTextHeight : s.m_dTextWidth) = value;
            ShowPercent(width ? m_TextHeight : m_TextWidth, value);
            if (other)
                *other = shown;
        }
    }
    RefreshDialogPreview();
    return shown;
}

bool CDV_VrimMonogramPane_Text::ControlsToData()
{
    CDV_String fields[4];
    for (int i = 0; i < 4; ++i)
        m_Letters[i].GetTextString(fields[i]);
    CDV_String name;
    m_Name.GetTextString(name);
    TakeLetters(fields, name);
    CDV_VrimMonogramSettings& s = Settings();
    double value = 0;
    // A field that cannot be read leaves its setting untouched. The limits are those of
    // EditPercent, so a value read here and one edited there end up the same.
    if (m_Tracking.GetDouble(value))
        s.m_dTracking = Clamp(value, 0.1, 200.0) / 100.0;
    if (m_CharWidth.GetDouble(value))
        s.m_dCharWidth = Clamp(value, 0.1, 200.0) / 100.0;
    if (m_CharHeight.GetDouble(value))
        s.m_dCharHeight = Clamp(value, 0.1, 200.0) / 100.0;
    if (m_Middle.GetDouble(value))
        s.m_dMiddleLetterSize = Clamp(value, 0.1, 200.0) / 100.0;
    const int64_t font = m_Fonts.GetCurSel();
    // A negative row means that nothing is selected, and the font is then kept.
    if (font >= 0)
        SelectFont(font);
    return true;
}

bool CDV_VrimMonogramPane_Text::OnInitDialog()
{
    AttachControls();
    InitControls();
    return true;
}

void CDV_VrimMonogramPane_Text::OnEditEnd(int64_t id)
{
    for (int i = 0; i < 4; ++i)
        if (id == m_Letters[i].GetId()) {
            CDV_String text;
            m_Letters[i].GetTextString(text);
            // The letter is stored at once, without going through TakeLetters. An emptied field
            // stores 0, which removes the letter.
            Settings().m_nLetters[i] = FirstCharacter(text);
            RefreshDialogPreview();
            return;
        }
    if (id == DV_FourCC("eNam")) {
        m_Name.GetTextString(Settings().m_strName);
        RefreshDialogPreview();
        return;
    }
    CDV_ControlEditBoxMeasure* fields[] = {&m_Tracking, &m_CharWidth, &m_CharHeight, &m_TextWidth, &m_TextHeight,
                                           &m_Middle};
    for (CDV_ControlEditBoxMeasure* field : fields)
        if (field->GetId() == id) {
            double value = 0;
            // The edit function returns the limited percent, and writing it back shows the user
            // what was taken.
            if (field->GetDouble(value))
                field->SetDouble(0, 1, EditPercent(id, value));
            return;
        }
}

void CDV_VrimMonogramPane_Text::OnControlEvent(CDV_Control* control)
{
    if (control)
        OnEditEnd(control->GetId());
}

int64_t CDV_VrimMonogramPane_Text::OnCommand(int64_t id, int64_t* result)
{
    (void)result;
    if (id == DV_FourCC("bTcl")) {
        m_Color.GetColor(Settings().m_TextColor);
        RefreshDialogPreview();
    } else if (id == DV_FourCC("cTrt")) {
        MonogramTextKeepRatio() = m_KeepRatio.GetCheck() != 0;
    } else if (id == DV_FourCC("mFnt")) {
        SelectFont(m_Fonts.GetCurSel());
        RefreshDialogPreview();
    } else if (id == DV_FourCC("slTs")) {
        m_Thumbnails.SetScale(static_cast<double>(m_Size.GetPos()) / 10.0);
    } else {
        return 0;
    }
    return 1;
}

// ---- The dialog ----

CDV_VrimMonogramDialog::CDV_VrimMonogramDialog(void* workspace)
    : m_pFramePane(std::make_unique<CDV_VrimMonogramPane_Frame>(this)),
      m_pTextPane(std::make_unique<CDV_VrimMonogramPane_Text>(this)),
      m_pWorkspace(workspace)
{
}

CDV_VrimMonogramDialog::~CDV_VrimMonogramDialog()
{
    // The preview holds pointers to the object list and the group, so it lets go first. The pages
    // go next, while the dialog they point to still exists, and the group last.
    m_Preview.Clear();
    m_pFramePane.reset();
    m_pTextPane.reset();
    m_pPreviewGroup.reset();
}

bool CDV_VrimMonogramDialog::AttachControls()
{
    AttachControl(DV_FourCC("tbMn"), &m_Tab);
    AttachControl(DV_FourCC("uPrv"), &m_Preview);
    AttachControl(kVrimMonogramOk, &m_Ok);
    AttachControl(DV_FourCC("not!"), &m_Cancel);
    return true;
}

bool CDV_VrimMonogramDialog::InitControls()
{
    // Both pages are created as children under the same pane id before the tab control gets them.
    // The tab must already be attached, so AttachControls has to run before this.
    m_pFramePane->CreateChildFromNib(GetAppInstance(), kVrimMonogramFrameView, DV_FourCC("vInf"), nullptr, this,
                                     kVrimMonogramPaneId, true);
    m_pTextPane->CreateChildFromNib(GetAppInstance(), kVrimMonogramTextView, DV_FourCC("vInf"), nullptr, this,
                                    kVrimMonogramPaneId, true);
    m_Tab.AddPageId(m_pFramePane.get(), "frame", kFramePageTitle);
    m_Tab.AddPageId(m_pTextPane.get(), "text", kTextPageTitle);
    m_Tab.SetCurSel(0);
    return true;
}

void CDV_VrimMonogramDialog::DataToControls()
{
    m_pFramePane->DataToControls();
    m_pTextPane->DataToControls();
}

bool CDV_VrimMonogramDialog::ControlsToData()
{
    // The frame page is read first, and its refusal of a size stops here with the text settings
    // unchanged. The text page itself does not refuse.
    if (!m_pFramePane->ControlsToData())
        return false;
    return m_pTextPane->ControlsToData();
}

bool CDV_VrimMonogramDialog::OnInitDialog()
{
    AttachControls();
    InitControls();
    DataToControls();
    GetClientRect(m_ClientRect);
    DataToControls();
    return true;
}

int64_t CDV_VrimMonogramDialog::OnCommand(int64_t id, int64_t* result)
{
    (void)result;
    if (id == kVrimMonogramOk) {
        // The window closes only if the handler agrees; the command counts as handled either way.
        if (OnOK())
            EndDialog(kVrimMonogramOk);
        return 1;
    }
    if (id == DV_FourCC("not!")) {
        if (OnCancel())
            EndDialog(DV_FourCC("not!"));
        return 1;
    }
    if (id == DV_FourCC("bUpd")) {
        RefreshPreview();
        return 1;
    }
    return 0;
}

int64_t CDV_VrimMonogramDialog::OnSize(int64_t width, int64_t height)
{
    (void)width;
    (void)height;
    m_Preview.Redraw();
    return 0;
}

void CDV_VrimMonogramDialog::RefreshPreview()
{
    // Reads the fields first, then builds. When a size is refused, the preview on screen stays as
    // it was.
    if (ControlsToData())
        BuildPreview();
}

void CDV_VrimMonogramDialog::BuildPreview()
{
    // The order matters: the preview gives up its pointers before the group they lead to is
    // deleted and the list is emptied.
    m_Preview.Clear();
    m_pPreviewGroup.reset();
    m_vPreviewList.clear();
    m_Settings.m_pLoadContext = LoadContext();
    m_Settings.m_bPreview = 1;
    // Each build needs a fresh state, because it gathers the smallest letter sizes, the match
    // counts and the objects to remove. Values left from an earlier build would carry over into
    // the next.
    CDV_VrimMonogramBuildState state;
    m_pPreviewGroup.reset(BuildMonogram(state, m_Settings));
    if (m_pPreviewGroup) {
        m_vPreviewList.push_back(m_pPreviewGroup.get());
        // The preview is given the address of the member list, so the list and the group must
        // remain in place until the next Clear.
        m_Preview.SetPreviewObject(&m_vPreviewList, false, true);
    } else {
        m_Preview.SetPreviewObject(nullptr, false, true);
    }
}

bool CDV_VrimMonogramDialog::OnOK()
{
    // The preview's group is not reused. It is released, and a new one is built from the stored
    // settings with the preview flag off.
    m_Preview.Clear();
    m_pPreviewGroup.reset();
    m_vPreviewList.clear();
    m_Settings.m_pLoadContext = LoadContext();
    m_Settings.m_bPreview = 0;
    CDV_VrimMonogramBuildState state;
    CDV_VrimObjectGroup* group = BuildMonogram(state, m_Settings);
    if (group) {
        const auto& add = GetTextServices().addNewObject;
        // When the service accepts the group, ownership passes on with it. If the service is unset
        // or refuses, the group is still ours and must be deleted.
        if (!add || !add(group))
            delete group;  // nowhere to put it: nothing is lost but the build
    }
    return true;
}

void CDV_VrimMonogramDialog::OnThumbnailChosen(CDV_VrimMonogramSource* entry)
{
    if (!entry)
        return;
    // Thumbnails of both pages can report here, since the kind of the entry decides which page
    // takes it. Other kinds are ignored.
    if (entry->GetEntryKind() == kVrimMonogramEntryFrame)
        m_pFramePane->SelectEntry(entry);
    else if (entry->GetEntryKind() == kVrimMonogramEntryText)
        m_pTextPane->SelectEntry(entry);
}

int64_t RunMonogramDialog(void* workspace, void* parentWindow)
{
    // The dialog lives on the stack for the length of the modal run, so its settings end with it,
    // while the two keep-ratio flags outlast it.
    CDV_VrimMonogramDialog dialog(workspace);
    return dialog.DoModal(GetAppInstance(), kVrimMonogramWindow, parentWindow, kVrimMonogramDialogId, nullptr);
}
