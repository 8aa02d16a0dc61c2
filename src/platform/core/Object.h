#pragma once

#include <cstddef>

template <class T>
class Ref;

/// Anything a `Ref` can point at. Objects belong to the main thread.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsDestroyed() const { return !lifetime->alive; }

protected:
    /// Makes every reference read as none, ahead of the release of the memory.
    void MarkDestroyed() { lifetime->alive = false; }

private:
    template <class T>
    friend class Ref;

    /// Outlives the object for as long as a reference may ask about it. They are handed out from slabs, so that the
    /// lifetimes of objects made together, such as the parts of one model, share cache lines: a crowd's references are
    /// asked about every frame.
    struct alignas(void*) Lifetime {
        int holders = 1;
        bool alive = true;

        static void* operator new(std::size_t size);
        static void operator delete(void* lifetime) noexcept;
    };

    static void Release(Lifetime* lifetime) {
        if (lifetime && --lifetime->holders == 0) delete lifetime;
    }

    Lifetime* lifetime = new Lifetime;
};

inline Object::~Object() {
    MarkDestroyed();
    Release(lifetime);
}
