/*
 * Reads the environment to tell whether a window is ruled out: a non-empty DISPLAY settles it at
 * once, otherwise each platform in the list must be xcb.
 */
#include "app/Display.h"

#include <string_view>
#include <vector>

namespace {

bool Set(const char* value) { return value && *value; }

// The platforms Qt tries in turn: "name:option,...;name2..." without the options.
std::vector<std::string_view> Platforms(std::string_view list)
{
  std::vector<std::string_view> names;
  while (!list.empty()) {
    const size_t end = list.find(';');
    const std::string_view entry = list.substr(0, end);
    list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
    // Options are cut off and empty names dropped: "xcb:a;;wayland" gives xcb and wayland.
    if (const std::string_view name = entry.substr(0, entry.find(':')); !name.empty())
      names.push_back(name);
  }
  return names;
}

}  // namespace

std::optional<std::string> NoDisplay(const Environment& env)
{
  if (Set(env("DISPLAY")))
    return std::nullopt;
  const char* list = env("QT_QPA_PLATFORM");
  std::vector<std::string_view> platforms = Platforms(Set(list) ? list : "");
  // A list such as ";" names no platform either, so it gets the default too.
  if (platforms.empty())
    platforms.push_back(Set(env("WAYLAND_DISPLAY")) ? "wayland" : "xcb");
  for (const std::string_view p : platforms)
    if (p != "xcb")
      return std::nullopt;
  return "DISPLAY is not set";
}
