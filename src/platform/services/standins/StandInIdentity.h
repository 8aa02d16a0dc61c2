#pragma once

#include <array>
#include <functional>
#include <string>

/// Who is signed in to the stand-in of an identity provider. Each install has two make-believe people of its own. As
/// with the real providers, the choice is remembered apart from the game's stored settings.
class StandInIdentity {
public:
    static constexpr std::array<const char*, 2> people = {"Robin Ashgrove", "Sam Thistledown"};

    explicit StandInIdentity(std::string service) : service(std::move(service)) {}

    /// Lets the player choose, unless somebody is remembered.
    void SignIn(std::function<void(bool success)> onAnswer);
    void SignOut();
    /// Empty while nobody is signed in.
    const std::string& Person() const { return person; }

    /// What the local backend takes as proof of a person: the name, a colon, and a secret that only this install can
    /// work out.
    std::string TokenOf(const std::string& name) const;
    std::string PathOf(const std::string& name) const { return "stand-ins/" + service + "/" + name; }
    const std::string& ServiceName() const { return service; }

private:
    void Remember() const;

    std::string service;
    std::string person;
};
