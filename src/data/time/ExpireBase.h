#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/types/Type.h"

/// The dates between which something is available, in the game's zone.
struct ExpireBase {
    static void Describe(Type<ExpireBase>& type);

    /// Lists a row's window as "expireBase", filled by the sheet's columns "start" and "expire".
    template <class Row>
    static void AddColumns(Type<Row>& type, ExpireBase Row::* window) {
        type.Field("expireBase", window);
        type.Field("start", [window](Row& row) -> DateTime& { return (row.*window).start; }).Alias();
        type.Field("expire", [window](Row& row) -> DateTime& { return (row.*window).expire; }).Alias();
    }

    /// The last moment of the window: a day after `expire`, or the largest date.
    DateTime GetExpire() const;
    /// Whether it is open now. On the server's clock it opens only once a sync has reached its start.
    bool Check() const;
    /// Far below zero for a window without an end.
    TimeSpan GetTimeLeft() const;
    /// Such as "3D 4H 5m".
    std::string GetTimeLeftText() const;

    /// No date: open from the beginning.
    DateTime start;
    /// The last day that it is open. No date: it never ends.
    DateTime expire;
    /// Goes by the device's clock instead of the server's.
    bool useLocalTime = false;
};
