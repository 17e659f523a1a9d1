// Helpers of the cutter tests: writing an element through the XML writer into a string, and
// reading an element back from a text.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

namespace cuttertest {

// The bytes that `write` produced between the writer's first line and its closing text.
std::string WriteToString(const std::function<void(CDV_XmlWriter&)>& write);

// A parsed document; `Root()` is its outermost element, `First(name)` the first child of the root
// with that name (an empty handle when there is none).
class ParsedXml
{
public:
    explicit ParsedXml(const std::string& text);
    bool Ok() const { return m_bOk; }
    CDV_XmlNode Root() const;
    CDV_XmlNode First(const char* name) const;

private:
    std::string m_path;
    CDV_XmlReader m_reader;
    bool m_bOk = false;
};

// The value of the attribute of an element ("" when missing) and whether it is there.
std::string Attr(const CDV_XmlNode& element, const char* name, bool* present = nullptr);

}  // namespace cuttertest
