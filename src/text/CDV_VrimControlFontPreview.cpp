// The font preview grid and its dialog.

#include "text/CDV_VrimControlFontPreview.h"

#include <algorithm>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/CDV_VrimTextServices.h"
#include "ui/CDV_FontInfo.h"

namespace {

// Samples are made in runs of this many, so that a long font list is not cloned in one go.
constexpr int64_t kSampleBatch = 40;
constexpr uint32_t kGridBackground = 0xDDDDDD;
constexpr uint32_t kCellFrame = 0xBBBBBB;
constexpr uint32_t kPickedFrame = 0xFF0000;  // packed 0x00BBGGRR: blue

}  // namespace

CDV_VrimControlFontPreview::CDV_VrimControlFontPreview() = default;

CDV_VrimControlFontPreview::~CDV_VrimControlFontPreview() = default;

// The picks and the sample slots are indexes into this vector, so they keep their meaning only
// while its order stays the same. Without a font service or list, a static empty vector keeps the
// returned reference valid.
const std::vector<CDV_VrimFont*>& CDV_VrimControlFontPreview::Fonts() const
{
    static const std::vector<CDV_VrimFont*> none;
    const auto& lists = GetTextServices().getFontLists;
    CDV_VrimFontList* list = lists ? lists() : nullptr;
    return list ? list->GetList(kVrimFontListAll) : none;
}

int64_t CDV_VrimControlFontPreview::GetSampleCount() const
{
    // Slots of fonts whose sample has not been made yet hold null and are not counted.
    return std::count_if(m_vSamples.begin(), m_vSamples.end(), [](const auto& s) { return s != nullptr; });
}

CDV_VrimObject* CDV_VrimControlFontPreview::GetSample(int64_t index) const
{
    if (index < 0 || index >= static_cast<int64_t>(m_vSamples.size()))
        return nullptr;
    return m_vSamples[static_cast<size_t>(index)].get();
}

// Fills the empty slots from first up to the batch size: with 100 fonts, first 40 covers 40 to 79
// and first 80 covers 80 to 99. Samples that already exist are kept, so overlapping calls cost
// little.
void CDV_VrimControlFontPreview::MakeSamples(int64_t first)
{
    const std::vector<CDV_VrimFont*>& fonts = Fonts();
    if (!m_pSampleText)
        return;
    // Brings the slots in line with the font list before they are indexed below; samples in slots
    // that remain are preserved.
    m_vSamples.resize(fonts.size());
    const int64_t end = std::min<int64_t>(first + kSampleBatch, static_cast<int64_t>(fonts.size()));
    const auto& keyOf = GetTextServices().getContentKey;
    const CDV_ContentKey* key = keyOf ? keyOf() : nullptr;
    CDV_Color black;
    black.SetFromRgbValue(0x000000u);
    for (int64_t i = std::max<int64_t>(first, 0); i < end; ++i) {
        if (m_vSamples[static_cast<size_t>(i)] || !fonts[static_cast<size_t>(i)])
            continue;
        std::unique_ptr<CDV_VrimObject> sample(m_pSampleText->Clone(kVrimCloneGeometry, 0xFFFF));
        // The slot stays null, so a later paint can try again.
        if (!sample)
            continue;
        // An object of another type keeps its own look apart from the colours set below.
        if (auto* text = dynamic_cast<CDV_VrimObjectGroupText*>(sample.get()))
            text->SetFont(*fonts[static_cast<size_t>(i)], key, true);
        sample->SetFillColor(black);
        sample->SetStrokeColor(black);
        m_vSamples[static_cast<size_t>(i)] = std::move(sample);
    }
}

void CDV_VrimControlFontPreview::SetSampleText(CDV_VrimObject* text)
{
    // Samples belong to the previous text and picks to the previous session, so both go before the
    // new text is stored.
    m_vSamples.clear();
    m_vPicks.clear();
    m_bPicksOnly = 0;
    m_pSampleText = text;
    if (text) {
        // The box is the size of a cell at scale 1. A text with width 2.5 and height 1 gives a box
        // of 240 by 96 pixels.
        m_SampleBox = DV_RECT{0, 0, static_cast<int64_t>(text->GetWidth() * 96.0),
                              static_cast<int64_t>(text->GetHeight() * 96.0)};
        m_vSamples.resize(Fonts().size());
        MakeSamples(0);
    } else {
        // Without a text the cells are 100 by 100 and hold only the font names below them.
        m_SampleBox = DV_RECT{0, 0, 100, 100};
    }
    LayoutAndPaint(false);
}

void CDV_VrimControlFontPreview::SetScale(double scale)
{
    // Repeated slider messages with the same position cost no repaint.
    if (scale == m_dScale)
        return;
    // The samples are kept, since drawing fits each one to its cell whatever the scale.
    m_dScale = scale;
    LayoutAndPaint(false);
    Redraw();
}

void CDV_VrimControlFontPreview::SetShowSelectedOnly(bool only)
{
    m_bPicksOnly = only ? 1 : 0;
    LayoutAndPaint(false);
    Redraw();
}

void CDV_VrimControlFontPreview::ClearSelection()
{
    m_vPicks.clear();
    // Leaving the picks-only view moves every cell, which a frame repaint cannot show. This path
    // only drops the mode; the dialog's 'bDes' command then calls SetShowSelectedOnly(false) for
    // the full layout and repaint.
    if (m_bPicksOnly) {
        m_bPicksOnly = 0;
        return;
    }
    // In the full view the cells stay in place and just lose their picked colour, so painting the
    // frames is enough.
    LayoutAndPaint(true);
    Redraw();
}

CDV_VrimFont* CDV_VrimControlFontPreview::GetSelectedFont(int64_t& index) const
{
    index = -1;
    if (m_vPicks.size() != 1)
        return nullptr;
    const std::vector<CDV_VrimFont*>& fonts = Fonts();
    // The font list is fetched anew on each call, so a stored pick is checked against its present
    // size.
    if (m_vPicks[0] < 0 || m_vPicks[0] >= static_cast<int64_t>(fonts.size()))
        return nullptr;
    index = m_vPicks[0];
    return fonts[static_cast<size_t>(index)];
}

// With a margin of 10, cells 200 wide and a gap of 16, x = 230 becomes 220, which is column 1 at
// offset 4. With rows 130 apart, y = 150 becomes 140, row 1; three columns then give cell 1 + 1 *
// 3 = 4. The space below a cell, where the font name stands, counts as part of that cell.
int64_t CDV_VrimControlFontPreview::HitTestCell(int64_t x, int64_t y)
{
    int64_t sx = 0, sy = 0;
    GetScrollOffset(sx, sy);
    y += std::max<int64_t>(sy, 0);
    x -= m_nLeftMargin;
    y -= m_nTopMargin;
    if (x < 0 || y < 0)
        return -1;  // left of the first column or in the top margin
    const int64_t pitch = m_nCellWidth + m_nColumnGap;
    if (pitch <= 0 || x % pitch >= m_nCellWidth)
        return -1;  // in the gap right of a cell
    const int64_t column = x / pitch;
    if (column >= m_nColumns)
        return -1;  // right of the last column
    const int64_t rowPitch = m_nCellHeight + m_nRowGap;
    if (rowPitch <= 0)
        return -1;
    const int64_t index = column + (y / rowPitch) * m_nColumns;
    // Cells show picks here, so the cell number is turned into the font index it stands for.
    if (m_bPicksOnly)
        return index < static_cast<int64_t>(m_vPicks.size()) ? m_vPicks[static_cast<size_t>(index)] : -1;
    return index < static_cast<int64_t>(Fonts().size()) ? index : -1;
}

int64_t CDV_VrimControlFontPreview::OnMouseDown(int64_t x, int64_t y, uint64_t modifiers)
{
    (void)modifiers;
    const int64_t font = HitTestCell(x, y);
    if (font < 0)
        return 0;
    // A second click on a picked font takes it out again.
    auto it = std::find(m_vPicks.begin(), m_vPicks.end(), font);
    if (it != m_vPicks.end()) {
        m_vPicks.erase(it);
    } else {
        m_vPicks.push_back(font);
        // The order must stay ascending: PaintCell looks fonts up with a binary search, and the
        // picks-only view lists them in this order.
        std::sort(m_vPicks.begin(), m_vPicks.end());
    }
    // In the full view only a frame changes colour. In the picks-only view the remaining cells
    // close up, so everything is painted.
    LayoutAndPaint(!m_bPicksOnly);
    Redraw();
    // Comes after the picks are final, because the dialog counts them to enable its button.
    if (m_pDialog)
        m_pDialog->OnPicksChanged();
    return 1;
}

void CDV_VrimControlFontPreview::PaintCell(int64_t shownIndex, int64_t x, int64_t top, bool framesOnly)
{
    // The caller counts shown cells; samples, names and picks go by font index.
    const int64_t font = m_bPicksOnly ? m_vPicks[static_cast<size_t>(shownIndex)] : shownIndex;
    const DV_RECT cell{x, top, x + m_nCellWidth, top + m_nCellHeight};
    const bool picked = m_bPicksOnly || std::binary_search(m_vPicks.begin(), m_vPicks.end(), font);
    if (!framesOnly)
        m_Context.FillRect(cell, 0xFFFFFFu);
    // Drawn without filling the cell, so a frames-only pass leaves the sample inside as it was.
    m_Context.FrameRect(cell, picked ? kPickedFrame : kCellFrame);
    if (framesOnly)
        return;
    if (CDV_VrimObject* sample = GetSample(font)) {
        const DV_RECT inner{cell.left + 4, cell.top + 4, cell.right - 4, cell.bottom - 4};
        CDV_Color black;
        black.SetFromRgbValue(0x000000u);
        sample->DrawFittedToRect(&m_Context, inner, kVrimDrawFill | kVrimDrawStroke | kVrimDrawChildren, &black, &black);
    } else if (m_pSampleText) {
        // Samples are made on demand, a batch starting at this font, so the cells after it usually
        // find theirs ready.
        MakeSamples(font);
    }
    const std::vector<CDV_VrimFont*>& fonts = Fonts();
    if (font < static_cast<int64_t>(fonts.size()) && fonts[static_cast<size_t>(font)]) {
        m_Context.SetColor(0x000000u);
        // The name goes into the 14 pixels under the cell, inside the row gap of 30.
        const DV_RECT band{cell.left, cell.bottom, cell.right, cell.bottom + 14};
        m_Context.DrawTextInRect(fonts[static_cast<size_t>(font)]->GetName().GetBuffer(), band, 1);
    }
}

void CDV_VrimControlFontPreview::LayoutAndPaint(bool framesOnly)
{
    DV_RECT visible;
    GetVisibleRect(visible);
    int64_t sx = 0, sy = 0;
    GetScrollOffset(sx, sy);
    const int64_t width = visible.right - visible.left;
    const int64_t height = visible.bottom - visible.top;
    // The buffer is replaced only when the visible size changes. An empty visible area keeps the
    // last size and buffer.
    if ((width != m_nClientWidth || height != m_nClientHeight) && width > 0 && height > 0) {
        m_nClientWidth = width;
        m_nClientHeight = height;
        const int64_t boxWidth = m_SampleBox.right - m_SampleBox.left;
        m_nColumns = boxWidth > 0 ? width / boxWidth : 1;
        m_Context.Create(width, height, 1);
    }
    if (!framesOnly)
        m_Context.FillAll(kGridBackground);

    m_nLeftMargin = 10;
    m_nTopMargin = 10;
    m_nColumnGap = 16;
    m_nRowGap = 30;
    m_nCellWidth = static_cast<int64_t>(static_cast<double>(m_SampleBox.right - m_SampleBox.left) * m_dScale);
    m_nCellHeight = static_cast<int64_t>(static_cast<double>(m_SampleBox.bottom - m_SampleBox.top) * m_dScale);
    // Narrow cells keep a fixed spacing of 166 so that the names below have room: a cell of 100
    // gets a gap of 66 and a margin of 60. At 150 the normal gap of 16 gives the same 166, so
    // there is no jump.
    if (m_nCellWidth <= 149) {
        m_nColumnGap = 166 - m_nCellWidth;
        m_nLeftMargin = 160 - m_nCellWidth;
    }
    const int64_t pitch = m_nCellWidth + m_nColumnGap;
    // A client width of 600 with cells of 100 gives (600 - 60) / 166 = 3 columns. The minimum of 1
    // also protects the divisions below.
    m_nColumns = std::max<int64_t>(1, pitch > 0 ? (m_nClientWidth - m_nLeftMargin) / pitch : 1);
    const int64_t rowPitch = m_nCellHeight + m_nRowGap;
    const int64_t visibleRows = rowPitch > 0 ? (m_nClientHeight - 10) / rowPitch : 0;
    const int64_t shown = m_bPicksOnly ? static_cast<int64_t>(m_vPicks.size()) : static_cast<int64_t>(Fonts().size());
    // Rounds up: 10 cells in 3 columns take 4 rows.
    const int64_t rows = shown / m_nColumns + (shown % m_nColumns ? 1 : 0);
    m_nContentHeight = rows * rowPitch + 10;
    m_nContentWidth = std::max<int64_t>(m_nClientWidth, 1);

    CDV_FontInfo label;
    label.Init();
    label.SetFaceName("");
    label.SetSize(10);
    m_Context.SetFont(label);

    if (rowPitch <= 0)
        return;
    const int64_t scroll = std::max<int64_t>(sy, 0);
    const int64_t firstRow = scroll / rowPitch;
    // The buffer covers just the visible area, so rows are shifted by the scroll offset. With rows
    // 130 apart, a scroll of 300 starts at row 2 with its top at 10 - 40 = -30.
    const int64_t firstTop = 10 - scroll % rowPitch;
    // The extra rows cover those cut off at the top and bottom edges; the loop stops early when
    // the cells run out.
    const int64_t paintRows = visibleRows + (shown % m_nColumns ? 3 : 2);
    for (int64_t r = 0; r < paintRows; ++r) {
        const int64_t first = (firstRow + r) * m_nColumns;
        if (first >= shown)
            break;
        for (int64_t c = 0; c < m_nColumns && first + c < shown; ++c)
            PaintCell(first + c, m_nLeftMargin + c * pitch, firstTop + r * rowPitch, framesOnly);
    }
}

bool CDV_VrimControlFontPreview::OnInit()
{
    DV_RECT client;
    GetVisibleRect(client);
    m_nClientWidth = client.right - client.left;
    m_nClientHeight = client.bottom - client.top;
    m_nColumns = std::max<int64_t>(1, m_nClientWidth / 40);
    if (m_nClientWidth > 0 && m_nClientHeight > 0)
        m_Context.Create(m_nClientWidth, m_nClientHeight, 1);
    m_vSamples.clear();
    m_vSamples.resize(Fonts().size());
    LayoutAndPaint(false);
    // The scroll view asks GetContentSize for its size, so the layout has to run first.
    if (m_pScrollView)
        m_pScrollView->FitDocumentView();
    return true;
}

void CDV_VrimControlFontPreview::WrapNative(CDV_NativeView view)
{
    WrapNativeView(kVrimFontPreviewPeerClass, view);
}

void CDV_VrimControlFontPreview::OnViewResized()
{
    m_nClientWidth = 0;  // read the visible size again
    m_nClientHeight = 0;
    LayoutAndPaint(false);
    if (m_pScrollView)
        m_pScrollView->FitDocumentView();
    Redraw();
}

void CDV_VrimControlFontPreview::GetContentSize(int64_t& width, int64_t& height)
{
    width = m_nContentWidth;
    height = m_nContentHeight;
}

void CDV_VrimControlFontPreview::OnDraw(CDV_NativeGraphicsContext context)
{
    if (!context || m_nClientWidth <= 0 || m_nClientHeight <= 0)
        return;
    int64_t sx = 0, sy = 0;
    GetScrollOffset(sx, sy);
    const DV_RECT source{0, 0, m_nClientWidth, m_nClientHeight};
    // The buffer is as big as the visible area and is placed at the scroll position: with a scroll
    // of 300 and a height of 400 it covers 300 to 700.
    const DV_RECT dest{sx, std::max<int64_t>(sy, 0), sx + m_nClientWidth, std::max<int64_t>(sy, 0) + m_nClientHeight};
    m_Context.DrawRectToCGContext(source, context, dest);
}

void CDV_VrimControlFontPreview::Redraw()
{
    CDV_ControlScrollViewContent::Redraw();
}

// ---- The dialog ----

CDV_VrimFontPreviewDialog::CDV_VrimFontPreviewDialog(void* workspace) : m_pWorkspace(workspace)
{
    // The grid reports pick changes through this pointer. It is a member of the dialog, so the
    // pointer stays valid for the grid's whole life.
    m_Preview.SetDialog(this);
}

CDV_VrimFontPreviewDialog::~CDV_VrimFontPreviewDialog() = default;

bool CDV_VrimFontPreviewDialog::AttachControls()
{
    // These codes are also the ones OnCommand compares with.
    AttachControl(DV_FourCC("slSz"), &m_Size);
    AttachControl(DV_FourCC("cSel"), &m_SelectedOnly);
    AttachControl(DV_FourCC("bChn"), &m_Apply);
    AttachControl(DV_FourCC("not!"), &m_Cancel);
    AttachControl(DV_FourCC("bDes"), &m_DeselectAll);
    AttachControl(DV_FourCC("uSts"), &m_ScrollView);
    AttachControl(DV_FourCC("uStv"), &m_Preview);
    m_Preview.AttachScrollView(&m_ScrollView);
    return true;
}

bool CDV_VrimFontPreviewDialog::InitControls()
{
    // The slider works in percent; OnCommand divides by 100, giving scales from 0.25 to 2.0.
    m_Size.SetRange(int64_t{25}, int64_t{200}, true);
    m_Size.SetPos(100, true);
    return true;
}

void CDV_VrimFontPreviewDialog::DataToControls()
{
    m_SelectedOnly.SetCheck(false);
    m_bSelectedOnly = false;
    m_Apply.Enable(false);
    m_bApplyEnabled = false;
    const auto& selected = GetTextServices().getSelectedText;
    // A null text is allowed and gives a grid without samples.
    m_Preview.SetSampleText(selected ? selected() : nullptr);
}

bool CDV_VrimFontPreviewDialog::ControlsToData()
{
    return true;
}

bool CDV_VrimFontPreviewDialog::OnInitDialog()
{
    // The order matters: controls must be attached before their ranges and values are set.
    AttachControls();
    InitControls();
    DataToControls();
    GetClientRect(m_StartRect);
    return true;
}

void CDV_VrimFontPreviewDialog::OnPicksChanged()
{
    m_bApplyEnabled = m_Preview.GetPicks().size() == 1;
    m_Apply.Enable(m_bApplyEnabled);
}

// Returns 1 for a command handled here and 0 for one that is not.
int64_t CDV_VrimFontPreviewDialog::OnCommand(int64_t id, int64_t* result)
{
    (void)result;
    if (id == DV_FourCC("slSz")) {
        m_Preview.SetScale(static_cast<double>(m_Size.GetPos()) / 100.0);
        return 1;
    }
    if (id == DV_FourCC("cSel")) {
        m_bSelectedOnly = m_SelectedOnly.GetCheck() != 0;
        m_Preview.SetShowSelectedOnly(m_bSelectedOnly);
        return 1;
    }
    if (id == DV_FourCC("bDes")) {
        // Read before the lines below reset both flags.
        const bool wasOn = m_bSelectedOnly || m_Preview.IsPicksOnly();
        m_SelectedOnly.SetCheck(false);
        m_bSelectedOnly = false;
        m_Preview.ClearSelection();
        // Done here because ClearSelection does not call OnPicksChanged.
        m_Apply.Enable(false);
        m_bApplyEnabled = false;
        if (wasOn)
            m_Preview.SetShowSelectedOnly(false);
        return 1;
    }
    if (id == DV_FourCC("bChn")) {
        // Unless exactly one valid font is picked, nothing is applied and the dialog stays open.
        int64_t index = -1;
        CDV_VrimFont* font = m_Preview.GetSelectedFont(index);
        if (font) {
            const auto& apply = GetTextServices().applyFontToSelection;
            if (apply)
                apply(*font, index, 24);
            EndDialog(kDV_EndOK);
        }
        return 1;
    }
    if (id == DV_FourCC("not!")) {
        EndDialog(kDV_EndCancel);
        return 1;
    }
    return 0;
}

int64_t CDV_VrimFontPreviewDialog::OnSize(int64_t width, int64_t height)
{
    (void)width;
    (void)height;
    m_ScrollView.NotifyContentResized();
    return 0;
}
