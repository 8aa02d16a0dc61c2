/*
 * Turns SVG files into trimmed bitmaps with layouts. For each file a DrawingReader takes either
 * the whole document or each of its sprite groups, and Read renders that part, crops it to what is
 * painted and has LayOut describe the result. Three coordinate systems meet here: document units
 * and bitmap pixels, both with y down, and frame units with y up from the bottom left. Errors gain
 * the group's id and then the file's name on their way out.
 */
#include "bake/pictures/Drawing.h"

#include "bake/pictures/AtlasPacker.h"
#include "bake/pictures/SolidCore.h"
#include "bake/pictures/SvgImage.h"
#include "bake/pictures/SvgSource.h"

namespace {

constexpr float defaultScale = 2;

/// The pixels that are not clear, from the top left; none when all are.
std::optional<Rect> PaintedPixels(const Bitmap& bitmap) {
    // Starts inside out, so the first painted pixel sets both corners, and max.x stays 0 only when
    // there is none. The far corner is exclusive: a lone pixel at (3, 5) gives (3, 5) to (4, 6).
    Rect painted{Vec2(bitmap.width, bitmap.height), Vec2(0)};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.Bytes(x, y)[3] == 0) continue;
            painted = {glm::min(painted.min, Vec2(x, y)), glm::max(painted.max, Vec2(x + 1, y + 1))};
        }
    }
    return painted.max.x > 0 ? std::optional(painted) : std::nullopt;
}

/// Turns the sprites of one file into drawings.
class DrawingReader {
public:
    explicit DrawingReader(const std::filesystem::path& file) : source(file), stem(file.stem().string()) {
        const std::optional<Rect> box = SvgSource::Box(source.Root(), "viewBox");
        if (!box) throw std::runtime_error("the root needs a viewBox");
        viewBox = *box;
        // Pixels to a document unit; Read multiplies by it to size the bitmap.
        scale = SvgSource::Numbers<1>(source.Root(), "data-scale").value_or(std::array{defaultScale})[0];
        if (scale <= 0) throw std::runtime_error("data-scale should be above 0");
    }

    void AppendTo(std::vector<Drawing>& drawings) const {
        const std::vector<pugi::xml_node> groups = source.SpriteGroups();
        // A file without sprite groups is one sprite named after the file, framed by its viewBox
        // unless data-frame says otherwise.
        if (groups.empty()) {
            const Rect frame = SvgSource::Box(source.Root(), "data-frame").value_or(viewBox);
            return drawings.push_back(Read(stem, source.Root(), frame, frame));
        }
        // Parsed once and shared by the groups, since it serves only to measure them.
        const SvgImage whole(source.Excerpt(source.Root(), viewBox));
        for (const pugi::xml_node group : groups) {
            try {
                drawings.push_back(ReadGroup(group, whole));
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("\"{}\": {}", group.attribute("id").value(), error.what()));
            }
        }
    }

private:
    Drawing ReadGroup(pugi::xml_node group, const SvgImage& whole) const {
        const std::string id = group.attribute("id").value();
        const std::string name = stem + "/" + id;
        // A given frame is also the area rendered, so paint outside it is cut off.
        if (const std::optional<Rect> frame = SvgSource::Box(group, "data-frame")) {
            return Read(name, group, *frame, frame);
        }
        // The measured bounds are only a guide: they leave out what a blur spreads.
        const Rect ink = whole.InkBounds(id, viewBox.Size());
        // Half the ink's size plus 4 on each side, but no more than 64: ink 40 wide gets a margin
        // of 24. Read trims what stays clear.
        const Vec2 margin = glm::min(ink.Size() / 2.0f + 4.0f, Vec2(64));
        // The ink was measured from the corner of the viewBox at one pixel to a unit, so adding
        // viewBox.min brings it back to document coordinates. Rounding outwards keeps the area on
        // whole units.
        const Rect area{glm::floor(viewBox.min + ink.min - margin), glm::ceil(viewBox.min + ink.max + margin)};
        return Read(name, group, area, std::nullopt);
    }

    /// Renders `area`. Without a given frame, the frame is the painted part.
    Drawing Read(const std::string& name, pugi::xml_node sprite, Rect area, std::optional<Rect> givenFrame) const {
        // Rounding means the real scale can differ a little from `scale`: 10.3 units at 2 become
        // 21 pixels, not 20.6. That is why inDocument below divides by pixelSize instead. A sliver
        // still gets one pixel.
        const Vec2 pixelSize = glm::max(glm::round(area.Size() * scale), Vec2(1));
        // A first limit, before anything is spent on the bitmap. What remains after trimming is
        // checked again below.
        if (std::max(pixelSize.x, pixelSize.y) > 2 * maxPictureSide) throw TooLarge();
        const Bitmap bitmap = SvgImage(source.Excerpt(sprite, area)).Render(pixelSize.x, pixelSize.y);
        const std::optional<Rect> painted = PaintedPixels(bitmap);
        // An empty picture is accepted only with a given frame, as otherwise there is nothing to
        // take the frame from.
        if (!painted && !givenFrame) throw std::runtime_error("it draws nothing");

        // A clear rim gives turned edges something to blend with.
        const Rect tight = painted.value_or(Rect());
        // One pixel more on each side, held within the bitmap: paint from 10 to 30 keeps 9 to 31,
        // while paint that starts at 0 gets no rim there.
        const Rect kept{glm::max(tight.min - 1.0f, Vec2(0)), glm::min(tight.max + 1.0f, pixelSize)};
        if (std::max(kept.Size().x, kept.Size().y) > largestSpriteSide) throw TooLarge();
        // Maps pixels of the full bitmap, not of the crop, back to document units.
        const auto inDocument = [&](Rect pixels) {
            return Rect{area.min + pixels.min * area.Size() / pixelSize,
                        area.min + pixels.max * area.Size() / pixelSize};
        };
        // Without a given frame, a sliced sprite is framed by its paint alone, so its borders
        // count from the painted edge and the rim lies outside. Other sprites count the rim as
        // part of the frame.
        const Rect frame = givenFrame.value_or(inDocument(sprite.attribute("data-slice") ? tight : kept));
        // The core is sought in the full bitmap because inDocument expects that bitmap's pixels.
        return {name, bitmap.Crop(kept.min.x, kept.min.y, kept.Size().x, kept.Size().y),
                LayOut(sprite, frame, inDocument(kept), inDocument(FindSolidCore(bitmap)))};
    }

    // Takes boxes in document units and returns them relative to the frame's bottom left corner,
    // with y up.
    static SpriteLayout LayOut(pugi::xml_node sprite, Rect frame, Rect content, Rect solid) {
        // In a frame from (10, 10) to (50, 30), the document point (20, 10) on the top edge
        // becomes (10, 20).
        const auto inFrame = [&](float x, float y) { return Vec2(x - frame.min.x, frame.max.y - y); };
        const auto boxInFrame = [&](Rect box) {
            // Flipping y swaps top and bottom, so box.max.y supplies the lower corner.
            return Rect{inFrame(box.min.x, box.max.y), inFrame(box.max.x, box.min.y)};
        };
        const auto pivot = SvgSource::Numbers<2>(sprite, "data-pivot");
        const auto [left, top, right, bottom] =
            SvgSource::Numbers<4>(sprite, "data-slice").value_or(std::array<float, 4>());
        // Borders may meet exactly but not overlap. They are in document units, like the frame.
        if (left + right > frame.Size().x || top + bottom > frame.Size().y) {
            throw std::runtime_error(
                fmt::format("data-slice is wider than the sprite, which is {} by {}", frame.Size().x, frame.Size().y));
        }
        return {.size = frame.Size(),
                .pivot = pivot ? inFrame((*pivot)[0], (*pivot)[1]) : frame.Size() / 2.0f,
                .content = boxInFrame(content),
                .border = {left, top, right, bottom},
                .solid = boxInFrame(solid)};
    }

    static std::runtime_error TooLarge() {
        return std::runtime_error(
            fmt::format("it bakes to more than {} pixels a side; split it or lower data-scale", largestSpriteSide));
    }

    SvgSource source;
    std::string stem;
    Rect viewBox;
    float scale = defaultScale;
};

}  // namespace

std::vector<Drawing> ReadDrawings(const std::vector<std::filesystem::path>& files) {
    std::vector<Drawing> drawings;
    for (const std::filesystem::path& file : files) {
        try {
            // Drawings keep the order of the files and, within one, of its groups. The first
            // failure ends the whole run.
            DrawingReader(file).AppendTo(drawings);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
    return drawings;
}
