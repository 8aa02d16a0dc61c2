/*
 * Builds a bundle and its catalogue in a temporary folder, then points the service at it.
 */
#include "support/TestContent.h"

#include <fmt/format.h>

#include "platform/storage/Files.h"
#include "platform/storage/Secrets.h"
#include "service/Service.h"

TestContent::TestContent(Service& service, size_t bytes, bool damaged, const std::string& name) {
    std::string bundle(bytes, '\0');
    // A fixed pattern gives the same bytes on each run.
    for (size_t i = 0; i < bytes; ++i) bundle[i] = static_cast<char>(i * 7 % 251);
    const std::string sum = Secrets::Checksum(bundle);
    // The sum is already taken, so flipping one bit breaks the match but keeps the size. An empty
    // bundle stays undamaged.
    if (damaged && !bundle.empty()) bundle.back() ^= 1;
    Files::Write(folder / "bundles" / name, bundle);
    WriteCatalog(fmt::format(R"({{"bundles": [{{"name": "{}", "labels": ["{}"], "size": {}, "sha256": "{}"}}]}})", name,
                             label, bytes, sum));
    service.SetContentFolder(folder.Path());
}

void TestContent::WriteCatalog(const std::string& json) const {
    Files::Write(folder / "catalog.json", json);
}
