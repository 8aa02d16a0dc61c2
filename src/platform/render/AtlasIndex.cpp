/*
 * Saves an atlas index as plain text and loads it back. Page lines come first, then a line for
 * each sprite, then a closing word that shows the file is whole. Both directions take a layout's
 * numbers from one list of pointers, so the order written is the order read.
 */
#include "platform/render/AtlasIndex.h"

#include <array>
#include <fstream>
#include <iomanip>
#include <stdexcept>

#include <fmt/format.h>

namespace {

/// A layout's numbers in the order of the file.
auto Numbers(auto& layout) {
    return std::array{&layout.size.x,        &layout.size.y,        &layout.pivot.x,       &layout.pivot.y,
                      &layout.content.min.x, &layout.content.min.y, &layout.content.max.x, &layout.content.max.y,
                      &layout.uv.min.x,      &layout.uv.min.y,      &layout.uv.max.x,      &layout.uv.max.y,
                      &layout.border.left,   &layout.border.top,    &layout.border.right,  &layout.border.bottom,
                      &layout.solid.min.x,   &layout.solid.min.y,   &layout.solid.max.x,   &layout.solid.max.y};
}

}  // namespace

std::string AtlasIndex::PageFileName(std::size_t page) {
    return fmt::format("page-{}.png", page);
}

AtlasIndex AtlasIndex::Read(const std::filesystem::path& file) {
    std::ifstream input(file);
    // Numbers are read with a decimal point, whatever the program's global locale is.
    input.imbue(std::locale::classic());
    AtlasIndex index;
    std::string kind;
    while (input >> kind && kind == "page") {
        Page& page = index.pages.emplace_back();
        input >> page.width >> page.height;
    }
    for (; input && kind == "sprite"; input >> kind) {
        Entry& entry = index.entries.emplace_back();
        input >> std::quoted(entry.name) >> entry.page;
        for (float* number : Numbers(entry.layout)) input >> *number;
        // A page number beyond the pages read stops the loop with `kind` still at "sprite", so the
        // check below throws. A failed read or an early end of the file leaves the last word in
        // `kind` too.
        if (entry.page >= index.pages.size()) break;
    }
    if (kind != "end") throw std::runtime_error(fmt::format("{}: the atlas is damaged; build again", file.string()));
    return index;
}

void AtlasIndex::Write(const std::filesystem::path& file) const {
    std::ofstream output(file);
    for (const Page& page : pages) output << fmt::format("page {} {}\n", page.width, page.height);
    for (const Entry& entry : entries) {
        output << "sprite " << std::quoted(entry.name) << ' ' << entry.page;
        for (const float* number : Numbers(entry.layout)) output << fmt::format(" {}", *number);
        output << '\n';
    }
    // The flush brings a failed write to light before the stream is checked.
    output << "end" << std::endl;
    if (!output) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}
