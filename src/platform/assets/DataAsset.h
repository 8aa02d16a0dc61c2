#pragma once

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/types/Type.h"

/// Data that stands in a file of its own, whose root element names the type, and that everybody who refers to it
/// shares.
class DataAsset : public Object {
public:
    static void Describe(Type<DataAsset>&) {}

    /// The file's name without its extension.
    const std::string& Name() const { return assetName; }
    void SetName(std::string value) { assetName = std::move(value); }

    /// Called when the fields have been read. An exception is reported with the asset's file.
    virtual void OnLoaded() {}

private:
    std::string assetName;
};

/// An asset made by code. It lives as long as the result is kept.
template <class T>
std::shared_ptr<T> MakeAsset(std::string name = "") {
    std::shared_ptr<T> asset(static_cast<T*>(TypeOf<T>().CreateObject().release()));
    asset->SetName(std::move(name));
    return asset;
}

std::shared_ptr<DataAsset> CloneAnyAsset(DataAsset& original);

/// A deep copy of an asset's fields; the assets that they refer to stay shared. It lives as long as the result is kept.
template <class T>
std::shared_ptr<T> CloneAsset(T& original) {
    return std::static_pointer_cast<T>(CloneAnyAsset(original));
}
