#include "liveops/signin/SignInDoor.h"

#include "data/time/OnlineTime.h"
#include "liveops/signin/DailySignIn.h"

void SignInDoor::Describe(Type<SignInDoor>& type) {
    type.Field("eventID", &SignInDoor::eventID);
    type.Field("badge", &SignInDoor::badge);
}
REGISTER_TYPE(SignInDoor);

// The clock may sync after the menu opens, and again on the way; a claim takes the mark off.
void SignInDoor::OnCreate() {
    OnlineTime::OnUpdateTime.Subscribe(this, [this] { Refresh(); });
    DailySignIn::OnClaim.Subscribe(this, [this] { Refresh(); });
    Refresh();
}

void SignInDoor::Refresh() {
    if (eventID == "event") Self().SetActive(DailySignIn::RunningEvent() != nullptr);
    badge->SetActive(DailySignIn::CanClaim(eventID));
}
