#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

/// What the baker tells the game about one folder of art: its pages, and where each sprite lies on them.
struct AtlasIndex {
    static constexpr const char* fileName = "sprites.atlas";
    /// How often a page may be halved before neighbouring sprites would bleed into one another.
    static constexpr int mipLevels = 2;

    struct Page {
        int width = 0;
        int height = 0;
    };

    struct Entry {
        /// "file" or "file/group".
        std::string name;
        std::size_t page = 0;
        SpriteLayout layout;
    };

    static std::string PageFileName(std::size_t page);
    /// Throws, naming the file, when it is missing or damaged.
    static AtlasIndex Read(const std::filesystem::path& file);
    void Write(const std::filesystem::path& file) const;

    std::vector<Page> pages;
    std::vector<Entry> entries;
};
