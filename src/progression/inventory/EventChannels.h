#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/core/Event.h"
#include "progression/inventory/ItemQty.h"

class Item;

/// An event that stands in an asset, so that those who raise it and those who hear it need not know each other.
template <class... Args>
class EventChannel : public DataAsset {
public:
    void RaiseEvent(Args... args) const { onEventRaised.Raise(args...); }

    Event<Args...> onEventRaised;
};

class VoidEventChannelSO final : public EventChannel<> {};
class ItemEventChannelSO final : public EventChannel<Ref<Item>> {};
/// Opens a choice box: the box, the prizes to choose from and what to say of them.
class ItemOptionEventChannelSO final : public EventChannel<Ref<Item>, std::vector<ItemQty>, std::string> {};
