/*
 * Opens the currency shop once per language and checks the amounts, the remaining days of a
 * running term and the fit of the texts. It builds its own game without a scene, so the data has
 * to be awaited before the save is touched.
 */
#include "app/language/LanguageController.h"
#include "data/hub/DataStorage.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "support/Game.h"

TEST(CurrencyShopLanguages, TheOffersAndPacksReadTidilyInEveryLanguage) {
    Game game{Game::NoScene()};
    game.AwaitData();
    const Ref<SceneObject> canvas = game.SpawnXml(R"(<Canvas name="Test Canvas" />)");
    // A term with today claimed, so that the days left show and nothing pops up.
    SaveDataSecure& save = *DataStorage::currentData;
    save.onlineTime = DateTime(2026, 3, 2, 10, 0, 0);
    // Twelve and a half days remain, which the window shows as 12.
    save.monthlyMuffins = {.lastClaim = save.onlineTime, .expire = save.onlineTime.AddDays(12.5)};
    for (const LanguageType language : EnumValues<LanguageType>()) {
        LanguageController::SetLanguage(language);
        const Ref<SceneObject> shop =
            game.SpawnXml(R"(<Object template="templates/liveops/Currency Shop Window" />)", canvas);
        game.Run(0.6);
        SCOPED_TRACE(EnumName(language));
        EXPECT_TRUE(game.Sees("+" + LanguageController::Number(7000)));
        EXPECT_TRUE(game.Sees(LanguageController::Format("{0}D Left", 12)));
        // Format alone could fall back to the English wording and still match, so the English text
        // must also be absent.
        if (language != LanguageType::EN) EXPECT_FALSE(game.Sees("12D Left")) << "the days left are translated";
        game.ExpectTidyText();
        shop->DestroyNow();
    }
    LanguageController::SetLanguage(LanguageType::EN);
}
