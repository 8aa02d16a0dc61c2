#pragma once

#include <memory>

class Service;

/// Runs the online service inside the game, and leads "local://" to it, unless the settings name another service.
/// Make it after the `Application`.
class LocalService {
public:
    /// A service that cannot start is logged; the game then plays offline.
    LocalService();
    ~LocalService();

    bool IsRunning() const { return service != nullptr; }
    /// Throws when it is not running.
    Service& Get() const;

private:
    std::unique_ptr<Service> service;
};
