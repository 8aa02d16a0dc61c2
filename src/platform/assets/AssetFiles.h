#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct XmlNode;

/// The files behind asset paths. They are looked for in the sources, then in what the build baked from them, then in
/// the folders added at run time.
namespace AssetFiles {

/// The folder of the running program, beside which the build puts both.
std::filesystem::path ProgramFolder();
std::filesystem::path SourceFolder();
std::filesystem::path BakedFolder();
void AddFolder(const std::filesystem::path& folder);

/// The file or folder of that name, extension included.
std::optional<std::filesystem::path> Locate(std::string_view name);
/// The asset paths of the files with an extension such as ".xml" anywhere below a folder, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
/// The root element of the asset's XML file, which is read once; null when there is no such file.
const XmlNode* FindXml(std::string_view path);

}  // namespace AssetFiles
