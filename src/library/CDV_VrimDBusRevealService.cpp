/*
 * Asks the desktop's file manager, over the user's session bus, to show the given URLs and waits
 * for its answer. One status value runs through the whole exchange: after the first negative
 * result the remaining steps are skipped and control falls through to the shared clean-up.
 */
#include "library/internal/CDV_VrimDBusRevealService.h"

#include <systemd/sd-bus.h>

#include "foundation/CDV_LogFile.h"

namespace {

constexpr const char* kFileManagerService = "org.freedesktop.FileManager1";
constexpr const char* kFileManagerPath = "/org/freedesktop/FileManager1";
constexpr const char* kFileManagerInterface = "org.freedesktop.FileManager1";

}  // namespace

bool CDV_VrimDBusRevealService::ShowItems(const std::vector<std::string>& urls, const std::string& startupId)
{
  if (urls.empty())
    return false;
  sd_bus* bus = nullptr;
  if (sd_bus_open_user(&bus) < 0)
    return false;
  sd_bus_message* call = nullptr;
  int result = sd_bus_message_new_method_call(bus, &call, kFileManagerService, kFileManagerPath,
                                              kFileManagerInterface, "ShowItems");
  // ShowItems takes an array of strings and then one string, so the startup id may only be
  // appended once the array is closed.
  if (result >= 0)
    result = sd_bus_message_open_container(call, 'a', "s");
  for (const std::string& url : urls) {
    if (result >= 0)
      result = sd_bus_message_append_basic(call, 's', url.c_str());
  }
  if (result >= 0)
    result = sd_bus_message_close_container(call);
  if (result >= 0)
    result = sd_bus_message_append_basic(call, 's', startupId.c_str());
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  // Blocks the caller for two seconds at most; the timeout is in microseconds.
  if (result >= 0)
    result = sd_bus_call(bus, call, 2000000, &error, &reply);
  if (result < 0)
    WriteProgramLog(GetProgramLog(), "Reveal failed: %s", error.message != nullptr ? error.message : "no bus");
  // These calls accept null, so a message or reply that was never made needs no test.
  sd_bus_error_free(&error);
  sd_bus_message_unref(reply);
  sd_bus_message_unref(call);
  sd_bus_flush_close_unref(bus);
  return result >= 0;
}
