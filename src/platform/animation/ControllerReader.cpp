/*
 * Turns the XML of an animation file, and of the files it includes, into the parameters, clips,
 * layers and bones of a controller. Read walks the files first, storing parameters and clips as it
 * meets them and setting the layers aside; these are read once the names they refer to are known.
 * Names become indices into the controller's lists, which is what playback works with. Input that
 * does not fit ends in Fail or BadValue.
 */
#include "platform/animation/ControllerReader.h"

#include "platform/animation/StateBehaviour.h"
#include "platform/assets/AssetFiles.h"
#include "platform/assets/Assets.h"
#include "platform/assets/FieldReader.h"
#include "platform/render/Sprite.h"

namespace {

constexpr int deepestInclude = 8;
constexpr float defaultFade = 0.1f;

// Unlike FindParameter, this throws on an unknown name, so the index it returns is always a valid
// one.
int IndexNamed(const auto& list, std::string_view name, std::string_view what) {
    const auto found = std::ranges::find_if(list, [name](const auto& entry) { return entry.name == name; });
    if (found == list.end()) throw BadValue(name, what);
    return static_cast<int>(found - list.begin());
}

// Gives equal values the same index and appends new ones at the end, so indices handed out earlier
// stay right.
template <class T>
int Intern(std::vector<T>& list, const T& value) {
    const auto index = std::ranges::find(list, value) - list.begin();
    if (index == std::ssize(list)) list.push_back(value);
    return static_cast<int>(index);
}

// One attribute can drive several channels, and ReadBone makes a track for each. A Parse result of
// `count` is taken as an unknown name.
std::vector<Channel> ChannelsOf(std::string_view attribute) {
    if (attribute == "scale") return {Channel::scaleX, Channel::scaleY};
    if (attribute == "color") return {Channel::red, Channel::green, Channel::blue};
    const Channel channel = TextForm<Channel>::Parse(attribute);
    if (channel == Channel::count) throw BadValue(attribute, "a channel");
    return {channel};
}

}  // namespace

void ControllerReader::Read(const XmlNode& root) {
    std::vector<const XmlNode*> layers;
    ReadFile(root, layers, 0);
    // Layers wait until all files are read, for two reasons: they may name clips and parameters
    // that come later, and ReadClip can erase an earlier clip, which would shift the clip indices
    // that states hold.
    for (const XmlNode* layer : layers) layer->Blaming([&] { ReadLayer(*layer); });
    // A file of clips alone plays its first, and the others by name.
    if (layers.empty() && !controller.clips.empty()) {
        // Clips "idle" and "run" become states 0 and 1 of one layer, each with the clip of its own
        // index; the layer begins in "idle".
        Layer& layer = controller.layers.emplace_back("Base");
        for (int i = 0; const Clip& clip : controller.clips)
            layer.states.push_back({clip.name, AnimatorController::Hash(clip.name), i++});
    }
    // This must follow the clips, since reading them is what fills `bones`. The values lie bone
    // after bone, channelCount for each, as PoseBones cuts them up.
    for (size_t bone = 0; bone < controller.bones.size(); ++bone) {
        for (int channel = 0; channel < AnimationTrack::channelCount; ++channel) {
            controller.neutralPose.push_back(AnimationTrack::Neutral(static_cast<Channel>(channel)));
        }
    }
}

void ControllerReader::ReadFile(const XmlNode& root, std::vector<const XmlNode*>& layers, int depth) {
    if (root.name != "Animations") root.Fail("the root element of an animation file is <Animations>");
    root.AllowOnly({"pixelsPerUnit"});
    for (const XmlNode& node : root.children) {
        node.Blaming([&] {
            if (node.name == "Include") {
                const XmlNode* included = AssetFiles::FindXml(node.Get<std::string>("path"));
                // The top file has depth 0. An include inside a file at depth 8 is still followed
                // and one at depth 9 fails, so files that include each other end in an error and
                // not in endless recursion.
                if (!included || depth > deepestInclude) node.Fail("the included file is missing or includes itself");
                ReadFile(*included, layers, depth + 1);
            } else if (node.name == "Parameters") {
                ReadParameters(node);
            } else if (node.name == "Clip") {
                // The scale comes from the file that holds the clip; an included file does not
                // inherit it from the one that includes it.
                ReadClip(node, root.Get("pixelsPerUnit", 1.0f));
            } else if (node.name == "Layer") {
                // Only the address is kept, so the XML trees have to stay in place until Read has
                // gone through the layers.
                layers.push_back(&node);
            } else {
                throw BadValue(node.name, "Include, Parameters, Clip or Layer");
            }
        });
    }
}

void ControllerReader::ReadParameters(const XmlNode& node) {
    // The attribute's name is the type and its value lists the parameters. An entry "speed=1.5"
    // starts at 1.5, a bare "speed" at 0.
    for (const auto& [type, names] : node.attributes) {
        for (const std::string& entry : Text::SplitList(names)) {
            const std::vector<std::string> sides = Text::SplitList(entry, '=');
            // Includes fill the same list, so a name may be declared once across all the files.
            if (controller.FindParameter(sides.at(0)) != AnimatorController::none)
                throw BadValue(sides[0], "a new parameter");
            const float initial = sides.size() > 1 ? TextForm<float>::Parse(sides[1]) : 0;
            controller.parameters.push_back({sides[0], TextForm<ParameterType>::Parse(type), initial});
        }
    }
}

void ControllerReader::ReadClip(const XmlNode& node, float pixelsPerUnit) {
    node.AllowOnly({"name", "length", "loop"});
    Clip clip{node.Get<std::string>("name"), node.Get("length", 1.0f), node.Get("loop", false)};
    // SendEvents divides by the length of a looping clip and Sample takes a remainder by it, so 0
    // must not get through.
    if (clip.length <= 0) node.Fail("a clip's length is above 0");
    for (const XmlNode& child : node.children) {
        if (child.name == "Bone") {
            child.Blaming([&] { ReadBone(child, clip, pixelsPerUnit); });
        } else if (child.name == "Event") {
            child.AllowOnly({"time", "call", "argument"});
            auto& event = clip.events.emplace_back(child.Get<float>("time"), child.Get<std::string>("call"));
            if (const std::string* argument = child.Find("argument")) event.argument = *argument;
            if (event.time < 0 || event.time > clip.length) child.Fail("the event lies outside its clip");
        } else {
            child.Fail("a clip holds <Bone> and <Event>");
        }
    }
    // SendEvents goes through the list in order, so within a turn earlier events go first; the
    // stable sort keeps events of equal time as they were written.
    std::ranges::stable_sort(clip.events, {}, &AnimatorController::ClipEvent::time);
    // A later clip of the same name takes the place of an included one.
    std::erase_if(controller.clips, [&](const Clip& earlier) { return earlier.name == clip.name; });
    controller.clips.push_back(std::move(clip));
}

void ControllerReader::ReadBone(const XmlNode& node, Clip& clip, float pixelsPerUnit) {
    // The bone list belongs to the controller, so clips that name the same bone write to the same
    // slots.
    const int bone = Intern(controller.bones, node.Get<std::string>("name"));
    for (const auto& [attribute, keys] : node.attributes) {
        if (attribute == "name" || attribute == "ease") continue;
        for (const Channel channel : ChannelsOf(attribute)) {
            AnimationTrack& track = clip.tracks.emplace_back(bone, channel, node.Get("ease", Interpolation::smooth));
            for (const std::string& key : Text::SplitList(keys)) {
                // A key is a time, a space and a value: "0.5 3" is 3 at 0.5. Without a space the
                // time is 0, and `npos + 1` wraps round to 0, so the whole text is the value.
                const size_t space = key.find(' ');
                const float time = space == key.npos ? 0 : TextForm<float>::Parse(key.substr(0, space));
                const float value =
                    ReadKeyValue(attribute, channel, Text::Trim(std::string_view(key).substr(space + 1)));
                // Only positions are in pixels: 32 at 16 pixels per unit is stored as 2, while
                // angles, scales and the rest stay as written.
                track.keys.push_back({time, channel <= Channel::z ? value / pixelsPerUnit : value});
            }
            if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationTrack::Key::time)) {
                throw BadValue(keys, "a list of keys whose times rise");
            }
            track.Prepare(clip.length, clip.loop);
        }
    }
}

// Brings each kind of value down to the one float that a key holds. For a colour the whole text is
// parsed for each channel and one component picked by its distance from red, so red, green and
// blue must follow the order of the colour's vector.
float ControllerReader::ReadKeyValue(std::string_view attribute, Channel channel, std::string_view text) {
    if (attribute == "color") {
        return TextForm<Color>::Parse(text).ToVector()[static_cast<int>(channel) - static_cast<int>(Channel::red)];
    }
    // This comes before the bool and sprite cases, which would otherwise try to read "rest" as a
    // value of their own.
    if (AnimationTrack::IsStepped(channel) && text == "rest") return AnimationTrack::atRest;
    if (channel == Channel::active) return TextForm<bool>::Parse(text);
    if (channel != Channel::sprite) return TextForm<float>::Parse(text);
    const Ref<Sprite> sprite = Assets::Find<Sprite>(text);
    if (!sprite) throw BadValue(text, "the path of a sprite");
    // The key holds an index into the controller's sprites, which BoundBone looks up when it
    // applies the channel.
    return static_cast<float>(Intern(controller.sprites, sprite));
}

void ControllerReader::ReadLayer(const XmlNode& node) {
    node.AllowOnly({"name", "weight", "additive"});
    Layer& layer = controller.layers.emplace_back(node.Get<std::string>("name"), node.Get("weight", 1.0f),
                                                  node.Get("additive", false));
    // States are listed by name before any is read in full, so a transition may lead to a state
    // further down. It also means that the vector no longer grows while ReadState holds a
    // reference into it.
    for (const XmlNode& child : node.children) {
        if (child.name != "State") continue;
        const auto name = child.Get<std::string>("name");
        if (std::ranges::count(layer.states, name, &AnimatorController::State::name) > 0)
            child.Fail("the layer has this state already");
        layer.states.push_back({name, AnimatorController::Hash(name)});
    }
    if (layer.states.empty()) node.Fail("a layer needs a state");

    // `index` moves on at State children only, in the same order as the first pass, so each node
    // meets the entry made for it.
    for (int index = 0; const XmlNode& child : node.children) {
        child.Blaming([&] {
            if (child.name == "State") return ReadState(child, layer, layer.states[index++]);
            auto& transition = layer.fromAnyState.emplace_back(ReadTransition(child, layer));
            // Unless "again" is set, the target itself is excepted; otherwise a condition that
            // keeps holding would enter the state anew at each advance.
            if (!child.Get("again", false)) transition.except.push_back(transition.target);
        });
    }
}

void ControllerReader::ReadState(const XmlNode& node, const Layer& layer, AnimatorController::State& state) {
    node.AllowOnly({"name", "clip", "speed", "speedParameter"});
    if (const std::string* clip = node.Find("clip")) state.clip = IndexNamed(controller.clips, *clip, "a clip");
    if (const std::string* name = node.Find("speedParameter"))
        state.speedParameter = IndexNamed(controller.parameters, *name, "a parameter");
    state.speed = node.Get("speed", 1.0f);
    for (const XmlNode& child : node.children) {
        child.Blaming([&] {
            // A child that is not <To> is taken as the type name of a behaviour, created under
            // that name and then filled from the node's fields.
            if (child.name == "To") return state.transitions.push_back(ReadTransition(child, layer));
            DataAsset& asset = FieldReader::CreateAsset(child.name, child.name);
            // The cast gives null for an asset of another kind, and the entry just added is tested
            // for that.
            if (!state.behaviours.emplace_back(dynamic_cast<StateBehaviour*>(&asset)))
                throw BadValue(child.name, "a state behaviour");
            FieldReader().ReadAsset(child, asset);
        });
    }
}

AnimatorController::Transition ControllerReader::ReadTransition(const XmlNode& node, const Layer& layer) {
    if (node.name != "To") throw BadValue(node.name, "State or To");
    node.AllowOnly({"state", "when", "after", "fade", "except", "again"});
    const auto stateNamed = [&](std::string_view name) {
        return IndexNamed(layer.states, name, "a state of this layer");
    };
    AnimatorController::Transition transition{stateNamed(node.Get<std::string>("state"))};
    for (const std::string& condition : Text::SplitList(node.Get<std::string>("when", "")))
        transition.conditions.push_back(ReadCondition(condition));
    for (const std::string& name : Text::SplitList(node.Get<std::string>("except", "")))
        transition.except.push_back(stateNamed(name));
    // A transition without conditions waits for the state's full length by default, since it would
    // otherwise be due at once; one with conditions may be taken at any time.
    transition.after = node.Get("after", transition.conditions.empty() ? 1.0f : 0.0f);
    transition.fade = node.Get("fade", defaultFade);
    return transition;
}

// Reads three forms: "not grounded" holds at 0, "speed above 0.5" compares, and a bare "grounded"
// holds at anything but 0.
AnimatorController::Condition ControllerReader::ReadCondition(const std::string& text) {
    using Test = AnimatorController::Condition::Test;
    const auto parameter = [this](std::string_view name) {
        return IndexNamed(controller.parameters, name, "a parameter");
    };
    if (text.starts_with("not ")) return {parameter(text.substr(text.find(' ') + 1)), Test::is, 0};
    for (const Test test : EnumValues<Test>()) {
        // The spaces on both sides keep " is " from matching inside "isnt" or a name. In "speed
        // above 0.5" the word is found at 5 and is 7 long, so the name is "speed" and the number
        // starts at 12.
        const std::string word = fmt::format(" {} ", EnumName(test));
        const size_t at = text.find(word);
        if (at != text.npos)
            return {parameter(text.substr(0, at)), test, TextForm<float>::Parse(text.substr(at + word.size()))};
    }
    return {parameter(text), Test::isnt, 0};
}
