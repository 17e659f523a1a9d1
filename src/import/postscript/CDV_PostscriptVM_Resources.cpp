// The resource directory of a run.
#include "import/postscript/internal/CDV_PostscriptVM_Resources.h"

namespace {

const char* const kCategoryNames[] = {
    "Font", "CIDFont", "CMap", "FontSet", "Encoding", "Form", "Pattern", "ProcSet", "ColorSpace",
    "Halftone", "ColorRendering", "IdiomSet", "InkParams", "TrapParams", "OutputDevice",
    "Localization", "PDL", "HWOptions", "Filter", "ColorSpaceFamily", "Emulator", "IODevice",
    "ColorRenderingType", "FMapType", "FontType", "FormType", "HalftoneType", "ImageType",
    "PatternType", "FunctionType", "ShadingType", "TrappingType",
};

}  // namespace

bool InitResources(CDV_PostscriptVM_Resources& resources)
{
    if (CDV_PostscriptVM_Object_Dict* category = AddCategory(resources, "Category"))
        category->Put("Generic", new CDV_PostscriptVM_Object_DictCategory());
    for (const char* name : kCategoryNames)
        AddCategory(resources, name);
    return true;
}

CDV_PostscriptVM_Object_Dict* AddCategory(CDV_PostscriptVM_Resources& resources, const std::string& name)
{
    CDV_PostscriptVM_Object_Dict*& category = resources[name];
    if (!category)
        category = new CDV_PostscriptVM_Object_DictCategory();
    return category;
}

CDV_PostscriptVM_Object_Dict* FindCategory(const CDV_PostscriptVM_Resources& resources, const std::string& name)
{
    auto found = resources.find(name);
    return found == resources.end() ? nullptr : found->second;
}

CDV_PostscriptVM_Object* FindResource(const CDV_PostscriptVM_Resources& resources,
                                      const std::string& category, const std::string& key)
{
    CDV_PostscriptVM_Object_Dict* instances = FindCategory(resources, category);
    return instances ? instances->Get(key) : nullptr;
}

CDV_PostscriptVM_Object* DefineResource(CDV_PostscriptVM_Resources& resources, const std::string& category,
                                        const std::string& key, CDV_PostscriptVM_Object* object)
{
    if (!object)
        return nullptr;
    CDV_PostscriptVM_Object_Dict* instances = AddCategory(resources, category);
    object->Retain();
    instances->Put(key, object);
    return object;
}

bool UndefineResource(CDV_PostscriptVM_Resources& resources, const std::string& category,
                      const std::string& key)
{
    CDV_PostscriptVM_Object_Dict* instances = FindCategory(resources, category);
    return instances && instances->Remove(key);
}

void ClearResources(CDV_PostscriptVM_Resources& resources)
{
    for (auto& entry : resources)
        Release(entry.second);
    resources.clear();
}
