#pragma once

#include <stdexcept>
#include <string>

#include "platform/services/backend/BackendError.h"
#include "service/Route.h"
#include "service/accounts/Accounts.h"
#include "service/accounts/PlayerStore.h"

/// Ends an operation of the account backend with a numbered error, and undoes what it had changed.
class Refusal : public std::runtime_error {
public:
    Refusal(BackendErrorCode code, const char* message) : std::runtime_error(message), code(code) {}

    const BackendErrorCode code;
};

/// What an operation of the account backend works with.
struct BackendCall {
    /// A text of the request that must be there and be short.
    const std::string& Text(std::string_view name) const;
    /// Refuses the call when the request names a player who is not the caller.
    void RequireOwn(const Json& namedPlayer) const;

    Service& service;
    Accounts accounts;
    PlayerStore store;
    Json request;
    /// Whose ticket came with the call; empty for an operation that needs none.
    std::string player;
};

/// One operation of the account backend. It checks the request's size and its ticket, runs the operation as one
/// transaction, and wraps the result or the refusal.
class BackendRoute : Route {
public:
    enum class Caller { anybody, player, entity };
    using Operation = Json (*)(BackendCall& call);

    static constexpr size_t largestRequest = 4 << 20;

    BackendRoute(std::string_view path, Caller caller, Operation operation);
};
