/*
 * Turns file names into words for the user; the title of a named or changed graph and both
 * questions pass the name through ShownName.
 */
#include "editor/Title.h"

#include <filesystem>

std::string ShownName(std::string_view fileName)
{
  const size_t slash = fileName.rfind('/');
  // "a/b.csv" gives "b.csv"; "a/" leaves nothing and so becomes "Untitled".
  const std::string_view name = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  return name.empty() ? "Untitled" : std::string(name);
}

std::string WindowTitle(std::string_view fileName, bool modified, std::string_view format)
{
  if (fileName.empty() && !modified)
    return "Nodwright";
  // A format without a file name is left out.
  const std::string as = format.empty() || fileName.empty() ? "" : " (" + std::string(format) + ")";
  return ShownName(fileName) + "[*]" + as + " \u2014 Nodwright";
}

std::string SaveQuestion(std::string_view fileName, std::string_view openedFrom)
{
  if (fileName.empty() && !openedFrom.empty())
    return "Save changes to the graph opened from \"" + ShownName(openedFrom) + "\"?";
  return "Save changes to \"" + ShownName(fileName) + "\"?";
}

std::string RecoverQuestion(std::string_view fileName, std::string_view openedFrom, std::string_view time)
{
  return "Recover unsaved work on \"" + ShownName(fileName.empty() ? openedFrom : fileName) + "\" from " +
         std::string(time) + "?";
}

std::string OwnFileNameFor(std::string_view fileName)
{
  // Only the last extension is replaced: "a/net.old.txt" becomes "a/net.old.csv", and a name
  // without one gains ".csv".
  return std::filesystem::path(fileName).replace_extension(".csv").string();
}
