/*
 * Reads PostScript pattern, shading and function dictionaries into typed records. A pattern's Load
 * branches on PatternType: type 1 takes the tiling entries straight from the dictionary, while
 * type 2 goes through SetShading to a shading record, whose Load in turn builds function records.
 * A type 3 function loads further functions, so a depth count travels with the calls. Load appends
 * to a record's lists, and LoadFunction and SetShading run it on a new record. Records made here
 * belong to their holder, whereas values kept from a dictionary are retained first.
 */
#include "import/postscript/internal/CDV_PostscriptVM_DictPattern.h"

#include "geometry/CDV_Matrix3x3.h"
#include "import/postscript/CDV_PostscriptVM_Array.h"

namespace {

// The static_cast relies on the kind tag alone: this kind may be given only to
// CDV_PostscriptVM_Object_Dict objects or classes derived from it. Null or another kind gives
// null, so callers can pass the result of Get straight in.
CDV_PostscriptVM_Object_Dict* AsPatternDict(CDV_PostscriptVM_Object* object)
{
    return object && object->m_nKind == kPostscriptKindDict ? static_cast<CDV_PostscriptVM_Object_Dict*>(object)
                                                            : nullptr;
}

CDV_PostscriptVM_Object_Array* AsArray(CDV_PostscriptVM_Object* object)
{
    return object && object->m_nKind == kPostscriptKindArray ? static_cast<CDV_PostscriptVM_Object_Array*>(object)
                                                             : nullptr;
}

bool IsInteger(const CDV_PostscriptVM_Object* object)
{
    return object && object->m_nKind == kPostscriptKindInteger;
}

// Integers pass too, so an exponent written as 1 is taken like 1.0. The type entries go through
// the stricter IsInteger, where a real 2.0 fails.
bool IsNumber(const CDV_PostscriptVM_Object* object)
{
    return object && (object->m_nKind == kPostscriptKindInteger || object->m_nKind == kPostscriptKindReal);
}

// Appends the elements of an array value (read as integers or as reals); false when the value
// is not an array.
bool AppendIntegers(CDV_PostscriptVM_Object* value, std::vector<int64_t>& out)
{
    CDV_PostscriptVM_Object_Array* array = AsArray(value);
    if (!array)
        return false;
    for (int64_t i = 0, n = array->GetLength(); i < n; ++i)
        out.push_back(array->GetElementInt(i));
    return true;
}

bool AppendReals(CDV_PostscriptVM_Object* value, std::vector<double>& out)
{
    CDV_PostscriptVM_Object_Array* array = AsArray(value);
    if (!array)
        return false;
    for (int64_t i = 0, n = array->GetLength(); i < n; ++i)
    {
        CDV_PostscriptVM_Object* element = array->GetElement(i);
        // A null element still adds a value, so positions in out match those in the array: if the
        // second of three components is null, the third stays at index 2.
        out.push_back(element ? element->GetReal() : 0.0);
    }
    return true;
}

// Gives back the one reference each entry holds from LoadFunction, then empties the list so that
// no released pointer stays in it.
void ReleaseAll(std::vector<CDV_PostscriptVM_Object_DictShadingFunction*>& functions)
{
    for (auto* function : functions)
        ::Release(function);
    functions.clear();
}

// A new function loaded from the value (whatever the load answers).
CDV_PostscriptVM_Object_DictShadingFunction* LoadFunction(CDV_PostscriptVM_Object* value, int depth)
{
    auto* function = new CDV_PostscriptVM_Object_DictShadingFunction();
    // The answer is dropped: the caller gets the record even after a failed load, with whatever
    // was read up to the failing entry.
    function->Load(value, depth);
    return function;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_Object_DictShadingFunction::CDV_PostscriptVM_Object_DictShadingFunction() = default;

CDV_PostscriptVM_Object_DictShadingFunction::~CDV_PostscriptVM_Object_DictShadingFunction()
{
    ReleaseAll(m_Functions);
}

// Resets the exponent and the sample settings only. Domain, range, bounds and nested functions
// keep what they hold.
bool CDV_PostscriptVM_Object_DictShadingFunction::Populate()
{
    m_dExponent = 0.0;
    m_nOrder = 1;
    m_nBitsPerSample = 8;
    m_Samples.clear();
    return true;
}

// Returns false at the first required entry that is missing or of the wrong kind; entries read
// before it stay in the record. Depth is 0 for a shading's own function and grows by one for each
// type 3 level.
bool CDV_PostscriptVM_Object_DictShadingFunction::Load(CDV_PostscriptVM_Object* dictionary, int depth)
{
    CDV_PostscriptVM_Object_Dict* dict = AsPatternDict(dictionary);
    // A dictionary that reaches itself through Functions would otherwise recurse without end. A
    // function at kMaxDepth is still read; one level deeper, the load stops before any entry is
    // looked at.
    if (!dict || depth > kMaxDepth)
        return false;
    CDV_PostscriptVM_Object* type = dict->Get("FunctionType");
    if (!IsInteger(type))
        return false;
    m_nFunctionType = type->GetInt();
    switch (m_nFunctionType)
    {
    case 0:
    {
        if (!AppendIntegers(dict->Get("Domain"), m_Domain))
            return false;
        CDV_PostscriptVM_Object* bits = dict->Get("BitsPerSample");
        if (!IsNumber(bits))
            return false;
        m_nBitsPerSample = bits->GetInt();
        if (!AppendIntegers(dict->Get("Size"), m_Size))
            return false;
        CDV_PostscriptVM_Object* source = dict->Get("DataSource");
        if (!source)
            return false;
        // Only a string source fills m_Samples. A source of another kind passes the check above
        // and leaves the samples empty.
        if (source->m_nKind == kPostscriptKindString)
            GetStringData(static_cast<CDV_PostscriptVM_Object_String*>(source), m_Samples);
        if (CDV_PostscriptVM_Object* order = dict->Get("Order"); IsNumber(order))
            m_nOrder = order->GetInt();
        // Range, Encode and Decode are optional here, so the answers are ignored and a missing
        // entry leaves its list empty.
        AppendIntegers(dict->Get("Range"), m_Range);
        AppendIntegers(dict->Get("Encode"), m_Encode);
        AppendIntegers(dict->Get("Decode"), m_Decode);
        return true;
    }
    case 2:
    {
        if (!AppendIntegers(dict->Get("Domain"), m_Domain))
            return false;
        CDV_PostscriptVM_Object* exponent = dict->Get("N");
        if (!IsNumber(exponent))
            return false;
        m_dExponent = exponent->GetReal();
        AppendIntegers(dict->Get("Range"), m_Range);
        // C0 and C1 may each be an array or a single number: [1 0 0] gives three values, 0.5 gives
        // one, and a missing entry leaves the list empty.
        for (auto [key, out] : {std::pair{"C0", &m_C0}, std::pair{"C1", &m_C1}})
        {
            CDV_PostscriptVM_Object* value = dict->Get(key);
            if (value && !AppendReals(value, *out))
                out->push_back(value->GetReal());
        }
        return true;
    }
    case 3:
    {
        if (!AppendIntegers(dict->Get("Domain"), m_Domain) || !AppendReals(dict->Get("Bounds"), m_Bounds) ||
            !AppendIntegers(dict->Get("Encode"), m_Encode))
            return false;
        CDV_PostscriptVM_Object_Array* functions = AsArray(dict->Get("Functions"));
        if (!functions)
            return false;
        // Elements that are not dictionaries are skipped, so an index in m_Functions can be lower
        // than the one in the Functions array. The increased depth is what makes the check at the
        // top end the recursion.
        for (int64_t i = 0, n = functions->GetLength(); i < n; ++i)
            if (CDV_PostscriptVM_Object* element = functions->GetElement(i); AsPatternDict(element))
                m_Functions.push_back(LoadFunction(element, depth + 1));
        AppendIntegers(dict->Get("Range"), m_Range);
        return true;
    }
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_Object_DictShading::CDV_PostscriptVM_Object_DictShading() = default;

CDV_PostscriptVM_Object_DictShading::~CDV_PostscriptVM_Object_DictShading()
{
    ::Release(m_pColorSpace);
    ::Release(m_pFunction);
    ReleaseAll(m_Functions);
}

bool CDV_PostscriptVM_Object_DictShading::Populate()
{
    m_bAntiAlias = false;
    return true;
}

bool CDV_PostscriptVM_Object_DictShading::Load(CDV_PostscriptVM_Object* dictionary)
{
    CDV_PostscriptVM_Object_Dict* dict = AsPatternDict(dictionary);
    if (!dict)
        return false;
    CDV_PostscriptVM_Object* type = dict->Get("ShadingType");
    if (!IsInteger(type))
        return false;
    m_nShadingType = type->GetInt();
    // Type 1 returns early, as it needs neither Coords nor Function, and even its colour space may
    // be missing.
    if (m_nShadingType == 1)
    {
        // A function-based shading: the colour space and background that give its one colour.
        if (CDV_PostscriptVM_Object* space = dict->Get("ColorSpace"))
        {
            ::Retain(space);
            ::Release(m_pColorSpace);
            m_pColorSpace = space;
        }
        AppendReals(AsArray(dict->Get("Background")), m_Background);
        return true;
    }
    if (m_nShadingType != 2 && m_nShadingType != 3)
        return false;
    CDV_PostscriptVM_Object* space = dict->Get("ColorSpace");
    if (!space)
        return false;
    ::Retain(space);
    ::Release(m_pColorSpace);
    // The new space was retained before the old one was released, so storing the same object again
    // cannot destroy it in between.
    m_pColorSpace = space;
    CDV_PostscriptVM_Object_Array* coords = AsArray(dict->Get("Coords"));
    // An axial shading (2) has two points, x0 y0 x1 y1; a radial one (3) has two circles, x0 y0 r0
    // x1 y1 r1.
    if (!coords || coords->GetLength() != (m_nShadingType == 2 ? 4 : 6))
        return false;
    AppendReals(coords, m_Coords);
    CDV_PostscriptVM_Object* function = dict->Get("Function");
    if (CDV_PostscriptVM_Object_Array* list = AsArray(function))
    {
        // Each list element gets a record, even one that is not a dictionary, whose record keeps
        // its initial values. So m_Functions[i] belongs to element i, unlike in a type 3 function.
        for (int64_t i = 0, n = list->GetLength(); i < n; ++i)
            m_Functions.push_back(LoadFunction(list->GetElement(i), 0));
    }
    else if (AsPatternDict(function))
    {
        ::Release(m_pFunction);
        m_pFunction = LoadFunction(function, 0);
    }
    else
    {
        return false;
    }
    // AsArray turns a missing or wrong entry into null, which the append helpers refuse, so these
    // optional lists just stay empty.
    AppendReals(AsArray(dict->Get("Background")), m_Background);
    AppendIntegers(AsArray(dict->Get("BBox")), m_BBox);
    if (CDV_PostscriptVM_Object* antiAlias = dict->Get("AntiAlias");
        antiAlias && antiAlias->m_nKind == kPostscriptKindBoolean)
        m_bAntiAlias = antiAlias->GetInt() != 0;
    AppendReals(AsArray(dict->Get("Domain")), m_Domain);
    if (CDV_PostscriptVM_Object_Array* extend = AsArray(dict->Get("Extend")))
        for (int64_t i = 0, n = extend->GetLength(); i < n; ++i)
            m_Extend.push_back(extend->GetElementInt(i) != 0);
    return true;
}

// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_Object_DictPattern::CDV_PostscriptVM_Object_DictPattern(const std::string& name)
    : CDV_PostscriptVM_Object_Dict(name)
{
    SetIdentityMatrix(m_Matrix);
    Populate();
}

CDV_PostscriptVM_Object_DictPattern::~CDV_PostscriptVM_Object_DictPattern()
{
    ::Release(m_pShading);
    ::Release(m_pPaintProc);
}

bool CDV_PostscriptVM_Object_DictPattern::Populate()
{
    return true;
}

bool CDV_PostscriptVM_Object_DictPattern::Load(CDV_PostscriptVM_Object* matrix, CDV_PostscriptVM_Object* dictionary)
{
    CDV_PostscriptVM_Object_Dict* dict = AsPatternDict(dictionary);
    if (!matrix || !dict)
        return false;
    CDV_PostscriptVM_Object* type = dict->Get("PatternType");
    if (!IsInteger(type))
        return false;
    m_nPatternType = type->GetInt();
    if (m_nPatternType == 1)
    {
        AppendIntegers(AsArray(dict->Get("BBox")), m_BBox);
        if (CDV_PostscriptVM_Object* proc = dict->Get("PaintProc"))
        {
            ::Retain(proc);
            ::Release(m_pPaintProc);
            m_pPaintProc = proc;
        }
        // A missing entry leaves the member at the value it had.
        if (CDV_PostscriptVM_Object* v = dict->Get("PaintType"))
            m_nPaintType = v->GetInt();
        if (CDV_PostscriptVM_Object* v = dict->Get("TilingType"))
            m_nTilingType = v->GetInt();
        if (CDV_PostscriptVM_Object* v = dict->Get("XStep"))
            m_dXStep = v->GetReal();
        if (CDV_PostscriptVM_Object* v = dict->Get("YStep"))
            m_dYStep = v->GetReal();
        return true;
    }
    if (m_nPatternType != 2)
        return false;
    CDV_PostscriptVM_Object* shading = dict->Get("Shading");
    if (!AsPatternDict(shading))
        return false;
    SetShading(nullptr, shading);
    return true;
}

// The first parameter is unused. The new record replaces the old one whatever its Load answers, so
// true means that a shading was set, not that all of its entries could be read.
bool CDV_PostscriptVM_Object_DictPattern::SetShading(CDV_PostscriptVM_Object*, CDV_PostscriptVM_Object* dictionary)
{
    if (!dictionary)
        return false;
    auto* shading = new CDV_PostscriptVM_Object_DictShading();
    shading->Load(dictionary);
    ::Release(m_pShading);
    m_pShading = shading;
    return true;
}
