#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/log/MyLog.h"
#include "platform/core/Json.h"
#include "platform/core/types/JsonForm.h"
#include "platform/scene/Component.h"

/// Reads and writes a record as JSON in the signed-in player's data at the backend. A read joins the pieces of a value
/// that continues under the key followed by 2, 3 and so on, and drops trailing pieces while the joined text is no JSON.
class PlayfabPlayerDataManager final : public Component {
public:
    using OnWritten = std::function<void(bool success)>;
    template <class Record>
    using OnRead = std::function<void(bool success, std::shared_ptr<Record> value)>;

    static void Describe(Type<PlayfabPlayerDataManager>&) {}

    /// A write of "save json" also clears its first continuation.
    template <class Record>
    static void SetUserData(const std::string& key, Record& value, OnWritten onComplete) {
        if constexpr (requires { value.Serialize(); }) {
            SetText(key, value.Serialize(), std::move(onComplete));
        } else {
            SetText(key, JsonForm::Write(value).DumpIndented(), std::move(onComplete));
        }
    }

    /// Success without a value: the player has no such key.
    template <class Record>
    static void GetUserData(const std::string& key, OnRead<Record> onComplete) {
        GetText(key, [onComplete](bool success, const std::vector<std::string>& pieces) {
            if (!success || pieces.empty()) return onComplete(success, nullptr);
            Parse<Record>(pieces, onComplete);
        });
    }

    /// The key under which piece `index` of a value continues.
    static std::string PieceKey(const std::string& key, size_t index);

private:
    using OnPieces = std::function<void(bool success, const std::vector<std::string>& pieces)>;

    static void SetText(const std::string& key, const std::string& text, OnWritten onComplete);
    static void GetText(const std::string& key, OnPieces onPieces);
    static void LogParseError(size_t pieceCount, const std::exception& error);

    template <class Record>
    static std::shared_ptr<Record> Read(const std::string& text) {
        if constexpr (requires { Record::Deserialize(text); }) {
            if (Json::Parse(text).IsNull()) return nullptr;
            return Record::Deserialize(text);
        } else {
            const Json json = Json::Parse(text);
            if (json.IsNull()) return nullptr;
            auto value = std::make_shared<Record>();
            JsonForm::Read(json, *value);
            return value;
        }
    }

    template <class Record>
    static void Parse(const std::vector<std::string>& pieces, const OnRead<Record>& onComplete) {
        std::string text;
        for (const std::string& piece : pieces) text += piece;
        for (size_t count = pieces.size();;) {
            try {
                const std::shared_ptr<Record> value = Read<Record>(text);
                return onComplete(value != nullptr, value);
            } catch (const JsonError& error) {
                LogParseError(count, error);
                --count;
                text.resize(text.size() - pieces[count].size());
                MyLog::Log("loop remove " + std::to_string(count));
                if (count == 0) return onComplete(false, nullptr);
            }
        }
    }
};
