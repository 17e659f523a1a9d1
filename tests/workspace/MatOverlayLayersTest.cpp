// The page's overlay layers on the mat view: drawing order around the page's objects and the
// drawing mode while layer 2 holds a preview.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatViewTestSupport.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"

namespace mat_overlay_layers_test {

using namespace mattest;

namespace {

// Appends its name to a shared log when drawn.
class TaggedObject : public CDV_VrimObject
{
public:
  TaggedObject(std::vector<std::string>* log, const char* tag) : m_pLog(log), m_tag(tag) {}
  // Draws nothing and just notes the tag, so the log is the order in which the view visits the
  // objects.
  int Draw(CDV_DrawContext*, uint32_t, const CDV_Color*, const CDV_Color*) override
  {
    m_pLog->push_back(m_tag);
    return 0;
  }
  std::vector<std::string>* m_pLog;
  std::string m_tag;
};

TEST(MatOverlayLayers, LayerOneUnderThePageTwoOverItAndZeroOnTop)
{
  MatFixture f;
  std::vector<std::string> log;
  CDV_VrimPage* page = f.document->GetCurrentPage();
  page->GetRoot()->AddChild(new TaggedObject(&log, "page"));
  // The objects are added in another order than they are expected to draw, which shows that the
  // layer number decides: 1, then the page, then 2, then 0.
  f.view->AddOverlayObject(new TaggedObject(&log, "top"), 0);
  f.view->AddOverlayObject(new TaggedObject(&log, "over"), 2);
  f.view->AddOverlayObject(new TaggedObject(&log, "under"), 1);
  f.view->Redraw(0);
  EXPECT_EQ(log, (std::vector<std::string>{"under", "page", "over", "top"}));
  EXPECT_EQ(page->GetOverlay().GetEntries(2).size(), 1u);
  // The view has taken over the three overlay objects; after clearing, the page's own object is
  // the one left to draw.
  f.view->ClearOverlay(true);
  log.clear();
  f.view->Redraw(0);
  EXPECT_EQ(log, (std::vector<std::string>{"page"}));
}

TEST(MatOverlayLayers, APreviewInLayerTwoHidesTheSelectedObjects)
{
  MatFixture f;
  std::vector<std::string> log;
  CDV_VrimPage* page = f.document->GetCurrentPage();
  auto* selected = new TaggedObject(&log, "selected");
  page->GetRoot()->AddChild(selected);
  page->GetRoot()->AddChild(new TaggedObject(&log, "other"));
  page->GetSelection()->AddObject(selected, false, true);
  // The object is put in the selection's list and its own flag is set as well, as for a real
  // selection. While layer 2 holds an entry, the unselected object still draws but this one does
  // not.
  selected->SetSelected(true, false);
  f.view->AddOverlayObject(new TaggedObject(&log, "preview"), 2);
  f.view->Redraw(0);
  EXPECT_EQ(log, (std::vector<std::string>{"other", "preview"}));
  f.view->ClearOverlay(true);
}

TEST(MatOverlayLayers, WithoutAPageTheObjectIsDeletedNotKept)
{
  MatFixture f(false);
  std::vector<std::string> log;
  // Ownership passes with the call even when no page can hold the object, so the test must not
  // delete it. Clearing and redrawing must also work without a page, and the log shows that
  // nothing was kept for drawing.
  f.view->AddOverlayObject(new TaggedObject(&log, "lost"), 2);
  f.view->ClearOverlay(true);
  f.view->Redraw(0);
  EXPECT_TRUE(log.empty());
}

}  // namespace

}  // namespace mat_overlay_layers_test
