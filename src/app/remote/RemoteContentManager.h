#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/net/RemoteContent.h"
#include "platform/scene/Component.h"

class Image;
class Label;

/// A reference to a data asset that may come as remote content.
using DataAssetReference = AssetReference;

/// Prepares the content that comes from the service: on the way into the main menu it asks how much is still to be
/// downloaded, asks the player to allow it, and downloads it with a progress window. It lives for the whole run.
class RemoteContentManager final : public Component {
public:
    using OnDone = std::function<void(RemoteContent::Status)>;

    static void Describe(Type<RemoteContentManager>& type);
    static void OnRun();

    /// Reports none when nothing is missing, succeeded after a download, and failed when the size is unknown or the
    /// download broke off. When the player declines, nothing is reported.
    void Confirmation(OnDone onDone);
    /// Looks for a newer catalogue of content, and logs what it finds.
    static void UpdateCatalog();
    /// Such as "1.5 MB": the largest unit of 1000 in which the size is at least 1, with at most two decimals.
    static std::string SizeText(int64_t bytes);

    static inline Ref<RemoteContentManager> instance;
    /// Where the content comes from, and its release: values that the content system may look up by name.
    static inline std::string bucketId;
    static inline std::string badge;
    static inline const std::vector<std::pair<std::string, std::string>> buckets{{"Development", "dev"},
                                                                                 {"Release", "ah"}};

private:
    void OnCreate() override;
    Routine StartPreDownload(OnDone onDone);
    void ShowProgress(const RemoteContent::Download& download);
    void Finish(RemoteContent::Status status, OnDone onDone);
    Routine CheckCatalog();

    /// What the install holds, for the record.
    std::vector<std::string> defaultLabels;
    /// What is sized and downloaded on the way into the menu.
    std::vector<std::string> extraLabels;
    std::string _bucketId = "ah";
    std::string _badge = "ahah";
    Ref<SceneObject> downloadProgressWindow;
    Ref<Image> downloadProgressBar;
    Ref<Label> downloadProgressPercent;
    RoutineHandle downloading;
    /// Failed downloads since the last that succeeded.
    int failCount = 0;
};
