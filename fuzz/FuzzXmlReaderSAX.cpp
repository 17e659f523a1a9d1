// The streaming reader walks large files element by element.
#include "FuzzInputFile.h"
#include "foundation/CDV_XmlReaderSAX.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInputFile file(data, size);
    CDV_XmlReaderSAX reader;
    if (file.Path().empty() || !reader.OpenFile(file.Path().c_str()))
        return 0;
    for (int i = 0; i < 1000; ++i) {
        const CDV_XmlSAXElement* element = reader.FindElement("img");
        if (element == nullptr)
            break;
        size_t length = 0;
        delete[] CDV_XmlReaderSAX::GetBase64Attribute(element, "img_data", &length);
    }
    return 0;
}
