#pragma once

#include <array>
#include <string>

#include "platform/core/types/Type.h"

/// A row's description in each language.
struct Descriptions {
    /// In the order of the languages.
    static constexpr std::array columns{"descriptionEN", "descriptionID", "descriptionPT", "descriptionES",
                                        "descriptionCN", "descriptionJP", "descriptionKR"};

    /// Lists the columns among a row's fields. A column "description" is the Indonesian one.
    template <class Row>
    static void AddColumns(Type<Row>& type, Descriptions Row::* member) {
        const auto text = [member](size_t i) {
            return [=](Row& row) -> std::string& { return (row.*member).texts[i]; };
        };
        for (size_t i = 0; i < columns.size(); ++i) type.Field(columns[i], text(i));
        type.Field("description", text(1)).Alias();
    }

    /// In the player's language, or else in English.
    const std::string& Current() const;

    std::array<std::string, columns.size()> texts;
};
