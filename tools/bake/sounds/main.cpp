/*
 * Bakes one source file into Ogg files and records their names in a list. A source ending in .abc
 * becomes a single tune, and anything else is parsed as recipes that each yield a sound. The list
 * from the previous run decides which old files are deleted first.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "bake/sounds/Synthesizer.h"
#include "bake/sounds/Tune.h"

namespace fs = std::filesystem;

namespace {

/// The files made from one source. The list outlives the run, so that a renamed sound leaves no file behind.
class Outputs {
public:
    explicit Outputs(fs::path listFile) : listFile(std::move(listFile)) {
        fs::create_directories(this->listFile.parent_path());
        std::ifstream list(this->listFile);
        for (std::string file; std::getline(list, file);) fs::remove(file);
        // The list returns only in SaveList, so a bake that fails leaves none.
        fs::remove(this->listFile);
    }

    void Add(const Samples& sound, fs::path name) {
        sound.SaveOgg(name += ".ogg");
        files += name.string() + '\n';
    }

    void SaveList() const { std::ofstream(listFile) << files; }

private:
    fs::path listFile;
    std::string files;
};

void Bake(const fs::path& source, const fs::path& name, const fs::path& listFile) {
    std::ifstream text(source);
    // Checked before Outputs exists, because its constructor already deletes the earlier files.
    if (!text) throw std::runtime_error(source.string() + ": cannot be read");
    Outputs outputs(listFile);
    if (source.extension() == ".abc") {
        outputs.Add(RenderTune(source, fs::path(listFile).replace_extension(".mid")), name);
    } else {
        for (const Recipe& recipe : Recipe::Parse(text, source)) {
            // A named sound goes into a folder called after the output.
            outputs.Add(Synthesize(recipe), recipe.name.empty() ? name : name / recipe.name);
        }
    }
    outputs.SaveList();
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 4) {
        std::cerr << "Usage: wildmarch-bake-sounds SOURCE OUTPUT_WITHOUT_EXTENSION LIST_OF_OUTPUTS\n";
        return 2;
    }
    try {
        Bake(arguments[1], arguments[2], arguments[3]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
