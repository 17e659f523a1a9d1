// Data-sources files (".datasource"): the reader of every source kind, then the values and the
// writer of what was read.
#include <cstddef>
#include <cstdint>

#include "foundation/CDV_XmlWriter.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "online/CDV_VrimTemplateDataSourceXml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CDV_VrimTemplateDataSourceList list;
    if (!list.ReadBytes(reinterpret_cast<const char*>(data), size))
        return 0;
    for (CDV_VrimTemplateDataSource* source : list.m_vecSources)
    {
        CDV_String text;
        source->GetDescription(text);
        source->GetValue(text);
        source->Advance();
        source->GetValue(text);
    }
    CDV_FileTypeInfo options;
    InitFileTypeInfo(options);
    CDV_XmlWriterMemory writer;
    if (writer.Open(options))
        VrimWriteTemplateDataSources(list, writer);
    // The sources' CSV entries belong to no file list here.
    for (CDV_VrimTemplateDataSource* source : list.m_vecSources)
        if (source->m_pCsvFile && !source->m_pCsvFile->GetOwnerList())
            delete source->m_pCsvFile;
    return 0;
}
