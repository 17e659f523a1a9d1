/*
 * Turns a template page into finished pages: it repeats the page's objects over a grid, fills them
 * from their data sources and drops texts that end up empty. GeneratePages and BuildPreviewPage
 * share one path: count the uses of each source, set the sources' starting position, then call
 * BuildPage. The counts and positions live in the document's source list, so the preparing calls
 * must come before building. GeneratePages adds its pages to the document, while the preview page
 * is handed back to the caller.
 */
#include "online/CDV_VrimTemplateDataSourceUtils.h"

#include <algorithm>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "online/CDV_VrimTemplateDataSource.h"

namespace
{

constexpr double kUnitsPerInch = 96.0;
constexpr int kCopyGeometry = 1;
constexpr int kCopyAllAttributes = 0xFFFF;
constexpr int32_t kKindText = 8;

// A source counts as bound only when the object's use flag is set too. Both locals start as
// unbound, so a getter that leaves its argument alone yields null.
CDV_VrimTemplateDataSource* BoundSource(CDV_VrimObject* object)
{
    CDV_VrimTemplateDataSource* source = nullptr;
    uint8_t use = 0;
    object->GetDataSource(source);
    object->GetDataSourceUse(use);
    return use && source ? source : nullptr;
}

// Empty means no children or a box without width or height; an inverted box counts as empty too.
// Objects of other kinds are never reported.
bool IsEmptyText(CDV_VrimObject* object)
{
    if (object->m_nKind != kKindText)
        return false;
    const CDV_Box2d& box = object->GetBounds();
    return object->GetChildCount() == 0 || box.maxX <= box.minX || box.maxY <= box.minY;
}

void RemoveEmptyTexts(CDV_VrimObject* parent)
{
    // Works on a copy of the list, because RemoveChild changes the parent's own list during the
    // loop.
    std::vector<CDV_VrimObject*> children = parent->m_vecChildren;
    for (CDV_VrimObject* child : children)
    {
        if (IsEmptyText(child))
            parent->RemoveChild(child, true, nullptr);
        else if (child->m_nKind != kKindText)
            RemoveEmptyTexts(child);
    }
}

}  // namespace

CDV_VrimTemplateDataSourceList* VrimTemplateSourcesOf(CDV_VrimDocument* document)
{
    return document ? dynamic_cast<CDV_VrimTemplateDataSourceList*>(document->m_pTemplateSources) : nullptr;
}

void CDV_VrimTemplateDataSourceUtils::CountUses(CDV_VrimDocument* document, CDV_VrimPage* page, CDV_VrimObject* object)
{
    CDV_VrimTemplateDataSourceList* list = VrimTemplateSourcesOf(document);
    if (!list)
        return;
    // A call without an object is the outer one: it resets the counts and starts at the root.
    // Recursive calls pass a child and skip this, otherwise they would wipe what was counted so
    // far.
    if (!object)
    {
        if (!page || !page->GetRoot())
            return;
        list->ResetUsesPerPage();
        object = page->GetRoot();
    }
    for (CDV_VrimObject* child : object->m_vecChildren)
        CountUses(document, page, child);
    if (CDV_VrimTemplateDataSource* source = BoundSource(object))
    {
        std::vector<CDV_VrimTemplateDataSource*> named;
        // A source that refers to others passes its use on to them and is not counted itself. A
        // source named twice in the list gains two.
        if (source->GetReferencedSources(named) > 0)
            for (CDV_VrimTemplateDataSource* each : named)
                each->SetUsesPerPage(each->GetUsesPerPage() + 1);
        else
            source->SetUsesPerPage(source->GetUsesPerPage() + 1);
    }
}

void CDV_VrimTemplateDataSourceUtils::PrepareUses(CDV_VrimDocument* document, CDV_VrimPage* page)
{
    CountUses(document, page);
    CDV_VrimTemplateDataSourceList* list = VrimTemplateSourcesOf(document);
    if (!list)
        return;
    // The counts so far are for one copy of the pattern. Two objects bound to a source and six
    // copies make twelve uses per page. A negative setting is raised to 0 first, as the unsigned
    // conversion would turn it into a huge factor.
    const auto copies = static_cast<uint64_t>(std::max<int64_t>(document->m_templateSettings.m_nCopiesPerPage, 0));
    for (CDV_VrimTemplateDataSource* source : list->m_vecSources)
        source->SetUsesPerPage(source->GetUsesPerPage() * copies);
}

void CDV_VrimTemplateDataSourceUtils::PositionAt(CDV_VrimDocument* document, int64_t first)
{
    CDV_VrimTemplateDataSourceList* list = VrimTemplateSourcesOf(document);
    if (!list)
        return;
    list->SetPageStartAll(first);
    // The start record counts from 1, so a setting of 1 skips nothing and a setting of 5 skips
    // four.
    list->SkipAll(document->m_templateSettings.m_nStartRecord - 1);
}

// Children are filled before their parent. Their results are dropped: the answer covers just the
// object's own source, and is true when it has none.
bool CDV_VrimTemplateDataSourceUtils::ApplyDataSources(CDV_VrimObject* object)
{
    if (!object)
        return false;
    // A copy, so the loop holds even if applying a source changes this object's child list.
    std::vector<CDV_VrimObject*> children = object->m_vecChildren;
    for (CDV_VrimObject* child : children)
        ApplyDataSources(child);
    if (CDV_VrimTemplateDataSource* source = BoundSource(object))
        return source->ApplyTo(object);
    return true;
}

// Works on a duplicate and leaves the template's own objects alone. The page is not added to the
// document here. Sources must already be counted and positioned.
CDV_VrimPage* CDV_VrimTemplateDataSourceUtils::BuildPage(CDV_VrimDocument* document, CDV_VrimPage* templatePage)
{
    if (!document || !templatePage)
        return nullptr;
    CDV_VrimPage* page = CDV_VrimPage::Duplicate(templatePage);
    if (!page)
        return nullptr;
    CDV_VrimObjectRoot* root = page->GetRoot();
    const CDV_VrimTemplateDataSourceSettings& settings = document->m_templateSettings;
    if (settings.m_nCopiesPerPage > 0)
    {
        std::vector<CDV_VrimObject*> pattern;
        // Hidden and locked objects stay out of the pattern, so they remain on the page once,
        // where they were, and do not widen the box that sets the grid step.
        for (CDV_VrimObject* object : root->m_vecChildren)
            if (object->IsVisible() && !object->IsLocked())
                pattern.push_back(object);
        if (!pattern.empty())
        {
            CDV_Box2d box = pattern[0]->GetBounds();
            for (CDV_VrimObject* object : pattern)
            {
                const CDV_Box2d& b = object->GetBounds();
                box.minX = std::min(box.minX, b.minX);
                box.minY = std::min(box.minY, b.minY);
                box.maxX = std::max(box.maxX, b.maxX);
                box.maxY = std::max(box.maxY, b.maxY);
            }
            const double w = (box.maxX - box.minX) / kUnitsPerInch;
            const double h = (box.maxY - box.minY) / kUnitsPerInch;
            // Copies never exceed the cells of the grid: ten copies on two columns by three rows
            // give six.
            const int64_t copies = std::min(settings.m_nCopiesPerPage, settings.m_nColumns * settings.m_nRows);
            // Used as a divisor below, so it is kept at 1 or more.
            const int64_t columns = std::max<int64_t>(settings.m_nColumns, 1);
            CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
            for (int64_t c = 0; c < copies && hooks.cloneObject; ++c)
            {
                // Cells fill row by row. With two columns, a pattern 2 wide and a spacing of 0.5,
                // copy 3 lies in column 1 of row 1, and its x offset is 0.1 + 1 * 2.5 = 2.6.
                const double xOffset = 0.1 + static_cast<double>(c % columns) * (w + settings.m_dHorizontalSpacing);
                const double yOffset = 0.1 + static_cast<double>(c / columns) * (h + settings.m_dVerticalSpacing);
                for (auto it = pattern.rbegin(); it != pattern.rend(); ++it)
                {
                    CDV_VrimObject* copy = hooks.cloneObject(*it, kCopyGeometry, kCopyAllAttributes);
                    // One failed clone is left out and the rest of the grid goes on.
                    if (!copy)
                        continue;
                    copy->RefreshBounds();
                    double x = 0, y = 0;
                    copy->GetPosition(&x, &y);
                    // Taking off the corner of the common box keeps the objects' places relative
                    // to each other. Bounds are divided by kUnitsPerInch to match positions: with
                    // minX 96, an object at x 1.5 and an offset of 2.6 land at 1.5 - 1 + 2.6 =
                    // 3.1.
                    copy->SetPosition(x - box.minX / kUnitsPerInch + xOffset, y - box.minY / kUnitsPerInch + yOffset);
                    root->AddChild(copy);
                }
            }
            // The originals are what the loop clones from, so they go after it, and before the
            // sources are applied, so that they use up no data.
            for (CDV_VrimObject* object : pattern)
                root->RemoveChild(object, true, nullptr);
        }
    }
    root->RefreshBounds();
    // Filling comes before the removal, since a text is judged by what its source left in it. The
    // result is not used: a source that fails does not stop the page.
    ApplyDataSources(root);
    RemoveEmptyTexts(root);
    root->RefreshBounds();
    return page;
}

bool CDV_VrimTemplateDataSourceUtils::GeneratePages(CDV_VrimDocument* document)
{
    if (!document || !document->GetCurrentPage())
        return false;
    CDV_VrimPage* templatePage = document->GetCurrentPage();
    PrepareUses(document, templatePage);
    CDV_VrimTemplateDataSourceList* list = VrimTemplateSourcesOf(document);
    if (list)
        list->m_location = document->m_pathFile;
    const CDV_VrimTemplateDataSourceSettings& settings = document->m_templateSettings;
    // Positioned once, before the loop; later pages continue from wherever the sources stand after
    // the page before. Range mode 0 starts at 0 and ignores m_nRangeFrom.
    PositionAt(document, settings.m_nRangeMode == 0 ? 0 : settings.m_nRangeFrom);
    const int64_t pages = settings.GetPagesToGenerate();
    for (int64_t i = 0; i < pages; ++i)
        if (CDV_VrimPage* page = BuildPage(document, templatePage))
            document->AddPage(page);
    return true;
}

// Moves the same sources GeneratePages uses. That does not disturb a later run, because
// GeneratePages counts and positions them anew.
CDV_VrimPage* CDV_VrimTemplateDataSourceUtils::BuildPreviewPage(CDV_VrimDocument* document, int64_t index)
{
    if (!document || !document->GetCurrentPage())
        return nullptr;
    CDV_VrimPage* templatePage = document->GetCurrentPage();
    PrepareUses(document, templatePage);
    if (CDV_VrimTemplateDataSourceList* list = VrimTemplateSourcesOf(document))
        list->m_location = document->m_pathFile;
    PositionAt(document, index);
    return BuildPage(document, templatePage);
}
