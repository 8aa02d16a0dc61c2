/*
 * Runs one of three commands: packing sprites into an atlas, rendering one document to a PNG, or
 * drawing a contact sheet. Run picks the command and returns false when the arguments do not fit,
 * upon which main prints the usage; failures in the work itself arrive as exceptions. Both end
 * with exit code 1.
 */
#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "bake/pictures/AtlasPacker.h"
#include "bake/pictures/ContactSheet.h"
#include "bake/pictures/SvgImage.h"
#include "bake/pictures/SvgSource.h"

namespace {

constexpr const char* usage = R"(Usage:
  wildmarch-bake-pictures atlas OUTPUT_FOLDER SVG_OR_FOLDER...
  wildmarch-bake-pictures png OUTPUT.png SVG
  wildmarch-bake-pictures sheet OUTPUT.png [--zoom N] SVG_OR_FOLDER...
)";

std::vector<std::filesystem::path> SvgFiles(std::span<const std::string> paths) {
    std::vector<std::filesystem::path> files;
    for (const std::string& path : paths) {
        // A path that is not a folder is taken whatever its extension. A folder adds only the .svg
        // entries directly inside it.
        if (!std::filesystem::is_directory(path)) {
            files.push_back(path);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            if (entry.path().extension() == ".svg") files.push_back(entry.path());
        }
    }
    // Folders are listed in no fixed order, so sorting keeps the output the same from run to run.
    std::ranges::sort(files);
    return files;
}

/// The whole document, a pixel for each unit of its viewBox.
Bitmap RenderWhole(const std::filesystem::path& file) try {
    const SvgSource source(file);
    const std::optional<Rect> area = SvgSource::Box(source.Root(), "viewBox");
    if (!area) throw std::runtime_error("the root has no viewBox");
    // Fractions are dropped: a viewBox 100.5 wide gives 100 pixels, with the drawing squeezed to
    // fit.
    const glm::ivec2 size(area->Size());
    return SvgImage(source.Excerpt(source.Root(), *area)).Render(size.x, size.y);
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

bool Run(std::span<const std::string> arguments) {
    // Every command needs at least its name, an output and one input.
    if (arguments.size() < 3) return false;
    const std::string& output = arguments[1];
    if (arguments[0] == "atlas") {
        WriteAtlas(ReadDrawings(SvgFiles(arguments.subspan(2))), output);
        return true;
    }
    if (arguments[0] == "png") {
        RenderWhole(arguments[2]).Save(output);
        return true;
    }
    // Asking for .png catches a forgotten output: "sheet a.svg b.svg" gets the usage instead of
    // writing over a.svg.
    if (arguments[0] != "sheet" || !output.ends_with(".png")) return false;
    // With the option there must be five words, as in "sheet out.png --zoom 2 a.svg", and the
    // inputs start at index 4.
    const bool zoomed = arguments[2] == "--zoom" && arguments.size() > 4;
    const float zoom = zoomed ? std::stof(arguments[3]) : 1;
    DrawContactSheet(ReadDrawings(SvgFiles(arguments.subspan(zoomed ? 4 : 2))), zoom).Save(output);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The temporary vector lives until Run returns, which covers the span that looks into it.
        if (Run(std::vector<std::string>(argv + 1, argv + argc))) return 0;
        std::fputs(usage, stderr);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
    }
    return 1;
}
