// The name of an object's class as the source writes it, for tests that check which class a
// factory or a hook made.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace vrimtest {

// "CDV_VrimCutRoland2Dialog" for typeid(*window) of that window.
inline std::string TypeName(const std::type_info& type)
{
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

}  // namespace vrimtest
