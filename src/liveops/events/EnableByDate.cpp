/*
 * Works out a time window when the object is created and sets the object active or inactive by it.
 * The window comes from an event's row when eventId is set, and otherwise from the two typed
 * dates.
 */
#include "liveops/events/EnableByDate.h"

#include "app/language/LanguageController.h"
#include "data/tables/SHVAsset.h"
#include "liveops/events/GameEventData.h"

namespace {

// Tries the text as a date first and as the id of a language text second. Min is the result when
// neither can be read.
DateTime ReadDate(const std::string& text) {
    if (const auto date = DateTime::Parse(text)) return *date;
    return DateTime::Parse(LanguageController::GetText(text)).value_or(DateTime::Min());
}

}  // namespace

void EnableByDate::Describe(Type<EnableByDate>& type) {
    type.Field("eventId", &EnableByDate::eventId);
    type.Field("start", &EnableByDate::start);
    type.Field("expire", &EnableByDate::expire);
    type.Field("useLocalTime", &EnableByDate::useLocalTime);
}
REGISTER_TYPE(EnableByDate);

// On creation rather than at the start, so that a hidden door never shows for a frame.
void EnableByDate::OnCreate() {
    expireBase.useLocalTime = useLocalTime;
    if (eventId.empty()) {
        expireBase.start = ReadDate(start);
        expireBase.expire = ReadDate(expire);
    } else {
        const auto event = SHVAsset::Main().GetFromSheet<GameEventData>(eventId);
        // An unknown event starts at Max, so its object stays hidden. The whole window is replaced
        // here, which means that useLocalTime matters only for typed dates.
        expireBase = event ? event->GetExpireBase() : ExpireBase{.start = DateTime::Max()};
    }
    Self().SetActive(expireBase.Check());
}
