#pragma once

#include <string>

#include "support/TempFolder.h"

class Service;

/// Content that a service offers beyond the install: one bundle of the label "extra", of as many bytes as asked for.
class TestContent {
public:
    /// Offers it through `service` from now on. With `damaged` the bundle does not match the checksum of its catalogue.
    TestContent(Service& service, size_t bytes, bool damaged = false, const std::string& name = "forest-extra.pak");

    /// Writes a catalogue of its own, for one that names an unsafe bundle.
    void WriteCatalog(const std::string& json) const;

    static constexpr const char* label = "extra";

private:
    TempFolder folder;
};
