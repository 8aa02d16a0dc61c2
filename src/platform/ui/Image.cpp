/*
 * Picks a sprite, fits it to the area and draws it as a straight or a radial fill. Draw settles
 * sprite, aspect and greyscale before handing them to DrawStraight or DrawRadial. Preferred sizes
 * follow the plain sprite rather than the override, so a change of look does not alter the layout.
 */
#include "platform/ui/Image.h"

#include "platform/render/Batcher.h"
#include "platform/render/Sprite.h"

REGISTER_TYPE(Image);

namespace {

/// The share of `area` that a straight fill covers.
Rect Filled(Rect area, FillFrom from, float amount) {
    // At 0.25 of a width of 200, 150 is missing and a left fill keeps the first 50. The radial
    // kinds match no line and keep the whole area.
    const Vec2 missing = area.Size() * (1 - amount);
    if (from == FillFrom::left) area.max.x -= missing.x;
    if (from == FillFrom::right) area.min.x += missing.x;
    if (from == FillFrom::bottom) area.max.y -= missing.y;
    if (from == FillFrom::top) area.min.y += missing.y;
    return area;
}

/// Where the hand of a clock meets the edge of the square from -1 to 1.
Vec2 OnSquare(float degrees) {
    // Sine for x and cosine for y put 0 degrees at the top and run clockwise. Dividing by the
    // larger part reaches the edge: 45 degrees gives (1, 1), 90 gives (1, 0).
    const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::sprite);
    type.Field("overrideSprite", &Image::overrideSprite);
    type.Field("disabledSprite", &Image::disabledSprite);
    type.Field("keepAspect", &Image::keepAspect);
    type.Field("tiled", &Image::tiled);
    type.Field("borderScale", &Image::borderScale);
    type.Field("fillAmount", &Image::fillAmount);
    type.Field("fillFrom", &Image::fillFrom);
    type.Action("SetSprite", &Image::SetSprite);
    type.Action("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetSprite(Ref<Sprite> value) {
    if (sprite == value) return;
    sprite = std::move(value);
    ownedSprite.reset();
    Frame().InvalidateLayout();
}

void Image::SetOwnedSprite(std::shared_ptr<Sprite> value) {
    // SetSprite drops the former owned sprite, so the new one is stored after it; until then
    // `value` keeps it alive.
    SetSprite(value.get());
    ownedSprite = std::move(value);
}

void Image::SetKeepAspect(bool value) {
    keepAspect = value;
    Frame().InvalidateLayout();
}

void Image::SetNativeSize() {
    if (sprite) Frame().SetSize(sprite->Size());
}

float Image::PreferredWidth() {
    if (!sprite) return 0;
    const Length& height = Frame().GetExtent().height;
    // A sprite of 200 by 100 at a fixed height of 50 asks for a width of 100.
    return sprite->Size().x * (keepAspect && height.IsFixed() ? height.value / sprite->Size().y : 1);
}

float Image::PreferredHeight(float width) {
    if (!sprite) return 0;
    const float scale = width / sprite->Size().x;
    // A fixed width may enlarge the sprite, any other only shrinks it: 100 by 50 at width 200
    // needs a height of 100 if fixed, else 50.
    return sprite->Size().y * (!keepAspect ? 1 : Frame().GetExtent().width.IsFixed() ? scale : std::min(scale, 1.0f));
}

const Sprite* Image::ShownSprite() const {
    if (looksDisabled && disabledSprite) return disabledSprite.Get();
    return overrideSprite ? overrideSprite.Get() : sprite.Get();
}

void Image::Draw(Batcher& batcher, Rect area) {
    const Sprite* shown = ShownSprite();
    // The second test also guards the use of `shown` just below.
    if (fillAmount <= 0 || (keepAspect && !shown)) return;
    if (keepAspect) {
        const Vec2 scales = area.Size() / shown->Size();
        // The smaller scale fits the whole sprite in: 100 by 100 in an area of 300 by 100 stays
        // 100 by 100, centred.
        const Vec2 half = shown->Size() * std::min(scales.x, scales.y) * 0.5f;
        area = {area.Center() - half, area.Center() + half};
    }
    Paint paint = GetPaint();
    if (looksDisabled && !disabledSprite) paint.greyscale = 1;
    // A full radial fill goes the straight way, where it can still be tiled or sliced.
    const bool radial = fillAmount < 1 && (fillFrom == FillFrom::clockwise || fillFrom == FillFrom::counterClockwise);
    radial ? DrawRadial(batcher, shown, area, paint) : DrawStraight(batcher, shown, area, paint);
}

void Image::DrawStraight(Batcher& batcher, const Sprite* shown, Rect area, const Paint& paint) const {
    const Rect filled = Filled(area, fillFrom, fillAmount);
    if (!shown) return batcher.DrawTexture(nullptr, filled, paint);
    if (tiled) return batcher.DrawTiled(*shown, filled, borderScale, paint);
    if (shown->HasBorder() && !keepAspect) return batcher.DrawSliced(*shown, filled, borderScale, paint);
    // The sprite is cut by the same share as the area, so the picture is revealed rather than
    // squeezed.
    batcher.DrawSpritePart(*shown, Filled({Vec2(0), shown->Size()}, fillFrom, fillAmount), filled, paint);
}

// A fan over the sprite's trimmed content, since the atlas holds other pictures around it.
void Image::DrawRadial(Batcher& batcher, const Sprite* shown, Rect area, const Paint& paint) const {
    const Vec2 frameSize = shown ? shown->Size() : Vec2(1);
    const Rect content = shown ? shown->Layout().content : Rect{Vec2(0), frameSize};
    // Mirroring x turns the clockwise fan into the other direction.
    const Vec2 turn(fillFrom == FillFrom::clockwise ? 1 : -1, 1);
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    const auto add = [&](Vec2 onSquare) {
        const Vec2 point = content.Center() + onSquare * turn * content.Size() * 0.5f;
        vertices.push_back({{area.min + point / frameSize * area.Size(), 0}, shown ? shown->UvAt(point) : Vec2(0)});
        const auto last = static_cast<std::uint16_t>(vertices.size() - 1);
        // From the third vertex on, each closes a triangle with the centre and the vertex before
        // it.
        if (last >= 2) indices.insert(indices.end(), {0, static_cast<std::uint16_t>(last - 1), last});
    };
    const float sweep = 360 * fillAmount;
    add(Vec2(0));
    add(OnSquare(0));
    // Adds the corners that the sweep has passed, or the outline would cut across them. At 0.5 the
    // sweep is 180, which adds 45 and 135 and makes three triangles.
    for (float corner = 45; corner < sweep; corner += 90) add(OnSquare(corner));
    add(OnSquare(sweep));
    batcher.DrawMesh(shown ? shown->GetTexture().get() : nullptr, vertices, indices, paint);
}
