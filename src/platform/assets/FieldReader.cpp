/*
 * Writes the text and elements of XML into typed memory, guided by the type information of each
 * value. `ReadFields` matches attributes and child elements to the fields of a record, handing
 * attributes to `ReadText` and elements to `ReadElement`. These two choose by the kind of value
 * and call each other and themselves for nested values. References end in `Resolve`, which may
 * load further assets while this one is still being read. Errors are thrown, and the calls to
 * `Blaming` tie them to the node being read.
 */
#include "platform/assets/FieldReader.h"

#include "platform/assets/AssetFiles.h"
#include "platform/assets/Assets.h"
#include "platform/assets/DataAsset.h"
#include "platform/scene/Component.h"

namespace {

// A file may stand on a chain of 17 bases, at depths 1 to 17. A base at depth 17 that names
// another fails, which also ends a file that builds on itself.
constexpr int deepestBase = 16;

/// Splits "address:Type" at its last colon; without one the second half is empty.
std::pair<std::string_view, std::string_view> SplitType(std::string_view text) {
    const size_t colon = text.rfind(':');
    if (colon == text.npos) return {text, {}};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

// Looks through nested optionals, so an optional record is refused as text just as a plain one is.
bool HoldsRecord(const ValueType& type) {
    return type.kind == ValueKind::record ||
           (type.kind == ValueKind::optional && HoldsRecord(type.As<OptionalType>().Element()));
}

}  // namespace

bool FieldReader::NamesDataAsset(std::string_view typeName) {
    const TypeInfo* type = TypeInfo::Find(typeName);
    return type && type->IsA(TypeName<DataAsset>());
}

DataAsset& FieldReader::CreateAsset(std::string_view typeName, std::string name) {
    // The vector owns the assets through pointers, so the references given out stay good when it
    // grows.
    static std::vector<std::unique_ptr<Object>> assets;
    std::unique_ptr<Object> made = NamesDataAsset(typeName) ? TypeInfo::Find(typeName)->CreateObject() : nullptr;
    if (!made) throw BadValue(typeName, "a type of data asset");
    auto& asset = static_cast<DataAsset&>(*assets.emplace_back(std::move(made)));
    asset.SetName(std::move(name));
    return asset;
}

// The view points into the record itself, so what is read through it changes the record in place.
ValueView FieldReader::FieldOf(ValueView record, std::string_view name) {
    const auto& type = record.type->As<TypeInfo>();
    if (const FieldInfo* field = type.FindField(name)) return {&field->type(), field->In(record.address)};
    std::vector<std::string> names;
    for (const FieldInfo& field : type.fields) names.emplace_back(field.name);
    throw std::invalid_argument(
        fmt::format("{} has no field \"{}\" (it has {})", type.name, name, Text::Join(names, ", ")));
}

void FieldReader::ReadAsset(const XmlNode& node, DataAsset& asset) {
    // The outermost asset stays the own one while assets nested in it are read. Event bindings
    // without an address fall back on it.
    if (!ownAsset) ownAsset = &asset;
    ReadAssetFields(node, asset, 0);
    // Runs once per asset, after its bases and its own fields. An asset nested in a field gets its
    // call before the one around it.
    node.Blaming([&] { asset.OnLoaded(); });
}

void FieldReader::ReadAssetFields(const XmlNode& node, DataAsset& asset, int depth) {
    if (const std::string* basePath = node.Find("template")) {
        const XmlNode* base = AssetFiles::FindXml(*basePath);
        if (!base || depth > deepestBase) node.Fail(fmt::format("\"{}\" is missing or builds on itself", *basePath));
        // The base is read first so that this file's values win: with damage="5" in the base and
        // damage="8" here, the field ends as 8.
        ReadAssetFields(*base, asset, depth + 1);
    }
    ReadFields(node, ValueView::Of(asset), {"template", "asset", "key"});
}

void FieldReader::ReadFields(const XmlNode& node, ValueView record, std::initializer_list<std::string_view> reserved) {
    for (const XmlNode::Attribute& attribute : node.attributes) {
        const std::string& name = attribute.name;
        // A reserved name still counts as a field when the record has one so called, such as a
        // field named "key".
        if (std::ranges::count(reserved, name) > 0 && !record.type->As<TypeInfo>().FindField(name)) continue;
        node.Blaming([&] { ReadText(attribute.value, FieldOf(record, name)); });
    }
    // Elements come after attributes, so where both name one field the element is read last.
    for (const XmlNode& child : node.children) child.Blaming([&] { ReadElement(child, FieldOf(record, child.name)); });
}

void FieldReader::ReadElement(const XmlNode& node, ValueView value) {
    const ValueType& type = *value.type;
    if (type.kind == ValueKind::record) return ReadFields(node, value, {"key"});
    if (type.kind == ValueKind::optional) {
        const auto& optional = type.As<OptionalType>();
        // The optional is given a value first, and the element is then read into that value.
        return ReadElement(node, {&optional.Element(), optional.Emplace(value.address)});
    }
    // An "asset" attribute on a reference makes a new asset on the spot, named after its type, and
    // the rest of the element fills it. It is not listed under a path, so no other file can refer
    // to it.
    if (const std::string* assetType = node.Find("asset"); assetType && type.kind == ValueKind::reference) {
        DataAsset& asset = CreateAsset(*assetType, *assetType);
        const auto& reference = type.As<ReferenceType>();
        if (!reference.Accepts(asset)) throw BadValue(*assetType, fmt::format("a {}", reference.TargetName()));
        reference.Set(value.address, &asset);
        return ReadAsset(node, asset);
    }

    node.AllowOnly({"key", "value"});
    // The "value" attribute goes before the element's own text. An element with neither passes on
    // its text as it is, and for most kinds blank text resets the value.
    if (node.children.empty()) return ReadText(node.Get("value", node.text), value);
    if (type.kind == ValueKind::list) {
        const auto& list = type.As<ListType>();
        // The list gets its full size before any item is read, and `i` then moves in step with the
        // children.
        list.Refill(value.address, node.children.size());
        for (size_t i = 0; const XmlNode& item : node.children) {
            item.Blaming([&] { ReadElement(item, {&list.Element(), list.At(value.address, i++)}); });
        }
    } else if (type.kind == ValueKind::map) {
        const auto& map = type.As<MapType>();
        map.Reset(value.address);
        for (const XmlNode& item : node.children) {
            item.Blaming(
                [&] { ReadElement(item, {&map.Element(), map.Insert(value.address, item.Get<std::string>("key"))}); });
        }
    } else {
        node.Fail(fmt::format("<{}> takes a text, not elements", node.name));
    }
}

void FieldReader::ReadText(std::string_view text, ValueView value) {
    const ValueType& type = *value.type;
    // Scalars and events are handled before the test for blank text. A scalar gets its text
    // untrimmed and decides itself what blank means, and a blank event loses its bindings.
    if (type.kind == ValueKind::scalar) return type.As<ScalarType>().Parse(value.address, text);
    if (type.kind == ValueKind::event) return ReadBindings(Text::Trim(text), value);
    // An optional is therefore emptied by blank text, even when its element could hold an empty
    // string.
    if (Text::Trim(text).empty()) return type.Reset(value.address);
    if (type.kind == ValueKind::list) return ReadList(text, value);
    if (type.kind == ValueKind::reference) return ReadReference(Text::Trim(text), value);
    if (type.kind == ValueKind::map || HoldsRecord(type))
        throw BadValue(text, fmt::format("a {}, which takes an element", type.name));
    // What is left is an optional that takes text: it is given a value, and the same text is read
    // into that.
    const auto& optional = type.As<OptionalType>();
    ReadText(text, {&optional.Element(), optional.Emplace(value.address)});
}

void FieldReader::ReadList(std::string_view text, ValueView value) {
    const auto& list = value.type->As<ListType>();
    std::vector<std::string> items;
    for (const std::string& piece : Text::Split(text, ',')) {
        const std::string_view item = Text::Trim(piece);
        if (!item.ends_with("/*")) {
            items.emplace_back(item);
            continue;
        }
        const std::string_view folder = item.substr(0, item.size() - 2);
        // `PathsIn` gives an empty list for a folder that doesn't exist, so a misspelled name
        // would pass unnoticed without this test. A folder that exists but holds no assets adds
        // nothing.
        if (!AssetFiles::Locate(folder)) throw BadValue(folder, "a folder of assets");
        std::ranges::move(Assets::PathsIn(folder), std::back_inserter(items));
    }
    list.Refill(value.address, items.size());
    for (size_t i = 0; i < items.size(); ++i) ReadText(items[i], {&list.Element(), list.At(value.address, i)});
}

void FieldReader::ReadReference(std::string_view text, ValueView value) {
    const auto& reference = value.type->As<ReferenceType>();
    const auto [address, typeName] = SplitType(text);
    // "props/door:Hinge" takes the first of the object and its components that is a `Hinge` and
    // that the field accepts. Without a type, the field's own type decides alone.
    Object* target = Assets::Pick(&Resolve(address), [&](Object& candidate) {
        return reference.Accepts(candidate) && (typeName.empty() || TypeInfo::Of(candidate).IsA(typeName));
    });
    if (!target)
        throw BadValue(text, fmt::format("a {}, nor has it one", typeName.empty() ? reference.TargetName() : typeName));
    reference.Set(value.address, target);
}

Object& FieldReader::Resolve(std::string_view address) {
    if (address.starts_with('#')) {
        // A reader made without a lookup has no objects around it, so an address that starts with
        // "#" can't be followed.
        if (!lookup) throw BadValue(address, "within reach of a data asset");
        return lookup(address.substr(1));
    }
    const size_t hash = address.find('#');
    // Without a "#" this is the whole address. "ui/menu#Buttons/Ok" loads "ui/menu" and then asks
    // that template for "Buttons/Ok".
    Object* asset = Assets::FindAny(address.substr(0, hash));
    if (!asset) throw BadValue(address, "the path of an asset");
    if (hash == address.npos) return *asset;
    const auto* root = dynamic_cast<SceneObject*>(asset);
    if (!root) throw BadValue(address, "a path into a template");
    return root->At(address.substr(hash + 1));
}
