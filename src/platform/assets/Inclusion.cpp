/*
 * Makes a private copy of a template's object for one use and writes the user's arguments into it.
 * The constructor pairs each attribute of a Template or Fragment root with the user's value or the
 * root's own default, and Expand then substitutes them throughout the copy. The chain of `outer`
 * links gives the nesting depth and lets IsWithin compare two uses.
 */
#include "platform/assets/Inclusion.h"

#include <fmt/format.h>

#include "platform/assets/AssetFiles.h"

namespace {

constexpr int deepestInclusion = 32;

using Arguments = std::vector<XmlNode::Attribute>;

/// Other braces, such as a label's "{0}", stay as they are.
std::string Substitute(std::string_view text, const Arguments& arguments) {
    std::string result;
    for (size_t open; (open = text.find('{')) != text.npos;) {
        const size_t close = text.find('}', open);
        const auto argument =
            std::ranges::find(arguments, text.substr(open + 1, close - open - 1), &XmlNode::Attribute::name);
        const bool known = close != text.npos && argument != arguments.end();
        // An unknown brace is copied alone and the search resumes right after it: with title=Play,
        // "{0} {title}" becomes "{0} Play". An inserted value is not searched again.
        result.append(text.substr(0, open)).append(known ? argument->value : "{");
        text.remove_prefix((known ? close : open) + 1);
    }
    return result.append(text);
}

/// Takes the element's "if" away and tells whether it held.
bool TakeCondition(XmlNode& node) {
    const std::string condition = node.Get<std::string>("if", "true");
    std::erase_if(node.attributes, [](const XmlNode::Attribute& attribute) { return attribute.name == "if"; });
    return !condition.empty() && condition != "false";
}

void Expand(XmlNode& node, const Arguments& arguments, const XmlNode* user) {
    node.includedBy = user;
    node.text = Substitute(node.text, arguments);
    for (XmlNode::Attribute& attribute : node.attributes) attribute.value = Substitute(attribute.value, arguments);
    for (XmlNode& child : node.children) Expand(child, arguments, user);
    // Children are expanded before their conditions are read, so if="{shown}" is judged by the
    // argument: shown="false" drops the child, and so does an empty value.
    std::erase_if(node.children, [](XmlNode& child) { return !TakeCondition(child); });
}

}  // namespace

Inclusion::Inclusion(const std::string& path, const XmlNode* user, const Inclusion* outer)
    : outer(outer), depth(outer ? outer->depth + 1 : 0) {
    const XmlNode* root = AssetFiles::FindXml(path);
    if (!root) throw BadValue(path, "the path of a template");
    // Depth 32 still passes and 33 fails. A depth above 0 needs a user, since the failure is
    // reported through it.
    if (depth > deepestInclusion) user->Fail("the template includes itself");

    Arguments arguments;
    if (root->name == "Template" || root->name == "Fragment") {
        if (root->children.size() != 1) root->Fail(fmt::format("<{}> holds one object", root->name));
        for (const auto& [name, fallback] : root->attributes) {
            parameters.insert(name);
            arguments.push_back({name, user ? user->Get(name, fallback) : fallback});
        }
        root = &root->children.front();
    }
    object = *root;
    Expand(object, arguments, user);
    // Without a name of its own, the object of "templates/theme/Button" is called "Button".
    if (!object.Find("name")) object.attributes.push_back({"name", std::filesystem::path(path).filename()});
}

bool Inclusion::IsWithin(const Inclusion* inner, const Inclusion* other) {
    // The `outer` links end in null, so a null `other` holds everything, while a null `inner` lies
    // only within null.
    return inner == other || (inner && IsWithin(inner->outer, other));
}
