#pragma once

#include <filesystem>

#include "bake/sounds/Samples.h"

/// Plays a tune in ABC notation on a General MIDI sound font, as a levelled loop. `midiFile` is written on the way.
/// Whatever the notation's reader doubts, such as a bar of the wrong length, is an error with file and line.
Samples RenderTune(const std::filesystem::path& abcFile, const std::filesystem::path& midiFile);
