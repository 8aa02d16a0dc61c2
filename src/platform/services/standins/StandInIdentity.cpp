/*
 * Signs a make-believe person in and out, keeping the name in memory and in a small file for each
 * service. Signing in reads that file first and shows the account screen only when it yields no
 * name; signing out clears both.
 */
#include "platform/services/standins/StandInIdentity.h"

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/services/Device.h"
#include "platform/services/standins/StandIn.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Secrets.h"

namespace {

constexpr const char* rememberedFile = "person.txt";

}  // namespace

void StandInIdentity::SignIn(std::function<void(bool)> onAnswer) {
    Log::Guard([this] { person = DataFolder::ReadText(PathOf(rememberedFile)).value_or(""); });
    // Posted, so that a remembered person is also announced after this call has returned.
    if (!person.empty()) return MainThread::Post(std::bind_front(onAnswer, true));

    const auto onChoice = [this, onAnswer](std::optional<size_t> choice) {
        if (choice) {
            // The screen lists `people` in order, so the choice is an index into it.
            person = people.at(*choice);
            Remember();
        }
        onAnswer(choice.has_value());
    };
    StandIn::Show({service, "stand-in choose account", {people.begin(), people.end()}, onChoice});
}

void StandInIdentity::Remember() const {
    try {
        DataFolder::Write(PathOf(rememberedFile), person);
    } catch (const StorageError& error) {
        // Signed in all the same, as a provider whose app cannot store anything leaves the player: asked again.
        Log::Warning("{} cannot remember who signed in: {}", service, error.what());
    }
}

void StandInIdentity::SignOut() {
    person.clear();
    Log::Guard([this] { DataFolder::Delete(PathOf(rememberedFile)); });
}

std::string StandInIdentity::TokenOf(const std::string& name) const {
    // The path contains the service, so one name has different tokens for two services, yet the
    // same token each time on one device.
    return name + ":" + Secrets::Digest(Device::Id() + PathOf(name));
}
