#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/assets/XmlNode.h"
#include "platform/core/types/Values.h"

struct BoundAction;
class DataAsset;
class SceneObject;

/// Fills fields from the attributes and child elements of XML, as docs/templates.md describes.
class FieldReader {
public:
    /// Finds the object that a "#path" names; throws when there is none.
    using Lookup = std::function<SceneObject&(std::string_view path)>;

    /// For a data asset, which has no objects around it.
    FieldReader() = default;
    /// For the components of `self`.
    FieldReader(SceneObject& self, Lookup lookup) : self(&self), lookup(std::move(lookup)) {}

    static bool NamesDataAsset(std::string_view typeName);
    /// A new asset that lives as long as the program.
    static DataAsset& CreateAsset(std::string_view typeName, std::string name);
    /// Throws, listing the fields there are, when the record lacks this one.
    static ValueView FieldOf(ValueView record, std::string_view name);

    void ReadAsset(const XmlNode& node, DataAsset& asset);
    /// Reads all but the attributes in `reserved`.
    void ReadFields(const XmlNode& node, ValueView record, std::initializer_list<std::string_view> reserved = {});
    void ReadElement(const XmlNode& node, ValueView value);
    void ReadText(std::string_view text, ValueView value);

private:
    void ReadAssetFields(const XmlNode& node, DataAsset& asset, int depth);
    void ReadList(std::string_view text, ValueView value);
    void ReadReference(std::string_view text, ValueView value);
    void ReadBindings(std::string_view text, ValueView value);
    BoundAction ReadBinding(std::string_view text, const EventType& event);
    /// The object or asset at "#path", "asset/path" or "asset/path#inner".
    Object& Resolve(std::string_view address);
    Object* FindActionTarget(std::string_view address, std::string_view typeName);

    SceneObject* self = nullptr;
    DataAsset* ownAsset = nullptr;
    Lookup lookup;
};
