#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/core/types/TextForm.h"

/// A load of one asset, shared by everybody who asked for it. It always completes: in the next frame, with the asset
/// or with a failure.
class AssetHandle {
public:
    /// False for an empty handle and after `Release`.
    bool IsValid() const;
    bool IsDone() const;
    bool Succeeded() const { return Result() != nullptr; }
    Object* Result() const;

    /// None before the load is done, after a failure, or when the asset is no `T`.
    template <class T>
    Ref<T> Result() const {
        return Assets::Pick<T>(Result());
    }

    /// Calls back when the load is done, at once when it is already, unless `owner` has been destroyed.
    void Then(Ref<Object> owner, std::function<void(const AssetHandle&)> callback) const;
    /// The same with no owner.
    void Then(std::function<void(const AssetHandle&)> callback) const;
    /// Ends the sharing: the next request starts a load of its own. Those who wait still get their call.
    void Release() const;

private:
    friend struct AssetReference;
    struct Load;

    std::shared_ptr<Load> load;
};

/// A field that names an asset without loading it.
struct AssetReference {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    auto operator<=>(const AssetReference&) const = default;

    /// The shared load of this asset, started when there is none. A failed load is not shared any further.
    AssetHandle Load() const;
    void Release() const;
};

DECLARE_TEXT_FORM(AssetReference);
