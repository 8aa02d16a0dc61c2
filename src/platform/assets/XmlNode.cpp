/*
 * Parses an asset file with pugixml and copies it into a tree of XmlNodes that remember their file
 * and line. Convert visits the elements in document order, which lets a single LineCounter walk
 * the text just once. Problems found in an element go through Fail, which puts the element's place
 * in front of the message.
 */
#include "platform/assets/XmlNode.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/storage/Files.h"

namespace {

/// Counts lines while a document is walked from its beginning to its end.
struct LineCounter {
    std::string_view text;
    size_t offset = 0;
    int line = 1;

    int LineAt(ptrdiff_t wanted) {
        for (; offset < std::min<size_t>(wanted, text.size()); ++offset) line += text[offset] == '\n';
        return line;
    }
};

XmlNode Convert(pugi::xml_node element, const std::shared_ptr<const std::string>& file, LineCounter& lines) {
    XmlNode node{.name = element.name(), .file = file, .line = lines.LineAt(element.offset_debug())};
    for (const pugi::xml_attribute attribute : element.attributes()) {
        // pugixml accepts a repeated attribute, so it has to be refused here.
        if (node.Find(attribute.name())) node.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
        node.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) {
            node.children.push_back(Convert(child, file, lines));
        } else {
            // Text on both sides of a child element is joined: "a" before it and "c" after it
            // leave "ac".
            node.text += child.value();
        }
    }
    return node;
}

}  // namespace

XmlNode XmlNode::Read(const std::filesystem::path& file, const std::string& shownName) {
    const std::string text = Files::ReadText(file);
    LineCounter lines{text};
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result)
        throw AssetError(fmt::format("{}:{}: {}", shownName, lines.LineAt(result.offset), result.description()));
    XmlNode root = Convert(document.document_element(), std::make_shared<const std::string>(shownName), lines);
    // pugixml also accepts several elements at the top level, of which only the first was
    // converted.
    if (document.document_element().next_sibling()) root.Fail("a file has one root element");
    return root;
}

const std::string* XmlNode::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    // The pointer leads into `attributes` and holds only until they change.
    return found == attributes.end() ? nullptr : &found->value;
}

void XmlNode::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const Attribute& attribute : attributes) {
        if (std::ranges::count(known, attribute.name) == 0)
            Fail(fmt::format("<{}> has no \"{}\"", name, attribute.name));
    }
}

std::string XmlNode::Place() const {
    const std::string own = fmt::format("{}:{}", *file, line);
    // Nested inclusions add up, innermost first: "a.xml:3, included at b.xml:7".
    return includedBy ? fmt::format("{}, included at {}", own, includedBy->Place()) : own;
}

void XmlNode::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}", Place(), problem));
}
