/*
 * Fetches the entity token and keeps the entity's id and type in the statics that uploads and
 * downloads pass to the backend.
 */
#include "data/accounts/PlayfabEntityManager.h"

void PlayfabEntityManager::AuthEntity(OnDone onComplete) {
    MyLog::Log("Trying auth entity");
    // Signed out, onComplete isn't called, so no caller may wait on it.
    if (!Backend::IsSignedIn()) return;
    MyLog::Log("Authenticating Entity");
    Backend::GetEntityToken(
        [onComplete](const Backend::Entity& entity) {
            entityId = entity.id;
            entityType = entity.type;
            MyLog::Log("Auth entity Sucess");
            if (onComplete) onComplete(true);
        },
        [onComplete](const BackendError& error) {
            MyLog::LogError("Playfab entity auth error: " + error.message);
            if (onComplete) onComplete(false);
        });
}
