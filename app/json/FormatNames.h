// The names the JSON form gives to the model's enumerations, shared by the reader and the writer.
#pragma once
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/model/Art.h"
#include "app/model/Paint.h"

namespace lumetra::json {

// The name is a view and owns no text, so it must refer to something that outlives the table, as
// the string literals below do.
template <class T>
struct NamedValue {
  std::string_view name;
  T value;
};

// These names are part of the file format: changing one makes documents already written with it
// unreadable. The array length must match the entries, since a larger one would compile and leave
// entries with an empty name at the end.
inline constexpr std::array<NamedValue<model::ArtKind>, 12> artKindNames{{
    {"group", model::ArtKind::Group},
    {"path", model::ArtKind::Path},
    {"compound", model::ArtKind::CompoundPath},
    {"placed", model::ArtKind::Placed},
    {"raster", model::ArtKind::Raster},
    {"plugin", model::ArtKind::Plugin},
    {"mesh", model::ArtKind::Mesh},
    {"text", model::ArtKind::TextFrame},
    {"symbol", model::ArtKind::Symbol},
    {"foreign", model::ArtKind::Foreign},
    {"unknown", model::ArtKind::Unknown},
    {"legacy-text", model::ArtKind::LegacyText},
}};

// Caps and joins are plain integers in the model, so the compiler cannot catch a wrong one; nameOf
// does so when writing.
inline constexpr std::array<NamedValue<int>, 3> lineCapNames{{{"butt", 0}, {"round", 1}, {"square", 2}}};
inline constexpr std::array<NamedValue<int>, 3> lineJoinNames{{{"miter", 0}, {"round", 1}, {"bevel", 2}}};
inline constexpr std::array<NamedValue<int>, 2> gradientTypeNames{
    {{"linear", model::Gradient::Linear}, {"radial", model::Gradient::Radial}}};
// Here the name and the enumerator differ: "cmyk" stands for Process.
inline constexpr std::array<NamedValue<model::CustomColour::Kind>, 2> customColourKindNames{
    {{"rgb", model::CustomColour::Kind::Rgb}, {"cmyk", model::CustomColour::Kind::Process}}};

template <class T, std::size_t N>
std::optional<T> valueNamed(const std::array<NamedValue<T>, N>& table, std::string_view name) {
  // The match is exact, including case, and an unknown name gives nothing, leaving the error
  // message to the caller.
  for (const auto& entry : table) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

// "group, path, ..." for messages that list the accepted names.
template <class T, std::size_t N>
std::string listOfNames(const std::array<NamedValue<T>, N>& table) {
  // The separator goes before each name but the first, so gradientTypeNames gives "linear, radial"
  // and an empty table gives an empty string.
  std::string list;
  for (const auto& entry : table)
    list += (list.empty() ? "" : ", ") + std::string(entry.name);
  return list;
}

// A value without a name is a broken model, not bad input: the writer cannot express it.
template <class T, std::size_t N>
std::string_view nameOf(const std::array<NamedValue<T>, N>& table, T value, const char* what) {
  // The first entry with the value wins, so if two names shared one value the earlier would be
  // written.
  for (const auto& entry : table) {
    if (entry.value == value) return entry.name;
  }
  // The cast lets the message show the number behind a scoped enumeration, which to_string does
  // not accept directly.
  throw std::invalid_argument(std::string("the document holds a ") + what +
                              " value that has no name: " + std::to_string(static_cast<int>(value)));
}

}  // namespace lumetra::json
