/*
 * Spawns a banner and a tab for each authored holder whose table row is open, and keeps the copies
 * in gachaHolderObjs, which the refresh, the selection and the tutorial hooks read. A pull goes
 * from the question through a forced time check to payment, draw, granting and saving, and both
 * kinds of reveal end in OnRevealClosed. Pity counts and stream positions stand in the save under
 * the row's id, so building, counting down and refreshing can each clear the pity of a closed
 * banner. The free first pull joins this path at PrepareShowGacha, past the payment and the
 * banner's stream.
 */
#include "progression/gacha/GachaWindow.h"

#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "app/widgets/Follow.h"
#include "data/accounts/FirebaseController.h"
#include "data/accounts/GooglePlayController.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/tables/SHVAsset.h"
#include "data/time/OnlineTime.h"
#include "liveops/shop/CurrencyShop.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"
#include "platform/services/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "progression/gacha/GachaHolder.h"
#include "progression/gacha/GachaPull.h"
#include "progression/gacha/GeneratorGacha.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemSlotPref.h"

REGISTER_TYPE(GachaWindow);

namespace {

// AddLoading and RemoveLoading must be given this same name, or the loading sign of a pull would
// stay up.
constexpr const char* pendingName = "pulling gacha";
constexpr int timeOutSeconds = 7;
constexpr const char* goldSkinTicket = "gold_skin_ticket";
constexpr const char* muffinId = "muffin";
constexpr float musicFadeOut = 0.5f;
constexpr float musicFadeIn = 1;
constexpr int tenPull = 10;

// Returns a reference into the save, so draws made through it move the saved position. The seed is
// fixed when the entry is made: a later change of the row's seed does not touch a stream that
// exists. A player's number of 2147483647 with a row seed of 1 gives -2147483648.
GeneratorGacha& GeneratorOf(const GachaData& row) {
    SaveDataSecure& save = *DataStorage::currentData;
    if (GeneratorGacha* generator = save.generatorGachas.Find(row.id)) return *generator;
    // The sum wraps around, as the player's number may be anywhere in the range.
    const auto seed = static_cast<int>(static_cast<uint32_t>(save.gachaID) + static_cast<uint32_t>(row.seed));
    save.generatorGachas.Add(row.id, GeneratorGacha(seed));
    return save.generatorGachas.At(row.id);
}

// Clears the pity alone; the seed and the stream's position stay, so a banner that opens again
// goes on with new values. Find is used so that a banner without a stream gets no entry here.
void ResetPity(const std::string& id) {
    if (GeneratorGacha* generator = DataStorage::currentData->generatorGachas.Find(id)) generator->guaranteeCount = 0;
}

// A row meant for a later version than the running app stays hidden, so the tables may list a
// banner ahead of the build that can show it.
bool IsShownVersion(const GachaData& row) {
    return !DataStorage::IsLaterVersion(row.version, Device::AppVersion());
}

void ShowPrice(Button& button, int price, const Ref<Sprite>& icon) {
    button.Self().At("Price Text").GetComponent<Label>()->SetText(LanguageController::Number(price));
    button.Self().At("Icon").GetComponent<Image>()->SetSprite(icon);
}

// A pull made while Firebase is not ready goes unlogged and is otherwise unaffected.
void LogPull(const GachaHolder& holder, int count) {
    if (!FirebaseController::ready()) return;
    FirebaseController::appInstance->LogEvent("pull_gacha", {{"id", holder.gachaId}, {"count", std::to_string(count)}});
}

}  // namespace

// The strings are the names by which the screen's data refers to these members, so a member may be
// renamed in code while its string has to stay.
void GachaWindow::Describe(Type<GachaWindow>& type) {
    type.Field("gachaHolders", &GachaWindow::gachaHolders);
    type.Field("gachaHolderFrame", &GachaWindow::gachaHolderFrame);
    type.Field("gachaHolderButton", &GachaWindow::gachaHolderButton);
    type.Field("materialSelectedButton", &GachaWindow::materialSelectedButton);
    type.Field("gachaAnimation", &GachaWindow::gachaAnimation);
    type.Field("gachaRate", &GachaWindow::gachaRate);
    type.Field("gachaRateText", &GachaWindow::gachaRateText);
    type.Field("gachaDesc", &GachaWindow::gachaDesc);
    type.Field("featuredItems", &GachaWindow::featuredItems);
    type.Field("goldSkinTicketText", &GachaWindow::goldSkinTicketText);
    type.Field("followStandardBanner", &GachaWindow::followStandardBanner);
    type.Field("followPull10x", &GachaWindow::followPull10x);
    type.Field("followYes", &GachaWindow::followYes);
    type.Action("ShowGacha", &GachaWindow::ShowGacha);
    type.Action("RefreshGacha", &GachaWindow::RefreshGacha);
    type.Action("ConfirmationPullFirstGacha", &GachaWindow::ConfirmationPullFirstGacha);
    type.Action("ExecutePullFirstGacha", &GachaWindow::ExecutePullFirstGacha);
    type.Action("OpenStandardGachaBanner", &GachaWindow::OpenStandardGachaBanner);
    type.Action("RefreshGachaData", &GachaWindow::RefreshGachaData);
}

void GachaWindow::OnStart() {
    // Dropping an earlier subscription first keeps a single handler even if this runs again.
    DataStorage::onSheetUpdate.Unsubscribe(this);
    DataStorage::onSheetUpdate.Subscribe(this, &GachaWindow::RefreshGacha);
    // The template tab is on only while it is being copied; it goes off at the end so that it does
    // not stand among the real tabs.
    gachaHolderButton->Self().SetActive(true);
    for (const Ref<GachaHolder>& original : gachaHolders) BuildBanner(*original);
    if (!gachaHolderObjs.empty()) {
        if (followStandardBanner) followStandardBanner->SetTarget(&gachaHolderObjs.front()->button->Self());
    }
    if (followYes && PopUp::instance) followYes->SetTarget(&PopUp::instance->YesButton()->Self());
    // The refresh comes before the choice, so the banner that opens already has its prices and
    // texts.
    RefreshGacha();
    // Raising the tab's own event selects a banner just as a press does. With several front rows
    // the last one raised stays selected.
    for (const Ref<GachaHolder>& holder : gachaHolderObjs) {
        if (holder->gachaData->isFront) holder->button->onClick.Raise();
    }
    // No front row was found, so the first banner opens. With no banners at all, selected stays
    // empty.
    if (!selected && !gachaHolderObjs.empty()) SelectBanner(gachaHolderObjs.front());
    gachaHolderButton->Self().SetActive(false);
}

void GachaWindow::BuildBanner(GachaHolder& original) {
    const auto row = SHVAsset::Main().GetFromSheet<GachaData>(original.gachaId);
    if (!row) return;
    // A banner that is closed or too new for this app is not built, and its pity starts from zero
    // when it opens again.
    if (!row->expireBase.Check() || !IsShownVersion(*row)) return ResetPity(row->id);

    // The authored holder stays hidden and serves as the pattern; the copy under the frame is what
    // SelectBanner switches on and off.
    original.Self().SetActive(false);
    const Ref<GachaHolder> holder = Spawn(Ref(&original), gachaHolderFrame);
    holder->gachaData = row;
    gachaHolderObjs.push_back(holder);

    holder->button = Spawn(gachaHolderButton, gachaHolderButton->Self().Parent());
    holder->button->Self().SetName(row->id);
    holder->alert = holder->button->Self().Find("Alert");
    // The alert is lit until the row's id is in seenGacha, where SelectBanner puts it and from
    // which an expiry removes it.
    if (holder->alert) holder->alert->SetActive(!Lists::Contains(DataStorage::currentData->seenGacha, row->id));
    holder->button->onClick.Subscribe(this, [this, holder] { SelectBanner(holder); });
    if (const Ref<SceneObject> mask = holder->Self().Find("Mask Background")) {
        mask->GetComponent<Button>()->onClick.Subscribe(this, [this, holder] { ShowRates(holder); });
    }
    holder->pullButton1->onClick.Subscribe(this, [this, holder] { AskToPull(holder, 1); });
    holder->pullButton10->onClick.Subscribe(this, [this, holder] { AskToPull(holder, tenPull); });
}

// Makes one banner the visible one, marks it as seen and moves the countdown over to it. Choosing
// the banner that is already selected just restarts its countdown.
void GachaWindow::SelectBanner(Ref<GachaHolder> holder) {
    if (!holder) return;
    selected = holder;
    for (const Ref<GachaHolder>& each : gachaHolderObjs) {
        if (const Ref<Image> look = each->button->GetComponent<Image>())
            look->SetOverrideSprite(each == holder ? materialSelectedButton : nullptr);
        each->Self().SetActive(each == holder);
    }
    if (goldSkinTicketText) goldSkinTicketText->Self().Parent()->SetActive(holder->GivesGoldSkinTickets());
    if (holder->alert) holder->alert->SetActive(false);
    Lists::AddUnique(DataStorage::currentData->seenGacha, holder->gachaId);
    // One countdown runs at a time, for the selected banner. The old one has to stop even when the
    // new banner has no end and starts none.
    checkingExpire.Stop();
    // An expire equal to a default DateTime means that the banner has no end, so its timer is
    // hidden.
    const bool dated = holder->gachaData->expireBase.expire != DateTime();
    if (holder->expireText) holder->expireText->Self().Parent()->SetActive(dated);
    if (dated) checkingExpire = StartRoutine(CountDown(holder));
}

// Updates the time left once a second. At the end it clears the pity and refreshes; if
// RefreshBanner then selects another banner, SelectBanner stops this routine through
// checkingExpire.
Routine GachaWindow::CountDown(Ref<GachaHolder> holder) {
    while (holder) {
        // The row is read again on each turn, because a refresh in between may have put a new one
        // into gachaData.
        const ExpireBase& window = holder->gachaData->expireBase;
        if (window.GetTimeLeft() <= TimeSpan()) {
            ResetPity(holder->gachaId);
            RefreshGacha();
        } else if (holder->expireText) {
            holder->expireText->SetText(window.GetTimeLeftText());
        }
        co_await Wait::Seconds(1);
    }
}

void GachaWindow::ShowRates(Ref<GachaHolder> holder) {
    gachaRate->StartTransition();
    Delay(0, [this, holder] {
        // The holder may be gone by the time the delayed call runs.
        if (!holder) return;
        const GachaData& row = *holder->gachaData;
        gachaRateText->SetText(row.PrintChances());
        std::string desc;
        // Without a guarantee the description is set to an empty text, which also clears what the
        // last banner left there.
        if (row.guarantee > 0) {
            desc = Text::Replace(
                LanguageController::GetText(row.buttonName == "Skin" ? "gacha desc skin" : "gacha desc weapon"),
                "[guarantee]", std::to_string(row.guarantee));
        }
        gachaDesc->SetText(desc);
        Inventory::ShowItems(row.featured, *featuredItems, true, false, true);
        // Brings the rates back to the top after an earlier scroll, keeping the horizontal
        // position.
        if (const Ref<RectTransform> rect = gachaRateText->GetComponent<RectTransform>()) {
            const Vec2 at = rect->AnchoredPosition();
            rect->SetAnchoredPosition({at.x, 0});
        }
    });
}

// The count goes into both the question and the callback, so the player pays for the number that
// she was asked about. Nothing is charged before the yes.
void GachaWindow::AskToPull(Ref<GachaHolder> holder, int count) {
    const std::string question =
        Text::Replace(LanguageController::GetText("gacha conf"), "[times]", std::to_string(count));
    PopUp::Confirmation(question, [this, holder, count] { PullGacha(count, holder); });
}

void GachaWindow::PullGacha(int count, Ref<GachaHolder> gachaHolder) {
    PopUp::AddLoading(pendingName);
    OnlineTime::GetTimeForce(
        this,
        [this, count, gachaHolder](bool success) {
            // The loading sign goes first, so each of the outcomes below leaves the screen usable.
            PopUp::RemoveLoading(pendingName);
            if (!success) return PopUp::Message("Can't connect to server!");
            // The banner may have been destroyed while the answer was on its way.
            if (!gachaHolder) return;
            if (gachaHolder->gachaData->expireBase.Check()) return ExecutePullGacha(count, *gachaHolder);
            PopUp::Message("Gacha expired");
            // The banner ran out between the question and the answer; the refresh takes its tab
            // away.
            RefreshGacha();
        },
        false, timeOutSeconds);
}

// Takes the whole price in tickets or the whole price in muffins, without mixing them. With a
// ticket cost of 1, a ten-pull needs 10 tickets; a player with 9 keeps them and pays 450 muffins
// if the banner takes muffins, and is refused otherwise. On false nothing has been taken and the
// player has been told why.
bool GachaWindow::Pay(int count, const GachaHolder& holder) {
    if (holder.HasTicket()) {
        const std::string& ticket = holder.cost.item->Id();
        const int needed = count * holder.cost.qty;
        if (Inventory::GetItemQty(ticket) >= needed) {
            Inventory::AddItem(ticket, -needed, ItemSource::Other);
            return true;
        }
        if (!holder.muffinCost) {
            PopUp::Message(LanguageController::Format(
                "Not enough {0}!", LanguageController::Translate(holder.cost.item->itemData->itemName)));
            return false;
        }
    } else if (!holder.muffinCost) {
        // A banner with neither a ticket nor a muffin price is free.
        return true;
    }
    // A count other than 1 costs the price of ten, so callers pass 1 or 10. Ten at once cost 450
    // and not 10 * 50 = 500.
    const int price = count == 1 ? GachaPull::singlePrice : GachaPull::tenPrice;
    SaveDataSecure& save = *DataStorage::currentData;
    if (save.muffin < price) {
        PopUp::Message("Not enough muffins!", &CurrencyShop::OpenWindow);
        return false;
    }
    save.muffin -= price;
    return true;
}

// Payment comes first, and a refusal ends the pull before the stream moves. The payment, the new
// stream position and the prizes are then written by the save in PrepareShowGacha.
void GachaWindow::ExecutePullGacha(int count, GachaHolder& gachaHolder) {
    if (!Pay(count, gachaHolder)) return;
    if (gachaHolder.GivesGoldSkinTickets()) Inventory::AddItem(goldSkinTicket, count, ItemSource::Other);
    LogPull(gachaHolder, count);
    const GachaData& row = *gachaHolder.gachaData;
    const std::vector<std::string> results = GachaPull::Draw(row, gachaHolder.guaranteeType, GeneratorOf(row), count);
    // A banner that takes tickets alone skips the animation; one that also takes muffins plays it
    // even when tickets paid.
    PrepareShowGacha(results, gachaHolder.HasTicket() && !gachaHolder.muffinCost);
}

void GachaWindow::PrepareShowGacha(const std::vector<std::string>& rewards, bool noAnimation) {
    if (const Ref<SceneObject> music = World::FindWithTag("BGM")) {
        BGM = music->GetComponent<AudioSource>();
        if (BGM) BGM->Fade(0, musicFadeOut);
    }
    // The prizes are granted here, before the player sees them. The later ShowGetItems(true, ...)
    // calls open the window that this one has filled.
    PopUp::ShowGetItems(Inventory::ParseItemsReqList(rewards), "Items Earned!", true, true, {}, ItemSource::Other,
                        true);
    // OnRevealClosed reads this to know whether the banners still have to be redrawn.
    revealWithoutAnimation = noAnimation;
    if (noAnimation) {
        Delay(0, [this] { PopUp::ShowGetItems(true, [this] { OnRevealClosed(); }); });
    } else {
        gachaAnimation->StartTransition();
    }
    // Saving now, without waiting for the reveal to be closed, keeps the prizes if the player
    // quits during the animation.
    DataStorage::Save();
    if (GooglePlayController::instance) GooglePlayController::instance->AutoSaveCheck(true);
}

void GachaWindow::ShowGacha() {
    PopUp::ShowGetItems(true, [this] { OnRevealClosed(); });
    // The animated reveal refreshes here, behind the prize window; the plain one does so on
    // closing.
    RefreshGacha();
}

void GachaWindow::OnRevealClosed() {
    if (BGM) BGM->Fade(1, musicFadeIn);
    // After a plain reveal the animation was not started, so it is sent out only if it is up.
    if (gachaAnimation->Self().IsActive()) gachaAnimation->OutTransition(false);
    if (revealWithoutAnimation) RefreshGacha();
}

void GachaWindow::RefreshGacha() {
    // The loop walks a copy, so a change to gachaHolderObjs during a refresh could not upset it.
    for (const Ref<GachaHolder>& holder : std::vector(gachaHolderObjs)) {
        if (holder) RefreshBanner(*holder);
    }
    if (goldSkinTicketText)
        goldSkinTicketText->SetText(LanguageController::Number(Inventory::GetItemQty(goldSkinTicket)));
}

void GachaWindow::RefreshBanner(GachaHolder& holder) {
    // After a sheet update the holder takes the new row. If the row has left the tables, the
    // holder keeps the one it had.
    if (const auto row = SHVAsset::Main().GetFromSheet<GachaData>(holder.gachaId)) holder.gachaData = row;
    const GachaData& row = *holder.gachaData;
    GeneratorGacha& generator = GeneratorOf(row);
    if (holder.guaranteeText) holder.guaranteeText->Self().Parent()->SetActive(row.guarantee > 0);
    if (row.guarantee > 0 && holder.guaranteeText) {
        // A guarantee of 60 with 15 draws counted shows 45. The cast keeps the subtraction signed;
        // with the unsigned count, a guarantee lowered below the count would show a huge number.
        const std::string left =
            fmt::format("<color=#ffa500>{}</color>", row.guarantee - static_cast<int>(generator.guaranteeCount));
        holder.guaranteeText->SetText(LanguageController::Format(
            row.buttonName == "Skin" ? "Epic skin guaranteed in {0} Gacha" : "Guaranteed in {0} Gacha", left));
    }
    // Slots past the end of the list are hidden: with 5 slots and 3 featured prizes, slots 0 to 2
    // are filled and 3 and 4 go off.
    for (size_t slot = 0; slot < holder.featuredItemSlots.size(); ++slot) {
        const bool shown = slot < row.featured.size();
        holder.featuredItemSlots[slot]->Self().SetActive(shown);
        if (shown) Inventory::ShowItem(row.featured[slot], 1, *holder.featuredItemSlots[slot], false, true);
    }

    // Muffin prices are written first, and the ticket block below replaces those that tickets
    // would pay.
    const Ref<Sprite> muffin = Inventory::GetItem(muffinId)->icon;
    ShowPrice(*holder.pullButton1, GachaPull::singlePrice, muffin);
    ShowPrice(*holder.pullButton10, GachaPull::tenPrice, muffin);
    if (const auto icon = Inventory::AllItems().ValueOr(row.iconCost))
        holder.button->Self().At("Image").GetComponent<Image>()->SetSprite(icon->icon);
    holder.button->Self().At("Text").GetComponent<Label>()->SetText(LanguageController::Translate(row.buttonName));

    if (const Ref<SceneObject> owned = holder.ownedText ? holder.ownedText->Self().Parent() : nullptr) {
        owned->SetActive(holder.HasTicket());
        if (holder.HasTicket()) {
            const Ref<Sprite> ticket = holder.cost.item->icon;
            const int held = Inventory::GetItemQty(*holder.cost.item);
            holder.ownedText->SetText(LanguageController::Number(held));
            // The ticket's icon is found by position, so the third child of this object has to
            // remain the icon.
            owned->Child(2).GetComponent<Image>()->SetSprite(ticket);
            // Follows the choice that Pay makes. With a ticket cost of 1, 4 tickets held and
            // muffins accepted, the single pull shows 1 ticket and the ten-pull 450 muffins.
            // Without a muffin price the ticket cost is shown even when the player is short.
            if (held >= holder.cost.qty || !holder.muffinCost) ShowPrice(*holder.pullButton1, holder.cost.qty, ticket);
            if (held >= tenPull * holder.cost.qty || !holder.muffinCost)
                ShowPrice(*holder.pullButton10, tenPull * holder.cost.qty, ticket);
        }
    }

    if (!row.expireBase.Check()) {
        Log::Info("gacha expire: {}", row.id);
        // Forgetting that the banner was seen lights its alert again if it comes back.
        std::erase(DataStorage::currentData->seenGacha, row.id);
        generator.guaranteeCount = 0;
        // The tab has to be off before the search below, which takes the first active tab and
        // would otherwise find this one.
        holder.button->Self().SetActive(false);
        if (selected.Get() == &holder) {
            holder.Self().SetActive(false);
            const auto first = std::ranges::find_if(
                gachaHolderObjs, [](const Ref<GachaHolder>& each) { return each->button->Self().IsActive(); });
            if (first != gachaHolderObjs.end()) SelectBanner(*first);
        }
    }
}

void GachaWindow::OpenStandardGachaBanner() {
    if (gachaHolderObjs.empty()) return;
    const Ref<GachaHolder> first = gachaHolderObjs.front();
    // Goes through the tab's event, so the banner opens by the same route as a press.
    first->button->onClick.Raise();
    if (followPull10x) followPull10x->SetTarget(&first->pullButton10->Self());
}

void GachaWindow::ConfirmationPullFirstGacha() {
    const std::string question = Text::Replace(LanguageController::GetText("gacha conf"), "[times]", "10");
    PopUp::Confirmation(question, [this] { PullFirstGacha(); });
    // The button is kept while the question is open, so that ExecutePullFirstGacha can press it
    // for the player.
    yesButtonFirstGacha = PopUp::instance->YesButton();
}

void GachaWindow::ExecutePullFirstGacha() {
    if (yesButtonFirstGacha) yesButtonFirstGacha->onClick.Raise();
}

void GachaWindow::PullFirstGacha() {
    SaveDataSecure& save = *DataStorage::currentData;
    // The question's yes may be pressed by the player and then again by the tutorial.
    if (save.firstGacha) return;
    // Set before the prizes are granted, so that a second yes finds it, and stored by the same
    // save as the prizes.
    save.firstGacha = true;
    // Nothing is paid here, and no banner's stream or pity moves.
    PrepareShowGacha(GachaPull::FirstGacha(save.gachaID, GlobalReferences::Instance().firstGachaItems), false);
}
