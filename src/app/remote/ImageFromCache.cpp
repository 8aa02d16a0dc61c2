/*
 * Asks the texture cache for a picture and puts it on an image if both still exist when it
 * arrives, for its own address at start or for any caller.
 */
#include "app/remote/ImageFromCache.h"

#include "app/remote/TextureCache.h"
#include "platform/ui/Image.h"

void ImageFromCache::Describe(Type<ImageFromCache>& type) {
    type.Field("url", &ImageFromCache::url);
    type.Field("image", &ImageFromCache::image);
}
REGISTER_TYPE(ImageFromCache);

void ImageFromCache::Fill(Ref<Image> image, const std::string& url) {
    TextureCache::GetSprite(url, [image](std::shared_ptr<Sprite> sprite) {
        if (image && sprite) image->SetOwnedSprite(std::move(sprite));
    });
}

void ImageFromCache::OnStart() {
    Fill(image ? image : GetComponent<Image>(), url);
}
