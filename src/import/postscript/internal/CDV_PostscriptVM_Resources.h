// The resource directory of a run: category name → category dictionary → instances by key.
// Made at the start of every run and emptied at its end, so that one file's resources are
// never seen by the next.
#pragma once

#include "import/postscript/internal/CDV_PostscriptVM_Dict.h"

#include <map>
#include <string>

using CDV_PostscriptVM_Resources = std::map<std::string, CDV_PostscriptVM_Object_Dict*>;

// Makes the standard categories (all empty; "Category" holds an empty "Generic").
bool InitResources(CDV_PostscriptVM_Resources& resources);
// Makes an empty category dictionary under name (replacing nothing: a present name is kept).
CDV_PostscriptVM_Object_Dict* AddCategory(CDV_PostscriptVM_Resources& resources, const std::string& name);
// The category dictionary, or null.
CDV_PostscriptVM_Object_Dict* FindCategory(const CDV_PostscriptVM_Resources& resources, const std::string& name);
// The instance stored under key in the category (not retained), or null.
CDV_PostscriptVM_Object* FindResource(const CDV_PostscriptVM_Resources& resources,
                                      const std::string& category, const std::string& key);
// Stores a retained reference to object under key, making the category when it is missing;
// answers object (null for a null object).
CDV_PostscriptVM_Object* DefineResource(CDV_PostscriptVM_Resources& resources, const std::string& category,
                                        const std::string& key, CDV_PostscriptVM_Object* object);
// Removes key from the category; false when either is missing.
bool UndefineResource(CDV_PostscriptVM_Resources& resources, const std::string& category,
                      const std::string& key);
// Releases every category and empties the directory.
void ClearResources(CDV_PostscriptVM_Resources& resources);
