// Packs a folder of CSV sheets into the JSON that the game carries.

#include <fmt/format.h>

#include "platform/storage/Files.h"
#include "service/sheets/Spreadsheet.h"

int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("Usage: wildmarch-bake-sheets FOLDER OUTPUT");
    Files::Write(argv[2], Spreadsheet(argv[1]).PackAll().Dump());
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
