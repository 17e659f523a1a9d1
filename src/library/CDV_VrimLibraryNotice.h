// The design library's notices to the user (a database kept aside, a shape file that cannot be
// read): the running program shows them in a message box, tests record them.
#pragma once

#include <functional>
#include <string>

using LibraryNoticeFunction = std::function<void(const std::string& text)>;

// Sets the hook that shows a notice (null: notices are dropped).
void SetLibraryNoticeHook(LibraryNoticeFunction hook);
// Shows a notice through the hook, when one is set.
void ShowLibraryNotice(const std::string& text);
