// Services that the document, its pages and containers need from code that lives above the
// document model (cutter catalogue and settings, selection and undo, text and fonts, the object
// utilities, the libraries and online services, the tools). The libraries that provide them fill
// this registry at start-up; tests fill it with fakes. An empty entry means "not available": the
// callers then behave as described beside each entry.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class CDV_Path;
class CDV_Printer;
class CDV_String;
class CDV_UndoAction;
class CDV_UndoManager_Vrim;
class CDV_VrimCutter;
class CDV_VrimDocument;
class CDV_VrimFontList;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimRegMarksBase;
class CDV_VrimSelection;
class CDV_VrimShapeFileList;
class CDV_VrimTemplateDataSource;
class CDV_VrimTemplateDataSourceRegistry;

// Kinds of the undo items that pages and documents record.
enum EVrimUndoItemKind : int
{
    kVrimUndoAddPage = 1,
    kVrimUndoDeletePage = 2,
    kVrimUndoAddLayer = 3,
    kVrimUndoDeleteLayer = 4,
    kVrimUndoAddGlyph = 5,
};

struct CDV_VrimDocumentHooks
{
    // ---- Objects of classes that other parts of the object model provide ----
    // A new, empty folder (kind 16). Without it a group cannot become a folder.
    std::function<CDV_VrimObject*()> newFolder;
    // A copy of an object (clone flags, attribute flags); the caller owns it. Without it nothing
    // is duplicated.
    std::function<CDV_VrimObject*(CDV_VrimObject* source, int cloneFlags, int attributeFlags)> cloneObject;
    // Builds an ordinary group of the objects (taking them over) and answers it, or null.
    std::function<CDV_VrimObject*(std::vector<CDV_VrimObject*>& objects)> groupObjects;
    // Ungroups an object; answers whether anything changed.
    std::function<bool(CDV_VrimObject* object)> ungroupObject;

    // ---- Cutter selection: the cutter chosen in the main cutter selection ----
    // Null (or no entry) when no cutter is chosen: margins and origin are then 0.
    std::function<CDV_VrimCutter*()> getCurrentCutter;
    // The four margins in document units: left, right, top, bottom.
    std::function<void(CDV_VrimCutter* cutter, double margins[4])> getCutterMargins;
    // The origin corner, 0 to 3.
    std::function<int(CDV_VrimCutter* cutter)> getCutterOriginCorner;
    // The registration-mark set of the cutter's current settings, or null.
    std::function<CDV_VrimRegMarksBase*(CDV_VrimCutter* cutter)> getRegMarkSettings;
    // The cutter's maker (display) name and its current model name; without the entry both are
    // empty.
    std::function<void(CDV_VrimCutter* cutter, CDV_String& maker, CDV_String& model)> getMakerAndModelNames;
    // Stores the mark set's changed flag.
    std::function<void(CDV_VrimRegMarksBase* marks, uint8_t changed)> setRegMarksChanged;

    // ---- Selection ----
    // The selection of a page (null page: a selection without page); without the entry a page
    // has no selection and its selection operations do nothing.
    std::function<CDV_VrimSelection*(CDV_VrimPage* page)> newSelection;
    std::function<void(CDV_VrimSelection* selection)> deleteSelection;
    std::function<void(CDV_VrimSelection* selection)> deselectAll;
    // Adds a selectable object once and marks it selected.
    std::function<void(CDV_VrimSelection* selection, CDV_VrimObject* object)> selectObject;
    // selectObject of each object in turn, in one pass over the selection's list.
    std::function<void(CDV_VrimSelection* selection, const std::vector<CDV_VrimObject*>& objects)> selectObjects;
    std::function<void(CDV_VrimSelection* selection, CDV_VrimObject* object)> deselectObject;
    // The selected objects in selection order.
    std::function<void(CDV_VrimSelection* selection, std::vector<CDV_VrimObject*>& out)> getSelectedObjects;
    // The text when exactly one text (or text-on-path group with a text) is selected, else null.
    std::function<CDV_VrimObject*(CDV_VrimSelection* selection)> getSingleText;
    // The last selected object when it is a folder, else its nearest enclosing folder, or null.
    std::function<CDV_VrimObject*(CDV_VrimSelection* selection)> getTargetContainer;
    // The number of selected objects, folders looked through.
    std::function<int64_t(CDV_VrimSelection* selection)> countLeafObjects;

    // ---- Undo ----
    // Adds an undo item of the kind for the page or object to the action; a delete item owns
    // what it holds. Answers whether the action took the item; without the entry (or when it
    // answers false) the caller deletes what a delete item would have owned.
    std::function<bool(CDV_UndoAction* action, int kind, CDV_VrimPage* page, CDV_VrimObject* object)> addUndoItem;
    // The undo manager of a document and its temporary folder and level limit.
    std::function<CDV_UndoManager_Vrim*(CDV_VrimDocument* document)> newUndoManager;
    std::function<void(CDV_UndoManager_Vrim* manager)> deleteUndoManager;
    std::function<bool(CDV_UndoManager_Vrim* manager, CDV_Path& folder)> getUndoFolder;
    std::function<void(CDV_UndoManager_Vrim* manager, int64_t limit)> setUndoLimit;

    // ---- Text and fonts ----
    // Puts a glyph (kind 5) into a text of the page as the page's AddObject describes (the
    // selected text, or a new text in the glyph's mode); false when it cannot. Without the entry
    // glyphs are refused.
    std::function<bool(CDV_VrimPage* page, CDV_VrimObject* glyph, int flags, CDV_UndoAction* action)> addGlyph;
    // Tells a font list that the fonts of the object's texts leave the page.
    std::function<void(CDV_VrimFontList* fonts, CDV_VrimObject* object)> releaseFonts;
    // Lays a text out again in the mode; answers whether work was done.
    std::function<bool(CDV_VrimObject* text, int mode, CDV_UndoAction* action)> relayoutText;
    // The font list and the page printer of a document list.
    std::function<CDV_VrimFontList*()> newFontList;
    std::function<void(CDV_VrimFontList* fonts)> deleteFontList;
    std::function<CDV_Printer*()> newPrinter;
    std::function<void(CDV_Printer* printer)> deletePrinter;

    // ---- Libraries, online services and tools ----
    // The shape-library file-list entry with the null key, and rewinding it.
    std::function<CDV_VrimShapeFileList*()> getShapeFileList;
    std::function<void(CDV_VrimShapeFileList* list)> rewindShapeFileList;
    // The per-document template data-source record: created for a document number (null when
    // the number has one) and released.
    std::function<CDV_VrimTemplateDataSourceRegistry*(int64_t number)> createTemplateSources;
    std::function<void(CDV_VrimTemplateDataSourceRegistry* sources)> releaseTemplateSources;
    // Applies a bound data source to its object again; answers whether the binding stays
    // (without the entry every binding is dropped).
    std::function<bool(CDV_VrimTemplateDataSourceRegistry* sources, CDV_VrimObject* object,
                       CDV_VrimTemplateDataSource* source)>
        reapplyDataSource;
    // Hands an accepted zoom to the zoom tool.
    std::function<void(double zoom)> setToolZoom;
};

// The one registry of the process.
CDV_VrimDocumentHooks& GetDocumentHooks();
