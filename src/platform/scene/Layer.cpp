/*
 * Holds the table of layers and translates between names, indices and bit masks. A layer is just
 * its position in `definitions`, so `Define` has to run before names are looked up, and running it
 * again changes what stored indices mean. Until then the table has one entry at index 0, which a
 * default `Layer` refers to.
 */
#include "platform/scene/Layer.h"

#include <vector>

#include "platform/assets/XmlNode.h"

namespace {

constexpr size_t mostLayers = 32;

struct Definition {
    std::string name;
    LayerMask collidesWith = LayerMask::All();
};

std::vector<Definition> definitions{{"Default"}};

}  // namespace

Layer Layer::Named(std::string_view name) {
    const auto found = std::ranges::find(definitions, name, &Definition::name);
    if (found == definitions.end()) throw BadValue(name, "a layer of layers.xml");
    return {static_cast<int>(found - definitions.begin())};
}

void Layer::Define(const XmlNode& layers) {
    // A mask has 32 bits, one for each index, so a further layer could not be represented.
    if (layers.children.empty() || layers.children.size() > mostLayers) layers.Fail("there must be 1 to 32 layers");
    definitions.clear();
    for (const XmlNode& layer : layers.children) {
        layer.AllowOnly({"name", "passesThrough"});
        definitions.push_back({layer.Get<std::string>("name")});
    }
    // A second pass, because `passesThrough` may name layers further down, which must be in the
    // table to be parsed. Passing is mutual: if layer 1 lists layer 2, layer 1 loses bit 2 here
    // and layer 2 loses bit 1 in the inner loop.
    for (int one = 0; one < std::ssize(definitions); ++one) {
        const auto passed = layers.children[one].Get("passesThrough", LayerMask());
        definitions[one].collidesWith = definitions[one].collidesWith.Without(passed);
        for (int other = 0; other < std::ssize(definitions); ++other) {
            LayerMask& theirs = definitions[other].collidesWith;
            if (passed.Contains({other})) theirs = theirs.Without(LayerMask::Of({one}));
        }
    }
}

const std::string& Layer::Name() const {
    return definitions.at(index).name;
}

LayerMask Layer::CollidesWith() const {
    return definitions.at(index).collidesWith;
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Of(Layer::Named(name));
    return mask;
}

Layer TextForm<Layer>::Parse(std::string_view text) {
    return Layer::Named(text);
}

std::string TextForm<Layer>::Print(const Layer& value) {
    return value.Name();
}

LayerMask TextForm<LayerMask>::Parse(std::string_view text) {
    if (text == "all") return LayerMask::All();
    LayerMask mask;
    for (const std::string& name : Text::SplitList(text)) mask = mask | LayerMask::Named({name});
    return mask;
}

std::string TextForm<LayerMask>::Print(const LayerMask& value) {
    std::vector<std::string> names;
    for (int index = 0; index < std::ssize(definitions); ++index) {
        // Bits without a defined layer are left out, so a full mask prints as the list of names,
        // not as "all".
        if (value.Contains({index})) names.push_back(definitions[index].name);
    }
    return Text::Join(names, ", ");
}
