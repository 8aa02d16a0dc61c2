/*
 * Turns XML elements into scene objects in two passes. The first recurses from BuildObject through
 * Include for templates and Decorate for attributes and children, creating objects and components
 * and noting in which inclusion an object was declared. Field values are queued by Later as
 * closures, which Fill runs in order once the whole tree stands. The closures refer to the nodes
 * and to the builder, so a scene's XmlNode and the builder must last until Fill is done. The
 * inclusion passed along as `scope`, null for the scene's own file, steers how Lookup resolves a
 * path.
 */
#include "platform/assets/TreeBuilder.h"

#include "platform/assets/AssetFiles.h"
#include "platform/scene/World.h"

namespace {

/// The path of the theme's template with this name; empty when there is none.
std::string ThemePath(std::string_view name) {
    // The list is read on the first call only and then reused.
    static const std::vector<std::string> paths = AssetFiles::List("templates/theme", ".xml");
    for (const std::string& path : paths) {
        if (std::string_view(path).substr(path.rfind('/') + 1) == name) return path;
    }
    return {};
}

const TypeInfo& ComponentType(const XmlNode& node) {
    const TypeInfo* type = TypeInfo::Find(node.name);
    if (!type || !type->IsA(TypeName<Component>())) node.Fail(fmt::format("there is no component \"{}\"", node.name));
    return *type;
}

bool IsField(const XmlNode& node) {
    return node.name.front() < 'A' || node.name.front() > 'Z';
}

// A registered type wins over a theme template here: when both are called Button, a bare Button
// element is a component, while one with a name or a template is an object.
bool IsObject(const XmlNode& node) {
    return node.Find("name") || node.Find("template") || node.name == "Object" ||
           (!TypeInfo::Find(node.name) && !ThemePath(node.name).empty());
}

/// False when the attribute is none of the object's own.
bool SetOwnAttribute(SceneObject& object, std::string_view name, const std::string& text) {
    if (name == "name") {
        object.SetName(text);
    } else if (name == "tag") {
        object.SetTag(text);
    } else if (name == "layer") {
        object.SetLayer(Layer::Named(text));
    } else if (name == "active") {
        object.SetActive(TextForm<bool>::Parse(text));
    } else if (name == "position") {
        object.SetLocalPosition(TextForm<Vec3>::Parse(text));
    } else if (name == "rotation") {
        const Vec3 angles = TextForm<Vec3>::Parse(text);
        // A lone number is an angle about z, so x and y are set to zero.
        object.SetLocalAngles(Text::SplitList(text, ' ').size() == 1 ? Vec3(0, 0, angles.z) : angles);
    } else if (name == "scale") {
        const Vec3 scale = TextForm<Vec3>::Parse(text);
        // Two numbers leave the depth alone: "2 3" scales by (2, 3, 1).
        object.SetLocalScale(Text::SplitList(text, ' ').size() == 2 ? Vec3(scale.x, scale.y, 1) : scale);
    } else {
        return false;
    }
    return true;
}

/// The field that "field" or "Component.field" names among an object's components.
ValueView Route(std::string_view name, const SceneObject& object, Component* primary) {
    const size_t dot = name.find('.');
    const std::string_view field = dot == name.npos ? name : name.substr(dot + 1);
    std::vector<Component*> owners;
    for (const auto& component : object.Components()) {
        const TypeInfo& type = TypeInfo::Of(*component);
        if (!type.FindField(field) || (dot != name.npos && !type.IsA(name.substr(0, dot)))) continue;
        // The primary component wins at once, so a field that several components share is not
        // ambiguous when the primary has it.
        if (component.get() == primary) return FieldReader::FieldOf(ValueView::Of(*primary), field);
        owners.push_back(component.get());
    }
    if (owners.size() == 1) return FieldReader::FieldOf(ValueView::Of(*owners.front()), field);
    if (owners.empty() && primary && dot == name.npos) return FieldReader::FieldOf(ValueView::Of(*primary), field);
    throw std::invalid_argument(fmt::format(R"({} of the components of "{}" has a field "{}")",
                                            owners.empty() ? "none" : "more than one", object.Name(), name));
}

/// The object nearest below `top`, or `top` itself, at which a path begins; null when there is none.
SceneObject* NearestBelow(SceneObject& top, std::string_view path, const std::function<bool(SceneObject&)>& eligible) {
    const size_t slash = path.find('/');
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    for (std::vector<SceneObject*> level{&top}; !level.empty();) {
        SceneObject* found = nullptr;
        for (SceneObject* object : std::exchange(level, {})) {
            for (int i = 0; i < object->ChildCount(); ++i) level.push_back(&object->Child(i));
            if (object->Name() != path.substr(0, slash) || !eligible(*object) || !object->Find(rest)) continue;
            // Only a second match on the same level is an error. A deeper one is never reached,
            // since the search ends with the first level that has a match.
            if (found) throw BadValue(path, "the path of just one object");
            found = object->Find(rest).Get();
        }
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

TreeBuilder::~TreeBuilder() {
    // Fill clears `unfinished` last, so it is still set here when building or a reading threw.
    if (unfinished) unfinished->DestroyNow();
}

SceneObject& TreeBuilder::BuildTemplate(const std::string& path) {
    return *Include(inclusions.emplace_back(path, nullptr, nullptr), World::TemplateRoot()).object;
}

SceneObject& TreeBuilder::BuildScene(const XmlNode& scene) {
    if (scene.name != "Scene") scene.Fail("a scene's root element is <Scene>");
    scene.AllowOnly({});
    // The holder becomes `unfinished` before any child is built, so a failure in a later child
    // takes the earlier ones down with it.
    unfinished = SceneObject::Create("", World::TemplateRoot());
    for (const XmlNode& child : scene.children) {
        if (!IsObject(child)) child.Fail(fmt::format("<{}> needs a name to be an object of the scene", child.name));
        child.Blaming([&] { BuildObject(child, *unfinished, nullptr); });
    }
    return *unfinished;
}

void TreeBuilder::Fill() {
    for (const auto& read : readings) read();
    unfinished = nullptr;
}

TreeBuilder::Built TreeBuilder::BuildObject(const XmlNode& node, SceneObject& parent, const Inclusion* scope) {
    std::string path = node.Get("template", ThemePath(node.name));
    // The theme's own Button is made of the component Button, not of itself.
    if (!node.Find("template") && *node.file == path + ".xml") path.clear();

    Built built;
    std::set<std::string> skipped;
    if (!path.empty()) {
        // A deque does not move its elements when it grows at the end, so the address can serve as
        // scope and as key, and queued readings can refer to the nodes inside.
        const Inclusion& inclusion = inclusions.emplace_back(path, &node, scope);
        built = Include(inclusion, parent);
        skipped = inclusion.parameters;
    } else {
        built.object = built.slot = SceneObject::Create(node.name, parent).Get();
        // Without a scene's holder, the first object created is the root of the tree, since a
        // parent is created before its children.
        if (!unfinished) unfinished = built.object;
        if (node.name != "Object") built.primary = built.object->AddComponent(ComponentType(node)).Get();
    }
    // For a template this replaces the entry made within Include: the template's root object
    // counts as declared where it is used, and the objects inside it keep their own entries.
    declaredIn[built.object] = scope;
    skipped.insert("template");
    Decorate(node, built, scope, skipped);
    return built;
}

TreeBuilder::Built TreeBuilder::Include(const Inclusion& inclusion, SceneObject& parent) {
    Built built = inclusion.object.Blaming([&] { return BuildObject(inclusion.object, parent, &inclusion); });
    // A Content element moves the slot to the element that holds it. Without one, the slot stays
    // the one that building the template's object gave.
    if (slots.contains(&inclusion)) built.slot = slots[&inclusion];
    return built;
}

void TreeBuilder::Decorate(const XmlNode& node, const Built& built, const Inclusion* scope,
                           const std::set<std::string>& skipped) {
    if (!Text::Trim(node.text).empty()) node.Fail(fmt::format("stray text in <{}>", node.name));
    std::vector<const XmlNode::Attribute*> fields;
    for (const XmlNode::Attribute& attribute : node.attributes) {
        // A template may take "name" as a parameter, and the object is still named by it.
        if (skipped.contains(attribute.name) && attribute.name != "name") continue;
        if (!SetOwnAttribute(*built.object, attribute.name, attribute.value)) fields.push_back(&attribute);
    }
    // Components and objects come first, because Route below can only find components that exist
    // already.
    for (const XmlNode& child : node.children) {
        if (!IsField(child)) child.Blaming([&] { BuildChild(child, built, scope); });
    }
    for (const XmlNode::Attribute* attribute : fields) {
        const ValueView field = Route(attribute->name, *built.object, built.primary);
        Later(node, *built.object, scope, [=](FieldReader& reader) { reader.ReadText(attribute->value, field); });
    }
    for (const XmlNode& child : node.children) {
        if (!IsField(child)) continue;
        const ValueView field = child.Blaming([&] { return Route(child.name, *built.object, built.primary); });
        Later(child, *built.object, scope, [&child, field](FieldReader& reader) { reader.ReadElement(child, field); });
    }
}

void TreeBuilder::BuildChild(const XmlNode& child, const Built& built, const Inclusion* scope) {
    if (child.name == "Content") {
        slots[scope] = built.slot;
    } else if (child.name == "Override") {
        const auto path = child.Get<std::string>("path");
        // Children are built in order, so an Override finds what the template made and what stands
        // before it, not the siblings after it.
        SceneObject* target = NearestBelow(*built.object, path, [](SceneObject&) { return true; });
        if (!target) throw BadValue(path, "an object to override");
        Decorate(child, {target, target}, scope, {"path"});
    } else if (IsObject(child)) {
        BuildObject(child, *built.slot, scope);
    } else {
        BuildComponent(child, *built.object, scope);
    }
}

void TreeBuilder::BuildComponent(const XmlNode& node, SceneObject& object, const Inclusion* scope) {
    const TypeInfo& type = ComponentType(node);
    Component* component = nullptr;
    for (const auto& own : object.Components()) {
        if (&TypeInfo::Of(*own) == &type) component = own.get();
    }
    // Only the exact type matched above, so an element amends the component that a template or an
    // earlier element made, the last one if there are several. With another="true" it adds one
    // instead.
    if (!component || node.Get("another", false)) component = object.AddComponent(type).Get();
    Later(node, object, scope,
          [&node, component](FieldReader& reader) { reader.ReadFields(node, ValueView::Of(*component), {"another"}); });
}

void TreeBuilder::Later(const XmlNode& node, SceneObject& object, const Inclusion* scope,
                        std::function<void(FieldReader&)> read) {
    // The reader is made when Fill runs this, not now, so its lookups see the complete tree.
    readings.push_back([this, &node, &object, scope, read = std::move(read)] {
        FieldReader reader(object, [&](std::string_view path) -> SceneObject& { return Lookup(path, object, scope); });
        node.Blaming([&] { read(reader); });
    });
}

SceneObject& TreeBuilder::Lookup(std::string_view path, SceneObject& from, const Inclusion* scope) const {
    if (path.starts_with('.')) return from.At(path);
    const auto scopeOf = [this](SceneObject& object) {
        // An object that this builder did not record, such as the scene's holder, counts as the
        // scene's own.
        return declaredIn.contains(&object) ? declaredIn.at(&object) : nullptr;
    };
    // What the same file declares comes first, then what it includes, then what includes it.
    const std::function<bool(SceneObject&)> circles[] = {
        [&](SceneObject& object) { return scopeOf(object) == scope; },
        [&](SceneObject& object) { return Inclusion::IsWithin(scopeOf(object), scope); },
        [](SceneObject&) { return true; }};
    for (const auto& eligible : circles) {
        // Each circle climbs all the way up before the next is tried, so a distant object of the
        // same file beats a near one from an included template.
        for (Ref<SceneObject> top = from; top; top = top->Parent()) {
            if (SceneObject* found = NearestBelow(*top, path, eligible)) return *found;
        }
    }
    throw BadValue(fmt::format("#{}", path), "an object here");
}
