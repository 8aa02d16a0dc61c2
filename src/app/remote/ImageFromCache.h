#pragma once

#include "platform/scene/Component.h"

class Image;

/// Fills an image with the picture at an address. Until it arrives, and when it cannot, the image keeps its sprite.
class ImageFromCache final : public Component {
public:
    static void Describe(Type<ImageFromCache>& type);

    /// Does the same for any image, which may be gone by the time the picture arrives.
    static void Fill(Ref<Image> image, const std::string& url);

    std::string url;
    /// The object's own, unless set.
    Ref<Image> image;

private:
    void OnStart() override;
};
