#include "platform/ui/layout/Placement.h"

#include <fmt/format.h>

namespace {

constexpr std::pair<std::string_view, Vec2> namedPoints[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};

constexpr std::pair<std::string_view, Anchors> namedStretches[] = {
    {"stretch", {{0, 0}, {1, 1}}},      {"stretch-x", {{0, 0.5f}, {1, 0.5f}}}, {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},  {"stretch-bottom", {{0, 0}, {1, 0}}},  {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}}};

std::vector<std::string> Words(std::string_view text) {
    return Text::SplitList(text, ' ');
}

}  // namespace

Alignment TextForm<Alignment>::Parse(std::string_view text) {
    for (const auto& [name, point] : namedPoints) {
        if (name == text) return {point};
    }
    if (Words(text).size() != 2) throw BadValue(text, "a place such as center, left or top-right, or two numbers");
    return {TextForm<Vec2>::Parse(text)};
}

std::string TextForm<Alignment>::Print(const Alignment& value) {
    return TextForm<Vec2>::Print(value.point);
}

Anchors TextForm<Anchors>::Parse(std::string_view text) {
    for (const auto& [name, anchors] : namedStretches) {
        if (name == text) return anchors;
    }
    if (Words(text).size() == 4) {
        const Vec4 numbers = TextForm<Vec4>::Parse(text);
        return {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
    }
    const Vec2 point = TextForm<Alignment>::Parse(text).point;
    return {point, point};
}

std::string TextForm<Anchors>::Print(const Anchors& value) {
    return TextForm<Vec4>::Print({value.min, value.max});
}

Length TextForm<Length>::Parse(std::string_view text) {
    if (text == "auto") return Length::Auto();
    if (text == "fill") return {Length::Mode::fill};
    return Length::Fixed(TextForm<float>::Parse(text));
}

std::string TextForm<Length>::Print(const Length& value) {
    if (value.IsFixed()) return TextForm<float>::Print(value.value);
    return value.Fills() ? "fill" : "auto";
}

Extent TextForm<Extent>::Parse(std::string_view text) {
    const auto words = Words(text);
    if (words.empty() || words.size() > 2) throw BadValue(text, "a width and a height");
    return {TextForm<Length>::Parse(words.front()), TextForm<Length>::Parse(words.back())};
}

std::string TextForm<Extent>::Print(const Extent& value) {
    return TextForm<Length>::Print(value.width) + " " + TextForm<Length>::Print(value.height);
}

Edges TextForm<Edges>::Parse(std::string_view text) {
    if (Words(text).size() == 4) {
        const Vec4 sides = TextForm<Vec4>::Parse(text);
        return {sides.x, sides.y, sides.z, sides.w};
    }
    const Vec2 sides = TextForm<Vec2>::Parse(text);
    return {sides.x, sides.y, sides.x, sides.y};
}

std::string TextForm<Edges>::Print(const Edges& value) {
    return fmt::format("{} {} {} {}", value.left, value.top, value.right, value.bottom);
}
