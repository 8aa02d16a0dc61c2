#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/types/TextForm.h"

/// An asset that is missing or wrong. The message names the file and, where there is one, the line.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An element of an asset file, which knows where it stands.
struct XmlNode {
    struct Attribute {
        std::string name;
        std::string value;
    };

    /// The root element of a file; errors call the file `shownName`.
    static XmlNode Read(const std::filesystem::path& file, const std::string& shownName);

    /// An attribute's text, or null.
    const std::string* Find(std::string_view attribute) const;

    /// An attribute that must be there.
    template <class T>
    T Get(std::string_view attribute) const {
        const std::string* value = Find(attribute);
        if (!value) Fail("<" + name + "> needs \"" + std::string(attribute) + "\"");
        return Blaming([value] { return TextForm<T>::Parse(*value); });
    }

    template <class T>
    T Get(std::string_view attribute, T fallback) const {
        return Find(attribute) ? Get<T>(attribute) : fallback;
    }

    /// Fails on any other attribute.
    void AllowOnly(std::initializer_list<std::string_view> known) const;
    /// "file:line", followed by where the file was included.
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Runs `work`; an error of it that names no place yet gets this element's.
    template <class Work>
    decltype(auto) Blaming(Work work) const {
        try {
            return work();
        } catch (const AssetError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<XmlNode> children;
    std::string text;
    std::shared_ptr<const std::string> file;
    int line = 0;
    const XmlNode* includedBy = nullptr;
};
