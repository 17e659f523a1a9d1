/*
 * Supplies the parts of an SvgElement that are made on demand, and copies and destroys whole
 * element trees. CopySvgElement starts CopyAt, which recurses with CopyList through children, text
 * runs and pattern content. The result code and the budget travel by reference through that
 * recursion, so the first failure unwinds it and discards the partial copy. DestroySvgTree follows
 * the same three owning links, but with a work list in place of the call stack.
 */
#include "CDV_SvgElement.h"
#include "import/svg/internal/CDV_SvgRectLengths.h"

#include <utility>

// A pattern answers false because its children hang under a separate group in m_pContent.
bool SvgElement::IsContainer() const
{
  switch (m_nKind)
  {
    case kDV_SvgKindSvg:
    case kDV_SvgKindGroup:
    case kDV_SvgKindDefs:
    case kDV_SvgKindUse:
    case kDV_SvgKindSymbol:
    case kDV_SvgKindClipPath:
    case kDV_SvgKindMask: return true;
    default: return false;
  }
}

// Allocates even through a const element, so code that only asks whether the part exists tests
// m_pExtra instead, as CopyAt does.
CDV_SvgElementExtra& SvgElement::Extra() const
{
  if (!m_pExtra)
    m_pExtra = std::make_unique<CDV_SvgElementExtra>();
  return *m_pExtra;
}

const std::string& SvgStyleRecord::GetMarker(int which) const
{
  // Returned by reference, so the empty string has to outlive the call.
  static const std::string none;
  return m_pMarkers ? (*m_pMarkers)[which] : none;
}

// Copy on write: if two records share {"a", "", ""} and one sets marker 2 to "b", that one gets a
// new array {"a", "", "b"} and the other keeps the old. `which` must be 0 to 2, as nothing checks
// it.
void SvgStyleRecord::SetMarker(int which, const std::string& id)
{
  if (GetMarker(which) == id)
    return;
  auto markers = m_pMarkers ? std::make_shared<std::array<std::string, 3>>(*m_pMarkers)
                            : std::make_shared<std::array<std::string, 3>>();
  (*markers)[which] = id;
  // The old array is let go only here, after `id` was read, so `id` may be a reference that
  // GetMarker returned.
  m_pMarkers = std::move(markers);
}

CDV_SvgElementText& SvgElement::Text() const
{
  if (!m_pText)
    m_pText = std::make_unique<CDV_SvgElementText>();
  return *m_pText;
}

namespace {

// Bounds the recursion: the copied root is depth 0, so depth 1024 still copies and 1025 fails.
constexpr int kMaxCopyDepth = 1024;

std::unique_ptr<SvgElement> CopyAt(const SvgElement& source, SvgElement* parent, int& result, int64_t& budget,
                                   int depth);

bool CopyList(const CDV_SvgElementList& from, CDV_SvgElementList& to, SvgElement* parent, int& result, int64_t& budget,
              int depth)
{
  to.reserve(from.size());
  for (const auto& child : from)
  {
    // A place whose element the walk has already released stays empty in the copy too.
    if (!child)
      continue;
    std::unique_ptr<SvgElement> copy = CopyAt(*child, parent, result, budget, depth + 1);
    if (!copy)
      return false;
    to.push_back(std::move(copy));
  }
  return true;
}

std::unique_ptr<SvgElement> CopyAt(const SvgElement& source, SvgElement* parent, int& result, int64_t& budget,
                                   int depth)
{
  // Tested before the budget, so a style element costs nothing, yet one anywhere inside makes the
  // whole copy fail.
  if (source.m_nKind == kDV_SvgKindStyle)
  {
    result = kDV_SvgNotHandled;
    return nullptr;
  }
  // With a budget of 3, an element with three children fails: it and two children use up the 3,
  // and the third finds 0. What was spent is not given back.
  if (budget <= 0 || depth > kMaxCopyDepth)
  {
    result = kDV_SvgNoMemory;
    return nullptr;
  }
  --budget;
  auto copy = std::make_unique<SvgElement>();
  SvgElement& c = *copy;
  c.m_pParent = parent;
  c.m_pContext = source.m_pContext;
  c.m_transform = source.m_transform;
  // Paint, clip path and mask pointers still name the source's elements, even where those are
  // copied too; marker ids stay shared until SetMarker.
  c.m_style = source.m_style;
  c.m_nKind = source.m_nKind;
  // The entry belongs to the parse context and is not changed here, so it does not come to point
  // at the copy.
  c.m_pId = source.m_pId;
  c.m_dataName = source.m_dataName;
  c.m_class = source.m_class;
  c.m_bHasDataName = source.m_bHasDataName;
  c.m_bHasClass = source.m_bHasClass;
  c.m_inlineStyle = source.m_inlineStyle;
  c.m_bHasInlineStyle = source.m_bHasInlineStyle;
  // Copied by field, since a list of unique_ptr keeps the container from being assigned whole.
  c.m_container.m_width = source.m_container.m_width;
  c.m_container.m_height = source.m_container.m_height;
  c.m_container.m_x = source.m_container.m_x;
  c.m_container.m_y = source.m_container.m_y;
  for (int i = 0; i < 4; ++i)
    c.m_container.m_viewBox[i] = source.m_container.m_viewBox[i];
  c.m_container.m_nAlign = source.m_container.m_nAlign;
  c.m_container.m_bSwitch = source.m_container.m_bSwitch;
  c.m_bPassesTests = source.m_bPassesTests;
  c.m_pTag = source.m_pTag;
  c.m_nRulesSeen = source.m_nRulesSeen;
  c.m_path = source.m_path;
  CopySvgRectLengths(c.m_lengths, source.m_lengths);
  if (!CopyList(source.m_container.m_children, c.m_container.m_children, &c, result, budget, depth))
    return nullptr;
  // Looks at the pointer, as calling Text() on the source would create an empty part there.
  if (const CDV_SvgElementText* from = source.m_pText.get())
  {
    CDV_SvgElementText& to = c.Text();
    to.m_run = from->m_run;
    to.m_textPart.m_bFlowed = from->m_textPart.m_bFlowed;
    to.m_textPart.m_bVertical = from->m_textPart.m_bVertical;
    to.m_textPart.m_positions = from->m_textPart.m_positions;
    to.m_textPart.m_letterSpacing = from->m_textPart.m_letterSpacing;
    to.m_textPart.m_bLetterSpacing = from->m_textPart.m_bLetterSpacing;
    if (!CopyList(from->m_textPart.m_runs, to.m_textPart.m_runs, &c, result, budget, depth))
      return nullptr;
  }
  if (const CDV_SvgElementExtra* from = source.m_pExtra.get())
  {
    CDV_SvgElementExtra& to = c.Extra();
    to.m_gradient = from->m_gradient;
    to.m_marker = from->m_marker;
    to.m_pattern.m_href = from->m_pattern.m_href;
    to.m_pattern.m_nPatternUnits = from->m_pattern.m_nPatternUnits;
    to.m_pattern.m_nContentUnits = from->m_pattern.m_nContentUnits;
    to.m_pattern.m_matrix = from->m_pattern.m_matrix;
    to.m_pattern.m_nGiven = from->m_pattern.m_nGiven;
    to.m_pattern.m_nAspect = from->m_pattern.m_nAspect;
    // A picture's copy decodes its pixels again when walked.
    to.m_image.m_href = from->m_image.m_href;
    if (from->m_pattern.m_pContent)
    {
      to.m_pattern.m_pContent = CopyAt(*from->m_pattern.m_pContent, &c, result, budget, depth + 1);
      if (!to.m_pattern.m_pContent)
        return nullptr;
    }
  }
  return copy;
}

}  // namespace

std::unique_ptr<SvgElement> CopySvgElement(const SvgElement& element, SvgElement* parent, int& result, int64_t& budget)
{
  // The budget is not reset, so successive calls draw on one allowance.
  result = kDV_SvgOk;
  return CopyAt(element, parent, result, budget, 0);
}

void DestroySvgTree(std::unique_ptr<SvgElement> root)
{
  // Detach every subtree into a work list first, so that no destructor recurses.
  std::vector<std::unique_ptr<SvgElement>> work;
  if (root)
    work.push_back(std::move(root));
  while (!work.empty())
  {
    // Taken out before anything is pushed, so that pop_back removes this slot; `e` dies at the end
    // of the pass, when its subtrees already belong to `work`.
    std::unique_ptr<SvgElement> e = std::move(work.back());
    work.pop_back();
    for (auto& child : e->m_container.m_children)
      if (child)
        work.push_back(std::move(child));
    if (e->m_pText)
      for (auto& run : e->m_pText->m_textPart.m_runs)
        work.push_back(std::move(run));
    if (e->m_pExtra && e->m_pExtra->m_pattern.m_pContent)
      work.push_back(std::move(e->m_pExtra->m_pattern.m_pContent));
    e->m_container.m_children.clear();
    if (e->m_pText)
      e->m_pText->m_textPart.m_runs.clear();
  }
}
