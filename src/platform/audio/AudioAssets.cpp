/*
 * Finds the clip for a path under sounds or music, creating it on first use and keeping it for the
 * rest of the program, so that returned pointers stay valid; a path without an .ogg file gives
 * null.
 */
#include <map>

#include "platform/assets/AssetFiles.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioClip.h"

namespace {

Object* FindClip(std::string_view path) {
    static std::map<std::string, AudioClip, std::less<>> clips;
    [[maybe_unused]] static const Subscription release =
        Assets::onReleaseUnused.SubscribeForever(&AudioChannel::ForgetDecodedClips);

    if (const auto found = clips.find(path); found != clips.end()) return &found->second;
    const std::string name(path);
    const auto file = AssetFiles::Locate(name + ".ogg");
    return file ? &clips.try_emplace(name, name, *file).first->second : nullptr;
}

}  // namespace

REGISTER_ASSET_FOLDER(sounds, FindClip);
REGISTER_ASSET_FOLDER(music, FindClip);
