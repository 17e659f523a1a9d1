/*
 * Connects the document, selection and project-file code to the template data sources by filling
 * their hook tables with small functions. Those callers see a source list only as a registry or
 * through its document, and the functions here turn that into the concrete list before they work
 * on it. The hooks must be filled before a document creates, reads or writes its sources through
 * them.
 */
#include "online/CDV_VrimTemplateInstall.h"

#include <cstring>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "foundation/CDV_XmlWriter.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "online/CDV_VrimTemplateDataSourceUtils.h"
#include "projectfile/CDV_VrimJurn.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"

void InstallTemplateDataSources()
{
    CDV_VrimDocumentHooks& document = GetDocumentHooks();
    document.createTemplateSources = [](int64_t number) -> CDV_VrimTemplateDataSourceRegistry* {
        return CreateTemplateDataSourceList(number);
    };
    document.releaseTemplateSources = [](CDV_VrimTemplateDataSourceRegistry* sources) {
        ReleaseTemplateDataSourceList(dynamic_cast<CDV_VrimTemplateDataSourceList*>(sources));
    };
    // A binding stays while its source is still in the list, not removed, and still applies.
    document.reapplyDataSource = [](CDV_VrimTemplateDataSourceRegistry* sources, CDV_VrimObject* object,
                                    CDV_VrimTemplateDataSource* source) {
        auto* list = dynamic_cast<CDV_VrimTemplateDataSourceList*>(sources);
        if (!list || !source)
            return false;
        bool listed = false;
        // The binding's pointer is only compared by address here. It is followed below only once
        // it was found in the list, so a binding whose source is gone answers false without
        // touching it.
        for (CDV_VrimTemplateDataSource* each : list->m_vecSources)
            listed = listed || each == source;
        return listed && !source->IsRemoved() && source->CanApplyTo(object);
    };

    GetSelectionServices().sourceAcceptsObject = [](CDV_VrimTemplateDataSource* source, CDV_VrimObject* object) {
        return source && source->CanApplyTo(object);
    };

    CDV_VrimJurnObjectHooks& jurn = GetJurnObjectHooks();
    jurn.getSourceIdAndName = [](CDV_VrimTemplateDataSource* source, int64_t& id, CDV_String& name) {
        // A null source leaves id and name as the caller set them.
        if (!source)
            return;
        id = static_cast<int64_t>(source->GetIdentifier());
        name = source->GetName();
    };
    jurn.hasSourceSet = [](CDV_VrimDocument* doc) { return VrimTemplateSourcesOf(doc) != nullptr; };
    jurn.findSource = [](CDV_VrimDocument* doc, int64_t id, const char* name) -> CDV_VrimTemplateDataSource* {
        CDV_VrimTemplateDataSourceList* list = VrimTemplateSourcesOf(doc);
        if (!list)
            return nullptr;
        for (CDV_VrimTemplateDataSource* source : list->m_vecSources)
            if (source->GetIdentifier() == static_cast<uint64_t>(id) &&
                (!name || !*name || strstr(source->GetName().GetBuffer(), name)))
                return source;
        return nullptr;
    };
    jurn.writeSourceList = [](CDV_VrimJurn&, CDV_VrimDocument* doc, CDV_XmlWriter& writer) {
        CDV_VrimTemplateDataSourceList* list = VrimTemplateSourcesOf(doc);
        // A document without a list writes no element at all, while an empty list still writes the
        // enclosing pair.
        if (!list)
            return;
        writer.WriteString("<template_dsrc_list>");
        for (CDV_VrimTemplateDataSource* source : list->m_vecSources)
            source->WriteXml(writer);
        writer.WriteString("</template_dsrc_list>");
    };
    jurn.readSourceList = [](CDV_VrimJurn& reader, CDV_VrimDocument* doc, const CDV_XmlNode& node) {
        CDV_VrimTemplateDataSourceList* list = VrimTemplateSourcesOf(doc);
        if (!list)
            return false;
        list->ReadSourcesOf(node, reader.GetContext());
        return true;
    };
}
