/*
 * Loads the referenced template and spawns a copy of it, telling the loading screen when the load
 * begins and when it has ended, well or badly.
 */
#include "stages/props/SpawnTemplateFromRef.h"

#include "app/log/MyLog.h"
#include "app/navigation/LoadingScreen.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/render/SortingGroup.h"
#include "platform/scene/Spawn.h"

void SpawnTemplateFromRef::Describe(Type<SpawnTemplateFromRef>& type) {
    type.Field("referenceTemplate", &SpawnTemplateFromRef::referenceTemplate);
    type.Field("onLoaded", &SpawnTemplateFromRef::onLoaded);
    type.Field("startOnCreate", &SpawnTemplateFromRef::startOnCreate);
    type.Field("parent", &SpawnTemplateFromRef::parent);
    type.Field("isScale", &SpawnTemplateFromRef::isScale);
    type.Field("scaleOverride", &SpawnTemplateFromRef::scaleOverride);
    type.Field("spriteOrder", &SpawnTemplateFromRef::spriteOrder);
    type.Action("Refresh", &SpawnTemplateFromRef::Refresh);
}
REGISTER_TYPE(SpawnTemplateFromRef);

void SpawnTemplateFromRef::OnCreate() {
    if (startOnCreate) Refresh();
}

// An empty reference leaves before the loading screen is told, since no callback would follow to
// report the load as done. After that, either outcome calls DoneLoading exactly once.
void SpawnTemplateFromRef::Refresh() {
    if (!referenceTemplate) return;
    LoadingScreen::AddLoadingAsset();
    ExtendedBehaviour::LoadOrGetAsset(referenceTemplate).Then(this, [this](const AssetHandle& load) {
        const Ref<SceneObject> model = load.Result<SceneObject>();
        // A failed load must not keep the loading screen up for ever.
        if (!model) {
            LoadingScreen::DoneLoading();
            MyLog::LogError("No template to place at " + referenceTemplate.path);
            return;
        }
        // Stored before onLoaded is raised, so that a listener can already read it through
        // Spawned(). Without a parent set, the copy goes under this component's own object.
        spawned = Spawn(model, parent ? parent : Ref<SceneObject>(&Self()));
        if (isScale) spawned->SetLocalScale(scaleOverride);
        LoadingScreen::DoneLoading();
        onLoaded.Raise();
        // Comes after onLoaded, so this order replaces one that a listener has set.
        if (const Ref<SortingGroup> portrait = spawned->GetComponent<SortingGroup>()) portrait->SetOrder(spriteOrder);
    });
}
