#include "app/language/LanguageController.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "support/Game.h"

TEST(CurrencyShopLanguages, TheOffersAndPacksReadTidilyInEveryLanguage) {
    Game game{Game::NoScene()};
    game.AwaitData();
    const Ref<SceneObject> canvas = game.SpawnXml(R"(<Canvas name="Test Canvas" />)");
    for (const LanguageType language : EnumValues<LanguageType>()) {
        LanguageController::SetLanguage(language);
        const Ref<SceneObject> shop =
            game.SpawnXml(R"(<Object template="templates/liveops/Currency Shop Window" />)", canvas);
        game.Run(0.6);
        SCOPED_TRACE(EnumName(language));
        EXPECT_TRUE(game.Sees("+7000"));
        game.ExpectTidyText();
        shop->DestroyNow();
    }
    LanguageController::SetLanguage(LanguageType::EN);
}
