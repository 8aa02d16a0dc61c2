#pragma once

#include <initializer_list>
#include <string>
#include <utility>

class Game;
class SheetStore;

/// Rows of text cells, each a list of column and cell, as a test writes a sheet of its own.
using CellRows = std::initializer_list<std::initializer_list<std::pair<const char*, std::string>>>;

/// Replaces a sheet of the main tables on the game's service with these rows, and lets the game pull them.
void UseMainSheet(Game& game, const std::string& sheet, CellRows rows);

/// Announces a later version of the main tables on the service, with the date of the update and the change log that
/// the game shows for it.
void AnnounceMainSheets(SheetStore& sheets, const std::string& date, const std::string& version,
                        const std::string& changeLog);
