/*
 * Moves raw text between the signed-in player's data and the record templates of the header. A
 * write puts the whole text under one key, while a read gathers that key and its numbered
 * continuations in order and leaves joining and parsing to the caller. Both report failure at once
 * when nobody is signed in.
 */
#include "data/accounts/PlayfabPlayerDataManager.h"

#include "app/log/MyLog.h"
#include "platform/services/backend/Backend.h"

REGISTER_TYPE(PlayfabPlayerDataManager);

namespace {

constexpr const char* saveKey = "save json";

}  // namespace

// Index 0 is the key itself and numbering starts at 2, so "save json" continues as "save json2",
// then "save json3".
std::string PlayfabPlayerDataManager::PieceKey(const std::string& key, size_t index) {
    return index == 0 ? key : key + std::to_string(index + 1);
}

void PlayfabPlayerDataManager::SetText(const std::string& key, const std::string& text, OnWritten onComplete) {
    MyLog::Log("setting user data");
    if (!Backend::IsSignedIn()) {
        MyLog::LogError("Set user data error: Not logged in");
        return onComplete(false);
    }
    Backend::DataChanges changes{{key, text}};
    // The new text is whole under the first key. An old "save json2" left in place would be joined
    // to it on the next read; once it is gone, reading stops before any later piece.
    if (key == saveKey) changes[PieceKey(key, 1)] = std::nullopt;
    Backend::UpdateUserData(
        changes,
        [onComplete] {
            MyLog::Log("Successfully updated user data");
            onComplete(true);
        },
        [onComplete](const BackendError& error) {
            MyLog::Log("Got error setting user data");
            MyLog::Log(error.Report());
            onComplete(false);
        });
}

void PlayfabPlayerDataManager::GetText(const std::string& key, OnPieces onPieces) {
    MyLog::Log("getting user data");
    if (!Backend::IsSignedIn()) {
        MyLog::LogError("Get user data error: Not logged in");
        return onPieces(false, {});
    }
    // Always the signed-in player's own data, whoever signed in before.
    Backend::GetUserData(
        [key, onPieces](const Backend::Data& data) {
            if (!data.contains(key)) {
                MyLog::Log("Get data fail: Data not found");
                // Success with no pieces means that the key is absent, which callers must tell
                // apart from a failed request.
                return onPieces(true, {});
            }
            std::vector<std::string> pieces;
            // The first missing number ends the value, so pieces after a gap aren't read.
            for (size_t n = 0; data.contains(PieceKey(key, n)); ++n) {
                MyLog::Log("loop read " + std::to_string(n));
                pieces.push_back(data.at(PieceKey(key, n)));
            }
            onPieces(true, pieces);
        },
        [onPieces](const BackendError& error) {
            MyLog::LogError("Got error retrieving user data:");
            MyLog::LogError(error.Report());
            onPieces(false, {});
        });
}

void PlayfabPlayerDataManager::LogParseError(size_t pieceCount, const std::exception& error) {
    MyLog::LogError(std::to_string(pieceCount) + "json reader: " + error.what());
}
