// Generating pages from a template page: counting how many values a page takes of each data
// source, building one page as a grid of filled copies, and the run over the chosen pages.
#pragma once

#include <cstdint>

class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimTemplateDataSourceList;

// The document's data-source list (null without one).
CDV_VrimTemplateDataSourceList* VrimTemplateSourcesOf(CDV_VrimDocument* document);

class CDV_VrimTemplateDataSourceUtils
{
public:
    // Counts one use per bound object (a text source counts one for each source its pattern
    // names); without an object it starts at the page's root after resetting every count.
    void CountUses(CDV_VrimDocument* document, CDV_VrimPage* page, CDV_VrimObject* object = nullptr);
    // CountUses over the page, then every count times the copies per page.
    void PrepareUses(CDV_VrimDocument* document, CDV_VrimPage* page);
    // Positions every source at the start of page `first` (counted from 0) and the start record.
    void PositionAt(CDV_VrimDocument* document, int64_t first);
    // A new page (not yet in the document) of filled copies of the template page; null without
    // one.
    CDV_VrimPage* BuildPage(CDV_VrimDocument* document, CDV_VrimPage* templatePage);
    // Fills the object's tree, children first; false when this object's own filling failed.
    bool ApplyDataSources(CDV_VrimObject* object);
    // Appends the pages of the settings to the document, from its current page as the template.
    bool GeneratePages(CDV_VrimDocument* document);
    // The preview of page `index` of the run (counted from 0): a page not in the document, which
    // the caller deletes.
    CDV_VrimPage* BuildPreviewPage(CDV_VrimDocument* document, int64_t index);
};
