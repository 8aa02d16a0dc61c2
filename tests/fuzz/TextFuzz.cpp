#include "combat/stats/StatusContainer.h"
#include "fuzz/FuzzTarget.h"
#include "platform/core/Expression.h"
#include "platform/text/Markup.h"
#include "progression/inventory/Inventory.h"

namespace {

// A label's text with its tags, as sheets, mails and translators write it.
void TakeRichText(std::string_view bytes) {
    std::ignore = Markup::Parse(bytes);
    std::ignore = Markup::Strip(bytes);
}

// A formula of "Formula Data".
void TakeFormula(std::string_view bytes) {
    std::optional<Expression> formula;
    try {
        formula.emplace(std::string(bytes));
    } catch (const ExpressionError&) {
        return;
    }
    std::ignore = formula->Names("lv");
    std::ignore = formula->Evaluate({{"lv", 3}, {"bv", 10}});
}

// Rewards and costs as sheets and mails write them, a line an entry. A malformed entry or an item that the game lacks
// is refused with `std::invalid_argument`.
void TakeRewardText(std::string_view bytes) {
    try {
        std::ignore = Inventory::StringToListItemQty(bytes);
    } catch (const std::invalid_argument&) {
    }
    std::vector<std::string> lines;
    for (std::string_view rest = bytes; !rest.empty();) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        lines.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    for (const bool show : {true, false}) {
        try {
            std::ignore = Inventory::ParseItemsReq(lines, show);
        } catch (const std::invalid_argument&) {
        }
    }
    try {
        std::ignore = Inventory::ParseItemsReqList(lines);
    } catch (const std::invalid_argument&) {
    }
}

// A stat line of a card, a talent or a buff.
void TakeStatText(std::string_view bytes) {
    std::ignore = StatusContainer::ParseStatusData(bytes);
}

const bool added = FuzzTargets::Add({"rich-text", TakeRichText}) && FuzzTargets::Add({"formula", TakeFormula}) &&
                   FuzzTargets::Add({"reward-text", TakeRewardText}) && FuzzTargets::Add({"stat-text", TakeStatText});

}  // namespace
