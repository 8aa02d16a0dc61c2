#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/log/MyLog.h"
#include "platform/core/types/JsonForm.h"
#include "platform/services/backend/Backend.h"

/// Keeps records as objects of the signed-in player's entity at the backend, one object a key. For the developers'
/// tools; the game itself keeps its save in the player data.
class PlayfabEntityManager {
public:
    using OnDone = std::function<void(bool success)>;
    template <class Record>
    using OnRecord = std::function<void(bool success, std::shared_ptr<Record> value)>;

    /// Calls back only when the client is signed in.
    static void AuthEntity(OnDone onComplete);

    /// Calls back only after a successful `AuthEntity`.
    template <class Record>
    static void UploadData(const std::string& key, const Record& value, OnDone onComplete) {
        if (entityId.empty()) return MyLog::LogError("Fail To Upload Data: Entity not authenticated");
        Backend::SetObject(
            {entityId, entityType}, key, JsonForm::Write(value),
            [onComplete](int profileVersion) {
                MyLog::Log(std::to_string(profileVersion));
                if (onComplete) onComplete(true);
            },
            [onComplete](const BackendError& error) {
                MyLog::LogError("Playfab upload data error: " + error.message);
                if (onComplete) onComplete(false);
            });
    }

    /// Calls back only after a successful `AuthEntity`; an object that was never set is a failure.
    template <class Record>
    static void DownloadData(const std::string& key, OnRecord<Record> onComplete) {
        if (entityId.empty()) return MyLog::LogError("Failed To Download Data: Entity not authenticated");
        Backend::GetObjects(
            {entityId, entityType},
            [key, onComplete](const std::map<std::string, Json>& objects) {
                const auto object = objects.find(key);
                if (object == objects.end()) return onComplete(false, nullptr);
                MyLog::Log(object->second.Dump());
                auto value = std::make_shared<Record>();
                try {
                    JsonForm::Read(object->second, *value);
                } catch (const JsonError& error) {
                    MyLog::LogError(std::string("Playfab download data error: ") + error.what());
                    return onComplete(false, nullptr);
                }
                onComplete(true, value);
            },
            [onComplete](const BackendError& error) {
                MyLog::LogError("Playfab download data error: " + error.message);
                onComplete(false, nullptr);
            });
    }

    /// The signed-in entity's id once authenticated; empty before.
    static inline std::string entityId;
    static inline std::string entityType;
};
