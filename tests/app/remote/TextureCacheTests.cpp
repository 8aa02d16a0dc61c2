/*
 * Checks how pictures are fetched by address, remembered in `Textures()` and in
 * `TexturesCache.dat`, and handed to whoever asked. `Request` turns the callback interface into a
 * plain call by running the game until the answer comes. Since the hub fetches one picture by
 * itself, tests that count requests or compare the file first wait for that entry to appear. Other
 * cases cover a full disk, a missing picture, a damaged list, an image destroyed while it waits
 * and a service that is down.
 */
#include "app/remote/ImageFromCache.h"
#include "app/remote/TextureCache.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Image.h"
#include "service/Service.h"
#include "support/FullDisk.h"
#include "support/Game.h"

namespace {

constexpr const char* picture = "local://pictures/events/honey_picnic.png";

class PictureCache : public testing::Test {
protected:
    PictureCache() { game.Run(0.5); }

    /// What the cache hands back, once it has.
    std::shared_ptr<Texture> Request(const std::string& url) {
        // A separate flag is needed because a null texture is a valid answer, the one a missing
        // picture gives. Waiting for a non-null `result` would then never end. The callback writes
        // to these locals by reference, so the function must not return before it has run.
        bool answered = false;
        std::shared_ptr<Texture> result;
        TextureCache::GetTexture(url, [&](std::shared_ptr<Texture> texture) {
            answered = true;
            result = std::move(texture);
        });
        game.RunUntil("the picture", [&] { return answered; });
        return result;
    }

    Game game{Game::NoScene()};
};

}  // namespace

// The hub asks for the event's picture as it starts.
TEST_F(PictureCache, APictureIsDownloadedOnceAndThenServedFromTheFile) {
    game.RunUntil("the event's picture", [] { return TextureCache::Textures().Contains(picture); });
    EXPECT_EQ(game.GetService().RequestCount("/pictures/"), 1);
    const DateTime firstUse = TextureCache::Textures().Find(picture)->lastUse;
    EXPECT_TRUE(DataFolder::Read("TexturesCache.dat").value_or("").find(picture) != std::string::npos);

    // Moves the clock on so that the second use gets a later time than the first and the strict
    // comparison below can hold.
    game.GetInstall().DeviceClock().Advance(TimeSpan::FromMinutes(5));
    const std::shared_ptr<Texture> again = Request(picture);
    ASSERT_TRUE(again);
    EXPECT_GT(again->Size().x, 0);
    // The count is still 1, so the second request was met without going back to the service.
    EXPECT_EQ(game.GetService().RequestCount("/pictures/"), 1);
    EXPECT_GT(TextureCache::Textures().Find(picture)->lastUse, firstUse);
}

TEST_F(PictureCache, APictureThatAFullDiskCannotKeepIsStillShown) {
    game.RunUntil("the event's picture", [] { return TextureCache::Textures().Contains(picture); });
    // Remembers the file as it was, to show that a refused write leaves the earlier list whole.
    const std::string kept = DataFolder::Read("TexturesCache.dat").value_or("");
    FullDisk::Register();
    FullDisk::Limit(0);
    const std::shared_ptr<Texture> other = Request("local://pictures/events/birthday_cg.png");
    // Lifted before the assertions, because a failing `ASSERT_TRUE` leaves the test at once and
    // the limit would stay in force.
    FullDisk::Lift();
    ASSERT_TRUE(other);
    // Proves that a write was really tried and turned down. Without this, an unchanged file could
    // also mean that nothing was written.
    EXPECT_TRUE(FullDisk::Refused());
    EXPECT_EQ(DataFolder::Read("TexturesCache.dat"), kept);
}

TEST_F(PictureCache, AMissingPictureDeliversNothingAndAnEmptyAddressNoAnswer) {
    EXPECT_FALSE(Request("local://pictures/events/nowhere.png"));
    EXPECT_FALSE(TextureCache::Textures().Contains("local://pictures/events/nowhere.png"));

    bool answered = false;
    // Called directly, not through `Request`, which would wait for an answer that never comes.
    TextureCache::GetSprite("", [&](std::shared_ptr<Sprite>) { answered = true; });
    game.Run(1);
    EXPECT_FALSE(answered);
}

TEST_F(PictureCache, AnImageGoneBeforeItsPictureArrivesIsLeftAloneAndAFailureKeepsThePlaceholder) {
    const auto screen = game.SpawnXml(R"(<Canvas name="Screen">
        <Image name="Gone" sprite="art/ui/transparent" /><Image name="Kept" sprite="art/ui/transparent" /></Canvas>)");
    const Ref<Image> kept = screen->At("Kept").GetComponent<Image>();
    const Ref<Sprite> placeholder = kept->GetSprite();
    ImageFromCache::Fill(screen->At("Gone").GetComponent<Image>(), picture);
    ImageFromCache::Fill(kept, "local://pictures/events/nowhere.png");
    // No frame has run since the request, so the image is gone before its picture can be
    // delivered.
    screen->At("Gone").DestroyNow();
    game.RunUntil("the download", [] { return TextureCache::Textures().Contains(picture); });
    // The loop above waits only for the good picture. The extra second gives the failing request
    // time to end as well.
    game.Run(1);
    EXPECT_EQ(kept->GetSprite(), placeholder);
}

TEST_F(PictureCache, AnUnreadableFileIsReportedAndTheCacheStartsEmpty) {
    DataFolder::Write("TexturesCache.dat", "12:local://pict");
    // Removes the running cache so that `OnRun` starts a new one, which reads the damaged file
    // written above.
    World::Find("Texture Cache")->DestroyNow();
    game.errors.Expect("TexturesCache.dat: an entry is cut short or garbled");
    TextureCache::OnRun();
    EXPECT_TRUE(TextureCache::Textures().empty());
    // A damaged list costs only the remembered entries: the cache goes on to fetch pictures as
    // usual.
    EXPECT_TRUE(Request(picture));
}

TEST(PictureCacheOffline, APictureOfTheGamesOwnServiceShowsFromTheInstallWithoutBeingCached) {
    Game game{Game::NoScene()};
    game.GetService().SetFault(Service::Fault::down);
    game.errors.Allow("Transferred a partial file");
    std::shared_ptr<Texture> shown;
    TextureCache::GetTexture(picture, [&](std::shared_ptr<Texture> texture) { shown = std::move(texture); });
    game.RunUntil("the picture", [&] { return shown != nullptr; });
    EXPECT_GT(shown->Size().x, 0);
    // The picture was shown although the service is down, but it gets no entry, so the cache does
    // not count it as downloaded.
    EXPECT_FALSE(TextureCache::Textures().Contains(picture));
}
