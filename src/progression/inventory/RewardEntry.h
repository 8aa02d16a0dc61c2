#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One entry of a reward or a cost as the tables write it: "gold;500", or with alternatives and a range, "a&b;1&3".
struct RewardEntry {
    /// Throws `BadValue`. The ids are not looked up.
    static RewardEntry Parse(std::string_view text);

    /// The most that it can give.
    int Most() const { return maximum.value_or(quantity); }
    /// "500" or "1-3".
    std::string QuantityText() const;

    std::vector<std::string> ids;
    /// The only quantity, or the least of a range.
    int quantity = 0;
    std::optional<int> maximum;
};
