// The attribute list's lookups.
#include "model/Attributes.h"

#include <charconv>
#include <cmath>

// The pointer leads into items, so appending or removing an attribute can leave it dangling.
const Attribute* Attributes::Find(std::string_view key) const
{
  for (const Attribute& a : items)
    if (a.key == key)
      return &a;
  return nullptr;
}

void Attributes::Set(std::string key, AttributeType type, std::string value)
{
  for (Attribute& a : items)
    if (a.key == key) {
      a.type = type;
      a.value = std::move(value);
      return;
    }
  items.push_back(Attribute{std::move(key), type, std::move(value)});
}

bool Attributes::Remove(std::string_view key)
{
  for (auto it = items.begin(); it != items.end(); ++it)
    if (it->key == key) {
      // erase invalidates the iterator, so the loop must end here.
      items.erase(it);
      return true;
    }
  return false;
}

std::optional<double> Attributes::Number(std::string_view key) const
{
  const Attribute* a = Find(key);
  if (!a)
    return std::nullopt;
  return ParseNumber(a->value);
}

std::optional<double> ParseNumber(std::string_view text)
{
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  // from_chars reads a minus sign but not a leading plus.
  if (!text.empty() && text.front() == '+')
    text.remove_prefix(1);
  if (text.empty())
    return std::nullopt;
  double v = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Each test stops something different: ec an overflow such as "1e999", end trailing text as in
  // "12 px", and isfinite the words "inf" and "nan", which from_chars accepts.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}
