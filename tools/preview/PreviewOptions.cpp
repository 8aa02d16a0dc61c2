/*
 * Turns the preview's command line into a PreviewOptions. The first two arguments are the asset
 * and the output; the rest are looked up in a table from each option's name to a function that
 * parses its value into a field. The animator options become ordinary action requests, kept with
 * those of --do in the order given. Arguments of the wrong shape throw with the usage text as the
 * message, which main prints.
 */
#include "preview/PreviewOptions.h"

#include <functional>
#include <map>

#include "platform/core/types/TextForm.h"

const char* const PreviewOptions::usage = R"(Usage: wildmarch-preview ASSET OUTPUT.png [OPTION...]
Draws a template ("templates/...") or a scene ("scenes/...").
  --size 1280x720     pixels of each frame
  --time SECONDS      play this long before the first frame
  --frames N          a strip of N frames, --step SECONDS apart (default 1/15)
  --state NAME        play this animator state
  --trigger NAME      set this animator trigger
  --do Type.Action=a  call an action, with its arguments between commas, on each such component
  --game              run the game's start-up first, for what needs its data
For a template of the world without a camera:
  --zoom N            pixels to a reference pixel (default: as many as fit)
  --tilt DEGREES      look down on it
  --background COLOR
)";

PreviewOptions PreviewOptions::Parse(std::span<const std::string> arguments) {
    if (arguments.size() < 2 || !arguments[1].ends_with(".png")) throw std::invalid_argument(usage);
    PreviewOptions options{.asset = arguments[0], .output = arguments[1]};
    using Number = TextForm<float>;
    // The functions hold references to the local options, so the table must not outlive this call.
    // Giving an option twice overwrites its field, while actions add up. Frames are raised to at
    // least 1, which the strip's layout relies on.
    const std::map<std::string, std::function<void(std::string)>> readers{
        {"--size",
         [&](std::string text) {
             // "1280x720" becomes "1280 720" before it is parsed as a vector.
             std::ranges::replace(text, 'x', ' ');
             options.size = TextForm<Vec2>::Parse(text);
         }},
        {"--time", [&](std::string text) { options.time = Number::Parse(text); }},
        {"--frames", [&](std::string text) { options.frames = std::max(TextForm<int>::Parse(text), 1); }},
        {"--step", [&](std::string text) { options.step = Number::Parse(text); }},
        {"--state", [&](std::string text) { options.actions.push_back("Animator.Play=" + text); }},
        {"--trigger", [&](std::string text) { options.actions.push_back("Animator.SetTrigger=" + text); }},
        {"--do", [&](std::string text) { options.actions.push_back(text); }},
        {"--zoom", [&](std::string text) { options.zoom = Number::Parse(text); }},
        {"--tilt", [&](std::string text) { options.tilt = Number::Parse(text); }},
        {"--background", [&](std::string text) { options.background = TextForm<Color>::Parse(text); }},
    };
    for (std::size_t at = 2; at < arguments.size(); ++at) {
        const auto reader = readers.find(arguments[at]);
        if (arguments[at] == "--game") {
            options.startGame = true;
        } else if (reader != readers.end() && at + 1 < arguments.size()) {
            // Steps onto the value, and the loop's own increment then passes it. The value is
            // taken as it stands, even if it looks like an option; an option that needs a value
            // but comes last ends in the usage instead.
            reader->second(arguments[++at]);
        } else {
            throw std::invalid_argument(usage);
        }
    }
    return options;
}
