#pragma once

#include <memory>

/// The base of an outside service's interface, of which one implementation is in use at a time. The interface's
/// `MakeDefault` gives the one to begin with.
template <class Interface>
class Replaceable {
public:
    virtual ~Replaceable() = default;

    static Interface& Current() {
        if (!current) current = Interface::MakeDefault();
        return *current;
    }

    template <class Implementation>
    static Implementation& Use() {
        current = std::make_unique<Implementation>();
        return static_cast<Implementation&>(*current);
    }

private:
    static inline std::unique_ptr<Interface> current;
};
