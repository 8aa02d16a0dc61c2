#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/types/Type.h"

/// A row of "Announcement Data": news for the players, listed last row first.
struct AnnouncementData {
    static void Describe(Type<AnnouncementData>& type);

    std::string title;
    std::string content;
    /// Empty for none.
    std::string imageUrl;
    /// The date shown.
    DateTime date;
};
