/*
 * Loads an art file, checks its ids and cuts standalone documents out of it. The constructor
 * refuses repeated ids and the dangling references that ReferencedId recognises, so later steps
 * can look groups up by id. SpriteGroups lists what can be cut out, and Excerpt builds a new
 * document around one such group or the whole root, leaving the loaded one unchanged.
 */
#include "bake/pictures/SvgSource.h"

#include <fstream>
#include <set>

namespace {

bool IsSpriteGroup(pugi::xml_node node) {
    return std::string_view(node.name()) == "g" && node.attribute("id");
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    // Excerpt copies the root's attributes first, so appending alone could leave the same name
    // twice.
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

/// The id that an attribute refers to, or an empty text.
std::string_view ReferencedId(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    // The ending covers both "href" and "xlink:href". A link without "#" points outside the
    // document and is not checked.
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) return value.substr(1);
    // For "url(#glow)" the name starts at 5 and the bracket is at 9, which leaves the 4 letters of
    // "glow".
    return value.starts_with("url(#") ? value.substr(5, value.find(')') - 5) : "";
}

}  // namespace

SvgSource::SvgSource(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file).rdbuf();
    const std::string text = contents.str();
    if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
        // The parser gives an offset in characters; the line breaks before it, plus one, make the
        // line.
        const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    CheckIds();
}

void SvgSource::CheckIds() const {
    // The views point into the document's own storage, which does not change while the set lives.
    std::set<std::string_view> ids;
    for (const pugi::xpath_node& found : document.select_nodes("//@id")) {
        const std::string_view id = found.attribute().value();
        if (!ids.insert(id).second) throw std::runtime_error(fmt::format("the id \"{}\" is used twice", id));
    }
    // A second pass, once every id is known, so a reference may come before its target.
    for (const pugi::xpath_node& found : document.select_nodes("//@*")) {
        const std::string_view id = ReferencedId(found.attribute());
        if (!id.empty() && !ids.contains(id)) throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
    }
}

std::vector<pugi::xml_node> SvgSource::SpriteGroups() const {
    std::vector<pugi::xml_node> groups;
    // Only direct children count; a group with an id deeper down is part of its sprite.
    for (const pugi::xml_node child : Root().children()) {
        if (IsSpriteGroup(child)) groups.push_back(child);
    }
    return groups;
}

std::string SvgSource::Excerpt(pugi::xml_node sprite, Rect area) const {
    pugi::xml_document excerpt;
    pugi::xml_node root = excerpt.append_child("svg");
    // Brings along the namespace declarations and inherited styling that the copied elements may
    // rely on.
    for (const pugi::xml_attribute attribute : Root().attributes()) root.append_copy(attribute);
    SetAttribute(root, "viewBox", fmt::format("{} {} {} {}", area.min.x, area.min.y, area.Size().x, area.Size().y));
    SetAttribute(root, "width", fmt::to_string(area.Size().x));
    SetAttribute(root, "height", fmt::to_string(area.Size().y));
    // Makes the area fill the picture exactly, even when rounding to whole pixels has changed its
    // proportions a little.
    SetAttribute(root, "preserveAspectRatio", "none");
    // The rest stays as definitions, since one sprite may reuse another.
    pugi::xml_node hidden = root.append_child("defs");
    // Children of `defs` are not painted but can still be referred to. When `sprite` is the root,
    // every child goes to the visible side.
    for (const pugi::xml_node child : Root().children()) {
        (sprite == Root() || child == sprite ? root : hidden).append_copy(child);
    }
    std::ostringstream text;
    excerpt.save(text, "", pugi::format_raw);
    return text.str();
}

std::optional<Rect> SvgSource::Box(pugi::xml_node element, const char* name) {
    const auto numbers = Numbers<4>(element, name);
    if (!numbers) return std::nullopt;
    // "10 20 30 40" becomes the corners (10, 20) and (40, 60). A missing attribute gives none, but
    // one without area is an error.
    const auto [x, y, width, height] = *numbers;
    if (width <= 0 || height <= 0) throw std::runtime_error(fmt::format("{} has no area", name));
    return Rect{{x, y}, {x + width, y + height}};
}
