/*
 * Turns a typed code into a payment or an answer. Submit shows what Redeem returns, and Redeem
 * lets a code through only after its row, the record's redeemed codes and the time window have
 * been checked in that order.
 */
#include "liveops/coupons/CouponWindow.h"

#include <algorithm>

#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "liveops/coupons/CouponData.h"
#include "platform/ui/controls/InputField.h"
#include "progression/inventory/Inventory.h"

namespace {

/// An old joke among the players, answered in kind.
constexpr const char* jokeCode = "639408";

}  // namespace

void CouponWindow::Describe(Type<CouponWindow>& type) {
    type.Field("inputField", &CouponWindow::inputField);
    type.Action("Submit", &CouponWindow::Submit);
}
REGISTER_TYPE(CouponWindow);

void CouponWindow::Submit() {
    const std::string answer = Redeem(inputField->Text());
    if (!answer.empty()) PopUp::Message(LanguageController::GetText(answer));
}

std::string CouponWindow::Redeem(const std::string& code) {
    if (code == jokeCode) {
        // This answer is shown directly, so the empty result keeps Submit from opening a second
        // message.
        PopUp::Message("You wish");
        return {};
    }
    SaveDataSecure& save = *DataStorage::currentData;
    const auto row = SHVAsset::Main().GetFromSheet<CouponData>(code);
    if (!row || row->items.empty()) {
        // A code may be unknown only because the tables are old: before a sync this asks for new
        // data and gives a different answer.
        if (DataStorage::dataSynced) return "coupon w";
        DataStorage::instance->UpdateData();
        return "coupon d";
    }
    if (std::ranges::find(save.redeemedCoupons, row->id) != save.redeemedCoupons.end()) return "coupon r";
    if (!row->expireBase.Check()) return save.onlineTime < row->expireBase.start ? "coupon r" : "coupon e";
    PopUp::ShowGetItems(Inventory::ParseItemsReqList(row->items), "Items Earned", false, true, {}, ItemSource::Other,
                        true);
    // Recorded before the save, so that the saved record already refuses the code next time.
    save.redeemedCoupons.push_back(row->id);
    DataStorage::Save();
    return {};
}
