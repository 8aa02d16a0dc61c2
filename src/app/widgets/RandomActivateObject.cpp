/*
 * Draws one index and sets every object of the list active or inactive by it, at creation if so
 * configured or whenever the action is called.
 */
#include "app/widgets/RandomActivateObject.h"

#include "data/utility/GlobalRandom.h"

void RandomActivateObject::Describe(Type<RandomActivateObject>& type) {
    type.Field("objs", &RandomActivateObject::objs);
    type.Field("playOnCreate", &RandomActivateObject::playOnCreate);
    type.Action("Activate", &RandomActivateObject::Activate);
}
REGISTER_TYPE(RandomActivateObject);

void RandomActivateObject::OnCreate() {
    if (playOnCreate) Activate();
}

void RandomActivateObject::Activate() {
    if (objs.empty()) return;
    const int chosen = GlobalRandom::Generator().Range(0, static_cast<int>(objs.size()));
    for (int each = 0; each < std::ssize(objs); ++each) {
        // Empty entries are skipped but can still be drawn, and then nothing is shown.
        if (objs[each]) objs[each]->SetActive(each == chosen);
    }
}
