// The string-level readers of SVG attributes: path data, points, transforms, lengths, viewBox,
// preserveAspectRatio, style declarations, colours and both style-sheet grammars. The first
// byte picks the reader; the rest is the value.
#include "document/CDV_VrimSvgStyleSheet.h"
#include "import/svg/CDV_SvgAttributes.h"
#include "import/svg/CDV_SvgElement.h"
#include "import/svg/CDV_SvgStyle.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const char* value = text.c_str();
    switch (data[0] % 9)
    {
    case 0:
    {
        SvgPathData path;
        ParseSvgPathData(path, value);
        break;
    }
    case 1:
    {
        SvgPathData path;
        ParseSvgPoints(path, value);
        break;
    }
    case 2:
    {
        CDV_SvgMatrix m;
        ParseSvgTransform(value, m);
        break;
    }
    case 3:
    {
        CDV_SvgLength length;
        length.Parse(value);
        break;
    }
    case 4:
    {
        double box[4];
        uint8_t flags = 0;
        ParseSvgViewBox(value, box, flags);
        ParseSvgAspectRatio(value, flags);
        break;
    }
    case 5:
    {
        SvgStyleRecord style;
        ApplySvgDeclarations(style, value);
        break;
    }
    case 6:
    {
        SvgStyleRecord style;
        ApplySvgInitialStyle(style);
        for (int i = 0; i < kDV_SvgStylePropertyCount; ++i)
            ApplySvgStyleProperty(style, GetSvgStylePropertyName(i), value);
        break;
    }
    case 7:
    {
        CDV_VrimSvgStyleSheet sheet;
        sheet.BeginText(512);
        sheet.AppendText(text.data(), text.size());
        sheet.Parse();
        sheet.GetClassStyle(value);
        break;
    }
    default:
    {
        SvgCssSheet sheet;
        sheet.BeginText(512);
        sheet.AppendText(text.data(), text.size());
        sheet.ParseText();
        sheet.Lookup(value);
        break;
    }
    }
    return 0;
}
