#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/core/Math.h"

/// The text of an art file: which sprites it holds and what it says about them. Coordinates are its own, y down.
class SvgSource {
public:
    /// Throws when the file is not well formed, repeats an id or refers to one that it lacks.
    explicit SvgSource(const std::filesystem::path& file);

    pugi::xml_node Root() const { return document.document_element(); }
    /// The root's own groups that have an id.
    std::vector<pugi::xml_node> SpriteGroups() const;
    /// The document cut down to `area`, showing only `sprite`: one of the groups, or the root for everything.
    std::string Excerpt(pugi::xml_node sprite, Rect area) const;

    /// An attribute of exactly `count` numbers, or none when it is absent.
    template <std::size_t count>
    static std::optional<std::array<float, count>> Numbers(pugi::xml_node element, const char* name);
    /// An attribute "x y width height", or none when it is absent.
    static std::optional<Rect> Box(pugi::xml_node element, const char* name);

private:
    void CheckIds() const;

    pugi::xml_document document;
};

template <std::size_t count>
std::optional<std::array<float, count>> SvgSource::Numbers(pugi::xml_node element, const char* name) {
    if (!element.attribute(name)) return std::nullopt;
    std::string text = element.attribute(name).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream input(text);
    std::array<float, count> numbers{};
    for (float& number : numbers) input >> number;
    if (std::string rest; !input || input >> rest) {
        throw std::runtime_error(fmt::format("{}=\"{}\" should be {} numbers", name, text, count));
    }
    return numbers;
}
